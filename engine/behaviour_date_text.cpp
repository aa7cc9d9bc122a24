// The date text: a date display whose day and month are buttons. The day
// moves the game clock on by 24 hours, the month to the same day of the
// next month (cut to that month's length). Inactive in race weekends.
#include "engine/behaviours.h"
#include "engine/game_link.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"

namespace {

// The dispatcher learns which part was clicked from `value`, which
// otherwise holds the text style; the style waits in p4 meanwhile, for a
// redraw the click's work asks for (the clock's day moved on).
constexpr int kStyleWhileClicked = 4;

void dispatch_as(ScreenElement& e, int32_t id, int32_t action) {
    const int32_t style = e.value;
    param_of(e, kStyleWhileClicked) = style;
    e.value = id;
    dispatch_element_click(e, action);
    e.value = style;
    param_of(e, kStyleWhileClicked) = 0;
}

// Drawn in its style even while its click is dispatched: the part's id
// read as a style drew the date right-aligned at the screen's corner.
void draw_date_text(ScreenElement& e) {
    const int32_t value = e.value;
    if (param_of(e, kStyleWhileClicked) != 0) e.value = param_of(e, kStyleWhileClicked);
    answer_display_message(e, EraseStep::restore, display_renderer(DisplayKind::styled_text));
    e.value = value;
}

void on_date_text_input(ScreenElement& e, int32_t hit, int32_t action) {
    if (g_input_lock == 1 || ask_service("game-question", g_game_questions.in_race_weekend, "in_race_weekend", int32_t{0})) return;
    int32_t& latched = param_of(e, 3);
    const int32_t day_id = param_of(e, 1), month_id = param_of(e, 2);
    if (g_button_down == 0) {
        latched = 0;
        return;
    }
    if (latched != 0 || hit == 0) return;
    if (hit == day_id) {
        latched = 1;
        call_service("game-callback", g_game_callbacks.step_date, "step_date", 1);
        dispatch_as(e, day_id, action);
    } else if (hit == month_id) {
        latched = 1;
        call_service("game-callback", g_game_callbacks.step_date, "step_date", 2);
        dispatch_as(e, month_id, action);
    }
}

} // namespace

void handle_date_advance_text_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_date_text_input(*e, hit, action);
    else draw_date_text(*e);
}
