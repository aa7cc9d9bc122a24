// The car screens by request code, one after another until one returns 0:
// the set-up screen (8923), the tyre sets (8924) and the developer screen
// (8922) are the race folder's; part slots (1..16), the car views (104,
// 105) and the engine test bench (107) belong to car development.
//
// The weekend's sub-states Setup and Workshop run the chain here, standing in for
// the car workshop of the development folder until it is built: the
// travelling parts stay in the car set-ups and both race entries are set up
// for the session again afterwards.
#pragma once
#include <cstdint>

#include "world/weekend_state.h"

int32_t run_car_request(int32_t request);
void run_car_screen_chain(int32_t first_request);
// Setup opens the set-up screen first, Workshop g_workshop_code.
void run_weekend_workshop_state(WeekendState state);
// The race folder's car screens in world's table of runners.
void install_race_screens();
