/*
 * Keeps the store's selection, tyre order and set prices in one record, which other files reach
 * through references to its fields, and sets it to its start values when the program starts.
 * Offers of a kind are listed from the market and then stably re-sorted by a key. Each purchase
 * first runs its check, which tests the kind's room, free part records and money net of the
 * supplier's share. Only when the check passes does the buy function add the records or the stock,
 * lower the supplier's budget and book the net payment. A nonzero silent flag only suppresses the
 * refusal messages.
 */
#include "development/parts_store.h"

#include <algorithm>
#include <iterator>
#include <strings.h>
#include <utility>

#include "engine/message_box.h"
#include "engine/utilities.h"
#include "world/current_team.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/players.h"
#include "world/service_calls.h"
#include "world/supplier_share.h"
#include "world/team_buildings.h"
#include "world/team_money.h"
#include "world/world_tables.h"

namespace {

// All the store's words in one record, so that a single assignment can reset them together.
struct PartsStoreWords {
    int32_t store_offers[kPartListSize + 1] = {};
    int32_t store_offer_count = 0;
    int32_t store_selected = 0;
    int32_t store_quantity = 1;
    int32_t store_sort_key = 2;
    int32_t tyre_set_price[kTyreCompounds + 1] = {};
    int32_t tyre_order[kTyreCompounds + 1] = {};
};
PartsStoreWords g_parts_store_record;

} // namespace

// References bind to the record's fields, so a write through either name changes the same word.
int32_t (&g_store_offers)[kPartListSize + 1] = g_parts_store_record.store_offers;
int32_t& g_store_offer_count = g_parts_store_record.store_offer_count;
int32_t& g_store_selected = g_parts_store_record.store_selected;
int32_t& g_store_quantity = g_parts_store_record.store_quantity;
int32_t& g_store_sort_key = g_parts_store_record.store_sort_key;
int32_t (&g_tyre_set_price)[kTyreCompounds + 1] = g_parts_store_record.tyre_set_price;
int32_t (&g_tyre_order)[kTyreCompounds + 1] = g_parts_store_record.tyre_order;

namespace {

// Runs the reset during static initialisation, after the record defined above it in this file, so
// the tyre prices hold kTyreSetPrice before any screen reads them.
[[maybe_unused]] const bool g_store_ready = (reset_parts_store(), true);

// Whether a must come after b under the key.
bool store_offer_after(int32_t key, const PartRecord& a, const PartRecord& b) {
    switch (key) {
        case 1: return strncasecmp(a.name, b.name, sizeof a.name) > 0;
        case 2: return a.quality < b.quality;
        case 3: return a.price < b.price;
        case 4: return a.weight < b.weight;
        // The technical director buys the best quality, and of equal quality
        // the cheaper part, however heavy.
        case kStoreSortByQualityThenPrice:
            return a.quality != b.quality ? a.quality < b.quality : a.price > b.price;
        default: return false;
    }
}

void refuse_purchase(int32_t silent, const char* text) {
    if (silent == 0) show_message_box(text, "", "");
}

// Records are taken as packed from slot 1 up to the first kind 0, and slot 0 is never counted.
// With slots 1..3 used, kPartSlots - 4 are free.
int32_t count_free_part_records() {
    int32_t used = 0;
    while (used + 1 < kPartSlots && g_parts[used + 1].kind != 0) ++used;
    return kPartSlots - 1 - used;
}

// The cost reaching here already has the supplier's share taken off.
int32_t check_money(int32_t silent, int64_t cost) {
    const bool ok = may_spend(cost);
    if (!ok) refuse_purchase(silent, "Not enough money.");
    return ok ? 1 : 0;
}

}  // namespace

void reset_parts_store() {
    std::fill(std::begin(g_store_offers), std::end(g_store_offers), 0);
    g_store_offer_count = 0;
    g_store_selected = 0;
    g_store_quantity = 1;
    g_store_sort_key = 2;
    std::fill(std::begin(g_tyre_set_price), std::end(g_tyre_set_price), kTyreSetPrice);
    // Index 0 is no compound; the cost loops start at 1.
    g_tyre_set_price[0] = 0;
    std::fill(std::begin(g_tyre_order), std::end(g_tyre_order), 0);
}

int32_t list_store_offers(int32_t kind, int32_t* list, int32_t sort_key) {
    const int32_t count = list_parts_sorted(list, kEntryMarket, kind, kInStore);
    // The list is terminated by a 0 after the last offer.
    list[count] = 0;
    // This is a bubble sort that swaps only when a must come strictly after b. Equal keys
    // therefore never pass each other, and ties keep the order list_parts_sorted gave.
    for (int32_t pass = 0; pass < count; ++pass)
        for (int32_t j = 0; j + 1 < count - pass; ++j)
            if (store_offer_after(sort_key, g_parts[list[j]], g_parts[list[j + 1]])) std::swap(list[j], list[j + 1]);
    return count;
}

int32_t count_owned_parts(int32_t kind) {
    int32_t owned = 0;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        // Counts own records whose location lies from kInStore through kOnCar1 + 2, not only those
        // in the store.
        if (p.kind == kind && p.entry_kind == kEntryOwn && p.location >= kInStore && p.location <= kOnCar1 + 2) ++owned;
    }
    return owned;
}

int32_t store_space_for_kind() { return count_finished_buildings(kStoreBuilding) * kStoreSpacePerBuilding; }

int32_t has_store_room_for_part(int32_t kind) { return count_owned_parts(kind) < store_space_for_kind() ? 1 : 0; }

int32_t count_stocked_tyre_sets() {
    int32_t n = 0;
    for (int c = 1; c <= kTyreCompounds; ++c) n += g_tyre_stock[c];
    return n;
}

int32_t count_stored_parts(int32_t kind) {
    if (kind == kPartTyres) return count_stocked_tyre_sets();
    int32_t n = 0;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.kind == kind && p.entry_kind == kEntryOwn && p.location == kInStore) ++n;
    }
    return n;
}

int32_t count_ordered_tyre_sets(const int32_t* order) {
    int32_t n = 0;
    for (int c = 1; c <= kTyreCompounds; ++c) n += order[c];
    return n;
}

int32_t compute_tyre_order_cost(const int32_t* order) {
    int64_t cost = 0;
    // Sums in 64 bits and clamps to INT32_MAX. For example, 100 sets of compound 1 at 8,000 give
    // 800,000.
    for (int c = 1; c <= kTyreCompounds; ++c) cost += int64_t{order[c]} * g_tyre_set_price[c];
    return static_cast<int32_t>(std::min<int64_t>(cost, INT32_MAX));
}

int32_t compute_part_purchase_share(int32_t offer, int32_t quantity) {
    // Only engine offers earn a share; any other kind, or an index out of range, gives 0.
    if (offer < 1 || offer >= kPartSlots || g_parts[offer].kind != kPartEngine) return 0;
    const int64_t amount = int64_t{quantity} * g_parts[offer].price;
    return compute_supplier_share(kSupplyEngines, static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)));
}

int32_t check_part_purchase(int32_t silent, int32_t offer, int32_t quantity) {
    if (!has_current_team() || offer < 1 || offer >= kPartSlots || g_parts[offer].kind == 0 ||
        g_parts[offer].entry_kind != kEntryMarket || quantity < 1 || quantity > kStoreQuantityMax)
        return 0;
    const PartRecord& p = g_parts[offer];
    // Room is counted per kind across all places. With two stores (room 20) and 18 engines owned,
    // a quantity of 3 makes 21 and is refused.
    if (count_owned_parts(p.kind) + quantity > store_space_for_kind() || count_free_part_records() < quantity) {
        refuse_purchase(silent, "Not enough store space.");
        return 0;
    }
    return check_money(silent, int64_t{quantity} * p.price - compute_part_purchase_share(offer, quantity));
}

int32_t check_tyre_purchase(int32_t silent, const int32_t* order) {
    if (!has_current_team()) return 0;
    for (int c = 1; c <= kTyreCompounds; ++c)
        if (order[c] < 0 || order[c] > kTyreOrderMax) return 0;
    // The technical director's silent top-up is not held back by the space:
    // the sets he keeps for the trips must come whatever the player stored.
    if (silent == 0 && count_stocked_tyre_sets() + count_ordered_tyre_sets(order) >
                           count_finished_buildings(kStoreBuilding) * kTyreSpacePerBuilding) {
        refuse_purchase(silent, "Not enough store space.");
        return 0;
    }
    const int32_t cost = compute_tyre_order_cost(order);
    // Money is checked against the cost minus the tyre supplier's share.
    return check_money(silent, int64_t{cost} - compute_supplier_share(kSupplyTyres, cost));
}

int32_t buy_store_parts(int32_t silent, int32_t offer, int32_t quantity) {
    if (check_part_purchase(silent, offer, quantity) == 0) return 0;
    const PartRecord bought_offer = g_parts[offer];
    const int32_t share = compute_part_purchase_share(offer, quantity);
    int64_t total = 0;
    for (int32_t n = 0; n < quantity; ++n) {
        PartRecord copy = bought_offer;
        copy.entry_kind = kEntryOwn;
        copy.grade = copy.quality;
        copy.location = kInStore;
        // total grows only for records actually added, so a failed add stops both adding and
        // charging.
        if (add_part_record(copy) == 0) break;   // checked above; never charged for a part not added
        total += bought_offer.price;
    }
    if (share > 0) {
        // The budget is lowered by the gross total before the share is taken off what the team
        // pays.
        spend_supplier_budget(kSupplyEngines, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
        total -= share;
    }
    // Clamps the 64-bit total to an int32 before it is paid.
    const int32_t paid = saturate_to_int32(total);
    pay_money(g_current_team, paid, ledger_entry(LedgerEntry::Purchases, bought_offer.kind));
    return paid;
}

int32_t buy_tyre_sets(int32_t silent, const int32_t* order) {
    // An empty order returns 0 before any check, so no message box is shown.
    if (count_ordered_tyre_sets(order) <= 0 || check_tyre_purchase(silent, order) == 0) return 0;
    const int32_t cost = compute_tyre_order_cost(order);
    const int32_t share = compute_supplier_share(kSupplyTyres, cost);
    for (int c = 1; c <= kTyreCompounds; ++c) g_tyre_stock[c] += order[c];
    // The tyre budget is lowered by the gross cost, and the team pays the cost minus the share.
    if (share > 0) spend_supplier_budget(kSupplyTyres, cost);
    pay_money(g_current_team, cost - share, ledger_entry(LedgerEntry::Purchases, kPartTyres));
    return cost - share;
}

// Unlike reset_parts_store, this leaves every tyre set price at 0, with quantity 1 and sort key 2
// from the member initialisers.
void reset_parts_store_record() { g_parts_store_record = PartsStoreWords{}; }
