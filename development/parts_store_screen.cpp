#include "development/parts_store_screen.h"

#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "development/parts_store.h"
#include "development/parts_store_layout.h"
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
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/screen_runners.h"
#include "world/team_buildings.h"
#include "world/world_tables.h"

namespace {

namespace L = parts_store_layout;

constexpr int32_t kSiteScreen = 5;
constexpr int32_t kFadeStep = 6;
constexpr int32_t kElementCount = 32;
constexpr int32_t kHotspotCount = 20;
constexpr int32_t kStyleDLeft = 11;
constexpr int32_t kCodedFontGlyphs = 96;
constexpr int32_t kTextColour = 29;
constexpr int32_t kInert = 255;

// Hotspot ids: row r's buttons 1 + 3r .. 3 + 3r (fewer, more, ten more), buy 16.
constexpr int32_t kIdBuy = 16;
// Elements: stock 1..5, order 6..10, cost 11, money 12, space 13; the
// click areas of hotspots 1..16 at 14..29.
constexpr int32_t kElStock = 1, kElOrder = 6, kElCost = 11, kElMoney = 12, kElSpace = 13, kElClick = 13;

char g_stock_texts[L::kRows][12];
char g_order_texts[L::kRows][12];
char g_cost_text[24];
char g_money_text[24];
char g_space_text[40];
int32_t g_store_done = 0;

ScreenElement& el(int32_t i) { return g_screen_elements[i]; }

void place_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text) {
    ScreenElement& e = el(element);
    place_element(e, x, y, 1, 0);
    make_styled_text_element(e, kTextColour, width, 9, kStyleDLeft);
    e.text = text;
    mark_element_dirty(e);
}

// The counter's figures from the store and the order.
void show_tyre_figures() {
    for (int32_t r = 0; r < L::kRows; ++r) {
        std::snprintf(g_stock_texts[r], sizeof g_stock_texts[r], "%d", g_tyre_stock[r + 1]);
        std::snprintf(g_order_texts[r], sizeof g_order_texts[r], "%d", g_tyre_order[r + 1]);
        mark_element_dirty(el(kElStock + r));
        mark_element_dirty(el(kElOrder + r));
    }
    format_money(g_cost_text, compute_tyre_order_cost(g_tyre_order));
    const bool team = g_current_team >= 1 && g_current_team <= kTeamCount;
    format_money(g_money_text, team ? g_teams[g_current_team].money : 0);
    std::snprintf(g_space_text, sizeof g_space_text, "%d of %d sets in store", count_stocked_tyre_sets(),
                  count_finished_buildings(kStoreBuilding) * kTyreSpacePerBuilding);
    for (int32_t e : {kElCost, kElMoney, kElSpace}) mark_element_dirty(el(e));
}

void leave_store_to_hub() {
    g_site_screen = 1;
    g_store_done = 1;
}

}  // namespace

void draw_parts_store_screen() {
    set_hotspots_active(0, 1, kHotspotCount);
    for (int32_t i = 1; i <= kElementCount; ++i) make_click_area(el(i), kInert);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t r = 0; r < L::kRows; ++r) {
        const int32_t y = L::kFirstRowY + r * L::kRowStep;
        place_text(kElStock + r, L::kStockX + 2, y + 5, L::kNumberWidth - 4, g_stock_texts[r]);
        place_text(kElOrder + r, L::kOrderX + 2, y + 5, L::kNumberWidth - 4, g_order_texts[r]);
        for (int32_t b = 0; b < L::kButtons; ++b)
            set_hotspot_rect(1 + 3 * r + b, "parts store", L::kButtonX[b], y - 2, L::kButtonX[b] + L::kButtonWidth - 1,
                             y - 2 + L::kButtonHeight - 1, 1);
    }
    place_text(kElCost, L::kValueX + 2, L::kCostY + 2, L::kValueWidth - 4, g_cost_text);
    place_text(kElMoney, L::kValueX + 2, L::kMoneyY + 2, L::kValueWidth - 4, g_money_text);
    place_text(kElSpace, L::kNameX, L::kSpaceY + 8, 136, g_space_text);
    for (int32_t id = 1; id <= kIdBuy; ++id) make_click_area(el(kElClick + id), id);
    set_hotspot_rect(kIdBuy, "parts store buy", L::kBuyX, L::kBuyY, L::kBuyX + L::kBuyWidth - 1,
                     L::kBuyY + L::kBuyHeight - 1, 1);
    show_tyre_figures();
}

void on_parts_store_click(ScreenElement* /*element*/, int32_t id) {
    if (id >= 1 && id <= 3 * L::kRows) {
        const int32_t compound = (id - 1) / 3 + 1;
        const int32_t step = (id - 1) % 3 == 0 ? -1 : (id - 1) % 3 == 1 ? 1 : 10;
        g_tyre_order[compound] = std::clamp(g_tyre_order[compound] + step, 0, kTyreOrderMax);
    } else if (id == kIdBuy) {
        const int32_t paid = buy_tyre_sets(0, g_tyre_order);
        plat::trace("parts-store", "buy tyres %d %d %d %d %d paid %d", g_tyre_order[1], g_tyre_order[2],
                    g_tyre_order[3], g_tyre_order[4], g_tyre_order[5], paid);
        // The order stays as it is: it shows what was bought, and the
        // counter's own buttons bring it back to 0.
    } else {
        return;
    }
    show_tyre_figures();
}

void close_parts_store_screen() {
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

int32_t run_parts_store_screen(uint32_t picture, int32_t code) {
    int32_t done = 0;
    int32_t* const outer = g_active_leave_flag;
    g_active_leave_flag = &done;
    g_store_done = 0;
    g_timer_paused = 1;
    g_game_link.status_panel_shown = 0;
    reset_mouse_state();
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::store_pal);
    load_picture(g_work_buffer, kMainResourceFile, picture);
    save_screen_background();
    draw_parts_store_screen();
    press_site_nav_button(code);
    redraw_all_dirty_elements(kElementCount);
    present_screen();
    redraw_mouse_cursor();
    fade_in_palette(kFadeStep);
    g_screen_done = 0;
    g_screen_action = code;
    g_timer_paused = 0;
    plat::trace("screen", "%d parts store", code);

    while (!g_screen_done && !done && !g_store_done && !g_quit_requested && !plat::quit_requested()) {
        hit_test_frame_hotspots(kHotspotCount, 0, nullptr);
        if (g_right_pressed) {
            leave_store_to_hub();
            break;
        }
        run_frame_housekeeping(kElementCount, g_global_element_count);
        dispatch_element_input(kElementCount, g_screen_request, g_location_hit, kSiteScreen);
        render_screen_elements(kElementCount);
        finish_frame();
        if (g_screen_done) leave_store_to_hub();
    }
    g_timer_paused = 1;
    reset_mouse_state();
    fade_out_palette(kFadeStep);
    close_parts_store_screen();
    g_screen_done = 0;
    g_active_leave_flag = outer;
    return 0;
}

void install_parts_store_screen() {
    install_screen_runner(HubScreen::store, run_parts_store_screen);
    install_screen_click(HubScreen::store, on_parts_store_click);
}
