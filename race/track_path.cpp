#include "race/track_path.h"

#include <vector>

#include "engine/utilities.h"
#include "platform/files.h"
#include "world/data_files.h"
#include "world/season.h"
#include "world/weekend_state.h"


void check_track_file_at_startup() {
    const int64_t size = plat::file_size(make_data_path(kTrackPathFile));
    if (size < 0) fail_missing_data_file(kTrackPathFile);
    if (size != static_cast<int64_t>(kTrackPathFileSize))
        fail_bad_data_file(kTrackPathFile, "%lld bytes instead of %zu; no race can run on it",
                           static_cast<long long>(size), kTrackPathFileSize);
}

void load_track_path(int track) {
    const std::string dos = make_data_path(kTrackPathFile);
    check_track_file_at_startup();
    if (track < 1 || track > kTrackPathRecords)
        fail_bad_data_file(kTrackPathFile, "there is no track %d; no race can run on it", track);
    std::vector<uint8_t> record(sizeof(TrackPathRecord));
    if (plat::read_at(dos, static_cast<uint64_t>(track - 1) * sizeof(TrackPathRecord), record.data(), record.size()) !=
        plat::ReadResult::Ok)
        fail_missing_data_file(kTrackPathFile);
    std::string error;
    if (!read_track_path(record, track, g_track_path, error))
        fail_bad_data_file(kTrackPathFile, "track %d: %s; no race can run on it", track, error.c_str());
}

void load_track_data(int32_t) { load_track_path(g_test_run ? g_test_track : g_race_number); }
