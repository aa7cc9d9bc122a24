/*
 * Renders one-bit text onto canvases through FreeType. open_text_fonts must load the regular and
 * bold faces first, because every later call reads them through face_at, which sets the shared
 * face's pixel size again on each call. render_glyph turns a code point into a GlyphBitmap and
 * caches it. measure_text and measure_ink walk those glyphs along a pen. draw_text places the
 * glyphs by alignment, inks the canvas and records each text in the list that drawn_texts returns.
 */
#include "tools/artkit/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace art {
namespace text_local {

FT_Library g_library = nullptr;
FT_Face g_faces[2] = {nullptr, nullptr};
// Keyed by code point, pixel size, bold and x_scale in thousandths, so 0.8 and 0.8004 share one
// entry.
std::map<std::tuple<uint32_t, int, bool, int>, GlyphBitmap> g_glyph_cache;
std::vector<DrawnText> g_drawn_texts;

FT_Face face_at(int pixel_size, bool bold) {
    FT_Face f = g_faces[bold ? 1 : 0];
    // The face is shared, so its size is set on every call, and size-dependent data must be read
    // before another size is set.
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixel_size));
    return f;
}

std::u32string decode_utf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte announces: 0 for ASCII, 1 to 3 for
        // the 110, 1110 and 11110 prefixes, and -1 otherwise.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A bad lead byte, or a sequence cut off by the end of the string, is kept as the byte's
        // own value. For n 0 the length test never holds.
        if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0)) {
            out.push_back(c);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits, then appends six bits for each continuation byte: C3
        // A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        uint32_t cp = n == 0 ? c : c & (0x3F >> n);
        for (int k = 1; k <= n; ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n) + 1;
    }
    return out;
}

} // namespace text_local

bool open_text_fonts(const std::string& regular_path, const std::string& bold_path, std::string* error) {
    using namespace text_local;
    if (!g_library && FT_Init_FreeType(&g_library) != 0) {
        if (error) *error = "FreeType does not start";
        return false;
    }
    const std::string paths[2] = {regular_path, bold_path};
    for (int i = 0; i < 2; ++i) {
        // Faces that are already open are kept, so a repeat call opens only what failed before.
        if (g_faces[i]) continue;
        if (FT_New_Face(g_library, paths[i].c_str(), 0, &g_faces[i]) != 0) {
            // Cleared so that a later call retries this face; a face opened earlier in this call
            // stays open.
            g_faces[i] = nullptr;
            if (error) *error = "cannot open the font " + paths[i];
            return false;
        }
    }
    return true;
}

GlyphBitmap render_glyph(uint32_t codepoint, int pixel_size, bool bold, double x_scale) {
    using namespace text_local;
    const auto key = std::make_tuple(codepoint, pixel_size, bold, static_cast<int>(std::lround(x_scale * 1000)));
    if (auto it = g_glyph_cache.find(key); it != g_glyph_cache.end()) return it->second;
    GlyphBitmap g;
    FT_Face f = face_at(pixel_size, bold);
    // A 16.16 fixed-point matrix that scales x only, applied only when condensing.
    FT_Matrix m = {static_cast<FT_Fixed>(std::lround(x_scale * 65536)), 0, 0, 0x10000};
    FT_Set_Transform(f, x_scale < 1.0 ? &m : nullptr, nullptr);
    if (FT_Load_Char(f, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0) {
        const FT_Bitmap& b = f->glyph->bitmap;
        g.width = static_cast<int>(b.width);
        g.height = static_cast<int>(b.rows);
        g.left = f->glyph->bitmap_left;
        g.top = f->glyph->bitmap_top;
        // The advance is in 26.6 fixed point, and adding 32 before the shift rounds it to the
        // nearest pixel.
        g.advance = static_cast<int>((f->glyph->advance.x + 32) >> 6);
        g.bits.assign(static_cast<size_t>(g.width) * g.height, 0);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.bits[static_cast<size_t>(y) * g.width + x] = (b.buffer[y * b.pitch + (x >> 3)] >> (7 - (x & 7))) & 1;
    }
    // Cleared so the shared face carries no transform out of this call.
    FT_Set_Transform(f, nullptr, nullptr);
    // A glyph that fails to load is cached as well, as an empty glyph with advance 0.
    g_glyph_cache[key] = g;
    return g;
}

int text_ascent(int pixel_size, bool bold) {
    using namespace text_local;
    // The ascender is in 26.6 fixed point, and adding 63 before the shift rounds it up.
    return static_cast<int>((face_at(pixel_size, bold)->size->metrics.ascender + 63) >> 6);
}

int text_line_height(int pixel_size, bool bold) {
    using namespace text_local;
    return static_cast<int>((face_at(pixel_size, bold)->size->metrics.height + 63) >> 6);
}

int measure_text(const std::string& utf8, int pixel_size, bool bold, double x_scale) {
    using namespace text_local;
    int w = 0;
    for (char32_t cp : decode_utf8(utf8)) w += render_glyph(cp, pixel_size, bold, x_scale).advance;
    return w;
}

InkBox measure_ink(const std::string& utf8, int pixel_size, bool bold, double x_scale) {
    using namespace text_local;
    // Starts inverted at far-off values, so the first inked pixel sets every edge.
    InkBox box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    const int baseline = text_ascent(pixel_size, bold);
    int pen = 0;
    for (char32_t cp : decode_utf8(utf8)) {
        const GlyphBitmap g = render_glyph(cp, pixel_size, bold, x_scale);
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                if (g.bits[static_cast<size_t>(gy) * g.width + gx]) {
                    box.x1 = std::min(box.x1, pen + g.left + gx), box.x2 = std::max(box.x2, pen + g.left + gx);
                    box.y1 = std::min(box.y1, baseline - g.top + gy), box.y2 = std::max(box.y2, baseline - g.top + gy);
                }
        pen += g.advance;
    }
    // When nothing is inked, x2 stays below x1 and the default box {0, 0, -1, -1} is returned.
    return box.x2 < box.x1 ? InkBox{} : box;
}

void draw_text(Canvas& c, int x, int y, int box_width, const std::string& utf8, int pixel_size, bool bold,
               uint8_t colour, Align align, int shadow_colour, double x_scale) {
    using namespace text_local;
    const int width = measure_text(utf8, pixel_size, bold, x_scale);
    int pen = x;
    // Centring 40 pixels of text in a 100-pixel box starts the pen 30 pixels right of x. Text
    // wider than the box starts left of x.
    if (align == Align::Centre) pen = x + (box_width - width) / 2;
    if (align == Align::Right) pen = x + box_width - width;
    const int baseline = y + text_ascent(pixel_size, bold);
    if (c.id == 0) c.id = new_canvas_id();
    // Bounds start inverted, with x1 at the canvas width and x2 at -1, so min and max take the
    // first on-canvas pixel.
    DrawnText drawn{c.id, c.width, c.height, c.width, c.height, -1, -1, colour, {}, 0, utf8};
    // Pass 0 runs only with a shadow colour and draws one pixel down and right first, so that pass
    // 1's text lies over it.
    for (int pass = shadow_colour >= 0 ? 0 : 1; pass < 2; ++pass) {
        const int off = pass == 0 ? 1 : 0;
        const uint8_t ink = pass == 0 ? static_cast<uint8_t>(shadow_colour) : colour;
        int px = pen;
        for (char32_t cp : decode_utf8(utf8)) {
            const GlyphBitmap g = render_glyph(cp, pixel_size, bold, x_scale);
            for (int gy = 0; gy < g.height; ++gy)
                for (int gx = 0; gx < g.width; ++gx)
                    if (g.bits[static_cast<size_t>(gy) * g.width + gx]) {
                        const int ix = px + g.left + gx + off, iy = baseline - g.top + gy + off;
                        put_pixel(c, ix, iy, ink);
                        // Only the text pass is recorded: on-canvas pixels join the bounds and the
                        // ink list as y * width + x, and off-canvas pixels count as cut.
                        if (pass == 1 && ix >= 0 && iy >= 0 && ix < c.width && iy < c.height) {
                            drawn.x1 = std::min(drawn.x1, ix), drawn.y1 = std::min(drawn.y1, iy);
                            drawn.x2 = std::max(drawn.x2, ix), drawn.y2 = std::max(drawn.y2, iy);
                            drawn.ink.push_back(iy * c.width + ix);
                        } else if (pass == 1) {
                            ++drawn.cut;
                        }
                    }
            px += g.advance;
        }
    }
    // A text with no pixel on the canvas is not listed.
    if (!drawn.ink.empty()) g_drawn_texts.push_back(std::move(drawn));
}

std::vector<DrawnText>& drawn_texts() { return text_local::g_drawn_texts; }

int fit_text_size(const std::string& utf8, int max_width, int max_size, bool bold) {
    int size = max_size;
    while (size > 6 && measure_text(utf8, size, bold) > max_width) --size;
    return size;
}

uint32_t cp437_to_unicode(uint8_t c) {
    switch (c) {
        case 129: return 0xFC;  // ü
        case 132: return 0xE4;  // ä
        case 142: return 0xC4;  // Ä
        case 148: return 0xF6;  // ö
        case 153: return 0xD6;  // Ö
        case 154: return 0xDC;  // Ü
        case 225: return 0xDF;  // ß
        // Only the listed letters are mapped above 127; other high bytes become '?' and ASCII
        // passes through.
        default: return c < 128 ? c : '?';
    }
}

} // namespace art
