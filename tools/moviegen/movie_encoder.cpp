/*
 * Turns two pictures, a palette and sound into one MovieFrame record. Each 2x2 block, taken from
 * the same place in both pictures, is matched to a numbered block pattern that groups its eight
 * pixels into same-coloured boxes. The box colours go to a colour stream, and the pattern numbers
 * are packed by pack_block_types into a second stream. encode_movie_frame tries 8, 4, 2 and then 1
 * colours per block until both streams fit, so lossy coding starts only when exact coding
 * overflows. The packer keeps hash chains of earlier 4-byte positions and writes literal runs and
 * back-references in the tag formats that put_literals and put_match define.
 */
#include "tools/moviegen/movie_encoder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/files.h"

namespace movie_encoder_local {

// Shortest match worth coding. hash4 also reads exactly this many bytes, so positions with fewer
// bytes left are never hashed.
constexpr size_t kMinMatch = 4;
// Largest length put_match can express: length minus 4 is split into 5 low bits in the tag byte
// and 8 high bits in a second byte, so it is at most 31 + 255 * 32.
constexpr size_t kMaxMatch = 31 + 255 * 32 + 4;    // 8,195
// The same 13-bit split for a literal run, which stores its count minus 1.
constexpr size_t kMaxLiterals = 31 + 255 * 32 + 1;  // 8,192
constexpr int kHashBits = 14;
// Candidates examined per position, which bounds the work on long chains of equal hashes.
constexpr int kChainLimit = 512;

// A run of up to 32 literals costs one tag byte 0x00..0x1F holding count - 1; longer runs use 0x20
// | low 5 bits and then a byte of the high bits. Example: 100 literals give 99 = 3 * 32 + 3, so
// the bytes are 0x23, 0x03 and then the 100 values. Runs longer than kMaxLiterals are split, and a
// count of zero writes nothing.
void put_literals(std::vector<uint8_t>& out, const uint8_t* p, size_t count) {
    while (count > 0) {
        const size_t n = std::min(count, kMaxLiterals);
        if (n <= 32) {
            out.push_back(static_cast<uint8_t>(n - 1));
        } else {
            out.push_back(static_cast<uint8_t>(0x20 | ((n - 1) & 31)));
            out.push_back(static_cast<uint8_t>((n - 1) >> 5));
        }
        out.insert(out.end(), p, p + n);
        p += n;
        count -= n;
    }
}

// Tag 0x40 means a short length and a one-byte offset, 0x60 adds a high-length byte, 0x80 uses a
// two-byte little-endian offset, and 0xA0 uses both. Example: length 6 at distance 10 gives l = 2
// and offset 4, written as 0x42, 0x04. Callers keep length within kMinMatch..kMaxMatch and offset
// at most 0xFFFF.
void put_match(std::vector<uint8_t>& out, size_t length, size_t offset) {
    const size_t l = length - kMinMatch;
    const uint8_t n = static_cast<uint8_t>(l & 31);
    const bool short_length = l < 32;
    const bool short_offset = offset < 256;
    if (short_length && short_offset) {
        out.insert(out.end(), {static_cast<uint8_t>(0x40 | n), static_cast<uint8_t>(offset)});
    } else if (short_offset) {
        out.insert(out.end(), {static_cast<uint8_t>(0x60 | n), static_cast<uint8_t>(l >> 5), static_cast<uint8_t>(offset)});
    } else if (short_length) {
        out.insert(out.end(), {static_cast<uint8_t>(0x80 | n), static_cast<uint8_t>(offset), static_cast<uint8_t>(offset >> 8)});
    } else {
        out.insert(out.end(), {static_cast<uint8_t>(0xA0 | n), static_cast<uint8_t>(l >> 5), static_cast<uint8_t>(offset),
                               static_cast<uint8_t>(offset >> 8)});
    }
}

// Multiplies the four bytes, read little-endian, by 2654435761 and keeps the top kHashBits bits,
// so the result indexes a table of 16,384 heads.
uint32_t hash4(const uint8_t* p) {
    uint32_t v = static_cast<uint32_t>(p[0]) | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    return (v * 2654435761u) >> (32 - kHashBits);
}

// For each pattern the pairs of pixels (i < j, 28 pairs) that must be equal.
struct PatternPairs {
    // Bit k is set when the k-th pair (0,1), (0,2) .. (6,7) shares a box in pattern t. Index 0 is
    // unused because patterns are numbered from 1.
    std::array<uint32_t, kBlockPatternCount + 1> required{};
    PatternPairs() {
        for (int t = 1; t <= kBlockPatternCount; ++t) {
            const BlockPattern& p = block_pattern(t);
            uint32_t mask = 0;
            int bit = 0;
            for (int i = 0; i < 8; ++i)
                for (int j = i + 1; j < 8; ++j, ++bit)
                    if (p.colour[i] == p.colour[j]) mask |= 1u << bit;
            required[t] = mask;
        }
    }
};

// Built once on the first call and shared by every later exact_pattern call.
const PatternPairs& pattern_pairs() {
    static const PatternPairs pairs;
    return pairs;
}

// Block j covers two rows and two columns: it starts j / kMovieBlocksPerRow times two picture rows
// down and j % kMovieBlocksPerRow times two pixels across. px[0..3] come from picture a and
// px[4..7] from b, each in the order top-left, top-right, bottom-left, bottom-right. Example: j =
// kMovieBlocksPerRow + 3 reads from offset 2 * kMovieWidth + 6.
void gather_block(const uint8_t* a, const uint8_t* b, int j, uint8_t px[8]) {
    const size_t top = static_cast<size_t>(j / kMovieBlocksPerRow) * 2 * kMovieWidth +
                       static_cast<size_t>(j % kMovieBlocksPerRow) * 2;
    const size_t bottom = top + kMovieWidth;
    px[0] = a[top];
    px[1] = a[top + 1];
    px[2] = a[bottom];
    px[3] = a[bottom + 1];
    px[4] = b[top];
    px[5] = b[top + 1];
    px[6] = b[bottom];
    px[7] = b[bottom + 1];
}

// The pattern with the fewest colours whose boxes are each one colour.
int exact_pattern(const uint8_t px[8]) {
    // Uses the same bit order as PatternPairs, so a pattern fits when every pair it requires to be
    // equal is equal here. The first fit in pattern order is returned.
    uint32_t equal = 0;
    int bit = 0;
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j, ++bit)
            if (px[i] == px[j]) equal |= 1u << bit;
    const auto& required = pattern_pairs().required;
    for (int t = 1; t <= kBlockPatternCount; ++t)
        if ((required[t] & ~equal) == 0) return t;
    return kBlockPatternCount;   // type 154 always fits
}

// The pattern of at most max_colours colours that keeps most pixels, and the
// colour of each of its boxes (the box's most frequent pixel).
int nearest_pattern(const uint8_t px[8], int max_colours, uint8_t colours[8]) {
    // Starting at pattern 1 with best_kept -1 makes the first pattern the fallback. Ties keep the
    // earlier pattern, because only a strictly larger kept replaces it.
    int best = 1;
    int best_kept = -1;
    uint8_t chosen[8] = {};
    for (int t = 1; t <= kBlockPatternCount; ++t) {
        const BlockPattern& p = block_pattern(t);
        if (p.count > max_colours) break;   // sorted by colour count
        int kept = 0;
        uint8_t box_colour[8] = {};
        for (int c = 0; c < p.count; ++c) {
            // Each box takes the value most common among its own pixels, and on a tie the pixel
            // found first wins. kept counts the pixels that keep their value under that choice.
            int best_votes = 0;
            for (int i = 0; i < 8; ++i) {
                if (p.colour[i] != c) continue;
                int votes = 0;
                for (int k = 0; k < 8; ++k)
                    if (p.colour[k] == c && px[k] == px[i]) ++votes;
                if (votes > best_votes) {
                    best_votes = votes;
                    box_colour[c] = px[i];
                }
            }
            kept += best_votes;
        }
        if (kept > best_kept) {
            best_kept = kept;
            best = t;
            std::memcpy(chosen, box_colour, 8);
        }
    }
    // Entries beyond the chosen pattern's count stay zero.
    std::memcpy(colours, chosen, 8);
    return best;
}

} // namespace movie_encoder_local

std::vector<uint8_t> pack_block_types(const uint8_t* in, size_t count) {
    using namespace movie_encoder_local;
    std::vector<uint8_t> out;
    // head holds the latest position with each hash, and prev links each position to the previous
    // one with the same hash; -1 ends a chain.
    std::vector<int32_t> head(size_t{1} << kHashBits, -1);
    std::vector<int32_t> prev(count, -1);
    auto insert = [&](size_t i) {
        // hash4 reads four bytes, so the last three positions are never entered.
        if (count - i < kMinMatch) return;
        const uint32_t h = hash4(in + i);
        prev[i] = head[h];
        head[h] = static_cast<int32_t>(i);
    };
    size_t literal_start = 0;
    size_t i = 0;
    while (i < count) {
        size_t best_length = 0;
        size_t best_distance = 0;
        if (count - i >= kMinMatch) {
            // Inside a run of one value, the run's start gives the longest
            // match that does not overlap (the hash chain holds only the
            // nearest positions).
            size_t run_start = i;
            while (run_start > 0 && in[run_start - 1] == in[i] && i - run_start < kMaxMatch) --run_start;
            // Example: for ten equal bytes, positions 0..3 go out as literals. At i = 4 the run
            // reaches back to 0, with distance 4 and limit 4, so a match of length 4 and offset 0
            // follows. The last 2 bytes stay literal because fewer than kMinMatch remain.
            if (run_start < i) {
                const size_t distance = i - run_start;
                size_t length = 0;
                const size_t limit = std::min({distance, kMaxMatch, count - i});
                while (length < limit && in[run_start + length] == in[i + length]) ++length;
                // The offset, distance - length, must fit in put_match's two bytes.
                if (length >= kMinMatch && distance - length <= 0xFFFF) {
                    best_length = length;
                    best_distance = distance;
                }
            }
            int chain = 0;
            // Chains run from the nearest position to the farthest. A hash collision is caught by
            // the byte comparison, and limit <= best_length skips candidates that cannot beat the
            // current best.
            for (int32_t j = head[hash4(in + i)]; j >= 0 && chain < kChainLimit; j = prev[j], ++chain) {
                const size_t distance = i - static_cast<size_t>(j);
                const size_t limit = std::min({distance, kMaxMatch, count - i});
                if (limit <= best_length) continue;
                size_t length = 0;
                while (length < limit && in[j + length] == in[i + length]) ++length;
                if (length >= kMinMatch && length > best_length && distance - length <= 0xFFFF) {
                    best_length = length;
                    best_distance = distance;
                }
            }
        }
        // Pending literals are written before the match so the output keeps input order. Every
        // covered position is then hashed so that later matches can refer into it.
        if (best_length >= kMinMatch) {
            put_literals(out, in + literal_start, i - literal_start);
            put_match(out, best_length, best_distance - best_length);
            for (size_t k = 0; k < best_length; ++k) insert(i + k);
            i += best_length;
            literal_start = i;
        } else {
            insert(i);
            ++i;
        }
    }
    // Flushes the tail; an empty input yields an empty result.
    put_literals(out, in + literal_start, count - literal_start);
    return out;
}

MovieEncodeResult encode_movie_frame(const uint8_t* picture_a, const uint8_t* picture_b,
                                     const uint8_t* palette, const uint8_t* sound, MovieFrame& out) {
    using namespace movie_encoder_local;
    // Zeroing first leaves any unused stream bytes at 0.
    std::memset(&out, 0, sizeof out);
    // The offset of 3 skips colour 0's RGB triple.
    std::memcpy(out.palette, palette + 3, sizeof out.palette);
    std::memcpy(out.sound, sound, sizeof out.sound);
    MovieEncodeResult result;
    std::vector<uint8_t> types(kMovieBlocks);
    std::vector<uint8_t> colours;
    // Each pass rebuilds types and colours from scratch. The loop stops at the first count whose
    // streams fit, and at 1 it writes whatever it got, so result reports the last pass tried.
    for (int max_colours : {8, 4, 2, 1}) {
        colours.clear();
        for (int j = 0; j < kMovieBlocks; ++j) {
            uint8_t px[8];
            gather_block(picture_a, picture_b, j, px);
            uint8_t box[8] = {};
            // A block that needs no more colours than allowed is coded
            // exactly (the nearest pattern would be the same one); only the
            // others are searched.
            int t = exact_pattern(px);
            if (block_pattern(t).count <= max_colours) {
                const BlockPattern& p = block_pattern(t);
                // Under the exact pattern all pixels of a box are equal, so later writes to the
                // same box store the same value.
                for (int i = 0; i < 8; ++i) box[p.colour[i]] = px[i];
            } else {
                t = nearest_pattern(px, max_colours, box);
            }
            types[j] = static_cast<uint8_t>(t);
            // The colour stream holds count bytes per block, in block order, box 0 first.
            colours.insert(colours.end(), box, box + block_pattern(t).count);
        }
        std::vector<uint8_t> packed = pack_block_types(types.data(), types.size());
        result.max_colours = max_colours;
        result.colour_bytes = static_cast<int>(colours.size());
        result.packed_bytes = static_cast<int>(packed.size());
        // The lengths are stored as 16-bit little-endian values; the colour stream comes first,
        // followed by the packed types.
        if (colours.size() + packed.size() <= kMovieStreamBytes || max_colours == 1) {
            plat::put_le16(out.colour_length, static_cast<uint16_t>(colours.size()));
            plat::put_le16(out.types_length, static_cast<uint16_t>(packed.size()));
            std::memcpy(out.streams, colours.data(), colours.size());
            std::memcpy(out.streams + colours.size(), packed.data(), packed.size());
            break;
        }
    }
    return result;
}
