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

} // namespace

bool is_weekend_art(const std::string& name) {
    return name == "weather_picture" || name == "session_bottom_strip" || name == "weather_trend_arrows";
}

writers::Bytes make_weekend_art(const CatalogueEntry& e, size_t budget) {
    if (e.name == "weather_trend_arrows")
        return coded_set({make_trend_arrow(1), make_trend_arrow(2), make_trend_arrow(3)});
    const Canvas c = e.name == "weather_picture" ? make_weather_picture() : make_bottom_strip();
    writers::Bytes bytes = encode_picture_entry(c);
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
