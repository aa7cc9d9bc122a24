// Pixel maps, shade tables and text of the 3D kit.
#include <gtest/gtest.h>

#include "kit3d/pixel_map.h"
#include "kit3d/text.h"
#include "tests/kit3d_support.h"

namespace {

using k3d::PixelMap;

std::unique_ptr<PixelMap> numbered(int w, int h) {
    auto pm = k3d::allocate_pixel_map(k3d::pixel_index8, w, h);
    for (int i = 0; i < w * h; ++i) pm->colour[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    return pm;
}

int count_colour(const PixelMap& pm, uint8_t c) { return static_cast<int>(std::count(pm.colour.begin(), pm.colour.end(), c)); }

TEST(Kit3dPixelMaps, AllocationKeepsRowsWithoutGaps) {
    auto pm = k3d::allocate_pixel_map(k3d::pixel_index8, 65, 3);
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->stride, 65);
    EXPECT_EQ(pm->colour.size(), 195u);
    auto depth = k3d::match_depth_map(*pm);
    EXPECT_EQ(depth->type, k3d::pixel_depth16);
    EXPECT_EQ(depth->depth.size(), 195u);
    k3d::fill_pixel_map(*depth, 0xFFFF);
    EXPECT_EQ(depth->depth[194], 0xFFFF);
    for (auto [type, w, h] : {std::tuple{7, 4, 4}, {3, 0, 4}, {3, 4, -1}, {11, 40000, 2}}) {
        EXPECT_EQ(k3d::allocate_pixel_map(static_cast<uint16_t>(type), w, h), nullptr) << type << " " << w << " " << h;
    }
}

TEST(Kit3dPixelMaps, RectangleCopyIsClippedToBothMaps) {
    struct Case {
        int dx, dy, sx, sy, w, h;
        int copied;          // pixels that change
        int first_dst;       // index of the destination's first changed pixel (-1 none)
        uint8_t first_value; // its new value
    };
    // Source 4 x 3 numbered 1..12, destination 5 x 4 of zeros.
    const Case cases[] = {
        {0, 0, 0, 0, 4, 3, 12, 0, 1},     // whole source
        {3, 2, 0, 0, 4, 3, 4, 13, 1},     // off the destination's right and bottom
        {-2, -1, 0, 0, 4, 3, 4, 0, 7},    // off the destination's left and top
        {0, 0, 2, 1, 9, 9, 4, 0, 7},      // beyond the source's right and bottom
        {1, 1, -1, -1, 3, 3, 4, 12, 1},   // before the source's left and top
        {6, 0, 0, 0, 4, 3, 0, -1, 0},     // entirely outside
        {0, 0, 0, 0, 0, 3, 0, -1, 0},     // empty
    };
    for (const Case& c : cases) {
        auto src = numbered(4, 3);
        auto dst = k3d::allocate_pixel_map(k3d::pixel_index8, 5, 4);
        k3d::copy_rectangle(*dst, c.dx, c.dy, *src, c.sx, c.sy, c.w, c.h);
        const int changed = 20 - count_colour(*dst, 0);
        EXPECT_EQ(changed, c.copied) << c.dx << "," << c.dy << " from " << c.sx << "," << c.sy;
        if (c.first_dst >= 0) {
            EXPECT_EQ(dst->colour[static_cast<size_t>(c.first_dst)], c.first_value) << c.dx << "," << c.dy;
        }
    }
}

TEST(Kit3dPixelMaps, ShadeRowsKeepColourZero) {
    auto table = k3d::allocate_pixel_map(k3d::pixel_index8, 256, k3d::shade_rows);
    for (int r = 0; r < k3d::shade_rows; ++r) {
        for (int c = 0; c < 256; ++c) table->colour[static_cast<size_t>(r) * 256 + c] = static_cast<uint8_t>(c / 2 + r);
    }
    uint8_t row[256];
    k3d::shade_row(*table, 30, row);
    EXPECT_EQ(row[0], 0) << "colour 0 stays transparent";
    EXPECT_EQ(row[100], 80);
    k3d::shade_row(*table, 64, row);   // no such row: unchanged colours
    EXPECT_EQ(row[100], 100);
    k3d::shade_row(*table, 36, row);
    auto tex = numbered(4, 4);
    tex->colour[5] = 0;
    k3d::apply_colour_table(*tex, row);
    EXPECT_EQ(tex->colour[5], 0);
    EXPECT_EQ(tex->colour[0], 1 / 2 + 36);
    EXPECT_EQ(tex->colour[15], 16 / 2 + 36);
}

TEST(Kit3dText, WidthsAndHeightsOfBothFonts) {
    EXPECT_EQ(k3d::font_height(k3d::Font::large), 9);
    EXPECT_EQ(k3d::font_height(k3d::Font::small), 6);
    EXPECT_EQ(k3d::text_width(k3d::Font::large, ""), 0);
    // Glyphs one column apart; none after the last.
    EXPECT_EQ(k3d::text_width(k3d::Font::large, "A"), 5);
    EXPECT_EQ(k3d::text_width(k3d::Font::large, "AA"), 11);
    EXPECT_EQ(k3d::text_width(k3d::Font::large, "il"), 4) << "proportional";
    EXPECT_EQ(k3d::text_width(k3d::Font::small, "AB"), 7);
    // Characters outside the fonts advance as a blank.
    EXPECT_EQ(k3d::text_width(k3d::Font::small, "A\xe4"), k3d::text_width(k3d::Font::small, "A "));
}

TEST(Kit3dText, DrawingIsClippedToTheMap) {
    auto pm = k3d::allocate_pixel_map(k3d::pixel_index8, 120, 28);
    k3d::draw_text(*pm, 2, 2, 123, k3d::Font::large, "Rennen 1997: Runde 12/58");
    k3d::draw_text(*pm, 2, 14, 123, k3d::Font::small, "Boxenstopp in 3 Runden (+4,2 s)");
    show_picture(*pm, "fonts");
    EXPECT_EQ(k3d::pixel_map_hash(*pm), 14908968562485962732u);
    // Cut at every edge: only inside pixels change, nothing else is touched.
    for (auto [x, y] : {std::pair{-3, 0}, {115, 0}, {0, -5}, {0, 24}, {-1000, -1000}, {1000, 5}}) {
        auto clip = k3d::allocate_pixel_map(k3d::pixel_index8, 120, 28);
        k3d::draw_text(*clip, x, y, 123, k3d::Font::large, "WAGEN07 gpqy");
        EXPECT_EQ(count_colour(*clip, 0) + count_colour(*clip, 123), 120 * 28);
        // What shows equals the same text drawn fully in a big map, cut out.
        auto big = k3d::allocate_pixel_map(k3d::pixel_index8, 1400, 1400);
        k3d::draw_text(*big, x + 200, y + 200, 123, k3d::Font::large, "WAGEN07 gpqy");
        auto cut = k3d::allocate_pixel_map(k3d::pixel_index8, 120, 28);
        k3d::copy_rectangle(*cut, 0, 0, *big, 200, 200, 120, 28);
        EXPECT_EQ(clip->colour, cut->colour) << x << "," << y;
    }
}

} // namespace
