// Booking races and closing seasons on the generated world: points and
// places from a result order with disqualified and retired cars, a whole
// season through the race weekend's stand-in, the yearly close of the books,
// the daily run of a contract to its end, and the yearly rule change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/random.h"
#include "race/race_weekend.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/calendar.h"
#include "world/clock_steps.h"
#include "world/contracts.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/ledger.h"
#include "world/locations.h"
#include "world/merch_orders.h"
#include "world/new_game.h"
#include "world/part_tables.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/regulations.h"
#include "world/season.h"
#include "world/season_end.h"
#include "screens/start_menu.h"
#include "world/weekend_state.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

namespace fs = std::filesystem;

// The team that choose_one_player_game hands to the single player.
constexpr int32_t kEvaluationPlayerTeam = 9;

struct RaceEvaluation : ::testing::Test {
    HeadlessPlatform platform;
    fs::path root;

    // Builds a full generated game under a headless platform in a fresh game root. The random seed
    // is fixed at 2024, so the world and every later draw repeat from run to run.
    void SetUp() override {
        root = make_game_root(platform.dir);
        plat::set_root(root);
        random_seed(2024);
        init_new_game_globals();
        g_current_team = 3;
        load_game_database();
        // The database is loaded before and again after the player's team is chosen. Setup then
        // runs on the second load.
        choose_one_player_game(kEvaluationPlayerTeam);
        load_game_database();
        load_sponsors_file();
        load_tracks_file();
        set_up_new_game();
        shuffle_player_order();
        // Loads the current player's stored state into the live globals, and makes his team the
        // current one.
        unpack_player_state(1, g_turn_position);
        g_current_team = g_player_team[g_turn_order[g_turn_position]];
        g_objectives_off = 1;
        g_overdue_mode = kOverdueMode;   // message boxes answer unseen
        g_scripted_result_count = 0;
    }
    // These globals outlive the test, so they are put back for any test that runs after it.
    void TearDown() override {
        g_overdue_mode = 0;
        g_scripted_result_count = 0;
    }

    // The championship's race entries: team list order, seat 1 then seat 2.
    static std::vector<int32_t> entries() {
        std::vector<int32_t> out;
        // Teams are read from position 1 and at most kChampionshipTeams of them. The generated
        // world gives 12 teams, which makes 24 entries.
        for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i)
            for (int seat = 0; seat < 2; ++seat) out.push_back(g_teams[g_team_list[i]].race_entries[seat]);
        return out;
    }
    static int32_t driver_of(int32_t entry) { return g_car_slots[entry].driver; }
    // The team comes from the driver in the entry's car slot.
    static int32_t team_of(int32_t entry) { return g_drivers[driver_of(entry)].team; }
};

TEST_F(RaceEvaluation, PointsCloseUpBehindDisqualifiedCarsWhilePlacesLeaveAGap) {
    const std::vector<int32_t> e = entries();
    ASSERT_EQ(e.size(), 24u);
    // The player's team's first car is disqualified; a retired car handed
    // in second place goes behind every finisher.
    const int32_t own = g_teams[kEvaluationPlayerTeam].race_entries[0];
    std::vector<int32_t> others;
    for (int32_t x : e)
        if (team_of(x) != kEvaluationPlayerTeam) others.push_back(x);
    struct Row {
        int32_t entry, fate, points, place;
    };
    // Fate 0 finishes, 1 retires and 2 is disqualified. The six scoring finishers get 10, 6, 4, 3,
    // 2 and 1 points. Places still count the two disqualified cars: others[4] gets the third-place
    // points but place 5, and others[8] places 9th with no points.
    const Row rows[] = {
        {others[0], 0, 10, 1}, {others[1], 1, 0, -1}, {others[2], 0, 6, 2},  {own, 2, 0, -1},
        {others[3], 2, 0, -1}, {others[4], 0, 4, 5},  {others[5], 0, 3, 6},  {others[6], 0, 2, 7},
        {others[7], 0, 1, 8},  {others[8], 0, 0, 9},
    };
    g_scripted_result_count = 0;
    for (const Row& r : rows) g_scripted_result[g_scripted_result_count++] = {r.entry, r.fate};
    // Strength is set to 4 in both the float and the integer field, so any fall can be measured.
    const float strength_before = g_teams[kEvaluationPlayerTeam].strength_float = 4.0f;
    g_teams[kEvaluationPlayerTeam].strength = 4;
    const int32_t own_second = g_teams[kEvaluationPlayerTeam].race_entries[1];
    g_scripted_result[g_scripted_result_count++] = {own_second, 1};   // and its second car retires
    // The team statistics are copied before the race, so the test can check the points added by
    // this race alone.
    const TeamStatBlock stats_before = g_team_stats;

    run_scripted_race(0);

    for (const Row& r : rows) {
        const DriverRecord& d = g_drivers[driver_of(r.entry)];
        EXPECT_EQ(d.race_points[0], r.points) << d.name;
        EXPECT_EQ(d.season_points, r.points) << d.name;
        EXPECT_EQ(d.results[1].place, r.place) << d.name;
    }
    // Retired cars go behind every finisher in the order they were handed in, which leaves
    // others[1] second to last and the player's second car last.
    EXPECT_EQ(g_result_order[g_result_count - 1], own_second);
    EXPECT_EQ(g_result_order[g_result_count - 2], others[1]);
    // Team points follow the drivers', and the team statistics count them.
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const TeamRecord& t = g_teams[g_team_list[i]];
        const int32_t sum = g_drivers[t.driver_slots[0]].race_points[0] + g_drivers[t.driver_slots[1]].race_points[0];
        EXPECT_EQ(t.points, sum) << t.name;
        EXPECT_EQ(g_team_stats.teams[g_team_list[i]].points - stats_before.teams[g_team_list[i]].points, sum)
            << t.name;
    }
    // Disqualified (2.0) and retired (1 or 2): the strength falls.
    EXPECT_LT(g_teams[kEvaluationPlayerTeam].strength_float, strength_before);
    EXPECT_GT(g_teams[kEvaluationPlayerTeam].strength_float, strength_before - 0.2f);
    // One race on, the race number moves to 2 and the lap total takes race 1's laps.
    EXPECT_EQ(g_race_number, 2);
    EXPECT_EQ(g_total_laps, g_race_laps[1]);
}

TEST_F(RaceEvaluation, ASeasonOfSeventeenRacesEndsWithChampionsHistoryAndANewYear) {
    sign_season_sponsor();
    // The history file appears only once a season has been closed.
    EXPECT_FALSE(plat::file_exists("save\\HISTORY.TMP"));
    // Every race the same order: the list's entries in turn, the player's cars last.
    std::vector<int32_t> order;
    for (int32_t x : entries())
        if (team_of(x) != kEvaluationPlayerTeam) order.push_back(x);
    for (int seat = 0; seat < 2; ++seat) order.push_back(g_teams[kEvaluationPlayerTeam].race_entries[seat]);
    g_scripted_result_count = 0;
    for (int32_t x : order) g_scripted_result[g_scripted_result_count++] = {x, 0};

    const int32_t wins_before = g_drivers[driver_of(order[0])].wins;
    // Each weekend must start on the race number the loop expects, so a missed or doubled
    // evaluation would stop the loop at once.
    for (int32_t race = 1; race <= kTrackCount; ++race) {
        ASSERT_EQ(g_race_number, race);
        g_game_state = kStateRaceWeekend;
        run_unseen_weekend(WeekendState::Hub);
        // After every race but the last the game moves to the development site. After the last it
        // goes to headquarters.
        EXPECT_EQ(g_game_state, race < kTrackCount ? kStateDevelopmentSite : kStateHeadquarters) << race;
        // No event of the week stays behind to fine a missed start or to
        // run the race again off-screen: what is left of race weeks lies ahead.
        for (int32_t s = 1; s < kCalendarSlots; ++s)
            if (g_calendar[s].due.year != kFreeCalendarYear && g_calendar[s].kind >= 1 && g_calendar[s].kind <= 10) {
                EXPECT_EQ(is_later_day(g_calendar[s].due, g_date), 1) << race << " kind " << g_calendar[s].kind;
            }
    }
    const DriverRecord& winner = g_drivers[driver_of(order[0])];
    // 17 wins at 10 points each give 170. The second car gets 17 × 6 = 102, and the seventh car,
    // outside the points, gets 0.
    EXPECT_EQ(winner.season_points, 170);
    EXPECT_EQ(winner.wins, wins_before + 17);
    EXPECT_EQ(g_drivers_champion, driver_of(order[0]));
    EXPECT_EQ(g_drivers[driver_of(order[1])].season_points, 17 * 6);
    EXPECT_EQ(g_drivers[driver_of(order[6])].season_points, 0);
    // The first two entries are one team's cars: 16 points a race.
    ASSERT_EQ(team_of(order[0]), team_of(order[1]));
    // Each race gives this team 10 + 6 = 16 points, so 17 races give 272.
    EXPECT_EQ(g_teams[team_of(order[0])].points, 17 * 16);
    EXPECT_EQ(g_constructors_champion, team_of(order[0]));
    EXPECT_EQ(g_teams[team_of(order[0])].last_constructors_place, 1);
    // The player's two cars always finish last, which leaves his team 12th of 12.
    EXPECT_EQ(g_teams[kEvaluationPlayerTeam].last_constructors_place, 12);
    EXPECT_STREQ(g_team_stats.teams[team_of(order[0])].title_mark, "D C");

    // One season's record in each file. These sizes match the one-record size the two-season test
    // reads back.
    EXPECT_EQ(plat::file_size("save\\HISTORY.TMP"), 13128);
    EXPECT_EQ(plat::file_size("save\\TEAMSTAT.TMP"), 4724);
    // The season has closed: racing starts again at race 1, and every track's race week now falls
    // in 1998.
    EXPECT_EQ(g_race_number, 1);
    EXPECT_EQ(g_season_ended, 1);
    EXPECT_EQ(g_seasons_total, 1);
    for (int32_t r = 1; r <= kTrackCount; ++r) EXPECT_EQ(g_tracks[r].race_week.year, 1998) << r;
    // The live race ends at the headquarters, where the new rules open by themselves.
    EXPECT_EQ(g_rule_notice, 2);

    // The history record holds the season as it ended.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plat::read_whole("save\\HISTORY.TMP", bytes, 1 << 20));
    SeasonHistory record;
    // The first record in the file is the 1997 season.
    std::memcpy(&record, bytes.data(), sizeof record);
    EXPECT_EQ(record.year, 1997);
    EXPECT_EQ(record.team_count, 12);
    bool found = false;
    for (int i = 0; i < record.driver_count; ++i)
        if (std::string(record.drivers[i].name) == winner.name) {
            found = true;
            EXPECT_EQ(record.drivers[i].points[0], 170);
            // Race results are counted from 1, so index 17 is the season's last race.
            EXPECT_EQ(record.drivers[i].results[17].place, 1);
        }
    EXPECT_TRUE(found);
}

// What the clock's monthly, yearly and daily steps saw in the two-season run.
struct SeasonClockLog {
    std::vector<int32_t> salary_months;   // year * 100 + month of each salary payment
    std::vector<int32_t> money_drops;     // the money the salary step took
    std::vector<int32_t> year_closings;
    // Starts true and turns false once any ledger entry is nonzero after a close, other than
    // entries 2 and 3 and the entry fees.
    bool ledger_cleared = true;
    int32_t engine_contract_end = 0;      // year * 10000 + month * 100 + day
    ClockStepFunction pay = nullptr, close = nullptr, contracts = nullptr;
};
SeasonClockLog g_season_clock_log;

TEST_F(RaceEvaluation, TwoSeasonsOfStandInWeekendsRunTheClockThroughEveryDay) {
    sign_season_sponsor();
    SeasonClockLog& log = g_season_clock_log;
    log = {};
    log.pay = g_clock_steps[kPayMonthlySalaries];
    log.close = g_clock_steps[kCloseFinancialYear];
    log.contracts = g_clock_steps[kProcessContractsDaily];
    ASSERT_NE(log.pay, nullptr);
    ASSERT_NE(log.close, nullptr);
    ASSERT_NE(log.contracts, nullptr);
    // The wrapper runs the real salary step and records how much money left the player's team,
    // along with the month it was paid.
    install_clock_step(kPayMonthlySalaries, [](int32_t a) {
        SeasonClockLog& l = g_season_clock_log;
        const int32_t before = g_teams[kEvaluationPlayerTeam].money;
        l.pay(a);
        l.money_drops.push_back(before - g_teams[kEvaluationPlayerTeam].money);
        l.salary_months.push_back(g_date.year * 100 + g_date.month);
    });
    install_clock_step(kCloseFinancialYear, [](int32_t a) {
        SeasonClockLog& l = g_season_clock_log;
        l.close(a);
        l.year_closings.push_back(g_date.year * 10000 + g_date.month * 100 + g_date.day);
        for (int i = 0; i < kLedgerEntries; ++i)
            if (i != 2 && i != 3 && i != number_of(LedgerEntry::EntryFees) && g_ledger[i] != 0) l.ledger_cleared = false;
    });
    install_clock_step(kProcessContractsDaily, [](int32_t a) {
        SeasonClockLog& l = g_season_clock_log;
        const int32_t before = g_teams[kEvaluationPlayerTeam].contract_slots[1];
        l.contracts(a);
        // The engine supplier sits in contract slot 1. The first day that slot goes from filled to
        // empty is recorded once.
        if (before != 0 && g_teams[kEvaluationPlayerTeam].contract_slots[1] == 0 && l.engine_contract_end == 0)
            l.engine_contract_end = g_date.year * 10000 + g_date.month * 100 + g_date.day;
    });

    std::vector<int32_t> order;
    for (int32_t x : entries())
        if (team_of(x) != kEvaluationPlayerTeam) order.push_back(x);
    g_scripted_result_count = 0;
    // Only the other teams' cars are scripted, in list order, so order[0] wins every race.
    for (int32_t x : order) g_scripted_result[g_scripted_result_count++] = {x, 0};
    const int32_t leader = driver_of(order[0]);
    for (int32_t race = 1; race <= 2 * kTrackCount; ++race) {
        // The weekend sets off from the site's hub, as R does.
        g_location = kAtDevelopmentSite;
        g_game_state = kStateRaceWeekend;
        run_unseen_weekend(WeekendState::Hub);
        // The first race of the new season counts alone.
        if (race == kTrackCount + 1) {
            // 10 points means only the first race of 1998 counts, which shows the season's points
            // were reset at the close.
            EXPECT_EQ(g_drivers[leader].season_points, 10);
        }
    }
    // The real steps are put back so that later tests run the clock unchanged.
    install_clock_step(kPayMonthlySalaries, log.pay);
    install_clock_step(kCloseFinancialYear, log.close);
    install_clock_step(kProcessContractsDaily, log.contracts);

    // Every month from February 1997 to the last race of 1998 pays the
    // team's wages once, in order.
    ASSERT_GE(log.salary_months.size(), 20u);
    int32_t expected = 199702;
    for (int32_t m : log.salary_months) {
        EXPECT_EQ(m, expected);
        // December moves on to January of the next year: 199712 + 89 = 199801.
        expected = expected % 100 == 12 ? expected + 89 : expected + 1;
    }
    for (size_t i = 0; i < log.money_drops.size(); ++i) EXPECT_GT(log.money_drops[i], 0) << i;
    // Exactly one year close ran, on 1 January 1998.
    EXPECT_EQ(log.year_closings, (std::vector<int32_t>{19980101}));
    EXPECT_TRUE(log.ledger_cleared);
    EXPECT_EQ(log.engine_contract_end, 19980101);

    // Two seasons in the working files: 1997 and 1998, 17 races each.
    std::vector<uint8_t> history, stats;
    ASSERT_TRUE(plat::read_whole("save\\HISTORY.TMP", history, 1 << 20));
    ASSERT_TRUE(plat::read_whole("save\\TEAMSTAT.TMP", stats, 1 << 20));
    ASSERT_EQ(history.size(), 2 * sizeof(SeasonHistory));
    ASSERT_EQ(stats.size(), 2 * sizeof(TeamStatBlock));
    for (int season = 0; season < 2; ++season) {
        SeasonHistory h;
        std::memcpy(&h, history.data() + season * sizeof h, sizeof h);
        EXPECT_EQ(h.year, 1997 + season);
        TeamStatBlock b;
        std::memcpy(&b, stats.data() + season * sizeof b, sizeof b);
        EXPECT_EQ(b.year, 1997 + season);
        EXPECT_EQ(b.teams[team_of(order[0])].races, 17) << season;
        EXPECT_EQ(b.teams[team_of(order[0])].wins, 17) << season;
    }
}

TEST_F(RaceEvaluation, WithTwoPlayersTheWorkForAllTeamsRunsOnce) {
    // The second player takes the first team in the list that is not the first player's.
    const int32_t other = g_team_list[1] != kEvaluationPlayerTeam ? g_team_list[1] : g_team_list[2];
    g_player_count = g_players_left = 2;
    g_player_team[2] = other;
    g_turn_order[1] = 1;
    g_turn_order[2] = 2;
    g_turn_position = 1;
    std::vector<int32_t> order;
    for (int32_t x : entries())
        if (team_of(x) != kEvaluationPlayerTeam && team_of(x) != other) order.push_back(x);
    g_scripted_result_count = 0;
    for (int32_t x : order) g_scripted_result[g_scripted_result_count++] = {x, 0};
    // The winner's wins, starts and team statistics are read before the race, so each can be
    // checked to rise by exactly one.
    const int32_t winner = driver_of(order[0]);
    const int32_t wins = g_drivers[winner].wins;
    const int32_t starts = g_drivers[winner].career_starts;
    const TeamStatEntry stats = g_team_stats.teams[team_of(order[0])];
    // Each player's T-shirts (batches of 100) sell by his own team's level:
    // 40 % of 250 at level 2, of 125 at level 1.
    g_teams[kEvaluationPlayerTeam].strength = 4;
    g_teams[other].strength = 1;
    g_teams[other].strength_float = 1.0f;   // stays at level 1 through the strength step
    // The same order is given to both players. Each one's sales must then differ only by his own
    // team's level.
    const MerchOrder shirts = {7, 5, 10, 40, 5, 0, 2500, 0};
    g_merch_orders[1] = shirts;
    // Stores player 1's live state into block 2, then puts the same shirt order into that block.
    pack_player_state(1, 2);
    g_player_blocks[2]->merch_orders[1] = shirts;

    run_scripted_race(0);

    EXPECT_EQ(g_drivers[winner].season_points, 10);
    EXPECT_EQ(g_drivers[winner].wins, wins + 1);
    EXPECT_EQ(g_drivers[winner].career_starts, starts + 1);
    EXPECT_EQ(g_team_stats.teams[team_of(order[0])].races, stats.races + 1);
    EXPECT_EQ(g_team_stats.teams[team_of(order[0])].wins, stats.wins + 1);
    EXPECT_EQ(g_race_number, 2);
    EXPECT_EQ(g_total_laps, g_race_laps[1]);
    // After the race the turn returns to player 1, with his team as the current one.
    EXPECT_EQ(g_turn_position, 1);
    EXPECT_EQ(g_current_team, kEvaluationPlayerTeam);
    // The turnover works out at 10 per shirt sold: 100 shirts give 1,000 and 50 give 500.
    EXPECT_EQ(g_merch_orders[1].sold, 100);
    EXPECT_EQ(g_merch_products[6].year_turnover, 1000);
    EXPECT_EQ(g_player_blocks[2]->merch_orders[1].sold, 50);
    EXPECT_EQ(g_player_blocks[2]->merch_products[6].year_turnover, 500);
}

// The race's experience (+ 2, at most 100) goes to the drivers whose car
// finished and was classified; a retired or an unclassified car's driver
// gains none.
TEST_F(RaceEvaluation, OnlyTheFinishersGainTheRacesExperience) {
    const std::vector<int32_t> e = entries();
    const struct {
        const char* what;
        int32_t out, qualified, experience_before, gain;
    } rows[] = {{"finished", 0, 1, 40, 2}, {"finished at 99", 0, 1, 99, 1}, {"retired", 1, 1, 40, 0},
                {"not classified", 0, 0, 40, 0}};
    int32_t n = 0;
    // Pass 0 hands in the cars that did not drop out and pass 1 the retired one. Retired cars
    // therefore sit at the back of the result order, as the evaluation leaves them.
    for (int32_t pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < std::size(rows); ++k) {
            if ((rows[k].out != 0) != (pass == 1)) continue;
            CarSlot& car = g_car_slots[e[k]];
            car.out = rows[k].out;
            car.qualified = rows[k].qualified;
            // Disqualification is cleared for every row, so only out and qualified decide the
            // gain.
            car.disqualified = 0;
            g_drivers[driver_of(e[k])].experience = rows[k].experience_before;
            g_result_order[n++] = e[k];
        }
    g_result_count = n;
    evaluate_race_result(0);
    for (size_t k = 0; k < std::size(rows); ++k)
        EXPECT_EQ(g_drivers[driver_of(e[k])].experience, rows[k].experience_before + rows[k].gain) << rows[k].what;
}

TEST_F(RaceEvaluation, AnotherSeasonAppendsAndADamagedTailIsKeptAside) {
    // 13,228 bytes of 7s, which is one record's size plus 100 and so not a whole number of
    // records.
    std::vector<uint8_t> junk(13128 + 100, 7);
    ASSERT_TRUE(plat::write_atomic("save\\HISTORY.TMP", junk.data(), junk.size()));
    EXPECT_TRUE(append_season_history());
    // After the append, the history holds one whole record from the old file plus the new one. The
    // damaged file is kept aside at its full size.
    EXPECT_EQ(plat::file_size("save\\HISTORY.TMP"), 2 * 13128);
    EXPECT_EQ(plat::file_size("save\\HISTORY.BAD"), 13128 + 100);
    EXPECT_EQ(plat::file_size("save\\TEAMSTAT.TMP"), 4724);
    EXPECT_TRUE(append_season_history());
    // A second append adds one more team-statistics record.
    EXPECT_EQ(plat::file_size("save\\TEAMSTAT.TMP"), 2 * 4724);
}

TEST_F(RaceEvaluation, OnFirstJanuaryTheSponsorsArePaidAndTheLedgerCleared) {
    SponsorRecord& paid = g_sponsors[40];
    paid.contract_state = 1;
    paid.annual_amount = 2'000'000;
    // Sponsor 40 still has days to run and is paid for 1998. Sponsor 41 has 0 days left and is
    // not.
    paid.days_left = 200;
    paid.paid_year = 1997;
    SponsorRecord& ending = g_sponsors[41];   // ends today: not paid
    ending.contract_state = 1;
    ending.annual_amount = 3'000'000;
    ending.days_left = 0;
    ending.paid_year = 1997;
    g_sponsors[42].fax_offer_amount = 500'000;
    g_offer_state = -2;
    // Every ledger entry is filled with 1000 + i, so any entry the close leaves alone would show
    // up.
    for (int i = 0; i < kLedgerEntries; ++i) g_ledger[i] = 1000 + i;
    g_date = {1, 1, 1, 1998, 360000};
    const int32_t money = g_teams[kEvaluationPlayerTeam].money;
    // The old year's result, carried forward as profit or loss.
    const int32_t result = g_contract_services.compute_balance(0);

    run_clock_step(kCloseFinancialYear);

    // The new season's entry fee is the only entry of the new book.
    EXPECT_GT(ledger_amount(LedgerEntry::EntryFees), 0);
    EXPECT_EQ(g_teams[kEvaluationPlayerTeam].money, money + 2'000'000 - ledger_amount(LedgerEntry::EntryFees));
    EXPECT_EQ(paid.paid_year, 1998);
    EXPECT_EQ(paid.paid_amount, 2'000'000);
    EXPECT_EQ(ending.paid_year, 1997);
    EXPECT_EQ(g_sponsors[42].fax_offer_amount, 0);
    EXPECT_EQ(g_offer_state, 0);
    // A positive result goes into entry 2 as profit. A negative one goes into entry 3 as a loss.
    EXPECT_EQ(g_ledger[2], std::max(0, result));
    EXPECT_EQ(g_ledger[3], std::max(0, -result));
    EXPECT_NE(result, 0);
    for (int i = 0; i < kLedgerEntries; ++i)
        if (i != number_of(LedgerEntry::EntryFees) && i != 2 && i != 3) {
            EXPECT_EQ(g_ledger[i], 0) << i;
        }
}

// Midnight by midnight, with the yearly close before the daily step.
void run_days_until(const GameDate& last) {
    // Steps one day at a time while the target is still a later day. On 1 January the yearly close
    // runs before the daily contract step, so a contract with 0 days left is passed over by the
    // close first and only then ends.
    while (is_later_day(last, g_date)) {
        add_hours_to_date(24, g_date);
        if (g_date.day == 1 && g_date.month == 1) close_financial_year();
        process_contracts_daily();
    }
}

TEST_F(RaceEvaluation, AOneYearContractWarnsInDecemberAndEndsAfterTheYearlyClose) {
    const int32_t i = 45;
    SponsorRecord& s = g_sponsors[i];
    s.contract_state = 1;
    s.annual_amount = 1'000'000;
    s.paid_year = 1997;
    g_teams[kEvaluationPlayerTeam].contract_slots[0] = i;
    g_advertising_areas[3][0] = i;
    g_advertising_areas[3][1] = 1;
    g_date = {9, 10, 3, 1997, 9 * 360000};
    // Days are counted from 10 March to 31 December 1997, so the contract runs out at the year's
    // end.
    s.days_left = count_days_until(GameDate{0, 31, 12, 1997, 0});

    run_days_until(GameDate{0, 1, 12, 1997, 0});
    EXPECT_NE(s.notice, 5);
    run_days_until(GameDate{0, 2, 12, 1997, 0});
    // The warning notice 5 is not there on 1 December and is there on 2 December.
    EXPECT_EQ(s.notice, 5);
    run_days_until(GameDate{0, 31, 12, 1997, 0});
    EXPECT_EQ(s.contract_state, 1);
    const int32_t money = g_teams[kEvaluationPlayerTeam].money;
    run_days_until(GameDate{0, 1, 1, 1998, 0});
    EXPECT_EQ(s.contract_state, 0);
    // The contract ended after the close, which paid it nothing. The money did not rise.
    EXPECT_EQ(s.paid_year, 1997);   // 0 days left at the close: not paid
    EXPECT_LE(g_teams[kEvaluationPlayerTeam].money, money);
    // The main sponsor's slot and its advertising areas are free again.
    EXPECT_EQ(g_teams[kEvaluationPlayerTeam].contract_slots[0], 0);
    EXPECT_EQ(g_advertising_areas[3][0], 0);
}

TEST_F(RaceEvaluation, AnOfferStandsOneDayAndALapseWorsensTheAttitude) {
    SponsorRecord& s = g_sponsors[50];
    s.contract_state = 0;
    s.mood = 2;
    s.fax_offer_amount = 4'000'000;
    const GameDate made = {9, 3, 2, 1997, 9 * 360000};
    // The offer expires at 9 o'clock on 3 February.
    s.offer_expiry = made;
    g_date = {0, 3, 2, 1997, 0};
    process_contracts_daily();   // the day it was made: it stands
    EXPECT_EQ(s.fax_offer_amount, 4'000'000);
    g_date = {0, 4, 2, 1997, 0};
    // At midnight on 4 February the offer has lapsed. The amount becomes −1 and mood moves from 2
    // to 3.
    process_contracts_daily();
    EXPECT_EQ(s.fax_offer_amount, -1);
    EXPECT_EQ(s.mood, 3);
}

TEST_F(RaceEvaluation, EndingTheEngineContractTakesEveryEngineAlong) {
    const int32_t supplier = g_teams[kEvaluationPlayerTeam].contract_slots[1];
    ASSERT_GT(supplier, 0);
    auto own_engines = [] {
        int32_t n = 0;
        for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
            n += g_parts[i].kind == kPartEngine && g_parts[i].entry_kind == kEntryOwn;
        return n;
    };
    ASSERT_GT(own_engines(), 0);
    bool on_car = false;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
        on_car |= g_parts[i].kind == kPartEngine && g_parts[i].location == kOnCar1;
    EXPECT_TRUE(on_car);
    GameDate back = g_date;
    add_hours_to_date(240, back);
    // A kind-15 event is placed ten days ahead (240 hours). Ending the contract must remove it
    // along with the engines.
    ASSERT_GT(add_calendar_event(back, 15, 1, 1, 0), 0);

    end_sponsor_contract(supplier, 1);

    EXPECT_EQ(own_engines(), 0);
    EXPECT_EQ(g_teams[kEvaluationPlayerTeam].contract_slots[1], 0);
    EXPECT_EQ(g_sponsors[supplier].contract_state, 0);
    for (int32_t s = 1; s < kCalendarSlots; ++s)
        if (g_calendar[s].due.year != kFreeCalendarYear) {
            EXPECT_NE(g_calendar[s].kind, 15);
        }
    // No advertising area still carries the former supplier.
    for (int a = 1; a <= kAdvertisingAreas; ++a) EXPECT_NE(g_advertising_areas[a][0], supplier) << a;
}

TEST_F(RaceEvaluation, FebruaryBringsOneSponsorOfferUnlessTheIncomeIsHigh) {
    g_date = {0, 5, 2, 1997, 0};
    for (int32_t i = 1; i <= kSponsorCount; ++i) g_sponsors[i].fax_offer_amount = 0;
    SponsorRecord& rich = g_sponsors[60];
    rich.contract_state = 1;
    rich.annual_amount = 16'000'000;
    g_offer_state = 0;
    // Income of 16,000,000 gives no offer, and the offer state stays at 0.
    generate_sponsor_offers(2);
    EXPECT_EQ(g_offer_state, 0);

    rich.annual_amount = 1'000'000;   // income up to 4 M: an offer for sure
    generate_sponsor_offers(2);
    EXPECT_EQ(g_offer_state, -2);
    int32_t offers = 0;
    for (int32_t i = 1; i <= kSponsorCount; ++i)
        if (g_sponsors[i].fax_offer_amount > 0) {
            ++offers;
            EXPECT_EQ(g_sponsors[i].contract_state, 0);
            EXPECT_EQ(get_supplier_slot(g_sponsors[i].kind), 0);
            EXPECT_EQ(g_sponsors[i].notice, 4);
            // The one offer comes from a sponsor without a contract whose kind has no supplier
            // slot, with notice 4. Its amount is at least 2,200,000.
            EXPECT_GE(g_sponsors[i].fax_offer_amount, 2'000'000 * 11 / 10);
        }
    EXPECT_EQ(offers, 1);
    // A second call in the same year adds no offer.
    generate_sponsor_offers(2);   // one a year
    offers = 0;
    for (int32_t i = 1; i <= kSponsorCount; ++i) offers += g_sponsors[i].fax_offer_amount > 0;
    EXPECT_EQ(offers, 1);
}

// In October a sponsor whose team has grown stronger since the signing may
// offer better terms: one step stronger gives a chance of 10 in 101 draws,
// which the renewal modifier lowers (1) or raises (3) by 20.
TEST_F(RaceEvaluation, OctobersBetterTermsFollowTheRenewalModifier) {
    for (int32_t i = 1; i <= kSponsorCount; ++i)
        if (g_sponsors[i].contract_state == 1) g_sponsors[i].contract_state = 0;
    SponsorRecord& s = g_sponsors[40];
    s.contract_state = 1;
    s.annual_amount = 1'000'000;
    // The team now stands one step above its level when this sponsor signed.
    s.level_at_signing = g_teams[kEvaluationPlayerTeam].strength - 1;
    s.broke_off = 0;
    g_date = {9, 10, 10, 1997, 9 * 360000};
    struct Case {
        int32_t modifier;
        int32_t least, most;   // offers in 2,000 Octobers' days (expected 20, 614, 218)
    };
    for (const Case c : {Case{1, 0, 60}, Case{3, 500, 730}, Case{0, 150, 290}}) {
        s.mood_at_signing = c.modifier;
        int32_t offers = 0;
        for (int day = 0; day < 2000; ++day) {
            s.fax_offer_amount = 0;
            // Every call is a new draw on the same October date. Each offer lies between 10 % and
            // 30 % above the 1,000,000 now paid.
            generate_sponsor_offers(10);
            if (s.fax_offer_amount > 0) {
                ++offers;
                EXPECT_EQ(s.notice, 3);
                EXPECT_GE(s.fax_offer_amount, 1'100'000);
                EXPECT_LE(s.fax_offer_amount, 1'300'000);
            }
        }
        EXPECT_GE(offers, c.least) << "modifier " << c.modifier;
        EXPECT_LE(offers, c.most) << "modifier " << c.modifier;
    }
}

TEST_F(RaceEvaluation, RuleChangesStayInsideTheClassLimitsAndCountAtMostFourClasses) {
    int32_t front_wing_plus_two = 0;
    // Each seed runs from fresh regulations, so every run checks one year's change.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        random_seed(seed);
        reset_regulations();
        int32_t before[3][kDesignClasses];
        std::copy(std::begin(g_max_length), std::end(g_max_length), before[0]);
        std::copy(std::begin(g_max_width), std::end(g_max_width), before[1]);
        std::copy(std::begin(g_max_height), std::end(g_max_height), before[2]);
        const float aero_before = g_team_aero_1[g_team_list[1]];
        apply_regulation_changes();
        int32_t classes = 0;
        for (int32_t c = 0; c < kDesignClasses; ++c) {
            const DesignClassInfo& info = kDesignClassInfo[c];
            const int32_t* limit[3] = {&g_max_length[c], &g_max_width[c], &g_max_height[c]};
            const int32_t lo[3] = {info.min_length, info.min_width, info.min_height};
            const int32_t hi[3] = {info.max_length, info.max_width, info.max_height};
            bool changed = false;
            for (int k = 0; k < 3; ++k) {
                // g_rule_changed holds three deltas per class in the order length, width, height.
                // Index 30 holds the number of classes that changed.
                const int32_t delta = g_rule_changed[3 * c + k];
                EXPECT_EQ(*limit[k], before[k][c] + delta) << seed;
                if (delta == 0) continue;
                changed = true;
                EXPECT_GE(*limit[k], lo[k]) << seed << " class " << c;
                EXPECT_LE(*limit[k], hi[k]) << seed << " class " << c;
            }
            classes += changed;
            // Class 7 never changes.
            if (c == 7) {
                EXPECT_FALSE(changed);
            }
        }
        // +2 % of the front wing's 950 mm is 18 mm, never 19.
        EXPECT_NE(g_rule_changed[3], 19) << seed;
        front_wing_plus_two += g_rule_changed[3] == 18;
        EXPECT_LE(classes, 4) << seed;
        EXPECT_EQ(classes, g_rule_changed[30]) << seed;
        EXPECT_GE(g_min_weight, 470'000);
        EXPECT_LE(g_min_weight, 540'000);
        // With no class changed, the first team's aero value stays as it was.
        if (classes == 0) {
            EXPECT_EQ(g_team_aero_1[g_team_list[1]], aero_before) << seed;
        }
    }
    // At least one seed must raise the front wing by 2 %, or the check against 19 would never be
    // tested.
    EXPECT_GT(front_wing_plus_two, 0);
}

} // namespace
