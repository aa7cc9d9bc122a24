/*
 * Prepares the cars and clocks around a running session and closes it afterwards.
 * prepare_weekend_cars builds each teamed car's model and start place at its box.
 * reset_session_timing clears the clocks and, in turn position 1 only, every car's timing.
 * place_cars_on_grid then puts the cars on the track or on the race grid in g_result_order.
 * qualify_computer_cars drives the computer cars' timed laps off-screen and restores the clocks it
 * used. end_session moves the weekend to its next state and session.
 */
#include "race/session_lifecycle.h"

#include <algorithm>
#include <cstring>

#include "engine/screen_codes.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "platform/work_meter.h"
#include "race/car_motion.h"
#include "race/car_results.h"
#include "race/failure_plans.h"
#include "race/garage_session_screen.h"
#include "race/pit_lane.h"
#include "race/pit_planner.h"
#include "race/technical_inspection.h"
#include "race/screen_words.h"
#include "race/session_cars.h"
#include "race/session_clock.h"
#include "race/sim_step.h"
#include "race/sim_words.h"
#include "race/solo_laps.h"
#include "race/standings.h"
#include "race/weather.h"
#include "race/weekend_words.h"
#include "race/race_weekend.h"
#include "world/calendar_events.h"
#include "world/current_team.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/hot_seat.h"
#include "world/part_tables.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/stats_services.h"
#include "world/weekend_state.h"

namespace {

constexpr int32_t kTimingMonitor = 4;
constexpr int32_t kOverviewRequest = kWeekendOverviewScreen;
constexpr int32_t kQualifyingResults = kQualifyingResultsScreen;
constexpr int32_t kRaceResults = kRaceResultsScreen;
constexpr int32_t kInspectionScreen = 197;
constexpr int32_t kNoSessionBest = 3787372;
constexpr int32_t kRunPlanThird = 178;

// Two owner codes map to each player: codes 0 and 1 give player 1, codes 2 and 3 give player 2.
// The clamp keeps any code inside the player tables.
int32_t player_of(const CarSlot& car) { return std::clamp(car.owner_code / 2 + 1, 1, kMaxPlayers); }

void clear_dropped_out(int32_t player) {
    if (player < 1 || player > kMaxPlayers) return;
    for (int32_t n = 1; n <= kCarsPerPlayer; ++n) g_car_setups[player][n].dropped_out = 0;
}

// The current player's two race entries, -1 where the team has none.
void current_entries(int32_t out[2]) {
    // Both entries start at -1, so callers test each with e >= 0. A team entry outside the slot
    // count also stays -1.
    out[0] = out[1] = -1;
    if (!has_current_team()) return;
    for (int k = 0; k < 2; ++k) {
        const int32_t e = g_teams[g_current_team].race_entries[k];
        if (e >= 0 && e < g_car_slot_count) out[k] = e;
    }
}


TeamPitBox* pit_box_of(const CarSlot& car) {
    const int32_t slot = team_list_slot(car_team(car));
    // Returns nullptr when the team has no championship slot; every caller then skips the box.
    return slot >= 1 && slot <= kChampionshipTeams ? &g_team_pit_boxes[slot] : nullptr;
}

void clear_texts(CarSlot& car) {
    std::memset(car.gap_text, 0, sizeof car.gap_text);
    std::memset(car.shown_gap_text, 0, sizeof car.shown_gap_text);
    std::memset(car.previous_gap_text, 0, sizeof car.previous_gap_text);
}

void prepare_start_place(int32_t index) {
    CarSlot& car = g_car_slots[index];
    const int32_t l = std::max(g_track_path.lap_length, 1);
    // The car's box place is the pit entry plus its box offset, wrapped into [0, l). The double
    // modulo keeps a negative sum positive: with l = 5000 and a sum of -30, the result is 4970. l
    // is at least 1 so the modulo never divides by zero.
    car.lap_distance = static_cast<float>(((g_track_path.pit_entry + box_offset(car)) % l + l) % l);
    car.in_session = 1;
    car.out = 0;
    car.awaiting_line = 1;
    car.laps_crossed = 0;
    car.lap = g_test_run ? 0 : 1;
    TeamPitBox* box = pit_box_of(car);
    if (box != nullptr) box->next_stop_lap = box->busy = 0;
    car.gear = 1;
    car.lap_time = car.best_lap = car.race_time = 0;
    car.driver_order = 0;
    car.speed = 0.0f;
    // Human cars get their two-stop plan here, before the box's next stop is read from pit_plan[0]
    // below. Computer cars keep the plan they already hold.
    if (is_human_car(car)) plan_pit_stops(index, 2);
    car.pit_state = PitState::OnTrack;
    car.record_laps = 0;
    car.start_number = car.driver >= 1 && car.driver <= kDriverCount ? g_drivers[car.driver].start_number : 0;
    car_fuel(car) = 0;
    if (box != nullptr) box->next_stop_lap = car.pit_plan[0].signal_lap;
    car.stop_count = 0;
    car.last_stop_time = 0;
    // kNoStopTime marks that no stop has been timed yet.
    car.best_stop_time = kNoStopTime;
    car.decel = 25.0f;
    car.tyre_set = 1;
    car.tyre_state = 1;
    clear_texts(car);
}

void reset_car_for_session(int32_t i) {
    CarSlot& car = g_car_slots[i];
    // The result order falls back to slot order until the next sort.
    g_result_order[i] = i;
    clear_lap_samples(car);
    car.gap_to_best = car.inspection_call = 0;
    car.split1 = car.split2 = car.best_split1 = car.best_split2 = 0;
    car.split1_passed = car.split2_passed = 1;
    for (TyreSet& t : car.tyre_sets) t.used_up = 0;
    // Only the race starts every car on a flying lap.
    car.flying_lap = g_weekend_session == kRaceSession ? 1 : 0;
    car.retire_kind = car.wrong_tyres = car.heavy_fuel_flag = 0;
    car.incident_kind = 0;
    car.incident_state = -1;
    car.incident_distance = 0;
    g_fuel_fraction[i] = 0.0f;
    car.line_crossed = 0;
    car.runs_started = car.timed_laps = car.laps_crossed = car.driver_order = 0;
    car.out = 0;
    car.in_session = 1;
    car.lap_start = 0;
    car.finished = 0;
    const int32_t l = std::max(g_track_path.lap_length, 1);
    // Car i's grid point is counted back from the line. With l = 5000, car 0 takes point 4990 and
    // car 2 takes 4968. The coordinates are scaled by 1/65536, with y negated for the third axis.
    const PathPoint& p = track_point(l - kGridSpacing * (i + 1) + 1);
    car.start_point[0] = static_cast<float>(p.x / 65536.0);
    car.start_point[1] = static_cast<float>(p.z / 65536.0);
    car.start_point[2] = static_cast<float>(-p.y / 65536.0);
    car.speed = 0.0f;
    car.lap_time = car.best_lap = car.race_time = 0;
    car.lap = 1;
    car.awaiting_line = 1;
    car.gear = 1;
    // The section index and its end are set the same way as for the race grid in
    // place_cars_on_grid.
    car.section = std::clamp(g_track_path.section_count, 0, kTrackSections - 1);
    car.section_end = g_track_path.lap_length;
    car.stop_time_left = 0;
    car.lateral_hold = 0;
    car.pit_state = PitState::OnTrack;
    car.record_laps = 0;
    if (TeamPitBox* box = pit_box_of(car)) {
        box->busy = 0;
        // Unlike prepare_start_place, this takes the plan's stop lap rather than its signal lap.
        box->next_stop_lap = car.pit_plan[0].stop_lap;
    }
    car.stop_count = 0;
    // Every run-plan row becomes the same idle row.
    for (RunPlanRow& r : car.run_plan) r = RunPlanRow{1, kRunPlanIdleWait, kRunPlanThird};
    car.last_stop_time = 0;
    car.best_stop_time = kNoStopTime;
    clear_texts(car);
}

// A car's two timed laps from 500 m before the line, against a clock from 0.
void qualify_car(int32_t index) {
    CarSlot& car = g_car_slots[index];
    put_car_on_track(index, index);
    // A car with 3 runs gets a random count of timed laps; a car with 4 runs always gets 4.
    car.runs_started = random_range(3, 4);
    car.fuel = kComputerRefuel;
    car.pit_state = PitState::OnTrack;
    car.laps_crossed = random_range(11, 12);
    car.timed_laps = car.runs_started == 3 ? random_range(3, 6) : 4;
    car.lap = 1;
    // The off-screen clock starts at 0. qualify_computer_cars restores the real clock afterwards.
    g_session_clock = 0;
    for (int32_t steps = 0; steps < kQualifyingStepCap && car.lap <= kQualifyingTimedLaps; ++steps) {
        // Only a step that returns true updates the lap times; other steps just keep driving.
        if (!drive_solo_step(index, true)) continue;
        if (car.lap_time < car.best_lap || car.best_lap == 0) car.best_lap = car.lap_time;
        // best_lap has already been taken. The random addition only affects the time compared with
        // the session best and the lap-start clock.
        car.lap_time += random_below(45);
        car.lap_start = g_session_clock;
        if (car.lap_time < g_session_best || g_session_best == 0) {
            g_session_best = car.lap_time;
            g_session_best_car = index;
            g_best_split1 = car.best_split1;
            g_best_split2 = car.best_split2;
            g_best_split1_car = g_best_split2_car = index;
        }
    }
    if (car.lap <= kQualifyingTimedLaps) {
        // Stuck: the slowest plausible time rather than none.
        const int32_t reference = session_track().reference_lap / 60;
        // A stuck car with no lap gets 110% of the reference over 60. A reference of 5400 gives
        // 90, then 99. The lap is pushed past the timed laps so the car counts as done.
        if (car.best_lap == 0) car.best_lap = std::max(reference, 1) * 11 / 10;
        car.lap = kQualifyingTimedLaps + 1;
    }
}

void release_human_cars(bool all_players) {
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        if (!is_human_car(car)) continue;
        // With all_players false, only the current team's cars are released.
        if (!all_players && car.owner_team != g_current_team) continue;
        car.out = 0;
        clear_dropped_out(player_of(car));
    }
}


}  // namespace

void attach_car_setup(int32_t index) {
    CarSlot& car = g_car_slots[index];
    // Computer cars, and human cars that already have a set-up, are left alone.
    if (!is_human_car(car) || car_setup_of(car) != nullptr) return;
    const int32_t p = player_of(car);
    for (int32_t n = 1; n <= kCarsPerPlayer; ++n)
        if (g_car_setups[p][n].race_entry == index) car.setup_car = n;
    // With no match, the owner code's parity picks the car: owner code 3 gives car 2.
    if (car.setup_car < 1 || car.setup_car > kCarsPerPlayer) car.setup_car = car.owner_code % 2 + 1;
}

void prepare_weekend_cars() {
    // The loop switches g_current_team and the player tables to each human car's owner. Both are
    // restored after the loop.
    const int32_t kept_team = g_current_team;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        if (!car_driver_has_team(i)) continue;
        CarSlot& car = g_car_slots[i];
        std::memcpy(car.sections, g_track_path.sections, sizeof car.sections);
        if (is_human_car(car)) {
            const int32_t p = player_of(car);
            g_current_team = car.owner_team;
            clear_lap_samples(car);
            switch_player_tables(p);
            clear_dropped_out(p);
            car.disqualified = 0;
            for (int32_t n = 1; n <= kCarsPerPlayer; ++n) copy_parts_to_car_setup(p, n);
            attach_car_setup(i);
        }
        // A human car's defect was planned at the departure, with the team of
        // that day.
        if (!is_human_car(car)) compute_failure_risk(i);
        // The three factors start at 1000 before the world's values are applied.
        car.speed_factor = car.accel_factor = car.pace = 1000;
        setup_car_from_world(i, is_human_car(car) ? 1 : 0);
        prepare_start_place(i);
    }
    // The car loads are cleared once all cars are set up.
    std::fill(std::begin(g_car_load), std::end(g_car_load), 0);
    g_current_team = kept_team;
    switch_player_tables(current_player_id());
}

void reset_session_timing() {
    g_session_elapsed = 0;
    // The clock restarts at 1, not 0.
    g_session_clock = 1;
    g_last_step_clock = 0;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) clear_dropped_out(p);
    // Timing and car state are reset only in the first turn position, so later players' turns keep
    // the timing built in the first.
    if (g_turn_position != 1) return;
    for (int32_t& row : g_timing_row_car) row = -1;
    g_fastest_lap_car = g_session_best_car = 0;
    g_best_split1 = g_best_split2 = 0;
    // The fastest lap starts at a fixed sentinel, while the session best starts at 0, which
    // qualify_car treats as "none yet".
    g_fastest_lap = kNoSessionBest;
    g_session_best = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) reset_car_for_session(i);
    prepare_session_cars();
}

void place_cars_on_grid() {
    const int32_t l = g_track_path.lap_length;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        // i is the grid place and a is the car holding it; invalid or teamless entries leave that
        // place empty.
        const int32_t a = g_result_order[i];
        if (a < 0 || a >= g_car_slot_count || !car_driver_has_team(a)) continue;
        CarSlot& car = g_car_slots[a];
        car.previous_position = 0;
        // In a test run, computer cars are marked out before either branch.
        if (g_test_run && !is_human_car(car)) car.out = 1;
        if (g_session_kind != SessionKind::Race) {
            put_car_on_track(i, a);
            continue;
        }
        // Places are 11 m apart, 4 m before the line: with l = 5000, place 3 stands at 4963. The
        // previous distance sits 1 m behind so no line crossing is seen.
        car.lap_distance = car.total_distance = static_cast<float>(l - kGridSpacing * i - 4);
        car.prev_lap_distance = static_cast<float>(car.lap_distance - 1.0);
        car.section = std::clamp(g_track_path.section_count, 0, kTrackSections - 1);
        car.section_end = l;
        const PathPoint& p = track_point(static_cast<int32_t>(car.lap_distance));
        // Cars sit at half of the point's b minus a, shifted 2 outward, with even places on the +
        // side and odd places on the - side.
        car.lateral_offset = static_cast<float>((p.b - p.a) * 0.5 + (i % 2 == 0 ? 2.0 : -2.0));
        g_car_view_states[a].may_overtake = 0;
        // The release mark lies 1000 past the car's starting total distance.
        car.grid_release_mark = static_cast<int32_t>(car.total_distance + 1000.0f);
    }
}

void sort_cars_by_result() {
    sort_cars(g_result_order, g_car_slot_count, compare_best_time);
    set_positions();
}

int32_t is_car_running(int32_t car) {
    if (car < 0 || car >= g_car_slot_count) return 0;
    return g_car_slots[car].in_session != 0 && g_car_slots[car].disqualified == 0 ? 1 : 0;
}

void qualify_computer_cars() {
    // The qualifying laps are simulation on the benchmarks' work meter.
    plat::begin_metered_work();
    // The clocks are saved because qualify_car sets the session clock to 0 and steps it forward.
    const int32_t clock = g_session_clock, last_step = g_last_step_clock;
    if (g_player_count > 1) g_ai_runs_started = 1;
    int32_t own[2];
    current_entries(own);
    for (int32_t e : own)
        if (e >= 0) {
            // The current player's entries are marked out with no best lap while the computer cars
            // run, and are released after the sort.
            g_car_slots[e].out = 1;
            g_car_slots[e].best_lap = 0;
        }
    g_quick_start = 1;
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i) && !is_human_car(g_car_slots[i])) qualify_car(i);
    sort_cars_by_result();
    for (int32_t e : own)
        if (e >= 0) g_car_slots[e].out = 0;
    // Every car's speed is zeroed, so no car carries the off-screen run's speed into the session.
    for (int32_t i = 0; i < g_car_slot_count; ++i) g_car_slots[i].speed = 0.0f;
    g_quick_start = 0;
    g_session_clock = clock;
    g_last_step_clock = last_step;
    plat::end_metered_work();
}

void roll_weather_for_new_day() {
    // Only weekend sessions 3 and 5 start a new day.
    if (g_weekend_session != 3 && g_weekend_session != 5) return;
    // With several players, the roll happens once a day, skipped after g_weather_rolled is set.
    if (g_weather_rolled != 0 && g_player_count > 1) return;
    const Weather before = g_weather;
    roll_weekend_weather();
    // Session weather is applied only when the weekend roll changed it. The day's curves are
    // rolled every time.
    if (g_weather != before) apply_session_weather(g_weather);
    roll_session_weather();
}

void end_session() {
    // Does nothing until the session is marked over.
    if (!g_session_over) return;
    if (g_turn_time_up) g_turn_end_fade = 1;
    int32_t own[2];
    current_entries(own);
    // With several players, the current player's state is packed before anything below changes it.
    if (g_player_count > 1) pack_player_state(0, g_turn_position);
    g_timing_point = TimingPoint::Line;
    unload_speech_samples();
    g_session_started = 0;
    // Whichever screen the session ended on, no garage session runs now.
    g_garage_session_live = 0;
    for (int32_t e : own)
        if (e >= 0) g_car_slots[e].speed = 0.0f;
    g_session_over = 0;
    // The next session's screen initialises it again.
    g_session_init_pending = 1;
    call_service("stats", g_stats_services.close_telemetry_recording, "close_telemetry_recording");

    if (g_test_session_flag) {
        call_service("development", g_development_services.add_design_development_points,
                     "add_design_development_points", int32_t{0}, int32_t{8});
        // The weekend holds the clock; the test day's hours move it here.
        const int32_t hold = g_weekend_clock_hold;
        g_weekend_clock_hold = 0;
        for (int32_t h = 0; h < 24; ++h) {
            advance_clock_hours(1, g_date);
            if (g_pending_event != 0) handle_calendar_event(kInSession);
        }
        g_weekend_clock_hold = hold;
        release_human_cars(false);
        // The night mends a car that stopped: its slot holds a time of day
        // only, which the next day's session would reach again.
        clear_test_repair_slots();
        set_weekend_state(WeekendState::Hub);
        g_test_session_flag = 0;
        call_service("development", g_development_services.clear_design_and_part_flags, "clear_design_and_part_flags");
        // The test day returns before the due-event discard flag and the weather roll.
        return;
    }

    // Events that fall due while the weekend moves on are discarded until the end of this
    // function.
    g_discard_due_events = 1;
    if (g_weekend_session == kQualifyingSession) {
        set_weekend_state(WeekendState::Hub);
        g_hub_auto_request = kQualifyingResults;
        g_weekend_session += 1;
        release_human_cars(true);
        // The qualifying result is sorted again after every player's cars are released.
        sort_cars_by_result();
    } else if (g_weekend_session == kRaceSession) {
        bool human_raced = false;
        // A human car counts if it was still in the session.
        for (int32_t i = 0; i < g_car_slot_count; ++i) human_raced |= is_human_car(g_car_slots[i]) && g_car_slots[i].in_session;
        // The inspection after the race is its screen's; with the screen
        // switched off the cars were inspected at the start instead.
        if (human_raced && g_config.controls_visible != 0) {
            set_weekend_state(WeekendState::Inspection);
        } else {
            g_hub_auto_request = kRaceResults;
            set_weekend_state(WeekendState::Hub);
        }
        g_weekend_session += 1;
        g_race_started = 0;
    } else if (g_weekend_session >= 1 && g_weekend_session <= 5) {
        set_weekend_state(WeekendState::TimingMonitor);
        g_hub_auto_request = kOverviewRequest;
        g_session_prompt = 1;
        g_weekend_session += 1;
        release_human_cars(false);
        // The player count returns to the human players. With several players, a new turn begins
        // and the player switch is queued.
        g_player_count = g_human_player_count;
        if (g_player_count > 1) {
            g_new_turn = 1;
            g_switch_player_pending = 1;
        }
    }
    roll_weather_for_new_day();
    g_discard_due_events = 0;
}
