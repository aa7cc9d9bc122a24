/*
 * Draws the frame cycle's marked elements in three passes (erase, draw, present) over the work and
 * background buffers, and presents one element outside the cycle. The screen elements 1 .. n, the
 * global elements, the status panel's icons and the turn bar carry dirty flags set elsewhere;
 * render_screen_elements reads and clears them and keeps the cursor disabled while it works.
 */
#include "engine/renderer.h"

#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/mouse.h"
#include "engine/turn_bar.h"
#include "engine/video.h"

namespace {

constexpr int32_t kPanelIcons = 8;

// While a session runs the display is the 3D view's and the cursor is not
// drawn with the elements.
bool cursor_drawn_with_elements() { return !ask_service("game-question", g_game_questions.session_running, "session_running", int32_t{0}); }

// Visits dirty screen elements 1 .. n, then dirty global elements 1 .. g_global_element_count,
// each loop also bounded by its array's size so a large n or count stays inside the arrays.
template <typename Send>
void send_to_dirty(int32_t n, Send send) {
    for (int32_t i = 1; i <= n && i < kScreenElementCount; ++i)
        if (g_screen_elements[i].dirty) send(g_screen_elements[i]);
    for (int32_t i = 1; i <= g_global_element_count && i < kGlobalElementCount; ++i)
        if (g_global_elements[i].dirty) send(g_global_elements[i]);
}

// Same bounds as send_to_dirty, plus the panel icons while the panel is shown; the turn bar is
// checked by the caller instead.
bool any_element_marked(int32_t n) {
    for (int32_t i = 1; i <= n && i < kScreenElementCount; ++i)
        if (g_screen_elements[i].dirty) return true;
    for (int32_t i = 1; i <= g_global_element_count && i < kGlobalElementCount; ++i)
        if (g_global_elements[i].dirty) return true;
    if (g_game_link.status_panel_shown)
        for (int32_t i = 1; i <= kPanelIcons; ++i)
            if (g_status_panel_elements[i].dirty) return true;
    return false;
}

} // namespace

void render_screen_elements(int32_t n) {
    g_screen_element_count = n;
    g_cursor_enabled = 0;
    ScreenElement* icons = g_status_panel_elements;

    if (g_game_link.status_panel_shown)
        for (int32_t i = 1; i <= kPanelIcons; ++i)
            if (icons[i].dirty) copy_element_rect(g_background_buffer, g_work_buffer, icons[i]);
    hide_turn_bar_when_unused();
    const bool bar_moved = g_turn_bar_shown && turn_bar_moved();
    if (bar_moved) mark_elements_under_turn_bar(n);
    // Most frames of a running session mark nothing: then nothing is drawn
    // or presented, and the cursor need not go into the work buffer and out.
    if (!g_turn_bar_shown && !any_element_marked(n)) {
        cursor_drawn_with_elements();   // asked all the same, as every frame asks it
        // Global element 0 is never sent to a pass, yet its mark is cleared here as on the full
        // path.
        g_global_elements[0].dirty = 0;
        if (g_game_link.view_owns_display && g_game_link.view_frame_shown) compose_cursor_over_display();
        g_cursor_enabled = 1;
        return;
    }

    // Every element is erased before any is drawn, so where rectangles overlap a later erase
    // cannot wipe an element already drawn.
    send_to_dirty(n, send_erase_message);
    if (bar_moved) copy_element_rect(g_background_buffer, g_work_buffer, g_turn_bar_element);

    if (g_game_link.status_panel_shown)
        for (int32_t i = 1; i <= kPanelIcons; ++i)
            if (icons[i].dirty && g_game_link.status_lights[i]) draw_element(g_work_buffer, icons[i]);
    send_to_dirty(n, send_draw_message);
    if (g_turn_bar_shown) draw_turn_bar();

    const bool with_cursor = cursor_drawn_with_elements();
    // The cursor enters the work buffer only for the present pass, so it reaches the screen, then
    // leaves again so the next erase and draw do not keep it.
    if (with_cursor) draw_cursor_into_work_buffer();
    if (g_game_link.status_panel_shown)
        for (int32_t i = 1; i <= kPanelIcons; ++i)
            if (icons[i].dirty) {
                g_present_rect(g_work_buffer, icons[i]);
                icons[i].dirty = 0;
            }
    send_to_dirty(n, send_present_message);
    // Every mark has now been drawn; marks made from here on wait for the
    // next render.
    for (int32_t i = 1; i <= n && i < kScreenElementCount; ++i) g_screen_elements[i].dirty = 0;
    // This loop starts at 0, clearing global element 0 as well.
    for (int32_t i = 0; i <= g_global_element_count && i < kGlobalElementCount; ++i) g_global_elements[i].dirty = 0;
    if (g_turn_bar_shown) {
        g_present_rect(g_work_buffer, g_turn_bar_element);
        settle_turn_bar();
        g_turn_bar_shown = 0;
    }
    if (with_cursor) remove_cursor_from_work_buffer();

    if (g_game_link.view_owns_display && g_game_link.view_frame_shown) compose_cursor_over_display();
    g_cursor_enabled = 1;
}

void present_element_now(ScreenElement& e, int32_t erase_first) {
    g_cursor_enabled = 0;
    if (erase_first) copy_element_rect(g_background_buffer, g_work_buffer, e);
    draw_element(g_work_buffer, e);
    draw_cursor_into_work_buffer();
    g_present_rect(g_work_buffer, e);
    remove_cursor_from_work_buffer();
    g_cursor_enabled = 1;
}
