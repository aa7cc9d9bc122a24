// A merchandising order of a player's team (32 bytes, int32): one slot of
// the order table kept in the player's block and in save games.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// A product number above this marks an order being prepared on the
// merchandising screen and not yet placed (product + 100).
constexpr int32_t kPendingMerchOrder = 100;

struct MerchOrder {
    int32_t product;      // 1..21 placed, 101..121 being prepared, 0 empty slot
    int32_t unit_cost;    // cost of materials per unit
    int32_t unit_price;   // retail price per unit
    int32_t demand;       // percent 0..100, fixed when the order is placed
    int32_t quantity;     // order units (batches of the product)
    int32_t sold;         // units delivered so far
    int32_t cost;         // quantity x batch x unit cost
    int32_t turnover;     // sold x unit price
};
static_assert(sizeof(MerchOrder) == 32);
static_assert(offsetof(MerchOrder, product) == 0);
static_assert(offsetof(MerchOrder, unit_cost) == 4);
static_assert(offsetof(MerchOrder, unit_price) == 8);
static_assert(offsetof(MerchOrder, demand) == 12);
static_assert(offsetof(MerchOrder, quantity) == 16);
static_assert(offsetof(MerchOrder, sold) == 20);
static_assert(offsetof(MerchOrder, cost) == 24);
static_assert(offsetof(MerchOrder, turnover) == 28);
static_assert(std::is_trivially_copyable_v<MerchOrder> && std::is_standard_layout_v<MerchOrder>);
