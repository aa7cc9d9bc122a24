/*
 * Builds each car's model from the world's tables. setup_car_from_world gathers team, engine,
 * driver and track inputs into CarModelInputs, hands them to setup_car_for_session, then runs the
 * lap update at the line. prepare_session_cars first resets the tyres and factors of every team
 * driver's car.
 */
#include "race/session_cars.h"

#include <algorithm>

#include "race/car_model.h"
#include "race/session_lap_update.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "world/hot_seat.h"
#include "world/season.h"
#include "world/weekend_state.h"

int32_t g_wing_search_running = 0;

void setup_car_from_world(int32_t index, int32_t refresh) {
    CarSlot& car = g_car_slots[index];
    const int32_t team = car_team(car);
    CarModelInputs in;
    in.switches = g_dev_switches;
    in.setup = car_setup_of(car);
    in.refresh = refresh != 0;
    in.sections = g_track_path.sections;
    // The computer teams' handicap has its one storage in race entry 0.
    in.opponent_strength = g_car_slots[0].rubber_band;
    if (team >= 1 && team <= kTeamCount) {
        const TeamRecord& t = g_teams[team];
        // Engine and variant are clamped into the tables, so a bad team record still reads engine
        // 1..kEngineCount and variant 0..3.
        const int32_t engine = std::clamp(t.engine, 1, kEngineCount);
        in.curve = &g_engines[engine].curves[std::clamp(t.engine_variant, 0, 3)];
        in.engine_type = engine;
        in.team_downforce = g_team_aero_1[team];
        in.team_drag = g_team_aero_2[team];
        in.tunnel_delegated = t.tunnel_delegation != 0;
        in.computer_weight = t.car_weight;
    }
    // The ignition's die is a computer car's own, drawn where the ignition
    // counts: a human car runs its set-up's.
    if (in.setup == nullptr && dev_switch_on(in.switches, 8))
        in.ignition = computer_ignition(g_weekend_session, g_race_number);
    // A race number out of range reads the first or last track's gear class.
    in.gear_class = g_track_gear_class[std::clamp(g_race_number, 1, kTrackCount)];
    if (car.driver >= 1 && car.driver <= kDriverCount) {
        in.braking_skill_42 = g_drivers[car.driver].talent;
        in.braking_skill_44 = g_drivers[car.driver].experience;
        // The driver's weight, scaled by 1000, is added to the team's car weight.
        in.computer_weight += g_drivers[car.driver].weight * 1000;
    }
    setup_car_for_session(car, in);
    update_car_at_line(index);
}

void prepare_session_cars() {
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        if (!car_driver_has_team(i)) continue;
        CarSlot& car = g_car_slots[i];
        // Human cars keep the tyre set their player chose.
        if (!is_human_car(car)) car.tyre_set = g_weather == Weather::Rain ? kRainTyreSet : 1;
        car.speed_factor = car.accel_factor = car.pace = 1000;
        setup_car_from_world(i);
    }
}
