#include "race/track_path.h"

#include <memory>
#include <vector>

#include "engine/utilities.h"
#include "platform/files.h"
#include "world/data_files.h"
#include "world/season.h"
#include "world/weekend_state.h"


namespace {

void check_track_file_size() {
    const int64_t size = plat::file_size(make_data_path(kTrackPathFile));
    if (size < 0) fail_missing_data_file(kTrackPathFile);
    if (size != static_cast<int64_t>(kTrackPathFileSize))
        fail_bad_data_file(kTrackPathFile, "%lld bytes instead of %zu; no race can run on it",
                           static_cast<long long>(size), kTrackPathFileSize);
}

} // namespace

void check_track_file_at_startup() {
    check_track_file_size();
    std::vector<uint8_t> bytes;
    if (!plat::read_whole(make_data_path(kTrackPathFile), bytes, kTrackPathFileSize) ||
        bytes.size() != kTrackPathFileSize)
        fail_missing_data_file(kTrackPathFile);
    // Every track as its weekend will read it: one that cannot be raced ends
    // the start, not the game at its trip.
    auto path = std::make_unique<TrackPathRecord>();
    for (int track = 1; track <= kTrackPathRecords; ++track) {
        const std::span<const uint8_t> record(bytes.data() + (track - 1) * sizeof(TrackPathRecord),
                                              sizeof(TrackPathRecord));
        std::string error;
        if (!read_track_path(record, track, *path, error))
            fail_bad_data_file(kTrackPathFile, "record %d: %s; no race can run on it", track, error.c_str());
    }
}

void load_track_path(int track) {
    const std::string dos = make_data_path(kTrackPathFile);
    check_track_file_size();
    if (track < 1 || track > kTrackPathRecords)
        fail_bad_data_file(kTrackPathFile, "there is no track %d; no race can run on it", track);
    std::vector<uint8_t> record(sizeof(TrackPathRecord));
    if (plat::read_at(dos, static_cast<uint64_t>(track - 1) * sizeof(TrackPathRecord), record.data(), record.size()) !=
        plat::ReadResult::Ok)
        fail_missing_data_file(kTrackPathFile);
    std::string error;
    if (!read_track_path(record, track, g_track_path, error))
        fail_bad_data_file(kTrackPathFile, "record %d: %s; no race can run on it", track, error.c_str());
}

void load_track_data(int32_t) { load_track_path(g_test_run ? g_test_track : g_race_number); }
