// The parts store's rules: the offers of a kind on the market, the space and
// money checks, buying parts and tyre sets. The store screen drives them for
// the player; the technical director calls the same checks and purchase
// silently (no message box, the screen untouched).
#pragma once
#include <cstdint>

#include "world/part_tables.h"
#include "world/player_tables.h"

constexpr int32_t kStoreBuilding = 5;            // building type of a store
constexpr int32_t kStoreSpacePerBuilding = 10;   // own parts of one kind per store
constexpr int32_t kTyreSpacePerBuilding = 200;   // tyre sets per store
constexpr int32_t kTyreSetPrice = 8'000;
constexpr int32_t kStoreQuantityMax = 10;
constexpr int32_t kTyreOrderMax = 100;
constexpr int32_t kStoreSortByQualityThenPrice = 10;   // the technical director's order

// The store's selection; kept between visits, not per player.
extern int32_t (&g_store_offers)[kPartListSize + 1];   // part indices, ended by 0
extern int32_t& g_store_offer_count;
extern int32_t& g_store_selected;                    // position in g_store_offers
extern int32_t& g_store_quantity;                    // 1..10
extern int32_t& g_store_sort_key;                    // 1 name, 2 quality, 3 price, 4 weight
extern int32_t (&g_tyre_set_price)[kTyreCompounds + 1];
extern int32_t (&g_tyre_order)[kTyreCompounds + 1];     // 0..100 per compound 1..5

// Back to the new-program values (quantity 1, sort key 2, tyre price
// 8,000, no order, no offers).
void reset_parts_store();

// The market offers of the kind (entry kind 19 in the store) into list
// (kPartListSize + 1 entries, ended by 0), best quality first, then
// re-sorted by the key with equal keys keeping their order: 1 name
// ignoring case, 2 quality, 3 price, 4 weight (all but the name highest
// first), 10 quality highest first then price lowest first; another key
// keeps the quality order. Returns the count.
int32_t list_store_offers(int32_t kind, int32_t* list, int32_t sort_key);

// Own parts of the kind held anywhere (store, transporter, cars) and the
// room the team's stores give that kind.
int32_t count_owned_parts(int32_t kind);
int32_t store_space_for_kind();
// 1 while the team holds fewer own parts of the kind than its stores' room.
int32_t has_store_room_for_part(int32_t kind);

int32_t count_stocked_tyre_sets();
// What lies in the store itself of a kind 1..16: own parts there, for
// kind 8 the tyre sets of all compounds.
int32_t count_stored_parts(int32_t kind);
int32_t count_ordered_tyre_sets(const int32_t* order);
int32_t compute_tyre_order_cost(const int32_t* order);

// The supplier's share of buying quantity x the offer (engines only).
int32_t compute_part_purchase_share(int32_t offer, int32_t quantity);

// The checks, whole, before anything is added or charged: space, money
// (the team may go down to -1,000,000 after the supplier's share) and, for
// parts, free part records. 1 allowed; a refusal shows "Not enough store
// space." or "Not enough money." unless silent.
int32_t check_part_purchase(int32_t silent, int32_t offer, int32_t quantity);
int32_t check_tyre_purchase(int32_t silent, const int32_t* order);

// Buys quantity (1..10) copies of the offer as own parts in the store at
// the offer's price, or the tyre order (0..100 sets per compound 1..5,
// index 0 unused) at g_tyre_set_price; the supplier's share is taken off
// and its budget lowered, the money and the ledger's purchase entry of the
// kind booked. Returns the amount paid; 0 when refused, with no offer or
// with nothing ordered (then nothing changes). The order is not cleared.
int32_t buy_store_parts(int32_t silent, int32_t offer, int32_t quantity);
int32_t buy_tyre_sets(int32_t silent, const int32_t* order);

// The file's words back to their start-up values.
void reset_parts_store_record();
