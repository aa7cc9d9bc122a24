// The per-lap update and the fuel estimates: pace and the acceleration
// factor by weather, tyres and orders, tyre, engine and part wear, and how
// far a fuel load lasts.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "race/car_lap_update.h"
#include "race/fuel.h"

namespace {

// A lap's update with no incident rolled between the fuel rate and the wear.
void update_car_for_lap(CarSlot& car, const LapInputs& in) {
    compute_fuel_rate(car, in);
    update_car_wear_and_pace(car, in);
}

struct HumanCar {
    CarSlot car{};
    CarSetup setup{};
    LapInputs in;

    HumanCar() {
        car.owner_team = 1;
        car.tyre_set = 1;
        car.lap = 3;
        car.speed = 0.0f;
        car.car_weight = 600000;
        for (int n = 1; n <= 9; ++n) car.tyre_sets[n] = {0, 1, 100, 0, 0};
        car.tyre_sets[kRainTyreSet] = {0, 5, 100, 0, 2};
        setup.suspension = 18;
        setup.ignition = 34;
        for (int k = 1; k <= 16; ++k) {
            PartRecord& p = setup.parts[k];
            p.kind = k;
            p.condition = 100;
            p.condition_exact = 100.0f;
            p.life_distance = 1000000;
        }
        in.setup = &setup;
        in.lap_length = 5000;
        in.track_length = 5000;
        in.race_laps = 50;
        in.skill[0] = in.skill[1] = in.skill[2] = in.skill[3] = 50;
    }
    // Driving: the update wears the car.
    void drive() { car.speed = 200.0f; }
};

TEST(CarLapPace, WeatherAndTyresWithEverySwitchOff) {
    struct Case {
        int weather, set, pace, wrong;
    };
    const Case cases[] = {{1, 1, 1000, 0}, {2, kRainTyreSet, 800, 1}, {3, 1, 350, 1}, {3, kRainTyreSet, 500, 0}};
    for (const Case& c : cases) {
        HumanCar h;
        h.in.switches = 0;
        h.in.weather = weather_from_number(c.weather);
        h.in.engine_speed_ref = 300;
        h.in.tested_speed = 290;
        h.car.tyre_set = c.set;
        update_car_for_lap(h.car, h.in);
        EXPECT_EQ(h.car.speed_factor, c.pace) << c.weather << "/" << c.set;
        EXPECT_EQ(h.car.wrong_tyres, c.wrong) << c.weather << "/" << c.set;
        EXPECT_EQ(h.car.accel_factor, 900) << "the engine term alone";
    }
}

TEST(CarLapPace, EngineSpeedAccuracyNeverTurnsNegative) {
    struct Case {
        int ref, tested, expected;
    };
    const Case cases[] = {{300, 300, 930}, {300, 250, 465}, {300, 200, 0}, {300, 150, 0}, {100, 300, 0}};
    for (const Case& c : cases) EXPECT_EQ(apply_engine_speed_accuracy(930, c.ref, c.tested), c.expected) << c.tested;
}

TEST(CarLapPace, OrdersActOnRaceDayOnly) {
    struct Case {
        int session, order, speed, accel;
    };
    const Case cases[] = {{6, 2, 950, 920}, {6, 4, 970, 940}, {6, 1, 1000, 1000}, {6, 3, 1000, 1000}, {4, 2, 1000, 1000}};
    for (const Case& c : cases) {
        HumanCar h;
        h.in.switches = 0;
        h.in.weekend_session = c.session;
        h.car.driver_order = c.order;
        update_car_for_lap(h.car, h.in);
        EXPECT_EQ(h.car.speed_factor, c.speed) << c.session << "/" << c.order;
        EXPECT_EQ(h.car.accel_factor, c.accel) << c.session << "/" << c.order;
    }
}

TEST(CarLapPace, StaminaWeightAndSessionBonus) {
    // Stamina: skill 50 loses 100 per mille by the last lap; no race laps loses nothing.
    HumanCar h;
    h.in.switches = 1u << 7;
    h.car.lap = 50;
    update_car_for_lap(h.car, h.in);
    EXPECT_EQ(h.car.pace, 900);
    h.in.race_laps = 0;
    update_car_for_lap(h.car, h.in);
    EXPECT_EQ(h.car.pace, 1000);

    struct Weight {
        int car_weight, fuel, base;
    };
    const Weight weights[] = {{625000, 1000000, 930}, {624000, 1000000, 930}, {615000, 1000000, 934}, {700000, 9999, 930}};
    for (const Weight& w : weights) EXPECT_EQ(acceleration_base(w.car_weight, w.fuel), w.base) << w.car_weight;

    // A computer car: the wing term plus the session bonus; no tyre or suspension terms.
    CarSlot cpu{};
    cpu.tyre_set = 0;
    cpu.wing_deviation = 9;  // scaled to 15
    LapInputs in;
    in.switches = 1u << 14;
    in.weekend_session = 4;
    update_car_for_lap(cpu, in);
    EXPECT_EQ(cpu.pace, 1000 + 15 + 43);
    in.weekend_session = 6;
    update_car_for_lap(cpu, in);
    EXPECT_EQ(cpu.pace, 1000 + 15 + 30);
}

TEST(CarLapWear, TyreConditionByCompoundHeatAndSet) {
    struct Case {
        int compound, set, weather, lap_length;
        float air;
        int start, condition, state;
    };
    const Case cases[] = {
        {1, 1, 1, 5000, 0, 100, 99, 1},            // 300,000 m: 1.67 % a lap
        {1, 1, 1, 1000, 0, 100, 99, 1},            // at least 1 % a lap however long the life
        {4, 1, 1, 5000, 0, 100, 93, 1},            // 70,000 m
        {4, 1, 1, 5000, 50, 100, 92, 1},           // 32 degrees: 15 % less life
        {4, 1, 3, 5000, 50, 100, 93, 1},           // no heat in the rain
        {5, kRainTyreSet, 1, 5000, 0, 100, 94, 1},  // the rain set in the dry lasts 80,000 m
        {5, kRainTyreSet, 3, 5000, 0, 100, 98, 1},
        {1, 1, 1, 5000, 0, 94, 93, 2},             // the state is that before this lap's wear
        {1, 1, 1, 5000, 0, 69, 68, 3},
        {1, 1, 1, 5000, 0, 32, 31, 4},
    };
    for (const Case& c : cases) {
        HumanCar h;
        h.drive();
        h.in.weather = weather_from_number(c.weather);
        h.in.air_temperature = c.air;
        h.in.lap_length = h.in.track_length = c.lap_length;
        h.car.tyre_set = c.set;
        h.car.tyre_sets[c.set].compound = c.compound;
        h.car.tyre_sets[c.set].condition = c.start;
        update_car_for_lap(h.car, h.in);
        const TyreSet& t = h.car.tyre_sets[c.set];
        EXPECT_EQ(t.condition, c.condition) << c.compound << " " << c.air << " " << c.start;
        EXPECT_EQ(h.car.tyre_state, c.state) << c.start;
        EXPECT_EQ(t.wear, c.lap_length);
        EXPECT_EQ(h.car.defect_lap, 0);
    }
}

TEST(CarLapWear, WornOutTyresPlanAStopWithinTheLap) {
    HumanCar h;
    h.drive();
    h.car.tyre_sets[1].condition = 1;
    random_seed(3);
    update_car_for_lap(h.car, h.in);
    EXPECT_EQ(h.car.tyre_sets[1].condition, 0);
    EXPECT_EQ(h.car.tyre_sets[1].used_up, 1);
    EXPECT_EQ(h.setup.dropped_out, 1);
    EXPECT_EQ(h.car.defect_lap, 3);
    EXPECT_GE(h.car.defect_distance, 1000);
    EXPECT_LE(h.car.defect_distance, 4000);
}

TEST(CarLapWear, EngineLifeByBalanceIgnitionAndBench) {
    struct Case {
        int life, balance, ignition, tested_load, bench_offset;
        float condition;
    };
    const Case cases[] = {
        {1000000, 0, 34, 0, 0, 99.5f},
        {1010000, -1, 34, 0, 0, 99.5f},   // a balance offset of -1 takes 10,000 m off
        {10000, -5, 34, 0, 0, 0.0f},      // below nothing: 2,000 m, worn in one lap
        {1000000, 0, 47, 0, 0, 99.0f},    // half the life
        {1000000, 0, 34, 0, 100, 100.0f - 0.5f / 0.68f},  // the bench's curves 32 apart
        {1000000, 0, 34, 50, 0, 99.0f},   // the load setting 50 off: half the life
        {1000000, 0, 0, 0, 0, 0.0f},      // ignition 0: no life at all
    };
    for (const Case& c : cases) {
        HumanCar h;
        h.drive();
        PartRecord& e = h.setup.parts[9];
        e.life_distance = c.life;
        h.setup.balance_offset = c.balance;
        h.setup.ignition = c.ignition;
        h.in.tested_load = c.tested_load;
        h.in.bench_offset = c.bench_offset;
        update_car_for_lap(h.car, h.in);
        EXPECT_NEAR(e.condition_exact, c.condition, 0.001f) << c.life << " " << c.ignition;
        EXPECT_EQ(e.distance, 5000);
        EXPECT_EQ(h.car.defect_lap, 0) << "the defect comes at the next crossing";
    }
    // The other parts wear by their own life; the tyres and the engine by theirs.
    HumanCar h;
    h.drive();
    update_car_for_lap(h.car, h.in);
    EXPECT_FLOAT_EQ(h.setup.parts[1].condition_exact, 99.5f);
    EXPECT_EQ(h.setup.parts[8].distance, 0);
}

TEST(CarLapWear, WornEngineStopsAtOnceOutsideTheRace) {
    for (SessionKind kind : {SessionKind::Race, SessionKind::Training}) {
        HumanCar h;
        h.drive();
        h.setup.parts[9].condition = 0;
        h.car.lap_distance = 1234.7f;
        h.in.session_kind = kind;
        random_seed(5);
        update_car_for_lap(h.car, h.in);
        EXPECT_EQ(h.car.defect_lap, 3);
        if (kind == SessionKind::Race) {
            EXPECT_TRUE(h.car.defect_distance >= 1000 && h.car.defect_distance <= 4000);
        } else {
            EXPECT_EQ(h.car.defect_distance, 1234);
        }
        EXPECT_EQ(h.setup.dropped_out, 1);
        EXPECT_EQ(h.car.tyre_sets[1].used_up, 1);
    }
}

TEST(CarLapWear, ComputerCarsAndStandingCarsWearNothing) {
    HumanCar h;  // speed 0: the update at set-up time
    update_car_for_lap(h.car, h.in);
    EXPECT_EQ(h.car.tyre_sets[1].wear, 0);
    EXPECT_EQ(h.setup.parts[9].distance, 0);

    CarSlot cpu{};
    cpu.speed = 200.0f;
    cpu.lap = 4;
    cpu.tyre_set = kRainTyreSet;
    cpu.tyre_sets[kRainTyreSet] = {0, 5, 100, 0, 0};
    LapInputs in = h.in;
    in.setup = nullptr;
    update_car_for_lap(cpu, in);
    EXPECT_EQ(cpu.tyre_sets[kRainTyreSet].condition, 100);
    EXPECT_EQ(cpu.tyre_state, 0);
    EXPECT_EQ(cpu.wrong_tyres, 1);  // still follows the weather
}

TEST(CarLapHelpers, WeatherSlotStaysOnTheCurve) {
    struct Case {
        int time, slot;
    };
    const Case cases[] = {{0, 0},
                          {2880000, 0},
                          {3240000, 0},
                          {3240000 + 25946, 1},
                          {3240000 + 25946 * 111, 111},
                          {3240000 + 25946 * 112, 111},
                          {8640000, 111}};
    for (const Case& c : cases) EXPECT_EQ(weather_slot(c.time), c.slot) << c.time;
}

TEST(CarLapHelpers, IgnitionTentAndModifier) {
    struct Case {
        int ignition;
        double factor;
    };
    const Case cases[] = {{0, 0}, {6, 0.0498}, {7, 0.05}, {20, 0.4998}, {21, 0.5}, {33, 0.99992}, {34, 1.0}, {46, 0.50008}, {47, 0.5}, {60, 0.0502}, {61, 0.05}, {65, 0.0}};
    for (const Case& c : cases) EXPECT_NEAR(ignition_life_factor(c.ignition), c.factor, 1e-9) << c.ignition;
    const int mods[][2] = {{-9, -15}, {-5, -15}, {0, 0}, {2, 6}, {7, 15}};
    for (const auto& m : mods) EXPECT_EQ(scale_car_modifier(m[0]), m[1]);
}

TEST(Fuel, ConsumptionIsAtLeastOneLitre) {
    struct Case {
        int load, ignition, tested, reference, expected;
    };
    const Case cases[] = {
        {10, 30, 0, 999, 57},   // untested: the engine value does not count
        {10, 33, 0, 0, 58},     // one litre more for every 3 points of ignition
        {10, 36, 0, 0, 59},
        {10, 30, 340, 340, 57}, // tested at the engine's value: no correction
        {10, 30, 310, 340, 47},
        {10, 30, 40, 340, 1},   // the formula gives -43: a car always burns something
        {44, 65, 0, 0, 77},
        {0, 0, 0, 0, 45},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compute_fuel_consumption(c.load, c.ignition, c.tested, c.reference), c.expected) << c.ignition << " " << c.tested;
}

TEST(Fuel, LapsForALoad) {
    FuelCar car{.rating = 50, .wing_deviation = 0, .ignition = 30, .tested_speed = 0, .engine_reference = 0};
    EXPECT_EQ(compute_fuel_laps(&car, 100, 5000, 0), 35);  // 57 l per 100 km
    EXPECT_EQ(compute_fuel_laps(nullptr, 100, 5000, 0), 0);
    EXPECT_EQ(compute_fuel_laps(&car, 100, 0, 0), 0);
    car.wing_deviation = -9;  // x = 10.75 - 15: below 0 becomes 0, so 55 l
    EXPECT_EQ(compute_fuel_laps(&car, 110, 5000, 0), 40);
    // Computer cars: ignition 30, tested speed 40 against their own engine.
    FuelCar cpu{.rating = 50, .engine_reference = 40};
    EXPECT_EQ(compute_computer_fuel_laps(&cpu, 100, 5000, 20), 33);  // x 20.75: 60 l
    cpu.engine_reference = 1000;  // far off: the consumption floor keeps the range finite
    EXPECT_EQ(compute_computer_fuel_laps(&cpu, 1, 5000, 20), 20);

    // The per-lap rate: consumption / 10 in 1/10,000 litre per metre.
    HumanCar h;
    h.setup.ignition = 30;
    EXPECT_EQ(compute_fuel_rate(h.car, h.in), 5);
    h.in.setup = nullptr;
    EXPECT_EQ(compute_fuel_rate(h.car, h.in), 6);
}

TEST(Fuel, StintFuelCoversTheRaceAndEveryLoopEnds) {
    FuelCar cpu{.rating = 50, .engine_reference = 40};  // 60 l per 100 km
    int whole = compute_fuel_for_distance(&cpu, 5000, 60, 0);
    EXPECT_EQ(whole % 10000, 0);
    EXPECT_LE(compute_computer_fuel_laps(&cpu, whole / 10000, 5000, 20), 60);
    EXPECT_GT(compute_computer_fuel_laps(&cpu, whole / 10000 + 1, 5000, 20), 60);
    EXPECT_EQ(compute_fuel_for_distance(&cpu, 5000, 60, 2), whole / 3);
    EXPECT_EQ(compute_fuel_for_distance(nullptr, 5000, 60, 0), 0);
    // A lap of no length never suffices: the search stops at its bound.
    EXPECT_LE(compute_fuel_for_distance(&cpu, 0, 60, 0), 10000 * 10000);
    EXPECT_LE(litres_for_laps(57, 0, 10), 10000);
    EXPECT_EQ(litres_for_laps(57, 5000, 35), 103);  // 102 l last 35 laps, 103 l 36
}

}  // namespace
