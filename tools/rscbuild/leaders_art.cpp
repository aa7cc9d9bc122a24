// The section leaders' screen: a wall of five steel control boards, one per
// leader, with brass title plates, slider grooves, triangular selector
// plates, stock gauges and the car seen from above, and the sprites that
// move on it (switches, latching keys, knobs, pucks, stars, covers), drawn
// to the places the screen uses (development/leaders_layout.h).
#include <cmath>
#include <stdexcept>
#include <string>

#include "development/leaders_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace leaders_art_local {

namespace L = leaders_layout;

// Every label on this screen goes through draw_text with grey(2) as the final argument; alignment
// defaults to left and weight to regular. Note that draw_text takes the bold flag before the
// colour, the reverse of this helper's order.
void label(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t colour,
           Align align = Align::Left, bool bold = false) {
    draw_text(c, x, y, w, text, size, bold, colour, align, grey(2));
}

// A 4×4 steel square with a light top-left pixel and a dark diagonal running from its bottom-left
// to its top-right corner.
void screw(Canvas& c, int x, int y) {
    fill_rect(c, x, y, 4, 4, steel(9));
    put_pixel(c, x, y, steel(14));
    draw_line(c, x, y + 3, x + 3, y, steel(3));
}

// A board: brushed steel with a bevel, four screws and the brass title plate.
void draw_board(Canvas& c, int job) {
    // kPanels and kJobTitles are indexed by job, and the picture calls this for jobs 1 to 5.
    const L::Box& p = L::kPanels[job];
    draw_panel(c, p.x, p.y, p.w, p.h, steel(6), steel(10), steel(2), grey(1));
    // One-pixel rules every third row, kept 3 pixels inside the bevel, give the brushed look.
    for (int y = p.y + 3; y < p.y + p.h - 3; y += 3) fill_rect(c, p.x + 3, y, p.w - 6, 1, steel(5));
    // Inset 4 on the left and top but 8 on the right and bottom: 4 of margin plus the 4-pixel
    // screw, so each screw sits 4 pixels from its edge.
    for (int sx : {p.x + 4, p.x + p.w - 8})
        for (int sy : {p.y + 4, p.y + p.h - 8}) screw(c, sx, sy);
    const int px = p.x + L::kPlateDx + 4, py = p.y + L::kPlateDy;
    draw_panel(c, px, py, L::kPlateW, L::kPlateH, gold(8), gold(13), gold(3), grey(2));
    label(c, px, py + 1, L::kPlateW, L::kJobTitles[job], 12, grey(2), Align::Centre, true);
}

// A groove the knob runs in, with a tick every tenth of the way.
void draw_groove(Canvas& c, const L::Slider& s, const char* left, const char* right) {
    // The groove spans the knob's travel plus its width, so the knob fits at both ends. It is also
    // centred on the knob's middle row. Example: min_x 100, max_x 300 and a 10-wide knob give w =
    // 210.
    const int x = s.min_x, w = s.max_x - s.min_x + L::kKnobW, y = s.y + L::kKnobH / 2 - 2;
    fill_rect(c, x - 2, y - 1, w + 4, 6, grey(2));
    fill_rect(c, x, y + 1, w, 2, grey(6));
    for (int k = 0; k <= 10; ++k) {
        // There is one tick under the knob's centre for each of the 11 positions. Example with the
        // numbers above: k = 3 gives 100 + 5 + 200·3/10 = 165. Ticks at k = 0, 5 and 10 are 4 rows
        // long; the rest are 2.
        const int tx = x + L::kKnobW / 2 + k * (s.max_x - s.min_x) / 10;
        fill_rect(c, tx, s.y + L::kKnobH + 1, 1, k % 5 == 0 ? 4 : 2, grey(24));
    }
    // In this layout the name stands in a fixed column at x 14, left of the groove, and the end
    // words go under the groove.
    if (s.label_left) {
        label(c, 14, s.y + 2, 56, s.label, 11, grey(30));
        if (left) label(c, s.min_x - 2, s.y + L::kKnobH + 4, 40, left, 9, grey(22));
        if (right) label(c, s.max_x + L::kKnobW - 38, s.y + L::kKnobH + 4, 40, right, 9, grey(22), Align::Right);
        return;
    }
    // Else the label line lies above the groove: the name, and the ends'
    // words when given.
    const int ly = s.y - 13;
    // When a left end word is given, the name moves 22 pixels right and drops to size 10. This
    // leaves the 24-wide left word room at the start of the same line.
    label(c, left ? s.min_x + 22 : s.min_x, ly, 120, s.label, left ? 10 : 11, grey(30));
    if (left) label(c, s.min_x - 2, ly + 1, 24, left, 9, grey(22));
    // The right word is right-aligned in a 40-wide box that ends where the groove ends (max_x +
    // kKnobW).
    if (right) label(c, s.max_x + L::kKnobW - 40, ly + 1, 40, right, 9, grey(22), Align::Right);
}

// The triangle selector's plate: its outline, the lines between its regions
// and a lamp in each corner, with the corner labels (cars) when given.
void draw_triangle_plate(Canvas& c, const L::Selector& s, const char* c1, const char* c2, const char* c3) {
    // The plate extends 4 pixels beyond the triangle's box on every side.
    draw_panel(c, s.x - 4, s.y - 4, L::kTriangleW + 8, L::kTriangleH + 8, grey(4), grey(2), grey(9), grey(1));
    // Only corner entries 1 to 3 are read here.
    const int x1 = s.x + L::kCornerX[1], y1 = s.y + L::kCornerY[1];
    const int x2 = s.x + L::kCornerX[2], y2 = s.y + L::kCornerY[2];
    const int x3 = s.x + L::kCornerX[3], y3 = s.y + L::kCornerY[3];
    // Filled in a dark green, outlined bright.
    for (int y = y3; y <= y1; ++y) {
        // This is a scanline fill from corner 3's row down to corner 1's row, between the edges
        // 3→1 and 3→2. It matches the outline only when corners 1 and 2 share a row. Example: x3
        // 26, y3 0, x1 0, x2 52, y1 45; at y 22, t ≈ 0.489, so the span runs from 13 to 39.
        const double t = static_cast<double>(y - y3) / (y1 - y3);
        const int l = static_cast<int>(std::lround(x3 + (x1 - x3) * t)), r = static_cast<int>(std::lround(x3 + (x2 - x3) * t));
        fill_rect(c, l, y, r - l + 1, 1, green(3));
    }
    draw_line(c, x1, y1, x2, y2, green(12));
    draw_line(c, x2, y2, x3, y3, green(12));
    draw_line(c, x3, y3, x1, y1, green(12));
    // A fixed point 26 pixels in from the plate's origin. A dot is placed halfway between it and
    // each corner.
    const int cx = s.x + 26, cy = s.y + 26;
    for (int k = 1; k <= 3; ++k) {
        const int mx = (s.x + L::kCornerX[k] + cx) / 2, my = (s.y + L::kCornerY[k] + cy) / 2;
        put_pixel(c, mx, my, green(8));
    }
    // A 3×3 lamp centred on each corner.
    for (int k = 1; k <= 3; ++k) fill_rect(c, s.x + L::kCornerX[k] - 1, s.y + L::kCornerY[k] - 1, 3, 3, gold(14));
    // Corner 1's word is right-aligned just left of the plate, corner 2's word sits just right of
    // it, and corner 3's word is centred above it.
    if (c1) label(c, s.x - 52, s.y + L::kTriangleH - 8, 46, c1, 10, grey(30), Align::Right);
    if (c2) label(c, s.x + L::kTriangleW + 6, s.y + L::kTriangleH - 8, 46, c2, 10, grey(30));
    if (c3) label(c, s.x - 20, s.y - 17, L::kTriangleW + 40, c3, 10, grey(30), Align::Centre);
}

void draw_gauge_frame(Canvas& c, const L::Box& g, const char* text) {
    draw_panel(c, g.x - 2, g.y - 2, g.w + 4, g.h + 4, grey(2), grey(1), grey(10), grey(1));
    // The fixed column x 342 is the same one the quality rows use below.
    label(c, 342, g.y - 2, 46, text, 10, grey(30));
}

// The car from above at seven tenths of the factory's drawing: each class
// in its click area.
void draw_car(Canvas& c) {
    // Faint rules every 12 rows start 6 rows down. The parts are painted in order, so later parts
    // cover earlier ones where they overlap; the wheels go first.
    draw_panel(c, L::kCarX - 4, L::kCarY - 4, L::kCarW + 8, L::kCarH + 8, grey(4), grey(2), grey(9), grey(1));
    for (int y = L::kCarY + 6; y < L::kCarY + L::kCarH; y += 12) fill_rect(c, L::kCarX - 2, y, L::kCarW + 4, 1, grey(5));
    // Class ids start at 1, while kClassAreas starts at 0.
    auto area = [](int id) { return L::kClassAreas[id - 1]; };
    const uint8_t body = grey(20), dark = grey(13), light = grey(26);
    // Four wheels, at two heights and two x offsets. Each wheel is a 14×32 dark block with a tread
    // line every fourth row.
    for (int wy : {L::kCarY + 34, L::kCarY + 177})
        for (int wx : {L::kCarX + 8, L::kCarX + 82}) {
            fill_rect(c, wx, wy, 14, 32, grey(1));
            for (int t = wy + 2; t < wy + 31; t += 4) fill_rect(c, wx + 1, t, 12, 1, grey(5));
        }
    for (int id : {8, 9}) {
        const L::Area a = area(id);
        fill_rect(c, a.x, a.y, a.w, a.h, grey(7));
    }
    // Areas 5 and 6 get a body starting 4 rows down, topped by a dark strip inset 4 on each side.
    for (int id : {5, 6}) {
        const L::Area a = area(id);
        fill_rect(c, a.x, a.y + 4, a.w, a.h - 4, body);
        fill_rect(c, a.x + 4, a.y, a.w - 8, 6, grey(3));
        draw_bevel(c, a.x, a.y + 4, a.w, a.h - 4, light, dark);
    }
    {
        // Area 4 has a narrow top. Its full width starts at row 21 and holds a dark opening with
        // red inside. Area 11 is painted in the same block.
        const L::Area a = area(4);
        fill_rect(c, a.x + 3, a.y, a.w - 6, a.h, body);
        fill_rect(c, a.x, a.y + 21, a.w, a.h - 21, body);
        draw_bevel(c, a.x, a.y + 21, a.w, a.h - 21, light, dark);
        fill_rect(c, a.x + 7, a.y + 31, a.w - 14, 36, grey(2));
        fill_rect(c, a.x + 9, a.y + 49, a.w - 18, 14, red(9));
        fill_rect(c, a.x + 11, a.y + 52, a.w - 22, 4, red(13));
        const L::Area t = area(11);
        fill_rect(c, t.x, t.y, t.w, t.h, grey(16));
        frame_rect(c, t.x + 2, t.y + 2, t.w - 4, t.h - 4, grey(9));
    }
    {
        const L::Area a = area(1);
        for (int y = 0; y < a.h; ++y) {
            // The half-width grows from 3 at the top to nearly a.w / 2 at the bottom. Example:
            // with a.w 40 and a.h 34, row 0 is 6 wide and row 17 is 2·(3 + 17·17/34) = 22 wide.
            // The first 4 rows are light.
            const int half = 3 + y * (a.w / 2 - 3) / a.h;
            fill_rect(c, a.x + a.w / 2 - half, a.y + y, 2 * half, 1, y < 4 ? light : body);
        }
    }
    for (int id : {2, 3}) {
        const L::Area a = area(id);
        fill_rect(c, a.x, a.y + 4, a.w, a.h - 7, red(10));
        fill_rect(c, a.x, a.y + 4, a.w, 2, red(14));
        // The 3-wide grey edge is on the left for area 2 and on the right for area 3, so the pair
        // mirror each other.
        fill_rect(c, id == 2 ? a.x : a.x + a.w - 3, a.y, 3, a.h, grey(8));
    }
    {
        const L::Area a = area(7);
        fill_rect(c, a.x + 3, a.y, a.w - 6, a.h, body);
        fill_rect(c, a.x + a.w / 2 - 4, a.y, 8, 10, grey(4));
        draw_bevel(c, a.x + 3, a.y, a.w - 6, a.h, light, dark);
    }
    {
        const L::Area a = area(10);
        fill_rect(c, a.x + 4, a.y, a.w - 8, a.h, grey(11));
        fill_rect(c, a.x, a.y + a.h - 10, a.w, 10, grey(8));
        draw_bevel(c, a.x + 4, a.y, a.w - 8, a.h, grey(16), grey(5));
    }
    {
        const L::Area a = area(12);
        fill_rect(c, a.x, a.y + 4, a.w, a.h - 8, red(10));
        fill_rect(c, a.x, a.y + 4, a.w, 2, red(14));
        // Area 12 has grey strips on both sides.
        fill_rect(c, a.x, a.y, 4, a.h, grey(8));
        fill_rect(c, a.x + a.w - 4, a.y, 4, a.h, grey(8));
    }
}

// The fuel tank's vertical groove with its scale 150 (top) .. 50 (bottom).
void draw_fuel_groove(Canvas& c) {
    // The 6-wide groove channel is centred under the knob.
    const int x = L::kFuelX + L::kFuelKnobW / 2 - 3;
    const int top = L::fuel_knob_y(L::kFuelTop), bottom = L::fuel_knob_y(L::kFuelBottom);
    label(c, L::kFuelX - 40, top - 16, 100, "Fuel tank", 10, grey(30), Align::Centre);
    // The groove covers the knob's whole travel from top to bottom, plus one knob height.
    fill_rect(c, x - 1, top - 1, 8, bottom - top + L::kFuelKnobH + 2, grey(2));
    fill_rect(c, x + 1, top + 1, 4, bottom - top + L::kFuelKnobH - 2, grey(6));
    // Five ticks at quarters of the travel; integer division rounds each position down.
    for (int k = 0; k <= 4; ++k) fill_rect(c, L::kFuelX - 6, top + 3 + k * (bottom - top) / 4, 4, 1, grey(24));
    label(c, L::kFuelX - 34, top - 2, 26, "150", 9, grey(22), Align::Right);
    label(c, L::kFuelX - 34, bottom + 1, 26, "50", 9, grey(22), Align::Right);
}

// Declared ahead of its definition because make_leaders_picture draws the keys' up look with it.
Canvas make_latch(int k, bool down);

void draw_button(Canvas& c, const L::Button& b) {
    // These colours and this text fitting are identical to make_way_button's unpressed frame, so
    // that sprite matches the plate.
    draw_panel(c, b.box.x, b.box.y, b.box.w, b.box.h, gold(7), gold(12), gold(3), grey(1));
    const int size = fit_text_size(b.label, b.box.w - 8, 13, true);
    draw_text(c, b.box.x, b.box.y + (b.box.h - text_line_height(size, true)) / 2, b.box.w, b.label, size, true, grey(2),
              Align::Centre);
}

Canvas make_leaders_picture() {
    // The whole screen is 640×480.
    Canvas c = make_canvas(640, 480);
    // The wall: dark wood panels behind the boards.
    fill_gradient_v(c, 0, 0, 640, 480, grey(5), grey(3));
    // A dark vertical line every 32 pixels.
    for (int x = 0; x < 640; x += 32) fill_rect(c, x, 0, 1, 480, grey(2));
    for (int job = 1; job <= 5; ++job) draw_board(c, job);

    // Chief designer: keys, budget, car, selector, fuel tank.
    draw_groove(c, L::kSliders[0], "0 %", "100 %");
    draw_car(c);
    // The caption sits just under the car's frame, centred on it.
    label(c, L::kCarX - 2, L::kCarY + L::kCarH - 1, L::kCarW + 4, "Click a class", 9, grey(22), Align::Centre);
    draw_triangle_plate(c, L::kSelectors[0], nullptr, nullptr, nullptr);
    // The caption in two lines under the aims' corner words, left of the fuel tank's scale.
    {
        const L::Selector& d = L::kSelectors[0];
        // The width runs from the selector's left corner words to 36 pixels short of the fuel
        // tank, so the caption stays clear of the tank's scale labels.
        const int x = d.x + L::kCornerLeftDx, w = L::kFuelX - 36 - x, y = d.y + L::kCornerWordsDy + 14;
        label(c, x, y, w, "Aims of the", 10, grey(26), Align::Centre);
        label(c, x, y + 12, w, "chief designer", 10, grey(26), Align::Centre);
    }
    draw_fuel_groove(c);
    // Chief aerodynamicist.
    draw_groove(c, L::kSliders[1], "min", "max.");
    // Centred over the span from x 71 to the far end of slider 1's groove.
    label(c, 71, L::kSliders[1].y + L::kKnobH + 4, L::kSliders[1].max_x - 71 + L::kKnobW, "optimized", 9, grey(22), Align::Centre);
    draw_triangle_plate(c, L::kSelectors[1], "Car 1", "Car 2", "T-car");
    // Development engineer.
    draw_groove(c, L::kSliders[2], nullptr, nullptr);
    // Slider indices are not in drawing order: 2, 3 and 5 belong to this board, while 4 and 6
    // belong to the technical director.
    draw_groove(c, L::kSliders[3], nullptr, nullptr);
    draw_groove(c, L::kSliders[5], "min", "max.");
    draw_triangle_plate(c, L::kSelectors[2], "Car 1", "Car 2", "T-car");
    draw_gauge_frame(c, L::kProductionGauge, "Spares");
    // Technical director.
    draw_groove(c, L::kSliders[4], "min", "max.");
    draw_groove(c, L::kSliders[6], "min", "max.");
    draw_triangle_plate(c, L::kSelectors[4], "Car 1", "Car 2", "T-car");
    draw_gauge_frame(c, L::kPurchasingGauge, "Stock");
    // Chief mechanic.
    draw_triangle_plate(c, L::kSelectors[3], "Car 1", "Car 2", "T-car");
    // The quality rows are kQualityStep apart, and the stars sprite presumably lands beside each
    // car's name.
    label(c, 342, L::kQualityY - 12, 180, "Quality of the mounted parts", 10, grey(26));
    const char* cars[3] = {"Car 1", "Car 2", "T-car"};
    for (int k = 0; k < 3; ++k) label(c, 342, L::kQualityY + k * L::kQualityStep, 56, cars[k], 10, grey(30));
    // The way out.
    draw_panel(c, L::kWayOut.x, L::kWayOut.y, L::kWayOut.w, L::kWayOut.h, grey(6), grey(9), grey(2), grey(1));
    // The buttons are painted in their up look; the pressed frame comes from make_way_button.
    for (const L::Button& b : L::kButtons) draw_button(c, b);
    // The latching keys up: the latched one's key is a select button drawn
    // over it.
    for (int k = 0; k < 4; ++k) blit(c, make_latch(k, false), L::kLatch[k].x, L::kLatch[k].y, false);
    return c;
}

// --- the sprites ---------------------------------------------------------------

// The sheet pinned over a board without a leader.
Canvas make_cover(int job) {
    // The cover's size comes from cover_box for the given job, and the canvas is filled with
    // grey(22).
    const L::Box b = L::cover_box(job);
    Canvas c = make_canvas(b.w, b.h, grey(22));
    for (int y = 14; y < b.h - 4; y += 12) fill_rect(c, 6, y, b.w - 12, 1, steel(12));
    draw_bevel(c, 0, 0, b.w, b.h, grey(27), grey(14));
    // Two red pins near the top corners.
    for (int x : {6, b.w - 10}) {
        fill_rect(c, x, 4, 5, 5, red(12));
        put_pixel(c, x + 1, 5, red(15));
    }
    // Covers taller than 60 rows get the larger title. The title ends at the middle row and the
    // second line starts 2 rows below it.
    const int size = b.h > 60 ? 16 : 13;
    draw_text(c, 0, b.h / 2 - text_line_height(size, true), b.w, "Position vacant", size, true, grey(8), Align::Centre);
    draw_text(c, 0, b.h / 2 + 2, b.w, "Hire a leader at the engineer market", 10, false, grey(10), Align::Centre);
    return c;
}

// The delegation switch: a lamp and "Delegate"; frame 2 lit.
Canvas make_toggle(bool on) {
    Canvas c = make_canvas(L::kToggleW, L::kToggleH);
    // Frame 1 (off) is a darker face with a dark lamp; frame 2 (on) is lighter with a bright green
    // lamp. The word is fitted into the width minus 18, at most size 11.
    draw_panel(c, 0, 0, L::kToggleW, L::kToggleH, on ? grey(12) : grey(9), grey(16), grey(4), grey(1));
    fill_rect(c, 4, 5, 8, 8, on ? green(14) : green(2));
    frame_rect(c, 3, 4, 10, 10, grey(2));
    const int size = fit_text_size("Delegate", L::kToggleW - 18, 11, true);
    draw_text(c, 14, (L::kToggleH - text_line_height(size, true)) / 2, L::kToggleW - 16, "Delegate", size, true,
              on ? grey(31) : grey(22), Align::Centre);
    return c;
}

// A way-out button as a push button shows it: up as the plate has it, or
// pressed (bevel turned in, label sunk a pixel).
Canvas make_way_button(const L::Button& b, bool pressed) {
    Canvas c = make_canvas(b.box.w, b.box.h);
    // Pressed swaps the bevel's light and dark and offsets the label by 1 pixel right and down.
    if (pressed) draw_panel(c, 0, 0, b.box.w, b.box.h, gold(5), gold(3), gold(10), grey(1));
    else draw_panel(c, 0, 0, b.box.w, b.box.h, gold(7), gold(12), gold(3), grey(1));
    const int size = fit_text_size(b.label, b.box.w - 8, 13, true), d = pressed ? 1 : 0;
    draw_text(c, d, (b.box.h - text_line_height(size, true)) / 2 + d, b.box.w, b.label, size, true, grey(2), Align::Centre);
    return c;
}

// A latching key: up, or down and lit.
Canvas make_latch(int k, bool down) {
    // This is the same box the picture blits the up key into, so the sprite covers it exactly.
    const L::Box& b = L::kLatch[k];
    Canvas c = make_canvas(b.w, b.h);
    // Down is gold with dark text sunk a pixel; up is grey with light text.
    if (down) draw_panel(c, 0, 0, b.w, b.h, gold(11), gold(6), gold(14), grey(1));
    else draw_panel(c, 0, 0, b.w, b.h, grey(11), grey(18), grey(4), grey(1));
    const int size = fit_text_size(L::kLatchLabels[k], b.w - 6, 11, true);
    draw_text(c, down ? 1 : 0, (b.h - text_line_height(size, true)) / 2 + (down ? 1 : 0), b.w, L::kLatchLabels[k], size,
              true, down ? grey(2) : grey(28), Align::Centre);
    return c;
}

Canvas make_knob() {
    Canvas c = make_canvas(L::kKnobW, L::kKnobH);
    draw_panel(c, 0, 0, L::kKnobW, L::kKnobH, gold(9), gold(14), gold(4), grey(1));
    // A dark vertical grip line, 2 wide, in the knob's centre.
    fill_rect(c, L::kKnobW / 2 - 1, 3, 2, L::kKnobH - 6, grey(2));
    return c;
}

Canvas make_fuel_knob() {
    Canvas c = make_canvas(L::kFuelKnobW, L::kFuelKnobH);
    draw_panel(c, 0, 0, L::kFuelKnobW, L::kFuelKnobH, gold(9), gold(14), gold(4), grey(1));
    // A one-row line marks the knob's middle row.
    fill_rect(c, 3, L::kFuelKnobH / 2, L::kFuelKnobW - 6, 1, grey(2));
    return c;
}

Canvas make_puck() {
    Canvas c = make_canvas(L::kPuck, L::kPuck);
    for (int y = 0; y < L::kPuck; ++y)
        for (int x = 0; x < L::kPuck; ++x) {
            // A circle of radius 4.4 around (4, 4), with a dark rim wherever r > 3.4 and a
            // highlight in the upper left where dx + dy < −1. Example: (0, 4) is rim, (3, 3) is
            // highlight and (4, 4) is gold(11). Pixels outside the circle keep the canvas fill.
            const double dx = x - 4, dy = y - 4, r = std::sqrt(dx * dx + dy * dy);
            if (r <= 4.4) put_pixel(c, x, y, r > 3.4 ? grey(1) : (dx + dy < -1 ? gold(15) : gold(11)));
        }
    return c;
}

// The triangle's region map (frame 2, raw): 1, 2, 3 near a corner, 4 the
// middle, 5 between corners 1 and 2, 6 between 2 and 3, 7 between 1 and 3;
// 255 outside.
Canvas make_triangle_map() {
    // 255 marks every pixel outside the triangle.
    Canvas c = make_canvas(L::kTriangleW, L::kTriangleH, 255);
    const double x1 = L::kCornerX[1], y1 = L::kCornerY[1], x2 = L::kCornerX[2], y2 = L::kCornerY[2];
    const double x3 = L::kCornerX[3], y3 = L::kCornerY[3];
    // l1, l2 and l3 are the barycentric weights of corners 1, 2 and 3: each is 1 at its own corner
    // and the three sum to 1.
    const double d = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
    for (int y = 0; y < L::kTriangleH; ++y)
        for (int x = 0; x < L::kTriangleW; ++x) {
            const double l1 = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / d;
            const double l2 = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / d;
            const double l3 = 1 - l1 - l2;
            // The −0.02 tolerance admits pixels just outside the edges, so the outline's pixels
            // still get a region.
            if (l1 < -0.02 || l2 < -0.02 || l3 < -0.02) continue;
            int region;
            // Example weights: (0.7, 0.2, 0.1) gives 1; (0.5, 0.45, 0.05) has l3 ≤ 0.2 and gives
            // 5; (0.1, 0.5, 0.4) gives 6; (0.45, 0.1, 0.45) gives 7.
            if (l1 > 0.6) region = 1;
            else if (l2 > 0.6) region = 2;
            else if (l3 > 0.6) region = 3;
            else if (l1 > 0.2 && l2 > 0.2 && l3 > 0.2) region = 4;
            else if (l3 <= 0.2) region = 5;
            else if (l1 <= 0.2) region = 6;
            else region = 7;
            put_pixel(c, x, y, static_cast<uint8_t>(region));
        }
    return c;
}

// Quality as stars: frame 1 no star, frame k + 1 k stars of five.
Canvas make_stars(int n) {
    // A 9×9 star bitmap where '#' marks a set pixel.
    static const char* const kStar[9] = {"....#....", "...###...", "#########", ".#######.", "..#####..",
                                         "..#####..", ".###.###.", ".##...##.", "#.......#"};
    Canvas c = make_canvas(L::kStarsW, L::kStarsH);
    // Five stars 11 pixels apart: the first n are gold and the rest grey, so n = 0 draws five grey
    // stars.
    for (int k = 0; k < 5; ++k)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (kStar[y][x] == '#') put_pixel(c, k * 11 + x, y, k < n ? gold(15) : grey(8));
    return c;
}

Canvas make_gauge_bar(const L::Box& g) {
    Canvas c = make_canvas(g.w, g.h);
    fill_gradient_h(c, 0, 0, g.w, g.h, green(5), green(14));
    // A dark line every 18 pixels over the green gradient.
    for (int x = 0; x < g.w; x += 18) fill_rect(c, x, 0, 1, g.h, green(3));
    return c;
}

Canvas make_marker() {
    Canvas c = make_canvas(L::kMarkerW, L::kMarkerH);
    // Row y spans 2·(y/2) + 1 pixels centred on x 3, so rows 0–1 are 1 wide, rows 2–3 are 3 wide
    // and so on, with the point at the top.
    for (int y = 0; y < L::kMarkerH; ++y) fill_rect(c, 3 - y / 2, y, 2 * (y / 2) + 1, 1, red(13));
    return c;
}

} // namespace leaders_art_local

bool is_leaders_art(const std::string& n) {
    // Any name starting with "leaders_" counts, including ones make_leaders_art then rejects by
    // throwing.
    return n == "section_leaders_picture" || n.rfind("leaders_", 0) == 0;
}

writers::Bytes make_leaders_art(const CatalogueEntry& e, size_t budget) {
    using namespace leaders_art_local;
    writers::Bytes b;
    const std::string& n = e.name;
    if (n == "section_leaders_picture") b = encode_picture_entry(make_leaders_picture());
    else if (n.rfind("leaders_cover_", 0) == 0 && n.size() == 15 && n[14] >= '1' && n[14] <= '5')
        b = coded_set({make_cover(n[14] - '0')});
    else if (n == "leaders_toggle") b = raw_set({make_toggle(false), make_toggle(true)});
    else if (n == "leaders_latches")
        b = raw_set({make_latch(0, false), make_latch(0, true), make_latch(1, false), make_latch(1, true),
                     make_latch(2, false), make_latch(2, true), make_latch(3, false), make_latch(3, true)});
    else if (n.rfind("leaders_way_button_", 0) == 0 && n.size() == 20) {
        const L::Button* found = nullptr;
        for (const L::Button& w : L::kButtons)
            if (w.id == n[19] - '0') found = &w;
        if (found == nullptr) throw std::runtime_error("no leaders' way-out button " + n);
        b = raw_set({make_way_button(*found, false), make_way_button(*found, true)});
    } else if (n == "leaders_knob") b = raw_set({make_knob()});
    else if (n == "leaders_fuel_knob") b = raw_set({make_fuel_knob()});
    else if (n == "leaders_puck") b = coded_set({make_puck()});
    else if (n == "leaders_triangle") b = raw_set({make_triangle_map(), make_triangle_map()});
    else if (n == "leaders_stars") b = coded_set({make_stars(0), make_stars(1), make_stars(2), make_stars(3), make_stars(4), make_stars(5)});
    else if (n == "leaders_gauge_bar") b = raw_set({make_gauge_bar(L::kProductionGauge)});
    else if (n == "leaders_marker") b = coded_set({make_marker()});
    else throw std::runtime_error("no leaders' screen art for " + n);
    // The check runs after encoding and throws with both the needed size and the budget.
    if (b.size() > budget)
        throw std::runtime_error("the leaders' art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
