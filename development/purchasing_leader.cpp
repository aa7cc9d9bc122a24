#include "development/purchasing_leader.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "development/parts_store.h"
#include "development/race_tyre_sets.h"
#include "development/transporter_loading.h"
#include "development/transporter_unload.h"
#include "engine/random.h"
#include "platform/trace.h"
#include "world/engineer_record.h"
#include "world/game_state.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/transporter_words.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

namespace {

// Bought-in kinds in his order; tyres take their place at 8.
constexpr int32_t kLeaderBuyOrder[] = {kPartRadiator, kPartElectronics, kPartSuspension, kPartBrakes,
                                       kPartTyres,    kPartEngine,      kPartGearbox};

// One part of a kind a night, while the stock is short of the target: a
// stock used up at a race fills again over the following nights.
void buy_leader_parts(int32_t kind, int32_t target, int32_t quality) {
    if (count_owned_parts(kind) >= target || has_store_room_for_part(kind) == 0) return;
    int32_t offers[kPartListSize + 1];
    const int32_t n = list_store_offers(kind, offers, kStoreSortByQualityThenPrice);
    const int32_t index = pick_leader_offer(n, g_leader_settings.parts_bought_level, quality);
    if (index < 0 || check_part_purchase(1, offers[index], 1) == 0) return;   // no offer, or money or space refused
    const int32_t paid = buy_store_parts(1, offers[index], 1);
    plat::trace("leaders", "technical director buys kind %d quality %d paid %d", kind, g_parts[offers[index]].quality,
                paid);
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

// The compound a race car takes: its set-up's dry compound (2 when that is
// no dry compound), stepping down one (1 to 4) while fewer than 9 sets of it
// are in the store. After four steps without 9 sets, the dry compound with
// the most sets (the first of equals in that order).
int32_t pick_leader_compound(int32_t chosen) {
    int32_t c = chosen >= 1 && chosen <= 4 ? chosen : 2;
    int32_t best = c;
    for (int32_t step = 0; step < 4; ++step) {
        if (g_tyre_stock[c] >= kMaxSlickSetsPerCar) return c;
        if (g_tyre_stock[c] > g_tyre_stock[best]) best = c;
        c = c == 1 ? 4 : c - 1;
    }
    return best;
}

// Sets moved from the store onto button b: as many as asked and held.
void load_leader_sets(int32_t button, int32_t sets) {
    const int32_t compound = tyre_button_compound(button);
    const int32_t taken = std::clamp(sets, 0, std::max(0, g_tyre_stock[compound]));
    g_tyre_stock[compound] -= taken;
    g_tyres_loaded[button] = static_cast<int16_t>(g_tyres_loaded[button] + taken);
}

// Spare parts in his order, a round at a time: per kind the best part in
// the store (two engines when two are there) while the volume stays below
// the capacity; the first kind that does not fit ends the loading.
void load_leader_spares() {
    static constexpr int32_t kSpareOrder[] = {9, 10, 2, 3, 6, 15, 4, 13, 16, 7, 14, 5, 1, 12, 11};
    for (;;) {
        bool found = false;
        for (const int32_t kind : kSpareOrder) {
            int32_t rows[kPartListSize];
            const int32_t n = list_parts_sorted(rows, kEntryOwn, kind, kInStore);
            if (n == 0) continue;
            found = true;
            if (compute_loaded_volume() + g_part_volume[kind] >= g_transporter_capacity) return;
            // His rule: the second engine goes with the first, fitting or not.
            const int32_t take = kind == kPartEngine && n >= 2 ? 2 : 1;
            for (int32_t i = 0; i < take; ++i) g_parts[rows[i]].location = kOnTransporter;
        }
        if (!found) return;   // the store holds nothing more he loads
    }
}

}  // namespace

void load_transporter_by_leader() {
    const int32_t player = current_player_id();
    g_leader_settings.loaded_by_leader = 1;
    unload_transporter(1);
    compute_transporter_capacity();
    // All three cars, without a test of the capacity (his rule).
    if (player >= 1 && player <= kMaxPlayers) {
        g_car1_loaded[player] = 1;
        g_car2_loaded[player] = 1;
        g_spare_car_taken[player] = 1;
    }
    // Per race car 9 sets of its dry compound and 5 rain sets, as far as the
    // store holds them (a stock never goes below 0).
    for (int32_t car = 1; car <= 2; ++car) {
        const int32_t chosen = player >= 1 && player <= kMaxPlayers ? g_car_setups[player][car].tyre_compound : 0;
        const int32_t base = (car - 1) * kTyreCompounds;
        load_leader_sets(base + pick_leader_compound(chosen) - 1, kMaxSlickSetsPerCar);
        load_leader_sets(car == 1 ? kCar1RainButton : kCar2RainButton, 5);
    }
    g_tyres_fitted = tyres_are_fitted();
    fill_race_tyre_sets();
    load_leader_spares();
    // The loading's figures follow what he loaded.
    compute_loaded_volume();
    plat::trace("transporter", "loaded by the technical director: cars %d %d %d, %d tyre sets, volume %d of %d",
                player ? g_car1_loaded[player] : 0, player ? g_car2_loaded[player] : 0,
                player ? g_spare_car_taken[player] : 0, count_loaded_tyre_sets(), g_transporter_volume,
                g_transporter_capacity);
}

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
    if (g_game_state == kStateRaceWeekend || g_leader_settings.purchasing_delegated == 0) return;
    const int32_t director = find_team_engineer(g_current_team, kTechnicalDirectorJob);
    if (director == 0) return;
    if (mode == 2) {
        load_transporter_by_leader();
        return;
    }
    if (mode != 1) return;
    const int32_t quality = std::clamp(g_engineers[director].quality, 1, 5);
    const int32_t target = compute_leader_stock_target();
    for (const int32_t kind : kLeaderBuyOrder) {
        if (kind == kPartTyres)
            buy_leader_tyres();
        else
            buy_leader_parts(kind, target, quality);
    }
}
