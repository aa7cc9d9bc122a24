#include "tools/artkit/vector_art.h"

#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "tools/artkit/ui_palette.h"

extern char** environ;

namespace art {

bool render_svg(const std::string& rsvg, const std::string& svg, const std::string& png, const std::string& css,
                std::string* error) {
    return render_svg_sized(rsvg, svg, png, css, 0, 0, error);
}

bool render_svg_sized(const std::string& rsvg, const std::string& svg, const std::string& png, const std::string& css,
                      int width, int height, std::string* error) {
    std::vector<std::string> args = {rsvg, "--format", "png", "--output", png};
    if (width > 0 && height > 0) {
        args.push_back("--width");
        args.push_back(std::to_string(width));
        args.push_back("--height");
        args.push_back(std::to_string(height));
    }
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

PaletteMatcher::PaletteMatcher(const writers::Palette& palette, int first, int last, bool skip_zero)
    : first_(first), last_(last), skip_zero_(skip_zero) {
    for (int k = 0; k < 256; ++k) colours_[k] = palette_rgb(palette, k);
}

uint8_t PaletteMatcher::nearest(uint8_t r, uint8_t g, uint8_t b) {
    const uint32_t key = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    const auto it = known_.find(key);
    if (it != known_.end()) return it->second;
    // Weighted distance: the eye tells greens apart best, blues least.
    long best = LONG_MAX;
    int best_index = first_;
    for (int k = first_; k <= last_; ++k) {
        if (skip_zero_ && k == 0) continue;
        const Rgb& q = colours_[k];
        const long dr = q.r - r, dg = q.g - g, db = q.b - b;
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < best) {
            best = d;
            best_index = k;
        }
    }
    known_.emplace(key, static_cast<uint8_t>(best_index));
    return static_cast<uint8_t>(best_index);
}

Canvas PaletteMatcher::quantise(const RgbaImage& image, bool zero_transparent) {
    Canvas c = make_canvas(image.width, image.height);
    for (size_t i = 0; i < c.pixels.size(); ++i) {
        const uint8_t* px = &image.pixels[i * 4];
        if (zero_transparent && px[3] < 128) continue;
        c.pixels[i] = nearest(px[0], px[1], px[2]);
    }
    return c;
}

Canvas quantise_to_palette(const RgbaImage& image, const writers::Palette& palette, int first, int last,
                           bool zero_transparent) {
    return PaletteMatcher(palette, first, last, zero_transparent).quantise(image, zero_transparent);
}

int team_paint_step(int r, int g, int b) {
    const int hi = std::max(r, b), lo = std::min(r, b);
    if (hi < 24 || hi - lo > std::max(6, hi / 10)) return -1;
    auto shade = [&] { return std::clamp(static_cast<int>(std::lround((hi / 255.0 - 0.12) / 0.88 * 10.5)), 1, 10); };
    // Shades: no green, the ramp's dark end up to the team's colour itself
    // (step 10 holds 96 % of it).
    if (g * 12 <= hi) return shade();
    // Tints: bright, green rising toward white (the ramp's steps 11..14).
    if (hi >= 200 && g * 10 <= hi * 7) return std::clamp(11 + static_cast<int>(std::lround(g / 255.0 / 0.65 * 4.5)) - 1, 11, 14);
    // A shade blended toward a tint (an edge, a gradient between them):
    // still the team's colour while red and blue stay level.
    if (hi - lo <= std::max(6, hi / 16) && g * 2 <= hi) return shade();
    return -1;
}

Canvas quantise_with_team_paint(const RgbaImage& image, const writers::Palette& palette, int first, int last,
                                bool zero_transparent) {
    Canvas c = quantise_to_palette(image, palette, first, last, zero_transparent);
    for (size_t i = 0; i < c.pixels.size(); ++i) {
        const uint8_t* px = &image.pixels[i * 4];
        if (zero_transparent && px[3] < 128) continue;
        const int step = team_paint_step(px[0], px[1], px[2]);
        if (step > 0) c.pixels[i] = static_cast<uint8_t>(192 + step);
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

namespace {

// Where a group draws: the pixels of at least a quarter opacity (a faint
// fringe of anti-aliasing does not count). x2 < 0: nothing.
struct InkBounds {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = -1, y2 = -1;
};

InkBounds ink_bounds(const RgbaImage& image, int left, int top, int width, int height) {
    InkBounds b;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] >= 64) {
                b.x1 = std::min(b.x1, x - left);
                b.y1 = std::min(b.y1, y - top);
                b.x2 = std::max(b.x2, x - left);
                b.y2 = std::max(b.y2, y - top);
            }
    return b;
}

// The CSS that hides everything but the group `id`, or the group within
// the element `scope` (visibility is inherited, and a child may show itself
// again, unlike display).
std::string group_alone_css(const std::string& scope, const std::string& id) {
    const std::string group = scope.empty() ? "#" + id : "#" + scope + " #" + id;
    return group + ", " + group + " * { visibility: visible !important; }\n";
}

// One render of the whole picture with only the group `id` shown.
bool render_group_alone(const std::string& rsvg, const std::string& svg, const std::string& id,
                        const std::string& workdir, InkBounds& bounds, std::string& error) {
    const std::string css = workdir + "/" + id + ".css", png = workdir + "/" + id + ".png";
    std::ofstream(css) << "* { visibility: hidden !important; }\n" << group_alone_css("", id);
    RgbaImage image;
    const bool ok = render_svg(rsvg, svg, png, css, &error) && read_png_rgba(png, image, &error);
    if (ok) bounds = ink_bounds(image, 0, 0, image.width, image.height);
    std::remove(css.c_str());
    std::remove(png.c_str());
    return ok;
}

// The picture cut into what a sheet of copies of it needs: the outermost
// element's attributes, its content and its size in pixels.
struct SheetSource {
    std::string prologue, root_attributes, content;
    int width = 0, height = 0;
    // The files beside the picture it draws (an image of the car): the
    // sheet is written elsewhere and gets copies of them beside it.
    std::string folder;
    std::vector<std::string> files;
};

// The attributes of an element's start tag ("name", "value" in order);
// false when the text is not a plain list of quoted attributes.
bool split_attributes(const std::string& tag, std::vector<std::pair<std::string, std::string>>& out) {
    size_t i = 0;
    while (true) {
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i == tag.size()) return true;
        const size_t name_at = i;
        while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        const std::string name = tag.substr(name_at, i - name_at);
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (name.empty() || i + 1 >= tag.size() || tag[i] != '=') return false;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i == tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string::npos) return false;
        out.emplace_back(name, tag.substr(i + 1, close - i - 1));
        i = close + 1;
    }
}

bool plain_pixels(const std::string& value, int& out) {
    std::string digits = value;
    if (digits.size() > 2 && digits.compare(digits.size() - 2, 2, "px") == 0) digits.resize(digits.size() - 2);
    if (digits.empty() || digits.size() > 5) return false;
    for (char ch : digits)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    out = std::stoi(digits);
    return out > 0;
}

// The first place where an element with the given id stands.
size_t id_place(const std::string& source, const std::string& id) {
    size_t first = std::string::npos;
    for (const std::string& attribute : {"id=\"" + id + "\"", "id='" + id + "'"})
        for (size_t at = source.find(attribute); at != std::string::npos && at < first; at = source.find(attribute, at + 1))
            if (at > 0 && std::isspace(static_cast<unsigned char>(source[at - 1]))) first = at;
    return first;
}

// Can copies of the picture stand side by side in one document and each
// cover exactly the pixels the picture alone covers? Only for a plain picture: a
// prologue of comments, an outermost element with nothing but its size,
// view box and namespaces, no style sheet of its own, and references only
// to elements that stand before every zone's group (a copy's reference
// finds the first copy's element, which the scoped CSS treats as it treats
// the original) or to files beside the picture (each copy draws the same
// file). Anything else is rendered group by group.
bool read_sheet_source(const std::string& source, const std::vector<std::string>& ids, SheetSource& sheet) {
    if (source.find("<style") != std::string::npos || source.find("<!DOCTYPE") != std::string::npos ||
        source.find("zone-sheet-tile-") != std::string::npos)
        return false;
    // A gradient is sampled at device positions, and a copy's colours may
    // differ from the picture's by one step where it fills; its opacity
    // must not (the measure reads opacity only): opaque stops only.
    if (source.find("stop-opacity") != std::string::npos || source.find("stop-color:") != std::string::npos) return false;
    for (size_t m = source.find("stop-color=\""); m != std::string::npos; m = source.find("stop-color=\"", m + 1)) {
        const size_t v = m + 12, e = source.find('"', v);
        if (e == std::string::npos || source[v] != '#' || (e - v != 4 && e - v != 7)) return false;
        for (size_t i = v + 1; i < e; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(source[i]))) return false;
    }
    size_t at = 0;
    while (true) {
        while (at < source.size() && std::isspace(static_cast<unsigned char>(source[at]))) ++at;
        const char* end_mark = source.compare(at, 4, "<!--") == 0 ? "-->" : source.compare(at, 2, "<?") == 0 ? "?>" : nullptr;
        if (!end_mark) break;
        at = source.find(end_mark, at);
        if (at == std::string::npos) return false;
        at += std::strlen(end_mark);
    }
    if (source.compare(at, 4, "<svg") != 0 || at + 4 >= source.size() ||
        !std::isspace(static_cast<unsigned char>(source[at + 4])))
        return false;
    const size_t tag_end = source.find('>', at);
    const size_t close = source.rfind("</svg>");
    if (tag_end == std::string::npos || close == std::string::npos || close < tag_end || source[tag_end - 1] == '/')
        return false;
    for (size_t i = close + 6; i < source.size(); ++i)
        if (!std::isspace(static_cast<unsigned char>(source[i]))) return false;
    sheet.prologue = source.substr(0, at);
    sheet.root_attributes = source.substr(at + 4, tag_end - at - 4);
    std::vector<std::pair<std::string, std::string>> attributes;
    if (!split_attributes(sheet.root_attributes, attributes)) return false;
    for (const auto& [name, value] : attributes) {
        if (name == "width") {
            if (!plain_pixels(value, sheet.width)) return false;
        } else if (name == "height") {
            if (!plain_pixels(value, sheet.height)) return false;
        } else if (name != "viewBox" && name != "version" && name != "baseProfile" && name != "xmlns" &&
                   name.rfind("xmlns:", 0) != 0) {
            return false;
        }
    }
    if (sheet.width == 0 || sheet.height == 0 || sheet.root_attributes.find('\'') != std::string::npos) return false;
    sheet.content = source.substr(tag_end + 1, close - tag_end - 1);
    size_t first_group = std::string::npos;
    for (const std::string& id : ids) first_group = std::min(first_group, id_place(source, id));
    for (const char* mark : {"url(", "href="}) {
        for (size_t m = source.find(mark); m != std::string::npos; m = source.find(mark, m + 1)) {
            size_t v = m + std::strlen(mark);
            if (v < source.size() && (source[v] == '"' || source[v] == '\'')) ++v;
            if (v >= source.size()) return false;
            if (source[v] != '#') {
                // A file beside the picture: a plain name, no path and no
                // fragment, which the sheet's copy beside it answers alike.
                size_t e = v;
                while (e < source.size() && source[e] != '"' && source[e] != '\'' && source[e] != ')') ++e;
                const std::string name = source.substr(v, e - v);
                if (name.empty() || name[0] == '.' || name.find_first_of("/\\#:?%") != std::string::npos ||
                    std::any_of(name.begin(), name.end(), [](char ch) { return std::isspace(static_cast<unsigned char>(ch)); }))
                    return false;
                if (std::find(sheet.files.begin(), sheet.files.end(), name) == sheet.files.end()) sheet.files.push_back(name);
                continue;
            }
            size_t e = v + 1;
            while (e < source.size() && source[e] != '"' && source[e] != '\'' && source[e] != ')' &&
                   !std::isspace(static_cast<unsigned char>(source[e])))
                ++e;
            const size_t defined = id_place(source, source.substr(v + 1, e - v - 1));
            if (defined != std::string::npos && defined >= first_group) return false;
        }
    }
    return true;
}

// Renders the groups ids[first, first + count) in one sheet of copies of the
// picture, one copy per group with only that group shown, and measures each
// copy. False (nothing measured) when the render fails.
bool render_group_sheet(const std::string& rsvg, const SheetSource& sheet, const std::vector<std::string>& ids,
                        size_t first, size_t count, int columns, const std::string& workdir,
                        std::vector<InkBounds>& bounds) {
    const int rows = static_cast<int>((count + columns - 1) / columns);
    const std::string stem = workdir + "/zone-sheet";
    const std::string svg = stem + ".svg", css = stem + ".css", png = stem + ".png";
    std::vector<std::string> copies;
    bool copied = true;
    std::error_code same_error;
    const bool beside = std::filesystem::equivalent(sheet.folder, workdir, same_error);
    for (const std::string& name : beside ? std::vector<std::string>{} : sheet.files) {
        std::ifstream from(sheet.folder + "/" + name, std::ios::binary);
        const std::string copy = workdir + "/" + name;
        std::ofstream to(copy, std::ios::binary);
        copies.push_back(copy);
        to << from.rdbuf();
        copied = copied && from && to.good();
    }
    {
        std::ofstream out(svg);
        out << sheet.prologue << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << sheet.width * columns << "\" height=\""
            << sheet.height * rows << "\">\n";
        for (size_t k = 0; k < count; ++k)
            out << "<g id=\"zone-sheet-tile-" << k << "\" transform=\"translate(" << sheet.width * (k % columns) << ","
                << sheet.height * (k / columns) << ")\"><svg" << sheet.root_attributes << ">" << sheet.content
                << "</svg></g>\n";
        out << "</svg>\n";
    }
    {
        std::ofstream out(css);
        out << "* { visibility: hidden !important; }\n";
        for (size_t k = 0; k < count; ++k) out << group_alone_css("zone-sheet-tile-" + std::to_string(k), ids[first + k]);
    }
    std::string error;
    RgbaImage image;
    const bool ok = copied && render_svg(rsvg, svg, png, css, &error) && read_png_rgba(png, image, &error) &&
                    image.width == sheet.width * columns && image.height == sheet.height * rows;
    if (ok)
        for (size_t k = 0; k < count; ++k)
            bounds[first + k] = ink_bounds(image, sheet.width * static_cast<int>(k % columns),
                                           sheet.height * static_cast<int>(k / columns), sheet.width, sheet.height);
    std::remove(svg.c_str());
    std::remove(css.c_str());
    std::remove(png.c_str());
    for (const std::string& copy : copies) std::remove(copy.c_str());
    return ok;
}

} // namespace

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
    // The groups the picture holds, measured each alone. A render starts a
    // program that costs more than its drawing, so the groups are drawn
    // side by side in sheets of copies of the picture where it allows.
    auto holds_group = [&](const std::string& id) { return source.find("<g id=\"" + id + "\"") != std::string::npos; };
    std::vector<std::string> ids;
    for (const ZoneRect& z : zones)
        if (holds_group(zone_group_id(z.name))) ids.push_back(zone_group_id(z.name));
    std::vector<InkBounds> bounds(ids.size());
    std::vector<char> measured(ids.size(), 0);
    SheetSource sheet;
    const size_t slash = svg.find_last_of('/');
    sheet.folder = slash == std::string::npos ? "." : svg.substr(0, slash);
    if (ids.size() > 1 && read_sheet_source(source, ids, sheet)) {
        // Sheets no larger than the PNG reader takes, with as few empty
        // places as can be (a render's cost grows with its pixels).
        const size_t most_columns = static_cast<size_t>(4096 / sheet.width), most_rows = static_cast<size_t>(4096 / sheet.height);
        const size_t per_sheet = most_columns * most_rows;
        for (size_t first = 0; per_sheet > 1 && first < ids.size(); first += per_sheet) {
            const size_t count = std::min(per_sheet, ids.size() - first);
            size_t columns = most_columns;
            for (size_t c = 1; c < most_columns; ++c)
                if ((count + c - 1) / c <= most_rows && c * ((count + c - 1) / c) < columns * ((count + columns - 1) / columns))
                    columns = c;
            if (render_group_sheet(rsvg, sheet, ids, first, count, static_cast<int>(columns), workdir, bounds))
                std::fill(measured.begin() + static_cast<long>(first), measured.begin() + static_cast<long>(first + count), 1);
        }
    }
    bool ok = true;
    size_t next = 0;
    for (const ZoneRect& z : zones) {
        const std::string id = zone_group_id(z.name);
        if (!holds_group(id)) {
            failures.push_back(z.name + ": no group with id \"" + id + "\"");
            ok = false;
            continue;
        }
        const size_t k = next++;
        std::string error;
        if (!measured[k] && !render_group_alone(rsvg, svg, id, workdir, bounds[k], error)) {
            failures.push_back(z.name + ": " + error);
            ok = false;
            continue;
        }
        const InkBounds& b = bounds[k];
        char line[200];
        if (b.x2 < 0) {
            std::snprintf(line, sizeof line, "%s: group \"%s\" draws nothing", z.name.c_str(), id.c_str());
            failures.push_back(line);
            ok = false;
        } else if (b.x1 < z.x1 || b.y1 < z.y1 || b.x2 > z.x2 || b.y2 > z.y2) {
            std::snprintf(line, sizeof line, "%s: group \"%s\" covers %d,%d-%d,%d, outside its %s %d,%d-%d,%d",
                          z.name.c_str(), id.c_str(), b.x1, b.y1, b.x2, b.y2, z.slack >= 0 ? "outline" : "zone", z.x1,
                          z.y1, z.x2, z.y2);
            failures.push_back(line);
            ok = false;
        } else if (z.slack >= 0 && (b.x1 - z.x1 > z.slack || b.y1 - z.y1 > z.slack || z.x2 - b.x2 > z.slack ||
                                    z.y2 - b.y2 > z.slack)) {
            std::snprintf(line, sizeof line, "%s: group \"%s\" covers %d,%d-%d,%d, short of its outline %d,%d-%d,%d",
                          z.name.c_str(), id.c_str(), b.x1, b.y1, b.x2, b.y2, z.x1, z.y1, z.x2, z.y2);
            failures.push_back(line);
            ok = false;
        }
    }
    return ok;
}

} // namespace art
