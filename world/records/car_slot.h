// A race entry with the race state of its car (1,856 bytes); slots 0..29,
// of which the 24 entries of the championship teams are used. Built when the
// world tables are loaded, saved with them, and driven by the race weekend.
// Times in 1/100 s, distances in metres, speeds in km/h, fuel in 1/10,000
// litre; words are signed 32-bit unless marked float.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "world/records/planned_stop.h"
#include "world/records/track_path_record.h"
#include "world/records/tyre_set.h"

constexpr int kRunPlanRows = 10;
constexpr int kGapTextSize = 20;
constexpr int kCurvePoints = 100;  // acceleration curve points; the motion uses 0..23

// Where a car is on its way through the pit lane. The cars on the track
// (called in, turning in, driving) are below Lane; a car in the lane is at
// or above it.
enum class PitState : int32_t {
    CalledIn = -2,    // the stop is due: the car turns in at the next pit entry zone
    TurningIn = -1,   // inside the zone, heading for the entry
    OnTrack = 0,
    Lane = 2,         // in the lane, heading for the box
    InBox = 3,
    Leaving = 4,      // out of the box, still in the lane
};
// In the pit lane (Lane, InBox, Leaving), not on the track.
constexpr bool in_pit_lane(PitState s) { return static_cast<int32_t>(s) > 0; }

// One practice run of a car.
struct RunPlanRow {
    int32_t laps_left;
    int32_t box_wait;  // time to wait in the box before the run
    int32_t third;
};
static_assert(sizeof(RunPlanRow) == 12);
// Every word of a computer car's rows after its last run: it stays in its box.
constexpr int32_t kRunPlanStopper = 999999;

struct CarSlot {
    int32_t awaiting_line;      // 1 after the car was placed: the next crossing starts timing, counts no lap
    int32_t lap;                // race: the lap being driven, from 1
    int32_t last_stop_time;
    int32_t best_stop_time;     // 12,356,780 = no stop yet
    int32_t stop_count;
    float speed;
    int32_t gear;               // 1..6
    int32_t lap_time;
    int32_t best_lap;           // 0 = none
    int32_t race_time;          // sum of the completed laps
    float lap_distance;         // metres past the line, 0 .. lap length
    int32_t start_number;
    int32_t section;            // current track section
    int32_t section_end;        // lap distance where it ends
    int32_t engine_type;        // EngineRecord index
    float braking_decel;        // latched when braking starts, 0 while not braking
    float decel;                // base deceleration m/s^2
    int32_t line_crossed;       // 1 in the step that completed a timed lap
    int32_t setup_car;          // human car: its player's CarSetup 1..3
    int32_t tyre_set;           // fitted set 1..10
    int32_t race_compound;      // slick compound 1..4 chosen for qualifying and race
    int32_t tyre_state;         // 1..4 worn state of the fitted set, 1 best
    int32_t wrong_tyres;        // 1 when the fitted tyres do not suit the weather
    int32_t heavy_fuel_flag;
    int32_t car_number;         // 1 or 2 within its team
    TyreSet tyre_sets[kTyreSetCount];
    char gap_text[kGapTextSize];           // gap to the leader; the leader's lap count
    char shown_gap_text[kGapTextSize];     // as the monitor's gap column shows it
    char previous_gap_text[kGapTextSize];  // the shown gap of the lap before
    int32_t gap_to_leader;      // race_time minus the leader's race_time
    float rev_factor;           // speed x rev_factor feeds the engine value of the lap samples
    int32_t accel_speed[kCurvePoints];  // acceleration curve, ascending speeds
    int32_t accel_time[kCurvePoints];   // and their times
    int32_t driver;             // DriverRecord index, 0 none
    int32_t flying_lap;         // 1 while on a lap begun at the line
    float lateral_offset;       // metres sideways of the racing line
    int32_t grid_release_mark;  // race: total distance where the start phase of the 3D view ends
    int32_t record_laps;        // laps to record as telemetry, 0 none
    float prev_lap_distance;
    int32_t stands_for_entry;   // test run: the race entry this slot stands in for
    int32_t out;                // 1 retired or stopped for the rest of the session
    float start_point[3];       // (x, height, -y) at the session reset
    float point[3];             // current 3D point
    PitState pit_state;
    float total_distance;       // metres in the session (+ finish bonus): the race order's key
    int32_t position;           // 0-based place in the running order
    int32_t stop_time_left;
    int32_t lateral_hold;       // not 0: lateral_offset held at lateral_hold x 0.001 m
    float lane_exit_mark;       // total distance where the car leaves the pit lane
    TrackSection sections[kTrackSections];  // the track's sections as this car drives them
    int32_t runs_started;
    int32_t timed_laps;
    int32_t laps_crossed;
    int32_t fuel_rate;          // fuel used per metre
    int32_t driver_order;       // 0 none, 1..4
    PlannedStop pit_plan[kPlannedStops];
    RunPlanRow run_plan[kRunPlanRows];
    int32_t lap_start;          // session clock at the start of the lap
    int32_t in_session;
    int32_t finished;
    int32_t speed_factor;       // per mille on the sections' exit speeds
    int32_t accel_factor;       // per mille on the acceleration
    float box_mark;             // total distance where the car reaches its box
    int32_t qualified;          // 0 = not in the race's field (the evaluation's classified mark)
    int32_t defect_lap;         // -1 none; above 100: lap x 100 planned before the weekend
    int32_t defect_distance;
    int32_t incident_state;     // 1 planned on this lap, -1 none
    int32_t incident_distance;
    int32_t incident_kind;      // 1 damage, 2 alone, 3 with the car behind
    int32_t retire_kind;        // 1 accident, 2 technical; after the race 100.. / 200 for the damage
    int32_t split1;
    int32_t split2;
    int32_t best_split1;        // 0 = none
    int32_t best_split2;
    int32_t rubber_band;        // entry 0 only: the computer teams' handicap 0..100
    int32_t split1_passed;
    int32_t split2_passed;
    int32_t gap_to_best;        // time at the last timing point minus the reference there
    int32_t race_result_word;   // cleared after the race
    int32_t car_weight;         // grams without fuel
    int32_t wing_deviation;     // wing angle found best minus the car's mean wing angle
    int32_t found_wing;         // wing angle of the best lap of the wing search
    int32_t best_wing;          // wing angle the car was given after it
    int32_t pace;               // per-mille speed factor being built by the lap update
    int32_t previous_position;  // place before the last best-time sort
    int32_t reserved_1784[4];
    int32_t owner_team;         // team of the human player who runs the car, 0 computer car
    int32_t disqualified;
    int32_t owner_code;         // human car: 2 x (player - 1) + (car - 1)
    int32_t inspection_call;    // car + 1,000 when called to the technical inspection
    int32_t band_accel[4];      // per mille up to 100, 200, 300 km/h and above
    int32_t fuel;               // computer car's fuel; a human car's is in its CarSetup
    int32_t reserved_1836[5];
};
static_assert(sizeof(CarSlot) == 1856);
static_assert(offsetof(CarSlot, speed) == 20);
static_assert(offsetof(CarSlot, tyre_set) == 76);
static_assert(offsetof(CarSlot, car_number) == 96);
static_assert(offsetof(CarSlot, tyre_sets) == 100);
static_assert(offsetof(CarSlot, gap_text) == 320);
static_assert(offsetof(CarSlot, rev_factor) == 384);
static_assert(offsetof(CarSlot, accel_speed) == 388);
static_assert(offsetof(CarSlot, accel_time) == 788);
static_assert(offsetof(CarSlot, driver) == 1188);
static_assert(offsetof(CarSlot, out) == 1216);
static_assert(offsetof(CarSlot, start_point) == 1220);
static_assert(offsetof(CarSlot, pit_state) == 1244);
static_assert(sizeof(PitState) == 4);
static_assert(offsetof(CarSlot, position) == 1252);
static_assert(offsetof(CarSlot, sections) == 1268);
static_assert(offsetof(CarSlot, pit_plan) == 1488);
static_assert(offsetof(CarSlot, run_plan) == 1552);
static_assert(offsetof(CarSlot, box_mark) == 1692);
static_assert(offsetof(CarSlot, qualified) == 1696);
static_assert(offsetof(CarSlot, rubber_band) == 1740);
static_assert(offsetof(CarSlot, race_result_word) == 1756);
static_assert(offsetof(CarSlot, wing_deviation) == 1764);
static_assert(offsetof(CarSlot, owner_team) == 1800);
static_assert(offsetof(CarSlot, disqualified) == 1804);
static_assert(offsetof(CarSlot, owner_code) == 1808);
static_assert(offsetof(CarSlot, band_accel) == 1816);
static_assert(offsetof(CarSlot, fuel) == 1832);
static_assert(std::is_trivially_copyable_v<CarSlot> && std::is_standard_layout_v<CarSlot>);
