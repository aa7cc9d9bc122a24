// The writers of the game's file formats: the properties the readers rely
// on (runs never cross a line or row end, skips at most 255, colour 1 never
// inside a coded glyph) and exact round trips through the writers' own
// bounded decoders.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "tools/writers/coded_font.h"
#include "tools/writers/palette.h"
#include "tools/writers/pcx.h"
#include "tools/writers/resource_entry.h"
#include "tools/writers/sprite_set.h"
#include "tools/writers/wave.h"

using writers::Bytes;

TEST(ContentWriters, PcxRunsStopAtSixtyThreeAndAtLineEnds) {
    // Line 0: 100 pixels of 7; line 1: a C5h pixel that must be escaped and
    // odd width padding; a run that would cross into line 1 if allowed.
    const int w = 101, h = 2;
    Bytes px(w * h, 7);
    px[w + 3] = 0xC5;
    Bytes pcx = writers::encode_pcx(px.data(), w, h);
    ASSERT_GE(pcx.size(), 128u);
    EXPECT_EQ(writers::read_le16(pcx.data() + 8), w - 1);
    EXPECT_EQ(writers::read_le16(pcx.data() + 66), 102);  // bytes per line: even
    // Walk the coded lines: no run longer than 63 and none past 102 bytes.
    size_t pos = 128;
    for (int y = 0; y < h; ++y) {
        int x = 0;
        while (x < 102) {
            uint8_t b = pcx[pos++];
            int run = 1;
            if (b >= 0xC0) {
                run = b & 0x3F;
                EXPECT_GE(run, 1);
                EXPECT_LE(run, 63);
                ++pos;
            }
            x += run;
        }
        EXPECT_EQ(x, 102) << "line " << y;
    }
    EXPECT_EQ(pos, pcx.size());
    writers::DecodedPicture back;
    ASSERT_TRUE(writers::decode_pcx(pcx.data(), pcx.size(), back));
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.pixels, px);
}

TEST(ContentWriters, PcxPaletteAndTruecolourForms) {
    Bytes px = {1, 2, 3, 4};
    writers::Palette pal{};
    pal[3] = 63;
    Bytes with = writers::encode_pcx(px.data(), 2, 2, pal.data());
    ASSERT_GE(with.size(), 769u);
    EXPECT_EQ(with[with.size() - 769], 0x0C);
    EXPECT_EQ(with[with.size() - 768 + 3], 255);  // 6-bit 63 widened to 8 bits
    Bytes rgb(2 * 2 * 3, 200);
    Bytes tc = writers::encode_pcx_rgb(rgb.data(), 2, 2);
    EXPECT_EQ(tc[65], 3);  // three planes
    writers::DecodedPicture back;
    std::string error;
    EXPECT_FALSE(writers::decode_pcx(tc.data(), tc.size(), back, &error));
    EXPECT_NE(error.find("8-bit"), std::string::npos);
}

TEST(ContentWriters, PcxDecoderRefusesMalformedData) {
    Bytes px(64 * 3, 9);
    Bytes pcx = writers::encode_pcx(px.data(), 64, 3);
    writers::DecodedPicture back;
    struct Case {
        const char* what;
        size_t cut;  // bytes kept
    } cases[] = {{"header only", 128}, {"half the data", 128 + (pcx.size() - 128) / 2}, {"one byte short", pcx.size() - 1}};
    for (const auto& c : cases) EXPECT_FALSE(writers::decode_pcx(pcx.data(), c.cut, back)) << c.what;
    // A run that crosses the end of a line is refused, not written past it.
    Bytes bad = pcx;
    bad.resize(128);
    bad.push_back(0xC0 | 63);
    bad.push_back(1);
    bad.push_back(0xC0 | 3);
    bad.push_back(1);
    bad.resize(bad.size() + 300, 1);
    EXPECT_FALSE(writers::decode_pcx(bad.data(), bad.size(), back));
}

TEST(ContentWriters, CodedFramesSkipTransparencyWithinRows) {
    // 300 pixels wide: a transparent run longer than 255 is split, and runs
    // end with each row.
    const int w = 300, h = 2;
    Bytes px(w * h, 0);
    px[0] = 5;
    px[w + w - 1] = 9;
    Bytes f = writers::encode_coded_frame(px.data(), w, h);
    const Bytes expect = {5, 0, 255, 0, 44, 0, 255, 0, 44, 9};
    EXPECT_EQ(f, expect);
    Bytes back;
    ASSERT_TRUE(writers::decode_coded_frame(f.data(), f.size(), w, h, back));
    EXPECT_EQ(back, px);
    // A skip running past its row is refused.
    const Bytes bad = {0, 4, 7};
    EXPECT_FALSE(writers::decode_coded_frame(bad.data(), bad.size(), 4, 1, back));
}

TEST(ContentWriters, SpriteSetsRoundTripAndAreBounded) {
    Bytes a = {1, 2, 3, 4, 5, 6}, b = {0, 0, 7, 8, 0, 9};
    for (bool opaque : {true, false}) {
        Bytes set = writers::encode_sprite_set_pixels(opaque, 3, 2, {a, b});
        EXPECT_EQ(writers::read_le32(set.data()), opaque ? 1u : 0u);
        EXPECT_EQ(writers::read_le32(set.data() + 12), 2u);
        writers::DecodedSpriteSet d;
        ASSERT_TRUE(writers::decode_sprite_set(set.data(), set.size(), d));
        EXPECT_EQ(d.size, set.size());
        ASSERT_EQ(d.frames.size(), 2u);
        EXPECT_EQ(d.frames[0], a);
        EXPECT_EQ(d.frames[1], b);
        for (size_t cut = 0; cut < set.size(); cut += 5) EXPECT_FALSE(writers::decode_sprite_set(set.data(), cut, d)) << cut;
    }
    Bytes too_many = writers::encode_sprite_set(true, 1, 1, std::vector<Bytes>(98, Bytes{1}));
    writers::DecodedSpriteSet d;
    EXPECT_FALSE(writers::decode_sprite_set(too_many.data(), too_many.size(), d));
}

TEST(ContentWriters, CodedGlyphsMarkColumnsPastTheAdvance) {
    // A 5-column cell, glyph advance 4: the fifth column of every row is a 1.
    Bytes cell = {5, 0, 0, 7, 0,  //
                  0, 0, 0, 0, 0};
    Bytes g = writers::encode_coded_glyph(cell.data(), 5, 2, 4);
    const Bytes expect = {5, 0, 2, 7, 1, 0, 4, 1};
    EXPECT_EQ(g, expect);
    Bytes px;
    int advance = -1;
    ASSERT_TRUE(writers::decode_coded_glyph(g.data(), g.size(), 5, 2, px, advance));
    EXPECT_EQ(advance, 4);
    EXPECT_EQ(px, (Bytes{5, 0, 0, 7, 0, 0, 0, 0}));
    // The engine's own example: 05 01 00 02 07 cuts to 05 00 02 07, width 4.
    const Bytes row = {5, 1, 0, 2, 7};
    ASSERT_TRUE(writers::decode_coded_glyph(row.data(), row.size(), 5, 1, px, advance));
    EXPECT_EQ(advance, 4);
    // Colour 1 inside the advance cannot be coded.
    Bytes one = {1, 0, 0, 0, 0};
    EXPECT_THROW(writers::encode_coded_glyph(one.data(), 5, 1, 2), std::invalid_argument);
    EXPECT_NO_THROW(writers::encode_coded_glyph(one.data(), 5, 1, 0));
    EXPECT_THROW(writers::encode_coded_glyph(cell.data(), 5, 2, 6), std::invalid_argument);
    Bytes font = writers::encode_coded_font(5, 2, {cell, cell}, {4, 3});
    EXPECT_EQ(writers::read_le32(font.data()), 0u);
    EXPECT_EQ(writers::read_le32(font.data() + 12), 2u);
}

TEST(ContentWriters, EntriesAndWaveImages) {
    Bytes e = writers::make_sized_entry({9, 8, 7});
    EXPECT_EQ(e, (Bytes{3, 0, 0, 0, 9, 8, 7}));
    Bytes w = writers::encode_wave({128, 130, 126}, 22050);
    ASSERT_EQ(w.size(), 44u + 4u);  // three samples and a pad byte
    EXPECT_EQ(std::memcmp(w.data(), "RIFF", 4), 0);
    EXPECT_EQ(writers::read_le32(w.data() + 4), w.size() - 8);
    EXPECT_EQ(writers::read_le32(w.data() + 24), 22050u);
    EXPECT_EQ(writers::read_le16(w.data() + 34), 8);
    EXPECT_EQ(writers::read_le32(w.data() + 40), 3u);
}
