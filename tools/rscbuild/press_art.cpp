// The newspaper: the paper laid out on the office desk (masthead with the
// date's place, the headline's column, columns of print), its leave
// button, the three headline fonts and the eleven press photos (drawn as
// SVG, content/art/press_photos.svg), drawn to the places the screen uses
// (stats/newspaper_layout.h).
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
    // A printed page, nothing on it that looks like a button: the kicker
    // over the headline between two thin rules.
    fill_rect(c, 106, 86, 460, 1, grey(12));
    draw_text(c, 106, 70, 460, "Special report", 11, true, print(), Align::Centre);
    // The headline's column is left plain; under it the stories' print.
    fill_rect(c, 106, L::kColumnY + L::kColumnHeight + 2, 460, 1, grey(12));
    const int top = L::kColumnY + L::kColumnHeight + 8;
    for (int col = 0; col < 4; ++col) {
        const int x = 110 + col * 114;
        draw_print(c, x, top, 104, L::kLeaveY - 10 - top, 17u + static_cast<uint32_t>(col));
        if (col > 0) fill_rect(c, x - 6, top, 1, L::kLeaveY - 10 - top, grey(22));
    }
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

// Each photo's place on the sheet drawn as SVG (content/art/press_photos.svg).
constexpr L::Point kSheetPlace[L::kPictures] = {{0, 0},     {160, 0},   {330, 0},   {510, 0},   {0, 150}, {160, 150},
                                                {330, 150}, {464, 150}, {624, 150}, {0, 310},   {134, 310}};
constexpr int kSheetWidth = 760, kSheetHeight = 430;

// Photo k at percent of its size; a cut-out leaves out what is behind its
// subject, and the page shows through. A photo not cut out has a frame.
Canvas make_press_photo(int k, int percent, bool cut_out) {
    const auto scaled = [percent](int v) { return v * percent / 100; };
    const std::string css = cut_out ? ".backdrop { display: none; }\n" : "";
    const Canvas sheet = render_svg_picture("press_photos", css, scaled(kSheetWidth), scaled(kSheetHeight),
                                            make_named_palette("common_office_palette"), true, true);
    Canvas c = crop(sheet, scaled(kSheetPlace[k].x), scaled(kSheetPlace[k].y), scaled(L::kPictureSize[k].x),
                    scaled(L::kPictureSize[k].y));
    if (!cut_out) frame_rect(c, 0, 0, c.width, c.height, grey(3));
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
        for (int percent = 100; percent >= 40; percent -= 10) {
            for (bool cut : {false, true}) {
                b = coded_set({make_press_photo(k, percent, cut)});
                if (b.size() <= budget) break;
            }
            if (b.size() <= budget) break;
        }
    } else {
        throw std::runtime_error("no press art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the press art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
