// A merchandising product of a player's team (52 bytes, int32 unless said);
// 21 per player, kept in save games.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct MerchProduct {
    char name[20];
    int32_t on_sale;
    int32_t base_demand;      // percent, drawn by category at set-up
    int32_t unit_cost;        // copied into an order
    int32_t unit_price;       // copied into an order
    int32_t batch_size;       // pieces per order unit
    int32_t price_class;      // 1..5
    int32_t year_cost;
    int32_t year_turnover;
};
static_assert(sizeof(MerchProduct) == 52);
static_assert(offsetof(MerchProduct, on_sale) == 20);
static_assert(offsetof(MerchProduct, base_demand) == 24);
static_assert(offsetof(MerchProduct, unit_cost) == 28);
static_assert(offsetof(MerchProduct, unit_price) == 32);
static_assert(offsetof(MerchProduct, batch_size) == 36);
static_assert(offsetof(MerchProduct, price_class) == 40);
static_assert(offsetof(MerchProduct, year_cost) == 44);
static_assert(offsetof(MerchProduct, year_turnover) == 48);
static_assert(std::is_trivially_copyable_v<MerchProduct> && std::is_standard_layout_v<MerchProduct>);
