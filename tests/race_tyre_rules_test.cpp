// The tyre rules: uniform sets, the offered compounds, the best set of the
// race compound, the qualifying check, fitting a set and a new rain set.
#include <gtest/gtest.h>

#include "race/tyre_rules.h"

namespace {

// Slick sets 1..9 of the given compounds, conditions 100, a rain set with
// `reserve` further sets.
CarSlot car_with_sets(const int (&compounds)[9], int reserve = 2) {
    CarSlot car{};
    for (int n = 1; n <= 9; ++n) car.tyre_sets[n] = {0, compounds[n - 1], 100, 0, 0};
    car.tyre_sets[kRainTyreSet] = {0, 5, 100, 0, reserve};
    car.tyre_set = 1;
    car.race_compound = compounds[0];
    return car;
}

TEST(TyreRules, UniformSetsAndOfferedCompounds) {
    struct Case {
        int compounds[9];
        bool uniform;
        CompoundOffer offer;
    };
    const Case cases[] = {
        {{2, 2, 2, 2, 2, 2, 2, 2, 2}, true, {2, 9, 0, 0}},
        {{1, 1, 1, 1, 1, 3, 3, 3, 3}, false, {1, 5, 3, 4}},
        {{3, 3, 1, 1, 3, 3, 3, 3, 3}, false, {1, 2, 3, 7}},  // offered in the order A..D
        {{1, 1, 1, 1, 1, 1, 1, 1, 4}, false, {1, 8, 4, 1}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, true, {0, 0, 0, 0}},  // no slick sets at all
    };
    for (const Case& c : cases) {
        CarSlot car = car_with_sets(c.compounds);
        EXPECT_EQ(tyre_sets_uniform(car), c.uniform) << c.compounds[0] << c.compounds[8];
        CompoundOffer o = find_offered_compounds(car);
        EXPECT_EQ(o.first, c.offer.first);
        EXPECT_EQ(o.first_sets, c.offer.first_sets);
        EXPECT_EQ(o.second, c.offer.second);
        EXPECT_EQ(o.second_sets, c.offer.second_sets);
    }
}

TEST(TyreRules, BestSetOfTheRaceCompound) {
    CarSlot car = car_with_sets({1, 1, 1, 1, 1, 3, 3, 3, 3});
    CarSetup setup{};
    const int conditions[] = {80, 95, 95, 60, 99};
    for (int n = 1; n <= 5; ++n) car.tyre_sets[n].condition = conditions[n - 1];
    car.tyre_sets[5].used_up = 1;  // the best condition, but worn out
    car.tyre_set = 7;
    EXPECT_EQ(choose_best_tyre_set(car, &setup), 2);  // the lower-numbered on a tie
    EXPECT_EQ(car.tyre_set, 2);
    EXPECT_EQ(setup.tyre_compound, 1);

    car.race_compound = 3;
    EXPECT_EQ(choose_best_tyre_set(car, &setup), 6);
    EXPECT_EQ(setup.tyre_compound, 3);

    // No usable set of the compound: the fitted set stays rather than an empty one.
    car.race_compound = 4;
    EXPECT_EQ(choose_best_tyre_set(car, &setup), 0);
    EXPECT_EQ(car.tyre_set, 6);
    CarSlot bare = car_with_sets({0, 0, 0, 0, 0, 0, 0, 0, 0});
    bare.tyre_set = kRainTyreSet;
    EXPECT_EQ(choose_best_tyre_set(bare, nullptr), 0);
    EXPECT_EQ(bare.tyre_set, kRainTyreSet);
}

TEST(TyreRules, QualifyingCheck) {
    struct Case {
        bool test_run;
        int session, fitted;
        bool ok;
    };
    // Sets 1..5 of A, 6..9 of C; A chosen.
    const Case cases[] = {
        {false, 4, 6, false},            // C fitted on qualifying day: the question
        {false, 4, 2, true},
        {false, 4, kRainTyreSet, true},
        {false, 3, 6, true},             // training: no check
        {false, 6, 6, true},
        {true, 4, 6, true},              // test runs are free
    };
    for (const Case& c : cases) {
        CarSlot car = car_with_sets({1, 1, 1, 1, 1, 3, 3, 3, 3});
        car.tyre_set = c.fitted;
        EXPECT_EQ(qualifying_tyres_ok(car, c.test_run, c.session), c.ok) << c.session << " " << c.fitted;
    }
}

TEST(TyreRules, FittingASet) {
    struct Case {
        int set;
        bool usable, test_run, specified, used_up, allowed;
    };
    // Sets 1..5 of A, 6..9 of C; A chosen.
    const Case cases[] = {
        {2, true, false, false, false, true},
        {6, true, false, false, false, true},   // not specified: any compound
        {6, true, false, true, false, false},   // specified: only the race compound
        {6, true, true, true, false, true},     // a test run ignores it
        {kRainTyreSet, true, false, true, false, true},
        {2, false, false, false, false, false}, // the car is not usable
        {2, true, false, false, true, false},   // used up
        {0, true, false, false, false, false},
        {11, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        CarSlot car = car_with_sets({1, 1, 1, 1, 1, 3, 3, 3, 3});
        if (c.set >= 1 && c.set <= kRainTyreSet) car.tyre_sets[c.set].used_up = c.used_up;
        EXPECT_EQ(may_fit_tyre_set(car, c.set, c.usable, c.test_run, c.specified), c.allowed) << c.set;
    }
    CarSlot car = car_with_sets({1, 1, 1, 1, 1, 3, 3, 3, 3});
    CarSetup setup{};
    fit_tyre_set(car, &setup, 7);
    EXPECT_EQ(car.tyre_set, 7);
    EXPECT_EQ(setup.tyre_compound, 3);
    fit_tyre_set(car, &setup, kRainTyreSet);
    EXPECT_EQ(setup.tyre_compound, 5);
    fit_tyre_set(car, &setup, 0);  // nothing fitted: set 1's compound
    EXPECT_EQ(car.tyre_set, 0);
    EXPECT_EQ(setup.tyre_compound, 1);
}

TEST(TyreRules, NewRainSetFromTheReserve) {
    CarSlot car = car_with_sets({1, 1, 1, 1, 1, 1, 1, 1, 1}, 2);
    car.tyre_sets[kRainTyreSet] = {1, 5, 12, 150000, 2};
    EXPECT_FALSE(renew_rain_set(car, false));
    EXPECT_EQ(car.tyre_sets[kRainTyreSet].rain_sets_left, 2);
    EXPECT_TRUE(renew_rain_set(car, true));
    const TyreSet& rain = car.tyre_sets[kRainTyreSet];
    EXPECT_EQ(rain.rain_sets_left, 1);
    EXPECT_EQ(rain.condition, 100);
    EXPECT_EQ(rain.wear, 0);
    EXPECT_EQ(rain.used_up, 0);
    EXPECT_TRUE(renew_rain_set(car, true));
    EXPECT_FALSE(renew_rain_set(car, true));  // none left in reserve
    EXPECT_EQ(rain.rain_sets_left, 0);
}

TEST(TyreRules, WearBarIsCappedAtTheCompoundsLife) {
    struct Case {
        int compound, wear, level;
    };
    const Case cases[] = {{1, 150000, 50000}, {4, 35000, 50000}, {1, 400000, 100000}, {5, 100000, 50000}, {0, 5000, 0}, {9, 5000, 0}};
    for (const Case& c : cases) EXPECT_EQ(tyre_wear_level(TyreSet{0, c.compound, 100, c.wear, 0}), c.level) << c.compound << " " << c.wear;
}

}  // namespace
