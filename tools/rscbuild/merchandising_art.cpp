// The merchandising room: the shop with its three shelves and the order
// desk, the order panel with its labelled buttons, the 21 products'
// pictures and the order rows' bars, drawn to the places the screen uses
// (office/merchandising_layout.h).
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "office/merchandising_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace merchandising_art_local {

namespace L = merchandising_layout;

void no_zero(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

void label(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int max_size = 12) {
    const int size = fit_text_size(text, w - 4, max_size, true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}

int width_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int height_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

// A button with its caption: look 1 raised, 2 pressed (the light and the
// shade change sides, the caption sinks a pixel), 3 greyed (no use now).
void button_look(Canvas& c, int x, int y, int w, int h, const std::string& text, int look, int max_size = 12) {
    if (look == 3) {
        draw_panel(c, x, y, w, h, grey(9), grey(12), grey(6), grey(2));
        label(c, x, y, w, h, text, grey(15), max_size);
    } else if (look == 2) {
        draw_panel(c, x, y, w, h, theme_a(20), theme_a(8), theme_a(34), grey(1));
        label(c, x + 1, y + 1, w, h, text, gold(15), max_size);
    } else {
        draw_panel(c, x, y, w, h, theme_a(28), theme_a(40), theme_a(12), grey(1));
        label(c, x, y, w, h, text, grey(31), max_size);
    }
}

// A raised button drawn into the picture at its hotspot (the sort buttons,
// whose chosen one the screen shows pressed over it).
void button(Canvas& c, const L::Rect& r, const std::string& text) {
    button_look(c, r.x1, r.y1, width_of(r), height_of(r), text, 1);
}

// The frames of a button the screen places as an element: raised, pressed
// and, with three looks, greyed.
std::vector<Canvas> button_frames(int w, int h, const std::string& text, int looks, int max_size = 12) {
    std::vector<Canvas> frames;
    for (int look = 1; look <= looks; ++look) {
        Canvas c = make_canvas(w, h);
        button_look(c, 0, 0, w, h, text, look, max_size);
        no_zero(c);
        frames.push_back(c);
    }
    return frames;
}

void fill_circle(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

// Product p (1..21) drawn in a 48-pixel square.
Canvas make_product(int p) {
    Canvas c = make_canvas(L::kProductSize, L::kProductSize, 0);
    switch (p) {
    case 1:   // trophy: cup, stem, plinth
        fill_rect(c, 12, 6, 24, 18, gold(14));
        fill_rect(c, 6, 8, 6, 10, gold(10));
        fill_rect(c, 36, 8, 6, 10, gold(10));
        fill_rect(c, 21, 24, 6, 10, gold(11));
        fill_rect(c, 12, 34, 24, 8, grey(8));
        break;
    case 2:   // CD
        fill_circle(c, 24, 24, 20, grey(24));
        fill_circle(c, 24, 24, 17, steel(12));
        fill_circle(c, 24, 24, 5, grey(4));
        break;
    case 3:   // mascot: a bear's face
        fill_circle(c, 12, 12, 6, gold(6));
        fill_circle(c, 36, 12, 6, gold(6));
        fill_circle(c, 24, 26, 17, gold(8));
        fill_circle(c, 18, 22, 2, grey(1));
        fill_circle(c, 30, 22, 2, grey(1));
        fill_circle(c, 24, 31, 4, gold(3));
        break;
    case 4:   // lighter
        fill_rect(c, 16, 14, 16, 30, red(10));
        fill_rect(c, 18, 8, 12, 6, grey(20));
        fill_circle(c, 24, 5, 3, gold(15));
        break;
    case 5:   // drinks can
        fill_rect(c, 14, 6, 20, 38, red(12));
        fill_rect(c, 14, 6, 20, 3, grey(22));
        fill_rect(c, 14, 18, 20, 10, grey(28));
        break;
    case 6:   // books
        fill_rect(c, 8, 10, 10, 34, green(9));
        fill_rect(c, 19, 6, 10, 38, red(9));
        fill_rect(c, 30, 12, 10, 32, steel(10));
        break;
    case 7:   // T-shirt
        fill_rect(c, 14, 10, 20, 32, grey(28));
        fill_rect(c, 4, 10, 10, 10, grey(26));
        fill_rect(c, 34, 10, 10, 10, grey(26));
        fill_rect(c, 20, 20, 8, 8, red(12));
        break;
    case 8:   // computer game box
        fill_rect(c, 10, 4, 28, 40, steel(6));
        fill_rect(c, 13, 8, 22, 16, steel(13));
        fill_rect(c, 13, 30, 22, 3, gold(14));
        break;
    case 9:   // calendar
        fill_rect(c, 8, 8, 32, 36, grey(28));
        fill_rect(c, 8, 8, 32, 8, red(11));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) fill_rect(c, 11 + i * 7, 20 + j * 7, 5, 5, grey(12));
        break;
    case 10:  // glasses
        fill_circle(c, 14, 24, 9, grey(2));
        fill_circle(c, 34, 24, 9, grey(2));
        fill_circle(c, 14, 24, 7, steel(8));
        fill_circle(c, 34, 24, 7, steel(8));
        fill_rect(c, 22, 22, 4, 2, grey(2));
        break;
    case 11:  // gloves
        fill_rect(c, 10, 20, 28, 24, red(8));
        for (int i = 0; i < 4; ++i) fill_rect(c, 11 + i * 7, 6 + (i == 0 || i == 3 ? 4 : 0), 5, 16, red(10));
        break;
    case 12:  // key ring
        fill_circle(c, 16, 16, 10, grey(24));
        fill_circle(c, 16, 16, 7, 0);
        fill_rect(c, 22, 22, 18, 5, gold(12));
        fill_rect(c, 34, 27, 3, 6, gold(12));
        break;
    case 13:  // model racing car
        fill_rect(c, 4, 22, 40, 10, red(12));
        fill_rect(c, 18, 16, 10, 6, grey(4));
        fill_rect(c, 2, 20, 4, 6, red(9));
        fill_circle(c, 12, 34, 5, grey(3));
        fill_circle(c, 36, 34, 5, grey(3));
        break;
    case 14:  // jacket
        fill_rect(c, 12, 8, 24, 36, steel(6));
        fill_rect(c, 4, 10, 8, 28, steel(5));
        fill_rect(c, 36, 10, 8, 28, steel(5));
        fill_rect(c, 23, 8, 2, 36, grey(24));
        break;
    case 15:  // video cassette
        fill_rect(c, 4, 12, 40, 24, grey(4));
        fill_rect(c, 10, 16, 28, 10, grey(26));
        fill_circle(c, 16, 30, 3, grey(14));
        fill_circle(c, 32, 30, 3, grey(14));
        break;
    case 16:  // sticker
        fill_circle(c, 24, 24, 18, gold(14));
        fill_circle(c, 24, 24, 12, red(12));
        break;
    case 17:  // board game
        fill_rect(c, 4, 8, 40, 32, green(10));
        for (int i = 0; i < 5; ++i) fill_rect(c, 8 + i * 7, 12 + (i % 2) * 6, 5, 5, gold(14));
        fill_rect(c, 4, 32, 40, 8, green(5));
        break;
    case 18:  // racetrack set: a loop of track
        fill_circle(c, 24, 24, 20, grey(6));
        fill_circle(c, 24, 24, 13, green(9));
        fill_rect(c, 22, 4, 4, 7, grey(30));
        break;
    case 19:  // poster
        fill_rect(c, 8, 4, 32, 40, grey(28));
        fill_rect(c, 11, 8, 26, 22, steel(10));
        fill_rect(c, 14, 20, 20, 6, red(12));
        fill_rect(c, 11, 34, 26, 3, grey(10));
        break;
    case 20:  // action doll
        fill_circle(c, 24, 9, 6, gold(9));
        fill_rect(c, 17, 16, 14, 16, red(11));
        fill_rect(c, 11, 16, 5, 14, gold(9));
        fill_rect(c, 32, 16, 5, 14, gold(9));
        fill_rect(c, 18, 32, 5, 14, steel(6));
        fill_rect(c, 25, 32, 5, 14, steel(6));
        break;
    default:  // phone card
        fill_rect(c, 4, 12, 40, 26, steel(12));
        fill_rect(c, 8, 18, 10, 8, gold(14));
        fill_rect(c, 22, 30, 18, 3, grey(28));
        break;
    }
    return c;
}

// The shop: wall, three shelf boards with price rails, the order desk with its sign.
Canvas make_shop_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 360, theme_b(8), theme_b(16));
    fill_gradient_v(c, 0, 360, 640, 120, theme_a(10), theme_a(4));
    for (int x = 0; x < 640; x += 40) fill_rect(c, x, 360, 1, 120, theme_a(2));
    // The shelf unit: side posts, back board and three boards.
    draw_panel(c, 40, 60, 560, 300, gold(4), gold(7), gold(2), grey(1));
    fill_rect(c, 48, 66, 544, 288, gold(3));
    for (int s = 0; s < 3; ++s) {
        const int y = L::kShelfTopY[s] + L::kProductSize;
        draw_panel(c, 44, y, 552, 10, gold(9), gold(12), gold(5), grey(1));
        fill_rect(c, 44, y + 10, 552, 4, gold(2));
    }
    // The sign above the shelves.
    draw_panel(c, 220, 14, 200, 36, red(8), red(12), red(4), grey(1));
    label(c, 220, 14, 200, 36, "Fan shop", grey(31), 18);
    // The order desk with its order book.
    const L::Rect& d = L::kOrderDesk;
    draw_panel(c, d.x1, d.y1 + 20, d.x2 - d.x1 + 1, d.y2 - d.y1 - 19, gold(6), gold(10), gold(3), grey(1));
    fill_rect(c, d.x1 + 70, d.y1 + 6, 72, 16, grey(28));
    fill_rect(c, d.x1 + 105, d.y1 + 6, 2, 16, grey(10));
    // The buttons (the desk's "Orders", the way back and the ways to the
    // locations) are the screen's elements, pressed where they are clicked.
    return c;
}

// The order panel: product list, sort buttons, three order rows with
// their edit and order buttons, the totals and the panel's buttons.
Canvas make_panel_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_b(6), theme_b(12));
    // The product list.
    draw_panel(c, L::kListX - 4, 8, L::kListWidth + 8, 464, theme_b(3), theme_b(14), grey(1), grey(1));
    label(c, L::kListX, 12, L::kListWidth, 30, "Products", gold(15), 16);
    for (int r = 0; r < L::kListRows; ++r) {
        const int y = L::kListY + r * L::kListRowHeight;
        draw_panel(c, L::kListX, y, L::kListWidth, L::kListRowHeight - 4, theme_b(10), theme_b(18), theme_b(4), grey(1));
        fill_rect(c, L::kListX + L::kGaugeX, y + L::kGaugeY, L::kGaugeWidth, L::kGaugeHeight, grey(3));   // the demand gauge's track
    }
    // The sort buttons.
    for (int k = 0; k < 5; ++k) {
        const int x = L::kSortX + k * L::kSortStep;
        button(c, {x, L::kSortY, x + L::kSortWidth - 1, L::kSortY + L::kSortHeight - 1}, L::kSortLabels[k]);
    }
    // The order rows.
    for (int r = 0; r < 3; ++r) {
        const int x = L::kRowX, y = L::kRowY[r];
        draw_panel(c, x, y, L::kRowWidth, L::kRowHeight, theme_b(3), theme_b(12), grey(1), grey(1));
        fill_rect(c, x + L::kRowPictureX - 1, y + L::kRowPictureY - 1, L::kProductSize + 2, L::kProductSize + 2, grey(2));
        for (int i = 0; i < 3; ++i) {
            const int ey = y + L::kEditY[i];
            draw_text(c, x + L::kEditLabelX, ey + 3, 110, L::kEditLabels[i], 11, false, grey(26), Align::Left);
            fill_rect(c, x + 170, ey, 40, 20, grey(2));
        }
        draw_text(c, x + L::kFigureX, y + 6, 96, "Cost", 11, false, grey(26), Align::Left);
        draw_text(c, x + L::kFigureX, y + 38, 96, "Turn ov.", 11, false, grey(26), Align::Left);
        const char* bars[2] = {"Demand", "Sales"};
        for (int b = 0; b < 2; ++b) {
            draw_text(c, x + 8, y + L::kBarY[b] - 3, 56, bars[b], 10, false, grey(26), Align::Left);
            fill_rect(c, x + L::kBarX - 1, y + L::kBarY[b] - 1, L::kBarWidth + 2, L::kBarHeight + 2, grey(1));
            fill_rect(c, x + L::kBarX, y + L::kBarY[b], L::kBarWidth, L::kBarHeight, grey(5));
        }
    }
    // The scroll bar's track between the order list's buttons.
    const L::Rect& t = L::kOrderScroll;
    draw_panel(c, t.x1 - 1, t.y1 - 1, width_of(t) + 2, height_of(t) + 2, grey(3), grey(1), grey(12), grey(1));
    // The totals.
    draw_panel(c, L::kRowX, L::kTotalsY - 4, L::kRowWidth + 28, 44, theme_b(3), theme_b(12), grey(1), grey(1));
    draw_panel(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, grey(3), grey(1), grey(18), grey(1));
    return c;
}

// The order list's scroll thumb: raw, as long as the bar, of which the
// screen shows the top part.
Canvas make_scroll_thumb() {
    const L::Rect& t = L::kOrderScroll;
    Canvas c = make_canvas(width_of(t), height_of(t));
    draw_panel(c, 0, 0, c.width, c.height, theme_a(28), theme_a(40), theme_a(12), grey(1));
    for (int k = -1; k <= 1; ++k) fill_rect(c, 4, 8 + 3 * k + 3, c.width - 8, 1, theme_a(14));
    no_zero(c);
    return c;
}

// The buttons the screen places: entry name, size and caption, the looks
// it has (3: greyed where the screen switches it off).
struct MerchButtonArt {
    const char* name;
    int w, h;
    const char* caption;
    int looks;
    int max_size;
};
const MerchButtonArt kButtonArt[] = {
    {"merch_plus", L::kEditButton, L::kEditButton, "+", 3, 12},
    {"merch_minus", L::kEditButton, L::kEditButton, "-", 3, 12},
    {"merch_order_button", L::kOrderButtonWidth, L::kOrderButtonHeight, "Order", 3, 12},
    {"merch_list_up", width_of(L::kListUp), height_of(L::kListUp), "Up", 2, 12},
    {"merch_list_down", width_of(L::kListDown), height_of(L::kListDown), "Down", 2, 12},
    {"merch_page_up", width_of(L::kListPageUp), height_of(L::kListPageUp), "Page up", 2, 12},
    {"merch_page_down", width_of(L::kListPageDown), height_of(L::kListPageDown), "Page down", 2, 12},
    {"merch_order_up", width_of(L::kOrderUp), height_of(L::kOrderUp), "^", 2, 12},
    {"merch_order_down", width_of(L::kOrderDown), height_of(L::kOrderDown), "v", 2, 12},
    {"merch_bank_button", width_of(L::kBankButton), height_of(L::kBankButton), "Bank / sponsors", 2, 12},
    {"merch_balance_button", width_of(L::kBalanceButton), height_of(L::kBalanceButton), "Balance sheet", 2, 12},
    {"merch_close_button", width_of(L::kClose), height_of(L::kClose), "Close", 2, 12},
    {"merch_orders_button", width_of(L::kOrdersButton), height_of(L::kOrdersButton), "Orders", 2, 16},
    {"merch_leave_button", width_of(L::kLeave), height_of(L::kLeave), "Back to the office", 2, 12},
    {"merch_headquarters_button", width_of(L::kLocationButtons[0]), height_of(L::kLocationButtons[0]),
     L::kLocationLabels[0], 2, 12},
    {"merch_site_button", width_of(L::kLocationButtons[1]), height_of(L::kLocationButtons[1]), L::kLocationLabels[1],
     2, 12},
    {"merch_ramp_button", width_of(L::kLocationButtons[2]), height_of(L::kLocationButtons[2]), L::kLocationLabels[2],
     2, 12},
};

const MerchButtonArt* find_button_art(const std::string& n) {
    for (const MerchButtonArt& b : kButtonArt)
        if (n == b.name) return &b;
    return nullptr;
}

// "merch_sort_1" .. "merch_sort_5", the sort buttons whose pressed look the
// screen shows over the raised one of the picture while their key is
// chosen: the key's number, else 0.
int sort_button_key(const std::string& n) {
    const std::string stem = "merch_sort_";
    if (n.size() != stem.size() + 1 || n.compare(0, stem.size(), stem) != 0) return 0;
    const int k = n.back() - '0';
    return k >= 1 && k <= 5 ? k : 0;
}

Canvas make_bar(bool sales) {
    Canvas c = make_canvas(L::kBarWidth, L::kBarHeight);
    for (int x = 0; x < L::kBarWidth; ++x) {
        const int t = x * 15 / (L::kBarWidth - 1);
        fill_rect(c, x, 0, 1, L::kBarHeight, sales ? gold(std::min(15, 6 + t)) : green(std::min(15, 6 + t)));
    }
    no_zero(c);
    return c;
}

} // namespace merchandising_art_local

bool is_merchandising_art(const std::string& n) {
    using namespace merchandising_art_local;
    return n == "merchandising_picture" || n == "merch_request_picture" || n == "merch_product_pictures" ||
           n == "merch_bars" || n == "merch_scroll_thumb" || find_button_art(n) != nullptr || sort_button_key(n) != 0;
}

writers::Bytes make_merchandising_art(const CatalogueEntry& e, size_t budget) {
    using namespace merchandising_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    if (n == "merchandising_picture") b = encode_picture_entry(make_shop_picture());
    else if (n == "merch_request_picture") b = encode_picture_entry(make_panel_picture());
    else if (n == "merch_product_pictures") {
        std::vector<Canvas> frames;
        for (int p = 1; p <= 21; ++p) frames.push_back(make_product(p));
        b = coded_set(frames);
    } else if (n == "merch_bars") b = raw_set({make_bar(false), make_bar(true)});
    else if (n == "merch_scroll_thumb") b = raw_set({make_scroll_thumb()});
    else if (const MerchButtonArt* a = find_button_art(n)) b = raw_set(button_frames(a->w, a->h, a->caption, a->looks, a->max_size));
    else if (const int k = sort_button_key(n)) b = raw_set(button_frames(L::kSortWidth, L::kSortHeight, L::kSortLabels[k - 1], 2));
    else throw std::runtime_error("no merchandising art for " + n);
    if (b.size() > budget)
        throw std::runtime_error("the merchandising art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
