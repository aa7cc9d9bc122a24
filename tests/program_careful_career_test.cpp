// A careful player's careers through the program's screens
// (tests/careful_player_support.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "careful_player_support.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/current_team.h"
#include "world/player_tables.h"
#include "world/save_games.h"

// A careful midfield career through its first season into the next: the
// levers the player pulls reach the game (three-season sponsors on nearly
// every area, the bench's settings, the set-up, test days, both drivers kept, a new
// engine maker signed after the season, its engines built in and tuned),
// the money stays in the bank's good graces all year, and the first trip
// of the new season departs and races.
TEST(ProgramCarefulCareer, AMidfieldCareerCarriesItsLeversIntoTheNewSeason) {
    // A career of seasons plays in full in the plain pass; in the sanitizer
    // build it would take many minutes.
    if (kSanitizerBuild) GTEST_SKIP() << "a career plays in the plain build";
    Program program;
    std::optional<HeadlessPlatform> platform;
    std::vector<CarefulCareer> careers(1);
    CarefulCareer& c = careers[0];
    c.team = kOrdinaryMidfieldTeam;
    c.plan = careful_plan_for_team(c.team);
    c.last_race = 1;
    std::vector<ProgramRun> runs(kCarefulStages + 1);
    play_careful_careers(careers, {program.root}, kCarefulStages,
                         [&](size_t, int32_t stage, const std::string& script, const std::string& arguments) {
                             runs[stage] = program.run(script, arguments, ("stage-" + std::to_string(stage)).c_str());
                             return CarefulRun{runs[stage].code, runs[stage].trace};
                         },
                         [&](bool on) {
                             if (on) platform.emplace(program.dir, std::filesystem::path(KORVANTA_GAME_DIR));
                             else platform.reset();
                         });
    const auto tail = [](const std::string& t) { return t.substr(t.size() - std::min<size_t>(t.size(), 1500)); };
    ASSERT_EQ(c.stage, kCarefulStages) << c.failed;
    for (int32_t stage = 1; stage <= kCarefulStages; ++stage)
        ASSERT_EQ(runs[stage].code, 0) << "stage " << stage << "\n" << tail(runs[stage].trace);
    const CarefulReading reading = read_careful_career(c);
    const OrdinaryCareer& o = reading.career;

    // January: a dozen sponsors and more for three seasons, nearly every area sold.
    const std::string& january = runs[1].trace;
    EXPECT_GE(count_of(january, " offer signed sponsor "), 12);
    EXPECT_EQ(count_of(january, " seasons 3 "), count_of(january, " offer signed sponsor "));
    // The first season: every race, the bench's settings, the drivers kept,
    // never a letter from the bank, points scored.
    const std::string& season = runs[2].trace;
    EXPECT_EQ(count_of(season, " race-evaluation race "), 17);
    EXPECT_EQ(count_of(season, " will drive for Trevane / next season."), 2);
    // A test day before every race but the first, each back in time for the
    // trip with both drivers trained.
    EXPECT_EQ(count_of(season, " test-drive booked "), 16);
    EXPECT_EQ(count_of(season, " training team " + std::to_string(c.team) + " drivers 2"), 16);
    EXPECT_EQ(count_of(season, " departure refused"), 0);
    EXPECT_EQ(count_of(season, " fax posted kind 6 "), 0);
    ASSERT_GE(o.seasons.size(), 1u);
    EXPECT_GT(o.seasons[0].points, 0);
    for (size_t m = 0; m < o.months.size(); ++m) EXPECT_GT(o.month_money[m], 0) << o.months[m];
    for (int32_t slot = 1; slot <= 5; ++slot) EXPECT_EQ(count_of(c.trace, "save slot " + std::to_string(slot) + " "), slot <= 4 ? 1 : 0);

    // The game saved at the first season's end: the set-up as set, the
    // bench's settings the engine's own (the load one step beside).
    const CarefulBench first = read_careful_bench(january);
    ASSERT_TRUE(first.seen);
    platform.emplace(program.dir, program.root);
    ASSERT_EQ(load_game(2, 1), 1);
    const TeamRecord& team = g_teams[c.team];
    EXPECT_EQ(team.engine_test_speed, first.b);
    EXPECT_EQ(team.engine_test_load, first.a + 1);
    int32_t held = 0;
    for (int32_t a = 1; a <= sponsor_layout::kAreas; ++a) held += advert_area_state(a) == kAreaHeld;
    EXPECT_GE(held, sponsor_layout::kAreas - 6);
    for (int32_t car = 1; car <= 3; ++car) EXPECT_EQ(g_car_setups[1][car].suspension, c.plan.suspension) << "car " << car;

    // The new year: the engine maker chosen, signed; its engine in car 1 at
    // the bench's look; the bench set to it in the new season.
    const std::string& december = runs[3].trace;
    ASSERT_NE(c.deal.supplier, 0);
    EXPECT_EQ(count_of(december, " suppliers signed " + std::to_string(c.deal.supplier) + " kind 1 "), 1);
    EXPECT_TRUE(c.bench.seen) << "no engine in car 1 at the bench";
    ASSERT_EQ(load_game(4, 1), 1);
    EXPECT_EQ(g_teams[c.team].engine, c.deal.engine);
    const std::string& next = runs[4].trace;
    EXPECT_EQ(count_of(next, " bench apply ignition 30 speed " + std::to_string(c.bench.b) + " load " +
                                 std::to_string(c.bench.a + 1) + " "),
              1);
    // The first trip of the new season departs and races.
    EXPECT_EQ(count_of(next, " departure refused"), 0);
    EXPECT_EQ(count_of(next, " race-evaluation race 1 mode 0"), 1);
}

// Not a check: the careful careers played stage by stage, their books
// printed (run by hand while tuning).
TEST(ProgramCarefulCareer, DISABLED_Measure) {
    // KORVANTA_CAREFUL_RUNS: careers as team:clock, comma-separated.
    std::vector<std::pair<int32_t, int64_t>> runs = {{kOrdinaryTopTeam, 0}, {kOrdinaryMidfieldTeam, 0}, {kOrdinaryBackMarkerTeam, 0}};
    if (const char* list = std::getenv("KORVANTA_CAREFUL_RUNS")) {
        runs.clear();
        std::istringstream in(list);
        for (std::string item; std::getline(in, item, ',');)
            runs.emplace_back(std::atoi(item.c_str()), item.find(':') != std::string::npos ? std::atoll(item.c_str() + item.find(':') + 1) : 0);
    }
    const int32_t stages = std::getenv("KORVANTA_CAREFUL_STAGES") ? std::atoi(std::getenv("KORVANTA_CAREFUL_STAGES")) : 4;
    const std::filesystem::path dir = make_test_dir();
    std::vector<CarefulCareer> careers;
    std::vector<Program> programs;
    for (const auto& [team, clock] : runs) {
        CarefulCareer c;
        c.team = team;
        c.clock = clock;
        c.plan = careful_plan_for_team(team);
        // KORVANTA_CAREFUL_PLAN: plan fields as name=value, comma-separated (tuning by hand).
        if (const char* plan = std::getenv("KORVANTA_CAREFUL_PLAN")) {
            std::istringstream in(plan);
            for (std::string item; std::getline(in, item, ',');) {
                const std::string name = item.substr(0, item.find('='));
                const int32_t v = std::atoi(item.c_str() + item.find('=') + 1);
                if (name == "race_load") c.plan.race_load = v;
                if (name == "qualifying_load") c.plan.qualifying_load = v;
                if (name == "compound") c.plan.compound = v;
                if (name == "race_stops") c.plan.race_stops = v;
                if (name == "fresh") c.plan.fresh_start_tyres = v != 0;
                if (name == "test_every") c.plan.test_every = v;
                if (name == "wings") c.plan.wing_setting = v;
                if (name == "parts_bought") c.plan.parts_bought = v;
                if (name == "material") c.plan.material = v;
                if (name == "design_budget") c.plan.design_budget = v;
                if (name == "new_design_budget") c.plan.new_design_budget = v;
            }
        }
        careers.push_back(c);
        programs.emplace_back(dir / ("team-" + std::to_string(team) + "-" + std::to_string(clock)));
    }
    std::vector<std::filesystem::path> roots;
    for (const Program& p : programs) roots.push_back(p.root);
    std::optional<HeadlessPlatform> platform;
    play_careful_careers(
        careers, roots, stages,
        [&](size_t i, int32_t stage, const std::string& script, const std::string& args) {
            const ProgramRun r = programs[i].run(script, args, ("stage-" + std::to_string(stage)).c_str());
            return CarefulRun{r.code, r.trace};
        },
        [&](bool on) {
            if (on) platform.emplace(dir, std::filesystem::path(KORVANTA_GAME_DIR));
            else platform.reset();
        });
    for (const CarefulCareer& k : careers) {
        const CarefulReading r = read_careful_career(k);
        const OrdinaryCareer& c = r.career;
        std::printf("careful team %d clock %lld stage %d:", k.team, static_cast<long long>(k.clock), k.stage);
        for (size_t m = 0; m < c.month_money.size(); ++m) std::printf(" %s %.1fM", c.months[m].c_str(), c.month_money[m] / 1e6);
        std::printf("; %d races %d starts %d finished %d points", c.races, c.starts, c.finished, c.points);
        for (const auto& s : c.seasons) std::printf("; %d: %d points, %.2f %% off pole", s.year, s.points, s.qualifying_gap());
        for (const auto& [year, strength] : r.season_strength) std::printf("; strength %d after %d", strength, year);
        std::printf("; strength %d; engine deal %d (engine %d answer %d); %s\n", r.strength, k.deal.supplier, k.deal.engine,
                    k.deal.answer, careful_career_end(k, r, stages).c_str());
        if (const char* keep = std::getenv("KORVANTA_CAREFUL_TRACES"))
            write_text_file(std::filesystem::path(keep) / ("trace-" + std::to_string(k.team) + "-" + std::to_string(k.clock) + ".txt"), k.trace);
    }
    // The strength's float after each season (the saves at its end).
    for (size_t i = 0; i < careers.size(); ++i) {
        platform.emplace(dir, programs[i].root);
        std::printf("careful team %d clock %lld float strength:", careers[i].team, static_cast<long long>(careers[i].clock));
        for (const int32_t slot : {2, 5})
            if (careers[i].stage >= (slot == 2 ? 2 : 4) && load_game(slot, 1) == 1)
                std::printf(" %.2f (rubber band %d)", g_teams[careers[i].team].strength_float, g_car_slots[0].rubber_band);
        std::printf("\n");
    }
}

// Not a check: a careful career's saved cars, printed (run by hand).
TEST(ProgramCarefulCareer, DISABLED_PrintSave) {
    HeadlessPlatform platform(true);
    const char* root = std::getenv("KORVANTA_CAREFUL_ROOT");
    const int slot = std::getenv("KORVANTA_CAREFUL_SLOT") ? std::atoi(std::getenv("KORVANTA_CAREFUL_SLOT")) : 2;
    ASSERT_NE(root, nullptr);
    plat::set_root(root);
    ASSERT_EQ(load_game(slot, 1), 1);
    const int32_t team = current_team_or_none();
    std::printf("rubber band %d; aero of teams 1..12:", g_car_slots[0].rubber_band);
    for (int32_t t = 1; t <= 12; ++t) std::printf(" %d:%.1f/%.1f/%.1f", t, g_team_aero_1[t], g_team_aero_2[t], g_team_aero_3[t]);
    std::printf("\n");
    std::printf("team %d strength %d engine %d money %d test values %d %d %d\n", team, g_teams[team].strength, g_teams[team].engine,
                g_teams[team].money, g_teams[team].engine_test_speed, g_teams[team].engine_test_load, g_teams[team].engine_test_gap);
    for (int32_t seat = 0; seat < 2; ++seat) {
        const int32_t d = g_teams[team].driver_slots[seat];
        if (d >= 1 && d <= kDriverCount)
            std::printf("driver %d: fitness %d form %d concentration %d experience %d talent %d\n", d, g_drivers[d].fitness,
                        g_drivers[d].form, g_drivers[d].concentration, g_drivers[d].experience, g_drivers[d].talent);
    }
    for (int32_t car = 1; car <= 3; ++car) {
        const CarSetup& s = g_car_setups[g_player_team[1] == team ? 1 : 1][car];
        std::printf("car %d entry %d wings %d/%d susp %d brake %d ign %d gears %d %d %d %d %d stab %d drag %d weight %d tank %d balance %d\n",
                    car, s.race_entry, s.front_wing, s.rear_wing, s.suspension, s.brake_balance, s.ignition, s.gears[0], s.gears[1],
                    s.gears[2], s.gears[3], s.gears[4], s.stability, s.drag_value, s.weight, s.tank_capacity, s.balance_offset);
    }
}
