// CD audio without a drive. The "disc" is a folder of the game folder
// (CD\ by default) holding one WAVE file per audio track, TRACKnn.WAV with
// nn = 01..99. The track table is made from the files: the first track
// found starts at sector 0, each further track 2 seconds (150 sectors)
// after the end of the one before, at 75 sectors a second; a number missing
// between two files is an empty track. The music plays through the sound
// output (in virtual time headless), at its own volume and the level of the
// sound card's CD input.
#pragma once
#include <cstdint>
#include <string_view>

namespace cdda {

constexpr int kMaxTrack = 99;
constexpr int kSectorsPerSecond = 75;
constexpr int kGapSectors = 150;

// Status words as the CD-ROM driver gives them.
constexpr uint16_t kStatusDone = 0x0100;
constexpr uint16_t kStatusBusy = 0x0200;     // with done: playing
constexpr uint16_t kStatusError = 0x8000;    // with an error code in the low byte
constexpr uint16_t kErrorNotReady = 0x02;
constexpr uint16_t kErrorSectorNotFound = 0x08;
constexpr uint16_t kErrorGeneral = 0x0C;

struct TrackTable {
    int first = 0;
    int last = 0;
    // Start sector of each track by number; start[last + 1] is the lead-out.
    int32_t start[kMaxTrack + 2] = {};
    // Sectors of sound in each track's file (0 for an empty track).
    int32_t length[kMaxTrack + 1] = {};
    uint8_t control[kMaxTrack + 1] = {};   // 0: audio, two channels
    int32_t lead_out = 0;
};

// Reads the track files of the folder; true when there is at least one.
// A file that is not a PCM WAVE is reported and counts as an empty track.
bool open_disc(std::string_view folder = "CD");
void close_disc();
bool available();
const TrackTable& track_table();

// Packed minute/second/frame address of a sector (frame in bits 0..7,
// second in 8..15, minute in 16..23), sector 0 being 0:02:00.
uint32_t sector_to_msf(int32_t sector);

// Plays from the track containing start_sector, from that point, until
// count sectors (count/75 s) have played or the track's file ends. Replaces
// what plays. Returns the status word: an error when there is no disc or
// no track there.
uint16_t play(int32_t start_sector, int32_t count);
uint16_t stop();
// 0x0100 idle, 0x0300 playing, bit 15 with an error code: no disc.
uint16_t status();
// The drive's own volume 0..31 (31 = full, the default); acts at once.
// The game sets the music's level on the card's CD input instead
// (platform/sound_card.h); the two multiply.
void set_volume(int level);
int volume();

} // namespace cdda
