// Darkening tables: 256-byte colour maps that turn any colour of a palette
// into a darker colour of the same palette, to shade parts of a screen
// without changing the palette. Targets always lie among colours 0 .. 191,
// so shading never produces the racing-team colours.
#pragma once
#include <cstdint>

extern int32_t g_shade_divisor;            // 3; 4 only while a box's table is built
extern int32_t g_building_shade_tables;    // 1 while the seven screen tables are built

extern uint8_t g_shade_table_1[256];   // design office
extern uint8_t g_shade_table_2[256];   // factory
extern uint8_t g_shade_table_3[256];   // assembly hall
extern uint8_t g_shade_table_4[256];   // most office and hub screens
extern uint8_t g_shade_table_5[256];   // a race weekend screen
extern uint8_t g_shade_table_6[256];   // telemetry screens
extern uint8_t g_shade_table_7[256];   // car development screens
extern uint8_t g_dialog_shade_table[256];   // the screen behind a box, divisor 4

// For each colour, the colour among 0 .. 191 nearest (sum of component
// distances) to it divided by g_shade_divisor; the lowest number wins a tie.
void build_shade_table(uint8_t* table, const uint8_t* palette);
// The seven screen tables from their palettes, each loaded with the current
// team's colours; g_current_palette is left holding the last of them.
void build_palette_shade_tables();
