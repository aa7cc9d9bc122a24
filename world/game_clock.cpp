#include "world/game_clock.h"

#include "engine/screen_loop_words.h"
#include "engine/fades.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "platform/trace.h"
#include "world/ledger.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/clock_steps.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/status_lights.h"

namespace {

struct ClockWords {
    int32_t overdue_mode = 0;
    int32_t world_turn = 1;
    int32_t discard_due_events = 0;
    int32_t weekend_clock_hold = 0;
    int32_t career_over = 0;
    int32_t skip_monthly_finance = 0;
};
ClockWords g_clock_words;

} // namespace

int32_t& g_overdue_mode = g_clock_words.overdue_mode;
int32_t& g_world_turn = g_clock_words.world_turn;
int32_t& g_discard_due_events = g_clock_words.discard_due_events;
int32_t& g_weekend_clock_hold = g_clock_words.weekend_clock_hold;
int32_t& g_career_over = g_clock_words.career_over;
int32_t& g_skip_monthly_finance = g_clock_words.skip_monthly_finance;

bool calendar_head_overdue(const GameDate& date) {
    const int32_t head = calendar_head();
    return head != 0 && g_calendar[head].due.year != kFreeCalendarYear &&
           is_later_date_time(date, g_calendar[head].due);
}

namespace {

constexpr int32_t kTimeOfDayPerHour = 360000;

int32_t running_screen_done() { return g_screen_done != 0; }

// Events the clock has passed, handled with their messages muted. Each turn
// takes the head off (the handler does, or this loop when the handler left
// it), so the loop ends within one pass over the slots.
void handle_overdue_events(const GameDate& date) {
    const int32_t waiting = g_pending_event;
    const int32_t faded_out = g_screen_faded_out;
    g_screen_faded_out = 0;
    for (int guard = 0; guard < kCalendarSlots && calendar_head_overdue(date); ++guard) {
        const int32_t head = calendar_head();
        g_overdue_mode = kOverdueMode;
        g_pending_event = head;
        handle_calendar_event(g_location);
        if (g_pending_event == head) {
            plat::trace("calendar", "overdue event kind %d taken off unhandled in state %d", g_calendar[head].kind,
                        g_game_state);
            remove_calendar_event(head);
        }
        check_global_events();
        g_overdue_mode = 0;
        g_pending_event = 0;
    }
    g_screen_faded_out = faded_out;
    // An event the clock stopped at before stays pending for the screen loop.
    if (waiting > 0 && waiting < kCalendarSlots && g_calendar[waiting].due.year != kFreeCalendarYear)
        g_pending_event = waiting;
}

void run_new_year_block() {
    for (int32_t& counter : g_design_counter) counter = 1;
    run_clock_step(kCloseFinancialYear);
    if (g_world_turn) run_clock_step(kChangeComputerTeamEngines);
    run_clock_step(kPurgeReadFaxes);
}

// Returns false when the career ended in debt: nothing more runs.
bool run_month_block(int32_t month) {
    if (g_world_turn && month == 9) run_clock_step(kRetireOldPeople);
    if (g_world_turn) run_clock_step(kRerollStaffMarketTable);
    if (g_world_turn) run_clock_step(kAgePeopleThisMonth);
    run_clock_step(kUpdateDriversMonthly);
    if (g_world_turn) run_clock_step(kDevelopComputerTeams);
    if (g_world_turn && month == 1) run_clock_step(kRefreshPlayerCarsNewYear);
    run_clock_step(kUpdateEngineersMonthly);
    run_clock_step(kPayMonthlySalaries);
    run_clock_step(kPayMonthlyRunningCosts);
    if (!g_skip_monthly_finance) {
        run_clock_step(kUpdateMonthlyFinances);
        if (g_career_over) return false;
    }
    run_clock_step(kTestInWindTunnelByLeader, 1);
    if (month >= 2 && month <= 11) run_clock_step(kGenerateSponsorOffers, 13);
    return true;
}

void run_day_block(const GameDate& d) {
    run_clock_step(kDesignPartsByLeader);
    run_clock_step(kOrderProductionByLeader);
    run_clock_step(kBuyPartsByLeader, 1);
    run_clock_step(kReturnServicedEngines);
    run_clock_step(kAdvanceWorkQueues);
    // A team away at a race weekend does no contract business.
    if (g_location != kInSession) run_clock_step(kProcessContractsDaily);
    run_clock_step(kCountDownBuildings);
    if (d.month == 2) run_clock_step(kGenerateSponsorOffers, 2);
    if (d.month == 10) run_clock_step(kGenerateSponsorOffers, 10);
    if (d.month == 2 && d.day == 9) run_clock_step(kOfferFreeDriver);
    if (d.month == 1 && d.day == 2) run_clock_step(kWarnIncompleteTeam);
}

void drop_event_ahead(const GameDate& date) {
    const int32_t slot = g_pending_event;
    if (slot <= 0 || slot >= kCalendarSlots) return;
    const CalendarEvent& e = g_calendar[slot];
    if (e.due.year == kFreeCalendarYear || is_later_date_time(e.due, date)) g_pending_event = 0;
}

// The date's next day with the updates of the new year, month and day.
// Returns false when the advance must stop (career over).
bool cross_midnight(GameDate& d) {
    if (d.day + 1 > get_days_in_month(d.month, d)) {
        trace_month_books(d);
        d.day = 1;
        if (d.month >= 12) {
            ++d.year;
            d.month = 1;
            run_new_year_block();
        } else {
            ++d.month;
        }
        if (!run_month_block(d.month)) return false;
    } else {
        ++d.day;
    }
    run_day_block(d);
    return true;
}

} // namespace

namespace {

// The calendar's head when it is due at the date's hour (an event due at
// any hour, on its day), else 0.
int32_t head_due_at(const GameDate& date) {
    const int32_t head = calendar_head();
    if (head == 0) return 0;
    const CalendarEvent& e = g_calendar[head];
    if (e.due.year == kFreeCalendarYear || !is_same_day(e.due, date)) return 0;
    if (e.at_hour == 1 && e.due.hour != date.hour) return 0;
    return head;
}

// Events due at the hour the clock stands at (a second event of the hour
// a step stopped at, one due any hour of the day it stopped on) are taken
// as the next step begins, which then goes on past them: left to the
// probe, each would stop that step an hour on, and a month step would
// seem to do nothing. False when one ends the running screen or stays
// pending. With no screen on show the probe finds them as before.
bool take_events_due_now(const GameDate& date) {
    for (int32_t guard = 0; guard < kCalendarSlots && !g_screen_faded_out; ++guard) {
        const int32_t head = head_due_at(date);
        if (head == 0) return true;
        g_pending_event = head;
        if (g_discard_due_events) {
            remove_calendar_event(head);
            g_pending_event = 0;
            continue;
        }
        const bool done_before = running_screen_done();
        handle_calendar_event(g_location);
        if ((running_screen_done() && !done_before) || g_pending_event != 0) return false;
    }
    return true;
}

} // namespace

int32_t check_due_event(const GameDate& date) {
    const int32_t head = head_due_at(date);
    if (head == 0) return 0;
    const CalendarEvent& e = g_calendar[head];
    g_pending_event = head;
    if (g_discard_due_events) {
        remove_calendar_event(head);
        g_pending_event = 0;
        return 0;
    }
    if (e.handle_now == 0) return 1;   // left for the screen loop
    if (g_screen_faded_out) {
        // No screen to show it on: the next screen loop handles it.
        g_screen_done = 1;
        return 1;
    }
    handle_calendar_event(g_location);
    // An event the handler had to leave pending stops the clock too.
    return running_screen_done() || g_pending_event != 0;
}

void advance_clock_hours(int32_t n, GameDate& date) {
    plat::trace("clock", "+%d hours", n);
    // Whether this advance ends a career: an end an advance before found
    // (another player's, who has left) says nothing of this one.
    g_career_over = 0;
    g_world_turn = players_in_step();
    handle_overdue_events(date);
    if ((g_location == kInSession || g_game_state == kStateRaceWeekend) && g_weekend_clock_hold) return;
    if (g_pending_event != 0 || !take_events_due_now(date)) return;

    int32_t m = 0;
    GameDate probe = date;
    for (int32_t i = 1; i <= n; ++i) {
        add_hours_to_date(1, probe);
        ++m;
        if (check_due_event(probe)) break;
    }

    while (date.hour + m >= 24) {
        if (!cross_midnight(date)) {
            // The career ended: the clock stops short of an event it had
            // found ahead, which is not due now.
            drop_event_ahead(date);
            return;
        }
        m -= 24;
    }
    date.hour += m;
    date.time_of_day = date.hour * kTimeOfDayPerHour;
    update_status_panel();
}

void reset_clock_words() { g_clock_words = ClockWords{}; }
