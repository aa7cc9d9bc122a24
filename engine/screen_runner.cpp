#include "engine/screen_runner.h"

#include <iterator>

#include "engine/behaviours.h"
#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/screen_loop_words.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"
#include "engine/text_entry.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "platform/platform.h"
#include "platform/trace.h"

int32_t* g_active_leave_flag = nullptr;
int32_t g_right_button_kept = 0;

namespace {

// Screens opened from screens nest no deeper than this; one more is a
// fault of the game (a screen opening itself without end).
constexpr int32_t kMaxScreenDepth = 16;

struct RunningScreen {
    const ScreenRun* run;
    int32_t* leave;
    int32_t* outer_leave;   // the leave flag that was active when it opened
    int32_t rebuild_due;    // a screen opened over it has returned
};

RunningScreen g_running[kMaxScreenDepth];
int32_t g_depth = 0;
int32_t g_simulation_steps = 0;

bool quitting() { return g_quit_requested != 0 || plat::quit_requested(); }

bool screen_ends(const int32_t* leave) { return g_screen_done != 0 || *leave != 0 || quitting(); }

// The frame's wait, ended by a quit as well (the orderly exit stops the
// timer, so a tick may never come).
void wait_for_frame(FrameWait wait) {
    // The frames run with the timer on, whatever a screen opened and closed
    // within this one left (it pauses for its build and its close).
    g_timer_paused = 0;
    if (wait == FrameWait::tick_unless_stepped && g_simulation_steps > 0) {
        plat::poll();
        return;
    }
    const uint8_t key = g_last_key;
    const bool by_key = wait == FrameWait::tick_or_key;
    g_tick_wanted = 1;
    if (by_key) g_tick = 0;
    while (!g_tick && !(by_key && g_last_key != key) && !quitting()) plat::pump();
    g_tick = 0;
    g_tick_wanted = 0;
}

void build_screen(const ScreenRun& s, bool again) {
    g_timer_paused = 1;
    start_screen_clean();
    g_screen_element_count = s.elements;
    void (*build)() = again && s.rebuild ? s.rebuild : s.build;
    if (build) build();
    // A screen whose builder left the cursor off could not be used: the
    // pointer would not follow the mouse.
    if (!g_cursor_enabled) redraw_mouse_cursor();
    g_timer_paused = 0;
}

// A screen opened over this one has returned: this one is built again at
// once, within the frame that opened the other, unless it is left too.
void rebuild_when_due(RunningScreen& self) {
    if (!self.rebuild_due || screen_ends(self.leave)) return;
    build_screen(*self.run, true);
    self.rebuild_due = 0;
    g_screen_action = self.run->code;
}

// Steps 1 to 10 of one frame; the screen's own work around the input pass.
void run_frame(RunningScreen& self) {
    const ScreenRun& s = *self.run;
    g_simulation_steps = 0;
    g_location_hit = s.location_zones ? hit_test_location_hotspots(g_location_hotspot_count) : 0;
    g_screen_request = hit_test_hotspots(s.zones);
    if (s.quick_icon && !ask_service("game-question", g_game_questions.panel_hidden, "panel_hidden", int32_t{0})) {
        const int32_t icon =
            !s.quick_icons_live || s.quick_icons_live() ? hit_test_status_panel_hotspots(kStatusPanelHotspotMax) : 0;
        if (icon != 0) s.quick_icon(icon);
        else g_shortcut_request = 0;
        rebuild_when_due(self);
        if (screen_ends(self.leave)) return;
    }
    run_frame_housekeeping(s.elements, s.location_zones ? g_global_element_count : 0);
    // A screen its work before the input pass ends leaves at once; one its
    // clicks end still finishes the frame: its work after the input pass
    // may act on the click (a load).
    if (s.before_input) {
        s.before_input();
        rebuild_when_due(self);
        if (screen_ends(self.leave)) return;
    }
    dispatch_element_input(s.elements, g_screen_request, g_location_hit, s.code);
    rebuild_when_due(self);
    if (s.after_input) {
        s.after_input();
        rebuild_when_due(self);
    }
    render_screen_elements(s.elements);
    wait_for_frame(s.wait);
    if (g_right_pressed && !g_right_button_kept) {
        if (s.right_button) s.right_button();
        else g_screen_done = 1;
    }
    ++g_frame_counter;
    ++g_frames_this_second;
    if (!s.holds_calendar) call_service("game-callback", g_game_callbacks.on_calendar_event, "on_calendar_event");
    if (!s.holds_global_checks) call_service("game-callback", g_game_callbacks.on_frame_end, "on_frame_end");
    if (s.after_frame && !screen_ends(self.leave)) {
        s.after_frame();
        rebuild_when_due(self);
    }
}

} // namespace

void start_screen_clean() {
    text_log::clear_text_log();
    for (int32_t i = 1; i < kScreenElementCount; ++i) reset_to_zero(g_screen_elements[i]);
    for (HotspotRect& h : g_screen_hotspots) h = HotspotRect{};
    g_capture_hotspot = 0;
    g_help_hotspot_count = 0;
    if (g_help_pointer_mode) end_help_pointer_mode();
    if (g_text_entry_active != 0) close_text_entry();
    reset_mouse_state();
    g_button_down = 0;
    g_input_lock = 0;
    g_list_picker_open = 0;
    g_list_refresh = 0;
    g_offer_field = 0;
    g_moving_marker = 0;
    g_last_key = 0;
    g_screen_request = 0;
    g_location_hit = 0;
    g_shortcut_request = 0;
    g_game_link.status_panel_shown = 0;
    g_screen_done = 0;
    g_next_screen = 0;
    g_right_button_kept = 0;
}

int32_t run_screen(const ScreenRun& s) {
    if (g_depth >= kMaxScreenDepth) plat::fatal("screens opened %d deep (%s)", g_depth + 1, s.name);
    int32_t own_leave = 0;
    int32_t* const leave = s.leave ? s.leave : &own_leave;
    *leave = 0;
    int32_t* const outer_leave = g_active_leave_flag;
    const int32_t outer_next = g_next_screen;
    auto* const outer_click = g_game_link.on_click;
    g_running[g_depth++] = RunningScreen{&s, leave, outer_leave, 0};
    RunningScreen& self = g_running[g_depth - 1];
    g_active_leave_flag = leave;
    if (s.on_click) g_game_link.on_click = s.on_click;
    plat::trace("screen", "open %s", s.name);
    build_screen(s, false);
    // A screen its build opened (a turn's card) is over before it shows.
    self.rebuild_due = 0;
    g_screen_action = s.code;
    while (!screen_ends(leave)) run_frame(self);
    g_timer_paused = 1;
    if (s.close) s.close();
    const int32_t next = g_next_screen;
    const bool left = *leave != 0;
    start_screen_clean();
    plat::trace("screen", "close %s next %d", s.name, next);

    --g_depth;
    g_active_leave_flag = outer_leave;
    g_next_screen = outer_next;
    g_game_link.on_click = outer_click;
    // Whatever it was opened from is left with it; a screen of the runner
    // that goes on is built again (and takes its action code back then).
    // g_screen_action keeps this screen's code meanwhile: the next screen of
    // a chain learns where it was opened from by it.
    if (left && outer_leave) *outer_leave = 1;
    else if (g_depth > 0) g_running[g_depth - 1].rebuild_due = 1;
    // The timer stays paused: whatever comes next builds first (the screen
    // it was opened from, or the next one), and starts its frames after.
    return next;
}

void end_screen(int32_t next) {
    g_next_screen = next;
    g_screen_done = 1;
}

void keep_right_button() {}

void note_simulation_steps(int32_t steps) {
    if (steps > 0) g_simulation_steps += steps;
}

int32_t running_screen_depth() { return g_depth; }

bool running_screen_takes_location() { return g_depth == 0 || g_running[g_depth - 1].run->location_zones != 0; }

bool leave_flag_reached(const int32_t* flag) {
    if (flag == nullptr) return false;
    if (g_active_leave_flag == flag) return true;
    for (int32_t i = 0; i < g_depth; ++i)
        if (g_running[i].leave == flag || g_running[i].outer_leave == flag) return true;
    return false;
}

void reset_screen_runner_words() {
    reset_to_zero(g_running);
    reset_to_zero(g_depth);
    reset_to_zero(g_simulation_steps);
}
