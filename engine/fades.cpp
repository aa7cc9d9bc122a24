/*
 * Scales the current palette by a level from 0 to 63 and writes each level to the DAC, stepping up
 * for a fade-in and down for a fade-out. g_screen_faded_out records which was done last.
 */
#include "engine/fades.h"

#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/game_link.h"

int32_t g_screen_faded_out = 0;
int32_t g_turn_handover = 0;

namespace {

void write_scaled_palette(int32_t level) {
    uint8_t scaled[kPaletteBytes];
    // Integer scaling: a byte of 40 at level 6 becomes 240 / 63 = 3. Level 63 gives the palette
    // exactly and level 0 gives black.
    for (int i = 0; i < kPaletteBytes; ++i) scaled[i] = static_cast<uint8_t>(g_current_palette[i] * level / 63);
    write_dac_palette(scaled);
}

// A step below 1 would never reach its end; it fades in one write.
int32_t usable_step(int32_t step) { return step >= 1 ? step : 63; }

} // namespace

void set_black_palette() {
    const uint8_t black[kPaletteBytes] = {};
    write_dac_palette(black);
}

void fade_in_palette(int32_t step) {
    // Returns early without fading and without clearing g_screen_faded_out, so the screen stays
    // dark.
    if (ask_service("game-question", g_game_questions.turn_signal, "turn_signal", int32_t{0}) != 0 && g_turn_handover == 0) return;
    step = usable_step(step);
    int32_t level = 0;
    bool last = false;
    while (!last) {
        if (level + step < 63) {
            level += step;
        } else {
            level = 63;
            last = true;
        }
        write_scaled_palette(level);
    }
    g_screen_faded_out = 0;
    // Cleared at each fade-in, so a held left button count starts again on the new screen.
    g_left_held_ticks = 0;
}

void fade_out_palette(int32_t step) {
    if (g_screen_faded_out == 1) return;
    step = usable_step(step);
    int32_t level = 63;
    bool last = false;
    while (!last) {
        if (level >= step) {
            level -= step;
        } else {
            level = 0;
            last = true;
        }
        write_scaled_palette(level);
    }
    g_screen_faded_out = 1;
}
