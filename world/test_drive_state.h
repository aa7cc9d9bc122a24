// Words of the test-drive booking that the world loader sets; the booking
// screen (development/) reads and writes them.
#pragma once
#include <cstdint>

// The track chosen for a test drive (race number 1..17); the current team's
// home test track whenever the world is loaded.
extern int32_t& g_test_drive_track;
