// The state of one running race session in one record: its clocks, the
// finish, the best times and the running order's words, the film request
// and the per-car tables the step keeps. The step, the session screens and
// the weekend use the fields by their g_ names below; reset_race_session()
// gives the record a session starts from.
#pragma once
#include <cstdint>

#include "world/records/team_pit_box.h"
#include "world/world_tables.h"

constexpr int32_t kNoFastestLap = 3787372;      // g_fastest_lap before the first lap
constexpr int32_t kLapSampleSlots = 232;
constexpr int32_t kOwnerCodes = 8;

// The films the session screen shows over its monitor, numbered as the
// screen's table of film files. Those of two cars name both drivers.
enum class Film : int32_t {
    CollisionA = 0, CollisionB = 1,   // with the car behind
    CrashA = 2, CrashB = 3,           // alone
    BreakdownA = 4, BreakdownB = 5, BreakdownC = 6,
    OutOfFuelA = 7, OutOfFuelB = 8,
    Chequered = 9,                    // the leader finishes
    OvertakingFirst = 10, OvertakingLast = 14,
    DamageA = 15, DamageB = 16,
    PitEntryA = 17,
    LeavingBox = 18,
    Start = 19,
    PitEntryB = 20,
    SmokeA = 21, SmokeB = 22,         // a defect, the other way of showing it
    PitSignal = 23,                   // the player's car is signalled in (one player)
    PitSignalSeveral = 24,            // (several players)
};
constexpr int32_t kFilmCount = 25;

struct RaceSession {
    // The clocks, in 1/100 s. The 100 Hz timer advances them while
    // clock_running is set; a screen that runs the session in whole steps
    // sets clock_steps, and the running clock then only counts the ticks
    // into clock_ticks while the screen's steps advance the clocks.
    int32_t clock = 1;            // 1 after the session reset
    int32_t last_step_clock = 0;  // clock of the last step; 0 after the reset
    int32_t clock_running = 0;
    int32_t clock_steps = 0;
    int32_t clock_ticks = 0;
    int32_t elapsed = 0;          // since the session start
    int32_t timer = 0;            // the timing clock lap times are taken from
    int32_t race_timer = 0;
    int32_t time_left = 0;
    int32_t over = 0;
    // The finish and the best times.
    int32_t leader_finished = 0;
    int32_t finish_bonus = 0;
    int32_t cars_to_finish = 0;
    int32_t fastest_lap = kNoFastestLap, fastest_lap_car = -1;
    int32_t best = 0, best_car = -1;
    int32_t best_split1 = 0, best_split2 = 0;
    int32_t best_split1_car = -1, best_split2_car = -1;
    // The running order.
    int32_t order_changed = 0;    // the running order must be sorted
    int32_t last_split = 1;       // 1 or 2; 11 redraws all rows; 0 after a best-time sort
    int32_t lap_leader = 0;
    float speed_distance = 0.0f;  // metres for the timing point 1,912
    // The film request of the session screen: wanted, its number, one plays,
    // the cars; the time since the last film.
    int32_t clip_request = 0, clip_running = 0, clip_car = 0, clip_second_car = 0;
    Film clip_id = Film{};
    int32_t clip_timer = 0;
    // What the step leaves for the screens.
    int32_t telemetry_laps_pending = 0;
    int32_t car_stopped_notice = 0;
    int32_t next_pit_call = 0;
    // Driving load per owner code, set with the panel bar's sliders.
    int32_t car_load[kOwnerCodes] = {};
    // Per car slot the fuel burned beyond the whole units taken off its
    // tank (0..1 unit), carried into the next step.
    float fuel_fraction[kCarSlotCount] = {};
    // The lap samples of the human cars by owner code.
    uint8_t lap_sample_weather[kOwnerCodes][kLapSampleSlots] = {};
    int32_t lap_sample_engine[kOwnerCodes][kLapSampleSlots] = {};
    int32_t lap_sample_speed[kOwnerCodes][kLapSampleSlots] = {};
    // Per slot of the championship team list (1..12).
    TeamPitBox team_pit_boxes[kChampionshipTeams + 1] = {};
};

extern RaceSession g_race_session;

// The record as a session starts from it.
void reset_race_session();

inline int32_t& g_session_clock = g_race_session.clock;
inline int32_t& g_last_step_clock = g_race_session.last_step_clock;
inline int32_t& g_session_clock_running = g_race_session.clock_running;
inline int32_t& g_session_clock_steps = g_race_session.clock_steps;
inline int32_t& g_session_clock_ticks = g_race_session.clock_ticks;
inline int32_t& g_session_elapsed = g_race_session.elapsed;
inline int32_t& g_session_timer = g_race_session.timer;
inline int32_t& g_race_timer = g_race_session.race_timer;
inline int32_t& g_session_time_left = g_race_session.time_left;
inline int32_t& g_session_over = g_race_session.over;
inline int32_t& g_leader_finished = g_race_session.leader_finished;
inline int32_t& g_finish_bonus = g_race_session.finish_bonus;
inline int32_t& g_cars_to_finish = g_race_session.cars_to_finish;
inline int32_t& g_fastest_lap = g_race_session.fastest_lap;
inline int32_t& g_fastest_lap_car = g_race_session.fastest_lap_car;
inline int32_t& g_session_best = g_race_session.best;
inline int32_t& g_session_best_car = g_race_session.best_car;
inline int32_t& g_best_split1 = g_race_session.best_split1;
inline int32_t& g_best_split2 = g_race_session.best_split2;
inline int32_t& g_best_split1_car = g_race_session.best_split1_car;
inline int32_t& g_best_split2_car = g_race_session.best_split2_car;
inline int32_t& g_order_changed = g_race_session.order_changed;
inline int32_t& g_last_split = g_race_session.last_split;
inline int32_t& g_lap_leader = g_race_session.lap_leader;
inline float& g_speed_distance = g_race_session.speed_distance;
inline int32_t& g_clip_request = g_race_session.clip_request;
inline int32_t& g_clip_running = g_race_session.clip_running;
inline int32_t& g_clip_car = g_race_session.clip_car;
inline int32_t& g_clip_second_car = g_race_session.clip_second_car;
inline Film& g_clip_id = g_race_session.clip_id;
inline int32_t& g_clip_timer = g_race_session.clip_timer;
inline int32_t& g_telemetry_laps_pending = g_race_session.telemetry_laps_pending;
inline int32_t& g_car_stopped_notice = g_race_session.car_stopped_notice;
inline int32_t& g_next_pit_call = g_race_session.next_pit_call;
inline auto& g_car_load = g_race_session.car_load;
inline auto& g_fuel_fraction = g_race_session.fuel_fraction;
inline auto& g_lap_sample_weather = g_race_session.lap_sample_weather;
inline auto& g_lap_sample_engine = g_race_session.lap_sample_engine;
inline auto& g_lap_sample_speed = g_race_session.lap_sample_speed;
inline auto& g_team_pit_boxes = g_race_session.team_pit_boxes;
