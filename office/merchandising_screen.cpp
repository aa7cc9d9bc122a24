/*
 * Runs the merchandising room in two modes that share one set of elements and hotspots. In the
 * shop, products on sale stand on shelves, and the shelves or the desk open the panel. The order
 * panel has a scrolling product list, three visible rows from a sorted list of order slots with
 * their edit and order buttons, the totals, and a date that lets time pass.
 * open_merchandising_room builds the sprites, the scroll bar and the date once. After that, each
 * handled click in on_merchandising_click changes state, and draw_merchandising_screen then
 * repaints everything and lays out the controls again. Pending orders are removed whenever the
 * panel closes, time passes or the room is left.
 */
#include "office/merchandising_screen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "office/merchandising.h"
#include "office/board_drawing.h"
#include "office/merchandising_layout.h"
#include "office/office_buttons.h"
#include "office/office_text.h"
#include "office/screen_opening.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "screens/headquarters_hub.h"
#include "screens/location_loops.h"
#include "world/current_team.h"
#include "world/locations.h"
#include "world/merch_orders.h"
#include "world/ledger.h"
#include "world/live_player.h"
#include "world/office_services.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "screens/screen_runners.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"
#include "engine/turn_bar.h"
#include "world/hot_seat.h"

namespace {

namespace MD = merchandising_layout;

// The runner reserves elements 1..119 and hotspots 1..52; the zone and element numbering below
// must fit inside these counts.
constexpr int32_t kElementCount = 119;
constexpr int32_t kHotspotCount = 52;
constexpr int32_t kTextColour = 29;
constexpr int32_t kTitleColour = 31;
constexpr int32_t kMerchMarkColour = 61;     // gold: an order being prepared
constexpr uint8_t kDemandGaugeColour = 89;   // green


// Hotspot and click ids share one numbering: a hotspot reports its id and on_merchandising_click
// dispatches on it. Ranges are decoded arithmetically, so their order and sizes are fixed.
enum MerchZone : int32_t {
    kMerchOpenPanelZone = 1,
    kMerchCloseZone = 2,
    kMerchCloseTooZone = 3,
    kMerchBankZone = 4,
    kMerchBalanceZone = 5,
    kMerchSortFirstZone = 6,       // 6..10
    kMerchProductFirstZone = 11,   // 11..17
    kMerchListUpZone = 18,
    kMerchListDownZone = 19,
    kMerchListPageUpZone = 20,
    kMerchListPageDownZone = 21,
    kMerchOrderUpZone = 22,
    kMerchOrderDownZone = 23,
    kMerchEditFirstZone = 24,    // 24..41: six per row
    kMerchOrderFirstZone = 42,   // 42..44
    kMerchScrollZone = 45,
    kMerchDateDayZone = 46,
    kMerchDateMonthZone = 47,
    kMerchLeaveZone = 48,
    kMerchDeskZone = 49,
    kMerchHeadquartersZone = 50,
    kMerchSiteZone = 51,
    kMerchRampZone = 52,
};

// Screen element indices in fixed ranges: the shelf picture of product p is element 16 + p, and
// the button at table index i is element 40 + i.
enum MerchElement : int32_t {
    kMerchListPicture = 1,   // 1..7
    kMerchRowPicture = 8,    // 8..10
    kMerchBar = 11,          // 11..16: demand and sales per row
    kMerchShelf = 17,        // 17..37: product p at 16 + p
    kMerchDate = 38,         // the panel's
    kMerchScroll = 39,       // the order list's scroll bar
    kMerchButtonFirst = 40,  // 40..78: the buttons of the table below, in its order
    kMerchShelfArea = 80,
    kMerchProductArea = 81,  // 81..87: the product list's rows
    kMerchDeskArea = 88,     // the counter
};

// The buttons: each an element with its own sprites, raised until it is
// pressed (a repeat button repeats while held), some greyed while they
// have nothing to do.
enum class MerchButtonKind : int32_t { push, repeat, select };
// One entry of the button table: the click id it reports, its sprite set, its behaviour, its
// screen rectangle and whether it belongs to the panel or the shop.
struct MerchButton {
    int32_t id;
    uint32_t sprites;
    MerchButtonKind kind;
    MD::Rect r;
    bool in_panel;   // else in the shop
};
// In table order: 5 sort buttons, 6 list and order scroll buttons, 18 edit buttons, 3 order
// buttons and 7 ways out.
constexpr int32_t kMerchButtons = 39;
constexpr int32_t kMerchFirstEditButton = 11;    // 18 of them: row r, value i, + then -
constexpr int32_t kMerchFirstOrderButton = 29;   // one per row

// Turns a corner and a size into an inclusive rectangle: x 236 with width 74 ends at 309.
MD::Rect rect_at(int32_t x, int32_t y, int32_t w, int32_t h) { return {x, y, x + w - 1, y + h - 1}; }

// Derives the entry for index i by arithmetic. For example, i = 20 is edit button k = 9: row 1,
// value 1 (the retail price), odd so minus, id 33, at x 472 and y 186, 20 pixels square.
MerchButton merch_button(int32_t i) {
    using K = MerchButtonKind;
    static constexpr uint32_t kSortSprites[5] = {rsc::merch_sort_1, rsc::merch_sort_2, rsc::merch_sort_3,
                                                 rsc::merch_sort_4, rsc::merch_sort_5};
    if (i < 5)
        return {kMerchSortFirstZone + i, kSortSprites[i], K::select,
                rect_at(MD::kSortX + i * MD::kSortStep, MD::kSortY, MD::kSortWidth, MD::kSortHeight), true};
    // The lists' buttons, then the panel's and the shop's ways out.
    static constexpr MerchButton kFixed[] = {
        {kMerchListUpZone, rsc::merch_list_up, K::repeat, MD::kListUp, true},
        {kMerchListDownZone, rsc::merch_list_down, K::repeat, MD::kListDown, true},
        {kMerchListPageUpZone, rsc::merch_page_up, K::push, MD::kListPageUp, true},
        {kMerchListPageDownZone, rsc::merch_page_down, K::push, MD::kListPageDown, true},
        {kMerchOrderUpZone, rsc::merch_order_up, K::repeat, MD::kOrderUp, true},
        {kMerchOrderDownZone, rsc::merch_order_down, K::repeat, MD::kOrderDown, true},
        {kMerchCloseZone, rsc::merch_close_button, K::push, MD::kClose, true},
        {kMerchBankZone, rsc::merch_bank_button, K::push, MD::kBankButton, true},
        {kMerchBalanceZone, rsc::merch_balance_button, K::push, MD::kBalanceButton, true},
        {kMerchLeaveZone, rsc::merch_leave_button, K::push, MD::kLeave, false},
        {kMerchHeadquartersZone, rsc::merch_headquarters_button, K::push, MD::kLocationButtons[0], false},
        {kMerchSiteZone, rsc::merch_site_button, K::push, MD::kLocationButtons[1], false},
        {kMerchRampZone, rsc::merch_ramp_button, K::push, MD::kLocationButtons[2], false},
    };
    // Indices 5..10 take the first six fixed entries, the panel's scroll buttons.
    if (i < kMerchFirstEditButton) return kFixed[i - 5];
    if (i < kMerchFirstOrderButton) {
        const int32_t k = i - kMerchFirstEditButton, r = k / 6, value = k % 6 / 2;
        const bool plus = k % 2 == 0;
        return {kMerchEditFirstZone + k, plus ? rsc::merch_plus : rsc::merch_minus, K::repeat,
                rect_at(MD::kRowX + (plus ? MD::kEditPlusX : MD::kEditMinusX), MD::kRowY[r] + MD::kEditY[value],
                        MD::kEditButton, MD::kEditButton),
                true};
    }
    if (i < kMerchFirstOrderButton + 3) {
        const int32_t r = i - kMerchFirstOrderButton;
        return {kMerchOrderFirstZone + r, rsc::merch_order_button, K::push,
                rect_at(MD::kRowX + MD::kOrderButtonX, MD::kRowY[r] + MD::kOrderButtonY, MD::kOrderButtonWidth,
                        MD::kOrderButtonHeight),
                true};
    }
    // Indices 32..38 take the fixed entries from the seventh on: close, bank, balance and the
    // shop's four ways out.
    return kFixed[i - (kMerchFirstOrderButton + 3) + 6];
}

// How a button shows: its element's frame and whether it takes clicks.
enum class MerchButtonLook : int32_t { unknown, hidden, live, greyed };

// 1 while the order panel shows and 0 for the shop; each opening resets it to the shop.
int32_t g_merch_panel_open = 0;
// The product list's first row: each player's, a word of his record (a
// save written before it was kept holds 0, which the room reads as 1).
int32_t& g_first_product = g_live_player.merch_selected;
// The highest first row that still fills all seven list rows: 21 products give 15, showing
// products 15..21.
constexpr int32_t kLastFirstProduct = kMerchProducts - MD::kListRows + 1;
// Index into g_list of the order shown in the first of the three order rows.
int32_t g_merch_list_top = 0;
// Sort key 1..5, matching the sort buttons' order. It persists across openings until the file's
// words are reset.
int32_t g_sort_key = kMerchByProduct;
// Order slots in the chosen sort order, with their count, refilled by relist_merch.
int32_t g_list[kMerchOrderSlots] = {};
int32_t g_list_count = 0;
// The look each button was last given; unknown makes show_merch_button rebuild the element.
MerchButtonLook g_button_looks[kMerchButtons] = {};

void relist_merch() { g_list_count = list_merch_orders_sorted(g_list, g_sort_key); }

// The order slot shown in row r, 0 for none.
int32_t row_slot(int32_t r) {
    // Positions outside the list show nothing: 4 entries with top 2 leave row 2 empty.
    const int32_t at = g_merch_list_top + r;
    return at >= 0 && at < g_list_count ? g_list[at] : 0;
}

// The product number of an order, whether pending or placed.
int32_t product_of(const MerchOrder& o) {
    return o.product > kPendingMerchOrder ? o.product - kPendingMerchOrder : o.product;
}

void money_right(int32_t right_x, int32_t y, int64_t value) { draw_office_money_right(kTextColour, right_x, y, value); }

// Clears an element by making it an inert click area.
void hide_merch_element(int32_t element) { make_click_area(screen_el(element), kInert); }
void show_merch_image(int32_t element, int32_t x, int32_t y, int32_t frame) {
    make_static_image(screen_el(element));
    place_element(screen_el(element), x, y, frame, 1);
}
// A bar shows part of whole on a 0..100000 scale: 30 sold of 120 units gives 25000, and a whole of
// 0 gives an empty bar.
void show_bar(int32_t element, int32_t x, int32_t y, int32_t frame, int64_t part, int64_t whole) {
    ScreenElement& e = screen_el(element);
    make_wipe_display(e, 0);
    place_element(e, x, y, frame, 1);
    const int64_t permille = whole > 0 ? std::clamp<int64_t>(part * 100'000 / whole, 0, 100'000) : 0;
    set_element_value(e, static_cast<int32_t>(permille));
}

void set_merch_hotspot(int32_t id, const MD::Rect& r, int32_t active) {
    set_hotspot_rect(id, "merchandising", r.x1, r.y1, r.x2, r.y2, active);
}

// Shows button i as asked. A button keeps its element while its look stays
// (a repeat button held down goes on repeating through the redraws its
// clicks cause); only a change of look makes it anew.
void show_merch_button(int32_t i, MerchButtonLook look) {
    // The hotspot's activity is set on every call, even when the element is kept.
    const MerchButton b = merch_button(i);
    ScreenElement& e = screen_el(kMerchButtonFirst + i);
    set_merch_hotspot(b.id, b.r, look == MerchButtonLook::live ? 1 : 0);
    // With the same look the element is only repainted, so a held repeat button keeps its state.
    if (g_button_looks[i] == look) {
        if (look != MerchButtonLook::hidden) mark_element_dirty(e);
        return;
    }
    g_button_looks[i] = look;
    if (look == MerchButtonLook::hidden) {
        e.hidden = kHiddenNoMessages;
        return;
    }
    e.hidden = 0;
    // A greyed button is a plain picture of frame 3 with no click behaviour, and its hotspot is
    // already off.
    if (look == MerchButtonLook::greyed) {
        make_static_image(e);
        place_element(e, b.r.x1, b.r.y1, 3, 1);
        return;
    }
    switch (b.kind) {
    case MerchButtonKind::push: make_push_button(e, b.id); break;
    case MerchButtonKind::repeat: make_repeat_button(e, b.id, kOfficeRepeatDelay, kOfficeRepeatPeriod); break;
    case MerchButtonKind::select: make_select_button(e, b.id, 0); break;
    }
    // A chosen sort button shows its pressed frame over the picture's raised one.
    place_element(e, b.r.x1, b.r.y1, b.kind == MerchButtonKind::select ? 2 : 1, 1);
}

// The buttons, the click areas and the scroll bar of the shop or of the
// open panel; the edit buttons of a row live only for an order being
// prepared, greyed for a placed one or an empty row.
void lay_out_merch_controls() {
    // All hotspots go off first, and each call turns back on only those of the current mode.
    set_hotspots_active(0, 1, kHotspotCount);
    const int32_t panel = g_merch_panel_open;
    for (int32_t i = 0; i < kMerchButtons; ++i) {
        const MerchButton b = merch_button(i);
        // A button is live in the mode it belongs to and hidden in the other.
        MerchButtonLook look = b.in_panel == (panel != 0) ? MerchButtonLook::live : MerchButtonLook::hidden;
        // In the panel, a row's six edit buttons work only for a pending order, while its order
        // button works for any order, placed ones included. An empty row greys them all.
        if (panel && i >= kMerchFirstEditButton && i < kMerchFirstOrderButton + 3) {
            const int32_t r = i < kMerchFirstOrderButton ? (i - kMerchFirstEditButton) / 6 : i - kMerchFirstOrderButton;
            const int32_t slot = row_slot(r);
            const bool usable = i < kMerchFirstOrderButton ? slot != 0 && g_merch_orders[slot].product > kPendingMerchOrder
                                                           : slot != 0;
            if (!usable) look = MerchButtonLook::greyed;
        }
        show_merch_button(i, look);
        if (b.kind == MerchButtonKind::select) {
            // Parameter 1 of a select button marks the chosen sort, and only while the panel
            // shows.
            param_of(screen_el(kMerchButtonFirst + i), 1) = panel && b.id - kMerchSortFirstZone + 1 == g_sort_key ? 1 : 0;
        }
    }
    set_merch_hotspot(kMerchOpenPanelZone, MD::kShelves, panel ? 0 : 1);
    set_merch_hotspot(kMerchDeskZone, MD::kOrderDesk, panel ? 0 : 1);
    // Each product row takes clicks over its full width and all but its last 5 pixels of height,
    // 47 of 52.
    for (int32_t r = 0; r < MD::kListRows; ++r) {
        const int32_t y = MD::kListY + r * MD::kListRowHeight;
        set_merch_hotspot(kMerchProductFirstZone + r,
                          {MD::kListX, y, MD::kListX + MD::kListWidth - 1, y + MD::kListRowHeight - 5}, panel);
    }
    ScreenElement& scroll = screen_el(kMerchScroll);
    scroll.hidden = panel ? 0 : kHiddenNoMessages;
    // The scroll bar gets the list length and the top index, with three rows visible.
    set_scrollbar_position(scroll, g_list_count, g_merch_list_top);
    ScreenElement& date = screen_el(kMerchDate);
    date.hidden = panel ? 0 : kHiddenNoMessages;
    // The date element's day and month zones take clicks only in the panel.
    set_date_zones_active(date, panel);
}

void draw_shop() {
    // The shop picture goes into the work buffer. Product p's shelf element then shows frame p,
    // and only while the product is on sale.
    load_picture(g_work_buffer, kMainResourceFile, rsc::merchandising_picture);
    for (int32_t p = 1; p <= kMerchProducts; ++p) {
        if (g_merch_products[p - 1].on_sale) show_merch_image(kMerchShelf + p - 1, MD::shelf_x(p), MD::shelf_y(p), p);
        else hide_merch_element(kMerchShelf + p - 1);
    }
    // Elements 1..16 (list pictures, row pictures and bars) belong to the panel and are cleared
    // here.
    for (int32_t i = kMerchListPicture; i < kMerchShelf; ++i) hide_merch_element(i);
}

void draw_merch_product_rows() {
    for (int32_t r = 0; r < MD::kListRows; ++r) {
        // g_first_product stays within 1..kLastFirstProduct, so p is always a valid product.
        const int32_t p = g_first_product + r;
        const int32_t y = MD::kListY + r * MD::kListRowHeight;
        const MerchProduct& m = g_merch_products[p - 1];
        show_merch_image(kMerchListPicture + r, MD::kListX + 3, y, p);
        draw_office_text(kTitleColour, MD::kListX + MD::kListTextX, y + 6, m.name);
        char s[32];
        // The base demand, clamped to 0..100, is printed as a percentage and sets the gauge's
        // fill: 45 fills 63 of 140 pixels.
        std::snprintf(s, sizeof s, "%d %%", std::clamp(m.base_demand, 0, 100));
        draw_office_text_right(kTextColour, MD::kListX + MD::kListWidth - 6, y + 17, s);
        // The gauge's track is the picture's; the base demand fills it.
        fill_work_rect(MD::kListX + MD::kGaugeX, y + MD::kGaugeY, MD::kGaugeWidth * std::clamp(m.base_demand, 0, 100) / 100,
                       MD::kGaugeHeight, kDemandGaugeColour);
    }
}

void draw_merch_order_rows() {
    char s[48];
    for (int32_t r = 0; r < 3; ++r) {
        const int32_t x = MD::kRowX, y = MD::kRowY[r];
        const int32_t slot = row_slot(r);
        // An empty row hides its picture and both bars; its texts are simply not drawn on the
        // freshly loaded picture.
        if (slot == 0) {
            hide_merch_element(kMerchRowPicture + r);
            hide_merch_element(kMerchBar + 2 * r);
            hide_merch_element(kMerchBar + 2 * r + 1);
            continue;
        }
        const MerchOrder& o = g_merch_orders[slot];
        // Clamped so that a stray product number still indexes the product table.
        const int32_t p = std::clamp(product_of(o), 1, kMerchProducts);
        const MerchProduct& m = g_merch_products[p - 1];
        show_merch_image(kMerchRowPicture + r, x + MD::kRowPictureX, y + MD::kRowPictureY, p);
        // Units ordered, against which the sales bar is measured: 3 batches of 50 give 150.
        const int64_t units = int64_t{o.quantity} * m.batch_size;
        // Cost of materials, retail price and quantity are money figures, as
        // the cost and the turnover beside them.
        const int64_t values[3] = {o.unit_cost, o.unit_price, units};
        for (int32_t i = 0; i < 3; ++i) draw_office_money_right(kTitleColour, x + 207, y + MD::kEditY[i] + 6, values[i]);
        money_right(x + MD::kRowWidth - 8, y + 20, o.cost);
        money_right(x + MD::kRowWidth - 8, y + 52, o.turnover);
        // A pending order is labelled "new" in the mark colour; a placed one shows its product's
        // name.
        draw_office_text(o.product > kPendingMerchOrder ? kMerchMarkColour : kTextColour, x + 8, y + 62,
             o.product > kPendingMerchOrder ? "new" : m.name);
        // Demand is a percentage, so its bar is measured against 100.
        show_bar(kMerchBar + 2 * r, x + MD::kBarX, y + MD::kBarY[0], 1, o.demand, 100);
        show_bar(kMerchBar + 2 * r + 1, x + MD::kBarX, y + MD::kBarY[1], 2, o.sold, units);
    }
    // The totals cover placed orders only, so pending orders leave them unchanged.
    const MerchTotals t = sum_placed_merch_orders();
    std::snprintf(s, sizeof s, "Products: %d", t.count);
    draw_office_text(kTitleColour, MD::kRowX + 8, MD::kTotalsY + 2, s);
    std::snprintf(s, sizeof s, "Demand: %d %%", t.average_demand);
    draw_office_text(kTitleColour, MD::kRowX + 8, MD::kTotalsY + 18, s);
    draw_office_text(kTitleColour, MD::kRowX + 150, MD::kTotalsY + 2, "Cost");
    money_right(MD::kTotalsValueRight, MD::kTotalsY + 2, t.cost);
    draw_office_text(kTitleColour, MD::kRowX + 150, MD::kTotalsY + 18, "Turn ov.");
    money_right(MD::kTotalsValueRight, MD::kTotalsY + 18, t.turnover);
}

void draw_panel() {
    load_picture(g_work_buffer, kMainResourceFile, rsc::merch_request_picture);
    // The panel hides every shelf picture, just as the shop hides the panel's pictures.
    for (int32_t p = 1; p <= kMerchProducts; ++p) hide_merch_element(kMerchShelf + p - 1);
    set_element_date(screen_el(kMerchDate), g_date);
    draw_merch_product_rows();
    draw_merch_order_rows();
}

// Repaints the whole room: the picture, its texts and the elements on it.
void draw_merchandising_screen() {
    // g_merch_mode follows the panel state on every repaint.
    g_merch_mode = g_merch_panel_open ? 1 : 0;
    if (g_merch_panel_open) draw_panel();
    else draw_shop();
    // The painted picture and texts are saved as the background before the controls are laid out
    // and the elements are drawn over it.
    save_screen_background();
    lay_out_merch_controls();
    // Elements 1..39 are marked for redraw here; show_merch_button marks the buttons.
    for (int32_t i = 1; i < kMerchButtonFirst; ++i) mark_element_dirty(screen_el(i));
    redraw_all_dirty_elements(kElementCount);
    present_screen();
    redraw_mouse_cursor();
}

void show_last_rows() {
    relist_merch();
    // Scrolls so the last three entries of the sorted list show: 5 entries give top 2.
    g_merch_list_top = std::max(0, g_list_count - 3);
}

// The hub takes the goto and opens the screen asked for.
void leave_room(int32_t next_screen) {
    // Returning to the hub with g_goto_screen set makes the hub open the screen asked for; 0
    // leaves the current goto as it is.
    g_hq_screen = kHqHubScreen;
    if (next_screen != 0) g_goto_screen = next_screen;
    end_screen(0);
}

void edit_row(int32_t id) {
    // Decodes an edit id the way merch_button encodes it: id 33 gives k 9, row 1, minus, value 1,
    // the retail price. For an empty row, slot 0 is refused by the change functions.
    const int32_t k = id - kMerchEditFirstZone;
    const int32_t slot = row_slot(k / 6);
    const int32_t step = k % 2 == 0 ? 1 : -1;
    switch (k % 6 / 2) {
    case 0: change_order_cost(slot, step); break;
    case 1: change_order_price(slot, step); break;
    default: change_order_quantity(slot, step); break;
    }
}

void close_merchandising_screen() {
    // Every way out takes the orders still being prepared with it.
    remove_pending_merch_orders();
    // Counts over every slot of the table, slot 0 included, for the trace.
    int32_t orders = 0, pending = 0;
    for (const MerchOrder& o : g_merch_orders) {
        orders += o.product != 0 ? 1 : 0;
        pending += o.product > kPendingMerchOrder ? 1 : 0;
    }
    plat::trace("merchandising", "closed: %d orders, %d pending", orders, pending);
    // The next opening starts in the shop.
    g_merch_panel_open = 0;
    g_merch_mode = 0;
    close_office_screen();
}

} // namespace

// Each handled click changes state and falls through to a full repaint at the end. The ways out
// and unknown ids return without one. The desk case returns because the nested call has already
// repainted.
void on_merchandising_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kMerchOpenPanelZone:
        g_merch_panel_open = 1;
        // Opening the panel shows the order list freshly sorted, from its top.
        g_merch_list_top = 0;
        relist_merch();
        plat::trace("merchandising", "panel open");
        break;
    case kMerchCloseZone:
    case kMerchCloseTooZone:
        g_merch_panel_open = 0;
        // Closing the panel discards pending orders, as leaving the room does.
        remove_pending_merch_orders();
        plat::trace("merchandising", "panel closed");
        break;
    case kMerchDeskZone:
        // The desk opens the panel as the shelves do.
        on_merchandising_click(nullptr, kMerchOpenPanelZone);
        return;
    case kMerchBankZone: leave_room(kTwoWayChoiceScreen); return;
    case kMerchBalanceZone: leave_room(kHqBalanceSheetScreen); return;
    case kMerchLeaveZone: leave_room(0); return;
    case kMerchHeadquartersZone:
        leave_room(0);
        // In hot-seat play the turn bar shows on the return to headquarters.
        if (g_hot_seat) g_turn_bar_shown = 1;
        return;
    case kMerchSiteZone:
    case kMerchRampZone:
        plat::trace("merchandising", "to the development site's %s", id == kMerchSiteZone ? "hub" : "ramp");
        // Leaves headquarters directly for the site hub or for the ramp.
        leave_headquarters_for_site(id == kMerchSiteZone ? kSiteHubScreen : kRampScreen);
        return;
    case kMerchScrollZone:
        // Parameter 4 of the scroll bar carries the new position. It is clamped so the top never
        // passes the last three entries: 5 entries allow 0..2.
        g_merch_list_top = std::clamp(param_of(screen_el(kMerchScroll), 4), 0, std::max(0, g_list_count - 3));
        break;
    // The first row stays within 1..kLastFirstProduct; page moves step by the seven visible rows.
    case kMerchListUpZone: g_first_product = std::max(1, g_first_product - 1); break;
    case kMerchListDownZone: g_first_product = std::min(kLastFirstProduct, g_first_product + 1); break;
    case kMerchListPageUpZone: g_first_product = std::max(1, g_first_product - 7); break;
    case kMerchListPageDownZone: g_first_product = std::min(kLastFirstProduct, g_first_product + 7); break;
    case kMerchOrderUpZone:
        if (g_merch_list_top > 0) --g_merch_list_top;
        break;
    case kMerchOrderDownZone:
        // Moves down only while an entry lies below the three shown.
        if (g_merch_list_top + 3 < g_list_count) ++g_merch_list_top;
        break;
    case kMerchDateDayZone:
    case kMerchDateMonthZone:
        // Time passed: the orders being prepared go, the list starts again.
        remove_pending_merch_orders();
        relist_merch();
        g_merch_list_top = 0;
        break;
    default:
        if (id >= kMerchSortFirstZone && id < kMerchSortFirstZone + 5) {
            // A new sort relists but keeps the scroll position; row_slot guards the bounds.
            g_sort_key = id - kMerchSortFirstZone + 1;
            relist_merch();
        } else if (id >= kMerchProductFirstZone && id < kMerchProductFirstZone + MD::kListRows) {
            const int32_t p = g_first_product + id - kMerchProductFirstZone;
            // A product row click starts a pending order of that product. A full list gets a
            // message and no scroll.
            const int32_t slot = create_merch_order(p);
            plat::trace("merchandising", "new order of product %d: slot %d", p, slot);
            if (slot == 0) {
                show_message_box("Order list is full.", "", "");
                break;
            }
            show_last_rows();
        } else if (id >= kMerchEditFirstZone && id < kMerchOrderFirstZone) {
            edit_row(id);
        } else if (id >= kMerchOrderFirstZone && id < kMerchOrderFirstZone + 3) {
            const int32_t slot = row_slot(id - kMerchOrderFirstZone);
            // Only no_money is reported to the player. An already placed order or an empty row
            // changes nothing, but the screen still repaints.
            const MerchPlacing result = place_merch_order(slot);
            plat::trace("merchandising", "order button of slot %d: %d, money %d, ledger 24 %d", slot,
                        static_cast<int32_t>(result), current_team_money(), ledger_amount(LedgerEntry::Telephone));
            if (result == MerchPlacing::no_money) show_message_box("Not enough money.", "", "");
        } else {
            // Any other id is not this screen's and leaves the screen untouched.
            return;
        }
        break;
    }
    draw_merchandising_screen();
}

namespace {

void open_merchandising_room() {
    // Each opening starts in the shop at the top of the order list, with the product list's first
    // row brought into range.
    g_merch_panel_open = 0;
    g_first_product = std::clamp(g_first_product, 1, kLastFirstProduct);
    g_merch_list_top = 0;
    g_game_link.status_panel_shown = 0;
    reset_mouse_state();
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::common_office_palette);
    load_office_fonts();
    // Every element starts inert, and the build then gives each group its role.
    for (int32_t i = 1; i <= kElementCount; ++i) make_click_area(screen_el(i), kInert);
    // The list's and the shelf's pictures are one set, the bars another:
    // each read once, into the first of its elements, and lent to the rest.
    const ScreenElement& pictures = screen_el(kMerchListPicture);
    const ScreenElement& bars = screen_el(kMerchBar);
    // Product pictures load into element 1 and are shared by elements 2..10 and all shelf places.
    // The bars load into element 11 and are shared by 12..16.
    load_sprite_set(screen_el(kMerchListPicture), rsc::merch_product_pictures, 0);
    for (int32_t i = kMerchListPicture + 1; i < kMerchBar; ++i) share_sprite_set(screen_el(i), pictures);
    load_sprite_set(screen_el(kMerchBar), rsc::merch_bars, 0);
    for (int32_t i = kMerchBar + 1; i < kMerchShelf; ++i) share_sprite_set(screen_el(i), bars);
    for (int32_t i = kMerchShelf; i < kMerchShelf + kMerchProducts; ++i) share_sprite_set(screen_el(i), pictures);
    for (int32_t i = 0; i < kMerchButtons; ++i) {
        ScreenElement& e = screen_el(kMerchButtonFirst + i);
        load_sprite_set(e, merch_button(i).sprites, 0);
        // Buttons start hidden with an unknown look, so the first lay-out builds each one anew.
        e.hidden = kHiddenNoMessages;
        g_button_looks[i] = MerchButtonLook::unknown;
    }
    // The date text and the scroll bar are made once: made anew in a redraw
    // they would forget a press that is still held.
    ScreenElement& date = screen_el(kMerchDate);
    place_element(date, MD::kDateX, MD::kDateY, 1, 1);
    make_date_advance_text(date, MD::kDateWidth, 8, 6, kMerchDateDayZone, kMerchDateMonthZone);
    ScreenElement& scroll = screen_el(kMerchScroll);
    load_sprite_set(scroll, rsc::merch_scroll_thumb, 0);
    place_element(scroll, MD::kOrderScroll.x1, MD::kOrderScroll.y1, 1, 1);
    make_vertical_scrollbar(scroll, kMerchScrollZone, 3);
    // Fixed click areas: the shelves and the desk open the panel, and the seven product rows start
    // orders. Their hotspots decide when they take clicks.
    make_click_area(screen_el(kMerchShelfArea), kMerchOpenPanelZone);
    make_click_area(screen_el(kMerchDeskArea), kMerchDeskZone);
    for (int32_t r = 0; r < MD::kListRows; ++r) make_click_area(screen_el(kMerchProductArea + r), kMerchProductFirstZone + r);
    // The palette was set black before loading and fades in only after the first full repaint, so
    // the build is never seen.
    relist_merch();
    draw_merchandising_screen();
    fade_in_palette(kScreenFadeStep);
}

void leave_merchandising_by_right_button() { leave_room(0); }

void take_merchandising_down() {
    reset_mouse_state();
    // Fades out before closing, which discards pending orders and closes the office screen.
    fade_out_palette(kScreenFadeStep);
    close_merchandising_screen();
}

// The runner's description: element and zone counts, with the build, close and right-click
// callbacks.
const ScreenRun kMerchandisingRun = {.name = "merchandising",
                                     .code = kMerchandisingScreen,
                                     .elements = kElementCount,
                                     .zones = kHotspotCount,
                                     .build = open_merchandising_room,
                                     .close = take_merchandising_down,
                                     .right_button = leave_merchandising_by_right_button};

} // namespace

int32_t run_merchandising_screen(uint32_t picture, int32_t code) {
    plat::trace("screen", "%d merchandising 0x%X", code, picture);
    // run_screen returns once the screen has ended.
    run_screen(kMerchandisingRun);
    // Every way out leads back to the hub (a leave button's goto opens the
    // screen it asked for from there).
    g_hq_screen = kHqHubScreen;
    return 0;
}

// Registers the runner and the click handler under the hub's merchandising entry, and puts the
// product list at its first row.
void install_merchandising_screen() {
    install_screen_runner(HubScreen::merchandising, run_merchandising_screen);
    install_screen_click(HubScreen::merchandising, on_merchandising_click);
    put_new_merch_product_list();
}

// Sets the current player's first product row, held in his record, back to 1.
void put_new_merch_product_list() { g_first_product = 1; }

void reset_merchandising_screen_words() {
    // Returns the file's own state to start-up. g_first_product lives in the player record and is
    // left alone. Every button look becomes unknown, so the next lay-out rebuilds each button.
    reset_to_zero(g_list);
    reset_to_zero(g_list_count);
    reset_to_zero(g_merch_list_top);
    reset_to_zero(g_merch_panel_open);
    g_sort_key = kMerchByProduct;
    for (MerchButtonLook& look : g_button_looks) look = MerchButtonLook::unknown;
}
