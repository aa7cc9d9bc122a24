// Built-in facts the team panels show: the three groups of the player
// screen, each team's career figures (the same in every game), its
// principal and the entry of its panel picture.
#pragma once
#include <cstdint>

#include "world/world_tables.h"

// Player-screen entry e (1..3) leads to group e + 1 = 2 top, 3 middle, 4
// lower: four championship teams each, in list order.
extern const int32_t g_team_groups[5][4];

struct TeamFacts {
    int32_t races;
    int32_t poles;
    int32_t wins;
    int32_t drivers_titles;
    int32_t constructors_titles;
    int32_t symbol;   // frame 1..4 of the panel symbols
};
extern const TeamFacts g_team_facts[kTeamCount + 1];
extern const char* const g_team_principals[kTeamCount + 1];

// The panel picture of team 1..19: its own catalogued entry (a raw set of
// one panel-sized frame), not the colour scheme at TeamRecord offset 220,
// which only gives the picture's team colours. 0 for no team.
uint32_t team_panel_picture(int32_t team);
