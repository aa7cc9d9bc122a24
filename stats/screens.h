// The statistics screens the hubs open: season history, newspaper and the
// telemetry's three screens. Standing in until they are built: each shows
// its picture and goes back on the right button.
#pragma once

void install_stats_screens();
