// The one place a team's money changes. Money is a signed 32-bit count that
// may go below zero; a change that would leave the 32-bit range stops at its
// end instead of wrapping, so a rich team never turns into a debtor (nor the
// other way) and the ledger's entries likewise. A booked payment adds the
// amount to the current player's ledger entry; LedgerEntry::None books
// nothing. A team outside 1..kTeamCount changes nothing.
#pragma once
#include <cstdint>

#include "world/ledger.h"

void pay_money(int32_t team, int64_t amount, LedgerEntry entry);
void earn_money(int32_t team, int64_t amount, LedgerEntry entry);

// Whether the current team may spend the cost by the office's money rule
// (can_afford): nothing is always affordable, a cost beyond the 32-bit range
// never.
bool may_spend(int64_t cost);

// The opening balance of a new game (booked nowhere).
void set_opening_money(int32_t team, int32_t money);
