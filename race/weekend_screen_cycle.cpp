/*
 * Shared steps of the weekend's screens: a screen is opened over black with the timer paused, its
 * showing elements are marked, then drawn, presented and faded in. The running screen is ended
 * once the weekend, or also its session, ends. Step counts are noted only at full speed.
 */
#include "race/weekend_screen_cycle.h"

#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/state_reset.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "race/race_session.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/hot_seat.h"

namespace {

// Row 396 lies 18 rows above the panel bar's top row 414.
constexpr int32_t kTurnBarOverPanelBarY = 396, kTurnBarHomeY = 458;
// The fastest speed runs ten steps a frame.
constexpr int32_t kFullSpeedSteps = 10;

} // namespace

void lift_turn_bar(bool above_panel_bar) {
    if (g_human_player_count <= 1) return;
    place_turn_bar(g_turn_bar_element.x, above_panel_bar ? kTurnBarOverPanelBarY : kTurnBarHomeY);
}

// The palette goes black before the new one loads, so nothing shows in it until the fade-in.
void open_weekend_screen(uint32_t palette) {
    set_black_palette();
    g_timer_paused = 1;
    reset_mouse_state();
    load_palette(g_current_palette, kMainResourceFile, palette);
}

// Elements with neither frame nor text are marked clean; index 0 is never touched.
void mark_showing_elements_dirty(int32_t element_count) {
    for (int32_t i = 1; i <= element_count; ++i)
        g_screen_elements[i].dirty = g_screen_elements[i].frame != 0 || g_screen_elements[i].text != nullptr;
}

void present_weekend_screen(int32_t element_count, bool fade_in) {
    reload_screen_help();
    redraw_dirty_screen_elements(element_count);
    present_screen();
    redraw_mouse_cursor();
    if (fade_in) fade_in_palette(kScreenFadeStep);
}

void end_screen_when_weekend_ends() {
    if (g_weekend_left || g_weekend_over) end_screen(0);
}

void end_screen_when_session_ends() {
    if (g_weekend_left || g_weekend_over || g_session_over) end_screen(0);
}

// With 9 steps nothing is noted; 10 or more are passed on.
void note_session_steps(int32_t steps_run) {
    if (steps_run >= kFullSpeedSteps) note_simulation_steps(steps_run);
}
