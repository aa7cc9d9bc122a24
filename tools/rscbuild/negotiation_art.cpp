// The negotiation room (the agency's meeting room): the room drawn as SVG
// with its labels, the six offer plaques, the digit, confirm and restore
// buttons, the submit, leave and market buttons, the person's five
// reactions with their speech bubbles and the plaques' digits, drawn to
// the places the room uses (office/negotiation_layout.h).
#include <stdexcept>
#include <string>
#include <vector>

#include "office/negotiation_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace negotiation_art_local {

namespace L = negotiation_layout;

void no_zero(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

void label(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int max_size, int shadow = -1) {
    const int size = fit_text_size(text, w - 4, max_size, true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre, shadow);
}

writers::Palette room_palette() { return make_named_palette("negotiation_palette"); }

Canvas make_room_picture() {
    Canvas c = load_rendered_picture("negotiation_room", room_palette());
    // The boards' captions and the file's heading.
    label(c, 200, 153, 94, 18, "Engineers", grey(2), 13);
    label(c, 370, 140, 72, 22, "Drivers", grey(2), 13);
    label(c, 23, 120, 151, 14, "Personal file", red(6), 11);
    return c;
}

// A brass plaque with its label on the left of its top line and dark
// cells where the digits stand.
Canvas make_plaque(int32_t field) {
    const int w = L::panel_width(field), h = L::panel_height(field);
    Canvas c = make_canvas(w, h);
    draw_panel(c, 0, 0, w, h, gold(9), gold(14), gold(4), grey(1));
    draw_text(c, 5, L::kLabelY, w - 10, L::panel(field).label, 10, true, grey(2), Align::Left);
    const int y = L::kDigitY;
    auto cell = [&](int x, int cw) {
        fill_rect(c, x, y, cw, L::kDigitHeight, grey(3));
        fill_rect(c, x, y + L::kDigitHeight - 1, cw, 1, gold(12));
    };
    if (field <= 10) {
        for (int k = 0; k < 5; ++k) cell(L::kColumnX[k], L::kDigitWidth);
        // The thousands are always zero: ".000" stands on the plaque.
        draw_text(c, L::kTailX - L::kPointWidth, y + 1, L::kPointWidth, ".", 17, true, grey(2), Align::Centre);
        for (int k = 0; k < 3; ++k) {
            const int x = L::kTailX + k * (L::kDigitWidth + 1);
            cell(x, L::kDigitWidth);
            draw_text(c, x, y + 1, L::kDigitWidth, "0", 17, true, gold(15), Align::Centre, grey(1));
        }
        draw_text(c, w - 22, y + 3, 18, "$", 14, true, grey(2), Align::Centre);
    } else {
        const int x = field == 13 ? L::kYearsDigitX : L::kColumnX[L::kMiddleColumn];
        cell(x, L::kDigitWidth);
    }
    no_zero(c);
    return c;
}

// A raised button (frame 1) and the same pressed (frame 2) with its caption or arrow.
Canvas make_button(int w, int h, const std::string& caption, bool pressed, int arrow = 0) {
    Canvas c = make_canvas(w, h);
    const uint8_t face = pressed ? theme_a(14) : theme_a(22);
    draw_panel(c, 0, 0, w, h, face, pressed ? theme_a(8) : theme_a(34), pressed ? theme_a(30) : theme_a(6), grey(1));
    const int d = pressed ? 1 : 0;
    if (arrow != 0) {
        // A triangle pointing up (1) or down (-1).
        for (int r = 0; r < 6; ++r) {
            const int row = arrow > 0 ? 6 + r : 12 - r;
            fill_rect(c, w / 2 - r + d, row + d, 2 * r + 1, 1, grey(30));
        }
    } else {
        const int size = fit_text_size(caption, w - 6, 12, true);
        draw_text(c, d, (h - text_line_height(size, true)) / 2 + d, w, caption, size, true, grey(31), Align::Centre,
                  grey(2));
    }
    no_zero(c);
    return c;
}

// The market button: a small open newspaper of names on the poster.
Canvas make_market_button(bool pressed) {
    const int w = L::kMarket.x2 - L::kMarket.x1 + 1, h = L::kMarket.y2 - L::kMarket.y1 + 1;
    Canvas c = make_canvas(w, h);
    draw_panel(c, 0, 0, w, h, pressed ? steel(8) : steel(11), steel(14), steel(4), grey(1));
    const int d = pressed ? 1 : 0;
    fill_rect(c, 4 + d, 4 + d, w - 8, h - 8, grey(29));
    for (int r = 0; r < 5; ++r) fill_rect(c, 6 + d, 7 + d + r * 3, r % 2 ? 8 : 11, 1, grey(6));
    fill_rect(c, w / 2 + d, 4 + d, 1, h - 8, grey(18));
    no_zero(c);
    return c;
}

// Answer n's words in a bubble over the person drawn for it.
Canvas make_reaction(int n) {
    static const char* const kWords[L::kReactionFrames] = {"Agreed!", "Almost there.", "Let's talk.", "Too little.",
                                                             "Goodbye!"};
    static const int kInk[L::kReactionFrames] = {green(4), gold(3), grey(3), red(6), red(4)};
    Canvas c = load_rendered_picture("negotiation_reaction_" + std::to_string(n), room_palette(), true);
    if (c.width != L::kReactionWidth || c.height != L::kReactionHeight)
        throw std::runtime_error("negotiation_reaction_" + std::to_string(n) + " is not " +
                                 std::to_string(L::kReactionWidth) + " x " + std::to_string(L::kReactionHeight));
    const int bw = 118, bh = 30, bx = 2, by = 2;
    fill_rect(c, bx + 2, by, bw - 4, bh, grey(31));
    fill_rect(c, bx, by + 2, bw, bh - 4, grey(31));
    frame_rect(c, bx, by + 2, 1, bh - 4, grey(8));
    frame_rect(c, bx + bw - 1, by + 2, 1, bh - 4, grey(8));
    fill_rect(c, bx + 2, by, bw - 4, 1, grey(8));
    fill_rect(c, bx + 2, by + bh - 1, bw - 4, 1, grey(8));
    // The tail towards his head.
    for (int r = 0; r < 10; ++r) fill_rect(c, 70 + r, by + bh + r - 1, 8 - r * 8 / 10 + 1, 1, grey(31));
    const int size = fit_text_size(kWords[n - 1], bw - 8, 16, true);
    draw_text(c, bx, by + (bh - text_line_height(size, true)) / 2, bw, kWords[n - 1], size, true,
              static_cast<uint8_t>(kInk[n - 1]), Align::Centre);
    return c;
}

// The plaques' digits 0..9, the point and "t" (test driver), light on
// their dark cells.
Canvas make_digit(int k) {
    Canvas c = make_canvas(L::kDigitWidth, L::kDigitHeight);
    const std::string s = k < 10 ? std::string(1, static_cast<char>('0' + k)) : k == 10 ? "." : "t";
    // The point stands on the plaque between the cells: dark.
    if (k == 10) draw_text(c, 0, 1, L::kDigitWidth, s, 17, true, grey(2), Align::Centre);
    else draw_text(c, 0, 1, L::kDigitWidth, s, 17, true, gold(15), Align::Centre, grey(1));
    return c;
}

} // namespace negotiation_art_local

bool is_negotiation_art(const std::string& n) {
    return n == "negotiation_picture" || n.rfind("negotiation_plaque_", 0) == 0 || n == "negotiation_digit_up" ||
           n == "negotiation_digit_down" || n == "negotiation_confirm" || n == "negotiation_restore" ||
           n == "negotiation_submit" || n == "negotiation_leave" || n == "negotiation_market" ||
           n == "negotiation_reactions" || n == "negotiation_digits";
}

writers::Bytes make_negotiation_art(const CatalogueEntry& e, size_t budget) {
    using namespace negotiation_art_local;
    const std::string& n = e.name;
    const int bw = L::kSubmit.x2 - L::kSubmit.x1 + 1, bh = L::kSubmit.y2 - L::kSubmit.y1 + 1;
    writers::Bytes b;
    auto pair = [](const std::string& caption, int w, int h, int arrow) {
        return raw_set({make_button(w, h, caption, false, arrow), make_button(w, h, caption, true, arrow)});
    };
    if (n == "negotiation_picture") b = encode_picture_entry(make_room_picture());
    else if (n.rfind("negotiation_plaque_", 0) == 0) {
        const int field = std::stoi(n.substr(std::string("negotiation_plaque_").size()));
        if (field < L::kFirstField || field > L::kLastField) throw std::runtime_error("no plaque " + n);
        b = raw_set({make_plaque(field)});
    } else if (n == "negotiation_digit_up") b = pair("", L::kDigitButton, L::kDigitButton, 1);
    else if (n == "negotiation_digit_down") b = pair("", L::kDigitButton, L::kDigitButton, -1);
    else if (n == "negotiation_confirm") b = pair("OK", L::kConfirmWidth, L::kConfirmHeight, 0);
    else if (n == "negotiation_restore") b = pair("Undo", L::kConfirmWidth, L::kConfirmHeight, 0);
    else if (n == "negotiation_submit") b = pair("Make offer", bw, bh, 0);
    else if (n == "negotiation_leave") b = pair("Leave", bw, bh, 0);
    else if (n == "negotiation_market") b = raw_set({make_market_button(false), make_market_button(true)});
    else if (n == "negotiation_reactions") {
        std::vector<Canvas> frames;
        for (int k = 1; k <= L::kReactionFrames; ++k) frames.push_back(make_reaction(k));
        b = coded_set(frames);
    } else if (n == "negotiation_digits") {
        std::vector<Canvas> frames;
        for (int k = 0; k < 12; ++k) frames.push_back(make_digit(k));
        b = coded_set(frames);
    } else {
        throw std::runtime_error("no negotiation art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the negotiation art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
