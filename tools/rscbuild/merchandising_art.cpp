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

// A raised button with its caption, drawn into the picture at its hotspot.
void button(Canvas& c, const L::Rect& r, const std::string& text) {
    const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    draw_panel(c, r.x1, r.y1, w, h, theme_a(28), theme_a(40), theme_a(12), grey(1));
    label(c, r.x1, r.y1, w, h, text, grey(31));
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
// with a price tag under every place, the counter; the leave button over it.
Canvas make_shop_picture() {
    Canvas c = load_rendered_picture("merch_shop", shop_palette(), false, true);
    if (c.width != 640 || c.height != 480) throw std::runtime_error("merch_shop: the drawing is not 640 x 480");
    button(c, L::kLeave, "Back to the office");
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
    button(c, L::kListUp, "Up");
    button(c, L::kListDown, "Down");
    button(c, L::kListPageUp, "Page up");
    button(c, L::kListPageDown, "Page down");
    for (int r = 0; r < L::kListRows; ++r) {
        const int y = L::kListY + r * L::kListRowHeight;
        draw_panel(c, L::kListX, y, L::kListWidth, L::kListRowHeight - 4, theme_b(10), theme_b(18), theme_b(4), grey(1));
        fill_rect(c, L::kListX + 58, y + 30, 140, 8, grey(3));   // the demand gauge's track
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
            button(c, {x + L::kEditPlusX, ey, x + L::kEditPlusX + L::kEditButton - 1, ey + L::kEditButton - 1}, "+");
            button(c, {x + L::kEditMinusX, ey, x + L::kEditMinusX + L::kEditButton - 1, ey + L::kEditButton - 1}, "-");
        }
        draw_text(c, x + L::kFigureX, y + 6, 96, "Cost", 11, false, grey(26), Align::Left);
        draw_text(c, x + L::kFigureX, y + 38, 96, "Turn ov.", 11, false, grey(26), Align::Left);
        const char* bars[2] = {"Demand", "Sales"};
        for (int b = 0; b < 2; ++b) {
            draw_text(c, x + 8, y + L::kBarY[b] - 3, 56, bars[b], 10, false, grey(26), Align::Left);
            fill_rect(c, x + L::kBarX - 1, y + L::kBarY[b] - 1, L::kBarWidth + 2, L::kBarHeight + 2, grey(1));
            fill_rect(c, x + L::kBarX, y + L::kBarY[b], L::kBarWidth, L::kBarHeight, grey(5));
        }
        button(c, {x + L::kOrderButtonX, y + L::kOrderButtonY, x + L::kOrderButtonX + L::kOrderButtonWidth - 1,
                   y + L::kOrderButtonY + L::kOrderButtonHeight - 1},
               "Order");
    }
    button(c, L::kOrderUp, "^");
    button(c, L::kOrderDown, "v");
    fill_rect(c, L::kOrderUp.x1 + 10, L::kOrderUp.y2 + 4, 4, L::kOrderDown.y1 - L::kOrderUp.y2 - 8, grey(3));
    // The totals.
    draw_panel(c, L::kRowX, L::kTotalsY - 4, L::kRowWidth + 28, 44, theme_b(3), theme_b(12), grey(1), grey(1));
    draw_panel(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, grey(3), grey(1), grey(18), grey(1));
    button(c, L::kBankButton, "Bank / sponsors");
    button(c, L::kBalanceButton, "Balance sheet");
    button(c, L::kClose, "Close");
    return c;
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
    return n == "merchandising_picture" || n == "merch_request_picture" || n == "merch_product_pictures" ||
           n == "merch_bars";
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
    else throw std::runtime_error("no merchandising art for " + n);
    if (b.size() > budget)
        throw std::runtime_error("the merchandising art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
