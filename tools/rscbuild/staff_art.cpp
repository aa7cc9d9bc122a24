// The staff screen: the personnel office's wall board with the section
// tabs, the grade rows, the offer and the totals, the lockers and the
// filing cabinet around it; its step buttons, selected tabs and grade
// symbols, drawn to the places the screen uses (office/staff_layout.h).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "office/staff_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace staff_art_local {

namespace L = staff_layout;

int width_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int height_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

void caption(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int max_size = 12) {
    const int size = fit_text_size(text, w - 6, std::min(max_size, h - 4), true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}
void small_text(Canvas& c, int x, int y, int w, const std::string& text, uint8_t ink, int size = 10) {
    const int s = fit_text_size(text, w, size, false);
    draw_text(c, x, y, w, text, s, false, ink, Align::Left);
}

void button(Canvas& c, const L::Rect& r, const std::string& text) {
    draw_panel(c, r.x1, r.y1, width_of(r), height_of(r), steel(7), steel(11), steel(3), grey(1));
    caption(c, r.x1, r.y1, width_of(r), height_of(r), text, grey(31));
}

void fill_circle(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

// A five-pointed star filling a size x size box.
void draw_star(Canvas& c, int x, int y, int size, uint8_t fill, uint8_t rim) {
    const double cx = x + size / 2.0, cy = y + size / 2.0 + 0.5, ro = size / 2.0, ri = ro * 0.45;
    double px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? ri : ro;
        px[i] = cx + r * std::cos(a);
        py[i] = cy + r * std::sin(a);
    }
    for (int yy = y; yy < y + size; ++yy)
        for (int xx = x; xx < x + size; ++xx) {
            // Even-odd test against the star's outline at the pixel's centre.
            bool inside = false;
            const double sx = xx + 0.5, sy = yy + 0.5;
            for (int i = 0, j = 9; i < 10; j = i++)
                if ((py[i] > sy) != (py[j] > sy) && sx < (px[j] - px[i]) * (sy - py[i]) / (py[j] - py[i]) + px[i])
                    inside = !inside;
            if (inside) put_pixel(c, xx, yy, fill);
        }
    for (int i = 0; i < 10; ++i) {
        const int j = (i + 1) % 10;
        draw_line(c, static_cast<int>(px[i]), static_cast<int>(py[i]), static_cast<int>(px[j]),
                  static_cast<int>(py[j]), rim);
    }
}

// A locker with a mechanic's overall hanging on its open door.
void draw_locker(Canvas& c, int x, int y, bool open, uint8_t overall) {
    draw_panel(c, x, y, 40, 230, steel(8), steel(12), steel(4), grey(1));
    for (int k = 0; k < 4; ++k) fill_rect(c, x + 10, y + 12 + 5 * k, 20, 2, steel(3));   // the vents
    fill_rect(c, x + 32, y + 110, 3, 16, grey(24));                                       // the handle
    if (open) {
        fill_rect(c, x + 3, y + 3, 34, 224, grey(3));
        fill_rect(c, x + 6, y + 20, 28, 2, grey(20));          // the rail
        fill_rect(c, x + 8, y + 24, 24, 70, overall);          // the overall
        fill_rect(c, x + 3, y + 24, 5, 50, overall);
        fill_rect(c, x + 32, y + 24, 5, 50, overall);
        fill_rect(c, x + 8, y + 94, 10, 60, overall);
        fill_rect(c, x + 22, y + 94, 10, 60, overall);
        fill_rect(c, x + 15, y + 36, 10, 6, grey(30));         // its badge
        fill_rect(c, x + 8, y + 196, 24, 10, grey(8));         // boots
    }
}

Canvas make_staff_picture() {
    Canvas c = make_canvas(640, 480);
    // The personnel office: a green-grey wall, a wooden floor.
    fill_gradient_v(c, 0, 0, 640, 440, steel(6), steel(3));
    for (int x = 0; x < 640; x += 32) fill_rect(c, x, 0, 1, 440, steel(5));
    fill_gradient_v(c, 0, 440, 640, 40, gold(5), gold(2));
    for (int x = 0; x < 640; x += 48) fill_rect(c, x, 440, 1, 40, gold(1));
    // Lockers on the left, one open with an overall, and a filing cabinet with a plant on the right.
    draw_locker(c, 6, 200, true, steel(10));
    draw_locker(c, 50, 200, false, 0);
    draw_panel(c, 552, 250, 80, 180, grey(14), grey(20), grey(7), grey(1));
    for (int k = 0; k < 4; ++k) {
        draw_panel(c, 558, 258 + 42 * k, 68, 36, grey(16), grey(22), grey(9), grey(3));
        fill_rect(c, 582, 272 + 42 * k, 20, 4, grey(26));
        fill_rect(c, 584, 262 + 42 * k, 16, 7, grey(29));   // the drawer's label
    }
    fill_rect(c, 576, 210, 32, 40, red(6));
    for (int i = 0; i < 6; ++i) fill_circle(c, 592 + static_cast<int>(std::lround(std::sin(i) * 14)), 196 - i * 7, 9,
                                           green(5 + i % 5));
    // A wall clock and the year planner above the cabinet.
    fill_circle(c, 592, 60, 26, grey(28));
    fill_circle(c, 592, 60, 23, grey(31));
    draw_line(c, 592, 60, 592, 42, grey(2));
    draw_line(c, 592, 60, 606, 66, grey(2));
    draw_panel(c, 554, 100, 78, 80, grey(30), grey(31), grey(20), grey(8));
    for (int y = 110; y < 176; y += 9) fill_rect(c, 560, y, 66, 1, grey(20));
    for (int k = 0; k < 7; ++k) fill_rect(c, 562 + 9 * k, 112 + (k * 17) % 56, 6, 6, k % 2 ? red(10) : green(10));
    // The board: a wooden frame round a light panel.
    draw_panel(c, 100, 14, 442, 418, gold(9), gold(13), gold(4), grey(1));
    fill_rect(c, 106, 20, 430, 406, grey(27));
    draw_text(c, 110, 18, 300, "Section staff", 20, true, steel(3), Align::Left);
    // The date plate.
    draw_panel(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, grey(3), grey(1), grey(18), grey(1));
    // The tabs (the chosen one is laid over them).
    const char* const kSections[5] = {"Design", "Production", "Aerodynamics", "Assembly", "Race"};
    for (int s = 1; s <= 5; ++s) {
        const L::Rect t = L::tab(s);
        draw_panel(c, t.x1, t.y1 + 4, width_of(t), height_of(t) - 4, steel(9), steel(12), steel(5), grey(2));
        caption(c, t.x1, t.y1 + 4, width_of(t), height_of(t) - 4, kSections[s - 1], grey(29), 12);
    }
    fill_rect(c, L::kTabLeft, L::kTabBottom, 5 * L::kTabWidth - 3, 2, steel(4));
    // The column heads and the grade rows; the heads and the offer's labels
    // in the smaller print, whole between the tabs' line (or the rows') and
    // the marked row's frame (or the boxes) below them.
    small_text(c, L::kGradeSymbolsX, L::kHeadY, 120, "Grade", steel(3), 8);
    small_text(c, L::kSupplyBarX, L::kHeadY, 100, "Market", steel(3), 8);
    small_text(c, 390, L::kHeadY, 50, "Wage", steel(3), 8);
    small_text(c, L::kCountBarX, L::kHeadY, 80, "Employed", steel(3), 8);
    for (int k = 0; k < 5; ++k) {
        const L::Rect r = L::grade_row(k);
        draw_panel(c, r.x1, r.y1, width_of(r), height_of(r), grey(29), grey(31), grey(21), grey(16));
        const int y = r.y1 + L::kRowTextDy;
        // Wells for the two bars.
        draw_panel(c, L::kSupplyBarX - 1, y - 1, L::kSupplyBarWidth + 2, L::kBarHeight + 2, grey(24), grey(16),
                   grey(31), grey(12));
        draw_panel(c, L::kCountBarX - 1, y - 1, L::kCountBarWidth + 2, L::kBarHeight + 2, grey(24), grey(16),
                   grey(31), grey(12));
    }
    // The offer of the chosen grade.
    fill_rect(c, 111, 257, 422, 1, grey(16));
    small_text(c, L::kOfferSymbolsX, L::kOfferLabelY, 110, "Chosen grade", steel(3), 8);
    small_text(c, 245, L::kOfferLabelY, 80, "Offered wage", steel(3), 8);
    small_text(c, 384, L::kOfferLabelY, 100, "Premium per point", steel(3), 8);
    draw_panel(c, 238, 268, 88, 16, grey(31), grey(18), grey(31), grey(12));
    draw_panel(c, 384, 268, 100, 16, grey(31), grey(18), grey(31), grey(12));
    small_text(c, 124, L::kCountLabelY, 60, "Hire", steel(3), 9);
    small_text(c, 245, L::kCountLabelY, 60, "Dismiss", steel(3), 9);
    draw_panel(c, 120, 308, 68, 16, grey(31), grey(18), grey(31), grey(12));
    draw_panel(c, 238, 308, 68, 16, grey(31), grey(18), grey(31), grey(12));
    button(c, L::kReload, "Reset");
    button(c, L::kConfirm, "Confirm");
    // The section's totals and the staff chart.
    fill_rect(c, 111, 336, 422, 1, grey(16));
    small_text(c, 118, L::kTotalsLabelY, 118, "Total number in section:", steel(3), 9);
    small_text(c, 242, L::kTotalsLabelY, 92, "Basic salary:", steel(3), 9);
    small_text(c, 338, L::kTotalsLabelY, 86, "Mechanics:", steel(3), 9);
    small_text(c, L::kChart.x1, 336, 96, "Staff by section", steel(3), 9);
    // The buttons at the board's foot.
    fill_rect(c, 111, 394, 422, 1, grey(16));
    button(c, L::kBalance, "Balance sheet");
    button(c, L::kMorale, "Team morale");
    button(c, L::kLeave, "Leave");
    return c;
}

// A step button: an up or down arrow on a small key; frame 2 pressed.
Canvas make_step_button(bool plus, bool pressed) {
    const int s = L::kStepButtonSize;
    Canvas c = make_canvas(s, s);
    if (pressed) draw_panel(c, 0, 0, s, s, steel(5), steel(3), steel(9), grey(1));
    else draw_panel(c, 0, 0, s, s, steel(9), steel(13), steel(4), grey(1));
    const int cx = s / 2 - (pressed ? 0 : 1), top = s / 2 - 3 + (pressed ? 1 : 0);
    for (int i = 0; i < 5; ++i) {
        const int row = plus ? top + i : top + 4 - i;
        fill_rect(c, cx - i, row, 2 * i + 1, 1, grey(31));
    }
    return c;
}

// The chosen section's tab, standing out from the board: dark, for the
// caption the screen writes on it in the office's light print.
Canvas make_selected_tab(int section) {
    const L::Rect t = L::tab(section);
    Canvas c = make_canvas(width_of(t), height_of(t) + 2);
    draw_panel(c, 0, 0, c.width, c.height, steel(3), steel(7), steel(1), grey(1));
    fill_rect(c, 1, c.height - 2, c.width - 2, 2, steel(3));
    fill_rect(c, 2, 2, c.width - 4, 3, gold(12));
    return c;
}

// The push buttons over the buttons the picture paints: 1 up, 2 pressed.
using PushButtonArt = ButtonArt<L::Rect>;
const PushButtonArt kPushButtons[] = {
    {"staff_leave_button", L::kLeave, "Leave"},       {"staff_balance_button", L::kBalance, "Balance sheet"},
    {"staff_morale_button", L::kMorale, "Team morale"}, {"staff_reload_button", L::kReload, "Reset"},
    {"staff_confirm_button", L::kConfirm, "Confirm"},
};


// The chosen grade row's mark: a frame two pixels wide round the row.
Canvas make_row_mark() {
    const L::Rect r = L::grade_row(0);
    Canvas c = make_canvas(width_of(r) + 4, height_of(r) + 4, 0);
    frame_rect(c, 0, 0, c.width, c.height, gold(10));
    frame_rect(c, 1, 1, c.width - 2, c.height - 2, gold(10));
    return c;
}

} // namespace staff_art_local

Canvas make_steel_button(int w, int h, const std::string& text, bool pressed) {
    using namespace staff_art_local;
    Canvas c = make_canvas(w, h);
    if (pressed) {
        draw_panel(c, 0, 0, w, h, steel(4), steel(2), steel(8), grey(1));
        caption(c, 1, 1, w, h, text, gold(15));
    } else {
        button(c, {0, 0, w - 1, h - 1}, text);
    }
    return c;
}

bool is_staff_art(const std::string& n) {
    return n == "section_staff_picture" || n == "staff_step_up" || n == "staff_step_down" ||
           n == "staff_selected_tabs" || n == "staff_grade_symbols" || n == "staff_row_mark" ||
           find_named_art(staff_art_local::kPushButtons, n) != nullptr;
}

writers::Bytes make_staff_art(const CatalogueEntry& e, size_t budget) {
    using namespace staff_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    std::vector<Canvas> frames;
    if (n == "section_staff_picture") {
        b = encode_picture_entry(make_staff_picture());
    } else if (n == "staff_step_up" || n == "staff_step_down") {
        for (int f = 0; f < 2; ++f) frames.push_back(make_step_button(n == "staff_step_up", f == 1));
        b = raw_set(frames);
    } else if (const PushButtonArt* button = find_named_art(kPushButtons, n)) {
        const int w = width_of(button->at), h = height_of(button->at);
        b = raw_set({make_steel_button(w, h, button->caption, false), make_steel_button(w, h, button->caption, true)});
    } else if (n == "staff_row_mark") {
        b = coded_set({make_row_mark()});
    } else if (n == "staff_selected_tabs") {
        for (int s = 1; s <= 5; ++s) frames.push_back(make_selected_tab(s));
        b = raw_set(frames);
    } else if (n == "staff_grade_symbols") {
        // 1 a grade's gold star, 2 a grey one (an empty place).
        for (int f = 0; f < 2; ++f) {
            Canvas c = make_canvas(L::kSymbolSize, L::kSymbolSize);
            draw_star(c, 0, 0, L::kSymbolSize, f == 0 ? gold(13) : grey(22), f == 0 ? gold(6) : grey(16));
            frames.push_back(c);
        }
        b = coded_set(frames);
    } else {
        throw std::runtime_error("no staff art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the staff art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
