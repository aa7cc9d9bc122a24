// Handling the dated events of the calendar (kinds 1..20): the messages,
// the words the weekend, test drives, transporter and hot seat wait on, the
// missed-start fine, serviced engines and finished buildings.
#pragma once
#include <cstdint>

#include "world/locations.h"

constexpr int32_t kMissedStartFine = 500'000;
constexpr int32_t kEngineServiceRetryHours = 168;

// The work of other folders that some events call for. Their owners fill
// the slots at start-up; an empty slot is skipped with a trace line.
struct CalendarServices {
    void (*simulate_race_offscreen)();   // computes and evaluates the missed race
    void (*apply_driver_training)();     // a training day for the current team's drivers
    // The team's engine whose service ends today goes back to the store (or
    // waits for room there).
    void (*return_engine_from_service)();
    int32_t (*find_team_engineer)(int32_t team, int32_t job);
    void (*add_design_development_points)(int32_t mode, int32_t points);
    void (*assemble_cars_by_leader)(int32_t mode);
    // The active player's playing time ran out during the race weekend.
    void (*weekend_time_up)();
};
extern CalendarServices g_calendar_services;

// Handles the event in g_pending_event for the given location (1
// development site, 2 headquarters, 3 in a session). The event is removed
// and g_pending_event cleared, except while the end-of-game dialogue runs
// or, outside a session, while the screen is faded out: it then stays
// pending for the next screen loop. An unknown kind is removed with a
// trace line.
void handle_calendar_event(int32_t location);
