// The telemetry viewer's consoles on the team's pit wall, drawn to the
// places their screens use. The recording choice: a screen holding the list
// of recordings (seven row slots with their erase, A and B keys beside
// them), the track keyboard below and the two keys at the foot
// (stats/telemetry_choice_layout.h). The comparison: the track map's
// monitor with the details tab, the panels of recordings A and B, the
// downforce and speed scopes with their scales and rain strips, the
// readout and position panels (stats/telemetry_graph_layout.h). The
// screens write the values and the keys that change.
#include <stdexcept>
#include <string>

#include "stats/telemetry_choice_layout.h"
#include "stats/telemetry_graph_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace {

namespace L = telemetry_choice_layout;
namespace G = telemetry_graph_layout;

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
    draw_text(c, g.x1 - 46, rain_top + 1, 40, "Rain", 9, true, steel(13), Align::Right);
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
        fill_rect(c, 72, G::date_y(r) - 3, 96, 25, grey(1));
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
    draw_monitor(c, 362, 312, 528, 368);
    draw_panel(c, 534, 306, 70, 68, steel(5), steel(9), steel(2), grey(1));
    draw_text(c, 534, 309, 70, "Position", 9, true, grey(28), Align::Centre);
    fill_rect(c, G::kPositionReadout.x1, G::kPositionReadout.y1, G::kPositionReadout.x2 - G::kPositionReadout.x1 + 1,
              G::kPositionReadout.y2 - G::kPositionReadout.y1 + 1, grey(1));
    draw_key(c, G::kPositionBack, "<");
    draw_key(c, G::kPositionOn, ">");
    draw_key(c, G::kRecordings, "Recordings");
    // The track label's slot and the feet of the console.
    fill_rect(c, G::kTrackLabel.x1 - 2, G::kTrackLabel.y1 - 2, 93, 16, grey(1));
    draw_text(c, G::kTrackLabel.x1, G::kTrackLabel.y2 + 4, 89, "Viewer", 9, true, grey(26), Align::Left);
    for (const G::Rect& f : G::kFoot) draw_panel(c, f.x1, f.y1, f.x2 - f.x1 + 1, f.y2 - f.y1 + 1, steel(4), steel(7), steel(1), grey(1));
    for (int x = 24; x < 160; x += 40) fill_rect(c, x, 410, 3, 70, grey(4));
    return c;
}

Canvas make_choice_picture() {
    Canvas c = make_canvas(640, 480);
    // The console's housing and its screen.
    draw_housing(c);
    draw_panel(c, 24, 8, 592, 290, grey(3), steel(8), steel(1), grey(1));
    fill_rect(c, 32, 36, 576, 254, grey(1));
    draw_text(c, 40, 14, 400, "Telemetry recordings", 14, true, green(12), Align::Left);
    draw_text(c, 420, 18, 180, "erase        A      B", 10, true, green(10), Align::Right);
    for (int i = 0; i < L::kRows; ++i) {
        const L::Rect r = L::row(i);
        frame_rect(c, r.x1 - 2, r.y1 - 2, r.x2 - r.x1 + 5, r.y2 - r.y1 + 5, green(4));
    }
    // The track keyboard and the keys at the foot.
    draw_panel(c, 40, 296, 560, 74, steel(5), steel(9), steel(2), grey(1));
    draw_text(c, 40, 374, 90, "Viewer", 9, true, grey(26), Align::Left);
    draw_panel(c, 372, 370, 226, 32, steel(5), steel(9), steel(2), grey(1));
    // Cables and a status lamp for the look of the thing.
    for (int x = 24; x < 616; x += 40) fill_rect(c, x, 410, 3, 70, grey(4));
    fill_rect(c, 600, 14, 8, 8, green(12));
    return c;
}

} // namespace

bool is_telemetry_art(const std::string& n) {
    return n == "telemetry_choice_picture" || n == "telemetry_graph_picture";
}

writers::Bytes make_telemetry_art(const CatalogueEntry& e, size_t budget) {
    Canvas picture;
    if (e.name == "telemetry_choice_picture") picture = make_choice_picture();
    else if (e.name == "telemetry_graph_picture") picture = make_graph_picture();
    else throw std::runtime_error("no telemetry art for " + e.name);
    writers::Bytes b = encode_picture_entry(picture);
    if (b.size() > budget)
        throw std::runtime_error("the telemetry art needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
