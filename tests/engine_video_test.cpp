/*
 * Tests the video routines against the headless platform's display memory. It covers rectangle
 * presenters clipped at the screen edge, save-area and read-back copies, clipped presents, the 3D
 * view presenters, whole-screen copies, palette timing against the retrace, and start-up mode
 * selection. Most tests zero the display, snapshot it, run one routine, then count the bytes that
 * changed and check that all of them lie in the expected rectangle. Rows are 640 bytes, so offset
 * i is pixel (i % 640, i / 640).
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/video.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "screen_support.h"
#include "test_support.h"

namespace {

// Values run from 1 to 250 and are never 0, so every byte copied onto a zeroed display shows up as
// a change. The i / 640 term varies the pattern from row to row.
void fill_pattern(uint8_t* buffer) {
    for (int i = 0; i < kScreenBytes; ++i) buffer[i] = static_cast<uint8_t>(1 + (i * 31 + i / 640) % 250);
}

// The display bytes that differ from `before`, as a count, and whether all
// of them lie inside the rectangle (x, y, w, h).
struct Changes {
    int count = 0;
    bool inside = true;
};

Changes changes_since(const std::vector<uint8_t>& before, int x, int y, int w, int h) {
    Changes c;
    const uint8_t* d = plat::display_memory();
    for (int i = 0; i < kScreenBytes; ++i)
        if (d[i] != before[i]) {
            c.count++;
            int px = i % 640, py = i / 640;
            if (px < x || px >= x + w || py < y || py >= y + h) c.inside = false;
        }
    return c;
}

} // namespace

// Rows below 479 are not drawn: y 470 with height 30 shows rows 470 to 479, 10 rows, and y 479
// shows one row. The case at x 600 is 40 wide, ending exactly at 640. Both present slots must
// agree, and each must copy the top-left pixel from the same offset.
TEST(Video, PresentSlotsCutRowsAtTheBottom) {
    struct Case {
        int x, y, w, h;
        int rows_shown;
    } cases[] = {{10, 10, 30, 20, 20}, {0, 470, 16, 30, 10}, {600, 479, 40, 5, 1}, {5, 460, 7, 20, 20}};
    fill_pattern(g_work_buffer);
    for (const Case& c : cases) {
        for (PresentRoutine slot : {g_present_rect, g_present_element_area}) {
            std::memset(plat::display_memory(), 0, kScreenBytes);
            auto before = display_copy();
            slot(g_work_buffer, element_at(c.x, c.y, c.w, c.h));
            Changes ch = changes_since(before, c.x, c.y, c.w, c.rows_shown);
            EXPECT_EQ(ch.count, c.w * c.rows_shown) << c.x << "," << c.y;
            EXPECT_TRUE(ch.inside);
            EXPECT_EQ(plat::display_memory()[c.y * 640 + c.x], g_work_buffer[c.y * 640 + c.x]);
        }
    }
}

// The element sits at (110, 50) at 20 × 10, but its rectangle fields say (100, 45) at 30 × 15.
// Only the rectangle fields may decide what is copied: 450 bytes.
TEST(Video, PresentRectUsesTheCurrentRectangle) {
    fill_pattern(g_work_buffer);
    std::memset(plat::display_memory(), 0, kScreenBytes);
    auto before = display_copy();
    ScreenElement e = element_at(110, 50, 20, 10);   // moved from (100, 45)
    e.rect_offset = 45 * 640 + 100;
    e.rect_width = 30;
    e.rect_height = 15;
    g_present_rect(g_work_buffer, e);
    Changes ch = changes_since(before, 100, 45, 30, 15);
    EXPECT_EQ(ch.count, 30 * 15);
    EXPECT_TRUE(ch.inside);
}

// The 20 × 12 element at (630, 474) is cut to columns 630 to 639 and rows 474 to 479, which is 10
// × 6 = 60 bytes. The block keeps its 20-byte row stride, so display (639, 475) takes block row 1,
// column 9.
TEST(Video, SaveAreaAndReadBackAreCutAtBothEdges) {
    std::vector<uint8_t> block(20 * 12);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i % 200 + 1);
    std::memset(plat::display_memory(), 0, kScreenBytes);
    auto before = display_copy();
    ScreenElement e = element_at(630, 474, 20, 12);
    g_present_save_area(block.data(), e);
    Changes ch = changes_since(before, 630, 474, 10, 6);
    EXPECT_EQ(ch.count, 60);
    EXPECT_TRUE(ch.inside);
    EXPECT_EQ(plat::display_memory()[475 * 640 + 639], block[1 * 20 + 9]);

    fill_pattern(plat::display_memory());
    std::vector<uint8_t> work(kScreenBytes, 0);
    // The read-back copies the same 60 bytes to the same offsets. The pattern is never 0, so zero
    // bytes in work mark places left untouched.
    g_read_back_rect(work.data(), e);
    int copied = 0;
    for (int i = 0; i < kScreenBytes; ++i)
        if (work[i] != 0) {
            copied++;
            EXPECT_EQ(work[i], plat::display_memory()[i]);
        }
    EXPECT_EQ(copied, 60);
}

// With the not-empty flag at 0 nothing is drawn. With it at 1, the whole 70 × 40 area down to row
// 479 is copied.
TEST(Video, ClippedPresentTouchesNothingWhenItsRectangleIsEmpty) {
    fill_pattern(g_work_buffer);
    std::memset(plat::display_memory(), 0, kScreenBytes);
    auto before = display_copy();
    ScreenElement e = element_at(0, 440, 70, 40);
    e.clipped = 1;
    e.param[kClipRectNotEmpty] = 0;
    g_present_clipped_rect(g_work_buffer, e);
    EXPECT_EQ(changes_since(before, 0, 0, 0, 0).count, 0);
    e.param[kClipRectNotEmpty] = 1;
    g_present_clipped_rect(g_work_buffer, e);
    Changes ch = changes_since(before, 0, 440, 70, 40);
    EXPECT_EQ(ch.count, 70 * 40);
    EXPECT_TRUE(ch.inside);
}

// Each view is drawn 480 wide at x 84. The doubled presenters take a half-size source and repeat
// each pixel 2 × 2: scale is 480 / 240 = 2, so display (x, y) takes view[(y / 2) * 240 + x / 2].
TEST(Video, ViewPresentersFillExactlyTheirRectangles) {
    struct Case {
        ViewPresenter presenter;
        int source_w, source_h, y, h;
    } cases[] = {
        {present_3d_view_small_lfb, 480, 224, 102, 224},
        {present_3d_view_large_lfb, 480, 294, 32, 294},
        {present_3d_view_small_doubled_lfb, 240, 112, 102, 224},
        {present_3d_view_large_doubled_lfb, 240, 147, 32, 294},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> view(static_cast<size_t>(c.source_w) * c.source_h);
        for (size_t i = 0; i < view.size(); ++i) view[i] = static_cast<uint8_t>(1 + i % 253);
        std::memset(plat::display_memory(), 0, kScreenBytes);
        auto before = display_copy();
        c.presenter(view.data());
        Changes ch = changes_since(before, 84, c.y, 480, c.h);
        EXPECT_EQ(ch.count, 480 * c.h);
        EXPECT_TRUE(ch.inside);
        int scale = 480 / c.source_w;
        const uint8_t* d = plat::display_memory();
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < 480; ++x)
                ASSERT_EQ(d[(c.y + y) * 640 + 84 + x], view[(y / scale) * c.source_w + x / scale]) << x << "," << y;
    }
}

// The fill is sampled every 997 bytes, plus the last byte, which that step does not reach.
TEST(Video, WholeScreenCopiesAndFill) {
    fill_pattern(g_work_buffer);
    present_screen();
    EXPECT_EQ(std::memcmp(plat::display_memory(), g_work_buffer, kScreenBytes), 0);
    save_screen_background();
    EXPECT_EQ(std::memcmp(g_background_buffer, g_work_buffer, kScreenBytes), 0);
    fill_display_memory(17);
    for (int i = 0; i < kScreenBytes; i += 997) ASSERT_EQ(plat::display_memory()[i], 17);
    EXPECT_EQ(plat::display_memory()[kScreenBytes - 1], 17);
}

// Each palette write must wait for exactly one retrace and move the clock forward. k is now ×
// kRetraceHz / kNsPerSecond rounded up, and mapping k back must give now exactly, so each write
// ends on the start of a retrace.
TEST(Video, DacWritesBeginAtARetrace) {
    HeadlessPlatform platform;
    uint8_t palette[kPaletteBytes];
    for (int i = 0; i < kPaletteBytes; ++i) palette[i] = static_cast<uint8_t>(i % 64);
    for (int n = 1; n <= 3; ++n) {
        int64_t retraces = plat::retrace_count();
        int64_t before = plat::now_ns();
        write_dac_palette(palette);
        EXPECT_EQ(plat::retrace_count(), retraces + 1);
        EXPECT_GT(plat::now_ns(), before);
        // Retrace k starts at k / 60 s, rounded down to whole nanoseconds.
        int64_t k = (plat::now_ns() * plat::kRetraceHz + plat::kNsPerSecond - 1) / plat::kNsPerSecond;
        EXPECT_EQ(k * plat::kNsPerSecond / plat::kRetraceHz, plat::now_ns());
    }
    EXPECT_EQ(std::memcmp(plat::dac(), palette, kPaletteBytes), 0);
}

// The high byte of the version is the major number and the low byte the minor, so 0x0102 prints as
// 1.2.
TEST(Video, StartUpLinesAndModes) {
    struct Case {
        uint16_t version;
        const char* line;
    } cases[] = {{0x0300, "VESA-BIOS Extension Version 3.0 found.\n"},
                 {0x0102, "VESA-BIOS Extension Version 1.2 found.\n"},
                 {0x0200, "VESA-BIOS Extension Version 2.0 found.\n"}};
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        print_vesa_version(c.version);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    }

    HeadlessPlatform platform;
    // Cleared so the test can see select_video_routines assign the linear presenter.
    g_present_rect = nullptr;
    testing::internal::CaptureStdout();
    select_video_routines();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Linear Frame Buffer supported.\n"), std::string::npos);
    EXPECT_EQ(g_video_linear, 1);
    EXPECT_EQ(g_present_rect, present_rect_linear);
    EXPECT_EQ(g_present_save_area, present_saved_under_linear);

    fill_display_memory(9);
    set_video_mode_640x480();
    EXPECT_EQ(plat::mode(), plat::Mode::Vga640);
    EXPECT_EQ(plat::display_memory()[1000], 0);   // the mode set clears memory
    blank_screen();
    EXPECT_FALSE(plat::display_enabled());
    unblank_screen();
    EXPECT_TRUE(plat::display_enabled());
    restore_text_mode();
    EXPECT_EQ(plat::mode(), plat::Mode::Text);
}
