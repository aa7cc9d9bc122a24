#include "race/race_weekend.h"

#include <algorithm>

#include "platform/trace.h"
#include "race/car_results.h"
#include "race/offscreen_race.h"
#include "race/pit_lane.h"
#include "race/race_harness.h"
#include "race/race_session_screen.h"
#include "race/session_clock.h"
#include "race/session_init.h"
#include "race/session_results.h"
#include "race/session_lap_update.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "race/start_checks.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "race/weekend_words.h"
#include "race/wing_search.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/race_scene_services.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

struct RaceWeekendWords {
    int32_t player_colours_shown = 0;
    ScriptedFinish scripted_result[kScriptedFinishes] = {};
    int32_t scripted_result_count = 0;
    // Two hours of race in 0.1 s steps and a margin: every race of the game is
    // raced, so the player's cars take part and score.
    int32_t live_race_step_cap = 80000;
};
RaceWeekendWords g_race_weekend_record;

} // namespace

int32_t& g_player_colours_shown = g_race_weekend_record.player_colours_shown;
ScriptedFinish (&g_scripted_result)[kScriptedFinishes] = g_race_weekend_record.scripted_result;
int32_t& g_scripted_result_count = g_race_weekend_record.scripted_result_count;
int32_t& g_live_race_step_cap = g_race_weekend_record.live_race_step_cap;

namespace {

constexpr int32_t kFinished = 0, kRetired = 1, kDisqualified = 2;
constexpr int32_t kLiveRaceTime = 720000;   // two hours

} // namespace

void run_clock_until(const GameDate& target) {
    constexpr int32_t kMaxClockSteps = 24 * 400;   // a stuck event must not hold the weekend for ever
    for (int32_t step = 0; step < kMaxClockSteps && is_later_date_time(target, g_date); ++step) {
        GameDate tomorrow = g_date;
        add_hours_to_date(24, tomorrow);
        advance_clock_hours(is_later_date_time(tomorrow, target) ? 1 : 24, g_date);
        if (g_career_over) break;   // the career ended on the way
        if (g_pending_event == 0) continue;
        const int32_t pending = g_pending_event;
        handle_calendar_event(g_location);
        if (g_pending_event == pending) {
            plat::trace("weekend", "event kind %d taken off unhandled", g_calendar[pending].kind);
            remove_calendar_event(pending);
            g_pending_event = 0;
        }
    }
}

GameDate race_week_time(int32_t hours) {
    GameDate d = g_tracks[g_race_number].race_week;
    d.hour = 0;
    d.time_of_day = 0;
    add_hours_to_date(hours, d);
    return d;
}

namespace {

// Weekend start: the wing search, the cars, the scene and the weather.
void open_weekend() {
    roll_weekend_weather();
    run_wing_search();
    prepare_weekend_cars();
    call_service("race-scene", g_race_scene_services.build_race_scene, "build_race_scene");
    g_session_kind = SessionKind::Training;
    roll_session_weather();
}

// Training, qualifying and warm-up without screens: each session reset and
// ended; the computer cars set their qualifying times, which make the grid.
void run_sessions_before_race() {
    g_weekend_session = 1;
    // The sessions reset every car only in the first player's turn.
    const int32_t position = g_turn_position;
    g_turn_position = 1;
    // The qualifying order is the grid; the later resets must not undo it.
    int32_t grid[kCarSlotCount];
    std::copy(g_result_order, g_result_order + kCarSlotCount, grid);
    while (g_weekend_session < kRaceSession) {
        const bool qualifying = g_weekend_session == kQualifyingSession;
        g_session_kind = qualifying ? SessionKind::Qualifying : SessionKind::Training;
        reset_session_timing();
        if (qualifying) qualify_computer_cars();
        g_session_over = 1;
        end_session();
        if (qualifying) {
            std::copy(g_result_order, g_result_order + kCarSlotCount, grid);
            record_pole_position();
        }
    }
    g_session_kind = SessionKind::Race;
    reset_session_timing();
    std::copy(grid, grid + kCarSlotCount, g_result_order);
    place_cars_on_grid();
    g_turn_position = position;
}

void finish_race_session() {
    g_session_over = 1;
    end_session();
}

// The qualifying order, kept for the grid over the warm-up's reset.
int32_t g_unseen_grid[kCarSlotCount];
int32_t g_unseen_grid_set = 0;

} // namespace

void prepare_live_race_cars() {
    // The players' cars race the plans their race entries hold (the
    // weekend's default or the pit wall's) on the fuel their set-ups carry.
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i)) update_car_at_line(i);
    g_session_time_left = kLiveRaceTime;
    g_leader_finished = g_finish_bonus = g_cars_to_finish = g_winner_lap_taken_back = 0;
    g_session_over = 0;
    g_race_running = 1;   // from its grid at once, as after the race screen's start
}

void begin_live_race() {
    // The qualifying's results decide who starts: a car without a time
    // there does not. A race whose qualifying was never booked starts every
    // car of a team.
    bool any = false;
    for (int32_t i = 0; i < g_car_slot_count; ++i) any = any || (car_driver_has_team(i) && g_car_slots[i].qualified);
    for (int32_t i = 0; i < g_car_slot_count && !any; ++i)
        if (car_driver_has_team(i) && g_car_slots[i].disqualified == 0) g_car_slots[i].qualified = 1;
    init_session();
    prepare_live_race_cars();
    int32_t starting = 0, own = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        if (!car_driver_has_team(i) || !g_car_slots[i].in_session) continue;
        ++starting;
        own += is_human_car(g_car_slots[i]) ? 1 : 0;
    }
    plat::trace("session", "race starts %d cars, %d of the players'", starting, own);
}

namespace {

// The finished race's order: every entry with a driver, the finishers
// first, then the cars that retired, then the cars that did not start,
// which the results place and pay behind every starter and the evaluation
// counts as not finished.
void order_race_result() {
    g_result_count = 0;
    for (int32_t k = 0; k < g_car_slot_count; ++k) {
        const int32_t e = g_result_order[k];
        if (!car_driver_has_team(e)) continue;
        g_car_slots[e].qualified = g_car_slots[e].in_session;
        g_result_order[g_result_count++] = e;
    }
    const auto rank = [](int32_t e) {
        const CarSlot& car = g_car_slots[e];
        return !car.in_session ? 2 : car.out ? 1 : 0;
    };
    std::stable_sort(g_result_order, g_result_order + g_result_count,
                     [&rank](int32_t a, int32_t b) { return rank(a) < rank(b); });
}

// The race through the session step, as the race screen would pace it; the
// result order holds the finishers first.
void run_live_race_steps() {
    plan_computer_cars();
    // Nobody stands at the pit wall of an unseen race: each player's cars
    // are refuelled as an answer yes to automatic refuelling does.
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i) && is_human_car(g_car_slots[i])) refuel_entry_for_race(i);
    prepare_live_race_cars();
    run_harness_session(g_live_race_step_cap);
    finish_race_session();
    order_race_result();
}

void run_live_race() {
    run_live_race_steps();
    evaluate_race_result(0);
}

void close_weekend(WeekendState first_state) {
    set_weekend_state(first_state);
    call_service("race-scene", g_race_scene_services.teardown_race_scene, "teardown_race_scene");
    g_hub_auto_request = 0;
    g_session_prompt = 0;
    g_weekend_session = 1;
    g_session_kind = SessionKind::Training;
}

} // namespace

namespace {

// The scripted result as the running order and the cars' words.
void place_scripted_result() {
    ScriptedFinish result[kScriptedFinishes];
    const int32_t n = std::clamp(g_scripted_result_count, 0, kScriptedFinishes);
    std::copy(g_scripted_result, g_scripted_result + n, result);
    // Retired cars go behind every finisher: points skip only disqualified cars.
    std::stable_partition(result, result + n, [](const ScriptedFinish& f) { return f.fate != kRetired; });

    g_result_count = 0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t e = result[k].entry;
        if (e < 0 || e >= kCarSlotCount) continue;
        CarSlot& car = g_car_slots[e];
        car.position = g_result_count;
        car.out = result[k].fate == kRetired ? 1 : 0;
        car.disqualified = result[k].fate == kDisqualified ? 1 : 0;
        car.qualified = 1;
        g_result_order[g_result_count++] = e;
    }
}

} // namespace

void run_scripted_race(int32_t mode) {
    place_scripted_result();
    evaluate_race_result(mode);
}

void forget_unseen_grid() { g_unseen_grid_set = 0; }

void keep_grid_from_result_order() {
    std::copy(g_result_order, g_result_order + kCarSlotCount, g_unseen_grid);
    g_unseen_grid_set = 1;
}

void restore_kept_grid() {
    if (g_unseen_grid_set) std::copy(g_unseen_grid, g_unseen_grid + kCarSlotCount, g_result_order);
}

void run_weekend_clock_until(const GameDate& target) {
    // The weekend holds the clock; the hours of an unseen session move it.
    const int32_t hold = g_weekend_clock_hold;
    g_weekend_clock_hold = 0;
    run_clock_until(target);
    g_weekend_clock_hold = hold;
    // The session these events announce is the one that runs now.
    g_session_start_due = 0;
    g_session_day_reached = 0;
}

void finish_weekend_session() {
    if (g_weekend_session < 1 || g_weekend_session >= kRaceSession) return;
    const bool qualifying = g_weekend_session == kQualifyingSession;
    g_session_over = 1;
    end_session();
    if (qualifying) {
        std::copy(g_result_order, g_result_order + kCarSlotCount, g_unseen_grid);
        g_unseen_grid_set = 1;
        record_pole_position();
    }
}

namespace {

// The race day's evening: what is left of the week falls due at the track.
void run_race_evening() {
    if (g_test_run == 0 && g_race_number >= 1 && g_race_number <= kTrackCount)
        run_weekend_clock_until(race_week_time(6 * 24 + 18));
}

} // namespace

void close_live_race() {
    const int32_t race = g_race_number;
    finish_race_session();
    order_race_result();
    plat::trace("weekend", "race %d weather %d winner %d", race, number_of(g_weather), g_result_order[0]);
    run_race_evening();
}

void run_unseen_weekend(WeekendState first_state) {
    plat::trace("race-weekend", "%d unseen", number_of(first_state));
    load_track_data(0);
    const bool race_weekend = g_test_run == 0 && g_race_number >= 1 && g_race_number <= kTrackCount;
    if (race_weekend) {
        // No departure leads here: the days up to the race week pass at
        // home, the week itself at the track.
        remove_race_week_events();
        run_clock_until(race_week_time(0));
    }
    g_location = 3;
    set_weekend_state(first_state);
    if (g_test_run == 0) {
        const int32_t players = g_player_count;
        g_human_player_count = g_player_count;
        open_weekend();
        run_sessions_before_race();
        g_player_count = players;
        if (race_weekend) run_clock_until(race_week_time(6 * 24 + 18));
        const int32_t race = g_race_number;
        const int32_t pole = g_result_order[0];
        if (g_live_race_step_cap > 0 && g_scripted_result_count == 0) {
            run_live_race();
        } else {
            finish_race_session();
            if (g_scripted_result_count > 0) run_scripted_race(0);
            else simulate_race_offscreen();
        }
        plat::trace("weekend", "race %d weather %d pole %d winner %d", race, number_of(g_weather), pole, g_result_order[0]);
        close_weekend(first_state);
    }
    if (g_game_state == kStateRaceWeekend) {
        g_game_state = kStateDevelopmentSite;
        g_site_screen = 1;
    }
}

void reset_race_weekend_words() {
    reset_to_zero(g_unseen_grid);
    reset_to_zero(g_unseen_grid_set);
}

void reset_race_weekend_record() { g_race_weekend_record = RaceWeekendWords{}; }
