// The merchandising room's order work on the current player's tables: new
// orders prepared for a product, their edits, placing them (the charge and
// the demand estimate) and the totals under the order list.
#pragma once
#include <cstdint>

#include "world/records/merch_order.h"
#include "world/records/merch_product.h"

constexpr int32_t kMerchOrderLimit = 50;          // orders a team may hold
constexpr int32_t kMerchHandlingFee = 2'000;      // booked with every order placed
constexpr int32_t kMerchCostCeiling = 100'000'000; // an order's cost stays below it
constexpr int32_t kMerchPriceCeiling = 1'000'000;

enum class MerchPlacing : int32_t { placed, already_placed, no_money, no_order };

// Prepares a pending order of product p (1..21) at its standard cost and
// price, one batch. Returns its slot, or 0 when the list is full (or p is
// no product).
int32_t create_merch_order(int32_t p);
// Edits of a pending order (slot); placed orders are left alone. Steps
// that would take the cost to the ceiling or the price above its ceiling
// are ignored.
void change_order_quantity(int32_t slot, int32_t step);
void change_order_cost(int32_t slot, int32_t step);
void change_order_price(int32_t slot, int32_t step);
// Places the pending order in slot: charges its cost and the handling fee,
// marks the product on sale, adds to its year cost and fixes the demand
// estimate. The money check runs for a placed order too (which is charged
// nothing).
MerchPlacing place_merch_order(int32_t slot);
// Placed orders of product p (1..21, or its pending number).
int32_t count_product_orders(int32_t p);
// The demand estimate of order o of product m: `orders` placed orders of
// the product, `team_bonus` the drawn team term in percent.
int32_t compute_merch_demand(const MerchOrder& o, const MerchProduct& m, int32_t orders, int32_t team_bonus);
// The team term's upper bound for a team strength 1..9.
int32_t merch_team_bonus_limit(int32_t strength);
// Draws the team term and fixes the demand of the order in slot.
void estimate_merch_demand(int32_t slot);
// Deletes every order still being prepared.
void remove_pending_merch_orders();

struct MerchTotals {
    int32_t count;
    int64_t cost;
    int64_t turnover;
    int32_t average_demand;
};
MerchTotals sum_placed_merch_orders();
