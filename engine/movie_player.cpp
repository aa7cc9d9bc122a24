/*
 * Plays a film through a ring of four slots, each holding one record and its decoded pictures. The
 * reading loop in movie_play fills the ring, and a 25 Hz timer empties it. On every second tick
 * the picture step shows picture A with the record's palette, or picture B. After B it moves on to
 * the next ready slot and copies that record's sound into the next half of a two-half sound ring.
 * The sound kit's buffer callback hands the ring out in 80 ms chunks. All state sits in g_player
 * and g_stats: movie_init goes before movie_play, and movie_close goes after it.
 */
#include "engine/movie_player.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/movie_format.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/trace.h"

uint8_t g_movie_stop = 0;

namespace {

constexpr int kRingSlots = 4;
constexpr int kTimerHz = 25;
constexpr int kSoundChunkBytes = kMovieSoundBytes / 2;        // 1,764: 80 ms
constexpr int kSoundRingBytes = 2 * kMovieSoundBytes;         // 7,056: four chunks
// A record's 160 ms is two chunks and the ring holds two records' sound, so this is 7,056 / 1,764
// = 4.
constexpr int kSoundChunks = kSoundRingBytes / kSoundChunkBytes;

// Each slot is 43,797 + 16,000 + 2 x 64,000 = 187,797 bytes; the four live on the heap.
struct MovieSlot {
    MovieFrame record;
    uint8_t types[kMovieBlocks];
    uint8_t picture_a[kMoviePictureBytes];
    uint8_t picture_b[kMoviePictureBytes];
};

struct MoviePlayer {
    std::unique_ptr<MovieSlot[]> slots;
    std::string path;
    // read_index is the slot the reader fills next and current the slot on screen. ready counts
    // decoded slots from current on, current included, so the reader waits once it reaches four.
    int read_index = 0;
    int current = 0;
    int ready = 0;
    // 0 means picture A comes next, 1 means picture B.
    int phase = 0;
    int records_read = 0;
    int total = 0;
    // Set when picture B was shown with no later record decoded, so the same record shows again.
    bool starved = false;
    void (*frame_callback)() = nullptr;
    // Sound and timer.
    void (*picture_step)() = nullptr;
    std::unique_ptr<uint8_t[]> sound_ring;
    int chunk = 0;        // next chunk to hand to the kit
    int write_half = 0;   // half of the ring the next record's sound goes to
    bool started = false;
    bool no_driver = true;
    // -1 while no timer is registered; movie_play refuses to start then.
    int timer = -1;
    int ticks = 0;
};

MoviePlayer g_player;
MoviePlayStats g_stats;

void on_movie_timer() {
    // ticks starts at 0, so the first tick after start shows a picture, and so does every second
    // tick after it: 12.5 pictures a second, one per 80 ms chunk.
    if (g_player.started && g_player.ticks % 2 == 0 && g_player.picture_step) g_player.picture_step();
    g_player.ticks++;
}

void hand_chunk_to_kit() {
    const int slot = snd::buffer_ready(snd::kFilmChannel);
    // A negative slot means the kit has no free buffer; chunk stays where it is for the next
    // request.
    if (slot < 0) return;
    snd::load_buffer(snd::kFilmChannel, slot, g_player.sound_ring.get() + g_player.chunk * kSoundChunkBytes,
                     kSoundChunkBytes);
    // Chunks 0 and 1 are the first half of the ring and 2 and 3 the second, the halves write_half
    // alternates between.
    g_player.chunk = (g_player.chunk + 1) % kSoundChunks;
    g_stats.sound_chunks++;
}

// Each buffer the kit starts asks for the following chunk, so the chain runs on by itself.
void on_movie_buffer_start(int) {
    hand_chunk_to_kit();
    g_player.started = true;
}

// Reads and decodes the next record into the slot. False at a damaged or
// unreadable record: the film ends there.
bool movie_read_record(int slot_index) {
    MovieSlot& slot = g_player.slots[slot_index];
    // The file offset comes from the count of good records, and the slot index only from the ring;
    // records_read advances only on success.
    const int record = g_player.records_read;
    const plat::ReadResult read = plat::read_at(g_player.path, static_cast<uint64_t>(record) * kMovieRecordBytes,
                                                &slot.record, sizeof slot.record);
    const char* why = read == plat::ReadResult::Ok ? decode_movie_frame(slot.record, slot.types, slot.picture_a,
                                                                        slot.picture_b)
                                                   : "it cannot be read";
    // A failed read and a failed decode are handled alike, and the slot may be left partly
    // written.
    if (why) {
        std::fprintf(stderr, "korvanta: film %s, record %d: %s; the film ends there\n", g_player.path.c_str(),
                     record + 1, why);
        plat::trace("movie", "%s bad record %d: %s", g_player.path.c_str(), record + 1, why);
        g_stats.damaged = true;
        return false;
    }
    g_player.records_read++;
    g_stats.records_read = g_player.records_read;
    return true;
}

void show_picture_page(const uint8_t* picture, int page) {
    std::memcpy(plat::movie_page(page), picture, kMoviePictureBytes);
    plat::wait_display_active();
    plat::movie_show_page(page);
    // The post-increment tests the old count, so only the first picture records its time.
    if (g_stats.pictures_shown++ == 0) g_stats.first_picture_ns = plat::now_ns();
}

} // namespace

const MoviePlayStats& movie_play_stats() { return g_stats; }

void movie_show_next_picture() {
    if (g_player.ready <= 0) return;
    MovieSlot& slot = g_player.slots[g_player.current];
    if (g_player.phase == 0) {
        show_picture_page(slot.picture_a, 0);
        // The DAC write belongs to the start of the retrace; the emulated
        // card does not tear, and a timer callback must not wait.
        plat::set_dac(1, kMovieShownColours, slot.record.palette);
        g_player.phase = 1;
        return;
    }
    show_picture_page(slot.picture_b, 1);
    g_player.phase = 0;
    // A later record is decoded, so current moves on and the shown slot is freed for the reader;
    // the new record's sound goes into the ring half after the previous record's.
    if (g_player.ready > 1) {
        g_player.current = (g_player.current + 1) % kRingSlots;
        movie_audio_queue_chunk(g_player.slots[g_player.current].record.sound);
        g_player.ready--;
        g_player.starved = false;
    } else {
        // The reader is behind (or the film is over): the record shows again.
        g_player.starved = true;
    }
}

void movie_audio_queue_chunk(const uint8_t* sound) {
    // Without a device nothing is queued, and the pictures run on the timer alone.
    if (g_player.no_driver || !g_player.sound_ring) return;
    std::memcpy(g_player.sound_ring.get() + g_player.write_half * kMovieSoundBytes, sound, kMovieSoundBytes);
    g_player.write_half = 1 - g_player.write_half;
}

void movie_audio_start(void (*picture_step)()) {
    g_player.picture_step = picture_step;
    snd::startup();
    g_player.no_driver = !snd::open_device();
    if (!g_player.no_driver) {
        snd::init_channel(snd::kFilmChannel);
        snd::set_rate(snd::kFilmChannel, kMovieSoundRate);
        g_player.sound_ring = std::make_unique<uint8_t[]>(kSoundRingBytes);
        // 128 is the midpoint of unsigned 8-bit samples, so chunks not yet filled play as silence.
        std::memset(g_player.sound_ring.get(), 128, kSoundRingBytes);
    }
    g_player.ticks = 0;
    // The timer is registered here but started only by movie_audio_play.
    g_player.timer = plat::timer_register(on_movie_timer);
    plat::timer_set_frequency(g_player.timer, kTimerHz);
    g_player.chunk = 0;
    g_player.write_half = 0;
    g_player.started = false;
}

void movie_audio_play() {
    if (!g_player.no_driver) {
        // One chunk goes out before the callback is installed, so the kit has a buffer to start
        // and the callback chain can begin.
        hand_chunk_to_kit();
        snd::set_buffer_callback(snd::kFilmChannel, on_movie_buffer_start);
    }
    plat::timer_start(g_player.timer);
    g_player.started = true;
}

void movie_audio_stop() {
    if (!g_player.no_driver) {
        snd::set_buffer_callback(snd::kFilmChannel, nullptr);
        snd::end(snd::kFilmChannel);
    }
    if (g_player.timer >= 0) plat::timer_release(g_player.timer);
    // From here on, a movie_play without a fresh movie_init returns at once for want of a timer.
    g_player.timer = -1;
    g_player.started = false;
}

void movie_audio_shutdown() {
    if (!g_player.no_driver) snd::init_channel(snd::kFilmChannel);
    g_player.sound_ring.reset();
    snd::shutdown();
}

void movie_init() {
    movie_audio_start(movie_show_next_picture);
    g_player.frame_callback = nullptr;
    // frame_callback is cleared here, so movie_set_frame_callback must come after this call.
    g_player.slots = std::make_unique<MovieSlot[]>(kRingSlots);
}

void movie_set_frame_callback(void (*fn)()) { g_player.frame_callback = fn; }

void movie_request_stop() { g_movie_stop = 1; }

void movie_close() {
    movie_audio_shutdown();
    g_player.slots.reset();
}

void movie_play(std::string_view path) {
    g_stats = MoviePlayStats{};
    // Without movie_init there are no slots and nothing plays.
    if (!g_player.slots) return;
    if (g_player.timer < 0) {
        // Without its timer nothing would ever show a picture or end the wait.
        std::fprintf(stderr, "korvanta: no timer is free for the film\n");
        return;
    }
    // Colours the films never load stay black.
    const uint8_t black[8 * 3] = {};
    // This blacks colour 0 and the seven colours 249..255; the 24-byte array covers the larger of
    // the two calls.
    plat::set_dac(0, 1, black);
    plat::set_dac(kMovieShownColours + 1, 255 - kMovieShownColours, black);

    g_player.path = std::string(path);
    const int64_t size = plat::file_size(path);
    if (size < 0) {
        std::fprintf(stderr, "korvanta: film %.*s is missing\n", static_cast<int>(path.size()), path.data());
        plat::trace("movie", "%.*s missing", static_cast<int>(path.size()), path.data());
        return;
    }
    // Only whole records count: a trailing partial record is ignored, and a file shorter than one
    // record gives 0, which returns below.
    g_player.total = static_cast<int>(size / kMovieRecordBytes);
    g_stats.records_total = g_player.total;
    g_player.read_index = 0;
    g_player.current = 0;
    g_player.ready = 0;
    g_player.records_read = 0;
    g_player.starved = false;

    // Up to four records ahead; a short film plays what it has.
    bool more = true;
    // Slots 0..3 are filled in order. A failed read ends the preload and, through more, skips the
    // reading loop, but the records already decoded still play.
    while (g_player.ready < kRingSlots && g_player.ready < g_player.total) {
        if (!movie_read_record(g_player.read_index)) {
            more = false;
            break;
        }
        g_player.read_index = (g_player.read_index + 1) % kRingSlots;
        g_player.ready++;
    }
    if (g_player.ready == 0) return;

    // Picture A of slot 0 is shown here before the timer starts, so the timer's first tick shows
    // picture B.
    g_player.phase = 0;
    movie_audio_queue_chunk(g_player.slots[0].record.sound);
    movie_show_next_picture();
    movie_audio_play();
    // Cleared only now, so a stop requested before the film started is dropped.
    g_movie_stop = 0;

    // The frame callback runs once per record read, about every 160 ms once the ring is full.
    while (more && g_player.records_read < g_player.total && !g_movie_stop) {
        if (g_player.frame_callback) g_player.frame_callback();
        if (g_movie_stop) break;
        while (g_player.ready >= kRingSlots) plat::pump();
        // A damaged record ends reading, but the wait below still shows everything already
        // decoded.
        if (!movie_read_record(g_player.read_index)) break;
        g_player.read_index = (g_player.read_index + 1) % kRingSlots;
        g_player.ready++;
    }
    g_stats.stopped = g_movie_stop != 0;
    // starved may still be set from an earlier lag, so it is cleared before waiting for the last
    // record's picture B.
    if (!g_movie_stop) {
        // Show the decoded records to the end: the timer sets the starved
        // flag after the last record's second picture.
        g_player.starved = false;
        while (!g_player.starved) plat::pump();
    }
    movie_audio_stop();
    g_stats.end_ns = plat::now_ns();
}
