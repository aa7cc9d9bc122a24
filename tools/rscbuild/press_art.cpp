// The newspaper: the paper laid out on the office desk (masthead with the
// date's place, the headline's column, columns of print), its leave
// button, the three headline fonts and the eleven press photos, drawn to
// the places the screen uses (stats/newspaper_layout.h).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "stats/newspaper_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace press_art_local {

namespace L = newspaper_layout;

uint8_t paper() { return gold(15); }
uint8_t print() { return grey(6); }

// Rows of grey strokes that read as print at a glance.
void draw_print(Canvas& c, int x, int y, int w, int h, uint32_t seed) {
    for (int row = y; row + 3 <= y + h; row += 6) {
        int px = x;
        uint32_t s = seed + static_cast<uint32_t>(row) * 2654435761u;
        const bool paragraph_end = (s >> 7) % 7 == 0;
        const int end = paragraph_end ? x + w * 2 / 3 : x + w;
        while (px < end) {
            s = s * 1103515245u + 12345u;
            const int word = 6 + static_cast<int>((s >> 16) % 22);
            fill_rect(c, px, row, std::min(word, end - px), 2, grey(17));
            px += word + 4;
        }
    }
}

Canvas make_newspaper_picture() {
    Canvas c = make_canvas(640, 480);
    // The desk.
    fill_rect(c, 0, 0, 640, 480, gold(4));
    for (int y = 3; y < 480; y += 11) fill_rect(c, 0, y, 640, 1, gold(3));
    // A coffee cup's ring and a pencil beside the paper.
    for (int a = 0; a < 360; a += 2) {
        const double r = a * 3.14159265 / 180.0;
        put_pixel(c, 40 + static_cast<int>(22 * std::cos(r)), 420 + static_cast<int>(22 * std::sin(r)), gold(7));
    }
    for (int i = 0; i < 90; ++i) fill_rect(c, 596 + i / 6, 150 + i, 5, 1, gold(12));
    fill_rect(c, 611, 240, 5, 6, grey(26));
    // The paper and its shadow.
    fill_rect(c, L::kPageX1 + 6, L::kPageY1 + 6, L::kPageX2 - L::kPageX1, L::kPageY2 - L::kPageY1, gold(1));
    fill_rect(c, L::kPageX1, L::kPageY1, L::kPageX2 - L::kPageX1, L::kPageY2 - L::kPageY1, paper());
    frame_rect(c, L::kPageX1, L::kPageY1, L::kPageX2 - L::kPageX1, L::kPageY2 - L::kPageY1, gold(11));
    // The fold down the middle.
    fill_rect(c, (L::kPageX1 + L::kPageX2) / 2, L::kPageY1 + 1, 1, L::kPageY2 - L::kPageY1 - 2, gold(13));
    // Masthead: the title, the edition and the date's place on the right.
    draw_text(c, 108, 12, 300, "THE PADDOCK", 30, true, grey(2), Align::Left);
    draw_text(c, 110, 44, 300, "Motor racing news every race week", 10, false, print(), Align::Left);
    draw_text(c, 380, 22, 54, "Edition", 10, true, print(), Align::Right);
    // The date is printed light on a dark strip.
    draw_panel(c, L::kDateX - 3, L::kDateY - 3, L::kDateWidth + 6, 15, grey(4), grey(2), grey(8), grey(1));
    fill_rect(c, 106, 58, 460, 2, grey(2));
    fill_rect(c, 106, 62, 460, 1, grey(2));
    // Section tabs under the masthead.
    const char* const sections[] = {"Grand Prix", "Teams", "Drivers", "Transfers", "Results"};
    for (int i = 0; i < 5; ++i) draw_text(c, 110 + i * 92, 68, 88, sections[i], 11, true, red(6), Align::Centre);
    fill_rect(c, 106, 86, 460, 1, grey(12));
    draw_text(c, 106, 94, 460, "Special report", 11, false, print(), Align::Centre);
    // The headline's column is left plain; under it the stories' print.
    fill_rect(c, 106, L::kColumnY + L::kColumnHeight + 2, 460, 1, grey(12));
    const int top = L::kColumnY + L::kColumnHeight + 8;
    for (int col = 0; col < 4; ++col) {
        const int x = 110 + col * 114;
        draw_print(c, x, top, 104, L::kLeaveY - 10 - top, 17u + static_cast<uint32_t>(col));
        if (col > 0) fill_rect(c, x - 6, top, 1, L::kLeaveY - 10 - top, grey(22));
    }
    // Small captions at the foot.
    draw_text(c, 110, 404, 300, "Page 1   -   continued on page 7", 10, false, print(), Align::Left);
    return c;
}

// The paper shows through the button's first and last rows.
Canvas make_leave_button(bool pressed) {
    Canvas c = make_canvas(L::kLeaveWidth, L::kLeaveHeight);
    if (pressed)
        draw_panel(c, 0, 1, L::kLeaveWidth, L::kLeaveHeight - 2, red(6), red(3), red(9), grey(1));
    else
        draw_panel(c, 0, 1, L::kLeaveWidth, L::kLeaveHeight - 2, red(8), red(12), red(3), grey(1));
    draw_text(c, pressed ? 1 : 0, pressed ? 4 : 3, L::kLeaveWidth, "Put it down", 12, true, grey(31), Align::Centre);
    return c;
}

// ---- the photos: flat shapes in a few shades, printed on the page -------------

void disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}
// Photos with little room are printed as cut-outs: no sky, no frame, the
// page shows through.
bool g_cut_out = false;
void sky(Canvas& c, uint8_t colour) {
    if (!g_cut_out) fill_rect(c, 0, 0, c.width, c.height, colour);
}
void border(Canvas& c) {
    if (!g_cut_out) frame_rect(c, 0, 0, c.width, c.height, grey(3));
}

// A racing car from the side, nose to the right.
void car(Canvas& c, int x, int y, int w, uint8_t body, bool wrecked) {
    const int h = w / 5;
    fill_rect(c, x + w / 8, y, w * 3 / 4, h, body);                     // body
    fill_rect(c, x + w - w / 8, y + h / 2, w / 8, h / 2, body);         // nose
    fill_rect(c, x, y - h / 2, w / 10, h, body);                        // rear wing
    fill_rect(c, x + w * 2 / 5, y - h / 2, w / 8, h / 2, grey(4));      // cockpit and helmet
    disc(c, x + w * 2 / 5 + w / 16, y - h / 2, h / 3, wrecked ? grey(10) : gold(12));
    disc(c, x + w / 5, y + h, h * 2 / 3, grey(3));                      // wheels
    if (!wrecked) disc(c, x + w * 4 / 5, y + h, h * 2 / 3, grey(3));
    else disc(c, x + w * 4 / 5 + h, y + h + h / 2, h * 2 / 3, grey(3));   // a wheel off
}

void smoke(Canvas& c, int x, int y) {
    for (int i = 0; i < 5; ++i) disc(c, x + i * 6, y - i * 9, 8 + i * 2, grey(20 - i));
}

void trophy(Canvas& c, int cx, int base_y, int size) {
    fill_rect(c, cx - size / 2, base_y - size / 6, size, size / 6, grey(6));            // plinth
    fill_rect(c, cx - size / 10, base_y - size / 2, size / 5, size / 3, gold(11));      // stem
    for (int y = 0; y < size / 2; ++y) {                                                // cup
        const int half = size / 3 - y * size / 3 / (size / 2 + 1);
        fill_rect(c, cx - half, base_y - size - size / 8 + y, 2 * half, 1, gold(13 - y * 4 / (size / 2 + 1)));
    }
    frame_rect(c, cx - size / 3 - size / 6, base_y - size - size / 10, size / 6, size / 4, gold(10));   // handles
    frame_rect(c, cx + size / 3, base_y - size - size / 10, size / 6, size / 4, gold(10));
}

void podium(Canvas& c, int x, int ground, int w) {
    const int step = w / 3;
    fill_rect(c, x + step, ground - 40, step, 40, grey(24));
    fill_rect(c, x, ground - 26, step, 26, grey(20));
    fill_rect(c, x + 2 * step, ground - 18, step, 18, grey(18));
    draw_text(c, x + step, ground - 34, step, "1", 16, true, grey(4), Align::Centre);
    draw_text(c, x, ground - 22, step, "2", 13, true, grey(4), Align::Centre);
    draw_text(c, x + 2 * step, ground - 16, step, "3", 12, true, grey(4), Align::Centre);
    // Three drivers with raised arms.
    const int tops[3] = {ground - 40, ground - 26, ground - 18};
    const int xs[3] = {x + step + step / 2, x + step / 2, x + 2 * step + step / 2};
    const uint8_t suits[3] = {red(9), steel(9), green(8)};
    for (int i = 0; i < 3; ++i) {
        fill_rect(c, xs[i] - 4, tops[i] - 22, 9, 22, suits[i]);
        disc(c, xs[i], tops[i] - 27, 5, gold(12));
        draw_line(c, xs[i] - 4, tops[i] - 20, xs[i] - 10, tops[i] - 32, suits[i]);
        draw_line(c, xs[i] + 4, tops[i] - 20, xs[i] + 10, tops[i] - 32, suits[i]);
    }
}

// A portrait: a driver's helmet and shoulders before the team's wall.
void portrait(Canvas& c, uint8_t suit, uint8_t helmet) {
    sky(c, steel(12));
    fill_rect(c, 0, c.height * 2 / 3, c.width, c.height / 3, steel(9));
    const int cx = c.width / 2;
    fill_rect(c, cx - c.width / 4, c.height * 2 / 3, c.width / 2, c.height / 3, suit);
    disc(c, cx, c.height / 2, c.height / 4, helmet);
    fill_rect(c, cx - c.height / 6, c.height / 2 - c.height / 16, c.height / 3, c.height / 10, grey(3));   // visor
}

Canvas make_press_photo(int k, int percent) {
    const L::Point size = {L::kPictureSize[k].x * percent / 100, L::kPictureSize[k].y * percent / 100};
    Canvas c = make_canvas(size.x, size.y);
    const int w = size.x, h = size.y;
    switch (k) {
    case 0:   // the title: a trophy with its ribbon
        sky(c, steel(13));
        trophy(c, w / 2, h - 6, h * 2 / 3);
        draw_text(c, 0, 4, w, "CHAMPION", 14, true, gold(13), Align::Centre);
        break;
    case 1:   // a handshake over a contract
        sky(c, gold(9));
        fill_rect(c, 10, h - 40, w - 20, 30, grey(29));
        for (int y = h - 34; y < h - 14; y += 5) fill_rect(c, 18, y, w - 50, 1, grey(18));
        fill_rect(c, 0, h / 3, w / 2 - 6, 16, steel(7));
        fill_rect(c, w / 2 + 6, h / 3, w / 2, 16, grey(8));
        disc(c, w / 2 - 4, h / 3 + 8, 10, gold(12));
        disc(c, w / 2 + 4, h / 3 + 8, 10, gold(11));
        break;
    case 2:   // the bank: its columns and the money flying away
        sky(c, steel(13));
        fill_rect(c, 20, 40, w - 40, h - 50, grey(24));
        for (int x = 30; x < w - 30; x += 22) fill_rect(c, x, 50, 10, h - 66, grey(28));
        for (int i = 0; i < 6; ++i) draw_line(c, 20 + i * 2, 40 - i, w - 20 - i * 2, 40 - i, grey(20));
        draw_text(c, 20, h - 30, w - 40, "BANK", 14, true, grey(4), Align::Centre);
        for (int i = 0; i < 5; ++i) {
            fill_rect(c, 14 + i * 30, 8 + (i % 2) * 12, 16, 8, green(10));
            frame_rect(c, 14 + i * 30, 8 + (i % 2) * 12, 16, 8, green(4));
        }
        break;
    case 3:   // a table of standings on the pit wall
        sky(c, grey(8));
        fill_rect(c, 10, 10, w - 20, h - 20, grey(3));
        for (int r = 0; r < 6; ++r) {
            fill_rect(c, 16, 16 + r * 15, 12, 10, gold(12));
            fill_rect(c, 34, 18 + r * 15, w - 90, 6, r == 0 ? gold(13) : grey(22));
            fill_rect(c, w - 48, 18 + r * 15, 28, 6, green(11));
        }
        break;
    case 4:   // the podium
        sky(c, steel(13));
        podium(c, 10, h - 4, w - 20);
        break;
    case 5:   // the pit crew around the car
        sky(c, grey(18));
        fill_rect(c, 0, h - 30, w, 30, grey(10));
        car(c, 20, h - 52, w - 40, red(9), false);
        for (int i = 0; i < 4; ++i) {
            fill_rect(c, 14 + i * 40, h - 60, 10, 26, red(6));
            disc(c, 19 + i * 40, h - 66, 5, grey(28));
        }
        break;
    case 6:   // the wreck in the gravel, smoking
        sky(c, steel(12));
        fill_rect(c, 0, h - 34, w, 34, gold(9));
        for (int x = 2; x < w; x += 7) put_pixel(c, x, h - 20 + (x % 3) * 4, gold(5));
        car(c, 10, h - 50, w - 30, red(7), true);
        smoke(c, w / 2, h - 60);
        break;
    case 7:   // the start lights
        sky(c, grey(6));
        fill_rect(c, 14, 20, w - 28, 36, grey(2));
        for (int i = 0; i < 5; ++i) disc(c, 30 + i * ((w - 60) / 4), 38, 10, red(12));
        fill_rect(c, w / 2 - 4, 56, 8, h - 56, grey(3));
        break;
    case 8:   // the driver
        portrait(c, red(8), gold(12));
        break;
    case 9:   // the team's car in front of its garage
        sky(c, grey(14));
        fill_rect(c, 10, 10, w - 20, h - 40, grey(8));
        for (int y = 14; y < h - 34; y += 6) fill_rect(c, 12, y, w - 24, 1, grey(6));
        fill_rect(c, 0, h - 30, w, 30, grey(10));
        car(c, 10, h - 46, w - 24, steel(9), false);
        break;
    default:   // 10: the car parked at the side of the track, engine smoking
        sky(c, steel(13));
        fill_rect(c, 0, h - 36, w, 36, green(6));
        fill_rect(c, 0, h - 50, w, 14, grey(12));
        car(c, 20, h - 48, w - 50, steel(8), false);
        smoke(c, 40, h - 60);
        break;
    }
    border(c);
    return c;
}

} // namespace press_art_local

bool is_press_art(const std::string& n) {
    return n == "newspaper_picture" || n == "newspaper_leave_button" || n.rfind("press_headline_font", 0) == 0 ||
           n.rfind("press_picture_", 0) == 0;
}

writers::Bytes make_press_art(const CatalogueEntry& e, size_t budget) {
    using namespace press_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    if (n == "newspaper_picture") {
        b = encode_picture_entry(make_newspaper_picture());
    } else if (n == "newspaper_leave_button") {
        b = coded_set({make_leave_button(false), make_leave_button(true)});
    } else if (n.rfind("press_headline_font", 0) == 0) {
        // Black bold type of the three heights; cells a little under the
        // line height the screen steps by.
        const int font = n.back() - '0';
        static const int kCell[3] = {20, 28, 42}, kPixels[3] = {17, 24, 36};
        b = make_coded_font(kCell[font], kCell[font], kPixels[font], true, grey(2), 0);
    } else if (n.rfind("press_picture_", 0) == 0) {
        const int k = std::stoi(n.substr(std::string("press_picture_").size()));
        if (k < 0 || k >= L::kPictures) throw std::runtime_error("no press photo " + n);
        // The photo at its full size, else cut out, else smaller until it fits.
        for (int percent = 100; percent >= 40; percent -= 5) {
            for (bool cut : {false, true}) {
                g_cut_out = cut;
                b = coded_set({make_press_photo(k, percent)});
                if (b.size() <= budget) break;
            }
            if (b.size() <= budget) break;
        }
        g_cut_out = false;
    } else {
        throw std::runtime_error("no press art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the press art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
