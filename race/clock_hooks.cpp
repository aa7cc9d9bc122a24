/*
 * Points the calendar's offscreen race and driver-training service slots at the race weekend's own
 * functions.
 */
#include "race/clock_hooks.h"

#include "race/offscreen_race.h"
#include "world/calendar_events.h"

void install_race_clock_hooks() {
    g_calendar_services.simulate_race_offscreen = simulate_race_offscreen;
    g_calendar_services.apply_driver_training = apply_driver_training;
}
