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
#include <vector>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "race/weekend_hub_layout.h"
#include "world/hub_layout.h"

using namespace art;

namespace {

struct Rect {
    int x1, y1, x2, y2;   // inclusive
};

bool overlaps(const Rect& a, const Rect& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }

// The largest rectangle of the zone that no other zone and no obstacle
// covers, so that its label stays readable where zones overlap.
Rect find_label_room(const Rect& zone, const std::vector<Rect>& others) {
    const int w = zone.x2 - zone.x1 + 1, h = zone.y2 - zone.y1 + 1;
    std::vector<int> run(static_cast<size_t>(w), 0);
    Rect best = zone;
    long best_area = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool covered = false;
            for (const Rect& o : others)
                if (zone.x1 + x >= o.x1 && zone.x1 + x <= o.x2 && zone.y1 + y >= o.y1 && zone.y1 + y <= o.y2) {
                    covered = true;
                    break;
                }
            run[static_cast<size_t>(x)] = covered ? 0 : run[static_cast<size_t>(x)] + 1;
        }
        // The widest rectangle of each height ending on this row.
        for (int x = 0; x < w; ++x) {
            const int height = run[static_cast<size_t>(x)];
            if (height == 0) continue;
            int l = x, r = x;
            while (l > 0 && run[static_cast<size_t>(l - 1)] >= height) --l;
            while (r + 1 < w && run[static_cast<size_t>(r + 1)] >= height) ++r;
            // Prefer wide rooms (a label is a line of text), then tall ones,
            // so that a free zone keeps its label in its middle.
            const long area = static_cast<long>(r - l + 1) * std::min(height, 30) * 1000 + height;
            if (area > best_area) {
                best_area = area;
                best = {zone.x1 + l, zone.y1 + y - height + 1, zone.x1 + r, zone.y1 + y};
            }
        }
    }
    return best;
}

void draw_zone_panel(Canvas& c, const HubZone& z, int shade) {
    const int w = z.x2 - z.x1 + 1, h = z.y2 - z.y1 + 1;
    draw_panel(c, z.x1, z.y1, w, h, theme_a(14 + shade), theme_a(24 + shade), theme_a(4), grey(2));
}

// A label centred in a box, bold as large as fits up to max_size; a name
// of several words goes on two lines when that reads larger.
void draw_fitted_label(Canvas& c, int x, int y, int w, int h, const std::string& text, int max_size, uint8_t ink) {
    auto fit = [&](const std::string& line, int lines) {
        int size = fit_text_size(line, w - 6, max_size, true);
        while (size > 7 && lines * text_line_height(size, true) > h - 2) --size;
        return size;
    };
    std::string first = text, second;
    int size = fit(text, 1);
    // Two lines at a space, or a long single word hyphenated after a vowel.
    for (size_t cut = 3; cut + 3 <= text.size(); ++cut) {
        std::string a, b;
        if (text[cut] == ' ') {
            a = text.substr(0, cut);
            b = text.substr(cut + 1);
        } else if (size < 10 && text.find(' ') == std::string::npos &&
                   std::string("aeiou").find(text[cut - 1]) != std::string::npos) {
            a = text.substr(0, cut) + "-";
            b = text.substr(cut);
        } else {
            continue;
        }
        const int two = std::min(fit(a, 2), fit(b, 2));
        if (two > size + 1) {
            first = a;
            second = b;
            size = two;
        }
    }
    const int line = text_line_height(size, true);
    const int top = y + (h - line * (second.empty() ? 1 : 2)) / 2;
    draw_text(c, x, top, w, first, size, true, ink, Align::Centre, grey(2));
    if (!second.empty()) draw_text(c, x, top + line, w, second, size, true, ink, Align::Centre, grey(2));
}

void draw_zone_label(Canvas& c, const HubZone& z, const Rect& room) {
    const int w = room.x2 - room.x1 + 1, h = room.y2 - room.y1 + 1;
    if (h < 2 * w || fit_text_size(z.name, w - 6, 16, true) >= 10) {
        draw_fitted_label(c, room.x1, room.y1, w, h, z.name, 16, gold(13));
        return;
    }
    // A tall narrow zone reads its label upwards.
    Canvas turned = make_canvas(h, w);
    draw_fitted_label(turned, 0, 0, h, w, z.name, 16, gold(13));
    for (int y = 0; y < turned.height; ++y)
        for (int x = 0; x < turned.width; ++x)
            if (const uint8_t p = get_pixel(turned, x, y)) put_pixel(c, room.x1 + y, room.y2 - x, p);
}

// The status panel's board: a steel frame with a dark socket where each of
// the eight warning icons appears; the icons fill their quick-icon hotspots
// from their places.
struct IconPlace {
    int x, y, w, h;
};
constexpr IconPlace kIconPlaces[9] = {{},           {474, 0, 26, 31},  {503, 0, 33, 31},  {539, 0, 37, 27},
                                      {582, 0, 15, 31}, {601, 0, 31, 31}, {600, 34, 39, 25}, {608, 62, 31, 31},
                                      {604, 94, 35, 30}};
constexpr Rect kStatusBoard = {470, 0, 639, 125};

void draw_status_board(Canvas& c) {
    const int w = kStatusBoard.x2 - kStatusBoard.x1 + 1, h = kStatusBoard.y2 - kStatusBoard.y1 + 1;
    draw_panel(c, kStatusBoard.x1, kStatusBoard.y1, w, h, steel(3), steel(7), steel(1), grey(2));
    fill_checker(c, kStatusBoard.x1 + 3, 36, 122, h - 39, 4, steel(3), steel(4));
    for (int i = 1; i <= 8; ++i) {
        const IconPlace& p = kIconPlaces[i];
        fill_rect(c, p.x - 1, p.y, std::min(p.w + 2, 640 - (p.x - 1)), p.h + 1, steel(2));
        frame_rect(c, p.x - 1, p.y, std::min(p.w + 2, 640 - (p.x - 1)), p.h + 1, steel(6));
    }
    draw_text(c, kStatusBoard.x1 + 4, 40, 118, "Team status", 13, true, steel(12), Align::Centre, grey(2));
}

// The radio console behind the headquarters' three small animations.
void draw_radio_console(Canvas& c) {
    draw_panel(c, 313, 130, 40, 36, steel(4), steel(8), steel(1), grey(2));
    for (const HubAmbient& a : kHeadquartersAmbients) {
        if (a.x < 313 || a.x > 352) continue;
        fill_rect(c, a.x - 1, a.y - 1, a.w + 2, a.h + 2, grey(2));
    }
    for (int x = 317; x < 350; x += 4) draw_line(c, x, 163, x, 164, steel(9));
}

// The weekend hub's pit garage behind its zones: the pit lane and its wall
// at the top, the garage's shutter and tool wall, a chequered floor and the
// team's car on its stands in the middle of the floor.
void draw_pit_garage(Canvas& c) {
    fill_gradient_v(c, 0, 0, 640, 110, grey(10), grey(5));          // pit lane asphalt
    for (int x = 0; x < 640; x += 40) fill_rect(c, x, 104, 20, 4, x % 80 ? red(10) : grey(29));   // kerb
    fill_gradient_v(c, 0, 110, 640, 180, steel(3), steel(6));       // back wall
    for (int y = 118; y < 286; y += 6) draw_line(c, 0, y, 639, y, steel(2));   // shutter ribs
    fill_checker(c, 0, 290, 640, 146, 16, grey(16), grey(20));       // floor
    // The car on its stands, nose to the pit lane.
    const int cx = 420, cy = 266;
    fill_rect(c, cx - 60, cy - 10, 120, 22, red(9));
    fill_rect(c, cx - 20, cy - 22, 40, 14, red(11));
    fill_rect(c, cx - 8, cy - 20, 16, 8, grey(3));                   // cockpit
    fill_rect(c, cx - 80, cy - 4, 20, 10, red(7));                   // nose
    fill_rect(c, cx + 60, cy - 16, 16, 28, red(7));                  // rear wing
    for (int side : {-1, 1}) {
        fill_rect(c, cx - 58, cy + side * 14 - 6, 18, 12, grey(2));  // front wheels
        fill_rect(c, cx + 34, cy + side * 14 - 7, 20, 14, grey(2));  // rear wheels
    }
}

struct HubLook {
    bool status_board;
    bool pit_garage;
    bool site_bar_bays;
};

Canvas make_hub(const HubZone* zones, int count, int date_x, int date_y, bool headquarters,
                const HubLook& look = {true, false, true}) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(3), theme_a(12));
    if (look.pit_garage) draw_pit_garage(c);
    if (look.status_board) draw_status_board(c);
    if (headquarters) draw_radio_console(c);
    // Panels in zone order: where zones overlap the higher one wins the
    // click, so it is drawn on top.
    std::vector<Rect> placed;
    for (int i = 1; i <= count; ++i) {
        const HubZone& z = zones[i];
        if (z.name[0] == 0 || z.y1 >= 438) continue;   // the bottom bar's buttons are sprites
        draw_zone_panel(c, z, (i % 3) * 2);
        placed.push_back({z.x1, z.y1, z.x2, z.y2});
    }
    const Rect date_box = {date_x - 3, date_y - 3, date_x + 48, date_y + 10};
    for (int i = 1; i <= count; ++i) {
        const HubZone& z = zones[i];
        if (z.name[0] == 0 || z.y1 >= 438) continue;
        const Rect zone = {z.x1, z.y1, z.x2, z.y2};
        std::vector<Rect> others;
        for (const Rect& r : placed)
            if (overlaps(r, zone) && !(r.x1 == zone.x1 && r.y1 == zone.y1 && r.x2 == zone.x2 && r.y2 == zone.y2))
                others.push_back(r);
        if (look.status_board) others.push_back(kStatusBoard);
        if (date_x >= 0) others.push_back(date_box);
        if (headquarters)
            for (const HubAmbient& a : kHeadquartersAmbients)
                others.push_back({a.x - 2, a.y - 2, a.x + a.w + 1, a.y + a.h + 1});
        draw_zone_label(c, z, find_label_room({z.x1 + 2, z.y1 + 2, z.x2 - 2, z.y2 - 2}, others));
    }
    if (headquarters)
        for (const HubAmbient& a : kHeadquartersAmbients)
            if (a.x >= 461 && a.x <= 541) fill_rect(c, a.x - 1, a.y - 1, a.w + 2, a.h + 2, grey(2));
    // The date's box.
    if (date_x >= 0) {
        fill_rect(c, date_x - 3, date_y - 3, 52, 14, grey(2));
        frame_rect(c, date_x - 3, date_y - 3, 52, 14, steel(8));
    }
    // The bottom bar's strip with a sunken bay under each button.
    fill_gradient_v(c, 0, 436, 640, 44, theme_a(8), theme_a(4));
    draw_line(c, 0, 436, 639, 436, theme_a(16));
    if (look.site_bar_bays)
        for (const HubBarButton& b : kHubBarButtons) {
            fill_rect(c, b.zone_x1 - 2, b.y - 1, b.zone_x2 - b.zone_x1 + 5, 480 - b.y + 1, theme_a(2));
        }
    return c;
}

// --- bottom bar buttons ---------------------------------------------------------

// Frame 1 raised, frame 2 pressed; the label names the place it leads to.
Canvas make_bar_frame(const HubBarButton& b, bool pressed) {
    const int w = b.zone_x2 - b.x + 1, bx = b.zone_x1 - b.x, bw = b.zone_x2 - b.zone_x1 + 1;
    Canvas c = make_canvas(w, kHubBarHeight);
    const uint8_t face = pressed ? gold(7) : steel(7);
    fill_gradient_v(c, bx, 0, bw, kHubBarHeight, pressed ? gold(5) : steel(9), face);
    frame_rect(c, bx, 0, bw, kHubBarHeight, grey(2));
    if (pressed)
        draw_bevel(c, bx + 1, 1, bw - 2, kHubBarHeight - 2, gold(3), gold(10), 2);
    else
        draw_bevel(c, bx + 1, 1, bw - 2, kHubBarHeight - 2, steel(13), steel(2), 2);
    const int shift = pressed ? 1 : 0;
    draw_fitted_label(c, bx + 2 + shift, 2 + shift, bw - 4, kHubBarHeight - 4, b.label, 14,
                      pressed ? grey(31) : gold(14));
    return c;
}

// The weekend hub's one bar button: the weekend overview.
constexpr HubBarButton kWeekendToggle = {"hub_overview_toggle", "Weekend overview", kWeekendToggleX, kWeekendToggleY,
                                         kWeekendHubZones[18].x1, kWeekendHubZones[18].x2};

const HubBarButton* find_bar_button(const std::string& name) {
    for (const HubBarButton& b : kHubBarButtons)
        if (name == b.art) return &b;
    if (name == kWeekendToggle.art) return &kWeekendToggle;
    return nullptr;
}

// --- missing premises ----------------------------------------------------------

// Drawn at (0,0) over the factory's zone when the team owns no production
// premises: a fenced empty plot; the rest of the sprite is transparent.
Canvas make_no_production_overlay() {
    const HubZone& z = kSiteHubZones[1];
    const int w = z.x2 - z.x1 + 1, h = z.y2 - z.y1 + 1;
    Canvas c = make_canvas(z.x2 + 1, z.y2 + 1);
    fill_rect(c, z.x1, z.y1, w, h, theme_a(6));
    for (int d = -h; d < w; d += 10) draw_line(c, z.x1 + std::max(d, 0), z.y1 + std::max(-d, 0),
                                                z.x1 + std::min(d + h - 1, w - 1), z.y1 + std::min(h - 1, w - 1 - d), theme_a(9));
    frame_rect(c, z.x1, z.y1, w, h, grey(2));
    frame_rect(c, z.x1 + 1, z.y1 + 1, w - 2, h - 2, gold(9));
    draw_text(c, z.x1, z.y1 + h / 2 - 18, w, "No production", 13, true, gold(14), Align::Centre, grey(2));
    draw_text(c, z.x1, z.y1 + h / 2 + 2, w, "premises", 13, true, gold(14), Align::Centre, grey(2));
    return c;
}

// Drawn at (322,0) when the team owns no design premises: a sign saying so.
Canvas make_no_design_overlay() {
    Canvas c = make_canvas(120, 34);
    draw_panel(c, 0, 0, 120, 34, red(6), red(11), red(2), grey(2));
    draw_text(c, 0, 2, 120, "No design", 12, true, grey(31), Align::Centre, grey(2));
    draw_text(c, 0, 17, 120, "premises", 12, true, grey(31), Align::Centre, grey(2));
    return c;
}

// --- ambient animations ---------------------------------------------------------

const HubAmbient* find_ambient(const std::string& name) {
    for (const HubAmbient& a : kHeadquartersAmbients)
        if (name == a.art) return &a;
    return nullptr;
}

Canvas make_ambient_frame(const HubAmbient& a, int frame) {
    Canvas c = make_canvas(a.w, a.h, grey(2));
    const std::string name = a.art;
    if (name == "hq_ambient_anim_a") {
        // A telephone on the agency's desk; its call lamp is dark, red or amber.
        fill_rect(c, 1, 3, 9, 4, grey(20));
        fill_rect(c, 0, 1, 11, 2, grey(26));
        fill_rect(c, 4, 4, 3, 2, grey(8));
        const uint8_t lamp = frame == 0 ? grey(6) : frame == 1 ? red(13) : gold(15);
        fill_rect(c, 11, 2, 3, 3, lamp);
    } else if (name == "hq_ambient_anim_b") {
        // A scope screen whose trace moves on.
        fill_rect(c, 1, 1, a.w - 2, a.h - 2, green(2));
        for (int x = 1; x < a.w - 1; ++x) {
            const int y = a.h / 2 + static_cast<int>(std::lround(3.0 * std::sin((x + frame * 3) * 0.9)));
            put_pixel(c, x, y, green(14));
        }
    } else {
        // A lamp that blinks: green on the left, red on the right.
        const bool left = name == "hq_ambient_anim_c";
        const uint8_t on = left ? green(14) : red(13);
        fill_rect(c, 1, 1, 3, 3, frame == 0 ? on : grey(5));
        if (frame == 0) put_pixel(c, 1, 1, grey(31));
    }
    return c;
}

// --- hover highlights -----------------------------------------------------------

const HubZone* find_hover_zone(const std::string& name) {
    for (int i = 1; i <= kSiteHubZoneCount; ++i)
        if (kSiteHubZones[i].hover_art != nullptr && name == kSiteHubZones[i].hover_art) return &kSiteHubZones[i];
    for (int i = 1; i <= kHeadquartersHubZoneCount; ++i)
        if (kHeadquartersHubZones[i].hover_art != nullptr && name == kHeadquartersHubZones[i].hover_art)
            return &kHeadquartersHubZones[i];
    for (int i = 1; i <= kWeekendHubZoneCount; ++i)
        if (kWeekendHubZones[i].hover_art != nullptr && name == kWeekendHubZones[i].hover_art)
            return &kWeekendHubZones[i];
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
    const IconPlace s = kIconPlaces[5];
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
        Canvas c = make_canvas(kIconPlaces[icon].w, kIconPlaces[icon].h);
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
    return name == "dev_site_hub_picture" || name == "headquarters_hub_picture" || name == "race_office_picture" || find_hover_zone(name) != nullptr ||
           status_icon_number(name) != 0 || name == "site_no_production_overlay" || name == "site_no_design_overlay" ||
           find_bar_button(name) != nullptr || find_ambient(name) != nullptr;
}

writers::Bytes make_hub_art(const CatalogueEntry& e, size_t budget) {
    if (const HubZone* z = find_hover_zone(e.name)) return coded_set({make_hover(*z)});
    if (const int icon = status_icon_number(e.name)) return make_status_icon(icon);
    if (const HubBarButton* b = find_bar_button(e.name)) return coded_set({make_bar_frame(*b, false), make_bar_frame(*b, true)});
    if (e.name == "site_no_production_overlay") return coded_set({make_no_production_overlay()});
    if (e.name == "site_no_design_overlay") return coded_set({make_no_design_overlay()});
    if (const HubAmbient* a = find_ambient(e.name)) {
        std::vector<Canvas> frames;
        for (int f = 0; f < a->frames; ++f) frames.push_back(make_ambient_frame(*a, f));
        return coded_set(frames);
    }
    const Canvas c = e.name == "dev_site_hub_picture" ? make_hub(kSiteHubZones, kSiteHubZoneCount, 505, 299, false)
                     : e.name == "race_office_picture"
                         ? make_hub(kWeekendHubZones, kWeekendHubZoneCount, -1, -1, false, {false, true, false})
                         : make_hub(kHeadquartersHubZones, kHeadquartersHubZoneCount, 82, 172, true);
    writers::Bytes bytes = encode_picture_entry(c);
    // A budget too small for the panels keeps the placeholder.
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
