// The fax inbox: the desk with the fax sheet, the letter list's pigeon-holes,
// the buttons and the appointment picker, and the answer and keep buttons,
// drawn to the places the screen uses (office/fax_inbox_layout.h).
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "office/fax_inbox_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace fax_inbox_art_local {

namespace L = fax_inbox_layout;

int width_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int height_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

void caption(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink) {
    const int size = fit_text_size(text, w - 6, std::min(12, h - 4), true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}

// look 1 up, 2 down, 3 blank (no answer)
void button_look(Canvas& c, int x, int y, int w, int h, const std::string& text, int look) {
    if (look == 3) {
        draw_panel(c, x, y, w, h, grey(10), grey(13), grey(6), grey(2));
    } else if (look == 2) {
        draw_panel(c, x, y, w, h, theme_a(14), theme_a(6), theme_a(26), grey(2));
        caption(c, x + 1, y + 1, w, h, text, gold(15));
    } else {
        draw_panel(c, x, y, w, h, theme_a(24), theme_a(36), theme_a(10), grey(2));
        caption(c, x, y, w, h, text, grey(31));
    }
}
void button(Canvas& c, const L::Rect& r, const std::string& text) {
    button_look(c, r.x1, r.y1, width_of(r), height_of(r), text, 1);
}
// An arrow key; look 2 pressed (the arrow a pixel down and right).
void arrow(Canvas& c, const L::Rect& r, bool up, int look = 1) {
    button_look(c, r.x1, r.y1, width_of(r), height_of(r), "", look);
    const int shift = look == 2 ? 1 : 0;
    const int cx = (r.x1 + r.x2) / 2 + shift, h = 5, top = (r.y1 + r.y2) / 2 - 2 + shift;
    for (int i = 0; i < h; ++i) fill_rect(c, cx - i, up ? top + i : top + h - 1 - i, 2 * i + 1, 1, grey(31));
}

// The inbox's buttons as the screen's elements: frame 1 up, 2 pressed (a
// blank answer stays blank).
using InboxButtonArt = ButtonArt<L::Rect>;
const InboxButtonArt kButtons[] = {
    {"fax_exit_button", L::kExit, "Back", false},
    {"fax_erase_button", L::kErase, "erase", false},
    {"fax_appointment_button", L::kAppointment, "appointment", false},
    {"fax_answer_suppliers", L::kAnswers[0], "Suppliers", false},
    {"fax_answer_sponsors", L::kAnswers[0], "Sponsors", false},
    {"fax_answer_balance", L::kAnswers[0], "Balance sheet", false},
    {"fax_answer_bank", L::kAnswers[0], "Bank", false},
    {"fax_answer_drivers", L::kAnswers[0], "Drivers", false},
    {"fax_answer_blank", L::kAnswers[0], "", false},
    {"fax_keep_button", L::kKeep, "keep", false},
    {"fax_plus_button", L::kDayUp, "+", false},
    {"fax_minus_button", L::kDayDown, "-", false},
    {"fax_list_newer", L::kListNewer, nullptr, true},
    {"fax_list_older", L::kListOlder, nullptr, false},
};

Canvas make_button(const InboxButtonArt& b, int look) {
    const int w = width_of(b.at), h = height_of(b.at);
    Canvas c = make_canvas(w, h);
    if (b.caption == nullptr) arrow(c, {0, 0, w - 1, h - 1}, b.up, look);
    else button_look(c, 0, 0, w, h, b.caption, b.caption[0] == 0 ? 3 : look);
    return c;
}

Canvas make_inbox_picture() {
    Canvas c = make_canvas(640, 480);
    // The desk's wood and the wall above it.
    fill_gradient_v(c, 0, 0, 640, 40, grey(18), grey(14));
    fill_gradient_v(c, 0, 40, 640, 440, gold(5), gold(2));
    for (int y = 46; y < 480; y += 12) fill_rect(c, 0, y, 640, 1, gold(3));
    draw_text(c, 20, 8, 300, "Faxes", 22, true, grey(2), Align::Left);
    // The date box.
    draw_panel(c, L::kDateX - 3, L::kDateY - 3, L::kDateWidth + 4, 14, grey(3), grey(1), grey(18), grey(1));
    // The fax machine's paper: the letter's sheet, with its curl.
    const L::Rect& s = L::kSheet;
    fill_rect(c, s.x1 + 6, s.y1 + 6, width_of(s), height_of(s), gold(1));   // its shadow
    draw_panel(c, s.x1, s.y1, width_of(s), height_of(s), grey(30), grey(31), grey(22), grey(12));
    for (int x = s.x1 + 8; x < s.x2 - 4; x += 12) fill_rect(c, x, s.y1 + 2, 6, 1, grey(24));   // the tear-off edge
    // The text's arrows beside it are a set of their own: the letter draws
    // them while its text runs past the sheet.
    // The list: six pigeon-holes, the newest at the top (its arrows are
    // their own set: they show only while more letters wait).
    draw_panel(c, 222, 50, 56, 338, gold(7), gold(10), gold(3), grey(1));
    for (int k = 0; k < L::kListRows; ++k) {
        const L::Rect r = L::list_row(k);
        fill_rect(c, r.x1, r.y1, width_of(r), height_of(r), gold(2));
    }
    // The buttons' board on the left.
    draw_panel(c, 100, 100, 114, 296, theme_a(6), theme_a(14), theme_a(2), grey(1));
    draw_text(c, 100, 108, 114, "Answer", 12, true, gold(14), Align::Centre);
    button(c, L::kErase, "erase");
    draw_panel(c, 110, 314, 52, 16, grey(3), grey(1), grey(18), grey(1));
    draw_panel(c, 110, 342, 52, 16, grey(3), grey(1), grey(18), grey(1));
    for (const L::Rect* r : {&L::kDayUp, &L::kMonthUp}) button(c, *r, "+");
    for (const L::Rect* r : {&L::kDayDown, &L::kMonthDown}) button(c, *r, "-");
    draw_text(c, 100, 296, 114, "day / month", 10, false, grey(24), Align::Centre);
    button(c, L::kAppointment, "appointment");
    button(c, L::kExit, "Back");
    return c;
}

} // namespace fax_inbox_art_local

bool is_fax_inbox_art(const std::string& n) {
    return n == "fax_inbox_picture" || n == "fax_text_arrows" || find_named_art(fax_inbox_art_local::kButtons, n) != nullptr;
}

writers::Bytes make_fax_inbox_art(const CatalogueEntry& e, size_t budget) {
    using namespace fax_inbox_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    std::vector<Canvas> frames;
    if (n == "fax_inbox_picture") {
        b = encode_picture_entry(make_inbox_picture());
    } else if (const InboxButtonArt* button = find_named_art(kButtons, n)) {
        b = raw_set({make_button(*button, 1), make_button(*button, 2)});
    } else if (n == "fax_text_arrows") {
        // 1 up (the text above), 2 down (the text below).
        const L::Rect& r = L::kTextUp;
        const int w = width_of(r), h = height_of(r);
        for (int f = 0; f < 2; ++f) {
            Canvas c = make_canvas(w, h);
            arrow(c, {0, 0, w - 1, h - 1}, f == 0);
            frames.push_back(c);
        }
        b = raw_set(frames);
    } else {
        throw std::runtime_error("no fax inbox art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the fax inbox art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
