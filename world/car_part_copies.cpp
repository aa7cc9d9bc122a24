/*
 * Writes the current player's worn part copies back into g_parts record by record. Copies whose
 * kind does not match their own slot or the target record are skipped. Without a current player
 * nothing happens.
 */
#include "world/car_part_copies.h"

#include "world/part_tables.h"
#include "world/player_tables.h"

void copy_car_parts_to_part_table() {
    const int32_t id = current_player_id();
    if (id == 0) return;
    // The spare car's copies go back only when it was taken along.
    const int32_t cars = g_spare_car_taken[id] ? 3 : 2;
    for (int32_t car = 1; car <= cars; ++car) {
        const CarSetup& setup = g_car_setups[id][car];
        for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
            const int32_t p = setup.part_records[kind];
            if (p < 1 || p >= kPartSlots || setup.parts[kind].kind != kind || g_parts[p].kind != kind) continue;
            g_parts[p] = setup.parts[kind];
        }
    }
}
