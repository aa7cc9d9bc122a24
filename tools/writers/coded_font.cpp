/*
 * Coded glyphs: each row codes the first advance columns as a coded frame row does, then one byte
 * 1 for each remaining cell column. encode_coded_font encodes each cell and wraps the results as a
 * non-opaque sprite set. decode_coded_glyph reverses one glyph, dropping the 1 bytes and requiring
 * every row to keep the same width.
 */
#include "tools/writers/coded_font.h"

#include <stdexcept>

#include "tools/writers/sprite_set.h"

namespace writers {

Bytes encode_coded_glyph(const uint8_t* cell, int cell_width, int cell_height, int advance) {
    // An advance of 0 gives rows made only of 1 bytes.
    if (advance < 0 || advance > cell_width) throw std::invalid_argument("glyph advance outside its cell");
    Bytes out;
    for (int y = 0; y < cell_height; ++y) {
        const uint8_t* row = cell + static_cast<size_t>(y) * cell_width;
        int x = 0;
        while (x < advance) {
            // Byte 1 is the cut-off marker, so inside the advance it would be read back as a
            // dropped column.
            if (row[x] == 1) throw std::invalid_argument("colour 1 inside a coded glyph");
            if (row[x] != 0) {
                out.push_back(row[x++]);
                continue;
            }
            // A zero run stops at the advance and at 255. For example, advance 4 in a 6-wide cell
            // with row 0 0 5 0 gives 00 02 05 00 01 01 01.
            int run = 1;
            while (x + run < advance && run < 255 && row[x + run] == 0) ++run;
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(run));
            x += run;
        }
        // Pixels past the advance are ignored; each becomes a 1 whatever its value.
        for (; x < cell_width; ++x) out.push_back(1);
    }
    return out;
}

Bytes encode_coded_font(int cell_width, int cell_height, const std::vector<Bytes>& cells, const std::vector<int>& advances) {
    // Each cell is read as cell_width x cell_height bytes.
    if (cells.size() != advances.size()) throw std::invalid_argument("one advance a glyph");
    std::vector<Bytes> frames;
    for (size_t i = 0; i < cells.size(); ++i)
        frames.push_back(encode_coded_glyph(cells[i].data(), cell_width, cell_height, advances[i]));
    return encode_sprite_set(false, cell_width, cell_height, frames);
}

bool decode_coded_glyph(const uint8_t* data, size_t n, int cell_width, int cell_height, Bytes& pixels, int& advance,
                        std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "coded glyph: " + why;
        return false;
    };
    Bytes rows;
    std::vector<int> widths;
    size_t pos = 0;
    for (int y = 0; y < cell_height; ++y) {
        Bytes row;
        int columns = 0;
        // The column count includes 1 bytes, so each row ends exactly at cell_width and no skip
        // may cross it.
        while (columns < cell_width) {
            if (pos >= n) return fail("ends in row " + std::to_string(y));
            uint8_t b = data[pos++];
            // A 1 counts toward the cell but adds no pixel, which shortens the kept row.
            if (b == 1) {
                ++columns;
            } else if (b == 0) {
                // A skip of 0 or one running past the cell is rejected. Skipped pixels are stored
                // as 0.
                if (pos >= n || data[pos] == 0 || columns + data[pos] > cell_width) return fail("bad skip");
                row.insert(row.end(), data[pos], 0);
                columns += data[pos++];
            } else {
                row.push_back(b);
                ++columns;
            }
        }
        widths.push_back(static_cast<int>(row.size()));
        rows.insert(rows.end(), row.begin(), row.end());
    }
    if (pos != n) return fail("bytes past the last row");
    // The advance is the last row's length, and every row must match it. With cell_height 0 the
    // advance is 0 and pixels is empty.
    advance = widths.empty() ? 0 : widths.back();
    for (int w : widths)
        if (w != advance) return fail("rows of different advance");
    pixels = std::move(rows);
    return true;
}

} // namespace writers
