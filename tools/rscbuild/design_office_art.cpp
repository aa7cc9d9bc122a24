// The design office's overview: the drawing office with its four preview
// screens and the design panel, and its buttons, gauges and rating panel,
// drawn to the places the screen uses (development/design_office_layout.h).
#include <stdexcept>
#include <string>
#include <vector>

#include "development/design_office_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace design_office_art_local {

namespace L = design_office_layout;

// The preview's background colour (the 3D view clears to it).
constexpr uint8_t kPreviewBlue = 35;

// Turns every pixel still at palette index 0 into grey(1), so no finished button, gauge or panel
// keeps index 0; the office picture never calls it, and the sort lamp gets the same result by
// starting its canvas in grey(1).
void no_zero(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

// A monitor: a grey bezel with a screen of the preview's blue and a caption plate.
void draw_monitor(Canvas& c, int area) {
    // The area index is not checked here; callers pass 0 to L::kPreviewAreas - 1.
    const int x = L::kPreviewX[area], y = L::kPreviewY[area];
    const int w = L::kPreviewAreaWidth, h = L::kPreviewAreaHeight;
    // The bezel reaches 5 px beyond the screen on each side, hence the -5 offset and the +10 size.
    draw_panel(c, x - 5, y - 5, w + 10, h + 10, grey(9), grey(16), grey(4), grey(1));
    fill_rect(c, x, y, w, h, kPreviewBlue);
    // Faint drawing-grid lines the render covers when a part shows.
    for (int gx = x + 20; gx < x + w; gx += 20) fill_rect(c, gx, y, 1, h, steel(4));
    // The grid starts 20 px in from the screen's top-left corner, so no line lands on the screen's
    // first row or column.
    for (int gy = y + 20; gy < y + h; gy += 20) fill_rect(c, x, gy, w, 1, steel(4));
    // The power light.
    fill_rect(c, x + w - 10, y + h + 2, 4, 2, green(12));
}

Canvas make_office_picture() {
    Canvas c = make_canvas(640, 480);
    // The office wall and the desk's edge under the screens.
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(6), theme_a(14));
    // Stripes every 6 rows cover only the wall's left 516 px and stop at y 436, where the desk
    // begins; the board at x 518 covers the right side.
    for (int y = 0; y < 436; y += 6) fill_rect(c, 0, y, 516, 1, theme_a(8));
    fill_gradient_v(c, 0, 436, 640, 44, theme_b(14), theme_b(6));
    fill_rect(c, 0, 436, 640, 1, theme_b(22));
    // The monitors are drawn after the wall so their bezels cover its stripes.
    for (int a = 0; a < L::kPreviewAreas; ++a) draw_monitor(c, a);
    // The design board on the right: the model's window, the class pager's
    // plate, the name and dimension lines, the ratings' place.
    draw_panel(c, 518, 2, 120, 432, theme_b(4), theme_b(12), grey(2), grey(1));
    draw_panel(c, L::kModelX - 3, L::kModelY - 3, L::kModelWidth + 6, L::kModelHeight + 6, grey(3), grey(1), grey(14),
               grey(1));
    fill_rect(c, 522, L::kClassNameY - 2, 112, 13, theme_b(1));
    // There are three dimension value plates, each starting 2 px above its value's line and 3 px
    // left of L::kValueX.
    for (int i = 0; i < 3; ++i) fill_rect(c, L::kValueX - 3, L::kDimensionValueY[i] - 2, L::kNameWidth + 3, 12, theme_b(1));
    fill_rect(c, L::kValueX - 3, L::kNameY - 2, L::kNameWidth + 3, 12, theme_b(1));
    // The scroll groove between the design pager's buttons.
    fill_rect(c, L::kDesignPagerX + 4, L::kDesignPrevY + L::kDesignPagerSize + 2, 4,
              L::kDesignNextY - L::kDesignPrevY - L::kDesignPagerSize - 4, theme_b(1));
    return c;
}

Canvas make_arrow_button(int w, int h, bool left, bool pressed) {
    Canvas c = make_canvas(w, h);
    draw_panel(c, 0, 0, w, h, pressed ? steel(6) : steel(10), pressed ? steel(3) : steel(14), pressed ? steel(13) : steel(4),
               grey(1));
    // When pressed, the symbol's centre moves 1 px right and down, matching the sunken panel.
    const int cx = w / 2 + (pressed ? 1 : 0), cy = h / 2 + (pressed ? 1 : 0);
    const int r = std::max(2, w / 4);
    // Column i is 2i+1 px tall, so the columns form a triangle. Example: w = 16 gives r = 4 and
    // heights 1, 3, 5, 7, 9. For a left arrow the 1-px tip sits at cx - 2, so it points left.
    for (int i = 0; i <= r; ++i) {
        const int x = left ? cx - r / 2 + i : cx + r / 2 - i;
        fill_rect(c, x, cy - i, 1, 2 * i + 1, gold(15));
    }
    no_zero(c);
    return c;
}

Canvas make_updown_button(int s, bool up, bool pressed) {
    Canvas c = make_canvas(s, s);
    draw_panel(c, 0, 0, s, s, pressed ? steel(6) : steel(10), pressed ? steel(3) : steel(14), pressed ? steel(13) : steel(4),
               grey(1));
    // Unlike the arrow button, the up/down symbol does not shift when pressed; r = s/3 sets how
    // many rows the triangle has.
    const int cx = s / 2, r = s / 3;
    for (int i = 0; i <= r; ++i) {
        // Row i is 2i+1 px wide. For up, the narrow row is the top one at s/2 - r/2, so the tip
        // points up.
        const int y = up ? s / 2 - r / 2 + i : s / 2 + r / 2 - i;
        fill_rect(c, cx - i, y, 2 * i + 1, 1, gold(15));
    }
    no_zero(c);
    return c;
}

Canvas make_labelled_button(int w, int h, const std::string& text, bool pressed) {
    Canvas c = make_canvas(w, h);
    if (pressed) draw_panel(c, 0, 0, w, h, theme_a(18), theme_a(8), theme_a(30), grey(1));
    else draw_panel(c, 0, 0, w, h, theme_a(28), theme_a(40), theme_a(12), grey(1));
    // The label's size comes from fit_text_size for the width minus a 6 px margin. The label is
    // centred vertically by its line height and moves 1 px right and down when pressed.
    const int size = fit_text_size(text, w - 6, 12, true);
    draw_text(c, pressed ? 1 : 0, (h - text_line_height(size, true)) / 2 + (pressed ? 1 : 0), w, text, size, true,
              pressed ? gold(15) : grey(31), Align::Centre);
    no_zero(c);
    return c;
}

Canvas make_gauge() {
    Canvas c = make_canvas(L::kGaugeWidth, L::kGaugeHeight);
    for (int x = 0; x < L::kGaugeWidth; ++x) {
        // t runs from 0 to 15 across the gauge. The shade is 6 + t, capped at 15, so the right
        // part is flat. Example: width 100 reaches t = 9, and so green(15), at x = 60.
        const int t = x * 15 / (L::kGaugeWidth - 1);
        fill_rect(c, x, 0, 1, L::kGaugeHeight, green(std::min(15, 6 + t)));
    }
    fill_rect(c, 0, 0, L::kGaugeWidth, 1, green(15));
    fill_rect(c, 0, L::kGaugeHeight - 1, L::kGaugeWidth, 1, green(4));
    no_zero(c);
    return c;
}

// A latched sort key: a lit lamp.
Canvas make_sort_lamp(bool lit) {
    const int s = L::kSortButtonSize;
    // The grey(1) background shows only as a 1 px border around the lamp's face.
    Canvas c = make_canvas(s, s, grey(1));
    fill_rect(c, 1, 1, s - 2, s - 2, lit ? gold(15) : grey(6));
    return c;
}

// The rating panel: the rows' plates with the gauges' empty tracks and the
// sort lamps' sockets; frame 2 has the fuel tank's three rows.
Canvas make_rating_panel(bool tank) {
    Canvas c = make_canvas(L::kPanelWidth, L::kPanelHeight);
    draw_panel(c, 0, 0, L::kPanelWidth, L::kPanelHeight, theme_b(2), theme_b(10), grey(1), grey(1));
    // The row's places come in screen coordinates and are moved into the panel by subtracting
    // L::kPanelX and L::kPanelY. Each row gets a plate, the gauge's grey(5) track inside a 1 px
    // grey(1) frame, and the sort lamp's grey(6) socket inside a grey(12) rim.
    auto row = [&](int label_y, int gauge_y) {
        const int y = label_y - L::kPanelY - 1;
        fill_rect(c, 2, y, L::kPanelWidth - 4, L::kRowHotspotHeight - 1, theme_b(5));
        fill_rect(c, L::kGaugeX - L::kPanelX - 1, gauge_y - L::kPanelY - 1, L::kGaugeWidth + 2, L::kGaugeHeight + 2,
                  grey(1));
        fill_rect(c, L::kGaugeX - L::kPanelX, gauge_y - L::kPanelY, L::kGaugeWidth, L::kGaugeHeight, grey(5));
        const int lx = L::kSortButtonX - L::kPanelX, ly = label_y + 1 - L::kPanelY;
        fill_rect(c, lx - 1, ly - 1, L::kSortButtonSize + 2, L::kSortButtonSize + 2, grey(12));
        fill_rect(c, lx, ly, L::kSortButtonSize, L::kSortButtonSize, grey(6));
    };
    // The cost row comes first in both frames; then come four ordinary rows, or the three tank
    // rows in frame 2.
    row(L::kCostLabelY, L::kCostGaugeY);
    for (int r = 0; r < (tank ? 3 : 4); ++r) row(tank ? L::kTankRowY[r] : L::kRowY[r], tank ? L::kTankGaugeY[r] : L::kRowGaugeY[r]);
    no_zero(c);
    return c;
}

// Packs two frames in order, unpressed first and pressed second, as each caller passes them.
writers::Bytes pair(const Canvas& a, const Canvas& b) { return raw_set({a, b}); }

} // namespace design_office_art_local

// These names must match the branches of make_design_office_art, which throws for any other name.
bool is_design_office_art(const std::string& n) {
    return n == "design_office_picture" || n == "design_class_prev" || n == "design_class_next" ||
           n == "design_prev_btn" || n == "design_next_btn" || n == "design_new_btn" || n == "design_develop_btn" ||
           n == "design_gauge" || n == "design_sort_btn" || n == "design_rating_panel" || n == "design_model_pics";
}

// Both frames of design_sort_btn are the lit lamp. The budget is the most bytes the entry's
// encoding may take.
writers::Bytes make_design_office_art(const CatalogueEntry& e, size_t budget) {
    using namespace design_office_art_local;
    const std::string& n = e.name;
    const int cs = L::kClassButtonSize, ps = L::kDesignPagerSize;
    const int bw = L::kOrderButtonWidth, bh = L::kOrderButtonHeight;
    writers::Bytes b;
    // The model pictures are returned directly and skip the budget check below.
    if (n == "design_model_pics") return make_model_pictures(budget);
    if (n == "design_office_picture") b = encode_picture_entry(make_office_picture());
    else if (n == "design_class_prev") b = pair(make_arrow_button(cs, cs, true, false), make_arrow_button(cs, cs, true, true));
    else if (n == "design_class_next") b = pair(make_arrow_button(cs, cs, false, false), make_arrow_button(cs, cs, false, true));
    else if (n == "design_prev_btn") b = pair(make_updown_button(ps, true, false), make_updown_button(ps, true, true));
    else if (n == "design_next_btn") b = pair(make_updown_button(ps, false, false), make_updown_button(ps, false, true));
    else if (n == "design_new_btn") b = pair(make_labelled_button(bw, bh, "New design", false), make_labelled_button(bw, bh, "New design", true));
    else if (n == "design_develop_btn") b = pair(make_labelled_button(bw, bh, "Develop further", false), make_labelled_button(bw, bh, "Develop further", true));
    else if (n == "design_gauge") b = raw_set({make_gauge()});
    else if (n == "design_sort_btn") b = pair(make_sort_lamp(true), make_sort_lamp(true));
    else if (n == "design_rating_panel") b = pair(make_rating_panel(false), make_rating_panel(true));
    else throw std::runtime_error("no design office art for " + n);
    // Only now is the encoded size known, so an entry that is too large fails here with its size
    // and its budget in the message.
    if (b.size() > budget)
        throw std::runtime_error("the design office art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
