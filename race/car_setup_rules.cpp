/*
 * Holds the rules the set-up screen applies to a car's values, apart from any drawing. It converts
 * between the brake value and the knob's pixels, steps fuel one litre at a time within the tank,
 * and keeps gear marks kGearGap apart. It also copies values to a linked car and picks lamp frames
 * from the first band that holds a value. Fuel steps may update the entry's heavy-fuel flag when
 * the heavy rule is on.
 */
#include "race/car_setup_rules.h"

#include <algorithm>

#include "world/setup_presets.h"

namespace {

constexpr int32_t kKnobPixels = 64;
// The threshold in the same units as CarSetup::fuel.
constexpr int32_t kHeavyFuel = 30 * kFuelPerLitre;

// Rounds a*num/den to nearest by doubling before dividing. Brake value 1 on the 0..94 scale gives
// (128+94)/188 = 1 pixel, and value 47 gives 32.
int32_t round_ratio(int32_t a, int32_t num, int32_t den) { return (a * num * 2 + den) / (2 * den); }

void set_heavy_flag(CarSetup& car, CarSlot* entry, bool heavy_rule) {
    if (!heavy_rule || entry == nullptr) return;
    // Exactly 30 litres leaves the flag as it was, so the flag changes only when the fuel crosses
    // the threshold.
    if (car.fuel > kHeavyFuel) entry->heavy_fuel_flag = 1;
    else if (car.fuel < kHeavyFuel) entry->heavy_fuel_flag = 0;
}

struct Band {
    int32_t low, high;
    int32_t frames[3];
};

// Bands are tried in order and the first one holding the value wins. On a miss, frames is left
// untouched.
template <size_t N> bool pick(const Band (&bands)[N], int32_t value, int32_t frames[3]) {
    for (const Band& b : bands)
        if (value >= b.low && value <= b.high) {
            std::copy(b.frames, b.frames + 3, frames);
            return true;
        }
    return false;
}

// A bound beyond any real value. It serves the open-ended fuel bands and starts the smallest-gap
// search.
constexpr int32_t kOpen = 1 << 30;

} // namespace

int32_t brake_value_to_offset(int32_t value) {
    return round_ratio(std::clamp(value, 0, kBrakeBalanceMax), kKnobPixels, kBrakeBalanceMax);
}

int32_t brake_offset_to_value(int32_t pixels) {
    return round_ratio(std::clamp(pixels, 0, kKnobPixels), kBrakeBalanceMax, kKnobPixels);
}

int32_t wing_picture_frame(int32_t angle) {
    angle = std::clamp(angle, 0, kWingMax);
    // Angles 0 and 1 both give frame 90, and angle 10 gives 81.
    return angle == 0 ? 90 : 91 - angle;
}

bool raise_setup_fuel(CarSetup& car, CarSlot* entry, bool heavy_rule) {
    const int32_t tank = std::max(car.tank_capacity, 0) * kFuelPerLitre;
    // Compared in whole litres, so a fraction left below a full tank still allows a raise, which
    // the min then caps at the tank.
    if (car.fuel / kFuelPerLitre >= car.tank_capacity) return false;
    car.fuel = std::min(car.fuel + kFuelPerLitre, tank);
    set_heavy_flag(car, entry, heavy_rule);
    return true;
}

bool lower_setup_fuel(CarSetup& car, CarSlot* entry, bool heavy_rule) {
    // Also in whole litres: fuel under one litre counts as empty and cannot be lowered, even when
    // it is above zero.
    if (car.fuel / kFuelPerLitre <= 0) return false;
    car.fuel = std::max(car.fuel - kFuelPerLitre, 0);
    set_heavy_flag(car, entry, heavy_rule);
    return true;
}

void move_gear_mark(int32_t gears[5], int32_t k, int32_t value) {
    if (k < 0 || k > 4) return;
    // Mark 0 may go down to 0 and mark 4 up to kGearMarkMax. When the neighbours are closer than
    // twice kGearGap, low exceeds high and the mark stays where it is.
    const int32_t low = k == 0 ? 0 : gears[k - 1] + kGearGap;
    const int32_t high = k == 4 ? kGearMarkMax : gears[k + 1] - kGearGap;
    if (low > high) return;
    gears[k] = std::clamp(value, low, high);
}

int32_t smallest_gear_mark_gap(const int32_t gears[5]) {
    int32_t gap = kOpen;
    // Five marks give four gaps. Marks kept in rising order by move_gear_mark yield at least
    // kGearGap.
    for (int k = 1; k < 5; ++k) gap = std::min(gap, gears[k] - gears[k - 1]);
    return gap;
}

void copy_setup_values(const CarSetup& from, CarSetup& to, bool in_weekend) {
    to.rear_wing = from.rear_wing;
    to.front_wing = from.front_wing;
    to.suspension = from.suspension;
    to.brake_balance = from.brake_balance;
    to.ignition = from.ignition;
    if (!in_weekend) to.tyre_compound = from.tyre_compound;
    // The fuel is clamped to the receiving car's own tank, which may be smaller than the giver's.
    to.fuel = std::clamp(from.fuel, 0, std::max(to.tank_capacity, 0) * kFuelPerLitre);
    std::copy(from.gears, from.gears + 5, to.gears);
}

bool setup_lamp_frames(SetupLamp kind, int32_t value, int32_t frames[3]) {
    static const Band kWing[] = {{0, 15, {29, 6, 38}},  {16, 30, {28, 7, 37}},  {31, 45, {27, 8, 37}},
                                 {46, 60, {27, 8, 37}}, {61, 75, {39, 7, 37}}, {76, 90, {39, 6, 38}}};
    static const Band kSuspension[] = {{1, 6, {32, 8, 37}}, {7, 12, {31, 7, 37}}, {13, 17, {30, 6, 38}}};
    static const Band kCompound[] = {{1, 1, {30, 6, 38}}, {2, 3, {31, 7, 37}}, {4, 4, {32, 8, 37}},
                                     {5, 5, {32, 8, 36}}};
    static const Band kIgnition[] = {{0, 6, {24, 12, 15}},   {7, 20, {24, 12, 16}}, {21, 46, {25, 13, 17}},
                                     {47, 60, {26, 14, 16}}, {61, 66, {26, 14, 15}}};
    static const Band kBrake[] = {{0, 31, {11, 21, 36}}, {32, 63, {10, 22, 37}}, {64, 94, {9, 23, 38}}};
    static const Band kFuel[] = {{-kOpen, 20, {35, 0, 0}}, {21, 70, {34, 0, 0}}, {71, kOpen, {33, 0, 0}}};
    switch (kind) {
    case SetupLamp::wing: return pick(kWing, value, frames);
    case SetupLamp::suspension: return pick(kSuspension, value, frames);
    case SetupLamp::compound: return pick(kCompound, value, frames);
    case SetupLamp::ignition: return pick(kIgnition, value, frames);
    case SetupLamp::brake: return pick(kBrake, value, frames);
    case SetupLamp::fuel: return pick(kFuel, value, frames);
    // Gears have no band table here, so they return false and leave the frames unchanged.
    case SetupLamp::gears: break;
    }
    return false;
}
