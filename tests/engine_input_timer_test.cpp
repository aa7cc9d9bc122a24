// The 100 Hz timer callback, its hotkeys, and the waits that pace the main
// flow to it.
#include <gtest/gtest.h>

#include "engine/cursor.h"
#include "engine/screen_element.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/text_entry.h"
#include "engine/timer.h"
#include "engine/waits.h"
#include "engine_input_support.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "engine/game_link.h"
#include "race/session_clock.h"
#include "world/game_clock.h"

namespace {

void run_ticks(int n) {
    for (int i = 0; i < n; ++i) on_timer_tick();
}

int g_other_ticks = 0;
void on_other_tick() { ++g_other_ticks; }

// Ticks of the game timer during one second of virtual time.
int32_t game_ticks_in_a_second() {
    const int32_t before = g_tick_count;
    plat::wait_until(plat::now_ns() + 100 * plat::kNsPerTick);
    return g_tick_count - before;
}

} // namespace

TEST(TimerTick, PausedTimerOnlyArmsTheTick) {
    reset_timer_counters();
    g_timer_paused = 1;
    g_tick_wanted = 0;
    g_last_key = plat::key::F7;
    const int32_t sound = g_config.sound_effects;
    run_ticks(5);
    EXPECT_EQ(g_tick_wanted, 1);
    EXPECT_EQ(g_tick, 0);
    EXPECT_EQ(g_tick_count, 0);
    EXPECT_EQ(g_turn_ticks, 0);
    EXPECT_EQ(g_config.sound_effects, sound) << "no hotkeys while paused";
    EXPECT_EQ(g_last_key, plat::key::F7);
}

TEST(TimerTick, CountersTickAndOncePerSecondSnapshot) {
    reset_timer_counters();
    g_timer_paused = 0;
    g_tick_wanted = 0;
    run_ticks(99);
    EXPECT_EQ(g_tick, 0) << "no tick unless a loop waits for one";
    EXPECT_EQ(g_tick_count, 99);
    EXPECT_EQ(g_anim_ticks, 99);
    EXPECT_EQ(g_turn_ticks, 99);
    g_frames_this_second = 37;
    g_tick_wanted = 1;
    run_ticks(1);
    EXPECT_EQ(g_tick, 1);
    EXPECT_EQ(g_frames_last_second, 37);
    EXPECT_EQ(g_frames_this_second, 0);

    // The held left button counts only while the cursor is enabled.
    g_left_held = 1;
    g_left_held_ticks = 0;
    g_cursor_enabled = 0;
    run_ticks(3);
    EXPECT_EQ(g_left_held_ticks, 0);
    g_cursor_enabled = 1;
    run_ticks(3);
    EXPECT_EQ(g_left_held_ticks, 3);
}

TEST(TimerTick, SessionClocksAndTickHold) {
    reset_timer_counters();
    g_timer_paused = 0;
    g_session_clock_running = 1;
    g_date.time_of_day = 1000;
    g_session_time_left = 360000;
    g_session_timer = 1;
    run_ticks(10);
    EXPECT_EQ(g_date.time_of_day, 1010);
    EXPECT_EQ(g_session_elapsed, 10);
    EXPECT_EQ(g_session_timer, 11);
    EXPECT_EQ(g_race_timer, 10);
    EXPECT_EQ(g_session_time_left, 359990);

    // While the 3D view loads its scenery: hotkeys only, no tick and no clocks.
    g_tick_hold = 1;
    g_tick_wanted = 1;
    g_tick = 0;
    g_last_key = plat::key::F7;
    const int32_t sound = g_config.sound_effects;
    run_ticks(10);
    EXPECT_EQ(g_tick, 0);
    EXPECT_EQ(g_tick_count, 10);
    EXPECT_EQ(g_date.time_of_day, 1010);
    EXPECT_EQ(g_turn_ticks, 20);
    EXPECT_NE(g_config.sound_effects, sound);
    EXPECT_EQ(g_timer_busy, 0);
    // The session clock stops again: a later case's session runs its own.
    g_session_clock_running = 0;
    g_tick_hold = 0;
}

TEST(TimerTick, HotkeysToggleTheirSettingsAndTakeTheKey) {
    reset_timer_counters();
    g_timer_paused = 0;
    g_config = {1, 1, 1, 1, 161, 0, 2};

    g_last_key = plat::key::F7;
    on_timer_tick();
    EXPECT_EQ(g_config.sound_effects, 0);
    EXPECT_EQ(g_last_key, 0);

    g_last_key = plat::key::F8;
    on_timer_tick();
    EXPECT_EQ(g_config.race_sound_effects, 0);
    EXPECT_EQ(g_race_sound_on, 0);
    EXPECT_EQ(g_last_key, 0);

    // H goes to a text entry that has the keyboard.
    g_text_entry_active = 1;
    g_last_key = plat::key::H;
    on_timer_tick();
    EXPECT_EQ(g_config.online_help, 0);
    EXPECT_EQ(g_last_key, plat::key::H);
    g_text_entry_active = 0;
    on_timer_tick();
    EXPECT_EQ(g_config.online_help, 1);
    EXPECT_EQ(g_help_changed, 1);
    EXPECT_EQ(g_last_key, 0);

    // Without a sound driver F7 and F8 do nothing.
    g_sound_unavailable = 1;
    g_last_key = plat::key::F7;
    on_timer_tick();
    EXPECT_EQ(g_config.sound_effects, 0);
    EXPECT_EQ(g_last_key, plat::key::F7);
    g_last_key = plat::key::F8;
    on_timer_tick();
    EXPECT_EQ(g_config.race_sound_effects, 0);
    g_sound_unavailable = 0;
}

TEST(TimerTick, HeldHotkeysToggleOnce) {
    reset_timer_counters();
    HeadlessPlatform platform(false, "wait 10\nkeydown H\nwait 5\nkeydown F7\nwait 300\nkeyup F7\nkeyup H\nwait 20\n");
    g_config = {1, 1, 1, 1, 161, 0, 2};
    hook_keyboard_interrupt();
    start_game_timer();
    g_timer_paused = 0;
    plat::wait_until(400 * plat::kNsPerTick);
    EXPECT_EQ(g_config.online_help, 1);
    EXPECT_EQ(g_config.sound_effects, 0);
    // Both keys were taken; their releases belong to no last key.
    EXPECT_EQ(g_last_key, 0);
    stop_game_timer();
    unhook_keyboard_interrupt();
}

TEST(TimerTick, BusyCursorAnimatesEightShapesAtTenASecond) {
    reset_timer_counters();
    InputScreen screen;
    g_cursor_frame_base = 9;
    show_busy_cursor();
    g_timer_paused = 0;
    g_anim_ticks = 0;
    std::vector<int32_t> frames;
    for (int i = 0; i < 100; ++i) {
        on_timer_tick();
        if (g_anim_ticks % 10 == 0) frames.push_back(g_screen_elements[0].frame);
    }
    const std::vector<int32_t> expected = {11, 12, 13, 14, 15, 16, 17, 18, 11, 12};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(g_cursor_enabled, 1);
    // Not while the main flow owns the screen.
    g_cursor_enabled = 0;
    run_ticks(10);
    EXPECT_EQ(g_screen_elements[0].frame, 12);
    g_cursor_frame_base = 0;
}

TEST(GameTimer, SetTimerRateActsOnTheGameTimerUntilTheKitShutsDown) {
    HeadlessPlatform platform;
    snd::startup();
    g_timer_paused = 0;
    start_game_timer();
    ASSERT_GE(g_timer_handle, 0) << "the rate routine finds the game timer by this word";
    EXPECT_NEAR(game_ticks_in_a_second(), 100, 1);
    set_timer_rate(200);
    EXPECT_NEAR(game_ticks_in_a_second(), 200, 1);

    // The kit's shutdown releases the game timer and forgets its handle: a
    // timer registered afterwards (it may get the same id) keeps its rate.
    shutdown_sound();
    EXPECT_EQ(g_timer_handle, -1);
    g_other_ticks = 0;
    const int other = plat::timer_register(on_other_tick);
    ASSERT_GE(other, 0);
    plat::timer_set_frequency(other, 10);
    plat::timer_start(other);
    set_timer_rate(1000);
    plat::wait_until(plat::now_ns() + 100 * plat::kNsPerTick);
    EXPECT_NEAR(g_other_ticks, 10, 1);
    plat::timer_release(other);

    // Started again (the sound restart after a film), the rate acts again.
    start_game_timer();
    set_timer_rate(50);
    EXPECT_NEAR(game_ticks_in_a_second(), 50, 1);
    stop_game_timer();
    EXPECT_EQ(g_timer_handle, -1);
}

TEST(Waits, TickWaitsPumpAndReturnAtTheNextTick) {
    HeadlessPlatform platform;
    start_game_timer();
    g_timer_paused = 0;
    const int64_t start = plat::now_ticks();
    wait_timer_tick();
    EXPECT_EQ(g_tick, 0);
    EXPECT_EQ(g_tick_wanted, 0);
    EXPECT_LE(plat::now_ticks() - start, 1);
    for (int i = 0; i < 99; ++i) wait_timer_tick();
    EXPECT_NEAR(static_cast<double>(plat::now_ticks() - start), 100.0, 1.0);

    // A paused timer keeps the tick armed, so the first wait after
    // resuming returns at once.
    g_timer_paused = 1;
    plat::wait_until(plat::now_ns() + 5 * plat::kNsPerTick);
    g_timer_paused = 0;
    EXPECT_EQ(g_tick_wanted, 1);
    g_tick_wanted = 1;
    g_tick = 1;
    wait_armed_timer_tick();
    EXPECT_EQ(g_tick, 0);

    // A loop that armed the wait once before its first frame waits frame
    // after frame: each wait comes back at the next tick.
    const int64_t armed_from = plat::now_ticks();
    for (int i = 0; i < 3; ++i) wait_armed_timer_tick();
    EXPECT_EQ(g_tick_wanted, 0);
    EXPECT_NEAR(static_cast<double>(plat::now_ticks() - armed_from), 3.0, 1.0);
    stop_game_timer();
}

TEST(Waits, KeyAndClickWaits) {
    HeadlessPlatform platform(false, "wait 50\nkey A\nwait 30\nclick 10 10\n");
    hook_keyboard_interrupt();
    set_mouse_range(640, 480);
    install_mouse_handler();
    start_game_timer();
    g_timer_paused = 1;   // no tick ever comes: only the key ends the wait
    wait_tick_or_key();
    EXPECT_EQ(g_last_key, 0x1E);
    EXPECT_NEAR(static_cast<double>(plat::now_ticks()), 50.0, 1.0);
    wait_left_click();
    EXPECT_EQ(g_left_pressed, 1);
    // The key's press and release take a tick each before the wait of 30.
    EXPECT_NEAR(static_cast<double>(plat::now_ticks()), 82.0, 1.0);
    stop_game_timer();
    stop_input();
}
