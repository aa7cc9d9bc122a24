// The words of a running session's simulation: clocks, finish, best times,
// the running order, film requests and the per-car tables the step keeps.
// The session screens and the weekend read and reset them; the step writes
// them (race/sim_step.h).
#pragma once
#include <cstdint>

#include "engine/enum_number.h"
#include "race/race_session.h"

#include "world/race_evaluation.h"
#include "world/pit_options.h"
#include "world/player_tables.h"
#include "world/race_view_words.h"
#include "world/records/car_setup.h"
#include "world/records/car_view_state.h"
#include "world/records/team_pit_box.h"
#include "world/world_tables.h"

constexpr int32_t kStepTime = 10;               // hundredths of a second a step covers
constexpr int32_t kNoStopTime = 12356780;       // best_stop_time before the first stop
constexpr int32_t kPitScreenWait = 123456890;   // a stop the pit-stop screen will time
constexpr int32_t kComputerRefuel = 150000;     // 15 litres
constexpr int32_t kSlowestSimSpeed = 159;



// The running order is the evaluation's g_result_order (car-slot indices,
// the first g_car_slot_count used), so a finished race needs no copy.

// A film of two cars: both drivers are named.
constexpr bool is_pair_film(Film f) {
    return f <= Film::CollisionB || (f >= Film::OvertakingFirst && f <= Film::OvertakingLast);
}
// One of the films first..last, drawn with the game's dice.
Film pick_film(Film first, Film last);

extern int32_t g_overtaking_films;   // function key 4 of the session screen

extern uint32_t g_dev_switches;      // developer switches 1..16 as bits
extern int32_t g_sim_speed;          // the speed slider's knob x, 159..413
extern int32_t g_quick_start;        // cars are placed at the end of the lap, not at their boxes




// The track record of the session (the test track in a test run).
const TrackRecord& session_track();
// 1 when the car's driver belongs to a team. Inline, as the two below: the
// step asks them of every car at every step.
inline bool car_driver_has_team(int32_t car) {
    if (car < 0 || car >= kCarSlotCount) return false;
    const int32_t d = g_car_slots[car].driver;
    return d >= 1 && d <= kDriverCount && g_drivers[d].team != 0;
}
inline bool is_human_car(const CarSlot& car) { return car.owner_team != 0; }
// A human car's own set-up; nullptr for a computer car.
inline CarSetup* car_setup_of(const CarSlot& car) {
    if (!is_human_car(car)) return nullptr;
    const int32_t player = car.owner_code / 2 + 1;
    const int32_t n = car.setup_car;
    if (player < 1 || player > kMaxPlayers || n < 1 || n > kCarsPerPlayer) return nullptr;
    return &g_car_setups[player][n];
}
// The place 1..12 of the team in the team list; 0 when it is not listed.
int32_t team_list_slot(int32_t team);
// The team of the car's driver, 0 none.
int32_t car_team(const CarSlot& car);
// Asks the session screen for a film when none is wanted or running.
bool request_film(Film id, int32_t car, int32_t second_car);
bool film_free();
