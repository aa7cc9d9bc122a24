// Test drive booking: the day's price by the departure's rule, the
// realistic grounds, the days before the next race and those the money
// pays, the two crews' bookings and the technical director's wear and tyres.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "content/resources.h"
#include "development/car_workshop.h"
#include "development/screens.h"
#include "development/test_drive.h"
#include "development/test_drive_layout.h"
#include "development/transporter_loading.h"
#include "editors_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/screen_codes.h"
#include "engine/screen_probe.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "screens/screen_runners.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/season.h"
#include "world/test_drive_state.h"
#include "world/transporter_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world/locations.h"
#include "world/hub_words.h"
#include "world_game_support.h"

namespace {

// The team, player and engineer indices the cases use, and the two car slots the fixture makes the
// team's race entries; TearDown puts both of those car slots back.
constexpr int32_t kDriveTeam = 9;
constexpr int32_t kDrivePlayer = 1;
constexpr int32_t kDirector = 31;
constexpr int32_t kDriveEntry1 = 16, kDriveEntry2 = 17;
constexpr int32_t kOverdueBoxesUnseen = 1922;

// Each field copies a global that the cases change. The copy is taken when the fixture is built,
// before SetUp, so TearDown can put the world back for later tests. week holds each track's race
// week by track number 1..kTrackCount, so index 0 stays unused.
struct TestDrive : ::testing::Test {
    int32_t game_state = g_game_state, team = g_current_team, turn_position = g_turn_position;
    int32_t turn_player = g_turn_order[1], race = g_race_number, players = g_player_count;
    int32_t drive_track = g_test_drive_track, test_track = g_test_track;
    GameDate date = g_date;
    int32_t overdue = g_overdue_mode;
    GameDate week[18];
    EngineerRecord director = g_engineers[kDirector];
    CarSlot slots[2] = {g_car_slots[kDriveEntry1], g_car_slots[kDriveEntry2]};

    // Team 9 gets five million, home test track 6, two test days left, and its two race entries
    // and drivers. It becomes the only player's current team, with race 3 next. The date, calendar
    // and random seed are fixed, so the ranges the cases check come from one known sequence.
    void SetUp() override {
        for (int t = 1; t <= kTrackCount; ++t) week[t] = g_tracks[t].race_week;
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
        g_teams[kDriveTeam] = TeamRecord{};
        TeamRecord& t = g_teams[kDriveTeam];
        t.money = 5'000'000;
        t.home_test_track = 6;
        t.test_days_left = 2;
        t.buildings[1].type = 5;
        t.race_entries[0] = kDriveEntry1;
        t.race_entries[1] = kDriveEntry2;
        t.driver_slots[0] = 4;
        t.driver_slots[1] = 5;
        g_current_team = kDriveTeam;
        g_player_team[kDrivePlayer] = kDriveTeam;
        g_turn_position = 1;
        g_turn_order[1] = kDrivePlayer;
        g_player_count = 1;
        g_game_state = 1;
        g_race_number = 3;
        g_test_run = 0;
        g_test_drive_state = 1;
        g_date = GameDate{9, 1, 3, 1997, 9 * 360'000};
        clear_calendar();
        // Every engineer is detached from the team, so there is no technical director unless a
        // case puts kDirector on the team itself.
        for (EngineerRecord& e : g_engineers)
            if (e.team == kDriveTeam) e.team = 0;
        reset_test_drive_choices();
        random_seed(5);
        g_overdue_mode = kOverdueBoxesUnseen;   // the refusals' boxes answer unseen
    }
    // Restores what the fields copied. Loaded tyres, the calendar and the test-drive choices are
    // cleared rather than restored. Cases that call SetUp again in a loop still restore from the
    // values taken at construction.
    void TearDown() override {
        for (int t = 1; t <= kTrackCount; ++t) g_tracks[t].race_week = week[t];
        g_game_state = game_state;
        g_current_team = team;
        g_turn_position = turn_position;
        g_turn_order[1] = turn_player;
        g_race_number = race;
        g_player_count = players;
        g_test_drive_track = drive_track;
        g_test_track = test_track;
        g_date = date;
        g_overdue_mode = overdue;
        g_engineers[kDirector] = director;
        g_car_slots[kDriveEntry1] = slots[0];
        g_car_slots[kDriveEntry2] = slots[1];
        g_test_run = 0;
        g_trip_pending = 0;
        clear_calendar();
        reset_test_drive_choices();
        std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
    }

    // Takes the first record from index 1 whose kind is 0 and mounts it on car 1, 2 or 3 through
    // kOnCar1 + car - 1, as the team's own part in full condition. The search has no bound, so it
    // depends on SetUp having cleared g_parts.
    static int32_t add_mounted(int32_t kind, int32_t car, int32_t life, int32_t driven) {
        int32_t i = 1;
        while (g_parts[i].kind != 0) ++i;
        PartRecord& p = g_parts[i];
        p.kind = kind;
        p.entry_kind = kEntryOwn;
        p.location = kOnCar1 + car - 1;
        p.condition = 100;
        p.condition_exact = 100.0f;
        p.life_distance = life;
        p.distance = driven;
        return i;
    }
};

// Tracks 1, 5 and 7 cost 500,000 a day. Any other track costs 200,000 if it shares the country of
// home track 6, and 300,000 if not. Track 6 itself therefore costs 200,000, the price the booking
// cases expect.
TEST_F(TestDrive, ADayCostsByTheDeparturesRule) {
    const int32_t home_country = g_tracks[6].country;
    for (int32_t t = 1; t <= kTrackCount; ++t) {
        const int32_t expected = t == 1 || t == 5 || t == 7 ? 500'000 : g_tracks[t].country == home_country ? 200'000 : 300'000;
        EXPECT_EQ(test_cost_per_day(t), expected) << t;
    }
}

// One character per track 1..17, with 'x' where is_realistic_ground accepts the track.
TEST_F(TestDrive, RealisticGroundsAreTheRacedTracksTheHomeTrackAndFourOthers) {
    std::string chosen;
    for (int32_t t = 1; t <= kTrackCount; ++t) chosen += is_realistic_ground(t) ? 'x' : '.';
    // Race 3 next: 2 raced (1 never), home 6, and 8, 9, 13.
    EXPECT_EQ(chosen, ".x...x.xx...x....");
    g_teams[kDriveTeam].home_test_track = 5;   // a home track of 1, 5 or 7 is never realistic
    // With race 1 next nothing has been raced, and home track 5 is excluded, so only tracks 6, 8,
    // 9 and 13 remain.
    g_race_number = 1;
    chosen.clear();
    for (int32_t t = 1; t <= kTrackCount; ++t) chosen += is_realistic_ground(t) ? 'x' : '.';
    EXPECT_EQ(chosen, ".....x.xx...x....");
}

// Each case puts race 3's week the given number of days after today. The maximum is three days
// fewer, but never below 1: 6 gives 3, 5 gives 2, 20 gives 17. Four days or fewer give 1 and drop
// the state to 0.
TEST_F(TestDrive, TheDaysEndThreeDaysBeforeTheRaceWeek) {
    struct Case {
        int32_t days_before, max_days, state;
    };
    for (const Case& c : {Case{6, 3, 1}, Case{5, 2, 1}, Case{4, 1, 0}, Case{0, 1, 0}, Case{-2, 1, 0}, Case{20, 17, 1}}) {
        // The state is set again for every case, because compute_test_max_days clears it when too
        // few days remain.
        g_test_drive_state = 1;
        GameDate d = g_date;
        add_hours_to_date(24 * c.days_before, d);
        g_tracks[g_race_number].race_week = d;
        compute_test_max_days();
        EXPECT_EQ(g_test_max_days, c.max_days) << c.days_before;
        EXPECT_EQ(g_test_drive_state, c.state) << c.days_before;
    }
}

// 450,000 pays for two days at 200,000, so three days are cut to 2 and two days stay at 2. With
// negative money the answer is still 1, the floor.
TEST_F(TestDrive, TheMoneyLimitsTheDays) {
    g_teams[kDriveTeam].money = 450'000;
    EXPECT_EQ(limit_test_days_by_money(3, 200'000), 2);
    EXPECT_EQ(limit_test_days_by_money(2, 200'000), 2);
    g_teams[kDriveTeam].money = -10;
    EXPECT_EQ(limit_test_days_by_money(3, 200'000), 1);
}

TEST_F(TestDrive, TheRacingTeamsBookingPostsTheTestDaysAndPays) {
    // Laps far enough apart that the fuel tells the two tracks apart.
    const int32_t laps[2] = {g_tracks[3].laps, g_tracks[6].laps};
    g_tracks[3].laps = 40;
    g_tracks[6].laps = 80;
    g_test_drive_track = 6;
    g_test_days = 3;
    g_test_cost_per_day = test_cost_per_day(6);
    // The racing team's crew goes, so no technical director is needed. book_test_drive returns 1
    // when the booking is made.
    g_test_drive.crew = kTestCrewTeam;
    ASSERT_EQ(book_test_drive(), 1);
    // Tomorrow 15:00 the training notice, the day after 9:00 the track opens.
    std::vector<std::pair<int32_t, int32_t>> events;
    // Walks the calendar in its sorted order until the first free slot, which is marked by
    // kFreeCalendarYear, and collects each event's kind and the hours until it is due.
    for (int32_t i = 0; i < kCalendarSlots; ++i) {
        const CalendarEvent& e = g_calendar[g_calendar_order[i]];
        if (e.due.year == kFreeCalendarYear) break;
        events.emplace_back(e.kind, count_hours_until(e.due));
        EXPECT_EQ(e.at_hour, 1);
        EXPECT_EQ(e.handle_now, 1);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair(13, 24 + 6));
    EXPECT_EQ(events[1], std::make_pair(11, 48));
    // Ledger entry 4 takes the days at the track's daily price: 3 × 200,000 at home track 6.
    EXPECT_EQ(g_ledger[4], 3 * 200'000);
    // The fuel goes by the next race's laps (race 3), not the test track's.
    EXPECT_GE(g_ledger[28], (2 * g_tracks[3].laps + 80) * 200);
    // With race 3 set to 40 laps, the fuel lies between (80+80)×200 = 32,000 and (80+120)×200 =
    // 40,000. Track 6's 80 laps would give at least 48,000, outside the range.
    EXPECT_LE(g_ledger[28], (2 * g_tracks[3].laps + 120) * 200);
    // Money falls by exactly the two ledger entries, so the booking makes no other charge.
    EXPECT_EQ(g_teams[kDriveTeam].money, 5'000'000 - g_ledger[4] - g_ledger[28]);
    EXPECT_EQ(g_test_run, 1);
    EXPECT_EQ(g_test_track, 6);
    EXPECT_EQ(g_test_drive_state, 0);
    EXPECT_EQ(g_trip_pending, 1);
    EXPECT_EQ(is_test_run_in_progress(), 0) << "the cars wait for the departure";
    EXPECT_EQ(g_teams[kDriveTeam].test_days_left, 2) << "one player: the days are not counted";
    g_tracks[3].laps = laps[0];
    g_tracks[6].laps = laps[1];
}

TEST_F(TestDrive, RefusedBookingsPayNothing) {
    struct Case {
        const char* what;
        void (*arrange)();
    };
    // 199,999 is one short of a day at 200,000. The director crew finds no engineer, because SetUp
    // detached them all. Two players asking for 3 days exceed the 2 days left.
    const Case cases[] = {
        {"money below a day", [] { g_teams[kDriveTeam].money = 199'999; }},
        {"no technical director", [] { g_test_drive.crew = kTestCrewDirector; }},
        {"too few days left with two players", [] { g_player_count = 2; g_test_days = 3; }},
    };
    for (const Case& c : cases) {
        // SetUp runs again so every case starts from the same world. Money is read after arrange,
        // so a case that changes it is checked against its own figure.
        SetUp();
        g_test_drive_track = 6;
        g_test_cost_per_day = test_cost_per_day(6);
        const int32_t money_before = g_teams[kDriveTeam].money;
        c.arrange();
        const int32_t money = g_teams[kDriveTeam].money;
        EXPECT_EQ(book_test_drive(), 0) << c.what;
        EXPECT_EQ(g_teams[kDriveTeam].money, money) << c.what;
        EXPECT_EQ(g_ledger[4], 0) << c.what;
        EXPECT_EQ(g_test_run, 0) << c.what;
        // The calendar's head is still a free slot, so nothing was posted.
        EXPECT_EQ(g_calendar[calendar_head()].due.year, kFreeCalendarYear) << c.what;
        (void)money_before;
    }
}

// Distances are in metres: a life of 2,000 km with 1,000 km driven. One wear adds 300 to 500 km.
// Condition is the share of life left, truncated: at 1,400 km that is 100 − 70 = 30.
TEST_F(TestDrive, ThePartsWearByWhatIsDrivenUpToTheirLife) {
    PartRecord p{};
    p.life_distance = 2'000'000;
    p.distance = 1'000'000;
    wear_part_on_test_drive(p);
    EXPECT_GE(p.distance, 1'300'000);
    EXPECT_LE(p.distance, 1'500'000);
    EXPECT_EQ(p.condition, static_cast<int32_t>(100.0f - 100.0f * p.distance / 2'000'000));
    p.distance = 1'800'000;   // within 200 km of its life: used up
    wear_part_on_test_drive(p);
    EXPECT_EQ(p.distance, 2'000'000);
    EXPECT_EQ(p.condition, 0);
    PartRecord lifeless{};
    lifeless.condition = 100;
    wear_part_on_test_drive(lifeless);   // no service life: nothing left, no division
    EXPECT_EQ(lifeless.condition, 0);
    EXPECT_EQ(lifeless.distance, 0);
}

TEST_F(TestDrive, TheTechnicalDirectorTakesTheCarsAway) {
    // Job 5 on team 9 gives the director crew the engineer it needs, which the refused case shows
    // is missing otherwise.
    g_engineers[kDirector].team = kDriveTeam;
    g_engineers[kDirector].job = 5;
    // Both cars get every kind but tyres, each with a 3,000 km life and 100 km already driven.
    for (int32_t car = 1; car <= 2; ++car)
        for (int32_t kind = 1; kind <= kPartKinds; ++kind)
            if (kind != kPartTyres) add_mounted(kind, car, 3'000'000, 100'000);
    g_car1_loaded[kDrivePlayer] = 1;
    g_car2_loaded[kDrivePlayer] = 1;
    g_spare_car_taken[kDrivePlayer] = 0;
    // Car 1 carries 9 sets on button 0 and car 2 carries 4 and 5 sets on buttons 5 and 6, plus one
    // rain set each.
    g_tyres_loaded[0] = 9;
    g_tyres_loaded[kCar1RainButton] = 1;
    g_tyres_loaded[5] = 4;
    g_tyres_loaded[6] = 5;
    g_tyres_loaded[kCar2RainButton] = 1;
    // Recomputed from the loaded counts, so the departure check finds the tyres fitted.
    g_tyres_fitted = tyres_are_fitted();
    g_test_drive_track = 6;
    g_test_days = 2;
    g_test_cost_per_day = test_cost_per_day(6);
    g_test_drive.crew = kTestCrewDirector;
    const int32_t store_before = g_tyre_stock[1] + g_tyre_stock[2];
    ASSERT_EQ(book_test_drive(), 1) << "a ready team departs";
    // The head event, kind 18, is due 72 hours after booking, for two test days.
    const CalendarEvent& back = g_calendar[calendar_head()];
    EXPECT_EQ(back.kind, 18);
    EXPECT_EQ(count_hours_until(back.due), 3 * 24);
    // Each mounted part, up to the first free record, has 100 km before plus 300 to 500 km: the
    // same range one wear_part_on_test_drive call gives.
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        EXPECT_GE(g_parts[i].distance, 400'000) << i;
        EXPECT_LE(g_parts[i].distance, 600'000) << i;
        EXPECT_LT(g_parts[i].condition, 100) << i;
    }
    // 3..5 sets each car, the rest back in the store; the rain sets too.
    const int32_t returned = g_tyre_stock[1] + g_tyre_stock[2] - store_before;
    // 18 slick sets of compounds 1 and 2 were loaded, and the cars keep 3 to 5 sets each, 6 to 10
    // in all, so 8 to 12 return. This sum counts compounds 1 and 2 only.
    EXPECT_GE(returned, 9 + 9 - 10);
    EXPECT_LE(returned, 9 + 9 - 6);
    EXPECT_EQ(count_loaded_tyre_sets(), 0);
    EXPECT_EQ(is_test_run_in_progress(), 1);
    EXPECT_EQ(g_ledger[4], 2 * 200'000);
}

} // namespace

namespace {

// The technical director's crew with nothing loaded by hand: when purchasing is
// delegated he loads the cars and tyres from the store at the booking and the
// team departs; when it is not, the booking is refused at the departure's
// check and costs nothing.
TEST_F(TestDrive, ADirectorsBookingIsLoadedByHimOnlyWhenPurchasingIsDelegated) {
    // Saved here and restored at the end, because SetUp and TearDown leave the leader settings,
    // car setups and tyre stock alone.
    const LeaderSettings settings = g_leader_settings;
    const CarSetup setups[2] = {g_car_setups[kDrivePlayer][1], g_car_setups[kDrivePlayer][2]};
    int32_t stock[kTyreCompounds + 1];
    std::copy(std::begin(g_tyre_stock), std::end(g_tyre_stock), stock);
    struct Case {
        int32_t delegated;
        int32_t booked;
        int32_t store_after_min, store_after_max;   // sets of compounds A and B back in the store
    };
    // Booked: 9 sets of A and of B loaded, at least one used on each car, the rest back.
    const Case cases[] = {{1, 1, 36 - 18, 36 - 2}, {0, 0, 36, 36}};
    for (const Case& c : cases) {
        SetUp();
        g_engineers[kDirector].team = kDriveTeam;
        g_engineers[kDirector].job = 5;
        // All three cars are assembled, the spare car included, and nothing is loaded by hand, so
        // any loading comes from the director.
        for (int32_t car = 1; car <= 3; ++car)
            for (int32_t kind = 1; kind <= kPartKinds; ++kind)
                if (kind != kPartTyres) add_mounted(kind, car, 3'000'000, 100'000);
        g_car1_loaded[kDrivePlayer] = g_car2_loaded[kDrivePlayer] = g_spare_car_taken[kDrivePlayer] = 0;
        // 18 sets of each compound, so compounds 3 to 5 hold 54, the total the rain check expects.
        for (int32_t k = 1; k <= kTyreCompounds; ++k) g_tyre_stock[k] = 18;
        // The cars race on compounds 1 and 2, the two the store check adds up.
        g_car_setups[kDrivePlayer][1].tyre_compound = 1;
        g_car_setups[kDrivePlayer][2].tyre_compound = 2;
        g_leader_settings.purchasing_delegated = c.delegated;
        g_test_drive_track = 6;
        g_test_days = 2;
        g_test_cost_per_day = test_cost_per_day(6);
        g_test_drive.crew = kTestCrewDirector;
        EXPECT_EQ(book_test_drive(), c.booked) << c.delegated;
        EXPECT_EQ(is_test_run_in_progress(), c.booked) << c.delegated;
        EXPECT_EQ(g_ledger[4], c.booked * 2 * 200'000) << c.delegated;
        EXPECT_GE(g_tyre_stock[1] + g_tyre_stock[2], c.store_after_min) << c.delegated;
        EXPECT_LE(g_tyre_stock[1] + g_tyre_stock[2], c.store_after_max) << c.delegated;
        EXPECT_EQ(g_tyre_stock[3] + g_tyre_stock[4] + g_tyre_stock[5], 54) << "the rain sets come back unused";
        EXPECT_EQ(count_loaded_tyre_sets(), 0) << c.delegated;
        // TearDown is called by hand because SetUp repeats in the loop. The framework calls it
        // once more after the case.
        TearDown();
    }
    g_leader_settings = settings;
    g_car_setups[kDrivePlayer][1] = setups[0];
    g_car_setups[kDrivePlayer][2] = setups[1];
    std::copy(std::begin(stock), std::end(stock), g_tyre_stock);
}

} // namespace

namespace {

namespace TDL = test_drive_layout;

// The test-drive screen run in the engine's frame cycle over a new game of
// team 9, race 1 ahead.
struct TestDriveScreen : InputScreen {
    // Builds a new world for team 9 with race 1 ahead, starts the engine with the development
    // screens and sends clicks to the site's commands. It also clears the hub callbacks, places
    // the player at the development site, and traces probes through trace_screen_probe.
    TestDriveScreen() {
        random_seed(23);
        start_new_world({9});
        start_editors_engine();
        install_development_screens();
        g_game_link.on_click = dispatch_site_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtDevelopmentSite;
        g_sub_screen_open = 0;
        plat::set_script_probe(trace_screen_probe);
    }
    // Stops the timer and the runners, and clears the calendar and the trip flags the screen may
    // have set, so the next case starts bare.
    ~TestDriveScreen() {
        stop_game_timer();
        reset_screen_runners();
        clear_calendar();
        g_test_run = 0;
        g_trip_pending = 0;
        g_game_state = 0;
    }
    // A script that fails to parse stops the run with the parser's message before the screen
    // opens.
    void run(const std::string& steps) {
        std::string error;
        // A press that closed the screen before (the booking's) is let go first.
        ASSERT_TRUE(plat::script_parse("up left\nwait_picture 0xD59E67\nwait 20\n" + steps, error)) << error;
        run_location_screen(HubScreen::test_drive, rsc::test_drive_picture, kSiteTestDriveScreen);
    }
    std::string trace() const { return platform.trace_text(); }
    // The help files the probes found, in order.
    std::vector<std::string> help_shown() const {
        std::vector<std::string> out;
        const std::string t = trace(), key = " probe screen ";
        for (size_t at = t.find(key); at != std::string::npos; at = t.find(key, at + 1))
            out.push_back(t.substr(at + key.size(), t.find(' ', at + key.size()) - at - key.size()));
        return out;
    }
};

// Clicks the zone's middle with integer halving, so a zone from x 100 to 201 is clicked at 150,
// then waits 10 frames.
std::string zone_click(const TDL::Zone& z) {
    return "click " + std::to_string((z.x1 + z.x2) / 2) + " " + std::to_string((z.y1 + z.y2) / 2) + "\nwait 10\n";
}
// Clicks the middle of the track's card, taken from its corner and the card's size.
std::string card_click(int32_t track) {
    return "click " + std::to_string(TDL::card_x(track) + TDL::kCardWidth / 2) + " " +
           std::to_string(TDL::card_y(track) + TDL::kCardHeight / 2) + "\nwait 10\n";
}

// Each view has its help page, taken again at every switch; a booked test
// keeps its track and its days: a later look at the RACE view and its next
// race's card, the realistic toggle and the screen's opening again change
// neither.
TEST(TestDriveScreenRun, EachViewHasItsHelpAndABookedTestKeepsItsTrackAndDays) {
    TestDriveScreen s;
    ASSERT_EQ(g_race_number, 1);
    g_test_drive.realistic = 1;
    const int32_t track = 8;   // a realistic ground away from home
    ASSERT_NE(g_teams[9].home_test_track, track);
    // A probe in each of the two views, then the card of track 8, and a run that books it: after
    // it the test run is on with track 8 and 3 days.
    s.run("probe\n" + zone_click(TDL::kZones[24]) + "probe\n" + zone_click(TDL::kZones[4]) + card_click(track) +
          zone_click(TDL::kZones[26]) + zone_click(TDL::kZones[26]) + zone_click(TDL::kZones[31]));
    ASSERT_EQ(g_test_run, 1) << s.trace();
    ASSERT_EQ(g_test_track, track);
    ASSERT_EQ(g_test_days, 3);
    // A second visit goes through the views again, picks track 1's card and leaves by zone 1. The
    // booking's track and days must survive it.
    s.run(zone_click(TDL::kZones[25]) + "probe\n" + card_click(1) + zone_click(TDL::kZones[32]) +
          zone_click(TDL::kZones[24]) + "probe\n" + zone_click(TDL::kZones[1]));
    EXPECT_EQ(g_test_track, track);
    EXPECT_EQ(g_test_drive_track, track);
    EXPECT_EQ(g_test_days, 3);
    // Two probes per run, four in all, alternate between the two help files, so each switch loads
    // its page again.
    EXPECT_EQ(s.help_shown(), (std::vector<std::string>{"M12B.HLP", "M12.HLP", "M12B.HLP", "M12.HLP"})) << s.trace();
}

// A booked test keeps who goes: a later press on the other choice of the
// TEST DRIVE view neither sends the cars away with the technical director
// (the ramp would then refuse the racing team's departure) nor brings back
// the cars he has away.
TEST(TestDriveScreenRun, ABookedTestKeepsWhoGoes) {
    // Each case pairs the crew already booked with the zone of the other crew choice.
    const struct {
        int32_t booked;
        int32_t other_zone;
    } cases[] = {{kTestCrewTeam, 3}, {kTestCrewDirector, 4}};
    for (const auto& c : cases) {
        TestDriveScreen s;
        g_test_drive.crew = c.booked;
        // The state is set as if after a booking: the test run is on, the choice state is 0 and
        // the trip is pending.
        g_test_run = 1;
        g_test_drive_state = 0;
        g_trip_pending = 1;
        s.run(zone_click(TDL::kZones[24]) + zone_click(TDL::kZones[c.other_zone]) + zone_click(TDL::kZones[1]));
        EXPECT_EQ(g_test_drive.crew, c.booked) << s.trace();
        // Only the director's crew has the cars away, so only that case still reports a test run
        // in progress.
        EXPECT_EQ(is_test_run_in_progress(), c.booked == kTestCrewDirector ? 1 : 0) << c.booked;
    }
}

} // namespace
