// What the wind tunnel's tests leave for the designs until the next race.
#pragma once

// For every design of the active player with a pending gain: the gain comes
// off its air resistance (not below 0) unless it is a fuel tank or the
// resistance would drop under half its attribute limit; the pending gain is
// cleared either way.
void apply_pending_design_gains();
