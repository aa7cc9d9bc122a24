#include "engine/fonts.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/mouse.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/game_link.h"

ScreenElement g_font_a;
ScreenElement g_font_b;
ScreenElement g_font_c;
ScreenElement g_font_d;
ScreenElement g_font_e;
ScreenElement g_font_d_source;
ScreenElement g_font_e_source;

uint8_t g_font_d_widths[256];
uint8_t g_font_e_widths[256];

namespace {

constexpr GameDate kStartDate = {9, 1, 1, 1997, 9 * 360000};

struct CutRow {
    std::vector<uint8_t> code;     // the row as copied, byte 1 columns dropped
    std::vector<uint8_t> pixels;   // the same row as pixels, 0 = transparent
};

// Cuts one coded cell row; returns the position after it. Reading stops at
// the end of the frame's data.
size_t cut_cell_row(const uint8_t* data, size_t size, size_t pos, int32_t cell_width, CutRow& row) {
    int32_t columns = 0;
    while (columns < cell_width && pos < size) {
        uint8_t b = data[pos++];
        if (b == 0) {
            if (pos >= size) break;
            uint8_t count = data[pos++];
            row.code.push_back(0);
            row.code.push_back(count);
            row.pixels.insert(row.pixels.end(), count, 0);
            columns += count;
        } else if (b == 1) {
            ++columns;   // a cell column outside the advance
        } else {
            row.code.push_back(b);
            row.pixels.push_back(b);
            ++columns;
        }
    }
    return pos;
}

// A row of pixels coded to exactly width columns (cut or filled with skips).
void append_coded_row(std::vector<uint8_t>& out, const std::vector<uint8_t>& row, int32_t width) {
    const size_t n = static_cast<size_t>(width);
    // Past the row's own pixels the row is transparent.
    const auto pixel = [&](size_t i) -> uint8_t { return i < row.size() ? row[i] : 0; };
    for (size_t i = 0; i < n;) {
        if (pixel(i) != 0) {
            out.push_back(pixel(i++));
            continue;
        }
        size_t run = 0;
        while (i + run < n && pixel(i + run) == 0 && run < 255) ++run;
        out.push_back(0);
        out.push_back(static_cast<uint8_t>(run));
        i += run;
    }
}

} // namespace

void init_fonts_and_start_date(int32_t first_start) {
    if (first_start != 0) {
        g_cursor_enabled = 0;
        init_char_map();
        init_font_a_widths();
        init_font_b_widths();
        init_font_c_widths();
    }
    call_service("game-callback", g_game_callbacks.set_date, "set_date", kStartDate);
}

void load_coded_font(ScreenElement& source, uint32_t offset) {
    load_sprite_set(source, offset, 0);
    if (source.width > kMaxGlyphCellWidth)
        fail_resource(kMainResourceFile, offset, "glyph cells of %d pixels are wider than %d", source.width,
                      kMaxGlyphCellWidth);
}

void unpack_font_glyphs(const ScreenElement& source, ScreenElement& glyphs, uint8_t* widths) {
    const int32_t cell_width = source.width, cell_height = source.height;
    const int32_t count = std::min(source.frame_count, kMaxElementFrames);
    for (int32_t i = 1; i <= kMaxElementFrames; ++i) release_element_frame(glyphs, i);
    glyphs.height = glyphs.rect_height = cell_height;
    glyphs.width = glyphs.rect_width = cell_width;
    glyphs.frame_count = count;
    glyphs.opaque = 0;
    // One set of rows and one code buffer serve every glyph, emptied for
    // each: a font of a hundred glyphs otherwise grows some two thousand
    // small vectors byte by byte, each time a screen loads it.
    std::vector<CutRow> rows(static_cast<size_t>(std::max(cell_height, 0)));
    for (CutRow& row : rows) {
        row.code.reserve(2 * static_cast<size_t>(std::max(cell_width, 0)));
        row.pixels.reserve(static_cast<size_t>(std::max(cell_width, 0)));
    }
    std::vector<uint8_t> code;
    for (int32_t i = 1; i <= count; ++i) {
        const uint8_t* data = source.frames[i];
        const size_t size = data != nullptr ? static_cast<size_t>(std::max(source.frame_sizes[i], 0)) : 0;
        size_t pos = 0;
        for (CutRow& row : rows) {
            row.code.clear();
            row.pixels.clear();
            pos = cut_cell_row(data, size, pos, cell_width, row);
        }
        // The advance is the width of the last row; drawing reads every row
        // at that length, so a row of another width is coded to it.
        const int32_t advance = rows.empty() ? 0 : static_cast<int32_t>(rows.back().pixels.size());
        code.clear();
        for (const CutRow& row : rows) {
            if (static_cast<int32_t>(row.pixels.size()) == advance)
                code.insert(code.end(), row.code.begin(), row.code.end());
            else
                append_coded_row(code, row.pixels, advance);
        }
        widths[i] = static_cast<uint8_t>(advance);
        uint8_t* frame = allocate_element_frame(glyphs, i, static_cast<int32_t>(code.size()));
        if (!code.empty()) std::memcpy(frame, code.data(), code.size());
    }
}

void unpack_font_glyphs() { unpack_font_glyphs(g_font_d_source, g_font_d, g_font_d_widths); }
