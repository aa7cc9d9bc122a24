// The teams as the game ships them: DATA97_E\TEAMS.ORG, the reference copy
// of TEAMS.DAT that only the record editor's restore reads otherwise.
#pragma once
#include <cstdint>

#include "world/world_tables.h"

// Each team's first colour-scheme palette as shipped, into palettes[1 ..
// kTeamCount] (palettes[0] is 0). A record the copy lacks, or whose value is
// no selectable scheme's palette, gives 0, with one console line for the
// whole copy.
void read_shipped_team_palettes(int32_t (&palettes)[kTeamCount + 1]);
