// The team office's rules that the race and the workshops ask: the money
// floor, the staff sections' figures and efficiency bands, the morale band.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

#include "office/money_rules.h"
#include "office/staff_sections.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kSectionsTeam = 5;

struct StaffSections : ::testing::Test {
    void SetUp() override {
        g_teams[kSectionsTeam] = TeamRecord{};
        g_current_team = kSectionsTeam;
    }
    // Section s with counts of grades 1..5 and premises finished buildings
    // of its type (plus one still under construction, which never counts).
    static void set_section(int32_t s, std::initializer_list<int32_t> counts, int32_t premises) {
        TeamRecord& t = g_teams[kSectionsTeam];
        int32_t g = 0;
        for (int32_t n : counts) t.sections[s - 1].grades[g++].count = n;
        int32_t slot = 1;
        for (int32_t i = 0; i < premises; ++i) t.buildings[slot++].type = s;
        t.buildings[slot].type = s;
        t.buildings[slot].days_left = 30;
    }
};

TEST_F(StaffSections, CanAffordKeepsTheMoneyAtOrAboveTheOverdraftFloor) {
    struct Case {
        int32_t money, cost, want;
    };
    for (const Case& c : {Case{0, 1'000'000, 1}, Case{0, 1'000'001, 0}, Case{-1'000'000, 0, 1},
                          Case{-1'000'001, 0, 0}, Case{-1'200'000, -300'000, 1},
                          // no wrap-around at the ends of the 32-bit range
                          Case{INT32_MIN + 5, INT32_MAX, 0}, Case{INT32_MAX, INT32_MIN, 1}}) {
        g_teams[kSectionsTeam].money = c.money;
        EXPECT_EQ(can_afford(c.cost), c.want) << c.money << " - " << c.cost;
    }
    g_teams[kSectionsTeam].money = 5'000'000;
    g_current_team = 0;
    EXPECT_EQ(can_afford(1), 0) << "no current team";
}

TEST_F(StaffSections, MoraleBands) {
    struct Case {
        int32_t value, band;
    };
    for (const Case& c : {Case{100, 3}, Case{66, 3}, Case{65, 2}, Case{33, 2}, Case{32, 1}, Case{0, 1}, Case{-7, 1}})
        EXPECT_EQ(get_morale_band(c.value), c.band) << c.value;
}

TEST_F(StaffSections, HeadCountAverageGradeAndPremiums) {
    set_section(2, {2, 0, 0, 1, 0}, 1);
    TeamRecord& t = g_teams[kSectionsTeam];
    t.sections[1].grades[0].premium = 100;
    t.sections[1].grades[3].premium = 250;
    EXPECT_EQ(count_section_staff(2), 3);
    EXPECT_FLOAT_EQ(compute_section_average_grade(2), 2.0f);   // (2 x 1 + 1 x 4) / 3
    EXPECT_EQ(sum_section_bonuses(2), 450);
    // A negative count is nobody; an empty section has grade 0.
    t.sections[1].grades[2].count = -4;
    EXPECT_EQ(count_section_staff(2), 3);
    EXPECT_EQ(count_section_staff(3), 0);
    EXPECT_FLOAT_EQ(compute_section_average_grade(3), 0.0f);
    // Premiums saturate rather than wrap.
    t.sections[0].grades[0] = {100'000, 0, 100'000};
    EXPECT_EQ(sum_section_bonuses(1), INT32_MAX);
    // Numbers outside 1..5 and no current team are empty sections.
    EXPECT_EQ(count_section_staff(0), 0);
    EXPECT_EQ(count_section_staff(6), 0);
    g_current_team = 0;
    EXPECT_EQ(count_section_staff(2), 0);
    EXPECT_EQ(sum_section_bonuses(2), 0);
}

TEST_F(StaffSections, EfficiencyByBandOfEachSection) {
    struct Case {
        int32_t section;
        std::initializer_list<int32_t> counts;
        int32_t premises;
        float factor;
        int32_t in_band;
    };
    const Case cases[] = {
        // Design: 2c..6c, 3 - n/c below, 1 - 0.125 (n - 2c)/c in, 1 + 0.3 (n - 6c)/c above; grade term.
        {1, {1}, 1, 2.0f, 0},
        {1, {2}, 1, 1.0f, 1},
        {1, {6}, 1, 0.5f, 1},
        {1, {8}, 1, 1.6f, 0},
        {1, {0, 0, 0, 0, 4}, 2, 0.6f, 1},   // grade 5 staff: 0.6 of the factor
        {1, {2}, 0, 1.0f, 1},               // no premises count as one
        // Production: 3c..8c.
        {2, {1}, 1, 3.0f, 0},
        {2, {8}, 1, 0.5f, 1},
        {2, {10}, 1, 1.4f, 0},
        {2, {0, 0, 6}, 2, 0.8f, 1},          // grade 3: x 0.8
        // Aerodynamics: 3c..6c, no grade term.
        {3, {2}, 1, 1.0f, 0},
        {3, {0, 0, 0, 0, 4}, 1, 1.0f, 1},
        {3, {9}, 1, 0.5f, 0},
        // Assembly: the failure-risk penalty, 0 from 5c up.
        {4, {3}, 1, 10.0f, 0},
        {4, {8}, 2, 5.0f, 0},
        {4, {5}, 1, 0.0f, 1},
        {4, {12}, 1, 0.0f, 1},
        {4, {13}, 1, 0.0f, 0},
        // Race: 16 or more, always 1.
        {5, {15}, 0, 1.0f, 0},
        {5, {16}, 0, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        set_section(c.section, c.counts, c.premises);
        float factor = -1.0f;
        EXPECT_EQ(compute_section_efficiency(c.section, &factor), c.in_band)
            << "section " << c.section << " staff " << count_section_staff(c.section);
        EXPECT_FLOAT_EQ(factor, c.factor) << "section " << c.section << " staff " << count_section_staff(c.section);
    }
    float factor = -1.0f;
    EXPECT_EQ(compute_section_efficiency(6, &factor), 0);
    EXPECT_FLOAT_EQ(factor, 1.0f);
}

} // namespace
