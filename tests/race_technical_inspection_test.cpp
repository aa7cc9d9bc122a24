// The technical inspection: an oversize part gives a cross and, when the
// call aims at the car, a disqualification; the screen's call only marks;
// a part at the limit passes and a fixed part shows a tick again.
#include <gtest/gtest.h>

#include <string>

#include "editors_support.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/inspection_screen.h"
#include "race/technical_inspection.h"
#include "race/weekend_words.h"
#include "world/weekend_state.h"
#include "test_support.h"
#include "world/hot_seat.h"
#include "world/inspection_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"
#include "race/pit_stop_screen.h"
#include "race/race_session_screen.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "world/race_view_words.h"
#include "engine/settings.h"
#include "world_game_support.h"

namespace {

struct Inspection : ::testing::Test {
    InputScreen screen;
    int32_t e1 = -1, e2 = -1;
    DesignRecord* wing = nullptr;
    Inspection() {
        start_editors_engine();
        random_seed(128);
        start_one_player_world(9);
        g_turn_order[1] = 1;
        g_turn_position = 1;
        g_player_count = 1;
        g_weekend_session = 7;   // after the race
        clear_inspection_marks();
        const int32_t team = g_current_team;
        e1 = g_teams[team].race_entries[0];
        e2 = g_teams[team].race_entries[1];
        for (int32_t k = 0; k < 2; ++k) {
            CarSlot& c = g_car_slots[g_teams[team].race_entries[k]];
            c.owner_team = team;
            c.owner_code = k;
            c.setup_car = k + 1;
            c.in_session = 1;
            c.disqualified = 0;
            copy_parts_to_car_setup(1, k + 1);
        }
        // Car 1's rear wing and its design.
        for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
            if (g_parts[i].kind == kPartRearWing && g_parts[i].location == kOnCar1 && g_parts[i].entry_kind == kEntryOwn &&
                g_parts[i].design >= 1) {
                wing = &g_designs[g_parts[i].design];
                break;
            }
    }
    ~Inspection() {
        clear_inspection_marks();
        g_weekend_session = 1;
        for (int32_t e : {e1, e2})
            if (e >= 0) g_car_slots[e].disqualified = g_car_slots[e].owner_team = 0;
        stop_game_timer();
    }
};

TEST_F(Inspection, OversizePartGivesACrossAndTheAimedCallDisqualifies) {
    ASSERT_NE(wing, nullptr);
    ASSERT_GE(e1, 0);
    const int32_t limit = g_max_length[8];
    // At the limit: a tick, nobody out.
    wing->length_mm = limit;
    run_inspection(kDisqualifyPair);
    EXPECT_EQ(g_inspection_results[0][1][0], 1);
    EXPECT_EQ(g_car_slots[e1].disqualified, 0);
    // One millimetre over: the screen's call marks a cross only.
    wing->length_mm = limit + 1;
    run_inspection(0);
    EXPECT_EQ(g_inspection_results[0][1][0], 0);
    EXPECT_EQ(g_all_passed, 0);
    EXPECT_EQ(g_car_slots[e1].disqualified, 0);
    // A direct inspection after the race disqualifies the failing cars (car 2
    // wears a wing of the same design).
    const bool same_design = g_inspection_results[1][1][0] == 0;
    run_inspection(kDisqualifyPair);
    EXPECT_EQ(g_car_slots[e1].disqualified, 1);
    EXPECT_EQ(g_car_slots[e2].disqualified, same_design ? 1 : 0);
    g_car_slots[e2].disqualified = 0;
    // Fixed: the next inspection shows a tick again.
    g_car_slots[e1].disqualified = 0;
    wing->length_mm = limit;
    run_inspection(0);
    EXPECT_EQ(g_inspection_results[0][1][0], 1);
}

// With only the second car still in the session, a direct inspection can
// disqualify only that one.
TEST_F(Inspection, OnlyTheCarStillRunningCanBeDisqualified) {
    ASSERT_NE(wing, nullptr);
    wing->length_mm = g_max_length[8] + 5;
    g_car_slots[e1].in_session = 0;
    run_inspection(kDisqualifyPair);
    EXPECT_EQ(g_inspection_results[0][1][0], 0);
    EXPECT_EQ(g_car_slots[e1].disqualified, 0);
    EXPECT_EQ(g_car_slots[e2].disqualified, g_inspection_results[1][1][0] == 0 ? 1 : 0);
    wing->length_mm = g_max_length[8];
}

// A car called to the inspection in qualifying is inspected: at once (an
// oversize part disqualifies it, its call answered), or through the screen,
// which comes back to the screen that sent it.
TEST_F(Inspection, ACalledCarIsInspectedAtOnceOrOnTheScreen) {
    ASSERT_NE(wing, nullptr);
    g_weekend_session = 4;
    wing->length_mm = g_max_length[8] + 5;
    g_car_slots[e1].inspection_call = e1 + 1000;
    EXPECT_FALSE(answer_inspection_call(e1, WeekendState::Session, true));
    EXPECT_EQ(g_car_slots[e1].inspection_call, 0);
    EXPECT_EQ(g_car_slots[e1].disqualified, 1);
    EXPECT_EQ(g_inspection_car, 0);
    g_car_slots[e1].disqualified = 0;
    const WeekendState kept = g_pit_return_screen;
    EXPECT_TRUE(answer_inspection_call(e1, WeekendState::Session, false));
    EXPECT_EQ(g_weekend_state, WeekendState::Inspection);
    EXPECT_EQ(g_pit_return_screen, WeekendState::Session);
    EXPECT_EQ(g_inspection_car, e1);
    EXPECT_EQ(g_car_slots[e1].disqualified, 0) << "the screen's cross disqualifies, not the call";
    g_pit_return_screen = kept;
    g_inspection_car = 0;
    set_weekend_state(WeekendState::None);
    wing->length_mm = g_max_length[8];
}

// A car too light fails the weight mark and the whole inspection.
TEST_F(Inspection, UnderweightCarFailsTheWeightMark) {
    const int32_t kept = g_min_weight;
    g_min_weight = 2'000'000;
    run_inspection(0);
    EXPECT_EQ(g_inspection_results[0][2][0], 0);
    EXPECT_EQ(g_inspection_results[1][2][0], 0);
    EXPECT_EQ(g_all_passed, 0);
    g_min_weight = kept;
    run_inspection(0);
    EXPECT_EQ(g_inspection_results[0][2][0], 1);
    EXPECT_EQ(count_inspection_cars(), 2);
}

// The screen after the race: the oversize wing shows a cross, which
// disqualifies the car; then the results are asked for.
TEST_F(Inspection, TheScreensCrossDisqualifiesAndTheResultsFollow) {
    ASSERT_NE(wing, nullptr);
    wing->length_mm = g_max_length[8] + 1;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 420\nshot inspection.png\nclick 320 240\nwait 20\n", error)) << error;
    run_inspection_screen();
    EXPECT_EQ(g_car_slots[e1].disqualified, 1);
    EXPECT_EQ(g_inspection_results[0][1][0], 0);
    EXPECT_EQ(g_weekend_state, WeekendState::Hub);
    EXPECT_EQ(g_hub_auto_request, 113);
    g_hub_auto_request = 0;
    wing->length_mm = g_max_length[8];
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("inspection-screen page 1 cars 2"), std::string::npos) << t;
}

// With the inspection's screen switched off in the settings the cars are
// inspected at the race's start, where an oversize part disqualifies its
// car; at the race's end they are not inspected again (the results follow
// at once). With the screen on, the start inspects nothing: the screen
// does after the race.
TEST_F(Inspection, WithoutItsScreenTheCarsAreInspectedAtTheStartAndNotAtTheEnd) {
    ASSERT_NE(wing, nullptr);
    const ConfigRecord kept = g_config;
    g_weekend_session = 6;
    g_weather = Weather::Dry;
    for (int32_t e : {e1, e2}) {
        CarSlot& c = g_car_slots[e];
        c.qualified = 1;
        c.tyre_set = 1;
        c.tyre_sets[1].compound = 2;   // slicks: no tyre question in the dry
    }
    wing->length_mm = g_max_length[8] + 1;
    const struct {
        int32_t screen;
        int32_t disqualified;
    } starts[] = {{1, 0}, {0, 1}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c.screen);
        g_config.controls_visible = c.screen;
        g_race_started = 0;
        g_car_slots[e1].disqualified = 0;
        run_race_start_tasks();
        EXPECT_EQ(g_car_slots[e1].disqualified, c.disqualified);
    }
    // The race's end with the screen off: the oversize wing stays
    // unpunished (the start was the inspection), the results are next.
    g_car_slots[e1].disqualified = 0;
    g_session_over = 1;
    end_session();
    EXPECT_EQ(g_car_slots[e1].disqualified, 0);
    EXPECT_EQ(g_weekend_state, WeekendState::Hub);
    EXPECT_EQ(g_hub_auto_request, 113);
    EXPECT_EQ(g_weekend_session, 7);
    g_hub_auto_request = 0;
    g_race_started = g_race_running = 0;
    g_clip_request = 0;
    g_config = kept;
    wing->length_mm = g_max_length[8];
}

} // namespace
