// Sponsors and suppliers without their screens: the advertising areas'
// tables and operations, the sponsor's answer, the signing of sponsor and
// supplier contracts with their payments, the recruiting campaigns and
// courting, the suppliers' terms and points promise.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "office/advert_areas.h"
#include "office/sponsor_contacts.h"
#include "office/sponsor_layout.h"
#include "office/sponsor_offer.h"
#include "office/supplier_contracts.h"
#include "test_support.h"
#include "world/contracts.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

namespace SP = sponsor_layout;

// A quick-start world of team 9 with nothing on the car but the engine
// supplier's three areas.
struct SponsorWorld {
    // Declared first so it is constructed before the constructor body builds the world and
    // destroyed only after the destructor body has run.
    HeadlessPlatform platform{true};
    SponsorWorld() {
        // The world is seeded before it is started, so sponsor moods, answers and supplier lists
        // come out the same on every run.
        random_seed(66);
        start_one_player_world(9);
        // The offer, rooms and supplier state are globals that outlive each fixture. They are
        // cleared both here and on teardown, so nothing a previous test left selected or courted
        // leaks in.
        reset_sponsor_offer();
        reset_sponsor_rooms();
        reset_supplier_contracts();
        g_courted_sponsor = 0;
    }
    // Besides clearing the sponsor state, the destructor puts the race back to 1 and reopens the
    // season. Tests that move the clock then leave the next test at the start of a running season.
    ~SponsorWorld() {
        reset_sponsor_offer();
        reset_sponsor_rooms();
        reset_supplier_contracts();
        g_race_number = 1;
        g_season_ended = 0;
    }
    TeamRecord& team() { return g_teams[g_current_team]; }
    // The first free sponsor (not a supplier, not a main sponsor) of the level.
    int32_t free_sponsor(int32_t level = 0) {
        for (int32_t i = 1; i <= kSponsorCount; ++i) {
            const SponsorRecord& s = g_sponsors[i];
            if (s.contract_state == 0 && s.kind != 0 && s.mood < 5 && get_supplier_slot(s.kind) == 0 &&
                s.kind != kSponsorKindMainSponsor && (level == 0 || s.level == level))
                return i;
        }
        return 0;
    }
    // Unlike free_sponsor, this ignores mood and supplier slots and only matches an uncontracted
    // record by kind and optional level. It returns 0 if there is none.
    int32_t free_of_kind(int32_t kind, int32_t level = 0) {
        for (int32_t i = 1; i <= kSponsorCount; ++i)
            if (g_sponsors[i].contract_state == 0 && g_sponsors[i].kind == kind && (level == 0 || g_sponsors[i].level == level))
                return i;
        return 0;
    }
};

TEST(AdvertAreas, TheFixedTablesAddUpAndEveryPickColourFindsItsArea) {
    int32_t per_class[6] = {}, points = 0;
    // For each of the 56 areas, the loop tallies its class, adds its class points and requires its
    // pick colour to map back to the same area.
    for (int32_t a = 1; a <= 56; ++a) {
        ++per_class[advert_area_class(a)];
        points += advert_class_points(advert_area_class(a));
        EXPECT_EQ(advert_area_of_colour(advert_pick_colour(a)), a) << a;
    }
    // The class counts 25+15+10+4+2 add up to 56, so every area falls into one of classes 1..5.
    EXPECT_EQ(per_class[1], 25);
    EXPECT_EQ(per_class[2], 15);
    EXPECT_EQ(per_class[3], 10);
    EXPECT_EQ(per_class[4], 4);
    EXPECT_EQ(per_class[5], 2);
    EXPECT_EQ(advert_area_class(7), 5);
    EXPECT_EQ(advert_area_class(8), 5);
    // Summed over all 56 areas, the class points make 1000.
    EXPECT_EQ(points, 1000);
    // Colours outside the four bands and colour 0 are no area.
    for (int32_t c : {0, 7, 31, 55, 79, 91, 111, 128, 255}) EXPECT_EQ(advert_area_of_colour(c), 0) << c;
    // Two fixed points of the colour table: area 7, which is class 5, and the last area.
    EXPECT_EQ(advert_pick_colour(7), 32);
    EXPECT_EQ(advert_pick_colour(56), 127);
}

TEST(AdvertAreas, EveryAreaSitsOnTheCarInItsClassSizeWithoutOverlap) {
    // Each covered cell (x, y) is inserted once. A false .second from insert means two areas share
    // a pixel.
    std::set<std::pair<int, int>> taken;
    for (int32_t a = 1; a <= 56; ++a) {
        const SP::Box b = SP::kAreaBoxes[a];
        const SP::Box size = SP::kClassLogo[advert_area_class(a)];
        ASSERT_EQ(b.w, size.w) << a;
        ASSERT_EQ(b.h, size.h) << a;
        bool on_panel = false;
        // Containment is inclusive on the left and top edges, and the far edge may touch the
        // panel's edge (x + w <= p.x + p.w).
        for (const SP::Box& p : SP::kPanels)
            on_panel |= b.x >= p.x && b.y >= p.y && b.x + b.w <= p.x + p.w && b.y + b.h <= p.y + p.h;
        EXPECT_TRUE(on_panel) << a;
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) EXPECT_TRUE(taken.insert({x, y}).second) << a << " at " << x << "," << y;
    }
}

TEST(AdvertAreas, ValuesFollowTheTeamStrengthAndDamagedEntriesCountAsFree) {
    SponsorWorld w;
    struct Case {
        int32_t strength, level;
    } cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 4}, {7, 5}, {9, 5}};
    // Strength maps to level in bands: 1 to 3 give level 1, 4 gives 2, 5 gives 3, 6 gives 4, and 7
    // and up give 5.
    for (const Case& c : cases) {
        w.team().strength = c.strength;
        EXPECT_EQ(advert_area_level(), c.level) << c.strength;
    }
    w.team().strength = 5;   // level 3
    // Clearing the whole table removes the engine supplier's three areas as well, so only the
    // entries set below count.
    std::memset(g_advertising_areas, 0, sizeof g_advertising_areas);
    const int32_t s = w.free_sponsor();
    g_advertising_areas[7][0] = s;   // class 5
    g_advertising_areas[7][1] = kAreaSelected;
    g_advertising_areas[5][0] = s;   // class 1
    g_advertising_areas[5][1] = kAreaSelected;
    g_advertising_areas[6][0] = 86;  // sponsor outside the table
    g_advertising_areas[6][1] = kAreaSelected;
    g_advertising_areas[9][0] = s;   // state outside 0..2
    g_advertising_areas[9][1] = 3;
    // Only areas 7 and 5 qualify: they are in the selected state and their sponsor is in the
    // table. At level 3 the class 5 area is worth 10,500,000 and the class 1 area 450,000. Area 6
    // (sponsor 86) and area 9 (state 3) add nothing.
    const AreaSum sum = sum_area_values(kAreaSelected);
    EXPECT_EQ(sum.value, 10'500'000 + 450'000);
    EXPECT_EQ(sum.count, 2);
    EXPECT_EQ(sum.points, 109);
    // An entry with a sponsor outside the table or a state outside 0..2 reads as free.
    EXPECT_EQ(advert_area_state(6), kAreaFree);
    EXPECT_EQ(advert_area_state(9), kAreaFree);
    // Counting by holder also skips area 9, since its state 3 is not the selected state.
    EXPECT_EQ(count_holder_areas(kAreaSelected, s).count, 2);
    // Freed areas keep no sponsor; a held area does not toggle.
    reassign_advert_areas(s, kAreaSelected, kAreaFree);
    EXPECT_EQ(g_advertising_areas[7][0], 0);
    EXPECT_EQ(g_advertising_areas[7][1], kAreaFree);
    g_advertising_areas[10][0] = s;
    g_advertising_areas[10][1] = kAreaHeld;
    // A held area belongs to its holder. Another sponsor's toggle returns kAreaHeld and leaves the
    // owner in place.
    EXPECT_EQ(toggle_advert_area(s + 1, 10), kAreaHeld);
    EXPECT_EQ(g_advertising_areas[10][0], s);
    // A free area toggles to selected for the sponsor, and a second toggle frees it again and
    // clears the sponsor.
    EXPECT_EQ(toggle_advert_area(s, 11), kAreaSelected);
    EXPECT_EQ(toggle_advert_area(s, 11), kAreaFree);
    EXPECT_EQ(g_advertising_areas[11][0], 0);
}

TEST(SponsorOffer, TheAnswerTableAndThresholds) {
    struct Case {
        int64_t value;
        int32_t threshold, period, answer;
    } cases[] = {
        {1'000'000, 1'000'000, 1, 3}, {1'200'000, 1'000'000, 1, 2}, {1'200'001, 1'000'000, 1, 1},
        {1'000'001, 1'000'000, 1, 2}, {900'000, 1'000'000, 1, 4},  {900'001, 1'000'000, 1, 3},
        {800'000, 1'000'000, 1, 5},   {800'001, 1'000'000, 1, 4},  {0, 1'000'000, 1, 5},
        {1'000'000, 1'000'000, 3, 4}, {1'200'000, 1'000'000, 3, 3}, {5'000'000, 1'000'000, 3, 2},
        {0, 1'000'000, 3, 5},         {1, 0, 1, 1},                 {0, 0, 1, 5},
    };
    // With period 1 and threshold t, the answer bands are: above 1.2t is 1, above t up to 1.2t is
    // 2, above 0.9t up to t is 3, above 0.8t up to 0.9t is 4, and 0.8t or less is 5. With period 3
    // the same values answer one step worse, and even 5,000,000 only reaches 2. With threshold 0,
    // any positive value is 1 and 0 is 5.
    for (const Case& c : cases)
        EXPECT_EQ(judge_sponsor_offer(c.value, c.threshold, c.period), c.answer) << c.value << " / " << c.threshold;
    // The threshold grows with the period: 70 % of the amount for period 1, 105 % for 3 and 115 %
    // for 4. Period 5 has no threshold (0).
    EXPECT_EQ(sponsor_offer_threshold(7'000'000, 1), 4'900'000);
    EXPECT_EQ(sponsor_offer_threshold(7'000'000, 3), 7'350'000);
    EXPECT_EQ(sponsor_offer_threshold(9'000'000, 4), 10'350'000);
    EXPECT_EQ(sponsor_offer_threshold(9'000'000, 5), 0);
    // Two fixed points of the offer amount table.
    EXPECT_EQ(sponsor_offer_amount(4, 1), 15'000'000);
    EXPECT_EQ(sponsor_offer_amount(1, 4), 2'000'000);
}

TEST(SponsorOffer, ASigningBooksTheFeeTheTermsAndTheFirstPayment) {
    struct Case {
        const char* what;
        int32_t race, season_ended, month, period;
        int32_t paid, paid_year_offset, seasons;
        int32_t test_track = 0;   // a test run on this track stands in the race number
    } cases[] = {
        {"before the first race", 1, 0, 3, 1, 15'000'000, 0, 1},
        {"before race 10: 8/17", 10, 0, 7, 2, 7'058'823, 0, 2},
        {"November adds a season", 17, 0, 11, 1, 882'352, 0, 2},
        {"after the season: next year's in full", 1, 1, 11, 1, 15'000'000, 1, 2},
        {"at a test run on track 10 before the first race", 1, 0, 3, 1, 15'000'000, 0, 1, 10},
    };
    for (const Case& c : cases) {
        SponsorWorld w;
        const int32_t s = w.free_sponsor();
        // State 2 marks the sponsor as courted, which is the state the offer screen expects.
        g_sponsors[s].contract_state = 2;
        g_courted_sponsor = s;
        g_race_number = c.race;
        // During a test run, g_race_number holds the test track and the season's race sits in
        // g_weekend_saved_race. That saved race is what decides the payment.
        if (c.test_track != 0) {
            g_test_run = 1;
            g_weekend_saved_race = c.race;
            g_race_number = c.test_track;
        }
        g_season_ended = c.season_ended;
        g_date.month = c.month;
        g_date.day = 1;
        open_sponsor_offer(s);
        // The terms and an accepted answer 2 are set directly, so the signing runs without any
        // negotiation rounds.
        g_offer.offer_amount = 15'000'000;
        g_offer.offer_difference = 0;
        g_offer.period = c.period;
        g_offer.answer = 2;
        g_offer.accepted = 1;
        const int32_t money = w.team().money;
        const int32_t ledger = g_ledger[24];
        select_offer_area(20);
        g_offer.accepted = 1;
        ASSERT_TRUE(accept_sponsor_offer()) << c.what;
        const SponsorRecord& r = g_sponsors[s];
        EXPECT_EQ(r.contract_state, 1) << c.what;
        // Money drops by the 6,000 fee (also booked to ledger entry 24) and rises by the first
        // payment. The payment is the share of races still to come: before race 10, 15,000,000 × 8
        // / 17 = 7,058,823 (cut down). In November at race 17 it is 1/17, or 882,352.
        EXPECT_EQ(w.team().money, money - 6'000 + c.paid) << c.what;
        EXPECT_EQ(g_ledger[24], ledger + 6'000) << c.what;
        EXPECT_EQ(r.paid_amount, c.paid) << c.what;
        EXPECT_EQ(r.paid_year, g_date.year + c.paid_year_offset) << c.what;
        EXPECT_EQ(r.mood, 2) << c.what;
        // The fax amount becomes -1 only when the contract runs more seasons than the offered
        // period. That happens in the November and after-season cases.
        EXPECT_EQ(r.fax_offer_amount, c.seasons > c.period ? -1 : 0) << c.what;
        // The end date is 31 December of the last season. For example, period 2 signed in year Y
        // ends on 31 December of Y + 1.
        const GameDate end = {0, 31, 12, g_date.year + c.seasons - 1, 0};
        EXPECT_EQ(r.days_left, count_days_until(end)) << c.what;
        // The months run to the end date's season.
        EXPECT_EQ(r.period_months, 12 - c.month + 12 * (c.seasons - 1)) << c.what;
        EXPECT_EQ(g_advertising_areas[20][0], s) << c.what;
        EXPECT_EQ(g_advertising_areas[20][1], kAreaHeld) << c.what;
        EXPECT_EQ(g_courted_sponsor, s) << "the courted index stays";
    }
}

TEST(SponsorOffer, ARenewalPaysTheYearOnceAndADeclinedOneLeavesTheAreasAsTheyWere) {
    SponsorWorld w;
    const int32_t s = w.free_sponsor();
    SponsorRecord& r = g_sponsors[s];
    r.contract_state = 1;
    r.annual_amount = 6'000'000;
    r.paid_amount = 6'000'000;
    r.paid_year = g_date.year;
    r.mood = 2;
    for (int32_t a : {12, 13}) {
        g_advertising_areas[a][0] = s;
        g_advertising_areas[a][1] = kAreaHeld;
    }
    // A copy of the whole table, taken before the visit, so every exit path can be compared byte
    // for byte.
    int32_t before[57][2];
    std::memcpy(before, g_advertising_areas, sizeof before);

    // Declined: every way out without signing puts the table back byte for byte.
    for (int way = 0; way < 2; ++way) {
        g_courted_sponsor = s;
        g_offer.renewal = 1;
        open_sponsor_offer(s);
        // A renewal opens at the two-season minimum and at the sponsor's current annual amount.
        EXPECT_EQ(g_offer.period, 2);
        EXPECT_EQ(g_offer.offer_amount, 6'000'000);
        EXPECT_EQ(advert_area_state(12), kAreaSelected) << "the sponsor's areas are the starting selection";
        EXPECT_FALSE(step_offer_period(-1)) << "a renewal runs two seasons at least";
        // Area 12 is deselected and area 30 added, and a round is negotiated. Even so, both exits
        // must restore the snapshot.
        select_offer_area(12);
        select_offer_area(30);
        negotiate_sponsor_offer();
        if (way == 0) leave_sponsor_offer();
        else close_sponsor_offer();   // the turn ended under the screen
        EXPECT_EQ(std::memcmp(before, g_advertising_areas, sizeof before), 0) << way;
        EXPECT_EQ(g_offer.renewal, 0) << way;
        EXPECT_EQ(r.contract_state, 1) << way;
    }

    // Two renewals in one year: the first pays nothing more, the year is paid.
    for (int time = 0; time < 2; ++time) {
        g_courted_sponsor = s;
        g_offer.renewal = 1;
        open_sponsor_offer(s);
        g_offer.answer = 1;
        g_offer.accepted = 1;
        const int32_t money = w.team().money;
        ASSERT_TRUE(accept_sponsor_offer());
        EXPECT_EQ(w.team().money, money - 6'000) << time;
        EXPECT_EQ(r.paid_amount, 6'000'000) << time;
        // The sponsor's own areas, preselected on opening, become held again on signing.
        EXPECT_EQ(advert_area_state(13), kAreaHeld) << time;
    }
}

TEST(SponsorOffer, LeavingAfterARoundBreaksOffAndMoodFiveAlwaysRefuses) {
    SponsorWorld w;
    const int32_t s = w.free_sponsor();
    SponsorRecord& r = g_sponsors[s];
    // Courting moves the sponsor to state 2 and makes it the courted one, which opening the offer
    // requires.
    ASSERT_EQ(court_sponsor(s), Courting::courted);
    open_sponsor_offer(s);
    select_offer_area(7);
    leave_sponsor_offer();
    // Leaving before any round keeps the courting intact but still frees the selected area.
    EXPECT_EQ(r.contract_state, 2) << "no round: the sponsor stays courted";
    EXPECT_EQ(advert_area_state(7), kAreaFree);

    open_sponsor_offer(s);
    select_offer_area(7);
    // Each of the first five rounds returns a nonzero answer. The sixth returns 0 because a visit
    // allows only five rounds.
    for (int i = 0; i < 5; ++i) EXPECT_NE(negotiate_sponsor_offer(), 0);
    EXPECT_EQ(negotiate_sponsor_offer(), 0) << "five rounds a visit";
    leave_sponsor_offer();
    // Leaving after a round breaks off: the contract state goes back to 0, mood becomes 5, fax is
    // -1, nobody is courted and the area is freed.
    EXPECT_EQ(r.contract_state, 0);
    EXPECT_EQ(r.broke_off, 1);
    EXPECT_EQ(r.mood, 5);
    EXPECT_EQ(r.fax_offer_amount, -1);
    EXPECT_EQ(g_courted_sponsor, 0);
    EXPECT_EQ(advert_area_state(7), kAreaFree);

    // A courted sponsor whose mood fell to 5 answers 5 whatever is offered.
    const int32_t t = w.free_sponsor();
    ASSERT_EQ(court_sponsor(t), Courting::courted);
    g_sponsors[t].mood = 5;
    open_sponsor_offer(t);
    // Even all 56 areas selected cannot move a mood-5 sponsor.
    for (int32_t a = 1; a <= 56; ++a) select_offer_area(a);
    EXPECT_EQ(negotiate_sponsor_offer(), 5);
    EXPECT_EQ(g_offer.accepted, 0);
}

TEST(SponsorContacts, StakesBookDaysCampaignsStartOnLeavingAndCourtingFollowsTheRules) {
    SponsorWorld w;
    const int32_t s = w.free_sponsor();
    struct Case {
        int32_t stake, days;
    } cases[] = {{0, 0}, {1, 4}, {41, 182}, {82, 365}, {200, 365}};
    // The days cases fit stake × 365 / 82, cut down and capped at 365. A stake of 1 gives 4 days,
    // 41 gives 182, and 82 or more gives 365. Stake 0 books nothing.
    for (const Case& c : cases) {
        set_campaign_stake(s, c.stake);
        EXPECT_EQ(g_sponsors[s].contract_days, c.days) << c.stake;
        EXPECT_EQ(g_sponsors[s].days_left, c.days) << c.stake;
    }
    // Booked campaigns only start here. The running campaign takes the last booked length, 365
    // days.
    start_booked_campaigns();
    EXPECT_EQ(g_sponsors[s].recruiting, 1);
    EXPECT_EQ(g_sponsors[s].recruiting_days_total, 365);
    EXPECT_FALSE(set_campaign_stake(s, 10)) << "a running campaign keeps its stake";
    // Cancelling stops recruiting but keeps the money already spent.
    g_sponsors[s].recruiting_spent = 3'000;
    EXPECT_TRUE(cancel_campaign(s));
    EXPECT_EQ(g_sponsors[s].recruiting, 0);
    EXPECT_EQ(g_sponsors[s].recruiting_spent, 3'000);
    EXPECT_FALSE(cancel_campaign(s)) << "nothing booked";

    // Courting: mood 5 silently, a second main sponsor refused while the first holds an area.
    g_sponsors[s].mood = 5;
    EXPECT_EQ(court_sponsor(s), Courting::refused_mood);
    g_sponsors[s].mood = 2;
    // Finds the first two main sponsors. The test needs at least two.
    int32_t mains[2] = {}, n = 0;
    for (int32_t i = 1; i <= kSponsorCount && n < 2; ++i)
        if (g_sponsors[i].kind == kSponsorKindMainSponsor) mains[n++] = i;
    ASSERT_EQ(n, 2);
    // The first main sponsor is signed but holds no area yet, so it does not block courting the
    // second.
    g_sponsors[mains[0]].contract_state = 1;
    g_sponsors[mains[1]].mood = 2;
    EXPECT_EQ(court_sponsor(mains[1]), Courting::courted) << "a main sponsor holding no area is no hindrance";
    g_advertising_areas[40][0] = mains[0];
    g_advertising_areas[40][1] = kAreaHeld;
    int32_t holder = 0;
    // The second main sponsor is put back to uncourted so it can be courted again against the
    // first, which now holds area 40. The optional out parameter reports the holder that blocks
    // it.
    g_sponsors[mains[1]].contract_state = 0;
    g_sponsors[mains[1]].mood = 2;
    EXPECT_EQ(court_sponsor(mains[1], &holder), Courting::main_sponsor_taken);
    EXPECT_EQ(holder, mains[0]);
    // Courting another returns the first to the list.
    ASSERT_EQ(court_sponsor(s), Courting::courted);
    const int32_t other = w.free_sponsor();
    ASSERT_EQ(court_sponsor(other), Courting::courted);
    EXPECT_EQ(g_sponsors[s].contract_state, 0);
    EXPECT_EQ(g_courted_sponsor, other);
    EXPECT_EQ(way_to_sponsor_offer(), OfferWay::open);
    // The sponsor offer is only reachable with an engine contract in slot 1. The slot is emptied
    // to check this and then restored for the fixture.
    const int32_t engine = w.team().contract_slots[1];
    w.team().contract_slots[1] = 0;
    EXPECT_EQ(way_to_sponsor_offer(), OfferWay::no_engine_contract);
    w.team().contract_slots[1] = engine;
}

TEST(SupplierTerms, TermsFollowKindLevelAndTheAnswerShown) {
    struct Case {
        int32_t level, kind, answer;
        int32_t valid, budget, percent, offer, technology;
    } cases[] = {
        {2, 1, 1, 1, 3'000'000, 100, 3'000'000, 3},   // 20 x 150,000
        {2, 1, 2, 1, 3'000'000, 50, 1'500'000, 2},
        {2, 1, 3, 1, -1, 20, 600'000, 1},
        {2, 1, 4, 1, -1, 0, 0, 0},
        {3, 2, 1, 1, 1'000'000, 100, 1'000'000, 3},
        {3, 2, 2, 1, 1'000'000, 50, 500'000, 2},
        {3, 2, 3, 1, -1, 20, 200'000, 1},
        {4, 3, 1, 1, 5'000'000, 100, 5'000'000, 3},
        {4, 3, 2, 1, 2'500'000, 100, 2'500'000, 2},
        {4, 3, 3, 1, -1, 20, 0, 1},
        {1, 4, 2, 1, 500'000, 100, 500'000, 2},
        {5, 4, 4, 1, -1, 0, 0, 0},
        {3, 1, 5, 0, 0, 0, 0, 0},   // answer 5 offers nothing
        {0, 2, 1, 0, 0, 0, 0, 0},   // a level outside 1..5
        {6, 3, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Terms depend on level, kind and the answer shown. For kind 1 at level 2 the budget is
        // 3,000,000: answer 1 covers 100 %, answer 2 covers 50 % (1,500,000), answer 3 gives no
        // budget (-1) and a 20 % discount (600,000), and answer 4 gives nothing. Answer 5 and
        // levels outside 1..5 are invalid.
        const SupplierTerms t = compute_supplier_terms(c.level, c.kind, c.answer);
        const std::string what = std::to_string(c.level) + "/" + std::to_string(c.kind) + "/" + std::to_string(c.answer);
        EXPECT_EQ(t.valid, c.valid) << what;
        EXPECT_EQ(t.cover_budget, c.budget) << what;
        EXPECT_EQ(t.cover_percent, c.percent) << what;
        EXPECT_EQ(t.offer_amount, c.offer) << what;
        // Technology is only compared for valid terms.
        if (c.valid) {
            EXPECT_EQ(t.technology, c.technology) << what;
        }
    }
}

TEST(SupplierTerms, ThePointsPromiseGradesAgainstTheLevel) {
    SponsorWorld w;
    const int32_t s = w.free_of_kind(kSponsorKindTyres);
    ASSERT_NE(s, 0);
    SponsorRecord& r = g_sponsors[s];
    r.level = 3;
    r.base_mood = 4;
    r.mood = 4;
    r.notice = 0;
    struct Case {
        int32_t races, points, bonus;
    } cases[] = {{1, 11, 2}, {2, 22, 2}, {1, 7, 2}, {1, 3, 1}, {3, 6, 0}, {2, 21, 2}, {1, 10, 2}, {1, 6, 1}};
    // At level 3 the bonus follows points per race: 7 or more per race gives 2, 3 to 6 gives 1,
    // and 2 gives 0. For example, 21 points over 2 races is 10.5 per race, giving 2. The grade is
    // the mood 4 minus the bonus.
    for (const Case& c : cases) {
        PointsPromise p = open_points_promise(r.level);
        p.races = c.races;
        p.points = c.points;
        EXPECT_EQ(points_promise_bonus(p, r.level), c.bonus) << c.races << "/" << c.points;
        EXPECT_EQ(grade_points_promise(s, p), 4 - c.bonus) << c.races << "/" << c.points;
    }
    // A supplier that offered by letter keeps its answer.
    r.notice = 8;
    // With notice 8 set, even 16 points in one race leaves the grade at the mood, 4.
    PointsPromise best = open_points_promise(r.level);
    best.points = 16;
    EXPECT_EQ(grade_points_promise(s, best), 4);
    // Promise bounds: races end by race 17, points within races x f .. x 16.
    g_race_number = 15;
    // The promise starts at 1 race and 2 points.
    PointsPromise p = open_points_promise(r.level);
    EXPECT_EQ(p.points, 2);
    EXPECT_TRUE(step_promised_races(p, 1));
    EXPECT_TRUE(step_promised_races(p, 1));
    EXPECT_FALSE(step_promised_races(p, 1)) << "races 15, 16, 17";
    // Raising the races to 3 (races 15, 16 and 17) lifts the minimum to 3 × 2 = 6 points. Race 18
    // is refused.
    EXPECT_EQ(p.points, 6);
    for (int i = 0; i < 60; ++i) step_promised_points(p, 1);
    // Points stop at 3 × 16 = 48. Dropping to 2 races cuts them to 2 × 16 = 32.
    EXPECT_EQ(p.points, 48);
    EXPECT_TRUE(step_promised_races(p, -1));
    EXPECT_EQ(p.points, 32);
    // During a test run on track 3 the season is still at race 15.
    g_test_run = 1;
    g_weekend_saved_race = 15;
    g_race_number = 3;
    // The promise counts from the saved race 15, not from test track 3, so it again stops at race
    // 17.
    PointsPromise at_test = open_points_promise(r.level);
    EXPECT_TRUE(step_promised_races(at_test, 1));
    EXPECT_TRUE(step_promised_races(at_test, 1));
    EXPECT_FALSE(step_promised_races(at_test, 1)) << "races 15, 16, 17";
    // The test-run globals are cleared here, since the fixture destructor does not reset them.
    g_test_run = 0;
    g_weekend_saved_race = 0;
}

TEST(SupplierContracts, MaterialsSignAtOnceAndEngineContractsChangeTheEngine) {
    SponsorWorld w;
    build_supplier_list(4);
    ASSERT_GT(g_supplier.count, 0);
    ASSERT_EQ(g_supplier.existing, 0);
    // Skips suppliers whose answer is 5 (nothing offered), stopping at the last row, and
    // recomputes the answer at each position.
    while (g_supplier.answer >= 5 && g_supplier.position + 1 < g_supplier.count) {
        ++g_supplier.position;
        g_supplier.answer = compute_supplier_answer();
    }
    const int32_t m = shown_supplier();
    const int32_t money = w.team().money;
    const int32_t ledger = g_ledger[24];
    ASSERT_TRUE(select_shown_supplier());
    EXPECT_EQ(g_supplier.offer_accepted, 1) << "materials need no negotiation";
    // Signing a materials supplier fills team slot 4, puts the record in state 4, and charges the
    // same 6,000 fee to ledger entry 24.
    ASSERT_TRUE(sign_supplier_contract());
    EXPECT_EQ(w.team().contract_slots[4], m);
    EXPECT_EQ(g_sponsors[m].contract_state, 4);
    EXPECT_EQ(g_sponsors[m].team_slot, 4);
    EXPECT_EQ(w.team().money, money - 6'000);
    EXPECT_EQ(g_ledger[24], ledger + 6'000);
    EXPECT_EQ(g_supplier.existing, 1);
    // A supplier contract can only be ended after the season.
    EXPECT_FALSE(end_supplier_contract()) << "only after the season";

    // The engine contract ends after the last race; record 29 signed gives engine 4.
    build_supplier_list(1);
    ASSERT_EQ(g_supplier.existing, 1);
    g_season_ended = 1;
    ASSERT_TRUE(end_supplier_contract());
    EXPECT_EQ(w.team().contract_slots[1], 0);
    build_supplier_list(1);
    // Record 29 must be somewhere in the engine list. Its row index becomes the shown position.
    int32_t at = -1;
    for (int32_t i = 0; i < g_supplier.count; ++i)
        if (g_supplier.rows[i] == 29) at = i;
    ASSERT_GE(at, 0);
    g_supplier.position = at;
    g_sponsors[29].mood = 2;
    g_supplier.answer = compute_supplier_answer();
    ASSERT_TRUE(select_shown_supplier());
    // Engine parts on the market are counted before signing, so the signing can be shown to add
    // exactly one.
    int32_t market_engines = 0;
    for (int32_t i = 1; i < kPartSlots; ++i)
        market_engines += g_parts[i].kind == kPartEngine && g_parts[i].entry_kind == kEntryMarket;
    EXPECT_FALSE(sign_supplier_contract()) << "an engine supplier is negotiated first";
    g_supplier.offer_accepted = 1;
    ASSERT_TRUE(sign_supplier_contract());
    EXPECT_EQ(w.team().engine, 4);
    EXPECT_EQ(w.team().engine_variant, 2);
    int32_t after = 0;
    for (int32_t i = 1; i < kPartSlots; ++i) after += g_parts[i].kind == kPartEngine && g_parts[i].entry_kind == kEntryMarket;
    EXPECT_EQ(after, market_engines + 1);
    const EngineRecord& e = g_engines[4];
    // The team's engine test settings land within 4 of the new engine's optimum speed and load.
    EXPECT_LE(std::abs(w.team().engine_test_speed - e.optimum_speed), 4);
    EXPECT_LE(std::abs(w.team().engine_test_load - e.optimum_load), 4);
    EXPECT_EQ(g_sponsors[29].cover_percent, 50);
    // The season has ended: the contract runs into next year.
    EXPECT_EQ(g_sponsors[29].days_left, count_days_until({0, 31, 12, g_date.year + 1, 0}));
}

// The desk shows answer 4 (nothing covered); the talks on the car answer 1.
// Signed, the contract's mood and its terms are both the desk's answer, and
// the running contract describes the terms it holds (it promised the full
// amount while covering nothing).
TEST(SupplierContracts, TheRunningContractIsDescribedByTheTermsItWasSignedWith) {
    SponsorWorld w;
    const int32_t s = w.free_of_kind(kSponsorKindTyres);
    ASSERT_NE(s, 0);
    // The tyre slot is emptied so the list has no existing contract and the talks start from
    // scratch.
    w.team().contract_slots[2] = 0;
    g_sponsors[s].mood = g_sponsors[s].base_mood = 4;
    build_supplier_list(2);
    while (shown_supplier() != s && g_supplier.position + 1 < g_supplier.count) ++g_supplier.position;
    g_supplier.answer = compute_supplier_answer();
    ASSERT_EQ(g_supplier.answer, 4);
    ASSERT_TRUE(select_shown_supplier());
    g_courted_sponsor = s;
    // The talks open with the desk's answer 4. One area is enough for the round to answer 1.
    open_supplier_offer(s, g_supplier.answer);
    select_offer_area(30);
    ASSERT_EQ(negotiate_sponsor_offer(), 1);
    ASSERT_TRUE(accept_supplier_offer());
    g_supplier.answer = compute_supplier_answer();
    ASSERT_TRUE(sign_supplier_contract());
    const SponsorRecord& r = g_sponsors[s];
    // The contract keeps the desk answer, 4, not the talks' answer 1. The cover held is the
    // answer-4 terms.
    EXPECT_EQ(r.mood_at_signing, 4);
    const SupplierTerms held = compute_supplier_terms(r.level, 2, r.mood_at_signing);
    EXPECT_EQ(r.cover_percent, held.cover_percent);
    EXPECT_EQ(r.cover_budget, held.cover_budget);
    build_supplier_list(2);
    ASSERT_EQ(g_supplier.existing, 1);
    // The running contract is described by its answer-4 terms: a single line saying the supplier
    // covers the costs.
    EXPECT_EQ(describe_supplier(s, 2, g_supplier.answer).back(), std::string(r.name) + " will cover these costs.");
}

TEST(SupplierOffers, LeavingAfterARoundBreaksOffAndWithoutOneKeepsTheSelection) {
    SponsorWorld w;
    const int32_t s = w.free_of_kind(kSponsorKindTyres);
    ASSERT_NE(s, 0);
    build_supplier_list(2);
    g_sponsors[s].mood = 3;
    g_supplier.selected = s;
    g_supplier.answer = 3;
    g_courted_sponsor = s;
    open_supplier_offer(s, 3);
    EXPECT_EQ(g_offer.offer_amount, 200'000);
    // 210,000 is 105 % of the 200,000 offer.
    EXPECT_EQ(g_offer.threshold, 210'000);
    select_offer_area(30);
    leave_supplier_offer();
    // Leaving without a round keeps area 30 selected, and reopening shows it again.
    EXPECT_EQ(advert_area_state(30), kAreaSelected) << "no round: the selection stays";
    open_supplier_offer(s, 3);
    EXPECT_EQ(advert_area_state(30), kAreaSelected) << "and comes back on the next visit";
    EXPECT_EQ(negotiate_sponsor_offer(), 1);
    ASSERT_TRUE(accept_supplier_offer());
    EXPECT_EQ(g_supplier.offer_accepted, 1);
    // One round followed by leaving breaks off. The mood drops to 5, area 30 is freed, and both
    // the courted sponsor and the selected supplier are cleared.
    open_supplier_offer(s, 3);
    negotiate_sponsor_offer();
    leave_supplier_offer();
    EXPECT_EQ(g_sponsors[s].broke_off, 1);
    EXPECT_EQ(g_sponsors[s].mood, 5);
    EXPECT_EQ(advert_area_state(30), kAreaFree);
    EXPECT_EQ(g_courted_sponsor, 0);
    EXPECT_EQ(g_supplier.selected, 0);
    // An offer of 0 has threshold 0: any area answers 1, none 5.
    open_supplier_offer(s, 4);
    EXPECT_EQ(g_offer.threshold, 0);
    // Area 30 was freed, so nothing is offered against threshold 0, and a value of 0 answers 5.
    EXPECT_EQ(negotiate_sponsor_offer(), 5);
}

} // namespace

namespace {

TEST(SupplierTerms, TheSelfDescriptionFollowsTheTermsOfTheAnswerShown) {
    SponsorWorld w;
    const int32_t engines = w.free_of_kind(kSponsorKindEngines);
    const int32_t tyres = w.free_of_kind(kSponsorKindTyres);
    ASSERT_NE(engines, 0);
    ASSERT_NE(tyres, 0);
    g_sponsors[engines].level = 2;
    g_sponsors[tyres].level = 3;
    const std::string e(g_sponsors[engines].name), t(g_sponsors[tyres].name);
    struct Case {
        int32_t supplier, kind, answer;
        std::vector<std::string> tail;   // the last lines
    } cases[] = {
        {engines, 1, 1, {"$ 3.0 million, " + e + " will cover", "themselves to cover the full amount of sponsoring money."}},
        {engines, 1, 3, {"$ 3.0 million, " + e + " will cover", "of these costs. " + e + " is giving a discount of 20 %."}},
        {tyres, 2, 2, {"For up to 1.0 mio, " + t + " have committed", "themselves to cover half the amount of sponsoring money."}},
        {tyres, 2, 4, {t + " will cover these costs."}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = describe_supplier(c.supplier, c.kind, c.answer);
        // Every description has at least three lines before the checked tail.
        ASSERT_GE(lines.size(), c.tail.size() + 3);
        // The tail is compared by copying the last lines. The size is cast so the iterator
        // arithmetic uses a signed offset.
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.tail.size()), lines.end()), c.tail)
            << c.kind << "/" << c.answer;
    }
    // The first line is the contract heading for the kind.
    EXPECT_EQ(describe_supplier(engines, 1, 1)[0], "Engine supply contract");
    // With no supplier (0), a materials description is just the heading and an empty line.
    EXPECT_EQ(describe_supplier(0, 4, 1), (std::vector<std::string>{"Material supply contract", ""}));
    // Answer 5 gives only two lines, because it offers nothing to describe.
    EXPECT_EQ(describe_supplier(tyres, 2, 5).size(), 2u) << "answer 5 offers nothing";
}

} // namespace
