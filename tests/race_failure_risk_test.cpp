// The planned technical defect before a weekend (the risk of a human car from
// its parts, staff and set-up; that of a computer car from its team and the
// season) and the damage a retirement leaves after the race.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/random.h"
#include "race/failure_risk.h"

namespace {

struct RiskFixture {
    PartRecord parts[17]{};
    HumanRiskInputs in;
    // A new car of mean quality 3 with wide gears, driver and staff middling.
    RiskFixture() {
        for (int k = 1; k <= 16; ++k) {
            parts[k].condition = 100;
            parts[k].quality = 3;
            in.mounted[k] = &parts[k];
        }
        in.race_number = 1;
        in.driver_skill_47 = 55;
        in.assembly_grade = 2.5f;
        in.assembly_efficiency = 3.7f;
        const int gears[5] = {10, 20, 30, 40, 50};
        std::copy(gears, gears + 5, in.gears);
    }
};

TEST(FailureRisk, ConditionAndGearGapTables) {
    const int conditions[][2] = {{0, 100}, {1, 60}, {10, 60}, {11, 30}, {20, 30}, {21, 15}, {30, 15},
                                 {31, 8},  {50, 8}, {51, 2},  {70, 2},  {71, 0},  {100, 0}};
    for (const auto& c : conditions) EXPECT_EQ(condition_risk(c[0]), c[1]) << c[0];

    struct Gears {
        int gears[5];
        int risk;
    };
    const Gears cases[] = {{{8, 17, 25, 35, 45}, 8},  // the default marks: smallest gap 8
                           {{8, 14, 25, 35, 45}, 40},
                           {{8, 17, 24, 35, 45}, 8},
                           {{8, 18, 27, 36, 45}, 0},
                           {{30, 20, 40, 50, 60}, 40}};  // marks out of order: a negative gap
    for (const Gears& g : cases) EXPECT_EQ(gear_gap_risk(smallest_gear_gap(g.gears)), g.risk) << g.gears[1];
}

TEST(FailureRisk, HumanRiskAddsEveryTerm) {
    RiskFixture f;
    // 9 race + 5 driver + 2 quality (the mean of 3 in single precision lies
    // just above 3) + 4 grade + 3 efficiency + 5 no store.
    EXPECT_EQ(compute_human_failure_risk(f.in), 28);
    f.parts[7].condition = 40;          // + 8
    f.in.balance_offset = -4;           // + 4
    const int defaults[5] = {8, 17, 25, 35, 45};
    std::copy(defaults, defaults + 5, f.in.gears);  // + 8
    EXPECT_EQ(compute_human_failure_risk(f.in), 48);
    f.in.switches = kAllDevSwitches & ~(1u << 10);  // the gear term has a switch
    EXPECT_EQ(compute_human_failure_risk(f.in), 40);
    f.parts[8].condition = 0;  // the tyres do not count
    EXPECT_EQ(compute_human_failure_risk(f.in), 40);

    // A new car of top quality with good staff at the last race: no risk.
    RiskFixture best;
    for (PartRecord& p : best.parts) p.quality = 5;
    best.in.race_number = 17;
    best.in.driver_skill_47 = 100;
    best.in.assembly_grade = 5.0f;
    best.in.assembly_efficiency = 0.0f;
    best.in.store_buildings = 1;
    EXPECT_EQ(compute_human_failure_risk(best.in), 0);

    // An empty slot: a certain defect, wherever it is in the order.
    for (int kind : {1, 9, 16}) {
        RiskFixture e = best;
        for (int k = 1; k <= 16; ++k) e.in.mounted[k] = &e.parts[k];
        e.in.mounted[kind] = nullptr;
        EXPECT_EQ(compute_human_failure_risk(e.in), 100) << kind;
    }
}

TEST(FailureRisk, ComputerDefectsFollowTheRiskOverManyDraws) {
    random_seed(12345);
    const int race_laps = 50, track_length = 5000;
    int defects = 0;
    int risk_count[20] = {};
    for (int i = 0; i < 10000; ++i) {
        int risk = compute_computer_failure_risk(1, 5);  // 9 + 0 + 5..8
        ASSERT_GE(risk, 14);
        ASSERT_LE(risk, 17);
        ++risk_count[risk];
        CarSlot car{};
        plan_defect(car, risk, false, race_laps, track_length);
        if (car.defect_lap == -1) continue;
        ++defects;
        ASSERT_GE(car.defect_lap, 3);
        ASSERT_LE(car.defect_lap, race_laps - 3);
        ASSERT_GE(car.defect_distance, 1000);
        ASSERT_LE(car.defect_distance, track_length - 1000);
    }
    // A defect when 1..100 falls at or below the risk: 15.5 % on average.
    EXPECT_GT(defects, 1450);
    EXPECT_LT(defects, 1650);
    for (int r = 14; r <= 17; ++r) {
        EXPECT_GT(risk_count[r], 2300) << r;
        EXPECT_LT(risk_count[r], 2700) << r;
    }
    // Late in the season a strong team's risk can fall to 0 but not below.
    for (int i = 0; i < 100; ++i) EXPECT_GE(compute_computer_failure_risk(17, 9), 0);
}

TEST(FailureRisk, DefectPlansOfHumanCarsAndShortTracks) {
    random_seed(99);
    CarSlot car{};
    plan_defect(car, 100, true, 50, 5000);
    EXPECT_EQ(car.defect_lap % 100, 0);
    EXPECT_GE(car.defect_lap, 300);
    EXPECT_LE(car.defect_lap, 4700);
    plan_defect(car, 0, true, 50, 5000);
    EXPECT_EQ(car.defect_lap, -1);
    // Fewer than 6 laps or a lap under 2,000 m: the plan stays at the first allowed point.
    for (int i = 0; i < 50; ++i) {
        plan_defect(car, 100, false, 4, 1500);
        EXPECT_EQ(car.defect_lap, 3);
        EXPECT_EQ(car.defect_distance, 1000);
    }
}

struct DamageFixture {
    CarSlot car{};
    CarSetup setup{};
    DamageFixture(int retire_kind) {
        car.retire_kind = retire_kind;
        car.tyre_set = 1;
        car.tyre_sets[1].condition = 50;
        for (int k = 1; k <= 16; ++k) {
            setup.parts[k].condition = 100;
            setup.parts[k].condition_exact = 100.0f;
        }
    }
};

TEST(RaceDamage, AccidentHitsTwoToFourBodyParts) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        random_seed(seed);
        DamageFixture f(1);
        apply_incident_damage(f.car, f.setup);
        EXPECT_EQ(f.car.retire_kind, 200);
        int lost = 0;
        for (int k = 1; k <= 16; ++k) {
            const PartRecord& p = f.setup.parts[k];
            bool body = std::count(g_accident_part_kinds, g_accident_part_kinds + 8, k) > 0;
            if (!body) {
                EXPECT_EQ(p.condition, 100) << k;
            }
            EXPECT_FLOAT_EQ(p.condition_exact, static_cast<float>(p.condition));
            lost += 100 - p.condition;
        }
        ASSERT_GE(lost, 60) << seed;
        ASSERT_LE(lost, 280) << seed;
    }
}

TEST(RaceDamage, TechnicalRetirementBreaksOnePartUnlessExplained) {
    struct Case {
        int engine_condition, fuel, tyre_condition, retire_kind;
        bool part_broken;
    };
    const Case cases[] = {
        {0, 50000, 50, 100, false},  // the engine was worn out
        {40, 3, 50, 2, false},       // ran dry
        {40, 50000, 0, 2, false},    // the tyres were worn out
        {40, 50000, 50, -1, true},   // one technical part broken: 100 + its kind
    };
    random_seed(4);
    for (const Case& c : cases) {
        DamageFixture f(2);
        f.setup.parts[9].condition = c.engine_condition;
        f.setup.fuel = c.fuel;
        f.car.tyre_sets[1].condition = c.tyre_condition;
        apply_incident_damage(f.car, f.setup);
        if (!c.part_broken) {
            EXPECT_EQ(f.car.retire_kind, c.retire_kind) << c.engine_condition << " " << c.fuel;
            continue;
        }
        int kind = f.car.retire_kind - 100;
        ASSERT_TRUE(kind == 4 || kind == 9 || kind == 1 || kind == 10) << f.car.retire_kind;
        EXPECT_EQ(f.setup.parts[kind].condition, 0);
        EXPECT_EQ(f.setup.parts[kind].condition_exact, 0.0f);
    }
    for (int kind : {0, 3, 200}) {
        DamageFixture f(kind);
        apply_incident_damage(f.car, f.setup);
        EXPECT_EQ(f.car.retire_kind, kind);
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(f.setup.parts[k].condition, 100);
    }
}

}  // namespace
