// Full-screen PCX pictures from the resource files. Loading a screen's
// picture also selects the screen's online-help file.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/video.h"

// The help name of a picture offset ("BANK"), or nullptr for any picture
// outside the table (which gets "FIA.HLP").
const char* find_picture_help_name(uint32_t offset);

// Shows the turn bar in hot seat, ends the help pointer mode and selects the
// help file for the offset (not for the few pictures a screen loads beside
// its own, a mask or a map, which keep the screen's help), then decodes the
// picture into dst (pitch = the picture's width), which holds capacity bytes.
void load_picture(uint8_t* dst, const char* file, uint32_t offset, size_t capacity = kScreenBytes);
// load_picture into the work buffer, which becomes the background, then
// presents the whole screen.
void show_picture(const char* file, uint32_t offset);
// Decodes a picture and writes only its non-zero pixels, one after another,
// into dst of capacity bytes: a rectangle on a colour-0 background comes out
// as a packed bitmap. No help selection.
void load_picture_nonzero_pixels(uint8_t* dst, size_t capacity, const char* file, uint32_t offset);
// Forgets the pictures kept decoded for screens entered again.
void reset_decoded_pictures();
