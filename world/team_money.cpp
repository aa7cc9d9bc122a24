#include "world/team_money.h"

#include <algorithm>
#include <limits>

#include "world/world_tables.h"

namespace {

int32_t add_within_range(int32_t value, int64_t change) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + change, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool valid_team(int32_t team) { return team >= 1 && team <= kTeamCount; }

void move_money(int32_t team, int64_t change, int64_t booked, LedgerEntry entry) {
    if (!valid_team(team)) return;
    g_teams[team].money = add_within_range(g_teams[team].money, change);
    const int32_t e = number_of(entry);
    if (e >= 0 && e < kLedgerEntries) g_ledger[e] = add_within_range(g_ledger[e], booked);
}

}  // namespace

void pay_money(int32_t team, int64_t amount, LedgerEntry entry) { move_money(team, -amount, amount, entry); }

void earn_money(int32_t team, int64_t amount, LedgerEntry entry) { move_money(team, amount, amount, entry); }

void set_opening_money(int32_t team, int32_t money) {
    if (valid_team(team)) g_teams[team].money = money;
}
