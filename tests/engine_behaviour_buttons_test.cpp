// The clickable kinds driven frame by frame: which frames reach the phase
// dispatcher, which samples play and how each kind is left, for scripted
// presses, holds, drags off and on, and presses held over from before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/hotspots.h"
#include "engine/video.h"
#include "engine_behaviour_support.h"
#include "world/weekend_state.h"

namespace {

// Every case puts one element in slot 1 with this id, on a 30 by 30 square whose corner is at
// (100, 100).
constexpr int32_t kId = 1;
constexpr int32_t kX = 100, kY = 100, kW = 30, kH = 30;

// One frame per character: P pointer over it, button down; U over it, up;
// O off it, down; o off it, up.
void run_script(BehaviourBench& bench, const std::string& script) {
    // Each character is one bench frame, so a character's index in the script is the frame number
    // the dispatch lists use: in "UPPPUU" the first release over the button is index 4, the push
    // button's one dispatch.
    for (char c : script) {
        const bool over = c == 'P' || c == 'U';
        const bool down = c == 'P' || c == 'O';
        // Over means (105, 105), inside the square; off means (600, 400), well outside it.
        bench.frame(over ? kX + 5 : 600, over ? kY + 5 : 400, down);
    }
}

// One table row: a constructor, the input script, and what the bench must have recorded once the
// script has run.
struct ClickCase {
    const char* name;
    std::function<void(ScreenElement&)> make;
    const char* script;
    bool start_locked;              // the screen opened under a press still held
    std::vector<int> dispatches;    // frames that reach the dispatcher
    int32_t final_frame;            // -1: not checked
    std::vector<std::pair<int32_t, int32_t>> samples;   // (slot, key) once each...
    std::vector<int> sample_counts;                     // ...this many times
};

// For the repeat case: the press is at frame 1, the first repeat comes p1 + 1 = 11 frames later at
// 12, then every p2 + 1 = 4 frames at 16, 20, 24 and 28, which gives six dispatches before the
// release at index 31.
const std::vector<ClickCase>& click_cases() {
    static const std::vector<ClickCase> cases = {
        // Push button: fires on the release over it, and never otherwise.
        {"push: press and release", [](ScreenElement& e) { make_push_button(e, kId); }, "UPPPUU", false, {4}, 1,
         {{1, 1}}, {1}},
        {"push: released off it", [](ScreenElement& e) { make_push_button(e, kId); }, "UPPOOoU", false, {}, 1,
         {{1, 1}}, {1}},
        {"push: slid onto it held", [](ScreenElement& e) { make_push_button(e, kId); }, "oOOPPUU", false, {}, 1,
         {{1, 1}}, {0}},
        {"push: left and came back held", [](ScreenElement& e) { make_push_button(e, kId); }, "UPOOPPU", false,
         {}, 1, {{1, 1}}, {1}},
        {"push: press held over from before", [](ScreenElement& e) { make_push_button(e, kId); }, "PPUUPU", true,
         {5}, 1, {{1, 1}}, {1}},
        // Press button: fires in the frame it goes down.
        {"press: press and hold", [](ScreenElement& e) { make_press_button(e, kId); }, "UPPPPUU", false, {1}, 1,
         {{7, 7}}, {1}},
        {"press: two presses", [](ScreenElement& e) { make_press_button(e, kId); }, "PUUPUU", false, {0, 3}, 1,
         {{7, 7}}, {2}},
        {"press: press held over from before", [](ScreenElement& e) { make_press_button(e, kId); }, "PPUU", true,
         {}, 1, {{7, 7}}, {0}},
        // Repeat button: at the press, p1 + 1 frames later, then every p2 + 1.
        {"repeat: delay 10, period 3",
         [](ScreenElement& e) { make_repeat_button(e, kId, 10, 3); },
         "UPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPU", false, {1, 12, 16, 20, 24, 28}, 1, {{7, 7}}, {6}},
        {"repeat: released before the first repeat", [](ScreenElement& e) { make_repeat_button(e, kId, 10, 3); },
         "UPPPPPUUPPU", false, {1, 8}, 1, {{7, 7}}, {2}},
        {"repeat: dragged off stops it", [](ScreenElement& e) { make_repeat_button(e, kId, 2, 1); },
         "PPPPOOOOPU", false, {0, 3, 8}, 1, {{7, 7}}, {3}},
        {"repeat: ignores the lock", [](ScreenElement& e) { make_repeat_button(e, kId, 10, 3); }, "PU", true, {0},
         1, {{7, 7}}, {1}},
        // Toggle buttons: one flip per press; sample 5 going on, 6 going off,
        // both under key 5.
        {"toggle: two presses", [](ScreenElement& e) { make_toggle_button(e, kId); }, "UPPPUUPUU", false, {1, 6}, 1,
         {{5, 5}, {6, 5}, {7, 7}}, {1, 1, 0}},
        {"toggle: held over many frames flips once", [](ScreenElement& e) { make_toggle_button(e, kId); },
         "PPPPPPPP", false, {0}, 2, {{5, 5}, {6, 5}}, {1, 0}},
        {"toggle: another click sample plays it going on only",
         [](ScreenElement& e) {
             // A toggle with a click sample of its own: sample 3 plays once, on the first press
             // that turns it on, and neither switch sample plays; the second press, turning it
             // off, is silent.
             make_toggle_button(e, kId);
             e.click_sample = 3;
         },
         "PUUPUU", false, {0, 3}, 1, {{3, 3}, {5, 5}, {6, 5}}, {1, 0, 0}},
        {"small toggle: always the switch samples",
         [](ScreenElement& e) {
             // The small toggle ignores its click sample: three presses play the on sample 5 twice
             // and the off sample 6 once, never 3, and it ends on frame 2.
             make_small_toggle_button(e, kX, kY, kId);
             e.click_sample = 3;
         },
         "PUUPUUP", false, {0, 3, 6}, 2, {{5, 5}, {6, 5}, {3, 3}}, {2, 1, 0}},
        // Click areas.
        {"click area: one click per press", [](ScreenElement& e) { make_click_area(e, kId); }, "UPPPUUP", false,
         {1, 6}, -1, {{7, 7}}, {2}},
        {"click area 12345: every frame of a press, silent",
         [](ScreenElement& e) {
             // With param[5] set to this mode the area dispatches on each held frame; the case
             // starts under the lock, yet frames 1, 2, 3 and 5 all dispatch and no sample plays.
             make_click_area(e, kId);
             e.param[5] = kClickAreaEveryFrame;
         },
         "UPPPUP", true, {1, 2, 3, 5}, -1, {{7, 7}}, {0}},
        // Latching kinds: select buttons stay selected until the program
        // clears the latch.
        {"select: latched by the first press", [](ScreenElement& e) { make_select_button(e, kId, 0); },
         "UPUUPUU", false, {1}, -1, {{3, 3}}, {1}},
        {"datasheet: one click per press", [](ScreenElement& e) { make_datasheet_button(e, kId, nullptr); },
         "PUUPUU", false, {0, 3}, -1, {}, {}},
        // Hover buttons: highlighted while the pointer is on them (click
        // sample 4 on entering), dispatching while pressed.
        {"hover: enter, press, leave", [](ScreenElement& e) { make_hover_button(e, kId); }, "oUUPPUoo", false, {3},
         -1, {{4, 4}}, {1}},
        {"hover, two zones: the second zone counts",
         [](ScreenElement& e) {
             // Zone 7 is moved to a 1 by 1 rectangle at the screen's corner, away from the
             // pointer, yet the press at frame 1 is still expected to dispatch.
             make_hover_button_two_hotspots(e, 7, kId);
             set_hotspot_rect(7, "", 0, 0, 1, 1, 0);
         },
         "UPo", false, {1}, -1, {{4, 4}}, {1}},
    };
    return cases;
}

} // namespace

// Each case gets a fresh bench and rebuilds slot 1 before its constructor runs; SCOPED_TRACE tags
// every failure with the case name.
TEST(ElementBehaviours, ClickableKindsFollowTheirScripts) {
    for (const ClickCase& c : click_cases()) {
        SCOPED_TRACE(c.name);
        BehaviourBench bench;
        ScreenElement& e = g_screen_elements[1];
        build_element(e, kX, kY, kW, kH, 3, kId);
        c.make(e);
        // Set after the constructor; seven covers zone 7, used by the two-zone hover case.
        bench.zone_count = 7;
        // A lock of 1 stands for a press still held as the screen opened: the push button then
        // fires only on its second, fresh press (frame 5 of "PPUUPU"), and the press button not at
        // all.
        g_input_lock = c.start_locked ? 1 : 0;
        run_script(bench, c.script);
        EXPECT_EQ(bench.dispatch_frames(e), c.dispatches);
        // Beyond the frames, each recorded dispatch must carry the bench's action code.
        for (const BenchDispatch& d : bench.dispatches) EXPECT_EQ(d.action, kBenchAction);
        // Click areas, latching kinds and hover buttons use -1 and skip the frame check.
        if (c.final_frame >= 0) {
            EXPECT_EQ(e.frame, c.final_frame);
        }
        // The two sample lists are read in step by index, so a case must give them the same
        // length; a count of 0 asserts that the sample never played.
        for (size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_EQ(bench.samples_played(c.samples[i].first, c.samples[i].second), c.sample_counts[i])
                << "sample " << c.samples[i].first << " key " << c.samples[i].second;
    }
}

TEST(ElementBehaviours, KeptLatchesWaitForTheProgramAndPlainOnesForTheRelease) {
    BehaviourBench bench;
    bench.screen_count = 3;
    bench.zone_count = 3;
    // Slots 1 to 3 hold ids 1 to 3, one zone each, side by side 50 pixels apart.
    ScreenElement& select = g_screen_elements[1];
    ScreenElement& caption = g_screen_elements[2];
    ScreenElement& standings = g_screen_elements[3];
    build_element(select, 10, 10, 30, 20, 2, 1);
    make_select_button(select, 1, 0);
    build_element(caption, 60, 10, 30, 20, 2, 2);
    make_caption_button(caption, 2, 0, "", 60, 12, 30, kCaptionFontA, 0);
    build_element(standings, 110, 10, 30, 20, 2, 3);
    make_standings_list(standings, 3, 0, -1);

    for (ScreenElement* e : {&select, &caption, &standings}) {
        // A point three pixels inside each element's top-left corner, within its zone.
        const int32_t hx = e->x + 3, hy = e->y + 3;
        bench.frame(hx, hy, true);
        // The first press latches the element at once.
        EXPECT_EQ(e->param[0], 1);
        bench.frame(hx, hy, false);
        bench.frame(hx, hy, false);
        bench.frame(hx, hy, true);   // still latched: no second click
        bench.frame(hx, hy, false);
        bench.frame(hx, hy, false);
        // The press made while latched added nothing: there is still one dispatch.
        EXPECT_EQ(bench.dispatch_frames(*e).size(), 1u);
        set_element_param1(*e, 0);   // the program unselects it
        bench.frame(hx, hy, true);
        // Once the latch is cleared, the same press dispatches again.
        EXPECT_EQ(bench.dispatch_frames(*e).size(), 2u);
        bench.frame(hx, hy, false);
        bench.frame(hx, hy, false);
    }
    // Three kinds with two dispatches each give six dispatches, matched by six plays of sample 3
    // under key 3.
    EXPECT_EQ(bench.samples_played(3, 3), 6);
}

TEST(ElementBehaviours, StandingsListRedrawsOnItsPressOnly) {
    BehaviourBench bench;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, kX, kY, kW, kH, 2, kId);
    make_standings_list(e, kId, 0, -1);
    // A frame with the button up puts the pointer over the list without pressing it.
    bench.frame(kX + 1, kY + 1, false);
    // The render clears the flag: look at it between input and render.
    g_left_pressed = g_left_held = 1;
    // Dispatched directly, so that the dirty flag can be read before render_screen_elements clears
    // it.
    dispatch_element_input(1, kId, 0, kBenchAction);
    EXPECT_EQ(e.dirty, 1);
    render_screen_elements(1);
    // With the lock cleared, the button is still down and the list is still latched from the first
    // call.
    g_input_lock = 0;
    dispatch_element_input(1, kId, 0, kBenchAction);
    EXPECT_EQ(e.dirty, 0);   // latched: the held press changes nothing
}

TEST(ElementBehaviours, HoverHighlightIsStickyOnlyOutsideAModalPopUp) {
    BehaviourBench bench;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, kX, kY, kW, kH, 2, kId);
    make_hover_button(e, kId);
    e.param[1] = 1;   // sticky
    // Hovering with the button up sets the highlight, param[0] = 1.
    bench.frame(kX + 1, kY + 1, false);
    EXPECT_EQ(e.param[0], 1);
    // Off it: a sticky highlight stays and is redrawn every frame.
    g_left_pressed = g_left_held = 0;
    dispatch_element_input(1, 0, 0, kBenchAction);
    EXPECT_EQ(e.param[0], 1);
    // Sticky and off it, the element is still marked for a redraw.
    EXPECT_EQ(e.dirty, 1);
    render_screen_elements(1);
    // A capture hotspot stands for a modal pop-up owning the input; after the render has cleared
    // the flag, the sticky highlight no longer marks the element dirty.
    g_capture_hotspot = 9;
    dispatch_element_input(1, 0, 0, kBenchAction);
    EXPECT_EQ(e.dirty, 0);
    // Reset so that later tests do not run under the capture.
    g_capture_hotspot = 0;
}

TEST(ElementBehaviours, ButtonsEraseDrawAndPresentByTheirPaintModes) {
    BehaviourBench bench;
    // Gives whether the element is built transparent, the weekend state it is painted under, and
    // what its erase and draw must do to the buffers.
    struct PaintCase {
        const char* name;
        std::function<void(ScreenElement&)> make;
        bool transparent;
        int32_t weekend_state;
        bool erased;            // erase restores the rectangle
        bool into_background;   // draw also paints the background
    };
    const PaintCase cases[] = {
        {"push, normal", [](ScreenElement& e) { make_push_button(e, kId); }, true, 0, true, true},
        {"push, 1111", [](ScreenElement& e) { make_push_button(e, kId); e.param[2] = kPaintNeverErased; }, true, 0,
         false, false},
        {"push, 3443", [](ScreenElement& e) { make_push_button(e, kId); e.param[2] = kPaintNotIntoBackground; },
         true, 0, true, false},
        {"push, opaque", [](ScreenElement& e) { make_push_button(e, kId); }, false, 0, false, true},
        {"toggle, 443", [](ScreenElement& e) { make_toggle_button(e, kId); e.param[2] = kToggleIntoBackground; },
         true, 0, true, true},
        {"toggle", [](ScreenElement& e) { make_toggle_button(e, kId); }, true, 0, true, false},
        {"repeat, opaque", [](ScreenElement& e) { make_repeat_button(e, kId, 1, 1); }, false, 0, false, false},
        {"repeat, opaque, weekend 193", [](ScreenElement& e) { make_repeat_button(e, kId, 1, 1); }, false, 193,
         true, false},
        {"select, p2 12", [](ScreenElement& e) { make_select_button(e, kId, 1); e.param[1] = kSelectNeverErased; },
         false, 0, false, false},
        {"select", [](ScreenElement& e) { make_select_button(e, kId, 1); }, false, 0, true, false},
        {"hover, highlighted opaque", [](ScreenElement& e) { make_hover_button(e, kId); e.param[0] = 1; }, false,
         0, false, false},
        {"hover, not highlighted", [](ScreenElement& e) { make_hover_button(e, kId); }, false, 0, true, false},
        {"hover, weekend 193", [](ScreenElement& e) { make_hover_button(e, kId); }, true, 193, false, false},
        {"highlight image", [](ScreenElement& e) { make_highlight_image(e, kId); }, true, 0, true, false},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenElement& e = g_screen_elements[1];
        // The build decides opacity; the opaque push case shows an opaque push button is not
        // erased, unlike its transparent normal case.
        if (c.transparent) build_transparent_element(e, kX, kY, kW, kH, 2, kId);
        else build_element(e, kX, kY, kW, kH, 2, kId);
        c.make(e);
        // State 193 changes two results: the opaque repeat button becomes erased, and the
        // transparent hover button is not.
        set_weekend_state(static_cast<WeekendState>(c.weekend_state));
        // Fresh patterns before each erase, so area_restored shows whether this erase put the
        // background back.
        fill_two_patterns();
        send_erase_message(e);
        EXPECT_EQ(area_restored(kX, kY, kW, kH), c.erased);
        // The probe is one row down, at column kX + kW - 1: with 640-byte rows that is index 101 ×
        // 640 + 129 = 64769.
        const uint8_t background_before = g_background_buffer[(kY + 1) * 640 + kX + kW - 1];
        send_draw_message(e);
        // Any change to that byte during the draw counts as painting into the background.
        const bool painted_background = g_background_buffer[(kY + 1) * 640 + kX + kW - 1] != background_before;
        EXPECT_EQ(painted_background, c.into_background);
        send_present_message(e);
        // Whatever the mode, each kind presents its own rectangle.
        EXPECT_TRUE(area_presented(kX, kY, kW, kH));
    }
    // Restored so that later tests run with no weekend state.
    set_weekend_state(WeekendState::None);
}

TEST(ElementBehaviours, NumberGlyphDisplayErasesItsHostsFace) {
    BehaviourBench bench;
    ScreenElement& host = g_screen_elements[2];
    // The host is in slot 2 at (200, 200), 20 by 10; the digits in slot 1 sit inside it at (205,
    // 202).
    build_element(host, 200, 200, 20, 10, 2, 0);
    ScreenElement& digits = g_screen_elements[1];
    build_element(digits, 205, 202, 10, 6, 1, kId);
    make_number_glyph_display(digits, &host, kId, 0);
    host.frames[1][7] = 3;   // digits written into its face earlier
    send_erase_message(digits);
    // Erasing the digits must make that byte of the host's frame 1 equal its frame 2.
    EXPECT_EQ(host.frames[1][7], host.frames[2][7]);
    // It presents nothing itself: its host does.
    fill_two_patterns();
    // The screen is presented from fresh patterns and the work buffer is then changed to 9, so
    // presenting the digits' rectangle would show up as a difference.
    present_screen();
    fill_pattern(g_work_buffer, 9);
    send_present_message(digits);
    // The digits' own rectangle was not presented.
    EXPECT_FALSE(area_presented(205, 202, 10, 6));
}
