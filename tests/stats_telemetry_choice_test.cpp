// The telemetry recording choice screen over a started game: the listed
// track's recordings, A and B chosen (a single lap moves over), an erase
// that renumbers the rest and the chosen ones with them, OK handing the
// choice over, Cancel and the right button putting it back, a damaged
// recording listed but never chosen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/files.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "stats/screens.h"
#include "stats/telemetry_choice_layout.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_viewer.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world_game_support.h"
#include "telemetry_screen_support.h"

namespace {

namespace TC = telemetry_choice_layout;

struct ChoiceRun : TelemetryScreenRun {
    int32_t run(const std::string& steps) {
        return TelemetryScreenRun::run(steps, HubScreen::telemetry_choice, rsc::telemetry_choice_picture);
    }
    void put(int32_t number, int32_t laps, int32_t track_field, bool damaged = false, const char* driver_a = "HILLMAN",
             const char* driver_b = "CORTES") {
        std::vector<uint8_t> bytes(sizeof(TelemetryHeader) + laps * sizeof(TelemetryLap), 0);
        TelemetryHeader h{};
        h.date = {10, 3, 3, 1997, 1234500};
        h.track = track_field;
        h.kind = number % 3;
        h.lap_count = laps;
        std::snprintf(h.driver_a, sizeof h.driver_a, "%s", driver_a);
        std::snprintf(h.driver_b, sizeof h.driver_b, "%s", driver_b);
        std::memcpy(bytes.data(), &h, sizeof h);
        if (damaged) bytes.resize(bytes.size() - 10);
        ASSERT_TRUE(plat::write_atomic(recording_file({player, 0, 5, number}), bytes.data(), bytes.size()));
    }
};

std::string tc_click(const TC::Rect& r) { return tg_click(r); }
const std::string kTcBoxYes = tg_box_yes();

TEST(TelemetryChoiceScreen, ChoosingErasingAndOkHandTheChoiceOver) {
    ChoiceRun r;
    r.put(0, 2, 5);
    r.put(1, 1, 1005);
    r.put(2, 3, 5, true);
    g_viewer.track = 5;
    // Row 1 as A, then as B: a single lap moves over. Erasing row 0 moves
    // the others down, B with them.
    EXPECT_EQ(r.run(tc_click(TC::choose_a(1)) + tc_click(TC::choose_b(1)) + "shot telemetry_choice.png\n" +
                    tc_click(TC::erase(0)) + kTcBoxYes + "shot telemetry_choice_erased.png\n" + tc_click(TC::kOk)),
              2463);
    EXPECT_EQ(g_viewer.file_a, -1);
    EXPECT_EQ(g_viewer.file_b, 0);
    EXPECT_EQ(g_viewer.track, 5);
    EXPECT_EQ(g_viewer.curves[0], 0);
    EXPECT_EQ(g_viewer.curves[2], 1);
    const std::vector<RecordingName> left = list_recordings(r.player, 0, 5);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(read_recording(left[0]).header.track, 1005);
    EXPECT_EQ(read_recording(left[1]).check, RecordingCheck::damaged);
    EXPECT_NE(r.trace().find("erased save\\te"), std::string::npos) << r.trace();
    // The page keys show arrows (the font has no caret: "^" came out as "?"):
    // the up key's mark widens downward, the down key's upward.
    const auto mark_widths = [&](const TC::Rect& k) {
        const int w = k.x2 - k.x1 - 3, h = k.y2 - k.y1 - 3;
        const std::vector<uint8_t> px = shot_area(r.platform.dir / "telemetry_choice.png", k.x1 + 2, k.y1 + 2, w, h);
        std::vector<int> rows;
        for (int y = 0; y < h && !px.empty(); ++y) {
            int n = 0;
            for (int x = 0; x < w; ++x) n += std::memcmp(&px[(static_cast<size_t>(y) * w + x) * 3], &px[0], 3) != 0 ? 1 : 0;
            if (n > 0) rows.push_back(n);
        }
        return rows;
    };
    const std::vector<int> up = mark_widths(TC::kPageUp), down = mark_widths(TC::kPageDown);
    ASSERT_GE(up.size(), 3u);
    ASSERT_GE(down.size(), 3u);
    EXPECT_LT(up.front(), up.back());
    EXPECT_GT(down.front(), down.back());
}

// A recording's two drivers by their short names, long ones too: each on
// its line of the row, whole where it fits the column up to the session's
// kind (one as long as a short name's field holds, one word, fitted to
// it), over no other text of the row.
TEST(TelemetryChoiceScreen, TheDriversLongNamesKeepClearOfTheRowsOtherTexts) {
    ChoiceRun r;
    const std::string widest(19, 'W');
    r.put(0, 2, 5, false, "MERRIWEATHER", "VANDERBRUGGEN");
    r.put(1, 1, 5, false, widest.c_str(), widest.c_str());
    g_viewer.track = 5;
    static std::vector<text_log::Run> runs;
    runs.clear();
    plat::set_script_probe([] {
        for (int32_t i = 0; i < text_log::run_count(); ++i) runs.push_back(text_log::run_at(i));
    });
    text_log::set_text_log_on(true);
    r.run("probe\n" + tc_click(TC::kCancel));
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    std::vector<std::string> names;
    for (const text_log::Run& a : runs) {
        const std::string t = a.text;
        if (t != "MERRIWEATHER" && t != "VANDERBRUGGEN" && t.rfind("WWW", 0) != 0) continue;
        names.push_back(t);
        EXPECT_LE(a.ink.x2, TC::row(0).x2) << t;
        for (const text_log::Run& b : runs)
            if (&b != &a && b.ink.x1 <= a.ink.x2 && b.ink.x2 >= a.ink.x1 && b.ink.y1 <= a.ink.y2 && b.ink.y2 >= a.ink.y1)
                ADD_FAILURE() << t << " over " << b.text;
    }
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "MERRIWEATHER");
    EXPECT_EQ(names[1], "VANDERBRUGGEN");
}

TEST(TelemetryChoiceScreen, CancelAndTheRightButtonPutTheChoiceBackAndDamagedRowsCannotBeChosen) {
    ChoiceRun r;
    r.put(0, 2, 5);
    r.put(1, 3, 5, true);
    g_viewer.track = 5;
    g_viewer.file_a = 0;
    // B on the damaged row does nothing; A on row 0 clears A; Cancel restores.
    EXPECT_EQ(r.run(tc_click(TC::choose_b(1)) + tc_click(TC::choose_a(0)) + tc_click(TC::kCancel)), 2463);
    EXPECT_EQ(g_viewer.file_a, 0);
    EXPECT_EQ(g_viewer.file_b, -1);
    EXPECT_EQ(r.run(tc_click(TC::choose_a(0)) + "click 320 200 right\nwait 10\n"), 0);
    EXPECT_EQ(g_viewer.file_a, 0);
}

// The list's scroll bar between the page keys: with twelve recordings its
// thumb leaves five pixels of way, one a recording past the seventh.
// Dragged three pixels down the list shows from the fourth, dragged past
// the bar's end from the sixth, the last seven; a page key moves the thumb
// with the list.
TEST(TelemetryChoiceScreen, TheListsSliderIsDraggedThroughTheRecordings) {
    ChoiceRun r;
    for (int32_t n = 0; n < 12; ++n) r.put(n, 1, 5);
    g_viewer.track = 5;
    g_viewer.list_first = 0;
    const int32_t x = (TC::kSlider.x1 + TC::kSlider.x2) / 2, y = TC::kSlider.y1 + 20;
    const auto drag = [&](int32_t from, int32_t to) {
        std::string s = "move " + std::to_string(x) + " " + std::to_string(from) + "\nwait 2\ndown\nwait 4\n";
        for (int32_t at = from + 1; at <= to; ++at) s += "move " + std::to_string(x) + " " + std::to_string(at) + "\nwait 2\n";
        return s + "up\nwait 8\n";
    };
    EXPECT_EQ(r.run(drag(y, y + 3) + "shot telemetry_choice_slider.png\n" + drag(y + 3, y + 40) + tc_click(TC::kPageUp) +
                    tc_click(TC::kOk)),
              2463);
    const std::string t = r.trace();
    const size_t third = t.find("choice: track 5, 12 recording(s) from 3,");
    ASSERT_NE(third, std::string::npos) << t;
    const size_t last = t.find("choice: track 5, 12 recording(s) from 5,", third);
    ASSERT_NE(last, std::string::npos) << t;
    EXPECT_NE(t.find("choice: track 5, 12 recording(s) from 4,", last), std::string::npos) << "the page key after the drag";
    EXPECT_EQ(g_viewer.list_first, 4);
}

} // namespace
