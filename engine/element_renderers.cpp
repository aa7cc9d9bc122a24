/*
 * Draws the contents of the engine's own display kinds from each element's value, text and
 * parameter words, mostly into the work buffer. Fills, remaps, pixels and sprite stamps go through
 * the guarded painters, so they are clipped to, or refused outside, the element's area and the
 * screen. Captions pick one of three fonts by number.
 */
#include "engine/element_renderers.h"

#include <algorithm>
#include <cstdio>

#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_paint.h"
#include "engine/element_sprites.h"
#include "engine/fonts.h"
#include "engine/text.h"
#include "engine/video.h"

// The assertion fails the build if an entry is added or dropped, since the length below counts
// every entry but the end mark.
const int32_t g_scale_curve[] = {
    1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  2,  2,  2,  2,  3,  3,
    3,  4,  4,  5,  5,  5,  6,  6,  6,  6,  7,  7,  8,  8,  9,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14,
    15, 15, 16, 17, 17, 18, 19, 20, 20, 21, 22, 22, 23, 23, 24, 25, 25, 26, 27, 27, 28, 29, 30, 30, 31, 32,
    33, 34, 35, 35, 36, 37, 38, 39, 40, 41, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56,
    57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, kScaleCurveEnd};
const int32_t g_scale_curve_length = static_cast<int32_t>(sizeof g_scale_curve / sizeof g_scale_curve[0]) - 1;
static_assert(sizeof g_scale_curve / sizeof g_scale_curve[0] == 128);

namespace {

// A caption in a caption button's or gauge's font: 1 font A, 2 font B (the
// shared character map), 3 the proportional font D (style 8).
void draw_caption(int32_t font, int32_t x, int32_t y, const char* text) {
    // A null text, or any font number other than these three, draws nothing.
    if (text == nullptr) return;
    if (font == kCaptionFontA)
        draw_text_left(x, y, text, 0, g_font_a, g_font_a_widths, g_char_map);
    else if (font == kCaptionFontB)
        draw_text_left(x, y, text, 0, g_font_b, g_font_b_widths, g_char_map);
    else if (font == kCaptionFontD)
        draw_text(x, y, 0, text, 8, 0, 0);
}

void shade(uint8_t* buffer, ScreenElement& e) {
    // Here e.text is read as a 256-byte colour table, not as characters.
    if (param_of(e, 2) != 0) remap_area(buffer, element_area(e), reinterpret_cast<const uint8_t*>(e.text));
    if (param_of(e, 3) != 0) stamp_sprite(buffer, g_shade_marker, e.x, e.y, 1);
}

} // namespace

void draw_remap_overlay_front(ScreenElement& e) { shade(g_work_buffer, e); }

void shade_element_rect(ScreenElement& e) { shade(g_background_buffer, e); }

void draw_icon_object(ScreenElement& e) {
    if (param_of(e, 1) != 0) draw_element_guarded(g_work_buffer, e);
    if (param_of(e, 1) != 0 || param_of(e, 5) != 0)
        draw_caption(param_of(e, 4), param_of(e, 2), param_of(e, 3), e.text);
}

void draw_icon_object2(ScreenElement& e) {
    if (param_of(e, 1) != 0) draw_element_guarded(g_work_buffer, e);
    if (param_of(e, 1) == 0 && param_of(e, 5) == 0) return;
    // Unlike draw_icon_object, font D is refused here, so neither caption is drawn with it.
    if (param_of(e, 4) != kCaptionFontA && param_of(e, 4) != kCaptionFontB) return;
    draw_caption(param_of(e, 4), param_of(e, 2), param_of(e, 3), e.text);
    draw_caption(param_of(e, 4), param_of(e, 6), param_of(e, 7), e.text2);
}

void draw_gauge_object(ScreenElement& e) {
    const int32_t maximum = param_of(e, 2), value = param_of(e, 3);
    // A negative maximum or value draws nothing, not even the caption.
    if (maximum < 0 || value < 0) return;
    const PaintArea area = element_area(e);
    if (value == 0) {
        if (param_of(e, 8) <= 255) fill_area_within(g_work_buffer, area, area, static_cast<uint8_t>(param_of(e, 8)));
    } else if (param_of(e, 7) <= 255) {
        // A maximum of 0 (or a value beyond it) shows a full bar.
        int32_t filled = e.width;
        // The share is worked in floating point and truncated: width 200, maximum 3 and value 2
        // give 133 pixels.
        if (value < maximum) filled = static_cast<int32_t>(static_cast<double>(e.width) / maximum * value);
        fill_area_within(g_work_buffer, {e.x, e.y, filled, e.height}, area, static_cast<uint8_t>(param_of(e, 7)));
    }
    draw_caption(param_of(e, 6), param_of(e, 4), param_of(e, 5), e.text);
}

void draw_text_list_object(ScreenElement& e) {
    const PaintArea area = element_area(e);
    const int32_t colours[5] = {e.value, param_of(e, 1), param_of(e, 2), param_of(e, 3), param_of(e, 4)};
    int32_t at = e.x;
    const int32_t right = e.x + e.width;
    for (int k = 0; k < 5 && at < right; ++k) {
        // Each segment takes its width word but no more than is left of the element; a zero or
        // negative width is skipped without advancing. Width 100 with all five widths 30 gives
        // segments of 30, 30, 30 and 10, and no fifth.
        const int32_t width = std::min(param_of(e, 5 + k), right - at);
        if (width <= 0) continue;
        fill_area_within(g_work_buffer, {at, e.y, width, e.height}, area, static_cast<uint8_t>(colours[k]));
        at += width;
    }
}

void draw_counter_object(ScreenElement& e) {
    const PaintArea area = element_area(e);
    int32_t last_x = -1;
    for (int32_t i = 0; i < e.value; ++i) {
        const int32_t x = e.x + 23 * i;
        // The row ends at the first symbol that does not fit wholly inside the element. last_x
        // stays at the last symbol drawn, so frame 2 only ever goes over a drawn symbol.
        if (!stamp_sprite_within(g_work_buffer, g_counter_symbol, x, e.y, 1, area)) break;
        last_x = x;
    }
    if (param_of(e, 7) != 0 && last_x >= 0) stamp_sprite_within(g_work_buffer, g_counter_symbol, last_x, e.y, 2, area);
}

void draw_scale_object(ScreenElement& e) {
    draw_element_guarded(g_work_buffer, e);
    struct Curve {
        int32_t percent;
        bool shown;
        uint8_t colour;
        int32_t label_dy;
    };
    // The curves are drawn in this order at each column, so the value curve (colour 255) covers
    // p1's, which covers p2's. The value curve is shown even at a negative percentage.
    const Curve curves[3] = {{param_of(e, 2), param_of(e, 2) >= 0, 139, 35},
                             {param_of(e, 1), param_of(e, 1) >= 0, 175, 25},
                             {e.value, true, 255, 15}};
    const PaintArea area = element_area(e);
    for (int32_t c = 0; g_scale_curve[c] != kScaleCurveEnd; ++c) {
        for (const Curve& curve : curves) {
            if (!curve.shown) continue;
            // The height is the table entry times 1.5 times the percentage over 100, truncated and
            // at least 1: entry 40 at 50% gives 30, a pixel at e.y + 48. Heights of 78 and more
            // are not drawn, which keeps every point below the element's top row.
            int32_t height = static_cast<int32_t>(g_scale_curve[c] * 1.5 * curve.percent * 0.01);
            if (height < 1) height = 1;
            if (height < 78) put_pixel_within(g_work_buffer, e.x + 6 + c, e.y + 78 - height, area, curve.colour);
        }
    }
    for (const Curve& curve : curves) {
        if (!curve.shown) continue;
        char label[16];
        std::snprintf(label, sizeof label, "%d%%", curve.percent);
        draw_text_coloured(curve.colour, e.x + 11, e.y + curve.label_dy, 0, label, 11, 0, 0);
    }
}
