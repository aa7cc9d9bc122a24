// The 154 block patterns of the film format. They are every way to cut the
// 2x2x2 cell (x, y, picture) into axis-aligned boxes, labelled by first
// appearance over pixels 0..7 and sorted by colour count, then by label list.
// Generated rather than written out, so the table cannot hold a typo.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/movie_format.h"

namespace {

using PatternTable = std::array<BlockPattern, kBlockPatternCount + 1>;   // entry 0 unused

// Pixel i of the cell is x + 2y + 4p.
std::vector<uint8_t> list_cell_boxes() {
    static const uint8_t spans[3][2] = {{1, 0}, {0, 1}, {1, 1}};   // {0}, {1}, {0,1}
    std::vector<uint8_t> boxes;
    for (const auto& sx : spans)
        for (const auto& sy : spans)
            for (const auto& sp : spans) {
                uint8_t mask = 0;
                for (int x = 0; x < 2; ++x)
                    for (int y = 0; y < 2; ++y)
                        for (int p = 0; p < 2; ++p)
                            if (sx[x] && sy[y] && sp[p]) mask |= static_cast<uint8_t>(1 << (x + 2 * y + 4 * p));
                boxes.push_back(mask);
            }
    return boxes;
}

// Covers the lowest uncovered pixel with each box that fits; the boxes are
// chosen in order of their lowest pixel, so box n gets colour index n.
void cut_cell(const std::vector<uint8_t>& boxes, uint8_t covered, std::vector<uint8_t>& chosen,
              std::vector<BlockPattern>& out) {
    if (covered == 0xFF) {
        BlockPattern pattern{};
        pattern.count = static_cast<uint8_t>(chosen.size());
        for (size_t b = 0; b < chosen.size(); ++b)
            for (int i = 0; i < 8; ++i)
                if (chosen[b] >> i & 1) pattern.colour[i] = static_cast<uint8_t>(b);
        out.push_back(pattern);
        return;
    }
    int first = 0;
    while (covered >> first & 1) ++first;
    for (uint8_t box : boxes) {
        if (!(box >> first & 1) || (box & covered)) continue;
        chosen.push_back(box);
        cut_cell(boxes, covered | box, chosen, out);
        chosen.pop_back();
    }
}

PatternTable build_pattern_table() {
    std::vector<BlockPattern> found;
    std::vector<uint8_t> chosen;
    cut_cell(list_cell_boxes(), 0, chosen, found);
    std::sort(found.begin(), found.end(), [](const BlockPattern& a, const BlockPattern& b) {
        if (a.count != b.count) return a.count < b.count;
        return std::lexicographical_compare(a.colour, a.colour + 8, b.colour, b.colour + 8);
    });
    PatternTable table{};
    for (size_t t = 0; t < found.size() && t < kBlockPatternCount; ++t) table[t + 1] = found[t];
    return table;
}

} // namespace

const BlockPattern& block_pattern(int type) {
    static const PatternTable table = build_pattern_table();
    if (type < 1 || type > kBlockPatternCount) return table[0];
    return table[type];
}
