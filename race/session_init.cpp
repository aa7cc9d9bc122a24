#include "race/session_init.h"

#include "platform/trace.h"
#include "race/pit_lane.h"
#include "race/race_output.h"
#include "race/race_weekend.h"
#include "race/session_clock.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/current_team.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kSessionTime = 360000, kSessionInitRaceTime = 720000, kTestRunTime = 2880000;

// The cars' actors as the session begins: in the race every starter on its
// grid place, the cars that do not start out of sight; in the other
// sessions every car waits unseen in its box until its run begins (the
// step shows it as it drives out). Whatever the session before left shown
// or hidden does not carry over.
void show_session_cars(bool race) {
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        if (race && car_driver_has_team(i) && g_car_slots[i].in_session) {
            place_car_point(i);
            show_car_actor(i);
        } else {
            hide_car_actor(i);
        }
        place_car_actor(i);
    }
}

} // namespace

void init_session() {
    g_telemetry_laps_pending = 0;
    g_session_kind = SessionKind::None;
    const int32_t session = g_weekend_session;
    if (g_test_run == 0 && session >= 1 && session <= kWeekendSessions)
        run_weekend_clock_until(g_session_dates[session - 1]);
    // The computer cars' times of a run made at the start confirmation stay.
    const bool runs_made = g_session_runs_made != 0 || g_ai_runs_started != 0;
    if (!runs_made) reset_session_timing();
    g_session_runs_made = 0;
    g_session_time_left = session == kRaceSession ? kSessionInitRaceTime : kSessionTime;
    g_session_kind = session == kRaceSession         ? SessionKind::Race
                     : session == kQualifyingSession ? SessionKind::Qualifying
                                                     : SessionKind::Training;
    plan_computer_cars();
    if (session == kRaceSession) restore_kept_grid();
    place_cars_on_grid();
    g_followed_car = -1;
    if (session == kRaceSession) {
        if (g_result_order[0] >= 0) g_followed_car = g_result_order[0];
        for (int32_t i = 0; i < g_car_slot_count; ++i) g_car_slots[i].in_session = g_car_slots[i].qualified;
    } else if (has_current_team()) {
        g_followed_car = g_teams[g_current_team].race_entries[0];
    }
    show_session_cars(session == kRaceSession);
    if (g_test_run) g_session_time_left = kTestRunTime;
    plat::trace("session", "%d init kind %d time %d%s", session, number_of(g_session_kind), g_session_time_left,
                runs_made ? " (computer runs kept)" : "");
}
