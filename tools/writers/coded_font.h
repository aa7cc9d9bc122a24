// Coded fonts: a sprite set of coded frames, one glyph a frame in cells of
// the same width and height (96 glyphs in 9 x 9 cells for the interface
// font). Each glyph row codes the glyph's advance columns as a coded frame
// does (colour 0 transparent, 00 c skips), then one byte 1 for every cell
// column past the advance; the unpacking cuts those columns off, so the
// glyph's advance is its row length. Colour 1 cannot be drawn in a glyph.
#pragma once
#include <string>
#include <vector>

#include "tools/writers/bytes.h"

namespace writers {

// One glyph from cell_width x cell_height pixels of which the first advance
// columns belong to the glyph. Throws std::invalid_argument for an advance
// outside 0..cell_width or a pixel of colour 1 inside the advance.
Bytes encode_coded_glyph(const uint8_t* cell, int cell_width, int cell_height, int advance);

// The set of glyphs (cells of cell_width x cell_height pixels, advances one a
// glyph) as a coded sprite set.
Bytes encode_coded_font(int cell_width, int cell_height, const std::vector<Bytes>& cells, const std::vector<int>& advances);

// Unpacks one coded glyph as the engine cuts it: pixels of advance x
// cell_height (0 = transparent) and the advance measured from the rows.
bool decode_coded_glyph(const uint8_t* data, size_t n, int cell_width, int cell_height, Bytes& pixels, int& advance,
                        std::string* error = nullptr);

} // namespace writers
