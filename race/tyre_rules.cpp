/*
 * Applies the rules over a car's tyre sets: slick sets 1..9, plus the rain set. The functions read
 * and change only the CarSlot and, when given, its CarSetup. find_offered_compounds feeds the
 * compound screen's choice of race_compound, which best_tyre_set, may_fit_tyre_set and
 * qualifying_tyres_ok then compare sets against.
 */
#include "race/tyre_rules.h"
#include "race/weekend_words.h"

#include "engine/utilities.h"
#include "race/car_lap_update.h"

namespace {
// Slick sets are indices 1..9; index 0 is never counted.
constexpr int kLastSlickSet = 9;
}  // namespace

bool tyre_sets_uniform(const CarSlot& car) {
    for (int n = 2; n <= kLastSlickSet; ++n)
        if (car.tyre_sets[n].compound != car.tyre_sets[1].compound) return false;
    return true;
}

int32_t best_tyre_set(const CarSlot& car) {
    int32_t best = 0;
    // A car without slick sets has no race compound (0): nothing to fit.
    if (car.race_compound < 1 || car.race_compound > 4) return 0;
    for (int n = 1; n <= kLastSlickSet; ++n) {
        const TyreSet& t = car.tyre_sets[n];
        if (t.compound != car.race_compound || t.used_up) continue;
        // The strict > keeps the lowest-numbered set on a tie.
        if (best == 0 || t.condition > car.tyre_sets[best].condition) best = n;
    }
    return best;
}

int32_t choose_best_tyre_set(CarSlot& car, CarSetup* setup) {
    int32_t n = best_tyre_set(car);
    if (n != 0) fit_tyre_set(car, setup, n);
    return n;
}

bool qualifying_tyres_ok(const CarSlot& car, bool test_run, int32_t weekend_session) {
    // The check passes without looking at the compound in a test run, on the rain set, and in any
    // session other than qualifying.
    if (test_run || car.tyre_set == kRainTyreSet || weekend_session != kQualifyingSession) return true;
    if (car.tyre_set < 0 || car.tyre_set >= kTyreSetCount) return false;
    return car.tyre_sets[car.tyre_set].compound == car.race_compound;
}

CompoundOffer find_offered_compounds(const CarSlot& car) {
    int32_t count[5] = {};
    for (int n = 1; n <= kLastSlickSet; ++n) {
        int32_t c = car.tyre_sets[n].compound;
        if (c >= 1 && c <= 4) ++count[c];
    }
    CompoundOffer offer;
    // Compounds are scanned in ascending order, so first is the lowest compound present; a third
    // or fourth compound is not offered.
    for (int32_t c = 1; c <= 4; ++c) {
        if (count[c] == 0) continue;
        if (offer.first == 0) {
            offer.first = c;
            offer.first_sets = count[c];
        } else if (offer.second == 0) {
            offer.second = c;
            offer.second_sets = count[c];
        }
    }
    return offer;
}

bool may_fit_tyre_set(const CarSlot& car, int32_t n, bool car_usable, bool test_run, bool tyres_specified) {
    if (!car_usable || n < 1 || n > kRainTyreSet) return false;
    const TyreSet& t = car.tyre_sets[n];
    if (!test_run && tyres_specified && n != kRainTyreSet && t.compound != car.race_compound) return false;
    return t.used_up == 0;
}

void fit_tyre_set(CarSlot& car, CarSetup* setup, int32_t n) {
    if (n < 0 || n > kRainTyreSet) return;
    car.tyre_set = n;
    // Set 0 is accepted as a fitted set, and the set-up then takes set 1's compound.
    if (setup) setup->tyre_compound = car.tyre_sets[n == 0 ? 1 : n].compound;
}

bool renew_rain_set(CarSlot& car, bool car_usable) {
    TyreSet& rain = car.tyre_sets[kRainTyreSet];
    if (!car_usable || rain.rain_sets_left < 1) return false;
    rain.rain_sets_left -= 1;
    rain.wear = 0;
    rain.condition = 100;
    rain.used_up = 0;
    return true;
}

int32_t tyre_wear_level(const TyreSet& set) {
    // A compound outside 1..5 uses life entry 0, and a life of 0 gives level 0 instead of
    // dividing.
    int32_t c = set.compound >= 1 && set.compound <= 5 ? set.compound : 0;
    if (g_compound_life[c] == 0) return 0;
    return compute_ratio_100000(set.wear, g_compound_life[c]);
}
