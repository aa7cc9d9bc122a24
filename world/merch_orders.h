// The current player's merchandising orders: the table the merchandising
// screen fills, sorted for its list, and the sales after every race.
#pragma once
#include <cstdint>

#include "world/records/merch_order.h"

// Slots 1..99 in use from slot 1 on, ended by the first slot with product 0;
// slot 0 is unused (the table is kept whole in the player's block).
constexpr int kMerchOrderSlots = 100;
extern MerchOrder (&g_merch_orders)[kMerchOrderSlots];

// Sort keys of the order list.
enum MerchOrderKey : int32_t {
    kMerchByProduct = 1,    // ascending
    kMerchByDemand = 2,     // descending, and so on
    kMerchByCost = 3,
    kMerchBySold = 4,
    kMerchByTurnover = 5,
};

// The slots 1.. up to the first empty one into out[0..], sorted by key
// (equal keys keep table order); the rest of out is 0. Returns the count.
int32_t list_merch_orders_sorted(int32_t (&out)[kMerchOrderSlots], int32_t key);
// Deletes order n; the later orders move down one slot.
void remove_merch_order(int32_t n);
// After a race: each placed order sells by its demand and the team's level,
// the proceeds go to the team's money and the product's year turnover; sold
// out orders are removed.
void fill_merch_orders();
