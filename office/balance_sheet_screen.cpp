/*
 * Draws the balance sheet screen and answers its clicks. The ledger picture gets the main page's
 * texts, the chosen row's mark and the year's result on the calculator; the detail-page element
 * then draws the chosen row's page beside it. g_page and g_page_top hold the shown page and its
 * scroll, and every click that keeps the screen open ends in draw_sheet, which rebuilds the sheet
 * from make_balance_sheet. draw_balance_page runs while the page element redraws inside draw_sheet
 * and sets g_hidden_above and g_hidden_below, which the scroll clicks later read to decide whether
 * a step is allowed.
 */
#include "office/balance_sheet_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/format.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "office/balance.h"
#include "office/balance_pages.h"
#include "office/bank_layout.h"
#include "office/money_rules.h"
#include "office/office_buttons.h"
#include "office/office_text.h"
#include "platform/trace.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "world/locations.h"
#include "office/screen_opening.h"
#include "engine/state_reset.h"

namespace {

namespace BS = bank_layout;

constexpr int32_t kBalanceSheetInk = 3;           // dark grey on the ledger's paper
constexpr int32_t kFigureInk = 34;    // dark blue
constexpr int32_t kCalculatorInk = 93;   // light green on the calculator's dark display
constexpr int32_t kHeadingInk = 70;   // red
constexpr int32_t kMarkInk = 58;      // gold: the chosen row
constexpr int32_t kBalanceSheetElements = 30;
constexpr int32_t kBalanceSheetHotspots = 30;

// Zone ids double as page ids: 6..8 and the expense rows' ids from expense_page_id reach the
// default branch of on_balance_sheet_click, which opens that page.
enum BalanceZone : int32_t {
    kBalanceCloseZone = 1,
    kBalanceBackZone = 2,
    kBalanceBankZone = 3,
    kBalanceIncomeFirstZone = 6,   // 6..8: the income pages
    kBalancePageUpZone = 27,
    kBalancePageDownZone = 28,
    kBalanceDateDayZone = 29,
    kBalanceDateMonthZone = 30,
};
// The control of id i at 1 + i (a push button or a click area); the page after the last.
enum BalanceElement : int32_t { kBalanceDate = 1, kBalanceClickFirst = 2, kBalancePage = 30 };

int32_t g_page = 0;       // the page id shown, 0 for none
int32_t g_page_top = 0;   // its first visible row
// Set by page_row_y during the page's last draw; the scroll clicks only step when the matching
// flag is 1.
int32_t g_hidden_above = 0;
int32_t g_hidden_below = 0;

void set_balance_sheet_hotspot(int32_t id, const BS::Rect& r, int32_t active) {
    set_hotspot_rect(id, "balance", r.x1, r.y1, r.x2, r.y2, active);
}

// The r-th income row's click box is 21 pixels high from y 97, and its bottom is cut at the rows'
// bottom plus 2: r 0 gives 97..117, and r 2 gives 139..159 cut to 151.
BS::Rect income_row(int32_t r) {
    const int32_t y = BS::kIncomeRows.y1 + BS::kIncomeRowPitch * r;
    return {BS::kIncomeRows.x1, y, BS::kIncomeRows.x2, std::min(y + BS::kIncomeRowPitch - 1, BS::kIncomeRows.y2 + 2)};
}
// An expense row's box runs from one pixel above its text's y to 8 pixels below it: row 0, at y
// 98, gives 97..106.
BS::Rect expense_row(int32_t e) {
    const int32_t y = BS::kExpenseRowY[e];
    return {BS::kExpenseRowsX1, y - 1, BS::kExpenseRowsX2, y + 8};
}

// The expense rows' zone ids come from expense_page_id, so a click on a row yields that row's page
// id directly.
void lay_out_balance_sheet_hotspots() {
    set_hotspots_active(0, 1, kBalanceSheetHotspots);
    set_balance_sheet_hotspot(kBalanceCloseZone, BS::kSheetClose, 1);
    set_balance_sheet_hotspot(kBalanceBackZone, BS::kSheetBack, 1);
    set_balance_sheet_hotspot(kBalanceBankZone, BS::kSheetBank, 1);
    for (int32_t r = 0; r < kIncomeRows; ++r) set_balance_sheet_hotspot(kBalanceIncomeFirstZone + r, income_row(r), 1);
    for (int32_t e = 0; e < kExpenseRows; ++e) set_balance_sheet_hotspot(expense_page_id(e), expense_row(e), 1);
    set_balance_sheet_hotspot(kBalancePageUpZone, BS::kPageUp, 1);
    set_balance_sheet_hotspot(kBalancePageDownZone, BS::kPageDown, 1);
    set_date_zones_active(screen_el(kBalanceDate), 1);
}

// The row's place on the page window from its first row and top, or -1000
// when it lies above or below (which marks the page as scrollable that way).
int32_t page_row_y(int32_t row, int32_t first, int32_t top) {
    // r is the row's place in the window. With first 2, row 1 gives -1 (hidden above), and row 16
    // gives 14, past the last drawn window row 13 (hidden below).
    const int32_t r = row - first;
    if (r < 0) {
        g_hidden_above = 1;
        return -1000;
    }
    if (r > BS::kPageRows) {
        g_hidden_below = 1;
        return -1000;
    }
    return top + BS::kPageRowHeight * r;
}

// Expense rows are found by matching expense_page_id, so an id that no row has gets the empty
// string.
const char* page_title(int32_t id) {
    static const char* const kIncome[3] = {"Bank", "Merchandising", "Prize money"};
    static const char* const kExpense[17] = {"Bank",      "Merchandising", "Buildings", "Management", "Car module",
                                             "Car parts", "Materials",     "Transport", "Tyres",      "Fuel",
                                             "Engines",   "Drivers",       "Engineers", "Mechanics",  "Entry fees",
                                             "Compensation", "Fines"};
    if (id >= kBalanceIncomeFirstZone && id < kBalanceIncomeFirstZone + 3) return kIncome[id - kBalanceIncomeFirstZone];
    for (int32_t e = 0; e < kExpenseRows; ++e)
        if (expense_page_id(e) == id) return kExpense[e];
    return "";
}

// The small gold block left of the chosen row is drawn for rows 24..26 too, although their page
// stays empty.
void mark_chosen_row() {
    if (g_page == 0) return;
    BS::Rect r{};
    if (g_page >= 6 && g_page <= 8) r = income_row(g_page - 6);
    for (int32_t e = 0; e < kExpenseRows; ++e)
        if (expense_page_id(e) == g_page) r = expense_row(e);
    fill_area(g_work_buffer, {r.x1 - 6, r.y1 + 2, 4, 5}, kMarkInk);
}

// The texts, mark and calculator go into the work buffer before save_screen_background, so they
// become the background the elements are redrawn on. The page element then gets g_page as its
// value and g_page_top as parameter 1, and its redraw sets the hidden flags that the trace
// reports.
void draw_sheet() {
    load_picture(g_work_buffer, kMainResourceFile, rsc::balance_sheet_picture);
    const BalanceSheet sheet = make_balance_sheet();
    for (const BalanceText& t : make_balance_main_texts(sheet)) {
        char s[64];
        std::snprintf(s, sizeof s, "%s", t.text.c_str());
        if (t.align == TextAlign::right) {
            draw_office_text_right(kFigureInk, t.x, t.y, s);
        } else {
            // A left-aligned label is cut short of its column's amounts: an income label at x 211
            // keeps 390 - 211 - 60 = 119 pixels, and an expense label at 420 keeps 583 - 420 - 60
            // = 103.
            const int32_t right = t.x < BS::kExpenseLabelX ? BS::kIncomeValueRight : BS::kExpenseValueRight;
            cut_office_text(s, right - t.x - 60);
            draw_office_text(kBalanceSheetInk, t.x, t.y, s);
        }
    }
    mark_chosen_row();
    // The calculator shows the year's result: income less expenses.
    char result[32];
    // The difference is clamped to ±99,999,999 before the int32 cast: income of 150,000,000 with
    // expenses of 20,000,000 shows 99,999,999.
    format_money(result, static_cast<int32_t>(std::clamp<int64_t>(sheet.total_income - sheet.total_expenses, -99'999'999,
                                                                  99'999'999)));
    draw_office_text_right(kCalculatorInk, BS::kCalculatorDisplay.x2 - 4, BS::kCalculatorDisplay.y1 + 7, result);
    save_screen_background();
    ScreenElement& page = screen_el(kBalancePage);
    page.value = g_page;
    param_of(page, 1) = g_page_top;
    mark_element_dirty(page);
    lay_out_balance_sheet_hotspots();
    ScreenElement& date = screen_el(kBalanceDate);
    set_element_date(date, g_date);
    mark_element_dirty(date);
    redraw_all_dirty_elements(kBalanceSheetElements);
    present_screen();
    redraw_mouse_cursor();
    plat::trace("balance", "income %lld expenses %lld result %s page %d top %d%s%s",
                static_cast<long long>(sheet.total_income), static_cast<long long>(sheet.total_expenses), result, g_page,
                g_page_top, g_hidden_above ? " more-above" : "", g_hidden_below ? " more-below" : "");
}

// Every element starts as an inert click area. Ids 6..28 get click areas at element id + 1
// (elements 7..29), zones 1..3 get push buttons at elements 2..4, and element 1 is the date with
// day and month zones 29 and 30. Each opening starts with no page shown.
void build_balance_sheet_screen(uint32_t /*picture*/, int32_t element_count) {
    show_busy_cursor();
    g_page = 0;
    g_page_top = 0;
    g_game_link.status_panel_shown = 0;
    load_office_fonts();
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), kInert);
    for (int32_t id = kBalanceIncomeFirstZone; id <= kBalancePageDownZone; ++id)
        make_click_area(screen_el(kBalanceClickFirst + id - 1), id);
    // Close, back and bank: push buttons.
    make_office_buttons({{kBalanceClickFirst, kBalanceCloseZone, rsc::balance_close_button, BS::kSheetClose.x1, BS::kSheetClose.y1},
                         {kBalanceClickFirst + 1, kBalanceBackZone, rsc::balance_back_button, BS::kSheetBack.x1, BS::kSheetBack.y1},
                         {kBalanceClickFirst + 2, kBalanceBankZone, rsc::balance_bank_button, BS::kSheetBank.x1, BS::kSheetBank.y1}});
    ScreenElement& date = screen_el(kBalanceDate);
    place_element(date, BS::kSheetDate.x, BS::kSheetDate.y, 1, 1);
    make_date_advance_text(date, BS::kDateWidth, 8, 6, kBalanceDateDayZone, kBalanceDateMonthZone);
    // The page's window and its scroll marks beside it.
    make_balance_page(screen_el(kBalancePage), BS::kPageArea.x1, BS::kPageArea.y1, BS::kPageUp.x2 - BS::kPageArea.x1 + 1,
                      BS::kPageArea.y2 - BS::kPageArea.y1 + 1);
    reset_mouse_state();
    draw_sheet();
    show_normal_cursor();
}

void close_balance_sheet_screen(uint32_t /*picture*/) {
    g_page = 0;
    close_office_screen();
}

} // namespace

// With the element at (10, 170), 177 pixels wide (out to the arrows' right edge) and 221 high,
// rows start at left 12 and top 192, amounts end at x 162, and the scroll marks sit at x 169, 18
// wide, at y 211 above and y 350 below.
void draw_balance_page(ScreenElement& e) {
    // The amounts' right edge and the scroll marks, from the page's layout.
    constexpr int32_t kAmountRight = BS::kPageAmountRight - BS::kPageArea.x1;
    constexpr int32_t kHeadingRight = BS::kPageArea.x2 - 1 - BS::kPageArea.x1;
    constexpr int32_t kMarkLeft = BS::kPageUp.x1 - BS::kPageArea.x1, kMarkWidth = 18;
    constexpr int32_t kMarkAbove = BS::kPageUp.y2 + 2 - BS::kPageArea.y1, kMarkBelow = BS::kPageDown.y1 - 4 - BS::kPageArea.y1;
    // The flags are cleared before the page check, so only rows of this draw mark the page as
    // scrollable, and both stay 0 for an id without a page.
    g_hidden_above = g_hidden_below = 0;
    const int32_t id = e.value, first = param_of(e, 1);
    const int32_t left = e.x + 2, top = e.y + 22;
    const int32_t amount_right = e.x + std::min(kAmountRight, e.width - 1);
    auto fits = [&](int32_t y, int32_t h) { return y >= e.y && y + h <= e.y + e.height; };
    if (!balance_page_exists(id)) return;
    char title[48];
    std::snprintf(title, sizeof title, "%s %s", id <= 8 ? "Income:" : "Expenses:", page_title(id));
    cut_office_text(title, e.x + e.width - left);
    if (fits(top - 16, 9)) draw_office_text(kHeadingInk, left, top - 16, title);
    const std::vector<BalancePageRow> rows = make_balance_page(id);
    // A page that exists but has no row above 0 shows "No amounts" in the label column.
    if (rows.empty() && fits(top, 9)) {
        char none[16] = "No amounts";
        cut_office_text(none, amount_right - left - BS::kPageColumn);
        draw_office_text(kBalanceSheetInk, left + BS::kPageColumn, top, none);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t y = page_row_y(static_cast<int32_t>(i), first, top);
        // Rows outside the window are skipped, but page_row_y has already noted on which side they
        // lie.
        if (y == -1000 || !fits(y, 9)) continue;
        const BalancePageRow& row = rows[i];
        char label[64];
        std::snprintf(label, sizeof label, "%s", row.label.c_str());
        const int32_t x = left + BS::kPageColumn * row.column;
        if (row.column == 0) {
            // A heading has no amount: it may run to the page's edge.
            const int32_t room = std::min(e.x + kHeadingRight, e.x + e.width - 1) - x;
            // A person's heading is handed its short name, to fall back on when the full name is
            // too wide for the room.
            if (row.short_name.empty()) cut_office_text(label, room);
            else fit_person_name_or_short(label, sizeof label, row.short_name.c_str(), room, g_font_d_widths);
            draw_office_text(kHeadingInk, x, y, label);
            continue;
        }
        char amount[32];
        format_money(amount, saturate_to_int32(row.amount));
        // An amount wider than the space from the row's x to the amounts' edge drops the whole
        // row, label included.
        if (measure_text_width(amount, g_font_d_widths) > amount_right - x) continue;
        // The label keeps what is left after the amount and a 4-pixel gap.
        cut_office_text(label, amount_right - x - measure_text_width(amount, g_font_d_widths) - 4);
        draw_office_text(kBalanceSheetInk, x, y, label);
        draw_office_text_right(kFigureInk, amount_right, y, amount);
    }
    // The marks say where more rows wait, where the element reaches that far.
    if (kMarkLeft + kMarkWidth > e.width) return;
    // The marks need the element to reach x offset 159 + 18 = 177, which the width given when the
    // screen is built matches exactly.
    if (g_hidden_above && fits(e.y + kMarkAbove, 2))
        fill_area(g_work_buffer, {e.x + kMarkLeft, e.y + kMarkAbove, kMarkWidth, 2}, kMarkInk);
    if (g_hidden_below && fits(e.y + kMarkBelow, 2))
        fill_area(g_work_buffer, {e.x + kMarkLeft, e.y + kMarkBelow, kMarkWidth, 2}, kMarkInk);
}

// Close and back end the screen without a repaint, and bank ends it with the bank as the next
// screen. A scroll zone steps one row only when the last draw hid rows on that side. The date
// zones just repaint. Any other id in 6..26 opens that page from its top, and ids outside that
// range are ignored.
void on_balance_sheet_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kBalanceCloseZone:
    case kBalanceBackZone: g_screen_done = 1; return;
    case kBalanceBankZone:
        g_next_screen = kBankScreen;
        g_screen_done = 1;
        return;
    case kBalancePageUpZone:
        if (!g_hidden_above) return;
        --g_page_top;
        break;
    case kBalancePageDownZone:
        if (!g_hidden_below) return;
        ++g_page_top;
        break;
    case kBalanceDateDayZone:
    case kBalanceDateMonthZone: break;
    default:
        if (id < kFirstBalancePage || id > kLastBalancePage) return;
        g_page = id;
        g_page_top = 0;
        break;
    }
    draw_sheet();
}

// In a session this gives the weekend's code, at the development site the site's code, and
// anywhere else the headquarters' code.
int32_t balance_sheet_screen_code() {
    if (g_location_mode == kInSession) return kWeekendBalanceSheetScreen;
    return g_location_mode == kAtDevelopmentSite ? kSiteBalanceSheetScreen : kHqBalanceSheetScreen;
}

// The plan is made anew on each run, with 30 elements and 30 hotspots and no per-tick step.
int32_t run_balance_sheet_screen(uint32_t picture, int32_t code) {
    HubScreenPlan plan =
        make_hub_screen_plan(HubScreen::balance_sheet, build_balance_sheet_screen, close_balance_sheet_screen, nullptr);
    plan.element_count = kBalanceSheetElements;
    plan.hotspot_count = kBalanceSheetHotspots;
    plat::trace("screen", "%d balance sheet 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_balance_sheet_screen() {
    install_screen_runner(HubScreen::balance_sheet, run_balance_sheet_screen);
    install_screen_click(HubScreen::balance_sheet, on_balance_sheet_click);
    install_display_renderer(DisplayKind::balance_page, draw_balance_page);
}

void reset_balance_sheet_screen_words() {
    reset_to_zero(g_hidden_above);
    reset_to_zero(g_hidden_below);
    reset_to_zero(g_page);
    reset_to_zero(g_page_top);
}
