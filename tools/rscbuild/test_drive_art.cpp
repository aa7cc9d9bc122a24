// The test-drive screen: the planning board with a card for each of the 17
// tracks (the circuit drawn small and its number), the two view captions,
// the panel of days, cost and money, the crew and "switch to" choices and
// the buttons, drawn to development/test_drive_layout.h.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "development/test_drive_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace test_drive_art_local {

namespace T = test_drive_layout;

// The size a label takes on its button: the largest up to 13 that fits.
int label_size(const T::Zone& z, const char* label, bool bold = true) {
    return fit_text_size(label, z.x2 - z.x1 + 1 - 4, 13, bold);
}

// A button; its label in the size given (0: the largest its own button takes).
void button(Canvas& c, const T::Zone& z, const char* label, uint8_t face, int size = 0, bool bold = true) {
    const int w = z.x2 - z.x1 + 1, h = z.y2 - z.y1 + 1;
    draw_panel(c, z.x1, z.y1, w, h, face, theme_a(40), theme_a(8), grey(1));
    if (label[0] == 0) return;
    if (size == 0) size = label_size(z, label, bold);
    draw_text(c, z.x1, z.y1 + (h - text_line_height(size, bold)) / 2, w, label, size, bold, grey(31), Align::Centre);
}

enum class Look { up, pressed, inert, lit };

// One frame of a button of zone z, drawn at (0, 0) of its own canvas: up as
// the picture has it, pressed sunk (light and dark edges swapped, the label
// a pixel down and right), inert greyed, lit (a chosen choice) gold-rimmed.
Canvas button_frame(const T::Zone& z, const char* label, uint8_t face, Look look, int size = 0, bool bold = true,
                    int height = 0) {
    const int w = z.x2 - z.x1 + 1, h = z.y2 - z.y1 + 1;
    Canvas c = make_canvas(w, std::max(h, height), 0);
    uint8_t ink = grey(31);
    switch (look) {
    case Look::up: draw_panel(c, 0, 0, w, h, face, theme_a(40), theme_a(8), grey(1)); break;
    case Look::pressed: draw_panel(c, 0, 0, w, h, static_cast<uint8_t>(face - 6), theme_a(4), theme_a(36), grey(1)); break;
    case Look::inert:
        draw_panel(c, 0, 0, w, h, grey(8), grey(12), grey(5), grey(1));
        ink = grey(17);
        break;
    case Look::lit:
        draw_panel(c, 0, 0, w, h, face, gold(15), gold(6), gold(15));
        ink = gold(15);
        break;
    }
    if (label[0] == 0) return c;
    const T::Zone local{0, 0, w - 1, h - 1};
    if (size == 0) size = label_size(local, label, bold);
    const int shift = look == Look::pressed ? 1 : 0;
    draw_text(c, shift, (h - text_line_height(size, bold)) / 2 + shift, w, label, size, bold, ink, Align::Centre);
    return c;
}

// The four choices read as one set: each in the size the longest allows,
// in the plain face, which leaves "Technical director" a size more.
const std::pair<int, const char*> kChoices[4] = {
    {3, "Technical director"}, {4, "Whole team"}, {5, "Assembly hall"}, {6, "Transporter"}};
int choice_size() {
    int size = 13;
    for (const auto& [zone, label] : kChoices) size = std::min(size, label_size(T::kZones[zone], label, false));
    return size;
}

// A small closed circuit of its own for each track: a wobbling loop.
void circuit(Canvas& c, int track, int cx, int cy) {
    const double k1 = 2 + track % 3, k2 = 3 + track % 4, p = track * 0.7;
    int px = 0, py = 0;
    for (int i = 0; i <= 120; ++i) {
        const double t = i * 6.2831853 / 120;
        const double r = 1.0 + 0.18 * std::sin(k1 * t + p) + 0.1 * std::cos(k2 * t);
        const int x = cx + static_cast<int>(std::lround(30 * r * std::cos(t)));
        const int y = cy + static_cast<int>(std::lround(17 * r * std::sin(t)));
        if (i > 0) {
            draw_line(c, px, py, x, y, grey(28));
            draw_line(c, px, py + 1, x, y + 1, grey(12));
        }
        px = x;
        py = y;
    }
    fill_rect(c, cx + 26, cy - 3, 2, 7, red(13));   // the start line
}

Canvas test_drive_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_b(4), theme_b(10));
    // The planning board on the wall.
    draw_panel(c, 40, 86, 432, 318, steel(4), steel(8), steel(2), grey(1));
    for (int t = 1; t <= 17; ++t) {
        const int x = T::card_x(t), y = T::card_y(t);
        draw_panel(c, x + 2, y + 2, T::kCardWidth - 4, T::kCardHeight - 4, green(4), green(8), green(2), grey(1));
        circuit(c, t, x + T::kCardWidth / 2, y + 30);
        draw_text(c, x + 5, y + 4, 20, std::to_string(t), 10, true, gold(15), Align::Left);
        fill_rect(c, x + 4, y + T::kCardHeight - 18, T::kCardWidth - 8, 14, grey(3));
    }
    // The view captions' words are the caption buttons' own.
    button(c, T::kZones[24], "", theme_a(24));
    button(c, T::kZones[25], "", theme_a(24));
    // The right-hand panel.
    draw_panel(c, 480, 8, 154, 396, theme_a(6), theme_a(14), theme_a(2), grey(1));
    fill_rect(c, T::kDateX - 3, T::kDateY - 3, T::kDateWidth + 6, 14, grey(2));
    draw_text(c, 490, T::kNextRaceLabelY, 120, "Next race:", 10, true, grey(28), Align::Left);
    fill_rect(c, T::kNextRaceX - 2, T::kNextRaceY - 2, T::kNextRaceWidth + 4, T::kNextRaceHeight + 4, grey(2));
    fill_rect(c, T::kInfoBox.x1, T::kInfoBox.y1, T::kInfoBox.x2 - T::kInfoBox.x1 + 1, T::kInfoBox.y2 - T::kInfoBox.y1 + 1,
              grey(3));
    button(c, T::kZones[26], "+", theme_a(22));
    button(c, T::kZones[27], "-", theme_a(22));
    button(c, T::kZones[30], "", theme_a(30));
    draw_text(c, 489, 302, 140, "Who goes", 10, true, grey(28), Align::Left);
    draw_text(c, 489, 349, 140, "switch to", 10, true, grey(28), Align::Left);
    for (const auto& [zone, label] : kChoices) button(c, T::kZones[zone], label, theme_a(18), choice_size(), false);
    button(c, T::kZones[1], "Close", theme_a(26));
    button(c, T::kZones[2], "Back", theme_a(26));
    const T::Zone& r = T::kZones[32];
    draw_panel(c, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, grey(4), grey(10), grey(2), grey(1));
    draw_text(c, 69, 411, 300, "Realistic training ground", 11, true, grey(28), Align::Left);
    draw_text(c, 40, 10, 420, "Test drives", 22, true, gold(15), Align::Left);
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

} // namespace test_drive_art_local

bool is_test_drive_art(const std::string& n) {
    return n == "test_drive_picture" || n == "test_drive_view_pictures" || n.rfind("test_drive_control_", 0) == 0;
}

writers::Bytes make_test_drive_art(const CatalogueEntry& e, size_t budget) {
    using namespace test_drive_art_local;
    writers::Bytes b;
    const std::string& n = e.name;
    auto push = [](int zone, const char* label, uint8_t face) {
        return raw_set({button_frame(T::kZones[zone], label, face, Look::up),
                        button_frame(T::kZones[zone], label, face, Look::pressed)});
    };
    if (n == "test_drive_control_close") {
        b = push(1, "Close", theme_a(26));
    } else if (n == "test_drive_control_back") {
        b = push(2, "Back", theme_a(26));
    } else if (n == "test_drive_control_days_up") {
        b = push(26, "+", theme_a(22));
    } else if (n == "test_drive_control_days_down") {
        b = push(27, "-", theme_a(22));
    } else if (n == "test_drive_control_go") {
        b = push(30, "Go", theme_a(30));
    } else if (n == "test_drive_control_book") {
        const T::Zone& z = T::kZones[31];
        b = raw_set({button_frame(z, "Book", theme_a(30), Look::up), button_frame(z, "Book", theme_a(30), Look::pressed),
                     button_frame(z, "No booking", theme_a(30), Look::inert)});
    } else if (n == "test_drive_control_view") {
        // The chosen view's caption box; the caption is the button's text.
        b = raw_set({button_frame(T::kZones[24], "", theme_a(24), Look::lit)});
    } else if (n == "test_drive_control_choices") {
        // Crew 3, 4 and "switch to" 5, 6 chosen, one frame each, all as
        // tall as the tallest (the shorter with a clear foot).
        std::vector<Canvas> frames;
        for (const auto& [zone, label] : kChoices)
            frames.push_back(button_frame(T::kZones[zone], label, theme_a(18), Look::lit, choice_size(), false, 13));
        b = coded_set(frames);
    } else if (n == "test_drive_control_realistic") {
        // Off, then on (a gold square in the box).
        const T::Zone& z = T::kZones[32];
        const int w = z.x2 - z.x1 + 1, h = z.y2 - z.y1 + 1;
        Canvas off = make_canvas(w, h, 0);
        draw_panel(off, 0, 0, w, h, grey(4), grey(10), grey(2), grey(1));
        Canvas on = off;
        fill_rect(on, 4, 4, w - 8, h - 8, gold(13));
        b = raw_set({off, on});
    } else if (n == "test_drive_view_pictures") {
        // content/art/test_drive_views.svg: the TEST DRIVE view's cell, then the RACE view's.
        constexpr int size = T::kViewPictureSize;
        const Canvas sheet = render_svg_picture("test_drive_views", "", 2 * size, size,
                                                make_named_palette("common_office_palette"), true, false, 95);
        b = coded_set({crop(sheet, 0, 0, size, size), crop(sheet, size, 0, size, size)});
    } else {
        b = encode_picture_entry(test_drive_picture());
    }
    if (b.size() > budget)
        throw std::runtime_error("the test-drive picture needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    (void)e;
    return b;
}
