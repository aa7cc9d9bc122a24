// The two hubs' pictures, drawn as SVG in content/art (each hot zone's
// object a group inside its zone) and finished here with what must match
// the sprites to the pixel: the status board's sockets, the date's box and
// the bottom bar's bays. Also the hubs' sprites: each zone's hover
// highlight, the status icons, the bottom bar's buttons, the site's
// navigation bar in its rooms, the empty plots of missing premises, the fax
// tray's arriving sheets and the headquarters' small animations.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <string>
#include <stdexcept>
#include <vector>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "race/weekend_hub_layout.h"
#include "screens/hub_layout.h"

using namespace art;

namespace hub_art_local {

// A label centred in a box, bold as large as fits up to max_size; a name
// of several words goes on two lines when that reads larger.
struct FittedLabel {
    std::string first, second;
    int size;
};

FittedLabel fit_label(int w, int h, const std::string& text, int max_size) {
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
    return {first, second, size};
}

// The label as fit_label lays it out, centred in the box.
void draw_fitted_label(Canvas& c, int x, int y, int w, int h, const std::string& text, int max_size, uint8_t ink) {
    const FittedLabel l = fit_label(w, h, text, max_size);
    const int line = text_line_height(l.size, true);
    const int top = y + (h - line * (l.second.empty() ? 1 : 2)) / 2;
    draw_text(c, x, top, w, l.first, l.size, true, ink, Align::Centre, grey(2));
    if (!l.second.empty()) draw_text(c, x, top + line, w, l.second, l.size, true, ink, Align::Centre, grey(2));
}

// The hub's picture: the SVG drawing of the place (content/art), with the
// status board, the date's box and the bottom bar's bays drawn over it so
// that they match the sprites placed there to the pixel.
Canvas make_hub(const std::string& stem, const writers::Palette& palette, int date_x, int date_y) {
    Canvas c = load_rendered_picture(stem, palette, false, true);
    if (c.width != 640 || c.height != 480) throw std::runtime_error(stem + ": the drawing is not 640 x 480");
    draw_status_board(c);
    fill_rect(c, date_x - 3, date_y - 3, 52, 14, grey(2));
    frame_rect(c, date_x - 3, date_y - 3, 52, 14, steel(8));
    fill_gradient_v(c, 0, 436, 640, 44, steel(6), steel(2));
    draw_line(c, 0, 436, 639, 436, steel(11));
    for (const HubBarButton& b : kHubBarButtons)
        fill_rect(c, b.zone_x1 - 2, b.y - 1, b.zone_x2 - b.zone_x1 + 5, 480 - b.y + 1, grey(3));
    return c;
}

// The weekend hub: the pit garage drawn as SVG, its car in the team's
// colour; no status board and no date, and a plain bottom bar: the
// overview's button brings its own bay (a test run has no overview).
Canvas make_weekend_hub(const std::string& stem, const writers::Palette& palette) {
    Canvas c = load_rendered_picture(stem, palette, false, true);
    if (c.width != 640 || c.height != 480) throw std::runtime_error(stem + ": the drawing is not 640 x 480");
    fill_gradient_v(c, 0, 436, 640, 44, steel(6), steel(2));
    draw_line(c, 0, 436, 639, 436, steel(11));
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
    // The bar's labels in one size, the largest that keeps each inside its
    // button's face clear of the bevel.
    constexpr int kMargin = 6;
    int size = 14;
    for (const HubBarButton& other : kHubBarButtons)
        size = std::min(size, fit_label(other.zone_x2 - other.zone_x1 + 1 - 2 * kMargin, kHubBarHeight - 6, other.label, 14).size);
    const int shift = pressed ? 1 : 0;
    draw_fitted_label(c, bx + kMargin + shift, 3 + shift, bw - 2 * kMargin, kHubBarHeight - 6, b.label, size,
                      pressed ? grey(31) : gold(14));
    return c;
}

// The weekend hub's one bar button: the weekend overview.
constexpr HubBarButton kWeekendToggle = {"hub_overview_toggle", "Weekend overview", kWeekendToggleX, kWeekendToggleY,
                                         kWeekendHubZones[18].x1, kWeekendHubZones[18].x2};

// The weekend overview's button in its bay down to the screen's foot, as
// the other hubs' bays lie under their bar's top line: the hub draws it
// into its picture outside a test run.
Canvas make_weekend_toggle_frame(bool pressed) {
    const HubZone& z = kWeekendHubZones[18];
    Canvas c = make_canvas(z.x2 + 3 - kWeekendToggleX, 480 - kWeekendToggleY);
    fill_rect(c, z.x1 - 2 - kWeekendToggleX, 0, z.x2 - z.x1 + 5, c.height, grey(3));
    blit(c, make_bar_frame(kWeekendToggle, pressed), 0, 0, true);
    return c;
}

const HubBarButton* find_bar_button(const std::string& name) {
    for (const HubBarButton& b : kHubBarButtons)
        if (name == b.art) return &b;
    if (name == kWeekendToggle.art) return &kWeekendToggle;
    return nullptr;
}

// --- the site's navigation bar ---------------------------------------------------

// "nav_bar_v2_button_5" -> 5 (and the variant), else 0.
int nav_button_number(const std::string& name, int& variant) {
    int v = -1, b = 0;
    char tail = 0;
    if (std::sscanf(name.c_str(), "nav_bar_v%d_button_%d%c", &v, &b, &tail) != 2) return 0;
    if (v < 0 || v > 3 || b < 1 || b > kSiteNavButtons) return 0;
    variant = v;
    return b;
}

// The room's pictogram in a 22 x 22 square at (x, y).
void draw_room_pictogram(Canvas& c, int button, int x, int y, bool pressed) {
    const uint8_t ink = pressed ? gold(15) : grey(30), dark = grey(3), accent = pressed ? grey(31) : gold(13);
    switch (button) {
    case 1:   // transporter ramp: the truck
        fill_rect(c, x + 1, y + 6, 13, 10, ink);
        frame_rect(c, x + 1, y + 6, 13, 10, dark);
        fill_rect(c, x + 14, y + 9, 7, 7, accent);
        frame_rect(c, x + 14, y + 9, 7, 7, dark);
        fill_rect(c, x + 16, y + 10, 3, 2, steel(12));
        fill_rect(c, x + 3, y + 16, 4, 4, dark);
        fill_rect(c, x + 15, y + 16, 4, 4, dark);
        break;
    case 2:   // parts store: stacked crates
        for (const auto& b : {std::pair{1, 11}, std::pair{11, 11}, std::pair{6, 2}}) {
            fill_rect(c, x + b.first, y + b.second, 10, 9, accent);
            frame_rect(c, x + b.first, y + b.second, 10, 9, dark);
            draw_line(c, x + b.first, y + b.second, x + b.first + 9, y + b.second + 8, dark);
        }
        break;
    case 3:   // assembly hall: a spanner
        for (int d = -1; d <= 1; ++d) draw_line(c, x + 5 + d, y + 18, x + 15 + d, y + 8, ink);
        fill_rect(c, x + 13, y + 2, 7, 7, ink);
        fill_rect(c, x + 15, y + 2, 3, 4, pressed ? gold(6) : steel(6));
        frame_rect(c, x + 13, y + 2, 7, 7, dark);
        fill_rect(c, x + 3, y + 17, 4, 4, ink);
        break;
    case 4:   // wind tunnel: the fan and the flow
        for (int yy = 0; yy < 22; ++yy)
            for (int xx = 0; xx < 22; ++xx) {
                const int dx = xx - 8, dy = yy - 11;
                if (dx * dx + dy * dy <= 56) put_pixel(c, x + xx, y + yy, dx * dx + dy * dy >= 42 ? dark : ink);
            }
        draw_line(c, x + 8, y + 5, x + 8, y + 17, dark);
        draw_line(c, x + 2, y + 11, x + 14, y + 11, dark);
        for (int k = 0; k < 3; ++k) draw_line(c, x + 16, y + 6 + k * 5, x + 21, y + 6 + k * 5, accent);
        break;
    case 5:   // factory: a sawtooth roof and its chimney
        fill_rect(c, x + 1, y + 10, 20, 10, ink);
        frame_rect(c, x + 1, y + 10, 20, 10, dark);
        for (int t = 0; t < 3; ++t)
            for (int k = 0; k < 5; ++k) draw_line(c, x + 2 + t * 6, y + 10 - k, x + 2 + t * 6 + k, y + 10 - k, accent);
        fill_rect(c, x + 16, y + 2, 4, 8, pressed ? gold(9) : red(9));
        fill_rect(c, x + 4, y + 14, 3, 3, dark);
        fill_rect(c, x + 10, y + 14, 3, 3, dark);
        break;
    case 6:   // design office: a set square and a pencil
        for (int k = 0; k < 15; ++k) draw_line(c, x + 2, y + 5 + k, x + 2 + k, y + 5 + k, ink);
        for (int k = 4; k < 10; ++k) draw_line(c, x + 5, y + 8 + k, x + 1 + k, y + 8 + k, pressed ? gold(6) : steel(6));
        for (int d = 0; d <= 2; ++d) draw_line(c, x + 10 + d, y + 18, x + 19 + d, y + 3, accent);
        put_pixel(c, x + 10, y + 19, dark);
        break;
    default:   // the hub: the site's map pin over its roofs
        fill_rect(c, x + 2, y + 14, 8, 6, ink);
        fill_rect(c, x + 12, y + 12, 8, 8, ink);
        frame_rect(c, x + 2, y + 14, 8, 6, dark);
        frame_rect(c, x + 12, y + 12, 8, 8, dark);
        for (int yy = 0; yy < 10; ++yy) {
            const int half = yy < 6 ? 4 - (yy == 0) : 9 - yy;
            draw_line(c, x + 11 - half, y + yy, x + 11 + half, y + yy, red(11));
        }
        fill_rect(c, x + 10, y + 3, 3, 3, grey(31));
        break;
    }
}

// Frame 1 raised, frame 2 pressed: the room's pictogram where its hot zone
// lies and its name beside it, as wide as the budget and the next button
// allow. The hub's button is a tall pictogram of its own.
Canvas make_nav_frame(int button, int width, int height, bool pressed) {
    const SiteNavZone& z = kSiteNavZones[button];
    Canvas c = make_canvas(width, height);
    fill_gradient_v(c, 0, 0, width, height, pressed ? gold(6) : steel(8), pressed ? gold(3) : steel(4));
    frame_rect(c, 0, 0, width, height, grey(2));
    if (pressed)
        draw_bevel(c, 1, 1, width - 2, height - 2, gold(2), gold(9), 1);
    else
        draw_bevel(c, 1, 1, width - 2, height - 2, steel(12), steel(2), 1);
    const int shift = pressed ? 1 : 0;
    const int icon_x = z.x1 - z.button_x + (z.x2 - z.x1 + 1 - 22) / 2 + shift;
    const int icon_y = z.y1 - kSiteNavButtonY + (std::min(z.y2 - z.y1 + 1, height - 2) - 22) / 2 + shift;
    if (button == kSiteNavButtons) {
        // The hub's button: its pictogram over a short name, both above the
        // strip at the screen's foot that the hot-seat turn bar runs along.
        draw_room_pictogram(c, button, (width - 22) / 2 + shift, 1 + shift, pressed);
        draw_fitted_label(c, 1 + shift, 22 + shift, width - 2, kTurnBarTop - kSiteNavButtonY - 22, "Site", 10,
                          pressed ? grey(31) : gold(14));
        return c;
    }
    draw_room_pictogram(c, button, icon_x, icon_y, pressed);
    const int text_x = icon_x + 24;
    // All rooms' names in one size: the largest the longest of them allows.
    int size = 11;
    for (int b = 1; b < kSiteNavButtons; ++b) size = std::min(size, fit_label(width - text_x - 2, height - 2, kSiteNavZones[b].room, 11).size);
    draw_fitted_label(c, text_x, 1 + shift, width - text_x - 2, height - 2, z.room, size, pressed ? grey(31) : gold(14));
    return c;
}

writers::Bytes make_nav_button(int button, size_t budget) {
    const SiteNavZone& z = kSiteNavZones[button];
    const int height = button == kSiteNavButtons ? z.y2 - kSiteNavButtonY + 1 : kSiteNavButtonHeight;
    // Up to the next button's place (the hub's button stops before the
    // design office's), no more than two coded frames fit.
    int right = 640;
    for (int b = 1; b <= kSiteNavButtons; ++b)
        if (kSiteNavZones[b].button_x > z.button_x)
            right = std::min(right, kSiteNavZones[b].button_x - (button == kSiteNavButtons ? 0 : 2));
    int width = std::min(right - z.button_x, kSiteNavButtonWidth);
    const int fit = static_cast<int>((budget - 40) / 2 / static_cast<size_t>(height));
    width = std::min(width, fit);
    if (width < std::min(z.x2 + 1, right) - z.button_x) throw std::runtime_error("navigation button " + std::to_string(button) + ": budget too small");
    return coded_set({make_nav_frame(button, width, height, false), make_nav_frame(button, width, height, true)});
}

// --- missing premises ----------------------------------------------------------

// The empty plot drawn in content/art/<stem>.svg, cut to the overlay's
// sprite from the place the hub draws it; what the drawing leaves clear
// stays transparent.
Canvas make_overlay(const HubOverlay& o, const char* stem) {
    const Canvas full = load_rendered_picture(stem, make_named_palette("dev_site_hub_palette"), true);
    return crop(full, o.x, o.y, o.w, o.h);
}

// --- the fax tray ---------------------------------------------------------------

// A sheet of fax paper, w x h, its print lines across.
void draw_fax_sheet(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(30));
    frame_rect(c, x, y, w, h, grey(12));
    for (int ly = y + 2; ly < y + h - 1; ly += 2) draw_line(c, x + 2, ly, x + w - 3 - (ly % 3), ly, grey(16));
}

// Frame f (1..16) of a sheet sliding out of the machine's slot (right) onto
// the tray; frame 16 has it lying there. The pile shows one sheet lying
// already, and at frame 16 a pile of them.
Canvas make_fax_tray_frame(const HubFaxTray& t, int f, bool pile) {
    Canvas c = make_canvas(t.w, t.h);
    const int lie_y = t.h - 10;
    if (pile) {
        draw_fax_sheet(c, 2, lie_y + 2, 32, 6);
        if (f == 16) {
            draw_fax_sheet(c, 1, lie_y, 32, 6);
            draw_fax_sheet(c, 3, lie_y - 2, 32, 6);
        }
    }
    if (f < 16 || !pile) {
        // Out of the slot on the right the sheet slides left and drops.
        const double u = (f - 1) / 15.0;
        const int x = static_cast<int>(std::lround((t.w - 4) * (1 - u) + 2 * u));
        const int top = static_cast<int>(std::lround(6 + u * (lie_y - 6 - (pile ? 2 : 0))));
        draw_fax_sheet(c, x, top, std::min(32, t.w - x), f == 16 ? 6 : std::max(6, 12 - f / 2));
    }
    return c;
}

const HubFaxTray* find_fax_tray(const std::string& name) {
    for (const HubFaxTray& t : kHeadquartersFaxTrays)
        if (name == t.art) return &t;
    return nullptr;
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

// A bright frame round the zone's object (its outline, object_frame), with
// heavier corners; the rest stays transparent so the object shows through.
Canvas make_hover(const HubZone& z) {
    const HubObjectFrame o = object_frame(z);
    const int w = o.x2 - z.hover_x + 1, h = o.y2 - z.hover_y + 1;
    const int x1 = o.x1 - z.hover_x, y1 = o.y1 - z.hover_y;
    if (x1 < 0 || y1 < 0 || w - x1 < 8 || h - y1 < 8)
        throw std::runtime_error(std::string(z.hover_art) + ": its object's outline does not lie right of and below its place");
    Canvas c = make_canvas(w, h);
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
    const StatusBoardIcon s = kStatusBoardIcons[5];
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
        Canvas c = make_canvas(kStatusBoardIcons[icon].w, kStatusBoardIcons[icon].h);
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

} // namespace hub_art_local

bool is_hub_art(const std::string& name) {
    using namespace hub_art_local;
    int variant = 0;
    return nav_button_number(name, variant) != 0 || name == "dev_site_hub_picture" || name == "headquarters_hub_picture" || name == "race_office_picture" || find_hover_zone(name) != nullptr ||
           status_icon_number(name) != 0 || name == "site_no_production_overlay" || name == "site_no_design_overlay" ||
           find_bar_button(name) != nullptr || find_ambient(name) != nullptr || find_fax_tray(name) != nullptr;
}

writers::Bytes make_hub_art(const CatalogueEntry& e, size_t budget) {
    using namespace hub_art_local;
    int variant = 0;
    if (const int button = nav_button_number(e.name, variant)) return make_nav_button(button, budget);
    if (const HubZone* z = find_hover_zone(e.name)) return coded_set({make_hover(*z)});
    if (const int icon = status_icon_number(e.name)) return make_status_icon(icon);
    if (e.name == kWeekendToggle.art) return coded_set({make_weekend_toggle_frame(false), make_weekend_toggle_frame(true)});
    if (const HubBarButton* b = find_bar_button(e.name)) return coded_set({make_bar_frame(*b, false), make_bar_frame(*b, true)});
    if (e.name == kSiteNoProductionOverlay.art) return coded_set({make_overlay(kSiteNoProductionOverlay, "site_no_production")});
    if (e.name == kSiteNoDesignOverlay.art) return coded_set({make_overlay(kSiteNoDesignOverlay, "site_no_design")});
    if (const HubFaxTray* t = find_fax_tray(e.name)) {
        std::vector<Canvas> frames;
        for (int f = 1; f <= 16; ++f) frames.push_back(make_fax_tray_frame(*t, f, t != &kHeadquartersFaxTrays[0]));
        return coded_set(frames);
    }
    if (const HubAmbient* a = find_ambient(e.name)) {
        std::vector<Canvas> frames;
        for (int f = 0; f < a->frames; ++f) frames.push_back(make_ambient_frame(*a, f));
        return coded_set(frames);
    }
    const Canvas c = e.name == "dev_site_hub_picture"
                         ? make_hub("dev_site_hub", make_named_palette("dev_site_hub_palette"), 505, 299)
                     : e.name == "race_office_picture"
                         ? make_weekend_hub("race_office", make_named_palette("weekend_hub_pal"))
                         : make_hub("headquarters_hub", make_named_palette("headquarters_hub_palette"), 82, 172);
    writers::Bytes bytes = encode_picture_entry(c);
    if (bytes.size() > budget)
        throw std::runtime_error(e.name + ": the drawing needs " + std::to_string(bytes.size()) + " bytes, its budget is " +
                                 std::to_string(budget) + "; flatten it");
    return bytes;
}
