// The schedule and weather screen: its picture (clock boxes, the weather
// board, four graph boxes framed in their curves' colours with a legend,
// the track's data sheet), the strip that covers the panel bar before the
// first session, and the three trend arrows.
#include <stdexcept>
#include <string>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace {

struct GraphBox {
    int x, y, w, h;
    uint8_t colour;   // the curve's colour, which the box's frame repeats
};
// Air temperature, track temperature, humidity, rain (the screen's places).
const GraphBox kGraphBoxes[4] = {
    {79, 212, 121, 58, 109}, {199, 212, 123, 58, 1}, {79, 324, 121, 61, 76}, {199, 324, 123, 61, 95}};

void label(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t ink, Align align = Align::Left) {
    draw_text(c, x, y, w, text, size, true, ink, align, grey(2));
}

// A legend row: the curve's colour as a swatch and the curve's name.
void legend(Canvas& c, int x, int y, uint8_t colour, const std::string& name) {
    fill_rect(c, x, y + 2, 10, 6, colour);
    frame_rect(c, x, y + 2, 10, 6, grey(2));
    draw_text(c, x + 13, y - 1, 46, name, 9, true, grey(30), Align::Left, grey(2));
}

Canvas make_weather_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(4), theme_a(14));
    // The clocks: time of day left, session time right.
    fill_rect(c, 0, 0, 640, 20, grey(3));
    draw_line(c, 0, 20, 639, 20, steel(8));
    label(c, 8, 3, 80, "Time", 12, gold(13));
    label(c, 400, 3, 80, "Session", 12, gold(13));
    for (int x : {94, 486}) {
        fill_rect(c, x - 4, 2, 71, 15, grey(1));
        frame_rect(c, x - 4, 2, 71, 15, steel(9));
    }
    // The weather board.
    draw_panel(c, 60, 30, 258, 168, steel(4), steel(8), steel(1), grey(2));
    label(c, 60, 36, 258, "Weather", 16, gold(14), Align::Centre);
    fill_rect(c, 96, 64, 100, 100, steel(2));
    frame_rect(c, 96, 64, 100, 100, steel(9));
    for (int k = 0; k < 8; ++k) {
        static const char* const kWinds[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        static const int kDx[8] = {0, 35, 44, 35, 0, -35, -44, -35}, kDy[8] = {-44, -35, 0, 35, 44, 35, 0, -35};
        label(c, 146 + kDx[k] - 8, 114 + kDy[k] - 5, 16, kWinds[k], 8, steel(13), Align::Centre);
    }
    label(c, 206, 78, 110, "Sky", 11, gold(12));
    label(c, 206, 140, 110, "Wind", 11, gold(12));
    for (int y : {90, 152}) fill_rect(c, 260, y - 2, 56, 13, grey(3));
    // The graphs, each framed in its curve's colour, over a light ground.
    draw_panel(c, 60, 200, 276, 194, steel(4), steel(8), steel(1), grey(2));
    for (const GraphBox& g : kGraphBoxes) {
        fill_rect(c, g.x, g.y, g.w, g.h, grey(28));
        for (int y = g.y + g.h / 4; y < g.y + g.h; y += g.h / 4) draw_line(c, g.x + 1, y, g.x + g.w - 2, y, grey(24));
        frame_rect(c, g.x, g.y, g.w, g.h, g.colour);
        frame_rect(c, g.x - 1, g.y - 1, g.w + 2, g.h + 2, grey(2));
    }
    label(c, 60, 201, 276, "Today", 10, gold(13), Align::Centre);
    // The legend between the two rows of graphs: names left of the values.
    legend(c, 82, 274, kGraphBoxes[0].colour, "Air");
    legend(c, 82, 314, kGraphBoxes[1].colour, "Track");
    legend(c, 203, 274, kGraphBoxes[2].colour, "Humidity");
    legend(c, 203, 314, kGraphBoxes[3].colour, "Rain");
    label(c, 160, 286, 100, "trend", 8, steel(12));
    // The track's data sheet: the map on top, the facts below.
    draw_panel(c, 320, 28, 256, 372, grey(27), grey(31), grey(18), grey(2));
    fill_rect(c, 325, 34, 252, 167, grey(24));
    draw_line(c, 326, 212, 570, 212, grey(18));
    // The bottom: the place of the weekend panel bar.
    fill_gradient_v(c, 0, 404, 640, 76, grey(4), grey(2));
    draw_line(c, 0, 404, 639, 404, steel(8));
    return c;
}

// The strip before the first session: no pixel of colour 0, labels beside
// the session's name and time.
Canvas make_bottom_strip() {
    Canvas c = make_canvas(640, 480);
    Canvas strip = make_canvas(640, 66, grey(3));
    fill_gradient_v(strip, 0, 0, 640, 66, theme_a(10), theme_a(3));
    draw_line(strip, 0, 0, 639, 0, gold(10));
    fill_rect(strip, 288, 9, 190, 16, grey(2));
    fill_rect(strip, 288, 35, 190, 16, grey(2));
    draw_text(strip, 120, 10, 160, "Next session :", 13, true, gold(14), Align::Right, grey(2));
    draw_text(strip, 120, 36, 160, "Time :", 13, true, gold(14), Align::Right, grey(2));
    draw_text(strip, 490, 22, 140, "Click to go on", 11, false, grey(28), Align::Left, grey(2));
    for (auto& p : strip.pixels)
        if (p == 0) p = grey(1);
    blit(c, strip, 0, 414, false);
    return c;
}

// Frame 1 rising (red, up), 2 steady (grey, right), 3 falling (blue, down).
Canvas make_trend_arrow(int frame) {
    Canvas c = make_canvas(13, 12);
    const uint8_t ink = frame == 1 ? red(12) : frame == 2 ? grey(24) : steel(12);
    for (int i = 0; i < 6; ++i) {
        if (frame == 1) {
            draw_line(c, 6 - i, i, 6 + i, i, ink);
        } else if (frame == 3) {
            draw_line(c, 6 - i, 11 - i, 6 + i, 11 - i, ink);
        } else {
            draw_line(c, 7 + i, 6 - (5 - i), 7 + i, 6 + (5 - i), ink);
        }
    }
    if (frame == 1) fill_rect(c, 4, 6, 5, 6, ink);
    else if (frame == 3) fill_rect(c, 4, 0, 5, 6, ink);
    else fill_rect(c, 0, 4, 7, 5, ink);
    return c;
}


// The team's pit garage, seen from the back wall: the weather board, the
// clocks and the timing monitor on the wall, tyre stacks and the tool board,
// two race cars and the spare car on the floor, the information buttons and
// the exit door; the bottom is the place of the weekend panel bar.
void fill_disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r) put_pixel(c, cx + dx, cy + dy, colour);
}

void draw_wheel(Canvas& c, int cx, int cy, int r) {
    fill_disc(c, cx, cy, r, grey(2));
    fill_disc(c, cx, cy, r * 5 / 8, grey(6));
    fill_disc(c, cx, cy, r / 3, steel(10));
}

// A single-seater from the side, nose to the left, w pixels long.
void draw_side_car(Canvas& c, int x, int y, int w, uint8_t body, uint8_t trim) {
    const int h = w * 34 / 100;   // wheel top to ground
    const int r = w / 9;
    const int ground = y + h;
    // Floor and sidepod.
    fill_rect(c, x + w / 8, ground - r - 6, w * 3 / 4, r + 2, grey(4));
    fill_rect(c, x + w / 5, ground - r - h / 3, w * 3 / 5, h / 3, body);
    // Nose: a wedge narrowing to the front.
    for (int i = 0; i < w / 4; ++i) {
        const int top = ground - r - h / 3 + (h / 3) * (w / 4 - i) / (w / 4) / 2 + h / 8;
        draw_line(c, x + w / 5 - i, top, x + w / 5 - i, ground - r - 2, body);
    }
    // Engine cover rising to the air box, cockpit and helmet.
    for (int i = 0; i < w / 3; ++i) {
        const int top = ground - r - h / 3 - (h / 4) * i / (w / 3);
        draw_line(c, x + w / 3 + i, top, x + w / 3 + i, ground - r - h / 3, body);
    }
    fill_rect(c, x + w * 2 / 5 - 2, ground - r - h / 3 - 7, w / 10, 7, grey(2));
    fill_disc(c, x + w * 2 / 5 + w / 20, ground - r - h / 3 - 8, w / 28 + 2, trim);
    draw_line(c, x + w / 5, ground - r - h / 3 + 3, x + w * 4 / 5, ground - r - h / 3 + 3, trim);
    // Wings: front low, rear high on its pillar.
    fill_rect(c, x - w / 12, ground - 7, w / 5, 4, trim);
    fill_rect(c, x + w * 7 / 8, ground - r - h * 3 / 4, 3, h * 3 / 4 - r, grey(4));
    fill_rect(c, x + w * 13 / 16, ground - r - h * 3 / 4 - 6, w / 6, 7, trim);
    frame_rect(c, x + w * 13 / 16, ground - r - h * 3 / 4 - 6, w / 6, 7, grey(2));
    // Wheels.
    draw_wheel(c, x + w / 7, ground - r, r);
    draw_wheel(c, x + w * 5 / 6, ground - r, r + 2);
}

void draw_tyre_stack(Canvas& c, int x, int ground, int tyres) {
    for (int k = 0; k < tyres; ++k) {
        const int y = ground - (k + 1) * 14;
        fill_rect(c, x, y, 46, 13, grey(3));
        draw_line(c, x + 2, y + 3, x + 43, y + 3, grey(7));
        draw_line(c, x + 2, y + 9, x + 43, y + 9, grey(7));
        fill_rect(c, x + 18, y + 1, 10, 11, steel(9));
    }
}

// A drawn push button with its label.
void draw_button(Canvas& c, int x, int y, int w, int h, const std::string& text) {
    draw_panel(c, x, y, w, h, steel(6), steel(11), steel(1), grey(1));
    draw_text(c, x, y + (h - 12) / 2, w, text, 11, true, gold(14), Align::Centre, grey(2));
}

Canvas make_garage_picture() {
    Canvas c = make_canvas(640, 480);
    // Back wall: corrugated panels, the garage's opening to the pit lane
    // as a lit strip at the top.
    fill_gradient_v(c, 0, 0, 640, 206, steel(3), steel(6));
    for (int x = 0; x < 640; x += 8) draw_line(c, x, 22, x, 205, steel(2));
    fill_gradient_v(c, 0, 0, 640, 20, grey(26), grey(18));
    draw_line(c, 0, 20, 639, 20, grey(2));
    // Floor: polished concrete with the painted box lines.
    fill_gradient_v(c, 0, 206, 640, 200, grey(12), grey(7));
    draw_line(c, 0, 206, 639, 206, grey(3));
    for (int x : {8, 222, 380, 632}) draw_line(c, x, 300, x - (x - 320) / 6, 404, gold(12));
    draw_line(c, 0, 320, 639, 320, grey(10));
    // The weather board.
    draw_panel(c, 12, 28, 176, 150, steel(4), steel(9), steel(1), grey(1));
    label(c, 12, 31, 176, "Weather", 13, gold(14), Align::Centre);
    const char* const kWeather[4] = {"Air", "Track", "Humidity", "Track"};
    for (int k = 0; k < 4; ++k) {
        const int bx = k % 2 == 0 ? 20 : 98, by = k < 2 ? 52 : 101;
        label(c, bx, by, 72, k == 3 ? "Surface" : kWeather[k == 1 ? 2 : k == 2 ? 1 : k], 9, steel(13));
        fill_rect(c, bx, by + 15, 76, 15, grey(1));
        frame_rect(c, bx, by + 15, 76, 15, steel(9));
    }
    fill_rect(c, 20, 150, 160, 20, grey(1));
    frame_rect(c, 20, 150, 160, 20, steel(9));
    // The title board with the date and the two clocks.
    draw_panel(c, 196, 28, 196, 84, grey(5), grey(12), grey(1), grey(1));
    fill_rect(c, 204, 34, 180, 18, grey(1));
    label(c, 204, 58, 60, "Date", 9, steel(13));
    label(c, 204, 74, 60, "Time", 9, steel(13));
    label(c, 204, 90, 60, "Session", 9, steel(13));
    for (int y : {57, 73, 89}) {
        fill_rect(c, 272, y, 110, 14, grey(1));
        frame_rect(c, 272, y, 110, 14, steel(8));
    }
    // The timing monitor on its arm.
    fill_rect(c, 508, 20, 6, 10, grey(4));
    draw_panel(c, 400, 28, 232, 176, grey(4), grey(9), grey(1), grey(1));
    fill_rect(c, 406, 48, 220, 150, grey(1));
    label(c, 400, 31, 232, "Timing", 11, gold(14), Align::Centre);
    // Tool board and tyre stacks between the boards.
    fill_rect(c, 200, 120, 190, 80, gold(3));
    frame_rect(c, 200, 120, 190, 80, grey(2));
    for (int k = 0; k < 9; ++k) {
        const int x = 210 + k * 20;
        draw_line(c, x, 128, x, 128 + 20 + (k % 3) * 8, steel(12));
        fill_rect(c, x - 2, 126, 5, 5, steel(12));
    }
    fill_rect(c, 212, 176, 164, 16, red(8));
    draw_tyre_stack(c, 150, 206, 2);
    draw_tyre_stack(c, 346, 206, 2);
    // Cars: car 1 at the left, the spare car behind in the middle, car 2 at the right.
    draw_side_car(c, 44, 244, 196, team(9), team(13));
    draw_side_car(c, 250, 226, 130, grey(16), team(11));
    draw_side_car(c, 404, 244, 196, team(9), team(13));
    label(c, 44, 324, 196, "Car 1", 11, grey(30), Align::Centre);
    label(c, 246, 300, 130, "Spare car", 10, grey(28), Align::Centre);
    label(c, 404, 324, 196, "Car 2", 11, grey(30), Align::Centre);
    // The speed bar's labels (the groove is the screen's).
    label(c, 96, 343, 58, "Speed", 11, gold(14));
    // Information buttons and the exit door.
    draw_button(c, 12, 368, 104, 30, "Race info");
    draw_button(c, 122, 368, 104, 30, "Schedule");
    draw_button(c, 232, 368, 104, 30, "3D garage");
    draw_button(c, 342, 368, 104, 30, "Timing");
    draw_panel(c, 540, 340, 88, 60, grey(7), grey(14), grey(2), grey(1));
    fill_rect(c, 552, 348, 64, 44, red(7));
    frame_rect(c, 552, 348, 64, 44, grey(2));
    fill_rect(c, 604, 368, 6, 4, gold(14));
    label(c, 552, 362, 50, "Exit", 12, grey(31), Align::Centre);
    // The place of the weekend panel bar.
    fill_gradient_v(c, 0, 406, 640, 74, grey(4), grey(2));
    draw_line(c, 0, 406, 639, 406, steel(8));
    return c;
}

} // namespace

bool is_weekend_art(const std::string& name) {
    return name == "weather_picture" || name == "session_bottom_strip" || name == "weather_trend_arrows" ||
           name == "garage_picture";
}

writers::Bytes make_weekend_art(const CatalogueEntry& e, size_t budget) {
    if (e.name == "weather_trend_arrows")
        return coded_set({make_trend_arrow(1), make_trend_arrow(2), make_trend_arrow(3)});
    const Canvas c = e.name == "weather_picture"  ? make_weather_picture()
                     : e.name == "garage_picture" ? make_garage_picture()
                                                  : make_bottom_strip();
    writers::Bytes bytes = encode_picture_entry(c);
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
