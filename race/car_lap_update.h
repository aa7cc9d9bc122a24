// The per-lap update of a car: fuel rate, tyre, engine and part wear, and the
// speed and acceleration factors of the coming lap. Pure over the records;
// the caller resolves the world's tables into LapInputs.
#pragma once
#include <cstdint>

#include "race/car_model.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"

constexpr int kWeatherSlots = 112;  // slots of 25,946 hundredths from 9:00

// Tyre life in metres by compound 1..5 (index 0 unused).
extern const int32_t g_compound_life[6];

struct LapInputs {
    uint32_t switches = kAllDevSwitches;
    CarSetup* setup = nullptr;        // human car's set-up; nullptr: computer car
    bool wear_and_weather = true;     // the wing search turns wear and weather off
    int32_t lap_length = 0;           // the track path's lap length
    int32_t race_laps = 0;            // the track path's race laps
    int32_t track_length = 0;         // the track record's length
    Weather weather = Weather::Dry;
    float air_temperature = 0.0f;     // the weather curve at the car's slot
    int32_t weekend_session = 0;
    SessionKind session_kind = SessionKind::None;
    int32_t car_load = 0;             // the owner's driving load
    int32_t skill[4] = {};            // the driver's skill words 46..49
    int32_t engine_load_ref = 0;      // reference values of the team's engine
    int32_t engine_speed_ref = 0;
    int32_t tested_speed = 0;         // the team's engine-bench words 300..302
    int32_t tested_load = 0;
    int32_t bench_offset = 0;
};

// The weather slot of a time of day, kept within the curve.
int32_t weather_slot(int32_t time_of_day);
// Percent of a part's life one lap uses.
float wear_per_lap(int32_t life, int32_t track_length);
// The value clamped to -5..5, times 3.
int32_t scale_car_modifier(int32_t value);
// The engine life factor of an ignition setting (a tent with its top at 33..34).
double ignition_life_factor(int32_t ignition);
int32_t tyre_state_for_condition(int32_t condition);
// The pace term of a compound 1..4 in a tyre state 1..4; 0 for the rain compound.
int32_t compound_pace(bool rain, int32_t compound, int32_t state);
// The acceleration base from the weight with fuel.
int32_t acceleration_base(int32_t car_weight, int32_t fuel);
// The engine-speed accuracy term applied to the acceleration factor.
int32_t apply_engine_speed_accuracy(int32_t accel_factor, int32_t speed_ref, int32_t tested_speed);

int32_t compute_fuel_rate(CarSlot& car, const LapInputs& in);
// What follows the fuel rate and the incident roll (update_car_at_line
// makes the three in that order): tyre, engine and part wear, then the pace
// and acceleration of the coming lap.
void update_car_wear_and_pace(CarSlot& car, const LapInputs& in);
