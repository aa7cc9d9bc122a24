/*
 * Generates an SVG library that draws a circuit from above, plus a keyframe script for a flight
 * over it. library() seeds the random generator from the track number, so the same track always
 * gets the same scenery. It then paints layers from the line's bounding box outward: ground,
 * water, runway, hills, town, trees, verges or pavements, pit lane, kerbs, road surface,
 * grandstands and the start line, each over the ones before. A Clearance grid, marked around the
 * line, the pit lane, water and each building or tree stand as they are placed, keeps later
 * scenery off earlier things, so the order of layers matters. make_circuit_flyover writes that
 * library to a file and returns car and camera keys, all placed by sampling the line at fractional
 * distances.
 */
#include "tools/moviegen/circuit_film.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/random.h"

namespace circuit_film_local {

constexpr double kPi = 3.14159265358979323846;

// A point of the drawing: x east, y south (SVG's way down), metres.
struct P {
    double x = 0, y = 0;
};

// Track y points north, while drawing y points down, so y is negated.
P at(const TrackPoint& t) { return {t.x, -t.y}; }

// The line has one point per unit of distance. d is wrapped into [0, L) so negative distances
// work: L = 1000 and d = -2.5 give floor -3 → index 997 and u = 0.5, halfway to point 998. Past
// the last point, it interpolates back to point 0. The line must not be empty.
P line_at(const TrackDesign& t, double d) {
    const int L = static_cast<int>(t.line.size());
    const int i = ((static_cast<int>(std::floor(d)) % L) + L) % L;
    const double u = d - std::floor(d);
    const P a = at(t.line[static_cast<size_t>(i)]), b = at(t.line[static_cast<size_t>((i + 1) % L)]);
    return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
}

// The unit direction of the line at d and its left-hand normal.
void direction_at(const TrackDesign& t, double d, P& dir, P& left) {
    // The direction comes from a central difference over 4 m. The 1e-9 floor avoids dividing by
    // zero where the samples coincide. In y-down coordinates, a heading east (1, 0) gives left =
    // (0, -1), which is north.
    const P a = line_at(t, d - 2), b = line_at(t, d + 2);
    const double len = std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
    dir = {(b.x - a.x) / len, (b.y - a.y) / len};
    left = {dir.y, -dir.x};
}

std::string n(double v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The path through the line from d0 to d1 (every `step` metres), closed
// when it is the whole lap.
std::string line_path(const TrackDesign& t, int d0, int d1, int step) {
    // After M, SVG takes further coordinate pairs as straight lines. The exact point at d1 is
    // appended so the path ends there even when step does not divide d1 - d0. Since line_at(L)
    // wraps to point 0, a lap path ends where it started.
    std::string d = "M";
    for (int i = d0; i <= d1; i += step) {
        const P p = line_at(t, i);
        d += n(p.x) + " " + n(p.y) + " ";
    }
    const P last = line_at(t, d1);
    d += n(last.x) + " " + n(last.y);
    return d;
}

std::string polyline_path(const std::vector<TrackPoint>& points, size_t step) {
    std::string d = "M";
    for (size_t i = 0; i < points.size(); i += step) d += n(at(points[i]).x) + " " + n(at(points[i]).y) + " ";
    if (!points.empty()) d += n(at(points.back()).x) + " " + n(at(points.back()).y);
    return d;
}

// The stretches of the lap whose bends are tighter than `radius` metres.
std::vector<std::pair<int, int>> bends(const TrackDesign& t, double radius) {
    // This finds runs of points whose radius is below the threshold. d goes up to L so that a run
    // reaching the end is still closed. Only runs of more than 8 points are kept, padded by 10 on
    // each side and clamped to 0..L-1: tight points 100..119 give (90, 130). A run crossing
    // distance 0 comes out as two pieces.
    std::vector<std::pair<int, int>> out;
    const int L = static_cast<int>(t.line.size());
    int start = -1;
    for (int d = 0; d <= L; ++d) {
        const bool tight = d < L && t.radius[static_cast<size_t>(d)] < radius;
        if (tight && start < 0) start = d;
        if (!tight && start >= 0) {
            if (d - start > 8) out.emplace_back(std::max(0, start - 10), std::min(L - 1, d + 10));
            start = -1;
        }
    }
    return out;
}

// The cells of a 10 m grid near the track or the pit lane: no tree or
// building stands there.
struct Clearance {
    // The grid is w × h cells of 10 m, stored row-major from (x0, y0). free_at answers false for
    // any point off the grid, so nothing is placed beyond it.
    double x0 = 0, y0 = 0;
    int w = 0, h = 0;
    std::vector<uint8_t> near;
    bool free_at(P p) const {
        const int cx = static_cast<int>((p.x - x0) / 10), cy = static_cast<int>((p.y - y0) / 10);
        return cx >= 0 && cy >= 0 && cx < w && cy < h && !near[static_cast<size_t>(cy * w + cx)];
    }
    // Offsets are sampled every 5 m inside the disc. r = 0 marks only the cell holding p.
    void mark(P p, double r) {
        for (double dy = -r; dy <= r; dy += 5)
            for (double dx = -r; dx <= r; dx += 5) {
                if (dx * dx + dy * dy > r * r) continue;
                const int cx = static_cast<int>((p.x + dx - x0) / 10), cy = static_cast<int>((p.y + dy - y0) / 10);
                if (cx >= 0 && cy >= 0 && cx < w && cy < h) near[static_cast<size_t>(cy * w + cx)] = 1;
            }
    }
};

// The result runs from lo in steps of one ten-thousandth of hi - lo. Every call advances the
// shared generator, so adding or removing a call shifts all the scenery drawn after it.
double random_between(double lo, double hi) { return lo + (hi - lo) * random_range(0, 10000) / 10000.0; }

// A feature is present only if the exact word is one of the setting's entries.
bool has(const TrackDesign& t, const char* word) {
    return std::find(t.setting.begin(), t.setting.end(), word) != t.setting.end();
}

// The distance of p from the line (sampled every 8 m).
double distance_to_line(const TrackDesign& t, P p) {
    // Only every 8th point is checked, so the answer is the distance to the nearest sampled point;
    // an empty line gives 1e18.
    double best = 1e18;
    for (size_t i = 0; i < t.line.size(); i += 8) best = std::min(best, std::hypot(at(t.line[i]).x - p.x, at(t.line[i]).y - p.y));
    return best;
}

// This is an even-odd test: a ray from p towards +x crosses edges of the polygon made by every 8th
// point, closed by starting j at point L - 8. It needs at least 8 points.
bool inside_line(const TrackDesign& t, P p) {
    bool in = false;
    const size_t L = t.line.size();
    for (size_t i = 0, j = L - 8; i < L; j = i, i += 8) {
        const P a = at(t.line[i]), b = at(t.line[j]);
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// A stand of trees: a dark shadow, the crowns as one blob, a light side.
void draw_trees(std::ostringstream& s, P p, double r, bool dark) {
    // Three ellipses are drawn in turn: a shadow offset down and to the right, the crown, and a
    // smaller highlight up and to the left.
    s << "<ellipse cx=\"" << n(p.x + r * 0.15) << "\" cy=\"" << n(p.y + r * 0.2) << "\" rx=\"" << n(r) << "\" ry=\"" << n(r * 0.8)
      << "\" fill=\"#1f3a17\" fill-opacity=\"0.45\"/>";
    s << "<ellipse cx=\"" << n(p.x) << "\" cy=\"" << n(p.y) << "\" rx=\"" << n(r) << "\" ry=\"" << n(r * 0.8) << "\" fill=\""
      << (dark ? "#2c5a22" : "#3f7a2c") << "\"/>";
    s << "<ellipse cx=\"" << n(p.x - r * 0.25) << "\" cy=\"" << n(p.y - r * 0.25) << "\" rx=\"" << n(r * 0.5) << "\" ry=\""
      << n(r * 0.4) << "\" fill=\"" << (dark ? "#3d7030" : "#5a9a3c") << "\"/>\n";
}

// The building is drawn in its own translated and rotated group: a shadow rectangle offset by (3,
// 4) first, then the roof over it, then a ridge line across its middle.
void draw_building(std::ostringstream& s, P p, double w, double h, double angle, const char* roof) {
    s << "<g transform=\"translate(" << n(p.x) << " " << n(p.y) << ") rotate(" << n(angle) << ")\">"
      << "<rect x=\"" << n(-w / 2 + 3) << "\" y=\"" << n(-h / 2 + 4) << "\" width=\"" << n(w) << "\" height=\"" << n(h)
      << "\" fill=\"#26301f\" fill-opacity=\"0.45\"/><rect x=\"" << n(-w / 2) << "\" y=\"" << n(-h / 2) << "\" width=\"" << n(w)
      << "\" height=\"" << n(h) << "\" fill=\"" << roof << "\" stroke=\"#3a3a3a\" stroke-width=\"1.5\"/>"
      << "<line x1=\"" << n(-w / 2) << "\" y1=\"0\" x2=\"" << n(w / 2) << "\" y2=\"0\" stroke=\"#000\" stroke-opacity=\"0.25\" stroke-width=\"1.5\"/></g>\n";
}

// This returns the line's bounding box in drawing coordinates through x0..y1, which
// make_circuit_flyover uses to centre the camera.
std::string library(const TrackDesign& t, double& x0, double& y0, double& x1, double& y1) {
    random_seed(static_cast<uint32_t>(0x5EED0000 + t.number));
    x0 = y0 = 1e18;
    x1 = y1 = -1e18;
    for (const auto& q : t.line) {
        const P p = at(q);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // The ground, the scatter area and the Clearance grid all reach 500 m beyond the line's
    // bounding box.
    const double m = 500;   // the ground around the line
    const char* grass = t.climate == 3 ? "#7f9a44" : t.climate == 2 ? "#4f8a38" : "#5b9a3e";
    const char* verge = t.climate == 3 ? "#a3b25c" : t.climate == 2 ? "#6aa24c" : "#78b054";
    std::ostringstream s;
    // Everything is placed inside <defs> as the group "circuit", so the file shows nothing by
    // itself until something references that group.
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs>\n<g id=\"circuit\">\n";
    s << "<rect x=\"" << n(x0 - m) << "\" y=\"" << n(y0 - m) << "\" width=\"" << n(x1 - x0 + 2 * m) << "\" height=\""
      << n(y1 - y0 + 2 * m) << "\" fill=\"" << grass << "\"/>\n";
    // Patches of longer and drier grass.
    for (int i = 0; i < 16; ++i)
        s << "<ellipse cx=\"" << n(random_between(x0 - m, x1 + m)) << "\" cy=\"" << n(random_between(y0 - m, y1 + m))
          << "\" rx=\"" << n(random_between(60, 160)) << "\" ry=\"" << n(random_between(40, 110)) << "\" fill=\""
          << (i % 2 ? "#000" : "#fff") << "\" fill-opacity=\"0.06\"/>\n";

    Clearance clear;
    clear.x0 = x0 - m;
    clear.y0 = y0 - m;
    // The +1 adds a cell for the part lost when the size is truncated to whole 10 m cells.
    clear.w = static_cast<int>((x1 - x0 + 2 * m) / 10) + 1;
    clear.h = static_cast<int>((y1 - y0 + 2 * m) / 10) + 1;
    clear.near.assign(static_cast<size_t>(clear.w * clear.h), 0);
    // Every 5th point of the line and of the pit lane clears 60 m around it.
    for (size_t i = 0; i < t.line.size(); i += 5) clear.mark(at(t.line[i]), 60);
    for (size_t i = 0; i < t.pit_lane.size(); i += 5) clear.mark(at(t.pit_lane[i]), 60);

    // Water first: the track runs over it on bridges.
    if (has(t, "lake")) {
        P best{(x0 + x1) / 2, (y0 + y1) / 2};
        double room = 0;
        for (double y = y0; y <= y1; y += 25)
            for (double x = x0; x <= x1; x += 25) {
                const P p{x, y};
                if (!inside_line(t, p)) continue;
                const double d = distance_to_line(t, p);
                if (d > room) {
                    room = d;
                    best = p;
                }
            }
        const double r = std::max(30.0, room - 55);
        s << "<ellipse cx=\"" << n(best.x) << "\" cy=\"" << n(best.y) << "\" rx=\"" << n(r + 8) << "\" ry=\"" << n(r * 0.8 + 8)
          << "\" fill=\"#c9bd8a\"/><ellipse cx=\"" << n(best.x) << "\" cy=\"" << n(best.y) << "\" rx=\"" << n(r) << "\" ry=\""
          << n(r * 0.8) << "\" fill=\"#2f6f9f\"/><ellipse cx=\"" << n(best.x - r * 0.2) << "\" cy=\"" << n(best.y - r * 0.2)
          << "\" rx=\"" << n(r * 0.5) << "\" ry=\"" << n(r * 0.3) << "\" fill=\"#4b8dbb\"/>\n";
        clear.mark(best, r + 20);
    }
    // Nine points run from the ground's left edge, 60 m south of the line, to its right edge,
    // rising by the box height plus 120 m, with a sine wiggle of up to 90 m. The starting point is
    // the only one not marked.
    if (has(t, "river")) {
        std::string d = "M" + n(x0 - m) + " " + n(y1 + 60);
        for (int k = 1; k <= 8; ++k) {
            const double u = k / 8.0;
            const P p{x0 - m + (x1 - x0 + 2 * m) * u, y1 + 60 - (y1 - y0 + 120) * u + 90 * std::sin(u * 9)};
            d += " L" + n(p.x) + " " + n(p.y);
            clear.mark(p, 70);
        }
        s << "<path d=\"" << d << "\" fill=\"none\" stroke=\"#c9bd8a\" stroke-width=\"70\" stroke-linejoin=\"round\"/>"
          << "<path d=\"" << d << "\" fill=\"none\" stroke=\"#2f6f9f\" stroke-width=\"56\" stroke-linejoin=\"round\"/>\n";
    }
    if (has(t, "bay") || has(t, "harbour")) {
        // The shore is 70 m south of the southernmost point of the line. Sand starts 10 m north of
        // it and water fills the 500 m below.
        const double shore = y1 + 70;
        s << "<rect x=\"" << n(x0 - m) << "\" y=\"" << n(shore - 10) << "\" width=\"" << n(x1 - x0 + 2 * m)
          << "\" height=\"" << n(m) << "\" fill=\"#c9bd8a\"/><rect x=\"" << n(x0 - m) << "\" y=\"" << n(shore)
          << "\" width=\"" << n(x1 - x0 + 2 * m) << "\" height=\"" << n(m) << "\" fill=\"#2a6896\"/>\n";
        // A harbour gets a pier every 90 m; a plain bay gets a boat every 260 m. Boats are drawn
        // in both cases.
        for (double x = x0 - m + 30; x < x1 + m; x += has(t, "harbour") ? 90 : 260) {
            if (has(t, "harbour")) s << "<rect x=\"" << n(x) << "\" y=\"" << n(shore - 5) << "\" width=\"8\" height=\"80\" fill=\"#8a8070\"/>";
            s << "<path d=\"M" << n(x + 18) << " " << n(shore + 30) << " l16 -4 l6 4 l-6 4 z\" fill=\"#f2f2ee\"/>\n";
        }
        // Marking with r = 0 every 10 m blocks each cell from 20 m north of the shore to the
        // bottom of the ground.
        for (double y = shore - 20; y < y1 + m; y += 10)
            for (double x = x0 - m; x < x1 + m; x += 10) clear.mark({x, y}, 0);
    }
    if (has(t, "airfield")) {
        // The runway along the longest straight, through the middle.
        int best = 0, longest = 0, run = 0;
        // A straight is a run of consecutive points with radius above 2000. best ends at the
        // middle of the longest run, and the runway, centred on the box, is turned to its
        // direction.
        for (int d = 0; d < static_cast<int>(t.line.size()); ++d) {
            run = t.radius[static_cast<size_t>(d)] > 2000 ? run + 1 : 0;
            if (run > longest) longest = run, best = d - run / 2;
        }
        P dir, left;
        direction_at(t, best, dir, left);
        const double angle = std::atan2(dir.y, dir.x) * 180 / kPi;
        s << "<g transform=\"translate(" << n((x0 + x1) / 2) << " " << n((y0 + y1) / 2) << ") rotate(" << n(angle) << ")\">"
          << "<rect x=\"-1200\" y=\"-30\" width=\"2400\" height=\"60\" fill=\"#9a9a94\"/>"
          << "<line x1=\"-1150\" y1=\"0\" x2=\"1150\" y2=\"0\" stroke=\"#f0f0f0\" stroke-width=\"2\" stroke-dasharray=\"30 30\"/>"
          << "<rect x=\"-400\" y=\"60\" width=\"800\" height=\"25\" fill=\"#8c8c86\"/></g>\n";
    }
    if (has(t, "hills"))
        for (int i = 0; i < 14; ++i)
            s << "<ellipse cx=\"" << n(random_between(x0 - m, x1 + m)) << "\" cy=\"" << n(random_between(y0 - m, y1 + m))
              << "\" rx=\"" << n(random_between(120, 260)) << "\" ry=\"" << n(random_between(80, 200))
              << "\" fill=\"#1d3a14\" fill-opacity=\"0.16\"/>\n";

    // A town on one side of the circuit, where the setting has one: blocks
    // of houses in a district, so the circuit still reads from high up.
    if (has(t, "city") || has(t, "street")) {
        const char* roofs[] = {"#a0523c", "#8e8e8a", "#b5a78c", "#7a6a5a", "#c07050"};
        // The town centre sits 60 m east of the line, and houses scatter 420 m west to 200 m east
        // of it. Each attempt draws two random numbers; a house is drawn only on a free cell and
        // then clears 30 m around it.
        const P town{x1 + 60, (y0 + y1) / 2};
        for (int i = 0; i < 160; ++i) {
            const P p{town.x + random_between(-420, 200), town.y + random_between(-420, 420)};
            if (!clear.free_at(p)) continue;
            draw_building(s, p, random_between(40, 70), random_between(30, 60), 0, roofs[random_range(0, 4)]);
            clear.mark(p, 30);
        }
    }
    // Trees: woods, or clumps in a park, kept off the track.
    const int stands = has(t, "forest") ? 70 : has(t, "park") ? 40 : has(t, "hills") ? 26 : 14;
    for (int i = 0; i < stands; ++i) {
        const P p{random_between(x0 - m, x1 + m), random_between(y0 - m, y1 + m)};
        const double r = has(t, "forest") ? random_between(50, 130) : random_between(18, 40);
        bool room = true;
        // Eight rim points (a = 0 to 5.6 in steps of 0.8) and the centre must all be free; the
        // loop stops at the first blocked one.
        for (double a = 0; a < 6.3 && room; a += 0.8)
            room = clear.free_at({p.x + std::cos(a) * r, p.y + std::sin(a) * r * 0.8}) && clear.free_at(p);
        if (!room) continue;
        draw_trees(s, p, r, i % 2 == 0);
        clear.mark(p, r);
    }

    // The street circuit's pavements, or run-off and gravel at the bends.
    const int L = static_cast<int>(t.line.size());
    // The lap is sampled every 8 m and closed with Z; the same path is reused for the verge or
    // pavement and for the road surface.
    const std::string lap = line_path(t, 0, L, 8) + " Z";
    if (has(t, "street")) {
        s << "<path d=\"" << lap << "\" fill=\"none\" stroke=\"#b9b6ae\" stroke-width=\"26\" stroke-linejoin=\"round\"/>\n";
    } else {
        s << "<path d=\"" << lap << "\" fill=\"none\" stroke=\"" << verge << "\" stroke-width=\"70\" stroke-linejoin=\"round\"/>\n";
        // Gravel runs 96 m wide at bends tighter than 170, over a 70 m verge.
        for (const auto& [a, b] : bends(t, 170))
            s << "<path d=\"" << line_path(t, a, b, 4) << "\" fill=\"none\" stroke=\"#d8c98e\" stroke-width=\"96\" "
              << "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }
    // The pit lane and its garages, on the side away from the track.
    if (!t.pit_lane.empty()) {
        const std::string pits = polyline_path(t.pit_lane, 4);
        s << "<path d=\"" << pits << "\" fill=\"none\" stroke=\"#e6e6e6\" stroke-width=\"13\"/>"
          << "<path d=\"" << pits << "\" fill=\"none\" stroke=\"#62666a\" stroke-width=\"11\"/>\n";
        const size_t pl = t.pit_lane.size();
        // Garages stand from a fifth to four fifths along the pit lane, every 14 points. Each is
        // aimed 4 points ahead and set 16 m against `left`, whose sign comes from pit_side.
        for (size_t i = pl / 5; i < pl * 4 / 5; i += 14) {
            const P p = at(t.pit_lane[i]), q = at(t.pit_lane[std::min(pl - 1, i + 4)]);
            const double len = std::max(1e-9, std::hypot(q.x - p.x, q.y - p.y));
            const P dir{(q.x - p.x) / len, (q.y - p.y) / len};
            const double side = t.pit_side > 0 ? 1 : -1;
            const P left{dir.y * side, -dir.x * side};
            const P g{p.x - left.x * 16, p.y - left.y * 16};
            draw_building(s, g, 14, 18, std::atan2(dir.y, dir.x) * 180 / kPi, "#d0d2d4");
        }
    }
    // Kerbs at the bends: red and white under the track's edges.
    for (const auto& [a, b] : bends(t, 260)) {
        // The ends are trimmed by 6 points. Red 4-on-4-off dashes lie over white, so the kerb
        // shows as alternating blocks.
        const std::string d = line_path(t, a + 6, b - 6, 2);
        s << "<path d=\"" << d << "\" fill=\"none\" stroke=\"#f4f4f4\" stroke-width=\"17\"/>"
          << "<path d=\"" << d << "\" fill=\"none\" stroke=\"#d42a22\" stroke-width=\"17\" stroke-dasharray=\"4 4\"/>\n";
    }
    // This is drawn after the kerbs so the road covers their inner halves. A 15.5 light band under
    // a 13.5 dark one leaves a 1 m edge line on each side.
    s << "<path d=\"" << lap << "\" fill=\"none\" stroke=\"#ececec\" stroke-width=\"15.5\" stroke-linejoin=\"round\"/>"
      << "<path d=\"" << lap << "\" fill=\"none\" stroke=\"#5b5f64\" stroke-width=\"13.5\" stroke-linejoin=\"round\"/>\n";
    // The grandstands along the main straight, across from the pits.
    {
        // Eight stands are placed at L-40 to L-320 before the line, 34 m to the side opposite the
        // pits.
        const double side = t.pit_side > 0 ? -1 : 1;
        for (int d = 40; d < 360; d += 40) {
            P dir, left;
            direction_at(t, L - d, dir, left);
            const P c = line_at(t, L - d);
            const P g{c.x + left.x * side * 34, c.y + left.y * side * 34};
            s << "<g transform=\"translate(" << n(g.x) << " " << n(g.y) << ") rotate(" << n(std::atan2(dir.y, dir.x) * 180 / kPi)
              << ")\"><rect x=\"-17\" y=\"-9\" width=\"34\" height=\"18\" fill=\"#3a4a66\"/>"
              << "<rect x=\"-17\" y=\"-9\" width=\"34\" height=\"6\" fill=\"#c8c8c8\"/>"
              << "<rect x=\"-15\" y=\"-1\" width=\"30\" height=\"8\" fill=\"#b06040\" fill-opacity=\"0.7\"/></g>\n";
        }
    }
    // The start and finish line, chequered, and the grid's marks behind it.
    {
        P dir, left;
        // The group's x axis follows the track at distance 0. Two columns of seven 1.5 × 2 squares
        // span y -7..7, and the twelve grid marks lie 8 m apart behind the line (negative x),
        // alternating sides.
        direction_at(t, 0, dir, left);
        const P c = line_at(t, 0);
        s << "<g transform=\"translate(" << n(c.x) << " " << n(c.y) << ") rotate(" << n(std::atan2(dir.y, dir.x) * 180 / kPi) << ")\">";
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 7; ++k)
                s << "<rect x=\"" << n(-1.5 + row * 1.5) << "\" y=\"" << n(-7 + k * 2) << "\" width=\"1.5\" height=\"2\" fill=\""
                  << ((row + k) % 2 ? "#111" : "#fafafa") << "\"/>";
        for (int k = 1; k <= 12; ++k)
            s << "<rect x=\"" << n(-8.0 * k) << "\" y=\"" << (k % 2 ? "-5.5" : "1.5") << "\" width=\"0.8\" height=\"4\" fill=\"#f0f0f0\"/>";
        s << "</g>\n";
    }
    s << "</g>\n</defs></svg>\n";
    return s.str();
}

} // namespace circuit_film_local

std::string make_circuit_flyover(const TrackDesign& t, int frames, int width, int height,
                                 const std::filesystem::path& library_file) {
    using namespace circuit_film_local;
    double x0, y0, x1, y1;
    // The library text is built and written first; the bounding box it returns is needed for the
    // camera's end point.
    std::ofstream(library_file, std::ios::binary) << library(t, x0, y0, x1, y1);

    // Four cars coming up to the line and racing on, a little apart.
    const double speed = 6.2, car_scale = 0.105;   // metres a frame; the car piece is 48 units long
    // The cars start 24 to 66 m before the line, which line_at wraps to the end of the lap. lane
    // is a sideways offset along `left`. At frame 10, car 2 is at -38 + 6.2 × 1.02 × 10 = 25.24.
    const double start[4] = {-24, -38, -53, -66}, pace[4] = {1.0, 1.02, 0.99, 1.01}, lane[4] = {1.6, -2.2, 2.4, -1.4};
    std::ostringstream s;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < 4; ++c) {
            const double d = start[c] + speed * pace[c] * f;
            P dir, left;
            direction_at(t, d, dir, left);
            const P p = line_at(t, d);
            s << "key car" << c + 1 << " " << f << " " << n(p.x + left.x * lane[c]) << " " << n(p.y + left.y * lane[c]) << " 0 "
              << car_scale << "\n";
        }

    // The camera: low behind the leaders, heading up the picture, then up
    // and turned until the whole circuit fits under the title.
    P dir, left;
    direction_at(t, start[0], dir, left);
    // The track heading is turned by 90°, so a start heading east (0°) gives a0 = 90.
    const double a0 = std::atan2(dir.y, dir.x) * 180 / kPi + 90;
    double best_a = 0, best_zoom = 0;
    // For each quarter turn, the line's points are rotated by -a and their bounding box is fitted
    // into the view, minus 30 × 60 of border, with 40 m of margin. a = 0 always wins first, since
    // best_zoom starts at 0. After that, a fit more than 5% larger replaces the best, and one
    // within 5% replaces it only if it turns less than 45° from a0.
    for (double a : {0.0, 90.0, 180.0, 270.0}) {
        const double r = a * kPi / 180;
        double u0 = 1e18, u1 = -1e18, v0 = 1e18, v1 = -1e18;
        for (size_t i = 0; i < t.line.size(); i += 10) {
            const P p = at(t.line[i]);
            const double u = p.x * std::cos(-r) - p.y * std::sin(-r), v = p.x * std::sin(-r) + p.y * std::cos(-r);
            u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
        }
        const double zoom = std::min((width - 30) / (u1 - u0 + 40), (height - 60) / (v1 - v0 + 40));
        // The fit that is largest; of equal ones the turn nearest the start.
        double turn = std::fmod(std::abs(a - a0), 360.0);
        turn = std::min(turn, 360 - turn);
        if (zoom > best_zoom * 1.05 || (zoom > best_zoom * 0.95 && turn < 45)) best_a = a, best_zoom = zoom;
    }
    // a1 is moved to within 180° of a0 so the rotation takes the short way: a0 = 350 and best_a =
    // 0 give a1 = 360.
    double a1 = best_a;
    while (a1 - a0 > 180) a1 -= 360;
    while (a1 - a0 < -180) a1 += 360;
    const double z0 = 3.0, z1 = best_zoom;
    const P centre{(x0 + x1) / 2, (y0 + y1) / 2};
    // The circuit sits a little low, under the name.
    const double r1 = a1 * kPi / 180, lower = 18 / z1;
    const P end{centre.x + std::sin(r1) * lower, centre.y - std::cos(r1) * lower};
    // It climbs over the leaders and only then drifts to the middle, so it
    // keeps the track below it until the whole circuit shows.
    auto ease = [frames](int f, double from, double to) {
        const double u = std::clamp((f / static_cast<double>(frames - 1) - from) / (to - from), 0.0, 1.0);
        return u * u * (3 - 2 * u);
    };
    for (int f = 0; f < frames; ++f) {
        // Zoom and rotation ease over 10%–90% of the clip, but the drift from the leaders to the
        // centre only runs from 35% to 95%.
        const double e = ease(f, 0.1, 0.9), drift = ease(f, 0.35, 0.95);
        // The camera follows a point 14 m ahead of car 1, which runs at pace 1.0.
        const P lead = line_at(t, start[0] + speed * f + 14);
        // The zoom is interpolated on a log scale, so the scale changes by a steady factor. At e =
        // 0.5 with z1 = 0.3 it is √(3 × 0.3) ≈ 0.95.
        const double zoom = std::exp(std::log(z0) + (std::log(z1) - std::log(z0)) * e);
        s << "camera " << f << " " << n(lead.x + (end.x - lead.x) * drift) << " " << n(lead.y + (end.y - lead.y) * drift)
          << " " << zoom << " " << n(a0 + (a1 - a0) * e) << "\n";
    }
    return s.str();
}
