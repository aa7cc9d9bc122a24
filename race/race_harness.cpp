/*
 * Drives a headless session by writing the session and car words directly, then calling the
 * routines a weekend start uses. start_harness_session must run first: it loads the track, seeds
 * the generator, resets every slot, optionally hands one team to player 1, then prepares, places
 * and plans the cars. start_played_race chains a qualifying start into a live race.
 * run_harness_session repeats run_harness_step inside one step batch; each step advances every
 * clock by kStepTime, ticks the simulation, makes due automatic stops for human cars and refreshes
 * the standings.
 */
#include "race/race_harness.h"

#include "race/failure_plans.h"

#include <algorithm>
#include <cstring>

#include "engine/random.h"
#include "race/car_lap_update.h"
#include "race/car_model.h"
#include "race/car_views.h"
#include "race/pit_lane.h"
#include "race/pit_planner.h"
#include "race/race_output.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/screen_words.h"
#include "race/session_clock.h"
#include "race/session_results.h"
#include "race/session_cars.h"
#include "race/session_lap_update.h"
#include "race/session_lifecycle.h"
#include "race/sim_step.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/start_checks.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "race/weekend_words.h"
#include "race/wing_search.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/new_game.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_scene_services.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/weekend_state.h"

namespace {

// Session lengths are in hundredths of a second, 360000 to the hour.
constexpr int32_t kHarnessRaceTime = 720000;      // two hours
constexpr int32_t kHarnessPracticeTime = 360000;  // one hour
// Laps of the single run each human car gets outside a race.
constexpr int32_t kHumanRunLaps = 3;

// Clears every session-wide word a weekend start sets, before any car is reset. g_weekend_session
// becomes 6 for a race, 4 for qualifying and 1 for any other kind.
void reset_session_words(const HarnessSession& s) {
    g_session_kind = s.session_kind;
    g_weekend_session = s.session_kind == SessionKind::Race ? 6 : s.session_kind == SessionKind::Qualifying ? 4 : 1;
    g_weekend_state = WeekendState::None;
    g_test_run = 0;
    g_race_number = s.track;
    g_session_clock = 1;
    g_last_step_clock = 0;
    g_session_elapsed = 0;
    g_clip_timer = 0;
    // A race gets two hours, any other kind one. run_harness_step stops reporting progress once
    // this reaches zero.
    g_session_time_left = s.session_kind == SessionKind::Race ? kHarnessRaceTime : kHarnessPracticeTime;
    g_session_over = 0;
    // A race runs from its grid at once, as after the race screen's start.
    g_race_running = s.session_kind == SessionKind::Race ? 1 : 0;
    g_leader_finished = g_winner_lap_taken_back = 0;
    g_finish_bonus = 0;
    g_cars_to_finish = 0;
    // No fastest lap, best lap or best split yet; -1 names no car slot.
    g_fastest_lap = kNoFastestLap;
    g_fastest_lap_car = -1;
    g_session_best = 0;
    g_session_best_car = -1;
    g_best_split1 = g_best_split2 = 0;
    g_best_split1_car = g_best_split2_car = -1;
    g_order_changed = 0;
    g_last_split = 1;
    g_timing_point = TimingPoint::Line;
    g_lap_leader = 0;
    g_clip_request = g_clip_running = 0;
    g_telemetry_laps_pending = 0;
    g_turn_position = 1;
    g_ai_runs_started = 0;
    g_date.time_of_day = 3240000 + 5 * 360000;
    // Accident list, team pit boxes, car loads and timing rows are emptied, so nothing from an
    // earlier session carries over.
    for (int16_t& a : g_accident_cars) a = -1;
    std::memset(g_team_pit_boxes, 0, sizeof g_team_pit_boxes);
    std::memset(g_car_load, 0, sizeof g_car_load);
    for (int32_t r = 0; r < kTimingRowCount; ++r) g_timing_row_car[r] = -1;
}

// Returns one slot to its start-of-session state: lap 1, no times or distance, on track, fresh
// tyre sets, empty pit and run plans, and both wing values at 30.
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
    // A car takes part only if car_driver_has_team holds for it; the later loops skip cars that
    // are not in the session.
    c.in_session = car_driver_has_team(index) ? 1 : 0;
    c.pit_state = PitState::OnTrack;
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
    // Every set from index 1 up is refilled, the rain set with values of its own; set 0 is left as
    // it is.
    for (int set = 1; set < kTyreSetCount; ++set)
        c.tyre_sets[set] = TyreSet{0, set == kRainTyreSet ? 5 : 2, 100, 0, set == kRainTyreSet ? 3 : 0};
    for (PlannedStop& p : c.pit_plan) p = PlannedStop{1, 0, 0, 0};
    for (RunPlanRow& r : c.run_plan) r = RunPlanRow{0, 0, 0};
    c.found_wing = c.best_wing = 30;
}

// Harness only: the human team's cars as a new game gives them (designs,
// parts mounted on cars 1 and 2, set-ups), player 1's. In the game the
// departure loads the tyres; here reset_car gives every car its sets. The
// departure also plans the cars' defects, and so does this.
void give_player_cars(int32_t team) {
    // Player 1 becomes the only player in turn order and owns this team.
    g_player_team[1] = team;
    g_turn_order[1] = 1;
    g_turn_position = 1;
    // Only the team's first two entries become human cars; an entry outside the slots is skipped.
    // owner_code 0 or 1 and setup_car 1 or 2 tie each car to its set-up.
    for (int k = 0; k < 2; ++k) {
        const int32_t e = g_teams[team].race_entries[k];
        if (e < 0 || e >= g_car_slot_count) continue;
        CarSlot& car = g_car_slots[e];
        car.owner_team = team;
        car.owner_code = k;
        car.setup_car = k + 1;
    }
    for (CarSetup& s : g_car_setups[1]) std::memset(&s, 0, sizeof s);
    set_car_defaults(1);
    // start_player_team works on g_current_team, so it is switched to the human team for the call
    // and restored after. Parts and designs are cleared first, so the team starts from empty
    // tables.
    const int32_t kept = g_current_team;
    g_current_team = team;
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
    start_player_team();
    // Only entries inside the slots get their failure risk computed.
    for (const int32_t e : g_teams[team].race_entries)
        if (e >= 0 && e < g_car_slot_count) compute_failure_risk(e);
    g_current_team = kept;
}

}  // namespace

void start_harness_session(const HarnessSession& s) {
    load_track_path(s.track);
    // race_laps 0 keeps the track's own lap count.
    if (s.race_laps > 0) g_track_path.race_laps = s.race_laps;
    // Seeded before the weather roll and the car preparation, so their random draws follow from
    // s.seed.
    random_seed(s.seed);
    reset_session_words(s);
    g_car_slots[0].rubber_band = s.rubber_band;
    g_weather = Weather::Dry;
    roll_session_weather();
    // The overtaking zones of the track's scene, as a weekend takes them.
    g_overtaking_zone_count = 0;
    // The zone count is zeroed first, so the scene's read fills an empty list.
    call_service("race-scene", g_race_scene_services.read_scene_zones, "read_scene_zones");
    clear_car_view_states();
    // Any nonzero human_team counts as one player, but only a team in 1..kTeamCount is given cars.
    g_player_count = s.human_team ? 1 : 0;
    g_human_player_count = g_player_count;
    for (int id = 1; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
    // Every slot loses its owner here, so only the cars give_player_cars hands out count as human.
    // The result order starts as slot order, and every car view starts hidden and far away.
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        car.owner_team = car.owner_code = car.setup_car = 0;
        g_result_order[i] = i;
        g_car_view_states[i].visible = 0;
        g_car_view_states[i].distance = 100000.0f;
    }
    for (int32_t i = 0; i < g_car_slot_count; ++i) reset_car(i);
    if (s.human_team >= 1 && s.human_team <= kTeamCount) give_player_cars(s.human_team);
    const int32_t kept_team = g_current_team;
    // The weekend routines below act for g_current_team, so it is the human team while they run
    // and is restored afterwards.
    if (s.human_team != 0) g_current_team = s.human_team;

    // The weekend's routines: the wing search, the cars prepared (defects,
    // models, start places, the human cars' plans), the session reset, the
    // grid or the boxes.
    if (s.search_wings) run_wing_search();
    prepare_weekend_cars();
    reset_session_timing();
    place_cars_on_grid();
    plan_computer_cars();
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        if (!car.in_session || !car_driver_has_team(i)) continue;
        CarSetup* setup = car_setup_of(car);
        if (setup == nullptr) continue;
        // In a race, each human car's fuel comes from plan_pit_stops; a negative answer fills the
        // tank instead. Other sessions get one run of kHumanRunLaps laps and a fixed fuel load.
        if (s.session_kind == SessionKind::Race) {
            const int32_t fuel = plan_pit_stops(i, 2);
            setup->fuel = fuel < 0 ? setup->tank_capacity * 10000 : fuel;
        } else {
            car.run_plan[0] = RunPlanRow{kHumanRunLaps, 100, 0};
            setup->fuel = 600000;
        }
    }
    // The first lap's figures, with the fuel the cars start with.
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i)) update_car_at_line(i);
    g_current_team = kept_team;
    set_positions();
    // Only a race shows the cars on track, each view starting at its car's lap distance.
    for (int32_t i = 0; i < g_car_slot_count && s.session_kind == SessionKind::Race; ++i) {
        if (!g_car_slots[i].in_session) continue;
        show_car_actor(i);
        g_car_view_states[i].distance = g_car_slots[i].lap_distance;
    }
}

// Qualifying first, so the computer cars' laps and keep_grid_from_result_order set the grid. Then
// the same session becomes the race at the same date.
void start_played_race(const HarnessSession& session) {
    HarnessSession qualifying = session;
    qualifying.session_kind = SessionKind::Qualifying;
    start_harness_session(qualifying);
    qualify_computer_cars();
    keep_grid_from_result_order();
    g_weekend_session = kRaceSession;
    // The clock stands at the race's start already.
    g_session_dates[kRaceSession - 1] = g_date;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        // Every car whose driver has a team is marked qualified, whatever its qualifying result.
        g_car_slots[i].qualified = car_driver_has_team(i) ? 1 : 0;
        // The player answered yes to automatic refuelling.
        if (car_driver_has_team(i) && is_human_car(g_car_slots[i])) refuel_entry_for_race(i);
    }
    begin_live_race();
}

// Every clock moves by one kStepTime before race_sim_tick runs. The pit check and the standings
// follow the tick, so they see this step's positions.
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
        // A human car in its box with exactly kPitScreenWait left is the moment the pit screen
        // would take over, so its planned stop is made then.
        if (is_human_car(car) && car.pit_state == PitState::InBox && car.stop_time_left == kPitScreenWait) make_planned_stop(i);
    }
    update_standings();
    // Headless nothing plays the films the step asks for.
    g_clip_request = 0;
    // Stops once the session is flagged over or its time has run out, whichever comes first.
    return !g_session_over && g_session_time_left > 0;
}

// The count includes the step that ended the session. With max_steps 0 or less no step runs and 0
// is returned, though the batch is still opened and closed.
int64_t run_harness_session(int64_t max_steps) {
    int64_t steps = 0;
    begin_step_batch();
    while (steps < max_steps) {
        ++steps;
        if (!run_harness_step()) break;
    }
    end_step_batch();
    return steps;
}
