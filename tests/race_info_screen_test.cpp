// The race information screen: the recording is armed only for the cars on
// a flying lap, the lap count keeps to its limits by every path, the brake
// balance reaches the running session's set-up, the level gauge; the
// screen itself, opened from the garage and from a running race; and the
// day's weather change while a session runs under it or the schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/text_check.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/files.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "race/garage_session_screen.h"
#include "race/race_harness.h"
#include "race/race_info_layout.h"
#include "race/race_info_screen.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_recorder.h"
#include "race/race_weekend.h"
#include "race/schedule_screen.h"
#include "race/weather.h"
#include "race/session_clock.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "world/hot_seat.h"
#include "world/race_view_words.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world/objectives.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/service_calls.h"
#include "world/stats_services.h"
#include "world/race_evaluation.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct RaceInfoScreen : ::testing::Test {
    InputScreen screen;
    int32_t e1 = -1, e2 = -1;
    RaceInfoScreen() {
        start_editors_engine();
        random_seed(53);
        start_one_player_world(9);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        reset_race_info_words();
    }
    ~RaceInfoScreen() {
        reset_race_info_words();
        g_garage_session_live = 0;
        g_telemetry_laps_pending = 0;
        g_sim_speed = 159;
        g_session_kind = SessionKind::None;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        stop_game_timer();
    }
    // A race of the player's team run some steps on the harness.
    void start_race(int32_t laps, int32_t steps) {
        HarnessSession s;
        s.track = 2;
        s.seed = 77;
        s.race_laps = laps;
        s.human_team = g_player_team[1];
        start_harness_session(s);
        g_current_team = s.human_team;
        g_session_kind = SessionKind::Race;
        g_session_started = 1;
        for (int32_t k = 0; k < steps && run_harness_step(); ++k) {}
        race_info_entries(&e1, &e2);
        ASSERT_GE(e1, 0);
        ASSERT_GE(e2, 0);
    }
    CarSlot& car(int32_t e) { return g_car_slots[e]; }
};

TEST_F(RaceInfoScreen, ArmingRecordsOnlyTheCarsOnAFlyingLap) {
    start_race(10, 200);
    const struct {
        int32_t flying1, flying2, pending, allowed;
    } rows[] = {{1, 1, 2, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 0, 0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.flying1) + std::to_string(r.flying2));
        g_telemetry_laps_pending = 0;
        car(e1).record_laps = car(e2).record_laps = 0;
        car(e1).flying_lap = r.flying1;
        car(e2).flying_lap = r.flying2;
        g_record_laps_tenths = 30;
        update_race_info_words();
        EXPECT_EQ(g_recording_allowed, r.allowed);
        race_info_handler(kRaceInfoRecordZone, 0);
        EXPECT_EQ(g_telemetry_laps_pending, r.pending);
        EXPECT_EQ(car(e1).record_laps, r.allowed && r.flying1 ? 3 : 0);
        EXPECT_EQ(car(e2).record_laps, r.allowed && r.flying2 ? 3 : 0);
        EXPECT_EQ(g_recording_allowed, 0);
        // A pending recording allows no second one, even on a new flying lap.
        car(e1).flying_lap = 1;
        update_race_info_words();
        EXPECT_EQ(g_recording_allowed, r.pending == 0 ? 1 : 0);
    }
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("telemetry recording opened"), std::string::npos) << t;
    reset_telemetry_recorder();
}

TEST_F(RaceInfoScreen, TheLapCountKeepsWithinItsLimitsByEveryPath) {
    start_race(10, 50);
    const int32_t leader_lap = g_car_slots[g_result_order[0]].lap;
    update_race_info_words();
    EXPECT_EQ(g_record_laps_max, 10 - leader_lap);
    for (int32_t k = 0; k < 30; ++k) race_info_handler(kRaceInfoLapsMoreZone, 0);
    EXPECT_EQ(g_record_laps_tenths, g_record_laps_max * 10);
    for (int32_t k = 0; k < 30; ++k) race_info_handler(kRaceInfoLapsLessZone, 0);
    EXPECT_EQ(g_record_laps_tenths, 10);
    // Dragging: up raises by a tenth per 10 pixels (at least one), down lowers, both clamp.
    race_info_handler(kRaceInfoLapsDragZone, 300);
    const struct {
        int32_t y, tenths;
    } drags[] = {{299, 11}, {260, 15}, {200, 25}, {0, 55}, {0, 85}, {0, 90}, {301, 89}, {400, 79}, {480, 61},
                 {480, 43}, {480, 25}, {480, 10}, {480, 10}};
    ASSERT_EQ(g_record_laps_max, 9);
    for (const auto& d : drags) {
        drag_record_laps(d.y);
        EXPECT_EQ(g_record_laps_tenths, d.tenths) << d.y;
    }
    // The leader on the last lap: one lap at most, the count lowered to it.
    g_record_laps_tenths = 80;
    g_car_slots[g_result_order[0]].lap = 10;
    update_race_info_words();
    EXPECT_EQ(g_record_laps_max, 1);
    EXPECT_EQ(g_record_laps_tenths, 10);
    // Outside the race: the larger of the laps left in the first run, at least 1.
    g_session_kind = SessionKind::Training;
    car(e1).run_plan[0].laps_left = 4;
    car(e2).run_plan[0].laps_left = 7;
    EXPECT_EQ(compute_record_laps_max(), 7);
    car(e1).run_plan[0].laps_left = car(e2).run_plan[0].laps_left = 0;
    EXPECT_EQ(compute_record_laps_max(), 1);
}

TEST_F(RaceInfoScreen, BrakeBalanceGaugeAndRetirement) {
    start_race(10, 10);
    CarSetup* s1 = car_setup_of(car(e1));
    CarSetup* s2 = car_setup_of(car(e2));
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    const struct {
        int32_t knob_x, balance;
    } knobs[] = {{73, 0}, {120, 47}, {167, 94}, {300, 94}, {10, 0}};
    for (const auto& k : knobs) {
        race_info_handler(kRaceInfoBrake1Zone, k.knob_x);
        EXPECT_EQ(s1->brake_balance, k.balance) << k.knob_x;
    }
    race_info_handler(kRaceInfoBrake2Zone, 100);
    EXPECT_EQ(s2->brake_balance, 27);
    EXPECT_EQ(s1->brake_balance, 0);
    const struct {
        int32_t offset, lap, level;
    } gauges[] = {{10, 0, 292}, {50, 0, 316}, {0, 9, 279}, {-3, 30, 272}, {-1, 200, 257}};
    for (const auto& g : gauges) {
        s1->balance_offset = g.offset;
        car(e1).lap = g.lap;
        EXPECT_EQ(compute_gauge_level(e1), g.level) << g.offset << " " << g.lap;
    }
    // The engine panel's car: switched and kept.
    race_info_handler(kRaceInfoFirstCarZone, 0);
    EXPECT_EQ(g_info_first_car, 0);
    race_info_handler(kRaceInfoSecondCarZone, 0);
    EXPECT_EQ(g_info_first_car, 1);
    car(e1).out = 1;
    car(e1).retire_kind = 2;
    EXPECT_EQ(is_technical_retirement(car(e1)), 1);
    car(e1).retire_kind = 1;
    EXPECT_EQ(is_technical_retirement(car(e1)), 0);
}

// The level gauge is set as the laptop opens; its refresh every 20th frame
// moves it only by a negative balance offset, and only in a race or a test
// run: with an offset of 0 it stays, the laps driven meanwhile aside.
TEST_F(RaceInfoScreen, TheLevelGaugeMovesOnlyByANegativeOffsetInARace) {
    const struct {
        SessionKind kind;
        int32_t offset;
        int32_t level_after;   // the lap raised from 6 to 36
    } cases[] = {{SessionKind::Race, 0, 280}, {SessionKind::Race, -3, 270}, {SessionKind::Training, -3, 280}};
    static std::vector<int32_t> levels;
    static int32_t shown = -1;
    plat::set_script_probe([] {
        levels.push_back(g_gauge_level);
        if (levels.size() == 1) g_car_slots[shown].lap += 30;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(number_of(c.kind)) + " offset " + std::to_string(c.offset));
        HarnessSession s;
        s.track = 2;
        s.seed = 77;
        s.session_kind = c.kind;
        s.race_laps = 80;
        s.human_team = g_player_team[1];
        start_harness_session(s);
        g_current_team = s.human_team;
        g_session_kind = c.kind;
        g_session_started = 1;
        for (int32_t k = 0; k < 100 && run_harness_step(); ++k) {}
        race_info_entries(&e1, &e2);
        ASSERT_GE(e1, 0);
        shown = e1;
        g_info_first_car = 1;
        car_setup_of(car(e1))->balance_offset = c.offset;
        car(e1).lap = 6;
        levels.clear();
        std::string error;
        ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nwait 45\nprobe\nclick 160 2 right\nwait 20\n", error)) << error;
        g_return_screen = WeekendState::Session;
        run_race_info_screen(kRaceInfoElements);
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(levels[0], 280);
        EXPECT_EQ(levels[1], c.level_after);
        car_setup_of(car(e1))->balance_offset = 0;
        g_quit_requested = 0;
    }
    plat::set_script_probe(nullptr);
}

// A running race under the laptop: the session steps on, the knob is
// dragged, the engine panel switched, the recording armed with a click.
TEST_F(RaceInfoScreen, TheLaptopDuringARaceStepsItAndArmsTheRecording) {
    start_race(80, 600);
    reset_telemetry_recorder();
    car(e1).flying_lap = car(e2).flying_lap = 1;
    g_telemetry_laps_pending = 0;
    g_sim_speed = 300;
    const int32_t elapsed = g_session_elapsed;
    // The knob of car 1 (balance 47: its left edge at 120) dragged 3 pixels left.
    std::string s = "wait 30\nshot race_info.png\nmove 122 74\ndown\nwait 3\nmove 119 74\nwait 3\nup\nwait 2\n"
                    "click 310 260\nclick 526 325\nclick 526 325\n";
    s += "wait 10\nclick 450 325\nwait 30\nshot race_info_armed.png\nclick 160 2 right\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_return_screen = WeekendState::Session;
    run_race_info_screen(kRaceInfoElements);
    EXPECT_GT(g_session_elapsed, elapsed);
    EXPECT_EQ(g_session_over, 0) << g_session_time_left << " " << g_car_slots[g_result_order[0]].lap;
    EXPECT_EQ(car_setup_of(car(e1))->brake_balance, 44);
    EXPECT_EQ(car_setup_of(car(e2))->brake_balance, 47) << "a press beside a knob moves nothing";
    EXPECT_EQ(g_info_first_car, 0);
    EXPECT_EQ(g_record_laps_tenths, 30);
    EXPECT_EQ(car(e1).record_laps, 3);
    EXPECT_EQ(g_weekend_state, WeekendState::Session);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("recording armed: 2 car(s), 3 lap(s)"), std::string::npos) << t;
    // The unfinished recording of the player and the track: a header with no
    // laps yet.
    char pattern[32];
    std::snprintf(pattern, sizeof pattern, "save\\te%02d0002.tmp", current_player_id());
    const auto files = plat::list_matching(pattern);
    ASSERT_EQ(files.size(), 1u) << t;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plat::read_whole(files[0].string(), bytes, 1u << 20));
    ASSERT_EQ(bytes.size(), 7580u);
    const auto word = [&](size_t at) {
        return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
    };
    EXPECT_EQ(word(0x14) % 1000, 2);
    EXPECT_EQ(word(0x18), 0);   // the race
    EXPECT_EQ(word(0x1C), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 0x20), g_drivers[car(e1).driver].short_name);
    call_service("stats", g_stats_services.close_telemetry_recording, "close_telemetry_recording");
    // The kept recording goes with the other working files.
    copy_telemetry_recordings(0, 0);
}

// The laptop reads the cars in pictures: the engine maker's badge of the
// team's engine, the engine's condition as a marker over its scale (new at
// the left; none once the engine has failed), each car's fitted compound as
// a marker under its letter (A at the left, rain at the right). They were
// words in boxes ("79 % condition", "Engine failed", "Compound A").
TEST_F(RaceInfoScreen, TheLaptopShowsTheMakerTheConditionAndTheCompoundsInPictures) {
    namespace RI = race_info_layout;
    start_race(10, 10);
    // The marker's tip: the top of its middle column.
    static auto marker_at = [](int32_t x, int32_t y) { return g_work_buffer[y * 640 + x + 2] == 30; };
    struct Case {
        int32_t condition, retire_kind, compound1, compound2;
    };
    static std::vector<std::string> seen;
    plat::set_script_probe([] {
        std::string line;
        for (int32_t x = RI::kCondition.x; x <= RI::kCondition.x + RI::kConditionSpan; ++x)
            if (marker_at(x, RI::kCondition.y)) line += "condition at " + std::to_string(x - RI::kCondition.x) + " ";
        for (int32_t k = 0; k < 2; ++k)
            for (int32_t x = RI::kCompound[k].x; x <= RI::kCompound[k].x + RI::kCompoundSpan; ++x)
                if (marker_at(x, RI::kCompound[k].y + RI::kCompoundMarkerDy))
                    line += "car " + std::to_string(k + 1) + " at " + std::to_string(x - RI::kCompound[k].x) + " ";
        seen.push_back(line);
    });
    const Case cases[] = {{100, 0, 1, 5}, {50, 0, 2, 4}, {0, 0, 3, 3}, {80, 2, 1, 2}};
    const char* const expected[] = {"condition at 0 car 1 at 0 car 2 at 88 ", "condition at 38 car 1 at 22 car 2 at 66 ",
                                    "condition at 76 car 1 at 44 car 2 at 44 ", "car 1 at 0 car 2 at 22 "};
    const int32_t engine = g_teams[g_current_team].engine;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        g_info_first_car = 1;
        car_setup_of(car(e1))->parts[9].condition = c.condition;
        car(e1).out = c.retire_kind != 0;
        car(e1).retire_kind = c.retire_kind;
        car(e1).tyre_sets[car(e1).tyre_set].compound = c.compound1;
        car(e2).tyre_sets[car(e2).tyre_set].compound = c.compound2;
        seen.clear();
        const size_t before = screen.platform.trace_text().size();
        std::string error;
        ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nshot laptop-" + std::to_string(i) + ".png\nclick 160 2 right\n", error)) << error;
        g_return_screen = WeekendState::Session;
        run_race_info_screen(kRaceInfoElements);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], expected[i]) << i;
        const std::string t = screen.platform.trace_text().substr(before);
        EXPECT_NE(t.find("race-info engine " + std::to_string(engine) + " maker's badge"), std::string::npos) << t;
        g_quit_requested = 0;
    }
    car(e1).out = 0;
    car(e1).retire_kind = 0;
    plat::set_script_probe(nullptr);
}

// The speed trace as a player reads a lap with a stop: a sample of a few
// km/h sits on the trace's foot and ends no segment (a gap); after a sample
// of 0 the next segment rises from the foot. The trace drew a line down to
// the foot at the slow sample and a lone point after the stop.
TEST_F(RaceInfoScreen, TheSpeedTraceGapsAtAFewKmhAndRisesFromTheFootAfterAStop) {
    start_race(10, 10);
    const int32_t owner = car(e1).owner_code;
    ASSERT_GE(owner, 0);
    for (int32_t code = 0; code < kOwnerCodes; ++code)
        for (int32_t j = 0; j < kLapSampleSlots; ++j) g_lap_sample_speed[code][j] = 0;
    // 100 km/h, then 2 km/h at sample 11; a stop (0) at sample 20, 100 again after.
    for (int32_t j = 5; j <= 30; ++j) g_lap_sample_speed[owner][j] = j == 11 ? 2 : j == 20 ? 0 : 100;
    ScreenElement trace{};
    trace.x = 348;
    trace.y = 180;
    trace.width = 226;
    trace.height = 110;
    trace.value = kSpeedTraceKind;
    std::fill(g_work_buffer, g_work_buffer + 640 * 480, uint8_t{0});
    draw_lap_trace(trace);
    const int32_t foot = trace.y + trace.height - 1, x0 = trace.x;
    const uint8_t ink = g_work_buffer[(foot - 100 * 109 / 360) * 640 + x0 + 8];
    ASSERT_NE(ink, 0) << "the trace at 100 km/h";
    auto at = [&](int32_t x, int32_t y) { return g_work_buffer[y * 640 + x] == ink; };
    EXPECT_FALSE(at(x0 + 11, foot)) << "no line down to the foot at 2 km/h";
    EXPECT_TRUE(at(x0 + 12, foot)) << "the segment after it rises from the foot";
    EXPECT_TRUE(at(x0 + 21, foot)) << "after the stop the trace rises from the foot";
    EXPECT_FALSE(at(x0 + 20, foot)) << "the stop's own sample ends no segment";
}

// The laptop's names whole on the screen's text check: the car's engine
// by every engine's name the world holds, words off its end where it is
// wider than its row ("Valtero VT-10 Works" to "Valtero VT-10"), and the
// drivers' short names over each car's weight, the longest the editors make
// (eighteen letters of the narrowest). The engine's name was cut to
// fourteen characters, the short names silently to fourteen letters.
TEST_F(RaceInfoScreen, TheEngineAndTheDriversShowWholeOrByWords) {
    start_race(10, 10);
    constexpr const char* kLongShortName = "IIIIIIIIIIIIIIIIII";
    for (const int32_t e : {e1, e2}) {
        DriverRecord& d = g_drivers[car(e).driver];
        std::snprintf(d.name, sizeof d.name, "Ii Iiiiiiiiiiiiiiiiii");
        std::snprintf(d.short_name, sizeof d.short_name, "%s", kLongShortName);
    }
    // The texts as the probe finds them.
    static std::vector<std::string> shown;
    plat::set_script_probe([] {
        trace_text_check();
        for (int32_t i = 0; i < text_log::run_count(); ++i) shown.push_back(text_log::run_at(i).text);
    });
    text_log::set_text_log_on(true);
    g_return_screen = WeekendState::Session;
    for (int32_t engine = 1; engine <= kEngineCount; ++engine) {
        SCOPED_TRACE(g_engines[engine].name);
        for (const int32_t e : {e1, e2}) car_setup_of(car(e))->engine = engine;
        shown.clear();
        const size_t before = screen.platform.trace_text().size();
        std::string error;
        ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nclick 160 2 right\n", error)) << error;
        run_race_info_screen(kRaceInfoElements);
        const std::string t = screen.platform.trace_text().substr(before);
        ASSERT_NE(t.find("probe texts "), std::string::npos) << t;
        EXPECT_EQ(text_findings(t), "");
        EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(kLongShortName)), 2);
        const std::string name = g_engines[engine].name;
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [&](const std::string& s) {
                                    return name.compare(0, s.size(), s) == 0 &&
                                           (s.size() == name.size() || name[s.size()] == ' ');
                                }),
                  1)
            << "the engine by whole words";
    }
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
}

// The track sheet of the schedule with the track's four special features at
// the sixty characters of their record, of the widest letter and of words:
// each shows whole on the sheet, the lines after a long one moved down (the
// text check finds nothing). They ran past the sheet to the screen's edge.
TEST_F(RaceInfoScreen, TheScheduleKeepsTheTracksWidestFeaturesOnItsSheet) {
    start_race(10, 10);
    g_session_started = 0;
    TrackRecord& t = g_tracks[g_race_number];
    const std::string words = "Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm";
    for (int32_t k = 0; k < 4; ++k)
        std::memcpy(t.features[k], (k % 2 == 0 ? std::string(60, 'W') : words).data(), sizeof t.features[k]);
    static std::vector<std::string> shown;
    plat::set_script_probe([] {
        trace_text_check();
        for (int32_t i = 0; i < text_log::run_count(); ++i) shown.push_back(text_log::run_at(i).text);
    });
    text_log::set_text_log_on(true);
    shown.clear();
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nshot schedule-features.png\nclick 160 2 right\n", error)) << error;
    g_return_screen = WeekendState::Session;
    run_weekend_schedule_screen(24);
    const std::string trace = screen.platform.trace_text();
    ASSERT_NE(trace.find("probe texts "), std::string::npos) << trace;
    EXPECT_EQ(text_findings(trace), "");
    // Every letter of the features shows.
    std::string joined;
    for (const std::string& s : shown)
        if (!s.empty() && s[0] == 'W') joined += s;
    size_t letters = 0;
    for (char c : joined) letters += c == 'W' || c == 'm' ? 1 : 0;
    EXPECT_EQ(letters, 2u * 60 + 2u * 40);
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
}

// The player's two cars as the recording's moments find them: on a flying
// lap, or recorded to the end (the recording's file closed).
int32_t g_info_test_cars[2] = {-1, -1};
void put_info_test_cars_on_a_flying_lap() {
    for (int32_t e : g_info_test_cars) g_car_slots[e].flying_lap = 1;
}
void end_info_test_recording() {
    for (int32_t e : g_info_test_cars) g_car_slots[e].record_laps = 0;
}

// No car on a flying lap: the recording's lap keys take no click. Once a
// car is on one, the recording is armed for both cars; its line tells the
// cars being recorded, and once their laps are recorded (the recording's
// file closes, the armed cars are not yet back in the pit lane) it says so.
TEST_F(RaceInfoScreen, TheRecordingsKeysWaitForAFlyingLapAndItsLineForItsEnd) {
    start_race(80, 600);
    reset_telemetry_recorder();
    car(e1).flying_lap = car(e2).flying_lap = 0;
    g_info_test_cars[0] = e1;
    g_info_test_cars[1] = e2;
    g_telemetry_laps_pending = 0;
    g_sim_speed = 159;
    std::string s = "wait 20\nclick 526 325\nclick 526 325\nclick 545 325\nwait 40\nclick 450 325\nwait 40\n";
    s += "wait 40\nshot recorded.png\nclick 160 2 right\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    plat::schedule_at(plat::now_ns() + 400'000'000, put_info_test_cars_on_a_flying_lap);
    plat::schedule_at(plat::now_ns() + 1'200'000'000, end_info_test_recording);
    g_return_screen = WeekendState::Session;
    run_race_info_screen(kRaceInfoElements);
    EXPECT_EQ(g_record_laps_tenths, 10);
    EXPECT_EQ(g_telemetry_laps_pending, 2);
    const std::string t = screen.platform.trace_text();
    size_t at = 0;
    for (const char* line : {"recording status No car on a flying lap", "recording status Ready to record",
                             "recording armed: 2 car(s), 1 lap(s)", "recording status Recording 2 cars",
                             "recording status Recording done"}) {
        at = t.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << t;
    }
    call_service("stats", g_stats_services.close_telemetry_recording, "close_telemetry_recording");
    copy_telemetry_recordings(0, 0);
}

// A garage session whose time runs out under the laptop ends on the
// garage screen, which closes it.
TEST_F(RaceInfoScreen, ASessionEndingUnderTheLaptopGoesBackToTheGarage) {
    start_race(80, 10);
    g_garage_session_live = 1;
    g_session_kind = SessionKind::Training;
    g_session_time_left = 200;
    g_sim_speed = 413;
    const int32_t elapsed = g_session_elapsed;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 100\nclick 160 2 right\n", error)) << error;
    g_return_screen = WeekendState::GarageSession;
    run_race_info_screen(kRaceInfoElements);
    EXPECT_EQ(g_session_over, 1);
    EXPECT_EQ(g_session_elapsed, elapsed + 200);
    EXPECT_EQ(g_weekend_state, WeekendState::GarageSession);
}

// From the garage's first training: its laptop button opens the screen,
// the right button leads back to the garage.
TEST_F(RaceInfoScreen, TheGarageOpensTheLaptopAndGetsItBack) {
    std::string s = first_session_from_hub() + "wait 40\n";
    s += "click 60 382\nwait_picture 0xB8D695\nwait 40\nshot race_info_garage.png\nclick 160 2 right\n";
    s += "wait_picture 0xDB01C8\nwait 20\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("weekend-screen 5 race information"), std::string::npos) << t;
    EXPECT_EQ(t.find("weekend-screen 5 (stand-in)"), std::string::npos) << t;
}

} // namespace

// A race running under the laptop or the schedule reaches the slots whose
// humidity crosses the day's mark: the screen's weather display (the
// laptop's of size 0, the schedule's graphs) turns the changeable day to
// rain at the slot reached, rewrites the rest of the day's rain and slows
// the race to the slowest speed, as the race screen's monitor would. In the
// qualifying or the race, or with one human player; a training of a
// hot-seat weekend keeps the day as it was rolled.
TEST_F(RaceInfoScreen, ASessionUnderTheLaptopOrTheScheduleChangesTheWeather) {
    constexpr int32_t kSlot = 60, kSlotTime = 25946, kDayStart = 3240000;
    const struct {
        const char* screen;
        int32_t humans, session;
        bool changes;
    } rows[] = {{"race_info", 1, kRaceSession, true}, {"schedule", 1, kRaceSession, true},
                {"race_info", 2, kQualifyingSession, true}, {"schedule", 2, kRaceSession, true},
                {"race_info", 2, 1, false}, {"schedule", 2, 1, false}};
    const int32_t humans = g_human_player_count, session = g_weekend_session;
    for (const auto& r : rows) {
        const bool schedule = std::string(r.screen) == "schedule";
        SCOPED_TRACE(std::string(r.screen) + " humans " + std::to_string(r.humans) + " session " + std::to_string(r.session));
        start_race(80, 50);
        g_human_player_count = r.humans;
        g_weekend_session = r.session;
        g_weather = Weather::Changeable;
        g_weather_may_improve = 0;
        g_weather_may_worsen = 1;
        for (int32_t s = 0; s < kWeatherSlots; ++s) {
            g_humidity[s] = s <= kSlot ? 20 : 30;
            g_rain_amount[s] = 0;
        }
        g_date.time_of_day = kDayStart + kSlot * kSlotTime + 10;
        g_clip_timer = 0;
        g_sim_speed = 413;
        const size_t traced = screen.platform.trace_text().size();
        std::string error;
        ASSERT_TRUE(plat::script_parse("wait 700\nclick 160 2 right\nwait 30\n", error)) << error;
        g_return_screen = WeekendState::Session;
        if (schedule) run_weekend_schedule_screen(24);
        else run_race_info_screen(kRaceInfoElements);
        const std::string t = screen.platform.trace_text().substr(traced);
        // The laptop's display is drawn every 52,364 hundredths, the
        // schedule's graphs at every new slot.
        const int32_t redrawn = schedule ? kSlot + 1 : kSlot + 2;
        ASSERT_GE((g_date.time_of_day - kDayStart) / kSlotTime, redrawn) << "the session ran too little under the screen";
        int32_t changed_at = -1;
        if (const size_t at = t.find("weather slot "); at != std::string::npos) changed_at = std::stoi(t.substr(at + 13));
        if (!r.changes) {
            EXPECT_EQ(g_weather, Weather::Changeable);
            EXPECT_EQ(g_weather_may_worsen, 1);
            EXPECT_EQ(changed_at, -1) << t;
            continue;
        }
        EXPECT_EQ(g_weather, Weather::Rain);
        EXPECT_EQ(g_weather_may_worsen, 0);
        EXPECT_EQ(g_sim_speed, 159);
        EXPECT_EQ(changed_at, redrawn) << t;
        EXPECT_NE(t.find("worsens 2 -> 3"), std::string::npos) << t;
        EXPECT_GT(g_rain_amount[kWeatherSlots - 1], 0);
        EXPECT_EQ(g_rain_amount[kSlot - 1], 0) << "the rain rewritten from before the slot reached";
    }
    g_human_player_count = humans;
    g_weekend_session = session;
    g_weather = Weather::Dry;
    g_weather_may_worsen = 0;
}
