/*
 * Settles where and when an accepted negotiation becomes a contract with the current team, then
 * writes it into the records. The inputs are `g_negotiation_kind` (1 driver, 0 engineer), the
 * person's index in `g_negotiation_person`, and the offer in `g_negotiation`. `open_negotiation`
 * fills the offer, and `choose_free_seat` and `limit_contract_years` keep the seat and years
 * usable. `plan_driver_booking` and `plan_engineer_booking` decide between now, next season and no
 * vacancy without changing anything, and the `book_` functions repeat that plan before writing. A
 * booking for now briefly puts the person in the team's pending entry, starts the contract, and
 * then restores the pending entry that was there.
 */
#include "office/negotiation_booking.h"

#include <cstdint>
#include <limits>

#include "engine/utilities.h"
#include "office/negotiation_model.h"
#include "world/current_team.h"
#include "world/ledger.h"
#include "world/people.h"
#include "world/players.h"
#include "world/season_end.h"
#include "world/team_engineer.h"
#include "world/team_money.h"
#include "world/world_tables.h"

// Cleared after every booking of a driver for now and by `reset_negotiation_booking`.
int32_t g_replaced_seat = 0;

namespace {

bool valid_driver() { return g_negotiation_person >= 1 && g_negotiation_person <= kDriverCount; }
bool valid_engineer() { return g_negotiation_person >= 1 && g_negotiation_person <= kEngineerCount; }

// Slot s is free for next season: nobody signed into it and its present
// driver (an empty slot counts as 0 months) leaves within a year.
bool free_next_season(const TeamRecord& t, int32_t s) {
    const int32_t d = t.driver_slots[s - 1];
    // An empty slot or an invalid id counts as 0 months left, so such a slot is free unless
    // someone is pending for it.
    const int32_t months = d >= 1 && d <= kDriverCount ? g_drivers[d].contract_months : 0;
    return t.pending_drivers[s - 1] == 0 && months <= 12;
}

// Wraps by one step only: 6 becomes 1 and 0 becomes 5. Values further out pass through unchanged.
int32_t wrap_seat(int32_t s) { return s > 5 ? 1 : s < 1 ? 5 : s; }

// The slot an accepted seat-3 contract lands in: counted, as the team's
// books have always counted it.
int32_t counted_slot(const int32_t* entries) {
    const int32_t seat = static_cast<int32_t>(g_negotiation.seat);
    if (seat == 1 || seat == 2) return seat;
    // Seat 3 stands for slots 3..5. With slots 3 and 4 both filled the result is 5, with either
    // one filled it is 4, and with neither it is 3.
    return 3 + (entries[2] != 0 ? 1 : 0) + (entries[3] != 0 ? 1 : 0);
}

} // namespace

int32_t choose_free_seat(int32_t seat, int32_t direction) {
    if (!valid_driver() || !has_current_team()) return seat;
    const DriverRecord& r = g_drivers[g_negotiation_person];
    // A pay driver whose offered seat is 1..3 always gets that seat, whatever is free.
    if (r.pledged_money != 0 && r.offered_seat >= 1 && r.offered_seat <= 3) return r.offered_seat;
    const TeamRecord& t = g_teams[g_current_team];
    const int32_t start = wrap_seat(seat);
    // The start seat is kept if it is empty and the driver is unattached, or if it frees up for
    // next season.
    if ((t.driver_slots[start - 1] == 0 && r.contract_months == 0) || free_next_season(t, start)) return start;
    bool any_empty = false;
    for (int32_t d : t.driver_slots) any_empty = any_empty || d == 0;
    // A driver with no contract, no pending team and an empty slot anywhere looks only for empty
    // slots. Any other driver looks for slots free next season.
    const bool free_now = r.contract_months == 0 && r.pending_team == 0 && any_empty;
    const int32_t step = direction < 0 ? -1 : 1;
    int32_t s = start;
    // The fifth step comes back to the start seat. From seat 4 stepping -1, the order is 3, 2, 1,
    // 5, 4.
    for (int i = 0; i < 5; ++i) {
        s = wrap_seat(s + step);
        if (free_now ? t.driver_slots[s - 1] == 0 : free_next_season(t, s)) return s;
    }
    return start;
}

void limit_contract_years() {
    // Engineers (kind 0) are left alone. A pay driver is limited to one year.
    if (g_negotiation_kind != 1 || !valid_driver() || !has_current_team()) return;
    if (g_drivers[g_negotiation_person].pledged_money != 0) {
        g_negotiation.years = 1;
        return;
    }
    const int32_t s = choose_free_seat(static_cast<int32_t>(g_negotiation.seat), 1);
    const TeamRecord& t = g_teams[g_current_team];
    // A seat that is empty now but already promised to someone for next season takes only a
    // one-year contract.
    if (t.driver_slots[s - 1] == 0 && t.pending_drivers[s - 1] != 0) g_negotiation.years = 1;
}

bool is_next_season_contract(int32_t kind) {
    if (!has_current_team()) return false;
    const TeamRecord& t = g_teams[g_current_team];
    if (kind == 0) {
        if (!valid_engineer()) return false;
        // An engineer can start only next season when his job already has a leader in the current
        // team.
        return find_team_engineer(g_current_team, g_engineers[g_negotiation_person].job) != 0;
    }
    if (!valid_driver()) return false;
    const DriverRecord& r = g_drivers[g_negotiation_person];
    // A driver under contract with another team always waits for next season.
    if (r.contract_months > 0 && r.team != g_current_team) return true;
    const int64_t seat = g_negotiation.seat;
    if (seat == 1 || seat == 2) return t.driver_slots[seat - 1] != 0;
    // Seat 3 waits only when all three of slots 3, 4 and 5 are taken.
    return t.driver_slots[2] != 0 && t.driver_slots[3] != 0 && t.driver_slots[4] != 0;
}

Booking plan_driver_booking(int32_t* slot) {
    if (!valid_driver() || !has_current_team()) return Booking::no_vacancy;
    const TeamRecord& t = g_teams[g_current_team];
    const DriverRecord& r = g_drivers[g_negotiation_person];
    int32_t s = counted_slot(t.driver_slots);
    // A booking for now needs the counted slot to be empty, and one of two cases. Either the
    // driver is our own test driver moving into race seat 1 or 2 (`g_replaced_seat` set), or he
    // has neither a contract nor a pending team.
    if (s >= 1 && s <= 5 && t.driver_slots[s - 1] == 0 &&
        ((g_replaced_seat != 0 && s <= 2) || (r.contract_months == 0 && r.pending_team == 0))) {
        *slot = s;
        return Booking::now;
    }
    // For next season the slot is counted over the pending entries instead. `*slot` is written
    // even when the answer is no vacancy.
    s = counted_slot(t.pending_drivers);
    *slot = s;
    // A taken next-season entry is never overwritten, not even for a pay driver.
    return s >= 1 && s <= 5 && t.pending_drivers[s - 1] == 0 ? Booking::next_season : Booking::no_vacancy;
}

Booking plan_engineer_booking() {
    if (!valid_engineer() || !has_current_team()) return Booking::no_vacancy;
    const EngineerRecord& r = g_engineers[g_negotiation_person];
    if (r.job < 1 || r.job > 5) return Booking::no_vacancy;
    // A booking for now needs both the engineer without a contract and his job without a leader.
    // Otherwise only an empty pending entry for that job allows next season.
    if (r.contract_months == 0 && find_team_engineer(g_current_team, r.job) == 0) return Booking::now;
    return g_teams[g_current_team].pending_leaders[r.job - 1] == 0 ? Booking::next_season : Booking::no_vacancy;
}

Booking book_driver_deal() {
    int32_t s = 0;
    const Booking plan = plan_driver_booking(&s);
    if (plan == Booking::no_vacancy) return plan;
    const int32_t team = g_current_team;
    const int32_t driver = g_negotiation_person;
    TeamRecord& t = g_teams[team];
    DriverRecord& r = g_drivers[driver];
    const int32_t years = static_cast<int32_t>(g_negotiation.years);
    if (plan == Booking::next_season) {
        t.pending_drivers[s - 1] = driver;
        // Next-season contracts run 12 months per year. Only the pending terms are written, so his
        // present salary and bonuses stay as they are.
        t.pending_driver_months[s - 1] = 12 * years;
        r.pending_team = team;
        r.pending_salary = saturate_to_int32(g_negotiation.salary);
        r.pending_point_bonus = saturate_to_int32(g_negotiation.bonus_per_point);
        r.pending_title_bonus = saturate_to_int32(g_negotiation.bonus_per_title);
        r.last_agreed_demand = saturate_to_int32(g_negotiation.demand);
        return plan;
    }
    if (r.pledged_money != 0) {
        // The pledge is counted in millions: a pledge of 3 books 3,000,000 as credit notes. It is
        // cleared so it is paid only once.
        const int64_t amount = int64_t(r.pledged_money) * 1'000'000;
        earn_money(team, amount, LedgerEntry::CreditNotes);
        r.pledged_money = 0;
    }
    // The slot's pending entry is saved so it can be restored once `start_driver_contract` has run
    // with the new driver in it.
    const int32_t kept_driver = t.pending_drivers[s - 1];
    const int32_t kept_months = t.pending_driver_months[s - 1];
    t.pending_drivers[s - 1] = driver;
    t.pending_driver_months[s - 1] = count_months_to_season_end(years) + 1;
    r.pending_team = team;
    // A test driver moving into a race seat is taken out of his old slot first, so he does not
    // hold two slots.
    if (g_replaced_seat >= 1 && g_replaced_seat <= 5 && t.driver_slots[g_replaced_seat - 1] == driver)
        t.driver_slots[g_replaced_seat - 1] = 0;
    start_driver_contract(team, driver);
    t.pending_drivers[s - 1] = kept_driver;
    t.pending_driver_months[s - 1] = kept_months;
    r.contract_months = count_months_to_season_end(years) + 1;
    r.salary = saturate_to_int32(g_negotiation.salary);
    r.point_bonus = saturate_to_int32(g_negotiation.bonus_per_point);
    r.title_bonus = saturate_to_int32(g_negotiation.bonus_per_title);
    r.last_agreed_demand = saturate_to_int32(g_negotiation.demand);
    // Start numbers are reassigned after the move. The driver's new number is copied as his number
    // for this season.
    assign_start_numbers();
    r.season_start_number = r.start_number;
    // Only race seats 1 and 2 add the driver's short name to the team history.
    if (s <= 2) add_team_history_name(r.short_name);
    g_replaced_seat = 0;
    return plan;
}

Booking book_engineer_deal() {
    const Booking plan = plan_engineer_booking();
    if (plan == Booking::no_vacancy) return plan;
    const int32_t team = g_current_team;
    TeamRecord& t = g_teams[team];
    EngineerRecord& r = g_engineers[g_negotiation_person];
    const int32_t j = r.job - 1;
    const int32_t years = static_cast<int32_t>(g_negotiation.years);
    if (plan == Booking::now) {
        const int32_t kept_engineer = t.pending_leaders[j];
        const int32_t kept_months = t.pending_leader_months[j];
        t.pending_leaders[j] = g_negotiation_person;
        // The pending entry for the job is set for the engineer only while
        // `start_engineer_contract` runs, then given back.
        t.pending_leader_months[j] = count_months_to_season_end(years) + 1;
        r.pending_team = team;
        start_engineer_contract(team, g_negotiation_person);
        t.pending_leaders[j] = kept_engineer;
        t.pending_leader_months[j] = kept_months;
        r.contract_months = count_months_to_season_end(years) + 1;
    } else {
        t.pending_leaders[j] = g_negotiation_person;
        // Next-season engineer contracts run 12 months per year.
        t.pending_leader_months[j] = 12 * years;
        r.pending_team = team;
    }
    // An engineer's record holds no pending terms: the offer applies at once.
    r.salary = saturate_to_int32(g_negotiation.salary);
    r.point_bonus = saturate_to_int32(g_negotiation.bonus_per_point);
    r.title_bonus = saturate_to_int32(g_negotiation.bonus_per_title);
    r.extra_units = saturate_to_int32(g_negotiation.extra_units);
    r.last_agreed_demand = saturate_to_int32(g_negotiation.demand);
    return plan;
}

void open_negotiation() {
    NegotiationState& n = g_negotiation;
    // Every field starts from a cleared state with a one-year term.
    n = NegotiationState{};
    n.years = 1;
    if (g_negotiation_kind == 1) {
        if (!valid_driver()) return;
        const DriverRecord& r = g_drivers[g_negotiation_person];
        n.salary = r.salary;
        n.bonus_per_point = r.point_bonus;
        n.bonus_per_title = r.title_bonus;
        const int32_t car = driver_car_number(g_negotiation_person);
        // A pay driver's offered seat 1..3 comes first, otherwise his present car number. 0
        // becomes seat 1, and the free seat found is capped at 3, since seat 3 stands for slots
        // 3..5.
        int32_t seat = r.pledged_money != 0 && r.offered_seat >= 1 && r.offered_seat <= 3 ? r.offered_seat : car;
        if (seat == 0) seat = 1;
        seat = choose_free_seat(seat, 1);
        n.seat = seat > 3 ? 3 : seat;
        // The demand is asked for the seat he has now: no seat factor yet.
        compute_driver_demand(n, car);
    } else {
        if (!valid_engineer()) return;
        const EngineerRecord& r = g_engineers[g_negotiation_person];
        n.salary = r.salary;
        n.bonus_per_point = r.point_bonus;
        n.bonus_per_title = r.title_bonus;
        n.extra_units = r.extra_units;
        compute_engineer_demand(n);
    }
    n.reference_salary = n.salary;
    // The six confirmed values follow this order: salary, point bonus, title bonus, extra units,
    // seat, years.
    const int64_t fields[6] = {n.salary, n.bonus_per_point, n.bonus_per_title, n.extra_units, n.seat, n.years};
    for (int i = 0; i < 6; ++i) n.confirmed[i] = fields[i];
    n.previous_value = n.lowest_bound;
    g_negotiation_outcome = 3;
}

void mark_negotiation_refused() {
    // Only the record matching the current negotiation kind is marked. An invalid person index
    // changes nothing.
    if (g_negotiation_kind == 1 && valid_driver()) g_drivers[g_negotiation_person].post_release = 2;
    if (g_negotiation_kind == 0 && valid_engineer()) g_engineers[g_negotiation_person].post_release = 2;
}

// Clears a pending test-driver replacement so it cannot carry into the next negotiation.
void reset_negotiation_booking() { g_replaced_seat = 0; }
