// Digit displays and the number glyph display.
#include <cstdio>
#include <cstring>

#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/video.h"
#include "race/digit_glyphs.h"
#include "race/renderers.h"

namespace {

// A digit text left to right from (x, y), each glyph kept inside the area;
// advance(c) is a character's width.
template <typename Advance>
void draw_digit_text(ScreenElement& glyphs, const char* text, int32_t x, int32_t y, const PaintArea& area,
                     Advance advance) {
    // The pen moves on for every character, even one with no glyph, so the gap it leaves keeps the
    // text's width.
    int32_t pen = x;
    for (const char* c = text; *c != '\0'; ++c) {
        if (int32_t glyph = digit_glyph_of(*c)) stamp_sprite_within(g_work_buffer, glyphs, pen, y, glyph, area);
        pen += advance(*c);
    }
}

// The width tables are indexed by the character's byte value; the cast keeps characters above 127
// from giving a negative index.
int32_t small_advance(char c) { return g_digit_font_widths[static_cast<uint8_t>(c)]; }
int32_t clock_advance(char c) { return g_clock_digit_widths[static_cast<uint8_t>(c)]; }

// Minutes (unpadded), seconds and hundredths with separators: "1:07:45".
void format_minutes_seconds_hundredths(int32_t time, char* text, size_t size) {
    if (time < 0) time = 0;
    // Time is in hundredths, 6000 to the minute; 6745 gives 1:07:45.
    std::snprintf(text, size, "%d:%02d:%02d", time / 6000, time / 100 % 60, time % 100);
}

} // namespace

void draw_digit_number(ScreenElement& e) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", e.value);
    int32_t sum = 0;
    // The text is centred on its total advance; with width 40 and advances summing to 24, drawing
    // starts at x + 8.
    for (const char* c = text; *c != '\0'; ++c) sum += small_advance(*c);
    draw_digit_text(g_digit_font, text, e.x + e.width / 2 - sum / 2, e.y, element_area(e), small_advance);
}

void draw_lap_time_digits(ScreenElement& e) {
    char text[24];
    format_minutes_seconds_hundredths(e.value, text, sizeof text);
    // The start is a fixed 15 pixels left of the centre, not measured from the text.
    draw_digit_text(g_digit_font, text, e.x + e.width / 2 - 15, e.y, element_area(e), small_advance);
}

void draw_clock_digits(ScreenElement& e) {
    const int32_t time = e.value < 0 ? 0 : e.value;
    char text[24];
    // 360,000 hundredths make an hour; 3,420,000 gives 09:30:00. Hours are not wrapped, so 100
    // hours or more print three digits.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time / 360000, time / 6000 % 60, time / 100 % 60);
    draw_digit_text(g_clock_digits, text, e.x, e.y, element_area(e), clock_advance);
}

void draw_stopwatch_digits(ScreenElement& e) {
    char text[24];
    // Times above 59,999 show as 9:59:99; negative times show as 0:00:00.
    format_minutes_seconds_hundredths(e.value > 59999 ? 59999 : e.value, text, sizeof text);
    draw_digit_text(g_stopwatch_digits, text, e.x, e.y, element_area(e), [](char) { return kStopwatchAdvance; });
}

void draw_digit_string(ScreenElement& e) {
    ScreenElement* host = e.link;
    if (host == nullptr || e.text == nullptr) return;
    // param[7] is p8, the element whose frames are the glyphs.
    const int32_t source = e.param[7];
    if (source < 1 || source >= kScreenElementCount) return;
    ScreenElement& glyphs = g_screen_elements[source];
    const int32_t advance = glyphs.width;
    if (advance <= 0) return;
    // Right to left, ending at the element's right edge, in the host's own
    // coordinates; glyphs left of the element are not written.
    const int32_t left = e.x - host->x;
    const int32_t y = e.y - host->y;
    // With element x 100, width 30, host x 80 and advance 8, left is 20 and the pen runs 42, 34,
    // 26, then stops at 18, so at most three glyphs show.
    int32_t pen = left + e.width;
    for (size_t i = std::strlen(e.text); i-- > 0;) {
        pen -= advance;
        if (pen < left) break;
        const char c = e.text[i];
        int32_t glyph = 0;
        if (c >= '1' && c <= '9') glyph = c - '0';
        else if (c == '0') glyph = 10;
        else if (c == '.') glyph = 11;
        else if (c == 't') glyph = 12;
        // A glyph is written only when the host's frame 1 holds at least width × height bytes.
        if (glyph != 0 && host->frame_sizes[1] >= host->width * host->height)
            blit_frame_into_element(*host, pen, y, glyphs, glyph);
    }
    // param[1] is p2.
    if (e.param[1] != 0) draw_element_guarded(g_work_buffer, *host);
}
