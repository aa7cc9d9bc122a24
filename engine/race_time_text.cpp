/*
 * Formats a time in hundredths of a second, splitting it into hours, minutes, seconds and
 * hundredths and blanking the leading fields that are zero.
 */
#include "engine/race_time_text.h"

#include <cstdio>

#include "engine/random.h"

void format_race_time(int32_t t, char* out, size_t size, bool show_hours, bool pad) {
    if (t < 0) t = random_below(10) + 4;
    int32_t h = 0;
    if (show_hours) {
        h = t / 360000;
        t %= 360000;
    }
    // With 6000 hundredths per minute, 12345 gives m 2, s 3, c 45, written " 2.03.45" without
    // hours or pad; under a minute, 345 gives "   3.45".
    const int32_t m = t / 6000, s = (t / 100) % 60, c = t % 100;
    char minutes[16], seconds[16], hours[16];
    if (m > 0) {
        if (pad) std::snprintf(minutes, sizeof minutes, h > 0 ? "%02d" : "%2d", m);
        else std::snprintf(minutes, sizeof minutes, "%d", m);
        std::snprintf(seconds, sizeof seconds, "%02d", s);
    } else {
        std::snprintf(minutes, sizeof minutes, " ");
        std::snprintf(seconds, sizeof seconds, "%2d", s);
    }
    if (h > 0) std::snprintf(hours, sizeof hours, "%02d", h);
    else std::snprintf(hours, sizeof hours, "  ");
    std::snprintf(out, size, " %s%s%s%s%s.%02d", show_hours ? hours : "", show_hours ? "." : "", minutes,
                  m > 0 ? "." : "", seconds, c);
}
