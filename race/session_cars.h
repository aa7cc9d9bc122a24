// The cars' models at the weekend start and at a session reset, from the
// world's tables.
#pragma once
#include <cstdint>

// 1 while the wing search drives: the per-lap update then leaves out wear,
// the weather terms and the incident roll.
extern int32_t g_wing_search_running;

// The car model of one race entry: its team's engine curve, the team's
// values (computer cars: downforce, drag, car weight, the rubber band) or
// the player's set-up (with refresh 1 the part copies were just taken, so
// the brakes and gearbox terms apply), the driver's braking skills; then the
// per-lap update, which gives a car standing still its fuel rate, its pace
// and acceleration factors and no incident.
void setup_car_from_world(int32_t index, int32_t refresh = 0);
// Every car of a team driver: computer cars on slicks (rain set in rain),
// factors back to 1,000, the model built again.
void prepare_session_cars();
