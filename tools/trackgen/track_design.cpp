/*
 * Turns each track's hand-written source and its tracks.tsv row into a TrackDesign, and that
 * design into the race's path record. build_track_design runs its steps in a fixed order, each
 * step using the fields the earlier ones filled. First comes a centripetal Catmull-Rom curve
 * through the control points, scaled to the lap length and sampled every metre from the start
 * line. Then come a turning radius per metre, sections cut at the corners' tightest points, checks
 * on the line and the sections, a pit lane offset beside the line, and map lines that the race's
 * own tracer must follow pixel for pixel. make_track_path_record then moves lap distances into the
 * file's reckoning by the track's start-line offset.
 */
#include "tools/trackgen/track_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "race/track_map_trace.h"
#include "tools/writers/tsv.h"

namespace track_design_local {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCornerRadius = 300.0;    // tighter bends are corners with a braking point
constexpr int kMinSection = 50;            // the motion advances at most one section a step
constexpr int kGridStraight = 265;         // 24 cars at 11 m before the line, and a margin
// Design distances count from the start line, so the pit entry lies at L - 400.
constexpr int kPitEntryBeforeLine = 400;
// The pit call zone begins this far before the pit entry.
constexpr int kPitCallLength = 300;
constexpr double kPitOffset = 14.0;        // metres beside the racing line
// The number of metres over which the lane eases away from the racing line at its start and back
// onto it at its end.
constexpr double kPitBlend = 80.0;
constexpr int kFlatOut = 999;              // exit speed of the section that ends on the straight

std::string track_label(const TrackDesign& t) {
    char s[64];
    std::snprintf(s, sizeof s, "track %d (%s)", t.number, t.name.c_str());
    return s;
}

// Always returns false, so callers can write return fail(...).
bool fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

// --- sources -----------------------------------------------------------------

bool read_source(const std::filesystem::path& path, TrackDesign& t, std::string& error) {
    std::ifstream in(path);
    if (!in) return fail(error, path.string() + ": cannot be read");
    std::string text;
    int line_no = 0, line_point = -1;
    while (std::getline(in, text)) {
        ++line_no;
        // Everything from '#' on is a comment; a line left with no words is skipped.
        if (const size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string key;
        if (!(words >> key)) continue;
        const std::string where = path.filename().string() + ":" + std::to_string(line_no) + ": ";
        // Reads the next word as an integer in lo..hi. A missing, malformed or out-of-range value
        // sets an error naming the file and the line.
        auto number = [&](int lo, int hi, int& out) {
            if (!(words >> out) || out < lo || out > hi)
                return fail(error, where + key + " needs a number " + std::to_string(lo) + ".." + std::to_string(hi));
            return true;
        };
        if (key == "scene") {
            if (!(words >> t.scene) || t.scene.size() > 11) return fail(error, where + "scene needs a name of 1..11 characters");
        } else if (key == "climate") {
            if (!number(1, 3, t.climate)) return false;
        } else if (key == "pit_lane") {
            if (!number(500, kPitLaneMax, t.pit_lane_length)) return false;
        } else if (key == "cameras") {
            if (!number(2, 25, t.cameras)) return false;
        } else if (key == "corners") {
            if (!number(40, 160, t.corner_percent)) return false;
        } else if (key == "setting") {
            static const char* const kSettings[] = {"lake", "river", "bay",  "harbour", "city",  "street",
                                                    "airfield", "forest", "park", "hills", "modern"};
            std::string word;
            while (words >> word) {
                if (std::find(std::begin(kSettings), std::end(kSettings), word) == std::end(kSettings))
                    return fail(error, where + "setting '" + word + "' is none of lake, river, bay, harbour, city, "
                                                "street, airfield, forest, park, hills, modern");
                t.setting.push_back(word);
            }
        } else if (key == "point") {
            TrackPoint p;
            if (!(words >> p.x >> p.y)) return fail(error, where + "point needs x and y in metres");
            std::string rest;
            while (words >> rest) {
                // After x and y, the word line marks this control point as the start line, and any
                // other word is read as its height z. If several points are marked, the last one
                // counts.
                if (rest == "line") line_point = static_cast<int>(t.control.size());
                else p.z = std::stod(rest);
            }
            t.control.push_back(p);
        } else {
            return fail(error, where + "unknown word '" + key + "'");
        }
    }
    // pit_lane and cameras can never be read as 0, since their ranges start at 500 and 2, so 0
    // here means the key was absent.
    if (t.scene.empty() || t.pit_lane_length == 0 || t.cameras == 0)
        return fail(error, path.string() + ": scene, pit_lane and cameras are needed");
    if (t.control.size() < 6) return fail(error, path.string() + ": at least 6 points are needed");
    if (line_point < 0) return fail(error, path.string() + ": no point is marked 'line'");
    // Rotating puts the marked point first, so the centre line, which starts at control[0], starts
    // at the start line.
    std::rotate(t.control.begin(), t.control.begin() + line_point, t.control.end());
    return true;
}

bool read_tsv_row(const std::vector<writers::TsvRow>& rows, TrackDesign& t, std::string& error) {
    if (rows.empty()) return fail(error, "tracks.tsv: no header");
    const auto& head = rows[0].cells;
    // Columns are found by their header name, so their order in the file does not matter; a
    // missing column reads as an empty cell.
    auto column = [&](const char* name) -> int {
        for (size_t i = 0; i < head.size(); ++i)
            if (head[i] == name) return static_cast<int>(i);
        return -1;
    };
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& c = rows[r].cells;
        auto cell = [&](const char* name) -> std::string {
            const int i = column(name);
            return i >= 0 && i < static_cast<int>(c.size()) ? c[i] : std::string();
        };
        // A row matches only when its id is written exactly as the decimal number: 7 matches, 07
        // does not. The first matching row wins.
        if (cell("id") != std::to_string(t.number)) continue;
        try {
            // An empty name_2 leaves a trailing space in the name.
            t.name = cell("name") + " " + cell("name_2");
            t.country = std::stoi(cell("country"));
            t.laps = std::stoi(cell("laps"));
            t.lap_length = std::stoi(cell("lap_length"));
            t.split_1 = std::stoi(cell("split_1"));
            t.split_2 = std::stoi(cell("split_2"));
        } catch (const std::exception&) {
            return fail(error, "tracks.tsv line " + std::to_string(rows[r].line) + ": a number is missing");
        }
        return true;
    }
    return fail(error, "tracks.tsv: no row for track " + std::to_string(t.number));
}

// --- centre line ---------------------------------------------------------------

// A point of the centripetal Catmull-Rom segment p1..p2 at u in 0..1.
TrackPoint catmull_rom(const TrackPoint& p0, const TrackPoint& p1, const TrackPoint& p2, const TrackPoint& p3,
                       double u) {
    // Centripetal spacing: the knots step by the square root of the chord length. The floor of
    // 1e-6 keeps coincident points from making lerp divide by zero.
    auto knot = [](const TrackPoint& a, const TrackPoint& b) {
        return std::max(1e-6, std::sqrt(std::hypot(b.x - a.x, b.y - a.y)));
    };
    const double t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    // u in 0..1 maps onto the knot interval between p1 and p2, so u = 0 gives p1 and u = 1 gives
    // p2.
    const double t = t1 + (t2 - t1) * u;
    auto lerp = [](const TrackPoint& a, const TrackPoint& b, double ta, double tb, double tt) {
        const double wa = (tb - tt) / (tb - ta), wb = (tt - ta) / (tb - ta);
        return TrackPoint{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
    };
    // Three linear blends, then two, then one, each over its own knot span; heights blend the same
    // way as x and y.
    const TrackPoint a1 = lerp(p0, p1, t0, t1, t), a2 = lerp(p1, p2, t1, t2, t), a3 = lerp(p2, p3, t2, t3, t);
    const TrackPoint b1 = lerp(a1, a2, t0, t2, t), b2 = lerp(a2, a3, t1, t3, t);
    return lerp(b1, b2, t1, t2, t);
}

// The closed curve through the control points, scaled to length L and
// sampled every metre from the first control point.
void make_centre_line(TrackDesign& t) {
    const int n = static_cast<int>(t.control.size());
    std::vector<TrackPoint> dense;
    for (int i = 0; i < n; ++i) {
        const TrackPoint& p0 = t.control[(i + n - 1) % n];
        const TrackPoint& p1 = t.control[i];
        const TrackPoint& p2 = t.control[(i + 1) % n];
        const TrackPoint& p3 = t.control[(i + 2) % n];
        // Each segment gets 16 samples or four per metre of chord, whichever is more, so the dense
        // polyline's length stays close to the curve's.
        const int steps = std::max(16, static_cast<int>(std::hypot(p2.x - p1.x, p2.y - p1.y) * 4));
        for (int k = 0; k < steps; ++k) dense.push_back(catmull_rom(p0, p1, p2, p3, static_cast<double>(k) / steps));
    }
    // Repeating the first sample closes the loop, so the last segment runs back to the start.
    dense.push_back(dense.front());
    double total = 0;
    for (size_t i = 1; i < dense.size(); ++i) total += std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
    // Only x and y are scaled, so heights stay as written. A polyline of 4,000 m for a lap of
    // 5,000 m is scaled by 1.25.
    const double scale = t.lap_length / total;
    for (auto& p : dense) {
        p.x *= scale;
        p.y *= scale;
    }
    // line[d] ends up d metres along the lap from the start line.
    t.line.assign(t.lap_length, TrackPoint{});
    double walked = 0;
    size_t i = 1;
    // i and walked carry over from one metre to the next, so a single forward pass over the dense
    // points serves the whole lap. The last segment takes any remainder, with u clamped into 0..1.
    for (int d = 0; d < t.lap_length; ++d) {
        while (i < dense.size()) {
            const double seg = std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
            if (walked + seg >= d || i + 1 == dense.size()) {
                const double u = seg > 0 ? std::clamp((d - walked) / seg, 0.0, 1.0) : 0.0;
                const TrackPoint& a = dense[i - 1];
                const TrackPoint& b = dense[i];
                t.line[d] = {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
                break;
            }
            walked += seg;
            ++i;
        }
    }
}

// The direction at d comes from the points one metre either side, wrapping across the start line.
double heading(const TrackDesign& t, int d) {
    const int L = t.lap_length;
    const TrackPoint& a = t.line[(d + L - 1) % L];
    const TrackPoint& b = t.line[(d + 1) % L];
    return std::atan2(b.y - a.y, b.x - a.x);
}

// Brings a heading difference into -pi..pi, so a turn that crosses the +-pi seam is not read as
// almost a full circle.
double wrap_angle(double a) {
    while (a > kPi) a -= 2 * kPi;
    while (a < -kPi) a += 2 * kPi;
    return a;
}

// The radius is the arc length over the heading change across 20 m of line (w = 10 on each side).
// A turn of 0.2 rad gives 20 / 0.2 = 100 m; a straight keeps 1e9.
void measure_radius(TrackDesign& t) {
    const int L = t.lap_length, w = 10;
    t.radius.assign(L, 1e9);
    for (int d = 0; d < L; ++d) {
        const double turn = std::fabs(wrap_angle(heading(t, (d + w) % L) - heading(t, (d + L - w) % L)));
        if (turn > 1e-9) t.radius[d] = (2.0 * w) / turn;
    }
}

// --- sections ---------------------------------------------------------------------

bool cut_sections(TrackDesign& t, std::string& error) {
    const int L = t.lap_length;
    std::vector<int> apex;
    // Each run of metres tighter than kCornerRadius is one corner, and its tightest metre is the
    // apex. A run that crosses the start line counts as two corners.
    for (int d = 0; d < L;) {
        if (t.radius[d] >= kCornerRadius) {
            ++d;
            continue;
        }
        int best = d;
        while (d < L && t.radius[d] < kCornerRadius) {
            if (t.radius[d] < t.radius[best]) best = d;
            ++d;
        }
        apex.push_back(best);
    }
    // Corners closer than a section's minimum merge into the sharper one.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < apex.size(); ++i) {
            // The start line (0) and the lap's end (L) act as neighbours. When merging ends, every
            // apex therefore lies at least 50 m from both of them and from the apexes beside it.
            const int prev = i == 0 ? 0 : apex[i - 1];
            const int next = i + 1 == apex.size() ? L : apex[i + 1];
            if (apex[i] - prev >= kMinSection && next - apex[i] >= kMinSection) continue;
            // When this apex is too close to the previous one and sharper than it, the previous
            // apex goes; in every other case this one goes. Each removal restarts the scan.
            const bool keep_this = i > 0 && apex[i] - prev < kMinSection && t.radius[apex[i]] < t.radius[prev];
            apex.erase(apex.begin() + static_cast<long>(keep_this ? i - 1 : i));
            changed = true;
            break;
        }
    }
    // Each apex closes one section and the flat-out section adds one more, so beyond
    // kTrackSections - 1 apexes the widest corners are dropped.
    while (apex.size() > kTrackSections - 1) {
        auto widest = std::max_element(apex.begin(), apex.end(), [&](int a, int b) { return t.radius[a] < t.radius[b]; });
        apex.erase(widest);
    }
    if (apex.empty()) return fail(error, track_label(t) + ": has no corner");
    t.apexes = apex;
    t.sections.clear();
    int from = 0;
    for (int a : apex) {
        const double grip = t.corner_percent * 0.01;
        // Corner speed grows with the square root of the radius, scaled by corner_percent: at 100
        // with a 100 m radius it is 14 * 10 = 140, clamped to 60..320.
        const int speed = std::clamp(static_cast<int>(std::lround(grip * 14.0 * std::sqrt(t.radius[a]))), 60, 320);
        // A section runs from the previous apex to this one and carries the speed of the corner it
        // ends at.
        t.sections.push_back({a - from, speed});
        from = a;
    }
    t.sections.push_back({L - from, kFlatOut});
    return true;
}

// Section lengths as the file stores them: the loader moves the start line's
// share between the first and the last section, except on the tracks that
// store them from the line.
std::vector<TrackSection> file_sections(const TrackDesign& t) {
    std::vector<TrackSection> s = t.sections;
    if (sections_stored_from_line(t.number)) return s;
    const int L = t.lap_length, off = kStartLineOffsets[t.number];
    // With L = 5,000 and an offset of 4,800, the first section loses 200 m and the last gains
    // them. With an offset of 300, the first gains 300 m and the last loses them. The total is
    // unchanged either way.
    if (off > 1500) {
        s.front().length -= L - off;
        s.back().length += L - off;
    } else {
        s.front().length += off;
        s.back().length -= off;
    }
    return s;
}

// --- checks --------------------------------------------------------------------------

double distance(const TrackPoint& a, const TrackPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The distance along the lap the shorter way round: for L = 5,000, metres 10 and 4,990 are 20
// apart.
int lap_gap(int a, int b, int L) {
    const int d = std::abs(a - b) % L;
    return std::min(d, L - d);
}

bool check_line(const TrackDesign& t, std::string& error) {
    const int L = t.lap_length;
    for (const auto& p : t.line) {
        if (std::fabs(p.x) > 10000 || std::fabs(p.y) > 10000) return fail(error, track_label(t) + ": leaves +-10 km");
        if (std::fabs(p.z) > 20) return fail(error, track_label(t) + ": heights must stay within +-20 m");
    }
    for (int d = 0; d < L; ++d) {
        // Consecutive metres, including the step from the last point back to the first, must be
        // about 1 m apart. This catches a resampling gap or a loop that does not close.
        const double step = distance(t.line[d], t.line[(d + 1) % L]);
        if (step < 0.9 || step > 1.01) {
            char s[96];
            std::snprintf(s, sizeof s, ": the line is not smooth at %d m (step %.2f m)", d, step);
            return fail(error, track_label(t) + s);
        }
    }
    // Parts of the lap far apart along the track stay apart on the ground:
    // no crossing, room for the pit lane and a legible map.
    constexpr int kStep = 4;
    // Sampling every 4 m keeps this pairwise search to about (L / 4)^2 / 2 pairs.
    for (int i = 0; i < L; i += kStep)
        for (int j = i + kStep; j < L; j += kStep)
            if (lap_gap(i, j, L) > 120 && distance(t.line[i], t.line[j]) < 40) {
                char s[128];
                std::snprintf(s, sizeof s, ": the line at %d m comes within 40 m of itself at %d m", i, j);
                return fail(error, track_label(t) + s);
            }
    // The grid stands on a straight before the line.
    const TrackPoint& a = t.line[L - kGridStraight];
    const TrackPoint& b = t.line[0];
    const double len = distance(a, b);
    for (int d = L - kGridStraight; d < L; ++d) {
        const TrackPoint& p = t.line[d];
        // The distance of each point from the chord through line[L - 265] and line[0] is the
        // magnitude of the cross product divided by the chord length.
        const double off = std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
        if (off > 0.5) {
            char s[96];
            std::snprintf(s, sizeof s, ": the %d m before the line are not straight (%.1f m off at %d m)", kGridStraight,
                          off, d);
            return fail(error, track_label(t) + s);
        }
    }
    return true;
}

bool check_sections(const TrackDesign& t, std::string& error) {
    const int L = t.lap_length, off = kStartLineOffsets[t.number];
    // The lap must fit the record's point array, and the start-line offset must lie inside the
    // lap.
    if (L > kTrackPathPoints || L <= off)
        return fail(error, track_label(t) + ": the lap must be longer than the start-line offset " +
                               std::to_string(off) + " and at most 7,000 m");
    int sum = 0;
    for (const auto& s : t.sections) {
        if (s.length < kMinSection) return fail(error, track_label(t) + ": a section is shorter than 50 m");
        sum += s.length;
    }
    if (sum != L) return fail(error, track_label(t) + ": the sections do not add up to the lap");
    // The sections as stored, after the start-line shift, must also keep the 50 m minimum.
    for (const auto& s : file_sections(t))
        if (s.length < kMinSection)
            return fail(error, track_label(t) + ": the first or last section is too short for the start-line offset " +
                                   std::to_string(off) + " (first " + std::to_string(t.sections.front().length) +
                                   " m, last " + std::to_string(t.sections.back().length) + " m)");
    if (t.split_1 <= 0 || t.split_2 <= t.split_1 || t.split_2 >= L)
        return fail(error, track_label(t) + ": the intermediates must lie inside the lap, in order");
    return true;
}

// --- pit lane --------------------------------------------------------------------------

bool make_pit_lane(TrackDesign& t, std::string& error) {
    const int L = t.lap_length, n = t.pit_lane_length;
    t.pit_entry = L - kPitEntryBeforeLine;
    t.pit_call_zone = t.pit_entry - kPitCallLength;
    // A pit_side of -1 puts the lane left of the driving direction, and +1 puts it right.
    t.pit_side = pit_exit_on_left(t.number) ? -1 : 1;
    // Boxes sit every 20 m from 150 m along the lane. The speed limit runs from 100 m to 50 m past
    // the last box, and the lane needs 30 m beyond that.
    for (int k = 0; k < kPitBoxes; ++k) t.pit_boxes[k] = 150 + 20 * k;
    t.pit_limit_start = 100;
    t.pit_limit_end = t.pit_boxes[kPitBoxes - 1] + 50;
    if (n < t.pit_limit_end + 30) return fail(error, track_label(t) + ": the pit lane is too short for its boxes");
    t.pit_lane.resize(n);
    for (int j = 0; j < n; ++j) {
        // Lane metre j follows the racing line from the pit entry on, wrapping past the start
        // line.
        const int q = (t.pit_entry + j) % L;
        const double h = heading(t, q);
        // e rises from 0 to 1 over the first and last 80 m, and the smoothstep e*e*(3-2e) eases
        // the offset in and out: at j = 40, e = 0.5 and the lane lies 7 m out.
        const double e = std::min(1.0, std::min(j, n - 1 - j) / kPitBlend);
        const double blend = e * e * (3 - 2 * e);
        const double side = t.pit_side * kPitOffset * blend;
        // Right of the driving direction (cos h, sin h) is (sin h, -cos h).
        const TrackPoint& p = t.line[q];
        t.pit_lane[j] = {p.x + side * std::sin(h), p.y - side * std::cos(h), p.z};
    }
    // Every 4th lane point is checked against every 4th line point more than 80 m away along the
    // lap; each such pair must stay 20 m apart.
    for (int j = 0; j < n; j += 4)
        for (int d = 0; d < L; d += 4)
            if (lap_gap(d, (t.pit_entry + j) % L, L) > 80 && distance(t.pit_lane[j], t.line[d]) < 20)
                return fail(error, track_label(t) + ": the pit lane runs into the track at " + std::to_string(d) + " m");
    return true;
}

// --- map outline ---------------------------------------------------------------------

bool adjacent(const MapPixel& a, const MapPixel& b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && !(a.x == b.x && a.y == b.y);
}

std::vector<MapPixel> rasterise(const TrackDesign& t, const MapFit& fit) {
    std::vector<MapPixel> chain;
    // Consecutive repeats are skipped, and a jump is filled by stepping one pixel, diagonally or
    // straight, toward the new pixel, so the chain is 8-connected.
    auto add = [&](MapPixel p) {
        if (!chain.empty() && chain.back().x == p.x && chain.back().y == p.y) return;
        while (!chain.empty() && !adjacent(chain.back(), p)) {  // fill a jump
            MapPixel q = chain.back();
            q.x += (p.x > q.x) - (p.x < q.x);
            q.y += (p.y > q.y) - (p.y < q.y);
            chain.push_back(q);
        }
        chain.push_back(p);
    };
    for (const auto& p : t.line) add({fit.px(p.x), fit.py(p.y)});
    // Close the loop, then drop the corner pixels of staircases (a pixel
    // whose two chain neighbours touch) and steps back onto a pixel.
    const MapPixel first = chain.front();
    while (chain.size() > 1 && chain.back().x == first.x && chain.back().y == first.y) chain.pop_back();
    // The trailing copies of the first pixel were dropped above. Adding it again fills the jump
    // back to it, and popping that copy leaves a chain that closes onto chain[0] without repeating
    // it.
    add(first);
    if (chain.size() > 1) chain.pop_back();
    for (bool changed = true; changed;) {
        changed = false;
        // i starts at 1, so the start pixel chain[0] is never removed, and the last pixel's next
        // neighbour wraps round to chain[0]. The chain keeps more than 4 pixels.
        for (size_t i = 1; i < chain.size() && chain.size() > 4; ++i) {
            const MapPixel& prev = chain[i - 1];
            const MapPixel& next = chain[(i + 1) % chain.size()];
            if (adjacent(prev, next) || (prev.x == next.x && prev.y == next.y)) {
                chain.erase(chain.begin() + static_cast<long>(i));
                // A step back leaves prev and next as the same pixel, so the duplicate that
                // followed is removed as well.
                if (prev.x == next.x && prev.y == next.y && i < chain.size()) chain.erase(chain.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    return chain;
}

// A one-pixel line of the track in a w x h picture, as large as fits with
// the margin and at most max_dots pixels, that the tracer walks pixel by
// pixel from the start line; false when none does.
bool make_map_line(const TrackDesign& t, int w, int h, int margin, int max_dots, MapFit& fit,
                   std::vector<MapPixel>& line) {
    // The bounds cover only the racing line; the pit lane is not part of the map line.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& p : t.line) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The extra pixel keeps the far edge inside the picture. Each failed attempt shrinks the scale
    // by 5%, for up to 20 tries.
    double scale = std::min((w - 2 * margin - 1) / (x1 - x0), (h - 2 * margin - 1) / (y1 - y0));
    for (int attempt = 0; attempt < 20; ++attempt, scale *= 0.95) {
        fit = {scale, x0, y1, (w - static_cast<int>((x1 - x0) * scale)) / 2, (h - static_cast<int>((y1 - y0) * scale)) / 2};
        std::vector<MapPixel> chain = rasterise(t, fit);
        // Too many dots: shrink the scale and try again.
        if (static_cast<int>(chain.size()) > max_dots) continue;
        std::vector<uint8_t> canvas(static_cast<size_t>(w) * h, 0);
        for (const auto& p : chain) canvas[p.y * w + p.x] = kMapLineColour;
        std::vector<int32_t> table(chain.size() + 1);
        const MapPixel back = chain.back();
        // The chain is drawn on a blank picture and handed to the race's tracer together with the
        // start pixel and the pixel behind it. The attempt counts only if the tracer returns
        // exactly the chain, pixel for pixel and in order.
        const int dots = trace_map_line(canvas.data(), w, h, w, chain[0].x, chain[0].y, back.x, back.y, table.data(),
                                        static_cast<int>(table.size()));
        bool same = dots == static_cast<int>(chain.size());
        for (int i = 0; same && i < dots; ++i) same = table[i] == chain[i].y * w + chain[i].x;
        if (!same) continue;
        line = std::move(chain);
        return true;
    }
    return false;
}

bool make_maps(TrackDesign& t, std::string& error) {
    MapFit outline_fit;
    // The outline leaves 20 entries of the tracer's capacity spare. Its fit is thrown away, while
    // the information map's fit is kept for draw_plan.
    if (!make_map_line(t, kOutlineWidth, kOutlineHeight, 4, kMapTraceCapacity - 20, outline_fit, t.outline))
        return fail(error, track_label(t) + ": no map outline traces cleanly within 480 dots (strands too close?)");
    if (!make_map_line(t, kInfoMapWidth, kInfoMapHeight, 6, 780, t.info_fit, t.info_line))
        return fail(error, track_label(t) + ": no information map line traces cleanly (strands too close?)");
    return true;
}

} // namespace track_design_local

bool load_track_designs(const std::filesystem::path& tracks_dir, const std::filesystem::path& tracks_tsv,
                        std::vector<TrackDesign>& out, std::string& error) {
    using namespace track_design_local;
    std::vector<writers::TsvRow> rows;
    if (!writers::read_tsv_rows(tracks_tsv, rows, error)) return false;
    out.clear();
    // Tracks 1..kTrackPathRecords are read in number order, each first from its TSV row and then
    // from tNN.txt; the first failure stops the load.
    for (int n = 1; n <= kTrackPathRecords; ++n) {
        TrackDesign t;
        t.number = n;
        char name[24];
        std::snprintf(name, sizeof name, "t%02d.txt", n);
        if (!read_tsv_row(rows, t, error) || !read_source(tracks_dir / name, t, error)) return false;
        out.push_back(std::move(t));
    }
    return true;
}

bool build_track_design(TrackDesign& t, std::string& error) {
    using namespace track_design_local;
    // The lap length comes from the TSV row and is checked before any array of that size is built.
    if (t.lap_length < 1000 || t.lap_length > kTrackPathPoints)
        return fail(error, track_label(t) + ": lap length must be 1,000..7,000 m");
    make_centre_line(t);
    measure_radius(t);
    // The && chain stops at the first failing step; each step uses what the earlier ones filled.
    return check_line(t, error) && cut_sections(t, error) && check_sections(t, error) && make_pit_lane(t, error) &&
           make_maps(t, error);
}

void make_track_path_record(const TrackDesign& t, const TrackOffsets& offsets, TrackPathRecord& r) {
    using namespace track_design_local;
    // Every field not set below stays zero.
    std::memset(&r, 0, sizeof r);
    const int L = t.lap_length, s = kStartLineOffsets[t.number];
    // The file distance is the design distance plus s, wrapped: with L = 5,000 and s = 300, design
    // metre 4,800 becomes 100.
    auto file_distance = [&](int d) { return (d + s) % L; };
    // snprintf cuts the scene name to the field's size and terminates it.
    std::snprintf(r.scene_name, sizeof r.scene_name, "%s", t.scene.c_str());
    const std::vector<TrackSection> sections = file_sections(t);
    for (size_t i = 0; i < sections.size(); ++i) r.sections[i] = sections[i];
    // The record stores one less than the number of sections.
    r.section_count = static_cast<int32_t>(sections.size()) - 1;
    r.race_laps = t.laps;
    r.map_sprites = offsets.map_sprites;
    r.layout_sprites = offsets.layout_sprites;
    r.result_picture = offsets.result_picture;
    r.lap_length = L;
    r.map_dots = static_cast<int32_t>(t.outline.size());
    // Metres per outline dot: a 5,000 m lap drawn with 400 dots gives 12.5.
    r.map_scale = static_cast<float>(L) / static_cast<float>(t.outline.size());
    r.map_start_x = t.outline.front().x;
    r.map_start_y = t.outline.front().y;
    // The back pixel is the chain's last one, the pixel behind the start on the closed loop.
    r.map_back_x = t.outline.back().x;
    r.map_back_y = t.outline.back().y;
    for (int d = 0; d < L; ++d) {
        const TrackPoint& p = t.line[d];
        r.points[file_distance(d)] = {to_fixed(p.x), to_fixed(p.y), to_fixed(p.z), 6, 6};
    }
    // Pit points stay in lane distance from the pit entry and are not shifted.
    for (size_t j = 0; j < t.pit_lane.size(); ++j)
        r.pit_points[j] = {to_fixed(t.pit_lane[j].x), to_fixed(t.pit_lane[j].y), to_fixed(t.pit_lane[j].z)};
    r.pit_lane_length = t.pit_lane_length;
    r.pit_entry = file_distance(t.pit_entry);
    r.pit_call_zone = file_distance(t.pit_call_zone);
    // TV camera zones in the file's distance, evenly spread, every one
    // watched from a TV camera (the scene generator stands each where it sees
    // its whole stretch). A zone stores its camera number + 1; the TV cameras
    // are numbers 2 and up (0 overhead, 1 car-bound).
    r.tv_cameras = t.cameras;
    // Unused switch slots keep -1.
    for (int i = 0; i < kCameraSwitches; ++i) r.camera_switches[i] = {-1, -1};
    for (int i = 0; i < t.cameras; ++i) {
        // Zone i ends at (i + 1) * L / cameras, and the last zone ends exactly at L. With 4
        // cameras and L = 5,000, the bounds are 1,250, 2,500, 3,750 and 5,000, storing 3, 4, 5 and
        // 6.
        const int bound = i + 1 == t.cameras ? L : static_cast<int>((static_cast<int64_t>(i) + 1) * L / t.cameras);
        r.camera_switches[i] = {bound, 2 + i + 1};
    }
    r.track_number = t.number;
    for (int k = 0; k < kPitBoxes; ++k) r.pit_boxes[k] = t.pit_boxes[k];
    r.climate = t.climate;
    r.country = t.country;
    r.pit_limit_start = t.pit_limit_start;
    r.pit_limit_end = t.pit_limit_end;
}
