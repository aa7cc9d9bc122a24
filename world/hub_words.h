// Words the two hubs read and that screens elsewhere set: the rule notice,
// the telemetry's screen choice, the office's selection, the fax tray.
#pragma once
#include <cstdint>

extern int32_t& g_rule_notice;            // 0 none; 2 forces the new regulations open; 3 shown
extern int32_t& g_telemetry_screen;       // 0 graph, 1 details, 2 recordings
// A screen asks the driver market to open on a driver (by surname).
extern char (&g_market_focus_surname)[20];
extern int32_t& g_market_focus_requested;
extern int32_t& g_telemetry_fresh_entry;  // set when the site is entered
extern int32_t& g_office_selection;       // the supplier contract's first choice
extern int32_t& g_new_fax_count;          // faxes posted since the tray was drawn
extern int32_t& g_unread_fax;             // a fax waits that the inbox has not shown
extern int32_t& g_fax_tray_reset;         // read faxes were purged: the tray is cleared
extern int32_t& g_short_building_type;    // the buildings screen's first type (0..4)
extern int32_t& g_buildings_screen_open;

// The file's words back to their start-up values.
void reset_hub_words();
