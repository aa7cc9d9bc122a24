// The end of a negotiation: the person's final word in a box, then the
// booking, the break-off or nothing.
#pragma once
#include <cstdint>

// Turns g_negotiation_outcome into a contract (answer 1), a break-off
// (answer 5) or nothing. Returns 1 when the deal is still open: a box that
// overdue events answered unseen is no decline, so the deal is asked again
// later; 0 otherwise.
int32_t conclude_negotiation_deal();
