/*
 * Runs the 100 Hz timer callback and holds the flags and counters it shares with the main flow,
 * all kept as fields of one record and exported as references to them. A waiting loop arms
 * g_tick_wanted and the callback answers with g_tick. Each unpaused tick counts animation and turn
 * ticks, steps the busy cursor and handles the H, F7 and F8 keys. Unless g_tick_hold is set, it
 * then raises the tick, keeps the frame rate, calls the game's tick callback and fades the race
 * sound. reset_timer_counters leaves g_race_sound_on alone; reset_timer_record restores it to 1 as
 * well.
 */
#include "engine/timer.h"

#include "engine/cursor.h"
#include "engine/engine_fade.h"
#include "engine/game_link.h"
#include "engine/help.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/screen_element.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/text_entry.h"
#include "platform/platform.h"

namespace {

// The default member values are the start-up state that reset_timer_record rebuilds.
struct TimerWords {
    int32_t timer_paused = 1;
    int32_t timer_busy = 0;
    int32_t tick_wanted = 0;
    int32_t tick = 0;
    int32_t tick_count = 0;
    int32_t anim_ticks = 0;
    int32_t turn_ticks = 0;
    int32_t frames_this_second = 0;
    int32_t frames_last_second = 0;
    int32_t tick_hold = 0;
    int32_t help_changed = 0;
    int32_t race_sound_on = 1;
};
TimerWords g_timer_record;

} // namespace

// Bound once to the record's fields, so assigning the whole record in reset_timer_record is seen
// through every one of these names.
int32_t& g_timer_paused = g_timer_record.timer_paused;
int32_t& g_timer_busy = g_timer_record.timer_busy;
int32_t& g_tick_wanted = g_timer_record.tick_wanted;
int32_t& g_tick = g_timer_record.tick;
int32_t& g_tick_count = g_timer_record.tick_count;
int32_t& g_anim_ticks = g_timer_record.anim_ticks;
int32_t& g_turn_ticks = g_timer_record.turn_ticks;
int32_t& g_frames_this_second = g_timer_record.frames_this_second;
int32_t& g_frames_last_second = g_timer_record.frames_last_second;
int32_t& g_tick_hold = g_timer_record.tick_hold;
int32_t& g_help_changed = g_timer_record.help_changed;
int32_t& g_race_sound_on = g_timer_record.race_sound_on;

void reset_timer_counters() {
    g_timer_paused = 1;
    g_timer_busy = g_tick_wanted = g_tick = 0;
    g_tick_count = g_anim_ticks = g_turn_ticks = 0;
    g_frames_this_second = g_frames_last_second = 0;
    g_tick_hold = g_help_changed = 0;
}

namespace {

// The busy shapes are frames base + 2 to base + 9.
constexpr int32_t kBusyFirstShape = 2;
constexpr int32_t kBusyShapeEnd = 10;   // base + 10 wraps back to base + 2

// Clears the mouse state, then steps element 0's frame and redraws it where it stands: base + 9
// steps to base + 10, which wraps to base + 2.
void animate_busy_cursor() {
    reset_mouse_state();
    ScreenElement& c = g_screen_elements[0];
    c.frame += 1;
    if (c.frame >= g_cursor_frame_base + kBusyShapeEnd) c.frame = g_cursor_frame_base + kBusyFirstShape;
    redraw_cursor_in_place();
}

// Each handled key clears g_last_key, so one press acts once rather than on every tick until the
// key changes.
void handle_hotkeys() {
    // H is left to the text entry while one is active.
    if (g_last_key == plat::key::H && g_text_entry_active == 0) {
        g_config.online_help = g_config.online_help ? 0 : 1;
        if (g_config.online_help)
            show_help_popup();
        else if (g_help_pointer_mode)
            end_help_pointer_mode();
        g_help_changed = 1;
        g_last_key = 0;
    }
    if (g_last_key == plat::key::F7 && g_sound_unavailable == 0) {
        g_config.sound_effects = g_config.sound_effects ? 0 : 1;
        g_last_key = 0;
    }
    if (g_last_key == plat::key::F8 && g_sound_unavailable == 0) {
        g_config.race_sound_effects = g_config.race_sound_effects ? 0 : 1;
        g_race_sound_on = g_config.race_sound_effects;
        // F8 also switches the engine fade with the setting and stops every channel.
        g_engine_fade.active = g_config.race_sound_effects;
        stop_all_channels();
        g_last_key = 0;
    }
}

} // namespace

void on_timer_tick() {
    // A paused timer only arms the request, so the first tick after unpausing raises g_tick.
    if (g_timer_paused) {
        g_tick_wanted = 1;
        return;
    }
    // A tick that arrives while one is still being handled is dropped, not queued.
    if (g_timer_busy) return;
    g_timer_busy = 1;

    ++g_anim_ticks;
    ++g_turn_ticks;
    if (g_cursor_enabled && g_left_held) ++g_left_held_ticks;
    if (g_cursor_busy_anim && g_cursor_enabled && !g_mouse_handler_busy && g_anim_ticks % 10 == 0)
        animate_busy_cursor();
    handle_hotkeys();
    // While held, only the counters, the cursor and the hotkeys run: g_tick is not raised, so
    // waiting loops keep waiting.
    if (g_tick_hold) {
        g_timer_busy = 0;
        return;
    }
    // g_tick is raised only when a wait has armed it.
    if (g_tick_wanted) g_tick = 1;
    ++g_tick_count;
    // Every 100 ticks, that is once a second at 100 Hz.
    if (g_tick_count % 100 == 0) {
        g_frames_last_second = g_frames_this_second;
        g_frames_this_second = 0;
    }
    call_service("game-callback", g_game_callbacks.on_timer_tick, "on_timer_tick", g_tick_count);
    // Every 10th tick, ten times a second.
    if (g_tick_count % 10 == 0) fade_race_sound();

    g_timer_busy = 0;
}

void start_game_timer() {
    g_timer_handle = plat::timer_register(on_timer_tick);
    // A negative handle means registration failed; the timer is then neither configured nor
    // started.
    if (g_timer_handle < 0) return;
    plat::timer_set_frequency(g_timer_handle, 100);
    plat::timer_start(g_timer_handle);
}

void stop_game_timer() {
    if (g_timer_handle >= 0) plat::timer_release(g_timer_handle);
    // Set to -1 either way, so a second call releases nothing.
    g_timer_handle = -1;
}

void reset_timer_record() { g_timer_record = TimerWords{}; }
