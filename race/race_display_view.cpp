/*
 * The renderers' accessors for a game with no running weekend: every car lookup fails, every
 * set-up is null, times print plainly and speeds print empty. reset_race_display_view puts the
 * same five accessors back.
 */
#include "race/race_display_view.h"

#include <cstdio>

namespace {

bool no_monitor_row_car(int32_t, MonitorRowCar&) { return false; }
const CarSetup* no_car_setup(int32_t) { return nullptr; }

// Minutes, seconds and hundredths ("1:23.45"), hours in front when asked.
void plain_race_time(int32_t time, char* buffer, int32_t show_hours, int32_t) {
    // Negative times print as zero. Time is in hundredths, so 512345 gives 1:25:23.45 with hours;
    // without hours the minutes are not wrapped at 60, and it gives 85:23.45.
    if (time < 0) time = 0;
    const int32_t hours = time / 360000, minutes = time / 6000 % 60, seconds = time / 100 % 60;
    if (show_hours)
        std::snprintf(buffer, 24, "%d:%02d:%02d.%02d", hours, minutes, seconds, time % 100);
    else
        std::snprintf(buffer, 24, "%d:%02d.%02d", time / 6000, seconds, time % 100);
}

void no_speed(int32_t, char* buffer) { buffer[0] = '\0'; }

} // namespace

RaceDisplayView g_race_display_view{no_monitor_row_car, no_car_setup, no_car_setup, plain_race_time, no_speed};

void reset_race_display_view() {
    g_race_display_view = {no_monitor_row_car, no_car_setup, no_car_setup, plain_race_time, no_speed};
}
