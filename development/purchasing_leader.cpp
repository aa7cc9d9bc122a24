#include "development/purchasing_leader.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "development/parts_store.h"
#include "engine/random.h"
#include "platform/trace.h"
#include "world/engineer_record.h"
#include "world/game_state.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

namespace {

// Bought-in kinds in his order; tyres take their place at 8.
constexpr int32_t kLeaderBuyOrder[] = {kPartRadiator, kPartElectronics, kPartSuspension, kPartBrakes,
                                       kPartTyres,    kPartEngine,      kPartGearbox};

void buy_leader_parts(int32_t kind, int32_t target, int32_t quality) {
    int32_t offers[kPartListSize + 1];
    // Each purchase adds one part, so the loop ends at the target or when
    // a purchase is refused (money, space).
    while (count_owned_parts(kind) < target && has_store_room_for_part(kind) != 0) {
        const int32_t n = list_store_offers(kind, offers, kStoreSortByQualityThenWeight);
        const int32_t index = pick_leader_offer(n, g_leader_settings.parts_bought_level, quality);
        if (index < 0) return;   // no offers: nothing to buy
        if (check_part_purchase(1, offers[index], 1) == 0) return;
        buy_store_parts(1, offers[index], 1);
    }
}

void buy_leader_tyres() {
    int32_t order[kTyreCompounds + 1] = {};
    // Sets held = the store's and those loaded for both race cars (buttons
    // c - 1 of car 1 and c + 4 of car 2).
    for (int c = 1; c <= kTyreCompounds; ++c) {
        const int32_t held = g_tyre_stock[c] + g_tyres_loaded[c - 1] + g_tyres_loaded[c + kTyreCompounds - 1];
        order[c] = std::clamp(kLeaderTyreSetsPerCompound - held, 0, kTyreOrderMax);
    }
    buy_tyre_sets(1, order);
}

}  // namespace

int32_t count_purchasing_cars(int32_t region) {
    if (region >= 1 && region <= 3) return 1;
    if (region == 4) return 3;
    if (region >= 5 && region <= 7) return 2;
    return 0;
}

int32_t compute_leader_stock_target() {
    const int32_t per_car = static_cast<int32_t>(std::floor(g_leader_settings.stock_quantity * 0.05 + 0.5));
    return per_car * count_purchasing_cars(g_leader_settings.purchasing_cars.region);
}

int32_t pick_leader_offer(int32_t n, int32_t level, int32_t quality) {
    if (n <= 0) return -1;
    const int32_t p = static_cast<int32_t>(level * 0.9174312);
    int32_t index = static_cast<int32_t>(n - n * p * 0.01);
    struct Deviation {
        int32_t limit, lo, hi;
    };
    static constexpr Deviation kDeviation[6] = {{0, 0, 0}, {40, 5, 12}, {30, 4, 10}, {20, 3, 8}, {10, 2, 7}, {10, 1, 3}};
    const Deviation& d = kDeviation[std::clamp(quality, 1, 5)];
    if (random_range(1, 100) < d.limit) index += random_range(d.lo, d.hi);
    return std::clamp(index, 0, n - 1);
}

void buy_parts_by_leader(int32_t mode) {
    if (mode != 1) {
        plat::trace("update", "buy_parts_by_leader %d (loading stand-in)", mode);
        return;
    }
    if (g_game_state == kStateRaceWeekend || g_leader_settings.purchasing_delegated == 0) return;
    const int32_t director = find_team_engineer(g_current_team, kTechnicalDirectorJob);
    if (director == 0) return;
    const int32_t quality = std::clamp(g_engineers[director].quality, 1, 5);
    const int32_t target = compute_leader_stock_target();
    for (const int32_t kind : kLeaderBuyOrder) {
        if (kind == kPartTyres)
            buy_leader_tyres();
        else
            buy_leader_parts(kind, target, quality);
    }
}
