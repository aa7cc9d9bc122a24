/*
 * Builds a track scene's dressing as k3d models handed to a SceneBuild: start grid and gantry, pit
 * lane and pit building, grandstands, advertising boards, marshal posts, water, houses, trees and
 * woods. Most geometry is written directly in scene coordinates and placed once at the origin; the
 * marshal post and the trees are single models placed many times. The builders share a list of
 * Footprint circles on the ground. The start and pit builders add to it without testing, while the
 * grandstand and surroundings builders test each candidate against it, the road's centre line and,
 * for surroundings, the TV cameras' sight lines. Whatever an earlier call claims is therefore out
 * of bounds for later ones.
 */
#include "tools/scenegen/track_dressing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/random.h"
#include "tools/kit3dgen/shapes.h"
#include "tools/scenegen/track_textures.h"

namespace track_dressing_local {

using k3d::Vec3;

constexpr float kCornerRadius = 300.0f;   // tighter bends get kerbs
constexpr float kRunOffRadius = 160.0f;   // and tighter ones a run-off and a tyre wall
// build_start puts grid slot i at lap distance L - 11i - 4, so the first slot is 4 m before the
// line and the 24th (i = 23) is 257 m before it.
constexpr int kGridSpacing = 11;          // metres between grid places, as the race sets them

// Only x and z move and f.y is ignored, so p keeps its height even where the road climbs.
Vec3 ahead(Vec3 p, Vec3 f, float metres) { return {p.x + f.x * metres, p.y, p.z + f.z * metres}; }
// A horizontal perpendicular to f. add_grandstand's `away` assumes this points the way beside's
// positive lateral offset does.
Vec3 right_of(Vec3 f) { return {-f.z, 0, f.x}; }
Vec3 lifted(Vec3 p, float up) { return {p.x, p.y + up, p.z}; }

bool has_setting(const TrackDesign& t, const char* word) {
    return std::find(t.setting.begin(), t.setting.end(), word) != t.setting.end();
}

// A quad with corners a, b, c, d around its edge (either way round) that
// faces `outward`; a takes (u0, v0), b (u1, v0), c (u1, v1), d (u0, v1).
void add_facing_quad(k3d::Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, k3d::Material* mat, float u0,
                     float v0, float u1, float v1) {
    // The triangles wind as a, b, c; if that order's normal points against `outward`, the corners
    // are emitted in reverse. Each corner keeps its own uv, so the texture's placement does not
    // change. With a, b, c in a line, n is zero and nothing is flipped.
    const Vec3 n = k3d::cross(k3d::sub(b, a), k3d::sub(c, a));
    const bool flip = k3d::dot(n, outward) < 0;
    const Vec3 p[4] = {a, b, c, d};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    // Face indices are 16-bit, so the model must stay under 65536 vertices.
    const auto base = static_cast<uint16_t>(m.vertices.size());
    for (int i = 0; i < 4; ++i) {
        const int k = flip ? (4 - i) % 4 : i;   // a, d, c, b when flipped
        k3d::Vertex v;
        v.p = p[k];
        v.u = uv[k][0];
        v.v = uv[k][1];
        m.vertices.push_back(v);
    }
    // Two fan triangles from the first emitted corner: (0, 1, 2) and (0, 2, 3).
    for (int tri = 0; tri < 2; ++tri) {
        k3d::Face face;
        face.a = base;
        face.b = static_cast<uint16_t>(base + 1 + tri);
        face.c = static_cast<uint16_t>(base + 2 + tri);
        face.material = mat;
        m.faces.push_back(face);
    }
}

// A block standing on the ground at `c`, its length along f: sides repeat
// their texture every `tile` metres across and up, from the texture's
// bottom row at the ground.
void add_block(k3d::Model& m, Vec3 c, Vec3 f, float half_length, float half_width, float height, k3d::Material* sides,
               k3d::Material* front, k3d::Material* top, float tile, int front_side = 0) {
    const Vec3 r = right_of(f);
    auto corner = [&](float sa, float sr, float y) { return lifted(ahead(beside(c, f, sr * half_width, 0), f, sa * half_length), y); };
    // The side walls run v from 1 at the ground to top_v at the top, so the texture's bottom row
    // meets the ground. Example: a 16 m wall with tile 8 gives top_v = -1, two repeats upward; a
    // 12 m long face gives lu = 1.5.
    const float lu = 2 * half_length / tile, wu = 2 * half_width / tile, top_v = 1 - height / tile;
    for (int s : {-1, 1}) {
        // The long sides (one of them the front when asked for).
        k3d::Material* mat = s == front_side ? front : sides;
        add_facing_quad(m, corner(-1, s, 0), corner(1, s, 0), corner(1, s, height), corner(-1, s, height), k3d::scale(r, s),
                        mat, 0, 1, lu, top_v);
        // The two ends, across the width, always in the side material.
        add_facing_quad(m, corner(s, -1, 0), corner(s, 1, 0), corner(s, 1, height), corner(s, -1, height), k3d::scale(f, s),
                        sides, 0, 1, wu, top_v);
    }
    // The roof repeats once per tile in both directions, lu along and wu across.
    add_facing_quad(m, corner(-1, -1, height), corner(1, -1, height), corner(1, 1, height), corner(-1, 1, height),
                    {0, 1, 0}, top, 0, 0, lu, wu);
}

// Distances on the ground to the centre line, from points every 3 m.
struct RoadProbe {
    std::vector<Vec3> points;
    // Sampling every 3 m keeps the brute-force scans below cheap. A ground point can read up to
    // 1.5 m farther from the line than its true perpendicular distance.
    explicit RoadProbe(const TrackDesign& t) {
        for (int d = 0; d < t.lap_length; d += 3) points.push_back(scene_point(t.line[d]));
    }
    // A linear scan over every sample, comparing squared distances and taking one square root at
    // the end. With no samples it returns sqrt(1e9), about 31623.
    float distance(float x, float z) const {
        float best = 1e9f;
        for (const Vec3& p : points) best = std::min(best, (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z));
        return std::sqrt(best);
    }
    // The road's height near (x, z): the nearest centre line point's.
    float ground(float x, float z) const {
        // With no samples the height stays 0.
        float best = 1e18f, y = 0;
        for (const Vec3& p : points) {
            const float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
            if (d < best) {
                best = d;
                y = p.y;
            }
        }
        return y;
    }
};

// True when the circle (x, z, radius) overlaps none of the blocked circles, touching counted as
// clear.
bool free_of(const std::vector<Footprint>& blocked, float x, float z, float radius) {
    for (const Footprint& f : blocked)
        if (std::hypot(f.x - x, f.z - z) < f.radius + radius) return false;
    return true;
}

// The curvature's sign at d: above 0 the road turns right.
float turn_at(const TrackDesign& t, int d) {
    Vec3 p, f0, f1;
    line_at(t, d - 15, p, f0);
    line_at(t, d + 15, p, f1);
    // The cross product of the directions 15 m before and after d. Its size is the sine of the
    // heading change over those 30 m, so only its sign is used.
    return f0.x * f1.z - f0.z * f1.x;
}

// A grandstand along f, its front `front` metres beside the line at p on
// side s (-1 left, +1 right): six rows of spectators rising away from the
// road, boards along its foot, a back wall, end walls and a roof.
void add_grandstand(k3d::Model& m, const SceneMaterials& mats, Vec3 p, Vec3 f, int s, float front, float length,
                    int ad) {
    // `away` points from the road out to the stand on side s; the front faces use `toward`.
    const Vec3 away = k3d::scale(right_of(f), static_cast<float>(s));
    const Vec3 toward = k3d::scale(away, -1);
    auto at = [&](float along, float out, float y) { return lifted(ahead(beside(p, f, s * (front + out), 0), f, along), y); };
    // Six rows 1.6 m deep and 1.3 m high above a 1.2 m board. The crowd texture repeats once every
    // 8 m along the stand.
    const float h = length / 2, step = 1.6f, rise = 1.3f;
    const int rows = 6;
    const float u = length / 8;
    char board[8];
    // The board brand is chosen by the stand's index, cycling through AD1 to ADkAdBoards.
    std::snprintf(board, sizeof board, "AD%d", ad % kAdBoards + 1);
    // u is reversed on side +1, so the board runs the same way seen from the road on either side.
    add_facing_quad(m, at(-h, 0, 0), at(h, 0, 0), at(h, 0, 1.2f), at(-h, 0, 1.2f), toward, mats.by(board),
                    s > 0 ? length / 8 : 0, 1, s > 0 ? 0 : length / 8, 0);
    // Each row has a riser facing the road and a tread on top of it. Both take a band of the crowd
    // texture shifted by k % 4, so neighbouring rows differ.
    for (int k = 0; k < rows; ++k) {
        const float x0 = k * step, x1 = (k + 1) * step, y0 = 1.2f + k * rise, y1 = 1.2f + (k + 1) * rise;
        add_facing_quad(m, at(-h, x0, y0), at(h, x0, y0), at(h, x0, y1), at(-h, x0, y1), toward, mats.by("CROWD"), 0,
                        0.5f + 0.125f * (k % 4), u, 0.625f + 0.125f * (k % 4));
        add_facing_quad(m, at(-h, x0, y1), at(h, x0, y1), at(h, x1, y1), at(-h, x1, y1), {0, 1, 0}, mats.by("CROWD"), 0,
                        0.125f * (k % 4), u, 0.125f * (k % 4) + 0.25f);
    }
    // Numbers: back = 9.6 m from the front, the top row at 9.0 m and the roof at 11.5 m.
    const float back = rows * step, top = 1.2f + rows * rise, roof = top + 2.5f;
    add_facing_quad(m, at(-h, back, 0), at(h, back, 0), at(h, back, roof), at(-h, back, roof), away, mats.by("STAND"), 0,
                    1, 1, 0);
    for (int e : {-1, 1}) {
        const Vec3 out = k3d::scale(f, static_cast<float>(e));
        // The end walls are four-sided: 1.2 m high at the front edge and roof height at the back.
        add_facing_quad(m, at(e * h, 0, 0), at(e * h, back, 0), at(e * h, back, roof), at(e * h, 0, 1.2f), out,
                        mats.by("STAND"), 0, 1, 1, 0);
    }
    // The roof overhangs 1.5 m toward the road and 0.5 m past the back wall. A steel underside 0.3
    // m lower and a steel fascia close it from below and from the road.
    add_facing_quad(m, at(-h, -1.5f, roof), at(h, -1.5f, roof), at(h, back + 0.5f, roof), at(-h, back + 0.5f, roof),
                    {0, 1, 0}, mats.by("ROOF"), 0, 0, length / 6, 2);
    add_facing_quad(m, at(-h, -1.5f, roof - 0.3f), at(h, -1.5f, roof - 0.3f), at(h, back + 0.5f, roof - 0.3f),
                    at(-h, back + 0.5f, roof - 0.3f), {0, -1, 0}, mats.by("STEEL"), 0, 0, 1, 1);
    add_facing_quad(m, at(-h, -1.5f, roof - 0.3f), at(h, -1.5f, roof - 0.3f), at(h, -1.5f, roof), at(-h, -1.5f, roof),
                    toward, mats.by("STEEL"), 0, 0, 1, 1);
}

// Footprint circles along a block from a to b (ground points), wide w.
void block_footprints(std::vector<Footprint>& out, Vec3 a, Vec3 b, float half_width) {
    const float len = std::hypot(b.x - a.x, b.z - a.z);
    // n spans of len / n metres, between half_width and 2 × half_width, with n + 1 circles of
    // radius 1.15 × half_width, so neighbours always overlap. Example: len 120, half_width 6 gives
    // 21 circles 6 m apart with radius 6.9. A block shorter than half_width still gets circles at
    // both ends.
    const int n = std::max(1, static_cast<int>(len / half_width));
    for (int i = 0; i <= n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        out.push_back({a.x + (b.x - a.x) * k, a.z + (b.z - a.z) * k, half_width * 1.15f});
    }
}

} // namespace track_dressing_local

RoadSide road_side_at(const TrackDesign& t, int d) {
    using namespace track_dressing_local;
    const int L = t.lap_length;
    RoadSide s;
    double tightest = 1e9;
    int apex = d;
    // Thirteen samples, from 15 m before d to 45 m after it, each wrapped into 0..L-1.
    for (int k = -15; k <= 45; k += 5) {
        const int e = ((d + k) % L + L) % L;
        // Kerbs look at the window only up to 25 m ahead. The tightest radius and its place come
        // from the whole window.
        if (k <= 25 && t.radius[e] < kCornerRadius) s.kerbs = true;
        if (t.radius[e] < tightest) {
            tightest = t.radius[e];
            apex = e;
        }
    }
    // Only bends tighter than 160 m count as corners. The outside is the side opposite the turn:
    // -1 when turn_at is positive.
    if (tightest < kRunOffRadius) {
        s.corner = true;
        s.outside = turn_at(t, apex) > 0 ? -1 : 1;
    }
    return s;
}

// The start line's chequer, the grid's boxes and the start lights above
// the road a little after the line.
void build_start(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b, std::vector<Footprint>& blocked) {
    using namespace track_dressing_local;
    auto m = std::make_unique<k3d::Model>();
    m->name = "GRID";
    const Vec3 up{0, 1, 0};
    // Flat marks on the road, 1.5 cm above the centre line's height at d, from `back` to `front`
    // along f and from `left` to `right` across it.
    auto mark = [&](int d, float back, float front, float left, float right, const char* mat, float u1) {
        Vec3 p, f;
        line_at(t, d, p, f);
        add_facing_quad(*m, lifted(ahead(beside(p, f, left, 0), f, back), 0.015f),
                        lifted(ahead(beside(p, f, right, 0), f, back), 0.015f),
                        lifted(ahead(beside(p, f, right, 0), f, front), 0.015f),
                        lifted(ahead(beside(p, f, left, 0), f, front), 0.015f), up, mats.by(mat), 0, 1, u1, 0);
    };
    // The chequer covers the whole road width and runs 0.6 m either side of lap distance 0.
    mark(0, -0.6f, 0.6f, -kRoadHalf, kRoadHalf, "CHEQUER", 1);
    for (int i = 0; i < 24; ++i) {
        const int d = t.lap_length - kGridSpacing * i - 4;
        // Grid slots alternate 2 m either side of the centre line.
        const float c = i % 2 == 0 ? 2.0f : -2.0f;
        // Each box is a U of paint 2.6 m wide: a 0.3 m front bar and two 0.2 m side lines reaching
        // back 1.5 m.
        mark(d, 2.9f, 3.2f, c - 1.3f, c + 1.3f, "PAINT", 1);
        mark(d, 1.4f, 2.9f, c - 1.3f, c - 1.1f, "PAINT", 1);
        mark(d, 1.4f, 2.9f, c + 1.1f, c + 1.3f, "PAINT", 1);
    }
    // The gantry: two posts beside the road and a beam with five pairs of
    // lights facing the grid.
    Vec3 p, f;
    // The gantry stands 12 m past the line.
    line_at(t, 12, p, f);
    for (int s : {-1, 1}) {
        // The posts stand 1.6 m outside the road edge. They are 0.5 m square and 7.4 m tall, and
        // each blocks a 0.8 m circle.
        const Vec3 post = beside(p, f, s * (kRoadHalf + 1.6f), 0);
        add_block(*m, post, f, 0.25f, 0.25f, 7.4f, mats.by("STEEL"), mats.by("STEEL"), mats.by("STEEL"), 1);
        blocked.push_back({post.x, post.z, 0.8f});
    }
    // The beam spans 6.4 to 7.4 m high and reaches the posts' outer faces at kRoadHalf + 1.85.
    add_block(*m, lifted(p, 6.4f), f, 0.4f, kRoadHalf + 1.85f, 1.0f, mats.by("STEEL"), mats.by("STEEL"), mats.by("STEEL"), 1);
    for (int k = -2; k <= 2; ++k) {
        // Five 0.7 m panels 1.2 m apart across the road, on the beam's side that faces back toward
        // the grid.
        const Vec3 c = lifted(ahead(beside(p, f, k * 1.2f, 0), f, -0.45f), 6.55f);
        add_facing_quad(*m, beside(c, f, -0.35f, 0), beside(c, f, 0.35f, 0), beside(c, f, 0.35f, 0.7f),
                        beside(c, f, -0.35f, 0.7f), k3d::scale(f, -1), mats.by("LIGHTS"), 0, 0, 1, 1);
    }
    // The model's vertices already sit in scene coordinates, so it is placed at the origin.
    b.place(b.add(std::move(m)), "GRID", {0, 0, 0});
}

// The pit lane along its points, the wall between it and the track where
// they run apart, and the pit building: garages facing the lane, offices
// above them, a roof.
void build_pits(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b, std::vector<Footprint>& blocked) {
    using namespace track_dressing_local;
    auto lane = std::make_unique<k3d::Model>();
    lane->name = "PITLANE";
    const RoadProbe road(t);
    constexpr int kStep = 5;
    const int n = static_cast<int>(t.pit_lane.size());
    const Vec3 up{0, 1, 0};
    // The lane runs in 8 m wide quads, each spanning five pit points. A last run of fewer than
    // five points is left out, and a lane of fewer than six points draws nothing.
    for (int j = 0; j + kStep < n; j += kStep) {
        const Vec3 p0 = scene_point(t.pit_lane[j]), p1 = scene_point(t.pit_lane[j + kStep]);
        const float dx = p1.x - p0.x, dz = p1.z - p0.z, len = std::sqrt(dx * dx + dz * dz);
        // Skipping repeated points avoids dividing by zero when normalising f.
        if (len <= 0) continue;
        const Vec3 f{dx / len, 0, dz / len};
        // v follows the pit point index, so the texture repeats every 8 points.
        add_facing_quad(*lane, beside(p0, f, -4, 0.01f), beside(p0, f, 4, 0.01f), beside(p1, f, 4, 0.01f),
                        beside(p1, f, -4, 0.01f), up, mats.by("PIT"), 0, j / 8.0f, 1, (j + kStep) / 8.0f);
        // The wall on the lane's track side, where the road is far enough.
        const float s = -static_cast<float>(t.pit_side);
        const Vec3 w0 = beside(p0, f, s * 5.0f, 0), w1 = beside(p1, f, s * 5.0f, 0);
        // Where the lane comes within kRoadHalf + 1.5 of the centre line, the wall is left out for
        // that span.
        if (road.distance(w0.x, w0.z) < kRoadHalf + 1.5f || road.distance(w1.x, w1.z) < kRoadHalf + 1.5f) continue;
        const Vec3 r = k3d::scale(right_of(f), s);
        // The wall is 0.4 m thick and 1.1 m tall, with a face either side and a steel cap.
        for (float face : {-0.2f, 0.2f}) {
            const Vec3 out = k3d::scale(r, face > 0 ? 1.0f : -1.0f);
            add_facing_quad(*lane, beside(w0, f, s * face, 0), beside(w1, f, s * face, 0), beside(w1, f, s * face, 1.1f),
                            beside(w0, f, s * face, 1.1f), out, mats.by("PITWALL"), j / 6.4f, 1, (j + kStep) / 6.4f, 0);
        }
        add_facing_quad(*lane, beside(w0, f, -0.2f, 1.1f), beside(w0, f, 0.2f, 1.1f), beside(w1, f, 0.2f, 1.1f),
                        beside(w1, f, -0.2f, 1.1f), up, mats.by("STEEL"), 0, 0, 1, 1);
    }
    b.place(b.add(std::move(lane)), "PITLANE", {0, 0, 0});

    // The building needs at least three pit points. It is aimed along the lane from its middle
    // point to the point five further on, or the last point.
    if (n > 2) {
        const int mid = n / 2;
        const Vec3 p = scene_point(t.pit_lane[mid]);
        const Vec3 q = scene_point(t.pit_lane[std::min(mid + 5, n - 1)]);
        const float dx = q.x - p.x, dz = q.z - p.z, len = std::max(1e-3f, std::sqrt(dx * dx + dz * dz));
        const Vec3 f{dx / len, 0, dz / len};
        // The building is half a metre per pit point, at most 200 m; 300 points give 150 m.
        const float length = std::min(200.0f, n * 0.5f);
        // The building is 16 m deep, so its lane face is 6 m from the lane's middle and 2 m past
        // the lane edge.
        const Vec3 centre = beside(p, f, t.pit_side * 14.0f, 0);
        auto building = std::make_unique<k3d::Model>();
        building->name = "PITBOX";
        // The front (towards the lane) is the side -pit_side of the block.
        add_block(*building, centre, f, length / 2, 8, 8, mats.by("BUILDING"), mats.by("GARAGE"), mats.by("ROOF"), 6,
                  -t.pit_side);
        b.place(b.add(std::move(building)), "PITBOX", {0, 0, 0});
        // Footprint circles of radius 10.35 cover its length.
        block_footprints(blocked, ahead(centre, f, -length / 2), ahead(centre, f, length / 2), 9);
    }
}

// The main grandstand across from the pits at the line, and stands on the
// outside of the tightest corners where there is room.
void build_grandstands(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b, std::vector<Footprint>& blocked) {
    using namespace track_dressing_local;
    const RoadProbe road(t);
    auto m = std::make_unique<k3d::Model>();
    m->name = "STAND";
    int stands = 0;
    auto try_stand = [&](int d, int side, float length) {
        Vec3 p, f;
        line_at(t, d, p, f);
        std::vector<Footprint> feet;
        // The stand's front is 2.5 m behind the barrier line, and its footprints run 5 m further
        // out.
        const float front = kBarrierDistance + 2.5f;
        block_footprints(feet, beside(ahead(p, f, -length / 2), f, side * (front + 5), 0),
                         beside(ahead(p, f, length / 2), f, side * (front + 5), 0), 6);
        // A stand is rejected if any footprint comes near this or any other stretch of road, or
        // meets something already blocked; nothing is added then.
        for (const Footprint& foot : feet)
            if (road.distance(foot.x, foot.z) < kBarrierDistance + foot.radius + 1 || !free_of(blocked, foot.x, foot.z, foot.radius))
                return false;
        add_grandstand(*m, mats, p, f, side, front, length, stands);
        blocked.insert(blocked.end(), feet.begin(), feet.end());
        ++stands;
        return true;
    };
    // The main stand is 120 m long, 20 m before the line, on the side away from the pits.
    try_stand(t.lap_length - 20, -t.pit_side, 120);
    // The corners, tightest first, a stand each on their outside.
    std::vector<std::pair<double, int>> corners;
    // Corner samples are taken every 10 m with radius under 160. Sorting the pairs puts the
    // smallest radius first and breaks ties by lap distance.
    for (int d = 0; d < t.lap_length; d += 10)
        if (t.radius[d] < kRunOffRadius) corners.push_back({t.radius[d], d});
    std::sort(corners.begin(), corners.end());
    std::vector<int> used;
    const int wanted = has_setting(t, "modern") ? 4 : 2;
    for (const auto& [radius, d] : corners) {
        // The count is checked before each corner, and each corner adds at most one stand, so the
        // total with the main stand reaches at most wanted + 1.
        if (stands > wanted) break;
        bool near = false;
        // Any tried corner, even one that failed, keeps others within 300 m of lap distance from
        // being tried.
        for (int u : used) near = near || std::abs(u - d) < 300;
        if (near) continue;
        used.push_back(d);
        const int outside = turn_at(t, d) > 0 ? -1 : 1;
        // If the 60 m stand does not fit, a 50 m one is tried 40 m further on.
        if (!try_stand(d, outside, 60)) try_stand(d + 40, outside, 50);
    }
    b.place(b.add(std::move(m)), "STAND", {0, 0, 0});
}

// Boards, marshal posts, water, houses, trees and woods.
void build_surroundings(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b,
                        const std::vector<TvCameraPlan>& cameras, std::vector<Footprint>& blocked) {
    using namespace track_dressing_local;
    const RoadProbe road(t);
    const int L = t.lap_length;
    // Seeded from the track number, so each track's random placement comes out the same every
    // time.
    random_seed(static_cast<uint32_t>(7919 * t.number));
    // A candidate circle must keep from_road plus its radius from the centre line and miss the
    // blocked circles. It must also stay more than its radius plus 1 m from every camera's sight
    // lines.
    auto clear = [&](float x, float z, float radius, float from_road) {
        return road.distance(x, z) >= from_road + radius && free_of(blocked, x, z, radius) &&
               clear_of_sight_lines(cameras, x, z, radius + 1.0f);
    };

    // Advertising boards on top of the barrier along the straights, facing
    // the road; one board in three is left out.
    auto boards = std::make_unique<k3d::Model>();
    boards->name = "BOARDS";
    // Boards are 8 m long, with a slot every 36 m. k counts every slot, skipped or not, so sides
    // and brands follow the slot index.
    for (int d = 20, k = 0; d + 10 < L; d += 36, ++k) {
        if (k % 3 == 2 || road_side_at(t, d).kerbs || road_side_at(t, d + 8).kerbs) continue;
        Vec3 p0, f0, p1, f1;
        line_at(t, d, p0, f0);
        line_at(t, d + 8, p1, f1);
        // Odd slots go on side +1, even slots on side -1.
        const int s = k % 2 ? 1 : -1;
        const Vec3 a = beside(p0, f0, s * kBarrierDistance, kBarrierHeight), c = beside(p1, f1, s * kBarrierDistance, kBarrierHeight);
        // This rejects a board that would stand too close to another stretch of road.
        if (road.distance(a.x, a.z) < kBarrierDistance - 1 || road.distance(c.x, c.z) < kBarrierDistance - 1) continue;
        char name[8];
        // The brand changes every second slot.
        std::snprintf(name, sizeof name, "AD%d", (k / 2) % kAdBoards + 1);
        // Read from the road: the brand runs along the track on the left,
        // against it on the right.
        add_facing_quad(*boards, a, c, lifted(c, 1.1f), lifted(a, 1.1f), k3d::scale(right_of(f0), -static_cast<float>(s)),
                        mats.by(name), s > 0 ? 1.0f : 0.0f, 1, s > 0 ? 0.0f : 1.0f, 0);
    }
    b.place(b.add(std::move(boards)), "BOARDS", {0, 0, 0});

    // Marshal posts behind the barrier, alternate sides: a hut and a
    // yellow flag.
    auto post = std::make_unique<k3d::Model>();
    post->name = "POST";
    // The post model is built once around its own origin: a 2.4 m hut with one texture repeat per
    // face, a 3.6 m pole 1.4 m off to the side and a flag.
    add_block(*post, {0, 0, 0}, {0, 0, 1}, 1.2f, 1.2f, 2.4f, mats.by("BUILDING"), mats.by("BUILDING"), mats.by("ROOF"), 2.4f);
    add_block(*post, {1.4f, 0, 0}, {0, 0, 1}, 0.05f, 0.05f, 3.6f, mats.by("STEEL"), mats.by("STEEL"), mats.by("STEEL"), 1);
    // The flag gets a face each way so it shows from both sides.
    for (float face : {-1.0f, 1.0f})
        add_facing_quad(*post, {1.45f, 2.6f, 0}, {1.45f, 2.6f, 1.2f}, {1.45f, 3.5f, 1.2f}, {1.45f, 3.5f, 0}, {face, 0, 0},
                        mats.by("FLAG"), 0, 0, 1, 1);
    k3d::Model* post_model = b.add(std::move(post));
    // Posts go every 320 m, from 150 m to 100 m before the lap's end.
    for (int d = 150, k = 0; d < L - 100; d += 320, ++k) {
        Vec3 p, f;
        line_at(t, d, p, f);
        // The preferred side alternates; the other side is tried only if the first is not clear,
        // and at most one post goes at each spot.
        for (int s : {k % 2 ? 1 : -1, k % 2 ? -1 : 1}) {
            const Vec3 at = beside(p, f, s * (kBarrierDistance + 2.5f), 0);
            if (!clear(at.x, at.z, 1.8f, kBarrierDistance)) continue;
            b.place(post_model, "post", at, k3d::heading_of(f.x, f.z));
            blocked.push_back({at.x, at.z, 2});
            break;
        }
    }

    // Water: the widest open place in and around the circuit.
    const bool wet = has_setting(t, "lake") || has_setting(t, "river") || has_setting(t, "bay") || has_setting(t, "harbour");
    Footprint water{0, 0, 0};
    if (wet) {
        Vec3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
        for (const Vec3& p : road.points) {
            lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
        }
        // A lake is searched for only inside the road's bounding box. Other water may lie up to
        // 250 m outside it.
        const float margin = has_setting(t, "lake") ? 0 : 250;
        for (float x = lo.x - margin; x <= hi.x + margin; x += 20)
            for (float z = lo.z - margin; z <= hi.z + margin; z += 20) {
                // r is the largest radius a pond here could take while staying 40 m from the road,
                // 12 m from every camera and 5 m from every blocked circle.
                float r = road.distance(x, z) - 40;
                for (const TvCameraPlan& c : cameras) r = std::min(r, std::hypot(c.at.x - x, c.at.z - z) - 12);
                for (const Footprint& f : blocked) r = std::min(r, std::hypot(f.x - x, f.z - z) - f.radius - 5);
                // Since the radius starts at 0, only points with room keep the pond. The radius is
                // capped at 400 m.
                if (r > water.radius) water = {x, z, std::min(r, 400.0f)};
            }
        // Ponds under 40 m are dropped.
        if (water.radius >= 40) {
            auto pond = std::make_unique<k3d::Model>();
            pond->name = "WATER";
            // The water sits 0.6 m below the nearest centre line point's height.
            const float y = road.ground(water.x, water.z) - 0.6f;
            constexpr int kSides = 24;
            constexpr float kTile = 12;
            k3d::Vertex middle;
            middle.p = {water.x, y, water.z};
            pond->vertices.push_back(middle);
            for (int i = 0; i < kSides; ++i) {
                const double a = 2 * 3.14159265358979 * i / kSides;
                k3d::Vertex v;
                v.p = {water.x + water.radius * static_cast<float>(std::cos(a)), y,
                       water.z + water.radius * static_cast<float>(std::sin(a))};
                pond->vertices.push_back(v);
            }
            for (int i = 0; i < kSides; ++i) {
                // Turning from +X towards +Z is clockwise seen from above.
                k3d::Face face;
                face.a = 0;
                // A triangle fan from the middle vertex, with every pair of neighbouring rim
                // points taken in this order.
                face.b = static_cast<uint16_t>(1 + (i + 1) % kSides);
                face.c = static_cast<uint16_t>(1 + i);
                face.material = mats.by("WATER");
                pond->faces.push_back(face);
            }
            // Texture coordinates come from world position, so the water pattern repeats every 12
            // m.
            for (k3d::Vertex& v : pond->vertices) {
                v.u = v.p.x / kTile;
                v.v = v.p.z / kTile;
            }
            b.place(b.add(std::move(pond)), "WATER", {0, 0, 0});
            blocked.push_back(water);
        } else {
            // Zeroing the radius makes the trees skip the water test.
            water.radius = 0;
        }
    }

    // Houses: rows of town houses and offices along a city track, a few
    // farms and villas elsewhere, hangars and a tower on an airfield.
    const bool city = has_setting(t, "city") || has_setting(t, "harbour");
    const bool airfield = has_setting(t, "airfield");
    auto houses = std::make_unique<k3d::Model>();
    houses->name = "HOUSES";
    auto try_house = [&](int d, int s, float out, float length, float depth, float height, const char* front,
                         const char* roof) {
        Vec3 p, f;
        line_at(t, d, p, f);
        // The house's near face is `out` metres from the line, and its centre is half a depth
        // further.
        const Vec3 c = beside(p, f, s * (out + depth / 2), 0);
        std::vector<Footprint> feet;
        // The footprint circles are at least 3 m in half-width. The whole row must be clear, or
        // nothing is built.
        block_footprints(feet, ahead(c, f, -length / 2), ahead(c, f, length / 2), std::max(depth / 2, 3.0f));
        for (const Footprint& foot : feet)
            if (!clear(foot.x, foot.z, foot.radius, kBarrierDistance + 3)) return false;
        // The block stands at the nearest centre line point's height, with texture tiles of 8 m.
        add_block(*houses, {c.x, road.ground(c.x, c.z), c.z}, f, length / 2, depth / 2, height, mats.by(front),
                  mats.by(front), mats.by(roof), 8);
        blocked.insert(blocked.end(), feet.begin(), feet.end());
        return true;
    };
    if (city) {
        static const char* const kFronts[] = {"HOUSE1", "HOUSE2", "HOUSE3"};
        // City tracks try one house every 26 m on a random side. A try that does not fit is simply
        // dropped.
        for (int d = 30; d < L; d += 26) {
            const int s = random_range(0, 1) ? 1 : -1;
            const float height = 8.0f * static_cast<float>(1 + random_below(2));
            try_house(d, s, 27 + random_below(8), 18, 12, height, kFronts[random_range(0, 2)], "ROOF");
        }
    } else {
        const int count = airfield ? 3 : 8;
        // At most 80 random tries are made to place the wanted count, so a crowded track may get
        // fewer.
        for (int i = 0, tries = 0; i < count && tries < 80; ++tries) {
            const int d = random_below(L - 1);
            const int s = random_range(0, 1) ? 1 : -1;
            bool ok;
            if (airfield) ok = try_house(d, s, 45, 46, 30, 13, "GARAGE", "ROOF");
            else if (t.climate == 3) ok = try_house(d, s, 50 + random_below(60), 12, 10, 6, "HOUSE1", "ROOF");
            else ok = try_house(d, s, 50 + random_below(60), 12, 9, 7, t.climate == 1 ? "HOUSE2" : "HOUSE1", "TILES");
            // Only successful tries count toward the wanted number.
            i += ok;
        }
        // An airfield's tower is 6 m square and 24 m tall. It gets up to 40 tries and stops at the
        // first that fits.
        if (airfield)
            for (int tries = 0; tries < 40; ++tries)
                if (try_house(random_below(L - 1), random_range(0, 1) ? 1 : -1, 60, 6, 6, 24, "HOUSE3", "ROOF")) break;
    }
    b.place(b.add(std::move(houses)), "HOUSES", {0, 0, 0});

    // Trees of the climate and setting, never in a sight line, on the road
    // or in the water; woods further out on forest tracks.
    struct Species {
        const char* material;
        float width, height;
    };
    const Species fir{"_TANNE", 6, 12}, palm{"_PALME", 9, 11}, poplar{"_POPPEL", 5, 16}, broad{"~RED WOOD", 11, 11},
        bush{"_BUSCH", 4, 3};
    std::vector<Species> kinds;
    // Each list has five entries, matching random_range(0, 4) below and models[5]. Listing a
    // species twice gives it two of the five indices.
    if (t.climate == 3) kinds = {palm, palm, bush, bush, broad};
    else if (has_setting(t, "forest") || has_setting(t, "hills")) kinds = {fir, fir, fir, broad, bush};
    else if (has_setting(t, "park")) kinds = {broad, broad, poplar, fir, bush};
    else kinds = {poplar, broad, fir, bush, bush};
    k3d::Model* models[5];
    for (size_t i = 0; i < kinds.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "TREE%zu", i + 1);
        models[i] = b.add(std::make_unique<k3d::Model>(
            kit3dgen::make_billboard_cross(name, kinds[i].width, kinds[i].height, mats.by(kinds[i].material))));
    }
    // Each spacing step tries one tree per side, at a random point within the step and a random
    // distance beyond the barrier.
    const int spacing = airfield ? 60 : city ? 45 : has_setting(t, "forest") ? 14 : 22;
    for (int d = 0; d < L; d += spacing) {
        Vec3 p, f;
        line_at(t, d, p, f);
        for (int s : {-1, 1}) {
            const int k = random_range(0, 4);
            const Species& sp = kinds[static_cast<size_t>(k)];
            const Vec3 at = beside(ahead(p, f, static_cast<float>(random_below(spacing))), f,
                                   s * (kBarrierDistance + 6 + random_below(45)), 0);
            // Trees are not added to blocked, so they can overlap each other.
            if (!clear(at.x, at.z, sp.width / 2, kBarrierDistance + 2)) continue;
            // Trees keep a full tree width from the pond's edge, a wider margin than the blocked
            // test gives.
            if (water.radius > 0 && std::hypot(at.x - water.x, at.z - water.z) < water.radius + sp.width) continue;
            // Each tree stands at the height of the nearest centre line point.
            b.place(models[k], "tree", {at.x, road.ground(at.x, at.z), at.z});
        }
    }
    if (has_setting(t, "forest")) {
        auto wood = std::make_unique<k3d::Model>();
        wood->name = "WOOD";
        for (int d = 0; d < L; d += 40) {
            Vec3 p0, f0, p1, f1;
            line_at(t, d, p0, f0);
            line_at(t, d + 40, p1, f1);
            for (int s : {-1, 1}) {
                // Woods are 16 m tall walls 85 m out, facing the road, in 40 m pieces. A piece is
                // left out if either end comes within 70 m of the road or within 2 m of a camera's
                // sight line.
                const Vec3 a = beside(p0, f0, s * 85.0f, 0), c = beside(p1, f1, s * 85.0f, 0);
                if (road.distance(a.x, a.z) < 70 || road.distance(c.x, c.z) < 70) continue;
                if (!clear_of_sight_lines(cameras, a.x, a.z, 2) || !clear_of_sight_lines(cameras, c.x, c.z, 2)) continue;
                add_facing_quad(*wood, a, c, lifted(c, 16), lifted(a, 16), k3d::scale(right_of(f0), -static_cast<float>(s)),
                                mats.by("WALD"), 0, 1, 1, 0);
            }
        }
        b.place(b.add(std::move(wood)), "WOOD", {0, 0, 0});
    }
}
