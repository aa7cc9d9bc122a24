/*
 * Turns a folder of TRACKnn.WAV files into a CD track table and plays sector ranges from it. play
 * reads the chosen PCM into g_disc and hands it to the mixer as a voice, which mix_music drains on
 * the device thread; with no sound output running, a scheduled event ends the play at the time it
 * would have ended. Every change to the play state happens under the audio mutex, and the play
 * counter ties each end event to the play that queued it, so finish ignores ends that arrive after
 * a stop or a newer play. halt passes the sound memory out so it is freed after the lock is
 * released.
 */
#include "platform/cd_audio.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/sound_card.h"
#include "platform/trace.h"
#include "platform/wave.h"

namespace cdda {

namespace {

// What one play may read into memory: about 25 minutes of CD-quality sound.
constexpr uint64_t kMaxPlayBytes = 256ull * 1024 * 1024;

// A bad file keeps present set but gets an all-default format, so its rate of 0 gives it a length
// of 0 sectors in open_disc.
struct TrackFile {
    bool present = false;
    std::string dos;
    plat::WaveFormat format;
};

struct Disc {
    bool available = false;
    TrackTable table;
    TrackFile files[kMaxTrack + 1];
    // The play; guarded by the audio lock.
    int level = 31;
    bool playing = false;     // what status() reports
    bool active = false;      // the mixer reads the voice
    // Bumped by every play and halt; finish acts only when its id still matches, so a late
    // MusicEnd or timed end of an earlier play does nothing.
    uint32_t play = 0;
    int track = 0;
    std::vector<uint8_t> pcm;
    plat::Voice voice;
    // Handle from schedule_at for the headless end, or -1 when none is pending.
    int end_event = -1;
};

Disc g_disc;

using Lock = std::lock_guard<std::mutex>;

// "TRACKnn.WAV" -> nn, or 0.
int track_number(const std::string& name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // At least ten characters are needed: "TRACK", one digit and ".WAV". For example, "track7.wav"
    // becomes "TRACK7.WAV" with digits "7", which gives 7, while "TRACK100.WAV" has three digits
    // and gives 0.
    if (n.size() < 10 || n.compare(0, 5, "TRACK") != 0 || n.compare(n.size() - 4, 4, ".WAV") != 0) return 0;
    std::string digits = n.substr(5, n.size() - 9);
    if (digits.empty() || digits.size() > 2) return 0;
    int v = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= kMaxTrack ? v : 0;
}

bool read_track_header(const std::string& dos, plat::WaveFormat& format, std::string& error) {
    int64_t size = plat::file_size(dos);
    if (size < 0) {
        error = "cannot be read";
        return false;
    }
    std::vector<uint8_t> head(static_cast<size_t>(std::min<int64_t>(size, plat::kMaxWaveHeader)));
    if (plat::read_at(dos, 0, head.data(), head.size()) != plat::ReadResult::Ok) {
        error = "cannot be read";
        return false;
    }
    return plat::parse_wave(head.data(), head.size(), static_cast<uint64_t>(size), format, error);
}

int32_t length_in_sectors(const plat::WaveFormat& f) {
    // Rounds up to whole sectors. At 44100 Hz, 44100 frames give 75 sectors, and 44101 frames give
    // 76.
    uint64_t sectors = (f.frames() * kSectorsPerSecond + f.rate - 1) / f.rate;
    // Capped so that a full disc of tracks and gaps still counts its sectors
    // in 32 bits (the cap is over 79 hours a track).
    constexpr uint64_t kMaxTrackSectors = (0x7FFFFFFF - (kMaxTrack + 1) * kGapSectors) / (kMaxTrack + 1);
    return static_cast<int32_t>(std::min<uint64_t>(sectors, kMaxTrackSectors));
}

void cancel_end() {
    if (g_disc.end_event >= 0) plat::cancel_scheduled(g_disc.end_event);
    g_disc.end_event = -1;
}

// Ends the play; the sound memory goes to `drop` to be freed outside the lock.
void halt(std::vector<uint8_t>& drop) {
    cancel_end();
    g_disc.playing = false;
    g_disc.active = false;
    // Bumping the counter stops any end already queued for this play from finishing a later one.
    g_disc.play++;
    drop.swap(g_disc.pcm);
}

void finish(uint32_t play) {
    std::vector<uint8_t> drop;
    Lock lock(plat::audio_mutex());
    if (g_disc.play != play || !g_disc.playing) return;
    // The scheduled event that called this has already run, so there is nothing left for halt to
    // cancel.
    g_disc.end_event = -1;
    plat::trace("music", "done track=%d", g_disc.track);
    halt(drop);
}

// For example, kErrorSectorNotFound gives 0x8000 | 0x0100 | 0x08 = 0x8108.
uint16_t error_status(uint16_t code) { return static_cast<uint16_t>(kStatusError | kStatusDone | code); }

} // namespace

bool open_disc(std::string_view folder) {
    close_disc();
    std::string dir(folder);
    for (const auto& p : plat::list_matching(dir + "\\TRACK*.WAV")) {
        std::string name = p.filename().string();
        int t = track_number(name);
        // Names that map to the same number, such as TRACK1.WAV and TRACK01.WAV, keep whichever is
        // listed first.
        if (!t || g_disc.files[t].present) continue;
        TrackFile& f = g_disc.files[t];
        f.dos = dir + "\\" + name;
        std::string error;
        if (!read_track_header(f.dos, f.format, error) || f.format.frames() == 0) {
            if (error.empty()) error = "holds no sound";
            std::fprintf(stderr, "korvanta: music track %s: %s; it stays silent\n", f.dos.c_str(), error.c_str());
            plat::trace("music", "bad-track %s %s", f.dos.c_str(), error.c_str());
            f.format = plat::WaveFormat{};
        }
        f.present = true;
        if (!g_disc.table.first || t < g_disc.table.first) g_disc.table.first = t;
        g_disc.table.last = std::max(g_disc.table.last, t);
    }
    TrackTable& tt = g_disc.table;
    if (!tt.first) return false;
    int32_t at = 0;
    // The first track found starts at sector 0, and missing numbers become empty tracks that still
    // get a gap. With track 1 at 750 sectors, track 2 absent and track 3 present, the starts are
    // 0, 900 and 1050.
    for (int t = tt.first; t <= tt.last; ++t) {
        const TrackFile& f = g_disc.files[t];
        tt.start[t] = at;
        tt.length[t] = f.format.rate ? length_in_sectors(f.format) : 0;
        tt.control[t] = 0;
        at += tt.length[t];
        if (t < tt.last) at += kGapSectors;
    }
    tt.lead_out = at;
    tt.start[tt.last + 1] = at;
    g_disc.available = true;
    plat::trace("music", "disc tracks=%d-%d lead-out=%d", tt.first, tt.last, tt.lead_out);
    return true;
}

void close_disc() {
    std::vector<uint8_t> drop;
    Lock lock(plat::audio_mutex());
    halt(drop);
    // The play counter and volume survive the reset, so ends from an earlier play stay stale and
    // the drive level is kept.
    uint32_t play = g_disc.play;
    int level = g_disc.level;
    g_disc.table = TrackTable{};
    for (TrackFile& f : g_disc.files) f = TrackFile{};
    g_disc.available = false;
    g_disc.play = play;
    g_disc.level = level;
}

bool available() { return g_disc.available; }

const TrackTable& track_table() { return g_disc.table; }

uint32_t sector_to_msf(int32_t sector) {
    // The 150-sector offset makes sector 0 read 0:02:00. Sector 1000 gives s=1150, which is frame
    // 25, second 15, minute 0. Sectors below -150 clamp to 0, and minutes are capped at 255.
    int64_t s = static_cast<int64_t>(sector) + kGapSectors;
    if (s < 0) s = 0;
    uint32_t frame = static_cast<uint32_t>(s % kSectorsPerSecond);
    uint32_t second = static_cast<uint32_t>(s / kSectorsPerSecond % 60);
    uint32_t minute = static_cast<uint32_t>(std::min<int64_t>(s / kSectorsPerSecond / 60, 255));
    return minute << 16 | second << 8 | frame;
}

uint16_t play(int32_t start_sector, int32_t count) {
    if (!g_disc.available) return error_status(kErrorNotReady);
    // Stopping comes before the range checks, so even a rejected request ends what was playing.
    stop();
    const TrackTable& tt = g_disc.table;
    if (start_sector < 0 || start_sector >= tt.lead_out) return error_status(kErrorSectorNotFound);
    int t = tt.first;
    while (t < tt.last && start_sector >= tt.start[t + 1]) ++t;
    const plat::WaveFormat& f = g_disc.files[t].format;
    // Frames of the file to play: from the sector's offset, count sectors,
    // but not past the file's end (nothing when the sector is in a gap).
    uint64_t offset = static_cast<uint64_t>(start_sector - tt.start[t]) * f.rate / kSectorsPerSecond;
    uint64_t want = count > 0 ? static_cast<uint64_t>(count) * f.rate / kSectorsPerSecond : 0;
    uint64_t frames = f.frames();
    uint64_t from = std::min(offset, frames);
    uint64_t to = std::min(frames, from + want);
    plat::trace("music", "play track=%d sector=%d count=%d", t, start_sector, count);
    // An empty range reports done without busy, so nothing plays.
    if (to <= from) return kStatusDone;

    std::vector<uint8_t> pcm;
    // The file is read before the lock is taken, so the mixer is not held up by disk reads.
    bool mixed = plat::audio_output_running();
    if (mixed) {
        uint64_t bytes = (to - from) * f.frame_bytes();
        // Caps the loaded sound. At 4 bytes a frame, that is at most 67108864 frames.
        if (bytes > kMaxPlayBytes) {
            to = from + kMaxPlayBytes / f.frame_bytes();
            bytes = (to - from) * f.frame_bytes();
        }
        pcm.resize(static_cast<size_t>(bytes));
        if (plat::read_at(g_disc.files[t].dos, f.data_offset + from * f.frame_bytes(), pcm.data(), pcm.size()) !=
            plat::ReadResult::Ok) {
            std::fprintf(stderr, "korvanta: music track %s cannot be read\n", g_disc.files[t].dos.c_str());
            return error_status(kErrorGeneral);
        }
    }
    Lock lock(plat::audio_mutex());
    g_disc.play++;
    g_disc.track = t;
    g_disc.playing = true;
    if (mixed) {
        g_disc.pcm.swap(pcm);
        g_disc.voice = plat::Voice{};
        g_disc.voice.data = g_disc.pcm.data();
        // The voice counts frames in 32 bits, so the length is clamped to fit.
        g_disc.voice.frames = static_cast<uint32_t>(std::min<uint64_t>(to - from, 0xFFFFFFFFu));
        g_disc.voice.bits = f.bits;
        g_disc.voice.channels = f.channels;
        plat::voice_set_rate(g_disc.voice, f.rate);
        g_disc.active = true;
    } else {
        // No output mixes the music: it ends when it would have ended.
        unsigned __int128 ns = static_cast<unsigned __int128>(to - from) * plat::kNsPerSecond;
        int64_t length = static_cast<int64_t>((ns + f.rate - 1) / f.rate);
        // The captured id lets finish recognise whether this play is still current when the event
        // fires.
        uint32_t id = g_disc.play;
        g_disc.end_event = plat::schedule_at(plat::now_ns() + length, [id] { finish(id); });
    }
    return kStatusDone | kStatusBusy;
}

uint16_t stop() {
    if (!g_disc.available) return error_status(kErrorNotReady);
    std::vector<uint8_t> drop;
    Lock lock(plat::audio_mutex());
    if (g_disc.playing) plat::trace("music", "stop track=%d", g_disc.track);
    halt(drop);
    return kStatusDone;
}

uint16_t status() {
    if (!g_disc.available) return error_status(kErrorNotReady);
    Lock lock(plat::audio_mutex());
    return g_disc.playing ? kStatusDone | kStatusBusy : kStatusDone;
}

void set_volume(int level) {
    Lock lock(plat::audio_mutex());
    g_disc.level = std::clamp(level, 0, 31);
}

int volume() { return g_disc.level; }

} // namespace cdda

namespace plat {

// Device thread, lock held.
void mix_music(int32_t* acc, int n) {
    cdda::Disc& d = cdda::g_disc;
    if (!d.active) return;
    // The drive's own volume, then the card's CD input.
    const int64_t drive = static_cast<int64_t>(d.level) * 65536 / 31;
    const card::Gains g = card::gains();
    const int32_t left = static_cast<int32_t>(drive * g.cd_left >> 16);
    const int32_t right = static_cast<int32_t>(drive * g.cd_right >> 16);
    mix_voice(d.voice, acc, n, left, right, d.voice.frames, false);
    // Past the last frame, the voice stops being mixed and a MusicEnd event carrying the play id
    // is queued. music_event later calls finish on the game's side.
    if (voice_frame(d.voice) >= d.voice.frames) {
        d.active = false;
        queue_audio_event({AudioEventKind::MusicEnd, 0, d.play});
    }
}

void music_event(const AudioEvent& e) { cdda::finish(e.play); }

void reset_music_disc() {
    std::lock_guard<std::mutex> lock(audio_mutex());
    // This resets everything, including the play counter, level and track table, under the same
    // lock the mixer holds.
    cdda::g_disc = cdda::Disc{};
}

} // namespace plat
