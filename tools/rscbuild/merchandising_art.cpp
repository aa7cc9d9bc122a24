// The merchandising room: the shop with its three shelves and the order
// desk (content/art/merch_shop.svg), the order panel with its labelled
// buttons, the 21 products' pictures (content/art/merch_products.svg) and
// the order rows' bars, drawn to the places the screen uses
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

// The room's palette: the office's common one, its colours 192.. the team's.
writers::Palette shop_palette() { return make_named_palette("common_office_palette"); }

// Product p (1..21) from its cell of the sheet drawn as SVG
// (content/art/merch_products.svg), what the drawing leaves clear colour 0.
Canvas make_product(int p) {
    static const Canvas sheet = load_rendered_picture("merch_products", shop_palette(), true, true);
    if (sheet.width != 7 * L::kProductSize || sheet.height != 3 * L::kProductSize)
        throw std::runtime_error("merch_products: the sheet is not 7 x 3 products");
    return crop(sheet, (p - 1) % 7 * L::kProductSize, (p - 1) / 7 * L::kProductSize, L::kProductSize, L::kProductSize);
}

// The shop drawn as SVG (content/art/merch_shop.svg): the wall of shelves
// with a price tag under every place, the counter.
Canvas make_shop_picture() {
    Canvas c = load_rendered_picture("merch_shop", shop_palette(), false, true);
    if (c.width != 640 || c.height != 480) throw std::runtime_error("merch_shop: the drawing is not 640 x 480");
    // The buttons (the way back and the ways to the locations) are the
    // screen's elements, pressed where they are clicked.
    no_zero(c);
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
            // Wide enough for a figure grouped as money ("100.000").
            fill_rect(c, x + 166, ey, 44, 20, grey(2));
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
