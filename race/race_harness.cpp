#include "race/race_harness.h"

#include <algorithm>
#include <cstring>

#include "engine/random.h"
#include "race/car_lap_update.h"
#include "race/car_model.h"
#include "race/car_views.h"
#include "race/failure_risk.h"
#include "race/pit_lane.h"
#include "race/pit_planner.h"
#include "race/race_output.h"
#include "race/race_weekend.h"
#include "race/screen_words.h"
#include "race/session_clock.h"
#include "race/session_cars.h"
#include "race/session_lap_update.h"
#include "race/sim_step.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/track_path.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/season.h"
#include "world/weekend_state.h"

namespace {

constexpr int32_t kRaceTime = 720000;      // two hours
constexpr int32_t kPracticeTime = 360000;  // one hour
constexpr int32_t kHumanRunLaps = 3;

void reset_session_words(const HarnessSession& s) {
    g_session_kind = s.session_kind;
    g_weekend_session = s.session_kind == 1 ? 6 : s.session_kind == 3 ? 4 : 1;
    g_weekend_state = 0;
    g_test_run = 0;
    g_race_number = s.track;
    g_session_clock = 1;
    g_last_step_clock = 0;
    g_session_elapsed = 0;
    g_clip_timer = 0;
    g_session_time_left = s.session_kind == 1 ? kRaceTime : kPracticeTime;
    g_session_over = 0;
    g_leader_finished = 0;
    g_finish_bonus = 0;
    g_cars_to_finish = 0;
    g_fastest_lap = kNoFastestLap;
    g_fastest_lap_car = -1;
    g_session_best = 0;
    g_session_best_car = -1;
    g_best_split1 = g_best_split2 = 0;
    g_best_split1_car = g_best_split2_car = -1;
    g_order_changed = 0;
    g_last_split = 1;
    g_timing_point = 2;
    g_lap_leader = 0;
    g_clip_request = g_clip_running = 0;
    g_telemetry_laps_pending = 0;
    g_turn_position = 1;
    g_ai_runs_started = 0;
    g_date.time_of_day = 3240000 + 5 * 360000;
    for (int16_t& a : g_accident_cars) a = -1;
    std::memset(g_team_pit_boxes, 0, sizeof g_team_pit_boxes);
    std::memset(g_car_load, 0, sizeof g_car_load);
    for (int32_t r = 0; r < kTimingRowCount; ++r) g_timing_row_car[r] = -1;
    for (int t = 1; t <= kTeamCount; ++t) g_team_car_level[t] = static_cast<float>(g_teams[t].strength * 10);
}

// The track's long fast sections as overtaking zones, sides alternating.
void derive_overtaking_zones() {
    g_overtaking_zone_count = 0;
    int32_t start = 0;
    const int32_t last = std::clamp(g_track_path.section_count, 0, kTrackSections - 1);
    for (int k = 0; k <= last && g_overtaking_zone_count < kMaxOvertakingZones; ++k) {
        const TrackSection& s = g_track_path.sections[k];
        if (s.length >= 400 && s.exit_speed >= 200)
            g_overtaking_zones[g_overtaking_zone_count++] =
                OvertakingZone{start + 50, start + s.length - 50, static_cast<int8_t>(k % 2 ? 1 : -1)};
        start += s.length;
    }
}

void prepare_human_setup(int32_t index, int32_t k, int32_t team) {
    CarSetup& s = g_car_setups[1][k + 1];
    std::memset(&s, 0, sizeof s);
    s.engine = g_teams[team].engine;
    s.race_entry = index;
    s.front_wing = s.rear_wing = 30;
    s.suspension = 9;
    s.brake_balance = 47;
    s.weight = 600000;
    s.drag_value = 50;
    s.downforce_front = s.downforce_rear = 50;
    s.tank_capacity = 130;
    s.stability = 70;
    s.ignition = 30;
    s.tyre_compound = 2;
    std::memcpy(s.gears, g_gear_presets[2], sizeof s.gears);
    for (PartRecord& p : s.parts) {
        p.condition = 100;
        p.condition_exact = 100.0f;
        p.life_distance = 5000000;
    }
    CarSlot& car = g_car_slots[index];
    car.owner_team = team;
    car.owner_code = k;
    car.setup_car = k + 1;
}

void reset_car(int32_t index) {
    CarSlot& c = g_car_slots[index];
    c.awaiting_line = 1;
    c.lap = 1;
    c.last_stop_time = c.stop_count = 0;
    c.best_stop_time = kNoStopTime;
    c.speed = 0.0f;
    c.gear = 1;
    c.lap_time = c.best_lap = c.race_time = 0;
    c.lap_distance = c.prev_lap_distance = c.total_distance = 0.0f;
    c.braking_decel = 0.0f;
    c.line_crossed = c.flying_lap = c.record_laps = 0;
    c.out = c.finished = 0;
    c.in_session = car_driver_has_team(index) ? 1 : 0;
    c.pit_state = 0;
    c.stop_time_left = 0;
    c.lateral_offset = 0.0f;
    c.lateral_hold = 0;
    c.lane_exit_mark = c.box_mark = 0.0f;
    c.runs_started = c.timed_laps = c.laps_crossed = 0;
    c.split1 = c.split2 = c.best_split1 = c.best_split2 = 0;
    c.split1_passed = c.split2_passed = 0;
    c.gap_to_best = c.gap_to_leader = 0;
    c.incident_state = -1;
    c.incident_kind = c.retire_kind = 0;
    c.defect_lap = -1;
    c.defect_distance = c.incident_distance = 0;
    c.inspection_call = 0;
    std::memset(c.gap_text, 0, sizeof c.gap_text);
    std::memset(c.shown_gap_text, 0, sizeof c.shown_gap_text);
    std::memset(c.previous_gap_text, 0, sizeof c.previous_gap_text);
    std::memset(c.point, 0, sizeof c.point);
    std::memset(c.start_point, 0, sizeof c.start_point);
    c.race_compound = 2;
    c.tyre_set = 1;
    c.fuel = 0;
    c.tyre_state = 1;
    c.wrong_tyres = 0;
    for (int set = 1; set < kTyreSetCount; ++set)
        c.tyre_sets[set] = TyreSet{0, set == kRainTyreSet ? 5 : 2, 100, 0, set == kRainTyreSet ? 3 : 0};
    for (PlannedStop& p : c.pit_plan) p = PlannedStop{1, 0, 0, 0};
    for (RunPlanRow& r : c.run_plan) r = RunPlanRow{0, 0, 0};
    c.found_wing = c.best_wing = 30;
}

void place_on_grid(int32_t index, int32_t place) {
    CarSlot& car = g_car_slots[index];
    const float length = static_cast<float>(g_track_path.lap_length);
    car.lap_distance = length - 10.0f - 8.0f * static_cast<float>(place);
    car.prev_lap_distance = car.lap_distance;
    car.total_distance = car.lap_distance - length;
    car.grid_release_mark = static_cast<int32_t>(car.total_distance) + 1000;
    car.lateral_offset = place % 2 ? -2.0f : 2.0f;
    car.lap_start = 0;
    place_car_in_section(car);
    g_car_view_states[index].may_overtake = 0;
    show_car_actor(index);
    g_car_view_states[index].distance = car.lap_distance;
}

}  // namespace

void start_harness_session(const HarnessSession& s) {
    load_track_path(s.track);
    if (s.race_laps > 0) g_track_path.race_laps = s.race_laps;
    random_seed(s.seed);
    reset_session_words(s);
    derive_overtaking_zones();
    reset_car_view_states();
    g_player_count = s.human_team ? 1 : 0;
    g_player_team[1] = s.human_team;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        car.owner_team = car.owner_code = car.setup_car = 0;
        g_result_order[i] = i;
        g_car_view_states[i].visible = 0;
        g_car_view_states[i].distance = 100000.0f;
    }
    if (s.human_team >= 1 && s.human_team <= kTeamCount)
        for (int k = 0; k < 2; ++k) prepare_human_setup(g_teams[s.human_team].race_entries[k], k, s.human_team);
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        reset_car(i);
    }
    prepare_session_cars();
    plan_computer_cars();
    int32_t place = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        if (!car.in_session) continue;
        if (s.session_kind == 1) {
            if (CarSetup* setup = car_setup_of(car)) {
                const int32_t fuel = plan_pit_stops(i, 2);
                setup->fuel = fuel < 0 ? setup->tank_capacity * 10000 : fuel;
            } else {
                // The computer cars' technical defects, as planned before a weekend.
                const int32_t team = car_team(car);
                const int32_t risk = compute_computer_failure_risk(s.track, team >= 1 ? g_teams[team].strength : 5);
                plan_defect(car, risk, false, g_track_path.race_laps, session_track().lap_length);
            }
            place_on_grid(i, place++);
        } else {
            if (is_human_car(car)) car.run_plan[0] = RunPlanRow{kHumanRunLaps, 100, 0};
            put_car_on_track(i, i);
            if (is_human_car(car)) car_setup_of(car)->fuel = 600000;
        }
    }
    // The first lap's figures, with the fuel the cars start with.
    for (int32_t i = 0; i < g_car_slot_count; ++i) update_car_at_line(i);
    set_positions();
}

bool run_harness_step() {
    g_session_clock += kStepTime;
    g_session_elapsed += kStepTime;
    g_clip_timer += kStepTime;
    g_date.time_of_day += kStepTime;
    g_session_time_left -= kStepTime;
    race_sim_tick();
    // The session screen's pit check: a stop the pit-stop screen would
    // time runs automatically from the car's plan.
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        if (is_human_car(car) && car.pit_state == 3 && car.stop_time_left == kPitScreenWait) make_planned_stop(i);
    }
    update_standings();
    // Headless nothing plays the films the step asks for.
    g_clip_request = 0;
    return !g_session_over && g_session_time_left > 0;
}

int64_t run_harness_session(int64_t max_steps) {
    int64_t steps = 0;
    while (steps < max_steps) {
        ++steps;
        if (!run_harness_step()) break;
    }
    return steps;
}
