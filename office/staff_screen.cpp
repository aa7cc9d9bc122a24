/*
 * Builds, draws and answers the staff screen, where the player views one section's five grades and
 * sets a wage, a premium and a hire or dismiss count for the selected grade. The build creates the
 * repeat, push, row-select and tab caption buttons and the date element. It then selects grade 5,
 * which loads the offer and applicants from staff_market, lays out the hotspots and draws the
 * board. Each handled click changes staff_market's state and then repaints the whole board. The
 * repaint paints the picture and every figure into the work buffer, saves that as the background
 * and redraws the controls over it.
 */
#include "office/staff_screen.h"

#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "office/balance_sheet_screen.h"
#include "office/board_drawing.h"
#include "office/office_buttons.h"
#include "office/office_text.h"
#include "office/screen_opening.h"
#include "office/staff_layout.h"
#include "office/staff_market.h"
#include "office/staff_sections.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "world/world_updates.h"

namespace {

namespace ST = staff_layout;

constexpr int32_t kStaffInk = 3;
constexpr int32_t kStaffLabelInk = 34;
constexpr int32_t kInBandInk = 86;      // green: the section is in its optimum
constexpr int32_t kOutOfBandInk = 73;   // red: under- or overstaffed
constexpr int32_t kSupplyColour = 38, kApplicantColour = 92, kCountColour = 57;
// A wage loaded as a multiple of 100 keeps its hundreds on the 1,000 steps until the floor at 0
// cuts them off.
constexpr int32_t kWageStep = 1'000, kPremiumStep = 100;

// Hotspot ids. The step zones 14..21 follow staff_layout's kStepButtons in order, so zone 14 + b
// is button b.
enum StaffZone : int32_t {
    kStaffLeaveZone = 1,
    kStaffBalanceZone = 2,
    kStaffMoraleZone = 3,
    kStaffRowFirstZone = 4,   // 4..8: grades 5..1
    kStaffTabFirstZone = 9,   // 9..13: sections 1..5
    kStaffWageUpZone = 14,
    kStaffWageDownZone = 15,
    kStaffPremiumUpZone = 16,
    kStaffPremiumDownZone = 17,
    kStaffHireUpZone = 18,
    kStaffHireDownZone = 19,
    kStaffDismissUpZone = 20,
    kStaffDismissDownZone = 21,
    kStaffReloadZone = 22,
    kStaffConfirmZone = 23,
    kStaffDateDayZone = 24,
    kStaffDateMonthZone = 25,
    kStaffHotspots = 25,
};
enum StaffElement : int32_t {
    kStaffDate = 1,
    kStaffStepFirst = 2,   // 2..9: the repeat buttons of ids 14..21
    kStaffSymbols = 11,
    // Leave is element 20, the rows 23..27, the tabs 28..32, reload 41 and confirm 42. The slots
    // 33..40 that the step zones would give stay unused, because those buttons are elements 2..9.
    kStaffClickFirst = 20,   // the control of id i at 19 + i
    kStaffRowFirst = kStaffClickFirst + kStaffRowFirstZone - 1,   // the grade rows' select buttons
    kStaffTabFirst = kStaffClickFirst + kStaffTabFirstZone - 1,   // the sections' caption buttons
    kStaffLastControl = kStaffClickFirst + kStaffConfirmZone - 1,
};
constexpr const char* kSectionCaptions[5] = {"Design", "Production", "Aerodynamics", "Assembly", "Race"};

// The section is clamped to 1..5 so that a stray value still picks a real section; returns null
// without a current team.
StaffSection* shown_section() {
    if (!has_current_team()) return nullptr;
    return &g_teams[g_current_team].sections[std::clamp(g_staff_section, 1, 5) - 1];
}

void set_staff_hotspot(int32_t id, const ST::Rect& r) { set_hotspot_rect(id, "staff", r.x1, r.y1, r.x2, r.y2, 1); }

// The date's day and month zones 24 and 25 get their rectangles through set_date_zones_active
// rather than here.
void lay_out_staff_hotspots() {
    set_hotspots_active(0, 1, kStaffHotspots);
    set_staff_hotspot(kStaffLeaveZone, ST::kLeave);
    set_staff_hotspot(kStaffBalanceZone, ST::kBalance);
    set_staff_hotspot(kStaffMoraleZone, ST::kMorale);
    for (int32_t k = 0; k < 5; ++k) set_staff_hotspot(kStaffRowFirstZone + k, ST::grade_row(k));
    for (int32_t s = 1; s <= 5; ++s) set_staff_hotspot(kStaffTabFirstZone + s - 1, ST::tab(s));
    for (int32_t b = 0; b < 8; ++b) {
        const ST::Point p = ST::kStepButtons[b];
        // Each step button's hotspot is its 18-pixel square; the wage-up button at (329, 267)
        // covers 329..346 by 267..284.
        set_staff_hotspot(kStaffWageUpZone + b, {p.x, p.y, p.x + ST::kStepButtonSize - 1, p.y + ST::kStepButtonSize - 1});
    }
    set_staff_hotspot(kStaffReloadZone, ST::kReload);
    set_staff_hotspot(kStaffConfirmZone, ST::kConfirm);
    set_date_zones_active(screen_el(kStaffDate), 1);
}

// Stamps grade symbols into the work buffer from element 11's sprite set; the board does not
// redraw that element as a control.
void draw_symbols(int32_t x, int32_t y, int32_t count, bool with_empty) {
    draw_grade_symbols(screen_el(kStaffSymbols), x, y, count, with_empty);
}

// Zero or negative sizes draw nothing, so empty bars and columns are skipped.
void fill(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) {
    if (w > 0 && h > 0) fill_area(g_work_buffer, {x, y, w, h}, static_cast<uint8_t>(colour));
}

// The part of width that value is of whole, truncated and capped at the full width; 250 of 500
// across 100 pixels gives 50. A nonpositive value or whole gives 0.
int32_t bar_width(int64_t value, int64_t whole, int32_t width) {
    if (value <= 0 || whole <= 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(width, value * width / whole));
}

void draw_grade_rows(const StaffSection& section, int32_t head_count) {
    char s[32];
    const int32_t sec = std::clamp(g_staff_section, 1, 5) - 1;
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t grade = 5 - k;
        const ST::Rect r = ST::grade_row(k);
        const int32_t y = r.y1 + ST::kRowTextDy;
        draw_symbols(ST::kGradeSymbolsX, y, grade, true);
        // The market: supply of 500, the chosen grade's applicants over it.
        const int32_t supply = g_staff_market[sec][grade - 1];
        fill(ST::kSupplyBarX, y, bar_width(supply, kStaffSupplyCeiling, ST::kSupplyBarWidth), ST::kBarHeight,
             kSupplyColour);
        // Only the selected grade shows its applicants, as a bar 4 pixels lower and 8 shorter
        // inside the supply bar, on the same scale.
        if (grade == g_staff_grade)
            fill(ST::kSupplyBarX, y + 4,
                 bar_width(g_available_staff[grade - 1], kStaffSupplyCeiling, ST::kSupplyBarWidth), ST::kBarHeight - 8,
                 kApplicantColour);
        std::snprintf(s, sizeof s, "%d", std::max(supply, 0));
        draw_office_text_right(kStaffInk, ST::kSupplyBarX + ST::kSupplyBarWidth - 3, y + 2, s);
        const StaffGrade& g = section.grades[grade - 1];
        draw_office_money_right(kStaffInk, ST::kWageRight, y + 2, g.wage);
        // The count bar is the grade's share of the section's whole head count; a head count of 0
        // gives no bar.
        fill(ST::kCountBarX, y, bar_width(g.count, head_count, ST::kCountBarWidth), ST::kBarHeight, kCountColour);
        std::snprintf(s, sizeof s, "%d", std::max(g.count, 0));
        draw_office_text(kStaffInk, ST::kCountBarX + 3, y + 2, s);
    }
}

void draw_offer() {
    char s[32];
    draw_symbols(ST::kOfferSymbolsX, ST::kOfferSymbolsY, g_staff_grade, false);
    draw_office_money_right(kStaffInk, ST::kOfferWageRight, ST::kOfferY, g_offered_wage);
    draw_office_money_right(kStaffInk, ST::kOfferPremiumRight, ST::kOfferY, g_offered_premium);
    std::snprintf(s, sizeof s, "%d", g_hire_count);
    draw_office_text_right(kStaffInk, ST::kHireRight, ST::kCountsY, s);
    std::snprintf(s, sizeof s, "%d", g_dismiss_count);
    draw_office_text_right(kStaffInk, ST::kDismissRight, ST::kCountsY, s);
}

// Each section's share of the team's whole staff in percent (nearest), as
// a column over the section's letter.
void draw_staff_chart() {
    int32_t counts[5] = {};
    int64_t all = 0;
    for (int32_t s = 1; s <= 5; ++s) all += counts[s - 1] = count_section_staff(s);
    const ST::Rect& c = ST::kChart;
    if (all == 0) {
        draw_office_text(kStaffLabelInk, c.x1 + 4, c.y1 + 12, "No staff.");
        return;
    }
    static constexpr int32_t kColours[5] = {38, 58, 92, 75, 9};
    static constexpr const char* kLetters[5] = {"D", "P", "A", "M", "R"};
    const int32_t height = c.y2 - c.y1 + 1;
    // most starts at 1, so the height division below cannot divide by zero.
    int32_t percents[5] = {}, most = 1;
    for (int32_t s = 0; s < 5; ++s) {
        // Nearest whole percent, with halves rounded up: counts {10, 20, 0, 5, 5} out of 40 give
        // 25, 50, 0, 13 and 13.
        percents[s] = static_cast<int32_t>((counts[s] * 200 + all) / (2 * all));
        most = std::max(most, percents[s]);
    }
    // The largest share fills the chart's height.
    for (int32_t s = 0; s < 5; ++s) {
        const int32_t percent = percents[s];
        const int32_t x = c.x1 + ST::kChartColumnStep * s;
        // With the 23-pixel chart and most = 50, a share of 25 stands 11 pixels high.
        const int32_t h = percent * height / most;
        fill(x, c.y2 + 1 - h, ST::kChartColumnWidth, h, kColours[s]);
        // A one-pixel base line in colour 2 goes over each column's bottom row.
        fill(x, c.y2, ST::kChartColumnWidth, 1, 2);
        char t[8];
        std::snprintf(t, sizeof t, "%d", percent);
        draw_office_text(kStaffLabelInk, x + 1, c.y2 - h - 9, t);
        draw_office_text(kStaffLabelInk, x + 3, ST::kChartLegendY, kLetters[s]);
    }
}

void draw_totals(int32_t head_count) {
    float factor = 1.0f;
    // The result tells whether the section's staffing lies within its optimum band and picks the
    // ink for both totals; the factor it fills in is not used here.
    const int32_t in_band = compute_section_efficiency(g_staff_section, &factor);
    const int32_t ink = in_band ? kInBandInk : kOutOfBandInk;
    const float average = compute_section_average_grade(g_staff_section);
    // The average grade is rounded to the nearest whole number of symbols.
    draw_symbols(ST::kAverageSymbolsX, ST::kAverageSymbolsY, static_cast<int32_t>(average + 0.5f), true);
    draw_office_money_right(ink, ST::kSalariesRight, ST::kTotalsY, sum_section_salaries(g_current_team, g_staff_section));
    char s[16];
    std::snprintf(s, sizeof s, "%d", head_count);
    draw_office_text_right(ink, ST::kHeadCountRight, ST::kTotalsY, s);
}

// The chosen one of a row of latching buttons stays latched, the others
// let go.
void latch_only(int32_t first_element, int32_t count, int32_t chosen) {
    for (int32_t k = 0; k < count; ++k) {
        ScreenElement& e = screen_el(first_element + k);
        // Parameter 1 holds the latch state; marking the element dirty makes the next redraw show
        // it.
        param_of(e, 1) = k == chosen ? 1 : 0;
        mark_element_dirty(e);
    }
}

void draw_staff_board() {
    // The order matters: the picture and all figures go into the work buffer first, and
    // save_screen_background then keeps them as what the controls redraw over.
    load_picture(g_work_buffer, kMainResourceFile, rsc::section_staff_picture);
    const StaffSection* section = shown_section();
    const int32_t head_count = count_section_staff(g_staff_section);
    if (section != nullptr) draw_grade_rows(*section, head_count);
    draw_offer();
    draw_totals(head_count);
    draw_staff_chart();
    save_screen_background();
    set_element_date(screen_el(kStaffDate), g_date);
    for (int32_t i = 1; i <= kStaffLastControl; ++i)
        if (i != kStaffSymbols) mark_element_dirty(screen_el(i));
    // The latch index is the row, not the grade, so grade 5 latches row 0.
    latch_only(kStaffRowFirst, 5, ST::row_of_grade(std::clamp(g_staff_grade, 1, 5)));
    latch_only(kStaffTabFirst, 5, std::clamp(g_staff_section, 1, 5) - 1);
    redraw_all_dirty_elements(kStaffLastControl);
    present_screen();
    redraw_mouse_cursor();
}

void select_grade(int32_t grade) {
    g_staff_grade = std::clamp(grade, 1, 5);
    // The offer is loaded before the applicants are counted, so they are counted at the grade's
    // own rounded wage with both counters at 0.
    load_staff_offer();
    compute_available_staff();
}

int32_t head_count_of_grade() {
    const StaffSection* s = shown_section();
    // The upper bound of the dismiss counter; a negative count gives 0.
    return s ? std::max(s->grades[std::clamp(g_staff_grade, 1, 5) - 1].count, 0) : 0;
}

} // namespace

// The picture argument is ignored; draw_staff_board loads the board's picture.
void draw_section_staff_screen(uint32_t /*picture*/, int32_t element_count) {
    open_office_screen(element_count);
    // Even b gets an up arrow and odd b a down arrow, matching the up/down pairs of zones 14..21.
    for (int32_t b = 0; b < 8; ++b)
        make_office_buttons({{kStaffStepFirst + b, kStaffWageUpZone + b, b % 2 == 0 ? rsc::staff_step_up : rsc::staff_step_down,
                              ST::kStepButtons[b].x, ST::kStepButtons[b].y, OfficeButtonKind::repeat}});
    load_sprite_set(screen_el(kStaffSymbols), rsc::staff_grade_symbols, 0);
    make_click_area(screen_el(kStaffSymbols), kInert);
    // Leave, balance sheet, morale, load again and confirm: push buttons.
    const auto push = [](int32_t zone, uint32_t sprites, const ST::Rect& at) {
        // A push button's element is 19 + zone, placed at the top-left corner of its rectangle.
        return OfficeButton{kStaffClickFirst + zone - 1, zone, sprites, at.x1, at.y1};
    };
    make_office_buttons({push(kStaffLeaveZone, rsc::staff_leave_button, ST::kLeave),
                         push(kStaffBalanceZone, rsc::staff_balance_button, ST::kBalance),
                         push(kStaffMoraleZone, rsc::staff_morale_button, ST::kMorale),
                         push(kStaffReloadZone, rsc::staff_reload_button, ST::kReload),
                         push(kStaffConfirmZone, rsc::staff_confirm_button, ST::kConfirm)});
    // The grade rows: select buttons whose frame is the chosen row's mark;
    // the sections: caption buttons on the chosen tab's picture. One set
    // each, lent to the others.
    load_sprite_set(screen_el(kStaffRowFirst), rsc::staff_row_mark, 0);
    load_sprite_set(screen_el(kStaffTabFirst), rsc::staff_selected_tabs, 0);
    // Row marks sit 2 pixels above and left of their row. Each tab shows frame k + 1 of the shared
    // tab set.
    for (int32_t k = 0; k < 5; ++k) {
        ScreenElement& row = screen_el(kStaffRowFirst + k);
        if (k > 0) share_sprite_set(row, screen_el(kStaffRowFirst));
        const ST::Rect r = ST::grade_row(k);
        place_element(row, r.x1 - 2, r.y1 - 2, 1, 1);
        make_select_button(row, kStaffRowFirstZone + k, 0);
        ScreenElement& tab = screen_el(kStaffTabFirst + k);
        if (k > 0) share_sprite_set(tab, screen_el(kStaffTabFirst));
        const ST::Rect t = ST::tab(k + 1);
        place_element(tab, t.x1, t.y1, k + 1, 1);
        // The caption is centred in the tab's height: tab 1 spans 45..77, so its text top is (45 +
        // 77 - 8) / 2 = 57, across the tab's 82-pixel width.
        make_caption_button(tab, kStaffTabFirstZone + k, 0, kSectionCaptions[k], t.x1, (t.y1 + t.y2 - 8) / 2,
                            t.x2 - t.x1 + 1, kCaptionFontD, 0);
    }
    ScreenElement& date = screen_el(kStaffDate);
    place_element(date, ST::kDateX, ST::kDateY, 1, 1);
    make_date_advance_text(date, ST::kDateWidth, 8, 6, kStaffDateDayZone, kStaffDateMonthZone);
    // The section carries over between visits but is clamped here; the grade restarts at 5 on
    // every opening.
    g_staff_section = std::clamp(g_staff_section, 1, 5);
    select_grade(5);
    lay_out_staff_hotspots();
    reset_mouse_state();
    draw_staff_board();
    show_normal_cursor();
    plat::trace("staff", "open: section %d, %d staff", g_staff_section, count_section_staff(g_staff_section));
}

void close_section_staff_screen(uint32_t /*picture*/) {
    close_office_screen();
}

void on_section_staff_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    // Leaving clicks return before the redraw at the end.
    case kStaffLeaveZone: g_screen_done = 1; return;
    case kStaffBalanceZone:
        g_next_screen = balance_sheet_screen_code();
        g_screen_done = 1;
        return;
    case kStaffMoraleZone:
        g_next_screen = kTeamMoraleScreen;
        g_screen_done = 1;
        return;
    case kStaffWageUpZone:
        // Wage changes recount the applicants because the share depends on the wage; premium
        // changes below do not.
        if (g_offered_wage < kStaffWageLimit) g_offered_wage = std::min(g_offered_wage + kWageStep, kStaffWageLimit);
        compute_available_staff();
        break;
    case kStaffWageDownZone:
        if (g_offered_wage > 0) g_offered_wage = std::max(g_offered_wage - kWageStep, 0);
        compute_available_staff();
        break;
    case kStaffPremiumUpZone:
        if (g_offered_premium < kStaffWageLimit)
            g_offered_premium = std::min(g_offered_premium + kPremiumStep, kStaffWageLimit);
        break;
    case kStaffPremiumDownZone:
        if (g_offered_premium > 0) g_offered_premium = std::max(g_offered_premium - kPremiumStep, 0);
        break;
    case kStaffHireUpZone:
        // Hiring is bounded by the applicants and clears any dismissal, and dismissing does the
        // reverse, so at most one counter is nonzero at confirmation.
        if (g_hire_count < g_available_staff[g_staff_grade - 1]) ++g_hire_count;
        g_dismiss_count = 0;
        break;
    case kStaffHireDownZone:
        if (g_hire_count > 0) --g_hire_count;
        break;
    case kStaffDismissUpZone:
        if (g_dismiss_count < head_count_of_grade()) ++g_dismiss_count;
        g_hire_count = 0;
        break;
    case kStaffDismissDownZone:
        if (g_dismiss_count > 0) --g_dismiss_count;
        break;
    case kStaffReloadZone:
        load_staff_offer();
        compute_available_staff();
        break;
    case kStaffConfirmZone: confirm_staff_offer(); break;
    case kStaffDateDayZone:
    case kStaffDateMonthZone: compute_available_staff(); break;   // a new month may have rerolled the market
    default:
        if (id >= kStaffRowFirstZone && id < kStaffRowFirstZone + 5) {
            // Zone 4 selects grade 5, and zone 8 selects grade 1.
            select_grade(5 - (id - kStaffRowFirstZone));
            break;
        }
        if (id >= kStaffTabFirstZone && id < kStaffTabFirstZone + 5) {
            // A new section keeps the selected grade but reloads that grade's offer and
            // applicants.
            g_staff_section = id - kStaffTabFirstZone + 1;
            select_grade(g_staff_grade);
            break;
        }
        // Unknown ids return without a redraw.
        return;
    }
    if (id >= kStaffHireUpZone && id <= kStaffDismissDownZone)
        plat::trace("staff", "to hire %d, to dismiss %d", g_hire_count, g_dismiss_count);
    // Each handled click repaints the whole board.
    draw_staff_board();
}

int32_t run_section_staff_screen(uint32_t picture, int32_t code) {
    const HubScreenPlan plan = make_hub_screen_plan(HubScreen::section_staff, draw_section_staff_screen,
                                                    close_section_staff_screen, nullptr);
    plat::trace("screen", "%d section staff 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_section_staff_screen() {
    // The runner and the click handler are both registered under HubScreen::section_staff.
    install_screen_runner(HubScreen::section_staff, run_section_staff_screen);
    install_screen_click(HubScreen::section_staff, on_section_staff_click);
}
