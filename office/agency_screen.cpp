#include "office/agency_screen.h"

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/renderer.h"
#include "engine/waits.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "office/market_layout.h"
#include "office/negotiation_layout.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "screens/screen_runners.h"
#include "engine/state_reset.h"

int32_t g_agency_request = 0;

namespace {

namespace AG = market_layout;
namespace N = negotiation_layout;

constexpr int32_t kAgencyElements = 6;
constexpr int32_t kAgencyHotspots = 6;
constexpr int32_t kMarketHours = 5;
constexpr int32_t kAgencyCode = 1827;
constexpr int32_t kHeadquartersHub = 2;

// The room's areas lead to a market: a zone 1..4 is also the request it
// makes (drivers 1, 3; engineers 2, 4); the two buttons ask for the market's
// own request.
enum AgencyZone : int32_t {
    kAgencyDriverDeskZone = 1,
    kAgencyEngineerBoardZone,
    kAgencyDriverPosterZone,
    kAgencyDraftingTableZone,
    kAgencyEngineersZone,
    kAgencyDriversZone,
};
enum AgencyElement : int32_t {
    kAgencyEngineersButton = 1,
    kAgencyDriversButton,
    kAgencyFirstArea,   // 3..6: the areas of zones 1..4
};
constexpr int32_t kDriverMarketRequest = 16, kEngineerMarketRequest = 17, kNegotiationRequest = 99;

uint32_t g_agency_picture = rsc::negotiation_picture;
int32_t g_agency_done = 0;

void set_agency_hotspot(int32_t id, const N::Rect& r) { set_hotspot_rect(id, "agency", r.x1, r.y1, r.x2, r.y2, 1); }
void set_agency_hotspot(int32_t id, const AG::Rect& r) { set_hotspot_rect(id, "agency", r.x1, r.y1, r.x2, r.y2, 1); }

void place_agency_button(int32_t element, int32_t id, uint32_t sprites, const AG::Rect& r) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, r.x1, r.y1, 1, 1);
    make_push_button(e, id);
}

// Runs what a request opens; returns the next request (a market's request
// for the room, the room's return to a market).
int32_t open_request(int32_t request, bool from_room) {
    switch (request) {
    case kAgencyDriverDeskZone:
    case kAgencyDriverPosterZone:
    case kDriverMarketRequest:
        // A return from the room costs nothing more.
        if (!from_room) advance_clock_hours(kMarketHours, g_date);
        return run_location_screen(HubScreen::driver_market, rsc::driver_market_picture, kDriverMarketRequest);
    case kAgencyEngineerBoardZone:
    case kAgencyDraftingTableZone:
    case kEngineerMarketRequest:
        if (!from_room) advance_clock_hours(kMarketHours, g_date);
        return run_location_screen(HubScreen::engineer_market, rsc::engineer_market_picture, kEngineerMarketRequest);
    case kNegotiationRequest: {
        g_agency_mode = 1;
        const int32_t next = run_location_screen(HubScreen::negotiation, rsc::negotiation_picture, kNegotiationRequest);
        g_agency_mode = 0;
        if (next == 0) g_screen_action = 0;
        return next;
    }
    default: return 0;
    }
}

void run_requests(int32_t request) {
    bool from_room = false;
    while (request != 0 && !g_agency_done && !g_quit_requested && !plat::quit_requested()) {
        const int32_t next = open_request(request, from_room);
        from_room = request == kNegotiationRequest;
        request = next;
    }
    g_screen_action = kAgencyCode;
}

} // namespace

void build_agency_hub(int32_t redraw) {
    for (int32_t i = 1; i <= kAgencyElements; ++i) {
        make_click_area(screen_el(i), 255);
        screen_el(i).hidden = 0;
    }
    set_hotspots_active(0, 1, kAgencyHotspots);
    set_agency_hotspot(kAgencyDriverDeskZone, N::kDriverDesk);
    set_agency_hotspot(kAgencyEngineerBoardZone, N::kEngineerBoard);
    set_agency_hotspot(kAgencyDriverPosterZone, N::kDriverPoster);
    set_agency_hotspot(kAgencyDraftingTableZone, N::kDraftingTable);
    set_agency_hotspot(kAgencyEngineersZone, AG::kAgencyEngineers);
    set_agency_hotspot(kAgencyDriversZone, AG::kAgencyDrivers);
    place_agency_button(kAgencyEngineersButton, kAgencyEngineersZone, rsc::agency_engineers_button, AG::kAgencyEngineers);
    place_agency_button(kAgencyDriversButton, kAgencyDriversZone, rsc::agency_drivers_button, AG::kAgencyDrivers);
    for (int32_t id = kAgencyDriverDeskZone; id <= kAgencyDraftingTableZone; ++id)
        make_click_area(screen_el(kAgencyFirstArea + id - 1), id);
    if (redraw == 0 || g_quit_requested) return;
    g_sub_screen_open = 0;
    set_black_palette();
    load_picture(g_work_buffer, kMainResourceFile, g_agency_picture);
    save_screen_background();
    redraw_all_dirty_elements(kAgencyElements);
    clear_all_element_dirty_flags();
    present_screen();
    redraw_mouse_cursor();
    load_palette(g_current_palette, kMainResourceFile, rsc::negotiation_palette);
    fade_in_palette(kScreenFadeStep);
}

void leave_agency_hub(int32_t fade_a, int32_t fade_b) {
    free_all_screen_element_frames();
    if (fade_a || fade_b) fade_out_palette(kScreenFadeStep);
}

void on_agency_click(ScreenElement* /*element*/, int32_t id) {
    if (id >= kAgencyDriverDeskZone && id <= kAgencyDraftingTableZone) g_agency_request = id;
    else if (id == kAgencyEngineersZone) g_agency_request = kEngineerMarketRequest;
    else if (id == kAgencyDriversZone) g_agency_request = kDriverMarketRequest;
}

int32_t run_agency_screen(uint32_t picture, int32_t code) {
    g_agency_picture = picture != 0 ? picture : rsc::negotiation_picture;
    const RunningHub hub(build_agency_hub, leave_agency_hub);
    g_agency_done = 0;
    g_agency_request = 0;
    g_timer_paused = 1;
    g_game_link.status_panel_shown = 0;
    reset_mouse_state();
    build_agency_hub(1);
    g_screen_done = 0;
    g_screen_action = code;
    g_timer_paused = 0;
    plat::trace("screen", "%d agency 0x%X", code, g_agency_picture);
    // The agency's own leave flag: the screens it runs end when it is set.
    int32_t* const outer_flag = g_active_leave_flag;
    g_active_leave_flag = &g_agency_done;
    // The right button ends the agency only once it has been let go since
    // the agency came (back) up: the press that ended a market does not.
    bool right_armed = false;
    while (!g_agency_done && !g_quit_requested && !plat::quit_requested()) {
        hit_test_frame_hotspots(kAgencyHotspots, 1, nullptr);
        run_frame_housekeeping(kAgencyElements, 0);
        dispatch_element_input(kAgencyElements, g_screen_request, g_location_hit, code);
        if (g_agency_request != 0) {
            if (g_pending_event) handle_calendar_event(g_location_mode);
            check_global_events();
            const int32_t request = g_agency_request;
            g_agency_request = 0;
            run_requests(request);
            g_screen_done = 0;
            right_armed = false;
            continue;
        }
        render_screen_elements(kAgencyElements);
        wait_timer_tick();
        ++g_frame_counter;
        if (g_right_pressed && right_armed) g_agency_done = 1;
        if (!g_right_pressed && !g_right_held) right_armed = true;
        if (g_pending_event) handle_calendar_event(g_location_mode);
        check_global_events();
    }
    g_timer_paused = 1;
    reset_mouse_state();
    leave_agency_hub(1, 0);
    g_active_leave_flag = outer_flag;
    g_hq_screen = kHeadquartersHub;
    g_screen_done = 0;
    g_timer_paused = 0;
    return 0;
}

void install_agency_screen() {
    install_screen_runner(HubScreen::agency, run_agency_screen);
    install_screen_click(HubScreen::agency, on_agency_click);
}

void reset_agency_screen_words() {
    reset_to_zero(g_agency_done);
    g_agency_picture = rsc::negotiation_picture;
}
