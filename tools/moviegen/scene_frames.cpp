/*
 * Draws a scene's frames by writing SVG and cutting up the rendered sheets. pose_at turns an
 * item's keys into a pose for each frame. make_particles fixes every emitter puff once, using a
 * generator seeded by the scene name, so each call gives the same puffs. compose writes a sheet of
 * frames, each a clipped nested SVG holding the backdrop and then the items in script order, with
 * each emitter's puffs inserted after the items that preceded it. render_scene_frames collects the
 * libraries' defs, writes sheets no larger than kSheetMax on either side, has them rendered to PNG
 * and copies each frame's rectangle out in order.
 */
#include "tools/moviegen/scene_frames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/random.h"

namespace scene_frames_local {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSheetMax = 4096;   // the PNG reader's limit

// A puff of an emitter, fixed when the scene is drawn.
struct Particle {
    // Points into scene.emitters, so the scene must outlive the particles.
    const SceneEmitter* emitter;
    size_t after_item;     // drawn after this many items
    // Copied from the emitter's source item; a screen puff ignores the camera.
    bool screen;
    // The frame the puff appears on; it lasts the emitter's life in frames.
    int born;
    // The starting place, plus the whole move over the puff's life (not a per-frame move).
    double x, y, dx, dy;
};

double lerp(double a, double b, double u) { return a + (b - a) * u; }

// The tangent (per frame) of the places at key j.
void tangent(const std::vector<SceneKey>& k, size_t j, double& mx, double& my) {
    // The tangent is zero at a stop key, with a single key, or when the neighbours' frames do not
    // increase. Otherwise it is the slope between the neighbours on either side, one-sided at the
    // ends. Example: keys at frames 0, 10 and 20 with x 0, 50 and 60 give key 1 an x slope of (60
    // - 0) / 20 = 3 per frame.
    mx = my = 0;
    if (k[j].stop || k.size() < 2) return;
    const size_t a = j == 0 ? 0 : j - 1, b = j + 1 == k.size() ? j : j + 1;
    const double dt = k[b].frame - k[a].frame;
    if (dt <= 0) return;
    mx = (k[b].x - k[a].x) / dt;
    my = (k[b].y - k[a].y) / dt;
}

std::string number(double v) {
    char buf[32];
    // Prints three decimals; magnitudes below 0.0005 print as 0.000, never as -0.000.
    std::snprintf(buf, sizeof buf, "%.3f", std::abs(v) < 5e-4 ? 0.0 : v);
    return buf;
}

// Escapes the characters that are special in SVG text and in quoted attributes.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// An option given with no value counts as absent.
std::string option(const std::map<std::string, std::string>& o, const std::string& name, const std::string& fallback) {
    const auto it = o.find(name);
    return it == o.end() || it->second.empty() ? fallback : it->second;
}

// The heading (degrees) of an item's way at frame f: the direction it moves
// in, or when it stands, the one it last moved in (else next moves in).
double heading_at(const std::vector<SceneKey>& keys, double f) {
    // Compares poses half a frame either side of f, then those of frames step away before and
    // after, up to 399 frames. An item that never moves in that window gets 0. atan2 works in SVG
    // coordinates, where y grows downward.
    for (int step = 0; step < 400; ++step) {
        for (const double at : {f - step, f + step}) {
            const ScenePose a = pose_at(keys, at - 0.25), b = pose_at(keys, at + 0.25);
            if (std::hypot(b.x - a.x, b.y - a.y) > 1e-6) return std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
        }
    }
    return 0;
}

ScenePose item_pose(const SceneItem& item, double f) {
    ScenePose p = pose_at(item.keys, f);
    // follow adds the heading to the key angle, so a piece drawn facing +x points along its way.
    if (item.follow) p.angle += heading_at(item.keys, f);
    return p;
}

const SceneItem* find_item(const Scene& s, const std::string& name) {
    for (const auto& item : s.items)
        if (item.name == name) return &item;
    return nullptr;
}

std::vector<Particle> make_particles(const Scene& scene) {
    // FNV-1a over the scene name seeds the shared generator, so compose_scene_sheet and
    // render_scene_frames see the same puffs for the same scene.
    uint32_t seed = 2166136261u;
    for (char c : scene.name) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
    random_seed(seed);
    std::vector<Particle> out;
    // after is the item count when the emit line was read; parse_scene has already checked that
    // the source exists.
    for (const auto& [after, e] : scene.emitters) {
        const SceneItem* source = find_item(scene, e.source);
        const double spread = std::atof(option(e.options, "spread", "0").c_str());
        const double ox = std::atof(option(e.options, "ox", "0").c_str()), oy = std::atof(option(e.options, "oy", "0").c_str());
        // Example: first 10, last 30 and every 8 emit at frames 10, 18 and 26.
        for (int f = e.first; f <= e.last; f += e.every) {
            const ScenePose p = item_pose(*source, f);
            const double a = p.angle * kPi / 180;
            const double jx = spread * (random_range(-100, 100) / 100.0), jy = spread * (random_range(-100, 100) / 100.0);
            const double drift = 0.75 + random_range(0, 50) / 100.0;
            // The offset ox, oy is turned by the source's angle and scaled by its scale, then
            // jittered by up to spread each way. The move is multiplied by drift.
            out.push_back({&e, after, source->screen, f, p.x + (ox * std::cos(a) - oy * std::sin(a)) * p.scale + jx,
                           p.y + (ox * std::sin(a) + oy * std::cos(a)) * p.scale + jy, e.dx * drift, e.dy * drift});
        }
    }
    return out;
}

// A faded item: its fills and strokes each see-through, not the item as a
// group (a group's opacity costs the renderer a layer of the whole frame
// for every faded thing, and the films have many puffs).
std::string fade(double opacity) {
    return " fill-opacity=\"" + number(opacity) + "\" stroke-opacity=\"" + number(opacity) + "\"";
}

std::string transform(const ScenePose& p) {
    return "translate(" + number(p.x) + " " + number(p.y) + ") rotate(" + number(p.angle) + ") scale(" + number(p.scale) + ")";
}

// Without camera keys, items are placed in scene coordinates unchanged.
std::string camera_transform(const Scene& scene, int width, int height, int f) {
    if (scene.camera.empty()) return "";
    // The zoom runs evenly in its logarithm, so a climb looks steady.
    std::vector<SceneKey> keys = scene.camera;
    // Scales of 0 or less are raised to 1e-6 before the logarithm.
    for (auto& k : keys) k.scale = std::log(std::max(k.scale, 1e-6));
    const ScenePose c = pose_at(keys, f);
    // Read the transform right to left: the camera's point moves to the origin, is zoomed and
    // turned the opposite way, and is then centred in the frame.
    return "translate(" + number(width / 2.0) + " " + number(height / 2.0) + ") rotate(" + number(-c.angle) + ") scale(" +
           number(std::exp(c.scale)) + ") translate(" + number(-c.x) + " " + number(-c.y) + ")";
}

void put_item(std::ostringstream& svg, const SceneItem& item, int f, const std::string& camera) {
    // Frames from and to are both included.
    if (f < item.from || f > item.to) return;
    const int every = std::max(1, std::atoi(option(item.options, "every", "1").c_str()));
    // With every=3 and phase=1 the item shows on frames from + 1, from + 4 and so on; a phase of
    // every or more never matches.
    if ((f - item.from) % every != std::atoi(option(item.options, "phase", "0").c_str())) return;
    const ScenePose p = item_pose(item, f);
    // Nearly invisible items are not written at all.
    if (p.opacity <= 0.004) return;
    // The camera transform comes first, so it applies to the item's placed shape.
    const std::string place = (item.screen ? "" : camera + " ") + transform(p);
    const std::string opacity = p.opacity < 0.999 ? fade(p.opacity) : "";
    const auto& o = item.options;
    // A piece is a <use> of an id in the libraries' defs. The colour option sets color, which the
    // piece can pick up through currentColor.
    if (!item.piece.empty()) {
        svg << "<use xlink:href=\"#" << item.piece << "\" transform=\"" << place << "\"" << opacity;
        if (o.count("colour")) svg << " color=\"" << o.at("colour") << "\"";
        svg << "/>\n";
        return;
    }
    // fill falls back to the colour option, then to white.
    svg << "<text transform=\"" << place << "\"" << opacity << " font-family=\"" << option(o, "font", "DejaVu Sans")
        << "\" font-size=\"" << option(o, "size", "12") << "\" font-weight=\"" << option(o, "weight", "normal")
        << "\" text-anchor=\"" << option(o, "anchor", "middle") << "\" fill=\"" << option(o, "fill", option(o, "colour", "#ffffff"))
        << "\"";
    if (o.count("stroke"))
        svg << " stroke=\"" << o.at("stroke") << "\" stroke-width=\"" << option(o, "width", "1") << "\" paint-order=\"stroke\"";
    if (o.count("spacing")) svg << " letter-spacing=\"" << o.at("spacing") << "\"";
    svg << ">" << escape(item.text) << "</text>\n";
}

void put_particle(std::ostringstream& svg, const Particle& q, int f, const std::string& camera) {
    const SceneEmitter& e = *q.emitter;
    // A puff lives for life frames from born, the last being born + life - 1.
    if (f < q.born || f >= q.born + e.life) return;
    // age runs from 0 to (life - 1) / life. Over that span the puff moves linearly, grows from
    // scale 1 toward grow and fades from the opacity option toward 0.
    const double age = static_cast<double>(f - q.born) / e.life;
    const double base = std::atof(option(e.options, "opacity", "1").c_str());
    ScenePose p{q.x + q.dx * age, q.y + q.dy * age, 0, lerp(1.0, e.grow, age), base * (1 - age)};
    svg << "<use xlink:href=\"#" << e.piece << "\" transform=\"" << (q.screen ? "" : camera + " ") << transform(p) << "\""
        << fade(p.opacity);
    if (e.options.count("colour")) svg << " color=\"" << e.options.at("colour") << "\"";
    svg << "/>\n";
}

std::string compose(const Scene& scene, int width, int height, int first, int count, int columns,
                    const std::string& defs, const std::vector<Particle>& particles) {
    // Rows are rounded up. Example: count 5 and columns 3 give 2 rows and a sheet 3 * width wide,
    // with frame 4 at x = width, y = height.
    const int rows = (count + columns - 1) / columns;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
        << width * std::min(count, columns) << "\" height=\"" << height * rows << "\">\n<defs>\n" << defs << "</defs>\n";
    for (int n = 0; n < count; ++n) {
        const int f = first + n;
        // overflow hidden clips each frame to its own cell.
        svg << "<svg x=\"" << (n % columns) * width << "\" y=\"" << (n / columns) * height << "\" width=\"" << width
            << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << " " << height << "\" overflow=\"hidden\">\n";
        svg << "<rect width=\"" << width << "\" height=\"" << height << "\" fill=\"" << scene.backdrop << "\"/>\n";
        const std::string camera = camera_transform(scene, width, height, f);
        // Runs one past the last item so that puffs from emitters declared after every item are
        // drawn on top.
        for (size_t i = 0; i <= scene.items.size(); ++i) {
            for (const Particle& q : particles)
                if (q.after_item == i) put_particle(svg, q, f, camera);
            if (i < scene.items.size()) put_item(svg, scene.items[i], f, camera);
        }
        svg << "</svg>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

// The children of a library's <defs>.
bool read_library_defs(const std::filesystem::path& file, std::string& defs, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        error = "cannot read the pieces " + file.string();
        return false;
    }
    const std::string s = text.str();
    // Takes everything between the end of the first <defs ...> tag and the last </defs>, appended
    // to what earlier libraries gave.
    const size_t open = s.find("<defs");
    const size_t start = open == std::string::npos ? open : s.find('>', open);
    const size_t end = s.rfind("</defs>");
    if (start == std::string::npos || end == std::string::npos || end < start) {
        error = file.string() + ": no <defs> to take the pieces from";
        return false;
    }
    defs += s.substr(start + 1, end - start - 1);
    defs += "\n";
    return true;
}

} // namespace scene_frames_local

ScenePose pose_at(const std::vector<SceneKey>& k, double f) {
    using namespace scene_frames_local;
    // No keys gives the default pose.
    if (k.empty()) return {};
    auto from_key = [](const SceneKey& key) { return ScenePose{key.x, key.y, key.angle, key.scale, key.opacity}; };
    if (f <= k.front().frame) return from_key(k.front());
    if (f >= k.back().frame) return from_key(k.back());
    size_t i = 0;
    while (i + 1 < k.size() && k[i + 1].frame <= f) ++i;
    const SceneKey &a = k[i], &b = k[i + 1];
    const double dt = b.frame - a.frame;
    const double u = (f - a.frame) / dt;
    double ax = 0, ay = 0, bx = 0, by = 0;
    // Tangents are per frame; multiplying them by dt gives the per-segment slopes the basis needs.
    // Example at u = 0.5: h00 = h01 = 0.5, h10 = 0.125 and h11 = -0.125.
    tangent(k, i, ax, ay);
    tangent(k, i + 1, bx, by);
    // Cubic Hermite between the two keys.
    const double h00 = 2 * u * u * u - 3 * u * u + 1, h10 = u * u * u - 2 * u * u + u, h01 = -2 * u * u * u + 3 * u * u,
                 h11 = u * u * u - u * u;
    return {h00 * a.x + h10 * dt * ax + h01 * b.x + h11 * dt * bx, h00 * a.y + h10 * dt * ay + h01 * b.y + h11 * dt * by,
            lerp(a.angle, b.angle, u), lerp(a.scale, b.scale, u), lerp(a.opacity, b.opacity, u)};
}

std::string compose_scene_sheet(const Scene& scene, int width, int height, int first, int count, int columns,
                                const std::string& defs) {
    using namespace scene_frames_local;
    // Particles are made on each call; the seed keeps them the same every time.
    return compose(scene, width, height, first, count, columns, defs, make_particles(scene));
}

bool render_scene_frames(const Scene& scene, int width, int height, const std::string& rsvg,
                         const std::filesystem::path& work_dir, std::vector<art::RgbaImage>& frames,
                         std::string& error) {
    using namespace scene_frames_local;
    std::string defs;
    for (const auto& library : scene.libraries)
        if (!read_library_defs(library, defs, error)) return false;
    const std::vector<Particle> particles = make_particles(scene);
    // Example: 320 x 200 gives 12 columns and 20 rows, so 240 frames per sheet. 1000 frames take
    // sheets starting at 0, 240, 480, 720 and 960, the last holding 40.
    const int columns = std::max(1, kSheetMax / width), rows = std::max(1, kSheetMax / height);
    const int per_sheet = columns * rows;
    std::filesystem::create_directories(work_dir);
    frames.clear();
    for (int first = 0; first < scene.frames; first += per_sheet) {
        const int count = std::min(per_sheet, scene.frames - first);
        // Sheet files are named by scene and first frame, so repeated runs of a scene reuse the
        // same names in work_dir.
        const std::filesystem::path svg = work_dir / (scene.name + "-" + std::to_string(first) + ".svg");
        const std::filesystem::path png = work_dir / (scene.name + "-" + std::to_string(first) + ".png");
        std::ofstream(svg, std::ios::binary) << compose(scene, width, height, first, count, columns, defs, particles);
        art::RgbaImage sheet;
        // Either failure stops the whole run, and frames already cut stay in frames.
        if (!art::render_svg(rsvg, svg.string(), png.string(), "", &error) ||
            !art::read_png_rgba(png.string(), sheet, &error))
            return false;
        for (int n = 0; n < count; ++n) {
            art::RgbaImage frame;
            frame.width = width;
            frame.height = height;
            frame.pixels.resize(static_cast<size_t>(width) * height * 4);
            // Frame n is read from the same cell that compose gave it.
            const int x0 = (n % columns) * width, y0 = (n / columns) * height;
            for (int y = 0; y < height; ++y)
                std::copy_n(&sheet.pixels[(static_cast<size_t>(y0 + y) * sheet.width + x0) * 4], static_cast<size_t>(width) * 4,
                            &frame.pixels[static_cast<size_t>(y) * width * 4]);
            frames.push_back(std::move(frame));
        }
    }
    return true;
}
