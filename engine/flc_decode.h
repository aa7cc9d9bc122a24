// Decoders of the FLC frame chunks that clips use. They write one chunk's
// frame into a clip's rectangle of a 640-wide buffer. The chunk data are
// untrusted: a packet that runs past the data, a line past the clip's height
// or a pixel past its width makes the decoder stop and return false; nothing
// is ever written outside the clip's rectangle.
#pragma once
#include <cstddef>
#include <cstdint>

// A clip's rectangle in a 640 x 480 buffer; the owner keeps it inside.
struct ClipTarget {
    uint8_t* buffer = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// BYTE_RUN (type 15): a whole frame, every line of the clip.
bool decode_clip_byte_run(const uint8_t* data, size_t size, const ClipTarget& target);
// DELTA_FLC (type 7): opcode words per line, starting at clip line first_line,
// for line_count coded lines (line skips inside do not count).
bool decode_clip_word_delta(const uint8_t* data, size_t size, const ClipTarget& target,
                            int first_line, int line_count);
// DELTA_FLI (type 12): line_count lines starting at clip line first_line.
bool decode_clip_byte_delta(const uint8_t* data, size_t size, const ClipTarget& target,
                            int first_line, int line_count);
