// Reader of RIFF WAVE headers (PCM, 8 or 16 bit, mono or stereo, any rate):
// sample images handed to the sound kit and the track files of the music
// disc. Bounded: it never reads past the bytes it is given.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

struct WaveFormat {
    int rate = 0;
    int bits = 8;           // 8 = unsigned, 16 = signed little-endian
    int channels = 1;       // 1 or 2
    uint64_t data_offset = 0;  // first sound byte, from the start of the file
    uint64_t data_bytes = 0;   // whole frames only, cut to what the file holds
    int frame_bytes() const { return bits / 8 * channels; }
    uint64_t frames() const { return frame_bytes() ? data_bytes / frame_bytes() : 0; }
};

// Largest header (all chunks before the sound data) the reader accepts.
constexpr size_t kMaxWaveHeader = 64 * 1024;

// Parses the header held in the first n bytes of a file of file_size bytes
// (for an image in memory both are its size). The data chunk must begin
// within those n bytes. On failure returns false with a reason in error.
bool parse_wave(const uint8_t* p, size_t n, uint64_t file_size, WaveFormat& out, std::string& error);

} // namespace plat
