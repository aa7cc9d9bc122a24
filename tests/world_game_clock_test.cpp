// The clock advance: the yearly, monthly and daily updates in their order,
// where an advance stops for a due event, what refuses it, overdue events
// (muted, and never able to stall the advance) and the career end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "development/clock_hooks.h"
#include "engine/frame_cycle.h"
#include "engine/main_state.h"
#include "engine/fades.h"
#include "world/game_state.h"
#include "office/clock_hooks.h"
#include "race/clock_hooks.h"
#include "platform/trace.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/clock_hooks.h"
#include "world/game_clock.h"
#include "world/ledger.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "world_clock_support.h"

namespace {

std::vector<std::string> log_of(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }

bool logged(const std::string& entry) {
    const auto& log = clock_step_log();
    return std::find(log.begin(), log.end(), entry) != log.end();
}

const std::vector<std::string> kJanuaryBlock = log_of({
    "close_financial_year 0", "change_computer_team_engines 0", "purge_read_faxes 0",
    "reroll_staff_market_table 0", "age_people_this_month 0", "update_drivers_monthly 0",
    "develop_computer_teams 0", "refresh_player_cars_new_year 0", "update_engineers_monthly 0",
    "pay_monthly_salaries 0", "pay_monthly_running_costs 0", "update_monthly_finances 0",
    "test_in_wind_tunnel_by_leader 1",
});
const std::vector<std::string> kDayBlock = log_of({
    "design_parts_by_leader 0", "order_production_by_leader 0", "buy_parts_by_leader 1",
    "return_serviced_engines 0", "advance_work_queues 0", "process_contracts_daily 0", "count_down_buildings 0",
});

struct ClockBench {
    HeadlessPlatform platform;
    int32_t& done = g_screen_done;
    ClockBench() {
        install_clock_step_recorders();
        clear_calendar();
        done = 0;
        g_location = kAtHeadquarters;
        g_game_state = kStateHeadquarters;
        g_players_left = 1;
        g_pending_event = 0;
        g_weekend_clock_hold = 0;
        g_discard_due_events = 0;
        g_trip_pending = 0;
        g_screen_faded_out = 0;
    }
};

} // namespace

TEST(GameClock, YearRollRunsNewYearThenJanuaryThenTheFirstDay) {
    ClockBench bench;
    g_date = clock_date(22, 31, 12, 1997);
    g_design_counter[3] = 17;
    advance_clock_hours(3, g_date);

    std::vector<std::string> expected = kJanuaryBlock;
    expected.insert(expected.end(), kDayBlock.begin(), kDayBlock.end());
    EXPECT_EQ(clock_step_log(), expected);
    EXPECT_EQ(g_date.hour, 1);
    EXPECT_EQ(g_date.day, 1);
    EXPECT_EQ(g_date.month, 1);
    EXPECT_EQ(g_date.year, 1998);
    EXPECT_EQ(g_date.time_of_day, 360000);
    EXPECT_EQ(g_design_counter[3], 1);
}

TEST(GameClock, DayAndMonthUpdatesRunOnTheirDaysOnly) {
    struct Case {
        const char* name;
        GameDate from;
        int32_t hours;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        int32_t day_blocks;
    };
    const Case cases[] = {
        {"an hour inside the day", clock_date(9, 5, 5, 1997), 5, {}, {"design_parts_by_leader 0"}, 0},
        {"two midnights, two days", clock_date(23, 5, 5, 1997), 26, {}, {"update_drivers_monthly 0"}, 2},
        {"2 January warns", clock_date(20, 1, 1, 1998), 5, {"warn_incomplete_team 0"}, {"close_financial_year 0"}, 1},
        {"February offers daily", clock_date(20, 3, 2, 1997), 5, {"generate_sponsor_offers 2"},
         {"offer_free_driver 0", "generate_sponsor_offers 13"}, 1},
        {"9 February brings a free driver", clock_date(20, 8, 2, 1997), 5,
         {"offer_free_driver 0", "generate_sponsor_offers 2"}, {}, 1},
        {"September retires people", clock_date(20, 31, 8, 1997), 5,
         {"retire_old_people 0", "generate_sponsor_offers 13"}, {"refresh_player_cars_new_year 0"}, 1},
        {"October: monthly and daily offers", clock_date(20, 30, 9, 1997), 5,
         {"generate_sponsor_offers 13", "generate_sponsor_offers 10"}, {"retire_old_people 0"}, 1},
        {"December: no monthly offers", clock_date(20, 30, 11, 1997), 5, {"pay_monthly_salaries 0"},
         {"generate_sponsor_offers 13", "close_financial_year 0"}, 1},
        {"leap day is a day of its own", clock_date(20, 28, 2, 2000), 5, {"generate_sponsor_offers 2"},
         {"update_drivers_monthly 0"}, 1},
        {"no leap day in 2100", clock_date(20, 28, 2, 2100), 5, {"update_drivers_monthly 0"}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockBench bench;
        g_date = c.from;
        advance_clock_hours(c.hours, g_date);
        for (const std::string& s : c.present) EXPECT_TRUE(logged(s)) << s;
        for (const std::string& s : c.absent) EXPECT_FALSE(logged(s)) << s;
        EXPECT_EQ(std::count(clock_step_log().begin(), clock_step_log().end(), "count_down_buildings 0"),
                  c.day_blocks);
        GameDate expected = c.from;
        add_hours_to_date(c.hours, expected);
        EXPECT_TRUE(is_same_day_and_hour(g_date, expected));
    }
}

TEST(GameClock, WorldTurnUpdatesWaitForThePlayerFurthestBehind) {
    ClockBench bench;
    g_players_left = 2;   // the other player's date is not known to be later
    g_date = clock_date(22, 31, 8, 1997);
    advance_clock_hours(3, g_date);
    EXPECT_EQ(g_world_turn, 0);
    for (const char* s : {"retire_old_people 0", "reroll_staff_market_table 0", "age_people_this_month 0",
                          "develop_computer_teams 0"})
        EXPECT_FALSE(logged(s)) << s;
    EXPECT_TRUE(logged("update_drivers_monthly 0"));
    EXPECT_TRUE(logged("pay_monthly_salaries 0"));
}

TEST(GameClock, CareerEndStopsTheAdvanceAtTheMonthlyFinance) {
    ClockBench bench;
    clock_step_side_effect() = [](int32_t step) {
        if (step == kUpdateMonthlyFinances) g_career_over = 1;
    };
    // An event the advance finds ahead, on a day the career does not reach.
    add_calendar_event(clock_date(2, 2, 2, 1997), 8, 1, 0, 0);
    g_date = clock_date(22, 31, 1, 1997);
    advance_clock_hours(30, g_date);
    clock_step_side_effect() = nullptr;
    EXPECT_EQ(clock_step_log().back(), "update_monthly_finances 0");
    EXPECT_FALSE(logged("test_in_wind_tunnel_by_leader 1"));
    EXPECT_FALSE(logged("design_parts_by_leader 0"));
    // The new day stands, its hour does not move; the event ahead is not due
    // and nothing holds it pending (a game that ends there leaves it).
    EXPECT_EQ(g_date.day, 1);
    EXPECT_EQ(g_date.month, 2);
    EXPECT_EQ(g_date.hour, 22);
    EXPECT_EQ(g_career_over, 1);
    EXPECT_EQ(g_pending_event, 0);
    clear_calendar();

    // The end was that advance's: the next one goes on through a month
    // change (a player left in hot seat plays on).
    clock_step_log().clear();
    g_date = clock_date(22, 28, 2, 1997);
    advance_clock_hours(3, g_date);
    EXPECT_TRUE(logged("update_monthly_finances 0"));
    EXPECT_TRUE(logged("test_in_wind_tunnel_by_leader 1"));
    EXPECT_EQ(g_career_over, 0);
    EXPECT_EQ(g_date.hour, 1);

    // A player leaving the hot seat pays no monthly finance (and a stale
    // career mark of the one before does not stop the clock).
    clock_step_log().clear();
    g_skip_monthly_finance = 1;
    g_date = clock_date(22, 28, 2, 1997);
    advance_clock_hours(3, g_date);
    EXPECT_FALSE(logged("update_monthly_finances 0"));
    EXPECT_TRUE(logged("test_in_wind_tunnel_by_leader 1"));
    EXPECT_EQ(g_date.hour, 1);
}

TEST(GameClock, AdvanceStopsAtTheHourOfAnEventLeftForTheScreenLoop) {
    struct Case {
        const char* name;
        GameDate event;
        int32_t at_hour;
        int32_t hours;       // asked from 20:00 on 13 May 1997
        int32_t moved;       // hours moved
        bool pending;
    };
    const Case cases[] = {
        {"any hour: due as the day begins", clock_date(15, 14, 5, 1997), 0, 24, 4, true},
        {"at its hour", clock_date(15, 14, 5, 1997), 1, 24, 19, true},
        {"not reached", clock_date(15, 14, 5, 1997), 1, 10, 10, false},
        {"the same day of another month is not due", clock_date(15, 14, 6, 1997), 0, 24, 24, false},
        {"the same day of another year is not due", clock_date(15, 14, 5, 1998), 0, 24, 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockBench bench;
        const int32_t slot = add_calendar_event(c.event, 16, c.at_hour, 0, 0);
        g_date = clock_date(20, 13, 5, 1997);
        advance_clock_hours(c.hours, g_date);
        GameDate expected = clock_date(20, 13, 5, 1997);
        add_hours_to_date(c.moved, expected);
        EXPECT_TRUE(is_same_day_and_hour(g_date, expected)) << g_date.hour << " " << g_date.day;
        EXPECT_EQ(g_pending_event, c.pending ? slot : 0);
        EXPECT_EQ(g_calendar[slot].due.year, c.event.year);   // still in the calendar

        // While it is pending the clock stays where it is.
        if (c.pending) {
            const GameDate stopped = g_date;
            advance_clock_hours(5, g_date);
            EXPECT_TRUE(is_same_day_and_hour(g_date, stopped));
            // An older event found overdue meanwhile is handled; the waiting
            // one still waits for the screen loop.
            g_trip_pending = 0;
            add_calendar_event(clock_date(20, 12, 5, 1997), 9, 1, 1, 0);
            advance_clock_hours(5, g_date);
            EXPECT_EQ(g_trip_pending, 1);
            EXPECT_EQ(g_pending_event, slot);
            EXPECT_TRUE(is_same_day_and_hour(g_date, stopped));
        }
        g_pending_event = 0;
    }
}

// Two events of one hour (two engines back from their maker): the step
// stops at the first; the next step takes the second as it begins and goes
// on past it, rather than an hour to stop at it again.
TEST(GameClock, AStepThatStoppedAtAnEventGoesOnPastAnotherDueThere) {
    struct Case {
        const char* name;
        int32_t hour, at_hour;   // the second event's, on 2 February
    };
    const Case cases[] = {{"a second event of the hour", 4, 1}, {"an event due any hour of the day", 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockBench bench;
        g_date = clock_date(4, 2, 1, 1997);
        const int32_t first = add_calendar_event(clock_date(4, 2, 2, 1997), 9, 1, 0, 0);
        const int32_t second = add_calendar_event(clock_date(c.hour, 2, 2, 1997), 9, c.at_hour, 0, 0);
        advance_clock_hours(31 * 24, g_date);   // a month step
        EXPECT_TRUE(is_same_day_and_hour(g_date, clock_date(4, 2, 2, 1997)));
        ASSERT_EQ(g_pending_event, first);
        handle_calendar_event(g_location);   // the screen loop
        EXPECT_EQ(g_trip_pending, 1);
        g_trip_pending = 0;

        advance_clock_hours(28 * 24, g_date);   // the next month step
        EXPECT_TRUE(is_same_day_and_hour(g_date, clock_date(4, 2, 3, 1997))) << g_date.hour << " " << g_date.day;
        EXPECT_EQ(g_trip_pending, 1) << "the second event handled on the way";
        EXPECT_EQ(g_calendar[second].due.year, kFreeCalendarYear);
        EXPECT_EQ(g_pending_event, 0);
    }
}

TEST(GameClock, EventsHandledInTheAdvanceLetItGoOnUnlessTheScreenEnds) {
    ClockBench bench;
    // The trip may start (handled at once, ends nothing): all 10 hours move.
    g_date = clock_date(20, 13, 5, 1997);
    const int32_t trip = add_calendar_event(clock_date(0, 14, 5, 1997), 9, 0, 1, 0);
    advance_clock_hours(10, g_date);
    EXPECT_EQ(g_date.hour, 6);
    EXPECT_EQ(g_trip_pending, 1);
    EXPECT_EQ(g_calendar[trip].due.year, kFreeCalendarYear);
    EXPECT_EQ(g_pending_event, 0);

    // A test-day notice ends the running screen: the clock stops at its hour.
    add_calendar_event(clock_date(15, 14, 5, 1997), 13, 1, 1, 0);
    g_overdue_mode = kOverdueMode;   // keeps the box off the screen
    advance_clock_hours(24, g_date);
    g_overdue_mode = 0;
    EXPECT_EQ(g_date.hour, 15);
    EXPECT_EQ(bench.done, 1);

    // With the screen faded out the event waits for the next screen loop.
    bench.done = 0;
    const int32_t later = add_calendar_event(clock_date(18, 14, 5, 1997), 9, 1, 1, 0);
    g_trip_pending = 0;
    g_screen_faded_out = 1;
    advance_clock_hours(5, g_date);
    g_screen_faded_out = 0;
    EXPECT_EQ(g_date.hour, 18);
    EXPECT_EQ(g_pending_event, later);
    EXPECT_EQ(g_trip_pending, 0);
    EXPECT_EQ(bench.done, 1);
}

TEST(GameClock, RefusalsAndDiscardedEventsLeaveTheClockAlone) {
    ClockBench bench;
    g_date = clock_date(10, 3, 3, 1997);
    g_location = kInSession;
    g_weekend_clock_hold = 1;
    advance_clock_hours(5, g_date);
    EXPECT_EQ(g_date.hour, 10);
    g_location = kAtDevelopmentSite;
    advance_clock_hours(5, g_date);   // the hold binds only the weekend
    EXPECT_EQ(g_date.hour, 15);
    g_weekend_clock_hold = 0;

    // Inside a session the weekend moves an hour and drops what falls due.
    const int32_t slot = add_calendar_event(clock_date(16, 3, 3, 1997), 13, 1, 1, 0);
    g_discard_due_events = 1;
    advance_clock_hours(1, g_date);
    g_discard_due_events = 0;
    EXPECT_EQ(g_date.hour, 16);
    EXPECT_EQ(g_calendar[slot].due.year, kFreeCalendarYear);
    EXPECT_EQ(g_pending_event, 0);
    EXPECT_EQ(bench.done, 0);
}

TEST(GameClock, OverdueEventsAreHandledMutedAndNeverStallTheAdvance) {
    ClockBench bench;
    g_current_team = 3;
    g_teams[3].money = 1'000'000;
    g_date = clock_date(12, 20, 3, 1997);
    // A missed start a day ago, an event kind nobody posts, and then a full
    // calendar of past trip notices.
    add_calendar_event(clock_date(13, 19, 3, 1997), 10, 1, 0, 0);
    add_calendar_event(clock_date(14, 19, 3, 1997), 77, 1, 0, 0);
    int32_t posted = 2;
    while (add_calendar_event(clock_date(15, 19, 3, 1997), 9, 1, 1, 0) != 0) ++posted;
    EXPECT_EQ(posted, kCalendarSlots - 1);

    advance_clock_hours(2, g_date);   // a box would wait for a click: none shows
    EXPECT_EQ(g_date.hour, 14);
    EXPECT_EQ(ledger_amount(LedgerEntry::Fines), kMissedStartFine);
    EXPECT_EQ(g_teams[3].money, 500'000);
    EXPECT_EQ(g_trip_pending, 1);
    EXPECT_EQ(g_overdue_mode, 0);
    EXPECT_EQ(g_pending_event, 0);
    EXPECT_EQ(g_calendar[calendar_head()].due.year, kFreeCalendarYear);
    const std::string trace = bench.platform.trace_text();
    EXPECT_NE(trace.find("calendar full: event kind 9"), std::string::npos);
    EXPECT_NE(trace.find("unknown event kind 77 taken off"), std::string::npos);

    // While the end-of-game dialogue runs the handler leaves events alone;
    // the advance takes an overdue one off instead of waiting on it.
    add_calendar_event(clock_date(1, 21, 3, 1997), 9, 1, 1, 0);
    g_trip_pending = 0;
    g_game_state = kStateEndOfGame;
    g_date = clock_date(3, 21, 3, 1997);
    advance_clock_hours(1, g_date);
    g_game_state = kStateHeadquarters;
    EXPECT_EQ(g_date.hour, 4);
    EXPECT_EQ(g_trip_pending, 0);
    EXPECT_EQ(g_calendar[calendar_head()].due.year, kFreeCalendarYear);
    EXPECT_NE(bench.platform.trace_text().find("overdue event kind 9 taken off unhandled in state 5"),
              std::string::npos);
}

// The contracts' and the financial year's steps traced in their places
// instead of run: a trace line with the step's name and argument.
template <ClockStep step>
void traced_clock_step(int32_t argument) {
    plat::trace("update", "%s %d (traced)", clock_step_name(step), argument);
}

// The game's own installs, as start-up makes them, with the contracts' steps
// traced: a year from the start of a new game shows them in their places.
TEST(GameClock, HeadlessYearFromTheFirstGameDayTracesTheUpdatesInOrder) {
    HeadlessPlatform platform;
    clear_calendar();
    for (int32_t s = 0; s < kClockStepCount; ++s) install_clock_step(static_cast<ClockStep>(s), nullptr);
    install_world_clock_hooks();
    install_race_clock_hooks();
    install_development_clock_hooks();
    install_office_clock_hooks();
    install_clock_step(kCloseFinancialYear, traced_clock_step<kCloseFinancialYear>);
    install_clock_step(kGenerateSponsorOffers, traced_clock_step<kGenerateSponsorOffers>);
    install_clock_step(kProcessContractsDaily, traced_clock_step<kProcessContractsDaily>);
    install_clock_step(kOfferFreeDriver, traced_clock_step<kOfferFreeDriver>);
    for (int32_t s = 0; s < kClockStepCount; ++s) EXPECT_NE(g_clock_steps[s], nullptr) << clock_step_name(s);
    EXPECT_NE(g_calendar_services.simulate_race_offscreen, nullptr);
    EXPECT_NE(g_calendar_services.apply_driver_training, nullptr);
    EXPECT_NE(g_calendar_services.return_engine_from_service, nullptr);
    EXPECT_NE(g_calendar_services.find_team_engineer, nullptr);
    EXPECT_NE(g_calendar_services.add_design_development_points, nullptr);
    EXPECT_NE(g_calendar_services.assemble_cars_by_leader, nullptr);

    g_players_left = 1;
    g_date = clock_date(9, 1, 1, 1997);
    advance_clock_hours(365 * 24 + 1, g_date);
    EXPECT_EQ(g_date.year, 1998);
    EXPECT_EQ(g_date.day, 1);
    EXPECT_EQ(g_date.hour, 10);

    // The update lines of the trace, without their ticks.
    std::vector<std::string> updates;
    const std::string trace = platform.trace_text();
    for (size_t at = 0; (at = trace.find(" update ", at)) != std::string::npos;) {
        const size_t end = trace.find('\n', at);
        std::string line = trace.substr(at + 8, end - at - 8);
        const size_t tag = line.find(" (traced)");
        ASSERT_NE(tag, std::string::npos) << line;
        updates.push_back(line.substr(0, tag));
        at = end;
    }
    EXPECT_EQ(std::count(updates.begin(), updates.end(), "process_contracts_daily 0"), 365);
    EXPECT_EQ(std::count(updates.begin(), updates.end(), "generate_sponsor_offers 2"), 28);
    EXPECT_EQ(std::count(updates.begin(), updates.end(), "generate_sponsor_offers 13"), 10);

    // The year roll: the last day of 1997 ends, then new year, January and 1 January.
    // The built updates run without a trace line.
    const auto without_built = [](std::vector<std::string> block) {
        for (const char* built :
             {"advance_work_queues 0", "change_computer_team_engines 0", "age_people_this_month 0",
              "update_drivers_monthly 0", "develop_computer_teams 0", "refresh_player_cars_new_year 0",
              "update_engineers_monthly 0", "pay_monthly_salaries 0", "return_serviced_engines 0",
              "count_down_buildings 0", "design_parts_by_leader 0", "pay_monthly_running_costs 0",
              "update_monthly_finances 0", "order_production_by_leader 0", "buy_parts_by_leader 1",
              "purge_read_faxes 0", "reroll_staff_market_table 0", "test_in_wind_tunnel_by_leader 1"})
            block.erase(std::remove(block.begin(), block.end(), built), block.end());
        return block;
    };
    const std::vector<std::string> day_block = without_built(kDayBlock);
    const auto roll = std::find(updates.begin(), updates.end(), "close_financial_year 0");
    ASSERT_NE(roll, updates.end());
    std::vector<std::string> expected = without_built(kJanuaryBlock);
    expected.insert(expected.end(), day_block.begin(), day_block.end());
    EXPECT_EQ(std::vector<std::string>(roll, updates.end()), expected);
    EXPECT_EQ(std::vector<std::string>(roll - static_cast<long>(day_block.size()), roll), day_block);
}
