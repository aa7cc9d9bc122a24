// What an offer is worth, what a driver or an engineer asks for and how he
// answers: the exact truncations, the bounds and their movement.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "office/negotiation_model.h"
#include "world/players.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kOurTeam = 4;
// Our team and the driver's present team both get strength 5 in SetUp, so by default neither
// raises the demand.
constexpr int32_t kOtherTeam = 9;
constexpr int32_t kPerson = 7;

struct NegotiationModel : ::testing::Test {
    int32_t saved_team = 0, saved_race = 0;
    void SetUp() override {
        saved_team = g_current_team;
        saved_race = g_race_number;
        reset_negotiation_model();
        g_current_team = kOurTeam;
        g_race_number = 1;
        g_teams[kOurTeam] = TeamRecord{};
        g_teams[kOurTeam].strength = 5;
        g_teams[kOtherTeam] = TeamRecord{};
        g_teams[kOtherTeam].strength = 5;
        g_drivers[kPerson] = plain_driver();
        g_engineers[kPerson] = EngineerRecord{};
        // Quality 3, five years, character 3 and age 40 trigger no engineer factor, so a free
        // engineer's demand equals his salary.
        EngineerRecord& e = g_engineers[kPerson];
        e.quality = 3;
        e.experience_years = 5;
        e.character = 3;
        e.age = 40;
    }
    void TearDown() override {
        g_drivers[kPerson] = DriverRecord{};
        g_engineers[kPerson] = EngineerRecord{};
        // Car slot 3 is changed by the seat factor case.
        g_car_slots[3] = CarSlot{};
        g_current_team = saved_team;
        g_race_number = saved_race;
        reset_negotiation_model();
    }
    // Free, one title, skill score 70, aged 30, character 3, intelligence 70:
    // no factor of the demand applies.
    static DriverRecord plain_driver() {
        DriverRecord r{};
        r.race_entry = -1;
        r.titles = 1;
        r.talent = r.experience = r.concentration = r.fitness = 70;
        r.age = 30;
        r.character = 3;
        r.intelligence = 70;
        r.salary = 1'000'000;
        return r;
    }
    // An engineer without a team asks exactly his salary.
    static void open_engineer_with_demand(int64_t salary) {
        g_negotiation_kind = 0;
        g_negotiation_person = kPerson;
        g_engineers[kPerson].salary = static_cast<int32_t>(salary);
        compute_engineer_demand(g_negotiation);
        // Setting previous_value to the lowest bound makes the first offer be judged against that
        // bound, which the bound cases rely on.
        g_negotiation.previous_value = g_negotiation.lowest_bound;
        g_negotiation.reference_salary = salary;
        g_negotiation.salary = salary;
    }
};

TEST(NegotiationArithmetic, TruncationUsesTheExactValueOfTheFactor) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t v, a;
        double c;
        int64_t want;
    };
    for (const Case& c : {Case{0, 200, 0.7, 139}, Case{0, 201, 0.9, 180}, Case{0, 201, 0.8, 160},
                          Case{0, 201, 0.7, 140}, Case{0, 201, 0.05, 10}, Case{0, 10, 0.1, 1},
                          Case{0, 3, 1.0 / 3.0, 0}, Case{0, -200, 0.7, -139}, Case{5, 10, 0.25, 7},
                          Case{1000, 7, 0.0, 1000}, Case{-1, 3, 0.5, 0}, Case{0, kMax, 2.0, kMax},
                          Case{kMax, kMax, 0.5, kMax}, Case{0, 1'000'000'007, 1.1, 1'100'000'007}})
        EXPECT_EQ(truncate_scaled(c.v, c.a, c.c), c.want) << c.v << " + " << c.a << " x " << c.c;
    // A factor step rounds the product to a double first: 0.7 x 200 is 140 then.
    EXPECT_EQ(apply_factor(200, 0.7), 140);
    // apply_factor saturates too: the maximum times 1.8 stays at the maximum.
    EXPECT_EQ(apply_factor(std::numeric_limits<int64_t>::max(), 1.8), kMax);
}

TEST_F(NegotiationModel, OfferValueCountsPointsTitleAndExtraUnitsWithoutWrapping) {
    g_teams[kOurTeam].strength = 9;
    g_negotiation_person = kPerson;
    g_drivers[kPerson].talent = 80;
    g_negotiation_kind = 1;
    // Seat 1: points 99,999,000 x 16 x 5 would wrap 32 bits; the title term
    // is 1,000,000 x float(80 x 0.01 x float(9 x 0.025)).
    const int64_t points = int64_t(99'999'000) * 16 * 5;
    const float y = static_cast<float>(9 * 0.025);
    const float x = static_cast<float>(80 * 0.01 * y);
    EXPECT_EQ(compute_offer_value(kOurTeam, 500, 99'999'000, 1'000'000, 0, 1),
              500 + points + static_cast<int64_t>(1'000'000.0 * double(x)));
    // A test seat gets neither term; no team gives neither either.
    EXPECT_EQ(compute_offer_value(kOurTeam, 500, 99'999'000, 1'000'000, 0, 3), 500);
    EXPECT_EQ(compute_offer_value(0, 500, 99'999'000, 1'000'000, 0, 1), 500);
    g_negotiation_kind = 0;
    // For an engineer, 3 extra units x strength 9 x 80,000 are added, besides 10 x 16 x 5 = 800.
    EXPECT_EQ(compute_offer_value(kOurTeam, 500, 10, 0, 3, 0), 500 + 10 * 16 * 5 + 3 * 9 * 80'000);
    EXPECT_EQ(compute_offer_value(0, 500, 10, 1'000'000, 3, 0), 500);
}

// With the plain driver no factor applies, so the demand is his 1,000,000 salary. Each case
// changes one field of a fresh plain driver, so each result shows one factor alone, for example
// 1.35 for class 1 and 0.81 for intelligence 20.
TEST_F(NegotiationModel, DemandWithoutFactorsIsTheBaseValueAndEachFactorApplies) {
    g_negotiation_kind = 1;
    g_negotiation_person = kPerson;
    compute_driver_demand(g_negotiation, 1);
    EXPECT_EQ(g_negotiation.demand, 1'000'000);
    struct Case {
        const char* what;
        void (*change)(DriverRecord&);
        int64_t want;
    };
    for (const Case& c : {
             Case{"class 1", [](DriverRecord& r) { r.demand_class = 1; }, 1'350'000},
             Case{"two titles", [](DriverRecord& r) { r.titles = 2; }, 1'200'000},
             Case{"score 95", [](DriverRecord& r) { r.talent = r.experience = r.concentration = r.fitness = 95; },
                  1'200'000},
             Case{"score 10", [](DriverRecord& r) { r.talent = r.experience = r.concentration = r.fitness = 10; },
                  700'000},
             Case{"clever", [](DriverRecord& r) { r.intelligence = 91; }, 1'100'000},
             Case{"slow", [](DriverRecord& r) { r.intelligence = 20; }, 810'000},
             Case{"character 5", [](DriverRecord& r) { r.character = 5; }, 850'000},
             Case{"aged 37", [](DriverRecord& r) { r.age = 37; }, 583'200},
         }) {
        g_drivers[kPerson] = plain_driver();
        c.change(g_drivers[kPerson]);
        compute_driver_demand(g_negotiation, 1);
        EXPECT_EQ(g_negotiation.demand, c.want) << c.what;
    }
    // Season form: race 5 with 12 points gives q = 3, x (4 x 3 x 3 x 0.001 + 1).
    g_drivers[kPerson] = plain_driver();
    g_drivers[kPerson].season_points = 12;
    g_race_number = 5;
    compute_driver_demand(g_negotiation, 1);
    EXPECT_EQ(g_negotiation.demand, 1'036'000);
    // The same during a test run on track 12: the season is at race 5.
    g_test_run = 1;
    g_weekend_saved_race = 5;
    g_race_number = 12;
    compute_driver_demand(g_negotiation, 1);
    EXPECT_EQ(g_negotiation.demand, 1'036'000);
    g_test_run = 0;
    g_weekend_saved_race = 0;
}

TEST_F(NegotiationModel, SeatAndTeamFactorsFollowThePresentCarAndStrength) {
    g_negotiation_kind = 1;
    g_negotiation_person = kPerson;
    DriverRecord& r = g_drivers[kPerson];
    r.team = kOtherTeam;
    r.race_entry = 3;
    g_car_slots[3].car_number = 1;
    // The demand is the present team's seat 1 offer value, scaled by a factor for his car number
    // and the seat offered. For example, car 1 offered seat 2 gives 1.1, and car 2 offered seat 1
    // gives 0.9.
    const int64_t base = compute_offer_value(kOtherTeam, r.salary, 0, 0, 0, 1);
    struct Case {
        int32_t car, offered;
        double factor;
    };
    for (const Case& c : {Case{1, 1, 1.0}, Case{1, 2, 1.1}, Case{1, 3, 1.3}, Case{1, 5, 1.3}, Case{2, 1, 0.9},
                          Case{2, 3, 1.1}}) {
        g_car_slots[3].car_number = c.car;
        compute_driver_demand(g_negotiation, c.offered);
        EXPECT_EQ(g_negotiation.demand, apply_factor(base, c.factor)) << c.car << " offered " << c.offered;
    }
    // Without a race entry the seat has no influence.
    r.race_entry = -1;
    compute_driver_demand(g_negotiation, 3);
    EXPECT_EQ(g_negotiation.demand, base);
    // A stronger present team raises the demand; a weaker one leaves it.
    for (const auto& [strength, factor] : {std::pair{9, 1.3}, std::pair{7, 1.1}, std::pair{6, 1.0},
                                          std::pair{2, 1.0}}) {
        g_teams[kOtherTeam].strength = strength;
        const int64_t v = compute_offer_value(kOtherTeam, r.salary, 0, 0, 0, 0);
        compute_driver_demand(g_negotiation, 1);
        EXPECT_EQ(g_negotiation.demand, apply_factor(v, factor)) << strength;
    }
}

TEST_F(NegotiationModel, TheCapStaysNearTheLastAgreedDemand) {
    g_negotiation_kind = 1;
    g_negotiation_person = kPerson;
    g_drivers[kPerson].last_agreed_demand = 400'000;
    // Checked over 30 calls: every demand must stay within 10 % of the 400,000 last agreed, that
    // is 360,000 to 440,000.
    for (int i = 0; i < 30; ++i) {
        compute_driver_demand(g_negotiation, 1);
        EXPECT_GE(g_negotiation.demand, 360'000);
        EXPECT_LE(g_negotiation.demand, 440'000);
    }
    // Above the demand the last agreement does not matter.
    g_drivers[kPerson].last_agreed_demand = 2'000'000;
    compute_driver_demand(g_negotiation, 1);
    EXPECT_EQ(g_negotiation.demand, 1'000'000);
}

TEST_F(NegotiationModel, EngineerDemandFactors) {
    g_negotiation_kind = 0;
    g_negotiation_person = kPerson;
    EngineerRecord& e = g_engineers[kPerson];
    e.salary = 1'000'000;
    e.extra_units = 4;  // worthless without a team
    compute_engineer_demand(g_negotiation);
    EXPECT_EQ(g_negotiation.demand, 1'000'000);
    // Quality 5, no experience and age 61 apply five truncating steps in this order. Because each
    // step truncates, the chain can differ from a single combined factor.
    e.quality = 5;
    e.experience_years = 0;
    e.age = 61;
    compute_engineer_demand(g_negotiation);
    EXPECT_EQ(g_negotiation.demand, apply_factor(apply_factor(apply_factor(apply_factor(apply_factor(
                                                     1'000'000, 1.1), 0.85), 0.9), 0.9), 0.9));
}

TEST_F(NegotiationModel, JudgingMovesTheBoundsAsTheGoldenCasesSay) {
    // Demand 201 sets the bounds at 201 x 0.9, 0.8 and 0.7 truncated: 180, 160 and 140.
    open_engineer_with_demand(201);
    EXPECT_EQ(g_negotiation.upper_bound, 180);
    EXPECT_EQ(g_negotiation.middle_bound, 160);
    EXPECT_EQ(g_negotiation.lowest_bound, 140);
    const NegotiationState start = g_negotiation;
    struct Case {
        int64_t offer;
        int32_t answer;
        int64_t demand, upper, middle, lowest;
    };
    // Offers 170 and 190 shift both the demand and the bounds, and 145 lifts the lowest bound to
    // 150. Offers 139 and 140 are not worth more than previous_value 140, so they get 5 and
    // nothing moves.
    for (const Case& c : {Case{170, 3, 196, 185, 170, 150}, Case{190, 2, 211, 185, 165, 150},
                          Case{201, 1, 201, 180, 160, 140}, Case{145, 4, 201, 175, 160, 150},
                          Case{139, 5, 201, 180, 160, 140}, Case{140, 5, 201, 180, 160, 140}}) {
        g_negotiation = start;
        EXPECT_EQ(judge_offer(g_negotiation, c.offer), c.answer) << c.offer;
        EXPECT_EQ(g_negotiation.demand, c.demand) << c.offer;
        EXPECT_EQ(g_negotiation.upper_bound, c.upper) << c.offer;
        EXPECT_EQ(g_negotiation.middle_bound, c.middle) << c.offer;
        EXPECT_EQ(g_negotiation.lowest_bound, c.lowest) << c.offer;
    }
    open_engineer_with_demand(200);
    // 200 x 0.7 truncates to 139, one below the bound for 201.
    EXPECT_EQ(g_negotiation.lowest_bound, 139);
}

TEST_F(NegotiationModel, RepeatedOffersLowSalariesAndPayDrivers) {
    open_engineer_with_demand(201);
    // The same offer twice: the second is not worth more, so talks break down,
    // even when it reaches the demand.
    EXPECT_EQ(judge_offer(g_negotiation, 170), 3);
    // An offer must be worth more than previous_value: repeating 170 gives 5, and so does 300
    // although it is above the demand of 201.
    g_negotiation.previous_value = 170;
    EXPECT_EQ(judge_offer(g_negotiation, 170), 5);
    g_negotiation.previous_value = 300;
    EXPECT_EQ(judge_offer(g_negotiation, 300), 5);
    // A salary below both the lowest bound and 70 % of his present one.
    open_engineer_with_demand(201);
    // Salary 100 is below both the lowest bound, 140, and 70 % of the reference 201, so even a
    // value of 200 gets 5.
    g_negotiation.salary = 100;
    EXPECT_EQ(judge_offer(g_negotiation, 200), 5);
    // A driver with sponsor money takes his present salary, whatever it is worth.
    reset_negotiation_model();
    g_negotiation_kind = 1;
    g_negotiation_person = kPerson;
    g_drivers[kPerson].pledged_money = 3;
    compute_driver_demand(g_negotiation, 1);
    // With a pledge, a salary equal to his reference gives answer 1 at value 700,000; the same
    // offer without the pledge gets 4.
    g_negotiation.reference_salary = g_negotiation.salary = 1'000'000;
    g_negotiation.previous_value = 500'000;
    EXPECT_EQ(judge_offer(g_negotiation, 700'000), 1);
    g_drivers[kPerson].pledged_money = 0;
    EXPECT_EQ(judge_offer(g_negotiation, 700'000), 4);
}

} // namespace
