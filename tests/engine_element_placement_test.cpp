/*
 * Checks how screen elements are placed, moved and clipped on the 640-wide screen, how an element
 * is redrawn and shown straight away, how frames are blitted into another element's bitmap, and
 * how lines are drawn. The tests work through shared globals: the work buffer, the background
 * buffer, display memory and g_screen_elements[0], which serves as the cursor. Each case refills
 * the buffers it reads before it acts. A position is read back as a linear offset, y * 640 + x,
 * which the helpers split into columns and rows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/blitters.h"
#include "engine/element_placement.h"
#include "engine/lines.h"
#include "engine/mouse.h"
#include "engine/video.h"
#include "platform/display.h"

namespace {

// A zeroed element with only its size set; the place functions fill in the rest, so any other
// field a case reads starts at zero.
ScreenElement sized(int32_t w, int32_t h) {
    ScreenElement e{};
    e.width = w;
    e.height = h;
    return e;
}

// The defaulted == lets one EXPECT_EQ compare all four edges and print the case that failed.
struct PlacementRect {
    int32_t x, y, w, h;
    bool operator==(const PlacementRect&) const = default;
};

PlacementRect rect_of(const ScreenElement& e) {
    // rect_offset is a linear index into the 640-wide screen. For example, offset 28900 splits
    // into x 100 (28900 % 640) and y 45 (28900 / 640).
    return {e.rect_offset % 640, e.rect_offset / 640, e.rect_width, e.rect_height};
}

// Scans the whole work buffer into a set, so drawing order does not matter and a pixel drawn twice
// counts once.
std::set<std::pair<int, int>> pixels_of_colour(uint8_t colour) {
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < kScreenBytes; ++i)
        if (g_work_buffer[i] == colour) out.insert({i % 640, i / 640});
    return out;
}

} // namespace

// A move's rectangle is the union of the old and new places. For a 20 x 10 element going from
// (100, 50) to (110, 45), x runs 100 .. 130 and y runs 45 .. 60, giving 30 x 15 in either
// direction.
TEST(ElementPlacement, MovingWidensTheRectangleOverBothPlaces) {
    struct Case {
        int32_t from_x, from_y, to_x, to_y;
        PlacementRect rect;
        int32_t dirty;
    } cases[] = {
        {100, 50, 110, 45, {100, 45, 30, 15}, 1},
        {110, 45, 100, 50, {100, 45, 30, 15}, 1},
        {0, 0, 0, 300, {0, 0, 20, 310}, 1},
        {100, 50, 100, 50, {100, 50, 20, 10}, 0},   // unmoved: dirty left as it was
    };
    for (const Case& c : cases) {
        ScreenElement e = sized(20, 10);
        place_element(e, c.from_x, c.from_y, 2, 0);
        EXPECT_EQ(e.frame, 2);
        EXPECT_EQ(e.offset, c.from_y * 640 + c.from_x);
        // The old offset is kept in previous_offset, so the later update can erase the place the
        // element left.
        move_element(e, c.to_x, c.to_y);
        EXPECT_EQ(e.previous_offset, c.from_y * 640 + c.from_x);
        EXPECT_EQ(e.offset, c.to_y * 640 + c.to_x);
        EXPECT_EQ(rect_of(e), c.rect) << c.to_x << "," << c.to_y;
        EXPECT_EQ(e.dirty, c.dirty);
    }
}

// For a 100 x 50 element at (-30, 440), 30 columns are cut on the left and 440 + 50 - 480 = 10
// rows at the bottom, leaving 70 x 40 at (0, 440). At (600, -20), 20 rows are cut at the top and
// 600 + 100 - 640 = 60 columns on the right.
TEST(ElementPlacement, ClipPlacingCutsAtEveryEdge) {
    struct Case {
        int32_t x, y;
        int32_t visible;
        int32_t top, bottom, left, right;
        PlacementRect rect;
    } cases[] = {
        {-30, 440, 1, 0, 10, 30, 0, {0, 440, 70, 40}},
        {-100, 0, 0, 0, 0, 100, 0, {0, 0, 100, 50}},   // x + width = 0: not visible
        {600, -20, 1, 20, 0, 0, 60, {600, 0, 40, 30}},
        {10, 20, 1, 0, 0, 0, 0, {10, 20, 100, 50}},
        {640, 10, 0, 0, 0, 0, 100, {0, 10, 100, 50}},
        {10, 480, 0, 0, 50, 0, 0, {10, 0, 100, 50}},
        {10, -50, 0, 50, 0, 0, 0, {10, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        ScreenElement e = sized(100, 50);
        place_element_clipped(e, c.x, c.y, 1, 1);
        // The clipped flag is set even when nothing of the element is visible.
        EXPECT_EQ(e.clipped, 1);
        EXPECT_EQ(e.param[kClipVisible], c.visible) << c.x << "," << c.y;
        EXPECT_EQ(e.param[kClipRectNotEmpty], c.visible);
        // An invisible element keeps its full size in rect_width and rect_height, and its edge
        // cuts are not checked.
        if (!c.visible) {
            EXPECT_EQ(e.rect_width, 100);
            EXPECT_EQ(e.rect_height, 50);
            continue;
        }
        EXPECT_EQ(e.param[kClipTop], c.top);
        EXPECT_EQ(e.param[kClipBottom], c.bottom);
        EXPECT_EQ(e.param[kClipLeft], c.left);
        EXPECT_EQ(e.param[kClipRight], c.right);
        EXPECT_EQ(rect_of(e), c.rect) << c.x << "," << c.y;
        // After clipping, offset points at the visible top-left corner, not at the unclipped
        // origin.
        EXPECT_EQ(e.offset, e.rect_offset);
    }
}

TEST(ElementPlacement, ClipMovingSpansBothVisibleParts) {
    ScreenElement e = sized(100, 50);
    place_element_clipped(e, -30, 440, 1, 0);
    // The union of the old visible part, 70 x 40 at (0, 440), and the new part is x 0 .. 80, y 430
    // .. 480.
    move_element_clipped(e, -20, 430);   // visible part 80 x 50 at (0, 430)
    EXPECT_EQ(e.dirty, 1);
    EXPECT_EQ(e.param[kClipRectNotEmpty], 1);
    EXPECT_EQ(rect_of(e), (PlacementRect{0, 430, 80, 50}));

    // Off the screen: the last rectangle stays for one erase.
    move_element_clipped(e, -200, 430);
    // Leaving the screen keeps kClipRectNotEmpty set for one update, so the last visible place is
    // still erased once.
    EXPECT_EQ(e.param[kClipVisible], 0);
    EXPECT_EQ(e.param[kClipRectNotEmpty], 1);
    EXPECT_EQ(rect_of(e), (PlacementRect{0, 430, 80, 50}));
    // Still off: nothing left to erase.
    move_element_clipped(e, -300, 430);
    EXPECT_EQ(e.param[kClipRectNotEmpty], 0);
    // Back on: the rectangle is the new visible part only.
    move_element_clipped(e, 600, 100);
    // The previous rectangle was already empty, so no union is taken. 600 + 100 - 640 = 60 columns
    // are cut on the right, leaving 40.
    EXPECT_EQ(rect_of(e), (PlacementRect{600, 100, 40, 50}));
    EXPECT_EQ(e.param[kClipRight], 60);
    // Unlike move_element, a clipped move to the same place clears dirty.
    e.dirty = 1;
    move_element_clipped(e, 600, 100);
    EXPECT_EQ(e.dirty, 0);
}

TEST(ElementPlacement, ImmediateUpdateErasesDrawsAndPresents) {
    // Twelve bytes of colour 9 form a raw 4 x 3 frame; the element is marked opaque, so every
    // pixel is copied.
    std::vector<uint8_t> frame(4 * 3, 9);
    struct Case {
        int32_t mode;
        uint8_t expected_work, expected_display;
    } cases[] = {{1, 9, 9}, {kUpdateNoErase, 9, 9}, {kUpdateNoDraw, 5, 5}};
    for (const Case& c : cases) {
        std::memset(g_background_buffer, 5, kScreenBytes);
        std::memset(g_work_buffer, 7, kScreenBytes);
        std::memset(plat::display_memory(), 0, kScreenBytes);
        ScreenElement e = sized(4, 3);
        e.opaque = 1;
        e.frames[1] = frame.data();
        place_element(e, 100, 100, 1, 0);
        // Rows 100 .. 102 and columns 100 .. 105 are marked for erasing, drawing and presenting.
        move_element(e, 102, 100);   // rectangle 6 x 3 from (100, 100)
        update_element_now(e, c.mode);
        // The column the element left: erased unless mode 123.
        EXPECT_EQ(g_work_buffer[100 * 640 + 100], c.mode == kUpdateNoErase ? 7 : 5) << c.mode;
        // With kUpdateNoDraw the rectangle is erased but not drawn, so column 103 shows the
        // background colour 5.
        EXPECT_EQ(g_work_buffer[100 * 640 + 103], c.expected_work) << c.mode;
        EXPECT_EQ(plat::display_memory()[100 * 640 + 103], c.expected_display) << c.mode;
        // Only the rectangle is copied to display memory, so column 106 keeps its 0.
        EXPECT_EQ(plat::display_memory()[100 * 640 + 106], 0);   // outside the rectangle
        EXPECT_EQ(g_cursor_enabled, 1);
    }
}

TEST(ElementPlacement, CursorIsShownOverTheUpdateButNotLeftInTheWorkBuffer) {
    std::vector<uint8_t> arrow = {3, 3, 0, 1, 3};   // 2 x 2 coded: "3 3" and "skip1 3"
    // g_screen_elements[0] is the cursor the update shows on top; it is reset at the end so later
    // tests have no cursor.
    ScreenElement& cursor = g_screen_elements[0];
    cursor = sized(2, 2);
    cursor.frames[1] = arrow.data();
    place_element(cursor, 101, 100, 1, 0);
    std::vector<uint8_t> frame(16, 9);
    ScreenElement e = sized(4, 4);
    e.opaque = 1;
    e.frames[1] = frame.data();
    place_element(e, 100, 100, 1, 0);
    std::memset(g_background_buffer, 5, kScreenBytes);
    std::memset(g_work_buffer, 5, kScreenBytes);
    update_element_now(e, 1);
    // The cursor's first row covers (101, 100) on the display.
    EXPECT_EQ(plat::display_memory()[100 * 640 + 101], 3);
    // The cursor skips this pixel of its second row, so the element's 9 shows through.
    EXPECT_EQ(plat::display_memory()[101 * 640 + 101], 9);
    // The work buffer keeps the element's colour: the cursor is only put into what reaches the
    // display.
    EXPECT_EQ(g_work_buffer[100 * 640 + 101], 9);
    cursor = ScreenElement{};
}

TEST(ElementPlacement, ClippedUpdateUsesTheTrimmedFrame) {
    std::vector<uint8_t> frame(100 * 50, 4);
    ScreenElement e = sized(100, 50);
    e.opaque = 1;
    e.frames[1] = frame.data();
    place_element_clipped(e, -30, 440, 1, 0);
    std::memset(g_work_buffer, 0, kScreenBytes);
    std::memset(g_background_buffer, 0, kScreenBytes);
    std::memset(plat::display_memory(), 0, kScreenBytes);
    update_clipped_element_now(e);
    int shown = 0;
    for (int i = 0; i < kScreenBytes; ++i) shown += plat::display_memory()[i] == 4;
    // Only the visible 70 x 40 part is shown. (69, 479) is its bottom-right pixel.
    EXPECT_EQ(shown, 70 * 40);
    EXPECT_EQ(plat::display_memory()[479 * 640 + 69], 4);
}

TEST(ElementPlacement, FramesIntoAnotherElement) {
    std::vector<uint8_t> glyph_code = {6, 0, 1, 0, 1, 6};   // 2 x 2: "6 ." and ". 6"
    ScreenElement glyph = sized(2, 2);
    glyph.frames[3] = glyph_code.data();
    glyph.frame = 1;
    std::vector<uint8_t> bitmap(5 * 4, 1);
    ScreenElement target = sized(5, 4);
    target.frames[1] = bitmap.data();
    // The glyph's frame 3 lands at (3, 2) in the 5 x 4 bitmap. Coded skip bytes leave pixels such
    // as (4, 2) at the bitmap's 1.
    blit_frame_into_element(target, 3, 2, glyph, 3);
    EXPECT_EQ(glyph.frame, 1);   // restored
    EXPECT_EQ(bitmap[2 * 5 + 3], 6);
    EXPECT_EQ(bitmap[2 * 5 + 4], 1);
    EXPECT_EQ(bitmap[3 * 5 + 4], 6);
    // A frame that would leave the bitmap is not drawn.
    std::vector<uint8_t> before = bitmap;
    // At x 4 the 2-wide glyph would reach column 6 of a 5-wide bitmap. The whole glyph is refused,
    // not cut.
    blit_frame_into_element(target, 4, 2, glyph, 3);
    blit_frame_into_element_frame(2, target, 0, 0, glyph, 3);   // no frame 2
    EXPECT_EQ(bitmap, before);
}

TEST(Lines, PointsOfALine) {
    struct Case {
        int32_t x1, y1, x2, y2;
        std::set<std::pair<int, int>> points;
    } cases[] = {
        {10, 10, 13, 11, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
        {13, 11, 10, 10, {{13, 11}, {12, 11}, {11, 10}, {10, 10}}},
        {5, 5, 5, 8, {{5, 5}, {5, 6}, {5, 7}, {5, 8}}},
        {5, 5, 5, 5, {{5, 5}}},
        {0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
        {2, 3, 0, 3, {{2, 3}, {1, 3}, {0, 3}}},
        {-1, 5, 10, 5, {}},
    };
    for (const Case& c : cases) {
        std::memset(g_work_buffer, 0, kScreenBytes);
        draw_line(c.x1, c.y1, c.x2, c.y2, 8);
        EXPECT_EQ(pixels_of_colour(8), c.points) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    std::memset(g_work_buffer, 0, kScreenBytes);
    draw_rectangle(10, 20, 13, 22, 8);
    // The outline of the 4 x 3 box has 4 + 4 pixels in its top and bottom rows and 2 in the middle
    // row: 10.
    EXPECT_EQ(pixels_of_colour(8).size(), 10u);
    draw_line(630, 470, 700, 500, 8);   // the part beyond the screen is skipped
    EXPECT_EQ(g_work_buffer[479 * 640 + 639], 0);
}

TEST(Lines, SpriteLinesEndOnTheSteppedAxis) {
    // Lines that start or end left of the screen round their computed axis
    // toward zero; they still end, and stamps off the screen are skipped.
    std::vector<uint8_t> dot = {2};
    ScreenElement e = sized(1, 1);
    e.opaque = 1;
    e.frames[1] = dot.data();
    struct Case {
        int32_t x1, y1, x2, y2;
        size_t stamps;
    } cases[] = {
        {-7, 0, 3, 30, 12},   // steps y; x = -7 + y / 3 cut toward zero is 0 from y 19
        {-5, -5, 5, 2, 5},
        {3, 3, -9, 4, 4},
        {20, 20, 30, 25, 11},
    };
    // Each stamp of the 1 x 1 opaque sprite is one pixel of colour 2, so the set size counts the
    // stamps on the screen.
    for (const Case& c : cases) {
        std::memset(g_work_buffer, 0, kScreenBytes);
        draw_sprite_line(e, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(pixels_of_colour(2).size(), c.stamps) << c.x1 << "," << c.y1;
    }
    // A wider sprite is centred on each point.
    std::vector<uint8_t> bar(3, 6);
    ScreenElement wide = sized(3, 1);
    wide.opaque = 1;
    wide.frames[1] = bar.data();
    std::memset(g_work_buffer, 0, kScreenBytes);
    // The 3-wide bar is centred, so each point's stamp covers x - 1 .. x + 1 on rows 50 and 51.
    draw_sprite_line(wide, 50, 50, 50, 51);
    EXPECT_EQ(pixels_of_colour(6), (std::set<std::pair<int, int>>{{49, 50}, {50, 50}, {51, 50}, {49, 51}, {50, 51}, {51, 51}}));
}
