// The pit crew of the pit-stop screen: the order of the crew's moves a stop
// needs, the click rule (accepted, wrong and interrupted moves), the crew
// animations (screen elements 7..22) and the advance of the order when a
// move has played. The refueller's hose state and the hose-off request are
// the engine's words its animation end callback writes (the game link's
// last_animation_value and animation_stage).
#pragma once
#include <cstdint>

#include "world/records/planned_stop.h"

// Crew actions: the button ids 2..6.
constexpr int32_t kCrewRelease = 2, kCrewJacks = 3, kCrewWheels = 4, kCrewGuns = 5, kCrewRefueller = 6;
constexpr int32_t kCrewOrderEnd = 255;
constexpr int32_t kCrewStepDone = 10, kCrewStepSessionOver = 11;
constexpr int32_t kFirstCrewElement = 7, kLastCrewElement = 22;

struct PitCrew {
    int32_t order[12];
    int32_t kind;             // 1 tyres and fuel, 2 tyres, 3 fuel, 0 nothing
    int32_t step;             // index into the order; 10 done, 11 the session ended
    int32_t delay;            // input waits while below 0; at 0 the expected button lights
    int32_t penalty, missing; // the technical director's and the race staff's part of each wait
    int32_t auto_crew;
    int32_t fuel_wanted, refuel_done, refueller_phase;
    int32_t wheel_phase, wheels_on;
    int32_t current, ready, busy, abort, suspend, interrupted;
    int32_t lit;              // the button lit for the expected action, 0 none
    int32_t probe;
    int32_t plays_left[7], replay[7], started[7];
    int32_t last_accepted;    // the last accepted action (for the trace)
};
extern PitCrew& g_pit_crew;

// The stop's kind from the first plan row.
int32_t choose_stop_kind(const PlannedStop& plan);
// A new stop: the order of the kind, every action idle, the words of a start.
void start_pit_crew(int32_t kind, bool auto_crew, int32_t penalty, int32_t missing);
// The action the order expects now (255 at its end).
int32_t expected_crew_action();
// A click on crew button a (2..6).
void on_pit_crew_click(int32_t a);
// Once a frame unless suspended: ends finished plays and advances the order.
void update_pit_crew();
// The wait after a step of the order, in frames (negative).
int32_t crew_step_delay();
bool try_crew_move(int32_t a);
void finish_crew_play(int32_t a);
// The hose: -1 connected, 1 not; the hose-off request 0, 1 asked, 2 under way.
int32_t& crew_hose_state();
int32_t& crew_hose_off_request();

// The crew's animations (elements 7..22), checked whenever an animation
// stops: 1 when none runs; the stage turns 1 -> 2 when only element 22
// runs; element 22's step direction when it stopped.
extern int32_t& g_crew_animations_idle;
extern int32_t& g_crew_animation_stage;
extern int32_t& g_crew_last_animation_value;
void check_overlay_objects();

// The file's words back to their start-up values.
void reset_pit_crew_words();
