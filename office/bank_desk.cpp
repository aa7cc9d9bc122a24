/*
 * Takes the composed credit into the credit table and the team's money, and gives a credit row's
 * monthly charge and remaining sum for display. The row figures answer 0 for a slot outside
 * 1..kMaxCredits or one with no amount.
 */
#include "office/bank_desk.h"

#include "engine/message_box.h"
#include "office/credit_table.h"
#include "office/money_rules.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/ledger.h"
#include "world/players.h"
#include "world/team_money.h"
#include "world/world_tables.h"

namespace {


bool valid_credit_slot(int32_t slot) { return slot >= 1 && slot <= kMaxCredits && g_credits[slot].amount != 0; }

} // namespace

int32_t take_requested_credit() {
    if (!has_current_team()) return 0;
    if (list_credits() >= kMaxCredits) {
        show_message_box("No more than 25 credits", "are permitted.", "");
        return 0;
    }
    if (!compute_new_credit_terms()) return 0;
    CreditRecord c{};
    c.taken = g_date;
    c.amount = g_requested_amount;
    // A period of 3 years gives 36 months left.
    c.months_left = g_requested_period * 12;
    c.interest = g_new_credit_interest;
    c.charge = g_new_credit_charge;
    if (add_credit_record(c) == 0) return 0;
    g_credit_count = list_credits();
    earn_money(g_current_team, c.amount, LedgerEntry::CreditsTaken);
    g_requested_amount = 0;
    g_requested_period = 1;
    // The terms are recomputed for the reset composer, 0 over 1 year.
    compute_new_credit_terms();
    return 1;
}

int32_t credit_row_charge(int32_t slot) { return valid_credit_slot(slot) ? g_credits[slot].charge / 1000 : 0; }

int64_t credit_row_remaining(int32_t slot) {
    // A charge of 1,234,567 gives 1,234 a month, and with 36 months left 44,424 remain. The
    // product is formed in 64 bits.
    return valid_credit_slot(slot) ? int64_t{g_credits[slot].charge / 1000} * g_credits[slot].months_left : 0;
}

void refresh_bank_after_date_change() {
    compute_credit_class();
    compute_new_credit_terms();
}
