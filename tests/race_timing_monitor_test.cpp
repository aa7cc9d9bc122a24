// The timing monitor: its session names, the finish line's rows kept and
// put back when another timing point is shown, the rows it shows while a
// race runs under it, and the monitor after a training with the session
// just run and every car's row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_link.h"
#include "race/weekend_hub.h"
#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "content/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "race/garage_session_screen.h"
#include "race/monitor_row_font.h"
#include "race/race_harness.h"
#include "race/race_output.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/screen_words.h"
#include "race/sim_words.h"
#include "race/timing_monitor_screen.h"
#include "race/timing_text.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world/objectives.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"
#include "world_game_support.h"

namespace {

TEST(TimingMonitorWords, SessionNamesAndHoursNameTheSessionJustRun) {
    const struct {
        int32_t session;
        const char* name;
        const char* slot;
    } rows[] = {{1, " ", " "},
                {2, "Training", "10.00 - 11.00"},
                {3, "Training", "13.00 - 14.00"},
                {4, "Training", "9.00 - 10.00"},
                {5, "Qualifying", "13.00 - 14.00"},
                {6, "Training", "9.00 - 10.00"},
                {7, "Race", "14.00 - 16.00"}};
    for (const auto& r : rows) {
        EXPECT_STREQ(monitor_session_name(r.session), r.name) << r.session;
        EXPECT_STREQ(monitor_time_slot(r.session), r.slot) << r.session;
    }
    EXPECT_EQ(monitor_session_name(0), nullptr);
    EXPECT_EQ(monitor_time_slot(8), nullptr);
}

// The row font carries every character the time, speed and gap
// columns show, and the widest of those texts fits the 40 pixels between
// two right-aligned columns of the race's rows.
TEST(TimingMonitorRowFont, EveryColumnTextHasItsGlyphsAndFitsItsColumn) {
    constexpr int32_t kColumnPitch = 40;
    // Lap times from a fast lap of a long track to an hour.
    const int32_t times[] = {0, 2500, 5999, 6000, 59999, 99999, 359999};
    const TimingPoint kept_point = g_timing_point;
    const int32_t kept_length = g_track_path.lap_length;
    g_timing_point = TimingPoint::Line;
    g_track_path.lap_length = 7000;
    std::string texts[] = {"1 lap", "12 laps", "99 laps", "-", "+1", "(+1.02.33)"};
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    for (int32_t t : times) {
        char text[kTimeTextSize];
        format_race_time(t, text, sizeof text, false, false);
        all.push_back(text);
        format_speed(t, text, sizeof text);
        all.push_back(text);
    }
    g_timing_point = kept_point;
    g_track_path.lap_length = kept_length;
    for (const std::string& text : all) {
        for (char c : text) EXPECT_NE(row_font_glyph(c), 0) << "'" << c << "' of '" << text << "'";
        if (text[0] != '(') {
            EXPECT_LE(row_font_text_width(text.c_str()), kColumnPitch - 2) << text;
        }
    }
    EXPECT_EQ(row_font_glyph('\x7f'), 0);
    EXPECT_EQ(row_font_glyph('\n'), 0);
}

struct TimingMonitorWeekend : ::testing::Test {
    InputScreen screen;
    TimingMonitorWeekend() {
        start_editors_engine();
        // The weekend's dispatcher takes the screens' clicks, as in the game.
        g_game_link.on_click = dispatch_weekend_command;
        random_seed(52);
        start_one_player_world(9);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        reset_race_session_words();
        reset_timing_monitor_words();
    }
    ~TimingMonitorWeekend() {
        g_garage_session_live = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        g_session_started = 0;
        g_timing_point = TimingPoint::Line;
        reset_timing_monitor_words();
        reset_race_shown_words();
        stop_game_timer();
    }
};

// Drawn from the generated font: ink only inside the text's span, nothing of
// a glyph that would cross the area's edge; nothing at all (and false)
// while the font is not loaded.
TEST_F(TimingMonitorWeekend, RowFontKeepsToTheTextAndTheArea) {
    std::memset(g_work_buffer, 0, kScreenBytes);
    const PaintArea whole{0, 0, kScreenWidth, kScreenHeight};
    ASSERT_FALSE(draw_row_font_text(100, 100, "1.23", 7, false, whole));
    load_monitor_row_font();
    ASSERT_EQ(g_monitor_row_font.frame_count, kRowFontGlyphs);
    auto ink_in = [](int32_t x1, int32_t x2) {
        int32_t n = 0;
        for (int32_t y = 90; y < 120; ++y)
            for (int32_t x = x1; x < x2; ++x) n += g_work_buffer[y * kScreenWidth + x] == 7;
        return n;
    };
    const int32_t w = row_font_text_width("12,34");
    ASSERT_TRUE(draw_row_font_text(200, 100, "12,34", 7, true, whole));
    EXPECT_GT(ink_in(200 - w, 200), 0);
    EXPECT_EQ(ink_in(150, 200 - w) + ink_in(200, 260), 0);
    std::memset(g_work_buffer, 0, kScreenBytes);
    // The area ends inside the second figure: only the first is drawn.
    ASSERT_TRUE(draw_row_font_text(300, 100, "88", 7, false, {300, 100, 9, kRowFontHeight}));
    EXPECT_GT(ink_in(300, 304), 0);
    EXPECT_EQ(ink_in(304, 320), 0);
    free_monitor_row_font();
}

// The rows' team and engine columns (29 and 40 pixels at their narrowest):
// every name the world holds and the longest an editor lets one be comes
// out whole words that fit, or its first word shortened with a full stop,
// never cut mid-letter by the next column.
TEST_F(TimingMonitorWeekend, TeamAndEngineNamesFitTheirColumnsReadably) {
    load_monitor_row_font();
    std::vector<std::pair<std::string, int32_t>> names = {{"Wwwwwwwwwwwwwwwwwwww", 29}, {"Mm Wwwwwwwwwwwwww", 40}};
    for (int32_t t = 1; t <= kTeamCount; ++t) names.push_back({g_teams[t].name, 29});
    for (int32_t e = 1; e <= kEngineCount; ++e) names.push_back({g_engines[e].name, 40});
    for (const auto& [name, width] : names) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", name.c_str());
        fit_row_font_name(text, width);
        const std::string fitted = text;
        EXPECT_LE(row_font_text_width(text), width) << name;
        ASSERT_FALSE(fitted.empty()) << name;
        const bool whole_words = name.compare(0, fitted.size(), fitted) == 0 &&
                                 (fitted.size() == name.size() || name[fitted.size()] == ' ');
        const bool shortened = fitted.back() == '.' && fitted.find(' ') == std::string::npos &&
                               name.compare(0, fitted.size() - 1, fitted, 0, fitted.size() - 1) == 0;
        EXPECT_TRUE(whole_words || shortened) << name << " -> " << fitted;
    }
    char engine[] = "Valtero VT-10 Works";
    fit_row_font_name(engine, 40);
    EXPECT_STREQ(engine, "Valtero");
    free_monitor_row_font();
}

// Intermediate 1, then 2: the finish line's rows and gaps are kept once;
// the finish line puts back exactly those; a gap longer than its kept slot
// is cut, never written past it.
TEST_F(TimingMonitorWeekend, TheFinishLineIsKeptOnceAndPutBack) {
    g_session_started = 1;
    g_session_kind = SessionKind::Race;
    int32_t rows[kTimingRowCount];
    for (int32_t r = 0; r < kTimingRowCount; ++r) rows[r] = g_timing_row_car[r] = (r * 7) % kTimingRowCount;
    for (int32_t i = 0; i < g_car_slot_count; ++i) std::snprintf(g_car_slots[i].gap_text, sizeof g_car_slots[i].gap_text, "+%d.5", i % 100);
    std::snprintf(g_car_slots[3].gap_text, sizeof g_car_slots[3].gap_text, "%s", "1 lap and a tail");
    on_timing_monitor_click(kMonitorSplit1Zone);
    EXPECT_EQ(g_timing_point, TimingPoint::Split1);
    EXPECT_EQ(g_split_copy_held, 1);
    EXPECT_STREQ(g_car_slots[5].gap_text, "1");
    g_timing_row_car[0] = 17;   // the other point's order
    on_timing_monitor_click(kMonitorSplit2Zone);   // kept already: the copy stays the finish line's
    EXPECT_EQ(g_timing_point, TimingPoint::Split2);
    on_timing_monitor_click(kMonitorLineZone);
    EXPECT_EQ(g_timing_point, TimingPoint::Line);
    EXPECT_EQ(g_split_copy_held, 0);
    for (int32_t r = 0; r < kTimingRowCount; ++r) EXPECT_EQ(g_timing_row_car[r], rows[r]) << r;
    EXPECT_STREQ(g_car_slots[5].gap_text, "+5.5");
    EXPECT_STREQ(g_car_slots[3].gap_text, "1 lap and a");
    // The finish line again: nothing kept, nothing put back.
    g_timing_row_car[2] = -1;
    on_timing_monitor_click(kMonitorLineZone);
    EXPECT_EQ(g_timing_row_car[2], -1);
}

// What a look at the monitor while it runs found: the display against the
// same rows all drawn again, and the standings' rows against the last look.
struct MonitorLooks {
    int32_t looks = 0, stale = 0, changed = 0, shown = 0;
    int32_t last_rows[kTimingRowCount] = {};
};
MonitorLooks g_monitor_looks;

void look_at_monitor_rows() {
    MonitorLooks& m = g_monitor_looks;
    const std::vector<uint8_t> shown(plat::display_memory(), plat::display_memory() + kScreenBytes);
    for (int32_t r = 1; r <= kTimingRowCount; ++r) g_screen_elements[r].dirty = 1;
    render_screen_elements(kTimingMonitorElements);
    m.stale += std::memcmp(shown.data(), plat::display_memory(), kScreenBytes) != 0;
    m.changed += std::memcmp(m.last_rows, g_timing_row_car, sizeof m.last_rows) != 0;
    std::memcpy(m.last_rows, g_timing_row_car, sizeof m.last_rows);
    m.shown = static_cast<int32_t>(std::count_if(g_timing_row_car, g_timing_row_car + kTimingRowCount,
                                                 [](int32_t c) { return c >= 0; }));
    ++m.looks;
    if (!plat::quit_requested() && !g_session_over)
        plat::schedule_at(plat::now_ns() + 500'000'000, look_at_monitor_rows);
}

// A short race watched on the monitor: each time a car crosses the line
// the standings change its row, and the display shows the row as it is
// now, not as it was when the monitor opened (looked at every half second,
// all three laps long; the rows changed between looks, or the looks would
// prove nothing).
TEST_F(TimingMonitorWeekend, WhileTheRaceRunsTheRowsShowTheStandingsOfNow) {
    HarnessSession race;
    race.track = 3;
    race.human_team = g_current_team;
    race.race_laps = 3;
    start_harness_session(race);
    // The player's stops are made from their plans (the pit wall's option):
    // a stop for the pit-stop screen would leave the monitor for it.
    g_option_pit_screen = 0;
    g_weekend_state = WeekendState::TimingMonitor;
    g_return_screen = WeekendState::Session;
    g_session_started = 1;
    g_sim_speed = 380;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30000\nquit\n", error)) << error;
    g_monitor_looks = {};
    std::fill(std::begin(g_monitor_looks.last_rows), std::end(g_monitor_looks.last_rows), -1);
    plat::schedule_at(plat::now_ns() + 1'000'000'000, look_at_monitor_rows);
    run_timing_monitor(kTimingMonitorElements);
    EXPECT_TRUE(g_session_over);
    EXPECT_GE(g_monitor_looks.looks, 10);
    EXPECT_GE(g_monitor_looks.changed, 3);
    EXPECT_GT(g_monitor_looks.shown, 3);
    EXPECT_EQ(g_monitor_looks.stale, 0) << "of " << g_monitor_looks.looks << " looks";
    EXPECT_EQ(g_race_shown_words.refresh_timing_rows, no_timing_rows_shown);
}

// After the first training the weekend goes to the monitor: it names the
// session just run and shows a row for every car; its right button leads
// back to the hub.
TEST_F(TimingMonitorWeekend, AfterATrainingTheMonitorShowsTheSessionAndEveryCar) {
    const std::string right = "wait 40\nclick 160 2 right\n";
    std::string s = first_session_from_hub() + kGarageFastest;
    s += "wait_picture 0x8D8F8B\nwait 30\nshot monitor.png\n" + right + "wait_picture 0x8ECF95\n" + kAnswerNo + right;
    s += "wait_picture 0x6FFD28\nwait 20\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("timing-monitor session 2 Training 10.00 - 11.00 point 2 help blocked rows 24"), std::string::npos) << t;
}

} // namespace
