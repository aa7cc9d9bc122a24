// The statistics screens the hubs open: season history, newspaper and the
// telemetry's three screens.
#pragma once

void install_stats_screens();
