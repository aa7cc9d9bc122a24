// The wing search at the start of a weekend: every car drives one flying
// lap alone at each wing angle 0, 2, ..., 44 with 15 litres on board; the
// angle of its best lap is its found_wing. Computer cars race with it give
// or take two degrees; a human team that delegated the wind tunnel gets it
// (spread and shifted by the set-up's wing words) with the track's gear
// marks, other human cars keep their wings.
#pragma once
#include <cstdint>

constexpr int32_t kLastTrialWing = 44;
constexpr int32_t kTrialWingStep = 2;
// Steps one car may drive in the search (23 laps take a normal car about
// 20,000); a car that never completes its laps keeps what it found.
constexpr int32_t kWingSearchStepCap = 120000;
// The developer switches the search drives with: 1..5, 8..13 and 15 on.
constexpr uint32_t kWingSearchSwitches = 0xBF3Eu;

void run_wing_search();
// Gives the car the wing angle (clamped to 0..45) and rebuilds its model.
void set_car_wing(int32_t index, int32_t wing);
// 15 litres in the car (a human car's set-up).
void refuel_for_search(int32_t index);
int32_t spread_wing(int32_t spread, int32_t wing);
int32_t shift_wing(int32_t delta, int32_t wing);
