// Sound effects: the sample slots loaded from the resource files, the eight
// channels of the sound kit (platform/sound.h) and the wrappers through
// which screens, element behaviours and the race view start, stop and shape
// sounds; the two-part announcement chain on slots 25 and 26 and the
// stream feed of channel 7.
//
// Channels 0 .. 6 are shared by play_sample and play_speech_sample; channel
// 7 belongs to the stream feed. The race view addresses channels 0 .. 4 by
// number; channel 4 is the partner of channel 0 and follows it in rate,
// volume and stop. The kit's end-of-sample callbacks run on the game thread
// at pump points.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/screen_element.h"

// One loaded sound: 8-bit unsigned mono PCM, or a whole WAVE image for the
// engine loops.
struct SampleSlot {
    uint32_t size;
    int32_t channel;   // channel of its last start through play_sample / play_speech_sample
    int32_t loaded;
    std::vector<uint8_t> data;
};

constexpr int kSampleSlotMax = 39;        // slots 1 .. 39; entry 0 is never used
constexpr int kSoundChannelCount = 8;
constexpr int kSharedChannelLast = 6;     // play_sample chooses among 0 .. 6
constexpr int kStreamChannel = 7;
constexpr int kPartnerChannel = 4;        // follows channel 0

// The rate that marks a slot holding a whole sound file image.
constexpr int32_t kSampleFileRate = 57000;
// Largest sample entry load_sample accepts (slot 11 is about 2.6 MB).
constexpr uint32_t kMaxSampleBytes = 16u * 1024 * 1024;

// Slots of the two announcement parts.
constexpr int32_t kSpeechSlot1 = 25;
constexpr int32_t kSpeechSlot2 = 26;
constexpr int32_t kSpeechRate = 22000;
// g_pending_speech: nothing to serve, or only unload.
constexpr int32_t kSpeechNone = 0;
constexpr int32_t kSpeechUnloadOnly = 255;

extern SampleSlot g_sample_slots[kSampleSlotMax + 1];
// The key (the caller's tag, in practice the slot) last started on each
// channel by play_sample or play_speech_sample; 0 = none.
extern int32_t g_channel_keys[kSoundChannelCount];
// Added to every value passed to set_channel_rate; the race view writes it.
extern int32_t g_pitch_offset;

// The kit's periodic timer of the game (the 100 Hz tick); -1 = none.
extern int32_t g_timer_handle;

struct AnnouncementEntry {
    int32_t part1_offset;
    int32_t part2_offset;   // 0 = no second part
    int32_t pending;        // 1 = waiting to be played
};
constexpr int kAnnouncementCount = 5;
extern AnnouncementEntry g_announcement_queue[kAnnouncementCount + 1];   // entries 1 .. 5
// 0 nothing to do, 255 unload only, n = play entry n (served by the frame housekeeping).
extern int32_t g_pending_speech;
extern int32_t g_speech_second_pending;   // 1 while part 2 waits
extern int32_t g_speech_finished;

// The stream of channel 7: a looping sound read chunk by chunk from an open
// file into two buffers. Nothing opens it yet.
constexpr uint32_t kMaxStreamChunk = 64 * 1024;
extern std::FILE* g_stream_file;
extern uint32_t g_stream_chunk_size;
extern int32_t g_disk_busy;

// Loads the sized entry at offset into the slot (replacing what it held).
// A missing file or a bad entry is reported once on stderr and leaves the
// slot unloaded: the game goes on without that sound.
void load_sample(int32_t slot, const char* file, uint32_t offset);
void unload_sample(int32_t slot);

// Effects of screens and behaviours: plays the slot on the highest channel
// of 0 .. 6 that was done when the scan looked, and ends a channel still
// playing the same key (that one is free only for the next call). Rate
// kSampleFileRate plays the slot as a WAVE image; loop not 0 = endless.
// 1 started, 0 not (sound effects off, or no channel was done).
int32_t play_sample(int32_t key, int32_t slot, int32_t rate, uint8_t loop, int32_t volume);
// Speech: plays whatever the sound-effects switch says, and does not start
// while a channel still plays the same key.
int32_t play_speech_sample(int32_t key, int32_t slot, int32_t rate, uint8_t loop, int32_t volume);
// Raw 8-bit mono on a given channel; keys and the slot's channel stay.
// Both channel plays do nothing while no sound device is open.
void play_sample_on_channel(int32_t slot, int32_t channel, int32_t rate, uint8_t loop, int32_t volume);
// The slot as a WAVE image on the channel and on channel 4.
void play_sample_file_doubled(int32_t slot, int32_t channel, int32_t rate, uint8_t loop, int32_t volume);

void stop_sample(int32_t slot);
// Channel 0 takes channel 4 along.
void end_channel_playback(int32_t channel);
void stop_all_channels();
int32_t is_channel_playing(int32_t channel);

// Rate = (value + g_pitch_offset) x 450 / 100 Hz; channel 0 sets
// channel 4 to 98 % of it.
void set_channel_rate(int32_t channel, int32_t value);
// Sets the channel and channel 4.
void set_channel_volume(int32_t channel, int32_t volume);
void set_channel_pan(int32_t channel, int32_t pan);
void set_sample_rate(int32_t slot, int32_t rate);
void set_sample_volume(int32_t slot, int32_t volume);
void set_timer_rate(int32_t hz);

// The element's click sound, when it has one.
void play_element_click(const ScreenElement& e);
void shutdown_sound();

// The announcement chain.
void load_announcement(int32_t part1_offset, int32_t part2_offset);
void start_announcement();
void on_announcement_part_end(int channel);
void service_announcement_queue();
void unload_speech_samples();

// The same two-part speech without the queue.
void load_speech_pair(int32_t part1_offset, int32_t part2_offset);
void start_speech_pair();
void on_speech_part_end(int channel);

// Refills channel 7 from g_stream_file when the kit has a buffer free.
void feed_sample_stream();
