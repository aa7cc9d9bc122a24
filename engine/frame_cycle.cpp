/*
 * Keeps the per-frame control words in one record that is exposed through reference globals, so
 * that a single assignment resets them all. It sends element messages through each element's
 * behaviour pointer, dispatches the input pass, redraws dirty elements and ends the frame.
 * run_screen_frame shows the order the steps need: hotspot hits first, because the input dispatch
 * reads the hits they leave, then housekeeping, input, render and finish_frame.
 */
#include "engine/frame_cycle.h"

#include "engine/cd_audio.h"
#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/game_link.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/waits.h"

namespace {

// One record so that reset_frame_cycle_record zeroes every word with one assignment.
struct FrameCycleWords {
    int32_t screen_done = 0;
    int32_t screen_action = 0;
    int32_t next_screen = 0;
    int32_t frame_counter = 0;
    int32_t screen_element_count = 0;
    int32_t screen_request = 0;
    int32_t shortcut_request = 0;
    int32_t location_hit = 0;
    int32_t button_down = 0;
    int32_t input_lock = 0;
};
FrameCycleWords g_frame_cycle_record;

} // namespace

// These references are bound to the record's members once; assigning the record later changes the
// values seen through them and leaves the bindings in place.
int32_t& g_screen_done = g_frame_cycle_record.screen_done;
int32_t& g_screen_action = g_frame_cycle_record.screen_action;
int32_t& g_next_screen = g_frame_cycle_record.next_screen;
int32_t& g_frame_counter = g_frame_cycle_record.frame_counter;
int32_t& g_screen_element_count = g_frame_cycle_record.screen_element_count;
int32_t& g_screen_request = g_frame_cycle_record.screen_request;
int32_t& g_shortcut_request = g_frame_cycle_record.shortcut_request;
int32_t& g_location_hit = g_frame_cycle_record.location_hit;
int32_t& g_button_down = g_frame_cycle_record.button_down;
int32_t& g_input_lock = g_frame_cycle_record.input_lock;

namespace {

// During screen building only location elements 1..9 are redrawn.
constexpr int32_t kBuildRedrawGlobals = 9;

// The behaviour reads which message it is answering from g_element_message, which is set just
// before the call; elements with marker kHiddenNoMessages or no behaviour get nothing.
void send_message(ScreenElement& e, int32_t message, int32_t hit, int32_t action) {
    if (e.hidden == kHiddenNoMessages || e.behaviour == nullptr) return;
    g_element_message = message;
    e.behaviour(&e, hit, action);
}

// The range from..to is inclusive.
void draw_dirty(ScreenElement* list, int32_t from, int32_t to) {
    for (int32_t i = from; i <= to; ++i)
        if (list[i].dirty) send_draw_message(list[i]);
}

} // namespace

void send_input_message(ScreenElement& e, int32_t hit, int32_t action) { send_message(e, kElementInput, hit, action); }
void send_erase_message(ScreenElement& e) { send_message(e, kElementErase, 0, 0); }
void send_present_message(ScreenElement& e) { send_message(e, kElementPresent, 0, 0); }

void send_draw_message(ScreenElement& e) {
    // Markers above 98 are skipped here, before send_message's own check, so they are never drawn.
    if (e.hidden > 98) return;
    // What the element draws belongs inside its rectangle (the text check).
    const text_log::ElementScope texts(e);
    send_message(e, kElementDraw, 0, 0);
}

void run_frame_housekeeping(int32_t n_screen, int32_t n_global) {
    // The tick count keeps its remainder: with a period of 1000, 1250 becomes 250, and the replay
    // check runs.
    if (g_cd_music_period > 0 && g_tick_count > g_cd_music_period) {
        g_tick_count %= g_cd_music_period;
        replay_cd_track_when_done();
    }
    if (g_config.online_help) {
        help_noop();
        tell_damaged_help_file();
        show_help_popup();
    }
    if (g_pending_speech != 0) service_announcement_queue();
    // The dirty flags are not cleared here but after the render's present
    // pass: a mark made after the render (by the calendar handler, the
    // global checks or a screen's late work) would otherwise be dropped
    // before it was ever drawn.
    (void)n_screen;
    (void)n_global;
}

void dispatch_element_input(int32_t n_screen, int32_t screen_hit, int32_t location_hit, int32_t action) {
    // The snapshot is taken before any behaviour runs, so every behaviour in this pass sees the
    // same button state.
    g_button_down = g_left_pressed;
    // Bounded by both n_screen and the array size; slot 0 is never sent a message.
    for (int32_t i = 1; i <= n_screen && i < kScreenElementCount; ++i)
        send_input_message(g_screen_elements[i], screen_hit, action);
    for (int32_t i = 1; i <= g_global_element_count && i < kGlobalElementCount; ++i)
        send_input_message(g_global_elements[i], location_hit, 0);
    run_turn_timer(0);
    // A button still held after the pass sets the lock for the next frame.
    g_input_lock = g_left_held ? 1 : 0;
}

void clear_all_element_dirty_flags() {
    // Starts at 1, matching the slots that the dispatch and redraw loops use.
    for (int32_t i = 1; i < kScreenElementCount; ++i) g_screen_elements[i].dirty = 0;
    for (int32_t i = 1; i < kGlobalElementCount; ++i) g_global_elements[i].dirty = 0;
}

void mark_location_elements_dirty(int32_t n) {
    for (int32_t i = 1; i <= n && i < kGlobalElementCount; ++i) {
        ScreenElement& e = g_global_elements[i];
        if (element_has_behaviour(e, kBehaviourClickArea) || e.hidden == kHiddenNoMessages) continue;
        e.dirty = 1;
    }
}

void redraw_all_dirty_elements(int32_t n) {
    draw_dirty(g_global_elements, 1, kBuildRedrawGlobals);
    redraw_dirty_screen_elements(n);
}

void redraw_dirty_screen_elements(int32_t n) {
    // n is clamped to the last valid slot, kScreenElementCount - 1.
    draw_dirty(g_screen_elements, 1, n < kScreenElementCount ? n : kScreenElementCount - 1);
    if (g_turn_bar_shown) draw_turn_bar();
}

void hit_test_frame_hotspots(int32_t zone_count, int32_t no_panel, void (*open_quick_icon)(int32_t icon)) {
    g_location_hit = hit_test_location_hotspots(g_location_hotspot_count);
    g_screen_request = hit_test_hotspots(zone_count);
    // When the question answers nonzero or no_panel is set, the function returns with
    // g_shortcut_request unchanged.
    if (ask_service("game-question", g_game_questions.panel_hidden, "panel_hidden", int32_t{0}) || no_panel) return;
    const int32_t icon = hit_test_status_panel_hotspots(kStatusPanelHotspotMax);
    if (icon != 0) {
        if (open_quick_icon) open_quick_icon(icon);
    } else {
        g_shortcut_request = 0;
    }
}

void finish_frame() {
    wait_timer_tick();
    // The right button only sets the flag; the counter and both callbacks still run this frame.
    if (g_right_pressed) g_screen_done = 1;
    ++g_frame_counter;
    call_service("game-callback", g_game_callbacks.on_calendar_event, "on_calendar_event");
    call_service("game-callback", g_game_callbacks.on_frame_end, "on_frame_end");
}

void run_screen_frame(int32_t n_screen, int32_t zone_count, int32_t action) {
    hit_test_frame_hotspots(zone_count, 0, nullptr);
    run_frame_housekeeping(n_screen, g_global_element_count);
    dispatch_element_input(n_screen, g_screen_request, g_location_hit, action);
    render_screen_elements(n_screen);
    finish_frame();
}

// A value-initialised record sets every word back to 0.
void reset_frame_cycle_record() { g_frame_cycle_record = FrameCycleWords{}; }
