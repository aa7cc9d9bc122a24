// The bookkeeping of the qualifying's and the race's results: who
// qualifies, the prize money booked once, the race's premiums and transport.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "engine/video.h"
#include "engine/screen_codes.h"
#include "engine/text_check.h"
#include "engine/text_log.h"
#include "content/resources.h"
#include "platform/script.h"
#include "race/race_weekend.h"
#include "race/results_screen.h"
#include "race/row_reveal.h"
#include "race/screen_words.h"
#include "race/session_clock.h"
#include "race/session_results.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/hot_seat.h"
#include "world/season_end.h"
#include "world/ledger.h"
#include "world/game_clock.h"
#include "world/race_evaluation.h"
#include "world/race_result_record.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/objectives.h"
#include "world/office_services.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/season.h"
#include "world/team_engineer.h"
#include "world/save_ranges.h"
#include "world/save_games.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct ResultsBooking : ::testing::Test {
    InputScreen screen;
    int32_t team = 0, e1 = -1, e2 = -1;
    ResultsBooking() {
        start_editors_engine();
        random_seed(531);
        start_one_player_world(9);
        g_objectives_off = 1;
        g_results_booked = 0;
        g_winner_lap_taken_back = 0;
        g_turn_order[1] = 1;
        g_turn_position = 1;
        g_race_number = 1;
        g_timing_point = TimingPoint::Line;
        team = g_current_team;
        e1 = g_teams[team].race_entries[0];
        e2 = g_teams[team].race_entries[1];
        std::iota(g_result_order, g_result_order + kCarSlotCount, 0);
        for (int32_t i = 0; i < g_car_slot_count; ++i) {
            CarSlot& c = g_car_slots[i];
            c.in_session = 1;
            c.out = c.disqualified = 0;
            c.best_lap = 8100 + 10 * i;
        }
    }
    // The cars on the road in the order given, each 50 m behind the one before.
    static void place_on_the_road(const std::vector<int32_t>& order) {
        for (size_t k = 0; k < order.size(); ++k)
            g_car_slots[order[k]].total_distance = 200000.0f - 50.0f * static_cast<float>(k);
    }
    ~ResultsBooking() {
        g_results_booked = 0;
        g_weekend_over = 0;
        g_too_few_qualified = 0;
        g_weekend_session = 1;
        stop_game_timer();
    }
};

// P1 of the qualifying earns 25 x 5,000 once, however often the screen
// books; exactly 107 % of the pole does not qualify, nor does a car
// without a lap, when they stand behind place 15.
TEST_F(ResultsBooking, QualifyingPrizeIsBookedOnceAndThe107RuleHolds) {
    ASSERT_GE(e1, 0);
    ASSERT_GE(e2, 0);
    ASSERT_EQ(g_car_slot_count, 24);
    g_car_slots[e1].best_lap = 8000;
    g_car_slots[e2].best_lap = 0;
    const int32_t at_limit = e1 == 0 || e2 == 0 ? 1 : 0;
    g_car_slots[at_limit].best_lap = 8560;   // 8,000 x 1.07
    const int32_t money = g_teams[team].money, prize = ledger_amount(ledger_entry(LedgerEntry::PrizeMoney, 1));
    auto starts = [] {
        int32_t n = 0;
        for (const TeamStatEntry& t : g_team_stats.teams) n += t.offscreen_races;
        return n;
    };
    const int32_t starts_before = starts();
    EXPECT_EQ(book_session_results(4), 1);
    EXPECT_EQ(book_session_results(4), 0);   // the screen built again books nothing
    // Every qualified car counts once in its team's statistics.
    int32_t qualified = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) qualified += car_driver_has_team(i) && g_car_slots[i].qualified;
    EXPECT_EQ(starts() - starts_before, qualified);
    EXPECT_EQ(qualified, 22);
    EXPECT_EQ(g_result_order[0], e1);
    EXPECT_EQ(g_teams[team].money - money, 125000);
    EXPECT_EQ(ledger_amount(ledger_entry(LedgerEntry::PrizeMoney, 1)) - prize, 125000);
    EXPECT_EQ(g_car_slots[at_limit].qualified, 0);
    EXPECT_EQ(g_car_slots[e2].qualified, 0);
    EXPECT_EQ(g_too_few_qualified, 0);
    EXPECT_EQ(g_weekend_session, 5);
    EXPECT_STREQ(g_result_rows[23].text, "Not qualified");
}

// The hour after the qualifying's results: the clock moves on by it and an
// event falling due in it is dropped unhandled, not left waiting.
TEST_F(ResultsBooking, TheHourAfterTheQualifyingDropsTheEventsFallingDueInIt) {
    g_date = {14, 10, 3, 1997, 14 * 360000};
    const int32_t slot = add_calendar_event({15, 10, 3, 1997, 15 * 360000}, 13, 1, 0, 0);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(book_session_results(4), 1);
    EXPECT_EQ(g_date.hour, 15);
    EXPECT_EQ(g_calendar[slot].due.year, kFreeCalendarYear);
    EXPECT_EQ(g_pending_event, 0);
}

// The qualifying's board as it rolls in: each place and its car's number in
// the place's plate, the driver's name whole beside it from the column's
// text x, the widest the editor takes (both columns' first places) and our
// own; nothing over a frame's edge, cut or shortened. The place and a
// number of two digits ran over the plate's edge in one line with the name,
// which was cut at the line's end.
TEST_F(ResultsBooking, ThePlatesHoldPlaceAndNumberAndTheNamesShowWhole) {
    constexpr const char* kWidest = "WWWWWWWWW WWWWWWWWWW";
    g_car_slots[e1].best_lap = 8000;
    g_car_slots[e2].best_lap = 8001;
    for (const int32_t e : {e1, e2}) {
        std::snprintf(g_drivers[g_car_slots[e].driver].name, sizeof g_drivers[0].name, "%s", kWidest);
        g_drivers[g_car_slots[e].driver].start_number = 25;
    }
    g_weekend_session = 4;
    g_session_time_left = 0;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 400\nprobe\nclick 320 240\nwait 20\n", error)) << error;
    // The texts as the probe finds them, kept past the screen's close.
    static std::vector<text_log::Run> runs;
    runs.clear();
    plat::set_script_probe([] {
        trace_text_check();
        for (int32_t i = 0; i < text_log::run_count(); ++i) runs.push_back(text_log::run_at(i));
    });
    text_log::set_text_log_on(true);
    run_results_screen(rsc::results_bg, kQualifyingResultsScreen);
    const std::string trace = screen.platform.trace_text();
    ASSERT_NE(trace.find("probe texts "), std::string::npos) << trace;
    std::string findings;
    for (size_t at = trace.find("probe text "); at != std::string::npos; at = trace.find("probe text ", at + 1))
        findings += trace.substr(at, trace.find('\n', at) - at) + "\n";
    EXPECT_EQ(findings, "");
    // Places 1 and 2 head the two columns; their plates lie at x 157 and 429.
    struct Shown {
        const char* text;
        int32_t x1, x2;   // where its ink must lie
        int32_t count;
    } shown[] = {{"1", 157, 186, 0}, {"2", 429, 458, 0}, {"#25", 157, 186, 0}, {"#25", 429, 458, 0},
                 {kWidest, 194, 420, 0}, {kWidest, 466, 636, 0}};
    for (const text_log::Run& r : runs)
        for (Shown& s : shown)
            if (std::string(r.text) == s.text && r.ink.x1 >= s.x1 && r.ink.x2 <= s.x2 && r.ink.y1 < 40) ++s.count;
    for (const Shown& s : shown) EXPECT_EQ(s.count, 1) << s.text << " within x " << s.x1 << ".." << s.x2;
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
}

// Fewer than fifteen inside 107 %: the first fifteen places start anyway.
TEST_F(ResultsBooking, FifteenDriversStartWhateverTheirTimes) {
    for (int32_t i = 0; i < g_car_slot_count; ++i) g_car_slots[i].best_lap = i == 5 ? 5000 : 9000 + i;
    book_session_results(4);
    int32_t qualified = 0;
    for (int32_t k = 0; k < 15; ++k) qualified += g_car_slots[g_result_order[k]].qualified;
    EXPECT_EQ(qualified, 15);
    EXPECT_EQ(g_car_slots[g_result_order[15]].qualified, 0);
    EXPECT_EQ(g_too_few_qualified, 1);
}

// The race: the winner's team-mate retired. The team's prize entry rises
// by 375,000 once; its money by the prize less the premiums and the
// transport the ledger shows.
TEST_F(ResultsBooking, RacePrizeLessPremiumsAndTransportOnce) {
    std::vector<int32_t> order = {e1};
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (i != e1 && i != e2) order.push_back(i);
    order.push_back(e2);
    std::copy(order.begin(), order.end(), g_result_order);
    g_result_count = static_cast<int32_t>(order.size());
    place_on_the_road(order);
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        g_car_slots[i].lap = 52;
        g_car_slots[i].race_time = 600000 + i;
    }
    g_car_slots[e2].out = 1;
    g_car_slots[e2].lap = 20;
    g_session_time_left = 100;
    int32_t before[kLedgerEntries];
    std::copy(g_ledger, g_ledger + kLedgerEntries, before);
    const int32_t money = g_teams[team].money;
    EXPECT_EQ(book_session_results(6), 1);
    EXPECT_EQ(book_session_results(6), 0);
    const auto delta = [&](LedgerEntry k) { return g_ledger[number_of(k)] - before[number_of(k)]; };
    EXPECT_EQ(delta(ledger_entry(LedgerEntry::PrizeMoney, 1)), 375000);
    int32_t spent = delta(LedgerEntry::DriverPremiums) + delta(LedgerEntry::Fuel);
    for (int32_t s = 1; s <= 5; ++s) spent += delta(ledger_entry(LedgerEntry::LeaderPremiums, s)) + delta(ledger_entry(LedgerEntry::StaffPremiums, s));
    EXPECT_GT(delta(LedgerEntry::Fuel), 0);
    EXPECT_EQ(g_teams[team].money - money, 375000 - spent);
    EXPECT_EQ(g_car_slots[e1].lap, 51);
    EXPECT_STREQ(g_result_rows[0].text, "51 Laps");
    EXPECT_STREQ(g_result_rows[g_result_count - 1].text, "Dropped out");
    EXPECT_EQ(g_weekend_over, 1);
    EXPECT_EQ(g_weekend_session, 7);
}

// A car on the winner's lap shows its gap as the race time writes it, with
// no sign, under a minute and over one; it read "+ 7.67".
TEST_F(ResultsBooking, AGapOnTheWinnersLapReadsAsTheRaceTimeWithNoSign) {
    g_result_count = g_car_slot_count;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        g_car_slots[i].lap = 52;
        g_car_slots[i].race_time = 600000 + 100000 + i;
    }
    g_car_slots[g_result_order[0]].race_time = 600000;
    g_car_slots[g_result_order[1]].race_time = 600000 + 767;
    g_car_slots[g_result_order[2]].race_time = 600000 + 6245;
    g_session_time_left = 100;
    EXPECT_EQ(book_session_results(6), 1);
    EXPECT_STREQ(g_result_rows[1].text, "   7.67");
    EXPECT_STREQ(g_result_rows[2].text, " 1.02.45");
}

// The race's money at the highest the game pays: a bonus per point at the
// most a save holds, a whole market of staff on the highest premium, a team
// whose money is near the top of its range. The products are paid in full,
// the money and the ledger stop at the ends of their range, and the game
// saves a game that loads.
TEST_F(ResultsBooking, PremiumsAndPrizesAtTheirHighestStopAtTheRangesEndsAndTheGameSaves) {
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min(), kMost = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        void (*raise)(int32_t team, int32_t car);
        LedgerEntry entry;     // the entry the highest payment is booked to
        int32_t money, booked; // afterwards; 0: as the ledger's payments give it
    };
    const Case cases[] = {
        {"the winner's bonus per point at a save's most",
         [](int32_t, int32_t car) { g_drivers[g_car_slots[car].driver].point_bonus = kMostSavedAmount; },
         LedgerEntry::DriverPremiums, kLeast, kMost},
        {"a leader's bonus per point at a save's most",
         [](int32_t team, int32_t) {
             int32_t e = find_team_engineer(team, 3);
             for (int32_t k = 1; e == 0 && k <= kEngineerCount; ++k)
                 if (g_engineers[k].job == 3 && g_engineers[k].team == 0) e = k;
             if (e == 0) return;
             g_engineers[e].team = team;
             g_engineers[e].point_bonus = kMostSavedAmount;
         },
         ledger_entry(LedgerEntry::LeaderPremiums, 3), kLeast, kMost},
        {"a section's staff hired for a century on the highest premium",
         [](int32_t team, int32_t) {
             for (StaffGrade& g : g_teams[team].sections[1].grades) {
                 g.count = 600'000;
                 g.premium = kStaffWageLimit;
             }
         },
         ledger_entry(LedgerEntry::StaffPremiums, 2), kLeast, kMost},
        {"a team near the top of its money's range", [](int32_t team, int32_t) { g_teams[team].money = kMost - 1'000; },
         ledger_entry(LedgerEntry::PrizeMoney, 1), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_one_player_world(9);
        g_results_booked = 0;
        g_turn_order[1] = 1;
        g_turn_position = 1;
        g_race_number = 1;
        // The team's cars first and second, both scoring.
        std::vector<int32_t> order = {e1, e2};
        for (int32_t i = 0; i < g_car_slot_count; ++i)
            if (i != e1 && i != e2) order.push_back(i);
        std::copy(order.begin(), order.end(), g_result_order);
        g_result_count = static_cast<int32_t>(order.size());
        place_on_the_road(order);
        for (int32_t i = 0; i < g_car_slot_count; ++i) {
            g_car_slots[i].lap = 52;
            g_car_slots[i].race_time = 600000 + i;
            g_car_slots[i].out = g_car_slots[i].disqualified = 0;
        }
        g_session_time_left = 100;
        c.raise(team, e1);
        int32_t before[kLedgerEntries];
        std::copy(g_ledger, g_ledger + kLedgerEntries, before);
        const int32_t money = g_teams[team].money;
        ASSERT_EQ(book_session_results(6), 1);
        if (c.money != 0) {
            EXPECT_EQ(g_teams[team].money, c.money);
            EXPECT_EQ(g_ledger[number_of(c.entry)], c.booked);
        } else {
            int64_t spent = int64_t{g_ledger[number_of(LedgerEntry::DriverPremiums)]} -
                            before[number_of(LedgerEntry::DriverPremiums)] + g_ledger[number_of(LedgerEntry::Fuel)] -
                            before[number_of(LedgerEntry::Fuel)];
            for (int32_t s = 1; s <= 5; ++s)
                for (LedgerEntry k : {ledger_entry(LedgerEntry::LeaderPremiums, s), ledger_entry(LedgerEntry::StaffPremiums, s)})
                    spent += int64_t{g_ledger[number_of(k)]} - before[number_of(k)];
            EXPECT_GT(money, kMostSavedAmount);
            EXPECT_EQ(g_teams[team].money, kMost - spent) << "the prize tops the money up to its range's end";
        }
        const std::vector<uint8_t> image = build_save_image();
        const char* refusal = take_save_image(image.data(), image.size());
        EXPECT_EQ(refusal, nullptr) << refusal;
        g_weekend_over = 0;
        g_weekend_session = 1;
    }
}

// The race's results come in the order of the road once more, sorted: the
// player's car 1, first on the road and disqualified, its distance taken
// away, falls behind every running car, so that the rows, the race's
// record, the prize money and the evaluation's points and places follow
// the running cars; and a race that the two hours ended mid-lap is ranked
// by the distance each car reached, whatever order the last sort left.
TEST_F(ResultsBooking, TheRaceIsRankedOnTheRoadWithADisqualifiedCarBehindEveryRunningCar) {
    ASSERT_GE(e1, 0);
    ASSERT_GE(e2, 0);
    g_overdue_mode = kOverdueMode;   // the race's notices answer unseen
    std::vector<int32_t> others;
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (i != e1 && i != e2) others.push_back(i);
    struct Case {
        const char* what;
        bool disqualified, time_up;
    } const cases[] = {{"car 1 first on the road, disqualified", true, false},
                       {"the two hours over, the order left unsorted", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_one_player_world(9);
        g_objectives_off = 1;
        g_results_booked = 0;
        g_turn_order[1] = 1;
        g_turn_position = 1;
        g_race_number = 1;
        // On the road: car 1, a computer car, car 2, then the others.
        std::vector<int32_t> road = {e1, others[0], e2};
        road.insert(road.end(), others.begin() + 1, others.end());
        for (size_t k = 0; k < road.size(); ++k) {
            CarSlot& car = g_car_slots[road[k]];
            car.in_session = car.qualified = 1;
            car.out = car.disqualified = 0;
            car.lap = 40;
            car.best_lap = 8100;
            car.race_time = 700000 + 100 * static_cast<int32_t>(k);
            car.total_distance = 200000.0f - 50.0f * static_cast<float>(k);
        }
        g_car_slots[e1].disqualified = c.disqualified ? 1 : 0;
        // The order the race left: as on the road, or, when the time ran
        // out mid-lap, the last sort's, the first three reversed.
        std::vector<int32_t> left = road;
        if (c.time_up) std::reverse(left.begin(), left.begin() + 3);
        std::copy(left.begin(), left.end(), g_result_order);
        g_result_count = static_cast<int32_t>(left.size());
        g_session_time_left = c.time_up ? 0 : 100;
        const int32_t prize = ledger_amount(ledger_entry(LedgerEntry::PrizeMoney, 1));
        ASSERT_EQ(book_session_results(6), 1);
        const int32_t winner = c.disqualified ? others[0] : e1;
        EXPECT_EQ(g_result_order[0], winner);
        EXPECT_EQ(g_result_rows[0].entry, winner);
        EXPECT_STREQ(g_result_rows[0].text, "39 Laps");
        const RaceResultRecord& r = g_race_results[1];
        EXPECT_STREQ(r.podium[0].driver, g_drivers[g_car_slots[winner].driver].name);
        EXPECT_EQ(r.winner_time, c.time_up ? 720000 : g_car_slots[winner].race_time);
        int32_t paid = 0;
        if (c.disqualified) {
            EXPECT_EQ(g_result_order[g_result_count - 1], e1);
            EXPECT_EQ(g_result_rows[g_result_count - 1].entry, e1);
            EXPECT_STREQ(g_result_rows[g_result_count - 1].text, "Disqualified");
            EXPECT_EQ(g_result_rows[1].entry, e2) << "car 2 right behind the winner";
            EXPECT_EQ(g_car_slots[e2].position, 1);
            paid = session_prize(1, kRacePrizeStep);
        } else {
            EXPECT_EQ(g_result_order[1], others[0]);
            EXPECT_EQ(g_result_order[2], e2);
            paid = session_prize(0, kRacePrizeStep) + session_prize(2, kRacePrizeStep);
        }
        EXPECT_EQ(ledger_amount(ledger_entry(LedgerEntry::PrizeMoney, 1)) - prize, paid);
        // The evaluation's points and places follow the same order.
        const int32_t points_before = g_drivers[g_car_slots[e2].driver].season_points;
        evaluate_race_result(0);
        EXPECT_EQ(g_drivers[g_car_slots[e2].driver].results[1].place, c.disqualified ? 2 : 3);
        EXPECT_EQ(g_drivers[g_car_slots[e2].driver].season_points - points_before, c.disqualified ? 6 : 4);
        if (c.disqualified) {
            EXPECT_EQ(g_drivers[g_car_slots[others[0]].driver].results[1].place, 1);
            EXPECT_EQ(g_drivers[g_car_slots[e1].driver].results[1].place, -1);
        }
        g_weekend_over = 0;
        g_weekend_session = 1;
    }
    g_overdue_mode = 0;
}

// When every other car was lapped the race took the winner's lap back
// already: the results leave it.
TEST_F(ResultsBooking, WinnerAheadOfAllLappedCarsKeepsHisLaps) {
    for (int32_t i = 0; i < g_car_slot_count; ++i) g_car_slots[i].lap = 50;
    g_result_count = g_car_slot_count;
    place_on_the_road(std::vector<int32_t>(g_result_order, g_result_order + g_result_count));
    const int32_t winner = g_result_order[0];
    g_car_slots[winner].lap = 51;
    g_winner_lap_taken_back = 1;
    book_session_results(6);
    EXPECT_EQ(g_car_slots[winner].lap, 51);
    EXPECT_EQ(g_car_slots[g_result_order[1]].lap, 49);
    EXPECT_STREQ(g_result_rows[1].text, "2 laps");
}


// The results' table rolls into view from the top: a band of rows every
// period-th call, the rows below still plain until their band comes; the
// right button shows the rest at once.
TEST(ResultsReveal, BandsComeFromTheTopUntilTheTableIsShownWhole) {
    InputScreen screen;
    std::fill(g_background_buffer, g_background_buffer + kScreenBytes, uint8_t{7});
    std::fill(g_work_buffer, g_work_buffer + kScreenBytes, uint8_t{0});
    auto shown_rows = [] {
        int32_t rows = 0;
        for (int32_t y = 100; y < 135; ++y) rows += g_work_buffer[y * kScreenWidth + 250] == 7;
        return rows;
    };
    ScreenElement e{};
    start_row_reveal(e, 200, 100, 100, 35, 2, 10);
    const int32_t expected[] = {0, 10, 10, 20, 20, 30, 30, 35};
    for (int32_t call = 0; call < 8; ++call) {
        EXPECT_EQ(e.param[kRevealDone], 0) << call;
        reveal_rows_upward(e);
        EXPECT_EQ(shown_rows(), expected[call]) << call;
    }
    EXPECT_EQ(e.param[kRevealDone], 1);
    EXPECT_EQ(g_work_buffer[99 * kScreenWidth + 250], 0) << "above the area";
    EXPECT_EQ(g_work_buffer[135 * kScreenWidth + 250], 0) << "below the area";
    EXPECT_EQ(g_work_buffer[110 * kScreenWidth + 199], 0) << "left of the area";
    // Finished early: the rest at once.
    std::fill(g_work_buffer, g_work_buffer + kScreenBytes, uint8_t{0});
    start_row_reveal(e, 200, 100, 100, 35, 1, 10);
    reveal_rows_upward(e);
    EXPECT_EQ(shown_rows(), 10);
    finish_row_reveal(e);
    EXPECT_EQ(shown_rows(), 35);
    EXPECT_EQ(e.param[kRevealDone], 1);
}

} // namespace
