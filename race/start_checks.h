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
