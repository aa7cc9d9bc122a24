// The current team's book of the game year: 122 entries of income and
// expense, kept per player and cleared on 1 January.
#pragma once
#include <cstdint>

#include "engine/game_date.h"

constexpr int kLedgerEntries = 122;
constexpr int kLedgerFines = 22;   // missed starts

extern int32_t (&g_ledger)[kLedgerEntries];

// The trace's "books" line of the month that ends: the current team's money
// and the year's ledger by kind of income and expense.
void trace_month_books(const GameDate& ending);
