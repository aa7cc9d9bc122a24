// Booking a car's result in the session and blocking a test car after it
// stopped.
#pragma once
#include <cstdint>

#include "world/records/car_slot.h"

// Codes 1000 finished, 2000 technical retirement, 3000 accident. The
// driver's result of the current race is written once (code + place);
// his career counters and the car's retire kind follow the code.
void set_car_result(int32_t car, int32_t code);
// After the qualifying, with g_result_order sorted by result: the pole lap
// (the first entry's best lap), its driver and his team go into the race's
// RaceResultRecord. Nothing when the first entry set no time.
void record_pole_position();

// The test run's repair slot of each car of the player (car 1, 2, spare):
// until when the car stands and which race entry it is.
struct TestRepairSlot {
    int32_t until;  // time of day in 1/100 s
    int32_t car;
};
extern TestRepairSlot g_test_repair_slots[3];
// The deadline of a slot without a stopped car.
constexpr int32_t kNoRepairDeadline = 9000000;
// Every slot without a car: when a test run begins.
void clear_test_repair_slots();
// A test car that stopped on the track stands for an hour.
void block_car_after_test_stop(const CarSlot& car);
