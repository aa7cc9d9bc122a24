#include "tools/artkit/vector_art.h"

#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "tools/artkit/ui_palette.h"

extern char** environ;

namespace art {

bool render_svg(const std::string& rsvg, const std::string& svg, const std::string& png, const std::string& css,
                std::string* error) {
    std::vector<std::string> args = {rsvg, "--format", "png", "--output", png};
    if (!css.empty()) {
        args.push_back("--stylesheet");
        args.push_back(css);
    }
    args.push_back(svg);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, rsvg.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        if (error) *error = "cannot run " + rsvg;
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error) *error = rsvg + " failed on " + svg;
        return false;
    }
    return true;
}

bool read_png_rgba(const std::string& path, RgbaImage& image, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        if (error) *error = path + ": " + png.message;
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    if (png.width == 0 || png.height == 0 || png.width > 4096 || png.height > 4096) {
        png_image_free(&png);
        if (error) *error = path + ": picture size out of range";
        return false;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        if (error) *error = path + ": " + png.message;
        return false;
    }
    return true;
}

Canvas quantise_to_palette(const RgbaImage& image, const writers::Palette& palette, int first, int last,
                           bool zero_transparent) {
    Canvas c = make_canvas(image.width, image.height);
    std::unordered_map<uint32_t, uint8_t> nearest;
    for (size_t i = 0; i < c.pixels.size(); ++i) {
        const uint8_t* px = &image.pixels[i * 4];
        if (zero_transparent && px[3] < 128) continue;
        const uint32_t key = (uint32_t{px[0]} << 16) | (uint32_t{px[1]} << 8) | px[2];
        auto it = nearest.find(key);
        if (it == nearest.end()) {
            // Weighted distance: the eye tells greens apart best, blues least.
            long best = LONG_MAX;
            int best_index = first;
            for (int k = first; k <= last; ++k) {
                if (zero_transparent && k == 0) continue;
                const Rgb q = palette_rgb(palette, k);
                const long dr = q.r - px[0], dg = q.g - px[1], db = q.b - px[2];
                const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < best) {
                    best = d;
                    best_index = k;
                }
            }
            it = nearest.emplace(key, static_cast<uint8_t>(best_index)).first;
        }
        c.pixels[i] = it->second;
    }
    return c;
}

std::string zone_group_id(const std::string& zone_name) {
    std::string id;
    for (char ch : zone_name) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            id += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        } else if (!id.empty() && id.back() != '-') {
            id += '-';
        }
    }
    while (!id.empty() && id.back() == '-') id.pop_back();
    return id;
}

bool check_zone_groups(const std::string& rsvg, const std::string& svg, const std::vector<ZoneRect>& zones,
                       const std::string& workdir, std::vector<std::string>& failures) {
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        failures.push_back(svg + ": cannot read");
        return false;
    }
    const std::string source = text.str();
    bool ok = true;
    for (const ZoneRect& z : zones) {
        const std::string id = zone_group_id(z.name);
        if (source.find("<g id=\"" + id + "\"") == std::string::npos) {
            failures.push_back(z.name + ": no group with id \"" + id + "\"");
            ok = false;
            continue;
        }
        // Everything hidden but the group (visibility is inherited, and a
        // child may show itself again, unlike display).
        const std::string css = workdir + "/" + id + ".css", png = workdir + "/" + id + ".png";
        {
            std::ofstream out(css);
            out << "* { visibility: hidden !important; }\n#" << id << ", #" << id << " * { visibility: visible !important; }\n";
        }
        std::string error;
        RgbaImage image;
        if (!render_svg(rsvg, svg, png, css, &error) || !read_png_rgba(png, image, &error)) {
            failures.push_back(z.name + ": " + error);
            ok = false;
            continue;
        }
        int x1 = INT_MAX, y1 = INT_MAX, x2 = -1, y2 = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                // A faint fringe of anti-aliasing does not count.
                if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] >= 64) {
                    x1 = std::min(x1, x);
                    y1 = std::min(y1, y);
                    x2 = std::max(x2, x);
                    y2 = std::max(y2, y);
                }
        char line[200];
        if (x2 < 0) {
            std::snprintf(line, sizeof line, "%s: group \"%s\" draws nothing", z.name.c_str(), id.c_str());
            failures.push_back(line);
            ok = false;
        } else if (x1 < z.x1 || y1 < z.y1 || x2 > z.x2 || y2 > z.y2) {
            std::snprintf(line, sizeof line, "%s: group \"%s\" covers %d,%d-%d,%d, outside its zone %d,%d-%d,%d",
                          z.name.c_str(), id.c_str(), x1, y1, x2, y2, z.x1, z.y1, z.x2, z.y2);
            failures.push_back(line);
            ok = false;
        }
        std::remove(css.c_str());
        std::remove(png.c_str());
    }
    return ok;
}

} // namespace art
