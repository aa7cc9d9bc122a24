// Words of the test-drive booking that the new game sets; the booking
// screen (development/) reads and writes them, the test run (race/) and the
// markets (office/) read them.
#pragma once
#include <cstdint>

// The track chosen for a test drive (race number 1..17; a new game's is the
// player's team's home test track), and its days: both the player's own,
// saved with his block; once a test is booked, the booked test's.
extern int32_t& g_test_drive_track;
extern int32_t& g_test_days;

// Who goes on a booked test: the racing team with the player, or the
// technical director alone with the cars.
constexpr int32_t kTestCrewTeam = 1;
constexpr int32_t kTestCrewDirector = 2;

// 1 while the technical director has the cars (and the team's own drivers)
// away on a test: the hall, the tunnel, the ramp and the markets refuse
// what needs them.
int32_t is_test_run_in_progress();
