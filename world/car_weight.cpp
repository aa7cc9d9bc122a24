/*
 * Computes a car's weight less its race entry's driver and compares it with g_min_weight.
 * is_car_underweight leaves the missing grams in g_ballast_shortfall for the ballast question that
 * follows.
 */
#include "world/car_weight.h"

#include "world/player_tables.h"
#include "world/regulations.h"
#include "world/world_tables.h"

// Recomputed by every is_car_underweight call.
int32_t g_ballast_shortfall = 0;

int32_t car_weight_without_driver(int32_t player, int32_t car) {
    if (player < 1 || player > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return 0;
    const CarSetup& setup = g_car_setups[player][car];
    int32_t weight = setup.weight;
    if (setup.race_entry >= 0 && setup.race_entry < kCarSlotCount) {
        const int32_t driver = g_car_slots[setup.race_entry].driver;
        // The car's weight includes its driver; the rules weigh the car alone.
        if (driver >= 1 && driver <= kDriverCount) weight -= 1'000 * g_drivers[driver].weight;
    }
    return weight;
}

int32_t is_car_underweight(int32_t player, int32_t car) {
    // Cleared first, so a bad car or a car at or above the minimum weight leaves it 0.
    g_ballast_shortfall = 0;
    if (player < 1 || player > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return 0;
    const int32_t weight = car_weight_without_driver(player, car);
    if (weight >= g_min_weight) return 0;
    // For example, a minimum of 600000 and a weight of 595000 leave 5000.
    g_ballast_shortfall = g_min_weight - weight;
    return 1;
}
