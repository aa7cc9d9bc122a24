// Team classes, the computer teams' model values and the building types.
#include "engine/random.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

// Model values by row: row r belongs to team r, or is drawn by class.
constexpr int32_t kAeroRows[3][kTeamCount + 1] = {
    {0, 56, 60, 58, 61, 52, 56, 50, 47, 51, 50, 55, 52, 55, 35, 45, 47, 35, 50, 60},
    {0, 39, 37, 40, 42, 42, 49, 43, 51, 49, 52, 49, 51, 55, 45, 50, 53, 50, 50, 55},
    {0, 50, 50, 45, 50, 30, 55, 50, 50, 40, 60, 60, 55, 55, 55, 50, 45, 30, 55, 45},
};

} // namespace

void set_team_performance_values() {
    for (int t = 1; t <= kTeamCount; ++t) {
        int row = t;
        if (g_team_class[t] != g_team_class_defaults[t]) {
            // The row first, then the strength. A class other than 1, 4 and 7
            // keeps the team as it is.
            int32_t strength = 0;
            switch (g_team_class[t]) {
            case 1: row = random_range(1, 4); strength = random_range(7, 9); break;
            case 4: row = random_range(5, 7); strength = random_range(5, 6); break;
            case 7: row = random_range(8, 10); strength = random_range(2, 4); break;
            default: break;
            }
            if (strength != 0) {
                g_teams[t].strength = strength;
                g_teams[t].strength_float = static_cast<float>(strength);
            }
        }
        g_team_aero_1[t] = static_cast<float>(kAeroRows[0][row]);
        g_team_aero_2[t] = static_cast<float>(kAeroRows[1][row]);
        g_team_aero_3[t] = static_cast<float>(kAeroRows[2][row]);
        g_team_aero_samples[t] = random_range(40, 70);
    }
}

void rerate_joining_team(int32_t t) {
    if (t < 1 || t > kTeamCount || g_team_class[t] == g_team_class_defaults[t]) return;
    // The strength first, then the row. A class other than 1, 4 and 7
    // keeps the team as it is.
    int32_t strength = 0, row = 0;
    switch (g_team_class[t]) {
    case 1: strength = random_range(7, 9); row = random_range(1, 4); break;
    case 4: strength = random_range(5, 6); row = random_range(5, 7); break;
    case 7: strength = random_range(2, 4); row = random_range(8, 10); break;
    default: return;
    }
    g_teams[t].strength = strength;
    g_teams[t].strength_float = static_cast<float>(strength);
    g_team_aero_1[t] = static_cast<float>(kAeroRows[0][t]);
    g_team_aero_2[t] = static_cast<float>(kAeroRows[1][t]);
    g_team_aero_3[t] = static_cast<float>(kAeroRows[2][row]);
    g_team_aero_samples[t] = random_range(40, 70);
}

namespace {

constexpr BuildingType kBuildingTypes[kBuildingTypeCount + 1] = {
    {0, 0, 0, 0, 0},
    {5'000'000, 179, 6, 50'000, 4},
    {8'000'000, 239, 8, 100'000, 4},
    {11'000'000, 299, 6, 100'000, 4},
    {4'000'000, 149, 12, 50'000, 4},
    {2'000'000, 119, 1, 50'000, 5},
};

} // namespace

void init_building_types() {
    for (int i = 0; i <= kBuildingTypeCount; ++i) g_building_types[i] = kBuildingTypes[i];
}

int32_t building_type_maximum(int32_t type) {
    return type >= 1 && type <= kBuildingTypeCount ? kBuildingTypes[type].maximum : 0;
}
