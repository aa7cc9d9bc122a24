/*
 * Runs the bank in two phases on one set of elements: the hall, with its animations and its
 * counter, leave and desk buttons, and the credit desk, where credits are listed, composed and
 * taken. g_bank_dialog_open picks the phase, and draw_bank repaints that phase's picture,
 * elements, texts and hotspots from scratch. A click on the counter starts g_counter_frame, which
 * step_bank_screen advances each tick while the clerk animates, until the desk opens; the desk
 * button opens it at once. Desk clicks change the composer, the list's top or the date, and then
 * repaint.
 */
#include "office/bank_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_paint.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "office/bank_desk.h"
#include "office/bank_layout.h"
#include "office/balance.h"
#include "office/balance_sheet_screen.h"
#include "office/credit_table.h"
#include "office/office_buttons.h"
#include "office/money_rules.h"
#include "office/office_text.h"
#include "platform/trace.h"
#include "world/credits.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "world/ledger.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "office/screen_opening.h"
#include "engine/state_reset.h"

namespace {

namespace BK = bank_layout;

constexpr int32_t kLabelColour = 29;
constexpr int32_t kValueColour = 62;    // gold
// The composed amount stays within 0..20,000,000 and the period within 1..5 years.
constexpr int32_t kMaxAmount = 20'000'000;
constexpr int32_t kMaxPeriod = 5;
constexpr int32_t kClerkFrames = 4;
constexpr int32_t kClerkTicksPerFrame = 15;
// The walk ends when g_counter_frame reaches 100, 99 steps after the click sets it to 1.
constexpr int32_t kCounterFrames = 100;   // the walk to the counter before the desk opens

// kBankHotspots equals the highest zone id, 19.
enum BankZone : int32_t {
    kBankCounterZone = 1,
    kBankLeaveZone = 2,
    kBankBalanceZone = 5,
    kBankNewCreditZone = 6,
    kBankTakeZone = 7,
    kBankAmountUpZone = 8,
    kBankAmountDownZone = 9,
    kBankPeriodUpZone = 10,
    kBankPeriodDownZone = 11,
    kBankAmountUpLargeZone = 12,
    kBankRowsUpZone = 13,
    kBankRowsDownZone = 14,
    kBankDateDayZone = 15,
    kBankDateMonthZone = 16,
    kBankScrollZone = 17,
    kBankHallLeaveZone = 18,
    kBankDeskZone = 19,
    kBankHotspots = 19,
};
// Each zone's control at 9 + id: a click area, or the push button or
// scroll bar its zone belongs to.
enum BankElement : int32_t {
    kBankTake = 1,
    kBankClass = 2,
    kBankClerk = 3,
    kBankCustomer = 4,
    kBankClock = 5,
    kBankDate = 6,
    kBankQueueBoard = 7,
    kBankPolisher = 8,
    kBankDropped = 9,
    kBankClickFirst = 10,   // the control of id i at 9 + i
    kBankDeskLeave = kBankClickFirst + kBankLeaveZone - 1,
    kBankBalance = kBankClickFirst + kBankBalanceZone - 1,
    kBankNewCredit = kBankClickFirst + kBankNewCreditZone - 1,
    kBankScroll = kBankClickFirst + kBankScrollZone - 1,
    kBankHallLeave = kBankClickFirst + kBankHallLeaveZone - 1,
    kBankHallDesk = kBankClickFirst + kBankDeskZone - 1,
    // The screen's element count, passed to redraw_all_dirty_elements.
    kBankCount = 75,
};
// The hall's push buttons and the desk's.
const OfficeButton kHallButtons[2] = {
    {kBankHallLeave, kBankHallLeaveZone, rsc::bank_hall_leave_button, BK::kHallLeave.x1, BK::kHallLeave.y1},
    {kBankHallDesk, kBankDeskZone, rsc::bank_hall_desk_button, BK::kHallDesk.x1, BK::kHallDesk.y1}};
const OfficeButton kDeskButtons[3] = {
    {kBankDeskLeave, kBankLeaveZone, rsc::bank_desk_leave_button, BK::kDeskLeave.x1, BK::kDeskLeave.y1},
    {kBankBalance, kBankBalanceZone, rsc::bank_desk_balance_button, BK::kDeskBalance.x1, BK::kDeskBalance.y1},
    {kBankNewCredit, kBankNewCreditZone, rsc::bank_new_credit_button, BK::kNewCredit.x1, BK::kNewCredit.y1}};

// The first credit-list entry shown in the three rows, kept within 0..count - 3 by scroll_to.
int32_t g_bank_list_top = 0;
int32_t g_counter_frame = 0;   // frames since the counter was clicked, 0 when not walking
int32_t g_dropped_x = BK::kDroppedLeftMost;   // the dropped thing of this visit: its place and kind
int32_t g_dropped_kind = 1;

void set_bank_hotspot(int32_t id, const BK::Rect& r, int32_t active) {
    set_hotspot_rect(id, "bank", r.x1, r.y1, r.x2, r.y2, active);
}

// Hall zones are active only while the hall shows and no walk to the counter runs, so the counter
// can't be clicked twice. Desk zones are active only while the desk is open.
void lay_out_bank_hotspots() {
    const int32_t desk = g_bank_dialog_open;
    const int32_t hall = desk || g_counter_frame > 0 ? 0 : 1;
    set_hotspots_active(0, 1, kBankHotspots);
    set_bank_hotspot(kBankCounterZone, BK::kCounter, hall);
    set_bank_hotspot(kBankHallLeaveZone, BK::kHallLeave, hall);
    set_bank_hotspot(kBankDeskZone, BK::kHallDesk, hall);
    set_bank_hotspot(kBankLeaveZone, BK::kDeskLeave, desk);
    set_bank_hotspot(kBankBalanceZone, BK::kDeskBalance, desk);
    set_bank_hotspot(kBankNewCreditZone, BK::kNewCredit, desk);
    set_bank_hotspot(kBankAmountUpZone, BK::kAmountUp, desk);
    set_bank_hotspot(kBankAmountDownZone, BK::kAmountDown, desk);
    set_bank_hotspot(kBankPeriodUpZone, BK::kPeriodUp, desk);
    set_bank_hotspot(kBankPeriodDownZone, BK::kPeriodDown, desk);
    set_bank_hotspot(kBankAmountUpLargeZone, BK::kAmountUpLarge, desk);
    set_bank_hotspot(kBankRowsUpZone, BK::kRowsUp, desk);
    set_bank_hotspot(kBankRowsDownZone, BK::kRowsDown, desk);
    // The scroll bar's zone is its thumb's: the bar puts it there as it draws.
    set_date_zones_active(screen_el(kBankDate), desk);
    // The take button only while the bank grants the composed credit.
    const int32_t grantable = desk && g_requested_amount != 0 && g_new_credit_class < kWorstCreditClass ? 1 : 0;
    set_bank_hotspot(kBankTakeZone, BK::kTakeCredit, grantable);
}

void bank_text(int32_t x, int32_t y, const char* s) { draw_office_text(kLabelColour, x, y, s); }
void value(int32_t x, int32_t y, const char* s) { draw_office_text(kValueColour, x, y, s); }
// The int64 figure is saturated to int32 before formatting.
void money(int32_t x, int32_t y, int64_t v) {
    char s[32];
    format_money(s, saturate_to_int32(v));
    value(x, y, s);
}

void draw_bank_totals() {
    char s[32];
    bank_text(BK::kBalanceLabel.x, BK::kBalanceLabel.y, "Balance:");
    money(BK::kMoney.x, BK::kMoney.y,
          current_team_money());
    // %2d pads a one-digit year with a space: a year ending in 07 reads "Expenses  7".
    std::snprintf(s, sizeof s, "%s %2d", "Expenses", g_date.year % 100);
    bank_text(BK::kExpensesLabel.x, BK::kExpensesLabel.y, s);
    money(BK::kExpenses.x, BK::kExpenses.y, g_year_expenses);
    std::snprintf(s, sizeof s, "%s %2d", "Takings", g_date.year % 100);
    bank_text(BK::kTakingsLabel.x, BK::kTakingsLabel.y, s);
    money(BK::kTakings.x, BK::kTakings.y, g_year_income);
}

// The three credit rows from the list's top, the scroll bar and the totals.
void draw_credit_rows() {
    for (int32_t h = 0; h < 5; ++h) bank_text(BK::kListHeadX[h], BK::kListHeadY, BK::kListHeads[h]);
    // Three rows sit at 27-pixel steps from y 166. A list index past kCreditListSize, a slot
    // outside 1..kMaxCredits, or a slot without a positive amount leaves its row empty.
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t at = g_bank_list_top + k;
        const int32_t slot = at < kCreditListSize ? g_credit_list[at] : 0;
        if (slot < 1 || slot > kMaxCredits || g_credits[slot].amount <= 0) continue;
        const CreditRecord& c = g_credits[slot];
        const int32_t y = BK::kRowY0 + BK::kRowStep * k;
        const int64_t fields[5] = {c.amount, credit_row_remaining(slot), c.months_left, c.interest,
                                   credit_row_charge(slot)};
        for (int32_t f = 0; f < 5; ++f) money(BK::kRowFieldX[f], y, fields[f]);
        bank_text(BK::kMonthsLabel.x, y, "Months");
    }
    // The thumb's offset is the list's top: a pixel a hidden row.
    set_scrollbar_position(screen_el(kBankScroll), g_credit_count, g_bank_list_top);
    bank_text(BK::kRemainingLabel.x, BK::kRemainingLabel.y, "Remaining credit");
    money(BK::kRemaining.x, BK::kRemaining.y, g_remaining_credit);
    bank_text(BK::kChargesLabel.x, BK::kChargesLabel.y, "Monthly charges");
    money(BK::kCharges.x, BK::kCharges.y, g_monthly_charges);
}

void draw_new_credit_fields() {
    char s[32];
    bank_text(BK::kAmountLabel.x, BK::kAmountLabel.y, "Credit balance");
    money(BK::kAmount.x, BK::kAmount.y, g_requested_amount);
    bank_text(BK::kPeriodLabel.x, BK::kPeriodLabel.y, "Period");
    std::snprintf(s, sizeof s, "%d", g_requested_period);
    value(BK::kPeriod.x, BK::kPeriod.y, s);
    bank_text(BK::kYearsLabel.x, BK::kYearsLabel.y, "Years");
    bank_text(BK::kInterestLabel.x, BK::kInterestLabel.y, "Interest");
    std::snprintf(s, sizeof s, "%d %%", g_new_credit_interest);
    value(BK::kInterest.x, BK::kInterest.y, s);
    bank_text(BK::kMonthlyLabel.x, BK::kMonthlyLabel.y, "Monthly");
    // The charge is shown in whole units, charge / 1000, as credit_row_charge does for the rows.
    money(BK::kMonthly.x, BK::kMonthly.y, g_new_credit_charge / 1000);
}

void show_bank_image(int32_t element, int32_t x, int32_t y, int32_t frame) {
    make_static_image(screen_el(element));
    place_element(screen_el(element), x, y, frame, 1);
}

// The class picture and the take button follow the composed credit's terms.
void show_new_credit_terms() {
    compute_new_credit_terms();
    // The class picture's frame is the new credit's class clamped to 1..5.
    show_bank_image(kBankClass, BK::kClassPicture.x, BK::kClassPicture.y, std::clamp(g_new_credit_class, 1, 5));
    ScreenElement& take = screen_el(kBankTake);
    // A grantable credit makes the take element a push button in zone 7; otherwise it is a still
    // image of frame 3.
    if (g_requested_amount != 0 && g_new_credit_class < kWorstCreditClass) {
        place_element(take, BK::kTakeCredit.x1, BK::kTakeCredit.y1, 1, 1);
        make_push_button(take, kBankTakeZone);
    } else {
        show_bank_image(kBankTake, BK::kTakeCredit.x1, BK::kTakeCredit.y1, 3);
    }
}

// Hiding remakes the element as an inert click area; the other phase remakes it from scratch when
// it shows.
void hide_bank_element(int32_t element) { make_click_area(screen_el(element), kInert); }

// Made once with the screen; a phase shows its own and hides the other's.
template <size_t N>
void show_bank_controls(const OfficeButton (&buttons)[N], bool shown) {
    // Buttons are never remade here: hidden ones get kHiddenNoMessages, and shown ones are
    // unhidden and marked for redraw.
    for (const OfficeButton& b : buttons) {
        ScreenElement& e = screen_el(b.element);
        e.hidden = shown ? 0 : kHiddenNoMessages;
        if (shown) mark_element_dirty(e);
    }
}

void show_hall_elements() {
    // The clerk changes frames while he serves: each is drawn on the hall
    // as it is, not stamped into it (a raised stamp would stay when he
    // hands the form over).
    ScreenElement& clerk = screen_el(kBankClerk);
    // The clerk starts on frame 1 and is flagged to be drawn.
    make_frame_display(clerk, BK::kClerk.x, BK::kClerk.y, clerk.width, clerk.height, 0, 0);
    clerk.frame = 1;
    clerk.dirty = 1;
    ScreenElement& customer = screen_el(kBankCustomer);
    place_element(customer, BK::kCustomer.x, BK::kCustomer.y, 1, 1);
    // The customer shows one of his 3 frames at random.
    make_random_animation(customer, 3, 40);
    // The hall's loops of 12 frames: the clock, the queue's board, the polisher.
    const struct {
        int32_t element;
        BK::Point at;
        int32_t ticks_a_frame;
    } loops[] = {{kBankClock, BK::kClock, 25}, {kBankQueueBoard, BK::kQueueBoard, 90}, {kBankPolisher, BK::kPolisher, 3}};
    // Each loop runs 12 frames: the clock changes every 25 ticks, the board every 90 and the
    // polisher every 3.
    for (const auto& l : loops) {
        place_element(screen_el(l.element), l.at.x, l.at.y, 1, 1);
        make_animation(screen_el(l.element), 12, l.ticks_a_frame);
    }
    ScreenElement& dropped = screen_el(kBankDropped);
    make_static_image(dropped);
    // The dropped thing keeps the place and kind chosen when the screen was built, so repaints
    // within a visit don't move it.
    place_element(dropped, g_dropped_x, BK::kDroppedY, g_dropped_kind, 1);
    hide_bank_element(kBankTake);
    hide_bank_element(kBankClass);
    hide_bank_element(kBankDate);
    show_bank_controls(kHallButtons, true);
    show_bank_controls(kDeskButtons, false);
    // The scroll bar is hidden rather than remade, so its state carries over to the desk.
    screen_el(kBankScroll).hidden = kHiddenNoMessages;
}

// The reverse of show_hall_elements. The hall's six images become inert, and the date is made with
// its day and month zones 15 and 16 and today's date. The class picture and take button follow the
// current terms, and the scroll bar is shown.
void show_desk_elements() {
    hide_bank_element(kBankClerk);
    hide_bank_element(kBankCustomer);
    hide_bank_element(kBankClock);
    hide_bank_element(kBankQueueBoard);
    hide_bank_element(kBankPolisher);
    hide_bank_element(kBankDropped);
    ScreenElement& date = screen_el(kBankDate);
    place_element(date, BK::kDeskDate.x, BK::kDeskDate.y, 1, 1);
    make_date_advance_text(date, BK::kDateWidth, 8, 6, kBankDateDayZone, kBankDateMonthZone);
    set_element_date(date, g_date);
    show_new_credit_terms();
    show_bank_controls(kHallButtons, false);
    show_bank_controls(kDeskButtons, true);
    ScreenElement& scroll = screen_el(kBankScroll);
    scroll.hidden = 0;
    mark_element_dirty(scroll);
}

// Repaints the bank: the hall, or the desk with all its figures.
void draw_bank() {
    if (g_bank_dialog_open) {
        load_picture(g_work_buffer, kMainResourceFile, rsc::bank_request_picture);
        show_desk_elements();
        draw_bank_totals();
        draw_credit_rows();
        draw_new_credit_fields();
    } else {
        load_picture(g_work_buffer, kMainResourceFile, rsc::bank_picture);
        show_hall_elements();
    }
    // The texts are drawn before the background is saved, so element redraws restore them. The
    // hotspots come after the phase's elements are made, because the date zones belong to the date
    // element made just above.
    save_screen_background();
    lay_out_bank_hotspots();
    // Elements 1..9, the images of both phases, are marked for redraw, so each is drawn as just
    // made.
    for (int32_t i = 1; i < kBankClickFirst; ++i) mark_element_dirty(screen_el(i));
    redraw_all_dirty_elements(kBankCount);
    present_screen();
    redraw_mouse_cursor();
}

// Opens the desk, either at the walk's end or from the desk button. The walk stops, the list
// returns to its top and is rebuilt, and the balance and credit class are computed before
// draw_bank, whose show_new_credit_terms then computes the composed terms.
void open_credit_desk() {
    g_bank_dialog_open = 1;
    g_counter_frame = 0;
    g_bank_list_top = 0;
    g_credit_count = list_credits();
    compute_balance(0);
    compute_credit_class();
    plat::trace("bank", "desk: class %d, %d credits, money %d", g_credit_class, g_credit_count,
                current_team_money());
    draw_bank();
}

// While the clerk serves: 4 frames of 15 ticks, then the desk opens.
void step_bank_screen() {
    // Nothing happens unless a walk is running.
    if (g_counter_frame == 0) return;
    ++g_counter_frame;
    ScreenElement& clerk = screen_el(kBankClerk);
    // The count starts at 1: counts 1..14 show frame 1, 15..29 frame 2, 30..44 frame 3, 45..59
    // frame 4, and 60 shows frame 1 again. The clerk is redrawn only when his frame changes.
    const int32_t frame = 1 + (g_counter_frame / kClerkTicksPerFrame) % kClerkFrames;
    if (clerk.frame != frame) {
        clerk.frame = frame;
        clerk.dirty = 1;
    }
    // open_credit_desk sets the count back to 0, which stops further steps.
    if (g_counter_frame >= kCounterFrames) open_credit_desk();
}

// A step that would leave 0..20,000,000 is refused whole rather than clamped: at 19,950,000, a
// step of 100,000 changes nothing. The sum is formed in 64 bits.
void step_amount(int32_t delta) {
    const int64_t next = int64_t{g_requested_amount} + delta;
    if (next < 0 || next > kMaxAmount) return;
    g_requested_amount = static_cast<int32_t>(next);
}

// With 5 credits the top stays within 0..2; with 3 or fewer it is always 0.
void scroll_to(int32_t top) {
    g_bank_list_top = std::clamp(top, 0, std::max(0, g_credit_count - 3));
}

// Each visit starts in the hall, with no walk and the list at its top. Elements 1..9 get their
// sprite sets once here, zone click areas sit at element 9 + id, and both button sets are made now
// and afterwards only shown or hidden.
void build_bank_screen(uint32_t /*picture*/, int32_t element_count) {
    show_busy_cursor();
    g_bank_dialog_open = 0;
    g_counter_frame = 0;
    g_bank_list_top = 0;
    g_credit_count = list_credits();
    load_office_fonts();
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), kInert);
    load_sprite_set(screen_el(kBankTake), rsc::bank_take_button, 0);
    load_sprite_set(screen_el(kBankClass), rsc::bank_class_pictures, 0);
    load_sprite_set(screen_el(kBankClerk), rsc::bank_clerk, 0);
    load_sprite_set(screen_el(kBankCustomer), rsc::bank_customer, 0);
    load_sprite_set(screen_el(kBankClock), rsc::bank_clock, 0);
    load_sprite_set(screen_el(kBankQueueBoard), rsc::bank_queue_board, 0);
    load_sprite_set(screen_el(kBankPolisher), rsc::bank_polisher, 0);
    load_sprite_set(screen_el(kBankDropped), rsc::bank_dropped_things, 0);
    // Each visit finds something else dropped somewhere else.
    g_dropped_x = random_range(BK::kDroppedLeftMost, BK::kDroppedRightMost);
    g_dropped_kind = random_range(1, BK::kDroppedKinds);
    for (int32_t id : {kBankCounterZone, kBankAmountUpZone, kBankAmountDownZone, kBankPeriodUpZone, kBankPeriodDownZone,
                       kBankAmountUpLargeZone, kBankRowsUpZone, kBankRowsDownZone})
        make_click_area(screen_el(kBankClickFirst + id - 1), id);
    make_office_buttons(kHallButtons, 2);
    make_office_buttons(kDeskButtons, 3);
    // The credit rows' bar: made once, so that a repaint keeps a drag going.
    ScreenElement& scroll = screen_el(kBankScroll);
    load_sprite_set(scroll, rsc::bank_scroll_thumb, 0);
    place_element(scroll, BK::kScrollBar.x, BK::kScrollBar.y, 1, 1);
    scroll.hidden = kHiddenNoMessages;
    // The bar answers in zone 17 and spans 3 rows.
    make_vertical_scrollbar(scroll, kBankScrollZone, 3);
    reset_mouse_state();
    draw_bank();
    show_normal_cursor();
    plat::trace("bank", "hall: %d credits", g_credit_count);
}

// Closing leaves the next visit in the hall.
void close_bank_screen(uint32_t /*picture*/) {
    g_bank_dialog_open = 0;
    g_counter_frame = 0;
    close_office_screen();
}

} // namespace

void on_bank_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kBankCounterZone:
        // The counter only starts a walk from the idle hall. The hotspots are laid out again to
        // switch the hall zones off, and the repaint waits for the walk's end.
        if (g_bank_dialog_open || g_counter_frame > 0) return;
        g_counter_frame = 1;
        lay_out_bank_hotspots();
        plat::trace("bank", "counter");
        return;
    case kBankDeskZone:
        // The desk button skips the walk and opens the desk at once.
        if (!g_bank_dialog_open) open_credit_desk();
        return;
    case kBankLeaveZone:
    case kBankHallLeaveZone: g_screen_done = 1; return;
    case kBankBalanceZone:
        // The balance sheet's code depends on where the team is.
        g_next_screen = balance_sheet_screen_code();
        g_screen_done = 1;
        return;
    case kBankNewCreditZone:
        // A new credit resets the composer to 0 over 1 year, and the repaint recomputes its terms.
        g_requested_amount = 0;
        g_requested_period = 1;
        break;
    case kBankTakeZone: {
        const int32_t taken = take_requested_credit();
        plat::trace("bank", "take: %d, %d credits, money %d, ledger 0 %d", taken, g_credit_count,
                    current_team_money(),
                    ledger_amount(LedgerEntry::CreditsTaken));
        // The trace takes the last listed slot as the credit just taken.
        if (taken && g_credit_count > 0) {
            const int32_t slot = g_credit_list[g_credit_count - 1];
            plat::trace("bank", "row: %d %lld %d %d %d", g_credits[slot].amount,
                        static_cast<long long>(credit_row_remaining(slot)), g_credits[slot].months_left,
                        g_credits[slot].interest, credit_row_charge(slot));
        }
        break;
    }
    case kBankAmountUpZone: step_amount(1'000); break;
    case kBankAmountUpLargeZone: step_amount(100'000); break;
    case kBankAmountDownZone:
        // The amount steps down only from a positive value; step_amount would refuse a step below
        // 0 in any case.
        if (g_requested_amount > 0) step_amount(-1'000);
        break;
    case kBankPeriodUpZone:
        if (g_requested_period < kMaxPeriod) ++g_requested_period;
        break;
    case kBankPeriodDownZone:
        if (g_requested_period > 1) --g_requested_period;
        break;
    // scroll_to keeps the top at 0 or above.
    case kBankRowsUpZone: scroll_to(g_bank_list_top - 1); break;
    case kBankRowsDownZone:
        // The list scrolls down only while rows remain below the three shown.
        if (g_bank_list_top + 3 < g_credit_count) scroll_to(g_bank_list_top + 1);
        break;
    // The bar reports the dragged top in its parameter 4, which is clamped here as the arrows'
    // steps are.
    case kBankScrollZone: scroll_to(param_of(screen_el(kBankScroll), 4)); break;
    case kBankDateDayZone:
    case kBankDateMonthZone:
        // After a date change, the list, balance, class and terms are rebuilt before the repaint.
        g_credit_count = list_credits();
        compute_balance(0);
        refresh_bank_after_date_change();
        break;
    // Unknown ids return without a repaint.
    default: return;
    }
    if (id == kBankRowsUpZone || id == kBankRowsDownZone || id == kBankScrollZone)
        plat::trace("bank", "rows from %d", g_bank_list_top);
    // Desk changes repaint here; the hall is not repainted from this point.
    if (g_bank_dialog_open) draw_bank();
}

int32_t run_bank_screen(uint32_t picture, int32_t code) {
    // The plan is built once, on the first run, and reused after that; run_bank_hub_screen gets
    // the phase flag by address.
    static const HubScreenPlan plan = make_hub_screen_plan(HubScreen::bank, build_bank_screen, close_bank_screen,
                                                           step_bank_screen);
    plat::trace("screen", "%d bank 0x%X", code, picture);
    return run_bank_hub_screen(plan, picture, code, &g_bank_dialog_open);
}

void install_bank_screen() {
    install_screen_runner(HubScreen::bank, run_bank_screen);
    install_screen_click(HubScreen::bank, on_bank_click);
}

void reset_bank_screen_words() {
    reset_to_zero(g_counter_frame);
    g_dropped_x = BK::kDroppedLeftMost;
    g_dropped_kind = 1;
    reset_to_zero(g_bank_list_top);
}
