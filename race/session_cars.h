// The cars' models at a session reset, from the world's tables.
#pragma once
#include <cstdint>

// The car model of one race entry: its team's engine curve, the team's
// values or the player's set-up, the driver's braking skills.
void setup_car_from_world(int32_t index);
// Every car of a team driver: computer cars on slicks (rain set in rain),
// factors back to 1,000, the model built again.
void prepare_session_cars();
