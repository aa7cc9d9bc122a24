// The bank and the money screens: the banking hall with its counter, bench
// and clock, the credit desk over the hall, the balance sheet's ledger on
// the desk, the choice between bank and sponsors, and their sprites (the
// clerk, the customer, the clock, the class plaque, the take button, the
// radio marks), drawn to the places the screens use (office/bank_layout.h).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "office/bank_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace bank_art_local {

namespace L = bank_layout;

void no_zero(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

void label(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int max_size = 12) {
    const int size = fit_text_size(text, w - 4, std::min(max_size, h), true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}

void text_at(Canvas& c, int x, int y, const std::string& text, int size, uint8_t ink, bool bold = false) {
    draw_text(c, x, y, 640 - x, text, size, bold, ink, Align::Left);
}

int width_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int height_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

// A raised button with its caption at its hotspot; look 2 pressed, 3 greyed.
void button_look(Canvas& c, int x, int y, int w, int h, const std::string& text, int look) {
    if (look == 3) {
        draw_panel(c, x, y, w, h, grey(9), grey(12), grey(5), grey(2));
        label(c, x, y, w, h, text, grey(15));
    } else if (look == 2) {
        draw_panel(c, x, y, w, h, theme_b(14), theme_b(6), theme_b(26), grey(2));
        label(c, x + 1, y + 1, w, h, text, gold(15));
    } else {
        draw_panel(c, x, y, w, h, theme_b(22), theme_b(34), theme_b(8), grey(2));
        label(c, x, y, w, h, text, grey(31));
    }
}
void button(Canvas& c, const L::Rect& r, const std::string& text) {
    button_look(c, r.x1, r.y1, width_of(r), height_of(r), text, 1);
}

// A sunken field the screen writes its figures into.
void well(Canvas& c, int x1, int y1, int x2, int y2, uint8_t face) {
    draw_panel(c, x1, y1, x2 - x1 + 1, y2 - y1 + 1, face, grey(2), grey(20), grey(1));
}

void fill_circle(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

void arrow(Canvas& c, const L::Rect& r, bool up) {
    button_look(c, r.x1, r.y1, width_of(r), height_of(r), "", 1);
    const int cx = (r.x1 + r.x2) / 2, h = std::min(5, height_of(r) / 2 - 1);
    const int top = (r.y1 + r.y2) / 2 - h / 2;
    for (int i = 0; i < h; ++i) {
        const int row = up ? top + i : top + h - 1 - i;
        fill_rect(c, cx - i, row, 2 * i + 1, 1, grey(31));
    }
}

// --- the hall -----------------------------------------------------------------------------

void draw_column(Canvas& c, int x, int y1, int y2) {
    fill_rect(c, x, y1, 22, y2 - y1, theme_a(34));
    for (int i = 0; i < 4; ++i) fill_rect(c, x + 3 + 5 * i, y1 + 8, 2, y2 - y1 - 16, theme_a(26));
    fill_rect(c, x - 4, y1, 30, 8, theme_a(40));
    fill_rect(c, x - 4, y2 - 8, 30, 8, theme_a(40));
}

void draw_plant(Canvas& c, int x, int y) {
    fill_rect(c, x, y + 40, 30, 26, red(6));
    fill_rect(c, x - 2, y + 38, 34, 5, red(9));
    for (int i = 0; i < 7; ++i) {
        const int lx = x + 15 + static_cast<int>(std::lround(std::sin(i * 0.9) * 16));
        fill_circle(c, lx, y + 8 + (i % 3) * 10, 8, green(5 + i % 4));
    }
}

// The hall; behind the credit desk `shaded`, in shade but for its lit exit sign.
Canvas make_hall_picture(bool shaded = false) {
    Canvas c = make_canvas(640, 480);
    // Ceiling beams and the back wall's green marble.
    fill_gradient_v(c, 0, 0, 640, 30, theme_b(4), theme_b(10));
    for (int x = 0; x < 640; x += 80) fill_rect(c, x, 0, 8, 30, theme_b(2));
    fill_gradient_v(c, 0, 30, 640, 376, theme_a(18), theme_a(8));
    for (int y = 50; y < 400; y += 36) fill_rect(c, 0, y, 640, 1, theme_a(14));
    for (int x : {20, 196, 430, 600}) draw_column(c, x, 30, 406);
    // The wall clock's frame (the clock itself is the animation) and the bank's sign.
    fill_circle(c, L::kClock.x + L::kClockSize / 2, L::kClock.y + L::kClockSize / 2, L::kClockSize / 2 + 4, gold(6));
    draw_panel(c, 226, 94, 200, 32, gold(10), gold(14), gold(5), grey(1));
    label(c, 226, 94, 200, 32, "QX CreditBank", grey(2), 18);
    // The counter: glass windows over a wooden front, the credit window in the middle.
    fill_rect(c, 150, 140, 350, 14, theme_b(18));
    for (int x : {150, 252, 398, 496}) fill_rect(c, x, 140, 4, 130, theme_b(14));
    fill_rect(c, 154, 154, 98, 112, steel(6));
    fill_rect(c, 402, 154, 94, 112, steel(6));
    fill_rect(c, 256, 154, 142, 112, steel(4));
    for (int x : {170, 420}) fill_rect(c, x, 160, 3, 90, steel(10));   // reflections on the side windows
    draw_panel(c, 140, 266, 370, 16, theme_b(30), theme_b(40), theme_b(14), grey(1));   // the counter top
    fill_gradient_v(c, 146, 282, 358, 124, theme_b(20), theme_b(10));
    for (int x = 146; x < 504; x += 60) draw_bevel(c, x + 6, 292, 48, 104, theme_b(26), theme_b(6));
    draw_panel(c, 276, 300, 100, 26, gold(11), gold(15), gold(5), grey(1));
    label(c, 276, 300, 100, 26, "Credits", grey(2), 14);
    // The side windows' signs.
    label(c, 154, 240, 98, 20, "Savings", grey(26), 11);
    label(c, 402, 240, 94, 20, "Exchange", grey(26), 11);
    // The bench on the left and the plants.
    draw_panel(c, 40, 278, 120, 12, theme_b(24), theme_b(32), theme_b(10), grey(1));
    fill_rect(c, 48, 290, 8, 40, theme_b(8));
    fill_rect(c, 144, 290, 8, 40, theme_b(8));
    fill_rect(c, 40, 240, 120, 8, theme_b(18));
    draw_plant(c, 540, 340);
    draw_plant(c, 170, 340);
    // The marble floor.
    fill_checker(c, 0, 406, 640, 74, 20, grey(24), grey(14));
    fill_rect(c, 0, 406, 640, 2, grey(8));
    // The way out on the right.
    draw_panel(c, 540, 150, 80, 190, theme_b(10), theme_b(18), theme_b(4), grey(1));
    fill_rect(c, 550, 160, 60, 170, steel(8));
    draw_status_board(c);
    if (shaded)
        for (int y = 1; y < 480; y += 2) fill_rect(c, 0, y, 640, 1, grey(1));
    label(c, 540, 126, 80, 20, "Exit", gold(15), 12);
    // The buttons at the bottom.
    fill_rect(c, 420, 426, 220, 32, grey(4));
    button(c, L::kHallLeave, "Leave");
    button(c, L::kHallDesk, "Credit desk");
    return c;
}

// --- the clerk, the customer and the clock -----------------------------------------------------

void draw_person(Canvas& c, int cx, int head_y, uint8_t suit, int head_tilt) {
    fill_circle(c, cx, head_y + head_tilt, 13, gold(11));    // face
    fill_rect(c, cx - 13, head_y - 14 + head_tilt, 27, 8, grey(5));   // hair
    fill_rect(c, cx - 6, head_y - 2 + head_tilt, 3, 3, grey(2));      // eyes
    fill_rect(c, cx + 4, head_y - 2 + head_tilt, 3, 3, grey(2));
    fill_rect(c, cx - 26, head_y + 16, 53, 60, suit);                // body
    fill_rect(c, cx - 5, head_y + 16, 11, 20, grey(30));             // shirt
    fill_rect(c, cx - 2, head_y + 18, 5, 16, red(10));               // tie
}

Canvas make_clerk(int frame) {
    Canvas c = make_canvas(L::kClerkWidth, L::kClerkHeight, 0);
    const int cx = 102, head_y = 30;
    draw_person(c, cx, head_y, steel(3), frame == 1 ? 4 : 0);
    const uint8_t arm = steel(4), hand = gold(11);
    switch (frame) {
    case 1:   // waiting: hands on the desk, looking down
        fill_rect(c, cx - 40, 90, 26, 10, arm);
        fill_rect(c, cx + 14, 90, 26, 10, arm);
        break;
    case 2:   // looking up, one hand raised in greeting
        fill_rect(c, cx - 40, 90, 26, 10, arm);
        fill_rect(c, cx + 27, 40, 10, 50, arm);
        fill_circle(c, cx + 32, 36, 6, hand);
        break;
    case 3:   // stamping the form
        fill_rect(c, cx + 27, 60, 10, 30, arm);
        fill_rect(c, cx + 24, 50, 16, 10, red(7));   // the stamp
        fill_rect(c, cx + 29, 40, 6, 10, theme_b(10));
        fill_rect(c, cx - 10, 98, 50, 10, grey(30)); // the form
        break;
    default:  // handing the form over, in front of his own window (the next one's sign begins at 419)
        fill_rect(c, cx + 14, 86, 40, 10, arm);
        fill_circle(c, cx + 56, 91, 6, hand);
        fill_rect(c, cx + 58, 80, 30, 22, grey(30));
        fill_rect(c, cx + 62, 86, 20, 2, grey(12));
        fill_rect(c, cx + 62, 92, 14, 2, grey(12));
        fill_rect(c, cx - 40, 90, 26, 10, arm);
        break;
    }
    return c;
}

Canvas make_customer(int frame) {
    Canvas c = make_canvas(L::kCustomerWidth, L::kCustomerHeight, 0);
    const int cx = 36;
    draw_person(c, cx, 16, green(5), frame == 3 ? -2 : 0);
    fill_rect(c, cx - 20, 92, 12, 4, grey(3));   // shoes
    fill_rect(c, cx + 8, 92, 12, 4, grey(3));
    fill_rect(c, cx - 20, 76, 40, 16, steel(3));   // legs
    // The paper: open, turning a page, folded.
    if (frame == 1) {
        fill_rect(c, cx - 30, 38, 60, 34, grey(29));
        fill_rect(c, cx, 38, 1, 34, grey(14));
    } else if (frame == 2) {
        fill_rect(c, cx - 30, 38, 30, 34, grey(29));
        fill_rect(c, cx, 30, 22, 40, grey(26));
    } else {
        fill_rect(c, cx - 16, 50, 32, 22, grey(29));
    }
    for (int y = 44; y < 68 && frame != 3; y += 5) fill_rect(c, cx - 26, y, 22, 1, grey(12));
    return c;
}

Canvas make_clock(int frame) {
    const int s = L::kClockSize, r = s / 2 - 1, cx = s / 2, cy = s / 2;
    Canvas c = make_canvas(s, s, 0);
    fill_circle(c, cx, cy, r, grey(29));
    for (int h = 0; h < 12; ++h) {
        const double a = h * 3.14159265 / 6;
        put_pixel(c, cx + static_cast<int>(std::lround(std::sin(a) * (r - 3))),
                  cy - static_cast<int>(std::lround(std::cos(a) * (r - 3))), grey(3));
    }
    draw_line(c, cx, cy, cx, cy - r + 8, grey(3));       // minute hand
    draw_line(c, cx, cy, cx + r / 2 - 2, cy, grey(3));   // hour hand
    const double a = (frame - 1) * 3.14159265 / 6;
    draw_line(c, cx, cy, cx + static_cast<int>(std::lround(std::sin(a) * (r - 4))),
              cy - static_cast<int>(std::lround(std::cos(a) * (r - 4))), red(12));
    return c;
}

// The queue's board on its stand: "Now" and the number served, 41..52.
Canvas make_queue_board(int frame) {
    Canvas c = make_canvas(L::kQueueBoardWidth, L::kQueueBoardHeight, 0);
    const int w = L::kQueueBoardWidth;
    fill_rect(c, w / 2 - 2, 26, 4, 14, grey(6));   // the stand
    fill_rect(c, w / 2 - 10, 40, 20, 4, grey(4));
    draw_panel(c, 2, 0, w - 4, 26, grey(4), grey(10), grey(2), grey(1));
    draw_text(c, 2, 2, w - 4, "Now", 8, true, gold(15), Align::Centre);
    draw_text(c, 2, 12, w - 4, std::to_string(40 + frame), 11, true, red(14), Align::Centre);
    return c;
}

// The floor polisher: its motor on the round brush, the handle up to the
// left; the brush's marks go round.
Canvas make_polisher(int frame) {
    Canvas c = make_canvas(L::kPolisherWidth, L::kPolisherHeight, 0);
    draw_line(c, 8, 2, 20, 30, grey(8));   // the handle
    draw_line(c, 9, 2, 21, 30, grey(12));
    fill_rect(c, 4, 0, 10, 3, grey(4));
    fill_ellipse(c, 20, 36, 18, 6, grey(6));   // the brush
    const double a = (frame - 1) * 3.14159265 / 6;
    for (int k = 0; k < 3; ++k) {
        const double b = a + k * 2 * 3.14159265 / 3;
        put_pixel(c, 20 + static_cast<int>(std::lround(std::cos(b) * 14)), 36 + static_cast<int>(std::lround(std::sin(b) * 4)),
                  gold(14));
    }
    draw_panel(c, 12, 24, 16, 10, red(9), red(13), red(5), grey(1));   // the motor
    return c;
}

// What was dropped: a coin, a banknote, a pen, a key, a receipt, a glove, a leaflet.
Canvas make_dropped(int kind) {
    Canvas c = make_canvas(L::kDroppedWidth, L::kDroppedHeight, 0);
    switch (kind) {
    case 1: fill_ellipse(c, 12, 8, 4, 2, gold(14)); break;
    case 2: fill_rect(c, 2, 3, 20, 8, green(10)); fill_rect(c, 9, 5, 6, 4, green(6)); break;
    case 3: draw_line(c, 3, 9, 20, 4, steel(6)); draw_line(c, 3, 10, 20, 5, steel(10)); break;
    case 4: fill_circle(c, 6, 7, 3, gold(11)); fill_rect(c, 9, 6, 12, 2, gold(11)); break;
    case 5: fill_rect(c, 4, 2, 10, 10, grey(29)); for (int y = 4; y < 11; y += 2) fill_rect(c, 5, y, 8, 1, grey(14)); break;
    case 6: fill_rect(c, 4, 5, 14, 6, red(8)); for (int k = 0; k < 4; ++k) fill_rect(c, 18, 5 + k, 4, 1, red(8)); break;
    default: fill_rect(c, 2, 2, 18, 10, steel(12)); fill_rect(c, 4, 4, 14, 2, red(12)); break;
    }
    return c;
}

// --- the credit desk -------------------------------------------------------------------------

Canvas make_desk_picture() {
    Canvas c = make_hall_picture(true);
    fill_rect(c, 420, 426, 220, 32, grey(1));   // the hall's buttons are out of reach
    const L::Rect& p = L::kPanel;
    draw_panel(c, p.x1, p.y1, width_of(p), height_of(p), theme_b(16), theme_b(28), theme_b(6), grey(1));
    fill_rect(c, p.x1 + 6, p.y1 + 6, width_of(p) - 12, height_of(p) - 12, theme_a(6));
    text_at(c, 108, 17, "Credit desk", 18, gold(15), true);
    well(c, L::kDeskDate.x - 3, L::kDeskDate.y - 3, L::kDeskDate.x + L::kDateWidth, L::kDeskDate.y + 10, grey(3));
    // The account: balance and the year's figures.
    well(c, L::kAccountBox.x1, L::kAccountBox.y1, L::kAccountBox.x2, L::kAccountBox.y2, theme_a(3));
    // The credits held.
    text_at(c, 108, 124, "Your credits", 13, gold(14), true);
    well(c, L::kCreditsBox.x1, L::kCreditsBox.y1, L::kCreditsBox.x2, L::kCreditsBox.y2, theme_a(3));
    fill_rect(c, 140, 162, 398, 1, theme_a(12));
    for (int k = 1; k < 3; ++k) fill_rect(c, 140, L::kRowY0 + L::kRowStep * k - 6, 398, 1, theme_a(8));
    arrow(c, L::kRowsUp, true);
    arrow(c, L::kRowsDown, false);
    well(c, L::kScrollTrack.x1, L::kScrollTrack.y1, L::kScrollTrack.x2, L::kScrollTrack.y2, grey(4));
    well(c, L::kCreditTotalsBox.x1, L::kCreditTotalsBox.y1, L::kCreditTotalsBox.x2, L::kCreditTotalsBox.y2, theme_a(3));
    // The new credit.
    text_at(c, 108, 270, "New credit", 13, gold(14), true);
    well(c, L::kNewCreditBox.x1, L::kNewCreditBox.y1, L::kNewCreditBox.x2, L::kNewCreditBox.y2, theme_a(3));
    well(c, L::kAmountField.x1, L::kAmountField.y1, L::kAmountField.x2, L::kAmountField.y2, grey(3));
    well(c, L::kPeriodField.x1, L::kPeriodField.y1, L::kPeriodField.x2, L::kPeriodField.y2, grey(3));
    well(c, L::kClassPicture.x - 2, L::kClassPicture.y - 2, L::kClassPicture.x + L::kClassWidth + 1,
         L::kClassPicture.y + L::kClassHeight + 1, grey(3));
    text_at(c, L::kClassPicture.x + 6, L::kClassPicture.y + L::kClassHeight + 4, "Class", 10, grey(26));
    text_at(c, 124, 372, "++ 100.000   + - 1.000 / 1 year", 10, grey(20));
    button(c, L::kAmountUpLarge, "++");
    button(c, L::kAmountUp, "+");
    button(c, L::kAmountDown, "-");
    button(c, L::kPeriodUp, "+");
    button(c, L::kPeriodDown, "-");
    button(c, L::kNewCredit, "New credit");
    button(c, L::kDeskBalance, "Balance sheet");
    button(c, L::kDeskLeave, "Leave");
    return c;
}

// The class plaque: 1 green (best) to 5 red (worst), the number on it.
Canvas make_class_plaque(int k) {
    Canvas c = make_canvas(L::kClassWidth, L::kClassHeight);
    const uint8_t faces[5] = {green(12), green(8), gold(12), red(9), red(13)};
    draw_panel(c, 0, 0, L::kClassWidth, L::kClassHeight, faces[k - 1], grey(30), grey(4), grey(1));
    label(c, 0, 0, L::kClassWidth, L::kClassHeight, std::to_string(k), grey(1), 26);
    no_zero(c);
    return c;
}

Canvas make_take_button(int look) {
    Canvas c = make_canvas(L::kButtonWidth, L::kButtonHeight);
    button_look(c, 0, 0, L::kButtonWidth, L::kButtonHeight, "Take credit", look);
    no_zero(c);
    return c;
}

// --- the balance sheet ------------------------------------------------------------------------

Canvas make_balance_picture() {
    Canvas c = make_canvas(640, 480);
    // The desk's wood.
    fill_gradient_v(c, 0, 0, 640, 480, gold(4), gold(2));
    for (int y = 6; y < 480; y += 14) fill_rect(c, 0, y, 640, 1, gold(3));
    // The ledger's two pages.
    draw_panel(c, 196, 52, 404, 340, grey(29), grey(31), grey(18), grey(3));
    fill_rect(c, 404, 54, 3, 336, grey(18));
    text_at(c, 211, 62, "Income", 16, steel(2), true);
    text_at(c, 420, 62, "Expenses", 16, steel(2), true);
    // Plain pages: the sheet's rows stand 9 to 21 pixels apart, so ruled
    // lines at one spacing would run through some of them.
    fill_rect(c, 202, 84, 392, 1, red(10));
    fill_rect(c, 202, 361, 392, 1, red(10));
    fill_rect(c, 202, 363, 392, 1, red(10));
    // The title and the date.
    text_at(c, 200, 16, "Balance sheet", 24, grey(31), true);
    well(c, L::kSheetDate.x - 3, L::kSheetDate.y - 3, L::kSheetDate.x + L::kDateWidth, L::kSheetDate.y + 10, grey(3));
    // The detail card and its arrows.
    const L::Rect& a = L::kPageArea;
    draw_panel(c, a.x1, a.y1, width_of(a), height_of(a), grey(28), grey(31), grey(16), grey(3));
    fill_rect(c, a.x1 + 4, a.y1 + 18, width_of(a) - 8, 1, red(10));
    draw_text(c, a.x1 + 4, a.y2 - 36, width_of(a) - 8, "Click a row of the", 10, false, grey(12), Align::Centre);
    draw_text(c, a.x1 + 4, a.y2 - 24, width_of(a) - 8, "sheet for its details", 10, false, grey(12), Align::Centre);
    arrow(c, L::kPageUp, true);
    arrow(c, L::kPageDown, false);
    // A calculator and a pen beside the ledger.
    draw_panel(c, 28, 30, 110, 120, grey(6), grey(12), grey(2), grey(1));
    // Its display is blank: the screen writes the sheet's result into it.
    const L::Rect& d = L::kCalculatorDisplay;
    fill_rect(c, d.x1, d.y1, width_of(d), height_of(d), green(3));
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) draw_panel(c, 38 + 23 * k, 70 + 19 * r, 20, 16, grey(18), grey(24), grey(9), grey(2));
    for (int i = 0; i < 6; ++i) fill_rect(c, 150 + i, 20 + 20 * i, 4, 22, i < 5 ? steel(6) : gold(12));
    button(c, L::kSheetBank, "Bank");
    button(c, L::kSheetBack, "Back");
    button(c, L::kSheetClose, "Close");
    return c;
}

// --- the choice between bank and sponsors ---------------------------------------------------------

void draw_bank_facade(Canvas& c, int x, int y, int w, int h) {
    for (int i = 0; i < w / 2; ++i) fill_rect(c, x + w / 2 - i, y + i / 2, 2 * i, 1, grey(26));   // pediment
    fill_rect(c, x + 4, y + w / 4, w - 8, 6, grey(22));
    for (int k = 0; k < 4; ++k) fill_rect(c, x + 8 + k * (w - 24) / 3, y + w / 4 + 6, 8, h - w / 4 - 16, grey(28));
    fill_rect(c, x, y + h - 10, w, 10, grey(20));
    label(c, x, y + h - 10, w, 10, "BANK", grey(3), 9);
}

void draw_handshake(Canvas& c, int x, int y, int w, int h) {
    // A sponsor's banner with two hands meeting under it.
    draw_panel(c, x, y, w, h / 3, red(10), red(14), red(6), grey(1));
    label(c, x, y, w, h / 3, "SPONSOR", grey(31), 12);
    fill_rect(c, x + 6, y + h / 2 + 6, w / 2 - 4, 14, steel(8));
    fill_rect(c, x + w / 2 - 2, y + h / 2 + 6, w / 2 - 4, 14, gold(8));
    fill_circle(c, x + w / 2, y + h / 2 + 13, 10, gold(11));
}

// A door of the corridor with its name plate.
void draw_door(Canvas& c, int x, int w, const std::string& plate, uint8_t face) {
    draw_panel(c, x, 120, w, 260, face, gold(12), gold(3), grey(1));
    fill_rect(c, x + 10, 134, w - 20, 100, steel(9));
    fill_rect(c, x + 10, 250, w - 20, 110, gold(5));
    fill_circle(c, x + w - 16, 310, 5, gold(14));
    draw_panel(c, x + 6, 96, w - 12, 20, gold(12), gold(15), gold(6), grey(1));
    label(c, x + 6, 96, w - 12, 20, plate, grey(2), 11);
}

Canvas make_radio_mark(bool on) {
    Canvas c = make_canvas(12, 12, 0);
    fill_circle(c, 5, 5, 5, grey(3));
    fill_circle(c, 5, 5, 4, grey(30));
    if (on) fill_circle(c, 5, 5, 2, red(12));
    return c;
}

Canvas make_choice_picture() {
    Canvas c = make_canvas(640, 480);
    // The office corridor: the bank's door on the left, the sponsors' on the right.
    fill_gradient_v(c, 0, 0, 640, 380, grey(22), grey(16));
    fill_rect(c, 0, 370, 640, 10, gold(4));
    fill_checker(c, 0, 380, 640, 100, 20, gold(6), gold(3));
    draw_door(c, 40, 150, "QX CreditBank", gold(7));
    draw_door(c, 450, 150, "Sponsor contacts", gold(7));
    const L::Rect& k = L::kChoiceCard;
    draw_panel(c, k.x1, k.y1, width_of(k), height_of(k), grey(24), grey(30), grey(12), grey(2));
    well(c, L::kChoiceDate.x - 3, L::kChoiceDate.y - 3, L::kChoiceDate.x + L::kDateWidth, L::kChoiceDate.y + 10, grey(3));
    draw_text(c, 368, 114, 134, "Bank or sponsors?", 12, true, grey(3), Align::Right);
    draw_bank_facade(c, 292, 146, 76, 88);
    draw_handshake(c, 389, 150, 76, 84);
    // Both radio buttons unmarked: the chosen one's mark is its element.
    for (const L::Rect* r : {&L::kChoiceBank, &L::kChoiceSponsors}) {
        blit(c, make_radio_mark(false), r->x1, r->y1, true);
        text_at(c, r->x1 + 16, r->y1 - 1, r == &L::kChoiceBank ? "Bank" : "Sponsors", 11, grey(2), true);
    }
    button(c, L::kChoiceCancel, "Cancel");
    button(c, L::kChoiceConfirm, "OK");
    return c;
}

// The push buttons the screens place over the buttons the pictures paint:
// frame 1 up (as painted), 2 pressed.
using PushButtonArt = ButtonArt<L::Rect>;
const PushButtonArt kPushButtons[] = {
    {"bank_hall_leave_button", L::kHallLeave, "Leave"},
    {"bank_hall_desk_button", L::kHallDesk, "Credit desk"},
    {"bank_desk_leave_button", L::kDeskLeave, "Leave"},
    {"bank_desk_balance_button", L::kDeskBalance, "Balance sheet"},
    {"bank_new_credit_button", L::kNewCredit, "New credit"},
    {"balance_close_button", L::kSheetClose, "Close"},
    {"balance_back_button", L::kSheetBack, "Back"},
    {"balance_bank_button", L::kSheetBank, "Bank"},
    {"choice_confirm_button", L::kChoiceConfirm, "OK"},
    {"choice_cancel_button", L::kChoiceCancel, "Cancel"},
};

Canvas make_push_button(const PushButtonArt& b, int look) {
    Canvas c = make_canvas(width_of(b.at), height_of(b.at));
    button_look(c, 0, 0, c.width, c.height, b.caption, look);
    no_zero(c);
    return c;
}

// The credit rows' scroll thumb, as high as its bar: a thumb shorter than
// the bar shows the picture's top, so its grip sits there.
Canvas make_scroll_thumb() {
    Canvas c = make_canvas(L::kScrollBarWidth, height_of(L::kScrollTrack));
    draw_panel(c, 0, 0, c.width, c.height, gold(11), gold(15), gold(5), grey(1));
    for (int k = 0; k < 3; ++k) fill_rect(c, 2, 4 + 3 * k, c.width - 4, 1, gold(6));
    no_zero(c);
    return c;
}

} // namespace bank_art_local

bool is_bank_art(const std::string& n) {
    return n == "bank_picture" || n == "bank_request_picture" || n == "balance_sheet_picture" ||
           n == "two_way_choice_picture" || n == "bank_clerk" || n == "bank_customer" || n == "bank_clock" ||
           n == "bank_class_pictures" || n == "bank_take_button" || n == "choice_radio_marks" ||
           n == "bank_queue_board" || n == "bank_polisher" || n == "bank_dropped_things" ||
           n == "bank_scroll_thumb" || find_named_art(bank_art_local::kPushButtons, n) != nullptr;
}

writers::Bytes make_bank_art(const CatalogueEntry& e, size_t budget) {
    using namespace bank_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    std::vector<Canvas> frames;
    if (n == "bank_picture") b = encode_picture_entry(make_hall_picture());
    else if (n == "bank_request_picture") b = encode_picture_entry(make_desk_picture());
    else if (n == "balance_sheet_picture") b = encode_picture_entry(make_balance_picture());
    else if (n == "two_way_choice_picture") b = encode_picture_entry(make_choice_picture());
    else if (n == "bank_clerk") {
        for (int f = 1; f <= 4; ++f) frames.push_back(make_clerk(f));
        b = coded_set(frames);
    } else if (n == "bank_customer") {
        for (int f = 1; f <= 3; ++f) frames.push_back(make_customer(f));
        b = coded_set(frames);
    } else if (n == "bank_clock") {
        for (int f = 1; f <= 12; ++f) frames.push_back(make_clock(f));
        b = coded_set(frames);
    } else if (n == "bank_queue_board") {
        for (int f = 1; f <= 12; ++f) frames.push_back(make_queue_board(f));
        b = coded_set(frames);
    } else if (n == "bank_polisher") {
        for (int f = 1; f <= 12; ++f) frames.push_back(make_polisher(f));
        b = coded_set(frames);
    } else if (n == "bank_dropped_things") {
        for (int k = 1; k <= L::kDroppedKinds; ++k) frames.push_back(make_dropped(k));
        b = coded_set(frames);
    } else if (n == "bank_class_pictures") {
        for (int k = 1; k <= 5; ++k) frames.push_back(make_class_plaque(k));
        b = raw_set(frames);
    } else if (n == "bank_take_button") {
        for (int look = 1; look <= 3; ++look) frames.push_back(make_take_button(look));
        b = raw_set(frames);
    } else if (const PushButtonArt* button = find_named_art(kPushButtons, n)) {
        b = raw_set({make_push_button(*button, 1), make_push_button(*button, 2)});
    } else if (n == "bank_scroll_thumb") {
        b = raw_set({make_scroll_thumb()});
    } else if (n == "choice_radio_marks") {
        b = coded_set({make_radio_mark(false), make_radio_mark(true)});
    } else {
        throw std::runtime_error("no bank art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the bank art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
