// The arithmetic of a negotiation with a driver or an engineer: what an
// offer is worth, what the person asks for and how he answers an offer.
// Values are 64-bit and saturate, so a huge bonus cannot wrap an offer
// into a negative one.
#pragma once
#include <cstdint>

struct NegotiationState {
    int64_t demand;        // an offer worth at least this is accepted
    int64_t upper_bound;   // answer 2 from here up to the demand
    int64_t middle_bound;  // answer 3
    int64_t lowest_bound;  // answer 4; below it the talks break down
    int64_t salary;
    int64_t bonus_per_point;
    int64_t bonus_per_title;
    int64_t extra_units;   // engineers: 0..9
    int64_t seat;          // drivers: 1, 2 race seat, 3 test driver
    int64_t years;         // 1..3
    int64_t confirmed[6];  // last confirmed copy of the six fields above, salary first
    int64_t reference_salary;
    int64_t previous_value;
};

extern NegotiationState g_negotiation;
extern int32_t& g_negotiation_kind;     // 1 driver, 0 engineer
extern int32_t& g_negotiation_person;   // DriverRecord or EngineerRecord index
extern int32_t& g_negotiation_outcome;  // last answer 1..5

// trunc(v + a x c), computed exactly from the binary value of c (no
// rounding of the product first), saturated to 64 bits.
int64_t truncate_scaled(int64_t v, int64_t a, double c);
// trunc(double(v x f)): the product rounded to a double, then truncated.
int64_t apply_factor(int64_t v, double f);

int64_t compute_offer_value(int32_t team, int64_t salary, int64_t bonus_per_point, int64_t bonus_per_title,
                            int64_t extra_units, int32_t seat);
// Demand and bounds of g_negotiation for driver g_negotiation_person and
// an offered seat (above 3 counts as 3).
void compute_driver_demand(NegotiationState& state, int32_t offered_seat);
void compute_engineer_demand(NegotiationState& state);
// Answer 1 accepted, 2..4 counters (the bounds move), 5 broken off.
int32_t judge_offer(NegotiationState& state, int64_t value);

// The driver's car number on his team, 0 without a race entry.
int32_t driver_car_number(int32_t driver);
void reset_negotiation_model();

// The file's words back to their start-up values.
void reset_negotiation_model_record();
