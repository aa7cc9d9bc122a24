// The parts store: the store room with its racks of tyres and shelves of
// boxed parts, and the tyre counter with its drawn, labelled buttons, drawn
// to the places the screen uses (development/parts_store_layout.h).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "development/parts_store_layout.h"
#include "world/part_model_names.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace parts_store_art_local {

namespace L = parts_store_layout;

// The compounds' stripe colours: A red, B yellow, C white, D green, rain blue.
uint8_t compound_stripe(int compound) {
    const uint8_t stripes[L::kRows] = {red(12), gold(14), grey(28), green(12), steel(14)};
    return stripes[compound >= 1 && compound <= L::kRows ? compound - 1 : 0];
}

// A tyre seen from the front, stacked on a rack: black rubber, tread lines
// and a coloured compound stripe.
void draw_tyre(Canvas& c, int x, int y, int w, int h, uint8_t stripe) {
    fill_rect(c, x + 2, y, w - 4, h, grey(2));
    fill_rect(c, x, y + 2, w, h - 4, grey(2));
    for (int tx = x + 4; tx < x + w - 3; tx += 5) fill_rect(c, tx, y + 1, 2, h - 2, grey(4));
    fill_rect(c, x, y + h / 2 - 1, w, 2, stripe);
}

// An empty rack: the uprights, the floor shelf, the pegs the tyres lie on
// and the compound's colour on its name plate.
void draw_rack(Canvas& c, int x, int y, uint8_t stripe) {
    fill_rect(c, x - 4, y - 140, 4, 150, steel(5));
    fill_rect(c, x + 60, y - 140, 4, 150, steel(5));
    fill_rect(c, x - 4, y + 10, 68, 4, steel(8));
    fill_rect(c, x + 4, y - 136, 52, 2, steel(4));
    for (int i = 0; i < 9; ++i) {
        fill_rect(c, x, y - i * 15 + 12, 4, 2, steel(9));
        fill_rect(c, x + 56, y - i * 15 + 12, 4, 2, steel(9));
    }
    draw_panel(c, x + 18, y - 146, 24, 8, grey(20), grey(26), grey(12), grey(2));
    fill_rect(c, x + 20, y - 143, 20, 2, stripe);
}

// A stack of nine tyres of one compound, as it lies on its rack.
Canvas make_tyre_stack(uint8_t stripe) {
    Canvas c = make_canvas(L::kTyreStackWidth, L::kTyreStackHeight);
    for (int i = 0; i < 9; ++i) draw_tyre(c, 0, 8 * 15 - i * 15, 60, 14, stripe);
    return c;
}

// An empty plank on its brackets.
void draw_plank(Canvas& c, int x, int y, int w) {
    fill_rect(c, x, y, w, 4, theme_b(20));
    fill_rect(c, x, y + 4, w, 2, theme_b(8));
    for (int bx = x + 6; bx < x + w; bx += 64) fill_rect(c, bx, y + 6, 3, 8, theme_b(6));
}

// A kind's goods on a plank: a crate with the kind's shape stencilled on
// it; the engine stands there as a block of its own.
Canvas make_shelf_goods(int kind) {
    const int w = L::kCrateWidth, h = L::kCrateHeight;
    Canvas c = make_canvas(w, h);
    if (kind == 9) {
        draw_panel(c, 1, 9, w - 4, h - 9, steel(9), steel(14), steel(4), grey(1));
        for (int i = 0; i < 3; ++i) draw_panel(c, 3 + i * 8, 2, 6, 8, steel(12), steel(16), steel(6), grey(1));
        fill_rect(c, w - 3, 14, 3, 6, grey(6));
        return c;
    }
    draw_panel(c, 0, 0, w, h, gold(6), gold(9), gold(3), grey(2));
    fill_rect(c, 2, 4, w - 4, 1, gold(4));
    const uint8_t ink = grey(3);
    const int cx = w / 2, cy = h / 2 + 1;
    switch (kind) {
    case 1:   // radiator: a grille
        for (int i = 0; i < 5; ++i) fill_rect(c, cx - 9 + i * 4, cy - 6, 2, 12, ink);
        break;
    case 2:   // front wing: a low profile between end plates
    case 3:   // rear wing: a high one on its pylon
        fill_rect(c, cx - 10, kind == 2 ? cy + 2 : cy - 4, 20, 3, ink);
        fill_rect(c, cx - 11, kind == 2 ? cy - 2 : cy - 7, 2, 9, ink);
        fill_rect(c, cx + 10, kind == 2 ? cy - 2 : cy - 7, 2, 9, ink);
        if (kind == 3) fill_rect(c, cx - 1, cy - 1, 3, 7, ink);
        break;
    case 4:   // electronics: a chip with its legs
        fill_rect(c, cx - 6, cy - 5, 12, 10, ink);
        for (int i = 0; i < 4; ++i) {
            fill_rect(c, cx - 5 + i * 3, cy - 7, 1, 2, ink);
            fill_rect(c, cx - 5 + i * 3, cy + 5, 1, 2, ink);
        }
        break;
    case 5:   // suspension: a spring on its strut
        fill_rect(c, cx - 1, cy - 8, 2, 16, ink);
        for (int i = 0; i < 5; ++i) draw_line(c, cx - 5, cy - 6 + i * 3, cx + 5, cy - 5 + i * 3, ink);
        break;
    case 6:   // fuel tank: a rounded cell with its filler
        draw_panel(c, cx - 8, cy - 5, 16, 11, grey(5), grey(7), grey(3), ink);
        fill_rect(c, cx + 3, cy - 8, 3, 3, ink);
        break;
    case 7:   // brakes: a disc
        for (int a = 0; a < 48; ++a) {
            const double t = a * 6.2831853 / 48;
            for (int r = 6; r <= 7; ++r)
                put_pixel(c, cx + static_cast<int>(std::lround(r * std::cos(t))),
                          cy + static_cast<int>(std::lround(r * std::sin(t))), ink);
        }
        fill_rect(c, cx - 1, cy - 1, 3, 3, ink);
        break;
    case 10:  // gearbox: a cog
        fill_rect(c, cx - 5, cy - 5, 10, 10, ink);
        fill_rect(c, cx - 1, cy - 8, 2, 16, ink);
        fill_rect(c, cx - 8, cy - 1, 16, 2, ink);
        fill_rect(c, cx - 1, cy - 1, 2, 2, gold(6));
        break;
    case 11:  // monocoque: the tub from above
        fill_rect(c, cx - 4, cy - 8, 8, 16, ink);
        fill_rect(c, cx - 2, cy - 3, 4, 6, gold(6));
        break;
    case 12:  // rear: the tail narrowing back
        for (int i = 0; i < 8; ++i) fill_rect(c, cx - 8 + i, cy - 6 + i, 16 - 2 * i, 1, ink);
        break;
    case 13:  // ground plate: a flat plate with its plank
        fill_rect(c, cx - 11, cy, 22, 2, ink);
        fill_rect(c, cx - 3, cy + 2, 6, 2, ink);
        break;
    case 14:  // nose: a cone
        for (int i = 0; i < 10; ++i) fill_rect(c, cx - 10 + 2 * i, cy - i / 2, 2, 1 + i, ink);
        break;
    case 15:  // hood: an arch
        for (int i = -8; i <= 8; ++i) fill_rect(c, cx + i, cy - 4 + (i * i) / 10, 1, 2, ink);
        break;
    default:  // sides: a long pod
        fill_rect(c, cx - 10, cy - 3, 20, 6, ink);
        fill_rect(c, cx - 12, cy - 1, 2, 2, ink);
        break;
    }
    return c;
}

// "store_shelf_kind_7" -> 7, "store_shelf_tyres_2" -> 102; 0 for another name.
int shelf_sprite_of(const std::string& n) {
    const std::string kinds = "store_shelf_kind_", tyres = "store_shelf_tyres_";
    if (n.rfind(kinds, 0) == 0) {
        const int kind = std::atoi(n.c_str() + kinds.size());
        for (const L::ShelfPlace& p : L::kShelfPlaces)
            if (p.kind == kind) return kind;
        return 0;
    }
    if (n.rfind(tyres, 0) == 0) {
        const int compound = std::atoi(n.c_str() + tyres.size());
        return compound >= 1 && compound <= L::kRows ? 100 + compound : 0;
    }
    return 0;
}

// A labelled button; pressed, its bevel turns in, its face darkens and the
// label sinks by a pixel.
Canvas make_button(int w, int h, const std::string& text, bool pressed = false) {
    Canvas c = make_canvas(w, h);
    if (pressed) draw_panel(c, 0, 0, w, h, theme_a(20), theme_a(8), theme_a(34), grey(1));
    else draw_panel(c, 0, 0, w, h, theme_a(28), theme_a(40), theme_a(12), grey(1));
    const int size = fit_text_size(text, w - 6, 14, true);
    const int d = pressed ? 1 : 0;
    draw_text(c, d, (h - text_line_height(size, true)) / 2 + d, w, text, size, true, grey(pressed ? 27 : 31), Align::Centre);
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

struct StoreButton {
    const char* name;
    int w, h;
    const char* label;
};
constexpr StoreButton kStoreButtons[] = {
    {"store_btn_buy_parts", L::kBuyPartsWidth, L::kBuyPartsHeight, "Buy"},
    {"store_btn_tyre_sets", L::kCloseWidth, L::kCloseHeight, "Tyre sets"},
    {"store_btn_sheet", L::kSheetButtonWidth, L::kSheetButtonHeight, "Data sheet"},
    {"store_btn_minus", L::kQtyButton, L::kQtyButton, "-"},
    {"store_btn_plus", L::kQtyButton, L::kQtyButton, "+"},
    {"store_btn_buy_tyres", L::kBuyWidth, L::kBuyHeight, "Buy tyres"},
    {"store_btn_open_parts", L::kOpenPartsWidth, L::kOpenPartsHeight, "Buy parts"},
    {"store_btn_less", L::kButtonWidth, L::kButtonHeight, L::kButtonLabels[0]},
    {"store_btn_more", L::kButtonWidth, L::kButtonHeight, L::kButtonLabels[1]},
    {"store_btn_reset", L::kResetWidth, L::kQtyButton, "Reset"},
    {"store_btn_office", L::kWayWidth, L::kWayHeight, "Design office"},
    {"store_btn_factory", L::kWayWidth, L::kWayHeight, "Factory"},
    {"store_btn_hall", L::kWayWidth, L::kWayHeight, "Assembly hall"},
};

// The kind tabs' and the sort keys' labels, each row in the size its
// longest label fits.
int tab_label_size() {
    int size = 12;
    for (const char* t : L::kKindNames) size = std::min(size, fit_text_size(t, L::kKindTabWidth - 8, 12, true));
    return size;
}
int sort_label_size() {
    int size = 11;
    for (const char* t : L::kSortNames) size = std::min(size, fit_text_size(t, L::kSortWidth - 8, 11, true));
    return size;
}

// A tab or a sort key: plain as the panel shows it, or lit (gold rim and
// label) while pointed at or chosen.
Canvas make_tab(int w, int h, const char* label, int size, bool lit, uint8_t face, uint8_t light, uint8_t dark) {
    Canvas c = make_canvas(w, h);
    if (lit) draw_panel(c, 0, 0, w, h, face, gold(15), gold(6), gold(15));
    else draw_panel(c, 0, 0, w, h, face, light, dark, grey(1));
    draw_text(c, 0, (h - text_line_height(size, true)) / 2, w, label, size, true, lit ? gold(15) : grey(30), Align::Centre);
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}
Canvas make_kind_tab(int k, bool lit) {
    return make_tab(L::kKindTabWidth, L::kKindTabHeight, L::kKindNames[k], tab_label_size(), lit, theme_a(16), theme_a(28),
                    theme_a(6));
}
Canvas make_sort_key(int s, bool lit) {
    return make_tab(L::kSortWidth, L::kSortHeight, L::kSortNames[s], sort_label_size(), lit, theme_a(12), theme_a(22),
                    theme_a(4));
}

// The pager's arrow button, up or pressed.
Canvas make_pager(bool next, bool pressed) {
    const int s = L::kPagerSize;
    Canvas c = make_canvas(s, s);
    if (pressed) draw_panel(c, 0, 0, s, s, steel(6), steel(3), steel(13), grey(1));
    else draw_panel(c, 0, 0, s, s, steel(10), steel(14), steel(4), grey(1));
    const int d = pressed ? 1 : 0;
    for (int i = 0; i <= 3; ++i)
        fill_rect(c, s / 2 - i + d, (next ? s - 4 - i : 3 + i) + d, 2 * i + 1, 1, gold(15));
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

const StoreButton* find_store_button(const std::string& n) {
    for (const StoreButton& b : kStoreButtons)
        if (n == b.name) return &b;
    return nullptr;
}

Canvas make_store_picture() {
    Canvas c = make_canvas(640, 480);
    // Back wall of corrugated sheet, concrete floor.
    fill_gradient_v(c, 0, 0, 640, 330, steel(3), steel(7));
    for (int x = 0; x < 640; x += 8) fill_rect(c, x, 0, 1, 330, steel(2));
    fill_gradient_v(c, 0, 330, 640, 150, grey(9), grey(4));
    for (int y = 340; y < 480; y += 28) fill_rect(c, 0, y, 640, 1, grey(7));
    // A lamp over the racks.
    fill_rect(c, 60, 8, 180, 6, grey(20));
    fill_rect(c, 64, 14, 172, 3, gold(15));
    // Tyre racks, one per compound, the compound's stripe colour.
    for (int r = 0; r < L::kRows; ++r) draw_rack(c, L::kRackX[r], L::kRackY[r], compound_stripe(r + 1));
    // The planks for the parts, above the racks and between them.
    draw_plank(c, 8, L::kUpperPlankY, 264);
    draw_plank(c, 8, L::kLowerPlankY, 264);
    // The sign lies where the open parts panel covers it whole.
    draw_text(c, L::kPartsX + 4, 22, 272 - L::kPartsX - 4, "PARTS STORE", 18, true, gold(15), Align::Centre);
    draw_panel(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, grey(3), grey(1), grey(18), grey(1));

    // The counter.
    draw_panel(c, L::kPanelX, L::kPanelY, L::kPanelWidth, L::kPanelHeight, theme_b(6), theme_b(14), theme_b(2), grey(1));
    // The title beside the supplier's logo.
    const int title_x = L::kLogoX + L::kLogoSize + 6, title_w = L::kPanelX + L::kPanelWidth - 4 - title_x;
    draw_text(c, title_x, L::kPanelY + 12, title_w, "Tyre sets", 20, true, gold(15), Align::Centre);
    draw_text(c, title_x, L::kPanelY + 36, title_w, "0 to 100 sets an order",
              fit_text_size("0 to 100 sets an order", title_w, 11, false), false, grey(24), Align::Centre);
    // The tyre supplier's logo goes into this frame.
    draw_panel(c, L::kLogoX - 3, L::kLogoY - 3, L::kLogoSize + 6, L::kLogoSize + 6, theme_b(3), theme_b(2), theme_b(10),
               grey(1));
    // Each heading from its column's left edge, on two lines: the first
    // line's reach up to the next column of their line.
    const struct {
        const char* text;
        int x, y, w;
    } headings[] = {{"Deg. of hardness", L::kNameX, L::kHeaderY, L::kStockX - L::kNameX - 6},
                    {"in the store", L::kStockX, L::kHeaderY, L::kPanelX + L::kPanelWidth - 8 - L::kStockX},
                    {"per set", L::kPriceX, L::kHeaderY2, L::kOrderX - L::kPriceX - 6},
                    {"Tyre sets", L::kOrderX, L::kHeaderY2, L::kPanelX + L::kPanelWidth - 8 - L::kOrderX}};
    int heading_size = 12;
    for (const auto& h : headings) heading_size = std::min(heading_size, fit_text_size(h.text, h.w, 12, true));
    for (const auto& h : headings) draw_text(c, h.x, h.y, h.w, h.text, heading_size, true, grey(28), Align::Left);
    for (int r = 0; r < L::kRows; ++r) {
        const int y = L::kFirstRowY + r * L::kRowStep;
        fill_rect(c, L::kPanelX + 6, y - 5, L::kPanelWidth - 12, L::kRowHeight, theme_b(3));
        draw_tyre(c, L::kNameX, y + 2, 18, 18, compound_stripe(r + 1));
        draw_text(c, L::kNameX + 22, y + 4, L::kPriceX - L::kNameX - 24, L::kCompoundNames[r], 12, true, grey(30), Align::Left);
        fill_rect(c, L::kStockX - 2, y, L::kNumberWidth, 20, grey(2));
        fill_rect(c, L::kOrderX - 2, y, L::kNumberWidth, 20, grey(2));
        for (int b = 0; b < L::kButtons; ++b)
            blit(c, make_button(L::kButtonWidth, L::kButtonHeight, L::kButtonLabels[b]), L::kButtonX[b], y - 2, false);
    }
    // The figures' captions end before their values' boxes, all in the size
    // the longest fits.
    const int caption_w = L::kValueX - 6 - L::kNameX;
    const char* const captions[L::kFigures] = {"Sets", "Supplier pays", "Cost", "Total value", "Team capital"};
    const int figure_y[L::kFigures] = {L::kOrderedY, L::kShareY, L::kCostY, L::kStockValueY, L::kMoneyY};
    int caption_size = 13;
    for (const char* t : captions) caption_size = std::min(caption_size, fit_text_size(t, caption_w, 13, true));
    for (int f = 0; f < L::kFigures; ++f) {
        draw_text(c, L::kNameX, figure_y[f] - 1, caption_w, captions[f], caption_size, true, grey(28), Align::Left);
        fill_rect(c, L::kValueX - 2, figure_y[f] - 2, L::kValueWidth, L::kFigureWellHeight, grey(2));
    }
    blit(c, make_button(L::kBuyWidth, L::kBuyHeight, "Buy tyres"), L::kBuyX, L::kBuyY, false);
    // The way to the parts panel, on the floor beside the racks.
    blit(c, make_button(L::kOpenPartsWidth, L::kOpenPartsHeight, "Buy parts"), L::kOpenPartsX, L::kOpenPartsY, false);
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    draw_status_board(c);
    return c;
}

// The parts panel over the room: kind tabs, sort keys, the offers' list
// with its pager, the quantity, the figures and the two buttons; the texts
// are the screen's.
Canvas make_parts_panel() {
    Canvas c = make_canvas(640, 480);
    draw_panel(c, L::kPartsX, L::kPartsY, L::kPartsWidth, L::kPartsHeight, theme_b(6), theme_b(14), theme_b(2), grey(1));
    draw_text(c, L::kPartsX, L::kPartsY + 8, L::kPartsWidth, "Buy parts", 18, true, gold(15), Align::Centre);
    draw_panel(c, L::kPartsDateX - 4, L::kPartsDateY - 4, L::kDateWidth + 8, 16, grey(3), grey(1), grey(18), grey(1));
    // The parts on sale are the car's interior's: the latched caption's box.
    draw_panel(c, L::kInteriorX, L::kInteriorY, L::kInteriorWidth, L::kInteriorHeight, theme_a(10), theme_a(20), theme_a(4),
               grey(1));
    for (int k = 0; k < L::kKinds; ++k) blit(c, make_kind_tab(k, false), L::kKindTabX + k * L::kKindTabStep, L::kKindTabY, false);
    draw_text(c, L::kSortLabelX, L::kSortY + 2, 60, "Sort by", 11, true, grey(28), Align::Left);
    for (int s = 0; s < L::kSortKeys; ++s) blit(c, make_sort_key(s, false), L::kSortX + s * L::kSortStep, L::kSortY, false);
    const char* const headers[4] = {"Finished part", "Quality", "Weight", "Price per part"};
    const int columns[5] = {L::kNameColumn, L::kQualityColumn, L::kWeightColumn, L::kPriceColumn, L::kListX + L::kListWidth};
    for (int i = 0; i < 4; ++i)
        draw_text(c, columns[i], L::kListHeaderY, columns[i + 1] - columns[i] - 2, headers[i],
                  fit_text_size(headers[i], columns[i + 1] - columns[i] - 2, 11, true), true, grey(28), Align::Left);
    fill_rect(c, L::kListX, L::kListY, L::kListWidth, L::kListRows * L::kListRowHeight, grey(2));
    for (int r = 1; r < L::kListRows; r += 2)
        fill_rect(c, L::kListX, L::kListY + r * L::kListRowHeight, L::kListWidth, L::kListRowHeight, theme_b(3));
    // The pager's arrows and the groove between them.
    blit(c, make_pager(false, false), L::kPagerX, L::kPagerPrevY, false);
    blit(c, make_pager(true, false), L::kPagerX, L::kPagerNextY, false);
    fill_rect(c, L::kPagerX + 4, L::kPagerPrevY + L::kPagerSize + 2, 4, L::kPagerNextY - L::kPagerPrevY - L::kPagerSize - 4,
              grey(2));
    draw_text(c, L::kFigureLabelX, L::kQuantityY + 3, 80, "Parts", 12, true, grey(28), Align::Left);
    blit(c, make_button(L::kQtyButton, L::kQtyButton, "-"), L::kMinusX, L::kQuantityY, false);
    fill_rect(c, L::kQuantityX, L::kQuantityY, 34, L::kQtyButton, grey(2));
    blit(c, make_button(L::kQtyButton, L::kQtyButton, "+"), L::kPlusX, L::kQuantityY, false);
    blit(c, make_button(L::kResetWidth, L::kQtyButton, "Reset"), L::kResetX, L::kQuantityY, false);
    // The figures' captions, all in the size the longest fits before its well.
    const char* const captions[5] = {"Cost", "Supplier pays", "Team capital", "Parts in stock", "Quality in the store"};
    const int figure_y[5] = {L::kTotalY, L::kPartsShareY, L::kPartsMoneyY, L::kStockY, L::kStockQualityY};
    const int caption_w = L::kFigureX - 8 - L::kFigureLabelX;
    int caption_size = 12;
    for (const char* t : captions) caption_size = std::min(caption_size, fit_text_size(t, caption_w, 12, true));
    for (int f = 0; f < 5; ++f) {
        draw_text(c, L::kFigureLabelX, figure_y[f] - 2, caption_w, captions[f], caption_size, true, grey(28), Align::Left);
        fill_rect(c, L::kFigureX - 3, figure_y[f] - 3, L::kFigureWidth, 15, grey(2));
    }
    // The selected offer's picture stands in this well.
    draw_panel(c, L::kOfferPictureX - 3, L::kOfferPictureY - 3, L::kOfferPictureSize + 6, L::kOfferPictureSize + 7, grey(3),
               grey(1), grey(14), grey(1));
    // The engine supplier's logo goes into this frame.
    draw_panel(c, L::kPartsLogoX - 3, L::kPartsLogoY - 3, L::kLogoSize + 6, L::kLogoSize + 6, theme_b(3), theme_b(2),
               theme_b(10), grey(1));
    blit(c, make_button(L::kCloseWidth, L::kCloseHeight, "Tyre sets"), L::kCloseX, L::kCloseY, false);
    blit(c, make_button(L::kWayWidth, L::kWayHeight, "Design office"), L::kOfficeX, L::kWayY, false);
    blit(c, make_button(L::kWayWidth, L::kWayHeight, "Factory"), L::kFactoryX, L::kWayY, false);
    blit(c, make_button(L::kWayWidth, L::kWayHeight, "Assembly hall"), L::kHallX, L::kWayY, false);
    blit(c, make_button(L::kBuyPartsWidth, L::kBuyPartsHeight, "Buy"), L::kBuyPartsX, L::kBuyPartsY, false);
    blit(c, make_button(L::kSheetButtonWidth, L::kSheetButtonHeight, "Data sheet"), L::kSheetButtonX, L::kSheetButtonY,
         false);
    for (int y = L::kPartsY; y < L::kPartsY + L::kPartsHeight; ++y)
        for (int x = L::kPartsX; x < L::kPartsX + L::kPartsWidth; ++x)
            if (get_pixel(c, x, y) == 0) put_pixel(c, x, y, grey(1));
    return c;
}


// What lies in a compartment of the overview: tyres on a rack for the tyre
// sets, the part itself for every other kind (a designed kind by its
// model, as the design office shows it), on a crate.
void draw_overview_goods(Canvas& c, int kind, int x, int y) {
    if (kind == 8) {
        fill_rect(c, x + 2, y + 10, 100, 58, steel(8));   // the rack's lit back
        for (int i = 0; i < 4; ++i) draw_tyre(c, x + 6, y + 52 - i * 13, 44, 12, red(12));
        for (int i = 0; i < 3; ++i) draw_tyre(c, x + 54, y + 52 - i * 13, 44, 12, steel(14));
        return;
    }
    // The crate the part stands on.
    draw_panel(c, x + 24, y + 50, 90, 14, gold(6), gold(9), gold(3), grey(2));
    fill_rect(c, x + 28, y + 54, 82, 1, gold(4));
    const int frame = kind_icon_frame(kind);
    const Canvas part = frame >= 70 ? part_icon_picture(frame) : designed_kind_picture(kind);
    blit(c, part, x + 69 - part.width / 2, y + 52 - part.height, true);
}

// The stock overview: a wall of sixteen shelf compartments, each with its
// goods, a name plate and a badge for the count (a text of the screen).
Canvas make_stock_overview() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, steel(3), steel(6));
    for (int x = 0; x < 640; x += 8) fill_rect(c, x, 0, 1, 480, steel(2));
    draw_text(c, 0, 10, 640, "Stock in the store", 20, true, gold(15), Align::Centre);
    draw_text(c, 0, 32, 640, "Release the button to go back", 10, false, grey(24), Align::Centre);
    for (int kind = 1; kind <= L::kOverviewKinds; ++kind) {
        const int x = L::overview_cell_x(kind), y = L::overview_cell_y(kind);
        const int w = L::kOverviewCellWidth, h = L::kOverviewCellHeight;
        // The compartment: wooden frame, dark back, the shelf board.
        draw_panel(c, x, y, w, h, theme_b(4), theme_b(12), theme_b(2), grey(1));
        fill_rect(c, x + 4, y + 4, w - 8, h - 30, grey(3));
        fill_rect(c, x + 2, y + h - 26, w - 4, 4, theme_b(20));
        draw_overview_goods(c, kind, x + 4, y + 6);
        // The name plate on the shelf's edge.
        draw_panel(c, x + 8, y + h - 20, w - 16, 16, grey(26), grey(30), grey(18), grey(1));
        draw_text(c, x + 8, y + h - 19, w - 16, L::kOverviewNames[kind], 11, true, grey(2), Align::Centre);
        // The badge (a round-cornered tag).
        draw_panel(c, x + L::kBadgeDx, y + L::kBadgeDy, L::kBadgeWidth, L::kBadgeHeight, red(8), red(12), red(4), grey(1));
    }
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

}  // namespace parts_store_art_local

bool is_parts_store_art(const std::string& n) {
    using namespace parts_store_art_local;
    return n == "store_picture" || n == "e24_picture" || n == "store_stock_overview" || find_store_button(n) != nullptr ||
           shelf_sprite_of(n) != 0 || n == "store_kind_tabs_lit" || n == "store_sort_keys_lit" || n == "store_pager_prev" ||
           n == "store_pager_next" || n == "store_panel_interior_caption";
}

writers::Bytes make_parts_store_art(const CatalogueEntry& e, size_t budget) {
    using namespace parts_store_art_local;
    if (!is_parts_store_art(e.name)) throw std::runtime_error("no parts store art for " + e.name);
    const StoreButton* button = find_store_button(e.name);
    const int shelf = shelf_sprite_of(e.name);
    if (e.name == "store_kind_tabs_lit" || e.name == "store_sort_keys_lit" || e.name == "store_pager_prev" ||
        e.name == "store_pager_next" || e.name == "store_panel_interior_caption") {
        std::vector<Canvas> frames;
        if (e.name == "store_kind_tabs_lit")
            for (int k = 0; k < L::kKinds; ++k) frames.push_back(make_kind_tab(k, true));
        else if (e.name == "store_sort_keys_lit")
            for (int k = 0; k < L::kSortKeys; ++k) frames.push_back(make_sort_key(k, true));
        else if (e.name == "store_panel_interior_caption")
            frames.push_back(make_tab(L::kInteriorWidth, L::kInteriorHeight, "", 11, true, theme_a(10), 0, 0));
        else
            frames = {make_pager(e.name == "store_pager_next", false), make_pager(e.name == "store_pager_next", true)};
        writers::Bytes b = raw_set(frames);
        if (b.size() > budget) throw std::runtime_error("the parts store's " + e.name + " needs more room");
        return b;
    }
    writers::Bytes b = shelf > 100 ? coded_set({make_tyre_stack(compound_stripe(shelf - 100))})
                       : shelf != 0 ? coded_set({make_shelf_goods(shelf)})
                       : button ? raw_set({make_button(button->w, button->h, button->label, false),
                                         make_button(button->w, button->h, button->label, true)})
                              : encode_picture_entry(
        e.name == "e24_picture"            ? crop(make_parts_panel(), L::kPartsX, L::kPartsY, L::kPartsWidth, L::kPartsHeight)
        : e.name == "store_stock_overview" ? make_stock_overview()
                                           : make_store_picture());
    if (b.size() > budget)
        throw std::runtime_error("the parts store picture " + e.name + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
