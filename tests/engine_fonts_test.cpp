#include <gtest/gtest.h>

#include "test_support.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "development/transporter_layout.h"
#include "development/workshop_layout.h"
#include "engine/video.h"
#include "engine/game_link.h"
#include "engine_resource_fixture.h"
#include "tools/writers/coded_font.h"

namespace {

// Glyph g of a fixed-width glyph set: a w x h block of colour 100 + g with
// its top-left pixel transparent, so that placement shows in the buffer.
writers::Bytes fixed_glyph(int g, int w, int h) {
    writers::Bytes p(static_cast<size_t>(w) * h, static_cast<uint8_t>(100 + g));
    p[0] = 0;
    return p;
}

// A glyph set of 96 glyphs of w x h loaded into the element.
void load_fixed_font(ResourceFixture& fx, ScreenElement& glyphs, uint32_t offset, int w, int h) {
    std::vector<writers::Bytes> frames;
    for (int g = 1; g <= 96; ++g) frames.push_back(fixed_glyph(g, w, h));
    fx.put(offset, writers::encode_sprite_set_pixels(false, w, h, frames));
    free_element_frames(glyphs, kMaxElementFrames);   // an earlier case's font
    load_sprite_set(glyphs, offset, 0);
}

// Advance of glyph g in the proportional test font (cells of 9 x 9): 2 .. 8.
int proportional_advance(int g) { return 2 + g % 7; }

// A coded 96-glyph font whose glyph g fills its advance with colour 100 + g.
void load_proportional_font(ResourceFixture& fx, uint32_t offset) {
    std::vector<writers::Bytes> cells;
    std::vector<int> advances;
    for (int g = 1; g <= 96; ++g) {
        writers::Bytes cell(81, 0);
        int a = proportional_advance(g);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < a; ++x) cell[y * 9 + x] = static_cast<uint8_t>(x == 0 && y == 0 ? 0 : 100 + g);
        cells.push_back(cell);
        advances.push_back(a);
    }
    fx.put(offset, writers::encode_coded_font(9, 9, cells, advances));
    free_element_frames(g_font_d_source, kMaxElementFrames);   // an earlier case's font
    load_sprite_set(g_font_d_source, offset, 0);
    unpack_font_glyphs();
}

// Where each glyph landed in the work buffer: its colour's leftmost column
// on row y + 1 (the glyph's top-left pixel is transparent).
std::vector<std::pair<int, int>> glyphs_on_row(int y) {
    std::vector<std::pair<int, int>> out;   // (x of the glyph, glyph number)
    int last = -1;
    for (int x = 0; x < 640; ++x) {
        int v = g_work_buffer[(y + 1) * 640 + x];
        if (v >= 101 && v <= 196 && v != last) out.push_back({x, v - 100});
        last = v;
    }
    return out;
}

uint8_t glyph(char c) { return g_char_map[static_cast<uint8_t>(c)]; }

GameDate g_seen_date{};

} // namespace

TEST(Fonts, CharacterMap) {
    init_char_map();
    struct Case {
        unsigned char c;
        int glyph;
    } cases[] = {{'A', 1},  {'Z', 26}, {153, 27}, {142, 28}, {154, 29}, {'a', 30}, {'z', 55}, {148, 56},
                 {132, 57}, {129, 58}, {225, 59}, {'.', 60}, {':', 65}, {'1', 66}, {'9', 74}, {'0', 75},
                 {'+', 76}, {'"', 79}, {'\\', 81}, {'*', 89}, {' ', 90}, {'&', 92}, {13, 94}, {'~', 95},
                 {'_', 96}, {255, 90}, {'@', 255}, {'[', 255}, {0, 255}, {'|', 255}};
    for (const Case& c : cases) EXPECT_EQ(g_char_map[c.c], c.glyph) << int(c.c);
    for (int code = 0; code < 256; ++code) EXPECT_NE(g_char_map[code], kCursorMarkGlyph);
}

TEST(Fonts, WidthTablesAndTheStartDate) {
    g_game_callbacks.set_date = [](const GameDate& d) { g_seen_date = d; };
    std::memset(g_font_a_widths, 0, 256);
    init_fonts_and_start_date(1);
    struct Case {
        const uint8_t* table;
        unsigned char c;
        int width;
    } cases[] = {
        {g_font_a_widths, ' ', 3},  {g_font_a_widths, 'W', 9},  {g_font_a_widths, 'l', 3},
        {g_font_a_widths, 'w', 8},  {g_font_a_widths, 153, 6},  {g_font_a_widths, 255, 2},
        {g_font_a_widths, '!', 0},  {g_font_a_widths, 225, 0},  {g_font_b_widths, '0', 10},
        {g_font_b_widths, '1', 5},  {g_font_b_widths, 'M', 12}, {g_font_b_widths, 'W', 16},
        {g_font_b_widths, 225, 8},  {g_font_b_widths, 142, 0},  {g_font_b_widths, 255, 3},
        {g_font_c_widths, 'W', 23}, {g_font_c_widths, 't', 21}, {g_font_c_widths, '7', 21},
        {g_font_c_widths, 'I', 4},  {g_font_c_widths, 'a', 0},  {g_font_c_widths, '.', 8},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table[c.c], c.width) << int(c.c);
    EXPECT_EQ(g_seen_date.hour, 9);
    EXPECT_EQ(g_seen_date.day, 1);
    EXPECT_EQ(g_seen_date.month, 1);
    EXPECT_EQ(g_seen_date.year, 1997);
    EXPECT_EQ(g_seen_date.time_of_day, 3240000);
    g_seen_date = {};
    g_font_a_widths['W'] = 1;
    init_fonts_and_start_date(0);   // the date only
    EXPECT_EQ(g_seen_date.year, 1997);
    EXPECT_EQ(g_font_a_widths['W'], 1);
    restore_game_hooks();
}

TEST(Text, FixedWidthStylesPlaceGlyphsByTheWidthTables) {
    ResourceFixture fx;
    init_fonts_and_start_date(1);
    load_fixed_font(fx, g_font_a, 0x1000, 4, 5);
    load_fixed_font(fx, g_font_b, 0x8000, 6, 7);
    struct Case {
        int32_t style;
        int32_t x, box;
        const char* text;
        int32_t right_x;
        std::vector<int> xs;   // where the glyphs land, left to right
    } cases[] = {
        {1, 10, 0, "Ab1", 0, {10, 16, 22}},
        {2, 10, 0, "Ab1", 0, {10, 20, 30}},
        {3, 0, 0, "Ab1", 100, {83, 89, 95}},       // ends at 100
        {4, 0, 0, "Ab1", 100, {75, 85, 95}},
        {5, 100, 20, "AbcDe", 0, {95, 101, 107, 113, 119}},   // 30 wide in 20: starts 5 left of x
        {5, 100, 31, "AbcDe", 0, {100, 106, 112, 118, 124}},  // (31 - 30) >> 1 = 0
        {6, 200, 100, "Mi", 0, {242, 254}},   // 16 wide: starts (100 - 16) >> 1 = 42 in
    };
    for (const Case& c : cases) {
        std::memset(g_work_buffer, 0, kScreenBytes);
        draw_text(c.x, 50, c.box, c.text, c.style, c.right_x, 50);
        auto placed = glyphs_on_row(50);
        ASSERT_EQ(placed.size(), c.xs.size()) << c.style << " " << c.text;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].first, c.xs[i]) << c.style << " " << c.text << " " << i;
            EXPECT_EQ(placed[i].second, glyph(c.text[i]));
        }
    }
}

TEST(Text, WhatDrawsNothing) {
    ResourceFixture fx;
    init_fonts_and_start_date(1);
    load_fixed_font(fx, g_font_a, 0x1000, 4, 5);
    load_proportional_font(fx, 0x8000);
    for (int32_t style : {0, 17, -1}) {
        std::memset(g_work_buffer, 0, kScreenBytes);
        draw_text(10, 10, 100, "Abc", style, 300, 10);
        EXPECT_TRUE(glyphs_on_row(10).empty()) << style;
    }
    std::memset(g_work_buffer, 0, kScreenBytes);
    draw_text(-1, 10, 100, "Abc", 1, 300, 10);
    draw_text(10, -1, 100, "Abc", 3, 300, 10);   // style 3 still needs x, y not negative
    draw_text_coloured(5, -1, 10, 100, "Abc", 8, 0, 0);
    draw_text_coloured(5, 10, 10, 100, "Abc", 14, 0, 0);   // only font D styles
    EXPECT_TRUE(glyphs_on_row(10).empty());
    for (int i = 0; i < kScreenBytes; ++i) ASSERT_EQ(g_work_buffer[i], 0);
}

TEST(Text, LeftAlignedCountsAndGlyphlessCharacters) {
    ResourceFixture fx;
    init_fonts_and_start_date(1);
    load_fixed_font(fx, g_font_a, 0x1000, 4, 5);
    struct Case {
        const char* text;
        int32_t n;
        std::vector<int> xs;
    } cases[] = {
        {"Abcde", 3, {10, 16, 22}},
        {"Abcde", 0, {10, 16, 22, 28, 34}},
        {"Abcde", 9, {10, 16, 22, 28, 34}},
        // "@" has no glyph and no width: skipped; "!" has a glyph but width 0 in font A.
        {"A@b", 0, {10, 16}},
    };
    for (const Case& c : cases) {
        std::memset(g_work_buffer, 0, kScreenBytes);
        draw_text_left(10, 30, c.text, c.n, g_font_a, g_font_a_widths, g_char_map);
        auto placed = glyphs_on_row(30);
        ASSERT_EQ(placed.size(), c.xs.size()) << c.text << " " << c.n;
        for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].first, c.xs[i]);
    }
    // Into the background buffer instead.
    std::memset(g_work_buffer, 0, kScreenBytes);
    std::memset(g_background_buffer, 0, kScreenBytes);
    draw_text_left_on_background(10, 30, "A", 0, g_font_a, g_font_a_widths, g_char_map);
    EXPECT_EQ(g_background_buffer[31 * 640 + 10], 100 + glyph('A'));
    EXPECT_EQ(g_work_buffer[31 * 640 + 10], 0);
}

TEST(Text, TextStartingLeftOfTheScreenIsClipped) {
    ResourceFixture fx;
    init_fonts_and_start_date(1);
    load_fixed_font(fx, g_font_a, 0x1000, 4, 5);
    std::memset(g_work_buffer, 0, kScreenBytes);
    // 30 pixels centred in a box of 10 at x 2 would start at x -8; right-
    // aligned ending at 20 would start at -10.
    draw_text(2, 100, 10, "AbcDe", 5, 0, 0);
    auto placed = glyphs_on_row(100);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].first, 4);   // "c" at -8 + 12
    std::memset(g_work_buffer, 0, kScreenBytes);
    draw_text(0, 0, 0, "AbcDe", 3, 20, 100);
    placed = glyphs_on_row(100);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].first, 2);
    // Nothing landed in the row above (the wrap of a negative x).
    for (int x = 600; x < 640; ++x) EXPECT_EQ(g_work_buffer[100 * 640 + x], 0);
}

TEST(Text, ProportionalFontsCutFromACodedFont) {
    ResourceFixture fx;
    init_fonts_and_start_date(1);
    load_proportional_font(fx, 0x1000);
    for (int g = 1; g <= 96; ++g) ASSERT_EQ(g_font_d_widths[g], proportional_advance(g)) << g;
    EXPECT_EQ(g_font_d.height, 9);
    EXPECT_EQ(g_font_d.frame_count, 96);

    const char* text = "Ab@9";   // "@" has no glyph: drawn and measured as "?"
    int expected_width = 0;
    std::vector<int> glyphs = {glyph('A'), glyph('b'), kQuestionMarkGlyph, glyph('9')};
    for (int g : glyphs) expected_width += proportional_advance(g);
    EXPECT_EQ(measure_text_width(text, g_font_d_widths), expected_width);

    struct Case {
        int32_t style;
        int32_t x, box, right_x;
        int first_x;
    } cases[] = {
        {8, 20, 0, 0, 20},
        {11, 20, 0, 0, 20},
        {9, 20, 100, 0, 20 + ((100 - expected_width) >> 1)},
        {12, 20, 100, 0, 20 + ((100 - expected_width) >> 1)},
        {10, 0, 0, 300, 300 - expected_width},
        {13, 0, 0, 300, 300 - expected_width},
    };
    for (const Case& c : cases) {
        std::memset(g_work_buffer, 0, kScreenBytes);
        draw_text(c.x, 60, c.box, text, c.style, c.right_x, 60);
        auto placed = glyphs_on_row(60);
        ASSERT_EQ(placed.size(), glyphs.size()) << c.style;
        int x = c.first_x;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].first, x) << c.style << " " << i;
            EXPECT_EQ(placed[i].second, glyphs[i]);
            x += proportional_advance(glyphs[i]);
        }
        // Own colours: every glyph ends exactly at its advance.
        EXPECT_EQ(g_work_buffer[61 * 640 + x], 0);
        EXPECT_NE(g_work_buffer[61 * 640 + x - 1], 0);
    }

    // One colour for every glyph pixel.
    std::memset(g_work_buffer, 0, kScreenBytes);
    draw_text_coloured(33, 20, 60, 0, "Ab", 8, 0, 0);
    int coloured = 0;
    for (int i = 0; i < kScreenBytes; ++i) {
        ASSERT_TRUE(g_work_buffer[i] == 0 || g_work_buffer[i] == 33);
        coloured += g_work_buffer[i] == 33;
    }
    EXPECT_EQ(coloured, (proportional_advance(glyph('A')) + proportional_advance(glyph('b'))) * 9 - 2);
}

TEST(Text, UnpackingDropsTheColumnsOutsideTheAdvance) {
    // A 5-column cell of one row: 05 01 00 02 07 cuts to 05 00 02 07, width 4.
    ScreenElement source{};
    source.width = 5;
    source.height = 1;
    source.frame_count = 4;
    uint8_t row[] = {0x05, 0x01, 0x00, 0x02, 0x07};
    uint8_t three[] = {0x05, 0x06, 0x07, 0x01, 0x01};
    // Glyphs after wider ones (cut in the same scratch rows) keep nothing of
    // them: a glyph without data is empty, a narrow one only its own pixel.
    uint8_t narrow[] = {0x09, 0x01, 0x01, 0x01, 0x01};
    source.frames[1] = row;
    source.frame_sizes[1] = sizeof row;
    source.frames[2] = three;
    source.frame_sizes[2] = sizeof three;
    source.frames[4] = narrow;
    source.frame_sizes[4] = sizeof narrow;
    ScreenElement glyphs{};
    uint8_t widths[256] = {};
    unpack_font_glyphs(source, glyphs, widths);
    const auto code_of = [&](int g) {
        return std::vector<uint8_t>(glyphs.frames[g], glyphs.frames[g] + glyphs.frame_sizes[g]);
    };
    EXPECT_EQ(widths[1], 4);
    ASSERT_EQ(glyphs.frame_sizes[1], 4);
    EXPECT_EQ(code_of(1), (std::vector<uint8_t>{5, 0, 2, 7}));
    EXPECT_EQ(widths[2], 3);
    EXPECT_EQ(code_of(2), (std::vector<uint8_t>{5, 6, 7}));
    EXPECT_EQ(widths[3], 0);
    EXPECT_EQ(glyphs.frame_sizes[3], 0);
    EXPECT_EQ(widths[4], 1);
    EXPECT_EQ(code_of(4), (std::vector<uint8_t>{9}));
    EXPECT_TRUE(glyphs.frame_owned[1]);
    free_element_frames(glyphs, kMaxElementFrames);

    // A glyph whose rows differ in width is coded to its last row's width.
    // Two rows: 3 wide, then 2 wide. The first row is cut to 2; then 1 wide
    // over 3, and the second row filled with a skip to 3.
    ScreenElement tall{};
    tall.width = 4;
    tall.height = 2;
    tall.frame_count = 2;
    uint8_t rows[] = {0x05, 0x06, 0x07, 0x01, 0x08, 0x09, 0x01, 0x01};
    uint8_t widening[] = {0x05, 0x01, 0x01, 0x01, 0x08, 0x00, 0x01, 0x09, 0x01};
    tall.frames[1] = rows;
    tall.frame_sizes[1] = sizeof rows;
    tall.frames[2] = widening;
    tall.frame_sizes[2] = sizeof widening;
    unpack_font_glyphs(tall, glyphs, widths);
    EXPECT_EQ(widths[1], 2);
    EXPECT_EQ(code_of(1), (std::vector<uint8_t>{5, 6, 8, 9}));
    EXPECT_EQ(widths[2], 3);
    EXPECT_EQ(code_of(2), (std::vector<uint8_t>{5, 0, 2, 8, 0, 1, 9}));
    free_element_frames(glyphs, kMaxElementFrames);
}

TEST(Text, CodedFontCellsWiderThanAnAdvanceByteAreRefused) {
    // Advances are bytes: a 256-pixel cell would measure as 0.
    ResourceFixture fx;
    fx.put(0x1000, writers::encode_sprite_set(false, 255, 1, {{0, 200, 0, 54, 1}}));
    fx.put(0x2000, writers::encode_sprite_set(false, 256, 1, {{0, 200, 0, 55, 1}}));
    ScreenElement source{}, glyphs{};
    uint8_t widths[256] = {};
    load_coded_font(source, 0x1000);
    unpack_font_glyphs(source, glyphs, widths);
    EXPECT_EQ(widths[1], 254);   // the last column is outside the advance
    free_element_frames(glyphs, kMaxElementFrames);
    free_element_frames(source, kMaxElementFrames);
    EXPECT_EXIT(load_coded_font(source, 0x2000), testing::ExitedWithCode(1),
                "QX_E.RSC at offset 0x2000: glyph cells of 256 pixels are wider than 255");
}

TEST(Text, IntoAnElementsOwnBitmap) {
    ResourceFixture fx;
    init_fonts_and_start_date(1);
    load_fixed_font(fx, g_font_a, 0x1000, 4, 5);
    load_proportional_font(fx, 0x8000);
    std::vector<uint8_t> bitmap(40 * 10, 0), second(40 * 10, 0);
    ScreenElement target{};
    target.width = 40;
    target.height = 10;
    target.frames[1] = bitmap.data();
    target.frames[2] = second.data();
    auto row_glyph_xs = [&](const std::vector<uint8_t>& b, int y) {
        std::vector<int> xs;
        int last = 0;
        for (int x = 0; x < 40; ++x) {
            int v = b[(y + 1) * 40 + x];
            if (v != 0 && v != last) xs.push_back(x);
            last = v;
        }
        return xs;
    };
    render_text_into_element_frame(2, target, 3, 2, "Ab", g_font_a, g_font_a_widths);
    EXPECT_EQ(row_glyph_xs(second, 2), (std::vector<int>{3, 9}));
    render_text_right_into_element(target, 40, 0, "Ab", g_font_a, g_font_a_widths);
    EXPECT_EQ(row_glyph_xs(bitmap, 0), (std::vector<int>{28, 34}));
    // A glyph that would leave the bitmap is not drawn: the third "A" at 36
    // needs 4 columns up to 40 (fits), the fourth at 42 does not.
    std::fill(bitmap.begin(), bitmap.end(), 0);
    render_text_into_element_frame(1, target, 24, 5, "AAAA", g_font_a, g_font_a_widths);
    EXPECT_EQ(row_glyph_xs(bitmap, 5), (std::vector<int>{24, 30, 36}));

    std::fill(bitmap.begin(), bitmap.end(), 0);
    render_proportional_text_into_element(1, target, 1, 0, "A@", g_font_d, g_font_d_widths);
    EXPECT_EQ(row_glyph_xs(bitmap, 0), (std::vector<int>{1, 1 + proportional_advance(glyph('A'))}));
    EXPECT_EQ(bitmap[1 * 40 + 1 + proportional_advance(glyph('A'))], 100 + kQuestionMarkGlyph);
}

TEST(Text, GlyphCellsReachingPastTheRightOrBottomEdgeAreCut) {
    // Real glyph sets have cells as wide as the font's widest advance (9 for
    // font A), so a text ending at the screen's or bitmap's right edge has
    // cells reaching past it; the part on the screen or bitmap is drawn
    // (here the whole cell is ink, one glyph a text so that none overlap).
    ResourceFixture fx;
    init_fonts_and_start_date(1);
    load_fixed_font(fx, g_font_a, 0x1000, 9, 5);
    struct Case {
        int32_t style, x, y, right_x;
        const char* text;
        int last_x;        // where the last glyph lands
        int last_columns;  // its columns on the screen
        int last_rows;     // its rows on the screen
    } cases[] = {
        {3, 0, 50, 640, "b", 634, 6, 5},     // right-aligned to the edge
        {1, 634, 50, 0, "A", 634, 6, 5},     // plain left text near the edge
        {1, 100, 477, 0, "A", 100, 9, 3},    // the last rows of the screen
    };
    for (const Case& c : cases) {
        std::memset(g_work_buffer, 0, kScreenBytes);
        draw_text(c.x, c.y, 0, c.text, c.style, c.right_x, c.y);
        uint8_t colour = static_cast<uint8_t>(100 + glyph(c.text[std::strlen(c.text) - 1]));
        int drawn = 0;
        for (int i = 0; i < kScreenBytes; ++i)
            if (g_work_buffer[i] == colour) {
                ++drawn;
                EXPECT_GE(i % 640, c.last_x) << c.text << " " << i;
                EXPECT_GE(i / 640, c.y) << c.text << " " << i;
            }
        EXPECT_EQ(drawn, c.last_columns * c.last_rows - 1) << c.style << " " << c.text;
    }

    std::vector<uint8_t> bitmap(40 * 10, 0);
    ScreenElement target{};
    target.width = 40;
    target.height = 10;
    target.frames[1] = bitmap.data();
    render_text_right_into_element(target, 40, 7, "b", g_font_a, g_font_a_widths);
    int b = 0;
    for (int i = 0; i < 40 * 10; ++i) {
        if (bitmap[i] == 0) continue;
        EXPECT_EQ(bitmap[i], 100 + glyph('b')) << i;
        EXPECT_GE(i % 40, 34) << i;   // never wrapped into the next row's start
        ++b;
    }
    EXPECT_EQ(b, 6 * 3 - 1);   // columns 34 .. 39, rows 7 .. 9
}

// Names shortened to the boxes the screens show them in, whatever length the
// game lets them have: a driver's name as the editor takes it (20
// characters), a part's as its record holds it (27), in the widest letters;
// a design's or a part's name keeps its version.
TEST(Text, NamesFitTheirBoxesAtTheLengthsTheGameGives) {
    init_char_map();
    uint8_t widths[256];
    for (int g = 0; g < 256; ++g) widths[g] = 6;
    widths[g_char_map[static_cast<uint8_t>('W')]] = 11;
    widths[g_char_map[static_cast<uint8_t>('w')]] = 9;
    widths[g_char_map[static_cast<uint8_t>(' ')]] = 3;
    widths[g_char_map[static_cast<uint8_t>('.')]] = 3;
    enum Fit { kPerson, kWords, kNumbered };
    struct Case {
        const char* text;
        int32_t box;
        Fit fit;
        const char* expected;   // nullptr: only the width is checked
    };
    const int32_t car_button = workshop_layout::kCarButton[0].w - 6;
    const int32_t car_column = transporter_layout::kCarColumnWidth - 88;
    const Case cases[] = {
        {"Tobias Lehmann", car_button, kPerson, "Tobias Lehmann"},        // fits as it is
        {"Duncan Merriweather", 90, kPerson, "D. Merriweather"},          // the first name to its initial
        {"Wwwwwwwww Wwwwwwwwww", car_button, kPerson, nullptr},           // the longest the editor takes
        {"Wwwwwwwwwwwwwwwwwwww", car_button, kPerson, nullptr},           // one word: cut
        {"Valtero VT-10 Works", 90, kWords, "Valtero VT-10"},            // words off its end
        {"Wwwwwww Wwwwwwww Wwwwwwwwww", car_column, kWords, nullptr},     // the longest a part's record holds
        {"MC001-96-4", car_column, kWords, "MC001-96-4"},
        {"MC001-96-4", 60, kNumbered, "MC001-96-4"},                      // fits as it is
        {"WWWWWWWWWWWWWWWWWWWWWWW-9", 66, kNumbered, "WWWW-9"},           // letters off, the version kept
        {"WWWWWWWWWWWWWWWWWWWWWWW-9999", 66, kNumbered, "WWW-9999"},
        {"Magnus-Marelli", 50, kNumbered, "Magnus-M"},                    // no number behind its dash: cut
        {"WWWWWW-123456789", 40, kNumbered, nullptr},                     // no room for the number: cut
        {"-12", 6, kNumbered, "-"},
        {"", 10, kPerson, ""},
        {"Ann Lee", 0, kPerson, ""},                                      // no room: nothing
    };
    for (const Case& c : cases) {
        char text[48];
        std::snprintf(text, sizeof text, "%s", c.text);
        if (c.fit == kPerson) fit_person_name(text, c.box, widths);
        else if (c.fit == kWords) fit_words(text, c.box, widths);
        else fit_numbered_name(text, c.box, widths);
        EXPECT_LE(measure_text_width(text, widths), c.box) << c.text;
        if (c.expected != nullptr) {
            EXPECT_STREQ(text, c.expected) << c.text;
        }
        if (c.box > 30 && c.text[0] != '\0') {
            EXPECT_GT(std::strlen(text), 0u) << c.text;
        }
    }
}
