// The rules that tie a car's tyre sets to the chosen compound: uniform sets,
// the best set of a compound, the qualifying check, the offered compounds,
// fitting a set and a new rain set. Pure over the records; the screens ask
// their questions around them.
#pragma once
#include <cstdint>

#include "world/records/car_setup.h"
#include "world/records/car_slot.h"

struct CompoundOffer {
    int32_t first = 0;         // compound 1..4, 0 when the car has no slick set
    int32_t first_sets = 0;
    int32_t second = 0;        // 0 when there is no second compound
    int32_t second_sets = 0;
};

// Slick sets 2..9 all of set 1's compound.
bool tyre_sets_uniform(const CarSlot& car);
// The slick set of the car's race compound with the best condition (the
// lowest-numbered on a tie), leaving out used-up sets; 0 when there is none.
int32_t best_tyre_set(const CarSlot& car);
// Fits best_tyre_set; a car without one keeps its set. Returns the set fitted or 0.
int32_t choose_best_tyre_set(CarSlot& car, CarSetup* setup);
// True when the fitted tyres pass the qualifying check without a question.
bool qualifying_tyres_ok(const CarSlot& car, bool test_run, int32_t weekend_session);
CompoundOffer find_offered_compounds(const CarSlot& car);
// Whether the tyre sets screen may fit set n (1..10).
bool may_fit_tyre_set(const CarSlot& car, int32_t n, bool car_usable, bool test_run, bool tyres_specified);
// Fits set n and writes its compound (set 1's when n is 0) into the set-up.
void fit_tyre_set(CarSlot& car, CarSetup* setup, int32_t n);
// A new rain set from the reserve (rain_sets_left counts the sets beyond the
// fitted one); false when the car is not usable or none is left.
bool renew_rain_set(CarSlot& car, bool car_usable);
// The wear bar of a slick set: wear against its compound's life, 1/100,000.
int32_t tyre_wear_level(const TyreSet& set);
