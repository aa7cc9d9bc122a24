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
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "office/market_layout.h"
#include "office/negotiation_layout.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/game_clock.h"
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

uint32_t g_agency_picture = rsc::negotiation_picture;
int32_t g_agency_done = 0;          // the agency's leave flag
int32_t g_agency_right_armed = 0;   // the right button was let go since the agency came up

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
    case kDriverMarketScreen:
        // A return from the room costs nothing more.
        if (!from_room) advance_clock_hours(kMarketHours, g_date);
        return run_location_screen(HubScreen::driver_market, rsc::driver_market_picture, kDriverMarketScreen);
    case kAgencyEngineerBoardZone:
    case kAgencyDraftingTableZone:
    case kEngineerMarketScreen:
        if (!from_room) advance_clock_hours(kMarketHours, g_date);
        return run_location_screen(HubScreen::engineer_market, rsc::engineer_market_picture, kEngineerMarketScreen);
    case kNegotiationScreen: {
        g_agency_mode = 1;
        const int32_t next = run_location_screen(HubScreen::negotiation, rsc::negotiation_picture, kNegotiationScreen);
        g_agency_mode = 0;
        if (next == 0) g_screen_action = 0;
        return next;
    }
    default: return 0;
    }
}

void run_requests(int32_t request) {
    bool from_room = false;
    // A chain of screens, each returning the next: a market's request for
    // the room, the room's return to its market.
    while (request != 0 && !g_agency_done && !g_quit_requested && !plat::quit_requested()) {
        const int32_t next = open_request(request, from_room);
        from_room = request == kNegotiationScreen;
        request = next;
    }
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
    else if (id == kAgencyEngineersZone) g_agency_request = kEngineerMarketScreen;
    else if (id == kAgencyDriversZone) g_agency_request = kDriverMarketScreen;
}

namespace {

// The agency as it comes up, the first time and back from the screens it
// opened: the right button is armed again only once it has been let go
// (the press that ended a market does not end the agency as well).
void enter_agency() {
    g_agency_request = 0;
    g_agency_right_armed = 0;
    g_game_link.status_panel_shown = 0;
    reset_mouse_state();
    build_agency_hub(1);
}

// A pending request opens its market (and the chain that follows) from
// within the agency's frame; the runner brings the agency back after it.
void take_agency_request() {
    if (g_agency_request == 0 || g_screen_done || g_agency_done) return;
    const int32_t request = g_agency_request;
    g_agency_request = 0;
    run_requests(request);
}

void leave_agency_by_right_button() {
    if (g_agency_right_armed) end_screen(0);
}

void arm_agency_right_button() {
    if (!g_right_pressed && !g_right_held) g_agency_right_armed = 1;
}

void close_agency() {
    reset_mouse_state();
    leave_agency_hub(1, 0);
}

const ScreenRun kAgencyRun = {.name = "agency",
                              .code = kAgencyScreen,
                              .elements = kAgencyElements,
                              .zones = kAgencyHotspots,
                              .build = enter_agency,
                              .after_input = take_agency_request,
                              .after_frame = arm_agency_right_button,
                              .close = close_agency,
                              .location_zones = 1,
                              .right_button = leave_agency_by_right_button,
                              .leave = &g_agency_done};

} // namespace

int32_t run_agency_screen(uint32_t picture, int32_t code) {
    g_agency_picture = picture != 0 ? picture : rsc::negotiation_picture;
    // The markets opened from here take the agency down and leave it as
    // their hub.
    const RunningHub hub(build_agency_hub, leave_agency_hub);
    plat::trace("screen", "%d agency 0x%X", code, g_agency_picture);
    run_screen(kAgencyRun);
    g_hq_screen = kHqHubScreen;
    return 0;
}

void install_agency_screen() {
    install_screen_runner(HubScreen::agency, run_agency_screen);
    install_screen_click(HubScreen::agency, on_agency_click);
}

void reset_agency_screen_words() {
    reset_to_zero(g_agency_done);
    reset_to_zero(g_agency_right_armed);
    g_agency_picture = rsc::negotiation_picture;
}
