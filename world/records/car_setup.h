// A human player's car (2,288 bytes, int32 words in this order): set-up
// values, derived values and the copies of its 16 mounted parts. Four per
// player; car 1, car 2 and the spare car (3) are used. Kept in save games.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "world/records/part_record.h"

struct CarSetup {
    int32_t engine;           // EngineRecord index of the team's engine
    int32_t race_entry;       // CarSlot index, -1 none
    int32_t rear_wing;        // 0..90
    int32_t front_wing;       // 0..90
    int32_t suspension;       // 1..17
    int32_t brake_balance;    // 0..94, 47 neutral
    int32_t seat_position;    // 0..2 from the race driver's height
    int32_t weight;           // grams: mounted parts, driver and ballast
    int32_t drag_value;
    int32_t downforce_front;
    int32_t downforce_rear;
    int32_t tank_capacity;    // whole litres
    int32_t stability;        // 0..100
    int32_t dropped_out;      // 1 after the car retired in a session of the weekend
    int32_t ignition;         // 0..65
    int32_t tyre_compound;    // 1..4 compounds A..D, 5 rain
    int32_t fuel;             // 1/10,000 litre
    int32_t gears[5];         // gear marks
    int32_t unknown_88;
    int32_t balance_offset;
    int32_t ballast;          // grams
    int32_t tunnel_tested;
    int32_t wing_bias;        // working words of the wing search
    int32_t wing_spread;
    PartRecord parts[17];     // by part kind 1..16; index 0 unused
    int32_t part_records[17]; // PartRecord index each copy came from, by part kind
};
static_assert(sizeof(CarSetup) == 2288);
static_assert(offsetof(CarSetup, weight) == 28);
static_assert(offsetof(CarSetup, fuel) == 64);
static_assert(offsetof(CarSetup, gears) == 68);
static_assert(offsetof(CarSetup, balance_offset) == 92);
static_assert(offsetof(CarSetup, tunnel_tested) == 100);
static_assert(offsetof(CarSetup, wing_bias) == 26 * 4);
static_assert(offsetof(CarSetup, wing_spread) == 27 * 4);
static_assert(offsetof(CarSetup, parts) == 112);
static_assert(offsetof(CarSetup, part_records) == 2220);
static_assert(std::is_trivially_copyable_v<CarSetup> && std::is_standard_layout_v<CarSetup>);
