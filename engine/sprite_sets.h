// Sprite sets: all graphics but full-screen pictures. A set starts at its
// byte offset with a 16-byte header (opaque flag, width, height, frame
// count n, each a little-endian u32), then n frames, each a u32 byte size
// and its bytes: raw frames (opaque flag 1) of width x height pixels, or
// coded frames (opaque flag 0) whose rows each cover exactly width pixels.
//
// A set is loaded into a ScreenElement, which owns the frames from then on
// (frame_owned); the screen frees them when it closes.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kMaxSpriteWidth = 1023;   // the blitters' limit
constexpr int32_t kMaxSpriteHeight = 1023;

// Loads the set at offset of the main resource file into frames first + 1
// onwards; frames first + 1 .. 97 are cleared first (not freed: the caller
// freed what it loaded before). Leaves `clipped` as it is.
void load_sprite_set(ScreenElement& e, uint32_t offset, int32_t first);
// The same from the named resource file; sets `clipped` to 0.
void load_sprite_set_from(ScreenElement& e, const char* file, uint32_t offset, int32_t first);
// Loads the set with every frame as a width x height bitmap for clip
// placement: coded frames unpacked (colour 0 = transparent), raw frames
// copied as they are. `opaque` ends 1 only when no frame had a skip.
void load_sprite_set_unpacked(ScreenElement& e, const char* file, uint32_t offset, int32_t first);

// Frees the buffer the sets' bytes are read through (kept from load to load).
void reset_sprite_set_buffer();

// Lends `from`'s loaded set to `to`: the same frames, size and opacity,
// none of them owned by `to` (the lender frees them).
void share_sprite_set(ScreenElement& to, const ScreenElement& from);

// Frees the owned frames 1 .. 97 of screen elements 1 .. 179 and clears
// every frame pointer; a block shared by several elements is freed once.
void free_all_screen_element_frames();
void free_screen_element_frames_range(int32_t from, int32_t to);
// Frees the owned frames 1 .. n of one element, clears their pointers and
// sets `hidden` to 0.
void free_element_frames(ScreenElement& e, int32_t n);

// Stores a new owned frame of size bytes (zero-filled) at index.
uint8_t* allocate_element_frame(ScreenElement& e, int32_t index, int32_t size);
// Frees one frame if the element owns it, and clears its slot.
void release_element_frame(ScreenElement& e, int32_t index);

// Checks coded frame data: height rows of exactly width pixels within size
// bytes, no skip across a row's end. Returns nullptr when sound, else what
// is wrong.
const char* check_coded_frame(const uint8_t* data, int32_t size, int32_t width, int32_t height);
