/*
 * Plays CD music by filling a request block that deliver_cd_request answers from the platform's
 * track-file drive, and sets the CD input level on the sound card's mixer. All state lives in one
 * record reached through reference globals, so reset_cd_audio_record restores every word at once.
 * read_cd_disc_info comes first: it opens the drive or sets g_cd_audio_off, and it fixes the track
 * range that read_cd_track_table fills with start sectors. play_cd_track, stop_cd_audio and
 * replay_cd_track_when_done then work from that table and g_cd_track. Mixer writes rely on
 * detect_mixer_type to set the port base and register layout.
 */
#include "engine/cd_audio.h"

#include <algorithm>
#include <cstring>

#include "engine/settings.h"
#include "platform/cd_audio.h"
#include "platform/files.h"
#include "platform/sound_card.h"
#include "platform/trace.h"

namespace {

struct CdAudioWords {
    int32_t cd_drive = 0;
    char cd_root[64] = "";
    int32_t cd_audio_off = 0;
    CdRequestHeader cd_request = {};
    uint8_t cd_disc_info[7] = {};
    uint8_t cd_track_info[kCdTrackSlots][7] = {};
    int32_t cd_track_start[kCdTrackSlots] = {};
    uint8_t cd_track_control[kCdTrackSlots] = {};
    uint32_t cd_lead_out = 0;
    int32_t cd_track_count = 0;
    int32_t cd_first_track = 0;
    int32_t cd_last_track = 0;
    int32_t cd_track = 0;
    // Starts at kCdMusicPeriod, so a reset brings back the ordinary period.
    int32_t cd_music_period = kCdMusicPeriod;
    uint16_t mixer_base = 0;
    uint16_t mixer_type = 0;
};
CdAudioWords g_cd_audio_record;

} // namespace

// Each reference is bound once to a field of the record. reset_cd_audio_record assigns to that
// same object, so the references stay valid across resets.
int32_t& g_cd_drive = g_cd_audio_record.cd_drive;
char (&g_cd_root)[64] = g_cd_audio_record.cd_root;
int32_t& g_cd_audio_off = g_cd_audio_record.cd_audio_off;
CdRequestHeader& g_cd_request = g_cd_audio_record.cd_request;
uint8_t (&g_cd_disc_info)[7] = g_cd_audio_record.cd_disc_info;
uint8_t (&g_cd_track_info)[kCdTrackSlots][7] = g_cd_audio_record.cd_track_info;
int32_t (&g_cd_track_start)[kCdTrackSlots] = g_cd_audio_record.cd_track_start;
uint8_t (&g_cd_track_control)[kCdTrackSlots] = g_cd_audio_record.cd_track_control;
uint32_t& g_cd_lead_out = g_cd_audio_record.cd_lead_out;
int32_t& g_cd_track_count = g_cd_audio_record.cd_track_count;
int32_t& g_cd_first_track = g_cd_audio_record.cd_first_track;
int32_t& g_cd_last_track = g_cd_audio_record.cd_last_track;
int32_t& g_cd_track = g_cd_audio_record.cd_track;
int32_t& g_cd_music_period = g_cd_audio_record.cd_music_period;
uint16_t& g_mixer_base = g_cd_audio_record.mixer_base;
uint16_t& g_mixer_type = g_cd_audio_record.mixer_type;





namespace {

// Size of an input-control transfer block: a code byte and its answer.
constexpr int kTransferBytes = 7;
constexpr int kDiscInfoTries = 10;
constexpr int32_t kUnplayedTail = 10;   // sectors left out at a track's end
// Sent back for unknown codes or tracks; it has bit 15 set, which read_cd_track_table tests.
constexpr uint16_t kErrorUnknownTrack = 0x8108;
constexpr int32_t kDspPolls = 65536;
constexpr int32_t kCdLevelMax = 31;
// The CD-input registers of the three mixer types.
constexpr uint8_t kCdRegisterType1 = 0x08;
constexpr uint8_t kCdRegisterType2 = 0x28;
constexpr uint8_t kCdRegisterLeft = 0x36;
constexpr uint8_t kCdRegisterRight = 0x37;

uint32_t le32(const uint8_t* p) { return static_cast<uint32_t>(plat::get_le32(p)); }

// The drive's answer to an input-control block: the block filled in, the
// status word of the request (busy while music plays).
uint16_t answer_input_control(uint8_t* block) {
    // The status is taken before any answer is built, so a disc or track query made while music
    // plays is filled in but carries the busy word rather than idle.
    const uint16_t status = cdda::status();
    // Without an open drive, the block is left as it came and only the status returns.
    if (!cdda::available()) return status;
    const cdda::TrackTable& table = cdda::track_table();
    switch (block[0]) {
    case kCdDeviceStatus:
        std::memset(block + 1, 0, 4);
        return status;
    case kCdDiscInfo:
        block[1] = static_cast<uint8_t>(table.first);
        block[2] = static_cast<uint8_t>(table.last);
        // The lead-out is stored as a packed minute/second/frame address; msf_to_sector turns it
        // back into a sector.
        plat::put_le32(block + 3, static_cast<int32_t>(cdda::sector_to_msf(table.lead_out)));
        return status;
    case kCdTrackInfo: {
        const int t = block[1];
        // A track outside first .. last gets the error word and leaves the block unchanged.
        if (t < table.first || t > table.last) return kErrorUnknownTrack;
        plat::put_le32(block + 2, static_cast<int32_t>(cdda::sector_to_msf(table.start[t])));
        block[6] = table.control[t];
        return status;
    }
    default:
        return kErrorUnknownTrack;
    }
}

// The driver: reads the request block and answers in its status word.
void deliver_cd_request(uint8_t* transfer) {
    CdRequestHeader& r = g_cd_request;
    uint16_t status = 0;
    // Play and stop take their sectors from the request's address and count fields; any other
    // command is answered as input control on the transfer block.
    switch (r.command) {
    case kCdPlayAudio:
        status = cdda::play(plat::get_le32(r.address), plat::get_le32(r.count));
        break;
    case kCdStopAudio:
        status = cdda::stop();
        break;
    default:
        status = answer_input_control(transfer);
        break;
    }
    plat::put_le16(r.status, status);
}

uint16_t send_request(uint8_t command, uint8_t* transfer, uint32_t address, uint32_t length) {
    CdRequestHeader& r = g_cd_request;
    // Every field but reserved is rewritten, so play sectors or an old status never carry over
    // into the next request.
    r.length = 13;
    r.subunit = 0;
    r.command = command;
    plat::put_le16(r.status, 0);
    r.media = 0;
    plat::put_le32(r.address, static_cast<int32_t>(address));
    plat::put_le32(r.count, static_cast<int32_t>(length));
    plat::put_le32(r.zero, 0);
    deliver_cd_request(transfer);
    return plat::get_le16(r.status);
}

// t >= 1 also keeps out the disc-less case, where first and last are both 0.
bool track_in_table(int32_t t) { return t >= g_cd_first_track && t <= g_cd_last_track && t >= 1; }

uint16_t mixer_port(uint16_t offset) { return static_cast<uint16_t>(g_mixer_base + offset); }

} // namespace

uint16_t send_cd_request(uint8_t command, void* data, uint32_t length) {
    uint8_t transfer[16] = {};
    // The caller's 7 bytes are copied into a 16-byte local; the answer is written there, then the
    // 7 bytes are copied back.
    std::memcpy(transfer, data, kTransferBytes);
    const uint16_t status = send_request(command, transfer, 0, length);
    std::memcpy(data, transfer, kTransferBytes);
    return status;
}

uint16_t send_cd_request(uint8_t command, uint32_t first_sector, uint32_t count) {
    // With no transfer block, this form suits play and stop, which read only the request's sector
    // fields.
    return send_request(command, nullptr, first_sector, count);
}

int32_t msf_to_sector(uint32_t packed) {
    const int32_t minute = static_cast<int32_t>(packed >> 16 & 0xFF);
    const int32_t second = static_cast<int32_t>(packed >> 8 & 0xFF);
    const int32_t frame = static_cast<int32_t>(packed & 0xFF);
    // For example, 00:02:00 gives (0 * 60 + 2) * 75 + 0 - 150 = 0, the first sector; 01:00:05
    // gives 4500 + 5 - 150 = 4355.
    return (minute * 60 + second) * 75 + frame - 150;
}

uint16_t read_cd_disc_info() {
    if (g_cd_audio_off) return 0;
    if (!cdda::available() && !cdda::open_disc(kCdTrackFolder)) {
        g_cd_audio_off = 1;
        plat::trace("music", "off no tracks");
        return 0;
    }
    uint16_t status = 0;
    // Up to 10 tries, stopping at the first idle answer. The block is cleared each time so a
    // failed try leaves no old numbers.
    for (int i = 0; i < kDiscInfoTries; ++i) {
        std::memset(g_cd_disc_info, 0, sizeof g_cd_disc_info);
        g_cd_disc_info[0] = kCdDiscInfo;
        status = send_cd_request(kCdInputControl, g_cd_disc_info, kTransferBytes);
        g_cd_lead_out = le32(g_cd_disc_info + 3);
        g_cd_track_count = g_cd_disc_info[2] - g_cd_disc_info[1] + 1;
        if (status == kCdStatusIdle) break;
    }
    g_cd_first_track = g_cd_disc_info[1];
    g_cd_last_track = g_cd_disc_info[2];
    // Without a sound answer there is no table to play from; tracks past 48
    // have no room in it.
    if (status != kCdStatusIdle || g_cd_first_track < 1 || g_cd_first_track > g_cd_last_track ||
        g_cd_first_track > kCdTrackMax) {
        g_cd_audio_off = 1;
        g_cd_first_track = g_cd_last_track = g_cd_track_count = 0;
        plat::trace("music", "off disc status=0x%04X", status);
        return status;
    }
    // Only tracks 1 .. 48 are kept, while g_cd_disc_info[2] and g_cd_track_count still reflect the
    // disc's true last track.
    if (g_cd_last_track > kCdTrackMax) g_cd_last_track = kCdTrackMax;
    return status;
}

void read_cd_track_table() {
    if (g_cd_audio_off) return;
    for (int32_t t = g_cd_first_track; t <= g_cd_last_track; ++t) {
        // Each track's 7-byte answer stays in its own slot, indexed by track number.
        uint8_t* block = g_cd_track_info[t];
        std::memset(block, 0, kTransferBytes);
        block[0] = kCdTrackInfo;
        block[1] = static_cast<uint8_t>(t);
        send_cd_request(kCdInputControl, block, kTransferBytes);
        g_cd_track_control[t] = block[6];
        g_cd_track_start[t] = msf_to_sector(le32(block + 2));
    }
    // The end of the last track in the table: the lead-out, or the start of
    // the first track that did not fit in it.
    const int32_t next = g_cd_last_track + 1;
    uint32_t end = g_cd_lead_out;
    if (g_cd_disc_info[2] > g_cd_last_track) {
        uint8_t block[kTransferBytes] = {kCdTrackInfo, static_cast<uint8_t>(next)};
        // When the disc has tracks beyond the table, the next track's start ends the last kept
        // one; if that request sets bit 15, the lead-out is kept instead.
        if ((send_cd_request(kCdInputControl, block, kTransferBytes) & 0x8000) == 0) end = le32(block + 2);
    }
    // next is at most 49, the last of the 50 slots, because the last track is held to 48.
    g_cd_track_start[next] = msf_to_sector(end);
}

void play_cd_track(int32_t track) {
    // Track 0 and the track already chosen return at once, so asking again for the same track
    // never restarts it.
    if (g_cd_audio_off || track == 0 || track == g_cd_track) return;
    // The screen's choice is traced; the drive traces what it plays.
    plat::trace("music", "%d", track);
    // With CD music off in the settings, the choice is still remembered but nothing is sent to the
    // drive.
    if (g_config.cd_music == 0) {
        g_cd_track = track;
        return;
    }
    if (g_cd_track != 0) stop_cd_audio();
    g_cd_track = track;
    // g_cd_track is set before the table check, so a track outside the table still becomes the
    // chosen one, and later calls with it return early.
    if (!track_in_table(track)) return;
    const int32_t start = g_cd_track_start[track];
    // The next slot's start bounds the track: starts of 0 and 20000 give 20000 - 0 - 10 = 19990
    // sectors.
    const int32_t count = g_cd_track_start[track + 1] - start - kUnplayedTail;
    send_cd_request(kCdPlayAudio, static_cast<uint32_t>(start), static_cast<uint32_t>(count));
}

uint16_t stop_cd_audio() {
    if (g_cd_audio_off) return 0;
    plat::trace_mark("music-stop");
    return send_cd_request(kCdStopAudio, 0u, 0u);
}

uint16_t get_cd_device_status() {
    if (g_cd_audio_off) return 0;
    uint8_t block[kTransferBytes] = {kCdDeviceStatus};
    return send_cd_request(kCdInputControl, block, kTransferBytes);
}

void replay_cd_track_when_done() {
    // Only the exact idle word 0x0100 triggers a replay; a busy or error word leaves things as
    // they are.
    if (g_cd_audio_off || get_cd_device_status() != kCdStatusIdle) return;
    const int32_t track = g_cd_track;
    // Setting 255 first makes the wanted track differ from the chosen one, so play_cd_track does
    // not return early and the track starts again.
    g_cd_track = kCdReplayTrack;
    stop_cd_audio();
    play_cd_track(track);
}

int32_t cd_track_position_sector(int32_t track, int32_t minutes, int32_t seconds, int32_t frames) {
    if (g_cd_audio_off || track < 1 || track > kCdTrackMax) return 0;
    uint8_t block[kTransferBytes] = {kCdTrackInfo, static_cast<uint8_t>(track)};
    send_cd_request(kCdInputControl, block, kTransferBytes);
    // The start comes from a fresh track request, plus the offset: 1 minute, 2 seconds and 3
    // frames add (60 + 2) * 75 + 3 = 4653 sectors.
    return msf_to_sector(le32(block + 2)) + (minutes * 60 + seconds) * 75 + frames;
}

int32_t dsp_write(uint8_t value) {
    for (int32_t i = 0; i < kDspPolls; ++i) {
        // Bit 7 clear on the command port means the DSP can take a byte; the port is checked up to
        // kDspPolls times.
        if ((card::read_port(mixer_port(card::kDspCommandPort)) & 0x80) == 0) {
            card::write_port(mixer_port(card::kDspCommandPort), value);
            return 1;
        }
    }
    return 0;
}

int32_t dsp_read(uint8_t& value) {
    for (int32_t i = 0; i < kDspPolls; ++i) {
        // Bit 7 set on the read-status port means a byte is waiting on the data port.
        if (card::read_port(mixer_port(card::kDspReadStatusPort)) & 0x80) {
            value = card::read_port(mixer_port(card::kDspDataPort));
            return 1;
        }
    }
    return 0;
}

int32_t read_dsp_version() {
    uint8_t major = 0, minor = 0;
    // The version command is followed by two reads: 3.02 comes back as 3 and 2, giving 3 * 256 + 2
    // = 770.
    if (!dsp_write(card::kDspVersionCommand) || !dsp_read(major) || !dsp_read(minor)) return -1;
    return major * 256 + minor;
}

// For example, 770 (0x302) is type 2, while -1, meaning no answer, is type 0.
uint16_t mixer_type_of_dsp_version(int32_t version) {
    if (version < 0) return 0;
    if (version < 0x300) return 1;
    if (version < 0x400) return 2;
    return 3;
}

void detect_mixer_type(uint16_t io_base) {
    g_mixer_type = 0;
    // The base is set before the version is read, because every DSP port is reached relative to
    // it.
    g_mixer_base = io_base;
    g_mixer_type = mixer_type_of_dsp_version(read_dsp_version());
    plat::trace("mixer", "base=0x%X type=%d", io_base, g_mixer_type);
}

void write_mixer_register(uint8_t reg, uint8_t value) {
    card::write_port(mixer_port(card::kMixerIndexPort), reg);
    card::write_port(mixer_port(card::kMixerDataPort), value);
}

void apply_cd_volume_setting(int32_t setting) {
    // Scales 0 .. 161 to 0 .. 31 and truncates: 161 gives 31, and 80 gives 15.4, so 15.
    const float level = static_cast<float>(setting) * 31.0f / 161.0f;
    set_cd_volume(static_cast<int32_t>(level));
}

void set_cd_volume(int32_t level) {
    // Held to 0 .. 31: the register masks below would turn a level past
    // the top into a quiet one (32 into silence).
    const int32_t v = std::clamp(level, 0, kCdLevelMax);
    switch (g_mixer_type) {
    case 1:
        // Type 1 takes 3 bits of the level, doubled: 31 gives (31 >> 2) & 7 = 7, then 14.
        write_mixer_register(kCdRegisterType1, static_cast<uint8_t>(((v >> 2) & 7) * 2));
        break;
    case 2: {
        // Type 2 puts a 4-bit level in both nibbles: 31 gives n = 15 and 255, while 10 gives n = 5
        // and 85.
        const int32_t n = (v >> 1) & 15;
        write_mixer_register(kCdRegisterType2, static_cast<uint8_t>(n * 16 + n));
        break;
    }
    case 3:
        // Type 3 puts the 5-bit level in the top five bits of each channel's register: 31 gives
        // 248.
        write_mixer_register(kCdRegisterLeft, static_cast<uint8_t>((v & 31) * 8));
        write_mixer_register(kCdRegisterRight, static_cast<uint8_t>((v & 31) * 8));
        break;
    default:
        break;
    }
}

// Assigns a freshly initialised record, so every reference global sees its start-up value again,
// the music period included.
void reset_cd_audio_record() { g_cd_audio_record = CdAudioWords{}; }
