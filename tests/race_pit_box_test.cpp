// The pit box: sending a car out (the checks in their order, the 2 s
// between the team's cars), calling it in, the run and refuel laps within
// their limits, refuelling that never overfills nor hangs, the session
// clock's two forms and the option switches' interlock; and the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_link.h"
#include "race/weekend_hub.h"
#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/text_check.h"
#include "engine/text_log.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "race/pit_box.h"
#include "race/pit_box_screen.h"
#include "race/pit_planner.h"
#include "race/race_harness.h"
#include "race/race_weekend.h"
#include "race/weekend_hub_requests.h"
#include "race/session_clock.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/calendar_words.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/objectives.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct PitBox : ::testing::Test {
    InputScreen screen;
    int32_t e[2] = {-1, -1};
    int32_t saved_state = 0;
    PitBox() {
        start_editors_engine();
        // The weekend's dispatcher takes the screens' clicks, as in the game.
        g_game_link.on_click = dispatch_weekend_command;
        random_seed(52);
        start_one_player_world(9);
        reset_pit_box_words();
        g_option_pit_screen = g_option_films = g_option_auto_crew = 1;
    }
    ~PitBox() {
        reset_pit_box_words();
        g_option_pit_screen = g_option_films = g_option_auto_crew = 1;
        g_session_kind = SessionKind::None;
        g_weekend_session = 1;
        g_test_run = 0;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        g_game_state = saved_state;
        std::fill(g_tyres_specified, g_tyres_specified + kTeamCount + 1, 0);
        stop_game_timer();
    }
    // A training session of the player's team, both cars in their boxes.
    void start_training(SessionKind kind = SessionKind::Training, int32_t session = 2) {
        HarnessSession s;
        s.track = 2;
        s.seed = 77;
        s.session_kind = kind;
        s.human_team = g_player_team[1];
        start_harness_session(s);
        g_current_team = s.human_team;
        g_session_kind = kind;
        g_weekend_session = session;
        g_session_started = 1;
        g_session_time_left = 720000;
        saved_state = g_game_state;
        g_game_state = kStateRaceWeekend;
        for (int32_t k = 0; k < 2; ++k) {
            e[k] = pit_box_entry(k);
            ASSERT_GE(e[k], 0);
            reset_car_for_run(e[k]);
            g_refuel_laps[k] = 20;
            ASSERT_EQ(refuel_for_laps(k), RefuelResult::filled);
        }
    }
    CarSlot& car(int32_t k) { return g_car_slots[e[k]]; }
    CarSetup& setup(int32_t k) { return *car_setup_of(car(k)); }
    // Steps until car k has started its run; the session clock then, -1 never.
    int32_t step_until_out(int32_t k, int32_t steps) {
        for (int32_t i = 0; i < steps; ++i) {
            if (car(k).runs_started > 0) return g_session_clock;
            run_harness_step();
        }
        return car(k).runs_started > 0 ? g_session_clock : -1;
    }
};

TEST_F(PitBox, TheSecondCarOfAVisitLeavesTwoSecondsAfterTheFirst) {
    start_training();
    ASSERT_EQ(check_send_out(0, false), SendOutCheck::ok);
    ASSERT_EQ(check_send_out(1, false), SendOutCheck::ok);
    const int32_t start = g_session_clock;
    send_out_car(0);
    send_out_car(1);
    EXPECT_EQ(car(0).stop_time_left, 1);
    EXPECT_EQ(car(1).stop_time_left, 200);
    EXPECT_FLOAT_EQ(car(0).speed, 0.0001f);
    int32_t first = -1, second = -1;
    for (int32_t i = 0; i < 100 && second < 0; ++i) {
        run_harness_step();
        if (first < 0 && car(0).runs_started > 0) first = g_session_clock - start;
        if (second < 0 && car(1).runs_started > 0) second = g_session_clock - start;
    }
    EXPECT_EQ(first, 10);    // the next step
    EXPECT_EQ(second, 200);  // 2 s later
    EXPECT_EQ(car(0).runs_started, 1);
    // Out on the track: it can be called in, the other one only once it moves.
    EXPECT_FALSE(call_in_car(0));   // still in the pit lane
    for (int32_t i = 0; i < 3000 && car(0).pit_state != PitState::OnTrack; ++i) run_harness_step();
    ASSERT_GT(car(0).speed, 1.0f);
    EXPECT_TRUE(call_in_car(0));
    EXPECT_EQ(car(0).pit_state, PitState::CalledIn);
    EXPECT_FALSE(call_in_car(0));   // already called
}

TEST_F(PitBox, ACarSentOutWhileTheOtherRunsWaitsTwoSeconds) {
    start_training();
    send_out_car(0);
    ASSERT_GE(step_until_out(0, 5), 0);
    const int32_t start = g_session_clock;
    send_out_car(1);
    EXPECT_EQ(car(1).stop_time_left, 200);
    EXPECT_EQ(step_until_out(1, 40) - start, 200);
}

TEST_F(PitBox, SendOutChecksRunInTheirOrder) {
    start_training();
    const struct {
        const char* name;
        int32_t session, test_run, specified, disqualified, engine, used_up, crossed, wrong_compound, fuel_litres;
        SendOutCheck expect;
    } rows[] = {
        {"all well", 2, 0, 0, 0, 100, 0, 0, 0, -1, SendOutCheck::ok},
        {"qualifying, tyres unspecified", 4, 0, 0, 1, 0, 1, 11, 1, 0, SendOutCheck::tyres_unspecified},
        {"test run asks no tyres", 4, 1, 0, 0, 100, 0, 0, 0, -1, SendOutCheck::ok},
        {"disqualified before the engine", 2, 0, 0, 1, 0, 1, 11, 0, -1, SendOutCheck::disqualified},
        {"engine before the tyres", 2, 0, 0, 0, 0, 1, 11, 0, -1, SendOutCheck::engine_faulty},
        {"used-up tyres before the laps", 2, 0, 0, 0, 100, 1, 11, 0, -1, SendOutCheck::tyres_used_up},
        {"10 of 12 crossed", 2, 0, 0, 0, 100, 0, 10, 0, -1, SendOutCheck::no_laps_left},
        {"9 of 12 crossed", 2, 0, 0, 0, 100, 0, 9, 0, -1, SendOutCheck::ok},
        {"10 crossed of a test run's 99", 2, 1, 0, 0, 100, 0, 10, 0, -1, SendOutCheck::ok},
        {"qualifying on the wrong compound", 4, 0, 1, 0, 100, 0, 0, 1, -1, SendOutCheck::qualifying_tyres},
        {"an empty tank", 2, 0, 0, 0, 100, 0, 0, 0, 0, SendOutCheck::fuel_short},
    };
    const CarSlot saved_car = car(0);
    const CarSetup saved_setup = setup(0);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        car(0) = saved_car;
        setup(0) = saved_setup;
        g_weekend_session = r.session;
        g_test_run = r.test_run;
        g_flying_laps_allowed = r.test_run ? 99 : 12;
        g_tyres_specified[g_current_team] = r.specified;
        // Sets of two compounds keep the tyres from counting as specified.
        car(0).tyre_sets[5].compound = car(0).tyre_sets[1].compound % 4 + 1;
        car(0).disqualified = r.disqualified;
        setup(0).parts[9].condition = r.engine;
        car(0).tyre_set = 1;
        car(0).tyre_sets[1].used_up = r.used_up;
        car(0).laps_crossed = r.crossed;
        car(0).race_compound = r.wrong_compound ? car(0).tyre_sets[5].compound : car(0).tyre_sets[1].compound;
        if (r.fuel_litres >= 0) setup(0).fuel = r.fuel_litres * 10000;
        EXPECT_EQ(check_send_out(0, false), r.expect);
    }
    // Yes to the qualifying tyres fits the best set of the race compound.
    car(0) = saved_car;
    setup(0) = saved_setup;
    g_weekend_session = 4;
    g_test_run = 0;
    g_flying_laps_allowed = 12;
    g_tyres_specified[g_current_team] = 1;
    car(0).tyre_sets[5].compound = car(0).tyre_sets[1].compound % 4 + 1;
    car(0).race_compound = car(0).tyre_sets[5].compound;
    car(0).tyre_set = 1;
    EXPECT_EQ(check_send_out(0, true), SendOutCheck::ok);
    EXPECT_EQ(car(0).tyre_set, 5);
    // Uniform sets on both cars count as specified tyres.
    g_tyres_specified[g_current_team] = 0;
    car(0) = saved_car;
    for (int32_t k = 0; k < 2; ++k)
        for (int32_t n = 2; n <= 9; ++n) car(k).tyre_sets[n].compound = car(k).tyre_sets[1].compound;
    check_uniform_tyre_sets();
    EXPECT_EQ(g_tyres_specified[g_current_team], 1);
}

// The hub's race tactics on qualifying day ask for the qualifying and racing
// tyres only while they are not specified: sets of one compound on both
// cars count as specified, and no question comes (answered no here).
TEST_F(PitBox, TheRaceTacticsAskForTheTyresOnlyWhileTheSetsAreMixed) {
    start_training(SessionKind::Training, 3);
    g_weekend_session = 4;
    const CarSlot saved[2] = {car(0), car(1)};
    const struct {
        const char* name;
        bool mixed;
        int32_t questions, specified;
    } rows[] = {{"one compound a car", false, 0, 1}, {"two compounds on car 2", true, 1, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        for (int32_t k = 0; k < 2; ++k) {
            car(k) = saved[k];
            for (int32_t n = 2; n <= 9; ++n) car(k).tyre_sets[n].compound = car(k).tyre_sets[1].compound;
        }
        if (r.mixed) car(1).tyre_sets[5].compound = car(1).tyre_sets[1].compound % 4 + 1;
        g_tyres_specified[g_current_team] = 0;
        const size_t before = count_of(screen.platform.trace_text(), "Would you like to specify");
        std::string error;
        ASSERT_TRUE(plat::script_parse("wait 20\nclick 264 230\nwait 10\n", error)) << error;
        EXPECT_EQ(check_tyres_before_tactics(), 0);
        EXPECT_EQ(count_of(screen.platform.trace_text(), "Would you like to specify") - before, r.questions);
        EXPECT_EQ(g_tyres_specified[g_current_team], r.specified);
    }
}

TEST_F(PitBox, RunAndRefuelLapsKeepToTheirLimits) {
    start_training();
    const struct {
        int32_t crossed, allowed, highest;
    } rows[] = {{0, 12, 10}, {5, 12, 5}, {9, 12, 1}, {0, 99, 97}};
    for (const auto& r : rows) {
        g_flying_laps_allowed = r.allowed;
        car(1).laps_crossed = r.crossed;
        car(1).run_plan[0].laps_left = 1;
        for (int32_t i = 0; i < 120; ++i) step_run_laps(1, 1);
        EXPECT_EQ(car(1).run_plan[0].laps_left, r.highest) << r.crossed << " of " << r.allowed;
        for (int32_t i = 0; i < 120; ++i) step_run_laps(1, -1);
        EXPECT_EQ(car(1).run_plan[0].laps_left, 1);
    }
    // Through the screen's handler: the refuel laps of the chosen car, 1..99.
    pit_box_handler(kPitBoxRefuelCar2Zone);
    EXPECT_EQ(g_tactics_car, 1);
    for (int32_t i = 0; i < 120; ++i) pit_box_handler(kPitBoxRefuelPlusZone);
    EXPECT_EQ(g_refuel_laps[1], 99);
    EXPECT_EQ(g_refuel_laps[0], 20);
    for (int32_t i = 0; i < 120; ++i) pit_box_handler(kPitBoxRefuelMinusZone);
    EXPECT_EQ(g_refuel_laps[1], 1);
}

TEST_F(PitBox, RefuellingReplacesTheFuelAndNeverOverfillsOrHangs) {
    start_training();
    // The most whole litres that last no more than the laps asked.
    for (int32_t laps : {1, 3, 8, 15}) {
        g_refuel_laps[0] = laps;
        setup(0).fuel = 7 * 10000 + 1234;
        ASSERT_EQ(refuel_for_laps(0), RefuelResult::filled) << laps;
        EXPECT_EQ(setup(0).fuel % 10000, 0);
        EXPECT_TRUE(fuel_lasts_refuel_laps(0)) << laps << " laps, " << setup(0).fuel / 10000 << " l";
        const int32_t litres = setup(0).fuel / 10000;
        setup(0).fuel = (litres + 1) * 10000;
        EXPECT_FALSE(fuel_lasts_refuel_laps(0)) << laps;
    }
    // 99 laps on a small tank: full, and the laps are not highlighted.
    setup(0).tank_capacity = 20;
    g_refuel_laps[0] = 99;
    EXPECT_EQ(refuel_for_laps(0), RefuelResult::tank_full);
    EXPECT_EQ(setup(0).fuel, 200000);
    EXPECT_FALSE(fuel_lasts_refuel_laps(0));
    // A set-up without its race entry never reaches the laps: the tank bounds it.
    setup(0).race_entry = -1;
    g_refuel_laps[0] = 5;
    EXPECT_EQ(refuel_for_laps(0), RefuelResult::tank_full);
    EXPECT_EQ(setup(0).fuel, 200000);
    // A car that dropped out or is on the track cannot be refuelled.
    setup(0).race_entry = e[0];
    setup(0).dropped_out = 1;
    EXPECT_EQ(refuel_for_laps(0), RefuelResult::not_usable);
    setup(0).dropped_out = 0;
    car(0).speed = 80.0f;
    EXPECT_EQ(refuel_for_laps(0), RefuelResult::not_usable);
    EXPECT_EQ(setup(0).fuel, 200000);
}

TEST_F(PitBox, ClockTextsAndOptionSwitches) {
    const struct {
        int32_t t;
        const char* text;
    } clocks[] = {{0, "00:00:00"},         {720000, "120:00:00"},     {800000, "133:20:00"},
                  {800001, "02:13:20:01"}, {2880000, "08:00:00:00"}, {-5, "00:00:00"}};
    for (const auto& c : clocks) {
        char line[24];
        format_time_remaining(c.t, line, sizeof line);
        EXPECT_STREQ(line, c.text) << c.t;
    }
    // Turning a switch: the pit-stop screen and the automatic crew are never both off.
    const struct {
        int32_t screen, crew, which, on, result, screen_after, crew_after;
    } switches[] = {
        {1, 1, 0, 0, 0, 0, 1}, {0, 1, 2, 0, 1, 0, 1}, {0, 1, 0, 1, 1, 1, 1},
        {1, 1, 2, 0, 0, 1, 0}, {1, 0, 0, 0, 1, 1, 0}, {1, 0, 2, 1, 1, 1, 1},
    };
    for (const auto& s : switches) {
        g_option_pit_screen = s.screen;
        g_option_auto_crew = s.crew;
        EXPECT_EQ(set_pit_option(s.which, s.on), s.result);
        EXPECT_EQ(g_option_pit_screen, s.screen_after);
        EXPECT_EQ(g_option_auto_crew, s.crew_after);
    }
    EXPECT_EQ(set_pit_option(1, 0), 0);
    EXPECT_EQ(g_option_films, 0);
}

// The screen: the laps raised, car 1 sent out, the films switched off,
// back to the screen that opened it.
TEST_F(PitBox, TheScreenSendsACarOut) {
    start_training();
    g_weekend_return_state = WeekendState::GarageSession;
    // The switch is a toggle: it takes a press that begins after a frame of
    // the button let go.
    std::string s = "wait 30\nshot pit_box.png\nclick 372 155\nclick 372 155\nclick 470 156\nwait 5\nclick 210 370\n";
    s += "wait 30\nshot pit_box_sent.png\nclick 160 2 right\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    run_pit_box_screen(kPitBoxElements);
    EXPECT_EQ(car(0).run_plan[0].laps_left, 3);
    EXPECT_EQ(car(0).stop_time_left, 1);
    EXPECT_FLOAT_EQ(car(0).speed, 0.0001f);
    EXPECT_EQ(g_option_films, 0);
    EXPECT_EQ(g_weekend_state, WeekendState::GarageSession);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("weekend-screen 192 pit box"), std::string::npos) << t;
    EXPECT_NE(t.find("car 1 sent out for 3 laps"), std::string::npos) << t;
}

// The drivers' names in the header above each box (centred in its box) and
// in the timing line's driver column: whole where they fit, the first name
// to its initial, else the short name; the whole screen's texts checked,
// nothing cut or shortened letter by letter, nothing over a neighbour: the
// widest name the editors take (its short name stands for it), two whose
// short names are wider than the editors make them (a driver of the world's
// data, the widest surname of the name pool new drivers are named from),
// and a name that fits whole. The header showed the short name, the
// column the short name cut to its 64 pixels.
TEST_F(PitBox, TheDriversNamesFitTheHeaderAndTheTimingLine) {
    start_training();
    g_weekend_return_state = WeekendState::GarageSession;
    const struct {
        const char* name;
        const char* short_name;
        const char* header;   // as the header and the timing line show it
        const char* line;
    } cases[] = {
        {"WWWWWWWWW WWWWWWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW"},
        {"Stefan Raumberger", "RAUMBERGER", "S. Raumberger", "S. Raumberger"},
        {"Kai Schellenberg", "SCHELLENBERG", "K. Schellenberg", "K. Schellenberg"},
        {"Jo Li", "LI", "Jo Li", "Jo Li"},
    };
    // The texts as the probe finds them, kept past the screen's close.
    static std::vector<text_log::Run> runs;
    plat::set_script_probe([] {
        trace_text_check();
        for (int32_t i = 0; i < text_log::run_count(); ++i) runs.push_back(text_log::run_at(i));
    });
    text_log::set_text_log_on(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t k = 0; k < 2; ++k) {
            DriverRecord& d = g_drivers[car(k).driver];
            std::snprintf(d.name, sizeof d.name, "%s", c.name);
            std::snprintf(d.short_name, sizeof d.short_name, "%s", c.short_name);
        }
        runs.clear();
        const size_t before = screen.platform.trace_text().size();
        std::string error;
        ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nclick 160 2 right\n", error)) << error;
        run_pit_box_screen(kPitBoxElements);
        const std::string trace = screen.platform.trace_text().substr(before);
        ASSERT_NE(trace.find("probe texts "), std::string::npos) << trace;
        EXPECT_EQ(text_findings(trace), "");
        // Each car's name once in its header's box (x 148..225, centred) and
        // once in its line's column (from x 156, clear of the points at 240).
        for (int32_t k = 0; k < 2; ++k) {
            int32_t header = 0, line = 0;
            for (const text_log::Run& r : runs) {
                if (r.ink.y1 >= 65 + 122 * k && r.ink.y2 < 86 + 122 * k && std::string(r.text) == c.header &&
                    r.ink.x1 >= 148 && r.ink.x2 <= 225 && std::abs((r.ink.x1 - 148) - (225 - r.ink.x2)) <= 2)
                    ++header;
                if (r.ink.y1 >= 117 + 122 * k && r.ink.y2 < 130 + 122 * k && std::string(r.text) == c.line &&
                    r.ink.x1 >= 156 && r.ink.x2 < 238)
                    ++line;
            }
            EXPECT_EQ(header, 1) << "car " << k + 1 << " header";
            EXPECT_EQ(line, 1) << "car " << k + 1 << " timing line";
        }
    }
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
}

// Each build of the screen takes the refuel laps from the fuel each car
// carries now and chooses car 1: the laps and the car set on an earlier
// visit (or by refuelling since) do not stay. An empty tank counts 1 lap.
TEST_F(PitBox, EveryBuildTakesTheRefuelLapsFromTheFuelAndChoosesCar1) {
    start_training();
    g_weekend_return_state = WeekendState::GarageSession;
    const struct {
        int32_t litres[2];
    } visits[] = {{{7, 31}}, {{0, 12}}};
    for (const auto& v : visits) {
        for (int32_t k = 0; k < 2; ++k) {
            setup(k).fuel = v.litres[k] * 10000 + 4321;
            g_refuel_laps[k] = 77;
        }
        g_tactics_car = 1;
        std::string error;
        ASSERT_TRUE(plat::script_parse("wait 30\nclick 160 2 right\n", error)) << error;
        run_pit_box_screen(kPitBoxElements);
        EXPECT_EQ(g_tactics_car, 0);
        for (int32_t k = 0; k < 2; ++k) {
            const std::string car = "car " + std::to_string(k + 1) + " with " + std::to_string(v.litres[k]) + " l";
            if (v.litres[k] == 0) {
                EXPECT_EQ(g_refuel_laps[k], 1) << car;
                continue;
            }
            EXPECT_TRUE(fuel_lasts_refuel_laps(k)) << car << ": " << g_refuel_laps[k] << " laps";
            EXPECT_GE(g_refuel_laps[k], 1) << car;
            EXPECT_LT(g_refuel_laps[k], 77) << car;
        }
        EXPECT_LT(g_refuel_laps[0], g_refuel_laps[1]);
    }
}

// A car sent out on tyres that do not suit the weather: the driver asks
// first, and the answer never keeps the car in. Yes fits the set the weather
// wants on both cars of the team, no leaves them as they are.
struct PitBoxWeather : PitBox {
    void send_out_in(Weather weather, int32_t fitted, const char* answer) {
        start_training();
        g_weekend_return_state = WeekendState::GarageSession;
        for (int32_t k = 0; k < 2; ++k) {
            ASSERT_EQ(car(k).tyre_sets[kRainTyreSet].compound, 5) << "a rain set loaded";
            car(k).tyre_set = fitted;
        }
        g_weather = weather;
        std::string error;
        ASSERT_TRUE(plat::script_parse(std::string("wait 30\nclick 470 156\nwait 40\nclick ") + answer +
                                           "\nwait 30\nclick 160 2 right\n",
                                       error))
            << error;
        run_pit_box_screen(kPitBoxElements);
        EXPECT_EQ(count_of(screen.platform.trace_text(), "box 0x26F754 To the "), 1);
        EXPECT_NE(screen.platform.trace_text().find("car 1 sent out"), std::string::npos);
    }
};

TEST_F(PitBoxWeather, OnSlicksInTheRainYesFitsTheRainTyres) {
    send_out_in(Weather::Rain, 1, "376 230");
    for (int32_t k = 0; k < 2; ++k) EXPECT_EQ(car(k).tyre_set, kRainTyreSet) << k;
    EXPECT_NE(screen.platform.trace_text().find(" rain weather: the rain tyres fitted"), std::string::npos);
}

TEST_F(PitBoxWeather, OnTheRainSetInTheDryNoKeepsIt) {
    send_out_in(Weather::Dry, kRainTyreSet, "264 230");
    for (int32_t k = 0; k < 2; ++k) EXPECT_EQ(car(k).tyre_set, kRainTyreSet) << k;
    EXPECT_NE(screen.platform.trace_text().find(" dry weather: the slicks not fitted"), std::string::npos);
}

}  // namespace
