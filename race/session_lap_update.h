// The per-lap update of a car in a running session: the car model's lap
// figures from the world's tables, then the incident roll for the coming lap.
#pragma once
#include <cstdint>

#include "race/car_lap_update.h"

// The world's values for the car's per-lap update.
LapInputs lap_inputs_for(const CarSlot& car);
void update_car_at_line(int32_t index);
