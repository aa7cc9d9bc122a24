/*
 * Runs the calendar event that g_pending_event names. handle_calendar_event checks the slot and
 * defers in the end-of-game state, or when faded out outside a session. It then copies the event,
 * frees the slot and passes the copy to carry_out. carry_out switches on the kind: it sets the
 * calendar words the screens wait on, shows messages (mostly only outside a session) and calls the
 * work of other folders through the g_calendar_services slots.
 */
#include "world/calendar_events.h"

#include "engine/screen_loop_words.h"
#include "engine/fades.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "world/current_team.h"
#include "world/game_state.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/ledger.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/team_buildings.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/team_money.h"
#include "world/world_tables.h"

// All slots start empty; their owners fill them at start-up.
CalendarServices g_calendar_services = {};

namespace {

// The job number passed to find_team_engineer.
constexpr int32_t kTechnicalDirector = 5;
// Design points of a test drive by the technical director's quality 0..5.
constexpr int32_t kTestDesignPoints[6] = {0, 2, 3, 4, 5, 6};

void end_running_screen() {
    // Sets g_screen_done.
    g_screen_done = 1;
}

// An engineer number outside 1..kEngineerCount, including no engineer found, counts as quality 0.
int32_t technical_director_quality() {
    const int32_t e = ask_service("calendar", g_calendar_services.find_team_engineer, "find_team_engineer", 0,
                                  g_current_team, kTechnicalDirector);
    if (e < 1 || e > kEngineerCount) return 0;
    const int32_t q = g_engineers[e].quality;
    return q < 0 ? 0 : q > 5 ? 5 : q;
}

// The team's missed_race flag is set only while more than one player is left. The fine is booked
// under LedgerEntry::Fines.
void miss_race_start() {
    ++g_missed_race_count;
    TeamRecord* team = current_team_record();
    if (team != nullptr && g_players_left > 1) team->missed_race = 1;
    show_message_box("You have missed the start.", "The next race is taking place", "without your team.");
    end_running_screen();
    pay_money(g_current_team, kMissedStartFine, LedgerEntry::Fines);
}

void finish_building(int32_t parameter, bool in_session) {
    // The parameter packs (type - 1) * 1000 + slot. For example, 2005 gives type 3, slot 5.
    const int32_t type = parameter / 1000 + 1;
    const int32_t slot = parameter % 1000;
    TeamRecord* team = current_team_record();
    if (type < 1 || type > kBuildingTypeCount || slot < 1 || slot > kBuildingSlots || team == nullptr) {
        plat::trace("calendar", "building event %d of team %d ignored", parameter, g_current_team);
        return;
    }
    // The buildings screen then opens on the type that was just finished.
    g_buildings_screen_type = type;
    team->buildings[slot].days_left = 0;
    plat::trace("calendar", "building ready: type %d slot %d%s", type, slot, in_session ? " (silent)" : "");
    if (!in_session) show_message_box("", "A building is ready !", "");
}

// The message follows g_location_mode, not the location the event was handled at. The design
// points depend on the technical director's quality, so a team without one gets 0.
void end_test_drive(int32_t location_mode) {
    if (location_mode != kInSession) show_message_box("Your engineer is back from", "the training session.", "");
    g_weekend_left = 0;
    g_test_run = 0;
    g_trip_pending = 0;
    g_test_drive_state = 2;
    call_service("calendar", g_calendar_services.apply_driver_training, "apply_driver_training");
    call_service("calendar", g_calendar_services.add_design_development_points, "add_design_development_points",
                 int32_t{1}, kTestDesignPoints[technical_director_quality()]);
    call_service("calendar", g_calendar_services.assemble_cars_by_leader, "assemble_cars_by_leader", int32_t{1});
}

void carry_out(const CalendarEvent& e, int32_t location) {
    // away covers the development site and the headquarters; in_session covers a running session.
    const bool away = location == kAtDevelopmentSite || location == kAtHeadquarters;
    const bool in_session = location == kInSession;
    const bool several = g_players_left > 1;
    switch (e.kind) {
    // Sessions 1..3 also mark the awaited weekend day as reached; sessions 4 and 5 only signal a
    // start.
    case 1:
    case 2:
    case 3:
        g_session_day_reached = 1;
        g_session_start_due = 1;
        break;
    case 4:
    case 5:
        g_session_start_due = 1;
        break;
    case 6:   // race day
        // With several players the hot-seat run to race day stops and the turn is signalled. A
        // single player's race is simulated off screen.
        if (away) {
            if (several) g_run_to_race_day = 0;
            else call_service("calendar", g_calendar_services.simulate_race_offscreen, "simulate_race_offscreen");
            g_test_drive_state = 2;
            if (several) g_turn_signal = kTurnSignalRaceDay;
        }
        g_session_start_due = 1;
        break;
    case 7:
        if (!in_session) show_message_box("Attention :", "Warm-up begins tomorrow.", "You must set off immediately .");
        g_departure_urgent = 1;
        break;
    case 8:
        if (!in_session) show_message_box("Attention: the next race", "begins in a few days .", "");
        g_test_run = 0;
        break;
    case 9:
        g_trip_pending = 1;
        break;
    case 10:   // the start is missed
        if (!in_session) miss_race_start();
        g_trip_pending = 0;
        break;
    case 11:   // the test day
        // Away: a drive still only booked (state 0) is cancelled. In a session: the track opens
        // only when no turn signal is pending.
        if (away) {
            if (g_test_drive_state == 0) {
                end_running_screen();
                show_message_box("You have not appeared", "on the training track.", "Training has been cancelled.");
                g_test_drive_state = 2;
            }
            g_test_run = 0;
            g_trip_pending = 0;
        } else if (in_session) {
            if (g_turn_signal == 0) {
                end_running_screen();
                show_message_box("The track is open.", "", "");
                g_test_track_open = 1;
                g_test_drive_state = 1;
            }
            g_session_day_reached = 1;
        }
        // Set at every location.
        g_trip_track = g_race_number;
        break;
    case 12:   // the last test day is over
        if (in_session) {
            // Writes through the flag only when one has been set.
            if (g_active_leave_flag != nullptr) *g_active_leave_flag = 1;
            end_running_screen();
            g_weekend_left = 1;
            g_weekend_over = 1;
            call_service("calendar", g_calendar_services.apply_driver_training, "apply_driver_training");
        }
        g_session_day_reached = 1;
        break;
    case 13:
        if (!in_session) {
            show_message_box("Attention :", "Training takes place tomorrow.", "You should set off.");
            end_running_screen();
        }
        break;
    case 14:
        show_message_box("The track is closed", "today.", "");
        end_running_screen();
        g_test_track_open = 0;
        break;
    case 15:   // an engine back from service
        // Away, the service takes the engine back. In a session the event is re-posted with the
        // same parameter. At any other location value the event is simply dropped.
        if (away) {
            call_service("calendar", g_calendar_services.return_engine_from_service, "return_engine_from_service");
        } else if (in_session) {
            // Taken in when the team is home again; counted from now, so
            // that an overdue event cannot come due again at once.
            GameDate later = g_date;
            add_hours_to_date(kEngineServiceRetryHours, later);
            add_calendar_event(later, 15, 0, 0, e.parameter);
        }
        break;
    case 16:
        if (!in_session) show_message_box("There is an appointment", "in your notebook.", "");
        break;
    case 17:
        finish_building(e.parameter, in_session);
        break;
    case 18:
        end_test_drive(g_location_mode);
        break;
    case 19:
        if (!in_session) show_message_box("You have made a note of", "a fax appointment today.", "");
        break;
    case 20:   // the new year
        // With several players the new year ends the running screen and raises the turn signal.
        if (several) {
            g_turn_signal = kTurnSignalNewYear;
            end_running_screen();
        }
        g_session_start_due = 1;
        break;
    default:
        // The event is already off the calendar, so an unknown kind is dropped here.
        plat::trace("calendar", "unknown event kind %d taken off", e.kind);
        break;
    }
}

} // namespace

void handle_calendar_event(int32_t location) {
    const int32_t slot = g_pending_event;
    // A bad or free slot only clears the pending word, with a trace line unless it was 0.
    if (slot < 1 || slot >= kCalendarSlots || g_calendar[slot].due.year == kFreeCalendarYear) {
        if (slot != 0) plat::trace("calendar", "pending slot %d holds no event", slot);
        g_pending_event = 0;
        return;
    }
    // These two returns leave both the slot and g_pending_event untouched, so the event is retried
    // on a later call.
    if (g_game_state == kStateEndOfGame) return;
    if (g_screen_faded_out && location != kInSession) return;

    // Off the calendar before anything runs: the messages run frames of
    // their own, and the work may post new events.
    const CalendarEvent event = g_calendar[slot];
    remove_calendar_event(slot);
    g_pending_event = 0;
    plat::trace("event", "%d %d.%d.%d %d:00 at %d", event.kind, event.due.day, event.due.month, event.due.year,
                event.due.hour, location);
    carry_out(event, location);
}
