// The car model's drag and downforce ratings of a human car's set-up, which
// the wind tunnel shows: the race folder owns the model and fills the
// slots at start-up (install_race_services); call them through
// ask_service (world/service_calls.h).
#pragma once

#include "world/records/car_setup.h"

struct CarRatingServices {
    float (*drag_rating)(const CarSetup& setup);
    float (*downforce_rating)(const CarSetup& setup);
};
extern CarRatingServices g_car_rating_services;
