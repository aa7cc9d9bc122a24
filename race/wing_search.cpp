/*
 * Finds each car's wing angle by letting it drive solo laps, one at each trial angle from 0 in
 * steps of two, and keeping the angle of its fastest lap. The search run saves the developer
 * switches, the session clocks and the players' set-up wings, flags the search as running, and
 * searches every car whose driver has a team. It then hands out the found angle: delegated teams
 * get it spread and shifted into their set-up, other human set-ups get their saved wings back, and
 * cars without a set-up take it give or take two. Last it puts the saved words back.
 */
#include "race/wing_search.h"

#include <algorithm>

#include "engine/random.h"
#include "platform/work_meter.h"
#include "race/car_model.h"
#include "race/car_motion.h"
#include "race/pit_lane.h"
#include "race/session_lifecycle.h"
#include "race/session_cars.h"
#include "race/sim_words.h"
#include "race/solo_laps.h"
#include "world/player_tables.h"
#include "world/season.h"
#include "world/world_tables.h"

namespace {

// The clamp's upper end; trial angles stop at kLastTrialWing, but spreading and shifting can reach
// this.
constexpr int32_t kHighestWing = 45;

int32_t clamp_wing(int32_t wing) { return std::clamp(wing, 0, kHighestWing); }

// A team number outside 1..kTeamCount counts as not delegated.
bool delegated(const CarSlot& car) {
    const int32_t team = car_team(car);
    return team >= 1 && team <= kTeamCount && g_teams[team].tunnel_delegation != 0;
}

// One car's laps at every trial angle; the clock runs from 0 for it.
void search_car(int32_t index) {
    CarSlot& car = g_car_slots[index];
    put_car_on_track(index, index);
    car.pit_state = PitState::OnTrack;
    g_session_clock = 0;
    int32_t wing = 0;
    refuel_for_search(index);
    set_car_wing(index, wing);
    for (int32_t steps = 0; steps < kWingSearchStepCap; ++steps) {
        if (!drive_solo_step(index, false)) continue;
        // best_lap 0 means no lap yet, so the first finished lap always counts; a tie keeps the
        // lower angle found earlier.
        if (car.lap_time < car.best_lap || car.best_lap == 0) {
            car.best_lap = car.lap_time;
            car.found_wing = wing;
        }
        // The next angle's lap is timed from the current clock.
        car.lap_start = g_session_clock;
        wing += kTrialWingStep;
        // After the lap at 44 the angle becomes 46 and the search ends; the step cap ends it for a
        // car that never finishes.
        if (wing > kLastTrialWing) break;
        refuel_for_search(index);
        set_car_wing(index, wing);
    }
}

}  // namespace

int32_t spread_wing(int32_t spread, int32_t wing) {
    // With spread 3 and wing 20 the offset is drawn from 0..6 and lowered by 3, so the result lies
    // around 17..23 before clamping.
    return clamp_wing(wing + random_range(0, 2 * spread) - spread);
}

int32_t shift_wing(int32_t delta, int32_t wing) { return clamp_wing(wing + delta); }

void refuel_for_search(int32_t index) { car_fuel(g_car_slots[index]) = kComputerRefuel; }

void set_car_wing(int32_t index, int32_t wing) {
    CarSlot& car = g_car_slots[index];
    wing = clamp_wing(wing);
    // best_wing follows the angle tried, so the car model is built with it.
    car.best_wing = wing;
    if (CarSetup* s = car_setup_of(car)) {
        s->rear_wing = s->front_wing = wing;
        // The race number is clamped to 1..kTrackCount only to index the track's gear class.
        if (delegated(car))
            std::copy_n(g_gear_presets[g_track_gear_class[std::clamp(g_race_number, 1, kTrackCount)]], 5, s->gears);
    }
    // The factors go back to 1000 before setup_car_from_world rebuilds the model from the set-up.
    car.speed_factor = car.accel_factor = car.pace = 1000;
    setup_car_from_world(index);
}

void run_wing_search() {
    // The search's laps are simulation on the benchmarks' work meter.
    plat::begin_metered_work();
    const uint32_t switches = g_dev_switches;
    // search_car zeroes the session clock for each car, so both clocks are kept and put back at
    // the end.
    const int32_t clock = g_session_clock, last_step = g_last_step_clock;
    g_dev_switches = kWingSearchSwitches;
    g_wing_search_running = 1;
    g_quick_start = 1;
    // The players' own wings, put back on cars whose team did not delegate.
    // (Only a delegated team's gears change.)
    int32_t saved_wings[kMaxPlayers + 1][kCarsPerPlayer + 1][2] = {};
    for (int32_t p = 1; p <= kMaxPlayers; ++p)
        for (int32_t n = 1; n <= kCarsPerPlayer; ++n) {
            saved_wings[p][n][0] = g_car_setups[p][n].rear_wing;
            saved_wings[p][n][1] = g_car_setups[p][n].front_wing;
        }

    // Every slot starts the search with no best lap, so each car's first finished lap counts.
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        g_car_slots[i].best_lap = 0;
        g_car_slots[i].lap = 0;
    }
    // Only cars whose driver has a team get a set-up attached and are searched; the others are
    // skipped in the hand-out as well.
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i)) {
            attach_car_setup(i);
            g_car_slots[i].speed = 0.0f;
            g_car_slots[i].found_wing = 0;
        }
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i)) search_car(i);

    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        if (!car_driver_has_team(i)) continue;
        CarSlot& car = g_car_slots[i];
        if (CarSetup* s = car_setup_of(car)) {
            const int32_t p = car.owner_code / 2 + 1;
            if (delegated(car)) {
                // Rear and front each draw their own spread, so they can differ; e.g. found 20,
                // spread to 22, bias 3 gives 19.
                s->rear_wing = shift_wing(-s->wing_bias, spread_wing(s->wing_spread, car.found_wing));
                s->front_wing = shift_wing(-s->wing_bias, spread_wing(s->wing_spread, car.found_wing));
            } else {
                // All of this player's cars get their saved wings back, undoing what set_car_wing
                // wrote during the search.
                for (int32_t n = 1; n <= kCarsPerPlayer; ++n) {
                    g_car_setups[p][n].rear_wing = saved_wings[p][n][0];
                    g_car_setups[p][n].front_wing = saved_wings[p][n][1];
                }
            }
            car.best_wing = car.found_wing;
        } else {
            // Floored at 0 but not clamped above, unlike the set-up path.
            car.best_wing = std::max(0, car.found_wing + random_range(0, 4) - 2);
        }
        car.speed = 0.0f;
    }
    // The words saved at the start go back after the last car, so the session resumes its own
    // clock.
    g_quick_start = 0;
    g_wing_search_running = 0;
    g_dev_switches = switches;
    g_session_clock = clock;
    g_last_step_clock = last_step;
    plat::end_metered_work();
}
