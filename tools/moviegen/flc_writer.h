// Writer of FLC clips as the clip player reads them: a first frame of
// BYTE_RUN (with the palette in a COLOR_256 chunk for other viewers), then a
// DELTA_FLC frame per further frame, then the ring frame back to the first.
// No copy chunks; frames without change have no chunks.
#pragma once
#include <cstdint>
#include <vector>

struct FlcClipSource {
    int width = 0;
    int height = 0;
    int speed_ms = 70;
    uint8_t palette[768] = {};                  // 6-bit RGB
    std::vector<std::vector<uint8_t>> frames;   // width x height indexes each
};

std::vector<uint8_t> write_flc(const FlcClipSource& clip);

// The chunk coders on their own (chunk data without the 6-byte header).
std::vector<uint8_t> encode_flc_byte_run(const uint8_t* frame, int width, int height);
// Empty when the two frames are the same.
std::vector<uint8_t> encode_flc_word_delta(const uint8_t* before, const uint8_t* after, int width, int height);
