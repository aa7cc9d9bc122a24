// The finish-line strip of the race session screen: a 640-pixel band in
// which every car within the last 64 m before the line shows at 10 pixels
// per metre.
#pragma once
#include <cstdint>

#include "world/records/car_slot.h"

constexpr int32_t kFinishStripMetres = 64;
constexpr int32_t kFinishStripWidth = 640;

// The car's x in the strip, or -1 when it is not within the last 64 m (a car
// exactly 64 m before the line is not), is in the pit lane or has no lap length to measure by.
int32_t finish_strip_x(float lap_distance, int32_t lap_length, PitState pit_state);
