// Tyres loaded at the transporter ramp as a player does it with the tyre
// buttons: per race car the store's most plentiful slick compound (up to
// the nine sets a car takes) and three rain sets.
#pragma once
#include "development/transporter_loading.h"
#include "world/player_tables.h"
#include "world/transporter_words.h"

inline void load_race_tyres_at_ramp() {
    compute_transporter_capacity();
    for (int32_t car = 1; car <= 2; ++car) {
        const int32_t first = car == 1 ? 0 : kCar1RainButton + 1;
        int32_t best = first;
        for (int32_t b = first; b < first + kCar1RainButton; ++b)
            if (g_tyre_stock[tyre_button_compound(b)] > g_tyre_stock[tyre_button_compound(best)]) best = b;
        while (load_tyre_set(best, 1) == TyreLoad::loaded) {}
        const int32_t rain = car == 1 ? kCar1RainButton : kCar2RainButton;
        for (int32_t n = 0; n < 3 && load_tyre_set(rain, 1) == TyreLoad::loaded; ++n) {}
    }
}
