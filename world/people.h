// Drivers and engineers as the world's updates see them: scores, the
// market's searches, contracts and the start numbers. Person 0 is never
// written: every routine ignores an index outside 1..59 (1..76).
#pragma once
#include <cstdint>
#include <iterator>

#include "content/name_pools.h"

// A driver's photo number: 1..59 for the delivered drivers, the surname's
// pool index + kDriverPhotoBase for a generated one. The user resource
// file's photo series hold kDriverPhotoSeries photos; a number past them
// has no picture, and the screens show none.
constexpr int32_t kDriverPhotoBase = 56;
constexpr int32_t kLastDriverPhoto = kDriverPhotoBase + static_cast<int32_t>(std::size(kSurnamePool)) - 1;
constexpr int32_t kDriverPhotoSeries = 59;
constexpr bool has_driver_photo(int32_t photo) { return photo >= 1 && photo <= kDriverPhotoSeries; }

// (40 talent + 20 experience + 15 concentration + 25 fitness) / 100.
int32_t driver_score(int32_t driver);

// The best driver available for a contract: no pending team, not retiring
// and under 12 contract months left; the lowest index among equal scores;
// 0 when none scores above 0.
int32_t find_best_free_driver();
// The same over the drivers completely free: no pending team, not retiring,
// no contract months left and the free mark set.
int32_t best_free_driver_any();

// The highest-numbered engineer of the job with no pending team, not
// retiring and under 12 contract months left; 0 when none.
int32_t find_free_engineer_for_job(int32_t job);

// The driver takes the team's pending slot that holds him: a race seat (its
// race entry, and a human player's car) or a test slot. A computer team
// re-rolls his salary, a human team gives him the pending terms. Refused
// (traced) when no pending slot of the team holds him.
void start_driver_contract(int32_t team, int32_t driver);
// The driver leaves the team at once: free, no entry, two months' grace.
void release_driver_from_team(int32_t team, int32_t driver);
// The engineer becomes the team's leader of his job for the pending months.
void start_engineer_contract(int32_t team, int32_t engineer);
void release_engineer(int32_t engineer);

// One month of a contract (month = the new month, 1..12): at its end the
// driver leaves his seats and is free, or in January starts with his
// pending team (in other months he waits for January without a seat).
void count_down_driver_contract(int32_t driver, int32_t month);
void count_down_engineer_contract(int32_t engineer, int32_t month);

// A new person in record n, from the name pools; everything the record's
// earlier person had (results, offers, money) is cleared. An engineer
// keeps his job and photo.
void generate_new_driver(int32_t n);
void generate_new_engineer(int32_t n);

// Deals the start numbers: the reigning champion 1 and his team mate 2, the
// other championship teams from 3 in list order, race seat 1 before seat 2,
// an empty seat still taking its number, 13 never given. The race entries
// take their drivers' numbers when a weekend starts.
void assign_start_numbers();
// Every driver's season copy of his start number.
void copy_start_numbers();
