// Booking an accepted negotiation: the seat a driver takes, now or next
// season, never over a promised next-season entry, and a pay driver's
// money only when he starts at once.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/utilities.h"
#include "engine/game_link.h"
#include "office/negotiation_booking.h"
#include "office/negotiation_conclusion.h"
#include "office/negotiation_model.h"
#include "world/ledger.h"
#include "world/people.h"
#include "world/players.h"
#include "world/season_end.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kBookTeam = 6;
constexpr int32_t kSigned = 20;  // the driver being signed
constexpr int32_t kHolder = 21;  // drivers already with the team
// The driver holding the next-season entries promised to the team in the no-vacancy case.
constexpr int32_t kPromised = 22;

// Copies of every global table the cases overwrite, restored in TearDown.
struct SavedWorld {
    TeamRecord teams[kTeamCount + 1];
    DriverRecord drivers[kDriverCount + 1];
    EngineerRecord engineers[kEngineerCount + 1];
    int32_t ledger[kLedgerEntries];
    TeamStatBlock stats;
    int32_t current_team;
};

struct NegotiationBooking : ::testing::Test {
    std::unique_ptr<SavedWorld> saved = std::make_unique<SavedWorld>();
    // The world is saved before anything changes. Cases that call TearDown then SetUp mid-test
    // restore the world and save it again, so each scenario starts from the same state.
    void SetUp() override {
        std::memcpy(saved->teams, g_teams, sizeof g_teams);
        std::memcpy(saved->drivers, g_drivers, sizeof g_drivers);
        std::memcpy(saved->engineers, g_engineers, sizeof g_engineers);
        std::memcpy(saved->ledger, g_ledger, sizeof g_ledger);
        saved->stats = g_team_stats;
        saved->current_team = g_current_team;
        reset_negotiation_model();
        reset_negotiation_booking();
        g_current_team = kBookTeam;
        g_teams[kBookTeam] = TeamRecord{};
        g_teams[kBookTeam].race_entries[0] = g_teams[kBookTeam].race_entries[1] = -1;
        // 1,000 is the starting cash the pay driver case adds to.
        g_teams[kBookTeam].money = 1'000;
        g_team_stats.teams[kBookTeam] = TeamStatEntry{};
        // Whatever world an earlier case left: nobody works for the team.
        for (int32_t e = 1; e <= kEngineerCount; ++e)
            if (g_engineers[e].team == kBookTeam || g_engineers[e].pending_team == kBookTeam) g_engineers[e] = EngineerRecord{};
        for (int32_t d = 1; d <= kDriverCount; ++d)
            if (g_drivers[d].team == kBookTeam || g_drivers[d].pending_team == kBookTeam) g_drivers[d].team = g_drivers[d].pending_team = 0;
        // The drivers the cases use get a blank record, no race entry and a known short name,
        // which the history name check compares against.
        for (int32_t d : {kSigned, kHolder, kHolder + 10, kPromised}) {
            g_drivers[d] = DriverRecord{};
            g_drivers[d].race_entry = -1;
            std::strcpy(g_drivers[d].short_name, "NEWMAN");
        }
        g_ledger[1] = 0;
        // Kind 1 books a driver; the engineer case switches it to 0. The two agreed years become
        // the 24 pending months checked for next-season bookings.
        g_negotiation_kind = 1;
        g_negotiation_person = kSigned;
        g_negotiation.salary = 900'000;
        g_negotiation.bonus_per_point = 5'000;
        g_negotiation.bonus_per_title = 70'000;
        g_negotiation.years = 2;
        g_negotiation.demand = 950'000;
    }
    void TearDown() override {
        std::memcpy(g_teams, saved->teams, sizeof g_teams);
        std::memcpy(g_drivers, saved->drivers, sizeof g_drivers);
        std::memcpy(g_engineers, saved->engineers, sizeof g_engineers);
        std::memcpy(g_ledger, saved->ledger, sizeof g_ledger);
        g_team_stats = saved->stats;
        g_current_team = saved->current_team;
        reset_negotiation_model();
        reset_negotiation_booking();
    }
    // Slot numbers start at 1 and are stored at slot - 1.
    static void seat_holder(int32_t slot, int32_t driver, int32_t months) {
        g_teams[kBookTeam].driver_slots[slot - 1] = driver;
        g_drivers[driver].team = kBookTeam;
        g_drivers[driver].contract_months = months;
    }
};

TEST_F(NegotiationBooking, AFreeDriverTakesAnEmptyRaceSeatAtOnce) {
    g_negotiation.seat = 1;
    g_drivers[kSigned].start_number = 77;
    ASSERT_EQ(book_driver_deal(), Booking::now);
    const DriverRecord& r = g_drivers[kSigned];
    EXPECT_EQ(g_teams[kBookTeam].driver_slots[0], kSigned);
    EXPECT_EQ(r.team, kBookTeam);
    EXPECT_EQ(r.pending_team, 0);
    // A contract that starts now runs count_months_to_season_end(2) + 1 months for the two agreed
    // years.
    EXPECT_EQ(r.contract_months, count_months_to_season_end(2) + 1);
    EXPECT_EQ(r.salary, 900'000);
    EXPECT_EQ(r.point_bonus, 5'000);
    EXPECT_EQ(r.title_bonus, 70'000);
    EXPECT_EQ(r.last_agreed_demand, 950'000);
    EXPECT_EQ(g_teams[kBookTeam].pending_drivers[0], 0);
    // Start numbers were dealt again and the season keeps his.
    const int32_t dealt = r.start_number;
    // Dealing the numbers again leaves his unchanged, which shows that the booking has already
    // dealt them.
    assign_start_numbers();
    EXPECT_EQ(r.start_number, dealt);
    EXPECT_EQ(r.season_start_number, dealt);
    // A race seat driver's short name goes into the season history.
    EXPECT_STREQ(g_team_stats.teams[kBookTeam].driver_names[0], "NEWMAN");
}

TEST_F(NegotiationBooking, TestSeatsAreCountedAndTakenSlotsKeepTheirDrivers) {
    g_negotiation.seat = 3;
    // Slots 3 and 4 taken, 5 free: he starts now in slot 5.
    seat_holder(3, kHolder, 10);
    seat_holder(4, kHolder + 10, 10);
    ASSERT_EQ(book_driver_deal(), Booking::now);
    EXPECT_EQ(g_teams[kBookTeam].driver_slots[4], kSigned);
    EXPECT_STREQ(g_team_stats.teams[kBookTeam].driver_names[0], "");  // test drivers stay out of the history
    TearDown();
    SetUp();
    // Slot 3 free and 4 taken: the count gives 4, so the contract is for
    // next season, in next season's entry 3; slot 4 keeps its driver.
    g_negotiation.seat = 3;
    seat_holder(4, kHolder, 10);
    ASSERT_EQ(book_driver_deal(), Booking::next_season);
    const TeamRecord& t = g_teams[kBookTeam];
    EXPECT_EQ(t.driver_slots[3], kHolder);
    EXPECT_EQ(t.driver_slots[2], 0);
    EXPECT_EQ(t.pending_drivers[2], kSigned);
    // 24 pending months: the two agreed years of 12.
    EXPECT_EQ(t.pending_driver_months[2], 24);
    EXPECT_EQ(g_drivers[kSigned].pending_team, kBookTeam);
    EXPECT_EQ(g_drivers[kSigned].team, 0);
    EXPECT_EQ(g_drivers[kSigned].pending_salary, 900'000);
}

TEST_F(NegotiationBooking, APromisedNextSeasonEntryIsNeverOverwritten) {
    struct Case {
        const char* what;
        int32_t seat, pledged;
    };
    // Three bookings that would each reach a promised entry: a race seat, a pay driver asking for
    // seat 1, and a test seat.
    for (const Case& c : {Case{"race seat", 1, 0}, Case{"pay driver", 1, 4}, Case{"test seat", 3, 0}}) {
        TearDown();
        SetUp();
        g_negotiation.seat = c.seat;
        g_drivers[kSigned].pledged_money = c.pledged;
        g_drivers[kSigned].offered_seat = c.pledged != 0 ? c.seat : 0;
        // Slots 1, 3, 4 and 5 are held for 30 months, and next-season entries 1, 4 and 5 are
        // promised to kPromised.
        seat_holder(1, kHolder, 30);
        seat_holder(3, kHolder + 10, 30);
        seat_holder(4, kHolder + 11, 30);
        seat_holder(5, kHolder + 12, 30);
        TeamRecord& t = g_teams[kBookTeam];
        t.pending_drivers[0] = t.pending_drivers[3] = t.pending_drivers[4] = kPromised;
        t.pending_driver_months[0] = 12;
        g_drivers[kPromised].pending_team = kBookTeam;  // entry 3 free, 4 taken: the count lands on 4
        // Snapshots taken before booking: no_vacancy must leave both records byte for byte as they
        // were.
        const TeamRecord team_before = t;
        const DriverRecord driver_before = g_drivers[kSigned];
        EXPECT_EQ(book_driver_deal(), Booking::no_vacancy) << c.what;
        EXPECT_EQ(std::memcmp(&t, &team_before, sizeof t), 0) << c.what;
        EXPECT_EQ(std::memcmp(&g_drivers[kSigned], &driver_before, sizeof driver_before), 0) << c.what;
    }
}

TEST_F(NegotiationBooking, APayDriversMillionsArriveOnlyWhenHeStartsNow) {
    g_negotiation.seat = 2;
    g_drivers[kSigned].pledged_money = 3'000;  // 3 x 10^9 would wrap 32 bits
    g_drivers[kSigned].offered_seat = 2;
    ASSERT_EQ(book_driver_deal(), Booking::now);
    // 3,000 millions overflow 32 bits, so money and ledger are held at INT32_MAX instead of
    // wrapping. The pledge is cleared once it is paid.
    EXPECT_EQ(g_teams[kBookTeam].money, INT32_MAX);
    EXPECT_EQ(g_ledger[1], INT32_MAX);
    EXPECT_EQ(g_drivers[kSigned].pledged_money, 0);
    TearDown();
    SetUp();
    g_negotiation.seat = 2;
    g_drivers[kSigned].pledged_money = 3;
    g_drivers[kSigned].offered_seat = 2;
    // Seat 2 is held for five more months, which makes this a next-season deal, so no cash
    // arrives.
    seat_holder(2, kHolder, 5);
    ASSERT_EQ(book_driver_deal(), Booking::next_season);
    EXPECT_EQ(g_teams[kBookTeam].money, 1'000);
    EXPECT_EQ(g_ledger[1], 0);
    EXPECT_EQ(g_teams[kBookTeam].pending_drivers[1], kSigned);
    TearDown();
    SetUp();
    g_negotiation.seat = 1;
    g_drivers[kSigned].pledged_money = 3;
    g_drivers[kSigned].offered_seat = 1;
    ASSERT_EQ(book_driver_deal(), Booking::now);
    // Starting at once pays 3 millions: 1,000 + 3,000,000 gives 3,001,000 in cash, while the
    // ledger records only the 3,000,000.
    EXPECT_EQ(g_teams[kBookTeam].money, 3'001'000);
    EXPECT_EQ(g_ledger[1], 3'000'000);
}

TEST_F(NegotiationBooking, OwnTestDriverPromotedLeavesHisSlot) {
    // He already holds test slot 3 of this team, which g_replaced_seat names. Moving him to seat 1
    // is therefore not a next-season contract, and slot 3 is emptied.
    seat_holder(3, kSigned, 10);
    g_replaced_seat = 3;
    g_negotiation.seat = 1;
    EXPECT_FALSE(is_next_season_contract(1));
    ASSERT_EQ(book_driver_deal(), Booking::now);
    EXPECT_EQ(g_teams[kBookTeam].driver_slots[0], kSigned);
    EXPECT_EQ(g_teams[kBookTeam].driver_slots[2], 0);
}

TEST_F(NegotiationBooking, SeatChoiceSearchesAndStopsAfterFiveSteps) {
    g_drivers[kSigned].contract_months = 0;
    seat_holder(1, kHolder, 30);
    seat_holder(2, kHolder + 10, 30);
    // Seats 1 and 2 are taken: searching upward from 1 finds 3, and searching downward from 1 goes
    // round to 5.
    EXPECT_EQ(choose_free_seat(1, 1), 3);
    EXPECT_EQ(choose_free_seat(1, -1), 5);
    // A contract elsewhere: only next season counts, a seat whose driver leaves within a year.
    g_drivers[kSigned].contract_months = 20;
    g_drivers[kSigned].team = 3;
    g_drivers[kHolder + 10].contract_months = 12;
    // Seat 2's holder leaves in 12 months, so it is the seat that qualifies for a driver still
    // under contract elsewhere.
    EXPECT_EQ(choose_free_seat(1, 1), 2);
    EXPECT_TRUE(is_next_season_contract(1));
    // Nothing qualifies: the search ends and the seat stays.
    for (int32_t s = 3; s <= 5; ++s) seat_holder(s, kHolder + 8 + s, 30);
    g_drivers[kHolder + 10].contract_months = 30;
    // Every seat is held for 30 months, so after five steps the search gives back the seat it
    // started from.
    EXPECT_EQ(choose_free_seat(2, 1), 2);
}

TEST_F(NegotiationBooking, EngineersStartNowOrNextSeasonButNeverOverAPromise) {
    // Engineers are booked by job. The first job 2 engineer starts now. The second is promised
    // next season's job 2 leader entry, stored at index 1, and the third finds no vacancy.
    constexpr int32_t kEngineer = 30;
    g_engineers[kEngineer] = EngineerRecord{};
    g_engineers[kEngineer].job = 2;
    g_negotiation_kind = 0;
    g_negotiation_person = kEngineer;
    g_negotiation.extra_units = 4;
    ASSERT_EQ(book_engineer_deal(), Booking::now);
    EXPECT_EQ(g_engineers[kEngineer].team, kBookTeam);
    EXPECT_EQ(g_engineers[kEngineer].contract_months, count_months_to_season_end(2) + 1);
    EXPECT_EQ(g_engineers[kEngineer].extra_units, 4);
    constexpr int32_t kOther = 31;
    g_engineers[kOther] = EngineerRecord{};
    g_engineers[kOther].job = 2;
    g_negotiation_person = kOther;
    ASSERT_EQ(book_engineer_deal(), Booking::next_season);
    EXPECT_EQ(g_teams[kBookTeam].pending_leaders[1], kOther);
    EXPECT_EQ(g_teams[kBookTeam].pending_leader_months[1], 24);
    g_engineers[kOther + 1] = EngineerRecord{};
    g_engineers[kOther + 1].job = 2;
    g_negotiation_person = kOther + 1;
    EXPECT_EQ(book_engineer_deal(), Booking::no_vacancy);
    EXPECT_EQ(g_teams[kBookTeam].pending_leaders[1], kOther);
    // The refused engineer's salary stays 0, so nothing of his deal was written.
    EXPECT_EQ(g_engineers[kOther + 1].salary, 0);
}

} // namespace

namespace {

// Returns 1 every time; the case below installs it as g_game_questions.boxes_muted.
int32_t negotiation_boxes_muted() { return 1; }

TEST_F(NegotiationBooking, ABoxAnsweredUnseenKeepsTheDealOpenAndABreakOffRefuses) {
    g_negotiation.seat = 1;
    // Outcome 1 with boxes muted leaves the deal open: conclude returns 1, the driver record is
    // untouched and seat 1 stays empty.
    g_negotiation_outcome = 1;
    // The previous hook is restored at the end. EXPECT failures do not stop the test, so the
    // restore still runs.
    const auto muted_before = g_game_questions.boxes_muted;
    g_game_questions.boxes_muted = negotiation_boxes_muted;
    const DriverRecord before = g_drivers[kSigned];
    EXPECT_EQ(conclude_negotiation_deal(), 1);
    EXPECT_EQ(std::memcmp(&g_drivers[kSigned], &before, sizeof before), 0);
    EXPECT_EQ(g_teams[kBookTeam].driver_slots[0], 0);
    // Outcome 5 ends the talks: conclude returns 0 and the driver's post_release becomes 2.
    g_negotiation_outcome = 5;
    EXPECT_EQ(conclude_negotiation_deal(), 0);
    EXPECT_EQ(g_drivers[kSigned].post_release, 2);
    g_game_questions.boxes_muted = muted_before;
}

} // namespace

namespace {

TEST_F(NegotiationBooking, OpeningFillsTheOfferFromHisTermsOnAFreeSeat) {
    DriverRecord& r = g_drivers[kSigned];
    r.salary = 1'000'000;
    r.point_bonus = 2'000;
    r.title_bonus = 30'000;
    r.talent = r.experience = r.concentration = r.fitness = 70;
    r.age = 25;
    r.character = 3;
    r.intelligence = 70;
    seat_holder(1, kHolder, 30);  // seat 1 is taken for longer than a year
    g_negotiation_outcome = 5;
    // With seat 1 held for longer than a year, the opening offer goes to seat 2 for one year. With
    // no team, salary, reference and demand all copy his 1,000,000. confirmed[4] matches the seat,
    // 2, and the outcome moves from 5 to 3.
    open_negotiation();
    EXPECT_EQ(g_negotiation.seat, 2);
    EXPECT_EQ(g_negotiation.years, 1);
    EXPECT_EQ(g_negotiation.salary, 1'000'000);
    EXPECT_EQ(g_negotiation.reference_salary, 1'000'000);
    EXPECT_EQ(g_negotiation.demand, 1'000'000);  // free, no team: his salary
    EXPECT_EQ(g_negotiation.previous_value, g_negotiation.lowest_bound);
    EXPECT_EQ(g_negotiation.confirmed[0], 1'000'000);
    EXPECT_EQ(g_negotiation.confirmed[2], 30'000);
    EXPECT_EQ(g_negotiation.confirmed[4], 2);
    EXPECT_EQ(g_negotiation_outcome, 3);
    // A pay driver is offered the seat he requires.
    r.pledged_money = 2;
    r.offered_seat = 3;
    open_negotiation();
    EXPECT_EQ(g_negotiation.seat, 3);
}

} // namespace
