// People's photos and team emblems of the picture store. Both are shown
// over many screens' palettes, so they use the colours every palette shares
// (greys and the steel, gold, red and green ramps), chosen as the nearest
// to the colour meant.
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "tools/artkit/text.h"
#include "tools/facegen/face_sheet.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/tsv.h"

using namespace art;

namespace people_art_local {

std::vector<TeamLook> g_team_looks;
std::vector<EngineLook> g_engine_looks;

const writers::Palette& shared_palette() {
    static const writers::Palette p = make_screen_palette(0, 0);
    return p;
}

// The nearest shared colour (1..95) to an RGB colour.
uint8_t shared(int r, int g, int b) {
    const writers::Palette& p = shared_palette();
    static std::map<int, uint8_t> cache;
    const int key = (r << 16) | (g << 8) | b;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    long best = LONG_MAX;
    uint8_t index = 1;
    for (int k = 1; k < 96; ++k) {
        const Rgb q = palette_rgb(p, k);
        const long dr = q.r - r, dg = q.g - g, db = q.b - b;
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < best) {
            best = d;
            index = static_cast<uint8_t>(k);
        }
    }
    cache[key] = index;
    return index;
}
uint8_t shared(Rgb c) { return shared(c.r, c.g, c.b); }
Rgb scale(Rgb c, double f) {
    auto s = [f](int v) { return std::clamp(static_cast<int>(v * f + 0.5), 0, 255); };
    return {s(c.r), s(c.g), s(c.b)};
}

// Fills the pixels of an ellipse (centre, radii in pixels).
template <typename F>
void fill_ellipse(Canvas& c, double cx, double cy, double rx, double ry, F colour_at) {
    for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
        for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) put_pixel(c, x, y, colour_at(x, y, dx, dy));
        }
}


} // namespace people_art_local

void set_team_looks(const std::vector<TeamLook>& looks) { people_art_local::g_team_looks = looks; }

const TeamLook* find_team_look(int team) {
    using namespace people_art_local;
    if (team < 1 || team > static_cast<int>(g_team_looks.size())) return nullptr;
    const TeamLook& t = g_team_looks[static_cast<size_t>(team - 1)];
    return t.name.empty() ? nullptr : &t;
}

void set_engine_looks(const std::vector<EngineLook>& looks) { people_art_local::g_engine_looks = looks; }

const EngineLook* find_engine_look(int engine) {
    using namespace people_art_local;
    if (engine < 1 || engine > static_cast<int>(g_engine_looks.size())) return nullptr;
    const EngineLook& e = g_engine_looks[static_cast<size_t>(engine - 1)];
    return e.name.empty() ? nullptr : &e;
}

bool read_engine_looks(const std::string& path, std::vector<EngineLook>& looks, std::string& error) {
    std::vector<writers::TsvRow> rows;
    if (!writers::read_tsv_rows(path, rows, error)) return false;
    int id = -1, name = -1, maker = -1;
    for (size_t i = 0; !rows.empty() && i < rows[0].cells.size(); ++i) {
        const std::string& h = rows[0].cells[i];
        if (h == "id") id = static_cast<int>(i);
        if (h == "name") name = static_cast<int>(i);
        if (h == "maker") maker = static_cast<int>(i);
    }
    if (id < 0 || name < 0 || maker < 0) {
        error = path + ": needs the columns id, name and maker";
        return false;
    }
    looks.assign(10, EngineLook{});
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& cells = rows[r].cells;
        if (cells.size() < static_cast<size_t>(std::max({id, name, maker})) + 1) {
            error = path + ":" + std::to_string(rows[r].line) + ": too few columns";
            return false;
        }
        const int engine = std::atoi(cells[static_cast<size_t>(id)].c_str());
        if (engine < 1 || engine > 10) {
            error = path + ":" + std::to_string(rows[r].line) + ": engine " + cells[static_cast<size_t>(id)] + " is not 1..10";
            return false;
        }
        looks[static_cast<size_t>(engine - 1)] = {cells[static_cast<size_t>(name)], cells[static_cast<size_t>(maker)]};
    }
    return true;
}

bool read_team_looks(const std::string& path, std::vector<TeamLook>& looks, std::string& error) {
    std::vector<writers::TsvRow> rows;
    if (!writers::read_tsv_rows(path, rows, error)) return false;
    if (rows.empty()) {
        error = path + ": no rows";
        return false;
    }
    int id = -1, name = -1, short_name = -1, colours = -1, town = -1;
    for (size_t i = 0; i < rows[0].cells.size(); ++i) {
        const std::string& h = rows[0].cells[i];
        if (h == "id") id = static_cast<int>(i);
        if (h == "name") name = static_cast<int>(i);
        if (h == "short") short_name = static_cast<int>(i);
        if (h == "colours") colours = static_cast<int>(i);
        if (h == "home_town") town = static_cast<int>(i);
    }
    if (id < 0 || name < 0 || short_name < 0 || colours < 0 || town < 0) {
        error = path + ": needs the columns id, name, short, home_town and colours";
        return false;
    }
    looks.assign(19, TeamLook{});
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& cells = rows[r].cells;
        const size_t need = static_cast<size_t>(std::max({id, name, short_name, colours, town})) + 1;
        if (cells.size() < need) {
            error = path + ":" + std::to_string(rows[r].line) + ": too few columns";
            return false;
        }
        const int team = std::atoi(cells[static_cast<size_t>(id)].c_str());
        const int scheme = std::atoi(cells[static_cast<size_t>(colours)].c_str());
        if (team < 1 || team > 19 || scheme < 1 || scheme > kColourSchemes) {
            error = path + ":" + std::to_string(rows[r].line) + ": team or colour scheme out of range";
            return false;
        }
        looks[static_cast<size_t>(team - 1)] = {cells[static_cast<size_t>(name)], cells[static_cast<size_t>(short_name)],
                                                cells[static_cast<size_t>(town)], scheme};
    }
    return true;
}

Canvas make_photo(int w, int h, int number, bool engineer) {
    using namespace people_art_local;
    // The faces are drawn once, large, on one sheet (tools/facegen); each
    // series takes its size from it, every pixel the mean of the sheet's
    // pixels it covers.
    static const art::RgbaImage sheet = load_rendered_image("people_faces");
    const int count = engineer ? kFaceColumns * kFaceSheetRows - kEngineerFirstCell : kEngineerFirstCell;
    if (number < 1 || number > count) throw std::runtime_error("no face for photo " + std::to_string(number));
    const int cell = face_cell(number, engineer);
    const int x0 = cell % kFaceColumns * kFaceCell, y0 = cell / kFaceColumns * kFaceCell;
    if (sheet.width < (x0 + kFaceCell) || sheet.height < (y0 + kFaceCell))
        throw std::runtime_error("people_faces.png is smaller than its sheet");
    Canvas c = make_canvas(w, h);
    std::vector<double> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double sx0 = static_cast<double>(x) * kFaceCell / w, sx1 = static_cast<double>(x + 1) * kFaceCell / w;
            const double sy0 = static_cast<double>(y) * kFaceCell / h, sy1 = static_cast<double>(y + 1) * kFaceCell / h;
            double sum[3] = {0, 0, 0}, area = 0;
            for (int sy = static_cast<int>(sy0); sy < static_cast<int>(std::ceil(sy1)); ++sy)
                for (int sx = static_cast<int>(sx0); sx < static_cast<int>(std::ceil(sx1)); ++sx) {
                    const double cover = (std::min<double>(sx + 1, sx1) - std::max<double>(sx, sx0)) *
                                         (std::min<double>(sy + 1, sy1) - std::max<double>(sy, sy0));
                    const uint8_t* p = &sheet.pixels[(static_cast<size_t>(y0 + sy) * sheet.width + x0 + sx) * 4];
                    for (int k = 0; k < 3; ++k) sum[k] += p[k] * cover;
                    area += cover;
                }
            for (int k = 0; k < 3; ++k) rgb[(static_cast<size_t>(y) * w + x) * 3 + k] = sum[k] / area;
        }
    constexpr double kFlatError = 30;
    // The colours every palette shares hold few skin tones: the error of
    // each pixel is spread over its neighbours (Floyd and Steinberg), so a
    // face keeps its tone on every screen.
    const writers::Palette& p = shared_palette();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double* v = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            const uint8_t index = shared(std::clamp(static_cast<int>(v[0] + 0.5), 0, 255), std::clamp(static_cast<int>(v[1] + 0.5), 0, 255),
                                         std::clamp(static_cast<int>(v[2] + 0.5), 0, 255));
            put_pixel(c, x, y, index);
            const Rgb q = palette_rgb(p, index);
            // Near a shared colour (the clothes, the backdrop) a pixel takes
            // it as it is: no speckles where the drawing is flat.
            const double err[3] = {v[0] - q.r, v[1] - q.g, v[2] - q.b};
            if (std::abs(err[0]) + std::abs(err[1]) + std::abs(err[2]) < kFlatError) continue;
            auto spread = [&](int dx, int dy, double f) {
                if (x + dx < 0 || x + dx >= w || y + dy >= h) return;
                double* n = &rgb[(static_cast<size_t>(y + dy) * w + x + dx) * 3];
                for (int k = 0; k < 3; ++k) n[k] += err[k] * f;
            };
            spread(1, 0, 7 / 16.0);
            spread(-1, 1, 3 / 16.0);
            spread(0, 1, 5 / 16.0);
            spread(1, 1, 1 / 16.0);
        }
    return c;
}

Canvas make_emblem(int w, int h, int number, bool dim) {
    using namespace people_art_local;
    Canvas c = make_canvas(w, h);
    fill_rect(c, 0, 0, w, h, dim ? steel(1) : steel(3));
    const TeamLook* look = find_team_look(number);
    const Rgb base = look ? colour_scheme_base(look->scheme) : Rgb{96, 128, 176};
    const double d = dim ? 0.55 : 1.0;
    const uint8_t body = shared(scale(base, d)), edge = shared(scale(base, 0.5 * d)), light = shared(scale(base, std::min(1.35, 1.3 * d)));
    const double lum = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
    const uint8_t ink = lum > 150 ? grey(3) : grey(dim ? 22 : 31);
    // The badge's shape differs from team to team: shield, roundel, diamond
    // or a winged bar.
    const int shape = look ? number % 4 : 0;
    const double cx = w / 2.0, cy = h / 2.0;
    const int m = std::max(1, std::min(w, h) / 12);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5 - cx) / (w / 2.0 - m), v = (y + 0.5 - cy) / (h / 2.0 - m);
            bool in = false;
            double rim = 0;
            switch (shape) {
            case 0: {   // shield: straight top, pointed foot
                const double half = v < 0.2 ? 1.0 : 1.0 - (v - 0.2) / 0.8;
                in = v >= -1 && v <= 1 && std::abs(u) <= half;
                rim = std::min({half - std::abs(u), v + 1, 1 - v});
                break;
            }
            case 1:     // roundel
                in = u * u + v * v <= 1;
                rim = 1 - std::sqrt(u * u + v * v);
                break;
            case 2:     // diamond
                in = std::abs(u) + std::abs(v) <= 1;
                rim = 1 - std::abs(u) - std::abs(v);
                break;
            default:    // winged bar
                in = std::abs(v) <= 0.55 - 0.35 * std::abs(u) + 0.2;
                rim = 0.75 - 0.35 * std::abs(u) - std::abs(v);
                break;
            }
            if (!in) continue;
            put_pixel(c, x, y, rim < 0.09 ? edge : (v < -0.3 && rim < 0.25 ? light : body));
        }
    // A stripe of the second colour, then the short name.
    if (look && h >= 24) {
        const uint8_t stripe = shared(scale(colour_scheme_base((look->scheme % kColourSchemes) + 1), d));
        for (int y = static_cast<int>(cy + h * 0.18); y < static_cast<int>(cy + h * 0.26); ++y)
            for (int x = 0; x < w; ++x)
                if (get_pixel(c, x, y) == body) put_pixel(c, x, y, stripe);
    }
    const std::string label = look ? (w >= 40 ? look->short_name : look->short_name.substr(0, 1)) : std::to_string(number);
    if (number > 0 && !label.empty()) {
        const int size = fit_text_size(label, static_cast<int>(w * 0.7), std::max(7, h / 3), true);
        draw_text(c, 0, static_cast<int>(cy - text_line_height(size, true) * 0.62), w, label, size, true, ink, Align::Centre,
                  lum > 150 ? -1 : grey(2));
    }
    for (auto& p : c.pixels)
        if (p == 0) p = steel(3);
    return c;
}

Canvas make_car_picture(int w, int h, int team) {
    using namespace people_art_local;
    Canvas c = make_canvas(w, h);
    fill_gradient_v(c, 0, 0, w, h, steel(9), steel(5));
    const int ground = h * 5 / 6;
    fill_rect(c, 0, ground, w, h - ground, grey(9));
    // The team's car in its colour scheme (red for a team without one), its
    // shadow on the floor.
    const TeamLook* look = find_team_look(team);
    const CarPlace place = fit_car_side(w * 9 / 10, h * 3 / 4);
    const int x = (w - place.width) / 2;
    fill_ellipse(c, w * 0.5, ground, place.width * 0.48, std::max(2.0, h * 0.03),
                 [](int, int, double, double) { return grey(5); });
    blit(c, render_car_side_in_scheme(place, look ? look->scheme : 4), x, ground - place.height, true);
    // The team's short name on the side pod: teams that share a colour
    // scheme still wear cars of their own.
    if (look && !look->short_name.empty() && place.width >= 100) {
        const int box = place.width * 16 / 100;
        const int size = fit_text_size(look->short_name, box, std::max(6, place.height / 6), true);
        draw_text(c, x + place.width * 40 / 100, ground - place.height * 44 / 100, box, look->short_name, size, true,
                  grey(31), Align::Centre, grey(2));
    }
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

Canvas make_strip_car(int scheme, int second_scheme) {
    using namespace people_art_local;
    // 10 pixels a metre, nose to the right (the cars run towards the line at
    // the strip's right end); colour 0 around it stays transparent.
    Canvas c = make_canvas(kStripCarWidth, kStripCarHeight);
    const Rgb base = scheme > 0 ? colour_scheme_base(scheme) : Rgb{150, 150, 150};
    const Rgb second = second_scheme > 0 ? colour_scheme_base(second_scheme) : scale(base, 1.45);
    const uint8_t body = shared(base), dark = shared(scale(base, 0.55)), light = shared(scale(base, 1.35)),
                  stripe = shared(second), tyre = grey(3), rim = grey(17);
    // The body: a low wedge from the engine cover to the nose.
    for (int x = 4; x <= 43; ++x) {
        const int top = x < 14 ? 8 : x < 22 ? 8 - (x - 14) / 3 : x < 30 ? 6 + (x - 22) / 3 : 9 + (x - 30) / 5;
        for (int y = top; y <= 13; ++y) put_pixel(c, x, y, y == top ? light : y >= 12 ? dark : body);
    }
    // The air box over the driver's head and the helmet in the cockpit.
    fill_rect(c, 15, 4, 5, 3, body);
    fill_rect(c, 16, 3, 2, 1, grey(3));
    fill_rect(c, 22, 4, 3, 3, stripe);
    put_pixel(c, 24, 5, grey(4));
    // The side pod's stripe in the second colour.
    fill_rect(c, 11, 10, 22, 1, stripe);
    // Rear wing on its pillar, front wing low at the nose.
    fill_rect(c, 0, 2, 6, 2, body);
    fill_rect(c, 0, 4, 6, 1, dark);
    fill_rect(c, 1, 5, 2, 5, grey(6));
    fill_rect(c, 40, 13, 7, 2, dark);
    fill_rect(c, 46, 11, 1, 4, dark);
    // Wheels over everything: the rear one the bigger.
    const struct {
        int cx, cy, r;
    } kWheels[2] = {{9, 13, 5}, {37, 14, 4}};
    for (const auto& w : kWheels)
        for (int y = w.cy - w.r; y <= w.cy + w.r; ++y)
            for (int x = w.cx - w.r; x <= w.cx + w.r; ++x) {
                const int d = (x - w.cx) * (x - w.cx) + (y - w.cy) * (y - w.cy);
                if (d <= w.r * w.r) put_pixel(c, x, y, d <= 2 ? rim : tyre);
            }
    return c;
}
