// The bank's runner and its quick icons.
#include "content/resources.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/status_lights.h"

namespace {

// The two displays of the bank that follow the credit panel every frame.
constexpr int32_t kBankDisplays[2] = {74, 75};

void end_bank_for(int32_t game_state, int32_t* leave, int32_t* screen_word, int32_t screen, int32_t goto_screen) {
    g_screen_done = 1;
    if (g_active_leave_flag) *g_active_leave_flag = 1;
    g_sub_screen_open = 0;
    *leave = 1;
    g_game_state = game_state;
    *screen_word = screen;
    g_goto_screen = goto_screen;
}

} // namespace

void open_shortcut_from_bank(int32_t icon) {
    g_screen_request = 0;
    g_location_hit = 0;
    static const int32_t kHeadquartersScreen[9] = {0, 11, 12, 21, 15, 0, 0, 0, 502};
    switch (icon) {
    case kStatusSupplierIcon:
    case kStatusFaxIcon:
    case kStatusBuildingsIcon:
    case kStatusMoneyIcon:
    case kStatusDriverIcon:
        end_bank_for(kStateHeadquarters, &g_site_leave, &g_hq_screen, 2, kHeadquartersScreen[icon]);
        break;
    case kStatusCountdownIcon: end_bank_for(kStateDevelopmentSite, &g_hq_leave, &g_site_screen, 7, 1); break;
    case kStatusRulesIcon:
    case kStatusDepartureIcon: end_bank_for(kStateDevelopmentSite, &g_hq_leave, &g_site_screen, 4, 104); break;
    default: break;
    }
}

int32_t run_bank_hub_screen(const HubScreenSpec& s, uint32_t picture, int32_t code, const int32_t* credit_panel_open) {
    g_screen_action = code;
    g_screen_done = 0;
    g_next_screen = 0;
    const bool in_session = g_location_mode == kInSession;
    g_game_link.status_panel_shown = in_session ? 0 : 1;
    leave_running_hub(1, 1);
    g_timer_paused = 1;
    s.build(picture, s.element_count);
    load_palette(g_current_palette, kMainResourceFile, s.palette ? s.palette : rsc::bank_palette);
    fade_in_palette(kScreenFadeStep);
    g_timer_paused = 0;
    const int32_t* hub_done = g_active_leave_flag;
    while (!g_screen_done && !g_quit_requested && !plat::quit_requested() && !(hub_done && *hub_done)) {
        const bool panel_open = credit_panel_open && *credit_panel_open;
        g_location_hit = hit_test_location_hotspots(g_location_hotspot_count);
        g_screen_request = hit_test_hotspots(s.hotspot_count);
        const int32_t icon = !in_session && !panel_open ? hit_test_status_panel_hotspots(kStatusPanelHotspotMax) : 0;
        if (icon != 0) open_shortcut_from_bank(icon);
        else g_shortcut_request = 0;
        run_frame_housekeeping(s.element_count, g_global_element_count);
        dispatch_element_input(s.element_count, g_screen_request, g_location_hit, code);
        if (s.frame_step) s.frame_step();
        for (int32_t e : kBankDisplays)
            if (e <= s.element_count) g_screen_elements[e].dirty = 1;
        g_game_link.status_panel_shown = credit_panel_open && *credit_panel_open ? 0 : 1;
        render_screen_elements(s.element_count);
        wait_tick_or_key();
        if (g_right_pressed) g_screen_done = 1;
        ++g_frame_counter;
        if (g_pending_event) handle_calendar_event(g_location_mode);
        check_global_events();
    }
    g_game_link.status_panel_shown = 0;
    if (g_next_screen != 0) g_sub_screen_open = 0;
    g_timer_paused = 1;
    s.close(picture);
    reset_mouse_state();
    const bool paint = g_goto_screen == 0 && g_next_screen == 0 && !turn_is_ending() && !(hub_done && *hub_done);
    build_running_hub(paint ? 1 : 0);
    g_timer_paused = 0;
    return g_next_screen;
}
