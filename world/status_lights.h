// The status panel's lights: eight warnings the hubs and some rooms show
// as icons in the top-right corner, each also a quick icon that opens the
// screen that deals with it. The lights and the quick icons' screen code
// are the engine's words (g_game_link.status_panel_shown, status_lights,
// shortcut_request); the icons themselves are screens/status_panel.h.
#pragma once
#include <cstdint>

// The icons (and lights) by number, each with the screen its quick icon opens.
enum StatusIcon : int32_t {
    kStatusSupplierIcon = 1,   // a supplier missing: the supplier contracts
    kStatusFaxIcon,            // an unread fax: the inbox
    kStatusBuildingsIcon,      // a building type or its staff short: the buildings
    kStatusMoneyIcon,          // in debt: the balance sheet
    kStatusCountdownIcon,      // seven frames, the days to the race week: the ramp
    kStatusRulesIcon,          // parts that break the rules: the assembly hall
    kStatusDepartureIcon,      // the transporter held back: the assembly hall
    kStatusDriverIcon,         // a race seat empty: the driver market
};
constexpr int32_t kStatusIcons = kStatusDriverIcon;
constexpr int32_t kStoreKindsCounted = 15;

// Recomputes the lights after the clock moved; nothing inside a race
// weekend. Marks every icon dirty.
void update_status_panel();

// The store is full at this many parts per unit of store capacity.
int32_t store_part_limit(int32_t capacity);
// The team's own parts (tyres aside) that take store room, as the store's
// fill is weighed; -1 when the workshop's count is not installed.
int32_t count_held_parts();
// Icon 5's frame for n days to the race week (clamped to 1..7).
int32_t countdown_frame(int32_t days);
