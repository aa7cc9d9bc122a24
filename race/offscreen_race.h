// A race day the player is not at the track for: a plausible result made
// up from the computer teams' strength and a few draws, booked like a race;
// and the training a team's drivers get from a test run.
#pragma once
#include <cstdint>

// Race laps used for the retirees' laps driven, by race 1..17.
extern const int32_t g_race_lap_counts[18];
constexpr int32_t kAbsentMark = 9999;   // out of a human team's car that did not take part

// The strongest team first (a comparator for sort_cars).
int32_t compare_team_strength(int32_t a, int32_t b);
// -10..10 at random: sorting a short list with it shuffles it. Only
// sort_cars takes it, whose sequence of comparisons (and draws) is fixed.
int32_t compare_random(int32_t a, int32_t b);
// The whole result without the booking: g_result_order a permutation of the
// entries, finishers first, then the retired computer cars (out 1), then the
// human teams' cars (out 9,999); the drivers' results and the race record.
void make_offscreen_result();
// make_offscreen_result, then the evaluation of an off-screen race.
void simulate_race_offscreen();
// The current team's drivers after a training day.
void apply_driver_training();
