/*
 * Builds font D in memory from a width function, for tests that draw text. Each glyph frame is
 * stored as coded rows. A solid glyph has one colour byte per pixel, and the space glyph has a
 * single skip pair per row. Installing frees the frames of any earlier install before allocating
 * new ones, so tests can reinstall with other widths. The cursor mark is built separately as a
 * plain opaque 2 × 9 block.
 */
#include "engine_text_font_support.h"

#include <vector>

#include "engine/fonts.h"
#include "engine/sprite_sets.h"
#include "engine/text_entry.h"

namespace {

// Widths used when install_test_font_d gets no width function; any glyph not listed is 6 pixels
// wide.
int32_t default_width(uint8_t glyph) {
    switch (glyph) {
    case kSpaceGlyph: return 3;
    case 94: return 4;   // the carriage return
    case 60: return 2;   // "."
    case 38: return 2;   // "i"
    default: return 6;
    }
}

} // namespace

void install_test_font_d(int32_t (*width_of)(uint8_t glyph)) {
    init_char_map();
    // Frees glyph frames 1 to 96 from a previous install before new frames are allocated into the
    // same slots.
    release_test_font_d();
    g_font_d.height = g_font_d.rect_height = kTestGlyphHeight;
    g_font_d.opaque = 0;
    for (int32_t g = 1; g <= 96; ++g) {
        // A null width_of falls back to default_width.
        const int32_t w = width_of ? width_of(static_cast<uint8_t>(g)) : default_width(static_cast<uint8_t>(g));
        g_font_d_widths[g] = static_cast<uint8_t>(w);
        // Coded rows: a pixel byte each, or one skip over the whole row.
        std::vector<uint8_t> code;
        for (int32_t row = 0; row < kTestGlyphHeight; ++row) {
            // The space row is two bytes, 0 and the width, so with the default width 3 and 9 rows
            // its frame is 18 bytes.
            if (g == kSpaceGlyph) {
                code.push_back(0);
                code.push_back(static_cast<uint8_t>(w));
            } else {
                // A solid row repeats colour 100 + g, so glyph 5 at width 6 gives 9 rows of six
                // 105s, 54 bytes.
                for (int32_t x = 0; x < w; ++x) code.push_back(static_cast<uint8_t>(kTestGlyphColourBase + g));
            }
        }
        uint8_t* frame = allocate_element_frame(g_font_d, g, static_cast<int32_t>(code.size()));
        std::copy(code.begin(), code.end(), frame);
    }
    g_font_d.frame_count = 96;
}

// Unlike font D, the mark is flagged opaque, and its frame holds exactly width × height bytes: 2 ×
// 9 = 18, all of the mark colour.
void install_test_cursor_mark() {
    ScreenElement& mark = g_text_cursor_element;
    release_element_frame(mark, 1);
    mark.width = mark.rect_width = 2;
    mark.height = mark.rect_height = kTestGlyphHeight;
    mark.opaque = 1;
    uint8_t* frame = allocate_element_frame(mark, 1, 2 * kTestGlyphHeight);
    std::fill(frame, frame + 2 * kTestGlyphHeight, kTestMarkColour);
    // Selects frame 1, the one just allocated.
    mark.frame = 1;
}

void release_test_font_d() {
    for (int32_t g = 1; g <= 96; ++g) release_element_frame(g_font_d, g);
}
