/*
 * Turns a driving load, ignition and tested engine speed into a consumption in litres per 100 km,
 * then turns litres into whole laps of a track. The internal consumption_of builds the load from
 * the driver's rating and, for human cars only, wing deviation; computer cars get fixed ignition
 * and tested speed. fuel_laps is the only litres-to-laps conversion, and both searches step one
 * litre at a time through it, up to kMaxSearchLitres.
 */
#include "race/fuel.h"

#include <algorithm>

#include "engine/utilities.h"
#include "race/car_lap_update.h"

namespace {

// More than any tank holds: bounds every search over fuel amounts.
constexpr int32_t kMaxSearchLitres = 10000;

int32_t consumption_of(const FuelCar& car, int32_t load, bool computer) {
    // Load 20 with rating 100 gives (20 + 43) * 0.5 = 31.5.
    float x = static_cast<float>((load + car.rating * 0.01 * 43) * 0.5);
    if (!computer) x = static_cast<float>(x + scale_car_modifier(car.wing_deviation));
    x = std::max(x, 0.0f);
    if (computer) return compute_fuel_consumption(truncate_to_int(x), 30, 40, car.engine_reference);
    return compute_fuel_consumption(truncate_to_int(x), car.ignition, car.tested_speed, car.engine_reference);
}

}  // namespace

int32_t compute_fuel_consumption(int32_t load, int32_t ignition, int32_t tested_speed, int32_t engine_reference) {
    int32_t q = load / 4;
    int32_t c = truncate_to_int(ignition * (1.0 / 3.0) - 10.0 + (q + 55));
    // An engine tested at 40 against a reference of 46 lowers consumption by 2.
    if (tested_speed != 0) c -= (engine_reference - tested_speed) / 3;
    // A car always burns something: at 0 the range would be endless.
    return std::max(c, 1);
}

int32_t fuel_laps(int32_t litres, int32_t consumption, int32_t lap_length) {
    if (lap_length <= 0) return 0;
    // Litres over consumption per km gives the distance covered: 60 litres at 60 cover 100 km,
    // which on a 5000 m lap is 20 laps.
    float per_100km = static_cast<float>(litres / (std::max(consumption, 1) * 0.01));
    return std::max(truncate_to_int(per_100km / (lap_length * 0.001)), 0);
}

int32_t compute_fuel_laps(const FuelCar* car, int32_t litres, int32_t lap_length, int32_t load) {
    if (!car) return 0;
    return fuel_laps(litres, consumption_of(*car, load, false), lap_length);
}

int32_t compute_computer_fuel_laps(const FuelCar* car, int32_t litres, int32_t lap_length, int32_t load) {
    if (!car) return 0;
    return fuel_laps(litres, consumption_of(*car, load, true), lap_length);
}

int32_t compute_fuel_for_distance(const FuelCar* car, int32_t lap_length, int32_t race_laps, int32_t planned_stops) {
    if (!car) return 0;
    int32_t c = consumption_of(*car, 20, true);
    int32_t litres = 0;
    while (litres < kMaxSearchLitres && fuel_laps(litres + 1, c, lap_length) <= race_laps) ++litres;
    // 100 litres over one planned stop is two stints of 500000.
    return litres * 10000 / (std::max(planned_stops, 0) + 1);
}

int32_t litres_for_laps(int32_t consumption, int32_t lap_length, int32_t laps) {
    int32_t litres = 0;
    while (litres < kMaxSearchLitres && fuel_laps(litres, consumption, lap_length) <= laps) ++litres;
    return litres;
}
