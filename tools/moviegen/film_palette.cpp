/*
 * Builds one palette for a set of frames by median cut. Each pixel's RGB is rounded to 6 bits a
 * channel and counted in a 2^18-cell histogram, ignoring alpha. The occupied cells start as one
 * Box, and boxes are split until there are count of them or none can split. Each box's
 * count-weighted mean colour then becomes one entry, from first onward.
 */
#include "tools/moviegen/film_palette.h"

#include <algorithm>
#include <cmath>

namespace film_palette_local {

// A box of the colour cube over the histogram's cells (6 bits a channel).
struct Box {
    std::vector<uint32_t> cells;   // 18-bit colours
    uint64_t weight = 0;
    // Per-channel bounds of the box's cells; measure recomputes them and weight, and must be rerun
    // whenever cells change.
    int lo[3] = {63, 63, 63}, hi[3] = {0, 0, 0};
};

// c = 0 is red (bits 12..17), 1 is green, 2 is blue (bits 0..5).
int channel(uint32_t cell, int c) { return static_cast<int>((cell >> (12 - 6 * c)) & 63); }

void measure(Box& b, const std::vector<uint32_t>& count) {
    b.weight = 0;
    for (int c = 0; c < 3; ++c) {
        b.lo[c] = 63;
        b.hi[c] = 0;
    }
    for (uint32_t cell : b.cells) {
        b.weight += count[cell];
        for (int c = 0; c < 3; ++c) {
            b.lo[c] = std::min(b.lo[c], channel(cell, c));
            b.hi[c] = std::max(b.hi[c], channel(cell, c));
        }
    }
}

// The widest channel of a box, weighted as the eye sees it.
int widest(const Box& b, int& span) {
    // E.g. a red range of 10 scores 30 and a green range of 8 scores 32, so green wins; a tie
    // keeps the lower channel.
    static const int kWeight[3] = {3, 4, 2};
    int best = 0;
    span = -1;
    for (int c = 0; c < 3; ++c)
        if ((b.hi[c] - b.lo[c]) * kWeight[c] > span) {
            span = (b.hi[c] - b.lo[c]) * kWeight[c];
            best = c;
        }
    return best;
}

// Rounds 0..255 to 0..63: 255 gives 63, and 128 gives (8064 + 127) / 255 = 32.
uint8_t to6(uint8_t v) { return static_cast<uint8_t>((v * 63 + 127) / 255); }

} // namespace film_palette_local

writers::Palette make_film_palette(const std::vector<art::RgbaImage>& frames, int first, int count) {
    using namespace film_palette_local;
    std::vector<uint32_t> histogram(1u << 18, 0);
    for (const auto& f : frames)
        for (size_t i = 0; i + 3 < f.pixels.size(); i += 4)
            ++histogram[(uint32_t{to6(f.pixels[i])} << 12) | (uint32_t{to6(f.pixels[i + 1])} << 6) | to6(f.pixels[i + 2])];
    std::vector<Box> boxes(1);
    for (uint32_t cell = 0; cell < histogram.size(); ++cell)
        if (histogram[cell]) boxes[0].cells.push_back(cell);
    measure(boxes[0], histogram);
    // Split the box whose spread times weight is largest at the median of
    // its widest channel, until there are enough boxes or none can split.
    while (static_cast<int>(boxes.size()) < count) {
        int pick = -1;
        double best = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int span = 0;
            widest(boxes[i], span);
            const double score = static_cast<double>(span) * std::sqrt(static_cast<double>(boxes[i].weight));
            // Single-cell boxes cannot split, so pick stays -1 when every box is one colour or
            // when there were no pixels.
            if (boxes[i].cells.size() > 1 && score > best) {
                best = score;
                pick = static_cast<int>(i);
            }
        }
        if (pick < 0) break;
        Box& b = boxes[static_cast<size_t>(pick)];
        int span = 0;
        const int c = widest(b, span);
        std::sort(b.cells.begin(), b.cells.end(), [c](uint32_t x, uint32_t y) { return channel(x, c) < channel(y, c); });
        // The cut falls where the running count first reaches half the box's weight: counts 5, 1,
        // 1, 1 give half 4 and a cut after the first cell. The clamp keeps both halves non-empty.
        uint64_t half = 0, seen = 0;
        for (uint32_t cell : b.cells) half += histogram[cell];
        half /= 2;
        size_t cut = 1;
        for (; cut < b.cells.size(); ++cut) {
            seen += histogram[b.cells[cut - 1]];
            if (seen >= half) break;
        }
        cut = std::clamp<size_t>(cut, 1, b.cells.size() - 1);
        Box other;
        other.cells.assign(b.cells.begin() + static_cast<std::ptrdiff_t>(cut), b.cells.end());
        b.cells.resize(cut);
        measure(b, histogram);
        measure(other, histogram);
        boxes.push_back(std::move(other));
    }
    writers::Palette p{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        double sum[3] = {0, 0, 0};
        for (uint32_t cell : boxes[i].cells)
            for (int c = 0; c < 3; ++c) sum[c] += static_cast<double>(channel(cell, c)) * histogram[cell];
        for (int c = 0; c < 3; ++c)
            p[(static_cast<size_t>(first) + i) * 3 + static_cast<size_t>(c)] =
                static_cast<uint8_t>(boxes[i].weight ? sum[c] / static_cast<double>(boxes[i].weight) + 0.5 : 0);
    }
    return p;
}
