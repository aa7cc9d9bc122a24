// Inside the platform: the software mixer that the sound kit and the music
// disc share. One lock guards all sound state; the device thread takes it
// while it mixes a block, game-side calls take it for each change. What the
// device thread notices (a sample ran out, a buffer began) is queued and
// handed to the game thread at the next pump, where the game-visible state
// changes and the callbacks run.
#pragma once
#include <cstdint>
#include <mutex>

namespace plat {

constexpr int kOutputRate = 44100;

// A sound being read at its own rate: frames of 8-bit unsigned or 16-bit
// signed PCM, mono or stereo, and a position in 32.32 fixed point frames.
struct Voice {
    const uint8_t* data = nullptr;
    uint32_t frames = 0;
    int bits = 8;
    int channels = 1;
    uint64_t pos = 0;
    uint64_t step = 0;   // source frames per output frame, 32.32
};

void voice_set_rate(Voice& v, int rate);
inline uint32_t voice_frame(const Voice& v) { return static_cast<uint32_t>(v.pos >> 32); }

// Adds the voice into acc (interleaved stereo, 16-bit scale) with gains in
// 16.16 fixed point, resampling by linear interpolation, until n output
// frames are made or the position reaches end. After the last frame the
// interpolation leans toward frame 0 when the sound wraps, else holds.
// Returns the frames made.
int mix_voice(Voice& v, int32_t* acc, int n, int32_t gain_l, int32_t gain_r, uint32_t end, bool wraps);

// Gains (16.16) of a volume 0..127 and a pan 0..127 (64 = centre; the far
// side fades out linearly, the near side keeps full level).
void pan_gains(int volume, int pan, int32_t& left, int32_t& right);

std::mutex& audio_mutex();

enum class AudioEventKind { ChannelEnd, BufferStart, MusicEnd };
struct AudioEvent {
    AudioEventKind kind;
    int channel;
    uint32_t play;   // the play the event belongs to; stale ones are dropped
};

// Device thread, lock held.
void queue_audio_event(const AudioEvent& e);
// Game thread, at pump points: runs what the device thread queued.
int deliver_audio_events();
bool audio_events_waiting();
void reset_audio_events();

// Device thread: n stereo frames of the sum of channels and music.
void mix_output(int16_t* out, int n);

// The parts that mix (device thread, lock held) and take their events
// (game thread, lock not held).
void mix_channels(int32_t* acc, int n);
void mix_music(int32_t* acc, int n);
void channel_event(const AudioEvent& e);
void music_event(const AudioEvent& e);

// The host's audio output (SDL). Opens once; false when none is available.
bool audio_output_open();
bool audio_output_running();
void audio_output_close();
// Device thread: wakes the game thread so that queued events are handed
// over at once rather than at its next look.
void audio_output_wake();
// Tests: an output without a device or thread, pulled by calling
// mix_output; the sound kit then mixes as it does with a window.
void audio_output_manual();

// Sound state back to its start (a new platform run).
void reset_sound_kit();
void reset_music_disc();
void reset_sound_card();

} // namespace plat
