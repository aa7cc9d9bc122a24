/*
 * Shows and hides the development site's status panel with its eight warning icons, and turns a
 * pressed icon into the hub shortcut its warning points to, leaving the current room unless the
 * shortcut leads back into it.
 */
#include "development/site_status_icons.h"

#include "content/resources.h"
#include "engine/game_link.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "platform/trace.h"
#include "screens/development_hub.h"
#include "screens/status_panel.h"

// Index 0 holds no icon set so that icon numbers 1..8 index the table directly.
const uint32_t kSiteStatusIconSets[kStatusIcons + 1] = {0,
                                                      rsc::site_status_icon_1, rsc::site_status_icon_2,
                                                      rsc::site_status_icon_3, rsc::site_status_icon_4,
                                                      rsc::site_status_icon_5, rsc::site_status_icon_6,
                                                      rsc::site_status_icon_7, rsc::site_status_icon_8};

void show_site_status_panel() {
    load_status_icons(kSiteStatusIconSets);
    show_status_panel();
    // The shared link's flag records that the panel is up; hiding clears it again.
    g_game_link.status_panel_shown = 1;
    draw_lit_status_icons();
}

void hide_site_status_panel() {
    hide_status_panel();
    g_game_link.status_panel_shown = 0;
}

bool follow_site_status_icon(int32_t icon, int32_t room_screen, const char* room) {
    if (icon < 1 || icon > kStatusIcons) return false;
    // The countdown's way is the ramp, the rule and departure warnings' the hall.
    const int32_t points_to = icon == kStatusCountdownIcon ? kRampScreen
                              : icon == kStatusRulesIcon || icon == kStatusDepartureIcon ? kAssemblyHallScreen
                                                                                          : 0;
    // Pressing the icon whose warning points at the room already open does nothing and the room
    // stays.
    if (points_to != 0 && points_to == room_screen) return false;
    plat::trace(room, "status icon %d", icon);
    open_shortcut_from_site_hub(icon);
    // The room ends after the shortcut is opened, so its own loop stops and the hub's shortcut
    // takes over.
    end_screen(0);
    return true;
}
