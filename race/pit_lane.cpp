/*
 * Moves cars between the track and their pit boxes, and keeps each car's world point in step with
 * its lap distance. On each step, process_pit_lane turns in a car called in once it is inside the
 * call zone, puts it in the lane at the pit entry and stops it exactly at its team's box. There a
 * race car has its planned stop made or handed to the pit screen, and a practice car is parked
 * back at its box by put_car_on_track. Points are interpolated from the track or pit-lane path;
 * between begin_step_batch and end_step_batch they are only recorded, then set when the outermost
 * batch closes. make_planned_stop turns the first pit-plan row into a stop time, fuel and tyres,
 * and plan_computer_cars writes the computer cars' plans.
 */
#include "race/pit_lane.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "platform/work_meter.h"
#include "race/car_motion.h"
#include "race/fuel.h"
#include "race/race_output.h"
#include "race/screen_words.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_panel_bar.h"
#include "world/hot_seat.h"
#include "world/office_services.h"
#include "world/players.h"
#include "world/records/car_slot.h"
#include "world/team_engineer.h"
#include "world/weekend_state.h"
#include "engine/slot_tables.h"
#include "engine/state_reset.h"


namespace {

// box_wait values: the first is written by keep_car_in_box for every player's car, the second into
// a human car's run plan when it returns in practice.
constexpr int32_t kHumanBoxWait = 98918920;
constexpr int32_t kHumanPracticeWait = 89999999;

// Never below 1, so the modulo in wrap_metres cannot divide by zero.
inline int32_t lap_length() { return std::max(g_track_path.lap_length, 1); }

// m taken onto 0..l-1 (l at least 1). The motion asks for a point of every
// moving car at every step, nearly always within a lap of the range: those
// take no division.
inline int32_t wrap_metres(int32_t m, int32_t l) {
    // With l = 5000: 4200 stays, 5200 gives 200 and -300 gives 4700. Only values further out, like
    // 12000, reach the modulo, which gives 2000.
    if (m >= 0) {
        if (m < l) return m;
        if (m - l < l) return m - l;
    } else if (m >= -l) {
        return m + l;
    }
    return ((m % l) + l) % l;
}

// Metres after the pit entry of a lap distance.
inline int32_t past_pit_entry(int32_t m) { return wrap_metres(m - g_track_path.pit_entry, lap_length()); }


// Whether the car went past distance d (on the lap) in this step.
bool passed(int32_t before, int32_t now, int32_t d) {
    // The half-open range (before, now]: from 100 to 130 a car passes 130 but not 100. When now is
    // smaller the car crossed the line: from 4990 to 10 it passes both 4995 and 5.
    if (before <= now) return before < d && d <= now;
    return d > before || d <= now;  // across the line
}

// Strictly inside the zone from a to b (a zone may run across the line).
bool inside(int32_t m, int32_t a, int32_t b) { return a < b ? (a < m && m < b) : (m > a || m < b); }


// The lane's points are only so many; past them the last one holds.
inline const PitLanePoint& lane_point(int32_t j) {
    // Negative indices clamp to the first point.
    return g_track_path.pit_points[std::clamp(j, 0, kPitLanePoints - 1)];
}

inline int32_t lerp(int32_t p, int32_t q, float f) { return truncate_to_int(static_cast<float>(p + (q - p) * f)); }

// Drops the row just used and appends the filler {1,0,0,0}; refresh_next_pit_call treats a stop
// lap of 1 or less as no stop.
void shift_pit_plan(CarSlot& car) {
    for (int k = 0; k + 1 < kPlannedStops; ++k) car.pit_plan[k] = car.pit_plan[k + 1];
    car.pit_plan[kPlannedStops - 1] = PlannedStop{1, 0, 0, 0};
}

// The monitor's row of the car shows its stops: it is drawn again as they
// change, not only when the car next crosses the line.
void refresh_stops_row(const CarSlot& car) {
    // The slot index is the pointer's offset in g_car_slots, so car must be an element of that
    // array. Timing rows are refreshed by 1-based number.
    const int32_t index = static_cast<int32_t>(&car - g_car_slots);
    for (int32_t r = 0; r < kTimingRowCount; ++r)
        if (g_timing_row_car[r] == index) refresh_timing_rows(r + 1, r + 1);
}

// Like book_pit_stop, but it leaves the plan alone (the caller has already shifted it) and sets
// stop_time_left.
void count_stop(CarSlot& car, int32_t stop) {
    car.stop_count += 1;
    car.last_stop_time = stop;
    if (stop < car.best_stop_time) car.best_stop_time = stop;
    car.stop_time_left = stop;
    refresh_stops_row(car);
}

void refresh_next_pit_call(const CarSlot& car) {
    // Works only in single-player games and while the car still has a stop planned. Shows the
    // earliest signal lap among the team's entries' next stops, or 0 if none has one.
    if (g_player_count != 1 || car.pit_plan[0].stop_lap <= 1) return;
    const int32_t team = car_team(car);
    if (team < 1 || team > kTeamCount) return;
    int32_t next = 0;
    for (int32_t entry : g_teams[team].race_entries) {
        if (entry < 0 || entry >= kCarSlotCount) continue;
        const PlannedStop& p = g_car_slots[entry].pit_plan[0];
        if (p.stop_lap > 1 && (next == 0 || p.signal_lap < next)) next = p.signal_lap;
    }
    g_next_pit_call = next;
    show_element_value(kBarPitCall, next);
}

// A human car marks its team's box busy. With the pit screen option it waits kPitScreenWait for
// that screen; otherwise the stop is made at once. A computer car gets its planned litres, rain or
// set-1 tyres by the weather, and a stop of 800 plus random_below(550).
void arrive_at_box_in_race(int32_t index) {
    CarSlot& car = g_car_slots[index];
    if (is_human_car(car)) {
        g_team_pit_boxes[team_list_slot(car_team(car))].busy = 1;
        if (g_player_count == 1) show_element_frame(kBarPitIndicator, 3);
        if (g_option_pit_screen) car.stop_time_left = kPitScreenWait;
        else make_planned_stop(index);
        return;
    }
    car.fuel += car.pit_plan[0].fuel_litres;
    car.tyre_set = g_weather == Weather::Rain ? kRainTyreSet : 1;
    shift_pit_plan(car);
    count_stop(car, random_below(550) + 800);
}

// A human car's first run row becomes a long box wait and the stopped notice is raised. A computer
// car moves on to its next run row, with a stopper filling the last. Either way the car is put
// back at its box in the Leaving state, with its actor hidden. A flying lap in progress counts off
// one pending telemetry lap.
void return_to_box_in_practice(int32_t index) {
    CarSlot& car = g_car_slots[index];
    if (is_human_car(car)) {
        car.run_plan[0] = RunPlanRow{1, kHumanPracticeWait, car.run_plan[0].third};
        g_car_stopped_notice = 1;
    } else {
        for (int k = 0; k + 1 < kRunPlanRows; ++k) car.run_plan[k] = car.run_plan[k + 1];
        car.run_plan[6] = RunPlanRow{kRunPlanStopper, kRunPlanStopper, kRunPlanStopper};
    }
    put_car_on_track(index, index);
    place_car_actor(index);
    hide_car_actor(index);
    // Called to the inspection; the session screen opens it.
    if (g_weekend_session == 4 && is_human_car(car) && random_range(1, 100) > 55) car.inspection_call = index + 1000;
    if (g_telemetry_laps_pending > 0 && car.flying_lap == 1) g_telemetry_laps_pending -= 1;
}

void ease_lateral_offset(CarSlot& car) {
    // A held offset is in thousandths: 3500 gives 3.5. Otherwise the offset moves toward 0 by
    // speed/360 per call and stops at 0 rather than crossing it.
    if (car.lateral_hold != 0) {
        car.lateral_offset = static_cast<float>(car.lateral_hold * 0.001);
        return;
    }
    const float step = static_cast<float>(car.speed * (1.0 / 360.0));
    if (car.lateral_offset > 0.0f) car.lateral_offset = std::max(car.lateral_offset - step, 0.0f);
    else if (car.lateral_offset < 0.0f) car.lateral_offset = std::min(car.lateral_offset + step, 0.0f);
}

struct CarPoint {
    int32_t x, y, height;  // 16.16 fixed point
};

// A point a step moved while a batch of steps leaves the points to its end:
// the lap distance and the path (lane or track) of that step, so that the
// point placed at the end is the one that step would have placed.
struct DueCarPoint {
    float lap_distance;
    uint8_t in_lane;
    uint8_t due;
};
// One pending point per slot. move_car_point sets due during a batch, and set_point clears it, so
// a direct placement made later wins.
DueCarPoint g_due_car_points[kCarSlotCount];
// Nesting depth of open batches; points are flushed only when it drops back to 0.
int32_t g_open_step_batches = 0;

// Converts from 16.16 to floats; the height goes to point[1] and the path's y to point[2],
// negated.
void set_point(CarSlot& car, const CarPoint& p) {
    car.point[0] = static_cast<float>(p.x * (1.0 / 65536.0));
    car.point[1] = static_cast<float>(p.height * (1.0 / 65536.0));
    car.point[2] = static_cast<float>(-p.y * (1.0 / 65536.0));
    g_due_car_points[&car - g_car_slots].due = 0;
}

// A car leaving its box is back on the track once past the lane's exit.
void leave_lane_when_past_exit(CarSlot& car) {
    // lane_exit_mark is a total distance, so the test holds across lap boundaries.
    if (car.pit_state == PitState::Leaving && car.total_distance > car.lane_exit_mark) {
        car.pit_state = PitState::OnTrack;
        car.lane_exit_mark = 0.0f;
    }
}

// The point on the track or pit-lane path at a lap distance.
CarPoint path_point_at(float lap_distance, bool lane) {
    // The whole metre m and its fraction f pick the two points to interpolate: at 1234.25 the
    // result lies a quarter of the way from point 1234 to 1235. In the lane, x and y come from the
    // lane points, indexed by metres past the pit entry. Height comes from the lane only on track
    // number 12, otherwise from the track.
    const int32_t m = truncate_to_int(lap_distance);
    const float f = static_cast<float>(lap_distance - m);
    const PathPoint& P = track_point(m);
    const PathPoint& Q = track_point(m + 1);
    CarPoint r;
    if (!lane) {
        r.x = lerp(P.x, Q.x, f);
        r.y = lerp(P.y, Q.y, f);
        r.height = lerp(P.z, Q.z, f);
        return r;
    }
    const PitLanePoint& A = lane_point(past_pit_entry(m));
    const PitLanePoint& B = lane_point(past_pit_entry(m + 1));
    r.x = lerp(A.x, B.x, f);
    r.y = lerp(A.y, B.y, f);
    r.height = g_track_path.track_number == 12 ? lerp(A.z, B.z, f) : lerp(P.z, Q.z, f);
    return r;
}

// The car's point from its lap distance, now or at the batch's end.
void move_car_point(int32_t index) {
    CarSlot& car = g_car_slots[index];
    leave_lane_when_past_exit(car);
    const bool lane = in_pit_lane(car.pit_state);
    // During a batch only the inputs are kept; end_step_batch computes the point from them.
    if (g_open_step_batches > 0) g_due_car_points[index] = DueCarPoint{car.lap_distance, lane, 1};
    else set_point(car, path_point_at(car.lap_distance, lane));
}

}  // namespace

// The team's list slot is clamped onto 1..kPitBoxes, so an out-of-range slot uses the first or
// last box. The result is metres past the pit entry.
int32_t box_offset(const CarSlot& car) {
    const int32_t slot = team_list_slot(car_team(car));
    return g_track_path.pit_boxes[std::clamp(slot, 1, kPitBoxes) - 1];
}

const PathPoint& track_point(int32_t m) {
    // Wraps onto the shorter of the lap and the point table, so every index stays inside
    // g_track_path.points.
    return g_track_path.points[wrap_metres(m, std::min(lap_length(), kTrackPathPoints))];
}

// With tyres and fuel, n is litres/8, plus one when under 9, times 100, plus 150 and
// random_range(0, 100): 40 litres gives n = 6, so 750 plus the random part. Both 64 and 72 litres
// give 9. Fuel only uses ninths with no bonus, so 40 litres gives 550 plus the random part.
int32_t planned_stop_time(int32_t t, int32_t f) {
    if (t == 0 && f == 0) return random_range(40, 60);
    if (t > 0 && f > 0) {
        int32_t n = f / 8;
        if (n < 9) n += 1;
        return n * 100 + 150 + random_range(0, 100);
    }
    if (t > 0) return random_range(850, 1005);
    return (f / 9) * 100 + 150 + random_range(0, 100);
}

void make_planned_stop(int32_t index) {
    // Copies the first row before anything changes it. Fuel is added scaled by 10000 and capped at
    // the setup's tank; tyres are fitted from that same row; only then does book_pit_stop shift
    // the plan. Each quality point of the director (engineer kind 5) below 5, and each missing
    // race staff member, adds 100: quality 3 with one missing adds 300. With no director, q is 0
    // and adds 500.
    CarSlot& car = g_car_slots[index];
    const PlannedStop plan = car.pit_plan[0];
    int32_t stop = planned_stop_time(plan.tyre_choice, plan.fuel_litres);
    if (plan.fuel_litres > 0) {
        int32_t& fuel = car_fuel(car);
        const CarSetup* s = car_setup_of(car);
        // With no setup the cap is INT32_MAX. The sum is made in 64 bits, so it cannot overflow
        // before the cap applies.
        const int64_t tank = s ? static_cast<int64_t>(s->tank_capacity) * 10000 : INT32_MAX;
        fuel = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(fuel) + plan.fuel_litres * 10000LL, tank));
    }
    fit_planned_tyres(car);
    const int32_t team = car_team(car);
    const int32_t director = find_team_engineer(team, 5);
    const int32_t q = director > 0 ? g_engineers[director].quality : 0;
    const int32_t staff = count_race_staff(team);
    const int32_t missing = staff < kFullRaceCrew ? kFullRaceCrew - staff : 0;
    stop += ((5 - q) + missing) * 100;
    book_pit_stop(car, stop);
    car.stop_time_left = stop;
}

int32_t count_race_staff(int32_t team) {
    constexpr int32_t kRaceSection = 5;
    const int32_t kept = g_current_team;
    // The office service counts for g_current_team, so the team is swapped in for the call and
    // restored after it.
    g_current_team = team;
    const int32_t staff = ask_service("office", g_office_services.count_section_staff, "count_section_staff",
                                      kFullRaceCrew, kRaceSection);
    g_current_team = kept;
    return staff;
}

void fit_planned_tyres(CarSlot& car) {
    // A choice of 0, or one outside the sets, leaves the fitted set unchanged.
    const int32_t choice = car.pit_plan[0].tyre_choice;
    if (choice == kRainTyreSet) {
        car.tyre_set = kRainTyreSet;
        TyreSet& rain = car.tyre_sets[kRainTyreSet];
        // rain_sets_left counts the sets beyond the fitted one: one left is
        // one more new set (the rule of the tyre sets screen too).
        if (rain.rain_sets_left >= 1) {
            rain.rain_sets_left -= 1;
            rain.condition = 100;
            rain.wear = 0;
        }
    } else if (choice > 0 && choice < kRainTyreSet) {
        car.tyre_set = choice;
    }
}

// The stop is counted before the plan shifts, and refresh_next_pit_call then sees the following
// stop.
void book_pit_stop(CarSlot& car, int32_t stop) {
    car.stop_count += 1;
    car.last_stop_time = stop;
    if (stop < car.best_stop_time) car.best_stop_time = stop;
    refresh_stops_row(car);
    shift_pit_plan(car);
    refresh_next_pit_call(car);
}

void place_car_in_section(CarSlot& car) {
    // last is clamped into the sections table. The car goes in the first section whose running end
    // reaches its lap distance: lengths 1000, 1500, 2000 with lap distance 1200 give section 1,
    // ending at 2500. The last section ends at the lap length. A car beyond the summed sections
    // keeps section 0, with the sum as its end.
    const int32_t last = std::clamp(g_track_path.section_count, 0, kTrackSections - 1);
    int32_t sum = 0;
    for (int k = 0; k <= last; ++k) sum += g_track_path.sections[k].length;
    car.section = 0;
    car.section_end = sum;
    int32_t running = 0;
    for (int k = 0; k <= last; ++k) {
        running += g_track_path.sections[k].length;
        if (static_cast<float>(running) >= car.lap_distance) {
            car.section = k;
            car.section_end = k == last ? g_track_path.lap_length : running;
            return;
        }
    }
}

// Sets the point at once even inside a batch; set_point then drops any pending point.
void place_car_point(int32_t index) {
    if (index < 0 || index >= g_car_slot_count) return;
    CarSlot& car = g_car_slots[index];
    leave_lane_when_past_exit(car);
    set_point(car, path_point_at(car.lap_distance, in_pit_lane(car.pit_state)));
}

// Batches may nest; each begin needs a matching end_step_batch, which also closes the metered
// work.
void begin_step_batch() {
    plat::begin_metered_work();
    ++g_open_step_batches;
}

void end_step_batch() {
    // An end with no open batch still ends the metered work but flushes nothing.
    if (g_open_step_batches > 0 && --g_open_step_batches == 0) {
        for (int32_t i = 0; i < kCarSlotCount; ++i) {
            const DueCarPoint d = g_due_car_points[i];
            if (d.due) set_point(g_car_slots[i], path_point_at(d.lap_distance, d.in_lane != 0));
        }
    }
    plat::end_metered_work();
}

void reset_pit_lane_words() {
    reset_to_zero(g_due_car_points);
    reset_to_zero(g_open_step_batches);
}

// Places car b at the box of car a's team (on a quick start, 500 metres before the line), in the
// Leaving state on the exit side. With entry 4800, lap 5000, box offset 150 and lane length 400,
// the position is 4950, 150 metres past the entry, so lane_exit_mark is 4950 + 250 = 5200.
void put_car_on_track(int32_t a, int32_t b) {
    CarSlot& car = g_car_slots[b];
    const int32_t l = lap_length();
    car.pit_state = PitState::Leaving;
    car.lateral_offset = pit_exit_on_left(g_track_path.track_number) ? -3.5f : 3.5f;
    const int32_t position = g_quick_start ? l - 500 : g_track_path.pit_entry + box_offset(g_car_slots[a]);
    const int32_t at = ((position % l) + l) % l;
    // A distance of 0 becomes 1, so prev_lap_distance, one metre behind, is never negative.
    car.lap_distance = at == 0 ? 1.0f : static_cast<float>(at);
    car.total_distance = car.lap_distance;
    car.prev_lap_distance = car.lap_distance - 1.0f;
    car.stop_time_left = car.run_plan[0].box_wait;
    const int32_t m = truncate_to_int(car.lap_distance);
    car.lane_exit_mark = static_cast<float>(car.lap_distance + g_track_path.pit_lane_length - past_pit_entry(m));
    // The first point is the lane point one metre back, with the track's height except on track
    // number 12.
    const PitLanePoint& p = lane_point(past_pit_entry(m - 1));
    const int32_t height = g_track_path.track_number == 12 ? p.z : track_point(m - 1).z;
    set_point(car, CarPoint{p.x, p.y, height});
    place_car_in_section(car);
    car.awaiting_line = 1;
    car.split1_passed = 1;
    car.split2_passed = 1;
}

void process_pit_lane() {
    // Cars whose whole metre did not change this step are skipped, as are cars whose driver has no
    // team.
    const bool race = g_session_kind == SessionKind::Race;
    for (int32_t index = 0; index < g_car_slot_count; ++index) {
        CarSlot& car = g_car_slots[index];
        const int32_t m = truncate_to_int(car.lap_distance);
        const int32_t before = truncate_to_int(car.prev_lap_distance);
        if (m == before || !car_driver_has_team(index)) continue;
        const int32_t entry = g_track_path.pit_entry;
        // A called-in car turns in only strictly between the start of the call zone and the entry.
        if (car.pit_state == PitState::CalledIn && inside(m, g_track_path.pit_call_zone, entry)) {
            car.pit_state = PitState::TurningIn;
        } else if (car.pit_state == PitState::TurningIn && passed(before, m, entry)) {
            // Both marks are total distances. box_mark is the total at the entry plus the box
            // offset: at lap 4803.5 (total 14803.5), with entry 4800 and offset 150, it is 14950.
            car.pit_state = PitState::Lane;
            car.lane_exit_mark = static_cast<float>(car.total_distance + (g_track_path.pit_lane_length - past_pit_entry(m)));
            car.box_mark = static_cast<float>(car.total_distance + box_offset(car) - (car.lap_distance - entry));
            if (race && is_human_car(car) && g_option_films)
                request_film(random_range(0, 1) ? Film::PitEntryB : Film::PitEntryA, index, 0);
        }
        // Also checked in the step the car entered the lane. The overshoot is taken back from both
        // distances, so the car stands exactly on its box mark.
        if (car.pit_state == PitState::Lane && car.total_distance > car.box_mark) {
            const float excess = car.total_distance - car.box_mark;
            car.lap_distance -= excess;
            car.total_distance -= excess;
            car.pit_state = PitState::InBox;
            if (race) arrive_at_box_in_race(index);
            else return_to_box_in_practice(index);
            car.speed = 0.0f;
        }
        move_car_point(index);
        ease_lateral_offset(car);
        // Only the first kCarViewStates slots have a view state to follow.
        if (index < kCarViewStates && g_car_view_states[index].visible)
            g_car_view_states[index].distance = car.lap_distance;
    }
}

void keep_car_in_box(int32_t index) {
    if (index >= 0 && index < kCarSlotCount) g_car_slots[index].run_plan[0].box_wait = kHumanBoxWait;
}

void plan_computer_cars() {
    // Every player's cars, whoever's turn it is: the count of players is the
    // turn's at a weekend, and ids need not follow each other.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const int32_t team = g_player_team[p];
        if (team < 1 || team > kTeamCount) continue;
        for (int32_t entry : g_teams[team].race_entries) keep_car_in_box(entry);
    }
    // Computer plans are written only when the turn position is 1 and no computer run has started.
    if (g_turn_position != 1 || g_ai_runs_started != 0) return;
    const int32_t laps = g_track_path.race_laps;
    for (int32_t index = 0; index < g_car_slot_count; ++index) {
        CarSlot& car = g_car_slots[index];
        if (is_human_car(car)) continue;
        if (g_session_kind != SessionKind::Race) {
            // Practice gives three or four runs. With four, each row gets first field 1 and a wait
            // of random_range(0, 14000) * 6. With three, the first field is 1 or 2 and the wait
            // uses 17700 instead. Rows past the last run are stoppers.
            const int32_t n = random_range(3, 4);
            car.fuel = kComputerRefuel;
            for (int k = 0; k < kRunPlanRows; ++k) {
                if (k >= n) {
                    // After the last run the car stays in its box.
                    car.run_plan[k] = RunPlanRow{kRunPlanStopper, kRunPlanStopper, kRunPlanStopper};
                } else if (n == 4) {
                    car.run_plan[k] = RunPlanRow{1, random_range(0, 14000) * 6, 0};
                } else {
                    const int32_t l = random_range(1, 2);
                    car.run_plan[k] = RunPlanRow{l, random_range(0, 17700) * 6, 0};
                }
            }
            car.stop_time_left = car.run_plan[0].box_wait;
            // In a test run the first wait is 5000000 instead.
            if (g_test_run) car.stop_time_left = car.run_plan[0].box_wait = 5000000;
            continue;
        }
        FuelCar fuel_car;
        if (car.driver >= 1 && car.driver <= kDriverCount) fuel_car.rating = g_drivers[car.driver].aggressiveness;
        fuel_car.wing_deviation = car.wing_deviation;
        const int32_t team = car_team(car);
        if (team >= 1 && team <= kTeamCount && g_teams[team].engine >= 1 && g_teams[team].engine <= kEngineCount)
            fuel_car.engine_reference = g_engines[g_teams[team].engine].optimum_speed;
        // One stop when random_range(1, 3) gives 1, otherwise two. The starting fuel f is computed
        // for the whole race with that many stops, and each planned row carries the same f.
        const int32_t stops = random_range(1, 3) == 1 ? 1 : 2;
        const int32_t f = compute_fuel_for_distance(&fuel_car, g_track_path.lap_length, laps, stops);
        car.fuel = f;
        // Unused rows keep stop lap 999 with signal lap 998.
        for (int k = 0; k < kPlannedStops; ++k) car.pit_plan[k] = PlannedStop{999, 998, 0, 0};
        for (int k = 0; k < stops; ++k) {
            // Stops fall at half distance or at the thirds, shifted by random_below(10) - 5: with
            // 60 laps and two stops, near laps 20 and 40. Each signal lap is one lap before its
            // stop.
            const int32_t base = stops == 1 ? laps / 2 : (k + 1) * (laps / 3);
            const int32_t stop_lap = base + random_below(10) - 5;
            car.pit_plan[k] = PlannedStop{stop_lap, stop_lap - 1, 0, f};
        }
    }
}
