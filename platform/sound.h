// The sound kit: digital sound for effects, speech and films. Eight sample
// channels (0..7) and the film's channel (8), each playing a sound image in
// memory at its own rate, volume and pan, once, n times or endlessly, or a
// stream of buffers queued two at a time.
//
// Callbacks (end of a sample, start of a buffer) run on the game thread at
// pump points; the statuses the game sees change at the same moments. With
// a window the mixer runs on the host's audio thread; headless, the null
// device moves every channel on in virtual time, so statuses and callbacks
// come at the times a real device would give.
#pragma once
#include <cstdint>

namespace snd {

constexpr int kSampleChannels = 8;
constexpr int kFilmChannel = 8;
constexpr int kChannelCount = 9;

// Channel statuses.
constexpr int kDone = 2;       // free: never started, played out or ended
constexpr int kPlaying = 4;
constexpr int kStopped = 8;    // paused by stop()

using ChannelCallback = void (*)(int channel);

// The kit. startup() may be called again after shutdown(). shutdown() ends
// every channel (no callbacks), removes the callbacks and releases every
// platform timer, since the game's timers are the kit's; the device stays
// open.
void startup();
void shutdown();
bool started();

// Opens the digital device: the host's audio output in a window, the null
// device headless. False with --nosound or when the host has none: the
// game then runs without sound and the channels play nothing.
bool open_device();
bool device_open();

// A channel back to its defaults: done, unsigned 8-bit mono at 22,050 Hz,
// no data, volume 127, pan 64, loop count 1, no callbacks, no buffers.
void init_channel(int ch);
// Unsigned 8-bit mono sound (the bytes are copied). Ends a play in progress.
void set_raw_data(int ch, const uint8_t* data, uint32_t size);
// A WAVE image (PCM 8/16 bit, mono/stereo): format, rate and sound are
// taken from it (copied). False, and no data, when it is not one.
bool set_wave_image(int ch, const uint8_t* image, uint32_t size);
// Playback rate in Hz (any rate, resampled); volume 0..127; pan 0..127
// (64 centre). All three act at once on a playing channel.
void set_rate(int ch, int hz);
void set_volume(int ch, int volume);
void set_pan(int ch, int pan);
// Times to play: 0 = endless, 1 = once (default), n.
void set_loop_count(int ch, int count);

// Plays from the start (restarts a playing channel).
void start(int ch);
// Ends the play: status done at once; the end callback does not run.
void end(int ch);
// Pauses (status stopped) and resumes a play where it was.
void stop(int ch);
void resume(int ch);
int status(int ch);

// Called when the channel plays out by itself (null removes it).
void set_end_callback(int ch, ChannelCallback fn);

// Streams: two buffer slots per channel. buffer_ready() names a free slot
// (0 or 1) to load next, or -1 when both are queued. load_buffer() copies
// the bytes (in the channel's format) into the slot and queues it; a
// stream that is done starts with it. When a queued buffer begins to play
// its slot becomes free and the buffer callback runs.
int buffer_ready(int ch);
void load_buffer(int ch, int slot, const uint8_t* data, uint32_t size);
void set_buffer_callback(int ch, ChannelCallback fn);

// What a channel is set to, for tests and traces.
struct ChannelInfo {
    int status, rate, volume, pan, loop_count, bits, channels;
    uint32_t bytes;
};
ChannelInfo channel_info(int ch);

} // namespace snd
