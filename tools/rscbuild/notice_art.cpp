// The three full-screen notices after a race (points, retirement,
// disqualification) and their palettes. The centre of the disqualification
// picture stays plain: the message box naming the driver opens over it.
#include <cmath>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/resource_entry.h"

using namespace art;

namespace notice_art_local {

void fill_circle(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int dy = -r; dy <= r; ++dy) {
        const int dx = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
        fill_rect(c, cx - dx, cy + dy, 2 * dx + 1, 1, colour);
    }
}

// A trapezium narrowing from top_w at y to bottom_w at y + h, centred on cx.
void fill_taper(Canvas& c, int cx, int y, int h, int top_w, int bottom_w, uint8_t colour) {
    for (int i = 0; i < h; ++i) {
        const int w = top_w + (bottom_w - top_w) * i / std::max(1, h - 1);
        fill_rect(c, cx - w / 2, y + i, w, 1, colour);
    }
}

// Chequered bands at the top and the bottom, a title and a line under it.
// The box of the disqualification takes the click: no footer there.
Canvas make_frame(const std::string& title, const std::string& line, uint8_t title_colour, bool footer = true) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(2), theme_a(20));
    fill_checker(c, 0, 0, 640, 24, 24, grey(3), grey(29));
    fill_checker(c, 0, 456, 640, 24, 24, grey(29), grey(3));
    draw_text(c, 0, 44, 640, title, 52, true, title_colour, Align::Centre, grey(1));
    draw_text(c, 0, 112, 640, line, 20, false, grey(30), Align::Centre, grey(1));
    if (footer) draw_text(c, 0, 430, 640, "Click to continue", 14, false, theme_a(36), Align::Centre);
    return c;
}

void draw_step(Canvas& c, int x, int y, int w, const char* place) {
    draw_panel(c, x, y, w, 400 - y, theme_b(22), theme_b(34), theme_b(6), grey(1));
    draw_text(c, x, y + 10, w, place, 34, true, gold(14), Align::Centre, grey(2));
}

Canvas make_points_notice() {
    Canvas c = make_frame("Championship points", "Your team has scored in this race.", gold(13));
    // The podium, the winner's step in the middle.
    draw_step(c, 170, 320, 100, "2");
    draw_step(c, 270, 290, 100, "1");
    draw_step(c, 370, 340, 100, "3");
    fill_rect(c, 150, 400, 340, 8, theme_b(4));
    // The cup on the top step.
    fill_taper(c, 320, 168, 62, 96, 30, gold(11));
    fill_taper(c, 320, 168, 10, 96, 86, gold(14));
    frame_rect(c, 268, 176, 10, 26, gold(8));
    frame_rect(c, 362, 176, 10, 26, gold(8));
    fill_rect(c, 314, 230, 12, 34, gold(9));
    fill_rect(c, 290, 264, 60, 10, gold(12));
    fill_rect(c, 282, 274, 76, 14, gold(7));
    // Laurel dots round it.
    for (int i = 0; i < 9; ++i) {
        const double a = 3.14159265 * (0.15 + 0.7 * i / 8.0);
        fill_circle(c, 320 - static_cast<int>(112 * std::cos(a)), 224 - static_cast<int>(70 * std::sin(a)), 6, green(9));
        fill_circle(c, 320 + static_cast<int>(112 * std::cos(a)), 224 - static_cast<int>(70 * std::sin(a)), 6, green(9));
    }
    return c;
}

Canvas make_retirement_notice() {
    Canvas c = make_frame("Retired", "Your car did not reach the finish.", red(12));
    // A wheel rolling away from a smoking car's tail on the verge.
    fill_rect(c, 0, 380, 640, 76, theme_b(8));
    fill_rect(c, 0, 376, 640, 4, grey(26));
    for (int i = 0; i < 6; ++i) fill_circle(c, 150 + i * 26, 290 - i * 22, 22 + i * 4, grey(10 + i * 3));
    fill_rect(c, 90, 320, 210, 46, red(8));
    fill_rect(c, 80, 300, 40, 40, red(6));
    fill_rect(c, 70, 290, 60, 12, grey(4));
    fill_circle(c, 130, 366, 24, grey(3));
    fill_circle(c, 130, 366, 10, grey(14));
    fill_circle(c, 470, 352, 28, grey(3));
    fill_circle(c, 470, 352, 12, grey(14));
    for (int i = 0; i < 5; ++i) draw_line(c, 508 + i * 14, 334 + (i % 2) * 8, 528 + i * 14, 334 + (i % 2) * 8, grey(22));
    return c;
}

Canvas make_disqualification_notice() {
    Canvas c = make_frame("Disqualified", "The stewards have excluded your car.", red(13), false);
    // Two black flags on their poles, left and right of the box's place.
    for (const int x : {60, 500}) {
        fill_rect(c, x, 150, 6, 300, steel(10));
        fill_circle(c, x + 3, 148, 6, gold(12));
        for (int row = 0; row < 90; ++row) {
            const int wave = static_cast<int>(6 * std::sin(row / 14.0));
            fill_rect(c, x + 6, 156 + row + wave / 3, 90, 1, row < 2 || row > 87 ? grey(28) : grey(1));
        }
        frame_rect(c, x + 6, 156, 90, 92, grey(28));
    }
    // The stewards' desk under the box.
    draw_panel(c, 180, 300, 280, 90, theme_b(14), theme_b(26), theme_b(4), grey(1));
    draw_text(c, 180, 318, 280, "Race stewards", 24, true, gold(12), Align::Centre, grey(2));
    draw_text(c, 180, 350, 280, "Decision", 16, false, grey(28), Align::Centre);
    return c;
}

} // namespace notice_art_local

bool is_notice_art(const std::string& name) { return name.rfind("race_notice_", 0) == 0; }

writers::Bytes make_notice_art(const CatalogueEntry& e, size_t budget) {
    using namespace notice_art_local;
    if (e.kind == "palette") {
        // Gold and blue for points, dusk for a retirement, dark red for the stewards.
        const bool points = contains(e.name, "points"), retired = contains(e.name, "retirement");
        const writers::Palette p = points ? make_screen_palette(215, 40) : retired ? make_screen_palette(20, 230)
                                                                               : make_screen_palette(355, 0);
        return writers::make_sized_entry(writers::encode_palette(p));
    }
    const Canvas c = contains(e.name, "points")     ? make_points_notice()
                     : contains(e.name, "retirement") ? make_retirement_notice()
                                                      : make_disqualification_notice();
    writers::Bytes bytes = encode_picture_entry(c);
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
