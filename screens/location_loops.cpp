/*
 * Runs the development site and the headquarters as loops over rooms. Each loop installs its click
 * dispatcher in g_game_link.on_click, sets its global elements and zones, and holds its hub's
 * build and leave routines in a RunningHub. It then runs the screen named by g_site_screen or
 * g_hq_screen until its leave flag or a quit ends it. Clicks go through tables that map a screen
 * id to a handler of this file or to a location screen's click slot, with the screens both hubs
 * share as the fallback. On the site, the navigation bar's global elements pick the next room by
 * writing g_site_screen and setting the active leave flag.
 */
#include "screens/location_loops.h"

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "screens/development_hub.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/location_words.h"
#include "screens/headquarters_hub.h"
#include "screens/hub_layout.h"
#include "world/hub_words.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/service_calls.h"
#include "screens/screen_runners.h"

namespace {

// Local names for the site's navigation constants. The click sample and rate go only to
// set_element_click_sound.
constexpr int32_t kNavButtons = kSiteNavButtons;
constexpr int32_t kLocationNavElements = kSiteNavElements;
constexpr int32_t kNavButtonY = kSiteNavButtonY;
constexpr int32_t kNavClickSample = 10;
constexpr int32_t kNavClickRate = 22222;
constexpr const SiteNavZone* kNavZones = kSiteNavZones;

// Buttons 1..7 of the four colour variants.
const uint32_t kNavSprites[4][kNavButtons + 1] = {
    {0, rsc::nav_bar_v0_button_1, rsc::nav_bar_v0_button_2, rsc::nav_bar_v0_button_3, rsc::nav_bar_v0_button_4,
     rsc::nav_bar_v0_button_5, rsc::nav_bar_v0_button_6, rsc::nav_bar_v0_button_7},
    {0, rsc::nav_bar_v1_button_1, rsc::nav_bar_v1_button_2, rsc::nav_bar_v1_button_3, rsc::nav_bar_v1_button_4,
     rsc::nav_bar_v1_button_5, rsc::nav_bar_v1_button_6, rsc::nav_bar_v1_button_7},
    {0, rsc::nav_bar_v2_button_1, rsc::nav_bar_v2_button_2, rsc::nav_bar_v2_button_3, rsc::nav_bar_v2_button_4,
     rsc::nav_bar_v2_button_5, rsc::nav_bar_v2_button_6, rsc::nav_bar_v2_button_7},
    {0, rsc::nav_bar_v3_button_1, rsc::nav_bar_v3_button_2, rsc::nav_bar_v3_button_3, rsc::nav_bar_v3_button_4,
     rsc::nav_bar_v3_button_5, rsc::nav_bar_v3_button_6, rsc::nav_bar_v3_button_7},
};

// The rooms of the site's loop: hours charged before each, its screen and picture.
struct SiteRoom {
    // Hours passed to advance_clock_hours before the room runs.
    int32_t hours;
    HubScreen screen;
    uint32_t picture;
};
// Indexed by g_site_screen after the loop has clamped it. Entry 0 is never read, and the hub's
// entry supplies only its hours, because the hub branch never reads its screen or picture.
const SiteRoom kSiteRooms[8] = {
    {},
    {3, HubScreen::count, 0},   // the hub (not after a load)
    {3, HubScreen::design_office, rsc::design_office_picture},
    {3, HubScreen::factory, rsc::factory_picture},
    {4, HubScreen::assembly_hall, rsc::assembly_picture_a},
    {3, HubScreen::store, rsc::store_picture},
    {5, HubScreen::wind_tunnel, rsc::wind_tunnel_picture},
    {1, HubScreen::ramp, rsc::transporter_ramp_picture},
};

// Either the loop's own leave flag or a quit request, from the game or the platform, ends a loop.
bool leaving(int32_t leave) { return leave || g_quit_requested || plat::quit_requested(); }

// Clears every dirty flag and the headquarters leave flag, then sets the timer-paused word, before
// the headquarters loop starts.
void build_headquarters_screen() {
    clear_all_element_dirty_flags();
    g_hq_leave = 0;
    g_timer_paused = 1;
}

// What a clicked screen id reaches: a handler of this folder, or the click
// slot of a screen another folder owns. Ids of screens that have no
// handler here (the weekend's, whose own dispatcher runs there) do nothing.
struct DispatchRow {
    // Matched against the clicked screen id. own, when set, receives the element and the element's
    // value.
    int32_t id;
    void (*own)(ScreenElement* element, int32_t id);
    HubScreen screen;
};
// Marks a row with no location screen. The id is then matched but nothing is called, which also
// stops the fallback to the shared rows.
constexpr HubScreen kNone = HubScreen::count;

// Several inner screen ids lead to the same room, so that room's click slot receives all of them.
// The telemetry, developer, car setup and tyre sets rows are matched but do nothing.
const DispatchRow kSiteRows[] = {
    {kSiteHubScreen, on_development_hub_icon, kNone},
    {kDesignOfficeScreen, nullptr, HubScreen::design_office},
    {kFactoryScreen, nullptr, HubScreen::factory},
    {kAssemblyHallScreen, nullptr, HubScreen::assembly_hall},
    {kPartsStoreScreen, nullptr, HubScreen::store},
    {kWindTunnelScreen, nullptr, HubScreen::wind_tunnel},
    {kRampScreen, nullptr, HubScreen::ramp},
    {kSiteTestDriveScreen, nullptr, HubScreen::test_drive},
    {kSiteOptionsScreen, nullptr, HubScreen::options},
    {kSiteBalanceSheetScreen, nullptr, HubScreen::balance_sheet},
    {kSiteSeasonHistoryScreen, nullptr, HubScreen::season_history},
    {kSiteSponsorContactsScreen, nullptr, HubScreen::sponsor_contacts},
    {kDriverMarketScreen, nullptr, HubScreen::driver_market},
    {kEngineerMarketScreen, nullptr, HubScreen::engineer_market},
    {kSiteNotebookScreen, nullptr, HubScreen::notebook},
    // The ramp's and the assembly hall's inner screens, the engine test.
    {kLoadingScreen, nullptr, HubScreen::ramp},
    {kRampTyresScreen, nullptr, HubScreen::ramp},
    {kRampCarsScreen, nullptr, HubScreen::ramp},
    {kPartSlotScreen, nullptr, HubScreen::assembly_hall},
    {kExteriorViewScreen, nullptr, HubScreen::assembly_hall},
    {kInteriorViewScreen, nullptr, HubScreen::assembly_hall},
    {kProductionOrdersScreen, nullptr, HubScreen::factory},
    {kEngineBenchScreen, nullptr, HubScreen::factory},
    {kTelemetryScreen, nullptr, kNone},
    {kSectionLeadersScreen, nullptr, HubScreen::section_leaders},
    {kDeveloperScreen, nullptr, kNone},
    {kCarSetupScreen, nullptr, kNone},
    {kTyreSetsScreen, nullptr, kNone},
};

// The headquarters' screen ids. Only the hub's row has a handler of its own.
const DispatchRow kHeadquartersRows[] = {
    {kHqHubScreen, on_headquarters_hub_icon, kNone},
    {kMerchandisingScreen, nullptr, HubScreen::merchandising},
    {kNewspaperScreen, nullptr, HubScreen::newspaper},
    {kSectionStaffScreen, nullptr, HubScreen::section_staff},
    {kHqSeasonHistoryScreen, nullptr, HubScreen::season_history},
    {kSupplierContractScreen, nullptr, HubScreen::supplier_contract},
    {kFaxInboxScreen, nullptr, HubScreen::fax_inbox},
    {kHqSponsorContactsScreen, nullptr, HubScreen::sponsor_contacts},
    {kTeamMoraleScreen, nullptr, HubScreen::team_morale},
    {kHqBalanceSheetScreen, nullptr, HubScreen::balance_sheet},
    {kHqOptionsScreen, nullptr, HubScreen::options},
    {kHqTestDriveScreen, nullptr, HubScreen::test_drive},
    {kHqNotebookScreen, nullptr, HubScreen::notebook},
    {kBuildingsScreen, nullptr, HubScreen::buildings},
    {kHqDriverMarketScreen, nullptr, HubScreen::driver_market},
    {kHqEngineerMarketScreen, nullptr, HubScreen::engineer_market},
    {kSupplierOffersScreen, nullptr, HubScreen::supplier_offers},
};

// The screens both hubs open alike.
const DispatchRow kSharedRows[] = {
    {kNegotiationScreen, nullptr, HubScreen::negotiation},
    {kSponsorContractsScreen, nullptr, HubScreen::sponsor_contracts},
    {kSponsorOfferScreen, nullptr, HubScreen::sponsor_offer},
    {kAdvertisingAreasScreen, nullptr, HubScreen::advertising_areas},
    {kBankScreen, nullptr, HubScreen::bank},
    {kTwoWayChoiceScreen, nullptr, HubScreen::two_way_choice},
    {kRegulationsFlagsScreen, nullptr, HubScreen::regulations},
    {kRegulationsDesignScreen, nullptr, HubScreen::regulations},
    {kNewRegulationsScreen, nullptr, HubScreen::regulations},
    {kAgencyScreen, nullptr, HubScreen::agency},
};

template <size_t N>
bool dispatch_row_of(const DispatchRow (&rows)[N], ScreenElement* element, int32_t screen_id) {
    // The value passed on is the element's value, or 0 when there is no element.
    const int32_t id = element ? element->value : 0;
    // The first row with the id wins. The function returns true even when that row does nothing.
    for (const DispatchRow& r : rows) {
        if (r.id != screen_id) continue;
        if (r.own) r.own(element, id);
        else if (r.screen != kNone) click_location_screen(r.screen, element, id);
        return true;
    }
    return false;
}

template <size_t N>
void dispatch_row(const DispatchRow (&rows)[N], ScreenElement* element, int32_t screen_id) {
    // The location's own table is tried first, then the shared one. An id found in neither is
    // ignored.
    if (!dispatch_row_of(rows, element, screen_id)) dispatch_row_of(kSharedRows, element, screen_id);
}

// The telemetry's three screens share one id.
void dispatch_telemetry(ScreenElement* element) {
    const int32_t id = element ? element->value : 0;
    // g_telemetry_screen selects among the three screens. A value outside 0..2 drops the click.
    switch (g_telemetry_screen) {
    case 0: click_location_screen(HubScreen::telemetry_graph, element, id); break;
    case 1: click_location_screen(HubScreen::telemetry_details, element, id); break;
    case 2: click_location_screen(HubScreen::telemetry_choice, element, id); break;
    default: break;
    }
}

} // namespace

void build_site_nav_bar() {
    // Zones for the whole bar come from the zone table first. load_site_nav_bar then overwrites
    // the button zones with their sprites' rectangles, and every zone is switched on last.
    clear_all_element_dirty_flags();
    g_timer_paused = 1;
    for (int32_t z = kSiteNavHubLeft; z <= kLocationNavElements; ++z) {
        const SiteNavZone& n = kNavZones[z];
        set_location_hotspot_rect(z, "site navigation", n.x1, n.y1, n.x2, n.y2, 1);
    }
    load_site_nav_bar(0);
    set_location_hotspots_active(1, 1, kLocationNavElements);
}

void load_site_nav_bar(int32_t variant) {
    // A variant outside 0..3 becomes 0. Variant 0 frees nothing first, while the others free the
    // frames loaded before.
    if (variant < 0 || variant > 3) variant = 0;
    if (variant > 0) free_site_nav_bar();
    for (int32_t b = kSiteNavFirstButton; b <= kNavButtons; ++b) {
        ScreenElement& e = g_global_elements[b];
        // Row variant, column button. Column 0 is never read, because the loop starts at the first
        // button.
        load_sprite_set(e, kNavSprites[variant][b], 0);
        make_toggle_button(e, b);
        // Each button is placed with the same click sound and at the same row height. Only its x
        // comes from the zone table.
        e.param[2] = kToggleIntoBackground;
        set_element_click_sound(e, kNavClickSample, kNavClickRate, 0, kClickVolume);
        place_element(e, kNavZones[b].button_x, kNavButtonY, 1, 1);
        // The whole button answers, its room's name as well as its pictogram.
        set_location_hotspot_rect(b, "site navigation", e.x, e.y, e.x + e.width - 1, e.y + e.height - 1,
                                  g_location_hotspots[b].active);
    }
    // The two hub zones take clicks as click areas, not as toggle buttons.
    make_click_area(g_global_elements[kSiteNavHubLeft], kSiteNavHubLeft);
    make_click_area(g_global_elements[kSiteNavHubRight], kSiteNavHubRight);
}

void free_site_nav_bar() {
    // Frees the frames of buttons 1..kNavButtons. The hub click areas are not touched.
    for (int32_t b = 1; b <= kNavButtons; ++b) free_element_frames(g_global_elements[b], 2);
}

int32_t get_site_nav_hotspot(int32_t sub_screen) {
    // Maps a site sub-screen to its button. For example, sub-screen 4 gives button 3 and
    // sub-screen 7 gives button 1. Values outside 1..7 give 0, meaning no button.
    static const int32_t kButtonOf[8] = {0, 7, 6, 5, 3, 2, 4, 1};
    return sub_screen >= 1 && sub_screen <= 7 ? kButtonOf[sub_screen] : 0;
}

void press_site_nav_button(int32_t sub_screen) {
    // With no global elements, as at the headquarters, there is no bar to press.
    if (g_global_element_count == 0) return;
    // The whole bar, live, whatever the screen before left of it (the hub
    // hides it, the design view switches its zones off).
    set_location_hotspots_active(1, 1, kLocationNavElements);
    const int32_t pressed = get_site_nav_hotspot(sub_screen);
    for (int32_t i = 1; i <= kLocationNavElements; ++i) {
        ScreenElement& e = g_global_elements[i];
        e.hidden = 0;
        // The button of the current room shows frame 2 and every other button frame 1.
        if (i <= kNavButtons) set_element_frame(e, i == pressed ? 2 : 1);
    }
    mark_location_elements_dirty(g_global_element_count);
}

void reveal_site_room(int32_t element_count) {
    // The dirty elements are drawn and presented before the palette fades in with step 6, so the
    // room appears already complete.
    redraw_all_dirty_elements(element_count);
    present_screen();
    redraw_mouse_cursor();
    fade_in_palette(6);
}

void leave_site_room_to_hub() {
    // The right button of a site room sends the loop back to the hub and ends the room's screen
    // with code 0.
    g_site_screen = kSiteHubScreen;
    end_screen(0);
}

ScreenRun make_site_room_run(const char* name, int32_t code, int32_t elements, int32_t zones) {
    ScreenRun r;
    r.name = name;
    r.code = code;
    r.elements = elements;
    r.zones = zones;
    // The location's zones stay live in the room.
    r.location_zones = 1;
    r.right_button = leave_site_room_to_hub;
    return r;
}

void select_site_nav_button(ScreenElement* /*element*/, int32_t id) {
    const int32_t current = get_site_nav_hotspot(g_site_screen);
    // Clicking the current room's button only shows it pressed again. The room is not left.
    if (current != 0 && current == id) {
        set_element_frame(g_global_elements[id], 2);
        return;
    }
    // Ids outside the bar are ignored, but only after the current-room test.
    if (id < 1 || id > kLocationNavElements) return;
    if (current != 0) set_element_frame(g_global_elements[current], 1);
    // The next room comes from the zone table. Setting the active leave flag ends the running
    // screen, so the loop then enters that room.
    g_site_screen = kNavZones[id].sub_screen;
    if (g_active_leave_flag) *g_active_leave_flag = 1;
    const int32_t next = get_site_nav_hotspot(g_site_screen);
    // A sub-screen without a button, such as the hub, leaves every button raised.
    if (next != 0) set_element_frame(g_global_elements[next], 2);
}

void dispatch_site_command(ScreenElement* element, int32_t screen_id) {
    // Screen id 0 means a click on the navigation bar. The element's value is the button id.
    if (screen_id == 0) {
        select_site_nav_button(element, element ? element->value : 0);
        return;
    }
    if (screen_id == kTelemetryScreen) dispatch_telemetry(element);
    else dispatch_row(kSiteRows, element, screen_id);
}

void dispatch_headquarters_command(ScreenElement* element, int32_t screen_id) {
    // The headquarters has no bar, so id-0 clicks are ignored.
    if (screen_id == 0) return;
    dispatch_row(kHeadquartersRows, element, screen_id);
}

namespace {

// A hub or a room the loop enters (not rebuilds) ends a chain of office
// screens that was left without going back to its hub (a leaders' board's
// way to the ramp): the next office screen fades its palette in again.
void end_office_chain() { g_sub_screen_open = 0; }

// A jump (g_goto_screen) is for the screen opened next: a room takes the one
// it was opened with as it is built. One it left untaken is spent when the
// room returns: else the hub would open the screen its number names there
// (a kind 9 meant for the store is the hub's test drive).
void run_room(HubScreen screen, uint32_t picture, int32_t code) {
    // Taken before the room runs, so it can be compared after the room returns.
    const int32_t jump = g_goto_screen;
    run_location_screen(screen, picture, code);
    // The jump is spent only when it is still unchanged. A room that took it, or that set a new
    // one, is left alone.
    if (jump != 0 && g_goto_screen == jump) {
        plat::trace("hub", "goto %d spent by room %d", jump, code);
        g_goto_screen = 0;
    }
}

} // namespace

void run_development_site() {
    // The dispatcher and the element and zone counts are set before the hub object, so that the
    // hub and its rooms see the site's bar.
    g_game_link.on_click = dispatch_site_command;
    g_global_element_count = kLocationNavElements;
    g_location_hotspot_count = kLocationNavElements;
    g_location_mode = kAtDevelopmentSite;
    const RunningHub hub(build_development_hub, leave_development_hub);
    // The fresh-entry word is set once on each entry to the site, not once per room.
    g_telemetry_fresh_entry = 1;
    g_site_leave = 0;
    build_site_nav_bar();
    g_screen_done = 0;
    while (!leaving(g_site_leave)) {
        end_office_chain();
        // Any value outside the site's rooms, such as 0, restarts at the hub.
        if (g_site_screen < kSiteHubScreen || g_site_screen > kRampScreen) g_site_screen = kSiteHubScreen;
        const SiteRoom& room = kSiteRooms[g_site_screen];
        if (g_site_screen == kSiteHubScreen) {
            // Straight after a load the hub charges no hours. Rooms are always charged, for
            // example five hours before the wind tunnel.
            if (!g_just_loaded) advance_clock_hours(room.hours, g_date);
            run_development_hub(kDevelopmentHubElements);
            continue;
        }
        // A room nobody installed leads back to the hub.
        if (!location_screen_installed(room.screen)) {
            g_site_screen = kSiteHubScreen;
            continue;
        }
        advance_clock_hours(room.hours, g_date);
        run_room(room.screen, room.picture, g_site_screen);
    }
    // The bar's frames, the counts and the zones are all taken down, so the next loop starts
    // without the site's global elements.
    free_site_nav_bar();
    g_global_element_count = 0;
    g_location_hotspot_count = 0;
    set_location_hotspots_active(0, 1, kLocationNavElements);
}

void run_headquarters() {
    g_game_link.on_click = dispatch_headquarters_command;
    // The headquarters uses no global elements or location zones.
    g_global_element_count = 0;
    g_location_hotspot_count = 0;
    g_location_mode = kAtHeadquarters;
    const RunningHub hub(build_headquarters_hub, leave_headquarters_hub);
    build_headquarters_screen();
    g_screen_done = 0;
    while (!leaving(g_hq_leave)) {
        end_office_chain();
        switch (g_hq_screen) {
        case kHqHubScreen:
            // The hub charges three hours, except straight after a load.
            if (!g_just_loaded) advance_clock_hours(3, g_date);
            run_headquarters_hub(kHeadquartersHubElements);
            break;
        case kMerchandisingScreen:
            if (location_screen_installed(HubScreen::merchandising))
                run_room(HubScreen::merchandising, rsc::merchandising_picture, kMerchandisingScreen);
            else g_hq_screen = kHqHubScreen;
            break;
        case kAgencyScreen:
            if (location_screen_installed(HubScreen::agency))
                run_room(HubScreen::agency, rsc::negotiation_picture, kAgencyScreen);
            else g_hq_screen = kHqHubScreen;
            break;
        // Any other screen word sends the loop back to the hub.
        default: g_hq_screen = kHqHubScreen; break;
        }
    }
}
