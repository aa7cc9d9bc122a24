// The preparation of a session when its screen opens it: the clock to the
// session's start, its kind and length, the timing reset (unless the
// computer cars' runs were made for it already), the computer cars' plans
// and the cars in their boxes or on the grid.
#pragma once
#include <cstdint>

void init_session();
