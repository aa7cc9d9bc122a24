// The current team's buildings as the workshops and queues count them.
#pragma once
#include <cstdint>

constexpr int kBuildingSlots = 24;

// Building slots 1..24 of the current team of this type with no
// construction days left; 0 when there is no current team.
int32_t count_finished_buildings(int32_t type);
