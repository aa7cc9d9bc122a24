#include "race/track_path.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "content/resources.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/utilities.h"
#include "platform/files.h"
#include "race/track_map_trace.h"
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

// The tracks' pictures in QX_E.RSC: for each of the 17 tracks its map's
// outline and the results screen's plan, a set apart each.
constexpr uint32_t kTrackArtStep = rsc::track_map_outline_t02 - rsc::track_map_outline_t01;
static_assert(rsc::track_map_outline_t17 == rsc::track_map_outline_t01 + 16 * kTrackArtStep);
static_assert(rsc::track_result_t17 == rsc::track_result_t01 + 16 * kTrackArtStep);

uint32_t track_art(uint32_t first, int track) { return first + static_cast<uint32_t>(track - 1) * kTrackArtStep; }

// A picture the record names is one of the tracks' sets of its kind: any
// other offset (past the file, into a picture's middle) would end the
// program when the weekend's screen loads it. The track's own takes its
// place, with the door's line.
struct PictureFix {
    int track;
    const char* field;
    int32_t was, used;
};

void take_track_picture(int32_t& offset, uint32_t first, int track, const char* field, std::vector<PictureFix>& fixes) {
    for (int t = 1; t <= kTrackPathRecords; ++t)
        if (static_cast<uint32_t>(offset) == track_art(first, t)) return;
    const auto own = static_cast<int32_t>(track_art(first, track));
    fixes.push_back({track, field, offset, own});
    offset = own;
}

void say_picture_fixes(const std::vector<PictureFix>& fixes) {
    for (const PictureFix& f : fixes)
        warn_data_record(kTrackPathFile, f.track, "%s %d is no track's %s of %s; %d is used", f.field, f.was, f.field,
                         kMainResourceFile, f.used);
}

// The map is traced from its start pixel away from the pixel behind it: a
// start off the outline's line traces one dot, on which every car would
// stand the weekend long. Gives "" or what is wrong.
std::string check_map_start(const TrackPathRecord& r) {
    ScreenElement outline{};
    load_sprite_set_unpacked(outline, kMainResourceFile, static_cast<uint32_t>(r.map_sprites), 0);
    const int w = outline.width, h = outline.height;
    std::vector<uint8_t> pixels(outline.frames[1], outline.frames[1] + static_cast<size_t>(w) * h);
    free_element_frames(outline, kMaxElementFrames);
    const auto on_line = [&](int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < w && y < h && pixels[static_cast<size_t>(y) * w + x] == kMapLineColour;
    };
    char text[160];
    if (!on_line(r.map_start_x, r.map_start_y)) {
        std::snprintf(text, sizeof text, "map start pixel (%d, %d) is not on the line of its map outline",
                      r.map_start_x, r.map_start_y);
        return text;
    }
    const bool next_to_start = std::abs(int64_t{r.map_back_x} - r.map_start_x) <= 1 &&
                               std::abs(int64_t{r.map_back_y} - r.map_start_y) <= 1 &&
                               (r.map_back_x != r.map_start_x || r.map_back_y != r.map_start_y);
    if (!next_to_start || !on_line(r.map_back_x, r.map_back_y)) {
        std::snprintf(text, sizeof text, "map pixel (%d, %d) behind the start is not on the line next to (%d, %d)",
                      r.map_back_x, r.map_back_y, r.map_start_x, r.map_start_y);
        return text;
    }
    std::array<int32_t, kMapTraceCapacity> table;
    if (trace_map_line(pixels.data(), w, h, w, r.map_start_x, r.map_start_y, r.map_back_x, r.map_back_y, table.data(),
                       kMapTraceCapacity) < 2) {
        std::snprintf(text, sizeof text, "map line traced from (%d, %d) is one dot", r.map_start_x, r.map_start_y);
        return text;
    }
    return "";
}

// The pictures of a record: the track's own in place of one that is none
// (noted in fixes), and a map whose start cannot be traced ends the
// program naming the record.
void take_track_pictures(TrackPathRecord& r, int track, std::vector<PictureFix>& fixes) {
    take_track_picture(r.map_sprites, rsc::track_map_outline_t01, track, "map outline", fixes);
    take_track_picture(r.result_picture, rsc::track_result_t01, track, "result picture", fixes);
    const std::string error = check_map_start(r);
    if (!error.empty())
        fail_bad_data_file(kTrackPathFile, "record %d: %s; the weekend's map cannot be traced", track, error.c_str());
}

} // namespace

std::vector<std::string> check_track_file_at_startup() {
    check_track_file_size();
    // Every track as its weekend will read it: one that cannot be raced ends
    // the start, not the game at its trip. One record at a time through one
    // buffer: the whole file would be megabytes of fresh memory each start.
    plat::OpenedFile file = plat::open_file(make_data_path(kTrackPathFile));
    if (!file) fail_missing_data_file(kTrackPathFile);
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[sizeof(TrackPathRecord)]);
    std::unique_ptr<TrackPathRecord> path(new TrackPathRecord);
    std::vector<std::string> scenes;
    std::vector<PictureFix> fixes;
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
        take_track_pictures(*path, track, fixes);
        scenes.emplace_back(path->scene_name);
    }
    plat::close_unless_kept(file);
    // What the start refuses is its one line: the pictures taken in place
    // of others are told after every record was read.
    say_picture_fixes(fixes);
    // The weekends' loads take the same pictures without a word.
    mark_data_file_checked(kTrackPathFile);
    return scenes;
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
    std::vector<PictureFix> fixes;
    take_track_pictures(g_track_path, track, fixes);
    say_picture_fixes(fixes);
}

void load_track_data(int32_t) {
    load_track_path(g_test_run ? g_test_track : g_race_number);
    // The team has arrived: the trip that brought it is no longer due.
    g_trip_pending = 0;
}
