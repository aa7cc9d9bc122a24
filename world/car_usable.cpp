/*
 * Decides whether cars 1..3 may be used. Outside the race weekend any car in range passes. In the
 * weekend the spare car must have been taken along, and a car must not have dropped out. A car
 * with a race entry in range passes only while its car slot's speed is zero. find_next_usable_car
 * cycles through the current player's cars using these rules.
 */
#include "world/car_usable.h"

#include "world/game_state.h"
#include "world/player_tables.h"
#include "world/world_tables.h"

namespace {

struct CarUsableWords {
    int32_t setup_car = 1;
    int32_t in_weekend_workshop = 0;
    int32_t from_wind_tunnel = 0;
};
// Holds the file's three words with their start-up values; reset_car_usable_words assigns a fresh
// default.
CarUsableWords g_car_usable_words;

} // namespace

int32_t& g_setup_car = g_car_usable_words.setup_car;
int32_t& g_in_weekend_workshop = g_car_usable_words.in_weekend_workshop;
int32_t& g_from_wind_tunnel = g_car_usable_words.from_wind_tunnel;

namespace {

// Null for a player outside 1..kMaxPlayers or a car outside 1..kCarsPerPlayer.
const CarSetup* usable_player_car(int32_t p, int32_t car) {
    if (p < 1 || p > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return nullptr;
    return &g_car_setups[p][car];
}

} // namespace

int32_t is_car_usable(int32_t car) { return is_player_car_usable(current_player_id(), car); }

int32_t is_player_car_usable(int32_t player, int32_t car) {
    const CarSetup* s = usable_player_car(player, car);
    if (s == nullptr) return 0;
    if (g_game_state != kStateRaceWeekend) return 1;
    if (car == 3 && !g_spare_car_taken[player]) return 0;
    if (s->dropped_out) return 0;
    // An entry outside the car slot table counts as no entry, so the car is usable.
    if (s->race_entry < 0 || s->race_entry >= kCarSlotCount) return 1;
    return g_car_slots[s->race_entry].speed == 0.0f ? 1 : 0;
}

int32_t is_car_dropped_out(int32_t car) {
    const CarSetup* s = usable_player_car(current_player_id(), car);
    return s != nullptr && s->dropped_out ? 1 : 0;
}

int32_t find_next_usable_car(int32_t car) {
    if (g_game_state != kStateRaceWeekend) return car;
    // A car number out of range starts the search at car 1.
    if (car < 1 || car > kCarsPerPlayer) car = 1;
    for (int32_t k = 0; k < kCarsPerPlayer; ++k) {
        // Tries car, car + 1, ... wrapping. For example, starting at 3 it tries 3, 1, 2.
        const int32_t c = (car - 1 + k) % kCarsPerPlayer + 1;
        if (is_car_usable(c)) return c;
    }
    return 0;
}

void reset_car_usable_words() { g_car_usable_words = CarUsableWords{}; }
