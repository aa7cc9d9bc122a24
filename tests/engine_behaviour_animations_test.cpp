// Animations frame by frame: the frames shown, when they step, when they
// stop, and what a triggered run does at its end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine_behaviour_support.h"
#include "engine/game_link.h"
#include "race/pit_crew.h"

namespace {

// The frames an element shows, one entry per change, over n bench frames.
std::vector<int32_t> frames_shown(BehaviourBench& bench, const ScreenElement& e, int n, bool down = false) {
    std::vector<int32_t> shown;
    for (int i = 0; i < n; ++i) {
        const int32_t before = e.frame;
        bench.frame(600, 470, down);
        if (e.frame != before) shown.push_back(e.frame);
    }
    return shown;
}

} // namespace

TEST(ElementBehaviours, TriggeredAnimationsRunTheirFrameSequences) {
    struct RunCase {
        const char* name;
        int32_t frames, period, repeats, restart, end, rest, reverse;
        std::vector<int32_t> shown;   // the frames of one run, the rest frame last
        int32_t direction_after;      // p6 after the run
    };
    const RunCase cases[] = {
        {"repeats twice, then to the end", 8, 2, 2, 3, 6, 1, 0, {2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 6, 7, 8, 1}, -1},
        {"through all frames", 5, 1, 0, 0, 0, 0, 0, {2, 3, 4, 5}, -1},   // rests on the last frame
        // Repeats 0 with a restart frame: the restart counts as none, and the
        // run never leaves the set.
        {"repeats 0 with a restart frame", 5, 1, 0, 3, 0, 2, 0, {2, 3, 4, 5, 2}, -1},
        {"backwards, repeats once", 8, 1, 1, 3, 6, 0, 1, {7, 6, 5, 4, 6, 5, 4, 3, 2, 1}, 1},
        {"backwards through all frames", 5, 1, 0, 0, 0, 0, 1, {4, 3, 2, 1}, 1},
        {"the fixed swing", 8, 3, -2, 0, 0, 0, 0, {6}, 1},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviourBench bench;
        ScreenElement& e = g_screen_elements[1];
        build_element(e, 100, 100, 10, 10, c.frames, 0);
        make_triggered_animation(e, c.period, c.repeats, c.restart, c.end, c.rest, c.reverse);
        g_crew_animations_idle = 0;
        bench.frame(600, 470, false);   // not started: still
        const int32_t start = e.frame;
        e.value = 1;                    // the screen starts it
        const int n = 4 * c.period * static_cast<int>(c.shown.size() + 4);
        std::vector<int32_t> shown;
        int32_t last_step = -1;
        bool even_pace = true;
        for (int i = 0; i < n; ++i) {
            const int32_t before = e.frame;
            bench.frame(600, 470, false);
            if (e.frame == before && e.value != 0) continue;
            if (e.frame == before) break;
            if (last_step >= 0 && bench.frame_number - last_step != c.period) even_pace = false;
            last_step = bench.frame_number;
            shown.push_back(e.frame);
            if (e.frame < 1 || e.frame > c.frames) break;
        }
        // A run that ends on its own last frame shows no change at its end.
        if (shown.size() + 1 == c.shown.size() && c.shown.back() == shown.back()) shown.push_back(shown.back());
        EXPECT_EQ(shown, c.shown) << "from frame " << start;
        EXPECT_TRUE(even_pace);
        EXPECT_EQ(e.value, 0);
        EXPECT_EQ(e.param[5], c.direction_after);
        EXPECT_EQ(g_crew_animations_idle, 1);   // the end was reported
        const int32_t rested = e.frame;
        frames_shown(bench, e, 10);
        EXPECT_EQ(e.frame, rested);
    }
}

TEST(ElementBehaviours, TriggeredAnimationFreezesWhileTheButtonIsHeldAndMarksItsCompanions) {
    BehaviourBench bench;
    bench.screen_count = 3;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 100, 100, 10, 10, 8, 0);
    make_triggered_animation(e, 1, 0, 0, 0, 0, 0);
    e.refresh[0] = 3;
    e.refresh[1] = 0;
    build_element(g_screen_elements[3], 200, 100, 10, 10, 1, 0);
    e.value = 1;
    // The first press frame still steps (the lock is set after it); the held
    // button then freezes it.
    EXPECT_EQ(frames_shown(bench, e, 4, true), (std::vector<int32_t>{2}));
    bench.frame(600, 470, false);   // the release frame is still locked
    const int32_t cursor_dirty = g_screen_elements[0].dirty;
    g_left_pressed = g_left_held = 0;
    dispatch_element_input(3, 0, 0, kBenchAction);
    EXPECT_EQ(e.frame, 3);
    EXPECT_EQ(g_screen_elements[3].dirty, 1);
    EXPECT_EQ(g_screen_elements[0].dirty, cursor_dirty);   // the cursor keeps its own flag
}

TEST(ElementBehaviours, PlainAndRandomAnimationsAndBlinkingElementsKeepTheirPace) {
    {
        BehaviourBench bench;
        ScreenElement& e = g_screen_elements[1];
        build_element(e, 100, 100, 10, 10, 4, 0);
        make_animation(e, 4, 3);   // a step every third frame, looping
        EXPECT_EQ(frames_shown(bench, e, 18), (std::vector<int32_t>{2, 3, 4, 1, 2, 3}));
    }
    {
        // One-shot: stays on its last frame, and hands over to element 2.
        BehaviourBench bench;
        bench.screen_count = 2;
        ScreenElement& e = g_screen_elements[1];
        build_element(e, 100, 100, 10, 10, 3, 0);
        make_animation(e, 3, 1);
        e.param[0] = kOneShotAnimation;
        e.param[1] = 2;
        ScreenElement& next = g_screen_elements[2];
        build_element(next, 200, 100, 10, 10, 16, 0);
        EXPECT_EQ(frames_shown(bench, e, 6), (std::vector<int32_t>{2, 3}));
        EXPECT_EQ(next.frame_count, 16);
        EXPECT_EQ(next.value, 6);
        EXPECT_EQ(next.param[0], kOneShotAnimation);
        g_left_pressed = g_left_held = 0;
        dispatch_element_input(2, 0, 0, kBenchAction);
        EXPECT_EQ(e.dirty, 1);   // a one-shot is redrawn every frame
    }
    {
        BehaviourBench bench;
        ScreenElement& e = g_screen_elements[1];
        build_element(e, 100, 100, 10, 10, 6, 0);
        make_random_animation(e, 6, 2);
        e.value = 0;
        std::vector<int> picks;
        for (int i = 0; i < 30; ++i) {
            const int32_t countdown = e.value;
            bench.frame(600, 470, false);
            if (countdown == 0) {
                picks.push_back(i);
                EXPECT_GE(e.frame, 1);
                EXPECT_LE(e.frame, 6);
            }
        }
        EXPECT_EQ(picks, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27}));
    }
    {
        BehaviourBench bench;
        ScreenElement& e = g_screen_elements[1];
        build_element(e, 100, 100, 10, 10, 1, 0);
        make_blinking_element(e, 1);
        e.param[2] = 3;   // period
        std::vector<int32_t> visible;
        for (int i = 0; i < 12; ++i) {
            bench.frame(600, 470, false);
            visible.push_back(e.param[0]);
        }
        EXPECT_EQ(visible, (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
        e.value = 0;   // switched off: hidden once, for good
        bench.frame(600, 470, false);
        EXPECT_EQ(e.param[0], 0);
        EXPECT_EQ(e.param[1], 0);
    }
}
