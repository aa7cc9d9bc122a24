// CD music: device requests to the music drive (platform/cd_audio.h, a
// folder of track files taking the place of the CD), the disc's track table,
// playing and stopping the track the screens choose, the replay of a
// finished track, and the music volume.
//
// The screens choose the track: 2 start menu, 4 development site, 3
// headquarters, 6 race weekend. The frame housekeeping (every
// g_cd_music_period ticks) and the race weekend loop run the replay rule,
// replay_cd_track_when_done.
#pragma once
#include <cstdint>

// Request commands and input-control codes of the CD-ROM driver.
constexpr uint8_t kCdInputControl = 3;
constexpr uint8_t kCdPlayAudio = 132;
constexpr uint8_t kCdStopAudio = 133;
constexpr uint8_t kCdDeviceStatus = 6;
constexpr uint8_t kCdDiscInfo = 10;
constexpr uint8_t kCdTrackInfo = 11;

// Status word of a request: bit 8 done, bit 9 busy, bit 15 error. Exactly
// "done" means the drive is idle.
constexpr uint16_t kCdStatusIdle = 0x0100;

constexpr int kCdTrackMax = 48;            // the tables hold tracks up to 48
constexpr int kCdTrackSlots = 50;          // entries 0 .. 49; [last + 1] is the lead-out
constexpr int32_t kCdReplayTrack = 255;    // g_cd_track while a replay is forced
constexpr int32_t kCdMusicPeriod = 500;          // ticks between replay checks
constexpr int32_t kCdMusicPeriodWeekend = 2000;  // the same during a race weekend
// The folder of the game that holds the track files.
constexpr const char* kCdTrackFolder = "CD";

// The request block handed to the driver: 26 bytes, little-endian.
struct CdRequestHeader {
    uint8_t length;          // 13
    uint8_t subunit;         // 0
    uint8_t command;
    uint8_t status[2];       // written by the driver
    uint8_t reserved[8];
    uint8_t media;           // 0: addressing by sector number
    uint8_t address[4];      // play: first sector; input control: the transfer block
    uint8_t count[4];        // play: sectors; input control: 7
    uint8_t zero[4];
};
static_assert(sizeof(CdRequestHeader) == 26);

extern int32_t& g_cd_drive;
extern char (&g_cd_root)[64];
// 1 when there is no music (no track files): every request is skipped.
extern int32_t& g_cd_audio_off;

extern CdRequestHeader& g_cd_request;
extern uint8_t (&g_cd_disc_info)[7];    // code, first track, last track, lead-out (packed)
extern uint8_t (&g_cd_track_info)[kCdTrackSlots][7];   // code, track, start (packed), control

extern int32_t (&g_cd_track_start)[kCdTrackSlots];     // sector of each track; [last + 1] the lead-out
extern uint8_t (&g_cd_track_control)[kCdTrackSlots];
extern uint32_t& g_cd_lead_out;                      // packed minute/second/frame
extern int32_t& g_cd_track_count;
extern int32_t& g_cd_first_track;
extern int32_t& g_cd_last_track;

// The track now chosen; 0 = none yet, 255 = a replay is being forced.
extern int32_t& g_cd_track;
// Ticks between two looks at the drive by the frame housekeeping.
extern int32_t& g_cd_music_period;

extern uint16_t& g_mixer_base;
// 0 unknown, 1 DSP below 3.00, 2 version 3.xx, 3 version 4.00 or above.
extern uint16_t& g_mixer_type;

// One device request; returns the status word. data holds the 7-byte
// input-control block (read and written back) for command 3; for play it
// is the first sector and length the sector count.
uint16_t send_cd_request(uint8_t command, void* data, uint32_t length);
uint16_t send_cd_request(uint8_t command, uint32_t first_sector, uint32_t count);

// (minute x 60 + second) x 75 + frame - 150 of a packed address (frame in
// bits 0..7, second in 8..15, minute in 16..23).
int32_t msf_to_sector(uint32_t packed);
// Opens the music drive on first use: without track files g_cd_audio_off
// becomes 1. Fills the first and last track, the lead-out and the count.
uint16_t read_cd_disc_info();
void read_cd_track_table();
// Plays the track minus its last 10 sectors; nothing when it is the
// chosen one already; with music off it only becomes the chosen one.
void play_cd_track(int32_t track);
uint16_t stop_cd_audio();
uint16_t get_cd_device_status();
// The drive is idle: the chosen track starts again from its beginning.
void replay_cd_track_when_done();
int32_t cd_track_position_sector(int32_t track, int32_t minutes, int32_t seconds, int32_t frames);

// The sound card's mixer, through its ports at g_mixer_base (the card is
// the platform's model of one, platform/sound_card.h). dsp_write and
// dsp_read give up after 65,536 looks at the card's status (0 = time-out).
int32_t dsp_write(uint8_t value);
int32_t dsp_read(uint8_t& value);
// major x 256 + minor, or -1 when the DSP does not answer.
int32_t read_dsp_version();
uint16_t mixer_type_of_dsp_version(int32_t version);
void detect_mixer_type(uint16_t io_base);
void write_mixer_register(uint8_t reg, uint8_t value);
// The settings' volume (0 .. 161) as a level 0 .. 31.
void apply_cd_volume_setting(int32_t setting);
// Writes the CD-input register(s) of g_mixer_type; nothing for type 0.
void set_cd_volume(int32_t level);

// The file's words back to their start-up values.
void reset_cd_audio_record();
