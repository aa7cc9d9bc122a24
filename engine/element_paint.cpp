/*
 * Painting helpers for the screen-sized 8-bit buffers, one byte per pixel and kScreenWidth bytes
 * per row. Rectangles are PaintArea values; intersect_areas and area_inside do their edge sums in
 * 64 bits. Fills and remaps clip to what lies on screen. The sprite and frame routines draw
 * nothing at all if any part would leave the screen, a frame is missing, or its bytes do not match
 * the element's size. restore_element_rect copies an element's saved rectangle from the background
 * buffer to the work buffer.
 */
#include "engine/element_paint.h"

#include <algorithm>
#include <cstring>

#include "engine/blitters.h"
#include "engine/element_placement.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"

namespace {

constexpr PaintArea kScreenArea{0, 0, kScreenWidth, kScreenHeight};

bool frame_exists(const ScreenElement& e, int32_t frame) {
    // Frame numbers run from 1 to kMaxElementFrames; 0 and out-of-range numbers return false
    // before the array is read.
    return frame >= 1 && frame <= kMaxElementFrames && e.frames[frame] != nullptr;
}

// The frame's bytes make a picture of the element's current size: a raw
// frame is big enough, a coded frame codes exactly width x height pixels.
// (A sprite set loaded before a constructor changed the size fails here.)
bool frame_fits_size(const ScreenElement& e, int32_t frame) {
    if (e.width <= 0 || e.height <= 0) return false;
    if (e.opaque) return e.frame_sizes[frame] >= e.width * e.height;
    return check_coded_frame(e.frames[frame], e.frame_sizes[frame], e.width, e.height) == nullptr;
}

} // namespace

PaintArea element_area(const ScreenElement& e) { return {e.x, e.y, e.width, e.height}; }

// Edges in 64 bits: a renderer's words may be anything, and an area built
// from them must not wrap around.
PaintArea intersect_areas(const PaintArea& a, const PaintArea& b) {
    const int64_t left = std::max<int64_t>(a.x, b.x), top = std::max<int64_t>(a.y, b.y);
    const int64_t right = std::min<int64_t>(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
    const int64_t bottom = std::min<int64_t>(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
    // Disjoint or touching areas give a zero size at the clamped corner: {0,0,10,10} and
    // {10,0,5,5} give {10,0,0,0}.
    if (right <= left || bottom <= top) return {static_cast<int32_t>(left), static_cast<int32_t>(top), 0, 0};
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
            static_cast<int32_t>(bottom - top)};
}

bool area_inside(const PaintArea& inner, const PaintArea& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           int64_t{inner.x} + inner.width <= int64_t{outer.x} + outer.width &&
           int64_t{inner.y} + inner.height <= int64_t{outer.y} + outer.height;
}

void fill_area(uint8_t* buffer, const PaintArea& rect, uint8_t colour) {
    fill_area_within(buffer, rect, kScreenArea, colour);
}

void fill_area_within(uint8_t* buffer, const PaintArea& rect, const PaintArea& limit, uint8_t colour) {
    // The rect is clipped to the limit, then to the screen; a zero-size cut writes nothing.
    const PaintArea cut = intersect_areas(intersect_areas(rect, limit), kScreenArea);
    for (int32_t row = 0; row < cut.height; ++row)
        std::memset(buffer + (cut.y + row) * kScreenWidth + cut.x, colour, static_cast<size_t>(cut.width));
}

void remap_area(uint8_t* buffer, const PaintArea& rect, const uint8_t* table) {
    // Each pixel byte indexes the table, so it needs an entry for every value that may occur.
    if (table == nullptr) return;
    const PaintArea cut = intersect_areas(rect, kScreenArea);
    for (int32_t row = 0; row < cut.height; ++row) {
        uint8_t* p = buffer + (cut.y + row) * kScreenWidth + cut.x;
        for (int32_t column = 0; column < cut.width; ++column) p[column] = table[p[column]];
    }
}

void put_pixel_within(uint8_t* buffer, int32_t x, int32_t y, const PaintArea& limit, uint8_t colour) {
    if (area_inside({x, y, 1, 1}, limit) && area_inside({x, y, 1, 1}, kScreenArea))
        buffer[y * kScreenWidth + x] = colour;
}

bool stamp_sprite(uint8_t* buffer, ScreenElement& sprite, int32_t x, int32_t y, int32_t frame) {
    return stamp_sprite_within(buffer, sprite, x, y, frame, kScreenArea);
}

bool stamp_sprite_within(uint8_t* buffer, ScreenElement& sprite, int32_t x, int32_t y, int32_t frame,
                         const PaintArea& limit) {
    if (!frame_exists(sprite, frame) || !frame_fits_size(sprite, frame)) return false;
    const PaintArea rect{x, y, sprite.width, sprite.height};
    if (!area_inside(rect, limit) || !area_inside(rect, kScreenArea)) return false;
    // On success the sprite element itself is moved to (x, y), so the caller's sprite keeps that
    // position afterwards.
    place_element(sprite, x, y, frame, 0);
    draw_element(buffer, sprite);
    return true;
}

void draw_frame_part_opaque(uint8_t* buffer, const ScreenElement& e, int32_t frame, int32_t x, int32_t y,
                            int32_t columns, int32_t rows) {
    // The frame is read as raw rows e.width bytes apart, so it needs width x rows bytes even when
    // fewer columns are copied.
    if (!frame_exists(e, frame) || columns <= 0 || rows <= 0 || columns > e.width) return;
    if (e.frame_sizes[frame] < e.width * rows) return;
    if (!area_inside({x, y, columns, rows}, kScreenArea)) return;
    const uint8_t* src = e.frames[frame];
    for (int32_t row = 0; row < rows; ++row)
        std::memcpy(buffer + (y + row) * kScreenWidth + x, src + row * e.width, static_cast<size_t>(columns));
}

void draw_element_guarded(uint8_t* buffer, const ScreenElement& e) {
    if (!frame_exists(e, e.frame) || !frame_fits_size(e, e.frame)) return;
    if (!area_inside(element_area(e), kScreenArea)) return;
    // A copy is drawn with its offset worked out from x and y, so a stale offset in e does not
    // matter and e stays unchanged.
    ScreenElement at = e;
    at.offset = e.y * kScreenWidth + e.x;
    draw_element(buffer, at);
}

void restore_element_rect(const ScreenElement& e) {
    // rect_offset is y x kScreenWidth + x, so the remainder gives x and the quotient gives y; a
    // negative offset, an empty size or any part off screen skips the copy.
    const PaintArea rect{e.rect_offset % kScreenWidth, e.rect_offset / kScreenWidth, e.rect_width, e.rect_height};
    if (e.rect_offset < 0 || rect.width <= 0 || rect.height <= 0 || !area_inside(rect, kScreenArea)) return;
    copy_element_rect(g_background_buffer, g_work_buffer, e);
}
