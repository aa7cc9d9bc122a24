#include "race/clock_hooks.h"

#include "platform/trace.h"
#include "world/calendar_events.h"

namespace {

// Standing in until the off-screen race, the evaluation and the drivers'
// training are built.
void simulate_race_offscreen() { plat::trace("update", "simulate_race_offscreen (stand-in)"); }
void apply_driver_training() { plat::trace("update", "apply_driver_training (stand-in)"); }

} // namespace

void install_race_clock_hooks() {
    g_calendar_services.simulate_race_offscreen = simulate_race_offscreen;
    g_calendar_services.apply_driver_training = apply_driver_training;
}
