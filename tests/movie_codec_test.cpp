// The film record format: block patterns, the LZ-packed block types, the
// picture decoder and the encoder that writes our films.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/movie_format.h"
#include "engine/random.h"
#include "platform/files.h"
#include "test_support.h"
#include "tools/moviegen/movie_encoder.h"

namespace {

// Pixel i of a block: x = i & 1, y = (i >> 1) & 1, picture = i >> 2.
bool colour_is_one_box(const BlockPattern& p, int colour) {
    // Finds, for each of the three axes, the smallest and largest coordinate the colour's pixels
    // reach, then checks that the colour fills the whole box those bounds span. lo starts at 1 and
    // hi at 0 so the first pixel seen sets both. Example: colour 1 of type 2 sits at pixels 4..7,
    // so x and y span 0..1 and picture spans 1..1, giving a volume of 2 * 2 * 1 = 4, which equals
    // its count of 4.
    int lo[3] = {1, 1, 1}, hi[3] = {0, 0, 0}, count = 0;
    for (int i = 0; i < 8; ++i) {
        if (p.colour[i] != colour) continue;
        ++count;
        for (int a = 0; a < 3; ++a) {
            // Bit a of the pixel index is its coordinate on axis a: bit 0 is x, bit 1 is y and bit
            // 2 is the picture, as the comment above the function gives.
            const int v = i >> a & 1;
            lo[a] = std::min(lo[a], v);
            hi[a] = std::max(hi[a], v);
        }
    }
    int volume = 1;
    for (int a = 0; a < 3; ++a) volume *= hi[a] - lo[a] + 1;
    // count > 0 is needed because an absent colour keeps lo = 1 and hi = 0. That makes one extent
    // 0 and the volume 0, which would otherwise equal its count of 0.
    return count > 0 && count == volume;
}

// A picture pair of flat rectangles (like our title cards) with a detailed
// corner, so every pattern size occurs.
void make_pictures(uint32_t seed, std::vector<uint8_t>& a, std::vector<uint8_t>& b) {
    // The seed fixes the generator, so each seed always yields the same picture pair.
    random_seed(seed);
    // The background is colour 3. Rectangles up to 60 by 40 pixels are clipped at the right and
    // bottom edges by the min with the picture's size.
    a.assign(kMoviePictureBytes, 3);
    for (int r = 0; r < 30; ++r) {
        const int x = random_range(0, 300), y = random_range(0, 180);
        const int w = random_range(1, 60), h = random_range(1, 40);
        const uint8_t c = static_cast<uint8_t>(random_range(1, 255));
        for (int yy = y; yy < std::min(kMovieHeight, y + h); ++yy)
            for (int xx = x; xx < std::min(kMovieWidth, x + w); ++xx) a[yy * kMovieWidth + xx] = c;
    }
    // A 16 by 16 patch of random pixels at the top left gives blocks whose eight pixels mostly
    // differ, so patterns with many colours are needed.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) a[y * kMovieWidth + x] = static_cast<uint8_t>(random_range(0, 255));
    // Picture b is a copy of a with about 2000 random pixels changed. Most blocks therefore match
    // across the pair, and scattered ones do not.
    b = a;
    for (int i = 0; i < 2000; ++i) b[random_range(0, kMoviePictureBytes - 1)] = static_cast<uint8_t>(random_range(0, 255));
}

} // namespace

TEST(MoviePatterns, AreTheBoxPartitionsOfTheCellInTheirOrder) {
    ASSERT_EQ(block_pattern(1).count, 1);
    // Colour counts by type range.
    const struct {
        int first, last, count;
    } ranges[] = {{1, 1, 1}, {2, 4, 2}, {5, 16, 3}, {17, 49, 4}, {50, 99, 5}, {100, 141, 6}, {142, 153, 7}, {154, 154, 8}};
    for (const auto& r : ranges)
        for (int t = r.first; t <= r.last; ++t) EXPECT_EQ(block_pattern(t).count, r.count) << "type " << t;
    const struct {
        int type;
        uint8_t colour[8];
    } examples[] = {{1, {0, 0, 0, 0, 0, 0, 0, 0}}, {2, {0, 0, 0, 0, 1, 1, 1, 1}}, {3, {0, 0, 1, 1, 0, 0, 1, 1}},
                    {4, {0, 1, 0, 1, 0, 1, 0, 1}}, {5, {0, 0, 0, 0, 1, 1, 2, 2}}, {154, {0, 1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& e : examples)
        EXPECT_EQ(std::memcmp(block_pattern(e.type).colour, e.colour, 8), 0) << "type " << e.type;
    // Each pattern: colours numbered by first appearance, each colour one
    // box, all different, in (count, list) order.
    for (int t = 1; t <= kBlockPatternCount; ++t) {
        const BlockPattern& p = block_pattern(t);
        // A colour may only repeat an earlier colour or be the next new one. After all eight
        // pixels, next must equal count, so colours 0..count-1 are each used.
        int next = 0;
        for (int i = 0; i < 8; ++i) {
            ASSERT_LE(p.colour[i], next) << "type " << t;
            if (p.colour[i] == next) ++next;
        }
        ASSERT_EQ(next, p.count);
        for (int c = 0; c < p.count; ++c) EXPECT_TRUE(colour_is_one_box(p, c)) << "type " << t << " colour " << c;
        // Comparing each pattern with the one before it, by count first and then by colour list,
        // makes the order strict. That also proves no two types share a pattern.
        if (t > 1) {
            const BlockPattern& q = block_pattern(t - 1);
            const bool ordered = q.count < p.count ||
                                 (q.count == p.count && std::lexicographical_compare(q.colour, q.colour + 8, p.colour, p.colour + 8));
            EXPECT_TRUE(ordered) << "type " << t;
        }
    }
    // Types outside 1..154 report a count of 0, the value the decoder treats as invalid.
    EXPECT_EQ(block_pattern(0).count, 0);
    EXPECT_EQ(block_pattern(155).count, 0);
}

TEST(MovieBlockTypes, UnpackCommandsAndRejectDamage) {
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
        std::vector<uint8_t> out;   // empty with ok false: rejected
        bool ok;
    };
    std::vector<uint8_t> long_literals(40, 9);
    std::vector<uint8_t> long_in = byte_list({0x20 | 7, 1});   // 7 + 32 + 1 = 40 literals
    long_in.insert(long_in.end(), long_literals.begin(), long_literals.end());
    std::vector<uint8_t> long_in_110 = long_in;
    long_in_110[0] = 0xC0 | 7;
    std::vector<uint8_t> long_in_111 = long_in;
    long_in_111[0] = 0xE0 | 7;
    std::vector<uint8_t> eight_and_five = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5};
    // 300 literals, then a match with a two-byte offset.
    std::vector<uint8_t> far_in = byte_list({0x20 | 11, 9});   // 11 + 288 + 1 = 300
    std::vector<uint8_t> far_out;
    for (int i = 0; i < 300; ++i) far_out.push_back(static_cast<uint8_t>(i * 7));
    far_in.insert(far_in.end(), far_out.begin(), far_out.end());
    std::vector<uint8_t> far_short = far_in;
    far_short.insert(far_short.end(), {0x80 | 1, 0x22, 0x01});   // length 5, offset 290: from 300 - 295 = 5
    std::vector<uint8_t> far_short_out = far_out;
    far_short_out.insert(far_short_out.end(), far_out.begin() + 5, far_out.begin() + 10);
    std::vector<uint8_t> far_long = far_in;
    far_long.insert(far_long.end(), {0xA0 | 2, 1, 0x00, 0x00});   // length 2 + 32 + 4 = 38, offset 0: from 262
    std::vector<uint8_t> far_long_out = far_out;
    far_long_out.insert(far_long_out.end(), far_out.begin() + 262, far_out.end());
    std::vector<uint8_t> mid_long = far_in;
    mid_long.insert(mid_long.end(), {0x60 | 0, 1, 10});   // length 36, offset 10: from 300 - 46 = 254
    std::vector<uint8_t> mid_long_out = far_out;
    mid_long_out.insert(mid_long_out.end(), far_out.begin() + 254, far_out.begin() + 290);

    // Each case gives the input, the bytes expected when it unpacks, and whether it should be
    // rejected. The long-literal cases differ only in the top three bits of the first byte.
    const Case cases[] = {
        {"short literals", byte_list({0x02, 5, 6, 7}), byte_list({5, 6, 7}), true},
        {"long literals (001)", long_in, long_literals, true},
        {"long literals (110)", long_in_110, long_literals, true},
        {"long literals (111)", long_in_111, long_literals, true},
        // 41h 03h copies 5 bytes starting 8 back.
        {"41h 03h", byte_list({0x07, 1, 2, 3, 4, 5, 6, 7, 8, 0x41, 0x03}), eight_and_five, true},
        {"match with two-byte offset", far_short, far_short_out, true},
        {"long match with two-byte offset", far_long, far_long_out, true},
        {"long match with one-byte offset", mid_long, mid_long_out, true},
        {"literals past the input", byte_list({0x05, 1, 2}), {}, false},
        {"missing parameter", byte_list({0x00, 1, 0x41}), {}, false},
        {"missing offset bytes", byte_list({0x03, 1, 2, 3, 4, 0xA0, 0}), {}, false},
        {"match before the start", byte_list({0x03, 1, 2, 3, 4, 0x40, 0x01}), {}, false},
        {"far match before the start", byte_list({0x03, 1, 2, 3, 4, 0x80, 0x00, 0x10}), {}, false},
    };
    for (const Case& c : cases) {
        // The buffer is filled with 0xEE and made larger than any expected output, so only the
        // first n bytes are compared and the rest stay visible.
        std::vector<uint8_t> out(512, 0xEE);
        const int n = unpack_block_types(c.in.data(), c.in.size(), out.data(), out.size());
        if (!c.ok) {
            EXPECT_EQ(n, -1) << c.what;
            continue;
        }
        // The return value is the number of bytes written, or -1 on rejection.
        ASSERT_EQ(n, static_cast<int>(c.out.size())) << c.what;
        EXPECT_TRUE(std::equal(c.out.begin(), c.out.end(), out.begin())) << c.what;
    }
    // The output never passes its size, by literals or by matches.
    std::vector<uint8_t> guarded(16, 0xEE);
    // Forty literals into room for 8 must be rejected rather than cut short.
    EXPECT_EQ(unpack_block_types(long_in.data(), long_in.size(), guarded.data(), 8), -1);
    const auto grow = byte_list({0x03, 1, 2, 3, 4, 0x40, 0x00, 0x40, 0x00});   // 4 + 4 + 4 bytes
    EXPECT_EQ(unpack_block_types(grow.data(), grow.size(), guarded.data(), 8), -1);
    // The rejection leaves bytes 8..15 untouched, so the size limit holds before any write.
    for (int i = 8; i < 16; ++i) EXPECT_EQ(guarded[i], 0xEE);
    std::vector<uint8_t> twelve(12);
    // The same stream succeeds with exactly 12 bytes of room, so output may fill the buffer to its
    // last byte.
    EXPECT_EQ(unpack_block_types(grow.data(), grow.size(), twelve.data(), twelve.size()), 12);
}

TEST(MovieBlockTypes, PackerOutputUnpacksToItsInput) {
    random_seed(7);
    std::vector<std::vector<uint8_t>> inputs;
    // The inputs are one uniform type, random types 1..154, runs of 97 with a spike every 331, a
    // pattern that repeats every 80 blocks, and a 3-byte input.
    inputs.push_back(std::vector<uint8_t>(kMovieBlocks, 1));
    std::vector<uint8_t> mixed(kMovieBlocks);
    for (auto& v : mixed) v = static_cast<uint8_t>(random_range(1, 154));
    inputs.push_back(mixed);
    std::vector<uint8_t> runs(kMovieBlocks);
    for (size_t i = 0; i < runs.size(); ++i) runs[i] = static_cast<uint8_t>(1 + (i / 97) % 5 + ((i % 331) == 0 ? 100 : 0));
    inputs.push_back(runs);
    std::vector<uint8_t> repeats(kMovieBlocks);
    for (size_t i = 0; i < repeats.size(); ++i) repeats[i] = static_cast<uint8_t>(1 + (i * i) % 7 + (i % 160 < 80 ? 0 : 20));
    inputs.push_back(repeats);
    inputs.push_back({4, 4, 4});
    for (const auto& in : inputs) {
        const std::vector<uint8_t> packed = pack_block_types(in.data(), in.size());
        std::vector<uint8_t> out(in.size());
        ASSERT_EQ(unpack_block_types(packed.data(), packed.size(), out.data(), out.size()), static_cast<int>(in.size()));
        EXPECT_EQ(out, in);
    }
    const std::vector<uint8_t> flat = pack_block_types(inputs[0].data(), inputs[0].size());
    // A uniform type list must pack to under 64 bytes, so long repeats are coded as matches, not
    // literals.
    EXPECT_LT(flat.size(), 64u);
}

TEST(MoviePictures, BlocksTakeTheirColoursFromTheStream) {
    std::vector<uint8_t> types(kMovieBlocks, 1);
    std::vector<uint8_t> colours(kMovieBlocks, 0);
    // Block 0: type 1 with colour 7 paints both pictures' 2 x 2 pixels.
    colours[0] = 7;
    // Block 161 (row 1, column 1): type 154 takes eight colours.
    types[161] = 154;
    // The seven inserted colours plus the zero already at index 161 give type 154 its eight. The
    // stream is exactly as long as all the types need: one byte per type-1 block, two for block 2
    // and eight for block 161.
    colours.insert(colours.begin() + 161, {10, 11, 12, 13, 14, 15, 16});
    // Block 2: type 2, one colour per picture.
    types[2] = 2;
    colours.insert(colours.begin() + 2, 40);
    colours[3] = 41;
    std::vector<uint8_t> a(kMoviePictureBytes, 0xEE), b(kMoviePictureBytes, 0xEE);
    ASSERT_TRUE(decode_picture_pair(types.data(), colours.data(), colours.size(), a.data(), b.data()));
    // Offsets 0, 1, 320 and 321 are the 2 x 2 pixels of block 0. Adding 4 reaches block 2, since
    // each block is two pixels wide.
    for (int off : {0, 1, 320, 321}) {
        EXPECT_EQ(a[off], 7);
        EXPECT_EQ(b[off], 7);
        EXPECT_EQ(a[off + 4], 40);
        EXPECT_EQ(b[off + 4], 41);
    }
    // Block 161 is row 1 and column 1 of a 160-block row, so its top left pixel is at (2, 2). Its
    // eight colours fill a's four pixels, then b's.
    const int top = 2 * 320 + 2;
    EXPECT_EQ(a[top], 10);
    EXPECT_EQ(a[top + 1], 11);
    EXPECT_EQ(a[top + 320], 12);
    EXPECT_EQ(a[top + 321], 13);
    EXPECT_EQ(b[top], 14);
    EXPECT_EQ(b[top + 1], 15);
    EXPECT_EQ(b[top + 320], 16);
    // The block after it took the next colour byte.
    EXPECT_EQ(a[top + 2], colours[161 + 8]);

    // A stream one byte short, and types 0 and 155, are rejected.
    EXPECT_FALSE(decode_picture_pair(types.data(), colours.data(), colours.size() - 1, a.data(), b.data()));
    // Only the last block's type is changed, so the rest of the stream stays valid and the bad
    // type alone causes the rejection.
    for (int bad : {0, 155, 255}) {
        std::vector<uint8_t> t = types;
        t[kMovieBlocks - 1] = static_cast<uint8_t>(bad);
        EXPECT_FALSE(decode_picture_pair(t.data(), colours.data(), colours.size(), a.data(), b.data())) << bad;
    }
}

TEST(MovieEncoder, RecordsDecodeToTheirPictures) {
    auto frame = std::make_unique<MovieFrame>();
    std::vector<uint8_t> types(kMovieBlocks);
    std::vector<uint8_t> a2(kMoviePictureBytes), b2(kMoviePictureBytes);
    uint8_t palette[768];
    // Palette values are masked to 0..63.
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>((i * 5) & 63);
    std::vector<uint8_t> sound(kMovieSoundBytes);
    for (int i = 0; i < kMovieSoundBytes; ++i) sound[i] = static_cast<uint8_t>(i);

    for (uint32_t seed : {1u, 2u, 3u}) {
        std::vector<uint8_t> a, b;
        make_pictures(seed, a, b);
        const MovieEncodeResult r = encode_movie_frame(a.data(), b.data(), palette, sound.data(), *frame);
        // These pictures fit in one record with up to eight colours per block.
        EXPECT_EQ(r.max_colours, 8);
        // decode_movie_frame returns nullptr on success and a non-null value when it rejects the
        // record.
        ASSERT_EQ(decode_movie_frame(*frame, types.data(), a2.data(), b2.data()), nullptr);
        EXPECT_EQ(a2, a) << seed;
        EXPECT_EQ(b2, b) << seed;
        // The record's palette skips colour 0: it holds the 765 bytes that follow the first entry.
        EXPECT_EQ(std::memcmp(frame->palette, palette + 3, 765), 0);
        EXPECT_EQ(std::memcmp(frame->sound, sound.data(), kMovieSoundBytes), 0);
        // The colour stream and the packed type stream must fit together in the record's stream
        // area.
        EXPECT_LE(plat::get_le16(frame->colour_length) + plat::get_le16(frame->types_length), kMovieStreamBytes);
    }
    // Noise does not fit a record: it is coded with fewer colours a block and
    // still decodes.
    std::vector<uint8_t> a(kMoviePictureBytes), b(kMoviePictureBytes);
    random_seed(99);
    for (auto& v : a) v = static_cast<uint8_t>(random_range(0, 255));
    for (auto& v : b) v = static_cast<uint8_t>(random_range(0, 255));
    const MovieEncodeResult r = encode_movie_frame(a.data(), b.data(), palette, sound.data(), *frame);
    // Random pixels cannot fit at full detail, so the encoder lowers the colours per block until
    // both streams fit.
    EXPECT_LT(r.max_colours, 8);
    EXPECT_LE(r.colour_bytes + r.packed_bytes, kMovieStreamBytes);
    EXPECT_EQ(decode_movie_frame(*frame, types.data(), a2.data(), b2.data()), nullptr);
}

TEST(MovieRecord, DamagedRecordsAreRejected) {
    auto good = std::make_unique<MovieFrame>();
    std::vector<uint8_t> a, b;
    make_pictures(5, a, b);
    uint8_t palette[768] = {};
    std::vector<uint8_t> sound(kMovieSoundBytes, 128);
    encode_movie_frame(a.data(), b.data(), palette, sound.data(), *good);
    // l1 is the colour stream's length and l2 the type stream's. The type stream begins at byte
    // 769 + l1 of the record.
    const int l1 = plat::get_le16(good->colour_length);
    const int l2 = plat::get_le16(good->types_length);

    struct Damage {
        const char* what;
        void (*apply)(MovieFrame& f, int l1, int l2);
    };
    const Damage damages[] = {
        {"streams longer than the record", [](MovieFrame& f, int, int) { plat::put_le16(f.types_length, 39'000); plat::put_le16(f.colour_length, 39'000); }},
        {"colour stream cut short", [](MovieFrame& f, int l1, int) { plat::put_le16(f.colour_length, static_cast<uint16_t>(l1 - 1)); }},
        {"type stream cut short", [](MovieFrame& f, int, int l2) { plat::put_le16(f.types_length, static_cast<uint16_t>(l2 - 2)); }},
        {"no block types", [](MovieFrame& f, int, int) { plat::put_le16(f.types_length, 0); }},
        {"match reaching before the start", [](MovieFrame& f, int l1, int) { f.streams[l1] = 0x5F; f.streams[l1 + 1] = 0xFF; }},
        {"type 0 in the stream", [](MovieFrame& f, int l1, int) { f.streams[l1] = 0x00; f.streams[l1 + 1] = 0; }},
        {"largest lengths", [](MovieFrame& f, int, int) { plat::put_le16(f.types_length, 0xFFFF); plat::put_le16(f.colour_length, 0xFFFF); }},
    };
    std::vector<uint8_t> types(kMovieBlocks), a2(kMoviePictureBytes), b2(kMoviePictureBytes);
    ASSERT_EQ(decode_movie_frame(*good, types.data(), a2.data(), b2.data()), nullptr);
    // Random damage to the lengths and streams is decoded or rejected, never
    // read or written out of bounds (the sanitizer build watches).
    random_seed(3);
    for (int trial = 0; trial < 300; ++trial) {
        // Each trial damages a fresh copy of the good record.
        auto noisy = std::make_unique<MovieFrame>(*good);
        uint8_t* bytes = reinterpret_cast<uint8_t*>(noisy.get());
        for (int k = 0; k < 1 + trial % 5; ++k) {
            // One trial in three hits bytes 0..3, the two length fields. The others hit the type
            // stream, or the 8 bytes just before it. Each trial changes 1 to 5 bytes.
            const int at = trial % 3 == 0 ? random_range(0, 3) : random_range(769 + l1 - 8, 769 + l1 + l2 - 1);
            bytes[at] = static_cast<uint8_t>(random_range(0, 255));
        }
        // The result is ignored, because a damaged byte may still decode. Only out-of-bounds
        // access would fail here, under the sanitizer.
        decode_movie_frame(*noisy, types.data(), a2.data(), b2.data());
    }
    for (const Damage& d : damages) {
        auto bad = std::make_unique<MovieFrame>(*good);
        d.apply(*bad, l1, l2);
        // Each listed damage must make the decoder return a non-null result.
        EXPECT_NE(decode_movie_frame(*bad, types.data(), a2.data(), b2.data()), nullptr) << d.what;
    }
}
