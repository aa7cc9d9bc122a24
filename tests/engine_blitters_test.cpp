/*
 * Checks the blitters on 640-wide screen buffers filled with a marker colour, so any byte a blit
 * leaves alone keeps that colour. Frames hang from elements by pointer. Coded frames use the row
 * code the cases spell out: a nonzero byte is drawn, and a zero byte is followed by a count of
 * pixels to skip. The cases cover coded, single-colour and opaque draws, elements with no frame,
 * cutting at the screen edges, trimmed drawing, rect copies, save and restore under an element,
 * frames blitted into another bitmap, the packed part view and the word helpers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/blitters.h"
#include "engine/video.h"
#include "screen_support.h"

namespace {

// An element at (x, y) showing the given frame data as frame 1.
ScreenElement element_at(int32_t x, int32_t y, int32_t w, int32_t h, bool opaque, std::vector<uint8_t>& data) {
    // Wraps the screen_support element_at. The vector keeps the bytes and the element only points
    // at them, so the vector must outlive every draw of the element.
    ScreenElement e = ::element_at(x, y, w, h);
    e.opaque = opaque ? 1 : 0;
    e.frames[1] = data.data();
    e.frame_sizes[1] = static_cast<int32_t>(data.size());
    return e;
}

// Reads one byte of a 640-wide buffer.
uint8_t at(const std::vector<uint8_t>& s, int x, int y) { return s[y * 640 + x]; }

} // namespace

TEST(Blitters, CodedRowsWriteColoursAndSkip) {
    struct Case {
        std::vector<uint8_t> code;
        int32_t width;
        std::vector<int> row;   // -1 = untouched
    } cases[] = {
        {{0x05, 0x00, 0x03, 0x07}, 5, {5, -1, -1, -1, 7}},
        {{0x00, 0x02, 0x09, 0x09}, 4, {-1, -1, 9, 9}},
        {{0x01, 0x02, 0x03}, 3, {1, 2, 3}},
        {{0x00, 0xFF}, 255, std::vector<int>(255, -1)},
    };
    for (Case& c : cases) {
        auto s = screen_of(0xEE);
        // Each case is drawn twice: with its own colours, and again with draw_element_in_colour,
        // which turns every drawn byte into 42 and still leaves skipped bytes untouched.
        ScreenElement e = element_at(10, 20, c.width, 1, false, c.code);
        draw_element(s.data(), e);
        for (int x = 0; x < c.width; ++x) EXPECT_EQ(at(s, 10 + x, 20), c.row[x] < 0 ? 0xEE : c.row[x]) << x;
        // The bytes just left and right of the row catch a draw that starts early or runs past the
        // width.
        EXPECT_EQ(at(s, 9, 20), 0xEE);
        EXPECT_EQ(at(s, 10 + c.width, 20), 0xEE);

        auto t = screen_of(0xEE);
        draw_element_in_colour(t.data(), e, 42);
        for (int x = 0; x < c.width; ++x) EXPECT_EQ(at(t, 10 + x, 20), c.row[x] < 0 ? 0xEE : 42) << x;
    }
}

TEST(Blitters, CodedFrameRowsFollowEachOther) {
    // Two rows of width 3: "1 skip2" and "skip1 2 3".
    std::vector<uint8_t> code = {1, 0, 2, 0, 1, 2, 3};
    auto s = screen_of(0);
    ScreenElement e = element_at(639 - 2, 478, 3, 2, false, code);
    draw_element(s.data(), e);
    EXPECT_EQ(at(s, 637, 478), 1);
    EXPECT_EQ(at(s, 638, 478), 0);
    EXPECT_EQ(at(s, 637, 479), 0);
    EXPECT_EQ(at(s, 638, 479), 2);
    EXPECT_EQ(at(s, 639, 479), 3);
}

TEST(Blitters, OpaqueFramesCopyWholeRowsOfAnyWidth) {
    for (int32_t w : {1, 2, 3, 4, 5, 7, 8, 640}) {
        std::vector<uint8_t> data(static_cast<size_t>(w) * 3);
        // i % 251 puts colour 0 in the data, so an opaque copy must also write zeros.
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i % 251);   // colour 0 included
        auto s = screen_of(0xEE);
        ScreenElement e = element_at(640 - w, 5, w, 3, true, data);
        draw_element(s.data(), e);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(at(s, 640 - w + x, 5 + y), data[y * w + x]) << w;
        // The element ends at column 639. (639, 4) is the byte before the first row, and (0, 8)
        // follows the last row when the buffer is read as one line.
        EXPECT_EQ(at(s, 639, 4), 0xEE);
        EXPECT_EQ(at(s, 0, 8), 0xEE);

        auto t = screen_of(0xEE);
        e.opaque = 0;
        draw_element_opaque(t.data(), e);   // whatever the flag says
        EXPECT_EQ(t, s) << w;
    }
}

TEST(Blitters, NoFrameDrawsNothing) {
    std::vector<uint8_t> data(4, 9);
    auto s = screen_of(0);
    ScreenElement e = element_at(0, 0, 2, 2, true, data);
    e.frame = 0;
    draw_element(s.data(), e);
    e.frame = 2;   // no pointer there
    draw_element(s.data(), e);
    EXPECT_EQ(s, screen_of(0));
}

// At x 630 only columns 630 to 639 and rows 475 to 479 are on screen. Each row skips 630 and 631
// and then draws columns 632 to 639.
TEST(Blitters, ClippedToScreenStopsAtTheEdges) {
    // Width 20 at x 630: each row is "skip 2, 18 pixels of 4".
    std::vector<uint8_t> code;
    for (int row = 0; row < 10; ++row) {
        code.insert(code.end(), {0, 2});
        code.insert(code.end(), 18, 4);
    }
    auto s = screen_of(0);
    ScreenElement e = element_at(630, 475, 20, 10, false, code);
    draw_element_clipped_to_screen(s.data(), e);
    for (int y = 475; y < 480; ++y) {
        EXPECT_EQ(at(s, 631, y), 0);
        for (int x = 632; x < 640; ++x) EXPECT_EQ(at(s, x, y), 4);
    }
    // Nothing wrapped into the next row's start.
    for (int y = 476; y < 480; ++y) EXPECT_EQ(at(s, 0, y), 0);
}

TEST(Blitters, TrimmedDrawsOnlyTheVisiblePart) {
    std::vector<uint8_t> frame(100);
    for (int i = 0; i < 100; ++i) frame[i] = static_cast<uint8_t>(i + 1);   // row r, column c -> 10r + c + 1
    frame[2 * 10 + 5] = 0;   // transparent in the drawn part
    struct Case {
        int32_t top, bottom, left, right;
        int32_t opaque;
    } cases[] = {{2, 0, 3, 1, 0}, {2, 0, 3, 1, 1}, {0, 4, 0, 0, 0}, {0, 0, 9, 0, 1}};
    for (const Case& c : cases) {
        auto s = screen_of(0xEE);
        // The visible part is drawn at the element's own position, starting from the trimmed
        // corner of the frame. Case {0, 0, 9, 0, 1} leaves a single column. A zero byte is skipped
        // only when the frame is not opaque.
        ScreenElement e = element_at(50, 60, 10, 10, c.opaque != 0, frame);
        e.clipped = 1;
        e.param[kClipVisible] = 1;
        e.param[kClipTop] = c.top;
        e.param[kClipBottom] = c.bottom;
        e.param[kClipLeft] = c.left;
        e.param[kClipRight] = c.right;
        draw_element_trimmed(s.data(), e);
        int rows = 10 - c.top - c.bottom, columns = 10 - c.left - c.right;
        // The 12 x 12 window also covers two rows and two columns beyond the full frame, which
        // must keep the marker.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                int expected = 0xEE;
                if (y < rows && x < columns) {
                    uint8_t v = frame[(y + c.top) * 10 + x + c.left];
                    if (v != 0 || c.opaque) expected = v;
                }
                ASSERT_EQ(at(s, 50 + x, 60 + y), expected) << x << "," << y;
            }
    }
    auto s = screen_of(0xEE);
    ScreenElement hidden = element_at(50, 60, 10, 10, true, frame);
    // With the visible flag off, nothing is drawn even though the frame is opaque.
    hidden.param[kClipVisible] = 0;
    draw_element_trimmed(s.data(), hidden);
    EXPECT_EQ(s, screen_of(0xEE));
}

TEST(Blitters, RectCopiesBetweenBuffersAndPackedBlocks) {
    auto background = screen_of(0);
    for (int i = 0; i < kScreenBytes; ++i) background[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> none;
    ScreenElement e = element_at(100, 200, 4, 3, true, none);
    // The rect starts at (99, 199) and is 6 x 5 wide and high, so it covers x 99 to 104 and y 199
    // to 203. It is independent of the element's 4 x 3 box at (100, 200).
    e.rect_offset = 199 * 640 + 99;
    e.rect_width = 6;
    e.rect_height = 5;

    auto work = screen_of(0xEE);
    copy_element_rect(background.data(), work.data(), e);
    for (int y = 195; y < 207; ++y)
        for (int x = 95; x < 110; ++x) {
            bool inside = x >= 99 && x < 105 && y >= 199 && y < 204;
            ASSERT_EQ(at(work, x, y), inside ? at(background, x, y) : 0xEE);
        }

    std::vector<uint8_t> packed(30, 0xEE);
    // The packed block has a pitch of the rect width: row y is at y * 6.
    save_element_rect(background.data(), packed.data(), e);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(packed[y * 6 + x], at(background, 99 + x, 199 + y));

    std::vector<uint8_t> under(12);
    // Save and restore under use the element's own box, so 12 bytes hold its 4 x 3 area.
    save_under_rect(background.data(), under.data(), e);
    auto restored = screen_of(0);
    restore_under_rect(under.data(), restored.data(), e);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(at(restored, 100 + x, 200 + y), at(background, 100 + x, 200 + y));

    auto clipped = screen_of(0xEE);
    // With the not-empty flag at 0 the restore does nothing. With 1 it copies the rect, whose last
    // pixel is (104, 203).
    e.param[kClipRectNotEmpty] = 0;
    restore_clipped_element_background(background.data(), clipped.data(), e);
    EXPECT_EQ(clipped, screen_of(0xEE));
    e.param[kClipRectNotEmpty] = 1;
    restore_clipped_element_background(background.data(), clipped.data(), e);
    EXPECT_EQ(at(clipped, 104, 203), at(background, 104, 203));
}

TEST(Blitters, SaveAndRestoreUnderAreCutAtTheScreenEdges) {
    // An element at x 630, y 470 with width 20 and height 16: the block keeps
    // its pitch of 20, and only columns 630 .. 639, rows 470 .. 479 move.
    std::vector<uint8_t> none;
    ScreenElement e = element_at(630, 470, 20, 16, false, none);
    auto source = screen_of(0);
    for (int i = 0; i < kScreenBytes; ++i) source[i] = static_cast<uint8_t>(1 + i % 200);
    std::vector<uint8_t> block(20 * 16, 0xEE);
    // The cursor variant copies only the on-screen 10 x 10 corner and keeps the block's pitch at
    // 20. The rest of the block keeps 0xEE.
    save_under_rect_for_cursor(source.data(), block.data(), e);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) {
            bool on_screen = x < 10 && y < 10;
            ASSERT_EQ(block[y * 20 + x], on_screen ? at(source, 630 + x, 470 + y) : 0xEE) << x << "," << y;
        }
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i % 250 + 1);
    auto dest = screen_of(0);
    // The restore is cut the same way, and row 471 onwards must not pick up any spill at column 0.
    restore_under_rect(block.data(), dest.data(), e);
    for (int y = 470; y < 480; ++y)
        for (int x = 630; x < 640; ++x) ASSERT_EQ(at(dest, x, y), block[(y - 470) * 20 + (x - 630)]);
    for (int y = 471; y < 480; ++y) EXPECT_EQ(at(dest, 0, y), 0);   // nothing wrapped
}

TEST(Blitters, FramesIntoAnElementBitmapUseItsWidthAsPitch) {
    std::vector<uint8_t> code = {7, 0, 1, 8, 0, 3};   // width 3: "7 . 8" and "..."
    std::vector<uint8_t> none;
    ScreenElement glyph = element_at(0, 0, 3, 2, false, code);
    ScreenElement target = element_at(0, 0, 5, 4, true, none);
    std::vector<uint8_t> bitmap(20, 1);
    // The target's width, 5, is the pitch. Starting at row 1, column 1, the first glyph row writes
    // bytes 6 and 8 and skips 7. The second glyph row skips all three of its bytes.
    blit_transparent_frame_into_element(bitmap.data() + 5 + 1, glyph, target);
    const uint8_t expected[20] = {1, 1, 1, 1, 1, 1, 7, 1, 8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(std::vector<uint8_t>(bitmap), std::vector<uint8_t>(expected, expected + 20));

    // The cursor twin ends a row on a skip that passes its end.
    std::vector<uint8_t> over = {5, 0, 9, 6, 0, 2};   // rows "5 skip9" and "6 skip2"
    ScreenElement cursor = element_at(0, 0, 3, 2, false, over);
    ScreenElement area = element_at(0, 0, 3, 2, true, none);
    std::vector<uint8_t> save(6, 0);
    // Bytes the skips pass over keep the zeros the save buffer started with. Row two still starts
    // at code byte 3, even though skip 9 passes the width of 3.
    blit_transparent_frame_for_cursor(save.data(), cursor, area);
    EXPECT_EQ(save, (std::vector<uint8_t>{5, 0, 0, 6, 0, 0}));
}

TEST(Blitters, PackedPartViewAndWordHelpers) {
    std::vector<uint8_t> view(kPartViewWidth * kPartViewHeight);
    // The values run 1 to 13 and are never 0, so counting the nonzero bytes gives the number of
    // bytes written.
    for (size_t i = 0; i < view.size(); ++i) view[i] = static_cast<uint8_t>(i % 13 + 1);
    auto s = screen_of(0);
    blit_packed_240x204(view.data(), s.data(), 10 * 640 + 20);
    int changed = 0;
    for (int i = 0; i < kScreenBytes; ++i) changed += s[i] != 0;
    EXPECT_EQ(changed, kPartViewWidth * kPartViewHeight);
    // The offset is (20, 10). The last byte lands at (259, 213), which matches the 240 x 204 size
    // in the function's name.
    EXPECT_EQ(at(s, 20, 10), view[0]);
    EXPECT_EQ(at(s, 259, 213), view.back());

    uint8_t bytes[11];
    std::memset(bytes, 0xEE, sizeof bytes);
    fill_dwords(bytes, 0x04030201u, 10);   // two words; the 2-byte tail is left alone
    // Expecting 1, 2, 3, 4 from 0x04030201 assumes little-endian byte order.
    const uint8_t filled[11] = {1, 2, 3, 4, 1, 2, 3, 4, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(bytes, filled, sizeof bytes), 0);
    uint8_t copy[8] = {};
    copy_dwords(bytes, copy, 1);
    // One word copies bytes 0 to 3, and copy[4] stays at its initial zero.
    EXPECT_EQ(copy[3], 4);
    EXPECT_EQ(copy[4], 0);
}
