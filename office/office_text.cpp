/*
 * Loads and frees the office's fonts and draws, trims and fits texts for its screens. All drawing
 * goes through draw_text_coloured: left-aligned text passes its position as x and y, while
 * right-aligned text passes zeros there and gives the right end in the last two arguments. Cutting
 * and fitting measure with g_font_d_widths, so their widths are those of the interface font.
 */
#include "office/office_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/fonts.h"
#include "content/resources.h"
#include "engine/element_lists.h"
#include "engine/format.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/text_log.h"
#include "engine/text_styles.h"
#include "engine/utilities.h"
#include "world/world_tables.h"

namespace {
} // namespace

void load_office_fonts() {
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
}

void free_office_fonts() {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
}

void draw_office_text(int32_t colour, int32_t x, int32_t y, const char* text) {
    draw_text_coloured(colour, x, y, 0, text, kStyleLeft, 0, 0);
}

void draw_office_text_right(int32_t colour, int32_t right_x, int32_t y, const char* text) {
    draw_text_coloured(colour, 0, 0, 0, text, kStyleRight, right_x, y);
}

void draw_office_money_right(int32_t colour, int32_t right_x, int32_t y, int64_t value) {
    char s[32];
    format_money(s, saturate_to_int32(value));
    draw_office_text_right(colour, right_x, y, s);
}

// Removes one character from the end at a time and measures again, so a text of n characters can
// take up to n measurements.
void cut_office_text(char* text, int32_t width) {
    // Told, so that the check of the screen's texts sees the cut.
    if (measure_text_width(text, g_font_d_widths) > width) text_log::note_shortened(text);
    for (size_t n = std::strlen(text); n > 0 && measure_text_width(text, g_font_d_widths) > width; --n) text[n - 1] = 0;
}

// Does nothing when size is 0 or the name already fits. Words are dropped from a copy of at most
// 63 characters, and the loop never cuts at a space in first place, so the first word stays; e.g.
// a too-wide "Red Star Racing" becomes "Red Star" if that fits. A team outside 1..kTeamCount has
// no short name and goes straight to letter cutting.
void fit_team_name(char* text, size_t size, int32_t team, int32_t width) {
    if (size == 0 || measure_text_width(text, g_font_d_widths) <= width) return;
    char words[64];
    std::snprintf(words, sizeof words, "%s", text);
    for (char* space = std::strrchr(words, ' '); measure_text_width(words, g_font_d_widths) > width && space != nullptr && space != words;
         space = std::strrchr(words, ' '))
        *space = '\0';
    const char* short_name = team >= 1 && team <= kTeamCount ? g_teams[team].short_name : "";
    if (measure_text_width(words, g_font_d_widths) <= width) std::snprintf(text, size, "%s", words);
    else if (short_name[0] != '\0' && measure_text_width(short_name, g_font_d_widths) <= width)
        std::snprintf(text, size, "%s", short_name);
    else fit_words(text, width, g_font_d_widths);
}
