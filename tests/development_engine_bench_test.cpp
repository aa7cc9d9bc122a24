// The engine test bench: its wear by the 100 Hz tick, the phases round the
// waves (also below 0), the curves inside their graphs, the start values
// kept in range, apply and leaving without it, the wreck by condition, by
// usage and by a life of 0, the redraw of the graphs; and the screen run
// headless: started, tuned, applied and left.
#include <gtest/gtest.h>

#include "engine/settings.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "content/resources.h"
#include "development/engine_bench.h"
#include "development/engine_bench_screen.h"
#include "development/part_repair.h"
#include "engine/element_behaviours.h"
#include "engine/char_map.h"
#include "engine/font_widths.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/screen_element.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/platform.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/supplier_share.h"
#include "world/world_tables.h"

namespace {

// The fixture points the current team and player 1's team at this index, so every bench call in
// these tests reads this team's record.
constexpr int32_t kBenchTeam = 5;
constexpr int32_t kBenchType = 4;
constexpr int32_t kBenchSupplier = 43;

// The member initializers run before SetUp, so they capture the globals as they were before the
// test; TearDown writes them back.
struct EngineBenchModel : ::testing::Test {
    int32_t team = g_current_team;
    int32_t player_team = g_player_team[1];
    EngineRecord engine = g_engines[kBenchType];
    TeamRecord team_record = g_teams[kBenchTeam];
    CarSetup car = g_car_setups[1][1];

    // The team's test load of 10 equals the engine's optimum load, so a bench opened with these
    // values starts with the waves in step. Speed 30 and ignition 33 are the start values the
    // first test expects to find on the bench.
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        g_current_team = kBenchTeam;
        g_player_team[1] = kBenchTeam;
        g_teams[kBenchTeam].engine = kBenchType;
        g_teams[kBenchTeam].engine_test_speed = 30;
        g_teams[kBenchTeam].engine_test_load = 10;
        g_engines[kBenchType].optimum_load = 10;    // A
        g_engines[kBenchType].optimum_speed = 20;   // B
        g_car_setups[1][1].ignition = 33;
    }
    // The sponsor record is not saved by the fixture, so it is reset to an empty record here, not
    // restored.
    void TearDown() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        g_current_team = team;
        g_player_team[1] = player_team;
        g_engines[kBenchType] = engine;
        g_teams[kBenchTeam] = team_record;
        g_car_setups[1][1] = car;
        g_sponsors[kBenchSupplier] = SponsorRecord{};
    }
    // Fills part slot 1 as the team's own engine on car 1, of the bench's design class, and
    // returns 1 so tests can pass the slot on. The integer condition is the truncated exact one:
    // 0.01 gives 0 while condition_exact keeps 0.01.
    static int32_t mount_engine(int32_t life, int32_t usage, float condition = 100.0f) {
        PartRecord& p = g_parts[1];
        p.kind = kPartEngine;
        p.entry_kind = kEntryOwn;
        p.location = kOnCar1;
        p.design_class = kBenchType;
        p.life_distance = life;
        p.distance = usage;
        p.condition = static_cast<int32_t>(condition);
        p.condition_exact = condition;
        p.price = 400'000;
        std::snprintf(p.name, sizeof p.name, "Test V10");
        return 1;
    }
    // Stops at the first wrecked step and reports it, so a caller can tell whether the engine
    // lasted all n ticks.
    static BenchEnd run_ticks(int32_t n) {
        for (int32_t t = 0; t < n; ++t)
            if (step_engine_bench() == BenchEnd::wrecked) return BenchEnd::wrecked;
        return BenchEnd::running;
    }
};

TEST_F(EngineBenchModel, AtLoadAWithTheWavesInStepWearFollowsTheFormulaByTick) {
    mount_engine(600'000, 0);
    open_engine_bench(1);
    EXPECT_EQ(g_bench.value_a, 10);
    EXPECT_EQ(g_bench.speed, 30);
    EXPECT_EQ(g_bench.ignition, 33);
    set_bench_running(1);
    // Load 10 = A moves the engine phase one point a tick, as the frame
    // count: the gap stays 0, f = 100, each of the 100 wear steps costs
    // 100 / (600,000 / 250) per cent.
    ASSERT_EQ(run_ticks(1000), BenchEnd::running);
    EXPECT_EQ(g_bench.gap, 0);
    // 600,000 / 250 = 2,400, so each wear step costs 100 / 2,400 ≈ 0.04167 per cent. A hundred
    // steps leave 95.833, and the integer condition truncates that to 95.
    const double want = 100.0 - 100 * (100.0 / (600'000 / 250.0));
    EXPECT_NEAR(g_parts[1].condition_exact, want, 1e-3);
    EXPECT_EQ(g_parts[1].condition, static_cast<int32_t>(want));
    // A thousand ticks gave 100 wear steps, one every tenth tick, each adding 250 to the distance.
    EXPECT_EQ(g_parts[1].distance, 100 * 250);
    // Nine more ticks: no wear step yet; the tenth makes one.
    run_ticks(9);
    EXPECT_EQ(g_parts[1].distance, 100 * 250);
    run_ticks(1);
    EXPECT_EQ(g_parts[1].distance, 101 * 250);
}

// The life of 60,000,000 keeps the engine far from wrecking over 10,000 ticks, so only the phase
// and index bounds are under test.
TEST_F(EngineBenchModel, LoadZeroRunsThePhaseBelowZeroAndKeepsEveryIndexOnTheWave) {
    mount_engine(60'000'000, 0);
    g_teams[kBenchTeam].engine_test_load = 0;
    open_engine_bench(1);
    set_bench_running(1);
    for (int32_t t = 0; t < 10'000; ++t) {
        ASSERT_EQ(step_engine_bench(), BenchEnd::running) << t;
        ASSERT_GE(g_bench.reference_start, 0) << t;
        ASSERT_LT(g_bench.reference_start, kBenchWavePoints) << t;
        ASSERT_GE(g_bench.gap, 0);
        ASSERT_LT(g_bench.gap, kBenchWavePoints);
    }
    // The phase starts at 10 and loses 0.1 a tick, so after 10,000 ticks it is near -990.
    EXPECT_NEAR(g_bench.engine_phase, 10 - 0.1 * 10'000, 0.5) << "load 0 moves the phase back by 0.1";
    // d = |A - 0| = 10: f = 90.
    EXPECT_NEAR(g_parts[1].condition_exact, 100 - 1000 * (100 / (0.9 * 60'000'000 / 250)), 1e-2);
    struct Case {
        int32_t x, m, want;
    } const cases[] = {{5, 132, 5}, {-1, 132, 131}, {-132, 132, 0}, {-133, 132, 131}, {264, 132, 0}};
    for (const Case& c : cases) EXPECT_EQ(floored_mod(c.x, c.m), c.want) << c.x;
}

// Each case wrecks at tick 10, the first wear step. 4,750 + 250 reaches the life of 5,000. A
// condition of 0.01 minus one step of about 0.0417 falls below zero. A life of 0 is used up by any
// step.
TEST_F(EngineBenchModel, TheEngineIsWreckedByCondition_ByUsage_AndByALifeOfZero) {
    struct Case {
        const char* what;
        int32_t life, usage;
        float condition;
        int32_t ticks_to_wreck;
    } const cases[] = {
        {"usage reaches life at a good condition", 5'000, 4'750, 100.0f, 10},
        {"condition runs out", 600'000, 0, 0.01f, 10},
        {"a life of 0: gone at the first wear step", 0, 0, 100.0f, 10},
    };
    for (const Case& c : cases) {
        // Parts are cleared per case because the earlier case's wreck removed slot 1's engine.
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        mount_engine(c.life, c.usage, c.condition);
        open_engine_bench(1);
        set_bench_running(1);
        EXPECT_EQ(run_ticks(c.ticks_to_wreck - 1), BenchEnd::running) << c.what;
        EXPECT_EQ(step_engine_bench(), BenchEnd::wrecked) << c.what;
        // A wreck also empties the part slot, clears the bench's part and stops the bench.
        EXPECT_EQ(g_parts[1].kind, 0) << c.what << ": the part is gone";
        EXPECT_EQ(g_bench.part, 0);
        EXPECT_EQ(g_bench.running, 0);
    }
}

TEST_F(EngineBenchModel, CurvesStayInsideTheirGraphsOverTheWholeIgnitionScale) {
    // The ignition runs 5 past kBenchIgnitionMax so that values beyond the scale are checked as
    // well.
    for (int32_t g = 0; g <= kBenchIgnitionMax + 5; ++g)
        for (int32_t i = 0; i < kBenchCurvePoints; ++i) {
            const int32_t r = compute_revs_point(i, g);
            ASSERT_GE(r, 0) << g << " " << i;
            ASSERT_LE(r, kBenchCurveHeight) << g << " " << i;
        }
    EXPECT_EQ(compute_revs_point(127, 53), 70) << "no division by 0: at its cap";
    EXPECT_EQ(compute_revs_point(100, 70), 10) << "beyond the scale: its end, no root of a negative";
    // 10 × 10 × 6 × 0.00075 = 0.45, which truncates to 0.
    EXPECT_EQ(compute_revs_point(10, 5), static_cast<int32_t>(10 * 10 * 6 * 0.00075));
    struct Case {
        int32_t i, consumption, want;
    } const cases[] = {{127, 20, 0}, {127, 30, 0}, {127, 50, 35}, {127, 200, kBenchCurveHeight}};
    for (const Case& c : cases) EXPECT_EQ(compute_consumption_point(c.i, c.consumption), c.want) << c.consumption;
    for (double w : {0.0, 0.5, 1.0})
        for (int32_t i = 0; i < kBenchCurvePoints; ++i) {
            ASSERT_LE(std::abs(compute_wear_point(i, w)), kBenchWearHalf);
        }
    EXPECT_EQ(compute_wear_point(127, 1.0), 20);
    EXPECT_EQ(compute_wear_point(127, 0.0), -30);
}

TEST_F(EngineBenchModel, StartValuesAreClampedAndOnlyApplyWritesThem) {
    mount_engine(600'000, 0);
    struct Case {
        int32_t speed, load, ignition;
        int32_t want_speed, want_load, want_ignition;
    } const cases[] = {{0, 0, 30, 2, 0, 30}, {500, -300, 99, 49, -100, 65}, {25, 100, -4, 25, 100, 0}};
    for (const Case& c : cases) {
        g_teams[kBenchTeam].engine_test_speed = c.speed;
        g_teams[kBenchTeam].engine_test_load = c.load;
        g_car_setups[1][1].ignition = c.ignition;
        open_engine_bench(1);
        EXPECT_EQ(g_bench.speed, c.want_speed);
        // The bench keeps the load as a float, so it is cast before comparing.
        EXPECT_EQ(static_cast<int32_t>(g_bench.load), c.want_load);
        EXPECT_EQ(g_bench.ignition, c.want_ignition);
        // Opened and left: the team's words stay as they were.
        EXPECT_EQ(g_teams[kBenchTeam].engine_test_speed, c.speed);
        EXPECT_EQ(g_teams[kBenchTeam].engine_test_load, c.load);
    }
    // This reopens with the last case's team values. The writes below stand in for tuning on the
    // screen.
    open_engine_bench(1);
    g_bench.speed = 31;
    g_bench.load = -7.0f;
    g_bench.ignition = 40;
    g_bench.gap = 12;
    // Apply copies the bench's speed, the load truncated to an integer, and the gap into the team,
    // and the ignition into car setup [1][1].
    apply_engine_bench();
    EXPECT_EQ(g_teams[kBenchTeam].engine_test_speed, 31);
    EXPECT_EQ(g_teams[kBenchTeam].engine_test_load, -7);
    EXPECT_EQ(g_teams[kBenchTeam].engine_test_gap, 12);
    EXPECT_EQ(g_car_setups[1][1].ignition, 40);
}

TEST_F(EngineBenchModel, GraphsWaitTheirCountdownThenRedrawEverySecondTick) {
    mount_engine(600'000, 0);
    open_engine_bench(1);
    g_bench.countdown = kBenchRedrawCountdown;
    g_bench.graph_step = 1;
    int32_t drawn = 0, tick = 0;
    // For countdown − 1 ticks nothing is drawn and the countdown only runs down to 1.
    for (; tick < kBenchRedrawCountdown - 1; ++tick) drawn += step_bench_graphs(tick);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(g_bench.countdown, 1);
    g_bench.curves[0][5] = 42;
    while (g_bench.countdown == 1 && tick < 1000) drawn += step_bench_graphs(tick++);
    EXPECT_EQ(drawn, kBenchCurvePoints - 2) << "steps 2..127";
    EXPECT_EQ(g_bench.countdown, 0);
    EXPECT_EQ(g_bench.graph_step, 1);
    EXPECT_EQ(g_bench.previous[0][5], 42) << "the new curves became the previous ones";
}

TEST_F(EngineBenchModel, TheRepairOfferSpendsTheSupplierBudgetOnlyWhenTaken) {
    // The engine is mounted at 80 per cent condition with a price of 400,000. The supplier is
    // found through contract slot 1 of the team.
    const int32_t engine = mount_engine(600'000, 0, 80.0f);
    g_teams[kBenchTeam].contract_slots[1] = kBenchSupplier;
    g_sponsors[kBenchSupplier].cover_budget = 500'000;
    g_sponsors[kBenchSupplier].cover_percent = 25;
    const EngineRepairOffer offer = compute_engine_repair_offer(engine);
    EXPECT_EQ(offer.full, 200'000);
    // The share is 25 per cent of the full 200,000, and the cost is what remains: 200,000 −
    // 50,000.
    EXPECT_EQ(offer.share, 50'000);
    EXPECT_EQ(offer.cost, 150'000);
    EXPECT_EQ(g_sponsors[kBenchSupplier].cover_budget, 500'000) << "an offer declined costs nothing";
    char text[48];
    format_repair_share(offer, text, sizeof text);
    EXPECT_STREQ(text, "Costs taken on: 25%");
    send_engine_for_repair(engine, offer);
    // Sending the engine away takes 200,000, the offer's full amount, from the budget of 500,000.
    EXPECT_EQ(g_sponsors[kBenchSupplier].cover_budget, 300'000);
    EXPECT_EQ(g_parts[engine].location, kAwayForRepair);
}

// The screen itself, headless: start, load up, ignition dragged, apply,
// then the right button back to the hall.
struct EngineBenchScreen : InputScreen {
    explicit EngineBenchScreen(const std::string& script) {
        // Elements 1..40 are cleared before the behaviours are installed, so nothing from an
        // earlier test stays on the screen.
        for (int32_t i = 1; i <= 40; ++i) g_screen_elements[i] = ScreenElement{};
        install_element_behaviours();
        init_char_map();
        init_font_b_widths();
        // The right button leaves where no help page answers it: help off
        // (the bench's picture names no help file of its own).
        g_config.online_help = 0;
        std::string error;
        EXPECT_TRUE(plat::script_parse(script, error)) << error;
        start_game_timer();
    }
    ~EngineBenchScreen() {
        // The timer is stopped before the elements are cleared again and the hotspots are reset.
        stop_game_timer();
        for (int32_t i = 1; i <= 40; ++i) g_screen_elements[i] = ScreenElement{};
        set_hotspots_active(0, 1, 20);
    }
};

TEST_F(EngineBenchModel, TheScreenRunsTheEngineAndApplyStoresTheTunedValues) {
    mount_engine(600'000, 0);
    const std::string shot = "korvanta-bench.png";
    // The two clicks at 214,293 are expected to raise the load from 10 to 12. The drag moves the
    // knob 20 pixels from x 167 to 147. The click at 230,367 comes before the right button leaves
    // the screen.
    EngineBenchScreen screen("wait 20\nclick 80 367\nwait 30\nclick 214 293\nwait 5\nclick 214 293\nwait 200\n"
                             "move 167 324\nwait 2\ndown left\nwait 3\nmove 147 324\nwait 3\nup left\nwait 150\n"
                             "shot " + shot + "\nclick 230 367\nwait 10\nclick 320 240 right\nwait 20\n");
    const int32_t next = run_engine_test_bench(rsc::bench_picture, 1);
    // On failure, the platform trace is printed to show where the script went.
    EXPECT_EQ(next, kBenchBackToHall) << screen.platform.trace_text();
    EXPECT_EQ(g_teams[kBenchTeam].engine_test_load, 12) << "load 10 + 2";
    EXPECT_EQ(g_teams[kBenchTeam].engine_test_speed, 30);
    EXPECT_EQ(g_car_setups[1][1].ignition, 23) << "the knob dragged 20 pixels down the scale: 10 steps";
    EXPECT_GT(g_parts[1].distance, 0) << "the engine ran";
    EXPECT_LT(g_parts[1].condition_exact, 100.0f);
}

} // namespace
