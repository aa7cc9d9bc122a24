/*
 * Updates one car per lap: a human car that runs loses tyre, engine and part condition, then every
 * car gets a pace, speed and acceleration factor, each effect turned on by its development switch.
 * A null setup marks a computer car. A worn-out tyre set or an engine at zero sets a defect lap
 * and distance and drops the car out.
 */
#include "race/car_lap_update.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "engine/utilities.h"
#include "race/fuel.h"

// Tyre life by compound 0..5; compound 0 has none, which wear_per_lap turns into the whole
// condition in one lap.
const int32_t g_compound_life[6] = {0, 300000, 200000, 100000, 70000, 200000};

namespace {

constexpr int32_t kRainLifeInDry = 80000;

// A distance for a planned stop within the lap, even on a short lap.
int32_t defect_point(int32_t lap_length) {
    // On a lap shorter than 2000 both bounds are 1000.
    return random_range(1000, std::max(1000, lap_length - 1000));
}

void wear_tyres(CarSlot& car, const LapInputs& in) {
    TyreSet& t = car.tyre_sets[car.tyre_set];
    const CarSetup& s = *in.setup;
    t.wear += in.lap_length;
    if (dev_switch_on(in.switches, 6)) car.tyre_state = tyre_state_for_condition(t.condition);
    float life = static_cast<float>(g_compound_life[std::clamp(t.compound, 0, 5)]);
    if (car.tyre_set == kRainTyreSet && in.weather != Weather::Rain) life = kRainLifeInDry;
    if (dev_switch_on(in.switches, 11)) life = static_cast<float>((1.0 - (18 - s.suspension) * 0.01) * life);
    float hot = static_cast<float>(in.air_temperature * 0.64);
    // Heat above 22 after scaling by 0.64 shortens dry life: air 50 gives 32, h = 0.15, so 85% of
    // the life remains.
    float h = static_cast<float>(static_cast<float>(hot - 22.0) * 0.01 * 1.5);
    if (h > 0.0f && in.weather != Weather::Rain) life = static_cast<float>((1.0 - h) * life);
    // At least one point of condition goes each lap.
    float loss = std::max(wear_per_lap(truncate_to_int(life), in.track_length), 1.0f);
    t.condition = std::clamp(t.condition - truncate_to_int(loss), 0, 100);
    if (t.condition < 1) {
        car.defect_lap = car.lap;
        car.defect_distance = defect_point(in.lap_length);
        in.setup->dropped_out = 1;
        t.used_up = 1;
    }
}

void wear_part(PartRecord& p, float loss) {
    p.condition_exact = std::max(static_cast<float>(p.condition_exact - loss), 0.0f);
    p.condition = round_to_int(p.condition_exact);
}

void wear_engine(CarSlot& car, const LapInputs& in) {
    CarSetup& s = *in.setup;
    PartRecord& e = s.parts[9];
    e.distance += in.lap_length;
    // The check comes before this lap's wear, so the engine fails on the lap after its condition
    // reached zero; outside a race it stops where the car is.
    if (e.condition == 0) {
        car.defect_lap = car.lap;
        car.defect_distance =
            in.session_kind == SessionKind::Race ? defect_point(in.lap_length) : truncate_to_int(car.lap_distance);
        s.dropped_out = 1;
        car.tyre_sets[car.tyre_set].used_up = 1;
    }
    float life = static_cast<float>(e.life_distance);
    if (s.balance_offset < 0) {
        life = static_cast<float>(life + s.balance_offset * 10000.0);
        // Each negative step of balance costs 10000 of life; a result below zero becomes 2000.
        if (life < 0.0f) life = 2000.0f;
    }
    if (dev_switch_on(in.switches, 8)) life = static_cast<float>(ignition_life_factor(s.ignition) * life);
    int32_t d = std::abs(in.engine_load_ref - in.tested_load);
    if (d == 0) {
        int32_t t = in.bench_offset;
        // A bench offset folds around 66: 80 counts as 52, keeping 48% of the life.
        if (t > 66) t = 132 - t;
        life = static_cast<float>((100 - t) * 0.01 * life);
    } else {
        // Each unit between load reference and tested load costs one percent, all of it at 100 or
        // more.
        life = static_cast<float>((100 - std::min(d, 100)) * 0.01 * life);
    }
    wear_part(e, wear_per_lap(truncate_to_int(life), in.track_length));
}

void wear_other_parts(const LapInputs& in) {
    for (int k = 1; k <= 16; ++k) {
        if (k == 8 || k == 9) continue;
        PartRecord& p = in.setup->parts[k];
        p.distance += in.lap_length;
        wear_part(p, wear_per_lap(p.life_distance, in.track_length));
    }
}

int32_t compute_pace(CarSlot& car, const LapInputs& in, int32_t& accel_base) {
    const uint32_t sw = in.switches;
    const bool human = in.setup != nullptr;
    const int32_t m = std::max(car.lap, 1);
    const int32_t wing = scale_car_modifier(car.wing_deviation);
    int32_t pace = 1000;
    if (dev_switch_on(sw, 7)) {
        int32_t skill = (in.skill[0] * 60 + in.skill[1] * 30 + in.skill[2] * 10) / 100;
        // A track without race laps loses no stamina rather than dividing by zero.
        float q = in.race_laps > 0 ? static_cast<float>((100 - skill) * 200 / (100.0 * in.race_laps)) : 0.0f;
        // Stamina: skill 70 over 50 race laps gives q = 6000 / 5000 = 1.2, so lap 10 has pace 988.
        pace = truncate_to_int(static_cast<float>(1000.0 - m * q));
    }
    if (dev_switch_on(sw, 16)) pace += random_range(1, 50) - 25;
    // Subtracting the lap count and adding back 1..m costs between 0 and m - 1.
    if (dev_switch_on(sw, 15) && human && in.setup->seat_position == 1) pace = pace - m + random_range(1, m);
    if (dev_switch_on(sw, 14)) {
        if (human) {
            pace += in.car_load + 2 * wing;
        } else {
            pace += wing;
            if (in.weekend_session == 4) pace += 43;
            else if (in.weekend_session == 6) pace += 30;
        }
    }
    accel_base = 1000;
    if (dev_switch_on(sw, 5)) accel_base = acceleration_base(car.car_weight, human ? in.setup->fuel : car.fuel);
    const bool rain = in.weather == Weather::Rain;
    const bool rain_set = car.tyre_set == kRainTyreSet;
    // Rain costs 500, plus 150 on dry tyres; rain tyres on a dry track cost 200.
    if (in.wear_and_weather) {
        car.wrong_tyres = 0;
        if (rain) {
            pace -= 500;
            if (!rain_set) {
                pace -= 150;
                car.wrong_tyres = 1;
            }
        } else if (rain_set) {
            pace -= 200;
            car.wrong_tyres = 1;
        }
    }
    if (dev_switch_on(sw, 6) && human)
        pace += compound_pace(rain, car.tyre_sets[car.tyre_set].compound, car.tyre_state);
    if (dev_switch_on(sw, 11) && human) pace -= (in.setup->suspension - 1) * 2;
    return std::max(pace, 1);
}

}  // namespace

int32_t weather_slot(int32_t time_of_day) {
    // Slots step every 25946 from 3240000; earlier times give slot 0, later ones the last slot.
    return std::clamp((time_of_day - 3240000) / 25946, 0, kWeatherSlots - 1);
}

float wear_per_lap(int32_t life, int32_t track_length) {
    // No life left (ignition 0, a part without life): the whole of it in one lap.
    if (life <= 0) return 100.0f;
    // The percent lost per lap is 100 over the laps of life: 300000 on a 5000 track lasts 60 laps,
    // 1.67 a lap.
    return static_cast<float>(100.0 / (static_cast<double>(life) / track_length));
}

int32_t scale_car_modifier(int32_t value) { return std::clamp(value, -5, 5) * 3; }

double ignition_life_factor(int32_t i) {
    // Rises to 1 at setting 34 and falls away on both sides; from 65 up the factor is 0 or less,
    // so the engine's life goes at once.
    if (i <= 6) return i * 0.0083;
    if (i <= 20) return (i - 7) * 0.0346 + 0.05;
    if (i <= 33) return (i - 21) * 0.04166 + 0.5;
    if (i <= 46) return 1 - (i - 34) * 0.04166;
    if (i <= 60) return 0.5 - (i - 47) * 0.0346;
    return 0.05 - (i - 61) * 0.0125;
}

int32_t tyre_state_for_condition(int32_t c) {
    if (c >= 95) return 1;
    if (c >= 70) return 2;
    if (c >= 33) return 3;
    return 4;
}

int32_t compound_pace(bool rain, int32_t compound, int32_t state) {
    static const int32_t kDry[4][4] = {{-19, -17, -20, -25}, {-4, 0, -8, -17}, {4, 17, 8, 0}, {28, 32, 24, 17}};
    static const int32_t kRain[4][4] = {{-8, -7, -10, -12}, {-2, 0, -4, -7}, {2, 8, 4, 0}, {14, 16, 12, 8}};
    // Out-of-range compound or state adds nothing; rows are compounds, columns tyre states.
    if (compound < 1 || compound > 4 || state < 1 || state > 4) return 0;
    return (rain ? kRain : kDry)[compound - 1][state - 1];
}

int32_t acceleration_base(int32_t car_weight, int32_t fuel) {
    const float c = 0.00046666668f;
    // Fuel counts in whole 10000s at 750 each: 25000 adds 1500; a weight of 700000 leaves exactly
    // 930.
    float w = static_cast<float>(car_weight + (fuel / 10000) * 750);
    return truncate_to_int(static_cast<float>(700000.0f * c - w * c + 930.0f));
}

int32_t apply_engine_speed_accuracy(int32_t accel_factor, int32_t speed_ref, int32_t tested_speed) {
    // A setting more than 100 off would make the car slow down while it accelerates.
    int32_t accuracy = std::clamp(100 - std::abs(speed_ref - tested_speed), 0, 100);
    return truncate_to_int(accuracy * 0.01 * accel_factor);
}

int32_t compute_fuel_rate(CarSlot& car, const LapInputs& in) {
    const bool human = in.setup != nullptr;
    float x = static_cast<float>(in.skill[3] * 0.01 * 43.0);
    if (human) x = static_cast<float>((x + in.car_load) * 0.5);
    x = std::max(static_cast<float>(x + scale_car_modifier(car.wing_deviation)), 0.0f);
    int32_t c = human ? compute_fuel_consumption(truncate_to_int(x), in.setup->ignition, in.tested_speed, in.engine_speed_ref)
                      : compute_fuel_consumption(truncate_to_int(x), 30, 0, 0);
    car.fuel_rate = c / 10;
    return car.fuel_rate;
}

void update_car_wear_and_pace(CarSlot& car, const LapInputs& in) {
    const bool human = in.setup != nullptr;
    // Only a human car moving on a counted lap with wear enabled wears.
    const bool running = human && in.wear_and_weather && car.speed > 0.0f && car.lap >= 0;
    if (running && car.tyre_set >= 1 && car.tyre_set <= kRainTyreSet) wear_tyres(car, in);
    if (running) {
        wear_engine(car, in);
        wear_other_parts(in);
    }
    int32_t accel = 1000;
    car.pace = compute_pace(car, in, accel);
    car.speed_factor = car.pace;
    car.accel_factor = accel;
    if (human) {
        car.accel_factor = apply_engine_speed_accuracy(car.accel_factor, in.engine_speed_ref, in.tested_speed);
        // In session 6, driver order 2 loses 5% speed and 8% acceleration, order 4 loses 3% and
        // 6%.
        if (in.weekend_session == 6 && car.driver_order == 2) {
            car.speed_factor = truncate_to_int(car.speed_factor * 0.95);
            car.accel_factor = truncate_to_int(car.accel_factor * 0.92);
        } else if (in.weekend_session == 6 && car.driver_order == 4) {
            car.speed_factor = truncate_to_int(car.speed_factor * 0.97);
            car.accel_factor = truncate_to_int(car.accel_factor * 0.94);
        }
    }
}
