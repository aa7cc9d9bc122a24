#include "development/parts_store_screen.h"
#include "development/site_status_icons.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "development/part_datasheet.h"
#include "development/parts_store.h"
#include "development/parts_store_layout.h"
#include "development/store_figures.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_paint.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_runner.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "screens/development_hub.h"
#include "screens/location_loops.h"
#include "world/current_team.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "screens/status_panel.h"
#include "world/supplier_share.h"
#include "world/team_buildings.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

namespace StoreL = parts_store_layout;

constexpr int32_t kStoreElementCount = 157;
constexpr int32_t kStoreHotspotCount = 55;
constexpr int32_t kStoreTextColour = 29;

// Hotspot ids: row r's buttons 1 + 2r (fewer) and 2 + 2r (more), buy 16,
// the button that opens the parts panel 17; then the panel's own.
enum StoreZone : int32_t {
    kStoreFirstRowZone = 1,
    kStoreBuyZone = 16,
    kStoreOpenPartsZone = 17,
    kStoreKindZone = 21,   // 21..26
    kStoreSortZone = 27,   // 27..31
    kStoreRowZone = 32,    // 32..41
    kStorePrevZone = 42,
    kStoreNextZone = 43,
    kStoreMinusZone = 44,
    kStorePlusZone = 45,
    kStoreBuyPartsZone = 46,
    kStoreCloseZone = 47,
    kStoreSheetZone = 48,
    kStoreDateDayZone = 49,
    kStoreDateMonthZone = 50,
    kStoreResetZone = 51,
    kStoreOfficeZone = 52,
    kStoreFactoryZone = 53,
    kStoreHallZone = 54,
    kStoreInteriorZone = 55,
};
// The room's elements: stock 1..5, order 6..10, cost 11, money 12, space 13;
// the controls of hotspots 1..17 at 14..30 (of 11..15, none); the supplier's share 31, the
// logo frame's "None" 32, the sets to order 33, the stock's value 34, the
// price of a set of each compound 35..39. The room's elements end there
// (the parts panel hides them). The panel's: kind captions 40..45, sort
// captions 46..50, rows' columns 51..90 (name, quality, weight, price by
// tens), quantity 91, total 92, money 93, parts in stock 94, supplier's
// share 95, quality in the store 96; the click area of hotspot id at 80 +
// id (101..134). The date 139; the stock overview's sixteen counts
// 140..155; the selected offer's data sheet (pop-up) 156 and its picture 157.
enum StoreElement : int32_t {
    kStoreStock = 1,
    kStoreOrder = 6,
    kStoreCost = 11,
    kStoreMoney = 12,
    kStoreSpace = 13,
    kStoreShare = 31,
    kStoreNoSupplier = 32,
    kStoreOrdered = 33,
    kStoreStockValue = 34,
    kStoreSetPrice = 35,
    kStoreRoomLast = 39,
    kStoreKind = 40,
    kStoreSort = 46,
    kStoreRowName = 51,
    kStoreRowQuality = 61,
    kStoreRowWeight = 71,
    kStoreRowPrice = 81,
    kStoreQuantity = 91,
    kStoreTotal = 92,
    kStorePartsMoney = 93,
    kStoreInStock = 94,
    kStorePartsShare = 95,
    kStoreStockQuality = 96,
    kStoreDate = 139,   // in the room and in the panel, hidden under the overview
    kStoreOverviewCount = 140,
    kStoreSheet = 156,
    kStoreOfferPicture = 157,
};
constexpr int32_t kStoreClick = 13;        // the room's click area of hotspot id at 13 + id
constexpr int32_t kStorePartsClick = 80;   // the panel's at 80 + id

// Compound c's (1..5) counter button b (0 fewer, 1 more).
constexpr int32_t counter_zone(int32_t c, int32_t b) { return kStoreFirstRowZone + StoreL::kButtons * (c - 1) + b; }
constexpr bool is_counter_zone(int32_t id) {
    return id >= kStoreFirstRowZone && id < kStoreFirstRowZone + StoreL::kButtons * StoreL::kRows;
}

char g_stock_texts[StoreL::kRows][12];
char g_order_texts[StoreL::kRows][12];
char g_set_price_texts[StoreL::kRows][16];
char g_store_cost_text[24];
char g_ordered_text[12];
char g_stock_value_text[24];
char g_money_text[24];
char g_space_text[40];
char g_share_text[24];
ScreenElement g_logo_sprites;

void store_place_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text) {
    ScreenElement& e = screen_el(element);
    place_element(e, x, y, 1, 0);
    make_styled_text_element(e, kStoreTextColour, width, 9, kStyleDLeft);
    e.text = text;
    mark_element_dirty(e);
}

void place_push_button(int32_t element, int32_t id, uint32_t sprites, int32_t x, int32_t y) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, x, y, 1, 1);
    make_push_button(e, id);
    e.hidden = 0;
    mark_element_dirty(e);
}

// --- the shelves ----------------------------------------------------------------

// The goods' sprites in the order of the shelf places, then the tyre stacks of
// compounds 1..5.
constexpr uint32_t kShelfSprites[StoreL::kShelfKinds + StoreL::kRows] = {
    rsc::store_shelf_kind_1,  rsc::store_shelf_kind_4,  rsc::store_shelf_kind_5,  rsc::store_shelf_kind_7,
    rsc::store_shelf_kind_9,  rsc::store_shelf_kind_10, rsc::store_shelf_kind_2,  rsc::store_shelf_kind_3,
    rsc::store_shelf_kind_6,  rsc::store_shelf_kind_11, rsc::store_shelf_kind_12, rsc::store_shelf_kind_13,
    rsc::store_shelf_kind_14, rsc::store_shelf_kind_15, rsc::store_shelf_kind_16, rsc::store_shelf_tyres_1,
    rsc::store_shelf_tyres_2, rsc::store_shelf_tyres_3, rsc::store_shelf_tyres_4, rsc::store_shelf_tyres_5};
ScreenElement g_shelf_sprites[StoreL::kShelfKinds + StoreL::kRows];
std::vector<uint8_t> g_room_picture;   // the room as its picture has it, empty shelves

void load_shelf_sprites() {
    for (int32_t i = 0; i < StoreL::kShelfKinds + StoreL::kRows; ++i) load_sprite_set(g_shelf_sprites[i], kShelfSprites[i], 0);
}

void free_shelf_sprites() {
    for (ScreenElement& e : g_shelf_sprites) free_element_frames(e, kMaxElementFrames);
}

void stamp_shelf_sprite(int32_t i, int32_t x, int32_t y) {
    stamp_sprite(g_background_buffer, g_shelf_sprites[i], x, y, 1);
    stamp_sprite(g_work_buffer, g_shelf_sprites[i], x, y, 1);
}

// The room left of the counter again from its picture, with the goods of
// every kind the store holds on its shelf and a stack on the rack of every
// compound it holds sets of.
void draw_store_shelves() {
    if (g_room_picture.size() != static_cast<size_t>(kScreenBytes)) return;
    for (int32_t y = StoreL::kRoomTop; y < StoreL::kRoomBottom; ++y) {
        const size_t at = static_cast<size_t>(y) * kScreenWidth;
        std::memcpy(g_background_buffer + at, g_room_picture.data() + at, StoreL::kRoomRight + 1);
        std::memcpy(g_work_buffer + at, g_room_picture.data() + at, StoreL::kRoomRight + 1);
    }
    std::string shown;
    for (int32_t i = 0; i < StoreL::kShelfKinds; ++i) {
        const StoreL::ShelfPlace& p = StoreL::kShelfPlaces[i];
        if (count_stored_parts(p.kind) <= 0) continue;
        stamp_shelf_sprite(i, p.x, p.y);
        shown += " " + std::to_string(p.kind);
    }
    shown += " tyres";
    for (int32_t c = 1; c <= StoreL::kRows; ++c) {
        if (g_tyre_stock[c] <= 0) continue;
        stamp_shelf_sprite(StoreL::kShelfKinds + c - 1, StoreL::kRackX[c - 1], StoreL::tyre_stack_y(c));
        shown += " " + std::to_string(c);
    }
    plat::trace("parts-store", "shelves%s", shown.c_str());
}

// A supplier's logo (its sprite set's offset in the sponsor's record)
// stamped into the screen and its background; 0 when there is none.
int32_t stamp_supplier_logo(int32_t item, int32_t x, int32_t y) {
    const int32_t s = find_item_supplier(item);
    const int32_t offset = s != 0 ? g_sponsors[s].supplier_logo_picture : 0;
    if (offset <= 0) return 0;
    free_element_frames(g_logo_sprites, kMaxElementFrames);
    load_sprite_set(g_logo_sprites, static_cast<uint32_t>(offset), 0);
    stamp_sprite(g_background_buffer, g_logo_sprites, x, y, 1);
    stamp_sprite(g_work_buffer, g_logo_sprites, x, y, 1);
    free_element_frames(g_logo_sprites, kMaxElementFrames);
    return s;
}

// The status panel's icons shown again, from the team's state (a purchase
// may change its money light); the frame's render draws them.
void show_status_icons() {
    g_game_link.status_panel_shown = 1;
    update_status_panel();
}

// The status icons off the screen while the parts panel or the overview
// covers the room: not drawn, not pressed.
void hide_status_icons() {
    update_status_panel();
    erase_dirty_status_icons();
    g_game_link.status_panel_shown = 0;
}

// The counter's figures from the store and the order.
void show_tyre_figures() {
    mark_element_dirty(screen_el(kStoreDate));   // written again with the figures
    for (int32_t r = 0; r < StoreL::kRows; ++r) {
        std::snprintf(g_stock_texts[r], sizeof g_stock_texts[r], "%d", g_tyre_stock[r + 1]);
        std::snprintf(g_order_texts[r], sizeof g_order_texts[r], "%d", g_tyre_order[r + 1]);
        format_money(g_set_price_texts[r], g_tyre_set_price[r + 1]);
        mark_element_dirty(screen_el(kStoreStock + r));
        mark_element_dirty(screen_el(kStoreOrder + r));
        mark_element_dirty(screen_el(kStoreSetPrice + r));
    }
    const int32_t cost = compute_tyre_order_cost(g_tyre_order);
    format_money(g_store_cost_text, cost);
    format_money(g_share_text, compute_supplier_share(kSupplyTyres, cost));
    std::snprintf(g_ordered_text, sizeof g_ordered_text, "%d", count_ordered_tyre_sets(g_tyre_order));
    format_money(g_stock_value_text, compute_tyre_order_cost(g_tyre_stock));   // the sets at their price
    const bool team = has_current_team();
    format_money(g_money_text, team ? g_teams[g_current_team].money : 0);
    // The sets in the store under the counter's own caption, the room beside.
    std::snprintf(g_space_text, sizeof g_space_text, "Sets in stock: %d of %d", count_stocked_tyre_sets(),
                  count_finished_buildings(kStoreBuilding) * kTyreSpacePerBuilding);
    for (int32_t e : {kStoreCost, kStoreMoney, kStoreSpace, kStoreShare, kStoreOrdered, kStoreStockValue})
        mark_element_dirty(screen_el(e));
    plat::trace("parts-store", "counter ordered %s cost %s value %s", g_ordered_text, g_store_cost_text, g_stock_value_text);
}

// --- the parts panel ---------------------------------------------------------

constexpr int32_t kStoreSelectedColour = 61;   // gold

int32_t g_parts_open = 0;
int32_t g_kind_tab = 0;      // 0..5
int32_t g_offer_top = 0;     // the first row's position in the offers
std::vector<uint8_t> g_under_panel_work, g_under_panel_background;
char g_row_texts[StoreL::kListRows][4][40];
char g_store_quantity_text[8], g_total_text[24], g_parts_money_text[24], g_parts_share_text[24];
char g_in_stock_text[12], g_stock_quality_text[8];
std::vector<uint8_t> g_under_panel_logo;   // the empty logo frame of the panel
int32_t g_panel_logo = 0;                  // the supplier whose logo the panel shows

int32_t store_kind() { return StoreL::kKindList[std::clamp(g_kind_tab, 0, StoreL::kKinds - 1)]; }

int32_t sort_key_index() {
    for (int32_t i = 0; i < StoreL::kSortKeys; ++i)
        if (StoreL::kSortKeyList[i] == g_store_sort_key) return i;
    return 1;
}

void place_coloured_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text, int32_t colour) {
    ScreenElement& e = screen_el(element);
    place_element(e, x, y, 1, 0);
    make_styled_text_element(e, colour, width, 9, kStyleDLeft);
    e.text = text;
    e.hidden = 0;
    mark_element_dirty(e);
}

void area_hotspot(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h) {
    make_click_area(screen_el(kStorePartsClick + id), id);
    set_hotspot_rect(id, "parts store panel", x, y, x + w - 1, y + h - 1, 1);
}

// A control of the panel with its sprite set and its zone; the caller makes
// it the kind it is.
void panel_control(int32_t id, uint32_t sprites, int32_t x, int32_t y, int32_t w, int32_t h) {
    ScreenElement& e = screen_el(kStorePartsClick + id);
    load_sprite_set(e, sprites, 0);
    place_element(e, x, y, 1, 1);
    e.hidden = 0;
    set_hotspot_rect(id, "parts store panel", x, y, x + w - 1, y + h - 1, 1);
}

void panel_push_button(int32_t id, uint32_t sprites, int32_t x, int32_t y, int32_t w, int32_t h) {
    place_push_button(kStorePartsClick + id, id, sprites, x, y);
    set_hotspot_rect(id, "parts store panel", x, y, x + w - 1, y + h - 1, 1);
}

// The panel's logo frame: the engine supplier's logo while engines are on
// show, empty for the other kinds.
void copy_logo_rect(std::vector<uint8_t>& saved, bool save) {
    const size_t side = static_cast<size_t>(StoreL::kLogoSize);
    saved.resize(side * side);
    for (size_t y = 0; y < side; ++y) {
        const size_t at = (StoreL::kPartsLogoY + y) * kScreenWidth + StoreL::kPartsLogoX;
        if (save) {
            std::memcpy(saved.data() + y * side, g_background_buffer + at, side);
        } else {
            std::memcpy(g_background_buffer + at, saved.data() + y * side, side);
            std::memcpy(g_work_buffer + at, saved.data() + y * side, side);
        }
    }
}

// The panel's help: the logo frame has its own only while a logo is in it.
void reload_panel_help() {
    reload_screen_help();
    if (g_panel_logo == 0)
        drop_help_hotspot(StoreL::kPartsLogoX, StoreL::kPartsLogoY, StoreL::kPartsLogoX + StoreL::kLogoSize - 1,
                          StoreL::kPartsLogoY + StoreL::kLogoSize - 1);
}

void show_panel_logo(bool engines) {
    const int32_t wanted = engines ? find_item_supplier(kSupplyEngines) : 0;
    if (wanted == g_panel_logo) return;
    copy_logo_rect(g_under_panel_logo, false);
    g_panel_logo = wanted != 0 ? stamp_supplier_logo(kSupplyEngines, StoreL::kPartsLogoX, StoreL::kPartsLogoY) : 0;
    plat::trace("parts-store", "panel logo supplier %d", g_panel_logo);
    if (g_store_mode == 1) reload_panel_help();
    present_screen();
    redraw_mouse_cursor();
}

// The offers of the kind in the key's order with the selection, the
// quantity and what the purchase would cost.
void show_offers() {
    mark_element_dirty(screen_el(kStoreDate));   // written again with the figures
    g_store_offer_count = list_store_offers(store_kind(), g_store_offers, g_store_sort_key);
    const int32_t n = g_store_offer_count;
    g_store_selected = std::clamp(g_store_selected, 0, std::max(0, n - 1));
    g_offer_top = std::clamp(g_offer_top, 0, std::max(0, n - StoreL::kListRows));
    // The kind on show keeps its tab lit; the sort key in use is latched.
    for (int32_t k = 0; k < StoreL::kKinds; ++k) {
        ScreenElement& tab = screen_el(kStorePartsClick + kStoreKindZone + k);
        const int32_t on = k == g_kind_tab ? 1 : 0;
        if (tab.param[1] != on) tab.param[0] = on;
        tab.param[1] = on;
        mark_element_dirty(tab);
    }
    for (int32_t k = 0; k < StoreL::kSortKeys; ++k) {
        ScreenElement& key = screen_el(kStorePartsClick + kStoreSortZone + k);
        key.param[0] = k == sort_key_index() ? 1 : 0;
        mark_element_dirty(key);
    }
    // Drawn over the panel's face, which a closing data sheet puts back.
    for (int32_t id : {int32_t{kStorePrevZone}, int32_t{kStoreNextZone}, int32_t{kStoreInteriorZone}})
        mark_element_dirty(screen_el(kStorePartsClick + id));
    for (int32_t r = 0; r < StoreL::kListRows; ++r) {
        const int32_t at = g_offer_top + r;
        char (&t)[4][40] = g_row_texts[r];
        for (auto& c : t) c[0] = 0;
        if (at < n) {
            const PartRecord& p = g_parts[g_store_offers[at]];
            std::snprintf(t[0], sizeof t[0], "%.27s", p.name);
            std::snprintf(t[1], sizeof t[1], "%.*s", std::clamp(p.quality, 0, 5), "*****");
            char money[kFormatBufferSize];
            format_money(money, p.weight);
            std::snprintf(t[2], sizeof t[2], "%s g", money);
            format_money(t[3], p.price);
        }
        const int32_t colour = at == g_store_selected && at < n ? kStoreSelectedColour : kStoreTextColour;
        const int32_t y = StoreL::kListY + r * StoreL::kListRowHeight + 4;
        place_coloured_text(kStoreRowName + r, StoreL::kNameColumn, y, StoreL::kQualityColumn - StoreL::kNameColumn - 4, t[0], colour);
        place_coloured_text(kStoreRowQuality + r, StoreL::kQualityColumn, y, 56, t[1], colour);
        place_coloured_text(kStoreRowWeight + r, StoreL::kWeightColumn, y, 76, t[2], colour);
        place_coloured_text(kStoreRowPrice + r, StoreL::kPriceColumn, y, 84, t[3], colour);
        set_hotspots_active(at < n ? 1 : 0, kStoreRowZone + r, kStoreRowZone + r);
    }
    g_store_quantity = std::clamp(g_store_quantity, 1, kStoreQuantityMax);
    std::snprintf(g_store_quantity_text, sizeof g_store_quantity_text, "%d", g_store_quantity);
    place_coloured_text(kStoreQuantity, StoreL::kQuantityX + 4, StoreL::kQuantityY + 5, 30, g_store_quantity_text, kStoreTextColour);
    // The cost is the quantity at the price, as the tyre counter's is the
    // whole order; the engine supplier's share of it shows beside.
    const int32_t offer = n > 0 ? g_store_offers[g_store_selected] : 0;
    const int64_t total = offer ? int64_t{g_parts[offer].price} * g_store_quantity : 0;
    const int32_t share = offer ? compute_part_purchase_share(offer, g_store_quantity) : 0;
    format_money(g_total_text, static_cast<int32_t>(std::min<int64_t>(total, 2'000'000'000)));
    format_money(g_parts_share_text, share);
    place_coloured_text(kStorePartsShare, StoreL::kFigureX, StoreL::kPartsShareY, 140, g_parts_share_text, kStoreTextColour);
    set_part_icon_frame(screen_el(kStoreOfferPicture), g_parts[offer]);
    mark_element_dirty(screen_el(kStoreOfferPicture));
    show_panel_logo(store_kind() == kPartEngine);
    place_coloured_text(kStoreTotal, StoreL::kFigureX, StoreL::kTotalY, 140, g_total_text, kStoreTextColour);
    const bool team = has_current_team();
    format_money(g_parts_money_text, team ? g_teams[g_current_team].money : 0);
    place_coloured_text(kStorePartsMoney, StoreL::kFigureX, StoreL::kPartsMoneyY, 140, g_parts_money_text, kStoreTextColour);
    // The parts of the kind in the store itself and their average quality.
    int32_t owned = 0, in_store = 0, quality = 0;
    compute_stored_part_quality(store_kind(), &owned, kEntryOwn, &in_store, &quality);
    std::snprintf(g_in_stock_text, sizeof g_in_stock_text, "%d", in_store);
    std::snprintf(g_stock_quality_text, sizeof g_stock_quality_text, "%.*s", std::clamp(quality, 0, 5), "*****");
    place_coloured_text(kStoreInStock, StoreL::kFigureX, StoreL::kStockY, StoreL::kFigureWidth - 4, g_in_stock_text, kStoreTextColour);
    place_coloured_text(kStoreStockQuality, StoreL::kFigureX, StoreL::kStockQualityY, StoreL::kFigureWidth - 4, g_stock_quality_text,
                        kStoreTextColour);
    plat::trace("parts-store", "offers kind %d key %d count %d selected %d quantity %d in store %d quality %d", store_kind(),
                g_store_sort_key, n, g_store_selected, g_store_quantity, in_store, quality);
    plat::trace("parts-store", "cost kind %d quantity %d cost %s share %s", store_kind(), g_store_quantity, g_total_text,
                g_parts_share_text);
}

void capture_panel_area(std::vector<uint8_t>& out, const uint8_t* buffer) {
    out.resize(static_cast<size_t>(StoreL::kPartsWidth) * StoreL::kPartsHeight);
    for (int32_t y = 0; y < StoreL::kPartsHeight; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * StoreL::kPartsWidth,
                    buffer + static_cast<size_t>(StoreL::kPartsY + y) * kScreenWidth + StoreL::kPartsX, StoreL::kPartsWidth);
}

// The date where the room or the panel shows it.
void place_store_date(int32_t x, int32_t y) {
    ScreenElement& date = screen_el(kStoreDate);
    place_element(date, x, y, 1, 1);
    make_date_advance_text(date, StoreL::kDateWidth, 8, 6, kStoreDateDayZone, kStoreDateMonthZone);
    set_element_date(date, g_date);
}

void restore_panel_area(const std::vector<uint8_t>& in, uint8_t* buffer) {
    if (in.size() != static_cast<size_t>(StoreL::kPartsWidth) * StoreL::kPartsHeight) return;
    for (int32_t y = 0; y < StoreL::kPartsHeight; ++y)
        std::memcpy(buffer + static_cast<size_t>(StoreL::kPartsY + y) * kScreenWidth + StoreL::kPartsX,
                    in.data() + static_cast<size_t>(y) * StoreL::kPartsWidth, StoreL::kPartsWidth);
}

void open_parts_panel() {
    g_parts_open = 1;
    for (int32_t i = 1; i <= kStoreRoomLast; ++i) screen_el(i).hidden = kHiddenNoMessages;
    set_hotspots_active(0, 1, kStoreOpenPartsZone);
    hide_status_icons();
    capture_panel_area(g_under_panel_work, g_work_buffer);
    capture_panel_area(g_under_panel_background, g_background_buffer);
    std::vector<uint8_t> picture(kScreenBytes, 0);
    load_picture(picture.data(), kMainResourceFile, rsc::e24_picture);
    // The panel's picture is its own size, drawn at its place.
    for (int32_t y = 0; y < StoreL::kPartsHeight; ++y)
        for (int32_t x = 0; x < StoreL::kPartsWidth; ++x) {
            const uint8_t px = picture[static_cast<size_t>(y) * StoreL::kPartsWidth + x];
            const size_t at = static_cast<size_t>(StoreL::kPartsY + y) * kScreenWidth + StoreL::kPartsX + x;
            if (px != 0) g_background_buffer[at] = g_work_buffer[at] = px;
        }
    text_log::forget_texts_within(StoreL::kPartsX, StoreL::kPartsY, StoreL::kPartsWidth, StoreL::kPartsHeight);
    copy_logo_rect(g_under_panel_logo, true);
    g_panel_logo = 0;
    // The kind tabs light while pointed at (hover buttons); the sort keys
    // are select buttons.
    for (int32_t k = 0; k < StoreL::kKinds; ++k) {
        const int32_t x = StoreL::kKindTabX + k * StoreL::kKindTabStep;
        panel_control(kStoreKindZone + k, rsc::store_kind_tabs_lit, x, StoreL::kKindTabY, StoreL::kKindTabWidth,
                      StoreL::kKindTabHeight);
        make_hover_button(screen_el(kStorePartsClick + kStoreKindZone + k), kStoreKindZone + k);
        set_element_frame(screen_el(kStorePartsClick + kStoreKindZone + k), k + 1);
    }
    for (int32_t k = 0; k < StoreL::kSortKeys; ++k) {
        panel_control(kStoreSortZone + k, rsc::store_sort_keys_lit, StoreL::kSortX + k * StoreL::kSortStep, StoreL::kSortY,
                      StoreL::kSortWidth, StoreL::kSortHeight);
        make_select_button(screen_el(kStorePartsClick + kStoreSortZone + k), kStoreSortZone + k, 0);
        set_element_frame(screen_el(kStorePartsClick + kStoreSortZone + k), k + 1);
    }
    for (int32_t r = 0; r < StoreL::kListRows; ++r)
        area_hotspot(kStoreRowZone + r, StoreL::kListX, StoreL::kListY + r * StoreL::kListRowHeight, StoreL::kListWidth, StoreL::kListRowHeight);
    // The pager and the quantity step at the press (press buttons).
    panel_control(kStorePrevZone, rsc::store_pager_prev, StoreL::kPagerX, StoreL::kPagerPrevY, StoreL::kPagerSize,
                  StoreL::kPagerSize);
    panel_control(kStoreNextZone, rsc::store_pager_next, StoreL::kPagerX, StoreL::kPagerNextY, StoreL::kPagerSize,
                  StoreL::kPagerSize);
    panel_control(kStoreMinusZone, rsc::store_btn_minus, StoreL::kMinusX, StoreL::kQuantityY, StoreL::kQtyButton,
                  StoreL::kQtyButton);
    panel_control(kStorePlusZone, rsc::store_btn_plus, StoreL::kPlusX, StoreL::kQuantityY, StoreL::kQtyButton, StoreL::kQtyButton);
    for (int32_t id : {int32_t{kStorePrevZone}, int32_t{kStoreNextZone}, int32_t{kStoreMinusZone}, int32_t{kStorePlusZone}})
        make_press_button(screen_el(kStorePartsClick + id), id);
    // The parts on sale are the interior's: its caption stays latched.
    panel_control(kStoreInteriorZone, rsc::store_panel_interior_caption, StoreL::kInteriorX, StoreL::kInteriorY,
                  StoreL::kInteriorWidth, StoreL::kInteriorHeight);
    make_caption_button(screen_el(kStorePartsClick + kStoreInteriorZone), kStoreInteriorZone, 1, "INTERIOR",
                        StoreL::kInteriorX, StoreL::kInteriorY + 5, StoreL::kInteriorWidth, kCaptionFontD, 1);
    panel_push_button(kStoreResetZone, rsc::store_btn_reset, StoreL::kResetX, StoreL::kQuantityY, StoreL::kResetWidth,
                      StoreL::kQtyButton);
    // Back to one part clicks as the screens' ways back do.
    constexpr int32_t kResetClickSample = 2, kResetClickRate = 22'222;
    set_element_click_sound(screen_el(kStorePartsClick + kStoreResetZone), kResetClickSample, kResetClickRate, 0, kClickVolume);
    panel_push_button(kStoreOfficeZone, rsc::store_btn_office, StoreL::kOfficeX, StoreL::kWayY, StoreL::kWayWidth, StoreL::kWayHeight);
    panel_push_button(kStoreFactoryZone, rsc::store_btn_factory, StoreL::kFactoryX, StoreL::kWayY, StoreL::kWayWidth,
                      StoreL::kWayHeight);
    panel_push_button(kStoreHallZone, rsc::store_btn_hall, StoreL::kHallX, StoreL::kWayY, StoreL::kWayWidth, StoreL::kWayHeight);
    panel_push_button(kStoreBuyPartsZone, rsc::store_btn_buy_parts, StoreL::kBuyPartsX, StoreL::kBuyPartsY, StoreL::kBuyPartsWidth,
                      StoreL::kBuyPartsHeight);
    panel_push_button(kStoreCloseZone, rsc::store_btn_tyre_sets, StoreL::kCloseX, StoreL::kCloseY, StoreL::kCloseWidth,
                      StoreL::kCloseHeight);
    ScreenElement& offer_picture = screen_el(kStoreOfferPicture);
    load_sprite_set(offer_picture, rsc::part_icons, 0);
    make_picture_element(offer_picture);
    place_element(offer_picture, StoreL::kOfferPictureX, StoreL::kOfferPictureY, 0, 0);
    ScreenElement& sheet = screen_el(kStoreSheet);
    place_element(sheet, StoreL::kSheetX, StoreL::kSheetY, 1, 0);
    make_datasheet_button(sheet, kInert, nullptr);   // opened by the button's click area, not by itself
    sheet.hidden = kHiddenNoMessages;
    panel_push_button(kStoreSheetZone, rsc::store_btn_sheet, StoreL::kSheetButtonX, StoreL::kSheetButtonY, StoreL::kSheetButtonWidth,
                      StoreL::kSheetButtonHeight);
    place_store_date(StoreL::kPartsDateX, StoreL::kPartsDateY);
    show_offers();
    present_screen();
    redraw_mouse_cursor();
    g_store_mode = 1;   // the panel's help page
    reload_panel_help();
    plat::trace("parts-store", "parts panel");
}

void close_parts_panel() {
    g_parts_open = 0;
    for (int32_t i = kStoreKind; i <= kStoreStockQuality; ++i) screen_el(i).hidden = kHiddenNoMessages;
    screen_el(kStoreOfferPicture).hidden = kHiddenNoMessages;
    g_panel_logo = 0;
    for (int32_t id = kStoreKindZone; id <= kStoreInteriorZone; ++id)
        screen_el(kStorePartsClick + id).hidden = kHiddenNoMessages;
    set_hotspots_active(0, kStoreKindZone, kStoreInteriorZone);
    restore_panel_area(g_under_panel_background, g_background_buffer);
    restore_panel_area(g_under_panel_work, g_work_buffer);
    draw_store_shelves();   // parts bought in the panel show on their shelves
    for (int32_t i = 1; i <= kStoreRoomLast; ++i) {
        screen_el(i).hidden = 0;
        mark_element_dirty(screen_el(i));
    }
    set_hotspots_active(1, 1, kStoreOpenPartsZone);
    place_store_date(StoreL::kDateX, StoreL::kDateY);
    g_store_mode = 0;
    reload_screen_help();
    show_status_icons();
    present_screen();
    redraw_mouse_cursor();
    show_tyre_figures();
}

// The selected offer's data sheet over the list until the next click.
void open_offer_sheet() {
    if (g_store_offer_count <= 0) return;
    const int32_t offer = g_store_offers[g_store_selected];
    ScreenElement& sheet = screen_el(kStoreSheet);
    set_datasheet_item(sheet, offer, 0);
    // As tall as the kind's sheet: the list's rows below a short one stay whole.
    sheet.height = datasheet_height(g_parts[offer].kind);
    place_element(sheet, StoreL::kSheetX, StoreL::kSheetY, 1, 0);
    sheet.hidden = 0;
    open_sheet_popup(sheet);
    plat::trace("parts-store", "data sheet %d kind %d", offer, store_kind());
}

void step_offer_sheet() {
    if (!step_sheet_popup()) return;
    screen_el(kStoreSheet).hidden = kHiddenNoMessages;
    std::vector<uint8_t> face;   // the panel's picture; show_offers writes the texts again
    capture_panel_area(face, g_background_buffer);
    restore_panel_area(face, g_work_buffer);
    present_screen();
    redraw_mouse_cursor();
    plat::trace("parts-store", "data sheet closed");
    show_offers();
}

// The shelves the open panel leaves in sight follow a purchase at once; the
// panel's face stays as it is.
void draw_shelves_beside_panel() {
    std::vector<uint8_t> face, face_drawn;
    capture_panel_area(face, g_background_buffer);
    capture_panel_area(face_drawn, g_work_buffer);
    draw_store_shelves();
    restore_panel_area(face, g_background_buffer);
    restore_panel_area(face_drawn, g_work_buffer);
    present_screen();
    redraw_mouse_cursor();
}

// The panel's ways on: the design office, the factory, or the assembly
// hall on the car's interior view (the kinds on sale are all the interior's).
void leave_store_for(int32_t id) {
    g_site_screen = id == kStoreOfficeZone ? kDesignOfficeScreen : id == kStoreFactoryZone ? kFactoryScreen : kAssemblyHallScreen;
    if (id == kStoreHallZone) g_goto_screen = kInteriorViewScreen;
    plat::trace("parts-store", "to site room %d", g_site_screen);
    end_screen(0);
}

void on_parts_panel_click(int32_t id) {
    const int32_t n = g_store_offer_count;
    if (id >= kStoreKindZone && id < kStoreKindZone + StoreL::kKinds) {
        // A tab answers every frame it is held: the kind on show stays.
        if (g_kind_tab == id - kStoreKindZone) return;
        g_kind_tab = id - kStoreKindZone;
        g_store_selected = g_offer_top = 0;
    } else if (id >= kStoreSortZone && id < kStoreSortZone + StoreL::kSortKeys) {
        g_store_sort_key = StoreL::kSortKeyList[id - kStoreSortZone];
        g_store_selected = g_offer_top = 0;
    } else if (id >= kStoreRowZone && id < kStoreRowZone + StoreL::kListRows) {
        if (g_offer_top + id - kStoreRowZone < n) g_store_selected = g_offer_top + id - kStoreRowZone;
    } else if (id == kStorePrevZone || id == kStoreNextZone) {
        g_offer_top += id == kStoreNextZone ? StoreL::kListRows : -StoreL::kListRows;
    } else if (id == kStoreMinusZone || id == kStorePlusZone) {
        g_store_quantity += id == kStorePlusZone ? 1 : -1;
    } else if (id == kStoreResetZone) {
        g_store_quantity = 1;
    } else if (id == kStoreOfficeZone || id == kStoreFactoryZone || id == kStoreHallZone) {
        leave_store_for(id);
        return;
    } else if (id == kStoreBuyPartsZone) {
        const int32_t offer = n > 0 ? g_store_offers[g_store_selected] : 0;
        const int32_t paid = offer ? buy_store_parts(0, offer, g_store_quantity) : 0;
        plat::trace("parts-store", "buy %d x %d kind %d paid %d", g_store_quantity, offer, store_kind(), paid);
        if (offer != 0) draw_shelves_beside_panel();
    } else if (id == kStoreCloseZone) {
        close_parts_panel();
        return;
    } else if (id == kStoreSheetZone) {
        open_offer_sheet();
        return;
    } else {
        return;
    }
    show_offers();
}

// --- the stock overview (a long press in the room) -----------------------------

constexpr int32_t kLongPressTicks = 75;   // a press held longer shows the overview
int32_t g_overview_shown = 0;
std::vector<uint8_t> g_under_overview_work, g_under_overview_background;
std::vector<int32_t> g_overview_hid;   // elements the overview hid
char g_overview_texts[StoreL::kOverviewKinds + 1][12];

void show_stock_overview() {
    g_overview_shown = 1;
    hide_status_icons();
    g_under_overview_work.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    g_under_overview_background.assign(g_background_buffer, g_background_buffer + kScreenBytes);
    g_overview_hid.clear();
    for (int32_t i = 1; i < kStoreOverviewCount; ++i)
        if (!screen_el(i).hidden) {
            screen_el(i).hidden = kHiddenNoMessages;   // shown again on release
            g_overview_hid.push_back(i);
        }
    set_hotspots_active(0, 1, kStoreHotspotCount);
    load_picture(g_work_buffer, kMainResourceFile, rsc::store_stock_overview);
    save_screen_background();
    for (int32_t kind = 1; kind <= StoreL::kOverviewKinds; ++kind) {
        std::snprintf(g_overview_texts[kind], sizeof g_overview_texts[kind], "%d", count_stored_parts(kind));
        ScreenElement& e = screen_el(kStoreOverviewCount + kind - 1);
        place_element(e, StoreL::overview_cell_x(kind) + StoreL::kBadgeDx + 2, StoreL::overview_cell_y(kind) + StoreL::kBadgeDy + 6, 1, 0);
        make_styled_text_element(e, kStoreTextColour, StoreL::kBadgeWidth - 4, 9, kStyleDLeft);
        e.text = g_overview_texts[kind];
        e.hidden = 0;
        mark_element_dirty(e);
    }
    present_screen();
    redraw_mouse_cursor();
    std::string counts;
    for (int32_t kind = 1; kind <= StoreL::kOverviewKinds; ++kind) counts += std::string(" ") + g_overview_texts[kind];
    plat::trace("parts-store", "overview%s", counts.c_str());
}

void hide_stock_overview() {
    g_overview_shown = 0;
    for (int32_t kind = 1; kind <= StoreL::kOverviewKinds; ++kind)
        screen_el(kStoreOverviewCount + kind - 1).hidden = kHiddenNoMessages;
    std::memcpy(g_background_buffer, g_under_overview_background.data(), kScreenBytes);
    std::memcpy(g_work_buffer, g_under_overview_work.data(), kScreenBytes);
    for (int32_t i : g_overview_hid) {
        screen_el(i).hidden = 0;
        mark_element_dirty(screen_el(i));
    }
    g_overview_hid.clear();
    set_hotspots_active(1, 1, kStoreOpenPartsZone);
    set_date_zones_active(screen_el(kStoreDate), 1);
    show_tyre_figures();
    show_status_icons();
    present_screen();
    redraw_mouse_cursor();
    plat::trace("parts-store", "overview closed");
}

// A press held past the long-press time shows the overview until release:
// in the room only, and not on "Buy parts", whose press opens the panel.
void follow_long_press() {
    if (g_overview_shown) {
        if (!g_left_held) hide_stock_overview();
        return;
    }
    // Nor on the counter's buttons, which a player holds to step on.
    if (g_parts_open || g_screen_request == kStoreOpenPartsZone || is_counter_zone(g_screen_request)) return;
    if (g_left_held && g_left_held_ticks > kLongPressTicks) show_stock_overview();
}

// The shelves again after a purchase in the room, and on the screen.
void redraw_store_room() {
    draw_store_shelves();
    for (int32_t i = 1; i <= kStoreRoomLast; ++i) mark_element_dirty(screen_el(i));
    present_screen();
    redraw_mouse_cursor();
}

// A pressed icon of the status panel: the headquarters' screens, the ramp
// or the assembly hall, as from the site; the store is left.
void on_store_status_icon(int32_t icon) { follow_site_status_icon(icon, kPartsStoreScreen, "parts-store"); }

}  // namespace

void draw_parts_store_screen() {
    set_hotspots_active(0, 1, kStoreHotspotCount);
    load_shelf_sprites();
    draw_store_shelves();
    for (int32_t i = 1; i <= kStoreElementCount; ++i) make_click_area(screen_el(i), kInert);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);   // the date's
    place_store_date(StoreL::kDateX, StoreL::kDateY);
    for (int32_t r = 0; r < StoreL::kRows; ++r) {
        const int32_t y = StoreL::kFirstRowY + r * StoreL::kRowStep;
        store_place_text(kStoreStock + r, StoreL::kStockX + 2, y + 5, StoreL::kNumberWidth - 4, g_stock_texts[r]);
        store_place_text(kStoreOrder + r, StoreL::kOrderX + 2, y + 5, StoreL::kNumberWidth - 4, g_order_texts[r]);
        store_place_text(kStoreSetPrice + r, StoreL::kPriceX, y + 5, StoreL::kPriceWidth, g_set_price_texts[r]);
        for (int32_t b = 0; b < StoreL::kButtons; ++b)
            set_hotspot_rect(counter_zone(r + 1, b), "parts store", StoreL::kButtonX[b], y - 2,
                             StoreL::kButtonX[b] + StoreL::kButtonWidth - 1, y - 2 + StoreL::kButtonHeight - 1, 1);
    }
    store_place_text(kStoreCost, StoreL::kValueX + 2, StoreL::kCostY + 2, StoreL::kValueWidth - 4, g_store_cost_text);
    store_place_text(kStoreMoney, StoreL::kValueX + 2, StoreL::kMoneyY + 2, StoreL::kValueWidth - 4, g_money_text);
    store_place_text(kStoreSpace, StoreL::kNameX, StoreL::kSpaceY + 8, 136, g_space_text);
    store_place_text(kStoreShare, StoreL::kValueX + 2, StoreL::kShareY + 2, StoreL::kValueWidth - 4, g_share_text);
    store_place_text(kStoreOrdered, StoreL::kValueX + 2, StoreL::kOrderedY + 2, StoreL::kValueWidth - 4, g_ordered_text);
    store_place_text(kStoreStockValue, StoreL::kValueX + 2, StoreL::kStockValueY + 2, StoreL::kValueWidth - 4, g_stock_value_text);
    const int32_t supplier = stamp_supplier_logo(kSupplyTyres, StoreL::kLogoX, StoreL::kLogoY);
    // Without a tyre supplier the frame says so.
    store_place_text(kStoreNoSupplier, StoreL::kLogoX + 2, StoreL::kLogoY + 20, StoreL::kLogoSize - 4, supplier != 0 ? "" : "None");
    plat::trace("parts-store", "tyre supplier %d", supplier);
    show_site_status_panel();
    // The counter's buttons are repeat buttons: a set at the press, and
    // held, more after a while.
    const uint32_t row_buttons[StoreL::kButtons] = {rsc::store_btn_less, rsc::store_btn_more};
    for (int32_t r = 0; r < StoreL::kRows; ++r)
        for (int32_t b = 0; b < StoreL::kButtons; ++b) {
            const int32_t id = counter_zone(r + 1, b);
            ScreenElement& e = screen_el(kStoreClick + id);
            load_sprite_set(e, row_buttons[b], 0);
            place_element(e, StoreL::kButtonX[b], StoreL::kFirstRowY + r * StoreL::kRowStep - 2, 1, 1);
            make_repeat_button(e, id, StoreL::kButtonRepeatDelay, StoreL::kButtonRepeatPeriod);
        }
    place_push_button(kStoreClick + kStoreBuyZone, kStoreBuyZone, rsc::store_btn_buy_tyres, StoreL::kBuyX, StoreL::kBuyY);
    place_push_button(kStoreClick + kStoreOpenPartsZone, kStoreOpenPartsZone, rsc::store_btn_open_parts, StoreL::kOpenPartsX,
                      StoreL::kOpenPartsY);
    set_hotspot_rect(kStoreOpenPartsZone, "parts store parts", StoreL::kOpenPartsX, StoreL::kOpenPartsY,
                     StoreL::kOpenPartsX + StoreL::kOpenPartsWidth - 1, StoreL::kOpenPartsY + StoreL::kOpenPartsHeight - 1, 1);
    g_parts_open = 0;
    set_hotspot_rect(kStoreBuyZone, "parts store buy", StoreL::kBuyX, StoreL::kBuyY, StoreL::kBuyX + StoreL::kBuyWidth - 1,
                     StoreL::kBuyY + StoreL::kBuyHeight - 1, 1);
    show_tyre_figures();
}

void on_parts_store_click(ScreenElement* /*element*/, int32_t id) {
    if (id == kStoreDateDayZone || id == kStoreDateMonthZone) {
        // Time passed: the date, the stock, the offers and the money again.
        set_element_date(screen_el(kStoreDate), g_date);
        if (g_parts_open) show_offers();
        else show_tyre_figures();
        return;
    }
    if (g_parts_open) {
        on_parts_panel_click(id);
        return;
    }
    if (id == kStoreOpenPartsZone) {
        open_parts_panel();
        return;
    }
    if (is_counter_zone(id)) {
        const int32_t button = id - kStoreFirstRowZone;
        const int32_t compound = button / StoreL::kButtons + 1;
        const int32_t step = button % StoreL::kButtons == 0 ? -1 : 1;
        g_tyre_order[compound] = std::clamp(g_tyre_order[compound] + step, 0, kTyreOrderMax);
    } else if (id == kStoreBuyZone) {
        const int32_t paid = buy_tyre_sets(0, g_tyre_order);
        plat::trace("parts-store", "buy tyres %d %d %d %d %d paid %d", g_tyre_order[1], g_tyre_order[2],
                    g_tyre_order[3], g_tyre_order[4], g_tyre_order[5], paid);
        // The order stays as it is: it shows what was bought, and the
        // counter's own buttons bring it back to 0.
        show_status_icons();
        redraw_store_room();
    } else {
        return;
    }
    show_tyre_figures();
}

void close_parts_store_screen() {
    hide_site_status_panel();
    g_parts_open = 0;
    g_overview_shown = 0;
    g_store_mode = 0;
    g_under_overview_work.clear();
    g_under_overview_background.clear();
    g_under_panel_work.clear();
    g_under_panel_background.clear();
    g_under_panel_logo.clear();
    g_panel_logo = 0;
    free_element_frames(g_logo_sprites, kMaxElementFrames);
    free_shelf_sprites();
    g_room_picture.clear();
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_all_screen_element_frames();
}

namespace {

uint32_t g_store_picture = 0;

// The part-slot requester's "To store" leaves its kind as the jump: the
// store opens with its parts panel on that kind.
void take_store_jump() {
    for (int32_t k = 0; k < StoreL::kKinds; ++k) {
        if (g_goto_screen == 0 || StoreL::kKindList[k] != g_goto_screen) continue;
        g_goto_screen = 0;
        g_kind_tab = k;
        g_store_selected = g_offer_top = 0;
        open_parts_panel();
        return;
    }
}

void build_parts_store() {
    close_sheet_popup();
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::store_pal);
    load_picture(g_work_buffer, kMainResourceFile, g_store_picture);
    g_room_picture.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    save_screen_background();
    draw_parts_store_screen();
    take_store_jump();
    press_site_nav_button(kPartsStoreScreen);
    reveal_site_room(kStoreElementCount);
}

// The status icons are tested only in the room itself, not under the
// parts panel or the overview, which hide them.
bool store_icons_live() { return !g_parts_open && !g_overview_shown; }

void step_parts_store() {
    step_offer_sheet();
    follow_long_press();
}

void close_parts_store() {
    fade_out_palette(kScreenFadeStep);
    close_parts_store_screen();
}

} // namespace

int32_t run_parts_store_screen(uint32_t picture, int32_t /*code*/) {
    g_store_picture = picture;
    ScreenRun run = make_site_room_run("parts_store", kPartsStoreScreen, kStoreElementCount, kStoreHotspotCount);
    run.build = build_parts_store;
    run.before_input = step_parts_store;
    run.close = close_parts_store;
    run.quick_icon = on_store_status_icon;
    run.quick_icons_live = store_icons_live;
    run_screen(run);
    return 0;
}

void install_parts_store_screen() {
    install_screen_runner(HubScreen::store, run_parts_store_screen);
    install_screen_click(HubScreen::store, on_parts_store_click);
}

void reset_parts_store_screen_words() {
    reset_to_zero(g_store_cost_text);
    reset_to_zero(g_in_stock_text);
    reset_to_zero(g_stock_quality_text);
    reset_to_zero(g_ordered_text);
    reset_to_zero(g_stock_value_text);
    reset_to_zero(g_kind_tab);
    reset_to_zero(g_money_text);
    reset_to_zero(g_offer_top);
    reset_to_zero(g_order_texts);
    reset_to_zero(g_set_price_texts);
    reset_to_zero(g_overview_hid);
    reset_to_zero(g_overview_shown);
    reset_to_zero(g_overview_texts);
    reset_to_zero(g_panel_logo);
    reset_to_zero(g_parts_money_text);
    reset_to_zero(g_parts_open);
    reset_to_zero(g_parts_share_text);
    reset_to_zero(g_store_quantity_text);
    reset_to_zero(g_room_picture);
    reset_to_zero(g_row_texts);
    reset_to_zero(g_share_text);
    reset_to_zero(g_space_text);
    reset_to_zero(g_stock_texts);
    reset_to_zero(g_store_picture);
    reset_to_zero(g_total_text);
    reset_to_zero(g_under_overview_background);
    reset_to_zero(g_under_overview_work);
    reset_to_zero(g_under_panel_background);
    reset_to_zero(g_under_panel_logo);
    reset_to_zero(g_under_panel_work);
}
