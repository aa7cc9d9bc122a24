// Words of the test-drive booking that the new game sets; the booking
// screen (development/) reads and writes them, the test run (race/) reads
// them.
#pragma once
#include <cstdint>

// The track chosen for a test drive (race number 1..17; a new game's is the
// player's team's home test track), and its days: both the player's own,
// saved with his block; once a test is booked, the booked test's.
extern int32_t& g_test_drive_track;
extern int32_t& g_test_days;
