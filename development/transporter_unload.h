// Emptying the transporter after a race weekend or a test drive.
#pragma once
#include <cstdint>

// Every part on the transporter goes back to the store; with flag 1 the
// current player's car 1, car 2 and spare car are no longer loaded. The
// tyres are no longer fitted. (The loaded tyre sets and the transporter's
// volume join this when the transporter view keeps them.)
void unload_transporter(int32_t flag);
