/*
 * Loads the viewer's recordings A and B into a shared pair, turns their samples into y coordinates
 * on the speed and downforce graphs, and draws curves, section marks and single-pixel lines
 * clipped to a rectangle of a 640-wide buffer. The map half walks a track mask into an ordered
 * list of pixel indices, moves a track's start onto the mask's line, finds the track pixel a click
 * means, and converts between point indices and lap positions. load_viewer_recordings must run
 * before the curve readers and drawers, which read only g_viewer_recordings. trace_track_mask
 * rewrites the mask it walks.
 */
#include "stats/telemetry_graph.h"

#include <algorithm>
#include <cstdlib>

#include "engine/element_paint.h"
#include "platform/trace.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_viewer.h"
#include "world/world_tables.h"

// Index 0 is A and 1 is B; curve c always reads recording c / 2.
ViewerRecording g_viewer_recordings[2] = {};

// Every entry returns to present 0 with a zeroed header and lap.
void reset_viewer_recordings() {
    for (ViewerRecording& r : g_viewer_recordings) r = ViewerRecording{};
}

namespace {

// Ceilings for samples read from a file, applied before any sample becomes a coordinate.
constexpr int32_t kMaxSpeed = 999, kMaxDownforce = 9999;

// Reads one of A and B; a number that names no sound recording is dropped.
bool load_one(int32_t player, int32_t& number, int32_t& lap, ViewerRecording& out) {
    // Cleared first, so an unchosen or dropped recording is left with present 0 and an all-zero
    // lap.
    out = ViewerRecording{};
    // A negative number means nothing is chosen; that is not a drop, so the result is true and the
    // lap returns to 0.
    if (number < 0) {
        lap = 0;
        return true;
    }
    // Slot 0 selects the working files; the track is always the viewer's.
    const RecordingName name{player, 0, g_viewer.track, number};
    const Recording r = read_recording(name);
    if (r.check != RecordingCheck::sound) {
        plat::trace("telemetry", "viewer: %s %s, dropped", recording_file(name).c_str(),
                    r.check == RecordingCheck::missing ? "missing" : "damaged");
        // number and lap are references into g_viewer, so the viewer forgets the dropped file and
        // its lap right here.
        number = -1;
        lap = 0;
        return false;
    }
    out.present = 1;
    out.header = r.header;
    const int32_t laps = static_cast<int32_t>(r.laps.size());
    // Keeps the chosen lap in 0..laps-1, e.g. 3 laps with lap 5 gives lap 2; with no laps, max(0,
    // -1) gives lap 0 and out.lap stays zeroed.
    lap = std::clamp(lap, 0, std::max(0, laps - 1));
    if (laps > 0) out.lap = r.laps[static_cast<size_t>(lap)];
    return true;
}

// Curves 0 and 1 read A's lap and curves 2 and 3 read B's; c % 2 then picks the driver slot row.
const TelemetryLap& lap_of_curve(int32_t c) { return g_viewer_recordings[c / 2].lap; }

} // namespace

ViewerLoad load_viewer_recordings(int32_t player) {
    ViewerLoad load;
    // With no valid track both numbers are cleared before reading, so load_one treats them as
    // unchosen and neither counts as dropped.
    if (g_viewer.track < 1 || g_viewer.track > kTrackCount) g_viewer.file_a = g_viewer.file_b = -1;
    load.dropped[0] = !load_one(player, g_viewer.file_a, g_viewer.lap_a, g_viewer_recordings[0]);
    load.dropped[1] = !load_one(player, g_viewer.file_b, g_viewer.lap_b, g_viewer_recordings[1]);
    return load;
}

int32_t viewer_map_track() {
    if (g_viewer.track >= 1 && g_viewer.track <= kTrackCount) return g_viewer.track;
    // B is checked before A, and a header whose track lies outside 1..kTrackCount is passed over.
    for (int32_t k : {1, 0})
        if (g_viewer_recordings[k].present) {
            const int32_t t = recording_track(g_viewer_recordings[k].header);
            if (t >= 1 && t <= kTrackCount) return t;
        }
    return 0;
}

// 109 pixels per 360 km/h above the base: 180 km/h gives 284 - 19620 / 360 = 284 - 54 = 230, and
// 360 km/h gives 175. Faster samples land above the graph and are cut off by draw_line_inside.
int32_t speed_graph_y(int32_t kmh) { return kSpeedBase - std::clamp(kmh, 0, kMaxSpeed) * 109 / 360; }
// 66 pixels per 800 kg: 400 kg gives 131 - 33 = 98, and 800 kg gives 65.
int32_t downforce_graph_y(int32_t kg) { return kForceBase - std::clamp(kg, 0, kMaxDownforce) * 66 / 800; }

int32_t curve_speed(int32_t c, int32_t p) {
    // A curve outside 0..3 or a position outside the sample rows reads as 0 and is never indexed.
    if (c < 0 || c > 3 || p < 0 || p >= kTelemetrySamples) return 0;
    return std::clamp(lap_of_curve(c).speed[c % 2][p], 0, kMaxSpeed);
}
int32_t curve_downforce(int32_t c, int32_t p) {
    if (c < 0 || c > 3 || p < 0 || p >= kTelemetrySamples) return 0;
    return std::clamp(lap_of_curve(c).downforce[c % 2][p], 0, kMaxDownforce);
}

void draw_line_inside(uint8_t* buffer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour, int32_t left,
                      int32_t top, int32_t right, int32_t bottom) {
    // The inclusive right and bottom edges are converted into a width and a height, so both edges
    // can still be painted.
    const PaintArea limit{left, top, right - left + 1, bottom - top + 1};
    const int32_t dx = x2 - x1, dy = y2 - y1;
    const int32_t steps = std::max(std::abs(dx), std::abs(dy));
    // Equal end points would make steps zero and divide by zero below, so they paint one pixel.
    if (steps == 0) {
        put_pixel_within(buffer, x1, y1, limit, colour);
        return;
    }
    // Steps along the longer axis; the other is rounded, halves up.
    auto rounded = [steps](int32_t d, int32_t i) {
        const int32_t num = 2 * d * i + steps, den = 2 * steps;
        // Rounds d * i / steps to nearest with halves up: the negative branch is a floor division,
        // so dx = -1, steps = 2, i = 1 gives num 0 and 0, and dx = 1 gives 4 / 4 = 1.
        return num >= 0 ? num / den : -((-num + den - 1) / den);
    };
    // steps + 1 pixels, both end points included.
    for (int32_t i = 0; i <= steps; ++i)
        put_pixel_within(buffer, x1 + rounded(dx, i), y1 + rounded(dy, i), limit, colour);
}

void draw_section_marks(uint8_t* buffer, const TelemetryHeader& header, int32_t lap_length) {
    // A non-positive length would give zero metres per column and a division by zero below.
    if (lap_length <= 0) return;
    // The count is clamped so a file's value never indexes past the sections array.
    const int32_t count = std::clamp(header.section_count, 0, kTelemetrySections);
    // The force area starts one row below kForceTop and is 68 rows high; the speed area starts one
    // row below kSpeedTop and is 112 rows high.
    const PaintArea force{kGraphLeft, kForceTop + 1, kGraphRight - kGraphLeft + 1, 68};
    const PaintArea speed{kGraphLeft, kSpeedTop + 1, kGraphRight - kGraphLeft + 1, 112};
    const double metres_per_column = lap_length * (1.0 / kTelemetryPositions);
    // Position 0 sits at x 368; s is the running end of the sections, in columns.
    double s = 368.0;
    for (int32_t i = 0; i < count; ++i) {
        // Each length is clamped to 0..lap_length and converted to columns, so a section one
        // quarter of the lap long moves the next mark one quarter of kTelemetryPositions columns
        // right.
        s += std::clamp(header.sections[i].length, 0, lap_length) / metres_per_column;
        // Lengths are never negative after the clamp, so once one mark passes the right edge every
        // later one would too.
        if (s > kGraphRight) break;
        const int32_t x = static_cast<int32_t>(s);
        // Three columns, x to x + 2, are clipped to each area separately.
        for (const PaintArea& a : {force, speed})
            for (int32_t y = a.y; y < a.y + a.height; ++y)
                for (int32_t k = 0; k < 3; ++k) put_pixel_within(buffer, x + k, y, a, kSectionMarkColour);
    }
}

void copy_first_samples(TelemetryLap& lap) {
    for (int32_t s = 0; s < 2; ++s) {
        lap.speed[s][0] = lap.speed[s][1];
        lap.downforce[s][0] = lap.downforce[s][1];
    }
}

void draw_viewer_curves(uint8_t* buffer, const int32_t curves[4]) {
    static constexpr int32_t kRainUnderForce[4] = {138, 141, 144, 147};
    static constexpr int32_t kRainUnderSpeed[4] = {290, 293, 296, 299};
    for (int32_t c = 0; c < 4; ++c) {
        // Skipped when switched off or when its recording is not loaded; the slot's weight is not
        // checked here.
        if (!curves[c] || !g_viewer_recordings[c / 2].present) continue;
        const TelemetryLap& lap = lap_of_curve(c);
        const int32_t slot = c % 2;
        const uint8_t colour = kCurveColours[c];
        for (int32_t i = 1; i < kTelemetryPositions; ++i) {
            // Each segment runs from the x of position i - 1 (367 + i) to the x of position i.
            const int32_t s1 = speed_graph_y(curve_speed(c, i - 1)), s2 = speed_graph_y(curve_speed(c, i));
            // No segment is drawn when the end sample sits on the 0 km/h base, so zero stretches
            // leave no line along the base.
            if (s2 != kSpeedBase)
                draw_line_inside(buffer, 367 + i, s1, 368 + i, s2, colour, kGraphLeft, kSpeedTop, kGraphRight,
                                 kSpeedBase);
            const int32_t d1 = downforce_graph_y(curve_downforce(c, i - 1)),
                          d2 = downforce_graph_y(curve_downforce(c, i));
            // The downforce segment is placed one column further right than the speed segment and
            // is also skipped on its base line.
            if (d2 != kForceBase)
                draw_line_inside(buffer, 368 + i, d1, 369 + i, d2, colour, kGraphLeft, kForceTop, kGraphRight,
                                 kForceBase);
            // A weather value of 3 at the earlier sample puts a two-pixel rain mark on the curve's
            // own row under each graph, clipped only to the 640 x 480 screen.
            if (lap.weather[slot][i - 1] == 3) {
                const PaintArea screen{0, 0, 640, 480};
                for (int32_t r = 0; r < 2; ++r) {
                    put_pixel_within(buffer, 368 + i, kRainUnderForce[c] + r, screen, kRainColour);
                    put_pixel_within(buffer, 367 + i, kRainUnderSpeed[c] + r, screen, kRainColour);
                }
            }
        }
    }
}

// --- the track map -----------------------------------------------------------------

namespace {

// Neighbour order is right, down-right, down, down-left, left, up-left, up, up-right with y
// growing downward; the trace takes the first match in this order.
constexpr int32_t kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int32_t kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

bool on_map(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < kMapWidth && y < kMapHeight; }
int32_t map_index(int32_t x, int32_t y) { return y * kMapWidth + x; }

} // namespace

bool fit_map_start(const uint8_t* mask, int32_t& x, int32_t& y, int32_t& previous_x, int32_t& previous_y) {
    // 64-bit arguments let any 32-bit previous pixel, such as -1, be range-checked without
    // overflow.
    const auto on_line = [&](int64_t px, int64_t py) {
        return px >= 0 && py >= 0 && px < kMapWidth && py < kMapHeight &&
               mask[map_index(static_cast<int32_t>(px), static_cast<int32_t>(py))] == kMaskLine;
    };
    // Squares of differences of any two 32-bit values: unsigned 64 bits hold them.
    const auto distance = [](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
        const uint64_t dx = static_cast<uint64_t>(std::abs(ax - bx)), dy = static_cast<uint64_t>(std::abs(ay - by));
        return dx * dx + dy * dy;
    };
    // A start already on the line is kept as given.
    int32_t sx = x, sy = y;
    if (!on_line(sx, sy)) {
        bool found = false;
        uint64_t best = 0;
        // Reading-order scan; the strict comparison keeps the first of equally near pixels.
        for (int32_t my = 0; my < kMapHeight; ++my)
            for (int32_t mx = 0; mx < kMapWidth; ++mx) {
                if (!on_line(mx, my)) continue;
                const uint64_t d = distance(mx, my, x, y);
                if (!found || d < best) found = true, best = d, sx = mx, sy = my;
            }
        // With no line pixel at all, nothing is written and the result is false.
        if (!found) return false;
    }
    // The given previous pixel is kept only when it is a different 8-neighbour of the start and
    // lies on the line itself.
    const bool behind_on_line = std::abs(int64_t{previous_x} - sx) <= 1 && std::abs(int64_t{previous_y} - sy) <= 1 &&
                                (previous_x != sx || previous_y != sy) && on_line(previous_x, previous_y);
    int32_t bx = previous_x, by = previous_y;
    if (!behind_on_line) {
        bool found = false;
        uint64_t best = 0;
        // Otherwise the start's line neighbour nearest the given pixel is chosen, ties going to
        // the earlier kStepX direction; with no line neighbour the given pixel stays.
        for (int32_t k = 0; k < 8; ++k) {
            const int32_t nx = sx + kStepX[k], ny = sy + kStepY[k];
            if (!on_line(nx, ny)) continue;
            const uint64_t d = distance(nx, ny, previous_x, previous_y);
            if (!found || d < best) found = true, best = d, bx = nx, by = ny;
        }
    }
    // Nothing moved, so the caller is told there is nothing to store.
    if (sx == x && sy == y && bx == previous_x && by == previous_y) return false;
    // Outputs are written only when something changed.
    x = sx, y = sy, previous_x = bx, previous_y = by;
    return true;
}

int32_t trace_track_mask(uint8_t* mask, int32_t start_x, int32_t start_y, int32_t previous_x, int32_t previous_y,
                         bool crossings, int32_t* points) {
    int32_t x = start_x, y = start_y, px = previous_x, py = previous_y;
    // A start off the map stores nothing, not even the uncounted end pixel.
    if (!on_map(x, y)) return 0;
    int32_t n = 0;
    int32_t crossing_at = 0;   // point count at the first crossing, 0 before it
    // Every step marks a pixel traced or counts towards the limit, so the
    // walk ends on any mask.
    while (n < kMapPointLimit) {
        // The pixel just left and off-map pixels are never candidates.
        int32_t next = -1;
        bool crossing = false;
        for (int32_t k = 0; k < 8; ++k) {
            const int32_t nx = x + kStepX[k], ny = y + kStepY[k];
            if ((nx == px && ny == py) || !on_map(nx, ny)) continue;
            const uint8_t v = mask[map_index(nx, ny)];
            // A crossing is taken only when crossings are on and more than 10 points have been
            // stored since the first one (or since the start, before it): with the first crossing
            // at n = 40, the next is accepted from n = 51.
            if (v == kMaskCrossing && crossings && crossing_at + 10 < n) {
                crossing = true;
                next = k;
                break;
            }
            // Traced pixels no longer hold kMaskLine, so the walk never turns back onto its own
            // path.
            if (v == kMaskLine) {
                next = k;
                break;
            }
        }
        // No line or crossing neighbour: the walk ends on the current pixel.
        if (next < 0) break;
        if (crossing) {
            // Straight over the crossing: up-left the first time, up-right
            // the second; the pixel between is the previous one.
            const bool first = crossing_at == 0;
            const int32_t sx = first ? -1 : 1;
            mask[map_index(x, y)] = kMaskTraced;
            points[n++] = map_index(x, y);
            const int32_t mx = x + sx, my = y - 1;
            // If the jump leaves the map or the limit is reached, x and y stay on the current
            // pixel, which becomes the uncounted end.
            if (!on_map(mx, my) || n >= kMapPointLimit) break;
            // On the first pass the middle pixel keeps its mask value, so a later pass can still
            // meet it.
            if (!first) mask[map_index(mx, my)] = kMaskTraced;
            points[n++] = map_index(mx, my);
            // After the second crossing, crossings are switched off and no further jump happens.
            if (first) crossing_at = n;
            else crossings = false;
            // Two diagonal steps in all: the middle pixel becomes the previous one and the walk
            // goes on from the pixel beyond it.
            px = mx;
            py = my;
            x = mx + sx;
            y = my - 1;
            // A landing off the map falls back to the middle pixel, which is stored as the end.
            if (!on_map(x, y)) {
                x = px;
                y = py;
                break;
            }
            continue;
        }
        // An ordinary step stores the current pixel and moves one pixel in the chosen direction.
        mask[map_index(x, y)] = kMaskTraced;
        points[n++] = map_index(x, y);
        px = x;
        py = y;
        x += kStepX[next];
        y += kStepY[next];
    }
    // The pixel the trace ended on, after the counted ones.
    points[n] = map_index(x, y);
    return n;
}

bool nearest_track_pixel(const uint8_t* mask, int32_t x, int32_t y, int32_t& out_x, int32_t& out_y) {
    // A click outside the map never reads the mask.
    if (!on_map(x, y)) return false;
    // Line, crossing and traced values are all above kMaskTrackAbove, so a click works before and
    // after tracing.
    auto track = [&](int32_t cx, int32_t cy) { return mask[map_index(cx, cy)] > kMaskTrackAbove; };
    if (track(x, y)) {
        out_x = x;
        out_y = y;
        return true;
    }
    // Larger than any distance on a 154 x 92 map, so it marks a direction that reaches the edge
    // without meeting track.
    constexpr int32_t kNone = 9999;
    auto walk = [&](int32_t dx, int32_t dy) {
        for (int32_t d = 1;; ++d) {
            const int32_t cx = x + dx * d, cy = y + dy * d;
            if (!on_map(cx, cy)) return kNone;
            if (track(cx, cy)) return d;
        }
    };
    const int32_t right = walk(1, 0), left = walk(-1, 0), up = walk(0, -1), down = walk(0, 1);
    // The strict comparisons send equal distances down and right.
    const bool go_up = up < down, go_left = left < right;
    const int32_t vertical = go_up ? up : down, horizontal = go_left ? left : right;
    // Both directions empty in both axes means no track lies straight out from the click.
    if (std::min(vertical, horizontal) >= kNone) return false;
    // Strict again: a horizontal distance equal to the vertical one loses, so ties go vertical.
    if (horizontal < vertical) {
        out_x = x + (go_left ? -horizontal : horizontal);
        out_y = y;
    } else {
        out_x = x;
        out_y = y + (go_up ? -vertical : vertical);
    }
    return true;
}

int32_t map_point_position(const int32_t* points, int32_t count, int32_t pixel) {
    // No points means no position and no division by zero.
    if (count <= 0) return -1;
    // The scan stops at kMapPointLimit even for a larger count; the first matching index wins.
    for (int32_t j = 0; j < std::min(count, kMapPointLimit); ++j)
        if (points[j] == pixel) return j * kTelemetryPositions / count;
    return -1;
}

int32_t map_point_at(const int32_t* points, int32_t count, int32_t position) {
    if (count <= 0) return -1;
    // Position kTelemetryPositions gives index count, the uncounted end pixel stored after the
    // points; with 400 points, half of kTelemetryPositions gives index 200.
    const int32_t p = std::clamp(position, 0, kTelemetryPositions);
    return points[p * count / kTelemetryPositions];
}
