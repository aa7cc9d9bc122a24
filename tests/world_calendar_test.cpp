// The calendar: date order through the index, the full calendar, the race
// week's schedule posted and run through in order, and what each event kind
// does where the player is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "development/clock_hooks.h"
#include "engine/frame_cycle.h"
#include "engine/fades.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "race/clock_hooks.h"
#include "test_support.h"
#include "world/calendar.h"
#include "platform/trace.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/ledger.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/season.h"
#include "world/world_tables.h"
#include "world_clock_support.h"

namespace {

// The running location screen's done flag, for the events that end it.
int32_t leave_flag = 0;

// Walks g_calendar_order across every slot and skips free slots, which carry kFreeCalendarYear, so
// the result lists the live events' kinds in due order.
std::vector<int32_t> kinds_in_order() {
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < kCalendarSlots; ++i) {
        const CalendarEvent& e = g_calendar[g_calendar_order[i]];
        if (e.due.year != kFreeCalendarYear) kinds.push_back(e.kind);
    }
    return kinds;
}

} // namespace

TEST(Calendar, IndexKeepsDateOrderWithFreeSlotsLast) {
    HeadlessPlatform platform;
    clear_calendar();
    // An empty calendar's head is a free slot.
    EXPECT_EQ(g_calendar[calendar_head()].due.year, kFreeCalendarYear);
    const int32_t a = add_calendar_event(clock_date(9, 3, 2, 1998), 1, 1, 1, 0);
    const int32_t b = add_calendar_event(clock_date(23, 31, 12, 1997), 2, 1, 1, 0);
    const int32_t c = add_calendar_event(clock_date(8, 3, 2, 1998), 3, 1, 1, 0);
    GameDate same_hour = clock_date(9, 3, 2, 1998);
    same_hour.time_of_day += 1234;   // the time of day does not order events
    const int32_t d = add_calendar_event(same_hour, 4, 1, 1, 7);
    // Slots are handed out in posting order, whatever the dates are.
    EXPECT_EQ(std::vector<int32_t>({a, b, c, d}), std::vector<int32_t>({1, 2, 3, 4}));
    EXPECT_EQ(g_calendar_cursor, d);
    // d falls on the same day and hour as a, so the extra time_of_day leaves them comparing equal.
    EXPECT_EQ(compare_calendar_events(a, d), 0);
    EXPECT_EQ(compare_calendar_events(b, c), -1);
    // b, due in 1997, comes first. c at 8:00 on 3.2.1998 comes before a and d at 9:00.
    EXPECT_EQ(kinds_in_order().front(), 2);
    EXPECT_EQ(kinds_in_order()[1], 3);
    EXPECT_EQ(kinds_in_order().size(), 4u);

    remove_calendar_event(b);
    // With b gone, c at 8:00 on 3.2.1998 is the earliest event left.
    EXPECT_EQ(calendar_head(), c);
    // A freed slot is the next one taken.
    EXPECT_EQ(add_calendar_event(clock_date(0, 1, 1, 1997), 9, 0, 1, 0), b);
    // The new event, due on 1.1.1997, is now the earliest and heads the index.
    EXPECT_EQ(calendar_head(), b);
    remove_calendar_event(0);      // never an event
    remove_calendar_event(400);    // out of range: ignored
    // a, b, c and d are still the only live events.
    EXPECT_EQ(kinds_in_order().size(), 4u);

    // Full: slots 1..399 hold events; the 400th is refused and reported.
    while (add_calendar_event(clock_date(0, 1, 1, 2001), 16, 0, 0, 0) != 0) {}
    // Slot 0 never holds an event, so a full calendar has kCalendarSlots - 1 live events.
    EXPECT_EQ(kinds_in_order().size(), static_cast<size_t>(kCalendarSlots - 1));
    // The cursor is 0 after a refused add.
    EXPECT_EQ(g_calendar_cursor, 0);
    EXPECT_EQ(add_calendar_event(clock_date(0, 1, 1, 1990), 6, 1, 0, 0), 0);
    EXPECT_EQ(calendar_head(), b);   // nothing was overwritten
    // The trace names the refused event's kind and its date as day.month.year.
    EXPECT_NE(platform.trace_text().find("calendar full: event kind 6 of 1.1.1990"), std::string::npos);
}

TEST(Calendar, RaceWeekIsPostedInScheduleOrderWithTheSessionStarts) {
    HeadlessPlatform platform;
    clear_calendar();
    g_race_number = 1;
    g_tracks[1].race_week = {17, 27, 2, 2000, 555};   // D is 0:00 of that day; a leap February
    // Returns 1 when all ten events were posted.
    ASSERT_EQ(schedule_race_weekend(), 1);

    struct Expected {
        int32_t kind, hour, day, month, at_hour, handle_now, session;
    };
    // The week opens at 0:00 on 27.2. Because 2000 is a leap year, two days later is 29.2 and the
    // next day is 1.3. Only the first event has at_hour 0.
    const Expected expected[] = {
        {9, 0, 27, 2, 0, 1, 0},  {8, 9, 29, 2, 1, 0, 0},  {7, 8, 1, 3, 1, 0, 0},  {10, 13, 1, 3, 1, 0, 0},
        {1, 10, 2, 3, 1, 1, 1},  {4, 13, 2, 3, 1, 1, 2},  {2, 9, 3, 3, 1, 1, 3},  {5, 13, 3, 3, 1, 1, 4},
        {3, 9, 4, 3, 1, 1, 5},   {6, 14, 4, 3, 1, 0, 6},
    };
    for (int32_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Expected& x = expected[i];
        const CalendarEvent& e = g_calendar[i + 1];   // posted in table order
        EXPECT_EQ(e.kind, x.kind);
        EXPECT_EQ(e.due.hour, x.hour);
        EXPECT_EQ(e.due.day, x.day);
        EXPECT_EQ(e.due.month, x.month);
        EXPECT_EQ(e.due.year, 2000);
        EXPECT_EQ(e.at_hour, x.at_hour);
        EXPECT_EQ(e.handle_now, x.handle_now);
        EXPECT_EQ(e.parameter, 0);
        // Events tied to a session must share their day and hour with g_session_dates[session -
        // 1]. Events with session 0 have no session date to check.
        if (x.session != 0) {
            EXPECT_TRUE(is_same_day_and_hour(g_session_dates[x.session - 1], e.due));
        }
        EXPECT_EQ(g_calendar_order[i], i + 1);   // and falling due in that order
    }

    // Bad race numbers or race weeks post nothing and say so.
    clear_calendar();
    // Both 0 and 18 are refused as race numbers.
    for (int32_t race : {0, 18}) {
        g_race_number = race;
        EXPECT_EQ(schedule_race_weekend(), 0);
    }
    g_race_number = 2;
    g_tracks[2].race_week = {0, 30, 2, 1997, 0};
    EXPECT_EQ(schedule_race_weekend(), 0);
    // None of the refused calls left an event behind.
    EXPECT_TRUE(kinds_in_order().empty());

    // A calendar with room for fewer than ten tells the caller.
    g_race_number = 1;
    // With 400 slots, 395 added events leave 4 free, fewer than the ten the week needs, so nothing
    // is posted.
    for (int32_t i = 0; i < kCalendarSlots - 5; ++i) add_calendar_event(clock_date(0, 1, 1, 2001), 16, 0, 0, 0);
    EXPECT_EQ(schedule_race_weekend(), 0);
}

// The week of race 1 at the race, hour by hour as the weekend hub moves the
// clock, the screen loop handing over what the clock leaves pending.
TEST(Calendar, RaceWeekEventsAreHandledInOrderAsTheClockRuns) {
    HeadlessPlatform platform;
    install_clock_step_recorders();
    clear_calendar();
    g_race_number = 1;
    g_tracks[1].race_week = {0, 10, 3, 1997, 0};
    ASSERT_EQ(schedule_race_weekend(), 1);
    // done aliases g_screen_done, the flag the events that end a screen set.
    int32_t& done = g_screen_done;
    done = 0;
    g_location = kInSession;
    g_location_mode = kInSession;
    // Starts at 20:00 on 9.3, four hours before the week's first event at 0:00 on 10.3.
    g_date = clock_date(20, 9, 3, 1997);
    // Moves one hour at a time, for at most eight days, stopping once the date reaches the 17th.
    for (int32_t step = 0; step < 8 * 24 && g_date.day != 17; ++step) {
        advance_clock_hours(1, g_date);
        // Handles whatever advance_clock_hours left pending, as the screen loop would.
        if (g_pending_event != 0) handle_calendar_event(g_location_mode);
    }

    std::vector<std::string> handled;
    const std::string trace = platform.trace_text();
    // Each " event " match is cut off at the next " at ". For example, "event 9 10.3.1997 0:00 at"
    // yields "9 10.3.1997 0:00". The ++at moves the search past the match.
    for (size_t at = 0; (at = trace.find(" event ", at)) != std::string::npos; ++at)
        handled.push_back(trace.substr(at + 7, trace.find(" at ", at) - at - 7));
    EXPECT_EQ(handled, std::vector<std::string>({"9 10.3.1997 0:00", "8 12.3.1997 9:00", "7 13.3.1997 8:00",
                                                 "10 13.3.1997 13:00", "1 14.3.1997 10:00", "4 14.3.1997 13:00",
                                                 "2 15.3.1997 9:00", "5 15.3.1997 13:00", "3 16.3.1997 9:00",
                                                 "6 16.3.1997 14:00"}));
    EXPECT_EQ(g_trip_pending, 0);   // the start was not missed: kind 10 only clears it
    EXPECT_EQ(g_departure_urgent, 1);
    EXPECT_EQ(g_session_day_reached, 1);
    EXPECT_EQ(g_session_start_due, 1);
    EXPECT_EQ(ledger_amount(LedgerEntry::Fines), 0);
    EXPECT_EQ(g_missed_race_count, 0);
    EXPECT_EQ(trace.find("simulate_race_offscreen"), std::string::npos);
    // Every posted event was taken off, so the head is a free slot again.
    EXPECT_EQ(g_calendar[calendar_head()].due.year, kFreeCalendarYear);
}

TEST(CalendarEvents, EachKindActsByWhereThePlayerIs) {
    struct Case {
        const char* name;
        int32_t kind;
        int32_t location;
        int32_t parameter;
        std::function<void()> set_up;
        std::function<void(const std::string& trace, int32_t done)> check;
    };
    // Each case sets up state, posts one event due now and handles it where the player is. Its
    // check then reads the trace and the screen's done flag.
    const Case cases[] = {
        {"session day", 2, kInSession, 0, [] {},
         [](const std::string&, int32_t) {
             EXPECT_EQ(g_session_day_reached, 1);
             EXPECT_EQ(g_session_start_due, 1);
         }},
        {"qualifying start", 5, kInSession, 0, [] {},
         [](const std::string&, int32_t) {
             EXPECT_EQ(g_session_day_reached, 0);
             EXPECT_EQ(g_session_start_due, 1);
         }},
        {"race day away, alone: the race is computed", 6, kAtHeadquarters, 0, [] {},
         [](const std::string& t, int32_t) {
             EXPECT_NE(t.find("simulate_race_offscreen"), std::string::npos);
             EXPECT_EQ(g_test_drive_state, 2);
             EXPECT_EQ(g_turn_signal, 0);
             EXPECT_EQ(g_session_start_due, 1);
         }},
        {"race day away, several players: the change of player", 6, kAtDevelopmentSite, 0,
         [] {
             g_players_left = 2;
             g_run_to_race_day = 1;
         },
         [](const std::string& t, int32_t) {
             EXPECT_EQ(t.find("simulate_race_offscreen"), std::string::npos);
             EXPECT_EQ(g_run_to_race_day, 0);
             EXPECT_EQ(g_turn_signal, kTurnSignalRaceDay);
         }},
        {"race day at the race", 6, kInSession, 0, [] { g_test_drive_state = 0; },
         [](const std::string& t, int32_t) {
             EXPECT_EQ(t.find("simulate_race_offscreen"), std::string::npos);
             EXPECT_EQ(g_test_drive_state, 0);
             EXPECT_EQ(g_session_start_due, 1);
         }},
        {"set off now", 7, kAtHeadquarters, 0, [] {}, [](const std::string&, int32_t) { EXPECT_EQ(g_departure_urgent, 1); }},
        {"race near", 8, kAtHeadquarters, 0, [] { g_test_run = 1; },
         [](const std::string&, int32_t) { EXPECT_EQ(g_test_run, 0); }},
        {"missed start, several players", 10, kAtHeadquarters, 0,
         [] {
             g_players_left = 2;
             g_trip_pending = 1;
         },
         [](const std::string&, int32_t done) {
             EXPECT_EQ(ledger_amount(LedgerEntry::Fines), kMissedStartFine);
             // Team 3 starts each case with 1,000,000, so the fine shows up in both the ledger and
             // the team's money.
             EXPECT_EQ(g_teams[3].money, 1'000'000 - kMissedStartFine);
             EXPECT_EQ(g_teams[3].missed_race, 1);
             EXPECT_EQ(g_missed_race_count, 1);
             EXPECT_EQ(g_trip_pending, 0);
             EXPECT_EQ(done, 1);
         }},
        {"missed start while at the race: nothing but the trip", 10, kInSession, 0, [] { g_trip_pending = 1; },
         [](const std::string&, int32_t done) {
             EXPECT_EQ(ledger_amount(LedgerEntry::Fines), 0);
             EXPECT_EQ(g_teams[3].money, 1'000'000);
             EXPECT_EQ(g_trip_pending, 0);
             EXPECT_EQ(done, 0);
         }},
        {"test day, not there", 11, kAtDevelopmentSite, 0,
         [] {
             g_test_drive_state = 0;
             g_test_run = 1;
             g_trip_pending = 1;
             g_race_number = 7;
         },
         [](const std::string&, int32_t done) {
             EXPECT_EQ(g_test_drive_state, 2);
             EXPECT_EQ(g_test_run, 0);
             EXPECT_EQ(g_trip_pending, 0);
             EXPECT_EQ(g_trip_track, 7);
             EXPECT_EQ(done, 1);
         }},
        {"test day at the track", 11, kInSession, 0, [] { g_test_drive_state = 0; },
         [](const std::string&, int32_t done) {
             EXPECT_EQ(g_test_track_open, 1);
             EXPECT_EQ(g_test_drive_state, 1);
             EXPECT_EQ(g_session_day_reached, 1);
             EXPECT_EQ(done, 1);
         }},
        {"last test day over", 12, kInSession, 0, [] {},
         [](const std::string& t, int32_t done) {
             EXPECT_EQ(g_weekend_left, 1);
             EXPECT_EQ(g_weekend_over, 1);
             EXPECT_EQ(leave_flag, 1);
             EXPECT_NE(t.find("apply_driver_training"), std::string::npos);
             EXPECT_EQ(done, 1);
         }},
        {"track closed", 14, kInSession, 0, [] { g_test_track_open = 1; },
         [](const std::string&, int32_t done) {
             EXPECT_EQ(g_test_track_open, 0);
             EXPECT_EQ(done, 1);
         }},
        {"engine back from service, at home", 15, kAtDevelopmentSite, 31, [] {},
         [](const std::string& t, int32_t) {
             EXPECT_NE(t.find("return_engine_from_service"), std::string::npos);
             // At home the engine comes back and its event is not posted again.
             EXPECT_EQ(g_calendar[calendar_head()].due.year, kFreeCalendarYear);
         }},
        {"engine back from service, away at a session: a week later", 15, kInSession, 31, [] {},
         [](const std::string& t, int32_t) {
             EXPECT_EQ(t.find("return_engine_from_service"), std::string::npos);
             const CalendarEvent& e = g_calendar[calendar_head()];
             EXPECT_EQ(e.kind, 15);
             EXPECT_EQ(e.parameter, 31);
             EXPECT_EQ(e.at_hour, 0);
             EXPECT_EQ(e.handle_now, 0);
             // Away at a session, the event is posted again kEngineServiceRetryHours ahead, with
             // the same parameter.
             EXPECT_EQ(count_hours_until(e.due), kEngineServiceRetryHours);
         }},
        {"building ready", 17, kAtHeadquarters, 2 * 1000 + 24, [] { g_teams[3].buildings[24].days_left = 9; },
         [](const std::string&, int32_t) {
             EXPECT_EQ(g_teams[3].buildings[24].days_left, 0);
             EXPECT_EQ(g_buildings_screen_type, 3);
         }},
        {"building event with a bad slot (a damaged save)", 17, kAtHeadquarters, 25,
         [] { g_teams[3].buildings[24].days_left = 9; },
         [](const std::string& t, int32_t) {
             // The 25 case leaves the building and screen type untouched and only traces that it
             // was ignored.
             EXPECT_EQ(g_teams[3].buildings[24].days_left, 9);
             EXPECT_EQ(g_buildings_screen_type, 1);
             EXPECT_NE(t.find("building event 25 of team 3 ignored"), std::string::npos);
         }},
        {"building event with a bad type", 17, kAtHeadquarters, 5 * 1000 + 1, [] {},
         [](const std::string& t, int32_t) { EXPECT_NE(t.find("building event 5001"), std::string::npos); }},
        {"test drive over: design points by the technical director", 18, kAtHeadquarters, 0,
         [] {
             // Engineer 40 is reset, then given team 3 and job 5. The loop below clears every
             // engineer's team, so no other case has this engineer.
             g_engineers[40] = EngineerRecord{};
             g_engineers[40].team = 3;
             g_engineers[40].job = 5;
             g_engineers[40].quality = 4;
             g_test_drive_state = 1;
             g_trip_pending = 1;
             g_test_run = 1;
         },
         [](const std::string& t, int32_t) {
             EXPECT_EQ(g_test_drive_state, 2);
             EXPECT_EQ(g_trip_pending, 0);
             EXPECT_EQ(g_test_run, 0);
             // The trace argument becomes 5 here, against 0 in the case without this engineer.
             EXPECT_NE(t.find("add_design_development_points 1 5"), std::string::npos);
             EXPECT_NE(t.find("assemble_cars_by_leader 1"), std::string::npos);
         }},
        {"test drive over without a technical director", 18, kAtHeadquarters, 0, [] {},
         [](const std::string& t, int32_t) {
             EXPECT_NE(t.find("add_design_development_points 1 0"), std::string::npos);
         }},
        {"new year, several players", 20, kAtHeadquarters, 0, [] { g_players_left = 3; },
         [](const std::string&, int32_t done) {
             EXPECT_EQ(g_turn_signal, kTurnSignalNewYear);
             EXPECT_EQ(g_session_start_due, 1);
             EXPECT_EQ(done, 1);
         }},
        {"new year alone", 20, kAtHeadquarters, 0, [] {},
         [](const std::string&, int32_t done) {
             EXPECT_EQ(g_turn_signal, 0);
             EXPECT_EQ(g_session_start_due, 1);
             EXPECT_EQ(done, 0);
         }},
        {"a kind nobody posts", 21, kAtHeadquarters, 0, [] {},
         [](const std::string& t, int32_t) {
             // An unknown kind is traced and still taken off the calendar.
             EXPECT_NE(t.find("unknown event kind 21 taken off"), std::string::npos);
             EXPECT_EQ(g_calendar[calendar_head()].due.year, kFreeCalendarYear);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh platform per case, so each case's trace holds only its own calls.
        HeadlessPlatform platform;
        install_race_clock_hooks();
        install_development_clock_hooks();
        // The race's two slots record their calls; their work has tests of its own.
        g_calendar_services.simulate_race_offscreen = [] { plat::trace("update", "simulate_race_offscreen"); };
        g_calendar_services.apply_driver_training = [] { plat::trace("update", "apply_driver_training"); };
        clear_calendar();
        int32_t& done = g_screen_done;
        done = 0;
        leave_flag = 0;
        // Points the running screen's leave flag at leave_flag, so kind 12's ending of the
        // location can be checked.
        g_active_leave_flag = &leave_flag;
        g_current_team = 3;
        g_teams[3] = TeamRecord{};
        g_teams[3].money = 1'000'000;
        // No engineer belongs to any team unless a case's set_up adds one.
        for (int32_t e = 1; e <= kEngineerCount; ++e) g_engineers[e].team = 0;
        g_players_left = 1;
        g_turn_signal = 0;
        g_missed_race_count = 0;
        g_buildings_screen_type = 1;
        for (int32_t& v : g_ledger) v = 0;
        g_session_day_reached = g_session_start_due = g_departure_urgent = g_test_track_open = 0;
        // The default test-drive state is 2. Cases that need another state set it in set_up, which
        // runs after this reset.
        g_test_drive_state = 2;
        g_trip_pending = g_test_run = g_weekend_left = g_weekend_over = 0;
        c.set_up();
        g_date = clock_date(9, 5, 6, 1997);
        // Posted due at the current date and made the pending event, as the clock would leave it.
        g_pending_event = add_calendar_event(g_date, c.kind, 1, 1, c.parameter);
        g_location_mode = c.location;
        g_overdue_mode = kOverdueMode;   // the boxes answer unseen
        handle_calendar_event(c.location);
        g_overdue_mode = 0;
            g_active_leave_flag = nullptr;
        // Every case takes its event off the pending word.
        EXPECT_EQ(g_pending_event, 0);
        c.check(platform.trace_text(), done);
    }
}

TEST(CalendarEvents, EventsWaitWhileTheyCannotBeShown) {
    HeadlessPlatform platform;
    clear_calendar();
    g_date = clock_date(9, 5, 6, 1997);
    const int32_t slot = add_calendar_event(g_date, 9, 1, 1, 0);
    g_trip_pending = 0;

    g_pending_event = slot;
    g_game_state = kStateEndOfGame;
    handle_calendar_event(kAtHeadquarters);
    // In the end-of-game state the event stays pending, untouched.
    EXPECT_EQ(g_pending_event, slot);
    g_game_state = kStateHeadquarters;

    g_screen_faded_out = 1;   // between two screens: the next loop shows it
    handle_calendar_event(kAtHeadquarters);
    EXPECT_EQ(g_pending_event, slot);
    EXPECT_EQ(g_trip_pending, 0);
    handle_calendar_event(kInSession);   // a session handles it faded out
    EXPECT_EQ(g_pending_event, 0);
    // Kind 9 was handled this time, and it sets g_trip_pending.
    EXPECT_EQ(g_trip_pending, 1);
    g_screen_faded_out = 0;

    // A pending word that names no event is dropped.
    g_pending_event = 5000;
    handle_calendar_event(kAtHeadquarters);
    EXPECT_EQ(g_pending_event, 0);
    g_pending_event = slot;   // already free
    handle_calendar_event(kAtHeadquarters);
    // A slot that is already free is dropped too, without handling anything.
    EXPECT_EQ(g_pending_event, 0);
}
