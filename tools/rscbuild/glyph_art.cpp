// Glyph sets and coded fonts rendered from the TrueType font, each glyph cut
// to the advance the game's width tables give it.
#include <algorithm>
#include <stdexcept>

#include "engine/fonts.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/coded_font.h"
#include "tools/writers/sprite_set.h"

namespace glyph_art_local {

// Glyph number 1..96 -> character code (code page 437), 0 for none.
struct GlyphChars {
    uint8_t code[97] = {};
};

GlyphChars glyph_chars() {
    init_char_map();
    GlyphChars g;
    for (int c = 255; c >= 1; --c) {
        const uint8_t n = g_char_map[c];
        if (n >= 1 && n <= 96 && c != 255) g.code[n] = static_cast<uint8_t>(c);
    }
    return g;
}

// Draws one character into a cell so that its ink (and shadow) stays inside
// the first `room` columns; condenses it when it is too wide.
void draw_glyph_in_cell(art::Canvas& cell, uint32_t cp, int room, int pixel_size, bool bold, int baseline, uint8_t ink,
                        uint8_t shadow, bool centre, double x_scale = 1.0) {
    if (room <= 0) return;
    const int shadow_w = shadow ? 1 : 0;
    art::GlyphBitmap g = art::render_glyph(cp, pixel_size, bold, x_scale);
    if (g.width + shadow_w > room && g.width > 0) {
        const double scale = std::max(0.3, static_cast<double>(room - shadow_w) / g.width) * x_scale;
        g = art::render_glyph(cp, pixel_size, bold, scale);
    } else if (centre && g.width > 0 && g.width + shadow_w + 2 < room) {
        // A fixed font's advances are the game's and generous: a glyph
        // drawn at its natural width inside one leaves as much air between
        // the letters of a word as the blank puts between words, and the
        // words run together. Widened (its columns repeated, so no stroke
        // thins) to leave one column free, the letters close up and the
        // blank reads.
        const int wide = std::min(room - shadow_w - 1, g.width * 2);
        art::GlyphBitmap w = g;
        w.width = wide;
        w.bits.assign(static_cast<size_t>(wide) * g.height, 0);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < wide; ++x)
                w.bits[static_cast<size_t>(y) * wide + x] = g.bits[static_cast<size_t>(y) * g.width + x * g.width / wide];
        g = w;
    }
    // Fixed widths: centred in the advance, which reads evenly where the
    // widths are generous. Proportional glyphs keep their left bearing.
    const int x0 = centre ? std::max(0, (room - shadow_w - g.width) / 2)
                          : std::clamp(g.left, 0, std::max(0, room - shadow_w - g.width));
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        const int off = pass == 0 ? 1 : 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                if (!g.bits[static_cast<size_t>(y) * g.width + x]) continue;
                const int px = x0 + x + off, py = std::clamp(baseline - g.top + y, 0, cell.height - 1 - off) + off;
                if (px < room) art::put_pixel(cell, px, py, pass == 0 ? shadow : ink);
            }
    }
}

void draw_cursor_mark(art::Canvas& cell, int room, uint8_t ink) {
    art::fill_rect(cell, 0, 0, std::min(2, room), cell.height, ink);
}

} // namespace glyph_art_local

writers::Bytes make_fixed_glyph_set(FixedFont font, uint8_t ink, uint8_t shadow, int shrink) {
    using namespace glyph_art_local;
    init_font_a_widths();
    init_font_b_widths();
    init_font_c_widths();
    const uint8_t* widths = font == FixedFont::A ? g_font_a_widths : font == FixedFont::B ? g_font_b_widths : g_font_c_widths;
    const int cell_w = *std::max_element(widths, widths + 256);
    const int cell_h = (font == FixedFont::A ? 9 : font == FixedFont::B ? 10 : 22) - shrink;
    const int size = (font == FixedFont::A ? 9 : font == FixedFont::B ? 11 : 24) - shrink;
    const bool bold = font != FixedFont::A;
    const int baseline = (font == FixedFont::A ? 7 : font == FixedFont::B ? 8 : 19) - shrink;
    const GlyphChars chars = glyph_chars();
    std::vector<writers::Bytes> frames;
    for (int n = 1; n <= 94; ++n) {
        art::Canvas cell = art::make_canvas(cell_w, cell_h);
        const uint8_t c = chars.code[n];
        // A glyph without an advance is never drawn with these widths: it
        // stays empty, which keeps small sets within their budgets.
        const int room = c ? widths[c] : 0;
        if (n == kCursorMarkGlyph) {
            draw_cursor_mark(cell, room, ink);
        } else if (room > 0 && c != ' ' && c != 13) {
            // A full stop or comma filling its narrow advance touches the feet
            // of the digits beside it ("1.1" reads as "L1"): it keeps a free
            // column on either side.
            const int lead = (c == '.' || c == ',') && room >= 3 ? 1 : 0;
            art::Canvas glyph = art::make_canvas(cell_w, cell_h);
            draw_glyph_in_cell(glyph, art::cp437_to_unicode(c), room - 2 * lead, size, bold, baseline, ink, shadow, true);
            art::blit(cell, glyph, lead, 0, true);
        }
        frames.push_back(writers::encode_coded_frame(cell.pixels.data(), cell_w, cell_h));
    }
    return writers::encode_sprite_set(false, cell_w, cell_h, frames);
}

writers::Bytes make_coded_font(int cell_w, int cell_h, int pixel_size, bool bold, uint8_t ink, uint8_t shadow,
                               double x_scale) {
    using namespace glyph_art_local;
    if (ink == 1 || shadow == 1) throw std::runtime_error("colour 1 cannot be drawn in a coded font");
    const GlyphChars chars = glyph_chars();
    const int baseline = cell_h - std::max(2, cell_h / 4);
    std::vector<writers::Bytes> cells;
    std::vector<int> advances;
    for (int n = 1; n <= 96; ++n) {
        art::Canvas cell = art::make_canvas(cell_w, cell_h);
        const uint8_t c = chars.code[n];
        int advance = 0;
        if (n == kCursorMarkGlyph) {
            draw_cursor_mark(cell, cell_w, ink);
            advance = 3;
        } else if (c == ' ') {
            advance = std::max(3, cell_w / 3);
        } else if (c && c != 13) {
            // Digits keep their width: a condensed 0 reads as a D.
            const bool digit = c >= '0' && c <= '9';
            draw_glyph_in_cell(cell, art::cp437_to_unicode(c), cell_w, pixel_size, bold, baseline, ink, shadow, false,
                               digit ? 1.0 : x_scale);
            int right = 0;
            for (int y = 0; y < cell_h; ++y)
                for (int x = 0; x < cell_w; ++x)
                    if (cell.pixels[static_cast<size_t>(y) * cell_w + x]) right = std::max(right, x + 1);
            advance = std::min(cell_w, right + 1);
        }
        cells.push_back(cell.pixels);
        advances.push_back(advance);
    }
    return writers::encode_coded_font(cell_w, cell_h, cells, advances);
}

writers::Bytes make_digit_glyphs(int frames, int width, int height, bool zero_first, uint8_t ink, uint8_t shadow) {
    using namespace glyph_art_local;
    std::vector<writers::Bytes> out;
    const int size = std::max(6, height - 1);
    for (int i = 1; i <= frames; ++i) {
        art::Canvas cell = art::make_canvas(width, height);
        char ch = ':';
        if (i <= 10) ch = static_cast<char>('0' + (zero_first ? i - 1 : i % 10));
        else if (i == 12) ch = '.';
        else if (i > 12) ch = ' ';
        int s = size;
        while (s > 6 && art::text_ascent(s, true) > height) --s;
        if (ch != ' ') draw_glyph_in_cell(cell, static_cast<uint32_t>(ch), width, s, true, art::text_ascent(s, true) - 1, ink, shadow, true);
        out.push_back(writers::encode_coded_frame(cell.pixels.data(), width, height));
    }
    return writers::encode_sprite_set(false, width, height, out);
}

writers::Bytes make_number_glyphs(int frames, int width, int height, uint8_t ink, uint8_t shadow) {
    using namespace glyph_art_local;
    std::vector<writers::Bytes> out;
    int size = std::max(6, height - 1);
    while (size > 6 && art::text_ascent(size, true) > height) --size;
    for (int n = 1; n <= frames; ++n) {
        art::Canvas cell = art::make_canvas(width, height);
        const std::string text = std::to_string(n);
        const int digits = static_cast<int>(text.size());
        const int room = width / digits;
        for (int k = 0; k < digits; ++k) {
            art::Canvas glyph = art::make_canvas(room, height);
            draw_glyph_in_cell(glyph, static_cast<uint32_t>(text[static_cast<size_t>(k)]), room, size, true,
                               art::text_ascent(size, true) - 1, ink, shadow, true);
            art::blit(cell, glyph, (width - room * digits) / 2 + k * room, 0, true);
        }
        out.push_back(writers::encode_coded_frame(cell.pixels.data(), width, height));
    }
    return writers::encode_sprite_set(false, width, height, out);
}

writers::Bytes make_monitor_glyph_set(uint8_t ink) {
    using namespace glyph_art_local;
    init_monitor_font_map();
    constexpr int kCellW = 16, kCellH = 14, kSize = 15, kBaseline = 11;
    // The character each glyph stands for: the first code that maps to it.
    uint8_t chars[kMonitorFontGlyphs + 1] = {};
    for (int c = 255; c >= 1; --c) {
        const uint8_t n = g_monitor_glyphs[c];
        if (n >= 1 && n <= kMonitorFontGlyphs) chars[n] = static_cast<uint8_t>(c);
    }
    chars[kMonitorBlankGlyph] = ' ';
    std::vector<writers::Bytes> frames;
    for (int n = 1; n <= kMonitorFontGlyphs; ++n) {
        art::Canvas cell = art::make_canvas(kCellW, kCellH);
        const uint8_t c = chars[n];
        // One column of the advance stays empty between neighbours.
        if (c != ' ' && c != 0)
            draw_glyph_in_cell(cell, c, g_monitor_widths[c] - 1, kSize, true, kBaseline, ink, 0, true);
        frames.push_back(writers::encode_coded_frame(cell.pixels.data(), kCellW, kCellH));
    }
    return writers::encode_sprite_set(false, kCellW, kCellH, frames);
}
