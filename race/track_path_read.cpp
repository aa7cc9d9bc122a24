// The format checks and the rotation of one track path record: no files,
// no game state, so the content tools run the same code on what they write.
#include "race/track_path.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kPitLanePadding = kPitLanePoints - kPitLaneMax;  // 100
constexpr int kMaxRaceLaps = 200;

bool refuse(std::string& error, const char* format, long a, long b = 0, long c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    error = text;
    return false;
}

bool check_record(const TrackPathRecord& r, int track, std::string& error) {
    if (r.track_number != track) return refuse(error, "track number %ld, expected %ld", r.track_number, track);
    if (std::memchr(r.scene_name, 0, sizeof r.scene_name) == nullptr)
        return refuse(error, "scene name is not ended within %ld characters", sizeof r.scene_name);
    const int32_t L = r.lap_length, s = kStartLineOffsets[track];
    if (L < 1 || L > kTrackPathPoints) return refuse(error, "lap length %ld is outside 1..%ld", L, kTrackPathPoints);
    if (L <= s) return refuse(error, "lap length %ld is not above the start-line offset %ld", L, s);
    if (r.race_laps < 1 || r.race_laps > kMaxRaceLaps)
        return refuse(error, "race laps %ld are outside 1..%ld", r.race_laps, kMaxRaceLaps);
    if (r.section_count < 0 || r.section_count >= kTrackSections)
        return refuse(error, "section count %ld is outside 0..%ld", r.section_count, kTrackSections - 1);
    int64_t sum = 0;
    for (int i = 0; i <= r.section_count; ++i) sum += r.sections[i].length;
    if (sum != L) return refuse(error, "sections add up to %ld m, not the lap length %ld", static_cast<long>(sum), L);
    const int32_t n = r.pit_lane_length;
    if (n < 1 || n > kPitLaneMax) return refuse(error, "pit lane length %ld is outside 1..%ld", n, kPitLaneMax);
    if (r.pit_entry < 0 || r.pit_entry >= L) return refuse(error, "pit entry %ld is outside the lap of %ld m", r.pit_entry, L);
    if (r.pit_call_zone < 0 || r.pit_call_zone >= L)
        return refuse(error, "pit-call zone %ld is outside the lap of %ld m", r.pit_call_zone, L);
    if (!(0 <= r.pit_limit_start && r.pit_limit_start < r.pit_boxes[0]))
        return refuse(error, "pit speed limit starts at %ld, not before the first box at %ld", r.pit_limit_start,
                      r.pit_boxes[0]);
    for (int k = 1; k < kPitBoxes; ++k)
        if (r.pit_boxes[k] < r.pit_boxes[k - 1])
            return refuse(error, "pit box %ld at %ld lies before the box ahead of it", k + 1, r.pit_boxes[k]);
    if (!(r.pit_boxes[kPitBoxes - 1] < r.pit_limit_end && r.pit_limit_end < n))
        return refuse(error, "pit speed limit ends at %ld, not between the last box and the lane's end %ld",
                      r.pit_limit_end, n);
    if (r.tv_cameras < 2 || r.tv_cameras > 25) return refuse(error, "TV cameras %ld are outside 2..25", r.tv_cameras);
    if (r.climate < 1 || r.climate > 3) return refuse(error, "climate class %ld is outside 1..3", r.climate);
    return true;
}

} // namespace

bool read_track_path(std::span<const uint8_t> record, int track, TrackPathRecord& out, std::string& error) {
    if (track < 1 || track > kTrackPathRecords) return refuse(error, "no such track %ld", track);
    if (record.size() != sizeof(TrackPathRecord))
        return refuse(error, "record of %ld bytes, not %ld", static_cast<long>(record.size()), sizeof(TrackPathRecord));
    std::memcpy(&out, record.data(), sizeof out);
    if (!check_record(out, track, error)) return false;

    const int32_t L = out.lap_length, s = kStartLineOffsets[track];
    if (!sections_stored_from_line(track)) {
        // The start line lies in the first section (s up to 1,500 m into the
        // file's lap) or in the last one.
        const int32_t shift = s > 1500 ? L - s : -s;
        out.sections[0].length += shift;
        out.sections[out.section_count].length -= shift;
    }
    for (int i = 0; i <= out.section_count; ++i)
        if (out.sections[i].length < 1)
            return refuse(error, "section %ld is %ld m long from the start line", i, out.sections[i].length);
    std::rotate(out.points, out.points + s, out.points + L);
    const int32_t n = out.pit_lane_length;
    std::fill(out.pit_points + n, out.pit_points + n + kPitLanePadding, out.pit_points[n - 1]);
    out.pit_entry = (L - s + out.pit_entry) % L;
    out.pit_call_zone = (L - s + out.pit_call_zone) % L;
    if (!(out.pit_call_zone < out.pit_entry))
        return refuse(error, "pit-call zone at %ld m does not lie before the pit entry at %ld m", out.pit_call_zone,
                      out.pit_entry);
    return true;
}
