// The telemetry recording choice: the data console of the team's pit wall,
// its screen holding the list of recordings (seven row slots with their
// erase, A and B keys beside them), the track keyboard below and the two
// keys at the foot, drawn to the places the screen uses
// (stats/telemetry_choice_layout.h); the screen writes the rows and the
// keys' captions.
#include <stdexcept>
#include <string>

#include "stats/telemetry_choice_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace {

namespace L = telemetry_choice_layout;

Canvas make_choice_picture() {
    Canvas c = make_canvas(640, 480);
    // The console's housing and its screen.
    fill_rect(c, 0, 0, 640, 480, steel(3));
    for (int y = 0; y < 480; y += 4) fill_rect(c, 0, y, 640, 1, steel(2));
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

bool is_telemetry_art(const std::string& n) { return n == "telemetry_choice_picture"; }

writers::Bytes make_telemetry_art(const CatalogueEntry& e, size_t budget) {
    if (e.name != "telemetry_choice_picture") throw std::runtime_error("no telemetry art for " + e.name);
    writers::Bytes b = encode_picture_entry(make_choice_picture());
    if (b.size() > budget)
        throw std::runtime_error("the telemetry art needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
