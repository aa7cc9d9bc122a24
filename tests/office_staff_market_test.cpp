// The staff market: the applicants an offer draws, hiring and dismissing on
// the current team's section, the offer's rounding and the monthly reroll.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "office/staff_market.h"
#include "office/staff_sections.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// The fixture's team slot: every test here reads and writes g_teams at this index and makes it the
// current team.
constexpr int32_t kStaffTeam = 6;

// Each test runs on an empty TeamRecord and a reset market. SetUp copies the slot and
// g_current_team before it overwrites them, and TearDown puts both back and resets the market
// again, so no test's globals reach the next one.
struct StaffMarket : ::testing::Test {
    TeamRecord saved_team = {};
    int32_t saved_current = 0;
    void SetUp() override {
        saved_team = g_teams[kStaffTeam];
        saved_current = g_current_team;
        g_teams[kStaffTeam] = TeamRecord{};
        g_current_team = kStaffTeam;
        reset_staff_market();
    }
    void TearDown() override {
        g_teams[kStaffTeam] = saved_team;
        g_current_team = saved_current;
        reset_staff_market();
    }
    // Takes 1-based section and grade numbers, as the market functions do, and maps them onto the
    // 0-based arrays. For example, grade(1, 3) is sections[0].grades[2].
    static StaffGrade& grade(int32_t s, int32_t g) { return g_teams[kStaffTeam].sections[s - 1].grades[g - 1]; }
};

TEST_F(StaffMarket, TheShareOfTheMonthsSupplyFollowsTheWageAgainstTheReferenceAndTheLevel) {
    struct Case {
        const char* what;
        int32_t section, grade, wage, level;
        float share;
    };
    // Shares are fractions of the month's supply, held between 0 and 1. For example, 900,000 gives
    // exactly 1.0 and 70,000 gives exactly 0, and a section outside 1..5 gives nothing.
    const Case cases[] = {
        {"reference wage, grade = level", 1, 3, 80'000, 3, 0.30f},
        {"reference wage of the race section", 5, 2, 150'000, 2, 0.30f},
        {"5,000 above at the level: 2 points a step", 1, 3, 85'000, 3, 0.40f},
        {"999 above is no step", 1, 3, 80'999, 3, 0.30f},
        {"2,000 below at the level: 3 points a step", 1, 3, 78'000, 3, 0.24f},
        {"10,000 below at the level: nobody", 1, 3, 70'000, 3, 0.0f},
        {"grade below the level: b = 30 + 10 x 2, steps x level / grade", 4, 1, 47'000, 3, 0.56f},
        {"grade below the level, under the reference: b x 5 % a step", 4, 1, 43'000, 3, 0.45f},
        {"grade above the level: b = 10, one step per 5,000", 1, 5, 125'000, 1, 0.12f},
        {"grade above the level: 4,999 above is no step", 1, 5, 124'999, 1, 0.10f},
        // 1,000 x 4 / 3 is 1,333.33...: 2,666 above is one step, not two.
        {"steps of 1,333.33 counted exactly", 2, 4, 102'666, 3, 0.27f},
        {"steps of 1,333.33: 4,000 is three", 2, 4, 104'000, 3, 0.31f},
        {"far above: at most the whole supply", 3, 1, 900'000, 5, 1.0f},
        {"unknown section", 6, 1, 30'000, 1, 0.0f},
    };
    // The tolerance of 1e-6 leaves no room for a partial step, so each row checks that whole steps
    // are counted.
    for (const Case& c : cases)
        EXPECT_NEAR(staff_applicant_share(c.section, c.grade, c.wage, c.level), c.share, 1e-6f) << c.what;
}

// The applicants are trunc(share x start) less the (start - current) already hired, held to
// 0..current. For example, 0.10 x 400 = 40 less 10 gone is 30, and 0.05 x 400 = 20 less 100 gone
// falls to 0.
TEST_F(StaffMarket, ApplicantsAreTheShareOfTheMonthsStartLessThoseAlreadyGone) {
    struct Case {
        const char* what;
        float share;
        int32_t start, current, applicants;
    };
    const Case cases[] = {
        {"30 % of 400", 0.30f, 400, 400, 120},
        {"after hiring 10 of 40 the same offer shows 30", 0.10f, 400, 390, 30},
        {"truncated", 0.30f, 333, 333, 99},
        {"never more than the current supply", 1.0f, 400, 5, 5},
        {"never below 0", 0.05f, 400, 300, 0},
        {"dismissed staff raise both supplies", 0.5f, 410, 410, 205},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count_staff_applicants(c.share, c.start, c.current), c.applicants) << c.what;
}

// The average is (n x old + h x offered) / (n + h), rounded half up. With n = 0 it is just the
// offer. For example, 40,000 x 999,000 + 40,000 x 1,000,000 is about 8e10, far past 32 bits, and
// over 80,000 it gives 999,500.
TEST_F(StaffMarket, AveragesOfPayRoundHalvesUpWithoutOverflow) {
    struct Case {
        int32_t n, old_pay, h, offered, want;
    };
    const Case cases[] = {
        {1, 30'000, 1, 30'001, 30'001},     // 30,000.5
        {3, 100, 1, 101, 100},              // 100.25
        {1, 100, 3, 101, 101},              // 100.75
        {0, 0, 5, 44'400, 44'400},          // nobody before
        {1'000, 1'000'000, 1'000, 999'999, 1'000'000},   // sums beyond 32 bits
        {40'000, 999'000, 40'000, 1'000'000, 999'500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(average_staff_pay(c.n, c.old_pay, c.h, c.offered), c.want)
            << c.n << " x " << c.old_pay << " + " << c.h << " x " << c.offered;
}

TEST_F(StaffMarket, HiringAndDismissingChangeTheSectionAndTheSupply) {
    g_teams[kStaffTeam].strength = 5;   // level 3
    const int32_t level = 3;
    // Section 1, grade 3 is index [0][2]. Setting supply and start equal means nobody has been
    // hired this month yet.
    g_staff_market[0][2] = g_staff_market_base[0][2] = 400;
    // The fields are {count, wage, premium}.
    grade(1, 3) = {4, 80'000, 1'000};
    g_staff_section = 1;
    g_staff_grade = 3;
    // load_staff_offer copies the grade's wage into the offer, and compute_available_staff then
    // fills g_available_staff by grade index. The test calls them in that order.
    load_staff_offer();
    compute_available_staff();
    EXPECT_EQ(g_offered_wage, 80'000);
    EXPECT_EQ(g_available_staff[2], 120) << "30 % of the supply at level " << level;
    // Hire 10 at 90,500 (d = 10: 50 %), premium 2,000.
    g_offered_wage = 90'500;
    g_offered_premium = 2'000;
    compute_available_staff();
    EXPECT_EQ(g_available_staff[2], 200);
    g_hire_count = 10;
    g_dismiss_count = 0;
    // The confirm hires at the offered wage and premium. It takes the hires from the current
    // supply only, and afterwards it clears the hire count and loads the offer again.
    confirm_staff_offer();
    EXPECT_EQ(grade(1, 3).count, 14);
    EXPECT_EQ(grade(1, 3).wage, 87'500);      // (4 x 80,000 + 10 x 90,500) / 14
    // (4 x 1,000 + 10 x 2,000) / 14 = 1,714.29, which becomes 1,714.
    EXPECT_EQ(grade(1, 3).premium, 1'714);    // (4,000 + 20,000) / 14 = 1,714.3
    EXPECT_EQ(g_staff_market[0][2], 390);
    EXPECT_EQ(g_staff_market_base[0][2], 400);
    EXPECT_EQ(g_hire_count, 0);
    EXPECT_EQ(g_offered_wage, 87'500) << "the offer is loaded again";
    // The reloaded premium of 1,714 is raised to 1,800, while the wage of 87,500 is already a
    // multiple of 100.
    EXPECT_EQ(g_offered_premium, 1'800) << "raised to the next 100";
    // Dismiss 6: the count falls, both supplies grow.
    g_dismiss_count = 6;
    confirm_staff_offer();
    EXPECT_EQ(grade(1, 3).count, 8);
    EXPECT_EQ(grade(1, 3).wage, 87'500);
    EXPECT_EQ(g_staff_market[0][2], 396);
    EXPECT_EQ(g_staff_market_base[0][2], 406);
    // Dismissing into a full supply keeps it at 500; the start still grows.
    g_staff_market[0][2] = 495;
    g_staff_market_base[0][2] = 450;
    g_dismiss_count = 8;
    confirm_staff_offer();
    EXPECT_EQ(grade(1, 3).count, 0);
    EXPECT_EQ(g_staff_market[0][2], 500);
    EXPECT_EQ(g_staff_market_base[0][2], 458);
    // More dismissals than people, more hires than the supply: held to them.
    grade(1, 3).count = 2;
    g_dismiss_count = 5;
    confirm_staff_offer();
    EXPECT_EQ(grade(1, 3).count, 0);
    g_staff_market[0][2] = 3;
    g_hire_count = 9;
    confirm_staff_offer();
    EXPECT_EQ(grade(1, 3).count, 3);
    EXPECT_EQ(g_staff_market[0][2], 0);
}

TEST_F(StaffMarket, TheHireCountFallsToTheApplicantsAndTheOfferRoundsUpToHundreds) {
    g_teams[kStaffTeam].strength = 5;
    g_staff_market[1][4] = g_staff_market_base[1][4] = 40;
    // 120,001 rounds up to 120,100 and 50 rounds up to 100.
    grade(2, 5) = {1, 120'001, 50};
    g_staff_section = 2;
    g_staff_grade = 5;
    load_staff_offer();
    EXPECT_EQ(g_offered_wage, 120'100);
    EXPECT_EQ(g_offered_premium, 100);
    g_hire_count = 30;
    compute_available_staff();   // b = 30 - 10 = 20 %, no step yet: 8 of 40
    EXPECT_EQ(g_available_staff[4], 8);
    // The hire count is clamped to the 8 applicants while they are computed.
    EXPECT_EQ(g_hire_count, 8);
    grade(2, 5).wage = 120'000;
    load_staff_offer();
    EXPECT_EQ(g_offered_wage, 120'000) << "a multiple of 100 stays";
    // Loading the offer again also clears the hire count.
    EXPECT_EQ(g_hire_count, 0);
}

TEST_F(StaffMarket, AMonthsRerollStaysWithinTheBoundsAndSetsTheMonthsStart) {
    // A fixed seed makes the 24 rerolls the same on every run.
    random_seed(7);
    // The starting supplies include 0, a negative value and one far above any ceiling, spread over
    // the 25 cells by (s + g) % 5. The start is set to 7 so that matching the supply afterwards
    // shows the reroll wrote it.
    const int32_t starts[5] = {0, 1, 250, 100'000, -40};
    for (int32_t s = 0; s < 5; ++s)
        for (int32_t g = 0; g < 5; ++g) {
            g_staff_market[s][g] = starts[(s + g) % 5];
            g_staff_market_base[s][g] = 7;
        }
    bool moved = false;
    for (int32_t month = 0; month < 24; ++month) {
        int32_t before[5][5];
        std::copy(&g_staff_market[0][0], &g_staff_market[0][0] + 25, &before[0][0]);
        reroll_staff_market_table();
        for (int32_t s = 0; s < 5; ++s)
            for (int32_t g = 1; g <= 5; ++g) {
                const int32_t v = g_staff_market[s][g - 1];
                EXPECT_GE(v, staff_supply_floor(g));
                EXPECT_LE(v, staff_supply_ceiling(g));
                EXPECT_EQ(g_staff_market_base[s][g - 1], v);
                // The previous supply is held to 0..1,000 before the half and one-and-a-half
                // bounds are formed.
                const int32_t b = std::clamp(before[s][g - 1], 0, 1'000);
                // Within half to one and a half times the old supply, then the bounds.
                if (month > 0) {
                    EXPECT_GE(v, std::min(std::max(b / 2, staff_supply_floor(g)), staff_supply_ceiling(g)));
                    EXPECT_LE(v, std::max(std::min(b * 3 / 2 + 1, staff_supply_ceiling(g)), staff_supply_floor(g)));
                }
                if (v != before[s][g - 1]) moved = true;
            }
    }
    // This catches a reroll that never changes anything, since some cell must have moved in 24
    // months.
    EXPECT_TRUE(moved);
}

} // namespace
