// Whether the current team may spend money.
#pragma once
#include <cstdint>

// The lowest balance a team may reach by its own spending.
constexpr int32_t kOverdraftFloor = -1'000'000;

// 1 when the current team's money minus the cost stays at or above the
// overdraft floor (computed without overflow), else 0; 0 without a current
// team. Books nothing: the caller books the cost after a 1.
int32_t can_afford(int32_t cost);
