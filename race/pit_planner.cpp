/*
 * Estimates a race entry's fuel and plans its stops. make_entry_fuel_car gathers driver, set-up
 * and engine figures for compute_fuel_laps. estimate_race_fuel counts litres up to the race
 * distance and adds the technical director's error. plan_pit_stops splits that total into equal
 * stints and writes them into the car's pit plan. Fuel is in 1/10,000 l throughout.
 */
#include "race/pit_planner.h"

#include <algorithm>

#include "engine/random.h"
#include "race/fuel.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "world/season.h"
#include "world/team_engineer.h"

int32_t g_tyres_specified[kTeamCount + 1];
int32_t g_auto_refuel[kTeamCount + 1];

namespace {

constexpr int32_t kMaxEstimateLitres = 1000;

// Litres of error by quality: 0..3 draw from ranges that narrow as quality rises, 4 draws a
// non-negative error, 5 always adds 3, and anything else adds 0.
int32_t director_error_litres(int32_t q) {
    switch (q) {
    case 0: return random_range(0, 12) - 6;
    case 1: return random_range(0, 9) - 4;
    case 2: return random_range(0, 6) - 3;
    case 3: return random_range(0, 6) - 2;
    case 4: return random_range(0, 5);
    case 5: return 3;
    default: return 0;
    }
}

int32_t tank_of(const CarSlot& car) {
    const CarSetup* s = car_setup_of(car);
    return s ? s->tank_capacity : 0;
}

}  // namespace

bool make_entry_fuel_car(int32_t index, FuelCar& fuel_car, int32_t& load) {
    // Outputs are zeroed first, and each field is set only from an in-range index. On false,
    // callers pass nullptr instead of the partly filled car.
    fuel_car = FuelCar{};
    load = 0;
    if (index < 0 || index >= kCarSlotCount) return false;
    const CarSlot& car = g_car_slots[index];
    const CarSetup* s = car_setup_of(car);
    const int32_t team = car_team(car);
    if (car.driver >= 1 && car.driver <= kDriverCount) fuel_car.rating = g_drivers[car.driver].aggressiveness;
    fuel_car.wing_deviation = car.wing_deviation;
    if (s) fuel_car.ignition = s->ignition;
    if (team >= 1 && team <= kTeamCount) {
        fuel_car.tested_speed = g_teams[team].engine_test_speed;
        const int32_t engine = g_teams[team].engine;
        if (engine >= 1 && engine <= kEngineCount) fuel_car.engine_reference = g_engines[engine].optimum_speed;
    }
    load = (car.owner_code >= 0 && car.owner_code < kOwnerCodes) ? g_car_load[car.owner_code] : 0;
    return s && s->race_entry >= 0;
}

int32_t fuel_range_class(int32_t index) {
    FuelCar fuel_car;
    int32_t load = 0;
    const FuelCar* entry = make_entry_fuel_car(index, fuel_car, load) ? &fuel_car : nullptr;
    const CarSetup* s = index >= 0 && index < kCarSlotCount ? car_setup_of(g_car_slots[index]) : nullptr;
    const int32_t litres = s != nullptr ? std::max(s->fuel, 0) / 10000 : 0;
    const int32_t laps = compute_fuel_laps(entry, litres, g_track_path.lap_length, load);
    // 10 laps give 3, 5..9 give 2, and 4 give 1.
    return laps > 9 ? 3 : laps < 5 ? 1 : 2;
}

int32_t estimate_race_fuel(int32_t index) {
    FuelCar fuel_car;
    int32_t load = 0;
    const FuelCar* entry = make_entry_fuel_car(index, fuel_car, load) ? &fuel_car : nullptr;
    // Bounded: a car without a race entry or a consumption of nothing never
    // reaches the race's laps.
    int32_t litres = 0;
    // Stops at the first litre count whose next litre would carry the car past race_laps, or at
    // 1000.
    while (litres < kMaxEstimateLitres &&
           compute_fuel_laps(entry, litres + 1, g_track_path.lap_length, load) <= g_track_path.race_laps)
        ++litres;
    int32_t total = litres * 10000;
    const int32_t director = find_team_engineer(car_team(g_car_slots[index]), 5);
    const int32_t q = director > 0 ? g_engineers[director].quality : 0;
    // The game's generator state is saved and put back around the seeded draw.
    const uint32_t game_stream = random_state();
    random_seed(static_cast<uint32_t>(g_race_number * 100));
    total += director_error_litres(q) * 10000;
    random_seed(game_stream);
    return total;
}

int32_t plan_pit_stops(int32_t index, int32_t n) {
    CarSlot& car = g_car_slots[index];
    n = std::clamp(n, 0, kPlannedStops);
    const int32_t tank = tank_of(car);
    const int32_t total = estimate_race_fuel(index);
    // 180 l with 2 stops gives 60 l stints; a stint above the tank is cut to it and flagged as too
    // small.
    int32_t stint = total / (n + 1);
    bool too_small = false;
    if (stint / 10000 > tank) {
        too_small = true;
        stint = tank * 10000;
    }
    // Every row is reset, so rows beyond n keep no earlier stop.
    for (PlannedStop& p : car.pit_plan) p = PlannedStop{1, 0, 0, 0};
    int32_t candidates[9];
    int32_t count = 0;
    for (int32_t set = 1; set <= 9; ++set)
        if (car.tyre_sets[set].compound == car.race_compound) candidates[count++] = set;
    const int32_t team = car_team(car);
    const bool specified = team >= 1 && team <= kTeamCount && g_tyres_specified[team] != 0;
    const int32_t per_stint = g_track_path.race_laps / (n + 1);
    // The new rain sets the car holds beyond the fitted one.
    int32_t rain_left = car.tyre_sets[kRainTyreSet].rain_sets_left;
    int32_t planned = 0;
    for (int32_t k = 1; k <= n; ++k) {
        PlannedStop& p = car.pit_plan[k - 1];
        // 61 laps with 2 stops gives 20 laps a stint, with stops on laps 20 and 40, signalled on
        // 19 and 39.
        p.stop_lap = k * per_stint;
        p.signal_lap = p.stop_lap - 1;
        p.fuel_litres = stint / 10000;
        planned += stint;
        // Rain takes a rain set per stop while any remain, else 0. In the dry, specified
        // candidates 2, 5 and 7 over four stops give 7, 5, 2, 2.
        if (g_weather == Weather::Rain) {
            p.tyre_choice = rain_left > 0 ? kRainTyreSet : 0;
            if (rain_left > 0) --rain_left;
        } else if (specified && count > 0) {
            // The highest-numbered sets first; the lowest is fitted again.
            p.tyre_choice = candidates[std::max(count - k, 0)];
        }
    }
    // A team's second car stops a lap earlier wherever its row matches the first car's lap, except
    // rows left at lap 1.
    if (team >= 1 && team <= kTeamCount) {
        const int32_t first = g_teams[team].race_entries[0], second = g_teams[team].race_entries[1];
        if (first >= 0 && first < kCarSlotCount && second >= 0 && second < kCarSlotCount && first != second) {
            for (int k = 0; k < kPlannedStops; ++k) {
                PlannedStop& s2 = g_car_slots[second].pit_plan[k];
                if (s2.stop_lap != 1 && s2.stop_lap == g_car_slots[first].pit_plan[k].stop_lap) {
                    s2.stop_lap -= 1;
                    s2.signal_lap -= 1;
                }
            }
        }
    }
    // The start fuel keeps the division's remainder and must fit the tank as well.
    if ((total - planned) / 10000 > tank) too_small = true;
    return too_small ? -1 : total - planned;
}

int32_t estimate_stint_fuel(int32_t index, int32_t n) {
    n = std::clamp(n, 0, kPlannedStops);
    const int32_t total = estimate_race_fuel(index);
    const int32_t first = total - n * (total / (n + 1));
    const int32_t tank = tank_of(g_car_slots[index]);
    return first / 10000 > tank ? tank * 10000 : first;
}
