// Test drive booking: which tracks may be chosen, the days and their cost,
// the booking of the whole racing team (a test run that departs from the
// ramp) or of the technical director alone (who drives the test while the
// cars are away), and the wear and tyres his test uses.
#pragma once
#include <cstdint>

#include "world/records/part_record.h"
#include "world/records/screen_choices.h"
#include "world/test_drive_state.h"   // g_test_drive_track, g_test_days

constexpr int32_t kTargetHall = 3;
constexpr int32_t kTargetRamp = 4;

// The screen's words, in the player's record (the track and the days with
// the world's test-drive words).
extern TestDriveChoices& g_test_drive;
extern int32_t& g_test_max_days;
extern int32_t& g_test_cost_per_day;

void reset_test_drive_choices();
int32_t test_target(int32_t view);
void set_test_target(int32_t view, int32_t target);

// The cost of a test day at track 1..17 (the departure's rule for a trip).
int32_t test_cost_per_day(int32_t track);
// Races already behind, the home test track and tracks 6, 8, 9 and 13;
// never 1, 5 or 7.
int32_t is_realistic_ground(int32_t track);
// The most days that can be booked before the next race (days until its
// start less 3); below 2 only 1, and booking is then impossible
// (g_test_drive_state := 0). Sets g_test_max_days.
void compute_test_max_days();
// Days the money pays for at the cost: days itself when it does, else
// money / cost, 1 when the money is below 0.
int32_t limit_test_days_by_money(int32_t days, int32_t cost);

// One part driven by the technical director's test: 300..500 km more, not
// past its service life; its condition falls to what is left of the life
// (0 for a part with no service life).
void wear_part_on_test_drive(PartRecord& part);
// 1 when a part mounted on a car that goes is below condition 10.
int32_t cars_need_repair();
// The tyre sets the director's test uses: 3..5 a car, taken from the
// loaded compounds A..D in order.
void use_test_tyre_sets();

// Books the test with the choices made; a refusal shows its box and
// changes nothing the booking does (the director's assembly and purchase
// before the checks stay done). 1 when booked.
int32_t book_test_drive();

// A test the racing team booked is called off before its days: its events
// off the calendar, no trip due (the race's comes with its own event),
// booking possible again. Nothing is paid back. Nothing happens without
// such a booking. 1 when a test was called off.
int32_t call_off_test_drive();

// The racing team travels to race 1..17 by truck when the trip is within
// the home test track's country (the departure's rule), else by jet.
int32_t travels_by_truck(int32_t race);

// The file's words back to their start-up values.
void reset_test_drive_record();
