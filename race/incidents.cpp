/*
 * Plans, resolves and reports per-car incidents and technical defects during a session, and asks
 * for the matching films. roll_incident sets incident_state to 1 with a spot on the lap, or to -1.
 * resolve_incident then fires once the car's lap_distance passes that spot, and only while slot 0
 * of g_accident_cars is -1, so one accident is handled at a time. In the garage view, the accident
 * cars stay in g_accident_cars for the garage's cut-scene to retire; in other states they are
 * retired here and the slots are cleared. check_defect stops a car on its planned defect lap.
 */
#include "race/incidents.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "race/car_lap_update.h"
#include "race/car_motion.h"
#include "race/car_results.h"
#include "race/race_output.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "world/hot_seat.h"
#include "world/part_tables.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

// The chance is out of 10,000. For example, stability 60, load 12 and w 1 give 20 + 6 + 4 + 2 =
// 32, and rain on non-rain tyres adds 43 for 75. A stopped car gets 0, and a negative total
// becomes 0.
int32_t incident_chance(const CarSlot& car) {
    if (car.speed <= 0.0f) return 0;
    const int32_t w = scale_car_modifier(car.wing_deviation);
    const bool rain = g_weather == Weather::Rain;
    int32_t chance;
    if (const CarSetup* s = car_setup_of(car)) {
        // The clamp keeps the owner code inside g_car_load.
        const int32_t code = std::clamp(car.owner_code, 0, kOwnerCodes - 1);
        const int32_t load = g_car_load[code];
        chance = truncate_to_int((100 - s->stability) * 0.5) + load / 2 + load / 3 + 2 * w;
        if (rain) chance += car.tyre_set == kRainTyreSet ? 13 : 43;
        if (dev_switch_on(g_dev_switches, 12)) chance -= truncate_to_int(40.0 - s->brake_balance * 0.851063829787234);
        if (g_weekend_session == 6) {
            if (car.driver_order == 1) chance += 10;
            else if (car.driver_order == 2) chance -= 40;
            else if (car.driver_order == 4) chance += 20;
        }
        return std::max(chance, 0);
    }
    // Cars without a set-up use the team's aero value, or 0 for a team outside 1..kTeamCount, plus
    // a random 1..20.
    const int32_t team = car_team(car);
    const float q = (team >= 1 && team <= kTeamCount) ? g_team_aero_3[team] : 0.0f;
    chance = truncate_to_int((100.0 - q) * 0.5) + 25 + 2 * w + (rain ? 13 : 0) + random_range(1, 20);
    return std::max(chance, 0);
}

// Marks the car out, stopped and in first gear, and hides its actor.
void retire_in_accident(int32_t car) {
    CarSlot& c = g_car_slots[car];
    c.out = 1;
    c.speed = 0.0f;
    c.gear = 1;
    hide_car_actor(car);
}

// -1 marks an empty slot; resolve_incident waits for slot 0 to be -1.
void clear_accident_cars() {
    for (int16_t& a : g_accident_cars) a = -1;
}

}  // namespace

void roll_incident(int32_t index) {
    CarSlot& car = g_car_slots[index];
    const int32_t chance = incident_chance(car);
    if (random_range(1, 10000) < chance) {
        car.incident_state = 1;
        // A lap under 2,000 m has no stretch 1,000 m from both ends.
        const int32_t length = g_track_path.lap_length;
        // A 5,000 m lap gives a spot in 1000..4000; on a 1,500 m lap the range collapses to 1000.
        car.incident_distance = random_range(1000, std::max(1000, length - 1000));
    } else {
        car.incident_state = -1;
    }
}

void resolve_incident(int32_t place) {
    if (place < 0 || place >= g_car_slot_count) return;
    const int32_t index = g_result_order[place];
    CarSlot& car = g_car_slots[index];
    if (car.incident_state != 1 || !(static_cast<float>(car.incident_distance) < car.lap_distance) ||
        g_accident_cars[0] != -1 || g_leader_finished)
        return;
    // Cleared first, so the same plan cannot fire twice.
    car.incident_state = -1;
    const int32_t r = random_range(0, 100);
    int32_t other = -1;
    Film film;
    // Only an r of 15 or less leads to the result 3000 and a possible collision with the car
    // behind.
    if (r <= 15) {
        set_car_result(index, 3000);
        if (place + 1 < g_car_slot_count) {
            const int32_t behind = g_result_order[place + 1];
            const CarSlot& b = g_car_slots[behind];
            // The gap is measured along the lap: a car just short of the line
            // behind a car just past it is close, a lapped car across the track is not.
            const float length = static_cast<float>(g_track_path.lap_length);
            float gap = car.lap_distance - b.lap_distance;
            if (gap < 0.0f && length > 0.0f) gap += length;
            // On a 5,000 m lap, a car at 10 m ahead of one at 4,995 m gives a gap of -4985 + 5000
            // = 15, which counts as close. The car behind must also be moving above 5, not
            // finished and not out.
            if (gap >= 0.0f && gap < 20.0f && b.speed > 5.0f && !b.finished && !b.out) other = behind;
        }
        if (other >= 0) {
            set_car_result(other, 3000);
            film = pick_film(Film::CollisionA, Film::CollisionB);
            car.incident_kind = 3;
            g_accident_cars[0] = static_cast<int16_t>(index);
            g_accident_cars[1] = static_cast<int16_t>(other);
        } else {
            film = pick_film(Film::CrashA, Film::CrashB);
            car.incident_kind = 2;
            g_accident_cars[0] = static_cast<int16_t>(index);
        }
    } else {
        const int32_t r2 = random_range(0, 100);
        // Damage only scales accel_factor to 80 percent, for example 50 becomes 40, and returns
        // before g_accident_cars is touched.
        if (r2 > 30) {
            car.incident_kind = 1;
            car.accel_factor = car.accel_factor * 80 / 100;
            request_film(pick_film(Film::DamageA, Film::DamageB), index, 0);
            return;
        }
        set_car_result(index, 3000);
        car.incident_kind = 2;
        film = pick_film(Film::CrashA, Film::CrashB);
        g_accident_cars[0] = static_cast<int16_t>(index);
    }
    // Here incident_kind and g_accident_cars stay set.
    if (g_weekend_state == WeekendState::GarageView) return;  // the garage's cut-scene retires the cars
    if (other >= 0) retire_in_accident(other);
    retire_in_accident(index);
    car.incident_kind = 0;
    // The film is asked for only in the session state, with 0 as the second car when no other car
    // was hit.
    if (g_weekend_state == WeekendState::Session) request_film(film, index, other >= 0 ? other : 0);
    // Freeing slot 0 lets the next incident fire.
    clear_accident_cars();
}

void check_defect(int32_t index) {
    CarSlot& car = g_car_slots[index];
    if (car.finished) return;
    const bool race = g_session_kind == SessionKind::Race;
    int32_t n = car.defect_lap;
    // In a race, a defect_lap above 100 holds the lap times 100, so 1205 means lap 12; outside a
    // race such a value becomes -1.
    if (n > 100) n = race ? n / 100 : -1;
    // The defect strikes only on that lap, once the car passes defect_distance.
    if (n != car.lap || !(static_cast<float>(car.defect_distance) < car.lap_distance)) return;
    if (race && g_leader_finished) return;
    if (g_weekend_session == 6) {
        // A player's retirement with its cause: the defect planned before the
        // weekend, or the engine or tyres worn out on the way.
        if (is_human_car(car)) {
            const CarSetup* s = car_setup_of(car);
            const bool engine_out = s != nullptr && s->parts[kPartEngine].condition == 0;
            plat::trace("race-retire", "car %d lap %d %s", index, car.lap,
                        car.defect_lap > 100 ? "defect" : engine_out ? "engine worn out" : "tyres worn out");
        }
        set_car_result(index, 2000);
        car.defect_lap = -1;
    }
    stop_car(index);
    // A film is requested only when film_free reports no film running.
    if (g_weekend_state == WeekendState::Session && film_free()) {
        const Film film =
            random_range(0, 1) ? pick_film(Film::SmokeA, Film::SmokeB) : pick_film(Film::BreakdownA, Film::BreakdownC);
        request_film(film, index, 0);
    }
}

void trigger_overtaking_film(int32_t a, int32_t b) {
    if (!g_overtaking_films || g_weekend_state != WeekendState::Session || !film_free()) return;
    // A view state whose distance is exactly 100000 gets no film.
    if (b < 0 || b >= kCarViewStates || g_car_view_states[b].distance == 100000.0f) return;
    const CarSlot& ca = g_car_slots[a];
    const CarSlot& cb = g_car_slots[b];
    // At least one human car must be involved, and no involved human car may be out.
    if (!is_human_car(ca) && !is_human_car(cb)) return;
    if ((is_human_car(ca) && ca.out) || (is_human_car(cb) && cb.out)) return;
    request_film(pick_film(Film::OvertakingFirst, Film::OvertakingLast), a, b);
}
