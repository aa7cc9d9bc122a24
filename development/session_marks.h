// The used-in-session marks of designs and parts: set for what a car ran
// with, read when development points are given, cleared afterwards.
#pragma once
#include <cstdint>

// For the turn player's car 1..3: marks the design of every designed part
// mounted on it and each of its mounted parts (kinds without a mounted part
// are skipped). Another car number marks nothing.
void mark_car_parts_used(int32_t car);
// Clears the marks of every design and every part of the active player.
void clear_design_and_part_flags();
