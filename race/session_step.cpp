/*
 * Advances a running session in 0.1 s steps and turns the human cars' pit check into a change of
 * screen. step_running_session moves every clock, runs the simulation and the standings, and
 * returns the check. step_session_beneath runs a frame's batch of those steps for a screen that
 * watches the session, and stops at the first check that makes the screen leave.
 * leave_for_pit_check tells the inspection call from the box stop by the 1000 offset.
 */
#include "race/session_step.h"

#include "engine/frame_cycle.h"
#include "engine/settings.h"
#include "platform/trace.h"
#include "race/garage_session_screen.h"
#include "race/pit_lane.h"
#include "race/pit_stop_screen.h"
#include "race/race_session.h"
#include "race/race_session_screen.h"
#include "race/sim_step.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/technical_inspection.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"

int32_t step_running_session() {
    g_clip_timer += kStepTime;
    g_session_clock += kStepTime;
    g_session_elapsed += kStepTime;
    g_date.time_of_day += kStepTime;
    if (g_test_run) release_repaired_cars();
    g_session_time_left -= kStepTime;
    // The step that uses up the time still runs the simulation and the standings; only the steps
    // after it are stopped.
    if (g_session_time_left <= 0) g_session_over = 1;
    race_sim_tick();
    update_standings();
    return check_human_pit_stop();
}

bool leave_for_pit_check(int32_t result, WeekendState here) {
    plat::trace("session", "pit check car %d %s on screen %d", result >= 1000 ? result - 1000 : result - 1,
                result >= 1000 ? "called to the inspection" : "in its box", number_of(here));
    // The third argument is true only while the settings' controls_visible is zero.
    if (result >= 1000) return answer_inspection_call(result - 1000, here, g_config.controls_visible == 0);
    request_pit_stop_screen(result, here);
    return true;
}

bool session_is_running() { return g_session_started != 0 && !g_session_over; }

int32_t step_session_beneath(WeekendState here, int32_t& leave) {
    if (!session_is_running() || leave) return 0;
    int32_t n = 0, p = 0, run = 0;
    garage_session_pacing(g_sim_speed, &n, &p);
    // Steps run only on frames whose counter is a multiple of the pace p.
    if (g_frame_counter % p != 0) return 0;
    begin_step_batch();
    while (run < n && !g_session_over) {
        ++run;
        const int32_t r = step_running_session();
        g_clip_request = 0;
        // A nonzero check that does not make the screen leave lets the batch go on with its next
        // step.
        if (r != 0 && leave_for_pit_check(r, here)) {
            leave = 1;
            break;
        }
    }
    // Reached after the break too, so each begun batch is ended.
    end_step_batch();
    return run;
}

WeekendState watched_session_home() {
    if (g_return_screen == WeekendState::GarageSession) return WeekendState::GarageSession;
    // A started session sends the screen back to the session's screen even when it was opened from
    // elsewhere.
    if (g_session_started || g_return_screen == WeekendState::Session) return WeekendState::Session;
    return WeekendState::Hub;
}
