// The set-up screen's rules over a car's values: the brake knob's scale,
// the wing pictures, fuel steps with the heavy-fuel mark, gear marks that
// never pass each other, linking cars and the indicator lamps by band.
#pragma once
#include <cstdint>

#include "world/records/car_setup.h"
#include "world/records/car_slot.h"

// Brake balance 0..94 against the knob's 64 pixels, rounded to nearest.
int32_t brake_value_to_offset(int32_t value);
int32_t brake_offset_to_value(int32_t pixels);
// The wing picture's frame for an angle: 90 for 0, else 91 - angle.
int32_t wing_picture_frame(int32_t angle);

// One litre more (below the tank) or less (above 0). The fuel stays within
// 0..tank even when driving left a fraction. With heavy_rule (a test run or
// qualifying day) more than 30 litres sets the entry's heavy_fuel_flag and
// less than 30 clears it. False when nothing changed.
bool raise_setup_fuel(CarSetup& car, CarSlot* entry, bool heavy_rule);
bool lower_setup_fuel(CarSetup& car, CarSlot* entry, bool heavy_rule);

// Gear mark k (0..4) to value, kept 5 beyond the mark before and 5 short
// of the one after, within the scale.
void move_gear_mark(int32_t gears[5], int32_t k, int32_t value);
// The smallest gap between neighbouring marks.
int32_t smallest_gear_mark_gap(const int32_t gears[5]);

// A linked car takes the shown car's values: wings, suspension, brake,
// ignition, the compound only outside the weekend, the fuel within its
// own tank, the gears.
void copy_setup_values(const CarSetup& from, CarSetup& to, bool in_weekend);

// The indicator lamps: the frames of the three lamps of a value (gears:
// the first two from gear 5, the third from the smallest gap; fuel: one
// lamp). False for a value outside the bands: the lamps stay as they are.
enum class SetupLamp { wing, suspension, compound, ignition, brake, gears, fuel };
bool setup_lamp_frames(SetupLamp kind, int32_t value, int32_t frames[3]);
