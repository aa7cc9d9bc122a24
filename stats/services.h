// Fills world's table of the statistics, press and telemetry services that
// the race weekend calls (world/stats_services.h).
#pragma once

// Start-up calls it once, with the other folders' hooks.
void install_stats_services();
