/*
 * Draws every track picture the resource catalogues ask for, from a built TrackDesign.
 * make_track_entry reads an entry's name into a kind and a number, turns a schedule picture's
 * number into a race, and then draws one of three things: the traced outline, the telemetry mask,
 * or a plan from draw_plan. The plan is drawn at the stored information-map fit or at the size
 * listed for its kind. Each picture is encoded as a one-frame sprite and checked against the
 * entry's byte budget. draw_outline_sheet and outline_sheet_rgb turn all outlines into an RGB
 * contact sheet for the PNG writer.
 */
#include "tools/trackgen/track_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <stdexcept>

#include "race/schedule_layout.h"
#include "race/track_map_trace.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/writers/bitmap_font.h"
#include "tools/writers/sprite_set.h"

namespace track_art_local {

// The schedule screen's map pictures are numbered apart from the races.
constexpr int kScheduleMapOfRace[18] = {0, 8, 6, 2, 5, 9, 0, 10, 7, 13, 4, 1, 14, 11, 16, 12, 15, 3};

constexpr uint8_t kOutlineGround = 3;  // dark grey

// Fits the track's plan (with its pit lane) into a w x h box at (x, y).
MapFit fit_track(const TrackDesign& t, int x, int y, int w, int h, int margin) {
    // The bounds take in the pit lane as well as the racing line, so an offset lane never falls
    // outside the box.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto* points : {&t.line, &t.pit_lane})
        for (const auto& p : *points) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    MapFit f;
    // The smaller of the two axis scales keeps both extents inside the margins: a plan 1,100 m
    // wide in a 120 px box with margin 5 gets at most 110 / 1100 = 0.1 px per metre.
    f.scale = std::min((w - 2 * margin) / (x1 - x0), (h - 2 * margin) / (y1 - y0));
    f.x0 = x0;
    f.y1 = y1;
    // ox and oy centre the scaled extent in the box, so the spare room splits evenly on both
    // sides.
    f.ox = x + (w - static_cast<int>((x1 - x0) * f.scale)) / 2;
    f.oy = y + (h - static_cast<int>((y1 - y0) * f.scale)) / 2;
    return f;
}

// The bound r*r + r rounds the disc outward: r = 0 sets only the centre, while r = 1 allows 2 and
// so fills the whole 3 x 3 square.
void plot_disc(art::Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r + r) art::put_pixel(c, cx + dx, cy + dy, colour);
}

void plot_path(art::Canvas& c, const MapFit& f, const std::vector<TrackPoint>& points, int r, uint8_t colour) {
    // Only every second point gets a disc.
    for (size_t i = 0; i < points.size(); i += 2) plot_disc(c, f.px(points[i].x), f.py(points[i].y), r, colour);
}

// A plan of the track: grass, kerbed asphalt, the pit lane and a chequered
// start line; the name above when asked. A given fit places the track as
// another picture of the same size has it.
art::Canvas draw_plan(const TrackDesign& t, int w, int h, bool with_text, const MapFit* given = nullptr) {
    art::Canvas c = art::make_canvas(w, h, art::green(3));
    art::frame_rect(c, 0, 0, w, h, art::grey(2));
    int top = 0;
    if (with_text) {
        const int size = art::fit_text_size(t.name, w - 6, std::max(8, h / 10), true);
        art::draw_text(c, 3, 2, w - 6, t.name, size, true, art::grey(31), art::Align::Centre, art::grey(1));
        top = art::text_line_height(size, true) + 2;
    }
    // Line widths grow with the smaller side: a 120 x 90 picture gives thick = 1, and a 300 x 240
    // one gives 4.
    const int thick = std::max(1, std::min(w, h) / 60);
    // Without a given fit, the plan fills the area below the name, with a margin of thick + 4
    // pixels.
    const MapFit f = given ? *given : fit_track(t, 0, top, w, h - top, thick + 4);
    // Layer order matters: the pit lane goes under the track, and the wider red discs are drawn
    // before the grey ones so that only a one-pixel red rim is left showing as the kerb.
    plot_path(c, f, t.pit_lane, std::max(0, thick - 1), art::grey(12));
    plot_path(c, f, t.line, thick + 1, art::red(10));
    plot_path(c, f, t.line, thick, art::grey(7));
    // Start line across the track.
    const TrackPoint& a = t.line[t.lap_length - 1];
    // The points one metre before and one metre after the start give the track's direction at
    // line[0].
    const TrackPoint& b = t.line[1];
    const double hx = b.x - a.x, hy = b.y - a.y, len = std::hypot(hx, hy);
    // Each k is one pixel across the track. The unit normal (hy, -hx) / len is divided by the
    // scale to turn pixels into metres, and the parity of k alternates the two greys into a
    // chequer that reaches two pixels past each edge of the asphalt.
    for (int k = -thick - 2; k <= thick + 2; ++k) {
        const double sx = t.line[0].x + (hy / len) * k / f.scale, sy = t.line[0].y - (hx / len) * k / f.scale;
        art::put_pixel(c, f.px(sx), f.py(sy), (k & 1) ? art::grey(31) : art::grey(1));
    }
    return c;
}

// The picture is encoded as a single frame. An entry larger than its budget stops the build with a
// message naming the entry and both sizes.
writers::Bytes sprite_entry(const art::Canvas& c, size_t budget, const std::string& name) {
    writers::Bytes bytes = writers::encode_sprite_set_pixels(true, c.width, c.height, {c.pixels});
    if (bytes.size() > budget)
        throw std::runtime_error(name + ": " + std::to_string(bytes.size()) + " bytes exceed the budget of " +
                                 std::to_string(budget));
    return bytes;
}

// Finds the design by its number rather than its position; the error names the catalogue entry
// that asked for it.
const TrackDesign& track(const std::vector<TrackDesign>& tracks, int n, const std::string& name) {
    for (const auto& t : tracks)
        if (t.number == n) return t;
    throw std::runtime_error(name + ": no track " + std::to_string(n));
}

// Glyphs are 5 x 7 rows in which '#' sets a pixel. Each character advances 6 pixels, including
// characters the font has no rows for, which leave a gap.
void draw_bitmap_text(art::Canvas& c, int x, int y, const std::string& text, uint8_t colour) {
    for (char ch : text) {
        if (const char* const* rows = writers::bitmap_font_rows(ch))
            for (int r = 0; r < 7; ++r)
                for (int k = 0; k < 5; ++k)
                    if (rows[r][k] == '#') art::put_pixel(c, x + k, y + r, colour);
        x += 6;
    }
}

// A track picture's catalogue name: one of the kinds, '_', a letter t, r or n
// and two digits. Gives the kind and the number.
bool split_track_entry_name(const std::string& name, std::string& kind, int& n) {
    // The kinds a name may start with; a name with any other head is not a track picture.
    static constexpr std::string_view kKinds[] = {"track_map_outline", "track_layout",        "track_result",
                                                  "overview_track_pic", "race_info_track_pic", "telemetry_track_mask",
                                                  "loading_track_pic",  "schedule_track_map", "presets_track_map",
                                                  "test_drive_track_pic"};
    // At least one character must come before the four-character tail.
    if (name.size() < 5) return false;
    const std::string_view tail = std::string_view(name).substr(name.size() - 4);
    if (tail[0] != '_' || (tail[1] != 't' && tail[1] != 'r' && tail[1] != 'n')) return false;
    if (tail[2] < '0' || tail[2] > '9' || tail[3] < '0' || tail[3] > '9') return false;
    const std::string_view head = std::string_view(name).substr(0, name.size() - 4);
    if (std::find(std::begin(kKinds), std::end(kKinds), head) == std::end(kKinds)) return false;
    kind = std::string(head);
    // For example, track_layout_t07 gives the kind track_layout and the number 7; the letter after
    // '_' is checked but not returned.
    n = (tail[2] - '0') * 10 + (tail[3] - '0');
    return true;
}

} // namespace track_art_local

// The mask has the information map's size, and info_line was traced with info_fit, so its pixels
// line up with race_info_track_pic, which is drawn with that same fit.
art::Canvas draw_info_mask(const TrackDesign& t) {
    art::Canvas c = art::make_canvas(kInfoMapWidth, kInfoMapHeight, 0);
    for (const auto& p : t.info_line) art::put_pixel(c, p.x, p.y, kInfoMaskLineColour);
    return c;
}

std::string track_resource_name(TrackArt kind, int number) {
    char s[40];
    // Any kind other than MapOutline and Layout gets the result stem.
    const char* stem = kind == TrackArt::MapOutline ? "track_map_outline" : kind == TrackArt::Layout ? "track_layout" : "track_result";
    // Numbers are padded to two digits, the form of tail that split_track_entry_name accepts.
    std::snprintf(s, sizeof s, "%s_t%02d", stem, number);
    return s;
}

art::Canvas draw_outline_canvas(const TrackDesign& t) {
    using namespace track_art_local;
    art::Canvas c = art::make_canvas(kOutlineWidth, kOutlineHeight, kOutlineGround);
    for (const auto& p : t.outline) art::put_pixel(c, p.x, p.y, kMapLineColour);
    return c;
}

bool make_track_entry(const std::vector<TrackDesign>& tracks, const CatalogueEntry& e, size_t budget, bool with_text,
                      writers::Bytes& out) {
    using namespace track_art_local;
    // With no designs, every entry is reported as not a track picture.
    if (tracks.empty()) return false;
    int n = 0;
    std::string kind;
    if (!split_track_entry_name(e.name, kind, n)) return false;
    // A schedule map's name carries the picture number. The search over races 1..17 finds the
    // first race whose table entry equals it, and that race number then picks the track.
    if (kind == "schedule_track_map") {
        const int* at = std::find(kScheduleMapOfRace + 1, kScheduleMapOfRace + 18, n);
        if (at == kScheduleMapOfRace + 18) throw std::runtime_error(e.name + ": no race shows this map");
        n = static_cast<int>(at - kScheduleMapOfRace);
    }
    const TrackDesign& t = track(tracks, n, e.name);
    if (kind == "track_map_outline") {
        out = sprite_entry(draw_outline_canvas(t), budget, e.name);
        return true;
    }
    if (kind == "race_info_track_pic") {
        // The stored info_fit puts the plan exactly where the telemetry mask's line lies.
        out = sprite_entry(draw_plan(t, kInfoMapWidth, kInfoMapHeight, false, &t.info_fit), budget, e.name);
        return true;
    }
    if (kind == "telemetry_track_mask") {
        out = sprite_entry(draw_info_mask(t), budget, e.name);
        return true;
    }
    struct Size {
        const char* kind;
        int w, h;
    };
    namespace SL = schedule_layout;
    // Plans of the remaining kinds are drawn at these sizes, with the name when with_text is set.
    static const Size sizes[] = {{"track_layout", 120, 90},        {"track_result", 150, 180},
                                 {"overview_track_pic", 124, 90},
                                 {"loading_track_pic", 104, 74},   {"schedule_track_map", SL::kMapWidth, SL::kMapHeight},
                                 {"presets_track_map", 120, 60},   {"test_drive_track_pic", 120, 52}};
    for (const auto& s : sizes)
        if (kind == s.kind) {
            out = sprite_entry(draw_plan(t, s.w, s.h, with_text), budget, e.name);
            return true;
        }
    return false;
}

art::Canvas draw_outline_sheet(const std::vector<TrackDesign>& tracks) {
    using namespace track_art_local;
    // Each cell is the outline plus 8 px of gap, and each row adds 20 px, 10 of which hold the
    // label above the outline. For 17 tracks, rows = (17 + 5) / 6 = 3.
    constexpr int kColumns = 6, kCell = kOutlineWidth + 8, kRow = kOutlineHeight + 20;
    const int rows = (static_cast<int>(tracks.size()) + kColumns - 1) / kColumns;
    art::Canvas sheet = art::make_canvas(kColumns * kCell + 8, rows * kRow + 8, 1);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const int x = 8 + static_cast<int>(i % kColumns) * kCell, y = 8 + static_cast<int>(i / kColumns) * kRow;
        const art::Canvas outline = draw_outline_canvas(tracks[i]);
        art::blit(sheet, outline, x, y + 10, false);
        // outline.front() is the start pixel, the one the record stores as map_start.
        const MapPixel& s = tracks[i].outline.front();
        art::put_pixel(sheet, x + s.x, y + 10 + s.y, 64 + 12);  // the start pixel in red
        // The label gives the number, the lap length in metres and the outline's dot count.
        char label[48];
        std::snprintf(label, sizeof label, "%d %d M %zu DOTS", tracks[i].number, tracks[i].lap_length,
                      tracks[i].outline.size());
        draw_bitmap_text(sheet, x, y, label, 31);
    }
    return sheet;
}

void outline_sheet_rgb(const art::Canvas& sheet, std::vector<uint8_t>& rgb) {
    const writers::Palette palette = art::make_screen_palette(210, 30);
    // The buffer holds three bytes per pixel in the canvas's row order, the layout PNG_FORMAT_RGB
    // expects with a default stride.
    rgb.resize(sheet.pixels.size() * 3);
    for (size_t i = 0; i < sheet.pixels.size(); ++i) {
        art::Rgb c = art::palette_rgb(palette, sheet.pixels[i]);
        // The line colour is forced to white so that it stands out whatever the screen palette
        // holds at that index.
        if (sheet.pixels[i] == kMapLineColour) c = {255, 255, 255};
        rgb[3 * i] = static_cast<uint8_t>(c.r);
        rgb[3 * i + 1] = static_cast<uint8_t>(c.g);
        rgb[3 * i + 2] = static_cast<uint8_t>(c.b);
    }
}
