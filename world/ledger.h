// The current team's book of the game year: 122 entries of income and
// expense, kept per player and cleared on 1 January.
#pragma once
#include <cstdint>

#include "engine/enum_number.h"
#include "engine/game_date.h"

constexpr int kLedgerEntries = 122;

// The entries by what they hold. An entry noted "+ k" heads a block whose
// k-th entry is ledger_entry(first, k); the balance sheet reads the blocks.
enum class LedgerEntry : int32_t {
    None = -1,                 // a payment the year's books leave out (sponsors, salaries, running costs)
    CreditsTaken = 0,
    CreditNotes = 1,           // refunds, a driver's pledged money
    ProfitCarried = 2,         // last year's surplus
    LossCarried = 3,           // last year's deficit
    TestRunTransport = 4,      // test-drive days
    RaceTransport = 5,         // the departure's travel
    DriverPremiums = 6,
    LeaderPremiums = 7,        // + section 1..5
    StaffPremiums = 13,        // + section 1..5
    DesignMaterials = 19,
    ProductionMaterials = 20,
    EntryFees = 21,
    Fines = 22,                // missed starts
    Compensation = 23,
    Telephone = 24,            // telephone and similar: contract and merchandising fees
    Sponsoring = 25,           // recruiting campaigns
    DevelopmentCosts = 26,     // power and similar: production fees, wind-tunnel hire
    WindTunnelTests = 27,
    Fuel = 28,                 // test-drive fuel, race transport
    PrizeMoney = 29,           // + race 1..17
    EngineContract = 47,
    Purchases = 48,            // + part kind 1..16
    Design = 65,               // + part kind 1..16
    Production = 82,           // + part kind 1..16
    Repairs = 99,              // + part kind 1..16
    BuildingPurchases = 116,   // + building type 1..5
};

constexpr LedgerEntry ledger_entry(LedgerEntry first, int32_t k) {
    return static_cast<LedgerEntry>(number_of(first) + k);
}

extern int32_t (&g_ledger)[kLedgerEntries];

// The books of a new game or a player joining: every entry 0.
void clear_ledger();
// 1 January: the old year's result (income - expenses) stays as the profit
// or the loss carried forward; every other entry starts again at 0.
void carry_ledger_into_new_year(int32_t result);

// The entry's amount of the year so far (0 for None), and the sum of the
// entries first..last.
int32_t ledger_amount(LedgerEntry entry);
int64_t sum_ledger(LedgerEntry first, LedgerEntry last);

// The trace's "books" line of the month that ends: the current team's money
// and the year's ledger by kind of income and expense.
void trace_month_books(const GameDate& ending);
