/*
 * Builds 256-entry darkening maps: each colour of a palette is divided by g_shade_divisor and
 * matched to the nearest of that palette's first 192 colours. build_palette_shade_tables loads the
 * seven screen palettes one after another into g_current_palette and builds one table from each,
 * with g_building_shade_tables held at 1 around the loop.
 */
#include "engine/shade_tables.h"

#include <cstdlib>

#include "content/resources.h"
#include "engine/palette.h"
#include "engine/resources.h"

int32_t g_shade_divisor = 3;
int32_t g_building_shade_tables = 0;

uint8_t g_shade_table_1[256];
uint8_t g_shade_table_2[256];
uint8_t g_shade_table_3[256];
uint8_t g_shade_table_4[256];
uint8_t g_shade_table_5[256];
uint8_t g_shade_table_6[256];
uint8_t g_shade_table_7[256];
uint8_t g_dialog_shade_table[256];

namespace {

constexpr int kShadeTargets = 192;

} // namespace

void build_shade_table(uint8_t* table, const uint8_t* palette) {
    // A divisor of 0 or below is taken as 1, mapping each colour to its nearest match among 0 ..
    // 191 instead of dividing by zero.
    const int d = g_shade_divisor > 0 ? g_shade_divisor : 1;
    for (int i = 0; i < 256; ++i) {
        // With divisor 3, colour (60, 30, 90) gives the target (20, 10, 30).
        int r = palette[i * 3] / d, g = palette[i * 3 + 1] / d, b = palette[i * 3 + 2] / d;
        int best = 0, best_distance = 1 << 30;
        for (int j = 0; j < kShadeTargets; ++j) {
            int distance = std::abs(palette[j * 3] - r) + std::abs(palette[j * 3 + 1] - g) +
                           std::abs(palette[j * 3 + 2] - b);
            // Strict less-than keeps the first index on a tie.
            if (distance < best_distance) {
                best_distance = distance;
                best = j;
            }
        }
        table[i] = static_cast<uint8_t>(best);
    }
}

void build_palette_shade_tables() {
    struct ScreenTable {
        uint8_t* table;
        uint32_t palette;
    } const tables[] = {
        {g_shade_table_1, rsc::design_office_palette}, {g_shade_table_2, rsc::factory_palette},
        {g_shade_table_3, rsc::assembly_hall_palette}, {g_shade_table_4, rsc::common_office_palette},
        {g_shade_table_5, rsc::race_weekend_palette},  {g_shade_table_6, rsc::telemetry_palette},
        {g_shade_table_7, rsc::car_development_palette},
    };
    g_building_shade_tables = 1;
    for (const ScreenTable& t : tables) {
        // Each table is built straight after its own palette loads, since both steps share
        // g_current_palette.
        load_palette(g_current_palette, kMainResourceFile, t.palette);
        build_shade_table(t.table, g_current_palette);
    }
    g_building_shade_tables = 0;
}
