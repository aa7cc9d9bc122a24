/*
 * Keeps the current team's merchandise orders in g_merch_orders, in slots 1 onward with no gaps up
 * to the first empty slot. An order being prepared stores its product number plus
 * kPendingMerchOrder, and placing it subtracts that offset, so the product field alone tells
 * pending from placed. The edit functions reach only pending orders, through pending_order.
 * Placing charges the money, marks the product on sale and then draws the demand estimate, which
 * compute_merch_demand derives from the base demand, the number of placed orders, the cost, a
 * random team term and the price. sum_placed_merch_orders counts placed orders only for the
 * totals.
 */
#include "office/merchandising.h"

#include <algorithm>
#include <limits>

#include "engine/random.h"
#include "engine/utilities.h"
#include "office/money_rules.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/ledger.h"
#include "world/merch_orders.h"
#include "world/office_services.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/team_money.h"
#include "world/world_tables.h"

namespace {

// Counts used slots from slot 1 up to the first with product 0, so slot 0 is never counted and the
// result is at most kMerchOrderSlots - 1.
int32_t order_count() {
    int32_t n = 0;
    while (n + 1 < kMerchOrderSlots && g_merch_orders[n + 1].product != 0) ++n;
    return n;
}

bool valid_order_slot(int32_t slot) { return slot >= 1 && slot <= order_count(); }

// The pending order in slot and its product, or nullptr.
MerchOrder* pending_order(int32_t slot, MerchProduct** product) {
    if (!valid_order_slot(slot)) return nullptr;
    MerchOrder& o = g_merch_orders[slot];
    // A placed order's product is 1..kMerchProducts, so subtracting the offset gives p of 0 or
    // less and the order is refused; *product is written only on success.
    const int32_t p = o.product - kPendingMerchOrder;
    if (p < 1 || p > kMerchProducts) return nullptr;
    *product = &g_merch_products[p - 1];
    return &o;
}

// Whole order cost in 64 bits, batches times batch size times cost per unit: 3 batches of 50 at 12
// cost 1800. Callers compare it with kMerchCostCeiling before narrowing.
int64_t order_cost(int64_t quantity, const MerchProduct& m, int64_t unit_cost) {
    return quantity * m.batch_size * unit_cost;
}

// The order's cost per unit plus the product's standard margin (standard price minus standard
// cost): standard cost 10 and price 25 with the order's cost raised to 12 give a lowest price of
// 27.
int32_t lowest_price(const MerchOrder& o, const MerchProduct& m) {
    return saturate_to_int32(int64_t{o.unit_cost} + m.unit_price - m.unit_cost);
}

// (value / standard - 1) x 100 in floating point, truncated; 0 without a standard.
int32_t percent_above(int32_t value, int32_t standard, float highest) {
    // A value of 150 against a standard of 100 gives 50; a value at or below the standard gives 0,
    // and the result never exceeds highest.
    if (standard <= 0) return 0;
    const float r = (static_cast<float>(value) / static_cast<float>(standard) - 1.0f) * 100.0f;
    return static_cast<int32_t>(std::clamp(r, 0.0f, highest));
}

// Scales and truncates toward zero, so each step of the demand formula drops its fraction.
int32_t times(int32_t d, double factor) { return static_cast<int32_t>(d * factor); }

} // namespace

int32_t create_merch_order(int32_t p) {
    if (p < 1 || p > kMerchProducts) return 0;
    // New orders go right after the last used slot, and the list never grows beyond
    // kMerchOrderLimit.
    const int32_t slot = order_count() + 1;
    if (slot > kMerchOrderLimit) return 0;
    const MerchProduct& m = g_merch_products[p - 1];
    MerchOrder& o = g_merch_orders[slot];
    // Starts from a cleared record so nothing of an earlier order in this slot survives, then
    // takes the standard cost and price for one batch.
    o = MerchOrder{};
    o.product = p + kPendingMerchOrder;
    o.unit_cost = m.unit_cost;
    o.unit_price = m.unit_price;
    o.quantity = 1;
    o.cost = saturate_to_int32(order_cost(1, m, m.unit_cost));
    return slot;
}

void change_order_quantity(int32_t slot, int32_t step) {
    MerchProduct* m = nullptr;
    MerchOrder* o = pending_order(slot, &m);
    if (o == nullptr) return;
    // The step is taken only if the resulting cost stays under the ceiling. The quantity is then
    // kept at 1 or more, so stepping down from 1 leaves 1, and the cost is recomputed from the
    // outcome.
    if (order_cost(int64_t{o->quantity} + step, *m, o->unit_cost) < kMerchCostCeiling) o->quantity += step;
    o->quantity = std::max(1, o->quantity);
    o->cost = saturate_to_int32(order_cost(o->quantity, *m, o->unit_cost));
}

void change_order_cost(int32_t slot, int32_t step) {
    MerchProduct* m = nullptr;
    MerchOrder* o = pending_order(slot, &m);
    if (o == nullptr) return;
    // The cost never drops below the product's standard cost. The price is then lifted where
    // needed to stay at least the standard margin above the new cost.
    if (order_cost(o->quantity, *m, int64_t{o->unit_cost} + step) < kMerchCostCeiling) o->unit_cost += step;
    o->unit_cost = std::max(m->unit_cost, o->unit_cost);
    o->unit_price = std::max(o->unit_price, lowest_price(*o, *m));
    o->cost = saturate_to_int32(order_cost(o->quantity, *m, o->unit_cost));
}

void change_order_price(int32_t slot, int32_t step) {
    MerchProduct* m = nullptr;
    MerchOrder* o = pending_order(slot, &m);
    if (o == nullptr) return;
    // Only the upper ceiling is checked here; lowest_price supplies the floor, so a step below
    // cost plus margin is undone.
    if (int64_t{o->unit_price} + step <= kMerchPriceCeiling) o->unit_price += step;
    o->unit_price = std::max(o->unit_price, lowest_price(*o, *m));
}

int32_t count_product_orders(int32_t p) {
    // Accepts a pending product number too. The loop then matches only placed orders, because
    // pending ones still carry the offset.
    if (p > kPendingMerchOrder) p -= kPendingMerchOrder;
    int32_t n = 0;
    for (int32_t i = 1; i <= order_count(); ++i)
        if (g_merch_orders[i].product == p) ++n;
    return n;
}

int32_t merch_team_bonus_limit(int32_t strength) {
    // Strength 3 or less gives 3 and 7 or more gives 15, with 3 per point between them.
    if (strength <= 3) return 3;
    if (strength >= 7) return 15;
    return (strength - 2) * 3;   // 4: 6, 5: 9, 6: 12
}

int32_t compute_merch_demand(const MerchOrder& o, const MerchProduct& m, int32_t orders, int32_t team_bonus) {
    // Worked example: base 60, one placed order and a cost of 150 against a standard of 100 (c =
    // 50) give 60 x 1.1667 = 69. A team term of 5 gives 72, and a price 20 percent above standard
    // in class 3 gives 72 x 0.8 = 57.
    int32_t d = m.base_demand;
    // The base demand is shared evenly among the product's placed orders; 0 orders leaves it
    // whole.
    if (orders > 0) d /= orders;
    // Ordering at exactly the standard cost cuts demand to 80 percent.
    if (o.unit_cost == m.unit_cost) {
        d = times(d, 0.8);
    } else {
        // Above the standard cost, each percent adds a third of a percent up to 100 percent (x
        // 4/3). Each percent beyond that adds a full percent, and the excess is capped at 150
        // percent.
        const int32_t c = percent_above(o.unit_cost, m.unit_cost, 150.0f);
        if (c < 100) {
            d = times(d, 1.0 + c * 0.0033333);
        } else {
            d = times(d, 1.3333333);
            d = times(d, 1.0 + (c - 100) * 0.01);
        }
    }
    d = times(d, 1.0 + team_bonus * 0.01);
    // The price term only lowers demand, however far above the standard.
    const int32_t e = percent_above(o.unit_price, m.unit_price, 1'000'000.0f);
    // Classes 1 to 3 lose 0.1, 0.2 and 1 percent of demand per percent above the standard price.
    // Class 4 loses 5 per percent and drops to 0 at 20 percent; any other class loses 10 per
    // percent and drops to 0 at 10 percent.
    switch (m.price_class) {
    case 1: d = times(d, 1.0 - e * 0.001); break;
    case 2: d = times(d, 1.0 - e * 0.002); break;
    case 3: d = times(d, 1.0 - e * 0.01); break;
    case 4: d = e >= 20 ? 0 : times(d, 1.0 - 5 * e * 0.01); break;
    default: d = e >= 10 ? 0 : times(d, 1.0 - 10 * e * 0.01); break;
    }
    // A large price excess can drive the factor negative, and the clamp ends such results at 0.
    return std::clamp(d, 0, 100);
}

void estimate_merch_demand(int32_t slot) {
    if (!valid_order_slot(slot)) return;
    MerchOrder& o = g_merch_orders[slot];
    // Only a placed order, whose product field is the bare product number, gets an estimate.
    if (o.product < 1 || o.product > kMerchProducts) return;
    const TeamRecord* team = current_team_record();
    // Without a current team record the strength counts as 1, which gives the lowest bound of 3.
    const int32_t a = random_range(0, merch_team_bonus_limit(team != nullptr ? team->strength : 1));
    // Called from place_merch_order, the count includes this order itself, because the offset was
    // removed first.
    o.demand = compute_merch_demand(o, g_merch_products[o.product - 1], count_product_orders(o.product), a);
    // A new estimate starts the sales count again at 0.
    o.sold = 0;
}

MerchPlacing place_merch_order(int32_t slot) {
    if (!valid_order_slot(slot)) return MerchPlacing::no_order;
    MerchOrder& o = g_merch_orders[slot];
    // Affordability is tested against the order's cost alone and before the pending check, so an
    // already placed order can still get no_money.
    if (!can_afford(o.cost)) return MerchPlacing::no_money;
    if (o.product <= kPendingMerchOrder) return MerchPlacing::already_placed;
    MerchProduct* m = nullptr;
    if (pending_order(slot, &m) == nullptr) return MerchPlacing::no_order;
    // Removing the offset marks the order placed; from here on pending_order no longer reaches it.
    o.product -= kPendingMerchOrder;
    m->on_sale = 1;
    // The year cost saturates instead of overflowing.
    m->year_cost = saturate_to_int32(int64_t{m->year_cost} + o.cost);
    // The handling fee is booked beside the cost, outside the money check.
    pay_money(g_current_team, o.cost, LedgerEntry::None);   // the product's year cost holds it
    pay_money(g_current_team, kMerchHandlingFee, LedgerEntry::Telephone);
    // Estimated only after the placement, so the order counts among the product's placed orders.
    estimate_merch_demand(slot);
    plat::trace("merchandising", "order %d of product %d placed: cost %d, demand %d", slot, o.product, o.cost,
                o.demand);
    return MerchPlacing::placed;
}

void remove_pending_merch_orders() {
    // Walks from the last slot down, so any slots a removal might move have already been checked.
    for (int32_t i = order_count(); i >= 1; --i)
        if (g_merch_orders[i].product > kPendingMerchOrder) remove_merch_order(i);
}

MerchTotals sum_placed_merch_orders() {
    // Pending orders are skipped. The average is the integer mean of the placed orders' demand,
    // and 0 when nothing is placed.
    MerchTotals t{};
    int64_t demand = 0;
    for (int32_t i = 1; i <= order_count(); ++i) {
        const MerchOrder& o = g_merch_orders[i];
        if (o.product > kPendingMerchOrder) continue;
        ++t.count;
        t.cost += o.cost;
        t.turnover += o.turnover;
        demand += o.demand;
    }
    if (t.count != 0) t.average_demand = static_cast<int32_t>(demand / t.count);
    return t;
}
