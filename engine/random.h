// The game's one random generator: every chance in the game rests on it.
// A linear congruential generator: seed = seed * 1103515245 + 12345
// (mod 2^32), result = bits 16 to 30 (0 to 32767). The seed is 1 until set.
#pragma once
#include <cstdint>

void random_seed(uint32_t seed);
uint32_t random_state();
// Next raw value, 0 to 32767.
int32_t random_next();
// 0 to n inclusive; n only when the raw value is 32767.
int32_t random_below(int32_t n);
// lo to hi inclusive (never above hi).
int32_t random_range(int32_t lo, int32_t hi);
