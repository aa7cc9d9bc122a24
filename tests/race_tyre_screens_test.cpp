// The tyre screens: the tyre sets screen fits a set, refuses a worn-out one
// and a slick of another compound once the tyres are specified, renews the
// rain set from the reserve; the compound screen sets the race compound;
// and in a weekend a garage car leads to its set-up and on to its tyres.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/script.h"
#include "race/tyre_screens_layout.h"
#include "race/garage_session_screen.h"
#include "race/pit_lane.h"
#include "race/pit_planner.h"
#include "race/race_weekend.h"
#include "race/setup_screen.h"
#include "race/sim_words.h"
#include "race/tyre_compound_screen.h"
#include "race/tyre_sets_screen.h"
#include "race/weekend_hub_requests.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/car_usable.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/objectives.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/development_services.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct TyreScreens : ::testing::Test {
    InputScreen screen;
    int32_t first = -1, second = -1;
    TyreScreens() {
        start_editors_engine();
        random_seed(154);
        start_one_player_world(9);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        first = g_teams[9].race_entries[0];
        second = g_teams[9].race_entries[1];
    }
    ~TyreScreens() override {
        g_game_state = kStateNewGame;
        g_garage_session_live = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_tyres_specified[9] = 0;
        g_quit_requested = 0;
        stop_game_timer();
    }
    // Sets 1..5 of compound A, 6..9 of C; set 4 worn out; the rain set with reserve.
    void give_sets(int32_t e, int32_t rain_reserve) {
        CarSlot& c = g_car_slots[e];
        for (int32_t n = 1; n <= 9; ++n) c.tyre_sets[n] = TyreSet{n == 4 ? 1 : 0, n <= 5 ? 1 : 3, 100 - n, 1000 * n, 0};
        c.tyre_sets[10] = TyreSet{0, 5, 40, 150000, rain_reserve};
        c.tyre_set = 1;
        c.race_compound = 1;
    }
    void script(const std::string& s) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(s, error)) << error;
    }
};

int32_t row(int32_t n) { return n == 10 ? 273 + 8 : 99 + 19 * (n - 1) + 8; }

TEST_F(TyreScreens, SetsAreFittedRefusedAndTheRainSetRenewed) {
    g_game_state = kStateRaceWeekend;
    g_setup_car = 1;
    give_sets(first, 2);
    g_tyres_specified[9] = 1;
    std::string s = "wait 30\n";
    for (int32_t n : {4, 7, 5}) s += "click 120 " + std::to_string(row(n)) + "\nwait 3\n";   // worn, other compound, ok
    s += "click 540 282\nwait 3\nshot tyres.png\nclick 480 417\nwait 10\n";               // new rain set, close
    script(s);
    EXPECT_EQ(run_tyre_sets_screen(rsc::tyres_picture, kTyreSetsCode), 0);
    const CarSlot& c = g_car_slots[first];
    EXPECT_EQ(c.tyre_set, 5);
    const int32_t p = current_player_id();
    EXPECT_EQ(g_car_setups[p][1].tyre_compound, 1);
    EXPECT_EQ(c.tyre_sets[10].rain_sets_left, 1);
    EXPECT_EQ(c.tyre_sets[10].condition, 100);
    EXPECT_EQ(c.tyre_sets[10].wear, 0);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("set 4 refused"), std::string::npos) << t;
    EXPECT_NE(t.find("set 7 refused"), std::string::npos) << t;
}

// The screen shows the game's date at (437, 23), in its box at the top
// right, as the other part screens do.
TEST_F(TyreScreens, TheScreenShowsTheDate) {
    g_game_state = kStateRaceWeekend;
    g_setup_car = 1;
    give_sets(first, 1);
    g_date = {10, 7, 4, 1997, 10 * 360000};
    struct Shown {
        std::string text;
        int32_t x1, y1, x2, y2;
    };
    static std::vector<Shown> shown;
    shown.clear();
    plat::set_script_probe([] {
        for (int32_t i = 0; i < text_log::run_count(); ++i) {
            const text_log::Run& r = text_log::run_at(i);
            shown.push_back({r.text, r.ink.x1, r.ink.y1, r.ink.x2, r.ink.y2});
        }
    });
    text_log::set_text_log_on(true);
    script("wait 30\nprobe\nshot tyres_date.png\nclick 480 417\nwait 10\n");
    run_tyre_sets_screen(rsc::tyres_picture, kTyreSetsCode);
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    int32_t dates = 0;
    for (const Shown& t : shown)
        if (t.text == "07.04.1997") {
            ++dates;
            EXPECT_GE(t.x1, 437);
            EXPECT_LE(t.x2, 437 + 90);
            EXPECT_GE(t.y1, 23);
            EXPECT_LE(t.y2, 23 + 10);
        }
    EXPECT_EQ(dates, 1);
}

// The car picture in each view: the interior shows the car without its
// bodywork and its radiator, electronics and tank; the exterior its wings
// and bodywork; the engine in both. A press on a part leads to its slot (a
// bodywork part to its kind 11..16). One drawing and one set of parts were
// live in both views: the tank opened from the exterior, and the
// electronics and the bodywork could not be reached.
TEST_F(TyreScreens, EachViewShowsItsOwnDrawingWithItsOwnParts) {
    namespace T = tyre_layout;
    g_game_state = kStateRaceWeekend;
    g_setup_car = 1;
    give_sets(first, 1);
    static std::vector<uint8_t> drawing;
    plat::set_script_probe([] {
        const uint8_t* shown = plat::display_memory();
        drawing.clear();
        for (int32_t y = T::kCarPicture.y; y < T::kCarPicture.y + T::kCarPicture.h; ++y)
            drawing.insert(drawing.end(), shown + y * 640 + T::kCarPicture.x, shown + y * 640 + T::kCarPicture.x + T::kCarPicture.w);
    });
    const struct {
        int32_t view, x, y, next;   // the place pressed, relative to the car picture
    } cases[] = {
        {kCarViewInterior, 92, 50, 6},  {kCarViewExterior, 92, 50, 15},   // the tank; the hood over it
        {kCarViewInterior, 120, 50, 4}, {kCarViewExterior, 120, 50, 11},  // the electronics; the monocoque
        {kCarViewInterior, 100, 22, 1}, {kCarViewExterior, 100, 22, 16},  // the radiator; the sides
        {kCarViewExterior, 100, 76, 16}, {kCarViewExterior, 136, 24, 13}, // the other side; the ground plate
        {kCarViewInterior, 59, 50, 9},  {kCarViewExterior, 59, 50, 9},    // the engine in both
    };
    std::vector<uint8_t> views[2];
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        g_car_view = c.view;
        script("wait 30\nmove 630 470\nwait 5\nprobe\nclick " + std::to_string(T::kCarPicture.x + c.x) + " " +
               std::to_string(T::kCarPicture.y + c.y) + "\nwait 10\nclick 480 417\nwait 10\n");
        EXPECT_EQ(run_tyre_sets_screen(rsc::tyres_picture, kTyreSetsCode), c.next);
        views[c.view == kCarViewExterior ? 1 : 0] = drawing;
        g_quit_requested = 0;
    }
    plat::set_script_probe(nullptr);
    EXPECT_NE(views[0], views[1]) << "each view its own drawing";
}

// The compound screen's OK is a push button: pressed, slid off and let go
// elsewhere it leaves nothing; the choice made after it counts, and OK let
// go over it ends the screen. Its select buttons click with sample 3.
TEST_F(TyreScreens, TheCompoundScreensOkActsOnItsReleaseOverIt) {
    g_game_state = kStateRaceWeekend;
    give_sets(first, 1);
    give_sets(second, 1);
    script("wait 30\nmove 440 285\ndown\nwait 5\nmove 300 150\nwait 5\nup\nwait 10\n"
           "click 400 222\nwait 3\nmove 440 285\ndown\nwait 5\nup\nwait 10\n");
    run_tyre_compound_frames(rsc::tyre_choice_picture, 1227);
    EXPECT_EQ(g_car_slots[first].race_compound, 3) << "the screen stayed for the choice after the slide";
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("sample 3 "), std::string::npos) << t;
    EXPECT_NE(t.find("sample 1 "), std::string::npos) << t;
}

// No reserve: a new rain set changes nothing; with specified tyres the rain
// set may still be fitted.
TEST_F(TyreScreens, NoRainSetWithoutReserve) {
    g_game_state = kStateRaceWeekend;
    g_setup_car = 1;
    g_tyres_specified[9] = 1;
    give_sets(first, 0);
    script("wait 30\nclick 540 282\nwait 3\nclick 120 " + std::to_string(row(10)) + "\nwait 3\nclick 480 417\nwait 10\n");
    run_tyre_sets_screen(rsc::tyres_picture, kTyreSetsCode);
    EXPECT_EQ(g_car_slots[first].tyre_sets[10].condition, 40);
    EXPECT_EQ(g_car_slots[first].tyre_set, 10) << "the rain set may be fitted with specified tyres";
}

// The compound screen offers A (5 sets) and C (4 sets); choosing C sets the
// race compound; a car with only A has no second choice.
TEST_F(TyreScreens, TheCompoundScreenSetsTheRaceCompound) {
    g_game_state = kStateRaceWeekend;
    give_sets(first, 1);
    give_sets(second, 1);
    for (int32_t n = 1; n <= 9; ++n) g_car_slots[second].tyre_sets[n].compound = 1;
    script("wait 30\nclick 400 222\nwait 3\nclick 400 250\nwait 3\nshot compounds.png\nclick 440 285\nwait 10\n");
    run_tyre_compound_frames(rsc::tyre_choice_picture, 1227);
    EXPECT_EQ(g_car_slots[first].race_compound, 3);
    EXPECT_EQ(g_car_slots[second].race_compound, 1);
}

// From the pit box or the pit wall the compound choice waits with the
// global checks: a turn's time that ran out is up only back there, and the
// choice is made and the screen closed by its own OK.
struct TyreChoiceFromThePits : TyreScreens, ::testing::WithParamInterface<std::pair<int32_t, WeekendState>> {};

TEST_P(TyreChoiceFromThePits, RunsNoGlobalCheck) {
    const auto [mode, back] = GetParam();
    g_game_state = kStateRaceWeekend;
    give_sets(first, 1);
    give_sets(second, 1);
    g_turn_signal = 1;
    g_time_up_handled = 0;
    script("on_picture 0x26F754 20 376 230\nwait 30\nclick 400 222\nwait 3\nclick 440 285\nwait 10\n");
    run_tyre_compound_screen(mode, rsc::tyre_choice_picture, 1227);
    EXPECT_EQ(g_car_slots[first].race_compound, 3);
    EXPECT_EQ(g_time_up_handled, 0);
    EXPECT_EQ(g_turn_signal, 1);
    EXPECT_EQ(g_weekend_state, back);
    EXPECT_EQ(screen.platform.trace_text().find("Playing time is up"), std::string::npos);
    g_turn_signal = 0;
}

INSTANTIATE_TEST_SUITE_P(PitBoxAndPitWall, TyreChoiceFromThePits,
                         ::testing::Values(std::pair{2, WeekendState::PitBox}, std::pair{3, WeekendState::PitWall}));

// In a weekend the garage's panel bar opens the set-up, the tyre panel its
// tyre sets, and closing them goes back to the garage with the session live.
TEST_F(TyreScreens, TheGaragesPanelBarLeadsToTheSetUpAndTyres) {
    std::string s = first_session_from_hub() + "wait 40\n";
    s += "click 320 427\nwait_picture 0x1271867\nwait 30\nshot weekend_setup.png\n";
    s += "click 230 326\nwait_picture 0x15BC8DF\nwait 30\nshot weekend_tyres.png\n";
    s += "click 480 417\nwait_picture 0xDB01C8\nwait 30\nquit\n";
    script(s);
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("car-screens request 8923"), std::string::npos) << t;
    EXPECT_NE(t.find("screen 8923 car set-up"), std::string::npos) << t;
    EXPECT_NE(t.find("screen 8924 tyre sets"), std::string::npos) << t;
    const size_t tyres = t.find("tyres leaves for 0");
    ASSERT_NE(tyres, std::string::npos) << t;
    EXPECT_NE(t.find("picture 0xDB01C8", tyres), std::string::npos) << "back in the garage";
}

// In the weekend the compound follows the fitted set and the compound
// buttons lead to the tyre sets instead of choosing.
TEST_F(TyreScreens, InTheWeekendTheCompoundFollowsTheFittedSet) {
    g_game_state = kStateRaceWeekend;
    g_setup_car = 1;
    give_sets(first, 1);
    g_car_slots[first].tyre_set = 6;   // compound C
    CarSetup& car = g_car_setups[current_player_id()][1];
    ASSERT_EQ(car.race_entry, first);
    car.tyre_compound = 1;
    script("wait 30\nclick 252 305\nwait 10\n");   // compound D
    EXPECT_EQ(run_setup_screen(rsc::car_setup_picture, kCarSetupCode), kTyreSetsCode);
    EXPECT_EQ(car.tyre_compound, 3);
}

// One rule for the rain reserve: rain_sets_left counts the new sets beyond
// the fitted one, so with one left a pit stop for rain fits a new set, as
// the tyre sets screen's button does.
TEST_F(TyreScreens, OneRainSetInReserveIsOneMoreNewSetAtAStop) {
    give_sets(first, 1);
    CarSlot& car = g_car_slots[first];
    car.pit_plan[0] = PlannedStop{10, 9, 10, 0};
    random_seed(3);
    make_planned_stop(first);
    EXPECT_EQ(car.tyre_set, 10);
    EXPECT_EQ(car.tyre_sets[10].rain_sets_left, 0);
    EXPECT_EQ(car.tyre_sets[10].condition, 100);
    car.tyre_sets[10].condition = 50;
    make_planned_stop(first);
    EXPECT_EQ(car.tyre_sets[10].condition, 50) << "none left: the worn rain set stays on";
}

}  // namespace
