// What repairs cost and the engine's trip to its maker: the part-slot
// requester, the car views, the chief mechanic and the engine test bench
// all repair through here.
#pragma once
#include <cstddef>
#include <cstdint>

// Hours an engine spends at its maker's.
constexpr int32_t kEngineRepairHours = 720;
constexpr int32_t kAwayForRepair = 20;
constexpr int32_t kBackWithoutStoreRoom = 21;

// Repair cost of part record n: an engine half its price whatever its
// condition; another kind price x (100 - condition) / 100 x 1.5, each step
// in single precision, truncated. 0 for an index outside the table.
int32_t compute_repair_cost(int32_t n);

// The engine's repair as its maker offers it: the full cost, the engine
// supplier's share of it and what the team pays. Changes nothing.
struct EngineRepairOffer {
    int32_t full;
    int32_t share;
    int32_t cost;
};
EngineRepairOffer compute_engine_repair_offer(int32_t n);
// "Costs taken on: <share in per cent of the full cost>%".
void format_repair_share(const EngineRepairOffer& offer, char* text, size_t size);

// The team takes the offer: the engine goes away (location 20) until now +
// 720 hours with a calendar event of kind 15 for that date, the supplier's
// cover budget falls by the full cost, money -= the team's cost and the
// ledger's repair entry of engines += it; condition 100. Usage stays until
// the engine comes back.
void send_engine_for_repair(int32_t n, const EngineRepairOffer& offer);

// A repair of any other kind on the spot: money -= the repair cost, the
// ledger's repair entry of the kind += it, condition 100 and usage 0.
// Returns the cost.
int32_t repair_part_on_site(int32_t n);

// The calendar's "engine back from service": every own engine away for
// repair whose return date has come is back with its usage cleared, in the
// store, or at location 21 when the store has no room for it.
void return_engines_from_service();
