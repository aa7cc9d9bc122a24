// Around the simulation step: the cars prepared when a weekend begins, the
// reset before every session, the grid (or the boxes), the computer cars'
// qualifying laps without a screen, and the end of a session.
#pragma once
#include <cstdint>

constexpr int32_t kGridSpacing = 11;        // metres between grid places
constexpr int32_t kQualifyingTimedLaps = 2;
// Steps one computer car may drive for its qualifying laps; a car that
// cannot finish them is given a slow lap of the track's reference time.
constexpr int32_t kQualifyingStepCap = 20000;
constexpr int32_t kRunPlanIdleWait = 912345678;

// A human car's set-up: the player's car whose race entry it is.
void attach_car_setup(int32_t index);
// Every entry whose driver has a team: sections, the car model, computer
// defects, the start place at the team's box, the automatic two-stop plan.
void prepare_weekend_cars();
// Clocks and, in the first player's turn, every car back to the start of a
// session; then the models are built again.
void reset_session_timing();
// Race: the grid from g_result_order, 11 m a place, sides alternating.
// Other sessions: every car at its team's box.
void place_cars_on_grid();
// Two timed laps for every computer car, off-screen, then the order by
// result. The session clock is as it was afterwards.
void qualify_computer_cars();
// When g_session_over is set: the weekend's next state and session (or the
// end of a test run's day), weather rolls for a new day.
void end_session();
// The order list sorted by best time (the qualifying result).
void sort_cars_by_result();
// 1 when the car takes part in the session and is not disqualified.
int32_t is_car_running(int32_t car);
// On the first session of a new day (3 and 5): the weekend's weather again
// (applied when it changed) and the day's curves; once a day with several players.
void roll_weather_for_new_day();
