// The clip player: one FLC clip at a time, decoded frame by frame into a
// rectangle of a 640 x 480 buffer (the work buffer); the caller paces it.
//
// Colour chunks are read and ignored (clips are made in the palette of the
// screen that shows them); BLACK clears display memory; BYTE_RUN, DELTA_FLC
// and DELTA_FLI are decoded; a copy chunk ends the clip; other chunks are
// skipped. A damaged clip (chunks larger than the clip's buffer, bad packets,
// skips past the frame, a short file) is reported once and ends.
#pragma once
#include <cstdint>
#include <string_view>

// Frames decoded since the clip was opened or rewound.
extern int g_flic_frame;
// Set by a copy chunk or a damaged frame: every later step returns 0 until
// the clip is opened again or rewound.
extern uint8_t g_flic_end;

struct ScreenElement;

// Opens the clip at the DOS path (e.g. "FLC\fraese.flc") into the element:
// drawn into the work buffer at the element's x and y; the element takes the
// clip's width, height and frame count, opaque 1 and value 0. Closes any clip
// open before (one clip at a time). False (nothing open) on failure.
bool open_flic(std::string_view path, ScreenElement* element);
// The same with its top-left at (x, y) of any 640 x 480 buffer. False
// (nothing open) when the file is missing, not a clip, or the clip does not
// fit the buffer at that place.
bool open_flic_at(std::string_view path, uint8_t* buffer, int x, int y);
// Decodes the next frame: 1 while the clip has frames left, 0 at its end
// (the ring frame back to the first frame returns 0), when it is damaged or
// when no clip is open.
int decode_next_flic_frame();
// Back to the first frame.
void rewind_flic();
void close_flic();
bool flic_is_open();

// The open clip's header values (0 when none is open).
int flic_width();
int flic_height();
int flic_frame_count();
