// The timing texts every timing display uses.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/race_time_text.h"

// The mean speed over the current timing point's distance in a time, as
// "km,hh"; no time gives "0,00".
void format_speed(int32_t t, char* out, size_t size);
