// Emptying the transporter after a race weekend or a test drive.
#pragma once
#include <cstdint>

// Every part on the transporter goes back to the store and every loaded
// tyre set back to its compound's stock; the tyre counters, the volume and
// the full flag are cleared and the tyres are no longer fitted. With flag 1
// the current player's cars are unloaded too.
void unload_transporter(int32_t flag);
