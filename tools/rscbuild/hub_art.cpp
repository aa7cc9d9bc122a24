// The two hubs' pictures: every hot zone a labelled panel where the hub
// tests it, the corner of the status panel and the date's place kept dark,
// so that a player finds each room by its name. Each zone's hover
// highlight frames the zone's panel from where the hub places it, and the
// status panel's eight warning icons are plates with a pictogram.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <stdexcept>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "world/hub_layout.h"

using namespace art;

namespace {

void draw_zone(Canvas& c, const HubZone& z, int shade) {
    const int w = z.x2 - z.x1 + 1, h = z.y2 - z.y1 + 1;
    draw_panel(c, z.x1, z.y1, w, h, theme_a(14 + shade), theme_a(24 + shade), theme_a(4), grey(2));
    bool bold = true;
    int size = fit_text_size(z.name, w - 6, 16, true);
    if (size < 9) {
        bold = false;
        size = fit_text_size(z.name, w - 4, 14, false);
    }
    const int y = z.y1 + (h - text_line_height(size, bold)) / 2;
    draw_text(c, z.x1, y, w, z.name, size, bold, gold(13), Align::Centre, grey(2));
}

Canvas make_hub(const HubZone* zones, int count, int date_x, int date_y) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(3), theme_a(12));
    for (int i = 1; i <= count; ++i) {
        const HubZone& z = zones[i];
        if (z.name[0] == 0 || z.y1 >= 438) continue;   // the bottom bar's buttons are sprites
        draw_zone(c, z, (i % 3) * 2);
    }
    // The status panel's corner and the date's box.
    fill_rect(c, 470, 0, 170, 126, theme_a(2));
    frame_rect(c, 470, 0, 170, 126, steel(6));
    fill_rect(c, date_x - 3, date_y - 3, 52, 14, grey(2));
    frame_rect(c, date_x - 3, date_y - 3, 52, 14, steel(8));
    // The bottom bar's strip.
    fill_rect(c, 0, 436, 640, 44, theme_a(6));
    return c;
}

// --- hover highlights -----------------------------------------------------------

const HubZone* find_hover_zone(const std::string& name) {
    for (int i = 1; i <= kSiteHubZoneCount; ++i)
        if (kSiteHubZones[i].hover_art != nullptr && name == kSiteHubZones[i].hover_art) return &kSiteHubZones[i];
    for (int i = 1; i <= kHeadquartersHubZoneCount; ++i)
        if (kHeadquartersHubZones[i].hover_art != nullptr && name == kHeadquartersHubZones[i].hover_art)
            return &kHeadquartersHubZones[i];
    return nullptr;
}

// A bright frame around the zone's panel, as much of it as lies right of
// and below the highlight's place, with heavier corners; the rest stays
// transparent so the panel's label shows through.
Canvas make_hover(const HubZone& z) {
    const int w = z.x2 - z.hover_x + 1, h = z.y2 - z.hover_y + 1;
    if (w < 8 || h < 8) throw std::runtime_error(std::string(z.hover_art) + ": its place lies beyond its zone");
    Canvas c = make_canvas(w, h);
    const int x1 = std::max(z.x1 - z.hover_x, 0), y1 = std::max(z.y1 - z.hover_y, 0);
    const int fw = w - x1, fh = h - y1;
    frame_rect(c, x1, y1, fw, fh, grey(2));
    frame_rect(c, x1 + 1, y1 + 1, fw - 2, fh - 2, gold(15));
    frame_rect(c, x1 + 2, y1 + 2, fw - 4, fh - 4, gold(12));
    frame_rect(c, x1 + 3, y1 + 3, fw - 6, fh - 6, grey(2));
    const int arm = std::min(14, std::min(fw, fh) / 3);
    const int cx[2] = {x1 + 1, x1 + fw - 1 - 5}, cy[2] = {y1 + 1, y1 + fh - 1 - 5};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const int ax = i == 0 ? cx[0] : x1 + fw - 1 - arm;
            const int ay = j == 0 ? cy[0] : y1 + fh - 1 - arm;
            fill_rect(c, ax, cy[j], arm, 5, gold(15));
            fill_rect(c, cx[i], ay, 5, arm, gold(15));
        }
    return c;
}

// --- status icons --------------------------------------------------------------

// The icons' sizes fill their quick-icon hotspots from their places.
struct IconSize {
    int w, h;
};
constexpr IconSize kIconSizes[9] = {{}, {26, 31}, {33, 31}, {37, 27}, {15, 31}, {31, 31}, {39, 25}, {31, 31}, {35, 30}};

// A red warning plate with a dark outline and a light upper edge.
void draw_plate(Canvas& c) {
    fill_rect(c, 0, 0, c.width, c.height, red(7));
    draw_bevel(c, 0, 0, c.width, c.height, red(12), red(3), 1);
    frame_rect(c, 0, 0, c.width, c.height, grey(2));
}

void draw_label(Canvas& c, const char* text, int y) {
    const int size = fit_text_size(text, c.width - 2, 9, true);
    draw_text(c, 1, y, c.width - 2, text, size, true, grey(31), Align::Centre, grey(2));
}

void draw_icon_pictogram(Canvas& c, int icon) {
    const uint8_t ink = grey(31), dark = grey(2), goldy = gold(13);
    switch (icon) {
    case 1:   // supplier contract: a sheet with its lines and a seal
        fill_rect(c, 6, 3, 14, 17, ink);
        frame_rect(c, 6, 3, 14, 17, dark);
        for (int y = 6; y <= 14; y += 3) draw_line(c, 8, y, 17, y, grey(10));
        fill_rect(c, 14, 15, 5, 5, goldy);
        draw_label(c, "SUP", 20);
        break;
    case 2:   // fax: an envelope
        fill_rect(c, 5, 5, 23, 14, ink);
        frame_rect(c, 5, 5, 23, 14, dark);
        draw_line(c, 5, 5, 16, 13, dark);
        draw_line(c, 27, 5, 16, 13, dark);
        draw_label(c, "FAX", 20);
        break;
    case 3:   // premises: a building with its roof
        for (int y = 0; y < 7; ++y) draw_line(c, 18 - y * 2, 2 + y, 18 + y * 2, 2 + y, goldy);
        fill_rect(c, 7, 9, 23, 9, ink);
        frame_rect(c, 7, 9, 23, 9, dark);
        fill_rect(c, 16, 12, 5, 6, dark);
        draw_label(c, "FULL", 18);
        break;
    case 4:   // account in the red: a stack of coins and an arrow down
        for (int k = 0; k < 3; ++k) {
            fill_rect(c, 2, 11 - k * 4, 11, 4, goldy);
            frame_rect(c, 2, 11 - k * 4, 11, 4, dark);
        }
        fill_rect(c, 6, 16, 3, 6, ink);
        for (int y = 0; y < 6; ++y) draw_line(c, 2 + y, 21 + y, 12 - y, 21 + y, ink);
        break;
    case 6:   // a part breaks the rules: a ruler struck through
        fill_rect(c, 3, 4, 33, 8, goldy);
        frame_rect(c, 3, 4, 33, 8, dark);
        for (int x = 6; x < 35; x += 4) draw_line(c, x, 4, x, x % 8 == 6 ? 9 : 7, dark);
        for (int d = -1; d <= 1; ++d) {
            draw_line(c, 12 + d, 1, 27 + d, 14, ink);
            draw_line(c, 27 + d, 1, 12 + d, 14, ink);
        }
        draw_label(c, "RULES", 14);
        break;
    case 7:   // transporter not ready: a truck
        fill_rect(c, 3, 6, 17, 11, ink);
        frame_rect(c, 3, 6, 17, 11, dark);
        fill_rect(c, 20, 9, 8, 8, goldy);
        frame_rect(c, 20, 9, 8, 8, dark);
        fill_rect(c, 6, 16, 4, 4, dark);
        fill_rect(c, 21, 16, 4, 4, dark);
        draw_label(c, "LOAD", 20);
        break;
    case 8:   // a driver missing: a helmet and its visor
        for (int y = 0; y < 14; ++y) {
            const int half = static_cast<int>(std::lround(std::sqrt(std::max(0.0, 49.0 - (y - 7) * (y - 7) * 0.9)) * 1.4));
            draw_line(c, 17 - half, 3 + y, 17 + half, 3 + y, ink);
        }
        fill_rect(c, 17, 8, 10, 4, steel(6));
        frame_rect(c, 17, 8, 10, 4, dark);
        draw_label(c, "DRIVER", 19);
        break;
    default: break;
    }
}

// Icon 5 counts down: frame f shows the days left, 8 - f, under a flag.
Canvas make_countdown(int frame) {
    const IconSize s = kIconSizes[5];
    Canvas c = make_canvas(s.w, s.h);
    draw_plate(c);
    fill_checker(c, 4, 3, 12, 8, 2, grey(31), grey(2));
    draw_line(c, 3, 3, 3, 12, grey(31));
    const std::string days = std::to_string(8 - frame);
    draw_text(c, 15, 2, s.w - 16, days, 16, true, gold(15), Align::Centre, grey(2));
    draw_label(c, "RACE", 20);
    return c;
}

writers::Bytes make_status_icon(int icon) {
    std::vector<Canvas> frames;
    if (icon == 5) {
        for (int f = 1; f <= 7; ++f) frames.push_back(make_countdown(f));
    } else {
        Canvas c = make_canvas(kIconSizes[icon].w, kIconSizes[icon].h);
        draw_plate(c);
        draw_icon_pictogram(c, icon);
        frames.push_back(c);
    }
    return coded_set(frames);
}

// 1..8 for "site_status_icon_N" and "hq_status_icon_N", else 0.
int status_icon_number(const std::string& name) {
    for (const char* prefix : {"site_status_icon_", "hq_status_icon_"}) {
        const std::string p = prefix;
        if (name.size() == p.size() + 1 && name.compare(0, p.size(), p) == 0) {
            const int n = name.back() - '0';
            return n >= 1 && n <= 8 ? n : 0;
        }
    }
    return 0;
}

} // namespace

bool is_hub_art(const std::string& name) {
    return name == "dev_site_hub_picture" || name == "headquarters_hub_picture" || find_hover_zone(name) != nullptr ||
           status_icon_number(name) != 0;
}

writers::Bytes make_hub_art(const CatalogueEntry& e, size_t budget) {
    if (const HubZone* z = find_hover_zone(e.name)) return coded_set({make_hover(*z)});
    if (const int icon = status_icon_number(e.name)) return make_status_icon(icon);
    const Canvas c = e.name == "dev_site_hub_picture"
                         ? make_hub(kSiteHubZones, kSiteHubZoneCount, 505, 299)
                         : make_hub(kHeadquartersHubZones, kHeadquartersHubZoneCount, 82, 172);
    writers::Bytes bytes = encode_picture_entry(c);
    // A budget too small for the panels keeps the placeholder.
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
