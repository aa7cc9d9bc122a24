// The probe of the running screen a script asks for: the zones its loop tests
// (not the stale rectangles of an earlier screen), its elements, the help
// rectangles while help is on, and its date texts with their click zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/behaviours.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/palette.h"
#include "engine/hotspots.h"
#include "engine/screen_element.h"
#include "engine/screen_probe.h"
#include "engine/settings.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "test_support.h"

TEST(ScreenProbe, ListsWhatTheRunningLoopTests) {
    HeadlessPlatform run;
    // An old screen's zones in the location table, tested long ago.
    set_location_hotspot_rect(1, "", 0, 440, 40, 479, 1);
    hit_test_location_hotspots(1);
    plat::wait_until(50 * plat::kNsPerTick);
    // The running screen tests zones 1..3 of its table; zone 4 is left over.
    set_hotspot_rect(1, "", 10, 10, 100, 40, 1);
    set_hotspot_rect(2, "", 0, 0, 0, 0, 0);
    set_hotspot_rect(3, "", 200, 10, 215, 18, 1);
    set_hotspot_rect(4, "", 300, 300, 310, 310, 1);
    hit_test_hotspots(3);
    g_screen_element_count = 3;
    g_screen_elements[1].hidden = kHiddenNoMessages;
    ScreenElement& date = g_screen_elements[3];
    date.behaviour = handle_date_advance_text_message;
    date.x = 190;
    date.y = 10;
    date.width = 46;
    date.height = 8;
    param_of(date, 1) = 3;
    param_of(date, 2) = 2;
    g_config.online_help = 1;
    g_help_hotspot_count = 1;
    g_help_hotspots[1] = {0, 0, 639, 479, 639 * 479};

    trace_screen_probe();
    const std::string t = run.trace_text();
    EXPECT_NE(t.find("probe screen FIA.HLP elements 3 hidden 1 help on loop running\n"), std::string::npos) << t;
    EXPECT_NE(t.find("probe zone screen 1 10 10 100 40\n"), std::string::npos) << t;
    EXPECT_NE(t.find("probe zone screen 3 200 10 215 18\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("probe zone screen 2 "), std::string::npos) << "an inactive zone takes no click";
    EXPECT_EQ(t.find("probe zone screen 4 "), std::string::npos) << "the loop does not test it";
    EXPECT_EQ(t.find("probe zone location"), std::string::npos) << "no loop tests that table now";
    EXPECT_NE(t.find("probe help 0 0 639 479 marks "), std::string::npos) << t;
    EXPECT_NE(t.find("probe date 3 190 10 46 8 day 3 200 10 215 18 active month 2 0 0 0 0 inactive\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("probe frames "), std::string::npos) << t;
    EXPECT_NE(t.find("probe-end"), std::string::npos);

    // The glance ("probe screen") writes the same first line and ends.
    trace_screen_glance();
    const std::string glance = run.trace_text().substr(t.size());
    EXPECT_NE(glance.find("probe screen FIA.HLP elements 3 hidden 1 help on loop running\n"), std::string::npos) << glance;
    EXPECT_EQ(glance.find("probe zone"), std::string::npos) << glance;
    EXPECT_EQ(glance.find("probe help"), std::string::npos) << glance;
    EXPECT_EQ(glance.find("probe date"), std::string::npos) << glance;
    EXPECT_NE(glance.find("probe-end"), std::string::npos) << glance;

    g_config.online_help = 0;
    plat::wait_until(60 * plat::kNsPerTick);
    const size_t before_later = run.trace_text().size();
    trace_screen_probe();
    const std::string later = run.trace_text().substr(before_later);
    EXPECT_EQ(later.find("probe help"), std::string::npos) << later;
    EXPECT_EQ(later.find("probe zone"), std::string::npos) << "the screen's loop stopped testing: " << later;
    EXPECT_NE(later.find("help off loop waiting\n"), std::string::npos) << later;
}

// Each help rectangle comes with what lies under it: the sharp steps the
// screen draws within it and two pixels around (a flat box's edge counts,
// blank ground none), and the drawn elements it lies over (a hidden one
// is none).
TEST(ScreenProbe, TellsWhatEachHelpRectangleLiesOver) {
    HeadlessPlatform run;
    std::memset(g_work_buffer, 0, kScreenBytes);
    std::memset(g_current_palette, 0, kPaletteBytes);
    g_current_palette[3] = g_current_palette[4] = g_current_palette[5] = 63;   // colour 1 white
    // A white box at 300..319 x 300..309 on the black ground.
    for (int32_t y = 300; y < 310; ++y) std::memset(g_work_buffer + y * kScreenWidth + 300, 1, 20);
    g_screen_element_count = 2;
    ScreenElement& shown = g_screen_elements[1];
    shown.x = 50;
    shown.y = 50;
    shown.width = 20;
    shown.height = 20;
    shown.frame = 1;
    ScreenElement& hidden = g_screen_elements[2];
    hidden = shown;
    hidden.x = 100;
    hidden.hidden = kHiddenNotDrawn;
    g_config.online_help = 1;
    g_help_hotspot_count = 4;
    g_help_hotspots[1] = {300, 300, 319, 309, 0};   // the box, its edges just outside
    g_help_hotspots[2] = {400, 400, 420, 410, 0};   // blank ground
    g_help_hotspots[3] = {50, 50, 69, 69, 0};       // the element
    g_help_hotspots[4] = {100, 50, 119, 69, 0};     // the hidden one
    trace_screen_probe();
    const std::string t = run.trace_text();
    EXPECT_EQ(t.find("probe help 300 300 319 309 marks 0 "), std::string::npos) << t;
    EXPECT_NE(t.find("probe help 400 400 420 410 marks 0 shown 0\n"), std::string::npos) << t;
    EXPECT_NE(t.find("probe help 50 50 69 69 marks 0 shown 1\n"), std::string::npos) << t;
    EXPECT_NE(t.find("probe help 100 50 119 69 marks 0 shown 0\n"), std::string::npos) << t;
}

// A rectangle's marks are its sharp steps counted one by one: each pair of
// neighbouring pixels within it (two pixels around it taken in, the
// screen's edge cutting that off) whose brightness differs by more than 9
// of the palette's 63 steps counts once, a step of exactly 9 not at all.
TEST(ScreenProbe, MarksCountEachSharpStepWithinTheRectangleOnce) {
    HeadlessPlatform run;
    // Colour c a grey of level c % 64, the brightest (63) too; pixels of
    // every level in a pattern with steps of 9 across, of 10 down, and
    // others.
    for (int32_t c = 0; c < 256; ++c) std::memset(&g_current_palette[c * 3], c % 64, 3);
    for (int32_t at = 0; at < kScreenBytes; ++at)
        g_work_buffer[at] = static_cast<uint8_t>((at % kScreenWidth) * 9 + (at / kScreenWidth) * 10 + (at % 7 == 0 ? 37 : 0));
    const auto level = [](int32_t x, int32_t y) { return g_work_buffer[y * kScreenWidth + x] % 64; };
    const auto sharp = [](int32_t a, int32_t b) { return a - b > 9 || b - a > 9 ? 1 : 0; };
    g_screen_element_count = 0;
    g_config.online_help = 1;
    const HelpHotspotRect rects[] = {
        {100, 100, 100, 100, 0},   // one pixel: 5 x 5 around it
        {10, 20, 93, 60, 0},       // a width that is no multiple of four
        {0, 0, 30, 10, 0},         // the top left corner
        {600, 470, 639, 479, 0},   // the bottom right corner
        {0, 0, 639, 479, 0},       // the whole screen
    };
    g_help_hotspot_count = 0;
    for (const HelpHotspotRect& r : rects) g_help_hotspots[++g_help_hotspot_count] = r;
    trace_screen_probe();
    const std::string t = run.trace_text();
    for (const HelpHotspotRect& r : rects) {
        const int32_t x1 = std::max(r.x1 - 2, 0), y1 = std::max(r.y1 - 2, 0);
        const int32_t x2 = std::min(r.x2 + 2, kScreenWidth - 1), y2 = std::min(r.y2 + 2, kScreenHeight - 1);
        int32_t marks = 0;
        for (int32_t y = y1; y <= y2; ++y)
            for (int32_t x = x1; x <= x2; ++x) {
                if (x < x2) marks += sharp(level(x, y), level(x + 1, y));
                if (y < y2) marks += sharp(level(x, y), level(x, y + 1));
            }
        const std::string line = "probe help " + std::to_string(r.x1) + " " + std::to_string(r.y1) + " " +
                                 std::to_string(r.x2) + " " + std::to_string(r.y2) + " marks " + std::to_string(marks) +
                                 " shown 0\n";
        EXPECT_NE(t.find(line), std::string::npos) << line << t;
    }
}
