// Finding a team's section leaders.
#pragma once
#include <cstdint>

// The first engineer 1..76 employed by the team (1..19) in the job (1 chief
// designer, 2 development engineer, 3 chief aerodynamicist, 4 chief
// mechanic, 5 technical director); 0 when the team has none. Reads only.
int32_t find_team_engineer(int32_t team, int32_t job);
