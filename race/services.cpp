/*
 * Connects the race's damage, drag and downforce routines and the lap sample copy to the world's
 * service tables, then installs the weekend seats.
 */
#include "race/services.h"

#include <cstring>

#include "race/car_model.h"
#include "race/failure_plans.h"
#include "race/pit_lane.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "race/weekend_overview_screen.h"
#include "race/car_model.h"
#include "world/car_ratings.h"
#include "world/office_services.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/service_calls.h"

namespace {

// A human car's sample rows for the telemetry.
void copy_lap_samples(int32_t code, int32_t* speed, int32_t* downforce, uint8_t* weather) {
    // A code outside the owner codes leaves the caller's rows untouched.
    if (code < 0 || code >= kOwnerCodes) return;
    // Each row is copied whole, by its table's size, so the caller's buffers must be at least that
    // large.
    std::memcpy(speed, g_lap_sample_speed[code], sizeof g_lap_sample_speed[code]);
    std::memcpy(downforce, g_lap_sample_engine[code], sizeof g_lap_sample_engine[code]);
    std::memcpy(weather, g_lap_sample_weather[code], sizeof g_lap_sample_weather[code]);
}

}  // namespace

void install_race_services() {
    g_race_evaluation_services.apply_incident_damage = apply_race_damage;
    g_race_evaluation_services.rate_car_drag = compute_drag_rating;
    g_race_evaluation_services.rate_car_downforce = compute_downforce_rating;
    g_race_evaluation_services.copy_lap_samples = copy_lap_samples;
    // The car rating table uses the same drag and downforce routines as the race evaluation.
    g_car_rating_services.drag_rating = compute_drag_rating;
    g_car_rating_services.downforce_rating = compute_downforce_rating;
    install_weekend_seats();
}
