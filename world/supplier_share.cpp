/*
 * Finds the current team's supplier of one of four supply items through the team's contract slot,
 * then works out or books that supplier's part of a payment. compute_supplier_share reads the
 * sponsor's cover percent and budget without changing them. spend_supplier_budget traces the share
 * and then lowers a positive budget. A share read after spending is capped by the smaller budget.
 */
#include "world/supplier_share.h"

#include <algorithm>

#include "platform/trace.h"
#include "world/contracts.h"
#include "world/current_team.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// The team's contract slot of an item: 1 engines, 2 tyres, 3 fuel, 4 materials.
int32_t item_supplier_slot(int32_t item) {
    // Any other item gives 0, which find_item_supplier treats as no supplier.
    switch (item) {
        case kSupplyEngines: return 1;
        case kSupplyTyres: return 2;
        case kSupplyFuel: return 3;
        case kSupplyMaterials: return 4;
        default: return 0;
    }
}

}  // namespace

int32_t find_item_supplier(int32_t item) {
    const int32_t slot = item_supplier_slot(item);
    if (slot == 0 || !has_current_team()) return 0;
    const int32_t s = g_teams[g_current_team].contract_slots[slot];
    // A slot value outside 1..kSponsorCount counts as no supplier.
    return s >= 1 && s <= kSponsorCount ? s : 0;
}

int32_t compute_supplier_share(int32_t item, int32_t amount) {
    const int32_t s = find_item_supplier(item);
    if (s == 0 || amount <= 0) return 0;
    const SponsorRecord& r = g_sponsors[s];
    // With amount 1000, budget 600 and 50% cover, the base is 600 and the share 300. With budget
    // -1 the base is 1000 and the share 500. The 64-bit values keep percent * base from
    // overflowing.
    const int64_t base = r.cover_budget < 0 ? amount : std::min<int64_t>(amount, r.cover_budget);
    const int64_t percent = std::clamp(r.cover_percent, 0, 100);
    return static_cast<int32_t>(percent * base / 100);
}

void spend_supplier_budget(int32_t item, int32_t amount) {
    const int32_t s = find_item_supplier(item);
    if (s == 0 || amount <= 0) return;
    // The share is traced before the budget falls, so it shows the cap in force for this payment.
    plat::trace("supplier", "item %d share %d of %d", item, compute_supplier_share(item, amount), amount);
    int32_t& budget = g_sponsors[s].cover_budget;
    // With budget 600 and amount 1000 the budget becomes 0; a budget of 0 or below stays as it is.
    if (budget > 0) budget = static_cast<int32_t>(std::max<int64_t>(int64_t{budget} - amount, 0));
}
