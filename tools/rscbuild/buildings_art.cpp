// The buildings screen: the team's premises from above with their 24
// plots (rocky or wooded ground where building takes longer), the roads,
// the panel with its type tabs and buttons; the site map (each pixel the
// number of the plot under it); the five buildings finished and under
// construction; the build and plan buttons. Drawn to the places the screen
// uses (office/buildings_layout.h).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "office/buildings_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace buildings_art_local {

namespace L = buildings_layout;

int width_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int height_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

void caption(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int max_size = 12) {
    const int size = fit_text_size(text, w - 6, std::min(max_size, h - 4), true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}

// look 1 up, 2 pressed, 3 greyed
void button_look(Canvas& c, int x, int y, int w, int h, const std::string& text, int look) {
    if (look == 3) {
        draw_panel(c, x, y, w, h, grey(12), grey(15), grey(8), grey(4));
        caption(c, x, y, w, h, text, grey(18));
    } else if (look == 2) {
        draw_panel(c, x, y, w, h, theme_b(12), theme_b(6), theme_b(22), grey(1));
        caption(c, x + 1, y + 1, w, h, text, gold(15));
    } else {
        draw_panel(c, x, y, w, h, theme_b(20), theme_b(30), theme_b(8), grey(1));
        caption(c, x, y, w, h, text, grey(31));
    }
}
void button(Canvas& c, const L::Rect& r, const std::string& text) {
    button_look(c, r.x1, r.y1, width_of(r), height_of(r), text, 1);
}

void fill_circle(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

// A tree from above: a dark crown with a lit side.
void tree(Canvas& c, int x, int y, int r) {
    fill_circle(c, x + 2, y + 2, r, theme_a(4));
    fill_circle(c, x, y, r, theme_a(12));
    fill_circle(c, x - r / 3, y - r / 3, r / 2, theme_a(20));
}
void rock(Canvas& c, int x, int y, int r) {
    fill_circle(c, x + 1, y + 2, r, grey(8));
    fill_circle(c, x, y, r, grey(17));
    fill_circle(c, x - r / 3, y - r / 3, std::max(1, r / 2), grey(23));
}

Canvas make_premises_picture() {
    Canvas c = make_canvas(640, 480);
    // Grass, with a darker mowing pattern.
    fill_rect(c, 0, 0, 640, 480, theme_a(16));
    for (int y = 0; y < 480; y += 16) fill_rect(c, 0, y, 448, 8, theme_a(15));
    // The roads between the plots, with their kerbs and centre lines.
    for (int row = 0; row <= 4; ++row) {
        const int y = 30 + 100 * row;
        fill_rect(c, 0, y, 440, 12, grey(11));
        for (int x = 4; x < 436; x += 20) fill_rect(c, x, y + 5, 10, 2, grey(26));
    }
    for (int col = 0; col <= 6; ++col) fill_rect(c, 72 * col - 2, 30, 8, 412, grey(11));
    draw_text(c, 8, 6, 300, "Premises", 18, true, grey(2), Align::Left);
    // The plots: levelled ground inside a fence, rock or woods where building takes longer.
    for (int s = 1; s <= 24; ++s) {
        const L::Rect r = L::site_rect(s);
        const int extra = L::kSiteExtraPercent[s];
        fill_rect(c, r.x1, r.y1, width_of(r), height_of(r), extra == 20 ? theme_b(26) : theme_a(22));
        frame_rect(c, r.x1, r.y1, width_of(r), height_of(r), gold(3));
        for (int x = r.x1; x <= r.x2; x += 6) {
            put_pixel(c, x, r.y1 - 1, gold(2));
            put_pixel(c, x, r.y2 + 1, gold(2));
        }
        const uint32_t h = hash_name("site" + std::to_string(s));
        if (extra == 20) {   // rocky, sloping ground
            for (int k = 0; k < 7; ++k)
                rock(c, r.x1 + 8 + static_cast<int>((h >> (k * 3)) % (L::kSiteWidth - 16)),
                     r.y1 + 10 + static_cast<int>((h >> (k * 2 + 5)) % 60), 3 + k % 3);
        } else if (extra == 10) {   // trees to clear
            for (int k = 0; k < 5; ++k)
                tree(c, r.x1 + 10 + static_cast<int>((h >> (k * 3)) % 42), r.y1 + 12 + static_cast<int>((h >> (k * 2 + 7)) % 58),
                     5 + k % 3);
        }
        // The plot's number board at the road.
        draw_panel(c, r.x1 + 2, r.y2 - 12, 22, 11, grey(29), grey(31), grey(18), grey(6));
        draw_text(c, r.x1 + 2, r.y2 - 12, 22, std::to_string(s), 9, true, grey(3), Align::Centre);
    }
    // The panel on the right.
    draw_panel(c, L::kPanelX, 0, 640 - L::kPanelX, 480, theme_b(8), theme_b(14), theme_b(3), grey(1));
    draw_text(c, L::kPanelX + 8, 8, 90, "Buildings", 14, true, gold(14), Align::Left);
    draw_panel(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, grey(3), grey(1), grey(18), grey(1));
    const char* const kTypes[5] = {"Design premises", "Production premises", "Aerodynamics premises",
                                   "Assembly premises", "Store"};
    for (int t = 1; t <= 5; ++t) {
        const L::Rect r = L::type_tab(t);
        draw_panel(c, r.x1, r.y1, width_of(r), height_of(r), theme_b(16), theme_b(22), theme_b(6), grey(1));
        caption(c, r.x1, r.y1, width_of(r), height_of(r), kTypes[t - 1], grey(30), 11);
    }
    // The selected type's card.
    draw_panel(c, L::kCard.x1, L::kCard.y1, width_of(L::kCard), height_of(L::kCard), grey(27), grey(31), grey(18), grey(4));
    draw_panel(c, L::kTypePicture.x - 2, L::kTypePicture.y - 2, L::kBuildingWidth + 4, L::kBuildingHeight + 4,
               theme_a(22), theme_a(14), theme_a(26), grey(6));
    button(c, L::kBalance, "Balance sheet");
    button(c, L::kStaff, "Staff");
    button(c, L::kNotebook, "Notebook");
    button(c, L::kLeave, "Leave");
    return c;
}

// The site map: every pixel of a plot holds its number, the rest 0.
Canvas make_site_map() {
    Canvas c = make_canvas(640, 480, 0);
    for (int s = 1; s <= 24; ++s) {
        const L::Rect r = L::site_rect(s);
        fill_rect(c, r.x1, r.y1, width_of(r), height_of(r), static_cast<uint8_t>(s));
    }
    return c;
}

void windows(Canvas& c, int x, int y, int w, int h, int cols, int rows, uint8_t glass) {
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) fill_rect(c, x + i * w / cols + 1, y + j * h / rows + 1, w / cols - 2, h / rows - 2, glass);
}

// Building of type 1..5 seen from above at a slant: its roof and its front.
Canvas make_building(int type, bool finished) {
    const int w = L::kBuildingWidth, h = L::kBuildingHeight;
    Canvas c = make_canvas(w, h, 0);
    if (!finished) {
        // Foundations, scaffolding and a crane.
        fill_rect(c, 4, 16, w - 8, h - 20, grey(18));
        frame_rect(c, 4, 16, w - 8, h - 20, grey(8));
        for (int x = 6; x < w - 6; x += 8) fill_rect(c, x, 18, 2, h - 24, gold(8));
        for (int y = 22; y < h - 6; y += 10) fill_rect(c, 6, y, w - 12, 2, gold(8));
        fill_rect(c, 10, h - 24, 18, 14, theme_b(20));     // a pile of bricks
        fill_rect(c, w - 12, 2, 4, h - 10, gold(12));      // the crane's mast
        fill_rect(c, 6, 4, w - 10, 3, gold(12));           // its jib
        draw_line(c, 12, 7, 12, 22, grey(4));              // its hook
        return c;
    }
    const uint8_t shadow = theme_a(6);
    fill_rect(c, 5, 6, w - 5, h - 6, shadow);   // the shadow to the lower right
    switch (type) {
    case 1: {   // design: a glass office block
        fill_rect(c, 2, 2, w - 6, h - 26, steel(11));
        fill_rect(c, 2, 2, w - 6, 4, steel(14));
        windows(c, 4, 8, w - 10, h - 36, 4, 4, steel(5));
        fill_rect(c, 2, h - 24, w - 6, 20, grey(24));
        windows(c, 4, h - 22, w - 10, 16, 6, 1, steel(8));
        fill_rect(c, w / 2 - 5, h - 14, 10, 10, grey(6));   // the door
        break;
    }
    case 2: {   // production: a hall with a saw-tooth roof and a chimney
        fill_rect(c, 2, 2, w - 6, h - 22, grey(19));
        for (int y = 4; y < h - 22; y += 10) {
            fill_rect(c, 2, y, w - 6, 4, steel(9));
            fill_rect(c, 2, y + 4, w - 6, 1, grey(8));
        }
        fill_rect(c, 2, h - 20, w - 6, 16, theme_b(20));
        fill_rect(c, 8, h - 16, 16, 12, grey(12));   // the gate
        fill_circle(c, w - 14, 12, 5, grey(6));      // the chimney
        fill_circle(c, w - 14, 12, 3, grey(2));
        break;
    }
    case 3: {   // aerodynamics: the wind tunnel's long tube and its fan
        fill_rect(c, 16, 2, 22, h - 24, grey(22));
        fill_rect(c, 16, 2, 4, h - 24, grey(28));
        fill_circle(c, 27, 12, 9, grey(12));
        for (int a = 0; a < 4; ++a)
            draw_line(c, 27, 12, 27 + static_cast<int>(8 * std::cos(a * 1.57 + 0.5)),
                      12 + static_cast<int>(8 * std::sin(a * 1.57 + 0.5)), grey(28));
        fill_rect(c, 2, h - 30, w - 6, 26, steel(7));
        windows(c, 4, h - 26, w - 10, 10, 5, 1, steel(13));
        fill_rect(c, w / 2 - 5, h - 14, 10, 10, grey(6));
        break;
    }
    case 4: {   // assembly: a hall with wide doors and a car in front
        fill_rect(c, 2, 2, w - 6, h - 22, theme_b(24));
        for (int x = 6; x < w - 6; x += 8) fill_rect(c, x, 2, 1, h - 24, theme_b(16));
        fill_rect(c, 2, h - 20, w - 6, 16, grey(21));
        fill_rect(c, 6, h - 18, 18, 14, grey(9));
        fill_rect(c, 28, h - 18, 18, 14, grey(9));
        fill_rect(c, 12, h - 10, 10, 4, red(10));   // a car at the door
        break;
    }
    default: {   // the store: a warehouse with roller doors and crates
        fill_rect(c, 2, 2, w - 6, h - 22, gold(9));
        for (int y = 4; y < h - 22; y += 6) fill_rect(c, 2, y, w - 6, 1, gold(6));
        fill_rect(c, 2, h - 20, w - 6, 16, grey(16));
        for (int k = 0; k < 3; ++k) {
            fill_rect(c, 5 + 16 * k, h - 18, 13, 14, grey(24));
            for (int y = h - 17; y < h - 4; y += 3) fill_rect(c, 5 + 16 * k, y, 13, 1, grey(14));
        }
        break;
    }
    }
    frame_rect(c, 2, 2, w - 6, h - 6, grey(3));
    return c;
}

// The push buttons over the buttons the picture paints: 1 up, 2 pressed.
using PushButtonArt = ButtonArt<L::Rect>;
const PushButtonArt kPushButtons[] = {
    {"buildings_balance_button", L::kBalance, "Balance sheet"},
    {"buildings_staff_button", L::kStaff, "Staff"},
    {"buildings_notebook_button", L::kNotebook, "Notebook"},
    {"buildings_leave_button", L::kLeave, "Leave"},
};

} // namespace buildings_art_local


bool is_buildings_art(const std::string& n) {
    return n == "buildings_picture" || n == "buildings_site_map" || n == "building_pictures" ||
           n == "buildings_build_button" || n == "buildings_plan_button" ||
           find_named_art(buildings_art_local::kPushButtons, n) != nullptr;
}

writers::Bytes make_buildings_art(const CatalogueEntry& e, size_t budget) {
    using namespace buildings_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    std::vector<Canvas> frames;
    if (n == "buildings_picture") {
        b = encode_picture_entry(make_premises_picture());
    } else if (n == "buildings_site_map") {
        b = encode_picture_entry(make_site_map());
    } else if (n == "building_pictures") {
        for (int t = 1; t <= 5; ++t)
            for (int f = 0; f < 2; ++f) frames.push_back(make_building(t, f == 0));
        b = coded_set(frames);
    } else if (const PushButtonArt* button = find_named_art(kPushButtons, n)) {
        for (int look = 1; look <= 2; ++look) {
            Canvas c = make_canvas(width_of(button->at), height_of(button->at));
            button_look(c, 0, 0, c.width, c.height, button->caption, look);
            frames.push_back(c);
        }
        b = raw_set(frames);
    } else if (n == "buildings_build_button" || n == "buildings_plan_button") {
        const L::Rect r = n == "buildings_build_button" ? L::kBuild : L::kPlan;
        for (int look = 1; look <= 3; ++look) {
            Canvas c = make_canvas(width_of(r), height_of(r));
            button_look(c, 0, 0, c.width, c.height, n == "buildings_build_button" ? "Build" : "Plan", look);
            frames.push_back(c);
        }
        b = raw_set(frames);
    } else {
        throw std::runtime_error("no buildings art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the buildings art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
