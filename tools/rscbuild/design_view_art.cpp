// The design office's design view: the ordering panel (a drafting board
// with the draft's controls, the blueprint of the car, the pending list and
// the chief designer's card), its buttons, tabs, sliders, bars, the car's
// class parts and their highlights, drawn to the places the screen uses
// (development/design_view_layout.h).
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "development/design_view_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace design_view_art_local {

namespace V = design_view_layout;
using Box = V::Box;

constexpr int kCentreY = 275;   // the car's centre line on the screen
constexpr int kResultPlateX = 404;   // the plate of the draft's result, under the labels

void no_zero(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

// --- the car's parts, as filled masks in screen coordinates -----------------

void mask_taper(Canvas& m, int x1, int x2, int h1, int h2) {
    for (int x = x1; x <= x2; ++x) {
        const int h = h1 + (h2 - h1) * (x - x1) / std::max(1, x2 - x1);
        fill_rect(m, x, kCentreY - h, 1, 2 * h + 1, 1);
    }
}

Canvas class_mask(int c) {
    Canvas m = make_canvas(640, 480);
    switch (c) {
    case 0: mask_taper(m, 259, 296, 5, 2); break;   // nose
    case 1:                                            // front wing
        fill_rect(m, 278, 257, 14, 37, 1);
        fill_rect(m, 276, 256, 18, 3, 1);
        fill_rect(m, 276, 292, 18, 3, 1);
        break;
    case 2: mask_taper(m, 184, 258, 14, 7); break;   // monocoque
    case 3:                                            // sides
        fill_rect(m, 122, 246, 66, 13, 1);
        fill_rect(m, 122, 292, 66, 13, 1);
        for (int y : {246, 258, 292, 304}) put_pixel(m, 187, y, 0);
        break;
    case 4:   // hood: the engine cover's teardrop
        for (int y = 266; y <= 284; ++y)
            for (int x = 164; x <= 183; ++x) {
                const int dx = x - 171, dy = y - kCentreY;
                if (dx * dx * 2 + dy * dy * 5 <= 420 || (x > 171 && std::abs(dy) <= 9 - (x - 171) * 4 / 12)) put_pixel(m, x, y, 1);
            }
        break;
    case 5: fill_rect(m, 104, 305, 106, 6, 1); break;   // ground plate: the floor's step
    case 6: mask_taper(m, 80, 119, 8, 12); break;       // rear
    case 7: fill_rect(m, 147, 268, 16, 14, 1); break;   // fuel tank
    case 8: fill_rect(m, 56, 243, 14, 65, 1); break;    // rear wing
    default: break;
    }
    return m;
}

bool in_mask(const Canvas& m, int x, int y) { return get_pixel(m, x, y) != 0; }

bool on_edge(const Canvas& m, int x, int y) {
    return in_mask(m, x, y) && (!in_mask(m, x - 1, y) || !in_mask(m, x + 1, y) || !in_mask(m, x, y - 1) ||
                                !in_mask(m, x, y + 1));
}

// The class's box cut from a screen-sized drawing.
Canvas cut_class(const Canvas& screen, int c) {
    const V::CarClass& k = V::kCarClass[c];
    return crop(screen, k.x, k.y, k.w, k.h);
}

// A selectable part: hatched and outlined over the blueprint.
Canvas make_class_part(int c) {
    const Canvas m = class_mask(c);
    Canvas s = make_canvas(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // The thin floor step is outlined only.
            if (on_edge(m, x, y)) put_pixel(s, x, y, steel(15));
            else if (c != 5 && in_mask(m, x, y) && (x + y) % 3 == 0) put_pixel(s, x, y, steel(10));
        }
    return cut_class(s, c);
}

// The lit class: its outline in gold.
Canvas make_class_highlight(int c) {
    const Canvas m = class_mask(c);
    Canvas s = make_canvas(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (on_edge(m, x, y)) put_pixel(s, x, y, gold(15));
    return cut_class(s, c);
}

void draw_wheel(Canvas& c, int x, int y) {
    draw_panel(c, x, y, 23, 17, grey(5), grey(12), grey(3), grey(14));
    for (int i = 3; i < 20; i += 4) fill_rect(c, x + i, y + 2, 1, 13, grey(8));
}

// The blueprint of the car from above, nose to the right.
Canvas make_car_drawing() {
    Canvas s = make_canvas(640, 480);
    const Box& b = V::kCar;
    fill_rect(s, b.x, b.y, b.w, b.h, steel(2));
    for (int x = b.x; x < b.x + b.w; x += 10) fill_rect(s, x, b.y, 1, b.h, steel(4));
    for (int y = b.y; y < b.y + b.h; y += 10) fill_rect(s, b.x, y, b.w, 1, steel(4));
    for (int x = b.x + 2; x < b.x + b.w; x += 6) fill_rect(s, x, kCentreY, 3, 1, steel(7));
    // Suspension arms from the wheels to the body.
    for (int side : {-1, 1}) {
        draw_line(s, 100, kCentreY + side * 17, 112, kCentreY + side * 10, grey(12));
        draw_line(s, 244, kCentreY + side * 17, 236, kCentreY + side * 10, grey(12));
        draw_line(s, 250, kCentreY + side * 17, 256, kCentreY + side * 8, grey(12));
    }
    draw_wheel(s, 78, 242);
    draw_wheel(s, 78, 292);
    draw_wheel(s, 232, 242);
    draw_wheel(s, 232, 292);
    for (int c = 0; c < V::kClasses; ++c) {
        const Canvas m = class_mask(c);
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x)
                if (on_edge(m, x, y)) put_pixel(s, x, y, steel(13));
    }
    // The driver's helmet in the cockpit.
    for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x)
            if (x * x + y * y <= 16) put_pixel(s, 212 + x, kCentreY + y, x * x + y * y <= 4 ? gold(14) : red(11));
    Canvas c = crop(s, b.x, b.y, b.w, b.h);
    no_zero(c);
    return c;
}

// The class's part for the panel's corner, frame = part kind.
Canvas make_class_icon(int kind) {
    static constexpr int kClassOfKind[17] = {-1, -1, 1, 8, -1, -1, 7, -1, -1, -1, -1, 2, 6, 5, 0, 4, 3};
    const Box& b = V::kClassPart;
    Canvas icon = make_canvas(b.w, b.h, theme_b(4));
    frame_rect(icon, 0, 0, b.w, b.h, theme_b(12));
    const int c = kind >= 0 && kind <= 16 ? kClassOfKind[kind] : -1;
    if (c < 0) return icon;
    const Canvas m = class_mask(c);
    int x1 = 640, y1 = 480, x2 = 0, y2 = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (in_mask(m, x, y)) {
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    // Scaled to fit 34 x 18 (never enlarged more than twice), centred.
    const double scale = std::min({34.0 / w, 18.0 / h, 2.0});
    const int sw = std::max(1, static_cast<int>(w * scale)), sh = std::max(1, static_cast<int>(h * scale));
    const int ox = (b.w - sw) / 2, oy = (b.h - sh) / 2;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const int mx = x1 + static_cast<int>(x / scale), my = y1 + static_cast<int>(y / scale);
            if (in_mask(m, mx, my)) put_pixel(icon, ox + x, oy + y, on_edge(m, mx, my) ? gold(15) : steel(10));
        }
    return icon;
}

// --- buttons ----------------------------------------------------------------

Canvas make_button(int w, int h, const std::string& text, bool pressed) {
    Canvas c = make_canvas(w, h);
    if (pressed) draw_panel(c, 0, 0, w, h, theme_a(18), theme_a(8), theme_a(30), grey(1));
    else draw_panel(c, 0, 0, w, h, theme_a(28), theme_a(40), theme_a(12), grey(1));
    const int size = fit_text_size(text, w - 6, 12, true);
    draw_text(c, pressed ? 1 : 0, (h - text_line_height(size, true)) / 2 + (pressed ? 1 : 0), w, text, size, true,
              pressed ? gold(15) : grey(31), Align::Centre);
    no_zero(c);
    return c;
}

// A small square button with a symbol: '+', '-', '<' or '>'.
Canvas make_symbol_button(int w, int h, char symbol, bool pressed) {
    Canvas c = make_canvas(w, h);
    draw_panel(c, 0, 0, w, h, pressed ? steel(6) : steel(10), pressed ? steel(3) : steel(14), pressed ? steel(13) : steel(4),
               grey(1));
    const int cx = w / 2 + (pressed ? 1 : 0), cy = h / 2 + (pressed ? 1 : 0);
    const uint8_t ink = gold(15);
    const int r = std::max(2, std::min(w, h) / 4);
    switch (symbol) {
    case '+':
        fill_rect(c, cx - r, cy - 1, 2 * r + 1, 2, ink);
        fill_rect(c, cx - 1, cy - r, 2, 2 * r + 1, ink);
        break;
    case '-': fill_rect(c, cx - r, cy - 1, 2 * r + 1, 2, ink); break;
    default:
        for (int i = 0; i <= r; ++i) {
            const int x = symbol == '<' ? cx - r / 2 + i : cx + r / 2 - i;
            fill_rect(c, x, cy - i, 1, 2 * i + 1, ink);
        }
        break;
    }
    no_zero(c);
    return c;
}

// A latched mode tab: a gold frame with a lamp, open inside so the tab's
// label on the panel shows through.
Canvas make_tab_frame(int w, int h) {
    Canvas c = make_canvas(w, h);
    frame_rect(c, 0, 0, w, h, gold(15));
    frame_rect(c, 1, 1, w - 2, h - 2, gold(10));
    fill_rect(c, 3, 3, 3, 3, green(15));
    return c;
}

// A latched class-picker tab: lit, with its two-line caption.
Canvas make_picker_tab(const std::string& line1, const std::string& line2) {
    const Box& b = V::kPickerTab[0];
    Canvas c = make_canvas(b.w, b.h);
    draw_panel(c, 0, 0, b.w, b.h, theme_a(30), theme_a(42), theme_a(14), grey(1));
    fill_rect(c, 4, 4, 4, 4, green(15));
    draw_text(c, 0, 5, b.w, line1, 11, true, grey(31), Align::Centre);
    draw_text(c, 0, 18, b.w, line2, 11, true, grey(31), Align::Centre);
    no_zero(c);
    return c;
}

// A row of 1..5 quality stars.
Canvas make_quality_row(int quality) {
    const Box& b = V::kQualitySymbols;
    Canvas c = make_canvas(b.w, b.h);
    for (int s = 0; s < quality; ++s) {
        const int x0 = s * 11 + 4, y0 = 5;
        for (int y = -4; y <= 4; ++y)
            for (int x = -4; x <= 4; ++x)
                if (std::abs(x) + std::abs(y) <= 4 || (std::abs(y) <= 1 && std::abs(x) <= 4)) put_pixel(c, x0 + x, y0 + y, gold(14));
        put_pixel(c, x0, y0, gold(15));
    }
    return c;
}

Canvas make_bar(int w, int h) {
    Canvas c = make_canvas(w, h);
    for (int x = 0; x < w; ++x) fill_rect(c, x, 0, 1, h, green(std::min(15, 6 + x * 10 / std::max(1, w - 1))));
    fill_rect(c, 0, 0, w, 1, green(15));
    fill_rect(c, 0, h - 1, w, 1, green(4));
    no_zero(c);
    return c;
}

Canvas make_knob() {
    Canvas c = make_canvas(V::kKnobWidth, V::kKnobHeight);
    draw_panel(c, 0, 0, V::kKnobWidth, V::kKnobHeight, steel(11), steel(15), steel(5), grey(1));
    fill_rect(c, V::kKnobWidth / 2 - 1, 3, 2, V::kKnobHeight - 6, gold(15));
    no_zero(c);
    return c;
}

// A scroll bar's thumb picture (as long as the bar).
Canvas make_thumb(int w, int h) {
    Canvas c = make_canvas(w, h);
    draw_panel(c, 0, 0, w, h, gold(10), gold(15), gold(5), grey(1));
    no_zero(c);
    return c;
}

// --- the panel ---------------------------------------------------------------

// A sunken plate of the drafting board.
void plate(Canvas& c, int x, int y, int w, int h) { draw_panel(c, x, y, w, h, theme_b(3), grey(2), theme_b(14), grey(1)); }

// A slider's track ends before the result's plate (its frame at x 404): the
// knob's last steps pass over the plate's edge, the track does not. The
// screen draws the draft's readings into its groove.
void slider_track(Canvas& c, int y) {
    const int end = V::kGrooveX2 + 2;
    static_assert(V::kGrooveX2 + 2 < kResultPlateX);
    fill_rect(c, V::kGrooveX1 - 1, y + V::kGrooveTop - 1, V::kGrooveX2 - V::kGrooveX1 + 3, V::kGrooveRows + 2, grey(1));
    fill_rect(c, V::kGrooveX1, y + V::kGrooveTop, V::kGrooveX2 - V::kGrooveX1 + 1, V::kGrooveRows, steel(4));
    for (int i = 0; i <= 10; ++i) {
        const int x = V::kSliderX + V::kKnobWidth / 2 + i * 16;
        if (x < end) fill_rect(c, x, y + 11, 1, i % 5 == 0 ? 3 : 2, steel(9));
    }
}

void label(Canvas& c, int x, int y, const std::string& text, int size = 10, bool bold = true) {
    draw_text(c, x, y, 200, text, size, bold, gold(13));
}

Canvas make_panel_screen() {
    Canvas c = make_canvas(640, 480);
    const Box& p = V::kPanel;
    draw_panel(c, p.x, p.y, p.w, p.h, theme_b(8), theme_b(16), theme_b(2), grey(1));
    for (int y = p.y + 3; y < p.y + p.h - 3; y += 4) fill_rect(c, p.x + 3, y, p.w - 6, 1, theme_b(9));
    // Title strip and the date's box.
    fill_rect(c, p.x + 3, p.y + 3, p.w - 6, 26, theme_b(4));
    draw_text(c, p.x + 10, p.y + 8, 200, "Design view", 14, true, gold(15));
    draw_panel(c, V::kDate.x - 4, V::kDate.y - 4, V::kDate.w + 8, V::kDate.h + 7, grey(2), grey(1), grey(12), grey(1));
    // The draft: dimensions, rule maxima, sliders.
    plate(c, 42, 40, 360, 160);
    fill_rect(c, V::kClassPart.x - 1, V::kClassPart.y - 1, V::kClassPart.w + 2, V::kClassPart.h + 2, grey(1));
    for (int k = 0; k < 2; ++k) {
        const Box& t = V::kModeTab[k];
        draw_panel(c, t.x, t.y, t.w, t.h, theme_a(14), theme_a(24), theme_a(6), grey(1));
        draw_text(c, t.x, t.y + 1, t.w, k == 0 ? "New design" : "Development", fit_text_size("Development", t.w - 12, 10, true),
                  true, grey(30), Align::Centre);
    }
    for (int i = 0; i < 3; ++i)
        fill_rect(c, V::kDimensionBox.x, V::kDimensionBox.y + V::kDimensionRowStep * i, V::kDimensionBox.w, V::kDimensionBox.h,
                  grey(1));
    fill_rect(c, 168, 64, 62, 98, theme_b(5));
    for (int i = 0; i < 3; ++i) fill_rect(c, 170, 100 + 24 * i, 58, 12, grey(1));
    fill_rect(c, V::kVolumeBar.x - 1, V::kVolumeBar.y - 1, V::kVolumeBar.w + 2, V::kVolumeBar.h + 2, grey(1));
    fill_rect(c, V::kVolumeBar.x, V::kVolumeBar.y, V::kVolumeBar.w, V::kVolumeBar.h, grey(4));
    for (int k = 0; k < 4; ++k) slider_track(c, V::kSliderY[k]);
    draw_text(c, 238, 190, 172, "less                   more", 9, false, steel(12));
    // The draft's result, name and order (the labels picture lies over it).
    plate(c, kResultPlateX, 40, 196, 160);
    // The queue's totals.
    plate(c, 404, 206, 196, 58);
    for (int i = 0; i < 3; ++i) fill_rect(c, 496, 220 + 13 * i, 66, 11, grey(1));
    // The chief designer's card.
    plate(c, 404, 266, 196, 62);
    draw_panel(c, V::kPhoto.x - 2, V::kPhoto.y - 2, V::kPhoto.w + 4, V::kPhoto.h + 4, grey(3), grey(1), grey(14), grey(1));
    // The class picker: the car's place and the two tabs' places.
    plate(c, 42, 204, 326, 124);
    for (int k = 0; k < 2; ++k) {
        const Box& t = V::kPickerTab[k];
        draw_panel(c, t.x, t.y, t.w, t.h, theme_a(12), theme_a(20), theme_a(4), grey(1));
        draw_text(c, t.x, t.y + 5, t.w, k == 0 ? "New" : "In pro-", 11, true, grey(24), Align::Centre);
        draw_text(c, t.x, t.y + 18, t.w, k == 0 ? "Order" : "duction", 11, true, grey(24), Align::Centre);
    }
    draw_text(c, 46, 208, 250, "Pick the part on the car", 10, true, steel(13));
    // The pending designs.
    plate(c, 42, 332, 560, 72);
    draw_panel(c, 76, 335, 54, 55, grey(3), grey(1), grey(14), grey(1));
    fill_rect(c, V::kPendingScroll.x, V::kPendingScroll.y, V::kPendingScroll.w, V::kPendingScroll.h, grey(1));
    fill_rect(c, V::kProgressBar.x - 1, V::kProgressBar.y - 1, V::kProgressBar.w + 2, V::kProgressBar.h + 2, grey(1));
    fill_rect(c, V::kProgressBar.x, V::kProgressBar.y, V::kProgressBar.w, V::kProgressBar.h, grey(4));
    draw_text(c, V::kProgressBar.x, V::kProgressBar.y - 12, 160, "Time to go", 9, false, steel(12));
    fill_rect(c, V::kPendingName.x - 2, V::kPendingName.y - 2, V::kPendingName.w + 4, 12, grey(1));
    fill_rect(c, 267, 371, 74, 12, grey(1));
    fill_rect(c, 412, 371, 36, 12, grey(1));
    draw_text(c, 46, 392, 80, "Pending", 10, true, steel(13));
    // The bottom: the two ways back.
    fill_rect(c, p.x + 3, 404, p.w - 6, 30, theme_b(5));
    return c;
}

Canvas make_panel_picture() {
    Canvas c = make_panel_screen();
    const Box& p = V::kPanel;
    for (int y = p.y; y < p.y + p.h; ++y)
        for (int x = p.x; x < p.x + p.w; ++x)
            if (get_pixel(c, x, y) == 0) put_pixel(c, x, y, grey(1));
    return c;
}

// The fuel tank's cover over the air-resistance slider (frame 2), or the
// slider's track as the panel has it (frame 1).
Canvas make_tank_cover(bool tank) {
    const Box& b = V::kTankCover;
    Canvas c = crop(make_panel_picture(), b.x, b.y, b.w, b.h);
    if (tank) {
        draw_panel(c, 0, 0, b.w, b.h, theme_b(5), theme_b(10), theme_b(2), grey(1));
        for (int x = -b.h; x < b.w; x += 6) draw_line(c, x, b.h - 2, x + b.h - 3, 1, theme_b(8));
        draw_text(c, 0, 5, b.w, "no air resistance: fuel tank", 10, true, steel(13), Align::Centre);
    }
    no_zero(c);
    return c;
}

// "Development time" before its days' box (x 493 in a development): at 8
// pixels the face's hinting mangles its letters (the "D" read as a "J"), so
// it stands at 9, a little condensed.
void development_time(Canvas& c, int y) {
    const Box& b = V::kModeLabels;
    draw_text(c, 412 - b.x, y - b.y, 80, "Development time", 9, false, gold(13), Align::Left, -1, 0.9);
}

// The labels of the draft's result (frame 1 new design, 2 development).
Canvas make_mode_labels(int mode) {
    const Box& b = V::kModeLabels;
    Canvas c = crop(make_panel_picture(), b.x, b.y, b.w, b.h);
    auto at = [&](int x, int y, const std::string& t, int size = 10) {
        label(c, x - b.x, y - b.y, t, size, measure_text(t, size, true) <= 80);
    };
    auto box = [&](int x, int y, int w, int h) { fill_rect(c, x - b.x, y - b.y, w, h, grey(1)); };
    if (mode == 1) {
        at(412, 44, "Result", 12);
        at(412, 90, "Quality");
        at(412, 117, "Cost");
        box(496, 115, 74, 12);
        development_time(c, 136);
        box(496, 134, 40, 12);
        at(540, 136, "Days");
    } else {
        fill_rect(c, V::kBaseScroll.x - b.x, V::kBaseScroll.y - b.y, V::kBaseScroll.w, V::kBaseScroll.h, grey(1));
        at(412, 64, "Base design", 9);
        at(412, 95, "Cost");
        box(493, 93, 74, 12);
        development_time(c, 109);
        box(493, 107, 40, 12);
        at(540, 109, "Days");
        at(412, 132, "Experience");
        fill_rect(c, V::kExperienceBar.x - 1 - b.x, V::kExperienceBar.y - 1 - b.y, V::kExperienceBar.w + 2,
                  V::kExperienceBar.h + 2, grey(1));
        fill_rect(c, V::kExperienceBar.x - b.x, V::kExperienceBar.y - b.y, V::kExperienceBar.w, V::kExperienceBar.h, grey(4));
    }
    at(412, V::kNameLabelY, "Design name");
    draw_panel(c, V::kNameBox.x - b.x, V::kNameBox.y - b.y, V::kNameBox.w, V::kNameBox.h, grey(2), grey(1), grey(14), grey(1));
    no_zero(c);
    return c;
}

// The left panel of the mode: the dimension grips (1) or the base design's
// window (2).
Canvas make_mode_panel(int mode) {
    const Box& b = V::kModePanel;
    Canvas c = crop(make_panel_picture(), b.x, b.y, b.w, b.h);
    if (mode == 1) {
        for (int i = 0; i < 3; ++i) {
            const int x = V::kDragX1 - b.x, y = V::kDragY1[i] - b.y;
            draw_panel(c, x, y, V::kDragX2 - V::kDragX1 + 1, V::kDragY2[i] - V::kDragY1[i] + 1, steel(7), steel(11), steel(3), grey(1));
            // A double arrow: drag up or down.
            for (int k = 0; k < 4; ++k) {
                fill_rect(c, x + 8 - k, y + 2 + k, 2 * k + 1, 1, gold(15));
                fill_rect(c, x + 8 - k, y + 14 - k, 2 * k + 1, 1, gold(15));
            }
            fill_rect(c, x + 8, y + 6, 1, 5, gold(12));
        }
    } else {
        const Box& m = V::kBaseModel;
        draw_panel(c, m.x - 2 - b.x, m.y - 2 - b.y, m.w + 4, m.h + 4, grey(3), grey(1), grey(14), grey(1));
    }
    no_zero(c);
    return c;
}

// The data sheet's title: closed, its button where the Part places the
// sheet; open, the title strip across the sheet.
Canvas make_sheet_title(bool open) {
    Canvas c = make_canvas(200, 20);
    if (open) {
        // Over the darkened strip: the caption and a rule under it.
        draw_text(c, 6, 4, 190, "Data sheet", 11, true, gold(15));
        fill_rect(c, 6, 17, 56, 1, gold(10));
    } else {
        const Box& s = V::kSheetButton;
        Canvas b = make_button(s.w, s.h, "Data sheet", false);
        blit(c, b, 0, 8, false);
    }
    return c;
}

writers::Bytes pair(const Canvas& a, const Canvas& b) { return raw_set({a, b}); }

} // namespace design_view_art_local

bool is_design_view_art(const std::string& n) {
    return n == "e72_picture" || n.rfind("dv_", 0) == 0 || n == "design_scrollbar" || n == "design_symbols_b" ||
           n == "datasheet_title_design";
}

writers::Bytes make_design_view_art(const CatalogueEntry& e, size_t budget) {
    using namespace design_view_art_local;
    const std::string& n = e.name;
    static const char* const kParts[V::kClasses] = {"nose", "front_wing", "monocoque",  "sides",    "hood",
                                                    "ground_plate", "rear", "fuel_tank", "rear_wing"};
    writers::Bytes b;
    auto button = [&](const Box& box, const char* text) {
        b = pair(make_button(box.w, box.h, text, false), make_button(box.w, box.h, text, true));
    };
    auto symbol = [&](int w, int h, char s) { b = pair(make_symbol_button(w, h, s, false), make_symbol_button(w, h, s, true)); };
    if (n == "e72_picture") b = encode_picture_entry(make_panel_picture());
    else if (n == "dv_back1") button(V::kBackRight, "Back to overview");
    else if (n == "dv_back2") button(V::kBackLeft, "Close");
    else if (n == "dv_order_btn") button(V::kOrder, "Order");
    else if (n == "dv_erase_btn") button(V::kErase, "Erase");
    else if (n == "dv_cancel_btn") button(V::kCancel, "Cancel order");
    else if (n == "dv_tab_new" || n == "dv_tab_develop") {
        const Canvas f = make_tab_frame(V::kModeTab[0].w, V::kModeTab[0].h);
        b = coded_set({f, f});
    }
    else if (n == "dv_picker_tab1") b = pair(make_picker_tab("New", "Order"), make_picker_tab("New", "Order"));
    else if (n == "dv_picker_tab2") b = pair(make_picker_tab("In pro-", "duction"), make_picker_tab("In pro-", "duction"));
    else if (n == "dv_mode_labels") b = pair(make_mode_labels(1), make_mode_labels(2));
    else if (n == "dv_mode_panel") b = pair(make_mode_panel(1), make_mode_panel(2));
    else if (n == "dv_dim_plus") symbol(V::kRepeatSize, V::kRepeatSize, '+');
    else if (n == "dv_dim_minus") symbol(V::kRepeatSize, V::kRepeatSize, '-');
    else if (n == "dv_base_next") symbol(V::kBaseNext.w, V::kBaseNext.h, '>');
    else if (n == "dv_base_prev") symbol(V::kBasePrev.w, V::kBasePrev.h, '<');
    else if (n == "dv_base_scroll") b = raw_set({make_thumb(V::kBaseScroll.w, V::kBaseScroll.h)});
    else if (n == "dv_pending_scroll") b = raw_set({make_thumb(V::kPendingScroll.w, V::kPendingScroll.h)});
    else if (n == "design_scrollbar") b = raw_set({make_thumb(6, 72)});
    else if (n == "dv_bar") b = raw_set({make_bar(V::kVolumeBar.w, V::kVolumeBar.h)});
    else if (n == "dv_long_bar") b = raw_set({make_bar(V::kProgressBar.w, V::kProgressBar.h)});
    else if (n == "dv_slider_knob") b = raw_set({make_knob()});
    else if (n == "dv_tank_cover") b = pair(make_tank_cover(false), make_tank_cover(true));
    else if (n == "dv_car_drawing") b = raw_set({make_car_drawing()});
    else if (n == "dv_class_part") {
        std::vector<Canvas> icons;
        for (int kind = 1; kind <= 16; ++kind) icons.push_back(make_class_icon(kind));
        b = raw_set(icons);
    } else if (n == "design_symbols_b") {
        std::vector<Canvas> rows;
        for (int q = 1; q <= 5; ++q) rows.push_back(make_quality_row(q));
        b = coded_set(rows);
    } else if (n == "datasheet_title_design") {
        b = coded_set({make_sheet_title(false), make_sheet_title(true)});
    } else {
        for (int c = 0; c < V::kClasses; ++c) {
            if (n == std::string("dv_part_") + kParts[c]) b = coded_set({make_class_part(c)});
            else if (n == std::string("dv_hover_") + kParts[c]) b = coded_set({make_class_highlight(c)});
        }
        if (b.empty()) throw std::runtime_error("no design view art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the design view art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
