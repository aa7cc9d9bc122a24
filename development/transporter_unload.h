// Emptying the transporter after a race weekend or a test drive.
#pragma once
#include <cstdint>

// Every part on the transporter goes back to the store; with flag 1 the
// current player's car 1, car 2 and spare car are no longer loaded. The
// tyres are no longer fitted. (The loaded tyre sets and the transporter's
// volume join this when the transporter view keeps them.)
void unload_transporter(int32_t flag);
// After a race, for the current team's two race entries: the fitted set
// becomes set 1; every slick set never used (condition 100), the rain set
// when never used and the rain sets in reserve go back into the tyre store; the
// tyres are no longer fitted; then unload_transporter(0). A set that goes
// back is emptied on the car, so a later unloading cannot return it twice.
void unload_after_race();
