// The schedule and weather screen: its picture (clock boxes, the weather
// board, four graph boxes framed in their curves' colours and titled, the
// read-outs' legend, the track's data sheet), the strip that covers the
// panel bar before the first session, and the three trend arrows.
#include <cmath>
#include <stdexcept>
#include <string>

#include "race/schedule_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "race/garage_session_layout.h"
#include "race/inspection_layout.h"
#include "race/weekend_overview_layout.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace weekend_art_local {

struct GraphBox {
    int x, y, w, h;
    uint8_t colour;   // the curve's colour, which the box's frame repeats
};
// Air temperature, track temperature, humidity, rain (the screen's places).
namespace SL = schedule_layout;
const GraphBox kGraphBoxes[4] = {{SL::kGraphs[0].x, SL::kGraphs[0].y, SL::kGraphs[0].w, SL::kGraphs[0].h, 109},
                                 {SL::kGraphs[1].x, SL::kGraphs[1].y, SL::kGraphs[1].w, SL::kGraphs[1].h, 1},
                                 {SL::kGraphs[2].x, SL::kGraphs[2].y, SL::kGraphs[2].w, SL::kGraphs[2].h, 76},
                                 {SL::kGraphs[3].x, SL::kGraphs[3].y, SL::kGraphs[3].w, SL::kGraphs[3].h, 95}};
void panel(Canvas& c, const SL::Box& b, uint8_t face, uint8_t light, uint8_t shade) {
    draw_panel(c, b.x, b.y, b.w, b.h, face, light, shade, grey(2));
}

// A label within its width: smaller where the size given would not fit.
void label(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t ink, Align align = Align::Left) {
    draw_text(c, x, y, w, text, fit_text_size(text, w, size, true), true, ink, align, grey(2));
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
    for (int x : SL::kClockX) {
        fill_rect(c, x - 4, 2, 71, 15, grey(1));
        frame_rect(c, x - 4, 2, 71, 15, steel(9));
    }
    // The weather board.
    panel(c, SL::kWeatherBoard, steel(4), steel(8), steel(1));
    label(c, SL::kWeatherBoard.x, 36, SL::kWeatherBoard.w, "Weather", 16, gold(14), Align::Centre);
    fill_rect(c, 96, 64, 100, 100, steel(2));
    frame_rect(c, 96, 64, 100, 100, steel(9));
    for (int k = 0; k < 8; ++k) {
        static const char* const kWinds[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        static const int kDx[8] = {0, 35, 44, 35, 0, -35, -44, -35}, kDy[8] = {-44, -35, 0, 35, 44, 35, 0, -35};
        label(c, SL::kCompassX + kDx[k] - 8, SL::kCompassY + kDy[k] - 5, 16, kWinds[k], 8, steel(13), Align::Centre);
    }
    label(c, 206, 78, 110, "Wind", 11, gold(12));
    label(c, 206, 140, 110, "From", 11, gold(12));
    for (int y : {90, 152}) fill_rect(c, 260, y - 2, 56, 13, grey(3));
    // The graphs, each framed in its curve's colour, over a light ground.
    panel(c, SL::kGraphBoard, steel(4), steel(8), steel(1));
    // Along each box's top a band names what it draws, with the curve's
    // colour as a swatch; the grid is the curve's area below it.
    for (int k = 0; k < 4; ++k) {
        const GraphBox& g = kGraphBoxes[k];
        fill_rect(c, g.x, g.y, g.w, g.h, grey(28));
        const int band = SL::kGraphTitleH, plot = g.y + band + 1, plot_h = g.h - band - 2;
        for (int q = 1; q < 4; ++q) {
            const int y = plot + plot_h * q / 4;
            draw_line(c, g.x + 1, y, g.x + g.w - 2, y, grey(24));
        }
        fill_rect(c, g.x + 1, g.y + 1, g.w - 2, band - 1, grey(22));
        draw_line(c, g.x + 1, g.y + band, g.x + g.w - 2, g.y + band, grey(12));
        fill_rect(c, g.x + 4, g.y + 3, 8, 6, g.colour);
        frame_rect(c, g.x + 4, g.y + 3, 8, 6, grey(2));
        const int text_w = g.w - 20;
        draw_text(c, g.x + 16, g.y + 1, text_w, SL::kGraphTitles[k], fit_text_size(SL::kGraphTitles[k], text_w, 9, true),
                  true, grey(3));
        frame_rect(c, g.x, g.y, g.w, g.h, g.colour);
        frame_rect(c, g.x - 1, g.y - 1, g.w + 2, g.h + 2, grey(2));
    }
    label(c, SL::kGraphBoard.x, 201, SL::kGraphBoard.w, "Today", 10, gold(13), Align::Centre);
    // The legend between the two rows of graphs: names left of the values.
    legend(c, 82, 274, kGraphBoxes[0].colour, "Air");
    legend(c, 82, 314, kGraphBoxes[1].colour, "Track");
    legend(c, 203, 274, kGraphBoxes[2].colour, "Humidity");
    legend(c, 203, 314, kGraphBoxes[3].colour, "Rain");
    label(c, 160, 286, 100, "trend", 8, steel(12));
    // The track's data sheet: the map on top, the facts below.
    panel(c, SL::kTrackSheet, grey(27), grey(31), grey(18));
    fill_rect(c, SL::kMapX - 1, SL::kMapY - 1, SL::kMapWidth + 2, SL::kMapHeight + 2, grey(24));
    draw_line(c, SL::kSheetNameX, SL::kSheetRuleY, SL::kSheetNameX + SL::kSheetNameWidth - 1, SL::kSheetRuleY, grey(18));
    // The bottom: the place of the weekend panel bar.
    fill_gradient_v(c, 0, 404, 640, 76, grey(4), grey(2));
    draw_line(c, 0, 404, 639, 404, steel(8));
    return c;
}

// The strip the schedule and the timing monitor show in the panel bar's
// place while no session runs: no pixel of colour 0, labels beside the
// session's name and time (the next session on the schedule, the last one
// on the monitor) and the way on, which holds on both screens.
Canvas make_bottom_strip() {
    Canvas c = make_canvas(640, 480);
    Canvas strip = make_canvas(640, 66, grey(3));
    fill_gradient_v(strip, 0, 0, 640, 66, theme_a(10), theme_a(3));
    draw_line(strip, 0, 0, 639, 0, gold(10));
    for (int k = 0; k < 2; ++k) {
        fill_rect(strip, SL::kStripTextX - 5, SL::kStripTextY[k] - SL::kStripTop - 4, 190, 16, grey(2));
        draw_text(strip, SL::kStripLabelX, SL::kStripLabelRow[k], SL::kStripLabelWidth,
                  k == 0 ? SL::kStripNameLabel : SL::kStripTimeLabel, SL::kStripLabelSize, true, gold(14), Align::Right,
                  grey(2));
    }
    draw_text(strip, SL::kStripWayOnX, SL::kStripWayOnRow, SL::kStripWayOnWidth, SL::kStripWayOn, SL::kStripWayOnSize,
              false, grey(28), Align::Left, grey(2));
    for (auto& p : strip.pixels)
        if (p == 0) p = grey(1);
    blit(c, strip, 0, SL::kStripTop, false);
    return c;
}

// Frame 1 rising (red, up), 2 steady (grey, right), 3 falling (blue, down).
// The wind's axis across the compass: a line through the middle along
// (dx, dy) with a head at each end.
Canvas make_wind_arrow(int w, int h, int dx, int dy) {
    Canvas c = make_canvas(w, h);
    const double len = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const int reach = (dx != 0 ? w : h) / 2 - 2;
    const int cx = w / 2, cy = h / 2;
    const int x1 = cx - dx * reach, y1 = cy - dy * reach, x2 = cx + dx * reach, y2 = cy + dy * reach;
    draw_line(c, x1, y1, x2, y2, gold(14));
    draw_line(c, x1 + (dy != 0), y1 + (dy == 0), x2 + (dy != 0), y2 + (dy == 0), gold(11));
    for (int end = 0; end < 2; ++end) {
        const int ex = end ? x2 : x1, ey = end ? y2 : y1;
        const double back = end ? -1.0 : 1.0;
        for (int side : {-1, 1}) {
            const int hx = static_cast<int>(std::lround(ex + back * ux * 6 + side * nx * 4));
            const int hy = static_cast<int>(std::lround(ey + back * uy * 6 + side * ny * 4));
            draw_line(c, ex, ey, hx, hy, red(13));
        }
    }
    return c;
}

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

void draw_tyre_stack(Canvas& c, int x, int ground, int tyres) {
    for (int k = 0; k < tyres; ++k) {
        const int y = ground - (k + 1) * 14;
        fill_rect(c, x, y, 46, 13, grey(3));
        draw_line(c, x + 2, y + 3, x + 43, y + 3, grey(7));
        draw_line(c, x + 2, y + 9, x + 43, y + 9, grey(7));
        fill_rect(c, x + 18, y + 1, 10, 11, steel(9));
    }
}

// A car of the garage's boxes (0 a race car, 1 the spare car): the team's
// car from the side, standing on the floor of its place and cut to its
// picture's place; all pictures of the set share the race car's size.
Canvas make_garage_car(int kind) {
    using namespace garage_layout;
    const Rect& r = kCarPictures[kind == 0 ? 0 : 2];
    constexpr int kFloorGap = 4;   // the wheels' foot above the picture's bottom
    const CarPlace place = fit_car_side(r.w - 4, r.h - kFloorGap);
    Canvas full = make_canvas(kCarPictures[0].w, kCarPictures[0].h);
    blit(full, render_car_side(place, kCarStages - 1), (r.w - place.width) / 2, r.h - kFloorGap - place.height, true);
    return full;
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
    using namespace garage_layout;
    // The weather board.
    const Rect& wb = kWeatherBoard;
    draw_panel(c, wb.x, wb.y, wb.w, wb.h, steel(4), steel(9), steel(1), grey(1));
    label(c, wb.x, wb.y + 3, wb.w, "Weather", 13, gold(14), Align::Centre);
    const char* const kWeather[4] = {"Air", "Humidity", "Track", "Surface"};
    for (int k = 0; k < 4; ++k) {
        const int bx = kReadOutX[k % 2], by = kReadOutY[k / 2];
        label(c, bx, by, kReadOutW - 4, kWeather[k], 9, steel(13));
        fill_rect(c, bx, by + 15, kReadOutW, 15, grey(1));
        frame_rect(c, bx, by + 15, kReadOutW, 15, steel(9));
    }
    for (const Rect& w : kWeatherCurves) {
        fill_rect(c, w.x, w.y, w.w, w.h, grey(2));
        draw_line(c, w.x, w.y + w.h - 1, w.x + w.w - 1, w.y + w.h - 1, grey(6));
    }
    fill_rect(c, kSkyWell.x, kSkyWell.y, kSkyWell.w, kSkyWell.h, grey(1));
    frame_rect(c, kSkyWell.x, kSkyWell.y, kSkyWell.w, kSkyWell.h, steel(9));
    // The title board with the date and the two clocks.
    const Rect& tb = kTitleBoard;
    draw_panel(c, tb.x, tb.y, tb.w, tb.h, grey(5), grey(12), grey(1), grey(1));
    fill_rect(c, kTitleWell.x, kTitleWell.y, kTitleWell.w, kTitleWell.h, grey(1));
    const char* const kClocks[3] = {"Date", "Time", "Session"};
    for (int k = 0; k < 3; ++k) {
        label(c, kClockWellX[k], kClockLabelY, kClockWellW, kClocks[k], 9, steel(13));
        fill_rect(c, kClockWellX[k], kClockWellY, kClockWellW, kClockWellH, grey(1));
        frame_rect(c, kClockWellX[k], kClockWellY, kClockWellW, kClockWellH, steel(8));
    }
    // The timing monitor on its arm under the title board.
    const Rect& tm = kTimingBoard;
    fill_rect(c, tm.x + tm.w / 2 - 3, tm.y - 4, 6, 4, grey(4));
    draw_panel(c, tm.x, tm.y, tm.w, tm.h, grey(4), grey(9), grey(1), grey(1));
    fill_rect(c, kTimingWell.x, kTimingWell.y, kTimingWell.w, kTimingWell.h, grey(1));
    label(c, tm.x, tm.y + 2, tm.w, "Timing", 11, gold(14), Align::Centre);
    // The track monitor on its arm: the map's well and the dots' legend.
    const Rect& tr = kTrackBoard;
    fill_rect(c, tr.x + tr.w / 2 - 3, 20, 6, tr.y - 20, grey(4));
    draw_panel(c, tr.x, tr.y, tr.w, tr.h, grey(4), grey(9), grey(1), grey(1));
    label(c, tr.x, tr.y + 3, tr.w, "Track", 11, gold(14), Align::Centre);
    fill_rect(c, kMapWell.x, kMapWell.y, kMapWell.w, kMapWell.h, grey(1));
    frame_rect(c, kMapWell.x, kMapWell.y, kMapWell.w, kMapWell.h, steel(7));
    // The map shows the player's cars, each a badge with its start number.
    fill_rect(c, tr.x + 36, kLegendY + 1, 11, 9, red(11));
    frame_rect(c, tr.x + 36, kLegendY + 1, 11, 9, grey(2));
    label(c, tr.x + 52, kLegendY, 80, "Your cars", 9, grey(26));
    fill_rect(c, tr.x + 8, kLegendY + 20, tr.w - 16, 16, grey(2));
    label(c, tr.x + 8, kLegendY + 22, tr.w - 16, "Pit lane", 9, steel(12), Align::Centre);
    // A tyre stack under the weather board.
    draw_tyre_stack(c, 140, 206, 2);
    // The boxes' names on the floor: car 1 at the left, the spare car behind
    // in the middle, car 2 at the right (the cars are pictures of their own).
    label(c, 44, 324, 196, "Car 1", 11, grey(30), Align::Centre);
    label(c, 246, 300, 130, "Spare car", 10, grey(28), Align::Centre);
    label(c, 404, 324, 196, "Car 2", 11, grey(30), Align::Centre);
    // The speed slider's groove; its knob is the screen's.
    draw_speed_groove(c, kSpeedKnobRow);
    label(c, 96, kSpeedKnobRow + 7, 58, "Speed", 11, gold(14));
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


// --- the weekend overview ----------------------------------------------------

// A well for a read-out or a list.
void well(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(2));
    frame_rect(c, x, y, w, h, steel(8));
}

// The schedule board of the weekend: weather, standings and track panels on
// top, the six sessions by day with their markers, skip switches and start
// buttons, the bays of the four buttons, and the hub's bar below.
Canvas make_overview_picture() {
    using namespace overview_layout;
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 430, theme_a(6), theme_a(16));
    // The wall's panels behind the board.
    for (int x = 0; x < 640; x += 80) draw_line(c, x, 0, x, 429, theme_a(4));
    label(c, 104, 12, 300, "Race weekend", 20, gold(14));
    label(c, 380, 22, 56, "Date", 11, steel(14), Align::Right);
    well(c, kDateX - 4, kDateY - 3, 94, 15);
    // Three panels on top.
    const char* const kHeads[3] = {"Weather", "Standings", "Track"};
    for (int p = 0; p < 3; ++p) {
        const Box& b = kPanels[p];
        draw_panel(c, b.x1 - 3, b.y1 - 16, b.x2 - b.x1 + 7, b.y2 - b.y1 + 18, steel(4), steel(9), steel(1), grey(1));
        label(c, b.x1, b.y1 - 14, b.x2 - b.x1 + 1, kHeads[p], 10, gold(14), Align::Centre);
    }
    // Weather: air and track temperature left, humidity and surface right.
    fill_rect(c, kPanels[0].x1, kPanels[0].y1, 128, 93, steel(3));
    const struct {
        int x, y;
        const char* name;
    } kReadOuts[4] = {{kAirX, kAirY, "Air"}, {kAirX, kTrackTempY, "Track"}, {kHumidityX, kAirY, "Humidity"},
                      {kHumidityX, kTrackTempY, "Surface"}};
    for (const auto& r : kReadOuts) {
        label(c, r.x - 4, r.y - 16, 56, r.name, 9, steel(14));
        well(c, r.x - 4, r.y - 3, r.x == kAirX ? 58 : 50, 15);
    }
    // Standings: a dark list with its scroll bar's groove.
    well(c, kPanels[1].x1, kPanels[1].y1, 128, 93);
    fill_rect(c, kScrollX + 2, kScrollBarY, 9, 66, grey(4));
    frame_rect(c, kScrollX + 2, kScrollBarY, 9, 66, steel(7));
    // Track: the picture's frame.
    well(c, kTrackPictureX - 1, kTrackPictureY - 1, 126, 92);
    // The sessions by day.
    draw_panel(c, kBoardX1, kBoardY1, kBoardX2 - kBoardX1 + 1, kBoardY2 - kBoardY1 + 1, grey(6), grey(12), grey(2),
               grey(1));
    label(c, kRowNameX, kBoardY1, 90, "Session", 8, gold(13));
    label(c, kRowTimeX, kBoardY1, 90, "Start", 8, gold(13));
    label(c, kToggleX - 6, kBoardY1, 44, "Skip", 8, gold(13), Align::Centre);
    label(c, kStartX, kBoardY1, kStartW, "Go", 8, gold(13), Align::Centre);
    const char* const kNames[7] = {"", "1st training", "2nd training", "3rd training", "Qualifying", "Warm-up", "Race"};
    const char* const kDays[3] = {"Day 1", "Day 2", "Race day"};
    for (int d = 0; d < 3; ++d) {
        const int top = kRowY[2 * d + 1] - 3, bottom = kRowY[2 * d + 2] + kRowHeight + 2;
        fill_rect(c, kBoardX1 + 6, top, kBoardX2 - kBoardX1 - 11, bottom - top, d % 2 == 0 ? grey(4) : grey(5));
        fill_rect(c, kBoardX1 + 6, top, 46, bottom - top, theme_b(10 + 6 * d));
        label(c, kBoardX1 + 6, (top + bottom) / 2 - 6, 46, kDays[d], 9, grey(31), Align::Centre);
    }
    for (int s = 1; s <= 6; ++s) {
        draw_line(c, kRowNameX - 4, kRowY[s] + kRowHeight, kBoardX2 - 8, kRowY[s] + kRowHeight, grey(3));
        label(c, kRowNameX, kRowY[s] + 8, 100, kNames[s], 12, grey(30));
        well(c, kRowTimeX - 3, kRowY[s] + 8, 104, 15);
        // The marker's place: a dark slot the current session's flag fills.
        // Qualified: a batch may bring the team setup's global kMarkerX.
        fill_rect(c, overview_layout::kMarkerX, kRowY[s] + kMarkerDy, 24, 22, grey(3));
    }
    // The bays of the bottom buttons and the hub's bar.
    fill_gradient_v(c, 0, 392, 640, 38, grey(7), grey(4));
    draw_line(c, 0, 392, 639, 392, steel(8));
    for (int k = 0; k < 4; ++k) frame_rect(c, kBottomX[k] - 2, kBottomY - 2, kBottomW[k] + 4, kBottomH + 4, grey(1));
    fill_gradient_v(c, 0, 430, 640, 50, grey(5), grey(2));
    draw_line(c, 0, 430, 639, 430, grey(9));
    return c;
}

// A button's face, raised (frame 1) or pressed (frame 2).
Canvas make_overview_button(int w, int h, const std::string& text, bool pressed, uint8_t face) {
    Canvas b = make_canvas(w, h);
    if (pressed) draw_panel(b, 0, 0, w, h, face, steel(2), steel(12), grey(1));
    else draw_panel(b, 0, 0, w, h, face, steel(12), steel(2), grey(1));
    const int size = fit_text_size(text, w - 6, 11, true);
    // Pressed reads as sunk in: a locked overview shows its buttons so.
    draw_text(b, pressed ? 1 : 0, (h - text_line_height(size, true)) / 2 + (pressed ? 1 : 0), w, text, size, true,
              pressed ? gold(10) : gold(14), Align::Centre, grey(2));
    for (auto& p : b.pixels)
        if (p == 0) p = grey(1);
    return b;
}

// The skip switch: a lamp and a lever; frame 1 takes part (green, up),
// frame 2 sits the session out (red, down, "SKIP").
Canvas make_skip_switch(bool skip) {
    Canvas b = make_canvas(30, 30);
    draw_panel(b, 0, 0, 30, 30, grey(8), grey(16), grey(3), grey(1));
    fill_rect(b, 12, 4, 6, 22, grey(2));
    const int knob = skip ? 16 : 4;
    fill_rect(b, 9, knob, 12, 10, skip ? red(11) : green(11));
    frame_rect(b, 9, knob, 12, 10, grey(1));
    draw_text(b, 0, skip ? 3 : 17, 30, skip ? "SKIP" : "RUN", 8, true, grey(31), Align::Centre, grey(1));
    return b;
}

Canvas make_scroll_arrow(int w, int h, bool up, bool pressed) {
    Canvas b = make_canvas(w, h);
    draw_panel(b, 0, 0, w, h, steel(pressed ? 4 : 6), steel(pressed ? 2 : 11), steel(pressed ? 11 : 2), grey(1));
    for (int i = 0; i < 4; ++i) {
        const int y = up ? h / 2 - 2 + i : h / 2 + 1 - i;
        draw_line(b, w / 2 - i, y, w / 2 + i, y, gold(14));
    }
    return b;
}

// The current session's flag: a chequered flag on its pole.
Canvas make_session_marker() {
    Canvas b = make_canvas(24, 22);
    fill_rect(b, 2, 1, 2, 20, grey(24));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) fill_rect(b, 4 + x * 4, 2 + y * 4, 4, 4, (x + y) % 2 ? grey(2) : grey(31));
    frame_rect(b, 4, 2, 16, 12, grey(1));
    return b;
}

// The scroll bar's thumb picture: a ribbed knob as tall as the bar.
Canvas make_overview_scroll_thumb() {
    Canvas b = make_canvas(7, 66, steel(9));
    draw_bevel(b, 0, 0, 7, 66, steel(13), steel(4), 1);
    for (int y = 4; y < 66; y += 3) draw_line(b, 2, y, 4, y, steel(5));
    return b;
}

// The results board: the track's plan at the left edge under the title,
// two columns of twelve places, each a frame for the place's three lines.
Canvas make_results_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, grey(3), grey(6));
    fill_gradient_v(c, 0, 0, 152, 480, steel(3), steel(5));
    draw_line(c, 152, 0, 152, 479, steel(9));
    label(c, 0, 20, 152, "Results", 20, gold(14), Align::Centre);
    fill_rect(c, 0, 150, 150, 180, steel(2));
    frame_rect(c, 0, 149, 151, 182, steel(8));
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 12; ++row) {
            const int x = column == 0 ? 156 : 428, y = 36 * row + (column == 0 ? 9 : 15);
            const int place = 2 * row + column + 1;
            fill_rect(c, x, y, 266, 34, place <= 3 ? gold(4) : place <= 6 ? steel(4) : grey(5));
            frame_rect(c, x, y, 266, 34, grey(1));
            fill_rect(c, x + 1, y + 1, 30, 32, place <= 3 ? gold(8) : steel(6));
        }
    return c;
}

// The scrutineering bay: four car panels, each with its check columns and
// labels, the two gauges' grooves and the weighing scale with its marks.
Canvas make_inspection_picture() {
    using namespace inspection_layout;
    constexpr int kBayGround = 54, kCarDx = 10, kCarW = 110;
    const Canvas bay = render_svg_picture("inspection_bay", "", kBayW, kBayH, make_named_palette("race_weekend_palette"),
                                          false, false, 95);
    const CarPlace car_place = fit_car_side(kCarW, kBayH);
    const Canvas car_picture = render_car_side(car_place, kCarStages - 1);
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, grey(5), grey(9));
    label(c, 0, 4, 640, "Technical inspection", 16, gold(14), Align::Centre);
    for (int i = 0; i < kCarsPerPage; ++i) {
        const int top = kPanelTop + kPanelStep * i, dy = kPanelStep * i;
        // Qualified: a batch may bring the team setup's global kPanelHeight.
        draw_panel(c, 6, top, 628, inspection_layout::kPanelHeight, steel(3), steel(8), steel(1), grey(1));
        // The car's bay: the car on the weighbridge under the measuring
        // gantry, in the team colours of the block of its panel (the screen
        // puts each panel's team into colours 192 + 16 i ..).
        blit(c, bay, kBayX, top + kBayDy, false);
        Canvas car = car_picture;
        for (auto& p : car.pixels)
            if (p >= 192) p = static_cast<uint8_t>(p + 16 * i);
        blit(c, car, kBayX + kCarDx, top + kBayDy + kBayGround - car_place.height, true);
        for (int r = 0; r < 13; ++r) {
            const int x = kTick[r].x, y = kTick[r].y + dy;
            fill_rect(c, x - 1, y - 1, 15, 14, grey(2));
            // The name up to a space short of the next column of marks.
            int next = kScaleX2;
            for (const Place& t : kTick)
                if (t.x > x) next = std::min(next, t.x);
            label(c, x + 16, y - 1, next - x - 16 - 3, kCheckNames[r], 9, grey(28));
        }
        for (int g : {kGauge1X, kGauge2X}) {
            fill_rect(c, g, kGaugeY + dy, kGaugeW, kGaugeH, grey(1));
            frame_rect(c, g - 1, kGaugeY + dy - 1, kGaugeW + 2, kGaugeH + 2, steel(8));
        }
        fill_rect(c, kScaleX1, kScaleY + dy, kScaleX2 - kScaleX1, kScaleH, grey(26));
        frame_rect(c, kScaleX1, kScaleY + dy, kScaleX2 - kScaleX1, kScaleH, grey(2));
        for (int x = kScaleX1 + 4; x < kScaleX2; x += 8)
            draw_line(c, x, kScaleY + dy + kScaleH - ((x / 8) % 5 == 0 ? 10 : 5), x, kScaleY + dy + kScaleH - 1, grey(6));
        label(c, kScaleX1, kScaleY + dy + kScaleH + 2, kScaleX2 - kScaleX1, "kg", 9, grey(28), Align::Right);
    }
    return c;
}

Canvas make_inspection_mark(bool cross) {
    Canvas b = make_canvas(12, 12);
    const uint8_t ink = cross ? red(12) : green(12);
    for (int k = 0; k < 2; ++k) {
        if (cross) {
            draw_line(b, 1 + k, 1, 10 + k - 1, 10, ink);
            draw_line(b, 10 - k, 1, 1 - k + 1, 10, ink);
        } else {
            draw_line(b, 1, 6 + k, 4, 9 + k, ink);
            draw_line(b, 4, 9 + k, 10, 2 + k, ink);
        }
    }
    return b;
}

Canvas make_inspection_lamp(bool failed) {
    Canvas b = make_canvas(14, 14);
    fill_disc(b, 7, 7, 6, grey(1));
    fill_disc(b, 7, 7, 5, failed ? red(11) : green(11));
    fill_disc(b, 5, 5, 1, failed ? red(14) : green(14));
    return b;
}

} // namespace weekend_art_local

bool is_weekend_art(const std::string& name) {
    return name == "arrival_home_bg" || name == "arrival_away_bg" || name == "garage_car_pictures" ||
           name == "weather_picture" || name == "results_bg" || name == "inspection_picture" ||
           name == "inspection_marks" || name == "inspection_lamps" || name == "inspection_empty_bay" || name == "session_bottom_strip" || name == "weather_trend_arrows" ||
           name.rfind("schedule_wind_arrow_", 0) == 0 ||
           name == "garage_picture" || name == "race_dates_picture" || name.rfind("overview_btn_", 0) == 0 ||
           name == "overview_skip_toggle" || name == "overview_session_start" || name == "overview_scroll_up" ||
           name == "overview_scroll_down" || name == "overview_session_marker" || name == "overview_scrollbar";
}

writers::Bytes make_weekend_art(const CatalogueEntry& e, size_t budget) {
    using namespace weekend_art_local;
    const struct {
        const char* name;
        int w;
        const char* text;
    } kButtons[4] = {{"overview_btn_history", 102, "Season history"},
                     {"overview_btn_tactics", 103, "Race tactics"},
                     {"overview_btn_garage", 102, "Garage"},
                     {"overview_btn_back", 103, "Back"}};
    for (const auto& b : kButtons)
        if (e.name == b.name)
            return raw_set({make_overview_button(b.w, 21, b.text, false, steel(6)),
                            make_overview_button(b.w, 21, b.text, true, steel(3))});
    if (e.name == "overview_session_start")
        return raw_set({make_overview_button(64, 29, "Start", false, green(7)),
                        make_overview_button(64, 29, "Start", true, green(6))});
    if (e.name == "overview_skip_toggle") return raw_set({make_skip_switch(false), make_skip_switch(true)});
    if (e.name == "overview_scroll_up")
        return raw_set({make_scroll_arrow(13, 11, true, false), make_scroll_arrow(13, 11, true, true)});
    if (e.name == "overview_scroll_down")
        return raw_set({make_scroll_arrow(13, 12, false, false), make_scroll_arrow(13, 12, false, true)});
    if (e.name == "overview_session_marker") return coded_set({make_session_marker()});
    if (e.name == "overview_scrollbar") return raw_set({make_overview_scroll_thumb()});
    if (e.name == "inspection_marks") return coded_set({make_inspection_mark(false), make_inspection_mark(true)});
    if (e.name == "inspection_empty_bay")
        return coded_set({render_svg_picture("inspection_bay", "", inspection_layout::kBayW, inspection_layout::kBayH,
                                             make_named_palette("race_weekend_palette"),
                                             false, false, 95)});
    if (e.name == "inspection_lamps") return coded_set({make_inspection_lamp(false), make_inspection_lamp(true)});
    if (e.name == "inspection_picture") {
        writers::Bytes bytes = encode_picture_entry(make_inspection_picture());
        if (bytes.size() > budget) return make_picture_art(e, budget);
        return bytes;
    }
    if (e.name == "results_bg") {
        writers::Bytes bytes = encode_picture_entry(make_results_picture());
        if (bytes.size() > budget) return make_picture_art(e, budget);
        return bytes;
    }
    if (e.name == "race_dates_picture") {
        writers::Bytes bytes = encode_picture_entry(make_overview_picture());
        if (bytes.size() > budget) return make_picture_art(e, budget);
        return bytes;
    }
    if (e.name == "garage_car_pictures") return coded_set({make_garage_car(0), make_garage_car(1)});
    // The arrival pictures, drawn as SVG, each under the palette it is shown with.
    if (e.name == "arrival_home_bg" || e.name == "arrival_away_bg") {
        const bool in_country = e.name == "arrival_home_bg";
        const Canvas c = load_rendered_picture(in_country ? "arrival_in_country" : "arrival_from_abroad",
                                               make_named_palette(in_country ? "raw_palette_b" : "raw_palette_a"));
        writers::Bytes bytes = encode_picture_entry(c);
        if (bytes.size() > budget) throw std::runtime_error(e.name + ": the drawing is past its budget");
        return bytes;
    }
    static const int kWindAxis[4][2] = {{1, -1}, {1, 1}, {1, 0}, {0, 1}};
    for (int k = 0; k < 4; ++k)
        if (e.name == "schedule_wind_arrow_" + std::to_string(12 + k))
            return coded_set({make_wind_arrow(SL::kWindArrowW[k], SL::kWindArrowH[k], kWindAxis[k][0], kWindAxis[k][1])});
    if (e.name == "weather_trend_arrows")
        return coded_set({make_trend_arrow(1), make_trend_arrow(2), make_trend_arrow(3)});
    const Canvas c = e.name == "weather_picture"  ? make_weather_picture()
                     : e.name == "garage_picture" ? make_garage_picture()
                                                  : make_bottom_strip();
    writers::Bytes bytes = encode_picture_entry(c);
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
