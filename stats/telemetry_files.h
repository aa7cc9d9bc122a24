// The telemetry recordings' files: working files save\te<player>00<track>.<n>
// and their copies per save slot save\te<player><slot><track>.<n>. Names
// are matched strictly (te, six digits, a dot, three digits; regular files
// only). Numbers of a player and track run 000 upward; a new recording
// takes the number above the highest present, and no create or rename
// replaces a recording. A file whose size, lap count, track or kind does
// not hold together is damaged: listed as such, never opened, never
// deleted by the program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stats/telemetry_records.h"
#include "world/save_commit.h"

constexpr int32_t kMaxRecordings = 1000;   // numbers 000..999 per player and track
constexpr size_t kMaxRecordingLaps = 999;

struct RecordingName {
    int32_t player = 0, slot = 0, track = 0, number = 0;
};
// Reads a bare file name strictly; false for anything else.
bool parse_recording_name(const std::string& name, RecordingName& out);
// "save\te%02d%02d%02d.%03d".
std::string recording_file(const RecordingName& n);

// The recordings of a player (0 any) in a set (slot 0 the working files)
// and of a track (0 any), by track then number.
std::vector<RecordingName> list_recordings(int32_t player, int32_t slot, int32_t track);
// The number a new working recording of the player and track takes (one
// above the highest), or -1 when 999 is taken.
int32_t next_recording_number(int32_t player, int32_t track);

enum class RecordingCheck { sound, missing, damaged };
// The header checked against the file's size: 7,580 + 4,228 x laps, laps
// 0..999, track 1..17 (or +1000), kind 0..2. Texts are terminated.
RecordingCheck check_recording(const uint8_t* bytes, size_t size, TelemetryHeader& header);
// A recording read whole: the header and its laps (none unless sound).
struct Recording {
    RecordingCheck check = RecordingCheck::missing;
    TelemetryHeader header{};
    std::vector<TelemetryLap> laps;
};
Recording read_recording(const RecordingName& name);
// The track 1..17 of a header's track field.
int32_t recording_track(const TelemetryHeader& header);

// Removes working recording number of the player and track and moves every
// later one down by one; numbers a and b (the viewer's chosen recordings,
// -1 none) follow: the erased one becomes -1, later ones one less. False
// when the file could not be removed or a later one not moved.
bool erase_recording(int32_t player, int32_t track, int32_t number, int32_t* a, int32_t* b);

// (0, 0) removes every working file of every player (and an unfinished
// recording's); (slot, 1) replaces every working file with the slot's
// copies, each through a temporary file. Either way the viewer's chosen
// recordings A and B become none.
void copy_telemetry_recordings(int32_t slot, int32_t direction);
// Removes every working recording of the player id.
void remove_player_recordings(int32_t player);
// The slot's copies a save commits with its other files: every working
// recording of each player with a team under the slot's name, and an empty
// file (none in the new set) for every old copy of the slot it replaces.
void stage_telemetry_copies(int32_t slot, std::vector<StagedSlotFile>& files);
