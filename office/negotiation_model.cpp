/*
 * Prices offers and sets a driver's or engineer's demand and bounds, then answers each offer by
 * moving those bounds. compute_offer_value turns the offer fields into one value for a team.
 * compute_driver_demand and compute_engineer_demand start from the person's current contract,
 * scale it by many factors and hand it to finish_demand, which sets the demand and the 90%, 80%
 * and 70% bounds. judge_offer compares a new value with these bounds and previous_value and
 * returns 1..5. All arithmetic saturates through 128-bit intermediates, and truncate_scaled
 * multiplies by the exact binary value of a double.
 */
#include "office/negotiation_model.h"

#include <cmath>
#include <limits>

#include "engine/random.h"
#include "world/players.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

// The one shared state of the talks: the screen edits its fields and the model reads and moves its
// bounds.
NegotiationState g_negotiation{};
namespace {

// Its start-up values are the ones reset_negotiation_model sets again: a driver, no person, answer
// 3.
struct NegotiationModelWords {
    int32_t negotiation_kind = 1;
    int32_t negotiation_person = 0;
    int32_t negotiation_outcome = 3;
};
NegotiationModelWords g_negotiation_model_record;

} // namespace

// These references alias the record's fields, so reset_negotiation_model_record resets the three
// globals by assigning the record.
int32_t& g_negotiation_kind = g_negotiation_model_record.negotiation_kind;
int32_t& g_negotiation_person = g_negotiation_model_record.negotiation_person;
int32_t& g_negotiation_outcome = g_negotiation_model_record.negotiation_outcome;

namespace {

using Wide = __int128;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Clamps a 128-bit result to the int64 range instead of wrapping it.
int64_t negotiation_saturate(Wide v) {
    if (v > Wide(kMax)) return kMax;
    if (v < Wide(kMin)) return kMin;
    return static_cast<int64_t>(v);
}

int64_t add_saturated(int64_t a, int64_t b) { return negotiation_saturate(Wide(a) + Wide(b)); }
int64_t multiply_saturated(int64_t a, int64_t b) { return negotiation_saturate(Wide(a) * Wide(b)); }

// Team 0 or an index out of range has strength 0, which cancels every strength term in
// compute_offer_value.
int32_t team_strength(int32_t team) { return team >= 1 && team <= kTeamCount ? g_teams[team].strength : 0; }

int64_t character_factor(int64_t v, int32_t character) {
    // Index 0 is never used. Character 3 and any value outside 1..5 leave the value unchanged.
    static const double kFactor[6] = {1.0, 1.15, 1.05, 1.0, 0.95, 0.85};
    return character >= 1 && character <= 5 && character != 3 ? apply_factor(v, kFactor[character]) : v;
}

// Cap near the last agreed demand, then the three bounds.
void finish_demand(NegotiationState& state, int64_t v, int64_t last_agreed) {
    // A demand above the last agreed one is replaced by the last agreed one scaled by (p - 10 +
    // 100)%. For example, p = 15 gives 105%, so a last agreement of 1,000,000 becomes a demand of
    // 1,050,000.
    if (last_agreed > 0 && last_agreed < v) {
        const int32_t p = random_range(0, 20);
        v = truncate_scaled(0, last_agreed, (p - 10 + 100.0) * 0.01);
    }
    state.demand = v;
    // The bounds go through truncate_scaled, which uses the binary values of 0.9, 0.8 and 0.7. A
    // demand of 1,000,000 gives 900,000, 800,000 and 699,999, because the double 0.7 is slightly
    // below 0.7.
    state.upper_bound = truncate_scaled(0, v, 0.9);
    state.middle_bound = truncate_scaled(0, v, 0.8);
    state.lowest_bound = truncate_scaled(0, v, 0.7);
}

} // namespace

// A NaN or infinite factor leaves v unchanged.
int64_t truncate_scaled(int64_t v, int64_t a, double c) {
    if (!std::isfinite(c)) return v;
    int e = 0;
    const double m = std::frexp(c, &e);  // c = m x 2^e, 0.5 <= |m| < 1
    // The 53-bit mantissa is an exact integer, so c equals mant x 2^e with no rounding.
    int64_t mant = static_cast<int64_t>(std::ldexp(m, 53));
    e -= 53;
    // A zero factor or a zero amount adds nothing.
    if (mant == 0 || a == 0) return v;
    // Stripping trailing zero bits keeps mant odd and the shift as small as it can be.
    while ((mant & 1) == 0) {
        mant >>= 1;
        ++e;
    }
    const Wide product = Wide(a) * Wide(mant);  // |.| < 2^117
    // With e >= 0, c is an integer. The limit check keeps product << e below 2^126 so the shift
    // cannot overflow the 128-bit value.
    if (e >= 0) {
        if (e > 62) return product > 0 ? kMax : kMin;
        const Wide limit = Wide(1) << (126 - e);
        if (product >= limit || product <= -limit) return product > 0 ? kMax : kMin;
        return negotiation_saturate(Wide(v) + (product << e));
    }
    // Here c has a fraction of 2^k. v is scaled by 2^k and added, and the magnitude is shifted
    // back down, which truncates toward zero for negative totals as well. For example, 1000 x 0.7
    // gives 699, where the double product would round to 700.
    int k = -e;
    Wide num = product;
    if (k > 62) {  // far below one unit of anything this game scales; keep the magnitude
        num /= (Wide(1) << (k - 62));
        k = 62;
    }
    const Wide total = (Wide(v) << k) + num;
    const Wide magnitude = total < 0 ? -total : total;
    const Wide whole = magnitude >> k;
    return negotiation_saturate(total < 0 ? -whole : whole);
}

// Unlike truncate_scaled, this rounds the product to a double first, so apply_factor(1000, 0.7) is
// 700. The 9.2e18 bounds stay just inside the int64 range, and a NaN product fails both tests and
// gives kMax.
int64_t apply_factor(int64_t v, double f) {
    const double p = static_cast<double>(v) * f;
    if (!(p < 9.2e18)) return kMax;
    if (!(p > -9.2e18)) return kMin;
    return static_cast<int64_t>(p);
}

// A car number other than 1 or 2, a bad driver index or an entry outside the car slots all count
// as no car.
int32_t driver_car_number(int32_t driver) {
    if (driver < 1 || driver > kDriverCount) return 0;
    const int32_t entry = g_drivers[driver].race_entry;
    if (entry < 0 || entry >= kCarSlotCount) return 0;
    const int32_t car = g_car_slots[entry].car_number;
    return car == 1 || car == 2 ? car : 0;
}

// value = salary + point bonus x 16 x max(strength - 4, 0) + title bonus x x + (engineers) extra
// units x strength x 80,000. Drivers in seat 3 get no point bonus. For example, an engineer with
// strength 8, salary 1,000,000, point bonus 10,000, title bonus 100,000 and 2 extra units gives
// 1,640,000 + 20,000 + 1,280,000 = 2,940,000.
int64_t compute_offer_value(int32_t team, int64_t salary, int64_t bonus_per_point, int64_t bonus_per_title,
                            int64_t extra_units, int32_t seat) {
    const int32_t s = team_strength(team);
    const bool driver = g_negotiation_kind == 1;
    int64_t v = salary;
    if (team != 0 && (!driver || seat < 3))
        v = add_saturated(v, multiply_saturated(bonus_per_point, int64_t(16) * (s > 4 ? s - 4 : 0)));
    // x is held as a float, so truncate_scaled scales the title bonus by the float's binary value,
    // not by the decimal. For example, 0.2f slightly exceeds 0.2.
    float x = 0.0f;
    if (driver) {
        // Only race seats carry a title share: seat 1 takes 2.5% of strength and seat 2 a
        // sixtieth, both times talent/100. A test seat gives x = 0.
        const double c = seat == 1 ? 0.025 : seat == 2 ? 1.0 / 60.0 : 0.0;
        const float y = static_cast<float>(s * c);
        const int32_t person = g_negotiation_person;
        const int32_t talent = person >= 1 && person <= kDriverCount ? g_drivers[person].talent : 0;
        x = static_cast<float>(talent * 0.01 * y);
    } else {
        x = static_cast<float>(s * 0.025);
    }
    v = truncate_scaled(v, bonus_per_title, x);
    if (!driver) v = add_saturated(v, multiply_saturated(extra_units, int64_t(s) * 80000));
    return v;
}

// A person index out of range returns without touching state. The starting value is the driver's
// current contract priced for his current team and his current car number as the seat.
void compute_driver_demand(NegotiationState& state, int32_t offered_seat) {
    const int32_t person = g_negotiation_person;
    if (person < 1 || person > kDriverCount) return;
    const DriverRecord& r = g_drivers[person];
    const int32_t car = driver_car_number(person);
    // Seats 4 and up count as the test seat 3.
    const int32_t a = offered_seat > 3 ? 3 : offered_seat;
    int64_t v = compute_offer_value(r.team, r.salary, r.point_bonus, r.title_bonus, 0, car);
    static const double kClass[7] = {1.0, 1.35, 1.25, 1.2, 1.15, 1.1, 1.05};
    if (r.demand_class >= 1 && r.demand_class <= 6) v = apply_factor(v, kClass[r.demand_class]);
    if (r.team == 0 && r.titles > 1) v = apply_factor(v, 1.2);
    // Weighted score from 0 up. For example, talent 90, experience 80, concentration 70 and
    // fitness 100 give (3600 + 1600 + 1050 + 2500) / 100 = 87, which multiplies the value by 1.1.
    const int32_t k = (40 * r.talent + 20 * r.experience + 15 * r.concentration + 25 * r.fitness) / 100;
    if (k >= 95) v = apply_factor(v, 1.2);
    else if (k >= 90) v = apply_factor(v, 1.15);
    else if (k >= 85) v = apply_factor(v, 1.1);
    else if (k >= 80) v = apply_factor(v, 1.05);
    else if (k <= 10) v = apply_factor(v, 0.7);
    else if (k <= 20) v = apply_factor(v, 0.75);
    else if (k <= 30) v = apply_factor(v, 0.8);
    else if (k <= 40) v = apply_factor(v, 0.85);
    else if (k <= 50) v = apply_factor(v, 0.9);
    else if (k <= 60) v = apply_factor(v, 0.95);
    // Points per race so far, in whole points: race 5 with 20 points gives races 4, q 5 and a
    // factor of 1 + 4 x 5 x 3 x 0.001 = 1.06. The first race of the season skips this, which also
    // keeps the division away from zero.
    if (season_race_number() > 1) {
        const int32_t races = season_race_number() - 1;
        const int32_t q = r.season_points / races;
        v = apply_factor(v, races * q * 3 * 0.001 + 1);
    }
    if (r.intelligence > 90) v = apply_factor(v, 1.1);
    if (r.intelligence < 50) v = apply_factor(v, 0.9);
    if (r.intelligence < 30) v = apply_factor(v, 0.9);
    v = character_factor(v, r.character);
    // The age factors stack: a driver of 35 is scaled by 0.9 three times.
    if (r.age > 30) v = apply_factor(v, 0.9);
    if (r.age > 32) v = apply_factor(v, 0.9);
    if (r.age > 34) v = apply_factor(v, 0.9);
    if (r.age > 36) v = apply_factor(v, 0.8);
    // A driver asked to drop from car 1 to the test seat (d = -2) asks 30% more. Moving up from
    // car 2 to seat 1 (d = 1) makes him ask 10% less.
    if (car != 0 && car != a) {
        const int32_t d = car - a;
        if (d == -2) v = apply_factor(v, 1.3);
        else if (d == -1) v = apply_factor(v, 1.1);
        else if (d == 1) v = apply_factor(v, 0.9);
        else if (d == 2) v = apply_factor(v, 0.7);
    }
    // Only a driver with a team asks more, and only when his team is at least 2 strength points
    // above the current team.
    if (r.team != 0) {
        const int32_t d = team_strength(r.team) - team_strength(g_current_team);
        if (d > 6) v = apply_factor(v, 1.8);
        else if (d == 6) v = apply_factor(v, 1.5);
        else if (d == 5) v = apply_factor(v, 1.4);
        else if (d == 4) v = apply_factor(v, 1.3);
        else if (d == 3) v = apply_factor(v, 1.2);
        else if (d == 2) v = apply_factor(v, 1.1);
    }
    finish_demand(state, v, r.last_agreed_demand);
}

// A person index out of range returns without touching state. Extra units and the seat 0 go into
// the starting value of the current contract.
void compute_engineer_demand(NegotiationState& state) {
    const int32_t person = g_negotiation_person;
    if (person < 1 || person > kEngineerCount) return;
    const EngineerRecord& r = g_engineers[person];
    int64_t v = compute_offer_value(r.team, r.salary, r.point_bonus, r.title_bonus, r.extra_units, 0);
    if (r.quality == 5) v = apply_factor(v, 1.1);
    if (r.experience_years > 10) v = apply_factor(v, 1.1);
    else if (r.experience_years == 0) v = apply_factor(v, 0.85);
    v = character_factor(v, r.character);
    // The age factors stack: an engineer over 60 is scaled by 0.9 three times.
    if (r.age > 60) v = apply_factor(v, 0.9);
    if (r.age > 55) v = apply_factor(v, 0.9);
    if (r.age > 50) v = apply_factor(v, 0.9);
    if (r.team != 0) {
        const int32_t d = team_strength(r.team) - team_strength(g_current_team);
        if (d > 5) v = apply_factor(v, 1.3);
        else if (d == 5) v = apply_factor(v, 1.2);
        else if (d == 4) v = apply_factor(v, 1.1);
    }
    finish_demand(state, v, r.last_agreed_demand);
}

// Checks run in this order, and the first that matches answers. A salary below both lowest_bound
// and 70% of reference_salary breaks off. So does a value not above previous_value; after a reset
// previous_value is 0, so a first offer of 0 or less breaks off. A driver with a pledge accepts
// any salary at least his current one. Otherwise the value is compared with the demand and then
// with each bound.
int32_t judge_offer(NegotiationState& state, int64_t value) {
    const int64_t salary = state.salary;
    if (static_cast<double>(salary) < static_cast<double>(state.lowest_bound) &&
        static_cast<double>(salary) < 0.7 * static_cast<double>(state.reference_salary))
        return 5;
    if (value <= state.previous_value) return 5;
    // step is 5% of the demand and half is half of it. A demand of 1,000,000 gives 50,000 and
    // 25,000.
    const int64_t step = truncate_scaled(0, state.demand, 0.05);
    const int64_t half = step / 2;
    const int32_t person = g_negotiation_person;
    if (g_negotiation_kind == 1 && person >= 1 && person <= kDriverCount && g_drivers[person].pledged_money != 0 &&
        salary >= g_drivers[person].salary)
        return 1;
    if (value >= state.demand) return 1;
    // Just below the demand, the person asks for more. For example, 950,000 against a demand of
    // 1,000,000 raises it to 1,050,000, upper to 925,000, middle to 825,000 and lowest to 749,999,
    // and the answer is 2.
    if (value >= state.upper_bound) {
        state.demand = add_saturated(state.demand, step);
        state.upper_bound = add_saturated(state.upper_bound, half);
        state.middle_bound = add_saturated(state.middle_bound, half);
        state.lowest_bound = add_saturated(state.lowest_bound, step);
        if (state.lowest_bound > state.middle_bound) state.lowest_bound = state.middle_bound;
        return 2;
    }
    // In the middle band the demand drops by half but never below upper_bound. middle_bound rises
    // but stays at most upper_bound, and lowest_bound stays at most middle_bound.
    if (value >= state.middle_bound) {
        state.upper_bound = add_saturated(state.upper_bound, half);
        state.middle_bound = add_saturated(state.middle_bound, step);
        state.demand = add_saturated(state.demand, -half);
        state.lowest_bound = add_saturated(state.lowest_bound, step);
        if (state.middle_bound > state.upper_bound) state.middle_bound = state.upper_bound;
        if (state.demand < state.upper_bound) state.demand = state.upper_bound;
        if (state.lowest_bound > state.middle_bound) state.lowest_bound = state.middle_bound;
        return 3;
    }
    // In the low band upper_bound drops by half but not below middle_bound, and the floor rises a
    // full step toward middle_bound. The next offer therefore has to climb to stay in talks.
    if (value >= state.lowest_bound) {
        state.upper_bound = add_saturated(state.upper_bound, -half);
        state.lowest_bound = add_saturated(state.lowest_bound, step);
        if (state.upper_bound < state.middle_bound) state.upper_bound = state.middle_bound;
        if (state.demand < state.upper_bound) state.demand = state.upper_bound;
        if (state.lowest_bound > state.middle_bound) state.lowest_bound = state.middle_bound;
        return 4;
    }
    return 5;
}

// Clears the whole state to zeros, previous_value included, and restores the three globals to
// their start-up values.
void reset_negotiation_model() {
    g_negotiation = NegotiationState{};
    g_negotiation_kind = 1;
    g_negotiation_person = 0;
    g_negotiation_outcome = 3;
}

// Only the three globals are restored; g_negotiation keeps its values.
void reset_negotiation_model_record() { g_negotiation_model_record = NegotiationModelWords{}; }
