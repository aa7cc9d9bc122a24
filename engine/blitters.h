// The element blitters: pixels between an element's frames, 640-wide
// buffers (work, background, any 640 x 480 buffer) and packed save areas.
// Only the routines that say so clip; callers keep elements inside the
// screen, and debug builds assert it.
//
// Frame encodings:
// - opaque: width x height bytes, every byte a pixel;
// - coded (transparent): per row, a byte other than 0 is one pixel, a byte 0
//   and a count c skip c pixels; each row covers exactly width pixels;
// - unpacked (clip-placed elements): width x height bytes, colour 0 transparent.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/screen_element.h"

// The current frame of an element, or null when it has none to draw.
const uint8_t* current_frame(const ScreenElement& e);

// The current frame at `offset`: opaque frames as a rectangle, coded frames
// by their code.
void draw_element(uint8_t* dst, const ScreenElement& e);
// A coded frame with every drawn pixel in one colour (glyphs in a text colour).
void draw_element_in_colour(uint8_t* dst, const ScreenElement& e, uint8_t colour);
// A coded frame; columns from 640 and rows from 480 on are not written.
void draw_element_clipped_to_screen(uint8_t* dst, const ScreenElement& e);
// The current frame as an opaque rectangle, whatever the opaque flag says.
void draw_element_opaque(uint8_t* dst, const ScreenElement& e);
// A clip-placed element: nothing unless visible (p5); otherwise the unpacked
// frame without the rows and columns cut by p6 .. p9.
void draw_element_trimmed(uint8_t* dst, const ScreenElement& e);

// The current rectangle (rect_width x rect_height at rect_offset) between two
// 640-wide buffers: erasing an element by restoring the background.
void copy_element_rect(const uint8_t* src, uint8_t* dst, const ScreenElement& e);
// The current rectangle out of a 640-wide buffer into a packed block.
void save_element_rect(const uint8_t* src, uint8_t* packed, const ScreenElement& e);
// width x height at offset into a packed block (pitch = width); the part
// beyond column 639 or row 479 is not read.
void save_under_rect(const uint8_t* src, uint8_t* packed, const ScreenElement& e);
void save_under_rect_for_cursor(const uint8_t* src, uint8_t* packed, const ScreenElement& e);
// A packed width x height block back to offset, cut at column 640 and row 480
// (the cut columns are skipped in the block).
void restore_under_rect(const uint8_t* packed, uint8_t* dst, const ScreenElement& e);

// The source's current frame into a bitmap whose pitch is the target's width
// (text and sprites rendered into an element's own frame). A skip that
// reaches the row's end ends the row.
void blit_transparent_frame_into_element(uint8_t* dst, const ScreenElement& source,
                                         const ScreenElement& target);
void blit_transparent_frame_for_cursor(uint8_t* dst, const ScreenElement& source,
                                       const ScreenElement& target);
// As blit_transparent_frame_into_element, but only the first `columns`
// columns and `rows` rows are written: a glyph cell that reaches past the
// bitmap's edge while its ink lies inside.
void blit_transparent_frame_into_element_cut(uint8_t* dst, const ScreenElement& source,
                                             const ScreenElement& target, int32_t columns, int32_t rows);
// For a clip-placed element with a non-empty rectangle (p4): its current
// rectangle between two 640-wide buffers.
void restore_clipped_element_background(const uint8_t* src, uint8_t* dst, const ScreenElement& e);

constexpr int kPartViewWidth = 240;
constexpr int kPartViewHeight = 204;
// A packed 240 x 204 block into a 640-wide buffer at the offset.
void blit_packed_240x204(const uint8_t* src, uint8_t* dst, int32_t offset);

// length / 4 words of the value.
void fill_dwords(void* dst, uint32_t value, size_t length_bytes);
void copy_dwords(const void* src, void* dst, size_t count);
