/*
 * Advances every car of the running session by one step and handles each crossing of the line.
 * step_race walks the cars in result order, counts down pit stops, moves each car, checks fuel,
 * splits, incidents and defects, then times laps, signals pit stops and finishes cars.
 * step_practice does the same in slot order, with run plans and a session best instead of race
 * laps and a finish. Both end in finish_step, which sets positions, runs the pit lane and the
 * views, and stores the clock so that step_time returns zero until the clock moves again.
 */
#include "race/sim_step.h"

#include "race/session_results.h"

#include <cassert>
#include <cstring>

#include "engine/random.h"
#include "engine/utilities.h"
#include "race/car_motion.h"
#include "race/car_views.h"
#include "race/incidents.h"
#include "race/session_results.h"
#include "race/pit_lane.h"
#include "race/race_output.h"
#include "race/race_weekend.h"
#include "race/screen_words.h"
#include "race/session_lap_update.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/track_path.h"
#include "race/weekend_panel_bar.h"
#include "world/calendar_words.h"
#include "world/players.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/stats_services.h"
#include "world/weekend_state.h"

namespace {

// The step's length: the screens advance the clock by exactly one step. A
// clock the screens left altered would stretch one step over many metres.
int32_t step_time() {
    // A zero gap means the clock has not moved since the last finished step, so the caller skips
    // the whole step and no car moves twice.
    const int32_t dt = g_session_clock - g_last_step_clock;
    if (dt == 0) return 0;
    // The reset leaves the last step's clock at 0 and the clock at 1: the
    // first step is still one step long.
    if (g_last_step_clock == 0) return kStepTime;
    // Any other gap fails the assertion; without assertions it is still taken as one step.
    assert(dt == kStepTime);
    return kStepTime;
}

bool one_player_human(const CarSlot& car) { return is_human_car(car) && g_player_count == 1; }
// An even owner code gives 0 and an odd one 2, e.g. owner 3 writes to the panel elements two after
// kBarLapTime1, kBarLap1 and kBarBest1.
int32_t panel_offset(const CarSlot& car) { return 2 * (car.owner_code % 2); }

// Subtracting one lap keeps the distance already past the line, e.g. lap length 5000 and
// lap_distance 5030 leave 30, from which overshoot_time is taken.
void start_new_lap_at_line(CarSlot& car) {
    car.lap_distance -= static_cast<float>(g_track_path.lap_length);
    car.split1_passed = 0;
    car.split2_passed = 0;
    car.section = 0;
    car.section_end = car.sections[0].length;
    if (is_human_car(car)) car.flying_lap = 1;
}

void show_lap_on_panel(const CarSlot& car) {
    if (!one_player_human(car)) return;
    show_element_value(kBarLapTime1 + panel_offset(car), car.lap_time);
    show_element_value(kBarLap1 + panel_offset(car), car.lap);
}

// Recorded through the stats service only while telemetry laps are pending and this car records
// laps.
void record_telemetry(int32_t index) {
    if (g_telemetry_laps_pending != 0 && g_car_slots[index].record_laps != 0)
        call_service("stats", g_stats_services.record_telemetry_lap, "record_telemetry_lap", index);
}

void end_race() {
    g_sim_speed = kSlowestSimSpeed;
    g_session_over = 1;
}

// The first finisher adds 3000 to its distance and counts the running cars one lap behind it,
// which must finish too; each later finisher adds 100 less (2900, 2800, ...), so total_distance
// keeps the finish order. The race ends when that count runs out.
void finish_car(int32_t index) {
    CarSlot& car = g_car_slots[index];
    car.finished = 1;
    if (g_leader_finished) {
        g_finish_bonus -= 100;
        car.total_distance += static_cast<float>(g_finish_bonus);
        g_cars_to_finish -= 1;
        if (g_cars_to_finish <= 0) {
            end_race();
            g_cars_to_finish = 0;
        }
        return;
    }
    request_film(Film::Chequered, index, 0);
    g_leader_finished = 1;
    g_finish_bonus = 3000;
    car.total_distance += 3000.0f;
    g_cars_to_finish = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        const CarSlot& c = g_car_slots[i];
        if (c.lap == car.lap - 1 && !c.out && c.in_session) ++g_cars_to_finish;
    }
    // With no car left to wait for, the winner's lap count drops back by one, the flag records it,
    // and the race ends at once.
    if (g_cars_to_finish == 0) {
        car.lap -= 1;
        g_winner_lap_taken_back = 1;
        end_race();
    }
}

// The lap runs from lap_start to now less the time past the line, and the next lap starts at that
// same moment, e.g. clock 1200, lap_start 100, overshoot 3 give a lap of 1097 and a new start of
// 1197. A best of zero means none is set yet.
void time_race_lap(int32_t index) {
    CarSlot& car = g_car_slots[index];
    const int32_t overshoot = overshoot_time(car);
    car.lap_time = g_session_clock - car.lap_start - overshoot;
    car.race_time += car.lap_time;
    if (car.lap_time < car.best_lap || car.best_lap == 0) {
        car.best_lap = car.lap_time;
        if (car.best_lap < g_fastest_lap) {
            g_fastest_lap = car.best_lap;
            g_fastest_lap_car = index;
        }
        if (one_player_human(car)) show_element_value(kBarBest1 + panel_offset(car), car.best_lap);
        // Only race numbers 1..kTrackCount have a result record for the fastest lap.
        if (g_race_number >= 1 && g_race_number <= kTrackCount) {
            RaceResultRecord& r = g_race_results[g_race_number];
            if (car.lap_time < r.fastest_time || r.fastest_time == 0) {
                r.fastest_time = car.lap_time;
                r.fastest_driver = car.driver;
                r.fastest_team = car_team(car);
            }
        }
    }
    car.lap_start = g_session_clock - overshoot;
    show_lap_on_panel(car);
}

void cross_line_in_race(int32_t index) {
    CarSlot& car = g_car_slots[index];
    start_new_lap_at_line(car);
    // A car awaiting the line takes this crossing without counting a lap or timing it.
    if (car.awaiting_line) {
        car.awaiting_line = 0;
        g_order_changed = 0;
        if (car.pit_state == PitState::OnTrack && car.lap == car.pit_plan[0].stop_lap) car.pit_state = PitState::TurningIn;
    } else {
        // The order counts as changed at the line only when the line is the timing point.
        if (g_timing_point == TimingPoint::Line) g_order_changed = 1;
        car.line_crossed = 1;
        car.lap += 1;
        if (car.lap == car.pit_plan[0].signal_lap && is_human_car(car)) {
            if (g_player_count == 1) show_element_frame(kBarPitIndicator, 2);
            if (g_option_films) request_film(g_player_count > 1 ? Film::PitSignalSeveral : Film::PitSignal, index, 0);
        }
        record_telemetry(index);
        update_car_at_line(index);
        // Checked after update_car_at_line, which runs before the pit state is tested.
        if (car.pit_state == PitState::OnTrack && car.lap == car.pit_plan[0].stop_lap) car.pit_state = PitState::TurningIn;
        // A finished car that crosses again while cooling down must not
        // finish a second time (another bonus, one car fewer to wait for).
        if (car.lap > g_track_path.race_laps && !car.finished) finish_car(index);
        // Timed after finish_car so that the finishing lap is timed as well.
        time_race_lap(index);
    }
    clear_lap_samples(car);
}

// A car already Leaving also frees its team's pit box here.
void leave_box_in_race(int32_t index) {
    CarSlot& car = g_car_slots[index];
    if (car.pit_state == PitState::InBox) {
        car.pit_state = PitState::Leaving;
        if (g_option_films && g_weekend_state == WeekendState::Session && is_human_car(car)) request_film(Film::LeavingBox, index, 0);
    }
    if (car.pit_state == PitState::Leaving) {
        const int32_t slot = team_list_slot(car_team(car));
        g_team_pit_boxes[slot].busy = 0;
        if (one_player_human(car)) show_element_frame(kBarPitIndicator, 1);
    }
}

void update_view_distance(int32_t index) {
    // Only the first kCarViewStates slots have a view state, and only a visible one follows the
    // car.
    if (index < kCarViewStates && g_car_view_states[index].visible)
        g_car_view_states[index].distance = g_car_slots[index].lap_distance;
}

void finish_step() {
    set_positions();
    process_pit_lane();
    update_car_views();
    // Stored last so that step_time sees a zero gap until the caller advances the clock.
    g_last_step_clock = g_session_clock;
}

void time_practice_lap(int32_t index) {
    CarSlot& car = g_car_slots[index];
    // Laps are counted only in a test run; otherwise the run plan's laps_left counts them down.
    if (g_test_run) car.lap += 1;
    car.line_crossed = 1;
    car.run_plan[0].laps_left -= 1;
    if (car.pit_state == PitState::OnTrack && g_timing_point == TimingPoint::Line) g_order_changed = 1;
    car.timed_laps += 1;
    car.lap_time = g_session_clock - car.lap_start - overshoot_time(car);
    car.race_time += car.lap_time;
    write_line_overlay(index);
    // Taken before the session best changes, so a new best gives a negative gap, e.g. lap 880
    // against best 900 gives -20.
    car.gap_to_best = car.lap_time - g_session_best;
    if (car.lap_time < g_session_best || g_session_best == 0) {
        g_session_best = car.lap_time;
        g_session_best_car = index;
        // The car's own best splits become the session's best splits.
        g_best_split1 = car.best_split1;
        g_best_split2 = car.best_split2;
        g_best_split1_car = index;
        g_best_split2_car = index;
    }
    if (car.lap_time < car.best_lap || car.best_lap == 0) {
        car.best_lap = car.lap_time;
        if (one_player_human(car)) show_element_value(kBarBest1 + panel_offset(car), car.best_lap);
    }
    // When the run plan's laps run out, the car is called in and its flying lap ends.
    if (car.run_plan[0].laps_left == 0) {
        car.pit_state = PitState::CalledIn;
        car.flying_lap = 0;
    }
}

// Returns false when the car is done for this step.
bool cross_line_in_practice(int32_t index) {
    CarSlot& car = g_car_slots[index];
    car.split1_passed = 0;
    car.split2_passed = 0;
    car.lap_distance -= static_cast<float>(g_track_path.lap_length);
    car.section = 0;
    car.section_end = car.sections[0].length;
    car.laps_crossed += 1;
    if (is_human_car(car)) car.flying_lap = 1;
    // The crossing on the way out of the pits times nothing; returning false also skips the view
    // update for this step.
    if (car.pit_state == PitState::Leaving) {
        clear_lap_samples(car);
        return false;
    }
    if (car.awaiting_line) {
        car.awaiting_line = 0;
        update_car_at_line(index);
        car.lap_start = g_session_clock;
    } else {
        if (car.run_plan[0].laps_left == 0) {
            if (car.pit_state == PitState::OnTrack) car.pit_state = PitState::CalledIn;
        } else if (!in_pit_lane(car.pit_state)) {
            time_practice_lap(index);
        }
        record_telemetry(index);
        car.lap_start = g_session_clock;
        update_car_at_line(index);
        show_lap_on_panel(car);
    }
    clear_lap_samples(car);
    return true;
}

}  // namespace

void clear_lap_samples(const CarSlot& car) {
    const int32_t code = car.owner_code;
    // Only a human car whose owner code lies in 0..kOwnerCodes-1 has samples to clear.
    if (!is_human_car(car) || code < 0 || code >= kOwnerCodes) return;
    std::memset(g_lap_sample_weather[code], 0, sizeof g_lap_sample_weather[code]);
    std::memset(g_lap_sample_engine[code], 0, sizeof g_lap_sample_engine[code]);
    std::memset(g_lap_sample_speed[code], 0, sizeof g_lap_sample_speed[code]);
}

int32_t overshoot_time(const CarSlot& car) {
    // A stopped or reversing car gives zero, which also keeps the division off a zero speed.
    if (car.speed <= 0.0f) return 0;
    return truncate_to_int(static_cast<float>(car.lap_distance / car.speed * 360.0));
}


void step_race() {
    const int32_t dt = step_time();
    if (dt == 0) return;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        const int32_t index = g_result_order[i];
        CarSlot& car = g_car_slots[index];
        if (car.out || !car.in_session || !car_driver_has_team(index)) continue;
        car.line_crossed = 0;
        // A stop left for the pit-stop screen waits until a screen takes it
        // up (another car's stop may be playing there): no count runs down.
        if (car.stop_time_left == kPitScreenWait) continue;
        if (car.stop_time_left > 0) {
            car.stop_time_left -= dt;
            if (car.stop_time_left > 0) continue;
            // The car leaves the box but does not move until the next step.
            leave_box_in_race(index);
            continue;
        }
        car.prev_lap_distance = car.lap_distance;
        move_car(car, dt, true, index);
        check_fuel_out(index);
        update_split_times(index);
        // Takes the car's place in the result order, not its slot index.
        resolve_incident(i);
        check_defect(index);
        // A car retired in this step crosses no line.
        if (car.out) continue;
        // The view lets the car overtake once its total distance passes its grid release mark.
        if (static_cast<float>(car.grid_release_mark) < car.total_distance && index < kCarViewStates)
            g_car_view_states[index].may_overtake = 1;
        if (car.lap_distance > static_cast<float>(g_track_path.lap_length)) cross_line_in_race(index);
        update_view_distance(index);
    }
    finish_step();
}

void step_practice() {
    const int32_t dt = step_time();
    if (dt == 0) return;
    for (int32_t index = 0; index < g_car_slot_count; ++index) {
        CarSlot& car = g_car_slots[index];
        if (car.out || !car_driver_has_team(index)) continue;
        if (car.stop_time_left > 0) {
            car.stop_time_left -= dt;
            if (car.stop_time_left > 0) continue;
            // Computer cars get the rain set in rain, set 1 otherwise, and a fixed refuel before
            // each run.
            if (!is_human_car(car)) {
                car.tyre_set = g_weather == Weather::Rain ? kRainTyreSet : 1;
                car.fuel = kComputerRefuel;
            }
            show_car_actor(index);
            car.runs_started += 1;
            car.lap_start = g_session_clock;
            // Unlike the race, a car whose stop ends moves in this same step.
            if (car.pit_state == PitState::InBox) car.pit_state = PitState::Leaving;
        }
        car.prev_lap_distance = car.lap_distance;
        move_car(car, dt, true, index);
        check_fuel_out(index);
        car.line_crossed = 0;
        // Splits are timed only while the car is on track.
        if (car.pit_state == PitState::OnTrack) update_split_times(index);
        check_defect(index);
        if (car.out) continue;
        if (car.lap_distance > static_cast<float>(g_track_path.lap_length) && !cross_line_in_practice(index)) continue;
        update_view_distance(index);
    }
    finish_step();
}

void race_sim_tick() {
    // Every session kind except the race runs the practice step.
    if (g_session_kind == SessionKind::Race) step_race();
    else step_practice();
}
