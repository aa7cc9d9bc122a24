// Drivers and engineers as the world's updates see them: scores, the
// market's best free driver and the start numbers.
#pragma once
#include <cstdint>

// (40 talent + 20 experience + 15 concentration + 25 fitness) / 100.
int32_t driver_score(int32_t driver);

// The best driver available for a contract: no pending team, not retiring
// and under 12 contract months left; the lowest index among equal scores;
// 0 when none scores above 0.
int32_t find_best_free_driver();
// The same over the drivers completely free: no pending team, not retiring,
// no contract months left and the free mark set.
int32_t best_free_driver_any();

// The driver takes the team's pending slot that holds him (race seat or test
// slot). Standing in until the world's updates are built: traced only.
void start_driver_contract(int32_t team, int32_t driver);

// Deals the start numbers: the reigning champion 1 and his team mate 2, the
// other championship teams from 3 in list order, race seat 1 before seat 2,
// an empty seat still taking its number, 13 never given. The race entries
// take their drivers' numbers when a weekend starts.
void assign_start_numbers();
// Every driver's season copy of his start number.
void copy_start_numbers();
