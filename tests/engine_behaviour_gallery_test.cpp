// The element gallery with the real behaviour routines, driven by a script
// of clicks, holds and drags through the platform's input and the frame
// cycle: each kind reaches the phase dispatcher as its rules say.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "element_gallery_support.h"
#include "engine/element_lists.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "platform/platform.h"
#include "platform/script.h"

namespace {

std::string at(const ElementGallery& g, const char* kind, int32_t dx, int32_t dy) {
    const ScreenElement& e = g.element(kind);
    return std::to_string(e.x + dx) + " " + std::to_string(e.y + dy);
}

int dispatches_of(const ElementGallery& g, const char* kind) {
    const ScreenElement* e = &g.element(kind);
    return static_cast<int>(std::count(g.dispatched.begin(), g.dispatched.end(), e));
}

} // namespace

TEST(ElementBehaviourGallery, ClicksReachTheDispatcherAsEachKindSays) {
    ElementGallery g;
    ScreenElement& slider = g.element("horizontal slider");
    const int32_t slider_x = slider.x;
    ScreenElement& marker = g.element("negotiation marker");
    const int32_t marker_home = marker.param[5];
    const int32_t select_latch = g.element("select button").param[0];

    std::string script = "wait 5\n";
    const auto click = [&](const char* kind, int hold) {
        script += "click " + at(g, kind, 4, 4) + " left " + std::to_string(hold) + "\nwait 6\n";
    };
    click("push button", 4);
    click("press button", 4);
    click("toggle button", 3);
    click("small toggle button", 3);
    click("click area", 8);
    click("select button", 3);           // latched from the start: silent
    click("caption button", 3);          // latched too
    click("two-caption button", 3);      // not latched: one click
    click("shaded click area", 3);
    click("gauge control", 3);
    click("datasheet button", 3);
    click("negotiation marker", 2);      // slides home, reports on arrival
    click("date text", 3);               // inactive: the gallery is a race weekend
    // The repeat button held 40 frames: at the press, 31 frames later, then
    // every 6: three reports.
    script += "move " + at(g, "repeat button", 4, 4) + "\nwait 3\ndown\nwait 40\nup\nwait 6\n";
    // The hover button: highlighted on entering, one report for the press
    // (the held button is locked out after it).
    script += "move " + at(g, "hover button", 4, 4) + "\nwait 4\ndown\nwait 5\nup\nwait 4\nmove 5 475\nwait 4\n";
    // The slider dragged 30 pixels right by small steps and let go.
    script += "move " + at(g, "horizontal slider", 4, 10) + "\nwait 3\ndown\nwait 2\n";
    for (int dx = 3; dx <= 30; dx += 3) script += "move " + at(g, "horizontal slider", 4 + dx, 10) + "\nwait 2\n";
    script += "up\nwait 6\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;

    for (int frame = 0; frame < 2000 && plat::script_running(); ++frame) g.run_frame();
    for (int frame = 0; frame < 60; ++frame) g.run_frame();

    const std::map<std::string, int> expected = {
        {"push button", 1},       {"press button", 1},    {"toggle button", 1},     {"small toggle button", 1},
        {"click area", 1},        {"select button", 0},   {"caption button", 0},    {"two-caption button", 1},
        {"shaded click area", 1}, {"gauge control", 1},   {"datasheet button", 1},  {"negotiation marker", 1},
        {"repeat button", 3},     {"hover button", 1},    {"date text", 0},
    };
    for (const auto& [kind, count] : expected) EXPECT_EQ(dispatches_of(g, kind.c_str()), count) << kind;

    // Buttons that flip or latch show it.
    EXPECT_EQ(g.element("toggle button").frame, 2);
    EXPECT_EQ(g.element("small toggle button").frame, 2);
    EXPECT_EQ(g.element("push button").frame, 1);
    EXPECT_EQ(g.element("select button").param[0], select_latch);
    EXPECT_EQ(g.element("two-caption button").param[0], 1);
    EXPECT_EQ(g.element("hover button").param[0], 0);   // the pointer has left it
    // The marker went home; the slider followed the pointer and reported
    // every frame of its drag.
    EXPECT_EQ(marker.x, marker_home);
    EXPECT_EQ(slider.x, slider_x + 30);
    EXPECT_EQ(g_screen_hotspots[g.entry("horizontal slider").hotspot].x1, slider_x + 30);
    EXPECT_GE(dispatches_of(g, "horizontal slider"), 20);

    // Outside a race weekend the date's day moves the clock a day on.
    g_game_state = 3;
    const HotspotRect& day = g_screen_hotspots[g.entry("date text").hotspot];
    const std::string date_click = "click " + std::to_string((day.x1 + day.x2) / 2) + " " +
                                   std::to_string((day.y1 + day.y2) / 2) + " left 3\nwait 6\n";
    ASSERT_TRUE(plat::script_parse(date_click, error)) << error;
    for (int frame = 0; frame < 200 && plat::script_running(); ++frame) g.run_frame();
    g.run_frame();
    EXPECT_EQ(dispatches_of(g, "date text"), 1);
    EXPECT_NE(g.fixture.platform.trace_text().find("clock +24 hours"), std::string::npos);
    g_game_state = 2;
}
