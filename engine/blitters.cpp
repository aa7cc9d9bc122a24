/*
 * Moves element pixels between frames, 640-wide screen buffers and packed save blocks. Opaque
 * frames and packed blocks go through copy_rows, one memcpy per row. Coded frames go through
 * walk_coded_row, which decodes one row and hands each drawn pixel to a lambda; the lambda chooses
 * the destination address and any per-pixel cut. The draw and blit routines start from
 * current_frame and do nothing when it gives null. Screen-side addresses step by g_screen_pitch,
 * while packed blocks and element bitmaps use the element's own width as their pitch.
 */
#include "engine/blitters.h"

#include <cassert>
#include <cstring>

#include "engine/text_log.h"
#include "engine/video.h"

namespace {

// Callers keep elements inside the screen; debug builds check it.
[[maybe_unused]] bool fits_screen(int32_t offset, int32_t width, int32_t height) {
    // Empty areas pass whatever their offset. Otherwise the start must lie on the screen, the
    // first row must not cross the pitch, and the last row's end must stay within kScreenBytes.
    // For example, with a pitch of 640, offset 630 and width 20 give 650, which is past 640, so
    // the check fails.
    if (width <= 0 || height <= 0) return true;
    return offset >= 0 && offset % g_screen_pitch + width <= g_screen_pitch &&
           offset + (height - 1) * g_screen_pitch + width <= kScreenBytes;
}

// Walks one coded row and calls put(column, byte) for each drawn pixel. A
// skip that reaches or passes the row's end ends the row. Returns the
// source after the row.
template <class Put>
const uint8_t* walk_coded_row(const uint8_t* src, int32_t width, Put put) {
    // The column counts decoded pixels, both drawn and skipped, so the row ends after exactly
    // width of them unless a skip overshoots.
    int32_t column = 0;
    while (column < width) {
        uint8_t b = *src++;
        if (b != 0) {
            put(column, b);
            ++column;
        } else {
            // A zero byte is followed by a skip count, and skipped pixels are left untouched.
            // Because the loop tests column < width, a count that carries the column to or past
            // width ends the row. For example, width 10, column 7 and count 5 give 12, and the
            // next byte belongs to the next row.
            column += *src++;
        }
    }
    // Returns the start of the next row's code, which is how callers chain rows without an index.
    return src;
}

// Every row of a coded frame into a bitmap of the given pitch.
template <class Put>
void walk_coded_frame(const uint8_t* src, int32_t width, int32_t height, Put put) {
    // Each row resumes where the previous walk left the source, so rows can only be decoded in
    // order from the frame's first byte.
    for (int32_t row = 0; row < height; ++row)
        src = walk_coded_row(src, width, [&](int32_t column, uint8_t b) { put(row, column, b); });
}

void copy_rows(const uint8_t* src, int32_t src_pitch, uint8_t* dst, int32_t dst_pitch, int32_t width,
               int32_t height) {
    // A non-positive width returns before memcpy, whose size_t count would otherwise be huge; a
    // non-positive height simply skips the loop.
    if (width <= 0) return;
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(dst + row * dst_pitch, src + row * src_pitch, static_cast<size_t>(width));
}

// Every glyph of the texts goes through here: the row's start is taken once
// a row and the colour chosen once, not for every pixel.
void draw_coded(uint8_t* dst, const ScreenElement& e, const uint8_t* frame, int32_t colour) {
    uint8_t* origin = dst + e.offset;
    // The colour is narrowed once here; it is used only when it is not negative.
    const uint8_t ink = static_cast<uint8_t>(colour);
    for (int32_t row = 0; row < e.height; ++row) {
        uint8_t* line = origin + row * g_screen_pitch;
        // A negative colour keeps each pixel's own byte; otherwise every drawn pixel gets the ink.
        // draw_element passes -1, and draw_element_in_colour passes a uint8_t, which is always 0
        // .. 255 here.
        if (colour < 0) frame = walk_coded_row(frame, e.width, [line](int32_t column, uint8_t b) { line[column] = b; });
        else frame = walk_coded_row(frame, e.width, [line, ink](int32_t column, uint8_t) { line[column] = ink; });
    }
}

void copy_rect_between(const uint8_t* src, uint8_t* dst, const ScreenElement& e) {
    assert(fits_screen(e.rect_offset, e.rect_width, e.rect_height));
    copy_rows(src + e.rect_offset, g_screen_pitch, dst + e.rect_offset, g_screen_pitch, e.rect_width,
              e.rect_height);
}

void blit_coded_into(uint8_t* dst, const ScreenElement& source, const ScreenElement& target) {
    const uint8_t* frame = current_frame(source);
    if (frame == nullptr) return;
    // Opaque sources are copied with the source width as the read pitch and the target width as
    // the write pitch; coded ones are placed at row * target.width + column.
    if (source.opaque) {
        copy_rows(frame, source.width, dst, target.width, source.width, source.height);
        return;
    }
    walk_coded_frame(frame, source.width, source.height,
                     [&](int32_t row, int32_t column, uint8_t b) { dst[row * target.width + column] = b; });
}

// The part of a width x height area at (x, y) that lies on the screen.
int32_t cut_width(const ScreenElement& e) {
    // When the area runs past the right edge, only kScreenWidth - x columns remain: on a 640-wide
    // screen, x 600 with width 64 gives 40.
    return e.x + e.width > kScreenWidth ? kScreenWidth - e.x : e.width;
}
int32_t cut_height(const ScreenElement& e) {
    return e.y + e.height > kScreenHeight ? kScreenHeight - e.y : e.height;
}

} // namespace

const uint8_t* current_frame(const ScreenElement& e) {
    // Frame numbers count from 1; 0, negatives and numbers above kMaxElementFrames give null, so
    // the element draws nothing.
    if (e.frame < 1 || e.frame > kMaxElementFrames) return nullptr;
    return e.frames[e.frame];
}

void draw_element(uint8_t* dst, const ScreenElement& e) {
    const uint8_t* frame = current_frame(e);
    if (frame == nullptr) return;
    assert(fits_screen(e.offset, e.width, e.height));
    if (e.opaque)
        copy_rows(frame, e.width, dst + e.offset, g_screen_pitch, e.width, e.height);
    else
        draw_coded(dst, e, frame, -1);
    // The text log, when on, sees the destination only after the frame's pixels are in it.
    if (text_log::text_log_on()) text_log::add_sprite_labels(dst, e, frame);
}

void draw_element_in_colour(uint8_t* dst, const ScreenElement& e, uint8_t colour) {
    const uint8_t* frame = current_frame(e);
    if (frame == nullptr) return;
    assert(fits_screen(e.offset, e.width, e.height));
    draw_coded(dst, e, frame, colour);
}

void draw_element_clipped_to_screen(uint8_t* dst, const ScreenElement& e) {
    const uint8_t* frame = current_frame(e);
    if (frame == nullptr) return;
    // Columns are cut per pixel in the lambda, but the walker still gets the full width, so each
    // row's code is consumed whole and the next row starts at the right byte. Rows are cut by
    // decoding only cut_height of them.
    int32_t columns_left = kScreenWidth - e.x;
    int32_t rows = cut_height(e);
    assert(e.x >= 0 && e.y >= 0);
    uint8_t* origin = dst + e.offset;
    walk_coded_frame(frame, e.width, rows, [&](int32_t row, int32_t column, uint8_t b) {
        if (column < columns_left) origin[row * g_screen_pitch + column] = b;
    });
}

void draw_element_opaque(uint8_t* dst, const ScreenElement& e) {
    const uint8_t* frame = current_frame(e);
    if (frame == nullptr) return;
    assert(fits_screen(e.offset, e.width, e.height));
    // Reads width x height raw bytes even when the frame is coded.
    copy_rows(frame, e.width, dst + e.offset, g_screen_pitch, e.width, e.height);
}

void draw_element_trimmed(uint8_t* dst, const ScreenElement& e) {
    // p5 gates drawing, while p6 .. p9 give the rows cut at the top and bottom and the columns cut
    // at the left and right.
    if (e.param[kClipVisible] == 0) return;
    const uint8_t* frame = current_frame(e);
    if (frame == nullptr) return;
    int32_t top = e.param[kClipTop], bottom = e.param[kClipBottom];
    int32_t left = e.param[kClipLeft], right = e.param[kClipRight];
    int32_t rows = e.height - top - bottom;
    int32_t columns = e.width - left - right;
    if (rows <= 0 || columns <= 0) return;
    assert(fits_screen(e.offset, columns, rows));
    // For example, a 100 x 50 frame with top 5, bottom 10, left 20 and right 0 draws 35 rows of 80
    // columns from frame byte 5 * 100 + 20 = 520. The output still starts at e.offset.
    const uint8_t* src = frame + top * e.width + left;
    uint8_t* out = dst + e.offset;
    if (e.opaque) {
        copy_rows(src, e.width, out, g_screen_pitch, columns, rows);
        return;
    }
    // The unpacked frame is read with pitch e.width, and a byte 0 leaves the destination's pixel
    // as it was.
    for (int32_t row = 0; row < rows; ++row) {
        const uint8_t* s = src + row * e.width;
        uint8_t* d = out + row * g_screen_pitch;
        for (int32_t column = 0; column < columns; ++column)
            if (s[column] != 0) d[column] = s[column];
    }
}

void copy_element_rect(const uint8_t* src, uint8_t* dst, const ScreenElement& e) { copy_rect_between(src, dst, e); }

void save_element_rect(const uint8_t* src, uint8_t* packed, const ScreenElement& e) {
    assert(fits_screen(e.rect_offset, e.rect_width, e.rect_height));
    // The packed block's pitch is rect_width, so it holds exactly rect_width x rect_height bytes.
    copy_rows(src + e.rect_offset, g_screen_pitch, packed, e.rect_width, e.rect_width, e.rect_height);
}

void save_under_rect(const uint8_t* src, uint8_t* packed, const ScreenElement& e) {
    // The parts beyond the screen's right and bottom edges are never shown
    // (restore and present cut them), so they are not read either.
    assert(e.x >= 0 && e.y >= 0);
    // The packed pitch stays e.width even when fewer columns are read, so restore_under_rect finds
    // each row at the same place.
    copy_rows(src + e.offset, g_screen_pitch, packed, e.width, cut_width(e), cut_height(e));
}

void save_under_rect_for_cursor(const uint8_t* src, uint8_t* packed, const ScreenElement& e) {
    save_under_rect(src, packed, e);
}

void restore_under_rect(const uint8_t* packed, uint8_t* dst, const ScreenElement& e) {
    assert(e.x >= 0 && e.y >= 0);
    // Uses the same cut and pitch as save_under_rect, so a saved block goes back onto the same
    // pixels.
    copy_rows(packed, e.width, dst + e.offset, g_screen_pitch, cut_width(e), cut_height(e));
}

void blit_transparent_frame_into_element(uint8_t* dst, const ScreenElement& source,
                                         const ScreenElement& target) {
    blit_coded_into(dst, source, target);
}

void blit_transparent_frame_for_cursor(uint8_t* dst, const ScreenElement& source,
                                       const ScreenElement& target) {
    blit_coded_into(dst, source, target);
}

void blit_transparent_frame_into_element_cut(uint8_t* dst, const ScreenElement& source,
                                             const ScreenElement& target, int32_t columns, int32_t rows) {
    const uint8_t* frame = current_frame(source);
    // A null frame, an opaque source or a non-positive column count writes nothing, and rows
    // beyond the frame's height are capped.
    if (frame == nullptr || source.opaque || columns <= 0) return;
    walk_coded_frame(frame, source.width, rows < source.height ? rows : source.height,
                     [&](int32_t row, int32_t column, uint8_t b) {
                         // Columns past the limit are dropped per pixel while the row is still
                         // decoded in full, which keeps the next row aligned.
                         if (column < columns) dst[row * target.width + column] = b;
                     });
}

void restore_clipped_element_background(const uint8_t* src, uint8_t* dst, const ScreenElement& e) {
    // p4 zero means an empty rectangle, so nothing is copied.
    if (e.param[kClipRectNotEmpty] == 0) return;
    copy_rect_between(src, dst, e);
}

void blit_packed_240x204(const uint8_t* src, uint8_t* dst, int32_t offset) {
    // The source is packed with pitch 240, and each of its 204 rows lands one screen pitch below
    // the last.
    assert(fits_screen(offset, kPartViewWidth, kPartViewHeight));
    copy_rows(src, kPartViewWidth, dst + offset, g_screen_pitch, kPartViewWidth, kPartViewHeight);
}

void fill_dwords(void* dst, uint32_t value, size_t length_bytes) {
    auto* out = static_cast<uint8_t*>(dst);
    // Only whole 4-byte words are written: a length of 10 writes 2 words and leaves the last 2
    // bytes. memcpy stores each word in host byte order with no alignment needed.
    for (size_t i = 0; i < length_bytes / 4; ++i) std::memcpy(out + i * 4, &value, 4);
}

// count is in 4-byte words; memmove lets the two areas overlap.
void copy_dwords(const void* src, void* dst, size_t count) { std::memmove(dst, src, count * 4); }
