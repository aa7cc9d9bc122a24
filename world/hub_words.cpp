#include "world/hub_words.h"

int32_t g_telemetry_screen = 0;
char g_market_focus_surname[20] = {};
int32_t g_market_focus_requested = 0;
int32_t g_telemetry_fresh_entry = 0;
int32_t g_office_selection = 0;
int32_t g_fax_tray_reset = 0;
int32_t g_short_building_type = 0;
int32_t g_buildings_screen_open = 0;
