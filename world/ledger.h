// The current team's book of the game year: 122 entries of income and
// expense, kept per player and cleared on 1 January.
#pragma once
#include <cstdint>

constexpr int kLedgerEntries = 122;
constexpr int kLedgerFines = 22;   // missed starts

extern int32_t g_ledger[kLedgerEntries];
