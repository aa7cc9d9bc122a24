// The sound kit's channels. Game-visible state (status, callbacks) changes
// only on the game thread: at once for the game's own calls, at pump points
// for what the device did (see mixer.h). The null device has no mixer; it
// schedules each channel's end at the exact virtual time instead.
#include "platform/sound.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "platform/wave.h"

namespace snd {

namespace {

// None until open_device succeeds, and start then does nothing; Null moves plays on by scheduled
// virtual-time events; Host has the mixer read each channel's voice.
enum class Device { None, Null, Host };

// One stream buffer's bytes, cut to whole frames by load_buffer.
struct Slot {
    std::vector<uint8_t> data;
};

// A sample plays from data and a stream from its two slots; set_raw_data, set_wave_image and
// load_buffer each switch to one and clear the other.
struct Channel {
    int bits = 8, chans = 1, rate = 22050, volume = 127, pan = 64, loop_count = 1;
    std::vector<uint8_t> data;
    int status = kDone;
    ChannelCallback on_end = nullptr;
    ChannelCallback on_buffer = nullptr;
    // halt and begin_stream raise it, so a scheduled end or queued device event carrying the old
    // id no longer matches.
    uint32_t play = 0;          // id of the current play; events of older plays are dropped
    // Streams.
    bool stream = false;
    Slot slots[2];
    // queue[1] is the buffer due next; queued counts the valid entries, 0 to 2.
    int queue[2] = {0, 0};      // queue[0]: the buffer playing
    int queued = 0;
    // Starts at 1 so buffer_ready on a fresh channel offers slot 0.
    int last_loaded = 1;
    // Host device: what the mixer reads.
    bool active = false;
    plat::Voice voice;
    int loops_left = 0;         // passes still due, the current one included
    // Null device: frames played up to the virtual time `since`.
    int64_t since = 0;
    // For a sample, the frames of the whole play with all passes together; for a stream, those of
    // the buffer at queue[0].
    uint64_t consumed = 0;
    // The schedule_at id of the pending end, or -1.
    int end_event = -1;
};

struct Kit {
    Channel channels[kChannelCount];
    bool started = false;
    Device device = Device::None;
};

Kit g_kit;

using Lock = std::lock_guard<std::mutex>;

bool valid(int ch) { return ch >= 0 && ch < kChannelCount; }
int frame_bytes(const Channel& c) { return c.bits / 8 * c.chans; }
// Integer division drops a trailing partial frame: 10 bytes of 16-bit stereo (4 per frame) give 2
// frames.
uint32_t sample_frames(const Channel& c) { return static_cast<uint32_t>(c.data.size() / frame_bytes(c)); }
uint32_t slot_frames(const Channel& c, int slot) {
    return static_cast<uint32_t>(c.slots[slot].data.size() / frame_bytes(c));
}

// Rounds up, so an end event never comes before the last frame is due; the 128-bit product keeps
// large frame counts from overflowing.
int64_t ns_for_frames(uint64_t frames, int rate) {
    unsigned __int128 num = static_cast<unsigned __int128>(frames) * plat::kNsPerSecond;
    return static_cast<int64_t>((num + rate - 1) / rate);
}

// Rounds down, counting only frames wholly played; spans of zero or less count none.
uint64_t frames_in(int64_t ns, int rate) {
    if (ns <= 0) return 0;
    return static_cast<uint64_t>(static_cast<unsigned __int128>(ns) * rate / plat::kNsPerSecond);
}

void cancel_end(Channel& c) {
    if (c.end_event >= 0) plat::cancel_scheduled(c.end_event);
    c.end_event = -1;
}

void on_virtual_end(int ch, uint32_t play);

// Null device: schedules the moment the current sound (or buffer) runs out.
void schedule_end(int ch) {
    // Remaining frames: for a stream, the rest of the head buffer; for a sample, all passes less
    // those played. With 1000 frames, loop count 3 and 1200 consumed, the end falls 1800 frames
    // after since. An endless non-empty sample gets no event.
    Channel& c = g_kit.channels[ch];
    cancel_end(c);
    uint64_t remaining;
    if (c.stream) {
        uint32_t frames = c.queued ? slot_frames(c, c.queue[0]) : 0;
        remaining = frames > c.consumed ? frames - c.consumed : 0;
    } else {
        uint64_t frames = sample_frames(c);
        if (c.loop_count == 0 && frames > 0) return;   // endless
        uint64_t total = frames * static_cast<uint64_t>(std::max(c.loop_count, 1));
        remaining = total > c.consumed ? total - c.consumed : 0;
    }
    // The closure keeps this play's id, so on_virtual_end ignores it once the channel has been
    // halted or restarted.
    uint32_t play = c.play;
    c.end_event = plat::schedule_at(c.since + ns_for_frames(remaining, c.rate),
                                    [ch, play] { on_virtual_end(ch, play); });
}

// Null device: counts the frames played since `since` at the current rate.
void catch_up(Channel& c) {
    int64_t now = plat::now_ns();
    c.consumed += frames_in(now - c.since, c.rate);
    c.since = now;
    uint64_t frames = c.stream ? 0 : sample_frames(c);
    // An endless sample keeps only its place within the current pass: 2500 consumed of 1000 frames
    // leave 500.
    if (!c.stream && c.loop_count == 0 && frames > 0) c.consumed %= frames;
}

// The voice points into the storage of bytes rather than copying it, so that vector must not
// change while the voice is active; the calls that replace data halt the channel first.
void set_voice(Channel& c, const std::vector<uint8_t>& bytes) {
    c.voice.data = bytes.data();
    c.voice.frames = static_cast<uint32_t>(bytes.size() / frame_bytes(c));
    c.voice.bits = c.bits;
    c.voice.channels = c.chans;
    c.voice.pos = 0;
    plat::voice_set_rate(c.voice, c.rate);
}

// Ends whatever plays, without callbacks; the channel keeps its settings.
void halt(Channel& c) {
    cancel_end(c);
    c.active = false;
    c.status = kDone;
    // A new play id turns away the pending end and any device event already queued for the old
    // play.
    c.play++;
}

// Forgets the stream's queue and buffers; the sample data is left to the caller.
void clear_stream(Channel& c) {
    c.stream = false;
    c.queued = 0;
    c.last_loaded = 1;
    for (Slot& s : c.slots) s.data.clear();
}

// Starts the first queued buffer of a stream.
void begin_stream(int ch) {
    Channel& c = g_kit.channels[ch];
    // Each run of a stream is a play with its own id; on the null device the head buffer is timed
    // from now.
    c.play++;
    c.status = kPlaying;
    if (g_kit.device == Device::Host) {
        set_voice(c, c.slots[c.queue[0]].data);
        c.active = true;
    } else {
        c.since = plat::now_ns();
        c.consumed = 0;
        schedule_end(ch);
    }
    // Its start-of-buffer callback runs at the next pump.
    plat::queue_audio_event({plat::AudioEventKind::BufferStart, ch, c.play});
    plat::trace("sample", "stream ch=%d rate=%d vol=%d", ch, c.rate, c.volume);
}

// The current buffer of a stream is played out: the next one starts, or
// the stream is done. Returns the callback to run.
ChannelCallback next_buffer(Channel& c, bool& ended) {
    // With two queued, the second moves to the head and the buffer callback is due; with one, the
    // queue empties and the end callback is due. Status is left to the caller.
    if (c.queued > 1) c.queue[0] = c.queue[1];
    c.queued = std::max(c.queued - 1, 0);
    if (c.queued > 0) {
        ended = false;
        return c.on_buffer;
    }
    ended = true;
    return c.on_end;
}

// Null device's scheduled end: a stale play id or a channel no longer playing returns at once. A
// stream moves to its next buffer and times it from now; a sample becomes done.
void on_virtual_end(int ch, uint32_t play) {
    ChannelCallback cb = nullptr;
    {
        Lock lock(plat::audio_mutex());
        Channel& c = g_kit.channels[ch];
        if (c.play != play || c.status != kPlaying) return;
        c.end_event = -1;
        if (c.stream) {
            bool ended = false;
            cb = next_buffer(c, ended);
            if (ended) {
                c.status = kDone;
                plat::trace("sample", "done ch=%d", ch);
            } else {
                c.since = plat::now_ns();
                c.consumed = 0;
                schedule_end(ch);
            }
        } else {
            c.status = kDone;
            plat::trace("sample", "done ch=%d", ch);
            cb = c.on_end;
        }
    }
    // Runs after the lock is released, since a callback may call into the kit, whose functions
    // take the same mutex.
    if (cb) cb(ch);
}

void trace_start(int ch, const Channel& c) {
    plat::trace("sample", "start ch=%d rate=%d vol=%d pan=%d loop=%d bytes=%zu", ch, c.rate, c.volume,
                c.pan, c.loop_count, c.data.size());
}

} // namespace

// Only marks the kit started; channels keep whatever state they had.
void startup() {
    Lock lock(plat::audio_mutex());
    g_kit.started = true;
    plat::trace_mark("sound-startup");
}

void shutdown() {
    {
        Lock lock(plat::audio_mutex());
        // Each channel goes back to defaults with its play id one past the old one, so device
        // events for earlier plays no longer match.
        for (Channel& c : g_kit.channels) {
            cancel_end(c);
            uint32_t play = c.play + 1;
            c = Channel{};
            c.play = play;
        }
        g_kit.started = false;
        plat::trace_mark("sound-shutdown");
    }
    // Events the device queued before now belong to plays that are gone.
    plat::reset_audio_events();
    // The game's timers are the kit's.
    plat::timer_release_all();
}

bool started() { return g_kit.started; }

bool open_device() {
    // Refused before the platform starts or with nosound; an already open device counts as
    // success.
    if (!plat::is_started() || plat::options().nosound) return false;
    if (g_kit.device != Device::None) return true;
    // The host output's thread takes the lock, so it opens without it.
    Device device = Device::Null;
    // Headless runs use the null device unless the host output is already running, in which case
    // they use that.
    if (!plat::is_headless() || plat::audio_output_running()) {
        if (!plat::audio_output_open()) return false;
        device = Device::Host;
    }
    Lock lock(plat::audio_mutex());
    g_kit.device = device;
    plat::trace("sound-device", "%s", device == Device::Null ? "null" : "host");
    return true;
}

bool device_open() { return g_kit.device != Device::None; }

// Halting first raises the play id, and the fresh channel keeps it, so nothing queued for the old
// play reaches the reset channel.
void init_channel(int ch) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    halt(c);
    uint32_t play = c.play;
    c = Channel{};
    c.play = play;
}

// Rate, volume, pan and loop count stay; a null pointer leaves the channel empty.
void set_raw_data(int ch, const uint8_t* data, uint32_t size) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    if (c.status != kDone) halt(c);
    clear_stream(c);
    c.bits = 8;
    c.chans = 1;
    if (data) c.data.assign(data, data + size);
    else c.data.clear();
}

bool set_wave_image(int ch, const uint8_t* image, uint32_t size) {
    if (!valid(ch)) return false;
    plat::WaveFormat f;
    std::string error;
    // Parsing happens before the lock is taken; the channel is emptied either way, and keeps its
    // old format on failure.
    bool ok = image && plat::parse_wave(image, size, size, f, error);
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    if (c.status != kDone) halt(c);
    clear_stream(c);
    c.data.clear();
    if (!ok) {
        plat::trace("sample", "bad-image ch=%d %s", ch, error.c_str());
        return false;
    }
    c.bits = f.bits;
    c.chans = f.channels;
    c.rate = f.rate;
    c.data.assign(image + f.data_offset, image + f.data_offset + f.data_bytes);
    return true;
}

void set_rate(int ch, int hz) {
    if (!valid(ch)) return;
    // Clamped to 1..384000 Hz, so frame timing never divides by zero.
    hz = std::clamp(hz, 1, 384000);
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    if (c.rate == hz) return;
    // On the null device, a playing channel counts its frames at the old rate before the end is
    // timed again: 500 frames left take half as long once 22050 Hz becomes 44100.
    bool timed = g_kit.device == Device::Null && c.status == kPlaying;
    if (timed) catch_up(c);
    c.rate = hz;
    plat::voice_set_rate(c.voice, hz);
    if (timed) schedule_end(ch);
}

void set_volume(int ch, int volume) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    g_kit.channels[ch].volume = std::clamp(volume, 0, 127);
}

void set_pan(int ch, int pan) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    g_kit.channels[ch].pan = std::clamp(pan, 0, 127);
}

// Negative counts become 0, endless. Done and streaming channels only store it; streams never
// loop.
void set_loop_count(int ch, int count) {
    if (!valid(ch)) return;
    count = std::max(count, 0);
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    if (c.status == kDone || c.stream) {
        c.loop_count = count;
        return;
    }
    // While it plays, the pass under way counts as the first of the new count.
    if (g_kit.device == Device::Null) {
        if (c.status == kPlaying) catch_up(c);
        // Folds consumed into the current pass: 1000 frames, 2300 consumed and a new count of 2
        // leave 300 played and 1700 to go.
        uint64_t frames = sample_frames(c);
        if (frames) c.consumed %= frames;
        c.loop_count = count;
        if (c.status == kPlaying) schedule_end(ch);
    } else {
        c.loop_count = count;
        // The mixer wraps while loops_left exceeds 1, so the pass under way becomes the first of
        // count.
        c.loops_left = count;
    }
}

// Restarts from the first frame; with no device open nothing happens. A stream with nothing queued
// stays done.
void start(int ch) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    if (g_kit.device == Device::None) return;
    Channel& c = g_kit.channels[ch];
    halt(c);
    if (c.stream) {
        if (c.queued > 0) begin_stream(ch);
        return;
    }
    c.status = kPlaying;
    c.loops_left = c.loop_count;
    if (g_kit.device == Device::Host) {
        set_voice(c, c.data);
        c.active = true;
    } else {
        c.since = plat::now_ns();
        c.consumed = 0;
        schedule_end(ch);
    }
    trace_start(ch, c);
}

// Only a channel not yet done is ended; a stream also drops its queue but keeps the slot bytes.
void end(int ch) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    if (c.status == kDone) return;
    halt(c);
    if (c.stream) {
        c.queued = 0;
        c.last_loaded = 1;
    }
    plat::trace("sample", "end ch=%d", ch);
}

// Only a playing channel pauses. The null device records the frames played so far and cancels the
// end; the host voice keeps its position while inactive.
void stop(int ch) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    if (c.status != kPlaying) return;
    if (g_kit.device == Device::Null) {
        catch_up(c);
        cancel_end(c);
    }
    c.active = false;
    c.status = kStopped;
    plat::trace("sample", "stop ch=%d", ch);
}

// The null device restarts the clock at now, so the paused span adds no frames, and times the rest
// of the play afresh.
void resume(int ch) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    if (c.status != kStopped) return;
    c.status = kPlaying;
    if (g_kit.device == Device::Null) {
        c.since = plat::now_ns();
        schedule_end(ch);
    } else {
        c.active = true;
    }
    plat::trace("sample", "resume ch=%d", ch);
}

int status(int ch) {
    if (!valid(ch)) return kDone;
    Lock lock(plat::audio_mutex());
    return g_kit.channels[ch].status;
}

void set_end_callback(int ch, ChannelCallback fn) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    g_kit.channels[ch].on_end = fn;
}

void set_buffer_callback(int ch, ChannelCallback fn) {
    if (!valid(ch)) return;
    Lock lock(plat::audio_mutex());
    g_kit.channels[ch].on_buffer = fn;
}

// When not streaming or the queue is empty, this is the slot after the last one loaded (0 after
// 1). With one queued it is the other slot; with two, none.
int buffer_ready(int ch) {
    if (!valid(ch)) return -1;
    Lock lock(plat::audio_mutex());
    const Channel& c = g_kit.channels[ch];
    if (!c.stream || c.queued == 0) return (c.last_loaded + 1) & 1;
    if (c.queued == 1) return 1 - c.queue[0];
    return -1;
}

// The first buffer turns the channel into a stream, ending any play and dropping its sample data.
void load_buffer(int ch, int slot, const uint8_t* data, uint32_t size) {
    if (!valid(ch) || (slot != 0 && slot != 1)) return;
    Lock lock(plat::audio_mutex());
    Channel& c = g_kit.channels[ch];
    if (!c.stream) {
        if (c.status != kDone) halt(c);
        c.data.clear();
        clear_stream(c);
        c.stream = true;
    }
    // A slot still queued, or a full queue, leaves the call without effect.
    for (int i = 0; i < c.queued; ++i)
        if (c.queue[i] == slot) return;   // that slot is still queued
    if (c.queued >= 2) return;
    // Cut to whole frames: 10 bytes of 16-bit stereo keep 8.
    uint32_t whole = size - size % static_cast<uint32_t>(frame_bytes(c));
    if (data) c.slots[slot].data.assign(data, data + whole);
    else c.slots[slot].data.clear();
    c.queue[c.queued++] = slot;
    c.last_loaded = slot;
    // A stream that ran dry (done, or drained by the mixer and not yet
    // reported) starts again with this buffer.
    bool dry = c.status == kDone || (g_kit.device == Device::Host && c.status == kPlaying && !c.active);
    if (dry && g_kit.device != Device::None) begin_stream(ch);
}

// bytes counts the sample data only, not stream buffers.
ChannelInfo channel_info(int ch) {
    ChannelInfo info{};
    if (!valid(ch)) return info;
    Lock lock(plat::audio_mutex());
    const Channel& c = g_kit.channels[ch];
    info.status = c.status;
    info.rate = c.rate;
    info.volume = c.volume;
    info.pan = c.pan;
    info.loop_count = c.loop_count;
    info.bits = c.bits;
    info.channels = c.chans;
    info.bytes = static_cast<uint32_t>(c.data.size());
    return info;
}

} // namespace snd

namespace plat {

using snd::Channel;
using snd::g_kit;

// Device thread, lock held.
void mix_channels(int32_t* acc, int n) {
    // Each active channel adds its voice into acc, two values per frame, until n frames are made
    // or it goes inactive. A voice that reaches its end is handled in the same pass, so the next
    // buffer or loop follows without a gap.
    for (int ch = 0; ch < snd::kChannelCount; ++ch) {
        Channel& c = g_kit.channels[ch];
        if (!c.active) continue;
        int32_t gl, gr;
        pan_gains(c.volume, c.pan, gl, gr);
        int made = 0;
        while (c.active && made < n) {
            Voice& v = c.voice;
            // True while another pass of the sample follows; streams never wrap.
            bool wraps = !c.stream && (c.loop_count == 0 || c.loops_left > 1);
            made += mix_voice(v, acc + made * 2, n - made, gl, gr, v.frames, wraps);
            // The voice stopped short of its end only because n frames were made.
            if (voice_frame(v) < v.frames) continue;
            // pos counts frames scaled by 2^32, so subtracting length keeps the fraction past the
            // end.
            uint64_t length = static_cast<uint64_t>(v.frames) << 32;
            if (c.stream) {
                bool ended = false;
                snd::next_buffer(c, ended);
                if (ended) {
                    c.active = false;
                    // Status stays playing until channel_event handles this on the game thread;
                    // load_buffer treats playing and inactive as run dry.
                    queue_audio_event({AudioEventKind::ChannelEnd, ch, c.play});
                } else {
                    uint64_t carry = v.pos - length;
                    snd::set_voice(c, c.slots[c.queue[0]].data);
                    v.pos = carry;
                    queue_audio_event({AudioEventKind::BufferStart, ch, c.play});
                }
            } else if (v.frames > 0 && (c.loop_count == 0 || c.loops_left > 1)) {
                // Endless samples leave loops_left alone.
                if (c.loop_count) c.loops_left--;
                v.pos -= length;
            } else {
                c.active = false;
                queue_audio_event({AudioEventKind::ChannelEnd, ch, c.play});
            }
        }
    }
}

// Game thread: what the device thread noticed, now made visible.
void channel_event(const AudioEvent& e) {
    snd::ChannelCallback cb = nullptr;
    {
        std::lock_guard<std::mutex> lock(audio_mutex());
        Channel& c = g_kit.channels[e.channel];
        // An end sets done and runs the end callback only if the channel is not already done; a
        // buffer start only runs the buffer callback.
        if (c.play != e.play) return;
        if (e.kind == AudioEventKind::BufferStart) {
            cb = c.on_buffer;
        } else if (c.status != snd::kDone) {
            c.status = snd::kDone;
            trace("sample", "done ch=%d", e.channel);
            cb = c.on_end;
        }
    }
    if (cb) cb(e.channel);
}

// Drops the whole kit, device choice and started flag included, without cancelling scheduled ends.
void reset_sound_kit() {
    std::lock_guard<std::mutex> lock(audio_mutex());
    g_kit = snd::Kit{};
}

} // namespace plat
