// Teams (TEAMS.DAT): names, seats, engine, colours, buildings and staff.
#include <cstdio>
#include <set>
#include <string>

#include "engine/random.h"
#include "tools/worldgen/tsv_table.h"
#include "tools/worldgen/world_build.h"

namespace build_teams_local {

constexpr int kTeams = 19;
constexpr int kDrivers = 59;
constexpr int kEngines = 10;
constexpr int kTracks = 17;
constexpr int kChampionshipTeams = 12;  // teams 1..12 of the file
constexpr int kTestDays = 25;

// Most buildings of each type 1..5 a team may have.
constexpr int kBuildingMaximum[6] = {0, 4, 4, 4, 4, 5};
// Staff per finished building of the section's type: design, production,
// aerodynamics, assembly, race.
constexpr int kStaffMinimum[6] = {0, 2, 3, 3, 5, 16};
constexpr int kStaffMaximum[6] = {0, 6, 8, 6, 12, 20};
// Yearly wage ranges of grades 1..5 in thousands, and the section factors.
constexpr int kWageLow[5] = {30, 50, 80, 100, 120};
constexpr int kWageHigh[5] = {50, 80, 100, 120, 150};
constexpr double kSectionFactor[6] = {0, 1.0, 1.0, 2.0, 1.5, 3.0};
// Share in percent of grades 1..5 by staff level 1..5.
constexpr int kGradeMix[6][5] = {
    {0, 0, 0, 0, 0},
    {50, 30, 15, 5, 0},
    {35, 35, 20, 10, 0},
    {20, 30, 30, 15, 5},
    {10, 25, 30, 25, 10},
    {5, 15, 30, 30, 20},
};

// Splits n people over the grades by the mix, largest remainders first.
void split_over_grades(int n, int level, int (&counts)[5]) {
    int given = 0;
    int remainder[5];
    for (int g = 0; g < 5; ++g) {
        counts[g] = n * kGradeMix[level][g] / 100;
        remainder[g] = n * kGradeMix[level][g] % 100;
        given += counts[g];
    }
    while (given < n) {
        int best = 0;
        for (int g = 1; g < 5; ++g)
            if (remainder[g] > remainder[best]) best = g;
        ++counts[best];
        remainder[best] = -1;
        ++given;
    }
}

} // namespace build_teams_local

void build_teams(const std::filesystem::path& sources, const Catalogue& catalogue, World& world) {
    using namespace build_teams_local;
    TsvTable t = read_tsv(sources / "teams.tsv", kTeams);
    world.teams.assign(kTeams + 1, TeamRecord{});
    std::set<std::string> names, shorts;
    std::set<int> seated, schemes;
    for (int i = 1; i <= kTeams; ++i) {
        const TsvRow& row = t.rows[i - 1];
        TeamRecord& team = world.teams[i];
        // A fixed seed per team keeps every build of the world the same.
        random_seed(0x7EA0u + static_cast<uint32_t>(i));

        std::string name = cell_text(t, row, "name", 12);
        std::string short_name = cell_text(t, row, "short", 3);
        if (name.empty() || !names.insert(name).second) fail(where(t, row), "the name must be given and unique");
        if (short_name.size() != 3 || !shorts.insert(short_name).second)
            fail(where(t, row), "the short name must be three letters and unique");
        for (char c : short_name)
            if (c < 'A' || c > 'Z') fail(where(t, row), "the short name must be capitals");
        put_text(team.name, name);
        put_text(team.short_name, short_name);
        put_text(team.home_town, cell_text(t, row, "home_town", 19));
        team.country = cell_number(t, row, "country", 1, 23);

        team.engine = cell_number(t, row, "engine", 1, kEngines);
        for (int k = 0; k < 2; ++k) {
            int d = cell_number(t, row, k == 0 ? "driver_1" : "driver_2", 1, kDrivers);
            if (!seated.insert(d).second) fail(where(t, row), "driver " + std::to_string(d) + " has a seat already");
            team.driver_slots[k] = d;
            DriverRecord& driver = world.drivers[d];
            driver.team = i;
            driver.free_mark = 0;
        }
        // Test driver seats stay empty: the loader would list such drivers in
        // the team and still mark them free.
        team.test_days_left = kTestDays;

        team.strength = cell_number(t, row, "strength", 1, 9);
        team.strength_float = static_cast<float>(team.strength);
        team.home_test_track = cell_number(t, row, "test_track", 1, kTracks);
        int scheme = cell_number(t, row, "colours", 1, 16);
        if (i <= kChampionshipTeams && !schemes.insert(scheme).second)
            fail(where(t, row), "two championship teams share colour scheme " + std::to_string(scheme));
        char scheme_name[32];
        std::snprintf(scheme_name, sizeof scheme_name, "colour_scheme_%02d_first", scheme);
        team.palettes[0] = qx_offset(catalogue, scheme_name);
        std::snprintf(scheme_name, sizeof scheme_name, "colour_scheme_%02d_second", scheme);
        team.palettes[1] = qx_offset(catalogue, scheme_name);
        team.money = cell_number(t, row, "money", 0, 100'000'000);
        team.last_constructors_place = cell_number(t, row, "last_place", 1, 12);
        team.car_weight = cell_number(t, row, "car_weight", 450'000, 600'000);
        team.engine_variant = cell_number(t, row, "variant", 0, 3);

        // Finished buildings from slot 1 on; the site is drawn at set-up.
        std::vector<int32_t> buildings = cell_numbers(t, row, "buildings", 5, 0, 5);
        int slot = 1;
        for (int type = 1; type <= 5; ++type) {
            if (buildings[type - 1] > kBuildingMaximum[type])
                fail(where(t, row), "too many buildings of type " + std::to_string(type));
            for (int n = 0; n < buildings[type - 1]; ++n) team.buildings[slot++].type = type;
        }
        if (buildings[0] < 1 || buildings[1] < 1)
            fail(where(t, row), "a team needs a design office and a factory");

        std::vector<int32_t> staff = cell_numbers(t, row, "staff", 5, 0, 200);
        std::vector<int32_t> levels = cell_numbers(t, row, "staff_level", 5, 1, 5);
        for (int s = 1; s <= 5; ++s) {
            int n = staff[s - 1];
            int b = buildings[s - 1] < 1 ? 1 : buildings[s - 1];
            if (n < kStaffMinimum[s] * b || n > kStaffMaximum[s] * b)
                fail(where(t, row), "section " + std::to_string(s) + " staff outside the limits of its buildings");
            StaffSection& section = team.sections[s - 1];
            int counts[5];
            split_over_grades(n, levels[s - 1], counts);
            for (int g = 0; g < 5; ++g) {
                section.grades[g].count = counts[g];
                section.grades[g].wage =
                    static_cast<int32_t>(random_range(kWageLow[g], kWageHigh[g]) * 1000 * kSectionFactor[s]);
                section.grades[g].premium = 0;
            }
            section.motivation = random_range(80, 100);
            section.happiness = random_range(70, 100);
            section.pressure = random_range(20, 40);
        }

        // What the team has found on the engine test bench: near the optima.
        const EngineRecord& engine = world.engines[team.engine];
        team.engine_test_speed = engine.optimum_speed + 4 - random_range(0, 8);
        team.engine_test_load = engine.optimum_load + 4 - random_range(0, 8);
        team.engine_test_gap = 0;
    }
}
