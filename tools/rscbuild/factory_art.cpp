// The factory: the production hall with its milling machine, control cabinet
// and racks of finished parts, its buttons and background animations, and
// the production-order screen's two pages (the car seen from above, the
// order panel, the list of orders), drawn to the places the screens use
// (development/factory_layout.h).
#include <stdexcept>
#include <string>

#include "development/factory_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace factory_art_local {

namespace L = factory_layout;

// Pressed darkens the fill from theme_b(22) to theme_b(14) and puts the dark shade where the up
// face has its light one, so the bevel reads sunken. The bold label, fitted to the width less 8 px
// up to size 14, moves 1 px right and down when pressed.
Canvas make_button(int w, int h, const std::string& text, bool pressed) {
    Canvas c = make_canvas(w, h);
    if (pressed) draw_panel(c, 0, 0, w, h, theme_b(14), theme_b(6), theme_b(24), grey(1));
    else draw_panel(c, 0, 0, w, h, theme_b(22), theme_b(34), theme_b(10), grey(1));
    const int size = fit_text_size(text, w - 8, 14, true);
    const int off = pressed ? 1 : 0;
    draw_text(c, off, (h - text_line_height(size, true)) / 2 + off, w, text, size, true, grey(31), Align::Centre,
              grey(2));
    return c;
}

// A triangle pointing up or down inside a box.
void draw_arrow(Canvas& c, int x, int y, int w, int h, bool up, uint8_t colour) {
    // Row r is 2r + 1 px wide, and h / 2 rows are drawn centred on the box. Up starts at y + h / 4
    // and widens downward, so the tip is on top; down starts at y + h - h / 4 - 1 and widens
    // upward. With h = 16 and up, rows y + 4 to y + 11 grow from 1 to 15 px.
    const int cx = x + w / 2;
    for (int r = 0; r < h / 2; ++r) {
        const int yy = up ? y + h / 4 + r : y + h - h / 4 - r - 1;
        fill_rect(c, cx - r, yy, 2 * r + 1, 1, colour);
    }
}

// Uses the same raised shades as an unpressed make_button, so arrows drawn into a page match the
// up frame from make_arrow_frame.
void draw_arrow_button(Canvas& c, int x, int y, int w, int h, bool up) {
    draw_panel(c, x, y, w, h, theme_b(22), theme_b(34), theme_b(10), grey(1));
    draw_arrow(c, x, y, w, h, up, grey(31));
}

// --- the production hall ----------------------------------------------------

void draw_hall(Canvas& c) {
    // Back wall of steel panels under a row of high windows; roof trusses.
    fill_gradient_v(c, 0, 0, 640, 300, theme_a(10), theme_a(20));
    // Wall seams every 40 px, from the crane rail at y 60 down to the floor at 300.
    for (int x = 0; x < 640; x += 40) fill_rect(c, x, 60, 2, 240, theme_a(8));
    fill_rect(c, 0, 14, 640, 40, theme_a(4));
    // Windows 44 by 32 every 52 px from x 8, each crossed by a 2 px mullion and transom in the
    // band's dark colour.
    for (int x = 8; x < 632; x += 52) {
        fill_gradient_v(c, x, 18, 44, 32, steel(12), steel(6));
        fill_rect(c, x + 21, 18, 2, 32, theme_a(4));
        fill_rect(c, x, 33, 44, 2, theme_a(4));
    }
    // Each 80 px of roof holds one V of trusses dipping to y 12, where the tie beam lies.
    for (int x = 0; x < 640; x += 80) {
        draw_line(c, x, 0, x + 40, 12, theme_a(3));
        draw_line(c, x + 40, 12, x + 80, 0, theme_a(3));
    }
    fill_rect(c, 0, 12, 640, 2, theme_a(3));
    // A yellow crane rail along the wall.
    fill_rect(c, 0, 62, 640, 6, gold(9));
    // Dark dashes every 16 px over the rail.
    for (int x = 0; x < 640; x += 16) fill_rect(c, x, 62, 8, 6, grey(3));
    // Concrete floor with a marked walkway.
    fill_gradient_v(c, 0, 300, 640, 180, grey(12), grey(7));
    // Floor joints every 30 px from y 318. The walkway's gold band at 392 carries dark dashes
    // every 24 px.
    for (int y = 318; y < 480; y += 30) fill_rect(c, 0, y, 640, 1, grey(9));
    fill_rect(c, 0, 392, 640, 4, gold(12));
    for (int x = 0; x < 640; x += 24) fill_rect(c, x, 392, 12, 4, grey(3));
    // The sign.
    draw_panel(c, 20, 80, 200, 36, theme_b(18), theme_b(30), theme_b(8), grey(1));
    draw_text(c, 20, 86, 200, "FACTORY", 20, true, grey(31), Align::Centre, grey(2));
}

// The milling machine in its enclosure, at rest (content/art/factory_mill.svg,
// whose pieces the mill's clip moves): the clip plays over it while a line
// works.
void draw_mill(Canvas& c) {
    // The enclosure is placed by the clip's rectangle, so the clip's frames land on the machine
    // drawn here.
    const int x = L::kClipX, y = L::kClipY;
    // The enclosure's frame with its warning stripes, round the clip's area.
    fill_rect(c, x - 6, y, L::kClipWidth + 12, L::kClipHeight + 14, grey(3));
    // Stripes every 16 px down both posts, the right ones 8 px lower than the left so they
    // alternate.
    for (int k = y; k < y + L::kClipHeight; k += 16) {
        fill_rect(c, x - 5, k, 4, 8, gold(12));
        fill_rect(c, x + L::kClipWidth + 1, k + 8, 4, 8, gold(12));
    }
    // The rendered picture must have the clip's exact size, since the clip covers exactly that
    // rectangle; any other size stops the build with the throw.
    const Canvas mill = load_rendered_picture("factory_mill", make_named_palette("factory_palette"));
    if (mill.width != L::kClipWidth || mill.height != L::kClipHeight)
        throw std::runtime_error("factory_mill.svg is not the clip's size");
    // Copied pixel by pixel with every index included, so the rendering replaces the whole
    // rectangle.
    for (int row = 0; row < mill.height; ++row)
        for (int col = 0; col < mill.width; ++col) put_pixel(c, x + col, y + row, get_pixel(mill, col, row));
    // The label's top is the clip's last row, so with the 14 px strip below it the label stays on
    // the frame.
    draw_text(c, x - 6, y + L::kClipHeight - 1, L::kClipWidth + 12, "CNC mill", 11, true, gold(14), Align::Centre);
}

// A press at the right and the parts it has made on a rack.
void draw_rack(Canvas& c) {
    // Posts at x 500 and 624, 236 tall; shelves at y 146, 206, 266 and 326.
    const int x = 500, y = 96;
    fill_rect(c, x, y, 6, 236, grey(6));
    fill_rect(c, x + 124, y, 6, 236, grey(6));
    // Shelves 0 and 2 hold nose cones and shelves 1 and 3 front wings, three parts each, 38 px
    // apart from x 512.
    for (int s = 0; s < 4; ++s) {
        const int sy = y + 50 + s * 60;
        fill_rect(c, x, sy, 130, 5, grey(14));
        for (int p = 0; p < 3; ++p) {
            const int px = x + 12 + p * 38;
            if (s % 2 == 0) {
                // A nose cone lying on its side.
                for (int k = 0; k < 30; ++k) fill_rect(c, px + k, sy - 4 - k / 4, 1, 4 + k / 2, theme_b(20 + (k % 5)));
            } else {
                // A front wing: a flat blade with end plates.
                fill_rect(c, px, sy - 10, 32, 6, theme_b(24));
                fill_rect(c, px, sy - 16, 4, 12, theme_b(30));
                fill_rect(c, px + 28, sy - 16, 4, 12, theme_b(30));
            }
        }
    }
    // The label under the rack: the warning lights take the corner above.
    draw_text(c, x, y + 240, 130, "Finished parts", 12, true, grey(28), Align::Centre, grey(3));
}

// The control cabinet with its monitor (animation 1) and beacon (animation 2).
void draw_cabinet(Canvas& c) {
    // The monitor's area, inside a 3 px black border, is filled green(2), the same background
    // every monitor frame starts from.
    draw_panel(c, 26, 272, 82, 156, grey(10), grey(16), grey(4), grey(1));
    fill_rect(c, L::kAnim1X - 3, L::kAnim1Y - 3, L::kAnim1Width + 6, L::kAnim1Height + 6, grey(2));
    fill_rect(c, L::kAnim1X, L::kAnim1Y, L::kAnim1Width, L::kAnim1Height, green(2));
    // Four buttons 16 px apart: red, green, then two grey.
    for (int b = 0; b < 4; ++b) fill_rect(c, 36 + b * 16, 392, 10, 10, b == 0 ? red(10) : b == 1 ? green(10) : grey(20));
    fill_rect(c, 56, 260, 14, 12, grey(6));   // the beacon's foot
    // red(4) fills the beacon's area under its animation.
    fill_rect(c, L::kAnim2X, L::kAnim2Y, L::kAnim2Width, L::kAnim2Height, red(4));
    // A cable to the machine.
    fill_rect(c, 108, 420, 220, 4, grey(3));
    fill_rect(c, 326, 340, 4, 84, grey(3));
}

// A workbench with a wing on it and a tool board behind.
void draw_bench(Canvas& c) {
    // Seven tools 21 px apart, in a cycle of three: their tops step 0, 4 and 8 px down while their
    // lengths shrink by 6 px per step.
    draw_panel(c, 120, 180, 160, 60, theme_a(24), theme_a(32), theme_a(14), grey(2));   // tool board
    for (int t = 0; t < 7; ++t) fill_rect(c, 130 + t * 21, 190 + (t % 3) * 4, 4, 34 - (t % 3) * 6, grey(24));
    fill_rect(c, 116, 280, 170, 10, theme_b(12));                                         // bench top
    fill_rect(c, 124, 290, 8, 70, theme_b(8));
    fill_rect(c, 270, 290, 8, 70, theme_b(8));
    fill_rect(c, 150, 266, 96, 8, theme_b(26));                                           // a rear wing
    fill_rect(c, 146, 252, 6, 24, theme_b(32));
    fill_rect(c, 244, 252, 6, 24, theme_b(32));
}

// The hall is drawn first and everything else over it. The mill follows the status board so its
// frame and rendering cover the board where they overlap, and the button panel goes last.
Canvas make_factory_picture() {
    Canvas c = make_canvas(640, 480);
    draw_hall(c);
    draw_bench(c);
    draw_cabinet(c);
    draw_rack(c);
    // The status board under the mill's frame, which the clip draws whole.
    draw_status_board(c);
    draw_mill(c);
    // The panel under the two buttons.
    draw_panel(c, L::kBackX - 8, L::kButtonY - 8, 640 - L::kBackX + 8, L::kButtonHeight + 16, grey(5), grey(10),
               grey(2), grey(1));
    // Any pixel still at index 0 becomes grey(1), so the finished picture contains no index 0.
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

// Animation 1: lines of a program scrolling on the monitor; 2: the beacon.
std::vector<Canvas> make_monitor_frames() {
    std::vector<Canvas> frames;
    for (int f = 0; f < L::kAnim1Frames; ++f) {
        Canvas c = make_canvas(L::kAnim1Width, L::kAnim1Height, green(2));
        for (int line = 0; line < 7; ++line) {
            const int n = (line * 7 + f * 3) % 11;
            fill_rect(c, 4, 3 + line * 5, 8 + n * 4, 2, green(line == f % 7 ? 15 : 10));
        }
        frame_rect(c, 0, 0, L::kAnim1Width, L::kAnim1Height, green(6));
        frames.push_back(c);
    }
    return frames;
}

// Frame 0 shows dim glass with a red highlight. Frame 1 is lit, with a gold highlight and three
// gold rays. Any further frame is lit and highlighted but has no rays.
std::vector<Canvas> make_beacon_frames() {
    std::vector<Canvas> frames;
    for (int f = 0; f < L::kAnim2Frames; ++f) {
        // The canvas starts at index 0, which stays wherever the lamp's shapes do not reach.
        Canvas c = make_canvas(L::kAnim2Width, L::kAnim2Height, 0);
        const uint8_t glass = f == 0 ? red(6) : red(15);
        fill_rect(c, 5, 4, 14, 18, glass);
        fill_rect(c, 7, 2, 10, 2, glass);
        fill_rect(c, 3, 20, 18, 4, grey(8));
        if (f == 1) {
            fill_rect(c, 0, 10, 3, 2, gold(15));
            fill_rect(c, 21, 10, 3, 2, gold(15));
            fill_rect(c, 11, 0, 2, 2, gold(15));
        }
        fill_rect(c, 8, 6, 3, 10, f == 0 ? red(10) : gold(15));
        frames.push_back(c);
    }
    return frames;
}

// --- the production-order screen --------------------------------------------

// The car from above: wings, nose, monocoque with the cockpit, side pods,
// hood, floor edges, rear and wheels, each class in its place.
void draw_car(Canvas& c) {
    // The car's panel is 186 by 392, with faint lines every 16 px. The parts are then drawn from
    // the bottom layer up (wheels, floor edges, pods, monocoque, nose, wings, hood, rear), each
    // over the ones before.
    draw_panel(c, 4, L::kCarY - 2, 186, 392, theme_a(6), theme_a(12), theme_a(2), grey(1));
    for (int y = L::kCarY + 8; y < L::kCarY + 386; y += 16) fill_rect(c, 6, y, 182, 1, theme_a(8));
    // Class ids start at 1 while kClassAreas starts at 0.
    auto area = [](int id) { return L::kClassAreas[id - 1]; };
    const uint8_t body = grey(20), dark = grey(13), light = grey(26);
    // Wheels.
    for (int wy : {92, 296})
        for (int wx : {22, 128}) {
            // Four wheels, 20 by 46, at x 22 and 128 and y 92 and 296, with a tread line every 5
            // px.
            fill_rect(c, wx, wy, 20, 46, grey(2));
            for (int t = wy + 3; t < wy + 44; t += 5) fill_rect(c, wx + 1, t, 18, 1, grey(5));
        }
    // Floor edges.
    for (int id : {8, 9}) {
        // Floor edges are classes 8 and 9, each with a lighter 2 px rim on top.
        const L::Area a = area(id);
        fill_rect(c, a.x, a.y, a.w, a.h, grey(6));
        fill_rect(c, a.x, a.y, a.w, 2, grey(10));
    }
    // Side pods with their intakes.
    for (int id : {5, 6}) {
        // Pods are classes 5 and 6: a body starting 6 px below the area's top, a narrower 6 px lip
        // above it, and a dark intake inset 6 px from each side.
        const L::Area a = area(id);
        fill_rect(c, a.x, a.y + 6, a.w, a.h - 6, body);
        fill_rect(c, a.x + 2, a.y, a.w - 4, 6, body);
        fill_rect(c, a.x + 6, a.y + 2, a.w - 12, 6, grey(3));
        draw_bevel(c, a.x, a.y + 6, a.w, a.h - 6, light, dark);
    }
    // Monocoque with cockpit, driver's helmet and the fuel tank behind him.
    {
        // The monocoque (class 4) is 8 px narrower for its first 30 rows, then full width. The
        // cockpit is a dark opening 52 px high from row 44, with the helmet in team colours inside
        // it, and class 11's tank is drawn over the monocoque's rear.
        const L::Area a = area(4);
        fill_rect(c, a.x + 4, a.y, a.w - 8, a.h, body);
        fill_rect(c, a.x, a.y + 30, a.w, a.h - 30, body);
        draw_bevel(c, a.x, a.y + 30, a.w, a.h - 30, light, dark);
        fill_rect(c, a.x + 10, a.y + 44, a.w - 20, 52, grey(2));
        fill_rect(c, a.x + 14, a.y + 70, a.w - 28, 20, team(8));
        fill_rect(c, a.x + 16, a.y + 74, a.w - 32, 6, team(12));
        const L::Area t = area(11);
        fill_rect(c, t.x, t.y, t.w, t.h, grey(16));
        frame_rect(c, t.x + 2, t.y + 2, t.w - 4, t.h - 4, grey(10));
    }
    // Nose: a tapering cone to the front.
    {
        const L::Area a = area(1);
        for (int y = 0; y < a.h; ++y) {
            // half grows linearly from 4 at the top to just under a.w / 2 at the bottom. With a.w
            // 40 and a.h 60, rows 0, 30 and 59 are 8, 24 and 38 px wide; the top 6 rows are light.
            const int half = 4 + y * (a.w / 2 - 4) / a.h;
            fill_rect(c, a.x + a.w / 2 - half, a.y + y, 2 * half, 1, y < 6 ? light : body);
        }
    }
    // Front wing.
    for (int id : {2, 3}) {
        // Classes 2 and 3 are the wing's halves. The end plate goes on the outer side: left for 2,
        // right for 3.
        const L::Area a = area(id);
        fill_rect(c, a.x, a.y + 6, a.w, a.h - 10, team(9));
        fill_rect(c, a.x, a.y + 6, a.w, 3, team(13));
        fill_rect(c, id == 2 ? a.x : a.x + a.w - 4, a.y, 4, a.h, grey(8));
    }
    // Hood over the engine.
    {
        // Class 7, inset 4 px on each side, with a dark 12 by 14 air box centred at its front.
        const L::Area a = area(7);
        fill_rect(c, a.x + 4, a.y, a.w - 8, a.h, body);
        fill_rect(c, a.x + a.w / 2 - 6, a.y, 12, 14, grey(4));   // the air box
        draw_bevel(c, a.x + 4, a.y, a.w - 8, a.h, light, dark);
    }
    // Rear with the gearbox.
    {
        // Class 10: the gearbox sits 6 px in from each side, with a full-width dark strip along
        // the area's last 14 rows.
        const L::Area a = area(10);
        fill_rect(c, a.x + 6, a.y, a.w - 12, a.h, grey(11));
        fill_rect(c, a.x, a.y + a.h - 14, a.w, 14, grey(8));
        draw_bevel(c, a.x + 6, a.y, a.w - 12, a.h, grey(16), grey(5));
    }
    // Rear wing.
    {
        // Class 12, with plates 5 px wide at both ends.
        const L::Area a = area(12);
        fill_rect(c, a.x, a.y + 6, a.w, a.h - 12, team(9));
        fill_rect(c, a.x, a.y + 6, a.w, 3, team(13));
        fill_rect(c, a.x, a.y, 5, a.h, grey(8));
        fill_rect(c, a.x + a.w - 5, a.y, 5, a.h, grey(8));
    }
    // The hint sits in the panel's bottom 16 px.
    draw_text(c, 4, L::kCarY + 392 - 16, 186, "Click a part of the car", 11, false, grey(24), Align::Centre);
    // The page's own Back button, drawn at the same size and with the same label as
    // production_back_btn's frames.
    blit(c, make_button(L::kLeave2Width, L::kLeave2Height, "Back", false), L::kLeave2X, L::kLeave2Y, false);
}

// A scroll bar's groove: its thumb is a sprite of the screen.
void draw_scroll_groove(Canvas& c, int x, int y, int w, int h) {
    // A 1 px black rim around a dark groove of the bar's size.
    fill_rect(c, x - 1, y - 1, w + 2, h + 2, grey(1));
    fill_rect(c, x, y, w, h, grey(3));
}

// A thumb's picture: as long as its bar, the bar shows its top part.
Canvas make_scroll_thumb(int w, int h) {
    // make_factory_art always builds the thumb at its groove's full size.
    Canvas c = make_canvas(w, h);
    draw_panel(c, 0, 0, w, h, theme_b(30), theme_b(40), theme_b(18), grey(1));
    return c;
}

// What both pages share: the title band, tabs, leave button, panel, totals
// and the engineer's corner.
void draw_order_frame(Canvas& c, int page) {
    // Both pages call this first, then draw their own parts over it.
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(8), theme_a(3));
    fill_rect(c, 0, 0, 640, 40, theme_a(2));
    draw_text(c, 12, 9, 200, "Production orders", 18, true, gold(15), Align::Left, grey(1));
    draw_panel(c, L::kDatePlateX, L::kDatePlateY, L::kDatePlateWidth, L::kDatePlateHeight, grey(3), grey(8), grey(1),
               grey(1));
    // Tab 1 is "New order" and tab 2 "In production". The one matching page is lit in the shades
    // make_lit_tab uses; the other is dim.
    for (int t = 1; t <= 2; ++t) {
        const int x = t == 1 ? L::kTab1X : L::kTab2X;
        const bool on = t == page;
        draw_panel(c, x, L::kTabY, L::kTabWidth, L::kTabHeight, on ? theme_b(30) : theme_b(12),
                   on ? theme_b(40) : theme_b(20), on ? theme_b(18) : theme_b(4), grey(1));
        draw_text(c, x, L::kTabY + 6, L::kTabWidth, t == 1 ? "New order" : "In production", 13, true,
                  on ? grey(31) : grey(22), Align::Centre, grey(2));
    }
    // The leave button shares the tabs' height and row.
    blit(c, make_button(L::kLeaveWidth, L::kTabHeight, "Factory", false), L::kLeaveX, L::kTabY, false);
    draw_car(c);
    draw_panel(c, L::kPanelX, L::kPanelY, L::kPanelWidth, L::kPanelHeight, steel(3), steel(7), steel(1), grey(1));
    // The class title's strip.
    fill_rect(c, L::kPanelX + 4, L::kClassNameY - 4, L::kPanelWidth - 8, 18, steel(6));
    // Totals and the engineer.
    fill_rect(c, L::kPanelX + 4, L::kTotalsY - 8, L::kPanelWidth - 8, 2, steel(8));
    // Three totals rows kTotalsStep apart, each a label and a dark 110 by 15 value well starting 4
    // px left of the value column.
    const char* const totals[3] = {"Total orders:", "Production time:", "Total cost:"};
    for (int i = 0; i < 3; ++i) {
        const int y = L::kTotalsY + i * L::kTotalsStep;
        draw_text(c, L::kLabelX, y - 2, 140, totals[i], 13, true, grey(28), Align::Left);
        fill_rect(c, L::kTotalsValueX - 4, y - 3, 110, 15, grey(2));
    }
    // A panel starting 6 px outside the engineer's corner on the left and top.
    draw_panel(c, L::kEngineerX - 6, L::kEngineerY - 6, 156, 74, steel(5), steel(9), steel(2), grey(1));
    // The site's navigation bar below.
    fill_rect(c, 0, 436, 640, 44, grey(4));
}

// x and y are where the value's text goes; the well starts 4 px to the left and 3 px above, and is
// w wide and 15 tall.
void draw_value_box(Canvas& c, int x, int y, int w) { fill_rect(c, x - 4, y - 3, w, 15, grey(2)); }

// Page 1 of the order screen: the shared frame with "New order" lit, then this page's own controls
// over it.
Canvas make_new_order_page() {
    Canvas c = make_canvas(640, 480);
    draw_order_frame(c, 1);
    // Labels are bold size 13 at the label column, 2 px above y, like the totals.
    auto label = [&](int y, const char* text) { draw_text(c, L::kLabelX, y - 2, 118, text, 13, true, grey(28)); };
    label(L::kDesignY, "Design");
    draw_value_box(c, L::kValueX, L::kDesignY, 164);
    draw_arrow_button(c, L::kArrowX, L::kArrowUpY, L::kArrowWidth, L::kArrowHeight, true);
    draw_arrow_button(c, L::kArrowX, L::kArrowDownY, L::kArrowWidth, L::kArrowHeight, false);
    draw_scroll_groove(c, L::kDesignScrollX, L::kDesignScrollY, L::kDesignScrollWidth, L::kDesignScrollHeight);
    label(L::kGradeY, "Grade");
    // The mark is a dark box with a light rim; its caption starts 18 px to its right.
    fill_rect(c, L::kMarkX, L::kMarkY, L::kMarkSize, L::kMarkSize, grey(2));
    frame_rect(c, L::kMarkX, L::kMarkY, L::kMarkSize, L::kMarkSize, grey(20));
    draw_text(c, L::kMarkX + 18, L::kMarkY - 1, 180, "Individually developed", 12, false, grey(26));
    draw_panel(c, L::kModelX - 4, L::kModelY - 4, L::kModelWidth + 8, L::kModelHeight + 8, grey(4), grey(10),
               grey(1), grey(1));
    blit(c, make_button(L::kSheetButtonWidth, L::kSheetButtonHeight, "Data sheet", false), L::kDesignSheetX,
         L::kDesignSheetY, false);
    draw_text(c, L::kLabelX, L::kResourceY + 2, 180, "Allocation of resources", 13, true, grey(28));
    // The slot from kSlotLeft to kSlotRight is 6 px deep with a 1 px rim. "few" is right-aligned
    // before its left end and "many" follows its right end.
    fill_rect(c, L::kSlotLeft, L::kResourceY + 10, L::kSlotRight - L::kSlotLeft, 6, grey(2));
    frame_rect(c, L::kSlotLeft - 1, L::kResourceY + 9, L::kSlotRight - L::kSlotLeft + 2, 8, grey(12));
    draw_text(c, L::kSlotLeft - 60, L::kResourceY + 20, 56, "few", 11, false, grey(22), Align::Right);
    draw_text(c, L::kSlotRight + 6, L::kResourceY + 20, 60, "many", 11, false, grey(22));
    label(L::kMaterialY + 8, "Material");
    // Five ingots kMaterialStep apart, numbered 1 to 5. The first two are grey, grey(12) and
    // grey(16); the last three are gold, brightening from gold(10) to gold(14).
    for (int m = 0; m < 5; ++m) {
        const int x = L::kMaterialX + m * L::kMaterialStep;
        // An ingot that shines more the better the material.
        draw_panel(c, x, L::kMaterialY, L::kMaterialSize, L::kMaterialSize, m < 2 ? grey(12 + m * 4) : gold(6 + m * 2),
                   m < 2 ? grey(22 + m * 3) : gold(10 + m), m < 2 ? grey(6) : gold(3), grey(1));
        draw_text(c, x, L::kMaterialY + 8, L::kMaterialSize, std::to_string(m + 1), 14, true, grey(31), Align::Centre,
                  grey(1));
    }
    label(L::kQuantityY + 8, "Parts");
    // The dark well for the parts count runs between the minus and plus buttons.
    fill_rect(c, L::kQuantityX, L::kQuantityY, L::kQuantityWidth, L::kSmallButton, grey(2));
    blit(c, make_button(L::kSmallButton, L::kSmallButton, "-", false), L::kMinusX, L::kQuantityY, false);
    blit(c, make_button(L::kSmallButton, L::kSmallButton, "+", false), L::kPlusX, L::kQuantityY, false);
    // The result panel under its caption, which heads its rule.
    draw_text(c, L::kLabelX, L::kResultY - 14, 60, "Result", 11, true, gold(15));
    // The rule starts 50 px right of the label column, after "Result", and ends at kPanelX + 264.
    fill_rect(c, L::kLabelX + 50, L::kResultY - 8, L::kPanelX + 264 - L::kLabelX - 50, 2, steel(8));
    const char* const result[3] = {"Days", "Quality", "Cost"};
    // Rows Days, Quality and Cost, kResultStep apart; only Days and Cost get value wells.
    for (int i = 0; i < 3; ++i) {
        const int y = L::kResultY + i * L::kResultStep;
        label(y, result[i]);
        if (i != 1) draw_value_box(c, L::kValueX, y, 124);
    }
    blit(c, make_button(L::kOrderWidth, L::kOrderHeight, "Place order", false), L::kOrderX, L::kOrderY, false);
    // As on the factory picture, no index 0 remains.
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

Canvas make_order_list_page() {
    Canvas c = make_canvas(640, 480);
    draw_order_frame(c, 2);
    // Column heads over the list; "Days" starts 4 px left of its column.
    const struct {
        int x;
        const char* text;
    } heads[] = {{L::kListNameX, "Design"}, {L::kListQualityX, "Quality"}, {L::kListDaysX - 4, "Days"},
                 {L::kProgressX, "Progress"}};
    for (const auto& h : heads) draw_text(c, h.x, L::kListHeaderY - 2, 90, h.text, 13, true, grey(28));
    // kListRows stripes alternating steel(5) and steel(4). Each starts 3 px above its row's text
    // and is 2 px shorter than the row pitch, so a gap shows between rows.
    for (int r = 0; r < L::kListRows; ++r) {
        const int y = L::kListY + r * L::kListRowHeight;
        fill_rect(c, L::kListRowLeft, y - 3, L::kListRowWidth, L::kListRowHeight - 2, r % 2 ? steel(4) : steel(5));
    }
    blit(c, make_button(L::kSheetButtonWidth, L::kSheetButtonHeight, "Data sheet", false), L::kPartSheetX,
         L::kPartSheetY, false);
    draw_arrow_button(c, L::kListArrowX, L::kListUpY, L::kArrowWidth, L::kArrowHeight, true);
    draw_arrow_button(c, L::kListArrowX, L::kListDownY, L::kArrowWidth, L::kArrowHeight, false);
    draw_scroll_groove(c, L::kOrderScrollX, L::kOrderScrollY, L::kOrderScrollWidth, L::kOrderScrollHeight);
    draw_panel(c, L::kOrderPictureX - 4, L::kOrderPictureY - 4, L::kOrderPictureSize + 8, L::kOrderPictureSize + 8,
               grey(4), grey(10), grey(1), grey(1));
    // The notes fill the space from their column to 8 px before the Cancel button.
    const int notes_width = L::kCancelX - 8 - L::kOrderNotesX;
    // The selected order's mark: the player placed it himself.
    draw_text(c, L::kOrderNotesX, L::kOrderPictureY + 2, notes_width, "Individually developed", 12, false, grey(26));
    fill_rect(c, L::kOrderMarkX, L::kOrderMarkY, L::kMarkSize, L::kMarkSize, grey(2));
    frame_rect(c, L::kOrderMarkX, L::kOrderMarkY, L::kMarkSize, L::kMarkSize, grey(20));
    const char* const notes[2] = {"Cancelling refunds the days", "not yet worked"};
    for (int i = 0; i < 2; ++i)
        draw_text(c, L::kOrderNotesX, L::kOrderMarkY + L::kMarkSize + 4 + 14 * i, notes_width, notes[i],
                  fit_text_size(notes[i], notes_width, 11, false), false, grey(22));
    blit(c, make_button(L::kOrderWidth, L::kOrderHeight, "Cancel order", false), L::kCancelX, L::kCancelY, false);
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

// The production-order screen's controls as sprites over the pages: each
// button up as the page has it and pressed; an arrow button likewise; a
// page tab lit as the page shown has it; the resources' knob.
Canvas make_arrow_frame(bool up, bool pressed) {
    // Up matches the arrow drawn into the pages. Pressed uses the sunken shades of make_button's
    // pressed face and moves the arrow 1 px right and down, in grey(28).
    Canvas c = make_canvas(L::kArrowWidth, L::kArrowHeight);
    if (!pressed) {
        draw_arrow_button(c, 0, 0, L::kArrowWidth, L::kArrowHeight, up);
    } else {
        draw_panel(c, 0, 0, L::kArrowWidth, L::kArrowHeight, theme_b(14), theme_b(6), theme_b(24), grey(1));
        draw_arrow(c, 1, 1, L::kArrowWidth, L::kArrowHeight, up, grey(28));
    }
    return c;
}

// Uses the same shades, text offset and size as the lit tab that draw_order_frame paints for the
// current page.
Canvas make_lit_tab(const char* text) {
    Canvas c = make_canvas(L::kTabWidth, L::kTabHeight);
    draw_panel(c, 0, 0, L::kTabWidth, L::kTabHeight, theme_b(30), theme_b(40), theme_b(18), grey(1));
    draw_text(c, 0, 6, L::kTabWidth, text, 13, true, grey(31), Align::Centre, grey(2));
    return c;
}

// The knob: a steel block with a groove, in the colours the screen painted it.
Canvas make_resource_knob() {
    // Lit 2 px strips run along the top and left, dark ones along the bottom and right, with a
    // dark 2 px groove down the middle stopping 5 px short of each end.
    constexpr uint8_t kFace = 41, kLight = 46, kDark = 34;
    Canvas c = make_canvas(L::kKnobWidth, L::kKnobHeight, kFace);
    fill_rect(c, 0, 0, L::kKnobWidth, 2, kLight);
    fill_rect(c, 0, 0, 2, L::kKnobHeight, kLight);
    fill_rect(c, 0, L::kKnobHeight - 2, L::kKnobWidth, 2, kDark);
    fill_rect(c, L::kKnobWidth - 2, 0, 2, L::kKnobHeight, kDark);
    fill_rect(c, L::kKnobWidth / 2 - 1, 5, 2, L::kKnobHeight - 10, kDark);
    return c;
}

// One entry per two-frame button: w and h give the sprite's size and label its caption.
struct ProductionButton {
    const char* name;
    int w, h;
    const char* label;
};
// Sizes and labels match the buttons drawn into the pages, so the up frames cover them exactly.
constexpr ProductionButton kProductionButtons[] = {
    {"production_order_btn", L::kOrderWidth, L::kOrderHeight, "Place order"},
    {"production_cancel_btn", L::kOrderWidth, L::kOrderHeight, "Cancel order"},
    {"production_leave_btn", L::kLeaveWidth, L::kTabHeight, "Factory"},
    {"production_back_btn", L::kLeave2Width, L::kLeave2Height, "Back"},
    {"production_sheet_btn", L::kSheetButtonWidth, L::kSheetButtonHeight, "Data sheet"},
    {"production_minus_btn", L::kSmallButton, L::kSmallButton, "-"},
    {"production_plus_btn", L::kSmallButton, L::kSmallButton, "+"},
};

// Returns nullptr for names not in the table.
const ProductionButton* find_production_button(const std::string& n) {
    for (const ProductionButton& b : kProductionButtons)
        if (n == b.name) return &b;
    return nullptr;
}

// Returns b unchanged when it fits; otherwise throws with the size and the budget.
writers::Bytes fit(const std::string& name, const writers::Bytes& b, size_t budget) {
    if (b.size() > budget)
        throw std::runtime_error(name + " needs " + std::to_string(b.size()) + " bytes of " + std::to_string(budget));
    return b;
}

}  // namespace factory_art_local

// Must list every name make_factory_art draws, since that function throws on any other.
bool is_factory_art(const std::string& n) {
    return n == "factory_picture" || n == "factory_anim1" || n == "factory_anim2" || n == "factory_orders_btn" ||
           n == "site_back_btn" || n == "e14_picture" || n == "production_page2_picture" ||
           n == "production_design_scroll" || n == "production_order_scroll" || n == "production_arrow_up" ||
           n == "production_arrow_down" || n == "production_tab_new" || n == "production_tab_orders" ||
           n == "production_knob" || factory_art_local::find_production_button(n) != nullptr;
}

writers::Bytes make_factory_art(const CatalogueEntry& e, size_t budget) {
    using namespace factory_art_local;
    const std::string& n = e.name;
    if (n == "factory_picture") return fit(n, encode_picture_entry(make_factory_picture()), budget);
    // e14_picture is the new-order page.
    if (n == "e14_picture") return fit(n, encode_picture_entry(make_new_order_page()), budget);
    if (n == "production_page2_picture") return fit(n, encode_picture_entry(make_order_list_page()), budget);
    // Each thumb is built at its groove's full size.
    if (n == "production_design_scroll")
        return fit(n, raw_set({make_scroll_thumb(L::kDesignScrollWidth, L::kDesignScrollHeight)}), budget);
    if (n == "production_order_scroll")
        return fit(n, raw_set({make_scroll_thumb(L::kOrderScrollWidth, L::kOrderScrollHeight)}), budget);
    if (n == "factory_anim1") return fit(n, raw_set(make_monitor_frames()), budget);
    // The beacon frames are coded, while the monitor frames are raw.
    if (n == "factory_anim2") return fit(n, coded_set(make_beacon_frames()), budget);
    // The hall's two buttons share size and face and differ only in label; frame 2 is pressed.
    if (n == "factory_orders_btn" || n == "site_back_btn") {
        const char* label = n == "site_back_btn" ? "Back" : "Orders";
        return fit(n, raw_set({make_button(L::kButtonWidth, L::kButtonHeight, label, false),
                               make_button(L::kButtonWidth, L::kButtonHeight, label, true)}),
                   budget);
    }
    // Every production button gets its up face and its pressed face.
    if (const ProductionButton* b = find_production_button(n))
        return fit(n, raw_set({make_button(b->w, b->h, b->label, false), make_button(b->w, b->h, b->label, true)}), budget);
    if (n == "production_arrow_up" || n == "production_arrow_down") {
        const bool up = n == "production_arrow_up";
        return fit(n, raw_set({make_arrow_frame(up, false), make_arrow_frame(up, true)}), budget);
    }
    if (n == "production_tab_new") return fit(n, raw_set({make_lit_tab("New order")}), budget);
    if (n == "production_tab_orders") return fit(n, raw_set({make_lit_tab("In production")}), budget);
    if (n == "production_knob") return fit(n, raw_set({make_resource_knob()}), budget);
    throw std::runtime_error("no factory art for " + n);
}
