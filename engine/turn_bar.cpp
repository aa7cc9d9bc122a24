#include "engine/turn_bar.h"

#include "engine/blitters.h"
#include "engine/element_placement.h"
#include "engine/game_link.h"
#include "engine/message_box.h"
#include "engine/renderer.h"
#include "engine/timer.h"
#include "engine/video.h"

ScreenElement g_turn_bar_element;
int32_t g_turn_bar_shown = 0;
int32_t g_turn_time_up_latch = 0;

void run_turn_timer(int32_t present_now) {
    if (ask_service("game-question", g_game_questions.hot_seat, "hot_seat", int32_t{0}) != 1) {
        g_turn_bar_shown = 0;
        return;
    }
    ScreenElement& bar = g_turn_bar_element;
    if (bar.x > kTurnBarSteps - 1) {
        if (!g_message_box_open) {
            if (g_turn_time_up_latch == 0) call_service("game-callback", g_game_callbacks.on_turn_time_up, "on_turn_time_up");
            g_turn_time_up_latch = 1;
        }
    } else {
        g_turn_time_up_latch = 0;
        const int32_t step = ask_service("game-question", g_game_questions.turn_minutes, "turn_minutes", int32_t{0}) * 6000 / kTurnBarSteps;
        if (g_turn_ticks > step) {
            g_turn_ticks -= step;
            // Ticks beyond one step are dropped: the bar never jumps.
            if (g_turn_ticks > step) g_turn_ticks = 0;
            move_element(bar, bar.x + 1, bar.y);
            if (present_now) present_element_now(bar, 1);
        }
    }
    g_turn_bar_shown = 1;
}

void draw_turn_bar() { draw_element_clipped_to_screen(g_work_buffer, g_turn_bar_element); }
