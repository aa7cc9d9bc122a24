// The sound kit on the headless null device: statuses and callbacks at the
// virtual times a real device would give.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/trace.h"
#include "test_support.h"
#include "tools/writers/wave.h"

namespace {

// One callback as seen: the channel it named and the virtual time in nanoseconds when it ran.
struct Callback {
    int channel;
    int64_t ns;
};
// Kept global because the callbacks receive only a channel number; KitRun clears both lists.
std::vector<Callback> g_ends;
std::vector<Callback> g_buffers;

// Stamps plat::now_ns at the call, so the time recorded is the virtual time at which the kit fired
// the end.
void note_end(int ch) { g_ends.push_back({ch, plat::now_ns()}); }

constexpr int64_t kMs = 1'000'000;

// A headless run with the kit started and its null device open.
struct KitRun : HeadlessPlatform {
    // Clears the callback records before starting the kit, so each test sees only its own
    // callbacks.
    KitRun() {
        g_ends.clear();
        g_buffers.clear();
        snd::startup();
        EXPECT_TRUE(snd::open_device());
    }
};

// n bytes of value 128, which the mixer test shows to be silence in unsigned 8-bit; at 8-bit mono
// this is n frames.
std::vector<uint8_t> bytes_of(size_t n) { return std::vector<uint8_t>(n, 128); }

} // namespace

// 11025 one-byte frames at 22050 Hz last exactly 0.5 s: the end shows at 500 ms and not a
// nanosecond before, and only once even when the wait runs on to 3 s.
TEST(SoundKit, HalfSecondSampleEndsOnceAtItsVirtualTime) {
    KitRun run;
    std::vector<uint8_t> data = bytes_of(11025);
    snd::init_channel(0);
    snd::set_raw_data(0, data.data(), static_cast<uint32_t>(data.size()));
    snd::set_rate(0, 22050);
    snd::set_end_callback(0, note_end);
    snd::start(0);
    EXPECT_EQ(snd::status(0), snd::kPlaying);

    plat::wait_until(500 * kMs - 1);
    EXPECT_EQ(snd::status(0), snd::kPlaying);
    EXPECT_TRUE(g_ends.empty());
    plat::wait_until(500 * kMs);
    EXPECT_EQ(snd::status(0), snd::kDone);
    ASSERT_EQ(g_ends.size(), 1u);
    EXPECT_EQ(g_ends[0].channel, 0);
    EXPECT_EQ(g_ends[0].ns, 500 * kMs);
    plat::wait_until(3000 * kMs);
    EXPECT_EQ(g_ends.size(), 1u);

    std::string trace = run.trace_text();
    // Volume 127, pan 64 and loop 1 are what the trace shows when none of them is set.
    EXPECT_NE(trace.find("0 sample start ch=0 rate=22050 vol=127 pan=64 loop=1 bytes=11025"), std::string::npos)
        << trace;
    EXPECT_NE(trace.find("50 sample done ch=0"), std::string::npos) << trace;
}

// The end time is loops times frames over rate. For example, 1000 frames at 441 Hz take
// 2,267,573,696.1 ns, which rounds up to ...697. The 16-bit stereo image has 4 × 11025 bytes, so
// 11025 frames at 11025 Hz make 1 s. An empty sound ends at 0 even with a loop count of 0.
TEST(SoundKit, EndTimesFollowLengthRateAndLoops) {
    struct Case {
        const char* what;
        std::vector<uint8_t> image;   // a WAVE image, or raw 8-bit when wave is false
        bool wave;
        int rate;                     // 0: the image's own rate
        int loops;
        int64_t end_ns;
    } cases[] = {
        {"raw, once", bytes_of(11025), false, 22050, 1, 500 * kMs},
        {"raw, three times", bytes_of(11025), false, 22050, 3, 1500 * kMs},
        {"raw, rounded up to the next nanosecond", bytes_of(1000), false, 441, 1, 2267573697},
        {"16-bit stereo image at its own rate", writers::encode_wave(bytes_of(4 * 11025), 11025, 16, 2), true, 0, 1,
         1000 * kMs},
        {"8-bit image played at twice its rate", writers::encode_wave(bytes_of(22050), 22050, 8, 1), true, 44100, 2,
         1000 * kMs},
        {"empty sound ends at once", {}, false, 22050, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own run, and the expected times are absolute from 0, so the virtual
        // clock starts over each time.
        KitRun run;
        snd::init_channel(3);
        if (c.wave) ASSERT_TRUE(snd::set_wave_image(3, c.image.data(), static_cast<uint32_t>(c.image.size())));
        else snd::set_raw_data(3, c.image.data(), static_cast<uint32_t>(c.image.size()));
        // A rate of 0 leaves the rate taken from the WAVE image.
        if (c.rate) snd::set_rate(3, c.rate);
        snd::set_loop_count(3, c.loops);
        snd::set_end_callback(3, note_end);
        snd::start(3);
        // Ten seconds covers the longest case, about 2.27 s.
        plat::wait_until(10'000 * kMs);
        ASSERT_EQ(g_ends.size(), 1u) << c.what;
        EXPECT_EQ(g_ends[0].ns, c.end_ns) << c.what;
        EXPECT_EQ(snd::status(3), snd::kDone) << c.what;
        plat::shutdown();
    }
}

// A loop count of 0 repeats without end. Here each pass is 2205 frames at 22050 Hz, so 100 ms.
TEST(SoundKit, EndlessLoopNeverEnds) {
    KitRun run;
    std::vector<uint8_t> data = bytes_of(2205);
    snd::init_channel(5);
    snd::set_raw_data(5, data.data(), static_cast<uint32_t>(data.size()));
    snd::set_rate(5, 22050);
    snd::set_loop_count(5, 0);
    snd::set_end_callback(5, note_end);
    snd::start(5);
    plat::wait_until(600'000 * kMs);   // ten minutes
    EXPECT_EQ(snd::status(5), snd::kPlaying);
    EXPECT_TRUE(g_ends.empty());
    // Once a loop count is set, the pass under way is the first of it.
    plat::wait_until(600'000 * kMs + 40 * kMs);
    // At 600,040 ms the pass under way began at 600,000 ms; a count of 2 lets it finish and plays
    // one more, so the end falls at 600,200 ms.
    snd::set_loop_count(5, 2);
    plat::wait_until(700'000 * kMs);
    ASSERT_EQ(g_ends.size(), 1u);
    EXPECT_EQ(g_ends[0].ns, 600'000 * kMs + 200 * kMs);
}

// Channel 1 holds 1 s of sound. At 500 ms half is left, 11025 frames, and at 44100 Hz they take
// 250 ms, so it ends at 750 ms. Channel 2 holds 0.5 s. Stopped at 200 ms with 300 ms left and
// resumed at 1200 ms, it ends at 1500 ms. Channel 4 never calls back, so only two ends are
// recorded.
TEST(SoundKit, RatePauseAndEndActOnAPlayingChannel) {
    KitRun run;
    std::vector<uint8_t> second = bytes_of(22050);
    // Rate doubled half-way: the second half takes a quarter second.
    snd::init_channel(1);
    snd::set_raw_data(1, second.data(), 22050);
    snd::set_rate(1, 22050);
    snd::set_end_callback(1, note_end);
    snd::start(1);
    // Paused for a second from 0.2 s on: it ends a second later.
    snd::init_channel(2);
    snd::set_raw_data(2, second.data(), 11025);
    snd::set_rate(2, 22050);
    snd::set_end_callback(2, note_end);
    snd::start(2);
    // Ended by the game: done at once, without its callback.
    snd::init_channel(4);
    snd::set_raw_data(4, second.data(), 22050);
    snd::set_rate(4, 22050);
    snd::set_end_callback(4, note_end);
    snd::start(4);

    plat::wait_until(200 * kMs);
    snd::stop(2);
    EXPECT_EQ(snd::status(2), snd::kStopped);
    snd::end(4);
    EXPECT_EQ(snd::status(4), snd::kDone);
    plat::wait_until(500 * kMs);
    snd::set_rate(1, 44100);
    snd::set_volume(1, 40);
    snd::set_pan(1, 0);
    plat::wait_until(1200 * kMs);
    snd::resume(2);
    plat::wait_until(5000 * kMs);

    ASSERT_EQ(g_ends.size(), 2u);
    EXPECT_EQ(g_ends[0].channel, 1);
    EXPECT_EQ(g_ends[0].ns, 750 * kMs);
    EXPECT_EQ(g_ends[1].channel, 2);
    EXPECT_EQ(g_ends[1].ns, 1500 * kMs);
    // Volume and pan changed while playing are checked only as the channel reports them back.
    snd::ChannelInfo info = snd::channel_info(1);
    EXPECT_EQ(info.rate, 44100);
    EXPECT_EQ(info.volume, 40);
    EXPECT_EQ(info.pan, 0);
    std::string trace = run.trace_text();
    // The stop and end at 200 ms carry 20 in the trace, as the 500 ms end carried 50.
    EXPECT_NE(trace.find("20 sample end ch=4"), std::string::npos) << trace;
    EXPECT_NE(trace.find("20 sample stop ch=2"), std::string::npos) << trace;
}

namespace {

std::vector<uint8_t> g_second_part;

// As a two-part announcement does: the end of part one starts part two.
void play_second_part(int ch) {
    note_end(ch);
    if (ch != 0) return;
    snd::init_channel(6);
    snd::set_raw_data(6, g_second_part.data(), static_cast<uint32_t>(g_second_part.size()));
    snd::set_rate(6, 22000);
    snd::set_end_callback(6, play_second_part);
    snd::start(6);
}

} // namespace

// 11000 frames at 22000 Hz end at 500 ms; the second part, started inside that callback, adds 5500
// / 22000 = 250 ms with no gap, ending at 750 ms.
TEST(SoundKit, EndCallbackMayStartTheNextSample) {
    KitRun run;
    std::vector<uint8_t> first = bytes_of(11000);
    g_second_part = bytes_of(5500);
    snd::init_channel(0);
    snd::set_raw_data(0, first.data(), 11000);
    snd::set_rate(0, 22000);
    snd::set_end_callback(0, play_second_part);
    snd::start(0);
    plat::wait_until(2000 * kMs);
    ASSERT_EQ(g_ends.size(), 2u);
    EXPECT_EQ(g_ends[0].ns, 500 * kMs);
    EXPECT_EQ(g_ends[1].channel, 6);
    EXPECT_EQ(g_ends[1].ns, 750 * kMs);
}

namespace {

// 1764 frames at 22050 Hz are one 80 ms buffer.
std::vector<uint8_t> g_chunk(1764, 128);
bool g_feeding = true;

// The film's refill: at each buffer start, load the free slot.
void refill(int ch) {
    g_buffers.push_back({ch, plat::now_ns()});
    if (!g_feeding) return;
    int slot = snd::buffer_ready(ch);
    if (slot >= 0) snd::load_buffer(ch, slot, g_chunk.data(), static_cast<uint32_t>(g_chunk.size()));
}

} // namespace

// The first buffer start is still reported at 0 ms, though the callback is set after the load that
// started the stream. When feeding stops at 1000 ms, the buffer started at 960 ms plays to 1040
// ms. The one queued behind it plays to 1120 ms. The refill at 1040 ms loads nothing, so the
// stream is done at 1120 ms.
TEST(SoundKit, StreamPlaysQueuedBuffersInTurn) {
    KitRun run;
    g_feeding = true;
    const int ch = snd::kFilmChannel;
    snd::init_channel(ch);
    snd::set_rate(ch, 22050);
    snd::set_end_callback(ch, note_end);
    // A channel that has never played has slot 0 free; loading it starts the stream, and slot 1 is
    // free next.
    EXPECT_EQ(snd::buffer_ready(ch), 0);
    snd::load_buffer(ch, 0, g_chunk.data(), 1764);   // starts the stream
    EXPECT_EQ(snd::status(ch), snd::kPlaying);
    EXPECT_EQ(snd::buffer_ready(ch), 1);
    snd::set_buffer_callback(ch, refill);
    plat::wait_until(1000 * kMs);
    // 1,764 bytes at 22,050 Hz last 80 ms: buffers began at 0, 80, ... 960 ms.
    ASSERT_EQ(g_buffers.size(), 13u);
    for (size_t i = 0; i < g_buffers.size(); ++i) EXPECT_EQ(g_buffers[i].ns, static_cast<int64_t>(i) * 80 * kMs);
    EXPECT_EQ(snd::buffer_ready(ch), -1);
    EXPECT_TRUE(g_ends.empty());

    // Fed no more, it plays what it holds and is done.
    g_feeding = false;
    plat::wait_until(2000 * kMs);
    ASSERT_EQ(g_ends.size(), 1u);
    EXPECT_EQ(g_ends[0].ns, 1120 * kMs);
    EXPECT_EQ(snd::status(ch), snd::kDone);
    EXPECT_GE(snd::buffer_ready(ch), 0);
}

TEST(SoundKit, ShutdownSilencesChannelsAndReleasesTimers) {
    KitRun run;
    int ticks = 0;
    // The lambda captures nothing, so it reaches the local count through a static pointer.
    static int* counter;
    counter = &ticks;
    int timer = plat::timer_register([] { ++*counter; });
    // At 100 Hz the timer ticks 50 times in the first 500 ms.
    plat::timer_set_frequency(timer, 100);
    plat::timer_start(timer);
    std::vector<uint8_t> data = bytes_of(22050);
    snd::init_channel(0);
    snd::set_raw_data(0, data.data(), 22050);
    snd::set_rate(0, 22050);
    snd::set_end_callback(0, note_end);
    snd::start(0);
    plat::wait_until(500 * kMs);
    EXPECT_EQ(ticks, 50);

    // Shutdown stops the timer and marks the playing channel done without its end callback; no
    // tick or end follows in the next 1.5 s.
    snd::shutdown();
    EXPECT_FALSE(plat::timer_running(timer));
    EXPECT_EQ(snd::status(0), snd::kDone);
    plat::wait_until(2000 * kMs);
    EXPECT_EQ(ticks, 50);
    EXPECT_TRUE(g_ends.empty());

    // Started again, the device is still there.
    snd::startup();
    EXPECT_TRUE(snd::open_device());
    snd::set_raw_data(0, data.data(), 22050);
    snd::set_rate(0, 22050);
    snd::start(0);
    EXPECT_EQ(snd::status(0), snd::kPlaying);
}

TEST(SoundKit, WithoutADeviceNothingPlays) {
    auto dir = make_test_dir();
    plat::Options o;
    o.headless = true;
    // With nosound set, snd::open_device fails, and a started channel stays done.
    o.nosound = true;
    plat::set_root(dir);
    ASSERT_TRUE(plat::startup(o));
    snd::startup();
    EXPECT_FALSE(snd::open_device());
    std::vector<uint8_t> data = bytes_of(100);
    snd::init_channel(0);
    snd::set_raw_data(0, data.data(), 100);
    snd::start(0);
    EXPECT_EQ(snd::status(0), snd::kDone);
    // Channel numbers out of range are ignored.
    snd::start(-1);
    // Channel numbers -1, kChannelCount and 99 are ignored: status reads done, and
    // snd::buffer_ready gives -1.
    snd::start(snd::kChannelCount);
    EXPECT_EQ(snd::status(99), snd::kDone);
    EXPECT_EQ(snd::buffer_ready(99), -1);
    plat::shutdown();
}
