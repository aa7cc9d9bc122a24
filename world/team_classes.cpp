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

// What a class draws: a row of the model values and a strength.
struct ClassDraw {
    int32_t team_class, first_row, last_row, weakest, strongest;
};
constexpr ClassDraw kClassDraws[] = {{1, 1, 4, 7, 9}, {4, 5, 7, 5, 6}, {7, 8, 10, 2, 4}};

// The class's draw; nullptr for a class other than 1, 4 and 7, which keeps
// the team as it is.
const ClassDraw* class_draw(int32_t team_class) {
    for (const ClassDraw& d : kClassDraws)
        if (d.team_class == team_class) return &d;
    return nullptr;
}

void set_strength(int32_t t, int32_t strength) {
    g_teams[t].strength = strength;
    g_teams[t].strength_float = static_cast<float>(strength);
}

} // namespace

void set_team_performance_values() {
    for (int t = 1; t <= kTeamCount; ++t) {
        int row = t;
        if (g_team_class[t] != g_team_class_defaults[t]) {
            // The row first, then the strength.
            if (const ClassDraw* d = class_draw(g_team_class[t])) {
                row = random_range(d->first_row, d->last_row);
                set_strength(t, random_range(d->weakest, d->strongest));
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
    const ClassDraw* d = class_draw(g_team_class[t]);
    if (d == nullptr) return;
    // The strength first, then the row; the first two model values are the
    // team's own.
    set_strength(t, random_range(d->weakest, d->strongest));
    const int32_t row = random_range(d->first_row, d->last_row);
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
