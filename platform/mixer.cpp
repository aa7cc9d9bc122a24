/*
 * Mixes all voices into the host's stereo output and passes what the device thread notices over to
 * the game thread. mix_output takes the lock, has the channels and the music add into a 32-bit
 * accumulator, then applies the card's master gains and clamps to 16 bits. Events are queued under
 * the lock and flagged atomically. deliver_audio_events swaps the whole list out under the lock
 * and dispatches it after releasing it.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/sound_card.h"

namespace plat {

namespace {

std::mutex g_audio_mutex;
std::vector<AudioEvent> g_events;        // guarded by the lock
std::atomic<bool> g_events_waiting{false};

// The index counts samples as frame * channels + ch. 8-bit data is unsigned and is moved to signed
// 16-bit scale: byte 200 gives (200-128)<<8 = 18432. 16-bit data is read little-endian.
inline int32_t sample_at(const Voice& v, uint32_t frame, int ch) {
    size_t i = static_cast<size_t>(frame) * v.channels + ch;
    if (v.bits == 8) return (static_cast<int32_t>(v.data[i]) - 128) << 8;
    return static_cast<int16_t>(v.data[i * 2] | v.data[i * 2 + 1] << 8);
}

} // namespace

std::mutex& audio_mutex() { return g_audio_mutex; }

void voice_set_rate(Voice& v, int rate) {
    if (rate < 1) rate = 1;
    // The step is rate/44100 in 32.32: rate 22050 gives 0x80000000, half a source frame per output
    // frame. A rate below 1 is raised to 1, so the step never becomes zero.
    v.step = (static_cast<uint64_t>(rate) << 32) / kOutputRate;
}

int mix_voice(Voice& v, int32_t* acc, int n, int32_t gain_l, int32_t gain_r, uint32_t end, bool wraps) {
    if (end > v.frames) end = v.frames;
    int made = 0;
    const int right = v.channels > 1 ? 1 : 0;
    while (made < n) {
        uint32_t i = voice_frame(v);
        if (i >= end) break;
        // The top 16 bits of the 32-bit fraction, 0..65535, weight the next frame.
        int32_t frac = static_cast<int32_t>((v.pos >> 16) & 0xFFFF);
        uint32_t j = i + 1 < end ? i + 1 : (wraps ? 0 : i);
        int32_t l0 = sample_at(v, i, 0), l1 = sample_at(v, j, 0);
        int32_t r0 = sample_at(v, i, right), r1 = sample_at(v, j, right);
        int32_t l = l0 + static_cast<int32_t>((static_cast<int64_t>(l1 - l0) * frac) >> 16);
        int32_t r = r0 + static_cast<int32_t>((static_cast<int64_t>(r1 - r0) * frac) >> 16);
        // A gain of 65536 is unity; the result is added, so several voices sum into acc.
        acc[made * 2] += static_cast<int32_t>((static_cast<int64_t>(l) * gain_l) >> 16);
        acc[made * 2 + 1] += static_cast<int32_t>((static_cast<int64_t>(r) * gain_r) >> 16);
        v.pos += v.step;
        ++made;
    }
    return made;
}

void pan_gains(int volume, int pan, int32_t& left, int32_t& right) {
    volume = std::clamp(volume, 0, 127);
    pan = std::clamp(pan, 0, 127);
    // Volume 127 gives a base of 65536. At pan 96, left = 65536*31/63 = 32247 and right stays
    // 65536. At pan 0, right is 0.
    int64_t base = static_cast<int64_t>(volume) * 65536 / 127;
    left = static_cast<int32_t>(pan <= 64 ? base : base * (127 - pan) / 63);
    right = static_cast<int32_t>(pan >= 64 ? base : base * pan / 64);
}

void queue_audio_event(const AudioEvent& e) {
    // g_events is not locked here: the caller must already hold the audio lock.
    g_events.push_back(e);
    g_events_waiting.store(true, std::memory_order_release);
    audio_output_wake();
}

int deliver_audio_events() {
    // The flag is checked without the lock, so a pump with nothing queued never waits on the
    // device thread.
    if (!g_events_waiting.load(std::memory_order_acquire)) return 0;
    std::vector<AudioEvent> list;
    {
        std::lock_guard<std::mutex> lock(g_audio_mutex);
        list.swap(g_events);
        g_events_waiting.store(false, std::memory_order_relaxed);
    }
    for (const AudioEvent& e : list) {
        if (e.kind == AudioEventKind::MusicEnd) music_event(e);
        else channel_event(e);
    }
    return static_cast<int>(list.size());
}

bool audio_events_waiting() { return g_events_waiting.load(std::memory_order_acquire); }

void mix_output(int16_t* out, int n) {
    // The buffer is kept between calls, and assign clears it to n stereo frames of zero each time.
    static std::vector<int32_t> acc;
    acc.assign(static_cast<size_t>(n) * 2, 0);
    {
        std::lock_guard<std::mutex> lock(g_audio_mutex);
        mix_channels(acc.data(), n);
        mix_music(acc.data(), n);
    }
    // The card's master volume over everything.
    const card::Gains g = card::gains();
    const int32_t master[2] = {g.master_left, g.master_right};
    for (size_t i = 0; i < acc.size(); ++i) {
        // Even indices are left samples and odd ones right, so i & 1 picks the matching master
        // gain.
        const int32_t v = static_cast<int32_t>((static_cast<int64_t>(acc[i]) * master[i & 1]) >> 16);
        out[i] = static_cast<int16_t>(std::clamp(v, -32768, 32767));
    }
}

void reset_audio_events() {
    std::lock_guard<std::mutex> lock(g_audio_mutex);
    g_events.clear();
    g_events_waiting.store(false);
}

} // namespace plat
