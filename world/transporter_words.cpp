/*
 * Maps the ten tyre buttons to a car and a compound, counts the loaded sets in g_tyres_loaded, and
 * checks a stored block's loading words against the same bounds. Slicks are counted by one helper
 * that takes the array, so the live words and a stored block are counted the same way.
 */
#include "world/transporter_words.h"

#include "world/player_tables.h"
#include "world/records/player_state.h"

const int32_t g_part_volume[17] = {0, 40, 35, 45, 10, 20, 42, 25, 30, 70, 60, 80, 50, 25, 20, 20, 40};

namespace {

// 24 stores of 2,000 give 48,000, which holds at most 1,600 tyre sets of 30.
constexpr int32_t kMaxCapacity = kCapacityPerStore * kMaxStoreBuildings;

int32_t slick_sets_in(const int16_t* loaded, int32_t car) {
    // Car 2's slicks start after car 1's rain button, at index 5; any other car value counts car
    // 1's.
    const int32_t first = car == 2 ? kCar1RainButton + 1 : 0;
    int32_t n = 0;
    for (int32_t b = first; b < first + 4; ++b) n += loaded[b];
    return n;
}

} // namespace

int32_t tyre_button_car(int32_t button) { return button <= kCar1RainButton ? 1 : 2; }

int32_t tyre_button_compound(int32_t button) {
    if (is_rain_button(button)) return 5;
    // Button 2 gives compound 3, and button 7 gives 7 - 4 = 3, the same compound for car 2.
    return button < kCar1RainButton ? button + 1 : button - kCar1RainButton;
}

bool is_rain_button(int32_t button) { return button == kCar1RainButton || button == kCar2RainButton; }

int32_t count_slick_sets(int32_t car) { return slick_sets_in(g_tyres_loaded, car); }

int32_t count_loaded_tyre_sets() {
    int32_t n = 0;
    for (int16_t v : g_tyres_loaded) n += v;
    return n;
}

int32_t tyres_are_fitted() {
    return count_slick_sets(1) >= kMaxSlickSetsPerCar && count_slick_sets(2) >= kMaxSlickSetsPerCar &&
                   g_tyres_loaded[kCar1RainButton] > 0 && g_tyres_loaded[kCar2RainButton] > 0
               ? 1
               : 0;
}

bool transporter_words_valid(const PlayerState& b) {
    for (int16_t v : b.tyres_loaded)
        if (v < 0 || v > kMaxCapacity / kTyreSetVolume) return false;
    if (slick_sets_in(b.tyres_loaded, 1) > kMaxSlickSetsPerCar || slick_sets_in(b.tyres_loaded, 2) > kMaxSlickSetsPerCar)
        return false;
    if (b.transporter_capacity < 0 || b.transporter_capacity > kMaxCapacity) return false;
    return (b.transporter_full == 0 || b.transporter_full == 1) && (b.tyres_fitted == 0 || b.tyres_fitted == 1);
}
