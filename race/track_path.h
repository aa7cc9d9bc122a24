// The track path of the race weekend: record n of DATA97_E\STRECKEN.DAT,
// checked and rotated so that distance 0 is the start and finish line. The
// simulation, the session screens, the garage and the 3D view read
// g_track_path directly; only the loader and the map tracer write it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "world/race_view_words.h"
#include "world/records/track_path_record.h"

constexpr const char* kTrackPathFile = "STRECKEN.DAT";
constexpr size_t kTrackPathFileSize = kTrackPathRecords * sizeof(TrackPathRecord);  // 2,660,432

// Reads one record's bytes as track `track` (1..17): checks every count and
// distance the race relies on, then rotates sections, points, pit entry and
// pit-call zone to the start line and pads the pit lane by 100 points. On
// bad data returns false with the field and the value in error and leaves
// out unspecified. Safe on any bytes.
bool read_track_path(std::span<const uint8_t> record, int track, TrackPathRecord& out, std::string& error);

// Loads track `track` of the data file into g_track_path. A missing file, a
// file of the wrong size or a bad record ends the program with one line
// naming the record and the field: no race can run on it. Its pictures are
// taken as the start takes them.
void load_track_path(int track);

// The weekend's track, loaded at the weekend's start: the test track in a
// test run, else that of race g_race_number; the trip is then no longer
// due (g_trip_pending cleared). The argument is not used.
void load_track_data(int32_t unused);
// Start-up: the track file is there, of its size, and every track in it
// can be raced; else the start ends with one line naming the file and the
// record (not at the trip to that race). A picture a record names that is
// no track's of QX_E.RSC takes the track's own, with the door's line; a map
// start off its outline's line ends the start. Gives each track's scene
// name (tracks 1..17 in order).
std::vector<std::string> check_track_file_at_startup();
