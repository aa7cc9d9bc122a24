/*
 * Moves the current team's own parts between the store and the transporter, tyre sets between the
 * stock and the ten tyre-button counters, and cars on or off the trip, all measured against a
 * capacity taken from the finished stores. compute_loaded_volume rebuilds the volume and the full
 * flag from scratch. Each move therefore calls it after changing state, and the loading checks
 * call it first so they read current figures. Tyre moves also refresh the fitted flag and the race
 * entries' sets. unload_after_race returns unused sets to the stock, clears the counters and
 * empties the transporter.
 */
#include "development/transporter_loading.h"

#include <algorithm>
#include <iterator>

#include "development/race_tyre_sets.h"
#include "development/transporter_unload.h"
#include "world/current_team.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/team_buildings.h"
#include "world/transporter_words.h"
#include "world/world_tables.h"

int32_t g_transporter_volume = 0;

namespace {

constexpr int32_t kLoadingStoreBuilding = 5;
constexpr int32_t kNewSet = 100;
constexpr int32_t kLoadingRainCompound = 5;

int32_t* car_flag(int32_t player, int32_t car) {
    if (player < 1 || player > kMaxPlayers) return nullptr;
    switch (car) {
    case 1: return &g_car1_loaded[player];
    case 2: return &g_car2_loaded[player];
    case 3: return &g_spare_car_taken[player];
    default: return nullptr;
    }
}

// A kind outside 1..kPartKinds adds no volume rather than indexing past the table.
int32_t kind_volume(int32_t kind) { return kind >= 1 && kind <= kPartKinds ? g_part_volume[kind] : 0; }

// Rejects index 0 and anything from kPartSlots up, and any part that is not an own entry of a
// valid kind at the given location.
bool own_part_at(int32_t part, int32_t location) {
    if (part < 1 || part >= kPartSlots) return false;
    const PartRecord& p = g_parts[part];
    return p.kind >= 1 && p.kind <= kPartKinds && p.entry_kind == kEntryOwn && p.location == location;
}

// The fitted flag and the race entries' sets are refreshed before the volume, which counts
// kTyreSetVolume per loaded set.
void after_tyre_move() {
    g_tyres_fitted = tyres_are_fitted();
    fill_race_tyre_sets();
    compute_loaded_volume();
}

} // namespace

int32_t compute_transporter_capacity() {
    g_transporter_capacity = kCapacityPerStore * count_finished_buildings(kLoadingStoreBuilding);
    return g_transporter_capacity;
}

int32_t compute_loaded_volume() {
    int32_t volume = 0;
    // The walk ends at the first record of kind 0, so records after such a gap are not counted.
    for (int32_t p = 1; p < kPartSlots && g_parts[p].kind != 0; ++p)
        if (g_parts[p].location == kOnTransporter) volume += kind_volume(g_parts[p].kind);
    volume += kTyreSetVolume * count_loaded_tyre_sets();
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) volume += kCarVolume * is_car_loaded(car);
    g_transporter_volume = volume;
    // Full means at or above capacity; with no finished store the capacity is 0 and the
    // transporter is always full.
    g_transporter_full = volume >= g_transporter_capacity ? 1 : 0;
    return volume;
}

int32_t load_part(int32_t part) {
    if (!own_part_at(part, kInStore)) return 0;
    const int32_t volume = compute_loaded_volume();
    // Example: with capacity 4000, volume 3900 and a kind volume of 150, the total would be 4050,
    // so the part is refused.
    if (g_transporter_full || volume + kind_volume(g_parts[part].kind) > g_transporter_capacity) return 0;
    g_parts[part].location = kOnTransporter;
    compute_loaded_volume();
    return 1;
}

int32_t unload_part(int32_t part) {
    if (!own_part_at(part, kOnTransporter)) return 0;
    g_parts[part].location = kInStore;
    compute_loaded_volume();
    return 1;
}

int32_t move_parts_by_quality(int32_t kind, int32_t target, int32_t threshold) {
    int32_t rows[kPartListSize];
    const bool loading = target == kOnTransporter;
    const int32_t count = list_parts_sorted(rows, kEntryOwn, kind, loading ? kInStore : kOnTransporter);
    int32_t moved = 0;
    if (loading) {
        // The comma operator recomputes the volume first, then tests the fresh full flag.
        if (compute_loaded_volume(), g_transporter_full) return 0;
        for (int32_t i = 0; i < count; ++i) {
            const PartRecord& p = g_parts[rows[i]];
            if (p.quality < threshold) continue;
            // By design the walk ends at the first part that does not fit.
            if (g_transporter_volume + kind_volume(p.kind) > g_transporter_capacity) break;
            moved += load_part(rows[i]);
            // A load that reaches capacity exactly sets the full flag and ends the walk.
            if (g_transporter_full) break;
        }
    } else {
        for (int32_t i = 0; i < count; ++i)
            if (g_parts[rows[i]].quality <= threshold) moved += unload_part(rows[i]);
    }
    compute_loaded_volume();
    return moved;
}

TyreLoad load_tyre_set(int32_t button, int32_t direction) {
    if (button < 0 || button >= kTyreButtons) return TyreLoad::refused;
    const int32_t compound = tyre_button_compound(button);
    // A direction of 0 also unloads.
    if (direction <= 0) {
        if (g_tyres_loaded[button] <= 0) return TyreLoad::refused;
        --g_tyres_loaded[button];
        ++g_tyre_stock[compound];
        after_tyre_move();
        return TyreLoad::unloaded;
    }
    // The check runs before adding, so the last set may pass capacity: at 3990/4000 a 30-unit set
    // brings the volume to 4020.
    if (compute_loaded_volume() >= g_transporter_capacity) return TyreLoad::refused;
    if (!is_rain_button(button) && count_slick_sets(tyre_button_car(button)) >= kMaxSlickSetsPerCar)
        return TyreLoad::refused;
    // Stock is tested last, so out_of_stock is reported only when volume and slick limit allow the
    // load.
    if (g_tyre_stock[compound] <= 0) return TyreLoad::out_of_stock;
    --g_tyre_stock[compound];
    ++g_tyres_loaded[button];
    after_tyre_move();
    return TyreLoad::loaded;
}

int32_t is_car_loaded(int32_t car) {
    const int32_t* flag = car_flag(current_player_id(), car);
    return flag && *flag ? 1 : 0;
}

int32_t load_car(int32_t car, int32_t on) {
    int32_t* flag = car_flag(current_player_id(), car);
    // Asking for the state the car already has changes nothing and returns 0.
    if (flag == nullptr || (*flag != 0) == (on != 0)) return 0;
    if (on && compute_loaded_volume() + kCarVolume > g_transporter_capacity) return 0;
    *flag = on ? 1 : 0;
    compute_loaded_volume();
    return 1;
}

void fill_race_tyre_sets() {
    LoadedTyres loaded[2] = {};
    for (int32_t b = 0; b < kTyreButtons; ++b) loaded[tyre_button_car(b) - 1].sets[tyre_button_compound(b)] = g_tyres_loaded[b];
    fill_race_tyre_sets(loaded);
}

void unload_after_race() {
    for (int32_t seat = 0; seat < 2; ++seat) {
        CarSlot* slot = current_team_car(seat);
        if (slot == nullptr) continue;
        slot->tyre_set = 1;
        // A set that went back is no longer the entry's: a second call
        // counts nothing twice.
        for (int32_t set = 1; set < kRainTyreSet; ++set) {
            TyreSet& t = slot->tyre_sets[set];
            if (t.condition == kNewSet && t.compound >= 1 && t.compound <= 4) {
                ++g_tyre_stock[t.compound];
                t.compound = 0;
            }
        }
        // The reserve was never on the car; the rain set goes back unused.
        TyreSet& rain = slot->tyre_sets[kRainTyreSet];
        // std::max keeps a negative reserve from lowering the stock.
        g_tyre_stock[kLoadingRainCompound] += std::max(0, rain.rain_sets_left);
        rain.rain_sets_left = 0;
        if (rain.compound == kLoadingRainCompound && rain.condition == kNewSet) {
            ++g_tyre_stock[kLoadingRainCompound];
            rain.compound = 0;
        }
    }
    std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
    g_tyres_fitted = 0;
    unload_transporter(0);
}
