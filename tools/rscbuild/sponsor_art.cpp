// The sponsor and supplier rooms: the offer screens' showroom with the car
// seen from the side and from above (its advertising areas on the body
// panels, in the team's colours), the pick mask of the areas, the
// advertising-areas screen, the sponsor contacts and contracts boards, the
// supplier contract desk, and their sprites (area highlights and logo
// grounds, the sponsor's faces, the rounds lamps, the counter symbol, the
// stake knob, the accept button, the supplier kinds), drawn to the places
// the screens use (office/sponsor_layout.h).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "office/sponsor_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace sponsor_art_local {

namespace L = sponsor_layout;

// Rects are inclusive at both ends, so a width or height counts both edge pixels: x1 = 0, x2 = 16
// gives 17. Every Rect-based call in the file converts through these two helpers.
int width_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int height_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

// Centres a bold caption in a box. The size is the largest fit_text_size allows in the box's width
// less 4 pixels, capped by the box height and max_size. The line is then placed at y + (h - line
// height) / 2; for h = 20 and a line height of 14, that is 3 pixels down.
void label(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int max_size = 12) {
    const int size = fit_text_size(text, w - 4, std::min(max_size, h), true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}

// Left-aligned text whose allowed width runs from x to 640, the full screen width, so callers
// never pass a width.
void text_at(Canvas& c, int x, int y, const std::string& text, int size, uint8_t ink, bool bold = true) {
    draw_text(c, x, y, 640 - x, text, size, bold, ink, Align::Left);
}

// Look codes: 1 is the raised steel button, and any unlisted value also gets it. 2 is the active
// green one, 3 the grey inert one, 4 the pressed steel one and 5 the pressed green one. The
// pressed looks swap the bevel's light and dark colours and shift the label down and right, so a
// pressed frame sits one pixel lower than its up frame.
void button_look(Canvas& c, int x, int y, int w, int h, const std::string& text, int look) {
    if (look == 3) {
        draw_panel(c, x, y, w, h, grey(9), grey(12), grey(5), grey(2));
        label(c, x, y, w, h, text, grey(15));
    } else if (look == 4) {   // pressed: the bevel turned in, the label sunk a pixel
        draw_panel(c, x, y, w, h, steel(6), steel(3), steel(12), grey(2));
        label(c, x + 1, y + 1, w, h, text, grey(27));
    } else if (look == 5) {   // the active green one pressed
        draw_panel(c, x, y, w, h, green(4), green(2), green(9), grey(2));
        label(c, x + 2, y + 2, w, h, text, gold(12));
    } else if (look == 2) {
        draw_panel(c, x, y, w, h, green(6), green(3), green(10), grey(2));
        label(c, x + 1, y + 1, w, h, text, gold(15));
    } else {
        draw_panel(c, x, y, w, h, steel(8), steel(12), steel(3), grey(2));
        label(c, x, y, w, h, text, grey(31));
    }
}
// Turns an inclusive Rect into x, y, w, h; the default look 1 is the plain steel button.
void button(Canvas& c, const L::Rect& r, const std::string& text, int look = 1) {
    button_look(c, r.x1, r.y1, width_of(r), height_of(r), text, look);
}

// An arrow is a blank button with a five-row triangle in grey(31) over its centre. For dir 0 the
// rows from cy - 2 down to cy + 2 are 1, 3, 5, 7 and 9 pixels wide, so the tip points up. The
// other directions mirror or turn this pattern. When pressed, the centre moves one pixel right and
// down to match look 4's sunk label.
void arrow(Canvas& c, const L::Rect& r, int dir, bool pressed = false) {   // 0 up, 1 down, 2 left, 3 right
    button_look(c, r.x1, r.y1, width_of(r), height_of(r), "", pressed ? 4 : 1);
    const int cx = (r.x1 + r.x2) / 2 + (pressed ? 1 : 0), cy = (r.y1 + r.y2) / 2 + (pressed ? 1 : 0);
    for (int i = 0; i < 5; ++i) {
        if (dir == 0) fill_rect(c, cx - i, cy - 2 + i, 2 * i + 1, 1, grey(31));
        if (dir == 1) fill_rect(c, cx - i, cy + 2 - i, 2 * i + 1, 1, grey(31));
        if (dir == 2) fill_rect(c, cx - 2 + i, cy - i, 1, 2 * i + 1, grey(31));
        if (dir == 3) fill_rect(c, cx + 2 - i, cy - i, 1, 2 * i + 1, grey(31));
    }
}

// A sunken frame: the bevel colours are in the reverse order of the raised buttons' bevels.
// Callers grow the box by a margin so the frame lies outside the area the screen fills.
void well(Canvas& c, int x, int y, int w, int h, uint8_t face = grey(4)) {
    draw_panel(c, x, y, w, h, face, grey(2), grey(20), grey(1));
}

// Sets every pixel whose offset from the centre satisfies x² + y² <= r², one put_pixel call each;
// r = 0 gives the single centre pixel.
void fill_circle(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

// A filled polygon (even-odd scan lines).
void fill_polygon(Canvas& c, const std::vector<std::pair<int, int>>& p, uint8_t colour) {
    // The scan starts from 480 and 0, so vertices are expected within 0..480 vertically; an empty
    // point list leaves top above bottom and draws nothing.
    int top = 480, bottom = 0;
    for (auto& v : p) top = std::min(top, v.second), bottom = std::max(bottom, v.second);
    // Each scan line collects the x positions where the polygon's edges cross it.
    for (int y = top; y <= bottom; ++y) {
        std::vector<double> xs;
        for (size_t i = 0; i < p.size(); ++i) {
            auto a = p[i], b = p[(i + 1) % p.size()];
            // An edge counts only when y lies in [lower end, upper end). A vertex shared by two
            // edges is then counted once, and horizontal edges never count, which also keeps the
            // division below away from a zero denominator.
            if ((a.second <= y && b.second > y) || (b.second <= y && a.second > y))
                xs.push_back(a.first + (y - a.second) * static_cast<double>(b.first - a.first) / (b.second - a.second));
        }
        // Sorted crossings pair up as inside spans: first to second, third to fourth, which is the
        // even-odd rule.
        std::sort(xs.begin(), xs.end());
        // Both ends are rounded and the span includes both of them. Crossings at 10.4 and 20.6
        // fill x = 10 to 21, a width of 12.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            fill_rect(c, static_cast<int>(std::lround(xs[i])), y,
                      static_cast<int>(std::lround(xs[i + 1]) - std::lround(xs[i])) + 1, 1, colour);
    }
}

// --- the car ------------------------------------------------------------------------------------------

void wheel_side(Canvas& c, int cx, int cy, int r) {
    // Concentric discs from the tyre inwards: a 3-pixel dark tread ring, the rim at 55% and the
    // hub at 40% of r (integer maths: r = 30 gives 16 and 12, r = 24 gives 13 and 9), and a fixed
    // 3-pixel nut.
    fill_circle(c, cx, cy, r, grey(3));
    fill_circle(c, cx, cy, r - 3, grey(5));
    fill_circle(c, cx, cy, r * 55 / 100, grey(18));
    fill_circle(c, cx, cy, r * 40 / 100, grey(11));
    fill_circle(c, cx, cy, 3, grey(24));
}

// Tread ridges 2 pixels wide every 5 pixels from x + 3, inset one pixel top and bottom. The
// outline comes last so the ridges never cover it.
void wheel_top(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(3));
    for (int k = 3; k < w; k += 5) fill_rect(c, x + k, y + 1, 2, h - 2, grey(6));
    frame_rect(c, x, y, w, h, grey(1));
}

// The car from the side, pointing right, in the team's colours.
void draw_car_side(Canvas& c) {
    // Drawn back to front in fixed screen coordinates, so later shapes cover earlier ones. Moving
    // a part means checking what is painted over it afterwards.
    fill_ellipse(c, 160, 322, 150, 7, grey(6));   // shadow on the floor
    // Rear wing: the main plane over its end plate.
    fill_rect(c, 8, 164, 66, 9, team(3));
    fill_rect(c, 14, 172, 54, 80, team(7));
    draw_bevel(c, 14, 172, 54, 80, team(11), team(3));
    fill_rect(c, 64, 236, 14, 6, grey(9));
    // Engine cover sloping down to the cockpit, the roll hoop and airbox.
    fill_polygon(c, {{62, 250}, {68, 208}, {200, 206}, {238, 250}}, team(8));
    draw_line(c, 68, 208, 200, 206, team(13));
    fill_polygon(c, {{150, 206}, {162, 188}, {196, 188}, {204, 206}}, team(5));
    fill_rect(c, 178, 192, 16, 9, grey(2));
    // Body and sidepod, the cockpit with the driver's helmet.
    fill_rect(c, 58, 248, 186, 44, team(9));
    draw_bevel(c, 58, 248, 186, 44, team(13), team(4));
    // A darker band over the body's bottom rows, 288 to 293, marks the floor edge.
    fill_rect(c, 58, 288, 186, 6, team(3));
    // The helmet (y 227..249) is drawn after the body so its lower edge sits over the body's top
    // rows.
    fill_circle(c, 222, 238, 11, gold(12));
    fill_rect(c, 212, 235, 20, 4, grey(3));   // visor
    // Nose down to the front wing.
    fill_polygon(c, {{236, 254}, {300, 262}, {312, 270}, {300, 278}, {236, 280}}, team(10));
    draw_line(c, 236, 254, 300, 262, team(14));
    fill_rect(c, 258, 304, 56, 7, team(5));
    fill_rect(c, 304, 290, 8, 20, team(6));
    // Suspension arms and the wheels.
    draw_line(c, 92, 276, 50, 292, grey(8));
    draw_line(c, 240, 276, 272, 300, grey(8));
    wheel_side(c, 42, 292, 30);
    wheel_side(c, 272, 300, 24);
}

// The car from above, pointing right.
void draw_car_top(Canvas& c) {
    // Only the shadow strip uses kTopView, along the bottom 4 rows of its box inset 4 pixels at
    // each side; the rest of the car is at fixed screen coordinates.
    const L::Box v = L::kTopView;
    fill_rect(c, v.x + 4, v.y + v.h - 4, v.w - 8, 4, grey(6));
    // The wheels go first so the wing and sidepods drawn later overlap them where they meet, as
    // the rear wheels do at x 396..403.
    wheel_top(c, 364, 222, 40, 30);
    wheel_top(c, 364, 370, 40, 30);
    wheel_top(c, 554, 228, 34, 26);
    wheel_top(c, 554, 366, 34, 26);
    fill_rect(c, 316, 224, 42, 176, team(6));   // rear wing
    draw_bevel(c, 316, 224, 42, 176, team(11), team(3));
    fill_rect(c, 396, 234, 158, 58, team(9));    // sidepods
    fill_rect(c, 396, 330, 158, 58, team(9));
    draw_bevel(c, 396, 234, 158, 58, team(13), team(4));
    draw_bevel(c, 396, 330, 158, 58, team(13), team(4));
    // A tapered nose polygon reaching its tip at x = 624, then a rectangle of the same colour over
    // its middle.
    fill_polygon(c, {{358, 290}, {592, 290}, {624, 304}, {624, 318}, {592, 332}, {358, 332}}, team(11));
    fill_rect(c, 364, 292, 226, 38, team(11));
    // The cockpit and helmet are painted after the body they sit in.
    fill_ellipse(c, 540, 311, 22, 12, grey(3));   // cockpit with the helmet
    fill_circle(c, 536, 311, 9, gold(12));
    // The front wing, starting at x = 594, is drawn last and covers the nose polygon's tip.
    fill_rect(c, 594, 232, 40, 160, team(7));   // front wing
    draw_bevel(c, 594, 232, 40, 160, team(12), team(3));
}

// Three bands: an upper wall of rows 0..103, a wall of rows 104..335 with a 2-pixel stripe every
// 64 pixels, and a floor from 336 down with a line every 18 rows from 350.
void draw_showroom(Canvas& c) {
    fill_gradient_v(c, 0, 0, 640, 104, theme_a(20), theme_a(12));
    fill_gradient_v(c, 0, 104, 640, 232, theme_a(10), theme_a(4));
    for (int x = 0; x < 640; x += 64) fill_rect(c, x, 104, 2, 232, theme_a(7));
    fill_gradient_v(c, 0, 336, 640, 144, theme_b(16), theme_b(8));
    for (int y = 350; y < 480; y += 18) fill_rect(c, 0, y, 640, 1, theme_b(6));
}

// The supplier flag picks the share bar (kSupplierShareBar or kOfferShareBar), the title, and
// where the "Share of income" and "Class" captions go.
void draw_offer_header(Canvas& c, bool supplier) {
    // The sponsor's card: logo frame, level, the face across the table.
    draw_panel(c, 20, 20, 276, 74, theme_b(30), theme_b(38), theme_b(14), grey(2));
    // The logo and face wells are their boxes grown by 2 pixels on every side, and the share bar's
    // by 1, so the frames sit just outside the screen's drawing areas.
    well(c, L::kOfferLogo.x - 2, L::kOfferLogo.y - 2, L::kOfferLogo.w + 4, L::kOfferLogo.h + 4, grey(26));
    well(c, L::kOfferFace.x - 2, L::kOfferFace.y - 2, L::kOfferFace.w + 4, L::kOfferFace.h + 4, theme_a(24));
    const L::Box& bar = supplier ? L::kSupplierShareBar : L::kOfferShareBar;
    well(c, bar.x - 1, bar.y - 1, bar.w + 2, bar.h + 2);
    // The sponsor's over its bar's left end (further right it would run into
    // the face's frame); the supplier's under its bar's right end, clear of
    // the number of engines or tyres above the bar and of "Class" below it.
    if (supplier)
        draw_text(c, bar.x, bar.y + bar.h + 1, bar.w, "Share of income", 9, true, grey(3), Align::Right);
    else
        text_at(c, 94, 22, "Share of income", 9, grey(3));
    // "Class" moves with the flag: x 96, y 60 for suppliers and x 89, y 48 for sponsors.
    text_at(c, supplier ? 96 : 89, supplier ? 60 : 48, "Class", 9, grey(3));
    // The offer's paper.
    draw_panel(c, 318, 20, 312, 186, grey(29), grey(31), grey(20), grey(8));
    text_at(c, L::kOfferTitleX, L::kOfferTitleY, supplier ? "Supplier offer" : "Sponsor offer", 16, grey(3));
    text_at(c, 330, 62, "Offer:", 12, grey(5));
    text_at(c, 330, 90, "Value of offer", 12, grey(5));
    text_at(c, 330, 118, "Period", 12, grey(5));
    text_at(c, 470, 118, "Months", 12, grey(5));
    text_at(c, 330, 146, "Areas:", 12, grey(5));
    text_at(c, 470, 146, "Share:", 12, grey(5));
    // A one-pixel rule separates the captions from the hint line under them.
    fill_rect(c, 330, 176, 288, 1, grey(18));
    text_at(c, 330, 182, "Click the areas on the car to offer them.", 10, grey(8), false);
}

// Captions and wells for the area value, offer value and rounds, plus the Negotiate and Leave
// buttons. Only the sponsor's screen gets the period caption and its two arrows.
void draw_offer_footer(Canvas& c, bool supplier) {
    text_at(c, 31, 346, "Value of", 11, grey(28));
    text_at(c, 31, 358, "area", 11, grey(28));
    well(c, L::kOfferValueBox.x - 2, L::kOfferValueBox.y - 2, L::kOfferValueBox.w + 4, L::kOfferValueBox.h + 4);
    text_at(c, 31, 400, "Value of offer", 11, grey(28));
    well(c, L::kOfferValueBar.x - 1, L::kOfferValueBar.y - 1, L::kOfferValueBar.w + 2, L::kOfferValueBar.h + 2);
    text_at(c, 31, 428, "Rounds", 11, grey(28));
    button(c, L::kOfferNegotiate, "Negotiate");
    button(c, L::kOfferLeave, "Leave");
    if (!supplier) {
        text_at(c, 520, 400, "Period", 11, grey(28));
        arrow(c, L::kOfferPeriodUp, 0);
        arrow(c, L::kOfferPeriodDown, 1);
    }
}

// The showroom must come first, since every later layer paints over it. The car views are followed
// by the header and footer panels.
Canvas make_offer_picture(bool supplier) {
    Canvas c = make_canvas(640, 480);
    draw_showroom(c);
    draw_car_side(c);
    draw_car_top(c);
    draw_offer_header(c, supplier);
    draw_offer_footer(c, supplier);
    return c;
}

// Uses the same background and both car views as the offer screen, with a wider header plate and
// the holder display below.
Canvas make_areas_picture() {
    Canvas c = make_canvas(640, 480);
    draw_showroom(c);
    draw_car_side(c);
    draw_car_top(c);
    draw_panel(c, 20, 20, 600, 74, theme_b(30), theme_b(38), theme_b(14), grey(2));
    text_at(c, 36, 34, "Advertising areas", 20, grey(3));
    text_at(c, 36, 62, "Click an area on the car to see who holds it.", 12, grey(6), false);
    // Draws a well grown by margin pixels on each side of a layout box.
    const auto around = [&](const L::Box& b, int margin, uint8_t face) {
        well(c, b.x - margin, b.y - margin, b.w + 2 * margin, b.h + 2 * margin, face);
    };
    // The holder display on a plate of its own, clear of the floor's lines.
    draw_panel(c, 20, 336, 276, 134, theme_b(11), theme_b(15), theme_b(6), grey(2));
    text_at(c, 31, 348, "Value of ", 11, grey(28));
    around(L::kAreasClassBox, 2, grey(4));
    // The holder: over its large logo (the caption well clear of the logo's
    // frame), its level, its share of the income (the caption under the
    // bar), its areas; its yearly amount and name under the car's top view.
    text_at(c, 31, 366, "Holder", 11, grey(28));
    around(L::kAreasHolderLogo, 2, grey(26));
    around(L::kAreasLevelBox, 2, grey(4));
    around(L::kAreasShareBar, 1, grey(4));
    text_at(c, 136, 417, "Share of income", 9, grey(28));
    text_at(c, 89, 430, "Area:", 11, grey(28));
    text_at(c, 182, 430, "Share:", 11, grey(28));
    text_at(c, 300, 410, "Yearly amount", 11, grey(28));
    button(c, L::kAreasLeave, "Leave");
    return c;
}

// The mask: each area's rectangle in its pick colour, 0 elsewhere.
Canvas make_area_mask() {
    // The canvas starts all 0, so a click outside every area reads 0. Areas 1 to kAreas each fill
    // their box with pick_colour(a), and where boxes overlap the higher-numbered area wins. Entry
    // 0 of kAreaBoxes is never read.
    Canvas c = make_canvas(640, 480, 0);
    for (int a = 1; a <= L::kAreas; ++a) {
        const L::Box b = L::kAreaBoxes[a];
        fill_rect(c, b.x, b.y, b.w, b.h, static_cast<uint8_t>(L::pick_colour(a)));
    }
    return c;
}

// Per class a frame of the largest size with the class's shape top left.
// An area's outline and its ground are as large as its class: an area at the
// car view's right edge leaves no room for a larger frame.
Canvas make_area_outline(int cls) {
    // Only the class box's width and height are used. The two gold frames (outer gold(15), inner
    // gold(11)) leave the inside at 0.
    const L::Box s = L::kClassLogo[cls];
    Canvas c = make_canvas(s.w, s.h, 0);
    frame_rect(c, 0, 0, s.w, s.h, gold(15));
    frame_rect(c, 1, 1, s.w - 2, s.h - 2, gold(11));
    return c;
}
// A light grey fill with a grey(12) border, the same size as the class's outline.
Canvas make_area_ground(int cls) {
    const L::Box s = L::kClassLogo[cls];
    Canvas c = make_canvas(s.w, s.h, 0);
    fill_rect(c, 0, 0, s.w, s.h, grey(30));
    frame_rect(c, 0, 0, s.w, s.h, grey(12));
    return c;
}

// A face across the table, mood 1 (delighted) .. 5 (turning away).
Canvas make_face(int mood) {
    // mood indexes curve directly, so it must be 1..5; entry 0 is never used by the callers.
    Canvas c = make_canvas(48, 56, 0);
    fill_rect(c, 8, 44, 32, 12, steel(6));   // suit
    fill_polygon(c, {{20, 44}, {24, 52}, {28, 44}}, grey(30));
    fill_ellipse(c, 24, 24, 16, 20, gold(11));
    fill_ellipse(c, 24, 8, 16, 7, gold(3));   // hair
    const uint8_t ink = grey(3);
    fill_rect(c, 16, 20, 4, 3, ink);
    fill_rect(c, 28, 20, 4, 3, ink);
    // Brows and the mouth from a wide smile to a frown.
    const int curve[6] = {0, 4, 2, 0, -2, -4};
    for (int x = -8; x <= 8; ++x) {
        const int y = 34 + curve[mood] * (64 - x * x) / 64;
        put_pixel(c, 24 + x, y, red(6));
        put_pixel(c, 24 + x, y + 1, red(6));
    }
    // For moods 4 and 5, brows slant down towards the nose: each line's inner end is two rows
    // lower.
    if (mood >= 4) {
        draw_line(c, 14, 15, 20, 17, ink);
        draw_line(c, 34, 15, 28, 17, ink);
    }
    // Mood 5 alone gets the red bar across the top.
    if (mood == 5) fill_rect(c, 4, 0, 40, 3, red(10));   // no more talks
    return c;
}

// Five lamps 14 pixels wide, 18 pixels apart from x = 2 (ending at 87 of 90). The first rounds
// lamps are red and the rest grey, so rounds = 0 shows all grey and 5 all red.
Canvas make_rounds(int rounds) {
    Canvas c = make_canvas(90, 8, grey(3));
    for (int k = 0; k < 5; ++k) fill_rect(c, 2 + 18 * k, 1, 14, 6, k < rounds ? red(12) : grey(8));
    return c;
}

// A five-pointed star in polar form on a 20×20 grid centred at 9.5. The edge radius 5 +
// 4.5·cos(5(a + 1.5708)) peaks at 9.5, and with y growing downwards a = -1.5708 points straight
// up, so one point faces up. The outer 1.5 pixels are the dark outline; the inside is red for the
// last frame and gold otherwise.
Canvas make_star(bool last) {
    Canvas c = make_canvas(20, 20, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const double dx = x - 9.5, dy = y - 9.5;
            const double r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
            const double edge = 5 + 4.5 * std::cos(5 * (a + 1.5708));
            if (r <= edge) put_pixel(c, x, y, r > edge - 1.5 ? grey(4) : last ? red(12) : gold(12));
        }
    return c;
}

// Step 1..9 sets the stripe's shade red(5)..red(13) and the number printed under it at up to size
// 10.
Canvas make_knob(int step) {
    Canvas c = make_canvas(L::kSliderKnobW, L::kSliderKnobH, 0);
    draw_panel(c, 0, 0, L::kSliderKnobW, L::kSliderKnobH, gold(9), gold(14), gold(4), grey(2));
    fill_rect(c, 4, 4, 16, 3, red(4 + step));
    label(c, 0, 8, L::kSliderKnobW, 14, std::to_string(step), grey(2), 10);
    return c;
}

// kind indexes names directly, so it must be 0..4. Every kind other than 1, 2 and 3 gets the
// materials drawing; kind 0 gets it with an empty label.
Canvas make_kind_picture(int kind) {
    Canvas c = make_canvas(96, 20, 0);
    draw_panel(c, 0, 0, 96, 20, theme_b(28), theme_b(36), theme_b(12), grey(2));
    static const char* names[5] = {"", "Engines", "Tyres", "Fuel", "Materials"};
    if (kind == 1) {
        fill_rect(c, 4, 7, 14, 10, steel(9));
        for (int k = 0; k < 3; ++k) fill_rect(c, 5 + 5 * k, 3, 3, 4, steel(12));
    } else if (kind == 2) {
        fill_circle(c, 11, 10, 8, grey(3));
        fill_circle(c, 11, 10, 4, grey(16));
    } else if (kind == 3) {
        fill_rect(c, 5, 5, 12, 13, red(10));
        fill_rect(c, 8, 2, 6, 3, grey(20));
    } else {
        // Three stacked bars, each 2 pixels further right, 5 pixels higher and two shades lighter
        // than the one below.
        for (int k = 0; k < 3; ++k) fill_rect(c, 3 + 2 * k, 13 - 5 * k, 14, 4, gold(8 + 2 * k));
    }
    label(c, 22, 0, 74, 20, names[kind], grey(3), 12);
    return c;
}

// --- the sponsor rooms ---------------------------------------------------------------------------

void draw_room(Canvas& c, const char* title) {
    // An office wall with a pin board on a desk.
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(16), theme_a(8));
    // The board's wooden frame; the light grey fill at 98..531 × 82..383 is the pin board the
    // screen writes on.
    draw_panel(c, 90, 40, 450, 352, gold(5), gold(8), gold(2), grey(1));   // the board's frame
    fill_rect(c, 98, 82, 434, 302, grey(27));
    fill_gradient_v(c, 0, 392, 640, 88, theme_b(20), theme_b(8));
    // The room's title sits right of the board at x = 560.
    text_at(c, 560, 60, title, 12, grey(29));
    // The date well is kRoomDate grown by 4 pixels left and right and by 3 pixels above and below.
    well(c, L::kRoomDate.x - 4, L::kRoomDate.y - 3, L::kRoomDate.w + 8, L::kRoomDate.h + 6, grey(3));
    button(c, L::kRoomLeave, "Leave");
    button(c, L::kRoomLeave2, "Back");
}

// The tabs stand behind the board; the screen's caption buttons write their
// names and bring the chosen one to the front (frame of rooms_tab_front).
void tabs(Canvas& c) {
    // Both tabs are drawn the same, as backs; which one shows in front is left to the screen's
    // rooms_tab_front frame.
    for (const L::Rect& r : {L::kTabRecruiting, L::kTabMaintenance})
        draw_panel(c, r.x1, r.y1, width_of(r), height_of(r), grey(14), grey(24), grey(6), grey(2));
}
Canvas make_tab_front() {
    // Sized from the recruiting tab, and taller by kTabFrontDrop so it reaches down over the
    // board's edge.
    Canvas c = make_canvas(width_of(L::kTabRecruiting), height_of(L::kTabRecruiting) + L::kTabFrontDrop);
    // Dark enough for the caption's light letters.
    draw_panel(c, 0, 0, c.width, c.height, steel(6), steel(11), steel(3), grey(2));
    return c;
}

// A scroll bar's sunken track; the screen draws its thumb over it.
void scroll_track(Canvas& c, const L::Rect& r) {
    // The track's frame is one pixel outside the bar's rect on each side, so the thumb fits inside
    // it exactly.
    draw_panel(c, r.x1 - 1, r.y1 - 1, width_of(r) + 2, height_of(r) + 2, grey(12), grey(6), grey(24), grey(4));
}

// A scroll bar's thumb: raw, as long as its bar (the screen shows its top or
// left part), its grip across the middle of the part always shown.
Canvas make_scroll_thumb(const L::Rect& r) {
    Canvas c = make_canvas(width_of(r), height_of(r));
    draw_panel(c, 0, 0, c.width, c.height, theme_b(24), theme_b(36), theme_b(10), grey(2));
    // Orientation comes from the shape: taller than wide means vertical. The three grip lines sit
    // at 5, 8 and 11 pixels from the top or left, inside the part the screen always shows.
    const bool vertical = c.height > c.width;
    for (int k = 0; k < 3; ++k) {
        if (vertical) fill_rect(c, 3, 5 + 3 * k, c.width - 6, 1, theme_b(12));
        else fill_rect(c, 5 + 3 * k, 3, 1, c.height - 6, theme_b(12));
    }
    return c;
}

// Both boards use the same column positions, kContactsSortX, and only their row y and names
// differ. "Sorted" and "by" stack 10 pixels apart around y.
void sort_buttons(Canvas& c, int y, const char* const names[4]) {
    text_at(c, 104, y - 3, "Sorted", 9, grey(4));
    text_at(c, 104, y + 7, "by", 9, grey(4));
    for (int k = 0; k < 4; ++k) button_look(c, L::kContactsSortX[k], y, L::kSortW, L::kSortH, names[k], 1);
}

Canvas make_contacts_picture() {
    Canvas c = make_canvas(640, 480);
    draw_room(c, "Sponsors");
    tabs(c);
    // The courted sponsor's card and the campaigns' summary.
    draw_panel(c, 110, 96, 230, 64, grey(29), grey(31), grey(18), grey(8));
    // The card's heading over the courted sponsor's logo, clear of the days
    // of recruitment the screen writes at (221, 110).
    text_at(c, 119, 96, "Contacts", 11, grey(4));
    button(c, L::kContactsOffer, "Offer");
    // The running campaigns: their number, the longest still to run, what
    // they cost so far.
    static const char* const summary[3] = {"Stake", "Days", "Cost"};
    for (int k = 0; k < 3; ++k) {
        text_at(c, 360, 128 + 12 * k, summary[k], 10, grey(4), false);
        text_at(c, 420, 128 + 12 * k, ":", 10, grey(4), false);
    }
    static const char* const names[4] = {"Name", "Class", "Mood", "Days"};
    sort_buttons(c, L::kContactsSortY, names);
    // Each of the three rows gets a panel from 4 pixels above its row y and a 54×54 logo well. The
    // slider groove runs from kSliderMinX to kSliderMaxX plus one knob width, so a knob at the
    // maximum still sits on the groove.
    for (int r = 0; r < 3; ++r) {
        const int y = L::kContactRowY[r];
        draw_panel(c, L::kRowPanelX, y - 4, L::kRowPanelW, L::kRowPanelH, grey(30), grey(31), grey(20), grey(12));
        well(c, 132, y - 2, 54, 54, grey(26));
        fill_rect(c, L::kSliderMinX, y + 10, L::kSliderMaxX - L::kSliderMinX + L::kSliderKnobW, 4, grey(8));
        // Nine ticks at kSliderMinX + 12 + k·82/8 with integer division give offsets of 0, 10, 20,
        // 30, 41, 51, 61, 71 and 82 from the first.
        for (int k = 0; k <= 8; ++k) fill_rect(c, L::kSliderMinX + 12 + k * 82 / 8, y + 16, 1, 5, grey(10));
        well(c, 369, y + 11, 72, 10);
        // The Cancel button sits at each row's kCancelDy offset; contacts_cancel_push supplies its
        // pressed frame at the same size.
        button_look(c, L::kCancelX, y + L::kCancelDy, L::kCancelW, L::kCancelH, "Cancel", 1);
    }
    arrow(c, L::kContactsUp, 0);
    arrow(c, L::kContactsDown, 1);
    scroll_track(c, L::kContactsScroll);
    return c;
}

Canvas make_contracts_picture() {
    Canvas c = make_canvas(640, 480);
    draw_room(c, "Sponsors");
    tabs(c);
    static const char* const names[4] = {"Name", "Mood", "Amount", "Days"};
    sort_buttons(c, L::kContractsSortY, names);
    // The same three-row layout as the contacts board, with an amount well at x 217, a second
    // well, period captions and a Renew button in place of the slider and Cancel.
    for (int r = 0; r < 3; ++r) {
        const int y = L::kContractRowY[r];
        draw_panel(c, L::kRowPanelX, y - 4, L::kRowPanelW, L::kRowPanelH, grey(30), grey(31), grey(20), grey(12));
        well(c, 132, y - 2, 54, 54, grey(26));
        well(c, 217, y + 7, 82, 10);
        well(c, 369, y + 14, 72, 10);
        text_at(c, L::kContractsPeriodX, y - 2, "Period", 9, grey(5), false);
        text_at(c, L::kContractsPeriodX, y + 16, "Months", 9, grey(5), false);
        button_look(c, L::kRenegotiateX, y + L::kRenegotiateDy, L::kRenegotiateW, L::kRenegotiateH, "Renew", 1);
    }
    arrow(c, L::kContractsUp, 0);
    arrow(c, L::kContractsDown, 1);
    scroll_track(c, L::kContractsScroll);
    button(c, L::kContractsAreas, "Advertising areas");
    // Captions for the totals, stacked 18 pixels apart.
    text_at(c, 300, 331, "Sponsors:", 11, grey(4));
    text_at(c, 300, 349, "Total income:", 11, grey(4));
    text_at(c, 300, 367, "Allotted advertising:", 11, grey(4));
    return c;
}

Canvas make_supplier_contract_picture() {
    Canvas c = make_canvas(640, 480);
    // Unlike draw_room, there is no pin board: a folder panel, the description panel and the desk,
    // plus its own copy of the date well and the Leave and Back buttons.
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(16), theme_a(8));
    // The contract folder: the shown supplier, the selected one, the text.
    draw_panel(c, 20, 40, 270, 352, grey(26), grey(31), grey(14), grey(4));
    draw_panel(c, L::kDescriptionPanel.x1, L::kDescriptionPanel.y1, width_of(L::kDescriptionPanel), height_of(L::kDescriptionPanel), grey(30), grey(31), grey(18), grey(8));
    fill_gradient_v(c, 0, 392, 640, 88, theme_b(20), theme_b(8));
    text_at(c, 30, 44, "Suppliers", 11, grey(3));
    arrow(c, L::kSupplierPrev, 2);
    arrow(c, L::kSupplierNext, 3);
    scroll_track(c, L::kSupplierScroll);
    // Four gold tabs at kSupplierTabY. Each caption is centred only in the top
    // kSupplierTabCaptionH rows of its tab.
    for (int k = 0; k < 4; ++k) {
        const int y = L::kSupplierTabY[k];
        static const char* names[4] = {"Eng.", "Tyres", "Fuel", "Mat."};
        draw_panel(c, L::kSupplierTabX, y, L::kSupplierTabW, L::kSupplierTabH, gold(9), gold(14), gold(4), grey(2));
        label(c, L::kSupplierTabX, y, L::kSupplierTabW, L::kSupplierTabCaptionH, names[k], grey(2), 12);
    }
    text_at(c, 30, 132, "Offered by", 9, grey(5), false);
    // Two matching pairs of wells, 114 pixels apart: a 52×60 area and a 30×30 one for the supplier
    // offered, then for the one selected.
    well(c, 112, 97, 52, 60, theme_a(24));
    well(c, 166, 99, 30, 30, grey(28));
    text_at(c, 30, 248, "Selected", 9, grey(5), false);
    well(c, 112, 211, 52, 60, theme_a(24));
    well(c, 166, 213, 30, 30, grey(28));
    text_at(c, 30, 292, "Period in months", 9, grey(5), false);
    button(c, L::kSupplierSelect, "Select");
    arrow(c, L::kSupplierPeriodUp, 0);
    arrow(c, L::kSupplierPeriodDown, 1);
    button(c, L::kRoomLeave, "Leave");
    button(c, L::kRoomLeave2, "Back");
    button(c, L::kSupplierNotebook, "Notebook");
    button(c, L::kSupplierTestDrive, "Test drive");
    well(c, L::kRoomDate.x - 4, L::kRoomDate.y - 3, L::kRoomDate.w + 8, L::kRoomDate.h + 6, grey(3));
    return c;
}

// The supplier contract's switchable buttons: active, then inert.
Canvas make_switch_button(const L::Rect& r, const char* text, bool active) {
    // Frames for the supplier contract's switchable buttons: look 1 when active, the grey look 3
    // when not.
    Canvas c = make_canvas(width_of(r), height_of(r));
    button_look(c, 0, 0, c.width, c.height, text, active ? 1 : 3);
    return c;
}

Canvas make_leave_pressed() {
    Canvas c = make_canvas(width_of(L::kAreasLeave), height_of(L::kAreasLeave));
    button_look(c, 0, 0, c.width, c.height, "Leave", 4);
    return c;
}

// A push button's frames: up, pressed, and the inert look where it has one.
struct PushArt {
    // The catalogue name that selects this entry.
    const char* name;
    // Only the rect's size is used, since frames are drawn at the origin. Entries for buttons
    // repeated per row give just {0, 0, W - 1, H - 1}.
    L::Rect r;
    const char* text;
    int up_look;   // 1 steel, 2 the active green
    // When true, the set gets a third frame in the inert grey look.
    bool inert;
};
// Searched in order by name; the first match wins.
const PushArt kPushArt[] = {
    {"offer_leave_push", L::kOfferLeave, "Leave", 1, false},
    {"offer_negotiate_push", L::kOfferNegotiate, "Negotiate", 1, true},
    {"offer_accept_button", L::kOfferAccept, "Accept", 2, true},
    {"rooms_leave_push", L::kRoomLeave, "Leave", 1, false},
    {"rooms_back_push", L::kRoomLeave2, "Back", 1, false},
    {"contacts_offer_push", L::kContactsOffer, "Offer", 1, false},
    {"contacts_cancel_push", {0, 0, L::kCancelW - 1, L::kCancelH - 1}, "Cancel", 1, false},
    {"contracts_renew_push", {0, 0, L::kRenegotiateW - 1, L::kRenegotiateH - 1}, "Renew", 1, false},
    {"contracts_areas_push", L::kContractsAreas, "Advertising areas", 1, false},
    {"contacts_sort_1", {0, 0, L::kSortW - 1, L::kSortH - 1}, "Name", 1, false},
    {"contacts_sort_2", {0, 0, L::kSortW - 1, L::kSortH - 1}, "Class", 1, false},
    {"contacts_sort_3", {0, 0, L::kSortW - 1, L::kSortH - 1}, "Mood", 1, false},
    {"contacts_sort_4", {0, 0, L::kSortW - 1, L::kSortH - 1}, "Days", 1, false},
    {"contracts_sort_1", {0, 0, L::kSortW - 1, L::kSortH - 1}, "Name", 1, false},
    {"contracts_sort_2", {0, 0, L::kSortW - 1, L::kSortH - 1}, "Mood", 1, false},
    {"contracts_sort_3", {0, 0, L::kSortW - 1, L::kSortH - 1}, "Amount", 1, false},
    {"contracts_sort_4", {0, 0, L::kSortW - 1, L::kSortH - 1}, "Days", 1, false},
    {"supplier_notebook_push", L::kSupplierNotebook, "Notebook", 1, false},
    {"supplier_test_drive_push", L::kSupplierTestDrive, "Test drive", 1, false},
    {"supplier_select_push", L::kSupplierSelect, "Select", 1, true},
    {"supplier_promise_push", L::kSupplierPromise, "Promise", 1, true},
    {"supplier_offer_push", L::kSupplierOffer, "Offer", 1, true},
    {"supplier_end_push", L::kSupplierEnd, "End contract", 1, true},
    {"supplier_sign_push", L::kSupplierSign, "Sign", 1, true},
    {"promise_cancel_push", L::kPromiseCancel, "Cancel", 1, false},
    {"promise_confirm_push", L::kPromiseConfirm, "Promise", 1, false},
};

// Returns nullptr for names not in the table; is_sponsor_art relies on this as well.
const PushArt* find_push_art(const std::string& n) {
    for (const PushArt& a : kPushArt)
        if (n == a.name) return &a;
    return nullptr;
}

writers::Bytes make_push_art(const PushArt& a) {
    std::vector<Canvas> frames;
    // Frames in order: up, pressed, then inert. The pressed look is 5 for the green up look and 4
    // otherwise. The loop stops before look 3 unless the entry is inert, so offer_leave_push gets
    // looks 1 and 4, and offer_accept_button gets 2, 5 and 3.
    for (int look : {a.up_look, a.up_look == 2 ? 5 : 4, 3}) {
        if (look == 3 && !a.inert) break;
        Canvas c = make_canvas(width_of(a.r), height_of(a.r));
        button_look(c, 0, 0, c.width, c.height, a.text, look);
        frames.push_back(c);
    }
    return raw_set(frames);
}

// The 17-pixel arrows (scrolling, stepping, the promise's figures): up, pressed.
writers::Bytes make_arrow_art(int dir) {
    // Two frames, up then pressed. The inclusive rect 0..kArrowSize - 1 makes each frame exactly
    // kArrowSize wide and high.
    std::vector<Canvas> frames;
    for (bool pressed : {false, true}) {
        Canvas c = make_canvas(L::kArrowSize, L::kArrowSize);
        arrow(c, {0, 0, L::kArrowSize - 1, L::kArrowSize - 1}, dir, pressed);
        frames.push_back(c);
    }
    return raw_set(frames);
}
// The index of the matching name is the dir code arrow() takes (0 up, 1 down, 2 left, 3 right); -1
// means no match.
int arrow_direction(const std::string& n) {
    static const char* const names[4] = {"sponsor_arrow_up", "sponsor_arrow_down", "sponsor_arrow_left",
                                         "sponsor_arrow_right"};
    for (int k = 0; k < 4; ++k)
        if (n == names[k]) return k;
    return -1;
}

Canvas make_promise_panel() {
    const L::Box b = L::kPromisePanel;
    Canvas c = make_canvas(b.w, b.h);
    // Everything on the panel is drawn in the panel's own coordinates, starting at 0, 0.
    draw_panel(c, 0, 0, b.w, b.h, gold(13), gold(15), gold(6), grey(2));
    // The heading in two lines: in one it runs past the panel.
    draw_text(c, 8, 6, b.w - 16, "Our team is certain to get", 11, true, grey(2), Align::Left);
    // The second line starts one bold size-11 line height below the first.
    draw_text(c, 8, 6 + text_line_height(11, true), b.w - 16, "in the next races:", 11, true, grey(2), Align::Left);
    // Moves a screen-placed rect into the panel by subtracting the panel's origin from both
    // corners: a button at x1 = 230 in a panel at x = 200 lands at x1 = 30.
    auto local = [&](const L::Rect& r) { return L::Rect{r.x1 - b.x, r.y1 - b.y, r.x2 - b.x, r.y2 - b.y}; };
    arrow(c, local(L::kPromiseRacesUp), 0);
    arrow(c, local(L::kPromiseRacesDown), 1);
    arrow(c, local(L::kPromisePointsUp), 0);
    arrow(c, local(L::kPromisePointsDown), 1);
    text_at(c, 12, 56, "races", 10, grey(3), false);
    text_at(c, 100, 56, "championship points", 10, grey(3), false);
    button(c, local(L::kPromiseCancel), "Cancel");
    button(c, local(L::kPromiseConfirm), "Promise");
    return c;
}

} // namespace sponsor_art_local

// Each name here has a branch in make_sponsor_art; the "advert_area_" prefix stands for the mask,
// the highlights and the grounds.
bool is_sponsor_art(const std::string& n) {
    return n == "sponsor_offer_picture" || n == "supplier_offers_picture" || n == "advertising_areas_picture" ||
           n == "sponsor_contacts_picture" || n == "sponsor_contracts_picture" || n == "supplier_contract_picture" ||
           n.rfind("advert_area_", 0) == 0 || n == "sponsor_faces" || n == "offer_rounds" ||
           n == "sponsor_counter_symbol" || n == "sponsor_stake_knob" || n == "areas_leave_button" ||
           n == "supplier_kind_pictures" || n == "supplier_promise_panel" || n == "rooms_tab_front" ||
           n == "sponsor_scroll_thumb" || n == "supplier_scroll_thumb" || sponsor_art_local::find_push_art(n) != nullptr ||
           sponsor_art_local::arrow_direction(n) >= 0;
}

// Dispatches on the catalogue name. Whole screens are encoded with encode_picture_entry, and
// sprite sets with coded_set or raw_set. Any other name throws.
writers::Bytes make_sponsor_art(const CatalogueEntry& e, size_t budget) {
    using namespace sponsor_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    std::vector<Canvas> frames;
    if (n == "sponsor_offer_picture") b = encode_picture_entry(make_offer_picture(false));
    else if (n == "supplier_offers_picture") b = encode_picture_entry(make_offer_picture(true));
    else if (n == "advertising_areas_picture") b = encode_picture_entry(make_areas_picture());
    else if (n == "sponsor_contacts_picture") b = encode_picture_entry(make_contacts_picture());
    else if (n == "sponsor_contracts_picture") b = encode_picture_entry(make_contracts_picture());
    else if (n == "supplier_contract_picture") b = encode_picture_entry(make_supplier_contract_picture());
    else if (n == "advert_area_mask") b = encode_picture_entry(make_area_mask());
    else if (n.rfind("advert_area_highlight_", 0) == 0) b = coded_set({make_area_outline(n.back() - '0')});
    else if (n.rfind("advert_area_ground_", 0) == 0) b = coded_set({make_area_ground(n.back() - '0')});
    else if (n == "sponsor_faces") {
        // Frame k - 1 holds mood k.
        for (int k = 1; k <= 5; ++k) frames.push_back(make_face(k));
        b = coded_set(frames);
    } else if (n == "offer_rounds") {
        // Six frames; frame k has k lamps lit.
        for (int k = 0; k <= 5; ++k) frames.push_back(make_rounds(k));
        b = raw_set(frames);
    } else if (n == "sponsor_counter_symbol") {
        // Frame 0 is the gold star and frame 1 the red one for the last.
        b = coded_set({make_star(false), make_star(true)});
    } else if (n == "sponsor_stake_knob") {
        for (int k = 1; k <= 9; ++k) frames.push_back(make_knob(k));
        b = raw_set(frames);
    } else if (const PushArt* push = find_push_art(n)) {
        b = make_push_art(*push);
    } else if (arrow_direction(n) >= 0) {
        b = make_arrow_art(arrow_direction(n));
    } else if (n == "rooms_tab_front") {
        b = raw_set({make_tab_front()});
    } else if (n == "areas_leave_button") {
        b = raw_set({make_switch_button(L::kAreasLeave, "Leave", true), make_leave_pressed()});
    } else if (n == "supplier_kind_pictures") {
        // Frame order differs from the kind numbers: engines, materials, fuel, then tyres.
        for (int k : {1, 4, 3, 2}) frames.push_back(make_kind_picture(k));
        b = coded_set(frames);
    } else if (n == "supplier_promise_panel") {
        b = raw_set({make_promise_panel()});
    } else if (n == "sponsor_scroll_thumb") {
        b = raw_set({make_scroll_thumb(L::kContactsScroll)});
    } else if (n == "supplier_scroll_thumb") {
        b = raw_set({make_scroll_thumb(L::kSupplierScroll)});
    } else {
        throw std::runtime_error("no sponsor art for " + n);
    }
    // The finished entry is never trimmed: an oversized one fails the build, naming its size and
    // the budget, such as "needs 5000 bytes of 4096".
    if (b.size() > budget)
        throw std::runtime_error("the sponsor art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
