#include "world/ledger.h"

#include <initializer_list>

#include "platform/trace.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"


namespace {

int64_t sum_ledger(int32_t first, int32_t last) {
    int64_t sum = 0;
    for (int32_t i = first; i <= last && i < kLedgerEntries; ++i) sum += g_ledger[i];
    return sum;
}

// Kind k's entry of a per-kind block (purchases 48, design 65, production 82, repairs 99).
int64_t kind_entry(int32_t base, int32_t kind) { return g_ledger[base + kind]; }

int64_t sum_kinds(int32_t base, std::initializer_list<int32_t> kinds) {
    int64_t sum = 0;
    for (int32_t k : kinds) sum += kind_entry(base, k);
    return sum;
}

}  // namespace

void trace_month_books(const GameDate& ending) {
    if (g_current_team < 1 || g_current_team > kTeamCount) return;
    constexpr int32_t kPurchases = 48, kDesign = 65, kProduction = 82, kRepairs = 99;
    int64_t merchandise = 0;
    for (const MerchProduct& p : g_merch_products) merchandise += p.year_turnover;
    // The year so far, as the ledger holds it: a reader takes month from month.
    plat::trace("books", "%02d.%04d money %d car-parts %lld engines %lld tyres %lld repairs %lld engine-repairs %lld "
                "design %lld production %lld tunnel %lld travel %lld transport %lld prizes %lld premiums %lld fees %lld "
                "fines %lld contracts %lld recruiting %lld credits %lld merchandise %lld",
                ending.month, ending.year, g_teams[g_current_team].money,
                static_cast<long long>(sum_kinds(kPurchases, {1, 4, 5, 7, 10})),
                static_cast<long long>(kind_entry(kPurchases, 9)), static_cast<long long>(kind_entry(kPurchases, 8)),
                static_cast<long long>(sum_ledger(kRepairs + 1, kRepairs + 16) - kind_entry(kRepairs, 9)),
                static_cast<long long>(kind_entry(kRepairs, 9)),
                static_cast<long long>(sum_ledger(kDesign + 1, kDesign + 16) + g_ledger[19]),
                static_cast<long long>(sum_ledger(kProduction + 1, kProduction + 16) + g_ledger[20]),
                static_cast<long long>(sum_ledger(26, 27)),
                static_cast<long long>(sum_ledger(4, 5)), static_cast<long long>(g_ledger[28]),
                static_cast<long long>(sum_ledger(30, 46)), static_cast<long long>(sum_ledger(6, 18)),
                static_cast<long long>(g_ledger[21]), static_cast<long long>(g_ledger[22]),
                static_cast<long long>(g_ledger[24]), static_cast<long long>(g_ledger[25]),
                static_cast<long long>(g_ledger[0]), static_cast<long long>(merchandise));
}
