// What the current team's buildings hold: the status panel and the
// buildings screen weigh it against the staff and the stored parts.
#pragma once
#include <cstdint>

// The type's capacity times the current team's building slots holding the
// type, finished or under construction; 0 for another type or no team.
int32_t sum_building_capacity(int32_t type);
