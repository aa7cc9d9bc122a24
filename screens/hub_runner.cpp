#include "screens/hub_runner.h"

#include "content/resources.h"
#include "engine/fades.h"
#include "engine/palette.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/state_reset.h"
#include "engine/timer.h"
#include "screens/headquarters_hub.h"
#include "screens/location_loops.h"
#include "screens/screens_state_reset.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/player_blocks.h"

namespace {

// The hub screen running now; a hub screen opened from one puts the outer
// one back when it returns, before the runner builds that one again.
struct HubScreenRun {
    const HubScreenPlan* plan;
    uint32_t picture;
    int32_t code;
    bool offer;
};
HubScreenRun g_hub_run{};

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

uint32_t hub_screen_palette() {
    const HubScreenPlan& s = *g_hub_run.plan;
    if (s.palette) return s.palette;
    return g_hub_run.offer ? rsc::offer_screens_palette : rsc::common_office_palette;
}

void fade_in_hub_screen_palette() {
    load_palette(g_current_palette, kMainResourceFile, hub_screen_palette());
    fade_in_palette(kScreenFadeStep);
}

void build_hub_screen() {
    const HubScreenPlan& s = *g_hub_run.plan;
    s.build(g_hub_run.picture, s.element_count);
    if (g_hub_run.offer) {
        fade_in_hub_screen_palette();
    } else if (!g_sub_screen_open) {
        fade_in_hub_screen_palette();
        g_sub_screen_open = 1;
    }
}

// Back from a screen opened over it: its palette comes in again, whatever
// the other screen showed.
void rebuild_hub_screen() {
    const HubScreenPlan& s = *g_hub_run.plan;
    s.build(g_hub_run.picture, s.element_count);
    fade_in_hub_screen_palette();
}

void step_hub_screen() {
    if (g_hub_run.plan->frame_step) g_hub_run.plan->frame_step();
}

void close_hub_screen() {
    g_hub_run.plan->close(g_hub_run.picture);
    // The hub or the next screen loads its own palette again.
    if (g_hub_run.offer) g_sub_screen_open = 0;
}

// The screen over the taken-down hub. A hub that runs as a screen of the
// runner is built again by it when the chain of screens is over; one
// outside it (the race weekend's) is built here, painted by the screen's rule.
int32_t run_over_hub(const HubScreenPlan& s, uint32_t picture, int32_t code, bool offer) {
    const HubScreenRun outer = g_hub_run;
    g_hub_run = HubScreenRun{&s, picture, code, offer};
    ScreenRun run = make_hub_screen_run(s, code);
    run.build = build_hub_screen;
    run.rebuild = rebuild_hub_screen;
    run.after_input = step_hub_screen;
    run.close = close_hub_screen;
    if (s.right_button) run.right_button = s.right_button;
    if (s.holds_events) run.holds_calendar = run.holds_global_checks = 1;
    if (offer) {
        // Only the screens' own buttons end them.
        run.right_button = keep_right_button;
        run.holds_calendar = 1;
    }
    const int32_t next = run_screen(run);
    g_hub_run = outer;
    if (running_screen_depth() == 0) {
        const int32_t saved_next = g_next_screen;
        g_next_screen = next;
        g_timer_paused = 1;
        const int32_t* hub_done = g_active_leave_flag;
        build_hub(s.side, hub_done && *hub_done ? 0 : hub_redraw(s.redraw));
        g_timer_paused = 0;
        g_next_screen = saved_next;
    }
    return next;
}

} // namespace

int32_t g_previous_action = 0;

ScreenRun make_hub_screen_run(const HubScreenPlan& s, int32_t code) {
    ScreenRun r;
    r.name = s.name;
    r.code = code;
    r.elements = s.element_count;
    r.zones = s.hotspot_count;
    r.wait = s.wait == TickWait::tick_or_key ? FrameWait::tick_or_key : FrameWait::tick;
    r.location_zones = s.side == HubSide::callbacks ? 1 : 0;
    return r;
}

bool turn_is_ending() { return g_turn_signal != 0; }

int32_t run_hub_screen(const HubScreenPlan& s, uint32_t picture, int32_t code) {
    leave_hub(s.side, 0, g_sub_screen_open ? 0 : 1);
    return run_over_hub(s, picture, code, false);
}

int32_t run_offer_screen(const HubScreenPlan& s, uint32_t picture, int32_t code) {
    g_previous_action = g_screen_action;
    leave_hub(s.side, 1, 0);
    return run_over_hub(s, picture, code, true);
}

void reset_hub_runner_words() {
    reset_to_zero(g_hub_run);
    reset_bank_runner_words();
}
