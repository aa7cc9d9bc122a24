// The format checks and the rotation of one track path record: no files,
// no game state, so the content tools run the same code on what they write.
#include "race/track_path.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace {

// The pit lane holds at most kPitLaneMax real points; read_track_path fills this many slots after
// the last real one with copies of it. Since n never exceeds kPitLaneMax, n plus this padding
// stays within kPitLanePoints.
constexpr int kPitLanePadding = kPitLanePoints - kPitLaneMax;  // 100
constexpr int kMaxRaceLaps = 200;
// What the race computes with stays well inside 32 bits within these: the
// generator writes exit speeds of 60..999 km/h, coordinates within 10 km of
// the origin, heights within 20 m, edges 6 m from the line and a point a
// metre. Two points at most 32 km apart keep the lane's interpolation
// (fixed point, 16 fraction bits) inside int32.
constexpr int32_t kMaxExitSpeed = 2000;               // km/h
// Coordinates carry 16 fraction bits, so each metre limit is scaled by this before comparing. For
// example, 16,000 m × 65,536 = 1,048,576,000, which is still under the int32 maximum of
// 2,147,483,647.
constexpr int32_t kFixedOne = 65536;
constexpr int32_t kMaxPlaneMetres = 16000;            // |x|, |y|
constexpr int32_t kMaxHeightMetres = 500;             // |z|
constexpr int32_t kMaxEdgeMetres = 50;                // a, b
constexpr int64_t kMaxStepMetres = 10;                // between neighbouring points
constexpr int32_t kMaxCameraNumber = 31;

// Puts up to three numbers into the message and returns false, so every check can end with `return
// refuse(...)`. snprintf cuts a message at 159 characters.
bool refuse(std::string& error, const char* format, long a, long b = 0, long c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    error = text;
    return false;
}

// The limit itself passes; only values beyond ±limit fail.
bool outside(int32_t v, int32_t limit) { return v < -limit || v > limit; }

// One point of the centre line or the pit lane ("point" or "pit-lane point").
bool check_point(const char* which, int i, int32_t x, int32_t y, int32_t z, std::string& error) {
    // These are the plane and height limits in fixed-point units, so raw coordinates compare
    // directly.
    constexpr int32_t plane = kMaxPlaneMetres * kFixedOne, height = kMaxHeightMetres * kFixedOne;
    char format[96];
    if (outside(x, plane) || outside(y, plane)) {
        // The format is built in two passes: `which` goes in now, and each %%ld becomes a %ld for
        // refuse to fill.
        std::snprintf(format, sizeof format, "%s %%ld lies %%ld m from the origin, beyond %%ld m", which);
        // The reported distance is the larger of |x| and |y| in whole metres, taken in 64 bits
        // because the abs of INT32_MIN overflows int32. For example, x = −20,000 m and y = 3 m
        // report 20,000.
        return refuse(error, format, i, static_cast<long>(std::max(std::abs(int64_t{x}), std::abs(int64_t{y})) / kFixedOne),
                      kMaxPlaneMetres);
    }
    if (outside(z, height)) {
        std::snprintf(format, sizeof format, "%s %%ld has a height of %%ld m, beyond %%ld m", which);
        return refuse(error, format, i, z / kFixedOne, kMaxHeightMetres);
    }
    return true;
}

// Each axis is tested on its own against 10 m (655,360 units). The differences are taken in 64
// bits, since two int32 coordinates can lie almost 2^32 apart.
bool step_too_long(int32_t x0, int32_t y0, int32_t z0, int32_t x1, int32_t y1, int32_t z1) {
    constexpr int64_t limit = kMaxStepMetres * kFixedOne;
    return std::abs(int64_t{x1} - x0) > limit || std::abs(int64_t{y1} - y0) > limit || std::abs(int64_t{z1} - z0) > limit;
}

// The coordinates the race and the view interpolate between.
bool check_points(const TrackPathRecord& r, std::string& error) {
    // L and n were already bounded by check_record, which calls this last, so indexing points and
    // pit_points with them stays inside the arrays.
    const int32_t L = r.lap_length, n = r.pit_lane_length;
    for (int i = 0; i < L; ++i) {
        const PathPoint& p = r.points[i];
        if (!check_point("point", i, p.x, p.y, p.z, error)) return false;
        for (const int32_t edge : {p.a, p.b})
            if (edge < 0 || edge > kMaxEdgeMetres)
                return refuse(error, "point %ld has an edge %ld m away, outside 0..%ld", i, edge, kMaxEdgeMetres);
    }
    // The lap is closed, so the last point is also tested against point 0.
    for (int i = 0; i < L; ++i) {
        const PathPoint &p = r.points[i], &q = r.points[(i + 1) % L];
        if (step_too_long(p.x, p.y, p.z, q.x, q.y, q.z))
            return refuse(error, "points %ld and %ld lie more than %ld m apart", i, (i + 1) % L, kMaxStepMetres);
    }
    // The pit lane is open: only neighbours are tested, with no wrap, and its points have no edges
    // to check.
    for (int j = 0; j < n; ++j) {
        const PitLanePoint& p = r.pit_points[j];
        if (!check_point("pit-lane point", j, p.x, p.y, p.z, error)) return false;
        if (j > 0) {
            const PitLanePoint& o = r.pit_points[j - 1];
            if (step_too_long(o.x, o.y, o.z, p.x, p.y, p.z))
                return refuse(error, "pit-lane points %ld and %ld lie more than %ld m apart", j - 1, j, kMaxStepMetres);
        }
    }
    return true;
}

// The order matters. Each count is bounded before a later loop or index relies on it: L before the
// sections and points, section_count before sections[i], and n before the pit limits.
// kStartLineOffsets[track] is safe because read_track_path has already checked the track range.
bool check_record(const TrackPathRecord& r, int track, std::string& error) {
    if (r.track_number != track) return refuse(error, "track number %ld, expected %ld", r.track_number, track);
    // The scene name must contain a NUL within its buffer to be usable as a C string.
    if (std::memchr(r.scene_name, 0, sizeof r.scene_name) == nullptr)
        return refuse(error, "scene name is not ended within %ld characters", sizeof r.scene_name);
    const int32_t L = r.lap_length, s = kStartLineOffsets[track];
    if (L < 1 || L > kTrackPathPoints) return refuse(error, "lap length %ld is outside 1..%ld", L, kTrackPathPoints);
    // The start-line offset must fall inside the lap, so the rotation by s has a valid middle.
    if (L <= s) return refuse(error, "lap length %ld is not above the start-line offset %ld", L, s);
    if (r.race_laps < 1 || r.race_laps > kMaxRaceLaps)
        return refuse(error, "race laps %ld are outside 1..%ld", r.race_laps, kMaxRaceLaps);
    // section_count is the index of the last section in use, so sections 0..section_count count,
    // and that index must be below kTrackSections.
    if (r.section_count < 0 || r.section_count >= kTrackSections)
        return refuse(error, "section count %ld is outside 0..%ld", r.section_count, kTrackSections - 1);
    // The sum is kept in 64 bits because up to kTrackSections lengths of up to L each are added.
    int64_t sum = 0;
    for (int i = 0; i <= r.section_count; ++i) {
        if (r.sections[i].length < 1 || r.sections[i].length > L)
            return refuse(error, "section %ld is %ld m long, outside 1..%ld", i, r.sections[i].length, L);
        sum += r.sections[i].length;
    }
    // Every entry: the car model copies and scales the whole table.
    for (int i = 0; i < kTrackSections; ++i)
        if (r.sections[i].exit_speed < 0 || r.sections[i].exit_speed > kMaxExitSpeed)
            return refuse(error, "section %ld exit speed %ld km/h is outside 0..%ld", i, r.sections[i].exit_speed,
                          kMaxExitSpeed);
    // The section lengths must cover the lap exactly; for example, 1,200 + 1,800 + 1,000 passes
    // only for a lap of 4,000 m.
    if (sum != L) return refuse(error, "sections add up to %ld m, not the lap length %ld", static_cast<long>(sum), L);
    const int32_t n = r.pit_lane_length;
    if (n < 1 || n > kPitLaneMax) return refuse(error, "pit lane length %ld is outside 1..%ld", n, kPitLaneMax);
    // The pit entry and pit-call zone are still distances on the file's lap here; read_track_path
    // moves them to the start line afterwards.
    if (r.pit_entry < 0 || r.pit_entry >= L) return refuse(error, "pit entry %ld is outside the lap of %ld m", r.pit_entry, L);
    if (r.pit_call_zone < 0 || r.pit_call_zone >= L)
        return refuse(error, "pit-call zone %ld is outside the lap of %ld m", r.pit_call_zone, L);
    // Together with the next two checks, this gives 0 ≤ limit start < box 1 ≤ … ≤ last box < limit
    // end < n.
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
    for (int k = 0; k < kCameraSwitches; ++k) {
        const CameraSwitch& c = r.camera_switches[k];
        // A bound of −1 marks an unused switch, which is skipped.
        if (c.bound == -1) continue;
        if (c.bound < -L || c.bound > L)
            return refuse(error, "camera switch %ld at %ld is outside the lap of %ld m", k + 1, c.bound, L);
        if (c.camera < 1 || c.camera > kMaxCameraNumber)
            return refuse(error, "camera switch %ld names camera %ld, outside 1..%ld", k + 1, c.camera, kMaxCameraNumber);
    }
    // The points are checked last because they depend on L and n being valid.
    return check_points(r, error);
}

} // namespace

bool read_track_path(std::span<const uint8_t> record, int track, TrackPathRecord& out, std::string& error) {
    // The track is checked first, because check_record indexes kStartLineOffsets with it.
    if (track < 1 || track > kTrackPathRecords) return refuse(error, "no such track %ld", track);
    if (record.size() != sizeof(TrackPathRecord))
        return refuse(error, "record of %ld bytes, not %ld", static_cast<long>(record.size()), sizeof(TrackPathRecord));
    // The bytes are copied first and the copy is what gets checked, so out holds the raw record
    // even when a check fails.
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
    // This check runs again because the shift can drop a section to zero or below.
    for (int i = 0; i <= out.section_count; ++i)
        if (out.sections[i].length < 1)
            return refuse(error, "section %ld is %ld m long from the start line", i, out.sections[i].length);
    // Point s becomes point 0; check_record guarantees s < L.
    std::rotate(out.points, out.points + s, out.points + L);
    const int32_t n = out.pit_lane_length;
    // n is at least 1, so the last real point n − 1 exists to copy.
    std::fill(out.pit_points + n, out.pit_points + n + kPitLanePadding, out.pit_points[n - 1]);
    // Adding L − s keeps the value non-negative before the modulo. With L = 4,000 and s = 300, an
    // entry at 100 becomes 3,800 and an entry at 500 becomes 200.
    out.pit_entry = (L - s + out.pit_entry) % L;
    out.pit_call_zone = (L - s + out.pit_call_zone) % L;
    // Measured from the start line, the pit call must come earlier on the lap than the pit entry.
    if (!(out.pit_call_zone < out.pit_entry))
        return refuse(error, "pit-call zone at %ld m does not lie before the pit entry at %ld m", out.pit_call_zone,
                      out.pit_entry);
    return true;
}
