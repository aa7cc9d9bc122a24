/*
 * Payments and income both pass through one helper that widens to 64 bits and saturates the
 * balance and the ledger entry separately.
 */
#include "world/team_money.h"

#include "engine/slot_tables.h"
#include "engine/utilities.h"
#include "world/office_services.h"
#include "world/world_tables.h"

namespace {

void move_money(int32_t team, int64_t change, int64_t booked, LedgerEntry entry) {
    if (!is_team_index(team)) return;
    // The sum is formed in int64, so 2,000,000,000 + 500,000,000 stops at INT32_MAX instead of
    // wrapping negative.
    g_teams[team].money = saturate_to_int32(int64_t{g_teams[team].money} + change);
    const int32_t e = number_of(entry);
    // Pay and earn book the amount with the same sign; an entry number outside the ledger books
    // nothing.
    if (e >= 0 && e < kLedgerEntries) g_ledger[e] = saturate_to_int32(int64_t{g_ledger[e]} + booked);
}

}  // namespace

void pay_money(int32_t team, int64_t amount, LedgerEntry entry) { move_money(team, -amount, amount, entry); }

void earn_money(int32_t team, int64_t amount, LedgerEntry entry) { move_money(team, amount, amount, entry); }

bool may_spend(int64_t cost) {
    if (cost <= 0) return true;
    return cost <= INT32_MAX && ask_service("office", g_office_services.can_afford, "can_afford", int32_t{0},
                                            static_cast<int32_t>(cost)) != 0;
}

void set_opening_money(int32_t team, int32_t money) {
    if (is_team_index(team)) g_teams[team].money = money;
}
