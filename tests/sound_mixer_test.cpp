// The mixer as a window run uses it: resampling, gains, and the hand-over
// of what the device thread noticed to the game thread at the next pump.
// The output is pulled by hand here instead of by a device thread.
#include <gtest/gtest.h>

#include <vector>

#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "test_support.h"
#include "tools/writers/wave.h"

namespace {

std::vector<int> g_events;
void mixer_note_end(int ch) { g_events.push_back(ch); }
void note_buffer(int ch) { g_events.push_back(100 + ch); }

// 16-bit mono frames with the given values.
std::vector<uint8_t> pcm16(const std::vector<int>& values) {
    std::vector<uint8_t> out;
    for (int v : values) {
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    return out;
}

std::vector<int> ramp(int frames, int step) {
    std::vector<int> v(frames);
    for (int i = 0; i < frames; ++i) v[i] = i * step;
    return v;
}

// A headless run whose kit mixes like a window's.
struct MixerRun : HeadlessPlatform {
    MixerRun() {
        g_events.clear();
        plat::audio_output_manual();
        snd::startup();
        EXPECT_TRUE(snd::open_device());
    }
    std::vector<int16_t> pull(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        plat::mix_output(out.data(), frames);
        return out;
    }
};

} // namespace

TEST(SoundMixer, ResamplesByLinearInterpolation) {
    std::vector<uint8_t> data = pcm16({0, 1000, 3000, -1000});
    plat::Voice v;
    v.data = data.data();
    v.frames = 4;
    v.bits = 16;
    plat::voice_set_rate(v, 22050);   // two output frames per source frame
    int32_t acc[20] = {};
    int made = plat::mix_voice(v, acc, 10, 65536, 32768, v.frames, false);
    EXPECT_EQ(made, 8);
    const int left[8] = {0, 500, 1000, 2000, 3000, 1000, -1000, -1000};   // the last frame holds
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(acc[i * 2], left[i]) << i;
        EXPECT_EQ(acc[i * 2 + 1], left[i] / 2) << i;
    }
    // A sound that wraps leans toward its first frame after its last.
    v.pos = static_cast<uint64_t>(3) << 32;
    int32_t wrap[4] = {};
    plat::mix_voice(v, wrap, 2, 65536, 65536, v.frames, true);
    EXPECT_EQ(wrap[2], -500);

    // Unsigned 8-bit: 128 is silence, the range spans 16 bits.
    uint8_t u8[3] = {128, 255, 0};
    plat::Voice w;
    w.data = u8;
    w.frames = 3;
    plat::voice_set_rate(w, plat::kOutputRate);
    int32_t out[6] = {};
    plat::mix_voice(w, out, 3, 65536, 65536, w.frames, false);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 127 * 256);
    EXPECT_EQ(out[4], -32768);
}

TEST(SoundMixer, VolumeAndPanGains) {
    struct Case {
        int volume, pan;
        int32_t left, right;
    } cases[] = {
        {127, 64, 65536, 65536}, {127, 0, 65536, 0},    {127, 127, 0, 65536},
        {0, 64, 0, 0},           {127, 32, 65536, 32768}, {200, -5, 65536, 0},
    };
    for (const Case& c : cases) {
        int32_t l, r;
        plat::pan_gains(c.volume, c.pan, l, r);
        EXPECT_EQ(l, c.left) << c.volume << " " << c.pan;
        EXPECT_EQ(r, c.right) << c.volume << " " << c.pan;
    }
}

TEST(SoundMixer, EndShowsAtThePumpAfterTheLastFrameIsMixed) {
    MixerRun run;
    // 0.1 s at 22,050 Hz: 4,410 output frames, three times.
    std::vector<uint8_t> image = writers::encode_wave(pcm16(ramp(2205, 10)), 22050, 16, 1);
    snd::init_channel(2);
    ASSERT_TRUE(snd::set_wave_image(2, image.data(), static_cast<uint32_t>(image.size())));
    snd::set_loop_count(2, 3);
    snd::set_end_callback(2, mixer_note_end);
    snd::start(2);
    std::vector<int16_t> out = run.pull(4410);
    for (int k = 0; k < 4410; k += 97) EXPECT_EQ(out[k * 2], k / 2 * 10 + (k % 2) * 5) << k;
    // The second pass begins with frame 0 again.
    out = run.pull(13230 - 4410 - 1);
    EXPECT_EQ(out[0], 0);
    plat::poll();
    EXPECT_EQ(snd::status(2), snd::kPlaying);
    out = run.pull(100);
    EXPECT_EQ(out[2], 0);   // silent after its last frame
    // Ended in the mixer; the game sees it at the next pump, with one callback.
    EXPECT_EQ(snd::status(2), snd::kPlaying);
    EXPECT_TRUE(g_events.empty());
    plat::poll();
    EXPECT_EQ(snd::status(2), snd::kDone);
    EXPECT_EQ(g_events, std::vector<int>{2});
    run.pull(1000);
    plat::poll();
    EXPECT_EQ(g_events.size(), 1u);
}

TEST(SoundMixer, VolumePanAndRateActWhilePlaying) {
    MixerRun run;
    std::vector<int> flat(44100, 10000);
    std::vector<uint8_t> data = pcm16(flat);
    std::vector<uint8_t> image = writers::encode_wave(data, 44100, 16, 1);
    snd::init_channel(0);
    ASSERT_TRUE(snd::set_wave_image(0, image.data(), static_cast<uint32_t>(image.size())));
    snd::set_pan(0, 0);
    snd::set_loop_count(0, 0);
    snd::start(0);
    std::vector<int16_t> out = run.pull(10);
    EXPECT_EQ(out[0], 10000);
    EXPECT_EQ(out[1], 0);
    snd::set_volume(0, 0);
    out = run.pull(10);
    EXPECT_EQ(out[0], 0);
    // Two channels add up, and the sum is clipped to 16 bits.
    snd::set_volume(0, 127);
    snd::set_pan(0, 64);
    std::vector<uint8_t> loud = writers::encode_wave(pcm16(std::vector<int>(100, 30000)), 44100, 16, 1);
    snd::init_channel(1);
    ASSERT_TRUE(snd::set_wave_image(1, loud.data(), static_cast<uint32_t>(loud.size())));
    snd::start(1);
    out = run.pull(10);
    EXPECT_EQ(out[0], 32767);
    // A channel at a quarter of the output rate lasts four times as long.
    snd::end(0);
    snd::set_rate(1, 11025);
    snd::start(1);
    run.pull(399);
    plat::poll();
    EXPECT_EQ(snd::status(1), snd::kPlaying);
    run.pull(2);
    plat::poll();
    EXPECT_EQ(snd::status(1), snd::kDone);
}

TEST(SoundMixer, StreamSwitchesBuffersWithoutAGap) {
    MixerRun run;
    const int ch = snd::kFilmChannel;
    snd::init_channel(ch);
    snd::set_rate(ch, 44100);
    snd::set_end_callback(ch, mixer_note_end);
    std::vector<uint8_t> a(100, 200), b(50, 60);
    snd::load_buffer(ch, 0, a.data(), 100);
    snd::set_buffer_callback(ch, note_buffer);
    snd::load_buffer(ch, snd::buffer_ready(ch), b.data(), 50);
    EXPECT_EQ(snd::buffer_ready(ch), -1);
    plat::poll();
    EXPECT_EQ(g_events, std::vector<int>{100 + ch});   // the first buffer began
    std::vector<int16_t> out = run.pull(160);
    EXPECT_EQ(out[99 * 2], (200 - 128) * 256);
    EXPECT_EQ(out[100 * 2], (60 - 128) * 256);
    EXPECT_EQ(out[150 * 2], 0);
    // The slot of the first buffer is free as soon as the mixer left it.
    EXPECT_EQ(snd::buffer_ready(ch), 0);
    plat::poll();
    EXPECT_EQ(g_events, (std::vector<int>{100 + ch, 100 + ch, ch}));
    EXPECT_EQ(snd::status(ch), snd::kDone);
    // A stream that ran dry starts again with the next buffer.
    snd::load_buffer(ch, snd::buffer_ready(ch), a.data(), 100);
    EXPECT_EQ(snd::status(ch), snd::kPlaying);
    out = run.pull(1);
    EXPECT_EQ(out[0], (200 - 128) * 256);
}
