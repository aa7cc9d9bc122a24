/*
 * Holds the 640 x 480 work and background buffers and moves their pixels to platform display
 * memory. The present slots start out holding the linear routines, and select_video_routines
 * assigns them again after printing its start-up lines. Every copy runs in rows at the shared 640
 * pitch through copy_to_display or equivalent bounds-checked loops. The 3D view presenters copy a
 * packed view into a fixed area, either directly or with every pixel doubled in both directions.
 */
#include "engine/video.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/text_screen.h"

uint8_t g_work_buffer[kScreenBytes];
uint8_t g_background_buffer[kScreenBytes];
int32_t g_video_linear = 1;

// Set statically, so presents work before select_video_routines runs.
PresentRoutine g_present_rect = present_rect_linear;
PresentRoutine g_read_back_rect = read_back_rect_linear;
PresentRoutine g_present_element_area = present_element_linear;
PresentRoutine g_present_save_area = present_saved_under_linear;
PresentRoutine g_present_clipped_rect = present_clipped_rect_linear;
ViewPresenter g_view_presenter = nullptr;

// Engine and platform agree on the display size, so the full-screen copies and fills stay within
// display memory.
static_assert(kScreenBytes == plat::kScreenBytes);

namespace {

// The emulated card: a VESA 2.0 BIOS whose mode 0x101 offers a linear frame buffer.
constexpr uint16_t kEmulatedVesaVersion = 0x0200;

uint8_t* display() { return plat::display_memory(); }

// Rows of width bytes from a buffer of the given pitch to display memory at
// offset. Callers cut what the slot rules cut; whatever would still reach
// past display memory (a caller's fault, asserted) is not written.
void copy_to_display(const uint8_t* src, int32_t src_pitch, int32_t offset, int32_t width, int32_t rows) {
    // Debug builds stop on a bad offset. Other builds skip the copy or stop at the first row that
    // would overrun.
    assert(offset >= 0);
    if (offset < 0 || width <= 0) return;
    for (int32_t row = 0; row < rows; ++row) {
        // The destination advances by the display pitch and the source by src_pitch, so packed
        // blocks (pitch = width) work as well.
        int32_t at = offset + row * g_screen_pitch;
        assert(at + width <= kScreenBytes);
        if (at + width > kScreenBytes) return;
        std::memcpy(display() + at, src + row * src_pitch, static_cast<size_t>(width));
    }
}

// Rows of a width x height area whose top is screen row y, cut at row 480.
int32_t rows_above_bottom(int32_t y, int32_t height) {
    // Example: y = 400 and height 100 reach 20 rows past 480, so 80 rows are kept.
    int32_t over = y + height - kScreenHeight;
    return over > 0 ? height - over : height;
}

void present_view(const uint8_t* view, int32_t top, int32_t height) {
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(display() + (top + row) * g_screen_pitch + kViewX, view + row * kViewWidth, kViewWidth);
}

// Each of height / 2 source rows of 240 pixels is written twice across, then copied to the line
// below. The small view's 112 rows fill 480 x 224.
void present_view_doubled(const uint8_t* view, int32_t top, int32_t height) {
    const int32_t source_width = kViewWidth / 2;
    for (int32_t row = 0; row < height / 2; ++row) {
        uint8_t* out = display() + (top + 2 * row) * g_screen_pitch + kViewX;
        const uint8_t* in = view + row * source_width;
        for (int32_t column = 0; column < source_width; ++column) out[2 * column] = out[2 * column + 1] = in[column];
        std::memcpy(out + g_screen_pitch, out, kViewWidth);
    }
}

} // namespace

void present_rect_linear(uint8_t* src, const ScreenElement& e) {
    // Source and display use the same offset, since both share the pitch. The width is not cut at
    // 640 here.
    copy_to_display(src + e.rect_offset, g_screen_pitch, e.rect_offset, e.rect_width,
                    rows_above_bottom(e.y, e.rect_height));
}

void read_back_rect_linear(uint8_t* dst, const ScreenElement& e) {
    // Example: x = 600 with width 100 reads back only 40 columns.
    int32_t width = e.x + e.width > kScreenWidth ? kScreenWidth - e.x : e.width;
    int32_t height = e.y + e.height > kScreenHeight ? kScreenHeight - e.y : e.height;
    assert(e.rect_offset >= 0);
    if (e.rect_offset < 0 || width <= 0) return;
    for (int32_t row = 0; row < height; ++row) {
        int32_t at = e.rect_offset + row * g_screen_pitch;
        if (at + width > kScreenBytes) return;
        std::memcpy(dst + at, display() + at, static_cast<size_t>(width));
    }
}

void present_element_linear(uint8_t* src, const ScreenElement& e) {
    copy_to_display(src + e.offset, g_screen_pitch, e.offset, e.width, rows_above_bottom(e.y, e.height));
}

void present_saved_under_linear(uint8_t* packed, const ScreenElement& e) {
    int32_t width = e.x + e.width > kScreenWidth ? kScreenWidth - e.x : e.width;
    // The source steps by the element's full width while only the cut width is copied, so the
    // packed block stays aligned row by row.
    copy_to_display(packed, e.width, e.offset, width, rows_above_bottom(e.y, e.height));
}

void present_clipped_rect_linear(uint8_t* src, const ScreenElement& e) {
    if (e.param[kClipRectNotEmpty] == 0) return;
    // Rows are not cut at 480 here; an empty clip presents nothing.
    copy_to_display(src + e.rect_offset, g_screen_pitch, e.rect_offset, e.rect_width, e.rect_height);
}

void print_vesa_version(uint16_t version) {
    plat::console_printf("VESA-BIOS Extension Version %1i.%1i found.\n", version >> 8, version & 0xFF);
}

// Prints the version and linear-buffer lines with a 200 ms pause after each, then fills every slot
// with its linear routine.
void select_video_routines() {
    print_vesa_version(kEmulatedVesaVersion);
    plat::delay_ms(200);
    plat::console_printf("Linear Frame Buffer supported.\n");
    plat::delay_ms(200);
    g_video_linear = 1;
    g_present_rect = present_rect_linear;
    g_read_back_rect = read_back_rect_linear;
    g_present_element_area = present_element_linear;
    g_present_save_area = present_saved_under_linear;
    g_present_clipped_rect = present_clipped_rect_linear;
}

void set_video_mode_640x480() {
    // The emulated card always accepts the mode; setting it clears display memory.
    plat::set_mode(plat::Mode::Vga640);
}

void set_vga_mode_13h() { plat::set_mode(plat::Mode::Movie320); }

void restore_text_mode() { plat::set_mode(plat::Mode::Text); }

void switch_display_off() { plat::display_enable(false); }

void switch_display_on() { plat::display_enable(true); }

void blank_screen() {
    plat::wait_vsync_start();
    plat::display_enable(false);
}

void unblank_screen() {
    plat::wait_vsync_start();
    plat::display_enable(true);
}

void write_dac_palette(const uint8_t* palette) {
    plat::wait_vsync_start();
    // All 256 DAC entries, from index 0.
    plat::set_dac(0, 256, palette);
}

void present_screen() { std::memcpy(display(), g_work_buffer, kScreenBytes); }

void save_screen_background() { std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes); }

void fill_display_memory(uint8_t colour) { std::memset(display(), colour, kScreenBytes); }

void present_3d_view_small_lfb(const uint8_t* view) { present_view(view, kSmallViewY, kSmallViewHeight); }

void present_3d_view_large_lfb(const uint8_t* view) { present_view(view, kLargeViewY, kLargeViewHeight); }

void present_3d_view_small_doubled_lfb(const uint8_t* view) {
    present_view_doubled(view, kSmallViewY, kSmallViewHeight);
}

void present_3d_view_large_doubled_lfb(const uint8_t* view) {
    present_view_doubled(view, kLargeViewY, kLargeViewHeight);
}
