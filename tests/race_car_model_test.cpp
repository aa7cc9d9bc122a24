// The car model's set-up: the aerodynamic ratings and their gain curves, the
// reshaping of the acceleration curve and the sections, the gear bands and
// the deceleration terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/random.h"
#include "race/car_model.h"

namespace {

CarSetup make_setup(int front, int rear, int downforce, int drag) {
    CarSetup s{};
    s.front_wing = front;
    s.rear_wing = rear;
    s.downforce_front = downforce;
    s.downforce_rear = downforce;
    s.drag_value = drag;
    return s;
}

// A curve that climbs 20 km/h a point from 0: points 6..8 lie in 120..180,
// points 9.. above 160.
AccelCurve rising_curve() {
    AccelCurve c{};
    for (int i = 0; i < 100; ++i) {
        c.speed[i] = 20 * i;
        c.time[i] = 50 * i;
    }
    return c;
}

TEST(CarModelRatings, DownforceAndDragFollowWingsAndValues) {
    struct Case {
        int front, rear, downforce, drag;
        float down_lo, down_hi, drag_lo, drag_hi;
    };
    const Case cases[] = {
        // Both wings at 45: each wing term is 99.99999, so just below 60.
        {45, 45, 30, 20, 59.99f, 60.0f, 39.99f, 40.01f},
        // Flat or vertical wings give no downforce from the wings.
        {0, 0, 50, 20, 20.0f, 20.0f, 0.0f, 0.0f},
        {90, 90, 50, 20, 20.0f, 20.0f, 259.99f, 260.01f},
        // A front wing of 90 adds 80 beyond the clamp.
        {90, 0, 30, 20, 0.0f, 0.0f, 119.99f, 120.01f},
        {90, 0, 30, 200, 0.0f, 0.0f, 179.99f, 180.01f},
    };
    for (const Case& c : cases) {
        CarSetup s = make_setup(c.front, c.rear, c.downforce, c.drag);
        float down = compute_downforce_rating(s);
        float drag = compute_drag_rating(s);
        EXPECT_GE(down, c.down_lo) << c.front << "/" << c.rear;
        EXPECT_LE(down, c.down_hi) << c.front << "/" << c.rear;
        EXPECT_GE(drag, c.drag_lo) << c.front << "/" << c.rear;
        EXPECT_LE(drag, c.drag_hi) << c.front << "/" << c.rear;
    }
    EXPECT_LT(compute_downforce_rating(make_setup(45, 45, 30, 20)), 60.0f);
}

TEST(CarModelRatings, GainCurvesCrossZeroWhereExpected) {
    struct Case {
        float r, drag_gain, corner;
    };
    const Case cases[] = {{0, 15, -20}, {20, 5, -10}, {30, 1.667f, -3.334f}, {35, 0.0005f, 0}, {50, -5, 10}, {100, -20, 20}};
    for (const Case& c : cases) {
        EXPECT_NEAR(drag_speed_gain(c.r), c.drag_gain, 0.01) << c.r;
        EXPECT_NEAR(corner_gain(c.r), c.corner, 0.01) << c.r;
    }
}

TEST(CarModelCurve, TopSpeedGainRisesFromFirstToLastFastPoint) {
    AccelCurve c = rising_curve();
    CurveDelta d;
    apply_top_speed_gain(c.speed, 10.0f, d);
    // Points 9..22 are above 160: the first gains 10/14 percent, the last 10 percent.
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(d.d[i], 0) << i;
    EXPECT_EQ(d.d[9], static_cast<int>(180 * (1 + 10.0 / 1400)) - 180);
    EXPECT_NEAR(d.d[22], 44, 1);  // 10 % of 440, the factor summed in single precision
    EXPECT_EQ(d.d[23], 0);

    // No point above 160: nothing changes and nothing is divided by zero.
    AccelCurve slow{};
    CurveDelta none;
    apply_top_speed_gain(slow.speed, 10.0f, none);
    apply_corner_gain_to_curve(slow.speed, 10.0f, none);
    for (int v : none.d) EXPECT_EQ(v, 0);
}

TEST(CarModelCurve, CornerGainPeaksInTheMiddleOfTheBand) {
    AccelCurve c{};
    // Five points in 120..180.
    const int speeds[] = {0, 50, 100, 125, 135, 145, 155, 165, 200, 250};
    for (int i = 0; i < 10; ++i) c.speed[i] = speeds[i];
    for (int i = 10; i < 100; ++i) c.speed[i] = 250 + i;
    CurveDelta d;
    apply_corner_gain_to_curve(c.speed, 40.0f, d);
    EXPECT_EQ(d.d[2], 0);
    EXPECT_GT(d.d[4], d.d[3]);
    EXPECT_GE(d.d[5], d.d[6]);
    EXPECT_EQ(d.d[8], 0);
    for (int i = 3; i <= 7; ++i) EXPECT_GT(d.d[i], 0) << i;
}

TEST(CarModelCurve, FinishedCurveRisesThroughPoint23) {
    AccelCurve c = rising_curve();
    c.speed[23] = c.speed[22] + 5;  // a curve whose last step is small
    CurveDelta d;
    apply_top_speed_gain(c.speed, 15.0f, d);
    d.d[3] = 500;  // a correction that puts point 3 out of order
    finish_curve(c.speed, d);
    for (int i = 1; i < 24; ++i) EXPECT_LE(c.speed[i - 1], c.speed[i]) << i;
}

TEST(CarModelSections, DownforceGainAndBrakingRaiseCornersOnly) {
    TrackSection s[kTrackSections] = {};
    const int exits[] = {320, 300, 200, 121, 120, 60};
    for (int i = 0; i < 6; ++i) s[i] = {100, exits[i]};
    apply_corner_gain_to_sections(s, 20.0f);
    const int expected[] = {384, 330, 220, 133, 120, 60, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s[i].exit_speed, expected[i]) << i;

    CarSlot car{};
    for (int i = 0; i < 3; ++i) car.sections[i] = {100, exits[i + 2]};
    apply_driver_braking(car, 100, 100);
    EXPECT_FLOAT_EQ(car.decel, 25.0f);
    EXPECT_EQ(car.sections[0].exit_speed, 200 + 13);  // 6.7 % for the best brakers
    EXPECT_EQ(car.sections[3].exit_speed, 0);
    apply_driver_braking(car, 0, 0);
    EXPECT_FLOAT_EQ(car.decel, 15.0f);
}

TEST(CarModelGears, BandFactorsFromGearMarksAndTrackClass) {
    struct Case {
        bool human, delegated;
        int gears[5];
        int gear_class;
        int expected[4];
    };
    const Case cases[] = {
        // All marks at 16 or below: L5 in the lowest band, L0, L1, L1 above.
        {true, false, {1, 4, 8, 12, 16}, 0, {1150, 900, 950, 950}},
        {true, true, {1, 4, 8, 12, 16}, 0, {1135, 885, 935, 935}},
        // The default marks: one in band 1, two in 2, two in 3.
        {true, false, {8, 17, 25, 35, 45}, 0, {1000, 1000, 1050, 950}},
        // Marks above 65 count in no band.
        {true, false, {60, 62, 66, 70, 90}, 0, {900, 900, 950, 1050}},
        // Computer cars: the class's preset counts, minus the opponent strength.
        {false, false, {}, 1, {1100 - 50, 1000 - 50, 1000 - 50, 950 - 50}},
        {false, false, {}, 4, {900 - 50, 1000 - 50, 1050 - 50, 1000 - 50}},
    };
    for (const Case& c : cases) {
        GearBands b = c.human ? count_gear_bands(c.gears) : gear_bands_for_track_class(c.gear_class);
        int levels[6];
        band_levels(levels, c.human, c.delegated, 50);
        int bands[4];
        set_band_levels(bands, b, levels);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bands[i], c.expected[i]) << c.gears[0] << " class " << c.gear_class << " band " << i;
    }
    // Every class's presets count as the class's table says.
    for (int k = 1; k <= 4; ++k) {
        GearBands from_marks = count_gear_bands(g_gear_presets[k]);
        GearBands from_class = gear_bands_for_track_class(k);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(from_marks.count[i], from_class.count[i]) << k;
    }
}

TEST(CarModelGears, IgnitionShiftsAccelerationBetweenBands) {
    struct Case {
        int ignition;
        int expected[4];
    };
    const Case cases[] = {{33, {999, 1016, 984, 1001}}, {0, {900, 950, 1050, 1100}}, {65, {1095, 1080, 920, 905}}};
    for (const Case& c : cases) {
        int bands[4] = {1000, 1000, 1000, 1000};
        apply_ignition_to_bands(bands, c.ignition);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bands[i], c.expected[i]) << c.ignition << " band " << i;
    }
    random_seed(7);
    for (int race = 1; race <= 17; ++race) {
        int a = computer_ignition(4, race);
        if (race == 1 || race == 9 || race == 15 || race == 16) {
            EXPECT_EQ(a, 30);
        } else {
            EXPECT_TRUE(a >= 10 && a <= 20) << race;
        }
        EXPECT_EQ(computer_ignition(6, race), 30);
    }
}

TEST(CarModelSetup, RefreshAddsBrakesAndGearboxTermsToDeceleration) {
    CarSetup s = make_setup(45, 45, 30, 20);
    s.gears[0] = 8, s.gears[1] = 17, s.gears[2] = 25, s.gears[3] = 35, s.gears[4] = 45;
    s.ignition = 33;
    s.weight = 600000;
    s.parts[7].weight = 31000;     // heavy brakes
    s.parts[10].price = 400000;    // cheap gearbox
    AccelCurve curve = rising_curve();
    TrackPathRecord path{};
    path.sections[0] = {500, 150};
    CarModelInputs in;
    in.setup = &s;
    in.sections = path.sections;
    in.curve = &curve;
    in.engine_type = 0;
    in.braking_skill_42 = 50;
    in.braking_skill_44 = 50;

    CarSlot car{};
    car.found_wing = 50;
    setup_car_for_session(car, in);
    EXPECT_FLOAT_EQ(car.decel, 20.0f);  // the driver's value alone without refresh
    EXPECT_EQ(car.engine_type, 1);
    EXPECT_EQ(car.car_weight, 600000);
    EXPECT_EQ(car.wing_deviation, 5);
    EXPECT_NEAR(car.rev_factor, 0.6f, 0.001f);
    EXPECT_GT(car.sections[0].exit_speed, 150);
    for (int i = 1; i < 24; ++i) EXPECT_LE(car.accel_speed[i - 1], car.accel_speed[i]);

    in.refresh = true;
    setup_car_for_session(car, in);
    EXPECT_FLOAT_EQ(car.decel, static_cast<float>(static_cast<float>(20.0f * 0.9) * 0.75));

    // Every switch off: no curve, bands untouched, the fixed deceleration.
    in.switches = 0;
    setup_car_for_session(car, in);
    EXPECT_FLOAT_EQ(car.decel, 25.0f);
    for (int b : car.band_accel) EXPECT_EQ(b, 1000);
    EXPECT_EQ(car.accel_speed[10], 0);
}

TEST(CarModelSetup, ComputerCarUsesTeamValuesAndBestWing) {
    AccelCurve curve = rising_curve();
    TrackPathRecord path{};
    path.sections[0] = {500, 200};
    CarModelInputs in;
    in.sections = path.sections;
    in.curve = &curve;
    in.team_downforce = 80.0f;  // rating 50 + 0.3 x 200 at 45 degrees, clamped to 100
    in.team_drag = 20.0f;
    in.gear_class = 3;
    in.computer_weight = 650000;
    CarSlot car{};
    car.best_wing = 45;
    car.found_wing = 47;
    setup_car_for_session(car, in);
    EXPECT_EQ(car.wing_deviation, 2);
    EXPECT_EQ(car.car_weight, 650000);
    EXPECT_EQ(car.sections[0].exit_speed, static_cast<int>(200 * 1.1f));
    EXPECT_FLOAT_EQ(car.rev_factor, 0.0f);
    EXPECT_EQ(car.band_accel[0], static_cast<int>(850 * 0.99));
}

}  // namespace
