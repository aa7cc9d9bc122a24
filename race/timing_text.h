// The timing texts every timing display uses.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kTimeTextSize = 20;

// A time in 1/100 s as " m.ss.cc" (seconds alone under a minute), with
// hours as " h.mm.ss.cc" when asked; pad widens the minutes to two places.
// A negative time stands as 4..14 hundredths.
void format_race_time(int32_t t, char* out, size_t size, bool show_hours, bool pad);
// The mean speed over the current timing point's distance in a time, as
// "km,hh"; no time gives "0,00".
void format_speed(int32_t t, char* out, size_t size);
