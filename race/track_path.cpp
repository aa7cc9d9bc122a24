#include "race/track_path.h"

#include <memory>
#include <vector>

#include "engine/utilities.h"
#include "platform/files.h"
#include "world/calendar_words.h"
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
    // Every track as its weekend will read it: one that cannot be raced ends
    // the start, not the game at its trip. One record at a time through one
    // buffer: the whole file would be megabytes of fresh memory each start.
    plat::OpenedFile file = plat::open_file(make_data_path(kTrackPathFile));
    if (!file) fail_missing_data_file(kTrackPathFile);
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[sizeof(TrackPathRecord)]);
    std::unique_ptr<TrackPathRecord> path(new TrackPathRecord);
    for (int track = 1; track <= kTrackPathRecords; ++track) {
        if (plat::read_opened_file(file, static_cast<uint64_t>(track - 1) * sizeof(TrackPathRecord), bytes.get(),
                                   sizeof(TrackPathRecord)) != sizeof(TrackPathRecord)) {
            plat::close_unless_kept(file);
            fail_missing_data_file(kTrackPathFile);
        }
        std::string error;
        if (!read_track_path(std::span<const uint8_t>(bytes.get(), sizeof(TrackPathRecord)), track, *path, error)) {
            plat::close_unless_kept(file);
            fail_bad_data_file(kTrackPathFile, "record %d: %s; no race can run on it", track, error.c_str());
        }
    }
    plat::close_unless_kept(file);
}

void load_track_path(int track) {
    const std::string dos = make_data_path(kTrackPathFile);
    check_track_file_size();
    if (track < 1 || track > kTrackPathRecords)
        fail_bad_data_file(kTrackPathFile, "there is no track %d; no race can run on it", track);
    // Not zeroed first: the read fills it whole or the start ends.
    std::unique_ptr<uint8_t[]> record(new uint8_t[sizeof(TrackPathRecord)]);
    if (plat::read_at(dos, static_cast<uint64_t>(track - 1) * sizeof(TrackPathRecord), record.get(),
                      sizeof(TrackPathRecord)) != plat::ReadResult::Ok)
        fail_missing_data_file(kTrackPathFile);
    std::string error;
    if (!read_track_path(std::span<const uint8_t>(record.get(), sizeof(TrackPathRecord)), track, g_track_path, error))
        fail_bad_data_file(kTrackPathFile, "record %d: %s; no race can run on it", track, error.c_str());
}

void load_track_data(int32_t) {
    load_track_path(g_test_run ? g_test_track : g_race_number);
    // The team has arrived: the trip that brought it is no longer due.
    g_trip_pending = 0;
}
