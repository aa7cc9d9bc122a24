#include "race/services.h"

#include <cstring>

#include "race/car_model.h"
#include "race/failure_plans.h"
#include "race/pit_lane.h"
#include "race/sim_words.h"
#include "race/weekend_overview_screen.h"
#include "race/car_model.h"
#include "world/car_ratings.h"
#include "world/office_services.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/service_calls.h"

namespace {

constexpr int32_t kRaceSection = 5;

// The team office counts the current team's section: the team's own count,
// with the current team put back afterwards.
int32_t race_staff_count(int32_t team) {
    const int32_t kept = g_current_team;
    g_current_team = team;
    const int32_t staff = ask_service("office", g_office_services.count_section_staff, "count_section_staff",
                                      kFullRaceCrew, kRaceSection);
    g_current_team = kept;
    return staff;
}

// A human car's sample rows for the telemetry.
void copy_lap_samples(int32_t code, int32_t* speed, int32_t* downforce, uint8_t* weather) {
    if (code < 0 || code >= kOwnerCodes) return;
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
    g_race_staff_count = race_staff_count;
    g_car_rating_services.drag_rating = compute_drag_rating;
    g_car_rating_services.downforce_rating = compute_downforce_rating;
    install_weekend_overview_fields();
}
