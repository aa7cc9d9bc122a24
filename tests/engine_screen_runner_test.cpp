// The screen runner: a screen starts clean whatever the one before left,
// runs on its own leave flag, is built again after a screen opened over it,
// and leaves by the right button, its own end, its leave flag or a quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/behaviours.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

constexpr int32_t kZone = 5;
constexpr int32_t kButton = 50;   // an index the design view used to leave hidden
constexpr int32_t kButtonX = 200, kButtonY = 150;

std::vector<std::string> g_calls;
void runner_test_record_click(ScreenElement* e, int32_t action) {
    g_calls.push_back("click " + std::to_string(e->value) + " action " + std::to_string(action));
}

// What a screen before may leave behind: its element 50 hidden from every
// message, zone 60 over the whole screen, a modal capture, pressed words.
void build_littered_screen() {
    ScreenElement& e = g_screen_elements[kButton];
    load_sprite_set(e, rsc::message_box_right_button, 0);
    place_element(e, 0, 0, 1, 1);
    make_push_button(e, 60);
    e.hidden = kHiddenNoMessages;
    set_hotspot_rect(60, "litter", 0, 0, 639, 479, 1);
    g_capture_hotspot = 60;
    g_list_picker_open = 1;
    g_right_button_kept = 1;
    g_screen_done = 1;
}

// A push button at element 50 on zone 5; nothing else is set up.
void build_button_screen() {
    g_calls.push_back("build");
    ScreenElement& e = g_screen_elements[kButton];
    load_sprite_set(e, rsc::message_box_right_button, 0);
    place_element(e, kButtonX, kButtonY, 1, 1);
    make_push_button(e, kZone);
    set_hotspot_rect(kZone, "button", kButtonX, kButtonY, kButtonX + e.width - 1, kButtonY + e.height - 1, 1);
}

ScreenRun button_screen(const char* name) {
    ScreenRun r;
    r.name = name;
    r.code = 77;
    r.elements = kButton;
    r.zones = 60;
    r.build = build_button_screen;
    r.on_click = runner_test_record_click;
    return r;
}

struct RunnerScreen : InputScreen {
    RunnerScreen(const std::string& script) {
        install_element_behaviours();
        start_game_timer();
        g_calls.clear();
        std::string error;
        EXPECT_TRUE(plat::script_parse(script, error)) << error;
    }
    ~RunnerScreen() { stop_game_timer(); }
    std::string trace() const { return platform.trace_text(); }
};

const std::string kButtonClick = "click 210 160\nwait 10\n";

} // namespace

TEST(ScreenRunner, AScreenStartsCleanWhateverTheOneBeforeLeft) {
    RunnerScreen s("wait 10\n" + kButtonClick + "click 600 400\nwait 10\nclick 600 400 right\nwait 10\n");
    ScreenRun litter;
    litter.name = "litter";
    litter.elements = kButton;
    litter.build = build_littered_screen;
    EXPECT_EQ(run_screen(litter), 0);
    // What the closed screen leaves is put back already.
    EXPECT_EQ(g_screen_elements[kButton].hidden, 0);
    EXPECT_EQ(g_screen_elements[kButton].behaviour, nullptr);
    EXPECT_EQ(g_screen_elements[kButton].frames[1], nullptr);
    EXPECT_EQ(g_screen_hotspots[60].active, 0);
    EXPECT_EQ(g_screen_hotspots[60].x2, 0);
    EXPECT_EQ(g_capture_hotspot, 0);
    EXPECT_EQ(g_list_picker_open, 0);

    // The next screen's button at the same index answers; the old zone over
    // the whole screen does not.
    EXPECT_EQ(run_screen(button_screen("button")), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"build", "click 5 action 77"}));
    const std::string t = s.trace();
    for (const char* line : {"screen open litter", "screen close litter next 0", "screen open button",
                             "screen close button next 0"})
        EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;
}

// A screen opened while the active leave flag is set (the weekend hub's
// done flag when it hands over to the workshop) runs on its own flag, and
// the flag it found is the active one again when it ends.
TEST(ScreenRunner, AScreenRunsOnItsOwnLeaveFlagAndGivesTheOuterOneBack) {
    RunnerScreen s("wait 30\n" + kButtonClick + "click 600 400 right\nwait 10\n");
    int32_t hub_done = 1;
    g_active_leave_flag = &hub_done;
    EXPECT_EQ(run_screen(button_screen("workshop")), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"build", "click 5 action 77"}));
    EXPECT_EQ(g_active_leave_flag, &hub_done);
    g_active_leave_flag = nullptr;
}

namespace {

int32_t g_inner_end = 0;   // 1: the inner screen ends itself with code 9; 2: by the leave flag
int32_t g_inner_result = -1;

void open_inner_screen(ScreenElement* e, int32_t action) {
    runner_test_record_click(e, action);
    ScreenRun inner = button_screen("inner");
    inner.on_click = [](ScreenElement*, int32_t) {
        g_calls.push_back("inner click");
        if (g_inner_end == 1) end_screen(9);
        else *g_active_leave_flag = 1;   // as the navigation bar does
    };
    g_inner_result = run_screen(inner);
    g_calls.push_back("inner returned " + std::to_string(g_inner_result));
}

} // namespace

TEST(ScreenRunner, TheOuterScreenIsBuiltAgainOrLeftWithTheInnerOne) {
    for (int32_t way : {1, 2}) {
        SCOPED_TRACE(way);
        const std::string right = "click 600 400 right\nwait 10\n";
        RunnerScreen s("wait 10\n" + kButtonClick + kButtonClick + kButtonClick + right + right);
        g_inner_end = way;
        int32_t location_leave = 0;
        g_active_leave_flag = &location_leave;
        ScreenRun outer = button_screen("outer");
        outer.on_click = open_inner_screen;
        run_screen(outer);
        EXPECT_EQ(g_active_leave_flag, &location_leave);
        if (way == 1) {
            // Built again once the inner screen has returned; its button works again.
            EXPECT_EQ(g_calls, (std::vector<std::string>{"build", "click 5 action 77", "build", "inner click",
                                                         "inner returned 9", "build", "click 5 action 77", "build",
                                                         "inner returned 0", "build"}));
            EXPECT_EQ(location_leave, 0);
        } else {
            // The leave flag ends the outer screen too, and reaches the location.
            EXPECT_EQ(g_calls, (std::vector<std::string>{"build", "click 5 action 77", "build", "inner click",
                                                         "inner returned 0"}));
            EXPECT_EQ(location_leave, 1);
        }
        g_active_leave_flag = nullptr;
    }
}

// The screen's own right-button routine, or the kept word a screen sets
// while it uses the button (a building being placed): two right clicks go
// by, and the screen ends by its button (3), not by the right button (0).
TEST(ScreenRunner, TheRightButtonLeavesUnlessTheScreenTakesIt) {
    for (bool by_word : {false, true}) {
        SCOPED_TRACE(by_word);
        RunnerScreen s("wait 10\nclick 600 400 right\nwait 10\nclick 600 400 right\nwait 10\n" + kButtonClick);
        ScreenRun r = button_screen("kept");
        if (by_word) r.build = [] { build_button_screen(); g_right_button_kept = 1; };
        else r.right_button = keep_right_button;
        r.on_click = [](ScreenElement*, int32_t) { end_screen(3); };
        EXPECT_EQ(run_screen(r), 3);
    }
    RunnerScreen s("wait 10\nclick 600 400 right\nwait 10\n");
    EXPECT_EQ(run_screen(button_screen("left")), 0);
    EXPECT_LT(plat::now_ticks(), 20);
}

namespace {
int32_t g_frames = 0;
void count_frame_with_steps() {
    ++g_frames;
    note_simulation_steps(10);
    if (g_frames == 1000) g_quit_requested = 1;
}
} // namespace

// A screen whose frames run simulation steps does not wait for the tick,
// but still reads the input and leaves on a quit.
TEST(ScreenRunner, FramesThatRanSimulationStepsDoNotWaitYetAQuitEndsThem) {
    RunnerScreen s("wait 10\n");
    g_frames = 0;
    ScreenRun r = button_screen("stepping");
    r.wait = FrameWait::tick_unless_stepped;
    r.after_input = count_frame_with_steps;
    const int64_t start = plat::now_ticks();
    run_screen(r);
    EXPECT_EQ(g_frames, 1000);
    EXPECT_LT(plat::now_ticks() - start, 5);
    g_quit_requested = 0;
}

namespace {

// A repeat button with the delay a screen gives when its Part names none
// (30 frames) and a period of 2, where the push button stood.
constexpr int32_t kRepeatDelay = 30, kRepeatPeriod = 2;
void build_repeat_screen() {
    ScreenElement& e = g_screen_elements[kButton];
    load_sprite_set(e, rsc::message_box_right_button, 0);
    place_element(e, kButtonX, kButtonY, 1, 1);
    make_repeat_button(e, kZone, kRepeatDelay, kRepeatPeriod);
    set_hotspot_rect(kZone, "button", kButtonX, kButtonY, kButtonX + e.width - 1, kButtonY + e.height - 1, 1);
}

} // namespace

// In time, through the timer and the frame cycle: a player's ordinary click
// (the button held a tenth to a quarter of a second) steps once, a press
// held past the delay repeats every period while held. A frame waits for
// the timer's tick, so a screen runs at most 100 frames a second and the
// delay of 30 frames is at least 0.3 s, whatever the machine.
TEST(ScreenRunner, AnOrdinaryClickOnARepeatButtonStepsOnceAHeldOneRepeats) {
    struct Hold {
        int ticks;
        size_t clicks;   // 0: many, counted below
    };
    for (const Hold h : {Hold{10, 1}, Hold{18, 1}, Hold{25, 1}, Hold{29, 1}, Hold{100, 0}}) {
        SCOPED_TRACE(h.ticks);
        RunnerScreen s("wait 10\nmove 210 160\ndown\nwait " + std::to_string(h.ticks) +
                       "\nup\nwait 20\nclick 600 400 right\nwait 10\n");
        ScreenRun r = button_screen("repeat");
        r.build = build_repeat_screen;
        const int32_t frames_before = g_frame_counter;
        const int64_t ticks_before = plat::now_ticks();
        EXPECT_EQ(run_screen(r), 0);
        const size_t clicks = g_calls.size();
        if (h.clicks != 0) {
            EXPECT_EQ(clicks, h.clicks);
        } else {
            // The press, once more after the delay, then every period + 1
            // frames up to the release.
            const size_t repeats = 1 + (h.ticks - kRepeatDelay - 1) / (kRepeatPeriod + 1);
            EXPECT_GE(clicks, repeats) << "a held press repeats";
            EXPECT_LE(clicks, repeats + 2);
        }
        // 100 frames a second, never more: a frame a tick.
        EXPECT_LE(g_frame_counter - frames_before, plat::now_ticks() - ticks_before + 1);
    }
}
