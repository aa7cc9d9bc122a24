/*
 * Keeps the hub words defined here in one struct whose member defaults are their start-up values;
 * the exported references alias its fields, so reset_hub_words restores every one with a single
 * assignment of a fresh struct.
 */
#include "world/hub_words.h"

namespace {

struct HubWords {
    int32_t telemetry_screen = 0;
    // Twenty chars, all zero at start and after every reset.
    char market_focus_surname[20] = {};
    int32_t market_focus_requested = 0;
    int32_t telemetry_fresh_entry = 0;
    int32_t office_selection = 0;
    int32_t fax_tray_reset = 0;
    int32_t short_building_type = 0;
    int32_t buildings_screen_open = 0;
};
HubWords g_hub_words;

} // namespace

int32_t& g_telemetry_screen = g_hub_words.telemetry_screen;
char (&g_market_focus_surname)[20] = g_hub_words.market_focus_surname;
int32_t& g_market_focus_requested = g_hub_words.market_focus_requested;
int32_t& g_telemetry_fresh_entry = g_hub_words.telemetry_fresh_entry;
int32_t& g_office_selection = g_hub_words.office_selection;
int32_t& g_fax_tray_reset = g_hub_words.fax_tray_reset;
int32_t& g_short_building_type = g_hub_words.short_building_type;
int32_t& g_buildings_screen_open = g_hub_words.buildings_screen_open;

void reset_hub_words() { g_hub_words = HubWords{}; }
