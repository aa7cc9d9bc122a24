/*
 * Keeps sounds in global slots 1 .. 39 and starts, stops and shapes them on the sound kit's eight
 * channels. load_sample fills a slot from a sized resource entry. play_sample and
 * play_speech_sample pick a channel through choose_channel and record the slot's channel and the
 * channel's key, which stop_sample and the set_sample_* calls use later. The announcement chain
 * runs in order: service_announcement_queue empties slots 25 and 26, loads one queue entry's parts
 * and starts part 1, and part 1's end callback plays part 2 and then names the next entry in
 * g_pending_speech. feed_sample_stream refills channel 7's two buffers from an open file.
 */
#include "engine/sound_effects.h"

#include <algorithm>
#include <initializer_list>

#include "engine/resources.h"
#include "engine/settings.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/trace.h"

// Indexed by slot number; entry 0 stays unused because valid_slot rejects 0.
SampleSlot g_sample_slots[kSampleSlotMax + 1];
int32_t g_channel_keys[kSoundChannelCount] = {};
int32_t g_pitch_offset = 0;
int32_t g_timer_handle = -1;

AnnouncementEntry g_announcement_queue[kAnnouncementCount + 1] = {};
int32_t g_pending_speech = kSpeechNone;
int32_t g_speech_second_pending = 0;
int32_t g_speech_finished = 0;

std::FILE* g_stream_file = nullptr;
uint32_t g_stream_chunk_size = 0;
int32_t g_disk_busy = 0;

namespace {

// Both announcement parts come from this entry of the resource file table.
constexpr int kSpeechResourceFile = 5;

// Channel 7's two buffers, indexed by the buffer number the kit reports ready; each is resized to
// the chunk before a read and kept between calls.
std::vector<uint8_t> g_stream_buffers[2];

bool valid_slot(int32_t slot) { return slot >= 1 && slot <= kSampleSlotMax; }
bool valid_channel(int32_t channel) { return channel >= 0 && channel < kSoundChannelCount; }

// Always returns false, so a reader can return its result as the failed read.
bool report_bad_sample(int32_t slot, const char* file, uint32_t offset, const char* problem) {
    std::fprintf(stderr, "korvanta: sample slot %d: %s at offset 0x%X: %s; it stays silent\n", slot, file, offset,
                 problem);
    plat::trace("sample", "bad slot=%d 0x%X %s", slot, offset, problem);
    return false;
}

// Reads a 4-byte little-endian size, then that many bytes right after it: an entry at 0x100 with
// size 3000 reads 3000 bytes from 0x104. On failure out may be partly filled, and load_sample
// discards it.
bool read_sample_entry(int32_t slot, const char* file, uint32_t offset, std::vector<uint8_t>& out) {
    uint8_t head[4];
    plat::ReadResult r = plat::read_at(file, offset, head, sizeof head);
    if (r == plat::ReadResult::Missing) return report_bad_sample(slot, file, offset, "the file is missing");
    if (r != plat::ReadResult::Ok) return report_bad_sample(slot, file, offset, "the file ends before the entry");
    const uint32_t size = static_cast<uint32_t>(plat::get_le32(head));
    // The limit is checked before assign, so a corrupt size never sizes the buffer.
    if (size > kMaxSampleBytes) return report_bad_sample(slot, file, offset, "the entry is too large");
    out.assign(size, 0);
    // The offset is widened to 64 bits so offset + 4 cannot wrap; an empty entry skips the second
    // read.
    if (size > 0 && plat::read_at(file, uint64_t{offset} + 4, out.data(), size) != plat::ReadResult::Ok)
        return report_bad_sample(slot, file, offset, "the entry ends early");
    return true;
}

// The channel a start goes to, scanning 0 .. 6: every done channel loses
// its key and the highest one wins. A channel still playing the key is
// ended for an effect, but it was not done when the scan looked, so it is
// not taken in this call; for speech it vetoes the start. Only that
// channel is ended, never the one the slot last played on, which another
// slot may have taken since.
int32_t choose_channel(int32_t key, bool speech, bool& key_playing) {
    int32_t chosen = -1;
    key_playing = false;
    // E.g. channels 2 and 5 done and channel 3 playing the key: 2 and 5 lose their keys and 5 is
    // returned, while channel 3 is ended for an effect or sets key_playing for speech.
    for (int32_t ch = 0; ch <= kSharedChannelLast; ++ch) {
        if (snd::status(ch) == snd::kDone) {
            g_channel_keys[ch] = 0;
            chosen = ch;
        } else if (key != 0 && g_channel_keys[ch] == key) {
            if (speech) key_playing = true;
            else snd::end(ch);
        }
    }
    return chosen;
}

// The start comes last, after data, rate and volume. A non-zero loop sets loop count 0, which the
// header calls endless; loop 0 keeps the count init_channel left.
void start_slot_on(int32_t channel, const SampleSlot& s, bool file_image, int32_t rate, uint8_t loop,
                   int32_t volume) {
    snd::init_channel(channel);
    if (file_image) snd::set_wave_image(channel, s.data.data(), s.size);
    else snd::set_raw_data(channel, s.data.data(), s.size);
    snd::set_rate(channel, rate);
    snd::set_volume(channel, volume);
    if (loop != 0) snd::set_loop_count(channel, 0);
    snd::start(channel);
}

// Returns 1 only when a channel was found and the slot started. The slot's channel is recorded for
// stop_sample and set_sample_*, and the key is stored so the next choose_channel can match it.
// Speech always plays as raw data; only effects at kSampleFileRate play as a WAVE image.
int32_t play_on_free_channel(int32_t key, int32_t slot, int32_t rate, uint8_t loop, int32_t volume, bool speech) {
    if (!valid_slot(slot)) return 0;
    bool key_playing = false;
    const int32_t channel = choose_channel(key, speech, key_playing);
    if (key_playing || channel < 0) return 0;
    SampleSlot& s = g_sample_slots[slot];
    s.channel = channel;
    plat::trace("sample", "%d key=%d ch=%d rate=%d", slot, key, channel, rate);
    start_slot_on(channel, s, !speech && rate == kSampleFileRate, rate, loop, volume);
    g_channel_keys[channel] = key;
    return 1;
}

// Unlike start_slot_on there is no init_channel and no key or slot-channel bookkeeping; the loop
// count is set both ways, 0 for endless and 1 for one play.
void play_file_image_on(int32_t slot, int32_t channel, int32_t rate, uint8_t loop, int32_t volume) {
    const SampleSlot& s = g_sample_slots[slot];
    snd::set_wave_image(channel, s.data.data(), s.size);
    snd::set_volume(channel, volume);
    snd::set_loop_count(channel, loop != 0 ? 0 : 1);
    snd::set_rate(channel, rate);
    snd::start(channel);
}

void end_if_playing(int32_t channel) {
    if (snd::status(channel) == snd::kPlaying) snd::end(channel);
}

} // namespace

void load_sample(int32_t slot, const char* file, uint32_t offset) {
    if (!valid_slot(slot)) return;
    SampleSlot& s = g_sample_slots[slot];
    std::vector<uint8_t> data;
    // A failed read unloads the slot, so its old sound does not stay behind in place of the one
    // asked for.
    if (!read_sample_entry(slot, file, offset, data)) {
        unload_sample(slot);
        return;
    }
    // A slot loaded again gives up its old sound (no block is lost).
    s.data.swap(data);
    // size mirrors data.size(); the play functions pass both to the kit.
    s.size = static_cast<uint32_t>(s.data.size());
    s.loaded = 1;
}

void unload_sample(int32_t slot) {
    // An empty slot is left alone; otherwise the channel that was handed a pointer to the data is
    // ended before the data is freed.
    if (!valid_slot(slot) || !g_sample_slots[slot].loaded) return;
    stop_sample(slot);
    SampleSlot& s = g_sample_slots[slot];
    // Swapping with an empty vector releases the capacity, not just the size.
    std::vector<uint8_t>().swap(s.data);
    s.size = 0;
    s.loaded = 0;
}

int32_t play_sample(int32_t key, int32_t slot, int32_t rate, uint8_t loop, int32_t volume) {
    // The switch gates effects only; play_speech_sample goes around it.
    if (g_config.sound_effects == 0) return 0;
    return play_on_free_channel(key, slot, rate, loop, volume, false);
}

int32_t play_speech_sample(int32_t key, int32_t slot, int32_t rate, uint8_t loop, int32_t volume) {
    return play_on_free_channel(key, slot, rate, loop, volume, true);
}

void play_sample_on_channel(int32_t slot, int32_t channel, int32_t rate, uint8_t loop, int32_t volume) {
    // Without a device no channel ever plays: the callers that start a loop
    // when its channel is silent would start it again every frame.
    if (!valid_slot(slot) || !valid_channel(channel) || !snd::device_open()) return;
    plat::trace("sample", "%d ch=%d", slot, channel);
    start_slot_on(channel, g_sample_slots[slot], false, rate, loop, volume);
}

// Neither channel gets init_channel or a key, so choose_channel may take either once it is done.
void play_sample_file_doubled(int32_t slot, int32_t channel, int32_t rate, uint8_t loop, int32_t volume) {
    if (!valid_slot(slot) || !valid_channel(channel) || !snd::device_open()) return;
    plat::trace("sample", "%d ch=%d+%d", slot, channel, kPartnerChannel);
    play_file_image_on(slot, channel, rate, loop, volume);
    play_file_image_on(slot, kPartnerChannel, rate, loop, volume);
}

void stop_sample(int32_t slot) {
    if (!valid_slot(slot)) return;
    const int32_t channel = g_sample_slots[slot].channel;
    // Uses the channel of the slot's last start; if another slot has started there since, that
    // sound is the one ended.
    if (valid_channel(channel)) end_if_playing(channel);
}

void end_channel_playback(int32_t channel) {
    if (!valid_channel(channel)) return;
    end_if_playing(channel);
    // Channel 4 follows channel 0 in stopping as in rate and volume.
    if (channel == 0) end_if_playing(kPartnerChannel);
}

void stop_all_channels() {
    // Channel 7, the stream's, keeps running.
    for (int32_t ch = 0; ch <= kSharedChannelLast; ++ch) end_if_playing(ch);
}

int32_t is_channel_playing(int32_t channel) {
    // An out-of-range channel reads as not playing.
    return valid_channel(channel) && snd::status(channel) == snd::kPlaying ? 1 : 0;
}

void set_channel_rate(int32_t channel, int32_t value) {
    if (!valid_channel(channel)) return;
    // E.g. value 100 with offset 0 gives 100 × 450 / 100 = 450 Hz, and for channel 0 channel 4
    // gets 450 × 98 / 100 = 441 Hz. Multiplying before dividing keeps the fraction in integer
    // maths.
    const int32_t rate = (value + g_pitch_offset) * 450 / 100;
    snd::set_rate(channel, rate);
    if (channel == 0) snd::set_rate(kPartnerChannel, rate * 98 / 100);
}

void set_channel_volume(int32_t channel, int32_t volume) {
    if (!valid_channel(channel)) return;
    snd::set_volume(channel, volume);
    // Channel 4 takes the volume whichever channel is set, not only channel 0.
    snd::set_volume(kPartnerChannel, volume);
}

void set_channel_pan(int32_t channel, int32_t pan) {
    if (valid_channel(channel)) snd::set_pan(channel, pan);
}

void set_sample_rate(int32_t slot, int32_t rate) {
    if (valid_slot(slot) && valid_channel(g_sample_slots[slot].channel))
        snd::set_rate(g_sample_slots[slot].channel, rate);
}

void set_sample_volume(int32_t slot, int32_t volume) {
    if (valid_slot(slot) && valid_channel(g_sample_slots[slot].channel))
        snd::set_volume(g_sample_slots[slot].channel, volume);
}

void set_timer_rate(int32_t hz) {
    if (g_timer_handle >= 0) plat::timer_set_frequency(g_timer_handle, hz);
}

void play_element_click(const ScreenElement& e) {
    if (e.click_sample == 0) return;
    // The click sample is both key and slot, so a click still sounding from an earlier start is
    // ended. Only the low byte of click_loop is passed.
    play_sample(e.click_sample, e.click_sample, e.click_rate, static_cast<uint8_t>(e.click_loop & 0xFF),
                e.click_volume);
}

void shutdown_sound() {
    snd::shutdown();
    // The kit's shutdown releases its timers, the game's tick among them.
    g_timer_handle = -1;
}

void load_announcement(int32_t part1_offset, int32_t part2_offset) {
    // g_speech_second_pending tells the end callback whether part 2 waits; a zero part 2 offset
    // means none.
    const char* file = g_resource_files[kSpeechResourceFile];
    load_sample(kSpeechSlot1, file, static_cast<uint32_t>(part1_offset));
    if (part2_offset != 0) {
        load_sample(kSpeechSlot2, file, static_cast<uint32_t>(part2_offset));
        g_speech_second_pending = 1;
    } else {
        g_speech_second_pending = 0;
    }
}

namespace {

// One part of the two-part speech; its end runs on_end. Without a free
// channel no end will ever come; the callback is not hung on some other
// sound's channel.
void play_speech_part(int32_t slot, int32_t volume, void (*on_end)(int)) {
    // The slot is also the key, so a part does not start while some channel still plays that slot.
    if (play_speech_sample(slot, slot, kSpeechRate, 0, volume))
        snd::set_end_callback(g_sample_slots[slot].channel, on_end);
}

// At the end of part 1: part 2 when it waits (true), a little softer.
bool play_waiting_second_part(void (*on_end)(int)) {
    // Part 2 plays at 110 against part 1's 127. The flag is cleared so part 2's own end finds
    // nothing waiting and returns false.
    if (!g_speech_second_pending) return false;
    play_speech_part(kSpeechSlot2, 110, on_end);
    g_speech_second_pending = 0;
    return true;
}

} // namespace

void start_announcement() { play_speech_part(kSpeechSlot1, 127, on_announcement_part_end); }

void on_announcement_part_end(int) {
    if (play_waiting_second_part(on_announcement_part_end)) return;
    // Entries 2 .. 5 move into 1 .. 4, dropping entry 1, and the last is marked not pending. The
    // callback only sets a request; loading waits for service_announcement_queue. E.g. if only the
    // old entry 3 was pending, it is now entry 2 and 2 is stored; if none waits,
    // kSpeechUnloadOnly.
    for (int i = 1; i < kAnnouncementCount; ++i) g_announcement_queue[i] = g_announcement_queue[i + 1];
    g_announcement_queue[kAnnouncementCount].pending = 0;
    g_pending_speech = kSpeechUnloadOnly;
    for (int i = 1; i <= kAnnouncementCount; ++i) {
        if (g_announcement_queue[i].pending == 1) {
            g_pending_speech = i;
            break;
        }
    }
}

void service_announcement_queue() {
    // Every request but kSpeechNone first unloads both speech slots, so kSpeechUnloadOnly only
    // unloads. A request 1 .. 5 also loads and starts that entry and records its number in
    // g_speech_finished after the unload cleared it.
    const int32_t request = g_pending_speech;
    if (request == kSpeechNone) return;
    unload_speech_samples();
    if (request >= 1 && request <= kAnnouncementCount) {
        const AnnouncementEntry& e = g_announcement_queue[request];
        load_announcement(e.part1_offset, e.part2_offset);
        start_announcement();
        g_speech_finished = request;
    }
    g_pending_speech = kSpeechNone;
}

void unload_speech_samples() {
    for (int32_t slot : {kSpeechSlot1, kSpeechSlot2}) {
        const int32_t channel = g_sample_slots[slot].channel;
        // The callback is taken off the recorded channel first, so no later end there runs the
        // chain for speech that is gone.
        if (valid_channel(channel)) snd::set_end_callback(channel, nullptr);
        unload_sample(slot);
    }
    g_speech_second_pending = 0;
    g_speech_finished = 0;
}

void load_speech_pair(int32_t part1_offset, int32_t part2_offset) {
    // Cleared before loading; on_speech_part_end sets it to 1 once the last part ends.
    g_speech_finished = 0;
    load_announcement(part1_offset, part2_offset);
}

void start_speech_pair() { play_speech_part(kSpeechSlot1, 127, on_speech_part_end); }

void on_speech_part_end(int) {
    if (play_waiting_second_part(on_speech_part_end)) return;
    // Reached after part 1 when no part 2 waits, or after part 2.
    g_speech_finished = 1;
}

void feed_sample_stream() {
    // Nothing is read while the disk is flagged busy or no file is open. The kit's answer names
    // the free buffer, 0 or 1; any other value means none is free.
    if (g_disk_busy || g_stream_file == nullptr) return;
    const int n = snd::buffer_ready(kStreamChannel);
    if (n != 0 && n != 1) return;
    // The chunk is capped at 64 KB, and a chunk size of 0 reads nothing.
    const uint32_t chunk = std::min(g_stream_chunk_size, kMaxStreamChunk);
    if (chunk == 0) return;
    std::vector<uint8_t>& buffer = g_stream_buffers[n];
    buffer.resize(chunk);
    size_t got = std::fread(buffer.data(), 1, chunk, g_stream_file);
    // A read of 0 bytes ends the pass, and the chunk is read again from the start. E.g. a
    // 100000-byte file read in 65536-byte chunks gives 65536, then 34464, then a rewind and 65536
    // again.
    if (got == 0) {
        // The stream loops: at its end it starts over.
        std::rewind(g_stream_file);
        got = std::fread(buffer.data(), 1, chunk, g_stream_file);
    }
    // Passes the count actually read, which is short at the file's end and 0 for an empty file.
    snd::load_buffer(kStreamChannel, n, buffer.data(), static_cast<uint32_t>(got));
}
