/*
 * Prices and carries out part repairs. compute_repair_cost prices a part from its price and
 * condition. The engine offer splits that price between the engine supplier and the team, and both
 * kinds of repair book the team's part to the ledger and set condition back to 100. An engine sent
 * away gets a ready date and a calendar event for it. return_engines_from_service later moves each
 * own engine whose day has come to the store, or to location 21 when the store is full.
 */
#include "development/part_repair.h"

#include <cstdio>

#include "development/parts_store.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/supplier_share.h"
#include "world/team_money.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kEngineBackEvent = 15;

// A record counts as a part when its index is 1 up to kPartSlots - 1 and its kind is
// 1..kPartKinds; index 0 and an empty kind are rejected.
bool is_part(int32_t n) { return n >= 1 && n < kPartSlots && g_parts[n].kind >= 1 && g_parts[n].kind <= kPartKinds; }

void book_repair(const PartRecord& p, int32_t cost) {
    // The ledger entry is the repairs entry of the part's own kind, so engine and body repairs are
    // booked apart.
    pay_money(g_current_team, cost, ledger_entry(LedgerEntry::Repairs, p.kind));
}

} // namespace

int32_t compute_repair_cost(int32_t n) {
    if (!is_part(n)) return 0;
    const PartRecord& p = g_parts[n];
    // Engines cost half their price whatever their condition.
    if (p.kind == kPartEngine) return static_cast<int32_t>(static_cast<float>(p.price * 0.5));
    // Example: price 10000 at condition 60 gives worn 4000 and a cost of 6000; at condition 100
    // the cost is 0.
    const float worn = static_cast<float>(p.price * ((100 - p.condition) * 0.01));
    return static_cast<int32_t>(static_cast<float>(worn * 1.5));
}

EngineRepairOffer compute_engine_repair_offer(int32_t n) {
    EngineRepairOffer o{};
    o.full = compute_repair_cost(n);
    o.share = compute_supplier_share(kSupplyEngines, o.full);
    // A negative share is treated as none, so the team never pays more than the full cost.
    o.cost = o.full - (o.share > 0 ? o.share : 0);
    return o;
}

void format_repair_share(const EngineRepairOffer& offer, char* text, size_t size) {
    // Share as a per cent of the full cost, truncated: full 6000 and share 1500 give 1500 / 60 =
    // 25. A full cost of 0 shows 0 and avoids the division.
    const int32_t percent = offer.full > 0 ? static_cast<int32_t>(offer.share / (offer.full * 0.01)) : 0;
    std::snprintf(text, size, "Costs taken on: %d%%", percent);
}

void send_engine_for_repair(int32_t n, const EngineRepairOffer& offer) {
    if (!is_part(n)) return;
    PartRecord& p = g_parts[n];
    p.location = kAwayForRepair;
    p.ready_date = g_date;
    add_hours_to_date(kEngineRepairHours, p.ready_date);
    add_calendar_event(p.ready_date, kEngineBackEvent, 0, 0, n);
    // Only when a share was offered does the supplier's budget fall, and then by the full cost,
    // not by the share.
    if (offer.share > 0) spend_supplier_budget(kSupplyEngines, offer.full);
    book_repair(p, offer.cost);
    // Condition is restored at once, while the engine is still away; its distance is cleared only
    // on its return.
    p.condition = 100;
    p.condition_exact = 100.0f;
    plat::trace("repair", "engine %d away until %02d.%02d.%04d for %d", n, p.ready_date.day, p.ready_date.month,
                p.ready_date.year, offer.cost);
}

int32_t repair_part_on_site(int32_t n) {
    if (!is_part(n)) return 0;
    PartRecord& p = g_parts[n];
    const int32_t cost = compute_repair_cost(n);
    plat::trace("repair", "part %d kind %d at %d%% for %d", n, p.kind, p.condition, cost);
    book_repair(p, cost);
    p.condition = 100;
    p.condition_exact = 100.0f;
    p.distance = 0;
    return cost;
}

void return_engines_from_service() {
    plat::trace("update", "return_engine_from_service");
    // The scan runs up to the first record of kind 0, not necessarily over the whole table.
    for (int32_t n = 1; n < kPartSlots && g_parts[n].kind != 0; ++n) {
        PartRecord& p = g_parts[n];
        if (p.kind != kPartEngine || p.entry_kind != kEntryOwn || p.location != kAwayForRepair) continue;
        // Its day, not its hour: the event that brings it falls due at the
        // day's first hour, whatever hour it was sent at.
        if (is_later_day(p.ready_date, g_date)) continue;
        p.distance = 0;
        // The store is asked for room at the moment of return; without room the engine waits at
        // location 21.
        p.location = has_store_room_for_part(kPartEngine) != 0 ? kInStore : kBackWithoutStoreRoom;
        plat::trace("repair", "engine %d back at location %d", n, p.location);
    }
}
