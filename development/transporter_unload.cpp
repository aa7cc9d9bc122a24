/*
 * Parts go back to the store in one pass, loaded tyre sets go back to stock in a second pass, and
 * the loaded volume is recomputed last.
 */
#include "development/transporter_unload.h"

#include "development/transporter_loading.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/transporter_words.h"

void unload_transporter(int32_t flag) {
    // The table ends at the first record without a kind.
    for (int32_t p = 1; p < kPartSlots && g_parts[p].kind != 0; ++p)
        if (g_parts[p].location == kOnTransporter) g_parts[p].location = kInStore;
    if (flag == 1) {
        const int32_t id = current_player_id();
        if (id >= 1 && id <= kMaxPlayers) {
            // An id outside 1..kMaxPlayers leaves the car flags untouched instead of indexing past
            // the tables.
            g_car1_loaded[id] = 0;
            g_car2_loaded[id] = 0;
            g_spare_car_taken[id] = 0;
        }
    }
    for (int32_t b = 0; b < kTyreButtons; ++b) {
        // Each button's sets go back to the stock of that button's compound, so 4 sets on a button
        // add 4 to its compound before the button drops to 0.
        g_tyre_stock[tyre_button_compound(b)] += g_tyres_loaded[b];
        g_tyres_loaded[b] = 0;
    }
    g_tyres_fitted = 0;
    g_transporter_full = 0;
    // Runs after every counter is cleared, so the volume matches the emptied transporter.
    compute_loaded_volume();
}

