/*
 * Runs the merchandising order table: it lists the orders in a sorted order, deletes an order by
 * moving later ones down, and sells stock after a race. Orders sit in slots 1 up to the first slot
 * whose product is 0. The sale pass works through the orders in product order, adds the proceeds
 * to the team's money and the product's year turnover, then removes sold-out orders and sets each
 * product's on_sale mark again.
 */
#include "world/merch_orders.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/initial_parts.h"
#include "world/player_tables.h"
#include "world/team_money.h"
#include "world/world_tables.h"


namespace {

// Counts the used slots from 1 on. For example, with slots 1 to 3 filled and slot 4 empty, the
// result is 3.
int32_t order_count() {
    int32_t n = 0;
    while (n + 1 < kMerchOrderSlots && g_merch_orders[n + 1].product != 0) ++n;
    return n;
}

// Money words are int32; a sale never wraps them round.
int32_t sort_value(const MerchOrder& o, int32_t key) {
    // Any key outside the four descending keys sorts by product number.
    switch (key) {
    case kMerchByDemand: return o.demand;
    case kMerchByCost: return o.cost;
    case kMerchBySold: return o.sold;
    case kMerchByTurnover: return o.turnover;
    default: return o.product;
    }
}

// A placed order's product record, nullptr for an order being prepared.
MerchProduct* placed_product(const MerchOrder& o) {
    // Product numbers start at 1, so product k is record k - 1.
    return o.product >= 1 && o.product <= kMerchProducts ? &g_merch_products[o.product - 1] : nullptr;
}

int64_t units_ordered(const MerchOrder& o, const MerchProduct& p) {
    // The product is taken in 64 bits so that large quantities and batch sizes cannot overflow
    // int32.
    return static_cast<int64_t>(o.quantity) * p.batch_size;
}

} // namespace

int32_t list_merch_orders_sorted(int32_t (&out)[kMerchOrderSlots], int32_t key) {
    std::fill(std::begin(out), std::end(out), 0);
    const int32_t n = order_count();
    for (int32_t i = 0; i < n; ++i) out[i] = i + 1;
    // Any unknown key sorts ascending, the same as kMerchByProduct.
    const bool ascending = key != kMerchByDemand && key != kMerchByCost && key != kMerchBySold &&
                           key != kMerchByTurnover;
    std::stable_sort(out, out + n, [&](int32_t a, int32_t b) {
        const int32_t va = sort_value(g_merch_orders[a], key), vb = sort_value(g_merch_orders[b], key);
        return ascending ? va < vb : va > vb;
    });
    return n;
}

void remove_merch_order(int32_t n) {
    if (n < 1 || n >= kMerchOrderSlots) return;
    int32_t i = n;
    // When n is past the last order, the loop moves nothing and only clears slot n.
    for (; i + 1 < kMerchOrderSlots && g_merch_orders[i + 1].product != 0; ++i) g_merch_orders[i] = g_merch_orders[i + 1];
    g_merch_orders[i] = MerchOrder{};
}

void fill_merch_orders() {
    const bool has_team = has_current_team();
    TeamRecord* team = has_team ? &g_teams[g_current_team] : nullptr;
    // With no current team, the level comes from strength 1.
    const int32_t level = strength_to_level(team != nullptr ? team->strength : 1);

    int32_t list[kMerchOrderSlots];
    const int32_t n = list_merch_orders_sorted(list, kMerchByProduct);
    for (int32_t k = 0; k < n; ++k) {
        MerchOrder& o = g_merch_orders[list[k]];
        MerchProduct* p = placed_product(o);
        if (p == nullptr) continue;
        // For example, a batch of 100 at level 4 gives a cap of 100 x 4 x 20 / 16 = 500 units.
        const int32_t cap = saturate_to_int32(static_cast<int64_t>(p->batch_size) * level * 20 / 16);
        const int64_t open = std::max<int64_t>(0, units_ordered(o, *p) - o.sold);
        // The sale is the smallest of the demand share of the cap, the cap itself and the units
        // still unsold.
        const int64_t sold = std::min<int64_t>({apply_percent(std::clamp(o.demand, 0, 100), cap), cap, open});
        if (sold <= 0) continue;
        o.sold = saturate_to_int32(o.sold + sold);
        const int64_t proceeds = sold * o.unit_price;
        p->year_turnover = saturate_to_int32(p->year_turnover + proceeds);
        earn_money(g_current_team, proceeds, LedgerEntry::None);
        // Turnover is worked out again from the total sold, so it always equals sold x price.
        o.turnover = saturate_to_int32(static_cast<int64_t>(o.sold) * o.unit_price);
    }

    // Sold-out orders go; a product keeps its mark while any order of it
    // has units left, whichever of its orders comes first in the table.
    for (int32_t i = order_count(); i >= 1; --i) {
        // The loop runs from the top down, so removing slot i moves only orders that have already
        // been checked.
        MerchProduct* p = placed_product(g_merch_orders[i]);
        if (p == nullptr || units_ordered(g_merch_orders[i], *p) > g_merch_orders[i].sold) continue;
        p->on_sale = 0;
        plat::trace("merchandising", "order %d of product %d sold out", i, g_merch_orders[i].product);
        remove_merch_order(i);
    }
    for (int32_t i = 1; i <= order_count(); ++i)
        if (MerchProduct* p = placed_product(g_merch_orders[i])) p->on_sale = 1;
}
