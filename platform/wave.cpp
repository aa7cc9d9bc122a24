/*
 * Checks a RIFF WAVE header and locates its sound: after the RIFF and WAVE tags it walks the
 * chunks in order, checks the format chunk into out, and stops at the first data chunk once a
 * format was seen. Each rejection sets error through fail.
 */
#include "platform/wave.h"

#include <cstring>

#include "platform/files.h"

namespace plat {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxRate = 384000;

bool fail(std::string& error, const char* why) {
    error = why;
    return false;
}

} // namespace

bool parse_wave(const uint8_t* p, size_t n, uint64_t file_size, WaveFormat& out, std::string& error) {
    out = WaveFormat{};
    // Bytes past the end of the file are ignored, so a buffer larger than the file cannot show
    // chunks the file lacks.
    if (n > file_size) n = static_cast<size_t>(file_size);
    ByteReader r(p, n);
    char riff[4], wave[4];
    r.bytes(riff, 4);
    r.skip(4);  // RIFF size: often wrong in streamed files, the file size rules
    r.bytes(wave, 4);
    if (!r.ok || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(wave, "WAVE", 4) != 0)
        return fail(error, "not a RIFF WAVE file");
    bool have_format = false;
    for (;;) {
        char id[4];
        if (!r.bytes(id, 4)) break;
        uint32_t size = static_cast<uint32_t>(r.i32());
        if (!r.ok) break;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (size < 16 || r.left() < 16) return fail(error, "the format chunk is short");
            size_t at = r.pos;
            uint16_t tag = r.u16();
            uint16_t channels = r.u16();
            uint32_t rate = static_cast<uint32_t>(r.i32());
            r.skip(4);  // bytes per second
            uint16_t align = r.u16();
            uint16_t bits = r.u16();
            if (tag == kFormatExtensible) {
                // The sub-format GUID begins with the plain format tag.
                if (size < 40 || at + 26 > n) return fail(error, "the extensible format chunk is short");
                // The extensible chunk's tag sits 24 bytes into the chunk, at the start of its
                // sub-format; it is read from p because the reader has only taken the first 16
                // bytes.
                tag = get_le16(p + at + 24);
            }
            if (tag != kFormatPcm) return fail(error, "not PCM sound");
            if (channels != 1 && channels != 2) return fail(error, "only mono and stereo are played");
            if (bits != 8 && bits != 16) return fail(error, "only 8 and 16 bit sound is played");
            if (rate == 0 || rate > kMaxRate) return fail(error, "the sample rate is out of range");
            // The block size must be exactly one frame: 16-bit stereo needs 2 * 16 / 8 = 4.
            if (align != channels * bits / 8) return fail(error, "the block size does not fit the format");
            out.rate = static_cast<int>(rate);
            out.bits = bits;
            out.channels = channels;
            have_format = true;
            // Back at the chunk start, so the skip below passes the whole chunk by its declared
            // size, extra fields included.
            r.pos = at;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!have_format) return fail(error, "the sound data comes before its format");
            out.data_offset = r.pos;
            uint64_t left = file_size - out.data_offset;
            uint64_t bytes = size < left ? size : left;
            // A declared 1001 bytes of 16-bit stereo, all in the file, keeps 1000 bytes, 250
            // frames.
            out.data_bytes = bytes - bytes % out.frame_bytes();
            return true;
        }
        // Chunks are word aligned.
        uint64_t skip = static_cast<uint64_t>(size) + (size & 1);
        if (skip > r.left()) break;
        r.pos += static_cast<size_t>(skip);
    }
    if (!have_format) return fail(error, "no format chunk");
    // Searching stopped at the end of a buffer of 64 KB or more that is shorter than the file, so
    // the data chunk lies beyond the accepted header.
    if (n < file_size && n >= kMaxWaveHeader) return fail(error, "the header is longer than 64 KB");
    return fail(error, "no sound data chunk");
}

} // namespace plat
