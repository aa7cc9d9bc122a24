#include "screens/hub_runner.h"

#include "content/resources.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "screens/headquarters_hub.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_blocks.h"

namespace {


void leave_hub(HubSide side, int32_t fade_a, int32_t fade_b) {
    if (side == HubSide::headquarters) leave_headquarters_hub(fade_a, fade_b);
    else leave_running_hub(fade_a, fade_b);
}

void build_hub(HubSide side, int32_t redraw) {
    if (side == HubSide::headquarters) build_headquarters_hub(redraw);
    else build_running_hub(redraw);
}

int32_t hub_redraw(HubRedraw rule) {
    switch (rule) {
    case HubRedraw::always: return 1;
    case HubRedraw::without_follow_on: return g_next_screen == 0 ? 1 : 0;
    case HubRedraw::without_follow_on_or_turn_end: return g_next_screen == 0 && !turn_is_ending() ? 1 : 0;
    case HubRedraw::without_follow_on_or_new_turn: return g_next_screen == 0 && g_turn_start_pending == 0 ? 1 : 0;
    }
    return 1;
}

bool screen_runs(const int32_t* hub_done) {
    return !g_screen_done && !g_quit_requested && !plat::quit_requested() && !(hub_done && *hub_done);
}

// Steps 1 to 3 of a frame: the hit tests, the housekeeping, the element input.
void begin_frame(const HubScreenSpec& s, int32_t code) {
    const bool own_hub = s.side == HubSide::callbacks;
    g_location_hit = hit_test_location_hotspots(own_hub ? g_location_hotspot_count : 0);
    g_screen_request = hit_test_hotspots(s.hotspot_count);
    run_frame_housekeeping(s.element_count, own_hub ? g_global_element_count : 0);
    dispatch_element_input(s.element_count, g_screen_request, g_location_hit, code);
}

void wait_frame(TickWait wait) {
    if (wait == TickWait::tick_or_key) wait_tick_or_key();
    else wait_timer_tick();
    ++g_frame_counter;
}

// Runs the screen's frames; the offer screens pass no events and no right button.
void run_frames(const HubScreenSpec& s, int32_t code, bool offer) {
    const int32_t* hub_done = g_active_leave_flag;
    const int32_t location = s.side == HubSide::headquarters ? kAtHeadquarters : g_location_mode;
    while (screen_runs(hub_done)) {
        begin_frame(s, code);
        if (s.frame_step) s.frame_step();
        render_screen_elements(s.element_count);
        if (offer) {
            check_global_events();
            wait_frame(s.wait);
            continue;
        }
        wait_frame(s.wait);
        if (!s.right_button_last && g_right_pressed && !g_right_button_kept) g_screen_done = 1;
        if (g_pending_event) handle_calendar_event(location);
        check_global_events();
        if (s.right_button_last && g_right_pressed) g_screen_done = 1;
    }
}

} // namespace

int32_t g_previous_action = 0;
int32_t g_right_button_kept = 0;

bool turn_is_ending() { return g_turn_signal != 0; }

int32_t run_hub_screen(const HubScreenSpec& s, uint32_t picture, int32_t code) {
    g_right_button_kept = 0;
    g_screen_action = code;
    g_screen_done = 0;
    g_next_screen = 0;
    leave_hub(s.side, 0, g_sub_screen_open ? 0 : 1);
    g_timer_paused = 1;
    s.build(picture, s.element_count);
    if (!g_sub_screen_open) {
        load_palette(g_current_palette, kMainResourceFile, s.palette ? s.palette : rsc::common_office_palette);
        fade_in_palette(kScreenFadeStep);
        g_sub_screen_open = 1;
    }
    g_timer_paused = 0;
    run_frames(s, code, false);
    g_right_button_kept = 0;
    g_timer_paused = 1;
    s.close(picture);
    reset_mouse_state();
    const int32_t* hub_done = g_active_leave_flag;
    build_hub(s.side, hub_done && *hub_done ? 0 : hub_redraw(s.redraw));
    g_timer_paused = 0;
    return g_next_screen;
}

int32_t run_offer_screen(const HubScreenSpec& s, uint32_t picture, int32_t code) {
    g_previous_action = g_screen_action;
    g_screen_action = code;
    g_screen_done = 0;
    g_next_screen = 0;
    leave_hub(s.side, 1, 0);
    g_timer_paused = 1;
    s.build(picture, s.element_count);
    load_palette(g_current_palette, kMainResourceFile, s.palette ? s.palette : rsc::offer_screens_palette);
    fade_in_palette(kScreenFadeStep);
    g_timer_paused = 0;
    run_frames(s, code, true);
    g_timer_paused = 1;
    s.close(picture);
    // The hub or the next screen loads its own palette again.
    g_sub_screen_open = 0;
    reset_mouse_state();
    const int32_t* hub_done = g_active_leave_flag;
    build_hub(s.side, hub_done && *hub_done ? 0 : hub_redraw(s.redraw));
    g_timer_paused = 0;
    return g_next_screen;
}
