// The suppliers' share of what the current team pays for their goods.
#pragma once
#include <cstdint>

// Items a supplier helps to pay.
constexpr int32_t kSupplyTyres = 8;
constexpr int32_t kSupplyEngines = 9;
constexpr int32_t kSupplyFuel = 17;
constexpr int32_t kSupplyMaterials = 18;

// The current team's supplier (SponsorRecord index) of the item, 0 none.
int32_t find_item_supplier(int32_t item);
// The supplier's share of an amount: its cover percentage of the amount,
// or of the remaining cover budget when that is smaller; a budget below 0
// has no limit, a budget of 0 pays nothing. Truncated; 0 without a
// supplier, for another item or an amount of 0 or less. Changes nothing.
int32_t compute_supplier_share(int32_t item, int32_t amount);
// Books a payment the supplier helped with: a positive cover budget falls
// by the whole amount (not only the share), never below 0. Call only when
// the payment is made.
void spend_supplier_budget(int32_t item, int32_t amount);
