/*
 * Builds a complete RIFF WAVE image, with a 16-byte PCM "fmt " chunk followed by a "data" chunk,
 * around already interleaved samples.
 */
#include "tools/writers/wave.h"

namespace writers {

Bytes encode_wave(const Bytes& samples, int rate, int bits, int channels) {
    // The bytes of one frame across all channels. For example, 16-bit stereo gives 2 * 16 / 8 = 4,
    // so at 22050 Hz the byte rate written below is 88200.
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    Bytes out;
    auto tag = [&](const char* t) { append_bytes(out, reinterpret_cast<const uint8_t*>(t), 4); };
    tag("RIFF");
    // RIFF size is everything after its own 8 bytes, including the pad byte. For 1001 sample
    // bytes: 36 + 1001 + 1 = 1038.
    append_le32(out, static_cast<uint32_t>(36 + samples.size() + (samples.size() & 1)));
    tag("WAVE");
    tag("fmt ");
    append_le32(out, 16);
    append_le16(out, 1);  // PCM
    append_le16(out, static_cast<uint16_t>(channels));
    append_le32(out, static_cast<uint32_t>(rate));
    append_le32(out, static_cast<uint32_t>(rate) * block);
    append_le16(out, static_cast<uint16_t>(block));
    append_le16(out, static_cast<uint16_t>(bits));
    tag("data");
    // The data chunk's size excludes the pad byte that follows an odd count.
    append_le32(out, static_cast<uint32_t>(samples.size()));
    append_bytes(out, samples);
    if (samples.size() & 1) out.push_back(0);  // chunks are word aligned
    return out;
}

} // namespace writers
