// The section leaders' settings screen: reached from the site hub's zone,
// every kind of control writes its leader word (switches, sliders, the
// fuel tank's slider, triangle selectors, latching keys, class areas), the
// chief mechanic starts when assembly is switched on; and the gauges and
// symbols the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "content/resources.h"
#include "development/leaders_layout.h"
#include "development/leaders_screen.h"
#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/text_log.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

namespace LL = leaders_layout;

// A left drag from one point to another in three steps.
std::string leaders_drag(int x1, int y1, int x2, int y2) {
    std::string s = "move " + std::to_string(x1) + " " + std::to_string(y1) + "\nwait 2\ndown left\nwait 3\n";
    s += "move " + std::to_string((x1 + x2) / 2) + " " + std::to_string((y1 + y2) / 2) + "\nwait 3\n";
    s += "move " + std::to_string(x2) + " " + std::to_string(y2) + "\nwait 3\nup left\nwait 5\n";
    return s;
}

// A click at a point of the screen, then five ticks.
std::string leaders_click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 5\n";
}
std::string leaders_click(const LL::Box& b) { return leaders_click(b.x + b.w / 2, b.y + b.h / 2); }

// A horizontal slider's knob, grabbed at its new-game 54, dragged by dx.
std::string leaders_knob_drag(int index, int dx) {
    const LL::Slider& s = LL::kSliders[index];
    const int x = s.min_x + 54 + LL::kKnobW / 2, y = s.y + LL::kKnobH / 2;
    return leaders_drag(x, y, x + dx, y);
}

TEST(LeadersScreen, EachControlWritesItsLeaderWordAndAssemblyOnRefitsTheCars) {
    const LL::Selector& production = LL::kSelectors[2];
    const LL::Selector& aims = LL::kSelectors[0];
    const LL::Area& front_wing = LL::kClassAreas[1];
    const int fuel_x = LL::kFuelX + LL::kFuelKnobW / 2;
    const std::string script =
        // Headquarters -> site -> the leaders' building (zone 15).
        std::string(kHeadquartersToSite) +
        "click 400 200\nwait_picture 0x1215F1A\nwait 30\n" +
        // Material knob +30; fuel-tank knob from 332 up to 302.
        leaders_knob_drag(2, 30) + leaders_drag(fuel_x, LL::fuel_knob_y(332) + 3, fuel_x, LL::fuel_knob_y(302) + 3) +
        // Wind tunnel off; production selector to car 1's corner;
        // assembly off and on again.
        leaders_click(LL::toggle_box(3)) + leaders_click(production.x + 6, production.y + 33) +
        leaders_click(LL::toggle_box(4)) + leaders_click(LL::toggle_box(4)) +
        // Per class, the front wing, the redesign page, its budget -20, its
        // aims (between the bottom corners).
        leaders_click(LL::kLatch[1]) + leaders_click(front_wing.x + front_wing.w / 2, front_wing.y + front_wing.h / 2) +
        leaders_click(LL::kLatch[3]) + leaders_knob_drag(0, -20) + leaders_click(aims.x + 24, aims.y + 33) +
        "wait 5\n" +
        // Back to the hub.
        leaders_button_click(6) + "wait_picture 0x2E6694\nwait 20\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTopTeam, "leaders");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    const size_t opened = trace.find("screen 7861 section leaders 0x1215F1A");
    ASSERT_NE(opened, std::string::npos) << trace;
    // The new game's values as the screen found them.
    EXPECT_NE(trace.find("leaders open class 0 entry 9 page 1", opened), std::string::npos);
    const size_t on = trace.find("leaders job 4 delegated 1", opened);
    ASSERT_NE(on, std::string::npos) << trace;
    EXPECT_NE(trace.find("leaders job 4 delegated 0", opened), std::string::npos);
    EXPECT_NE(trace.find("update assemble_cars_by_leader 1", on), std::string::npos) << "switched on, he works at once";
    EXPECT_NE(trace.find("leaders job 3 delegated 0", opened), std::string::npos);
    // Design: per class, entry 1 (front wing), redesign page, budget 54 - 20,
    // aims moved off the centre; new-design values untouched. Fuel 302: 144.
    EXPECT_NE(trace.find("leaders close delegated 1 1 0 1 1 design entry 1 page 0 budget 34/54 aims 5/4 fuel 302/144"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("leaders close wings 54 material 84 resources 54 bought 54 spares 60 stock 60 cars 4 1 4 4"),
              std::string::npos)
        << trace;
}

// Each leader's board reads "Leaders:" before his name.
TEST(LeadersScreen, EachBoardLabelsItsLeaderLeaders) {
    InputScreen screen;
    start_editors_engine();
    start_one_player_world(9);
    g_game_state = kStateDevelopmentSite;
    static std::vector<std::string> shown;
    shown.clear();
    plat::set_script_probe([] {
        for (int32_t i = 0; i < text_log::run_count(); ++i) shown.emplace_back(text_log::run_at(i).text);
    });
    text_log::set_text_log_on(true);
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nshot leaders.png\nclick 160 2 right\nwait 20\n", error)) << error;
    run_leaders_screen(rsc::section_leaders_picture, 7861);
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    g_game_state = kStateNewGame;
    g_quit_requested = 0;
    int32_t boards = 0;
    for (int32_t job = 1; job <= 5; ++job) {
        const int32_t e = find_team_engineer(9, job);
        if (e == 0) continue;
        ++boards;
        const auto labelled = [&](const std::string& t) { return t.rfind("Leaders: ", 0) == 0 && t.size() > 9; };
        EXPECT_GE(std::count_if(shown.begin(), shown.end(), labelled), boards) << "job " << job;
    }
    EXPECT_GT(boards, 0);
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const std::string& t) { return t.rfind("Leader: ", 0) == 0; }), 0);
}

struct LeadersGauges : ::testing::Test {
    int32_t team = g_current_team;
    LeaderSettings settings = g_leader_settings;
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        g_current_team = 8;
    }
    void TearDown() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        g_current_team = team;
        g_leader_settings = settings;
    }
    static void add_parts(int32_t n, int32_t kind, int32_t design_class, int32_t location, int32_t quality = 3) {
        int32_t i = 1;
        while (g_parts[i].kind != 0) ++i;
        for (int32_t k = 0; k < n; ++k, ++i) {
            g_parts[i].kind = kind;
            g_parts[i].entry_kind = kEntryOwn;
            g_parts[i].design_class = design_class;
            g_parts[i].location = location;
            g_parts[i].quality = quality;
        }
    }
};

TEST_F(LeadersGauges, StockGaugesFillAgainstTheCarsOfTheirSelectors) {
    add_parts(161, kPartFrontWing, 1, kInStore);
    add_parts(5, kPartEngine, 3, kInStore);             // engines are no designed parts
    add_parts(4, kPartRadiator, 255, kInStore);         // bought in
    g_leader_settings.production_cars.region = 4;
    EXPECT_EQ(compute_production_gauge(), 99'382) << "161 of 3 x 54";
    add_parts(1, kPartRearWing, 8, kOnCar1);
    EXPECT_EQ(compute_production_gauge(), 100'000) << "region 4: full at 162";
    g_leader_settings.production_cars.region = 2;
    EXPECT_EQ(compute_production_gauge(), 100'000) << "one car: 54, capped";
    g_leader_settings.production_cars.region = 0;
    EXPECT_EQ(compute_production_gauge(), 0) << "no car selected";

    // Bought-in kinds in the store, the transporter or on a car; not away at the maker.
    add_parts(3, kPartGearbox, 255, kOnTransporter);
    add_parts(2, kPartBrakes, 255, 20);
    g_leader_settings.purchasing_cars.region = 5;   // two cars: 72
    EXPECT_EQ(compute_purchasing_gauge(), (5 + 4 + 3) * 100'000 / 72);
}

TEST_F(LeadersGauges, CarQualityIsTheRoundedAverageAndZeroWithoutParts) {
    struct Case {
        int32_t car;
        int32_t qualities[4];
        int32_t want;
    } const cases[] = {{1, {3, 4, 0, 0}, 4}, {2, {2, 2, 3, 0}, 2}, {3, {0, 0, 0, 0}, 0}};
    for (const Case& c : cases)
        for (int32_t q : c.qualities)
            if (q != 0) add_parts(1, kPartBrakes, 255, kOnCar1 + c.car - 1, q);
    for (const Case& c : cases) EXPECT_EQ(compute_car_quality(c.car), c.want) << c.car;
}

TEST_F(LeadersGauges, DirectorMarkerWeighsBothRaceEntriesWingDeviations) {
    const TeamRecord kept = g_teams[8];
    const CarSlot a = g_car_slots[3], b = g_car_slots[4];
    g_teams[8].race_entries[0] = 3;
    g_teams[8].race_entries[1] = 4;
    struct Case {
        int32_t d1, d2, want;
    } const cases[] = {{0, 0, 0}, {4, -1, 18}, {-5, -5, 60}, {7, 9, 60}, {2, -2, 0}};
    for (const Case& c : cases) {
        g_car_slots[3].wing_deviation = c.d1;
        g_car_slots[4].wing_deviation = c.d2;
        EXPECT_EQ(compute_director_marker(), c.want) << c.d1 << " " << c.d2;
    }
    g_teams[8] = kept;
    g_car_slots[3] = a;
    g_car_slots[4] = b;
}

} // namespace
