/*
 * The factory's production order screen, on two pages: page 1 books new orders of the selected
 * finished design at the player's material and resource-knob choices, and page 2 lists the orders
 * in production of the selected class and cancels them. draw_production_screen builds every
 * element and hotspot once; show_production_page then repaints the whole page over the kept clean
 * picture after each change. on_production_click changes the choices or the selection, rebuilds
 * the design and order lists and repaints. run_production_order_screen hands the screen runner the
 * build, the per-frame popup step, the date check, the right button and the close. The lists,
 * selected rows, values and text buffers are file globals shared by all these steps.
 */
#include "development/production_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include "content/resources.h"
#include "development/design_lists.h"
#include "development/factory_layout.h"
#include "development/name_rows.h"
#include "development/production_orders.h"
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
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"
#include "development/design_draft.h"
#include "development/factory_screen.h"
#include "development/part_datasheet.h"
#include "screens/part_icons.h"
#include "screens/location_loops.h"
#include "engine/state_reset.h"
#include "engine/text.h"
#include "engine/text_styles.h"

// Set to 1 while the screen is built and running; build_production sets it and close_production
// clears it.
int32_t g_production_screen_open = 0;

namespace {

namespace PL = factory_layout;

constexpr int32_t kProductionElementCount = 80;
constexpr int32_t kProductionHotspotCount = 36;
// Only photo numbers 1..76 are shown; any other number leaves the photo element as it was.
constexpr int32_t kEngineerPhotos = 76;
// The job number passed to find_team_engineer to pick the team's development engineer.
constexpr int32_t kProductionDevelopmentEngineerJob = 2;

// Colours of the common palette layout.
constexpr uint8_t kProductionTextColour = 29;
constexpr uint8_t kProductionTitleColour = 31;
constexpr uint8_t kProductionAboveRuleColour = 76;   // the red ramp
constexpr uint8_t kLitColour = 86;         // green: a class that has designs or orders
constexpr uint8_t kProductionSelectedColour = 62;    // gold: the selected class
constexpr uint8_t kStarColour = 61;
constexpr uint8_t kStarEmpty = 5;
constexpr uint8_t kRowHighlight = 110;
constexpr uint8_t kBarBack = 3, kBarFill = 88;

// Hotspot ids.
enum ProductionZone : int32_t {
    // Zone id n maps to PL::kClassAreas[n - 1]; all 36 ids have their control element at
    // kProductionClick + id.
    kProductionFirstClassZone = 1,   // the classes' areas 1..12
    kProductionOrderZone = 13,
    kProductionCancelZone = 14,
    kProductionLeaveZone = 15,
    kProductionLeave2Zone = 16,
    kProductionDesignUpZone = 17,
    kProductionDesignDownZone = 18,
    kProductionOrderUpZone = 19,
    kProductionOrderDownZone = 20,
    kProductionPlusZone = 21,
    kProductionMinusZone = 22,
    kProductionKnobZone = 23,
    kProductionMaterialZone = 24,   // 24..28
    kProductionPage1Zone = 29,
    kProductionPage2Zone = 30,
    kProductionDateDayZone = 31,
    kProductionDateMonthZone = 32,
    kProductionDesignSheetZone = 33,
    kProductionPartSheetZone = 34,
    kProductionDesignScrollZone = 35,
    kProductionOrderScrollZone = 36,
};
// Elements.
enum ProductionElement : int32_t {
    kProductionPaint = 1,
    kProductionClassName = 2,
    kProductionDesignName = 3,
    kProductionDays = 4,
    kProductionCost = 5,
    kProductionQuantity = 6,
    kProductionTotalOrders = 7,
    kProductionTotalDays = 8,
    kProductionTotalCost = 9,
    kProductionEngineer = 10,
    kProductionNotice = 11,
    kProductionRowName = 12,   // 12..19
    kProductionRowDays = 20,   // 20..27
    kProductionModel = 28,
    kProductionEngineerTitle = 29,
    kProductionDate = 30,
    kProductionPhoto = 31,
    kProductionSheet = 78,   // over the controls it opens above
    kProductionDesignScroll = 33,
    kProductionOrderScroll = 34,
    kProductionPartPicture = 35,   // page 2: the selected order's part
    kProductionEngineer2 = 36,     // the engineer's name's second row
    // control(id) relies on this offset: zone 1 is element 40 and zone 36 is element 75.
    kProductionClick = 39,   // 40..75: the click areas of hotspots 1..36
};

// The control of zone id (its click area, button, tab or knob).
ScreenElement& control(int32_t id) { return screen_el(int32_t{kProductionClick} + id); }

// Indexed by production_design_class(), which is clamped to 0..kDesignClasses-1, so the index is
// always inside the table.
const char* const kProductionClassNames[kDesignClasses] = {"Nose",         "Front wing", "Monocoque", "Sides",    "Hood",
                                                  "Ground plate", "Rear",       "Fuel tank", "Rear wing"};

// Empty until load_page_picture runs; restore_picture does nothing while its size is not a full
// screen.
std::vector<uint8_t> g_production_clean;   // the page's picture as loaded
// Design ids of the selected class, as list_designs fills them; g_design_count of them are valid.
int32_t g_designs_of_class[kDesignListSize];
int32_t g_design_count = 0;
int32_t g_design_row = 0;
// Part ids of the orders of the selected class; g_order_count of them are valid.
int32_t g_orders_of_class[kPartListSize];
int32_t g_order_count = 0;
int32_t g_order_row = 0;
// First list row shown in the page-2 window; production_rebuild_lists keeps the selected row
// inside the window.
int32_t g_order_top = 0;
int32_t g_engineer = 0;
GameDate g_built_on{};
// The values last computed for page 1's display; an order press computes its own values again
// rather than using these.
OrderValues g_values{};
// Text elements keep a pointer to their buffer (set_text stores it in e.text), so these buffers
// live at file scope and must outlive the elements.
char g_production_class_text[32], g_production_name_text[40], g_production_days_text[24], g_production_cost_text[24], g_production_quantity_text[8];
char g_total_orders_text[16], g_total_days_text[24], g_total_cost_text[24], g_engineer_text[48], g_engineer_text_2[48],
    g_notice_text[64];
char g_row_names[PL::kListRows][40], g_row_days[PL::kListRows][16];

// The class comes from the shared design draft; the clamp means an out-of-range stored class reads
// as the nearest valid one.
int32_t production_design_class() { return std::clamp(g_design_draft.design_class, 0, kDesignClasses - 1); }
// 0 stands for no design; the row is always valid here because production_rebuild_lists clamps it
// to the list.
int32_t production_selected_design() { return g_design_count > 0 ? g_designs_of_class[g_design_row] : 0; }
int32_t selected_order() { return g_order_count > 0 ? g_orders_of_class[g_order_row] : 0; }
// Any stored page value other than 2 reads as page 1.
int32_t page() { return g_production_choices.page == 2 ? 2 : 1; }

// Measures the design against the limits of the currently selected class, not a class of its own;
// callers pass designs listed for that class.
bool design_breaks_rules(int32_t d) {
    const DesignRecord& r = g_designs[d];
    const int32_t c = production_design_class();
    return r.length_mm > g_max_length[c] || r.width_mm > g_max_width[c] || r.height_mm > g_max_height[c];
}

// --- painting over the kept picture -----------------------------------------

void paint_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    // Clipped to the screen, so a rect partly off-screen paints only its visible part and a zero
    // or negative size paints nothing.
    for (int32_t yy = std::max(y, 0); yy < std::min(y + h, kScreenHeight); ++yy)
        for (int32_t xx = std::max(x, 0); xx < std::min(x + w, kScreenWidth); ++xx) {
            const size_t at = static_cast<size_t>(yy) * kScreenWidth + xx;
            // Both buffers take the colour so the paint survives when elements are redrawn from
            // the background buffer.
            g_work_buffer[at] = colour;
            g_background_buffer[at] = colour;
        }
}

// Four edge strips inside x..x+w-1 and y..y+h-1, each thick pixels wide; the corners are painted
// twice.
void paint_frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour, int32_t thick) {
    paint_rect(x, y, w, thick, colour);
    paint_rect(x, y + h - thick, w, thick, colour);
    paint_rect(x, y, thick, h, colour);
    paint_rect(x + w - thick, y, thick, h, colour);
}

// A five-pointed mark of quality, 11 pixels wide.
void paint_star(int32_t x, int32_t y, uint8_t colour) {
    static const char* const kStar[11] = {"     #     ", "    ###    ", "    ###    ", "###########", " ######### ",
                                          "  #######  ", "  #######  ", " ###   ### ", " ##     ## ", "##       ##",
                                          "           "};
    // Each '#' becomes one pixel; the eleventh row is blank.
    for (int32_t r = 0; r < 11; ++r)
        for (int32_t c = 0; c < 11; ++c)
            if (kStar[r][c] == '#') paint_rect(x + c, y + r, 1, 1, colour);
}

// Always five stars 13 pixels apart: the first count filled, the rest empty; a count of 0 or less
// leaves all empty, above 5 fills all.
void paint_stars(int32_t x, int32_t y, int32_t count) {
    for (int32_t i = 0; i < 5; ++i) paint_star(x + i * 13, y, i < count ? kStarColour : kStarEmpty);
}

void restore_picture() {
    // Without a loaded picture there is nothing to restore, and the paints of the last repaint
    // stay.
    if (g_production_clean.size() != static_cast<size_t>(kScreenBytes)) return;
    std::memcpy(g_work_buffer, g_production_clean.data(), kScreenBytes);
    std::memcpy(g_background_buffer, g_production_clean.data(), kScreenBytes);
}

// --- lists and values -------------------------------------------------------

int32_t count_finished_of_class(int32_t c) {
    // Only the count that list_designs returns is used; the filled list is thrown away.
    int32_t list[kDesignListSize];
    return list_designs(1, list, kDesignClassPartKind[c], 0);
}

// Called after every change that may alter the lists; calling it twice is harmless.
void production_rebuild_lists() {
    const int32_t kind = kDesignClassPartKind[production_design_class()];
    g_design_count = list_designs(1, g_designs_of_class, kind, 6);
    g_order_count = list_parts(g_orders_of_class, kEntryOrdered, kind, kInStore);
    // An empty list gives row 0, the same row as the first entry, so selected ids read 0 through
    // the count checks.
    g_design_row = std::clamp(g_design_row, 0, std::max(0, g_design_count - 1));
    g_order_row = std::clamp(g_order_row, 0, std::max(0, g_order_count - 1));
    // Keeps the selected row inside the window of kListRows rows: with 8 rows, row 10 and top 0
    // the clamp gives top 3 (rows 3..10 shown); with top 12 it gives 10.
    g_order_top = std::clamp(g_order_top, std::max(0, g_order_row - PL::kListRows + 1), g_order_row);
}

// Rebuilds the element as a one-line styled text each time, so the same element can be text on one
// page and hidden on the other.
void set_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text, uint8_t colour) {
    ScreenElement& e = screen_el(element);
    place_element(e, x, y, 1, 0);
    make_styled_text_element(e, colour, width, 9, kStyleDLeft);
    e.text = text;
    mark_element_dirty(e);
}

// Only exactly 1 takes "Day"; 0 gives "0 Days".
void format_days(char* out, size_t n, int32_t days) { std::snprintf(out, n, "%d %s", days, days == 1 ? "Day" : "Days"); }

// The class areas: lit where the page has something of the class, the
// selected class outlined in gold; the hotspots follow.
void show_class_areas() {
    // The twelve areas may share classes; each is tested on its own.
    for (int32_t a = 0; a < 12; ++a) {
        const PL::Area& r = PL::kClassAreas[a];
        // Page 1 lights classes with a finished design, page 2 classes with an open order; an
        // unlit area's hotspot is off, so it cannot be chosen.
        const bool lit = page() == 1 ? count_finished_of_class(r.design_class) > 0
                                     : count_open_orders(kDesignClassPartKind[r.design_class]) > 0;
        set_hotspot_rect(kProductionFirstClassZone + a, "production class", r.x, r.y, r.x + r.w - 1, r.y + r.h - 1,
                         lit ? 1 : 0);
        // The selected class gets a 2-pixel gold frame one pixel outside its area even when unlit;
        // other lit areas get a 1-pixel green frame on their edge.
        if (r.design_class == production_design_class()) paint_frame(r.x - 1, r.y - 1, r.w + 2, r.h + 2, kProductionSelectedColour, 2);
        else if (lit) paint_frame(r.x, r.y, r.w, r.h, kLitColour, 1);
    }
}

void show_totals() {
    // Totals cover every open order, not just the selected class.
    const ProductionEstimate e = estimate_production_time();
    std::snprintf(g_total_orders_text, sizeof g_total_orders_text, "%d", e.count);
    format_days(g_total_days_text, sizeof g_total_days_text, e.days);
    // The 64-bit sum is capped at INT32_MAX before the 32-bit cast, so a larger sum shows as
    // INT32_MAX instead of wrapping.
    format_money(g_total_cost_text, static_cast<int32_t>(std::min<int64_t>(e.cost, INT32_MAX)));
    set_text(kProductionTotalOrders, PL::kTotalsValueX, PL::kTotalsY, 110, g_total_orders_text, kProductionTextColour);
    set_text(kProductionTotalDays, PL::kTotalsValueX, PL::kTotalsY + PL::kTotalsStep, 110, g_total_days_text, kProductionTextColour);
    set_text(kProductionTotalCost, PL::kTotalsValueX, PL::kTotalsY + 2 * PL::kTotalsStep, 110, g_total_cost_text,
             kProductionTextColour);
    plat::trace("production", "totals %d orders %d days %lld cost", e.count, e.days, static_cast<long long>(e.cost));
}

// Shared by the name fitting and both name rows, so a fitted row never exceeds its element's
// width.
constexpr int32_t kEngineerNameWidth = 94;

void hide_text(int32_t element) {
    ScreenElement& e = screen_el(element);
    // Turning the element into an inert click area is how this file hides a text or picture
    // element.
    make_click_area(e, kInert);
    mark_element_dirty(e);
}

void show_engineer() {
    set_text(kProductionEngineerTitle, PL::kEngineerX, PL::kEngineerY, 150, "Development Engineer", kProductionTitleColour);
    ScreenElement& photo = screen_el(kProductionPhoto);
    // With no engineer the photo number is 0, outside 1..76, so the photo is not set up.
    const int32_t number = g_engineer != 0 ? g_engineers[g_engineer].photo : 0;
    if (number >= 1 && number <= kEngineerPhotos) {
        // The photo sprite set is loaded only on first use and kept across repaints.
        if (photo.frame_count == 0)
            load_sprite_set_from(photo, g_resource_files[kUserResourceFile], rsc::engineer_photos50, 0);
        place_element(photo, PL::kEngineerX, PL::kEngineerY + 14, 1, 1);
        make_picture_element(photo);
        set_element_frame(photo, number);
        mark_element_dirty(photo);
    }
    // Cleared first so the "None" case and one-row names leave the second row hidden below.
    g_engineer_text_2[0] = '\0';
    if (g_engineer != 0) {
        char name[40];
        // Copied at most 39 characters so the fitting works on a bounded, terminated copy.
        std::snprintf(name, sizeof name, "%.39s", g_engineers[g_engineer].name);
        fit_person_name_to_rows(name, g_engineers[g_engineer].short_name, kEngineerNameWidth, g_font_d_widths,
                                g_engineer_text, g_engineer_text_2, sizeof g_engineer_text);
        paint_stars(PL::kEngineerX + 56, PL::kEngineerY + 44, g_engineers[g_engineer].quality);
    } else {
        std::snprintf(g_engineer_text, sizeof g_engineer_text, "None");
    }
    set_text(kProductionEngineer, PL::kEngineerX + 56, PL::kEngineerY + 22, kEngineerNameWidth, g_engineer_text,
             kProductionTextColour);
    // A name too wide for its row goes on under it, above the stars.
    if (g_engineer_text_2[0] != '\0')
        set_text(kProductionEngineer2, PL::kEngineerX + 56, PL::kEngineerY + 32, kEngineerNameWidth, g_engineer_text_2,
                 kProductionTextColour);
    else
        hide_text(kProductionEngineer2);
}

// A list's scroll bar: its thumb at the selected row (a row a pixel); it
// takes drags while the list has more than one row.
void show_scrollbar(int32_t element, int32_t id, int32_t count, int32_t row) {
    ScreenElement& bar = screen_el(element);
    bar.hidden = 0;
    set_scrollbar_position(bar, count, row);
    // The thumb still shows for a list of one row, but its hotspot stays off.
    set_hotspots_active(count > 1 ? 1 : 0, id, id);
}

void hide_scrollbar(int32_t element, int32_t id) {
    // kHiddenNoMessages hides the bar and its messages; the zone is also switched off so no drag
    // reaches the click handler.
    screen_el(element).hidden = kHiddenNoMessages;
    set_hotspots_active(0, id, id);
}

// The individually-developed mark: a tick in its box.
void paint_mark(int32_t x, int32_t y) {
    // Two strokes of 2x2 squares: four steps down and right, then six steps up and right.
    for (int32_t i = 0; i < 4; ++i) paint_rect(x + 2 + i, y + 5 + i, 2, 2, kStarColour);
    for (int32_t i = 0; i < 6; ++i) paint_rect(x + 5 + i, y + 8 - i, 2, 2, kStarColour);
}

void show_new_order_page() {
    const int32_t d = production_selected_design();
    const bool any = d != 0;
    if (any) {
        const DesignRecord& r = g_designs[d];
        format_design_name(g_production_name_text, sizeof g_production_name_text, r.name, r.version);
        fit_numbered_name(g_production_name_text, PL::kDesignNameWidth, g_font_d_widths);
        // by_leader 0: the player's resource knob and material choice, not the engineer's
        // settings.
        g_values = compute_order_values(0, d);
        format_days(g_production_days_text, sizeof g_production_days_text, g_values.days);
        format_money(g_production_cost_text, g_values.cost);
        paint_stars(PL::kValueX, PL::kGradeY, r.quality);
        if (r.player_made) paint_mark(PL::kMarkX, PL::kMarkY);
        paint_stars(PL::kValueX, PL::kResultY + PL::kResultStep + 1, g_values.quality);
        ScreenElement& m = screen_el(kProductionModel);
        if (m.frame_count == 0) load_sprite_set(m, rsc::design_model_pics, 0);
        make_picture_element(m);
        place_element(m, PL::kModelX, PL::kModelY, 1, 1);
        // Model numbers are clamped to 0..68 and shifted by one, so frames 1..69 are used.
        set_element_frame(m, std::clamp(r.model, 0, 68) + 1);
        mark_element_dirty(m);
        // An empty notice text leaves the notice element showing nothing.
        g_notice_text[0] = 0;
    } else {
        g_production_name_text[0] = g_production_days_text[0] = g_production_cost_text[0] = 0;
        std::snprintf(g_notice_text, sizeof g_notice_text, "No finished design of this class");
    }
    set_text(kProductionDesignName, PL::kValueX, PL::kDesignY, PL::kDesignNameWidth, g_production_name_text,
             any && design_breaks_rules(d) ? kProductionAboveRuleColour : kProductionTextColour);
    set_text(kProductionDays, PL::kValueX, PL::kResultY, 120, g_production_days_text, kProductionTextColour);
    set_text(kProductionCost, PL::kValueX, PL::kResultY + 2 * PL::kResultStep, 120, g_production_cost_text, kProductionTextColour);
    std::snprintf(g_production_quantity_text, sizeof g_production_quantity_text, "%d", g_production_choices.quantity);
    set_text(kProductionQuantity, PL::kQuantityX + 4, PL::kQuantityY + 5, PL::kQuantityWidth - 6, g_production_quantity_text,
             kProductionTextColour);
    set_text(kProductionNotice, PL::kValueX, PL::kDesignY + 22, 200, g_notice_text, kProductionAboveRuleColour);
    // The material is 1..5 here: clamp_production_choices runs at draw and a click sets only 1..5;
    // the gold frame sits 3 pixels outside the chosen square.
    const int32_t m = g_production_choices.material;
    paint_frame(PL::kMaterialX + (m - 1) * PL::kMaterialStep - 3, PL::kMaterialY - 3, PL::kMaterialSize + 6,
                PL::kMaterialSize + 6, kProductionSelectedColour, 2);
    // Page 2's list rows and part picture are hidden so a page switch leaves none of them behind.
    for (int32_t i = kProductionRowName; i < kProductionRowDays + PL::kListRows; ++i) hide_text(i);
    hide_text(kProductionPartPicture);
    // Ordering and the design sheet need a design; the arrows need at least two designs.
    set_hotspots_active(any ? 1 : 0, kProductionOrderZone, kProductionOrderZone);
    set_hotspots_active(0, kProductionCancelZone, kProductionCancelZone);
    set_hotspots_active(g_design_count > 1 ? 1 : 0, kProductionDesignUpZone, kProductionDesignDownZone);
    set_hotspots_active(0, kProductionOrderUpZone, kProductionOrderDownZone);
    // Zones 21..28: plus, minus, the knob and the five materials are always live on page 1.
    set_hotspots_active(1, kProductionPlusZone, kProductionMaterialZone + 4);
    set_hotspots_active(any ? 1 : 0, kProductionDesignSheetZone, kProductionDesignSheetZone);
    set_hotspots_active(0, kProductionPartSheetZone, kProductionPartSheetZone);
    show_scrollbar(kProductionDesignScroll, kProductionDesignScrollZone, g_design_count, g_design_row);
    hide_scrollbar(kProductionOrderScroll, kProductionOrderScrollZone);
    plat::trace("production", "page 1 class %d design %d days %d quality %d cost %d material %d knob %d quantity %d",
                production_design_class(), d, any ? g_values.days : 0, any ? g_values.quality : 0, any ? g_values.cost : 0,
                g_production_choices.material, g_production_choices.resource, g_production_choices.quantity);
}

// The picture of the selected order's part (none without an order).
void show_order_picture(int32_t part) {
    // The sprite set is loaded once and kept.
    ScreenElement& picture = screen_el(kProductionPartPicture);
    if (picture.frame_count == 0) load_sprite_set(picture, rsc::part_icons, 0);
    make_picture_element(picture);
    place_element(picture, PL::kOrderPictureX, PL::kOrderPictureY, 0, 1);
    // An id outside 1..kPartSlots-1 uses record 0's icon.
    set_part_icon_frame(picture, g_parts[part >= 1 && part < kPartSlots ? part : 0]);
    mark_element_dirty(picture);
}

void show_order_list() {
    for (int32_t r = 0; r < PL::kListRows; ++r) {
        const int32_t row = g_order_top + r;
        const int32_t y = PL::kListY + r * PL::kListRowHeight;
        // Rows past the end of the list are hidden rather than left showing old text.
        if (row >= g_order_count) {
            hide_text(kProductionRowName + r);
            hide_text(kProductionRowDays + r);
            continue;
        }
        const int32_t part = g_orders_of_class[row];
        const PartRecord& p = g_parts[part];
        // The highlight is painted before the row's text and stars so they lie on top of it.
        if (row == g_order_row) paint_rect(PL::kListRowLeft, y - 3, PL::kListRowWidth, PL::kListRowHeight - 2, kRowHighlight);
        // The name is cut to 27 characters before fitting.
        std::snprintf(g_row_names[r], sizeof g_row_names[r], "%.27s", p.name);
        fit_numbered_name(g_row_names[r], PL::kListNameWidth, g_font_d_widths);
        format_days(g_row_days[r], sizeof g_row_days[r], order_days_left(part));
        // The design id is range-checked before indexing g_designs.
        const bool breach = p.design >= 1 && p.design < kDesignSlots && design_breaks_rules(p.design);
        set_text(kProductionRowName + r, PL::kListNameX, y + 1, PL::kListNameWidth, g_row_names[r],
                 breach ? kProductionAboveRuleColour : kProductionTextColour);
        set_text(kProductionRowDays + r, PL::kListDaysX, y + 1, 40, g_row_days[r], kProductionTextColour);
        paint_stars(PL::kListQualityX, y, p.quality);
        paint_rect(PL::kProgressX, y + 1, PL::kProgressWidth, PL::kProgressHeight, kBarBack);
        // Progress is in 1/100,000; the 64-bit product avoids overflow. Width 60 and progress
        // 25,000 give 15 pixels.
        const int32_t fill = static_cast<int32_t>(int64_t{order_progress(part)} * PL::kProgressWidth / 100'000);
        // The fill is anchored at the bar's right end: 15 of 60 pixels cover x+45..x+59.
        paint_rect(PL::kProgressX + PL::kProgressWidth - fill, y + 1, fill, PL::kProgressHeight, kBarFill);
    }
    if (g_order_count == 0) std::snprintf(g_notice_text, sizeof g_notice_text, "No orders of this class");
    else g_notice_text[0] = 0;
    // On page 2 the notice sits at the list's top, where the first row would be.
    set_text(kProductionNotice, PL::kListNameX, PL::kListY, 200, g_notice_text, kProductionTextColour);
    // Page 1's values and model are hidden on page 2.
    for (int32_t e : {kProductionDesignName, kProductionDays, kProductionCost, kProductionQuantity, kProductionModel})
        hide_text(e);
    show_order_picture(selected_order());
    if (selected_order() != 0 && g_parts[selected_order()].player_order) paint_mark(PL::kOrderMarkX, PL::kOrderMarkY);
    set_hotspots_active(0, kProductionOrderZone, kProductionOrderZone);
    // Cancel and the part sheet need an order; the list arrows need at least two.
    set_hotspots_active(g_order_count > 0 ? 1 : 0, kProductionCancelZone, kProductionCancelZone);
    set_hotspots_active(0, kProductionDesignUpZone, kProductionDesignDownZone);
    set_hotspots_active(g_order_count > 1 ? 1 : 0, kProductionOrderUpZone, kProductionOrderDownZone);
    set_hotspots_active(0, kProductionPlusZone, kProductionMaterialZone + 4);
    set_hotspots_active(0, kProductionDesignSheetZone, kProductionDesignSheetZone);
    set_hotspots_active(g_order_count > 0 ? 1 : 0, kProductionPartSheetZone, kProductionPartSheetZone);
    show_scrollbar(kProductionOrderScroll, kProductionOrderScrollZone, g_order_count, g_order_row);
    hide_scrollbar(kProductionDesignScroll, kProductionDesignScrollZone);
    plat::trace("production", "page 2 class %d orders %d row %d part %d picture %d", production_design_class(), g_order_count,
                g_order_row, selected_order(), screen_el(kProductionPartPicture).frame);
}

// The controls of the page shown show and take presses, the other page's
// are hidden; the page's tab is latched.
void show_page_controls() {
    // Only controls tied to one page are switched; the tabs, leave buttons and material click
    // areas stay visible on both.
    const bool first = page() == 1;
    for (int32_t id : {kProductionOrderZone, kProductionDesignUpZone, kProductionDesignDownZone, kProductionPlusZone,
                       kProductionMinusZone, kProductionKnobZone, kProductionDesignSheetZone})
        screen_el(kProductionClick + id).hidden = first ? 0 : kHiddenNoMessages;
    for (int32_t id : {kProductionCancelZone, kProductionOrderUpZone, kProductionOrderDownZone, kProductionPartSheetZone})
        screen_el(kProductionClick + id).hidden = first ? kHiddenNoMessages : 0;
    // Parameter 1 of a select button is its latch: the tab of the page shown is held down.
    param_of(control(kProductionPage1Zone), 1) = first ? 1 : 0;
    param_of(control(kProductionPage2Zone), 1) = first ? 0 : 1;
}

// Everything the page shows, painted again over the clean picture.
void show_production_page() {
    // The order matters: the clean picture must go back before anything is painted, since painting
    // writes straight into the buffers and would otherwise pile up over the last repaint.
    show_page_controls();
    restore_picture();
    show_class_areas();
    std::snprintf(g_production_class_text, sizeof g_production_class_text, "%s", kProductionClassNames[production_design_class()]);
    set_text(kProductionClassName, PL::kLabelX, PL::kClassNameY, 200, g_production_class_text, kProductionTitleColour);
    if (page() == 1) show_new_order_page();
    else show_order_list();
    show_totals();
    show_engineer();
    // Every element is marked dirty because the restore wiped what they had drawn.
    for (int32_t i = 1; i <= kProductionElementCount; ++i) mark_element_dirty(screen_el(i));
    mark_location_elements_dirty(g_global_element_count);
}

void load_page_picture() {
    // Each page has its own background picture.
    const uint32_t picture = page() == 1 ? rsc::e14_picture : rsc::production_page2_picture;
    load_picture(g_work_buffer, kMainResourceFile, picture);
    // The copy is what restore_picture paints back before each repaint.
    g_production_clean.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    save_screen_background();
}

// A new class starts at the top of both lists.
void choose_class(int32_t c) {
    g_design_draft.design_class = c;
    g_design_row = 0;
    g_order_row = 0;
    g_order_top = 0;
    production_rebuild_lists();
}

// The resources' knob reports in every frame of its drag: where it stands
// is the resource position.
void follow_knob() {
    // The knob's x is clamped into 392..467, the range clamp_production_choices keeps.
    const int32_t x = std::clamp(control(kProductionKnobZone).x, kResourceKnobLeft, kResourceKnobRight);
    // The knob reports in every frame of a drag; repainting only on a change avoids a full repaint
    // per frame.
    if (x == g_production_choices.resource) return;
    g_production_choices.resource = x;
    show_production_page();
}

// A day that passed inside the screen (the date's buttons, a calendar
// event) finished orders and put new ones on the lines: everything is
// shown again, and the machine stops when no order is left.
void production_follow_the_date() {
    // Compares the whole date record; runs after every frame, so an unchanged date must cost
    // nothing.
    if (std::memcmp(&g_built_on, &g_date, sizeof g_date) == 0) return;
    g_built_on = g_date;
    set_element_date(screen_el(kProductionDate), g_date);
    // The factory sound stops once no line holds an order.
    if (!factory_lines_busy()) stop_factory_sound();
    production_rebuild_lists();
    show_production_page();
    plat::trace("production", "date %d.%d.%d", g_date.day, g_date.month, g_date.year);
}

// The data sheet of a design or an order over the screen until the next
// press of either button; that press does nothing else.
void show_sheet_popup(int32_t item, int32_t design) {
    // 0 means no design or order selected, so no sheet opens.
    if (item == 0) return;
    ScreenElement& sheet = screen_el(kProductionSheet);
    place_element(sheet, PL::kSheetPopupX, PL::kSheetPopupY, 1, 0);
    make_datasheet_button(sheet, kInert, nullptr);
    // design is 1 for a design sheet and 0 for a part sheet.
    set_datasheet_item(sheet, item, design);
    open_sheet_popup(sheet);
    plat::trace("production", "data sheet %s %d", design ? "design" : "part", item);
}

void step_production_sheet() {
    // Runs before each frame's input; when the popup reports it closed, the sheet element is made
    // inert again.
    if (step_sheet_popup()) make_click_area(screen_el(kProductionSheet), kInert);
}

}  // namespace

// The picture argument is not used; the page picture is chosen by page().
void draw_production_screen(uint32_t /*picture*/, int32_t elements) {
    // Must come first: the knob placement and material frame below read these choices.
    clamp_production_choices();
    g_engineer = find_team_engineer(g_current_team, kProductionDevelopmentEngineerJob);
    // Set to today so the first after-frame check does not repaint at once.
    g_built_on = g_date;
    g_design_row = g_order_row = g_order_top = 0;
    production_rebuild_lists();
    // Every hotspot starts off; only the zones set below are switched on.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    // Inert until given a role here; unset elements stay that way.
    for (int32_t i = 1; i <= elements; ++i) make_click_area(screen_el(i), kInert);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);   // the date's
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // A present-only element over the top 436 rows.
    make_present_only_element(screen_el(kProductionPaint), 0, 0, kScreenWidth, 436);

    struct Spot {
        int32_t id, x, y, w, h;
    };
    const Spot spots[] = {
        {kProductionOrderZone, PL::kOrderX, PL::kOrderY, PL::kOrderWidth, PL::kOrderHeight},
        {kProductionCancelZone, PL::kCancelX, PL::kCancelY, PL::kOrderWidth, PL::kOrderHeight},
        {kProductionLeaveZone, PL::kLeaveX, PL::kTabY, PL::kLeaveWidth, PL::kTabHeight},
        {kProductionLeave2Zone, PL::kLeave2X, PL::kLeave2Y, PL::kLeave2Width, PL::kLeave2Height},
        {kProductionDesignUpZone, PL::kArrowX, PL::kArrowUpY, PL::kArrowWidth, PL::kArrowHeight},
        {kProductionDesignDownZone, PL::kArrowX, PL::kArrowDownY, PL::kArrowWidth, PL::kArrowHeight},
        {kProductionOrderUpZone, PL::kListArrowX, PL::kListUpY, PL::kArrowWidth, PL::kArrowHeight},
        {kProductionOrderDownZone, PL::kListArrowX, PL::kListDownY, PL::kArrowWidth, PL::kArrowHeight},
        {kProductionPlusZone, PL::kPlusX, PL::kQuantityY, PL::kSmallButton, PL::kSmallButton},
        {kProductionMinusZone, PL::kMinusX, PL::kQuantityY, PL::kSmallButton, PL::kSmallButton},
        {kProductionPage1Zone, PL::kTab1X, PL::kTabY, PL::kTabWidth, PL::kTabHeight},
        {kProductionPage2Zone, PL::kTab2X, PL::kTabY, PL::kTabWidth, PL::kTabHeight},
        {kProductionDesignSheetZone, PL::kDesignSheetX, PL::kDesignSheetY, PL::kSheetButtonWidth, PL::kSheetButtonHeight},
        {kProductionPartSheetZone, PL::kPartSheetX, PL::kPartSheetY, PL::kSheetButtonWidth, PL::kSheetButtonHeight},
    };
    // Each rect is converted from x, y, width and height to inclusive corners.
    for (const Spot& s : spots) set_hotspot_rect(s.id, "production", s.x, s.y, s.x + s.w - 1, s.y + s.h - 1, 1);
    // Five material squares, kMaterialStep apart on one row.
    for (int32_t m = 0; m < 5; ++m) {
        const int32_t x = PL::kMaterialX + m * PL::kMaterialStep;
        set_hotspot_rect(kProductionMaterialZone + m, "production material", x, PL::kMaterialY, x + PL::kMaterialSize - 1,
                         PL::kMaterialY + PL::kMaterialSize - 1, 1);
    }
    // The car's class areas and the material symbols are click areas; the
    // buttons push buttons, the arrows and the quantity's steps press
    // buttons, the page tabs select buttons (the page shown latched), the
    // knob a slider.
    for (int32_t id = kProductionFirstClassZone; id < kProductionOrderZone; ++id)
        make_click_area(screen_el(kProductionClick + id), id);
    for (int32_t id = kProductionMaterialZone; id < kProductionMaterialZone + 5; ++id)
        make_click_area(screen_el(kProductionClick + id), id);
    enum class Kind { push, press, select };
    const struct {
        int32_t id;
        uint32_t sprites;
        int32_t x, y;
        Kind kind;
    } controls[] = {
        {kProductionOrderZone, rsc::production_order_btn, PL::kOrderX, PL::kOrderY, Kind::push},
        {kProductionCancelZone, rsc::production_cancel_btn, PL::kCancelX, PL::kCancelY, Kind::push},
        {kProductionLeaveZone, rsc::production_leave_btn, PL::kLeaveX, PL::kTabY, Kind::push},
        {kProductionLeave2Zone, rsc::production_back_btn, PL::kLeave2X, PL::kLeave2Y, Kind::push},
        {kProductionDesignUpZone, rsc::production_arrow_up, PL::kArrowX, PL::kArrowUpY, Kind::press},
        {kProductionDesignDownZone, rsc::production_arrow_down, PL::kArrowX, PL::kArrowDownY, Kind::press},
        {kProductionOrderUpZone, rsc::production_arrow_up, PL::kListArrowX, PL::kListUpY, Kind::press},
        {kProductionOrderDownZone, rsc::production_arrow_down, PL::kListArrowX, PL::kListDownY, Kind::press},
        {kProductionPlusZone, rsc::production_plus_btn, PL::kPlusX, PL::kQuantityY, Kind::press},
        {kProductionMinusZone, rsc::production_minus_btn, PL::kMinusX, PL::kQuantityY, Kind::press},
        {kProductionPage1Zone, rsc::production_tab_new, PL::kTab1X, PL::kTabY, Kind::select},
        {kProductionPage2Zone, rsc::production_tab_orders, PL::kTab2X, PL::kTabY, Kind::select},
        {kProductionDesignSheetZone, rsc::production_sheet_btn, PL::kDesignSheetX, PL::kDesignSheetY, Kind::push},
        {kProductionPartSheetZone, rsc::production_sheet_btn, PL::kPartSheetX, PL::kPartSheetY, Kind::push},
    };
    // Each control's sprite set is loaded and placed at its zone's top-left corner.
    for (const auto& c : controls) {
        ScreenElement& e = screen_el(kProductionClick + c.id);
        load_sprite_set(e, c.sprites, 0);
        place_element(e, c.x, c.y, 1, 1);
        if (c.kind == Kind::push) make_push_button(e, c.id);
        else if (c.kind == Kind::press) make_press_button(e, c.id);
        else make_select_button(e, c.id, 0);
    }
    // The knob starts at the stored resource x and slides between 392 and 467.
    ScreenElement& knob = control(kProductionKnobZone);
    load_sprite_set(knob, rsc::production_knob, 0);
    place_element(knob, g_production_choices.resource, PL::kResourceY, 1, 1);
    make_horizontal_slider(knob, kProductionKnobZone, kResourceKnobLeft, kResourceKnobRight);
    // The hotspot is set at the knob's starting place.
    set_hotspot_rect(kProductionKnobZone, "production knob", g_production_choices.resource, PL::kResourceY,
                     g_production_choices.resource + PL::kKnobWidth - 1, PL::kResourceY + PL::kKnobHeight - 1, 1);
    // The two lists' scroll bars: their thumbs are their zones.
    for (auto [element, id, sprites, x, y] :
         {std::tuple{kProductionDesignScroll, kProductionDesignScrollZone, rsc::production_design_scroll, PL::kDesignScrollX,
                     PL::kDesignScrollY},
          std::tuple{kProductionOrderScroll, kProductionOrderScrollZone, rsc::production_order_scroll, PL::kOrderScrollX,
                     PL::kOrderScrollY}}) {
        ScreenElement& bar = screen_el(element);
        load_sprite_set(bar, sprites, 0);
        place_element(bar, x, y, 1, 0);
        // Each bar reports under its own zone id; the click handler reads its row from parameter
        // 4.
        make_vertical_scrollbar(bar, id, 1);
    }
    ScreenElement& date = screen_el(kProductionDate);
    place_element(date, PL::kDateX, PL::kDateY, 1, 0);
    // The date's day and month buttons report zones 31 and 32, which the click handler sends to
    // production_follow_the_date.
    make_date_advance_text(date, PL::kDateWidth, 8, 6, kProductionDateDayZone, kProductionDateMonthZone);
    set_element_date(date, g_date);
    // Loaded last before the first show, because show_production_page restores from the kept copy.
    load_page_picture();
    show_production_page();
}

// Branches that break fall through to one rebuild and repaint at the end; those that return skip
// it.
void on_production_click(ScreenElement* /*element*/, int32_t id) {
    ProductionChoices& c = g_production_choices;
    if (id >= kProductionFirstClassZone && id < kProductionOrderZone) {
        // The zone id picks its area, and the area gives the class.
        choose_class(PL::kClassAreas[id - kProductionFirstClassZone].design_class);
    } else if (id >= kProductionMaterialZone && id < kProductionMaterialZone + 5) {
        c.material = id - kProductionMaterialZone + 1;
    } else {
        switch (id) {
        case kProductionOrderZone: {
            const int32_t d = production_selected_design();
            if (d == 0) return;
            // The values are recomputed here rather than taken from g_values.
            const OrderValues v = compute_order_values(0, d);
            // check_production_order with silent 0 shows its own message box on refusal; the page
            // is still repainted.
            if (check_production_order(0, d, c.quantity, v.cost) == 0) break;
            const int32_t booked = place_production_order(d, v, c.quantity, 0);
            plat::trace("production", "ordered %d of design %d", booked, d);
            production_rebuild_lists();
            break;
        }
        case kProductionCancelZone: {
            const int32_t part = selected_order();
            // Called even for part 0, which cancels nothing but may still give a free line a
            // waiting order.
            const int32_t refund = cancel_production_order(part);
            plat::trace("production", "cancelled part %d refund %d", part, refund);
            // The removed row may have been the last, so both rows go back to the top.
            g_order_row = 0;
            g_order_top = 0;
            production_rebuild_lists();
            break;
        }
        case kProductionLeaveZone:
        case kProductionLeave2Zone: end_screen(0); return;
        case kProductionDesignUpZone: g_design_row = std::max(0, g_design_row - 1); break;
        case kProductionDesignDownZone:
            g_design_row = std::min(std::max(0, g_design_count - 1), g_design_row + 1);
            break;
        case kProductionOrderUpZone: g_order_row = std::max(0, g_order_row - 1); break;
        case kProductionOrderDownZone: g_order_row = std::min(std::max(0, g_order_count - 1), g_order_row + 1); break;
        case kProductionDesignScrollZone:
            // Parameter 4 of a scroll bar is the row its thumb stands at, clamped into the list.
            g_design_row = std::clamp(param_of(screen_el(kProductionDesignScroll), 4), 0, std::max(0, g_design_count - 1));
            break;
        case kProductionOrderScrollZone:
            g_order_row = std::clamp(param_of(screen_el(kProductionOrderScroll), 4), 0, std::max(0, g_order_count - 1));
            break;
        // Plus and minus keep the quantity in 1..9.
        case kProductionPlusZone: c.quantity = std::min(kMaxOrderQuantity, c.quantity + 1); break;
        case kProductionMinusZone: c.quantity = std::max(1, c.quantity - 1); break;
        // follow_knob repaints only when the knob moved.
        case kProductionKnobZone: follow_knob(); return;
        case kProductionDateDayZone:
        case kProductionDateMonthZone: production_follow_the_date(); return;
        case kProductionDesignSheetZone: show_sheet_popup(production_selected_design(), 1); break;
        case kProductionPartSheetZone: show_sheet_popup(selected_order(), 0); break;
        case kProductionPage1Zone:
        case kProductionPage2Zone:
            // Pressing the tab of the page shown does nothing.
            if (c.page == id - kProductionPage1Zone + 1) return;
            c.page = id - kProductionPage1Zone + 1;
            production_rebuild_lists();
            // The new page's picture is loaded before the repaint restores from it.
            load_page_picture();
            break;
        default: return;
        }
    }
    // Runs once more for branches that changed only a row or a choice, to clamp rows and windows.
    production_rebuild_lists();
    show_production_page();
}

void close_production_screen() {
    // The three fonts loaded at draw are freed with the screen's element frames.
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
    g_production_clean.clear();
    // Clearing alone keeps the memory; shrink_to_fit gives it back.
    g_production_clean.shrink_to_fit();
}

namespace {

void build_production() {
    g_production_screen_open = 1;
    // A sheet popup left open from before is closed first.
    close_sheet_popup();
    draw_production_screen(rsc::e14_picture, kProductionElementCount);
    press_site_nav_button(kFactoryScreen);
    // Only elements 1..80 are redrawn before the screen is presented.
    redraw_all_dirty_elements(kProductionElementCount);
    present_screen();
    redraw_mouse_cursor();
}

// The right button leaves the factory too.
void leave_production_to_hub() {
    // Sets the next site screen to the hub and raises the active leave flag.
    g_site_screen = kSiteHubScreen;
    *g_active_leave_flag = 1;
}

void close_production() {
    // The palette fades out only when the leave flag is set.
    const bool factory_left = *g_active_leave_flag != 0;
    if (factory_left) fade_out_palette(kScreenFadeStep);
    close_production_screen();
    g_production_screen_open = 0;
    plat::trace("production", "closed left %d", factory_left ? 1 : 0);
}

} // namespace

void run_production_order_screen(uint32_t /*picture*/, int32_t action) {
    // The runner gets the screen's 80 elements and 36 hotspots.
    ScreenRun run = make_site_room_run("production_orders", action, kProductionElementCount, kProductionHotspotCount);
    run.build = build_production;
    // The sheet popup is stepped before each frame's input, and the date checked after each frame.
    run.before_input = step_production_sheet;
    run.after_frame = production_follow_the_date;
    run.right_button = leave_production_to_hub;
    run.close = close_production;
    run_screen(run);
}

// Returns the file's lists, rows, texts, values, date and kept picture to zero.
void reset_production_screen_words() {
    reset_to_zero(g_built_on);
    reset_to_zero(g_production_class_text);
    reset_to_zero(g_production_clean);
    reset_to_zero(g_production_cost_text);
    reset_to_zero(g_production_days_text);
    reset_to_zero(g_design_count);
    reset_to_zero(g_design_row);
    reset_to_zero(g_designs_of_class);
    reset_to_zero(g_engineer);
    reset_to_zero(g_engineer_text);
    reset_to_zero(g_engineer_text_2);
    reset_to_zero(g_production_name_text);
    reset_to_zero(g_notice_text);
    reset_to_zero(g_order_count);
    reset_to_zero(g_order_row);
    reset_to_zero(g_order_top);
    reset_to_zero(g_orders_of_class);
    reset_to_zero(g_production_quantity_text);
    reset_to_zero(g_row_days);
    reset_to_zero(g_row_names);
    reset_to_zero(g_total_cost_text);
    reset_to_zero(g_total_days_text);
    reset_to_zero(g_total_orders_text);
    reset_to_zero(g_values);
}
