// The checks before a session starts: the cars against the minimum weight
// (with the ballast question) and, for the race, the player's preparations.
#pragma once
#include <cstdint>

// 1 when the race entry is qualified and not disqualified.
int32_t car_starts_race(int32_t entry);
// A car that carries ballast gets exactly the ballast the minimum weight
// needs (none when it is heavy enough); a car without ballast is left alone.
void fix_ballast(int32_t player, int32_t car);
// The current player's cars in qualifying and the race: ballast fixed, each
// underweight car reported, and the question whether to fill with weights.
// 1 when the start may go on, 0 when the player wants to change the cars.
int32_t check_minimum_weight();

// 1 when a racing car of the current player has a used pit-stop row without
// fuel or without a tyre choice.
int32_t tactics_unfinished();
// 1 when a racing car of the current player carries an engine that is no
// longer new.
int32_t engines_used();
// Automatic refuelling of one race entry before the race: its set-up's fuel
// becomes the technical director's estimate for the stint up to the last
// stop of its plan that adds fuel (the whole race without one), within the
// tank.
void refuel_entry_for_race(int32_t entry);
// The start of the current session from the overview (or the garage): the
// race questions, the weights, the timing reset, a skipped session handed
// to the overview, the race's automatic refuelling, then the session
// started or the turn handed to the next player. prompt: the switch
// question led here (changes nothing).
void confirm_race_start(int32_t prompt);
