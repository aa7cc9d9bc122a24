// The words of a running session's simulation: clocks, finish, best times,
// the running order, film requests and the per-car tables the step keeps.
// The session screens and the weekend read and reset them; the step writes
// them (race/sim_step.h).
#pragma once
#include <cstdint>

#include "engine/enum_number.h"

#include "world/race_evaluation.h"
#include "world/race_view_words.h"
#include "world/records/car_setup.h"
#include "world/records/car_view_state.h"
#include "world/records/team_pit_box.h"
#include "world/world_tables.h"

constexpr int32_t kStepTime = 10;               // hundredths of a second a step covers
constexpr int32_t kNoStopTime = 12356780;       // best_stop_time before the first stop
constexpr int32_t kNoFastestLap = 3787372;      // g_fastest_lap before the first lap
constexpr int32_t kPitScreenWait = 123456890;   // a stop the pit-stop screen will time
constexpr int32_t kComputerRefuel = 150000;     // 15 litres
constexpr int32_t kLapSampleSlots = 232;
constexpr int32_t kOwnerCodes = 8;
constexpr int32_t kSlowestSimSpeed = 159;

extern int32_t g_session_clock;      // 1 after the session reset
extern int32_t g_last_step_clock;    // clock of the last step; 0 after the reset
extern int32_t g_clip_timer;

extern int32_t g_leader_finished;
extern int32_t g_finish_bonus;
extern int32_t g_cars_to_finish;
extern int32_t g_fastest_lap, g_fastest_lap_car;
extern int32_t g_session_best, g_session_best_car;
extern int32_t g_best_split1, g_best_split2;
extern int32_t g_best_split1_car, g_best_split2_car;

extern int32_t g_order_changed;      // the running order must be sorted
extern int32_t g_last_split;         // 1 or 2; 11 redraws all rows; 0 after a best-time sort
extern int32_t g_lap_leader;
extern float g_speed_distance;       // metres for the timing point 1,912
// The running order is the evaluation's g_result_order (car-slot indices,
// the first g_car_slot_count used), so a finished race needs no copy.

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
// A film of two cars: both drivers are named.
constexpr bool is_pair_film(Film f) {
    return f <= Film::CollisionB || (f >= Film::OvertakingFirst && f <= Film::OvertakingLast);
}
// One of the films first..last, drawn with the game's dice.
Film pick_film(Film first, Film last);

// Film request of the session screen: wanted, its number, one plays, the cars.
extern int32_t g_clip_request, g_clip_running, g_clip_car, g_clip_second_car;
extern Film g_clip_id;
extern int32_t g_overtaking_films;   // function key 4 of the session screen
// Pit wall switches (all 1 in a new game; kept in save games).
extern int32_t g_option_pit_screen, g_option_films, g_option_auto_crew;

extern uint32_t g_dev_switches;      // developer switches 1..16 as bits
extern int32_t g_sim_speed;          // the speed slider's knob x, 159..413
extern int32_t g_telemetry_laps_pending;
extern int32_t g_car_stopped_notice;
extern int32_t g_next_pit_call;
extern int32_t g_quick_start;        // cars are placed at the end of the lap, not at their boxes
// Driving load per owner code, set with the panel bar's sliders.
extern int32_t g_car_load[kOwnerCodes];

// The lap samples of the human cars by owner code.
extern uint8_t g_lap_sample_weather[kOwnerCodes][kLapSampleSlots];
extern int32_t g_lap_sample_engine[kOwnerCodes][kLapSampleSlots];
extern int32_t g_lap_sample_speed[kOwnerCodes][kLapSampleSlots];

// Per slot of the championship team list (1..12).
extern TeamPitBox g_team_pit_boxes[kChampionshipTeams + 1];


// The track record of the session (the test track in a test run).
const TrackRecord& session_track();
// 1 when the car's driver belongs to a team.
bool car_driver_has_team(int32_t car);
bool is_human_car(const CarSlot& car);
// A human car's own set-up; nullptr for a computer car.
CarSetup* car_setup_of(const CarSlot& car);
// The place 1..12 of the team in the team list; 0 when it is not listed.
int32_t team_list_slot(int32_t team);
// The team of the car's driver, 0 none.
int32_t car_team(const CarSlot& car);
// Asks the session screen for a film when none is wanted or running.
bool request_film(Film id, int32_t car, int32_t second_car);
bool film_free();
