// Video output: the two off-screen buffers, the present routines that move
// their pixels to display memory, the DAC palette write at the start of a
// retrace, the display switches and the 3D-view presenters.
//
// Everything is drawn into the 640-wide work buffer; in the 640 x 480 mode
// nothing but the routines here writes display memory. The platform offers a
// linear frame buffer only, so the present slots always hold the linear
// routines.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int32_t kScreenBytes = kScreenWidth * kScreenHeight;
constexpr int kPaletteBytes = 768;   // 256 colours x red, green, blue, each 0..63

// The pitch of every 640-wide buffer and of display memory.
constexpr int32_t g_screen_pitch = kScreenWidth;

// The composition buffer, and the clean picture of the current screen that
// elements are erased to. Both live as long as the program.
extern uint8_t g_work_buffer[kScreenBytes];
extern uint8_t g_background_buffer[kScreenBytes];

extern int32_t g_video_linear;   // 1: presents go through the linear frame buffer

// A present slot takes a buffer (source, or destination for the read-back)
// and an element.
using PresentRoutine = void (*)(uint8_t* buffer, const ScreenElement& e);

// The element's current rectangle to the same place on the display; rows
// from screen row 480 on are cut.
extern PresentRoutine g_present_rect;
// An element-sized area of the display back into the buffer, cut at 640 and 480.
extern PresentRoutine g_read_back_rect;
// width x height at offset to the display; rows from 480 on are cut.
extern PresentRoutine g_present_element_area;
// A packed width x height block to the element's place, cut at 640 and 480.
extern PresentRoutine g_present_save_area;
// A clip-placed element's current rectangle, when it is not empty (p4).
extern PresentRoutine g_present_clipped_rect;

void present_rect_linear(uint8_t* src, const ScreenElement& e);
void read_back_rect_linear(uint8_t* dst, const ScreenElement& e);
void present_element_linear(uint8_t* src, const ScreenElement& e);
void present_saved_under_linear(uint8_t* packed, const ScreenElement& e);
void present_clipped_rect_linear(uint8_t* src, const ScreenElement& e);

// Probes the card, prints the start-up lines and fills the present slots.
void select_video_routines();
// The start-up version line of a VESA version word: 0x0300 gives "3.0".
void print_vesa_version(uint16_t version);
void set_video_mode_640x480();
void set_vga_mode_13h();
void restore_text_mode();
void switch_display_off();
void switch_display_on();
// The same two switches, each issued right after the start of a retrace.
void blank_screen();
void unblank_screen();

// Writes a 768-byte palette to the DAC, beginning at the start of a
// retrace, so successive calls are at least one display frame apart.
void write_dac_palette(const uint8_t* palette);

void present_screen();
// The work buffer becomes the background that elements are erased to.
void save_screen_background();
void fill_display_memory(uint8_t colour);

// The 3D race view's presenters: a packed source into a fixed screen area.
using ViewPresenter = void (*)(const uint8_t* view);
extern ViewPresenter g_view_presenter;

constexpr int kViewX = 84;
constexpr int kSmallViewY = 102;
constexpr int kLargeViewY = 32;
constexpr int kViewWidth = 480;
constexpr int kSmallViewHeight = 224;
constexpr int kLargeViewHeight = 294;

void present_3d_view_small_lfb(const uint8_t* view);           // 480 x 224 at (84, 102)
void present_3d_view_large_lfb(const uint8_t* view);           // 480 x 294 at (84, 32)
void present_3d_view_small_doubled_lfb(const uint8_t* view);   // 240 x 112 doubled
void present_3d_view_large_doubled_lfb(const uint8_t* view);   // 240 x 147 doubled
