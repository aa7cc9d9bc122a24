/*
 * Keeps the current player's year ledger in g_ledger. It clears the ledger, carries the old year's
 * result into a new year, reads single entries or inclusive ranges, and writes the month's "books"
 * trace line. Out-of-range indices read as 0. Sums run in 64 bits, so adding many int32 entries
 * cannot overflow. The trace line groups the per-kind blocks under headings that a reader compares
 * month to month.
 */
#include "world/ledger.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"


void clear_ledger() { std::fill(std::begin(g_ledger), std::end(g_ledger), 0); }

void carry_ledger_into_new_year(int32_t result) {
    clear_ledger();
    // A positive result lands in ProfitCarried and a negative one in LossCarried as a positive
    // amount: result 3000 gives profit 3000, loss 0; result -5000 gives profit 0, loss 5000.
    g_ledger[number_of(LedgerEntry::ProfitCarried)] = std::max(0, result);
    // The result is negated in 64 bits, because negating the smallest int32 would overflow before
    // saturate_to_int32 sees it.
    g_ledger[number_of(LedgerEntry::LossCarried)] = saturate_to_int32(std::max<int64_t>(0, -int64_t{result}));
}

int32_t ledger_amount(LedgerEntry entry) {
    const int32_t e = number_of(entry);
    // The bounds check makes None (-1), and any index past 121 that ledger_entry produces with too
    // large a k, read as 0.
    return e >= 0 && e < kLedgerEntries ? g_ledger[e] : 0;
}

int64_t sum_ledger(LedgerEntry first, LedgerEntry last) {
    int64_t sum = 0;
    // The range includes last, and first after last gives 0. Each index goes through
    // ledger_amount, so the range check applies per entry.
    for (int32_t i = number_of(first); i <= number_of(last); ++i) sum += ledger_amount(static_cast<LedgerEntry>(i));
    return sum;
}

namespace {

// Kind k's entry of a per-kind block.
int64_t kind_entry(LedgerEntry first, int32_t kind) { return ledger_amount(ledger_entry(first, kind)); }
// Covers kinds 1..16 of a block: for Repairs (99) that is entries 100..115.
int64_t all_kinds(LedgerEntry first) { return sum_ledger(ledger_entry(first, 1), ledger_entry(first, 16)); }

int64_t sum_kinds(LedgerEntry first, std::initializer_list<int32_t> kinds) {
    int64_t sum = 0;
    for (int32_t k : kinds) sum += kind_entry(first, k);
    return sum;
}

}  // namespace

// Car-parts are purchase kinds 1, 4, 5, 7 and 10; engines are kind 9 and tyres kind 8. Repairs are
// every repair kind but 9, which is traced alone as engine-repairs. Design and production each add
// their materials entry. Premiums span entries 6..18: driver, leader and staff.
void trace_month_books(const GameDate& ending) {
    // Nothing is traced without a current team, since the line reads that team's money.
    if (!has_current_team()) return;
    using E = LedgerEntry;
    int64_t merchandise = 0;
    // Merchandise is no ledger entry; it is each product's year turnover added up.
    for (const MerchProduct& p : g_merch_products) merchandise += p.year_turnover;
    // The year so far, as the ledger holds it: a reader takes month from month.
    plat::trace("books", "%02d.%04d money %d car-parts %lld engines %lld tyres %lld repairs %lld engine-repairs %lld "
                "design %lld production %lld tunnel %lld travel %lld transport %lld prizes %lld premiums %lld fees %lld "
                "fines %lld contracts %lld recruiting %lld credits %lld merchandise %lld",
                ending.month, ending.year, g_teams[g_current_team].money,
                static_cast<long long>(sum_kinds(E::Purchases, {1, 4, 5, 7, 10})),
                static_cast<long long>(kind_entry(E::Purchases, 9)), static_cast<long long>(kind_entry(E::Purchases, 8)),
                static_cast<long long>(all_kinds(E::Repairs) - kind_entry(E::Repairs, 9)),
                static_cast<long long>(kind_entry(E::Repairs, 9)),
                static_cast<long long>(all_kinds(E::Design) + ledger_amount(E::DesignMaterials)),
                static_cast<long long>(all_kinds(E::Production) + ledger_amount(E::ProductionMaterials)),
                static_cast<long long>(sum_ledger(E::DevelopmentCosts, E::WindTunnelTests)),
                static_cast<long long>(sum_ledger(E::TestRunTransport, E::RaceTransport)),
                static_cast<long long>(ledger_amount(E::Fuel)),
                static_cast<long long>(sum_ledger(ledger_entry(E::PrizeMoney, 1), ledger_entry(E::PrizeMoney, 17))),
                static_cast<long long>(sum_ledger(E::DriverPremiums, ledger_entry(E::StaffPremiums, 5))),
                static_cast<long long>(ledger_amount(E::EntryFees)), static_cast<long long>(ledger_amount(E::Fines)),
                static_cast<long long>(ledger_amount(E::Telephone)), static_cast<long long>(ledger_amount(E::Sponsoring)),
                static_cast<long long>(ledger_amount(E::CreditsTaken)), static_cast<long long>(merchandise));
}
