/*
 * Holds constant tables indexed directly by team number, with row 0 standing for no team, and maps
 * a team to its panel picture resource. The picture lookup is the only function here and checks
 * its index before reading.
 */
#include "world/team_facts.h"

#include "content/resources.h"

// Rows 0 and 1 are zero, so the player-screen entry plus one indexes its group directly.
const int32_t g_team_groups[5][4] = {{0}, {0}, {2, 3, 1, 4}, {5, 6, 7, 11}, {8, 9, 10, 12}};

// Sized kTeamCount + 1 so that team t reads row t without subtracting one.
const TeamFacts g_team_facts[kTeamCount + 1] = {
    {0, 0, 0, 0, 0, 1},       {7, 0, 0, 0, 0, 4},    {234, 13, 26, 2, 1, 4}, {362, 85, 95, 6, 8, 1},
    {570, 114, 108, 9, 8, 4}, {443, 79, 104, 9, 7, 4}, {97, 1, 0, 0, 0, 2},  {64, 0, 0, 0, 0, 3},
    {326, 9, 8, 0, 0, 4},     {385, 0, 23, 2, 1, 4}, {288, 1, 0, 0, 0, 1},   {188, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 3},       {158, 0, 0, 0, 0, 1},  {0, 0, 0, 0, 0, 1},     {0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 1},       {0, 0, 0, 0, 0, 1},    {0, 0, 0, 0, 0, 1},     {0, 0, 0, 0, 0, 1},
};

const char* const g_team_principals[kTeamCount + 1] = {
    "",               "Aldo Ferrantes", "Hugh Calloway",   "Marten Weiss",   "Roberto Sandri",
    "Gilles Aubrac",  "Tomas Brenner",  "Nigel Ashcombe",  "Pieter Vos",     "Jean Mareuil",
    "Kenji Morita",   "Carla Benedetti", "Owen Prothero",  "Lars Ekdahl",    "Rafael Ortega",
    "Ivan Petrov",    "Duncan Reid",    "Sofia Lindqvist", "Marco Varesi",   "Henri Delacroix",
};

uint32_t team_panel_picture(int32_t team) {
    // Built once on first call; index 0 holds no resource.
    static const uint32_t kPictures[kTeamCount + 1] = {
        0,
        rsc::team_panel_picture_01, rsc::team_panel_picture_02, rsc::team_panel_picture_03,
        rsc::team_panel_picture_04, rsc::team_panel_picture_05, rsc::team_panel_picture_06,
        rsc::team_panel_picture_07, rsc::team_panel_picture_08, rsc::team_panel_picture_09,
        rsc::team_panel_picture_10, rsc::team_panel_picture_11, rsc::team_panel_picture_12,
        rsc::team_panel_picture_13, rsc::team_panel_picture_14, rsc::team_panel_picture_15,
        rsc::team_panel_picture_16, rsc::team_panel_picture_17, rsc::team_panel_picture_18,
        rsc::team_panel_picture_19,
    };
    // Any team outside 1..kTeamCount, including 0 and negatives, yields 0 instead of reading past
    // the table.
    return team >= 1 && team <= kTeamCount ? kPictures[team] : 0;
}
