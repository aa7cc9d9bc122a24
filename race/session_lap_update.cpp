/*
 * Collects the world's values that one car's per-lap model reads, then runs the car's update at
 * the line in a fixed order: fuel rate, incident roll, then wear and pace. lap_inputs_for only
 * reads globals. Where a driver, team or engine index falls outside its table, the LapInputs
 * defaults stay in place.
 */
#include "race/session_lap_update.h"

#include "race/incidents.h"
#include "race/session_cars.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/weekend_state.h"

LapInputs lap_inputs_for(const CarSlot& car) {
    LapInputs in;
    in.switches = g_dev_switches;
    in.setup = car_setup_of(car);
    // Wear and weather count only while no wing search is running. The same flag gates the
    // incident roll in update_car_at_line.
    in.wear_and_weather = g_wing_search_running == 0;
    in.lap_length = g_track_path.lap_length;
    in.race_laps = g_track_path.race_laps;
    in.track_length = session_track().lap_length;
    in.weather = g_weather;
    in.air_temperature = static_cast<float>(g_air_temperature[weather_slot(g_date.time_of_day)]);
    in.weekend_session = g_weekend_session;
    in.session_kind = g_session_kind;
    // Only a human car with an owner code inside the table gets a car load; every other car keeps
    // the default.
    if (is_human_car(car) && car.owner_code >= 0 && car.owner_code < kOwnerCodes) in.car_load = g_car_load[car.owner_code];
    // Driver indices start at 1. The four skills go in as fitness, concentration, form,
    // aggressiveness.
    if (car.driver >= 1 && car.driver <= kDriverCount) {
        const DriverRecord& d = g_drivers[car.driver];
        in.skill[0] = d.fitness;
        in.skill[1] = d.concentration;
        in.skill[2] = d.form;
        in.skill[3] = d.aggressiveness;
    }
    const int32_t team = car_team(car);
    if (team >= 1 && team <= kTeamCount) {
        const TeamRecord& t = g_teams[team];
        if (t.engine >= 1 && t.engine <= kEngineCount) {
            in.engine_load_ref = g_engines[t.engine].optimum_load;
            in.engine_speed_ref = g_engines[t.engine].optimum_speed;
        }
        in.tested_speed = t.engine_test_speed;
        in.tested_load = t.engine_test_load;
        in.bench_offset = t.engine_test_gap;
    }
    return in;
}

void update_car_at_line(int32_t index) {
    CarSlot& car = g_car_slots[index];
    const LapInputs in = lap_inputs_for(car);
    compute_fuel_rate(car, in);
    // The incident's dice come before those of the wear and the pace.
    if (g_wing_search_running == 0) roll_incident(index);
    update_car_wear_and_pace(car, in);
}
