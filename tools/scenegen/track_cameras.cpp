#include "tools/scenegen/track_cameras.h"

#include <algorithm>
#include <cmath>

#include "world/records/track_path_record.h"

using k3d::Vec3;

namespace track_cameras_local {

constexpr double kPi = 3.14159265358979323846;
constexpr int kZoneLookBehind = 176;   // the view's zone camera looks this far behind the car
constexpr float kCarHeight = 1.0f;     // the car's middle above the path
constexpr float kRoadClearance = 24.0f; // from the centre line: road, kerb, verge and barrier
constexpr float kPitClearance = 12.0f;
// The view's height at the stretch's far end: a car there still covers a
// few hundred pixels of a full view.
constexpr float kFarViewHeight = 34.0f;
constexpr float kFovMin = 7.0f, kFovMax = 45.0f;   // degrees

uint16_t turns(double radians) {
    return static_cast<uint16_t>(static_cast<int32_t>(std::lround(radians * 32768.0 / kPi)) & 0xFFFF);
}

// The view's heading and pitch towards a car at `car` from `cam`.
double heading_to(Vec3 cam, Vec3 car) { return std::atan2(cam.x - car.x, cam.z - car.z); }
double pitch_to(Vec3 cam, Vec3 car) {
    const float dx = cam.x - car.x, dz = cam.z - car.z;
    return std::atan2(-(cam.y - car.y), std::sqrt(dx * dx + dz * dz));
}

bool sight_blocked(Vec3 at, const std::vector<Vec3>& watched, const std::vector<Footprint>& blocked) {
    for (const Footprint& f : blocked)
        for (const Vec3& w : watched)
            if (ground_distance_to_segment(f.x, f.z, at, w) < f.radius) return true;
    return false;
}

bool stands_clear(const TrackDesign& t, Vec3 at, const std::vector<Footprint>& blocked) {
    for (int d = 0; d < t.lap_length; d += 2) {
        const Vec3 p = scene_point(t.line[d]);
        if (std::hypot(p.x - at.x, p.z - at.z) < kRoadClearance) return false;
    }
    for (const TrackPoint& q : t.pit_lane) {
        const Vec3 p = scene_point(q);
        if (std::hypot(p.x - at.x, p.z - at.z) < kPitClearance) return false;
    }
    for (const Footprint& f : blocked)
        if (std::hypot(f.x - at.x, f.z - at.z) < f.radius + 3) return false;
    return true;
}

// The limits of the headings towards every watched place: the circle less
// its largest gap, widened by a margin.
void heading_limits(TvCameraPlan& c) {
    std::vector<double> h;
    for (const Vec3& w : c.watched) h.push_back(heading_to(c.at, w));
    std::sort(h.begin(), h.end());
    double gap = h.front() + 2 * kPi - h.back();
    size_t after = 0;   // the gap runs from h[after - 1] to h[after]
    for (size_t i = 1; i < h.size(); ++i)
        if (h[i] - h[i - 1] > gap) {
            gap = h[i] - h[i - 1];
            after = i;
        }
    constexpr double kMargin = 0.2;
    if (gap < 2 * kMargin + 0.1) return;   // all round
    const double lo = h[after] - kMargin;
    const double hi = h[(after + h.size() - 1) % h.size()] + kMargin;
    c.heading_lo = turns(lo);
    c.heading_hi = turns(hi);
}

void pitch_limits(TvCameraPlan& c) {
    double lo = 1e9, hi = -1e9;
    for (const Vec3& w : c.watched) {
        lo = std::min(lo, pitch_to(c.at, w));
        hi = std::max(hi, pitch_to(c.at, w));
    }
    c.pitch_lo = turns(lo - 0.15);
    c.pitch_hi = turns(hi + 0.15);
}

} // namespace track_cameras_local

void tv_camera_stretch(const TrackDesign& t, int i, int& start, int& end) {
    using namespace track_cameras_local;
    // Zone i holds the points 176 m behind the car from bound i - 1 to bound
    // i, in the file's distance (make_track_path_record).
    const int L = t.lap_length;
    const int b0 = static_cast<int>(static_cast<int64_t>(i) * L / t.cameras);
    const int b1 = i + 1 == t.cameras ? L : static_cast<int>((static_cast<int64_t>(i) + 1) * L / t.cameras);
    start = ((b0 + kZoneLookBehind - kStartLineOffsets[t.number]) % L + L) % L;
    end = start + (b1 - b0);
}

std::vector<TvCameraPlan> plan_tv_cameras(const TrackDesign& t, const std::vector<Footprint>& blocked) {
    using namespace track_cameras_local;
    std::vector<TvCameraPlan> out;
    for (int i = 0; i < t.cameras; ++i) {
        TvCameraPlan c;
        tv_camera_stretch(t, i, c.stretch_start, c.stretch_end);
        for (int d = c.stretch_start;; d += 10) {
            Vec3 p, f;
            line_at(t, std::min(d, c.stretch_end), p, f);
            c.watched.push_back({p.x, p.y + kCarHeight, p.z});
            if (d >= c.stretch_end) break;
        }
        // The nearest place that sees the whole stretch: along its middle,
        // either side, a few distances from the road; without any, the one
        // whose view a building blocks least is still better than none.
        float best = 1e9f;
        bool found = false;
        for (int pass = 0; pass < 2 && !found; ++pass) {
            for (int k = 2; k <= 8; ++k) {
                const int d = c.stretch_start + (c.stretch_end - c.stretch_start) * k / 10;
                Vec3 p, f;
                line_at(t, d, p, f);
                for (int side : {-1, 1}) {
                    for (float lateral : {26.0f, 32.0f, 40.0f, 50.0f, 62.0f}) {
                        const Vec3 at = beside(p, f, side * lateral, 4.0f + 0.15f * lateral);
                        if (!stands_clear(t, at, blocked)) continue;
                        if (pass == 0 && sight_blocked(at, c.watched, blocked)) continue;
                        float far = 0;
                        for (const Vec3& w : c.watched) far = std::max(far, k3d::length(k3d::sub(at, w)));
                        if (far < best) {
                            best = far;
                            c.at = at;
                            found = true;
                        }
                    }
                }
            }
        }
        if (!found) {
            Vec3 p, f;
            line_at(t, (c.stretch_start + c.stretch_end) / 2, p, f);
            c.at = beside(p, f, 30.0f, 9.0f);
        }
        c.nearest = 1e9f;
        for (const Vec3& w : c.watched) {
            const float d = k3d::length(k3d::sub(c.at, w));
            c.nearest = std::min(c.nearest, d);
            c.farthest = std::max(c.farthest, d);
        }
        const double fov = std::clamp(2 * std::atan(kFarViewHeight / 2 / c.farthest) * 180 / kPi,
                                      static_cast<double>(kFovMin), static_cast<double>(kFovMax));
        c.field_of_view = static_cast<k3d::Angle>(std::lround(fov / 360.0 * 65536.0));
        heading_limits(c);
        pitch_limits(c);
        out.push_back(std::move(c));
    }
    return out;
}

bool clear_of_sight_lines(const std::vector<TvCameraPlan>& cameras, float x, float z, float radius) {
    for (const TvCameraPlan& c : cameras)
        for (const Vec3& w : c.watched)
            if (ground_distance_to_segment(x, z, c.at, w) < radius) return false;
    return true;
}
