// The WAVE reader behind sample images and music tracks: what it accepts,
// and that bad or cut files give a reason instead of a read past the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/wave.h"
#include "test_support.h"
#include "tools/writers/wave.h"

namespace {

using Bytes = std::vector<uint8_t>;

void wave_put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void wave_put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

Bytes plain(size_t bytes = 100, int rate = 22050, int bits = 8, int channels = 1) {
    return writers::encode_wave(Bytes(bytes, 128), rate, bits, channels);
}

// The first n bytes of an image.
Bytes first(Bytes b, size_t n) {
    b.resize(n);
    return b;
}

// A LIST chunk of odd size (with its pad byte) before the format.
Bytes with_list_chunk() {
    Bytes w = plain(64, 11025, 16, 2);
    Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    w.insert(w.begin() + 12, list.begin(), list.end());
    return w;
}

// WAVE_FORMAT_EXTENSIBLE with the PCM sub-format.
Bytes extensible() {
    Bytes w = plain(40, 44100, 16, 2);
    Bytes ext(24, 0);
    ext[0] = 22;            // extension size
    ext[8] = 1;             // sub-format GUID begins with the PCM tag
    w.insert(w.begin() + 36, ext.begin(), ext.end());
    wave_put32(w, 16, 40);
    wave_put16(w, 20, 0xFFFE);
    return w;
}

} // namespace

TEST(SoundWave, ReaderAcceptsPcmAndRejectsTheRest) {
    struct Case {
        const char* what;
        Bytes image;
        bool ok;
        int rate, bits, channels;
        uint64_t data_offset, data_bytes;
        const char* error;
    } cases[] = {
        {"8-bit mono", plain(100), true, 22050, 8, 1, 44, 100, ""},
        {"16-bit stereo", plain(400, 44100, 16, 2), true, 44100, 16, 2, 44, 400, ""},
        {"odd chunk before the format", with_list_chunk(), true, 11025, 16, 2, 56, 64, ""},
        {"extensible PCM", extensible(), true, 44100, 16, 2, 68, 40, ""},
        {"cut short: whole frames that are there", first(plain(400, 44100, 16, 2), 444 - 7),
         true, 44100, 16, 2, 44, 392, ""},
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, 0, 0, 0, 0, 0, "not a RIFF"},
        {"empty", Bytes{}, false, 0, 0, 0, 0, 0, "not a RIFF"},
        {"header only", first(plain(), 12), false, 0, 0, 0, 0, 0, "no format"},
        {"format cut", first(plain(), 30), false, 0, 0, 0, 0, 0, "short"},
        {"no data chunk", first(plain(), 36), false, 0, 0, 0, 0, 0, "no sound data"},
        {"24 bit", plain(99, 22050, 24, 1), false, 0, 0, 0, 0, 0, "8 and 16 bit"},
        {"three channels", plain(99, 22050, 8, 3), false, 0, 0, 0, 0, 0, "mono and stereo"},
    };
    for (const Case& c : cases) {
        plat::WaveFormat f;
        std::string error;
        bool ok = plat::parse_wave(c.image.data(), c.image.size(), c.image.size(), f, error);
        EXPECT_EQ(ok, c.ok) << c.what << ": " << error;
        if (ok) {
            EXPECT_EQ(f.rate, c.rate) << c.what;
            EXPECT_EQ(f.bits, c.bits) << c.what;
            EXPECT_EQ(f.channels, c.channels) << c.what;
            EXPECT_EQ(f.data_offset, c.data_offset) << c.what;
            EXPECT_EQ(f.data_bytes, c.data_bytes) << c.what;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }

    // Fields that contradict each other.
    struct Bad {
        const char* what;
        size_t at;
        int width;
        uint32_t value;
        const char* error;
    } bad[] = {
        {"float samples", 20, 2, 3, "not PCM"},
        {"rate 0", 24, 4, 0, "rate"},
        {"block size", 32, 2, 3, "block size"},
        {"sound data before its format", 12, 4, 0x61746164, "before its format"},   // "fmt " renamed "data"
    };
    for (const Bad& b : bad) {
        Bytes w = plain();
        if (b.width == 2) wave_put16(w, b.at, static_cast<uint16_t>(b.value));
        else wave_put32(w, b.at, b.value);
        plat::WaveFormat f;
        std::string error;
        EXPECT_FALSE(plat::parse_wave(w.data(), w.size(), w.size(), f, error)) << b.what;
        EXPECT_NE(error.find(b.error), std::string::npos) << b.what << ": " << error;
    }
}

TEST(SoundWave, MusicHeaderFromTheFilesFirstBytes) {
    // A music file's header is read from its first bytes; the sound may go on
    // far past them.
    Bytes w = plain(1'000'000, 44100, 16, 2);
    plat::WaveFormat f;
    std::string error;
    ASSERT_TRUE(plat::parse_wave(w.data(), 4096, w.size(), f, error)) << error;
    EXPECT_EQ(f.data_bytes, 1'000'000u);
    EXPECT_EQ(f.frames(), 250'000u);
    // A header that does not end within the bytes read is refused.
    Bytes big = plain(100);
    Bytes junk(plat::kMaxWaveHeader + 100, 0);
    Bytes chunk = {'j', 'u', 'n', 'k', 0, 0, 0, 0};
    wave_put32(chunk, 4, static_cast<uint32_t>(junk.size()));
    big.insert(big.begin() + 36, junk.begin(), junk.end());
    big.insert(big.begin() + 36, chunk.begin(), chunk.end());
    EXPECT_FALSE(plat::parse_wave(big.data(), plat::kMaxWaveHeader, big.size(), f, error));
    EXPECT_NE(error.find("64 KB"), std::string::npos) << error;
}

TEST(SoundWave, KitTakesFormatAndRateFromTheImage) {
    HeadlessPlatform run;
    snd::startup();
    Bytes w = plain(400, 11025, 16, 2);
    snd::init_channel(1);
    ASSERT_TRUE(snd::set_wave_image(1, w.data(), static_cast<uint32_t>(w.size())));
    snd::ChannelInfo info = snd::channel_info(1);
    EXPECT_EQ(info.rate, 11025);
    EXPECT_EQ(info.bits, 16);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.bytes, 400u);
    // Not an image: no sound on the channel, and the reason in the trace.
    Bytes junk(50, 7);
    EXPECT_FALSE(snd::set_wave_image(1, junk.data(), 50));
    EXPECT_EQ(snd::channel_info(1).bytes, 0u);
    EXPECT_NE(run.trace_text().find("sample bad-image ch=1 not a RIFF"), std::string::npos);
}
