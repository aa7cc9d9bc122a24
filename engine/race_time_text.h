// The race time as every timing display writes it, and the season history
// and the telemetry details with them; the content tools write the shipped
// seasons' lap times with it too, so it sits among the formats they share.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kTimeTextSize = 20;

// A time in 1/100 s as " m.ss.cc" (seconds alone under a minute), with
// hours as " h.mm.ss.cc" when asked; pad widens the minutes to two places.
// A negative time stands as 4..14 hundredths.
void format_race_time(int32_t t, char* out, size_t size, bool show_hours, bool pad);
