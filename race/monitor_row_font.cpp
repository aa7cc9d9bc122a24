/*
 * Loads the timing monitor's row font and measures each glyph's inked width once. row_font_advance
 * then returns the measured advance for letters and a fixed one for figures and signs.
 * row_font_text_width adds those advances up. fit_row_font_name and draw_row_font_text rely on it,
 * so until load_monitor_row_font has run, every letter counts as a figure's width.
 */
#include "race/monitor_row_font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/element_placement.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/text_log.h"
#include "engine/video.h"
#include "engine/state_reset.h"

ScreenElement g_monitor_row_font;

namespace {

// Measured advance per glyph 1..95; 0 means not measured.
int32_t g_measured[kRowFontGlyphs + 1];

// The font counts as loaded with at least 95 frames and a first frame present.
bool font_loaded() { return g_monitor_row_font.frame_count >= kRowFontGlyphs && g_monitor_row_font.frames[1] != nullptr; }

// The columns a glyph inks, drawn once into a scratch strip.
int32_t measure_glyph(int32_t glyph) {
    static uint8_t strip[kScreenWidth * kRowFontHeight];
    // A single strip is reused; it is cleared each time so only this glyph's ink is nonzero.
    std::memset(strip, 0, sizeof strip);
    ScreenElement& f = g_monitor_row_font;
    place_element(f, 0, 0, glyph, 0);
    draw_element_in_colour(strip, f, 1);
    int32_t right = -1;
    for (int32_t y = 0; y < kRowFontHeight; ++y)
        for (int32_t x = 0; x < kRowFontCellWidth; ++x)
            if (strip[y * kScreenWidth + x] != 0 && x > right) right = x;
    // The rightmost inked column plus two: ink up to column 4 gives an advance of 6. A blank glyph
    // gives 1, which row_font_advance treats as not measured.
    return right + 2;
}

} // namespace

void load_monitor_row_font() {
    load_sprite_set(g_monitor_row_font, rsc::monitor_row_font, 0);
    std::memset(g_measured, 0, sizeof g_measured);
    // If the cell size is not 7 x 8, nothing is measured and every letter falls back to a figure's
    // advance.
    if (!font_loaded() || g_monitor_row_font.width != kRowFontCellWidth || g_monitor_row_font.height != kRowFontHeight)
        return;
    for (int32_t g = 1; g <= kRowFontGlyphs; ++g) g_measured[g] = measure_glyph(g);
}

void free_monitor_row_font() {
    free_element_frames(g_monitor_row_font, g_monitor_row_font.frame_count);
    g_monitor_row_font.frame_count = 0;
    std::memset(g_measured, 0, sizeof g_measured);
}

int32_t row_font_advance(char c) {
    if (const int32_t fixed = row_font_fixed_advance(c)) return fixed;
    const int32_t g = row_font_glyph(c);
    // The fallback is a figure's advance, 5 pixels.
    return g != 0 && g_measured[g] > 1 ? g_measured[g] : kRowFigureWidth + 1;
}

int32_t row_font_text_width(const char* text) {
    int32_t w = 0;
    for (const char* c = text; *c != '\0'; ++c) w += row_font_advance(*c);
    return w;
}

void fit_row_font_name(char* text, int32_t width) {
    while (row_font_text_width(text) > width) {
        char* space = std::strrchr(text, ' ');
        // Stops at the last word, or when the only space is the first character.
        if (space == nullptr || space == text) break;
        *space = '\0';
    }
    size_t n = std::strlen(text);
    if (row_font_text_width(text) <= width) return;
    char original[64];
    std::snprintf(original, sizeof original, "%s", text);
    const int32_t stop = row_font_advance('.');
    while (n > 1 && row_font_text_width(text) - row_font_advance(text[n - 1]) + stop > width) text[--n] = '\0';
    // If only one letter would remain, the name is emptied instead.
    if (n > 1) text[n - 1] = '.';
    else text[0] = '\0';
    // Letters cut off: the check sees the name shortened.
    if (text[0] != '\0') text_log::note_shortened(original, text);
}

bool draw_row_font_text(int32_t x, int32_t y, const char* text, uint8_t colour, bool right, const PaintArea& area) {
    ScreenElement& f = g_monitor_row_font;
    if (!font_loaded()) return false;
    const int32_t advance = row_font_text_width(text);
    // Right-aligned text starts its full width to the left of x.
    int32_t pen = right ? x - advance : x;
    // Logged for the text check as the text routines log theirs: a glyph
    // left out at the area's edge is a cut.
    text_log::Drawing d = begin_screen_text(g_work_buffer, pen, y, advance, f);
    for (const char* c = text; *c != '\0'; ++c) {
        const int32_t glyph = row_font_glyph(*c);
        if (glyph != 0 && f.frames[glyph] != nullptr) {
            // Its ink lies within its advance: the cell's blank columns
            // may reach past the area.
            if (area_inside({pen, y, std::min(f.width, row_font_advance(*c)), f.height}, area)) {
                place_element(f, pen, y, glyph, 0);
                draw_element_in_colour(g_work_buffer, f, colour);
            } else {
                text_log::note_cut();
            }
        }
        // The pen moves on even past a skipped glyph, so the glyphs after it keep their places.
        pen += row_font_advance(*c);
    }
    text_log::end_text(d, text, advance, f.height, 0, 0);
    return true;
}

void reset_monitor_row_font_words() {
    reset_to_zero(g_measured);
}
