// The telemetry viewer's consoles on the team's pit wall, drawn to the
// places their screens use. The recording choice: a screen holding the list
// of recordings (seven row slots with their erase, A and B keys beside
// them), the track keyboard below and the two keys at the foot
// (stats/telemetry_choice_layout.h). The comparison: the track map's
// monitor with the details tab, the panels of recordings A and B, the
// downforce and speed scopes with their scales and rain strips, the
// readout and position panels (stats/telemetry_graph_layout.h). The details:
// the times' monitor with its columns, the recordings' legend, the team's
// car from the side with every part where its class area lies, the design
// panel and the cars' keys (stats/telemetry_details_layout.h). All three
// stand on the same desk base. The screens write the values and the keys
// that change.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "stats/telemetry_choice_layout.h"
#include "stats/telemetry_details_layout.h"
#include "stats/telemetry_graph_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace telemetry_art_local {

namespace L = telemetry_choice_layout;
namespace G = telemetry_graph_layout;
namespace D = telemetry_details_layout;

// The console's housing: brushed steel with a fine ribbing.
void draw_housing(Canvas& c) {
    fill_rect(c, 0, 0, 640, 480, steel(3));
    for (int y = 0; y < 480; y += 4) fill_rect(c, 0, y, 640, 1, steel(2));
}

// A dark monitor set into the housing, its glass a little lighter at the rim.
void draw_monitor(Canvas& c, int x1, int y1, int x2, int y2) {
    draw_panel(c, x1 - 6, y1 - 6, x2 - x1 + 13, y2 - y1 + 13, grey(3), steel(8), steel(1), grey(1));
    fill_rect(c, x1, y1, x2 - x1 + 1, y2 - y1 + 1, grey(1));
    frame_rect(c, x1, y1, x2 - x1 + 1, y2 - y1 + 1, green(2));
}

// The console is a desk standing on the pit wall's floor: its housing ends
// in a rounded lip, under it the dark knee space with the cables going down
// and three pedestal legs (at the places the comparison and the details
// keep for them), lit from the upper left like the housing, each on its
// shadow. Furniture, not keys: no caption, no raised rim.
constexpr int kLipY = 410, kFloorY = 471;

void draw_console_base(Canvas& c, const G::Rect (&legs)[3]) {
    fill_rect(c, 0, kLipY, 640, kFloorY - kLipY, grey(2));
    for (int y = kLipY + 6; y < kLipY + 14; y += 2) fill_rect(c, 0, y, 640, 1, grey(1));   // the lip's shadow
    fill_rect(c, 0, kFloorY, 640, 480 - kFloorY, grey(5));
    fill_rect(c, 0, kFloorY, 640, 1, grey(8));
    for (int y = kFloorY + 3; y < 480; y += 3) fill_rect(c, 0, y, 640, 1, grey(4));   // the floor's boards
    // The cables, down from the housing to the floor and along it.
    for (int x = 24; x < 160; x += 40) {
        fill_rect(c, x, kLipY + 6, 3, kFloorY - kLipY - 4, grey(6));
        fill_rect(c, x + 2, kLipY + 6, 1, kFloorY - kLipY - 4, grey(3));
        fill_rect(c, x, kFloorY + 1, 16, 3, grey(6));
    }
    for (const G::Rect& f : legs) {
        const int x = f.x1 + 12, w = f.x2 - f.x1 + 1 - 24, top = kLipY + 6, h = kFloorY - top;
        fill_rect(c, x - 8, kFloorY + 1, w + 18, 4, grey(2));             // its shadow on the floor
        fill_rect(c, x, top, w, h, steel(5));                             // the face
        fill_rect(c, x, top, 2, h, steel(9));                             // the lit edge
        fill_rect(c, x + w - 10, top, 10, h, steel(2));                   // the side in the shade
        fill_rect(c, x, top, w, 4, steel(1));                             // under the lip
        fill_rect(c, x + 10, top + 12, w - 30, 1, steel(2));              // a door's seam and handle
        fill_rect(c, x + 10, top + 13, w - 30, 1, steel(8));
        fill_rect(c, x + (w - 10) / 2 - 8, top + 20, 16, 3, steel(10));
        fill_rect(c, x - 2, kFloorY - 5, w + 4, 5, grey(3));              // the plinth
        fill_rect(c, x - 2, kFloorY - 5, w + 4, 1, grey(7));
    }
    // The lip: highlight, rounded face, shadow.
    fill_rect(c, 0, kLipY, 640, 1, steel(11));
    fill_rect(c, 0, kLipY + 1, 640, 2, steel(7));
    fill_rect(c, 0, kLipY + 3, 640, 2, steel(4));
    fill_rect(c, 0, kLipY + 5, 640, 1, steel(1));
}

// A key drawn with its caption where the screen's hotspot lies.
void draw_key(Canvas& c, const G::Rect& r, const std::string& caption) {
    draw_panel(c, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, grey(6), grey(14), grey(2), grey(1));
    draw_text(c, r.x1, r.y1 + (r.y2 - r.y1 + 1 - text_line_height(10, true)) / 2, r.x2 - r.x1 + 1, caption, 10, true,
              grey(30), Align::Centre, grey(1));
}

// A scope: the graph's glass with its scale lines every step of the unit,
// the scale on the right and the rain strip below.
void draw_scope(Canvas& c, const G::Rect& g, int base, int step_px_num, int step_px_den, int steps, int unit_step,
                const char* title, int rain_top) {
    draw_monitor(c, g.x1 - 2, g.y1 - 12, g.x2 + 2, rain_top + 13);
    draw_text(c, g.x1 + 2, g.y1 - 12, 200, title, 9, true, green(11), Align::Left);
    for (int k = 0; k <= steps; ++k) {
        const int y = base - k * step_px_num / step_px_den;
        for (int x = g.x1; x <= g.x2; x += (k == 0 ? 1 : 3)) put_pixel(c, x, y, green(k == 0 ? 8 : 4));
        draw_text(c, g.x2 + 8, y - 4, 36, std::to_string(k * unit_step), 8, true, grey(28), Align::Left);
    }
    // Every 25 positions a faint column: the lap in ninths.
    for (int x = 368; x <= g.x2; x += 25)
        for (int y = g.y1; y < base; y += 3) put_pixel(c, x, y, green(3));
    fill_rect(c, g.x1, rain_top, g.x2 - g.x1 + 1, 12, grey(2));
    draw_text(c, g.x2 + 8, rain_top + 1, 36, "Rain", 8, true, grey(28), Align::Left);
}

Canvas make_graph_picture() {
    Canvas c = make_canvas(640, 480);
    draw_housing(c);
    // The track monitor with the details tab on its left.
    draw_monitor(c, G::kMap.x1 - 1, G::kMap.y1 - 1, G::kMap.x2 + 1, G::kMap.y2 + 1);
    draw_text(c, G::kMap.x1, G::kMap.y2 + 8, G::kMap.x2 - G::kMap.x1, "Track", 9, true, steel(13), Align::Centre);
    const G::Rect& t = G::kDetails;
    draw_panel(c, t.x1, t.y1, t.x2 - t.x1 + 1, t.y2 - t.y1 + 1, gold(6), gold(12), gold(2), grey(1));
    const char* letters[] = {"D", "A", "T", "A"};
    for (int k = 0; k < 4; ++k) draw_text(c, t.x1, t.y1 + 4 + 11 * k, t.x2 - t.x1 + 1, letters[k], 10, true, grey(2), Align::Centre);
    // The strip above with the track's name and date.
    draw_monitor(c, 36, 10, 340, 36);
    draw_text(c, 372, 8, 220, "TELEMETRY", 16, true, green(12), Align::Left, grey(1));
    fill_rect(c, 560, 14, 8, 8, green(12));
    // Recordings A and B.
    for (int r = 0; r < 2; ++r) {
        const G::Rect p = G::panel(r);
        draw_panel(c, p.x1, p.y1, p.x2 - p.x1 + 1, p.y2 - p.y1 + 1, steel(5), steel(9), steel(2), grey(1));
        fill_rect(c, G::kDateWellX, G::date_y(r) - 3, G::kDateWellWidth, 25, grey(1));
        fill_rect(c, G::kNamesX - 3, G::name_y(r, 0) - 3, G::kWeightRight - G::kNamesX + 6, 25, grey(1));
        draw_text(c, 70, G::erase_button(r).y1 - 1, 16, r == 0 ? "A" : "B", 16, true, gold(13), Align::Centre, grey(1));
        const char* laps[2] = {"Single lap", "Sequence"};
        for (int k = 0; k < 2; ++k)
            draw_text(c, G::kLapMarkX + 10, G::lap_mark_y(r, k) - 1, 80, laps[k], 9, false, grey(28), Align::Left);
        const char* kinds[3] = {"Test run", "Training", "Race"};
        for (int k = 0; k < 3; ++k)
            draw_text(c, G::kKindMarkX + 10, G::kind_mark_y(r, k) - 1, 64, kinds[k], 9, false, grey(28), Align::Left);
        fill_rect(c, G::kLapCountX - 3, G::lap_count_y(r) - 2, 64, 10, grey(1));
    }
    // The scopes.
    draw_scope(c, G::kForceGraph, G::kForceGraph.y2, 66 * 200, 800, 4, 200, "Downforce  kg", 137);
    draw_scope(c, G::kSpeedGraph, G::kSpeedGraph.y2, 109 * 60, 360, 6, 60, "Speed  km/h", 289);
    // The readouts and the position.
    draw_monitor(c, G::kReadoutMonitor.x1, G::kReadoutMonitor.y1, G::kReadoutMonitor.x2, G::kReadoutMonitor.y2);
    draw_panel(c, 534, 306, 70, 68, steel(5), steel(9), steel(2), grey(1));
    draw_text(c, 534, 309, 70, "Position", 9, true, grey(28), Align::Centre);
    fill_rect(c, G::kPositionReadout.x1, G::kPositionReadout.y1, G::kPositionReadout.x2 - G::kPositionReadout.x1 + 1,
              G::kPositionReadout.y2 - G::kPositionReadout.y1 + 1, grey(1));
    draw_key(c, G::kPositionBack, "<");
    draw_key(c, G::kPositionOn, ">");
    draw_key(c, G::kRecordings, "Recordings");
    // The track label's slot and the desk's base.
    fill_rect(c, G::kTrackLabel.x1 - 2, G::kTrackLabel.y1 - 2, 93, 16, grey(1));
    draw_text(c, G::kTrackLabel.x1, G::kTrackLabel.y2 + 4, 89, "Viewer", 9, true, grey(26), Align::Left);
    draw_console_base(c, G::kFoot);
    return c;
}

Canvas make_choice_picture() {
    Canvas c = make_canvas(640, 480);
    // The console's housing and its screen.
    draw_housing(c);
    draw_panel(c, 24, 8, 592, 290, grey(3), steel(8), steel(1), grey(1));
    fill_rect(c, 32, 36, 576, 254, grey(1));
    draw_text(c, 40, 14, 400, "Telemetry recordings", 14, true, green(12), Align::Left);
    // Each column's heading over its keys.
    const std::pair<L::Rect, const char*> headings[3] = {{L::erase(0), "erase"}, {L::choose_a(0), "A"}, {L::choose_b(0), "B"}};
    for (const auto& [r, text] : headings)
        draw_text(c, r.x1, 18, r.x2 - r.x1 + 1, text, 10, true, green(10), Align::Centre);
    for (int i = 0; i < L::kRows; ++i) {
        const L::Rect r = L::row(i);
        frame_rect(c, r.x1 - 2, r.y1 - 2, r.x2 - r.x1 + 5, r.y2 - r.y1 + 5, green(4));
    }
    // The list's scroll bar: a groove between the page keys, its thumb the
    // screen's.
    fill_rect(c, L::kSlider.x1, L::kSlider.y1, L::kSliderWidth, L::kSliderHeight, grey(2));
    frame_rect(c, L::kSlider.x1, L::kSlider.y1, L::kSliderWidth, L::kSliderHeight, green(4));
    // The track keyboard and the keys at the foot.
    draw_panel(c, 40, 296, 560, 74, steel(5), steel(9), steel(2), grey(1));
    // Under the track label the screen shows at (46, 380), as on the other two.
    draw_text(c, 46, 396, 90, "Viewer", 9, true, grey(26), Align::Left);
    draw_panel(c, 372, 370, 226, 32, steel(5), steel(9), steel(2), grey(1));
    // The desk's base, as under the other two consoles, and a status lamp in
    // the screen's corner, beyond the headings.
    draw_console_base(c, G::kFoot);
    fill_rect(c, 603, 13, 8, 8, green(12));
    return c;
}

// The list's scroll bar thumb, as long as the bar (the screen shows its
// top part): a raised steel key with a grip of three lines at its top.
// The comparison's lap slider knob: a raised key, lit.
Canvas make_lap_knob() {
    Canvas c = make_canvas(G::kLapKnobWidth, G::kLapKnobHeight);
    fill_rect(c, 0, 0, c.width, c.height, gold(12));
    frame_rect(c, 0, 0, c.width, c.height, grey(1));
    fill_rect(c, 1, 1, c.width - 2, 1, grey(2));
    fill_rect(c, 1, c.height - 2, c.width - 2, 1, grey(14));
    for (int k = 0; k < 3; ++k) fill_rect(c, 4 + 2 * k, 4, 1, c.height - 8, gold(6));
    return c;
}

Canvas make_choice_scroll_thumb() {
    Canvas c = make_canvas(L::kSliderWidth, L::kSliderHeight);
    draw_panel(c, 0, 0, c.width, c.height, steel(6), steel(10), steel(2), grey(1));
    for (int k = 0; k < 3; ++k) fill_rect(c, 3, 6 + 3 * k, c.width - 6, 1, steel(2));
    return c;
}

// A filled polygon (even-odd over pixel centres).
void fill_polygon(Canvas& c, const std::vector<std::pair<int, int>>& p, uint8_t colour) {
    int y0 = 479, y1 = 0;
    for (auto [x, y] : p) {
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    for (int y = y0; y <= y1; ++y) {
        std::vector<double> xs;
        const double yc = y + 0.5;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto [ax, ay] = p[i];
            const auto [bx, by] = p[(i + 1) % p.size()];
            if ((ay <= yc && by > yc) || (by <= yc && ay > yc)) xs.push_back(ax + (yc - ay) * (bx - ax) / (by - ay));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
                put_pixel(c, x, y, colour);
    }
}

void fill_disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r) put_pixel(c, cx + dx, cy + dy, colour);
}

void draw_wheel(Canvas& c, int cx, int cy, int r) {
    fill_disc(c, cx, cy, r, grey(2));
    fill_disc(c, cx, cy, r - 3, grey(4));
    fill_disc(c, cx, cy, r / 2, grey(18));
    fill_disc(c, cx, cy, r / 4, grey(9));
    for (int k = 0; k < 5; ++k) {
        const double a = k * 1.2566;
        draw_line(c, cx, cy, cx + static_cast<int>(std::lround(std::cos(a) * r / 2)),
                  cy + static_cast<int>(std::lround(std::sin(a) * r / 2)), grey(12));
    }
}

// The team's car from the side in its colours, nose to the right, each part where the
// screen's class areas lie (stats/telemetry_details_layout.h).
void draw_side_car(Canvas& c) {
    const uint8_t body = team(9), body_dark = team(6), body_light = team(12);
    // Floor and the ground plate's edge.
    fill_rect(c, 398, 138, 120, 5, grey(3));
    fill_rect(c, 398, 143, 16, 3, grey(6));
    // The rear: engine cover and gearbox, falling towards the rear wing.
    fill_polygon(c, {{379, 104}, {410, 92}, {445, 86}, {445, 131}, {379, 131}}, body);
    fill_rect(c, 379, 120, 66, 11, body_dark);
    // Exhaust and gearbox under the cover.
    fill_rect(c, 383, 126, 14, 4, grey(14));
    // The rear wing: two elements between end plates on a pylon.
    fill_rect(c, 384, 100, 6, 24, grey(5));
    fill_rect(c, 357, 70, 4, 50, grey(6));
    fill_rect(c, 390, 70, 4, 50, grey(6));
    fill_polygon(c, {{357, 76}, {394, 72}, {394, 80}, {357, 84}}, body_light);
    fill_polygon(c, {{357, 88}, {394, 85}, {394, 90}, {357, 93}}, body);
    // The hood: the air box behind the driver's head.
    fill_polygon(c, {{445, 118}, {446, 96}, {452, 92}, {465, 92}, {465, 118}}, body_dark);
    fill_rect(c, 455, 95, 8, 6, grey(2));
    // Fuel tank cell under the hood, seen through a panel line.
    frame_rect(c, 445, 99, 17, 15, body_light);
    // The sides: the upper and lower side pods with their intakes.
    fill_polygon(c, {{446, 99}, {452, 82}, {476, 82}, {476, 99}}, body_light);
    fill_polygon(c, {{426, 150}, {426, 124}, {440, 116}, {469, 116}, {469, 150}}, body);
    fill_rect(c, 464, 120, 5, 24, grey(2));
    // The monocoque: the tub tapering to the nose, the cockpit and the driver.
    fill_polygon(c, {{469, 131}, {469, 106}, {500, 103}, {559, 116}, {559, 131}}, body);
    fill_rect(c, 469, 127, 90, 4, body_dark);
    fill_polygon(c, {{474, 106}, {500, 104}, {505, 110}, {474, 110}}, grey(2));
    fill_disc(c, 484, 100, 7, gold(12));
    fill_rect(c, 484, 97, 8, 3, grey(3));
    // The nose cone.
    fill_polygon(c, {{557, 116}, {586, 124}, {586, 128}, {557, 131}}, body_light);
    // The front wing: upper flap behind the wheel, main plane and end plate below.
    fill_polygon(c, {{542, 112}, {574, 104}, {574, 110}, {542, 116}}, body_dark);
    fill_polygon(c, {{545, 150}, {579, 146}, {579, 154}, {545, 156}}, body_light);
    fill_rect(c, 574, 136, 4, 26, grey(6));
    // Wheels in front of everything.
    draw_wheel(c, 421, 140, 23);
    draw_wheel(c, 532, 143, 20);
}

Canvas make_details_picture() {
    Canvas c = make_canvas(640, 480);
    draw_housing(c);
    draw_text(c, 372, 8, 220, "TELEMETRY", 16, true, green(12), Align::Left, grey(1));
    fill_rect(c, 560, 14, 8, 8, green(12));
    // The tab back to the graphs, a little curve on it.
    const D::Rect& t = D::kComparison;
    draw_panel(c, t.x1, t.y1, t.x2 - t.x1 + 1, t.y2 - t.y1 + 1, gold(6), gold(12), gold(2), grey(1));
    for (int x = t.x1 + 3; x < t.x2 - 2; ++x)
        put_pixel(c, x, t.y1 + 12 - static_cast<int>(std::lround(5 * std::sin((x - t.x1) * 0.6))), grey(2));
    const char* letters[] = {"P", "L", "O", "T"};
    for (int k = 0; k < 4; ++k)
        draw_text(c, t.x1, t.y1 + 18 + 7 * k, t.x2 - t.x1 + 1, letters[k], 8, true, grey(2), Align::Centre);
    // The times' monitor with the columns of every block.
    draw_monitor(c, D::kBlockX, D::kBlockTop - 4, 344, D::kBlockTop + 3 * D::kBlockHeight - 6);
    for (int b = 0; b < 3; ++b) {
        const int y = D::kBlockTop + b * D::kBlockHeight;
        const struct {
            int right;
            const char* text;
        } columns[] = {{D::kColumnTime, "Time"}, {D::kColumnSpeed, "km/h"}, {D::kColumnBest, "Best"},
                       {D::kColumnBestSpeed, "km/h"}};
        for (const auto& col : columns) draw_text(c, col.right - 40, y, 40, col.text, 8, true, green(9), Align::Right);
        if (b > 0) for (int x = D::kBlockX + 2; x < 343; x += 2) put_pixel(c, x, y - 4, green(3));
    }
    // The recordings' legend.
    draw_monitor(c, D::kLegendX, D::legend_y(0) - 4, 344, D::legend_y(1) + 42);
    for (int r = 0; r < 2; ++r)
        draw_text(c, D::kLegendX + 6, D::legend_y(r), 20, r == 0 ? "A" : "B", 16, true, gold(13), Align::Left);
    // The car on the garage floor, lit from above.
    const D::Rect& p = D::kCarPicture;
    draw_panel(c, p.x1 - 4, p.y1 - 4, p.x2 - p.x1 + 9, p.y2 - p.y1 + 9, grey(3), steel(8), steel(1), grey(1));
    fill_gradient_v(c, p.x1, p.y1, p.x2 - p.x1 + 1, p.y2 - p.y1 + 1, steel(10), steel(6));
    fill_rect(c, p.x1, 160, p.x2 - p.x1 + 1, p.y2 - 160 + 1, grey(9));
    draw_side_car(c);
    draw_text(c, p.x2 - 124, p.y1 + 2, 120, "Choose a part", 8, true, grey(28), Align::Right);
    // The design panel below it.
    draw_monitor(c, D::kDesignPanel.x1 + 2, D::kDesignPanel.y1 + 2, D::kDesignPanel.x2 - 2, D::kDesignPanel.y2);
    fill_rect(c, D::kModelX - 1, D::kModelY - 1, 52, 53, steel(2));
    // The cars' keys and rows.
    draw_panel(c, 440, 248, 156, 120, steel(5), steel(9), steel(2), grey(1));
    for (int r = 0; r < 2; ++r)
        draw_text(c, 448, D::kCarKeys[2 * r].y1 + 14, 24, r == 0 ? "A" : "B", 16, true, gold(13), Align::Left,
                  grey(1));
    draw_key(c, D::kRecordings, "Recordings");
    fill_rect(c, D::kTrackLabel.x1 - 2, D::kTrackLabel.y1 - 2, 93, 16, grey(1));
    draw_text(c, D::kTrackLabel.x1, D::kTrackLabel.y2 + 4, 89, "Viewer", 9, true, grey(26), Align::Left);
    draw_console_base(c, D::kFoot);
    return c;
}

} // namespace telemetry_art_local

bool is_telemetry_art(const std::string& n) {
    return n == "telemetry_choice_picture" || n == "telemetry_graph_picture" || n == "telemetry_details_picture" ||
           n == "telemetry_choice_scroll_thumb" || n == "telemetry_lap_knob";
}

writers::Bytes make_telemetry_art(const CatalogueEntry& e, size_t budget) {
    using namespace telemetry_art_local;
    if (e.name == "telemetry_choice_scroll_thumb" || e.name == "telemetry_lap_knob") {
        writers::Bytes b = raw_set({e.name == "telemetry_lap_knob" ? make_lap_knob() : make_choice_scroll_thumb()});
        if (b.size() > budget)
            throw std::runtime_error("the telemetry thumb needs " + std::to_string(b.size()) + " bytes of " +
                                     std::to_string(budget));
        return b;
    }
    Canvas picture;
    if (e.name == "telemetry_choice_picture") picture = make_choice_picture();
    else if (e.name == "telemetry_graph_picture") picture = make_graph_picture();
    else if (e.name == "telemetry_details_picture") picture = make_details_picture();
    else throw std::runtime_error("no telemetry art for " + e.name);
    writers::Bytes b = encode_picture_entry(picture);
    if (b.size() > budget)
        throw std::runtime_error("the telemetry art needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
