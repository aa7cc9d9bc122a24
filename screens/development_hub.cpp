/*
 * Runs the development-site hub, where the site picture's buildings, offices and bottom bar lead
 * to the site's screens. kSiteElements and kSiteHubZones describe what is drawn and clickable, and
 * kSiteRoutes with telemetry_route map a requested screen code to the screen it opens.
 * run_development_hub hands run_screen its callbacks: enter_development_hub builds the hub at its
 * first showing, dispatch_site_hub_frame turns clicks, shortcut requests and gotos into
 * dispatch_hub_request calls, and close_development_hub frees the frames and shows the site's nav
 * bar again. Clicks leave the hub by setting g_site_hub_done together with g_site_screen or
 * g_game_state. Whether the team owns building types 1 and 2 decides which zones are active and
 * which empty-plot overlays are drawn.
 */
#include "screens/development_hub.h"

#include <initializer_list>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/cd_audio.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/save_games.h"
#include "world/data_files.h"
#include "world/building_type.h"
#include "world/calendar_words.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/hub_common.h"
#include "screens/hub_layout.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "screens/start_menu.h"
#include "screens/status_panel.h"


namespace {

// CD track that build_development_hub starts each time the hub is built.
constexpr int32_t kSiteMusic = 4;

// The hub's elements; a hover highlight's or a bar button's click id is its
// zone (screens/hub_layout.h).
enum SiteHubElement : int32_t {
    // Values start at 1 so each one indexes kSiteElements and g_screen_elements directly; slot 0
    // of the table is an empty entry.
    kSiteFactoryHover = 1,
    kSiteDesignOfficeHover,
    kSiteAssemblyHallHover,
    kSitePartsStoreHover,
    kSiteBarHeadquarters,
    kSiteBarSite,
    kSiteBarRamp,
    kSiteNotebookHover,
    kSiteTestDriveHover,
    kSiteOptionsHover,
    kSiteFirstInert,
    kSiteSecondInert,
    kSiteBalanceSheetHover,
    kSiteTelemetryHover,
    kSiteSeasonHistoryHover,
    kSiteBankSponsorsHover,
    kSiteLeadersHover,
    kSiteNoProduction,
    kSiteNoDesign,
    kSiteDate,
    kSiteRegulationsHover,   // 21
};
// Keeps the enum and the table's size together: a new element needs a new enum value, a new table
// row and a new kDevelopmentHubElements.
static_assert(kSiteRegulationsHover == kDevelopmentHubElements);

using DevKind = HubElementKind;

// Rows follow the enum's order. The second field is a click zone for hovers and toggles, but a
// building type for the two overlays, which are drawn only when that type is not owned.
const HubElement kSiteElements[kDevelopmentHubElements + 1] = {
    {},
    {DevKind::hover, kSiteFactoryZone, 0, 0, 0, rsc::hub_factory_hover},
    {DevKind::hover, kSiteDesignOfficeZone, 0, 0, 0, rsc::hub_design_office_hover},
    {DevKind::hover, kSiteAssemblyHallZone, 0, 0, 0, rsc::hub_assembly_hall_hover},
    {DevKind::hover, kSitePartsStoreZone, 0, 0, 0, rsc::hub_parts_store_hover},
    {DevKind::toggle, kSiteHeadquartersZone, 174, 438, 0, rsc::site_bar_headquarters_toggle},
    {DevKind::image, 0, 350, 438, 0, rsc::site_bar_site_pressed},
    {DevKind::toggle, kSiteRampZone, 472, 438, 0, rsc::site_bar_ramp_toggle},
    {DevKind::hover, kSiteNotebookZone, 0, 0, 0, rsc::hub_site_notebook_hover},
    {DevKind::hover, kSiteTestDriveZone, 0, 0, 0, rsc::hub_site_test_drive_hover},
    {DevKind::hover, kSiteOptionsZone, 0, 0, 0, rsc::hub_site_options_hover},
    {DevKind::inert, kInert, 0, 0, 0, 0},
    {DevKind::inert, kInert, 0, 0, 0, 0},
    {DevKind::hover, kSiteBalanceSheetZone, 0, 0, 0, rsc::hub_site_balance_sheet_hover},
    {DevKind::hover, kSiteTelemetryZone, 0, 0, 0, rsc::hub_site_telemetry_hover},
    {DevKind::hover, kSiteSeasonHistoryZone, 0, 0, 0, rsc::hub_site_season_history_hover},
    {DevKind::hover, kSiteBankSponsorsZone, 0, 0, 0, rsc::hub_site_bank_sponsors_hover},
    {DevKind::hover, kSiteLeadersZone, 0, 0, 0, rsc::hub_site_leaders_hover},
    {DevKind::overlay, 2, kSiteNoProductionOverlay.x, kSiteNoProductionOverlay.y, 0,
     rsc::site_no_production_overlay},   // no building of type 2
    // The design office's empty plot is placed over the office itself.
    {DevKind::overlay, 1, kSiteNoDesignOverlay.x, kSiteNoDesignOverlay.y, 0,
     rsc::site_no_design_overlay},   // no type 1
    {DevKind::date, 0, 505, 299, 0, 0},
    {DevKind::hover, kSiteRegulationsZone, 0, 0, 0, rsc::hub_site_regulations_hover},
};

// Looked up by screen code through find_hub_route. Any goto that matches neither a row here nor
// telemetry_route is dropped by dispatch_site_hub_frame. The three regulations codes open the same
// screen with different pictures.
const HubRoute kSiteRoutes[] = {
    {kSiteTestDriveScreen, 1, HubScreen::test_drive, rsc::test_drive_picture},
    {kSiteOptionsScreen, 0, HubScreen::options, rsc::options_picture},
    {kSiteBalanceSheetScreen, 1, HubScreen::balance_sheet, rsc::balance_sheet_picture},
    {kSiteSeasonHistoryScreen, 1, HubScreen::season_history, rsc::season_history_picture},
    {kSiteSponsorContactsScreen, 5, HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture},
    {kDriverMarketScreen, 0, HubScreen::driver_market, rsc::driver_market_picture},
    {kEngineerMarketScreen, 0, HubScreen::engineer_market, rsc::engineer_market_picture},
    {kSiteNotebookScreen, 1, HubScreen::notebook, rsc::notebook_picture},
    {kNegotiationScreen, 0, HubScreen::negotiation, rsc::negotiation_picture},
    {kSponsorContractsScreen, 0, HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture},
    {kSponsorOfferScreen, 0, HubScreen::sponsor_offer, rsc::sponsor_offer_picture},
    {kAdvertisingAreasScreen, 0, HubScreen::advertising_areas, rsc::advertising_areas_picture},
    {kBankScreen, 0, HubScreen::bank, rsc::bank_picture},
    {kTwoWayChoiceScreen, 0, HubScreen::two_way_choice, rsc::two_way_choice_picture},
    {kRegulationsFlagsScreen, 1, HubScreen::regulations, rsc::regulations_flags_picture},
    {kRegulationsDesignScreen, 1, HubScreen::regulations, rsc::regulations_design_picture},
    {kNewRegulationsScreen, 1, HubScreen::regulations, rsc::new_regulations_picture},
    {kSectionLeadersScreen, 3, HubScreen::section_leaders, rsc::section_leaders_picture},
};
// Derived from the array size, so adding a route needs no other change.
constexpr int32_t kSiteRouteCount = static_cast<int32_t>(sizeof kSiteRoutes / sizeof kSiteRoutes[0]);

// The telemetry's code opens the screen g_telemetry_screen names.
const HubRoute* telemetry_route(int32_t code) {
    // One entry for each value of g_telemetry_screen, 0 to 2; for example, 1 opens the details
    // picture.
    static const HubRoute kTelemetry[3] = {
        {kTelemetryScreen, 1, HubScreen::telemetry_graph, rsc::telemetry_graph_picture},
        {kTelemetryScreen, 1, HubScreen::telemetry_details, rsc::telemetry_details_picture},
        {kTelemetryScreen, 1, HubScreen::telemetry_choice, rsc::telemetry_choice_picture},
    };
    // Any other code, or an index outside 0..2, gives nullptr, which the goto check reads as "not
    // openable here".
    if (code != kTelemetryScreen || g_telemetry_screen < 0 || g_telemetry_screen > 2) return nullptr;
    return &kTelemetry[g_telemetry_screen];
}

// The dispatch's result hook: when the telemetry screen returns 0, g_screen_action is also
// cleared. The result itself always passes through unchanged.
int32_t keep_result(int32_t code, int32_t result) {
    if (code == kTelemetryScreen && result == 0) g_screen_action = 0;
    return result;
}

// Slot 0 is unused, so icon n takes entry n for n from 1 to 8.
const uint32_t kSiteStatusIconSets[9] = {0,
                                  rsc::site_status_icon_1, rsc::site_status_icon_2, rsc::site_status_icon_3,
                                  rsc::site_status_icon_4, rsc::site_status_icon_5, rsc::site_status_icon_6,
                                  rsc::site_status_icon_7, rsc::site_status_icon_8};

// find_building_slot returns 0 for a building type the team has no slot for.
bool owns(int32_t type) { return find_building_slot(type) != 0; }

void build_zones() {
    // Only zones up to 18 are registered here. A negative active field means "active only if
    // building type -active is owned", so -2 makes the zone live just while a type-2 building
    // exists.
    for (int32_t z = kSiteFactoryZone; z <= 18; ++z) {
        const HubZone& r = kSiteHubZones[z];
        int32_t active = r.active;
        if (active < 0) active = owns(-active) ? 1 : 0;
        set_hotspot_rect(z, r.name, r.x1, r.y1, r.x2, r.y2, active);
    }
}

} // namespace

// Most zones share their number with a screen code in kSiteRoutes and pass through unchanged. Only
// these four are renamed, and regulations chooses its screen by whether a rule notice is pending.
int32_t translate_development_hub_zone(int32_t zone) {
    switch (zone) {
    case kSiteNotebookZone: return kSiteNotebookScreen;
    case kSiteTelemetryZone: return kTelemetryScreen;
    case kSiteBankSponsorsZone: return kTwoWayChoiceScreen;
    case kSiteLeadersZone: return kSectionLeadersScreen;
    case kSiteRegulationsZone: return g_rule_notice != 0 ? kNewRegulationsScreen : kRegulationsDesignScreen;
    default: return zone;
    }
}

void hide_site_nav_bar() {
    // Hides and disables nav elements 1 to kSiteNavElements while the hub runs. show_site_nav_bar
    // undoes this when close_development_hub runs.
    for (int32_t i = 1; i <= kSiteNavElements; ++i) g_global_elements[i].hidden = kHiddenNoMessages;
    set_location_hotspots_active(0, 1, kSiteNavElements);
    set_element_frame(g_global_elements[kSiteNavHubButton], 1);
}

void show_site_nav_bar() {
    set_location_hotspots_active(1, 1, kSiteNavElements);
    for (int32_t i = 1; i <= kSiteNavElements; ++i) g_global_elements[i].hidden = 0;
}

// With redraw 0 it only loads zones, elements, font and status icons, and enter_development_hub
// paints the picture itself. With redraw 1, used by rebuild_development_hub, it also repaints the
// picture and fades the palette in.
void build_development_hub(int32_t redraw) {
    play_cd_track(kSiteMusic);
    clear_all_element_dirty_flags();
    mark_location_elements_dirty(kSiteNavElements);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    build_zones();
    build_hub_elements(kSiteElements, kDevelopmentHubElements, kSiteHubZones);
    load_status_icons(kSiteStatusIconSets);
    show_status_panel();
    // A quit request stops the build before anything is painted.
    if (redraw == 0 || g_quit_requested) return;

    g_game_link.status_panel_shown = 1;
    // When a sub-screen was open, its palette is faded out before the hub picture replaces it.
    if (g_sub_screen_open) fade_out_palette(kScreenFadeStep);
    reset_mouse_state();
    load_picture(g_work_buffer, kMainResourceFile, rsc::dev_site_hub_picture);
    // The bar and the overlays are drawn into the saved background, so they stay as part of the
    // static picture when elements are redrawn.
    save_screen_background();
    erase_dirty_status_icons();
    for (int32_t i : {kSiteBarHeadquarters, kSiteBarSite, kSiteBarRamp})
        draw_element(g_background_buffer, g_screen_elements[i]);
    // Type 2 has the no-production overlay and type 1 the no-design overlay, matching the overlay
    // rows' building types.
    if (!owns(2)) draw_element(g_background_buffer, g_screen_elements[kSiteNoProduction]);
    if (!owns(1)) draw_element(g_background_buffer, g_screen_elements[kSiteNoDesign]);
    redraw_all_dirty_elements(kDevelopmentHubElements);
    finish_hub_build(rsc::dev_site_hub_palette);
}

// Each flag adds its own fade, so passing 1 and 1 fades out twice.
void leave_development_hub(int32_t fade_a, int32_t fade_b) {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_all_screen_element_frames();
    hide_status_panel();
    if (fade_a) fade_out_palette(kScreenFadeStep);
    if (fade_b) fade_out_palette(kScreenFadeStep);
}

// Building clicks set g_site_hub_done with a site sub-screen. The headquarters button switches
// g_game_state instead. The site's own button, already pressed, only shows the hot-seat turn bar.
// A date click refreshes the date element from g_date.
void on_development_hub_icon(ScreenElement* /*element*/, int32_t id) {
    const auto show_turn_bar = [] {
        if (g_hot_seat) g_turn_bar_shown = 1;
    };
    switch (id) {
    case kSiteFactoryZone:
        g_site_hub_done = 1;
        g_site_screen = kFactoryScreen;
        break;
    case kSiteDesignOfficeZone:
        g_site_hub_done = 1;
        g_site_screen = kDesignOfficeScreen;
        break;
    case kSiteAssemblyHallZone:
        g_site_hub_done = 1;
        g_site_screen = kAssemblyHallScreen;
        break;
    case kSitePartsStoreZone:
        g_site_hub_done = 1;
        g_site_screen = kPartsStoreScreen;
        break;
    case kSiteHeadquartersZone:
        g_site_hub_done = 1;
        g_site_leave = 1;
        g_game_state = kStateHeadquarters;
        g_hq_screen = kHqHubScreen;
        show_turn_bar();
        break;
    case kSiteSiteZone: show_turn_bar(); break;
    case kSiteRampZone:
        g_site_hub_done = 1;
        g_site_screen = kRampScreen;
        show_turn_bar();
        break;
    case kHubDateDayZone:
    case kHubDateMonthZone: set_element_date(g_screen_elements[kSiteDate], g_date); break;
    default: break;
    }
}

void open_shortcut_from_site_hub(int32_t icon) {
    // The pending request and location hit are cleared first, so the click on the icon cannot also
    // open a zone's screen.
    g_screen_request = 0;
    g_location_hit = 0;
    const auto to_headquarters = [](int32_t screen) {
        // g_active_leave_flag may be null and is written only when set. Both the leave flag and
        // the goto are set so that the headquarters opens the chosen screen on arrival.
        if (g_active_leave_flag) *g_active_leave_flag = 1;
        g_site_leave = 1;
        g_game_state = kStateHeadquarters;
        g_goto_screen = screen;
        g_shortcut_request = 0;
    };
    switch (icon) {
    case kStatusSupplierIcon: to_headquarters(kSupplierContractScreen); break;
    case kStatusFaxIcon: to_headquarters(kFaxInboxScreen); break;
    case kStatusBuildingsIcon: to_headquarters(kBuildingsScreen); break;
    case kStatusMoneyIcon: to_headquarters(kHqBalanceSheetScreen); break;
    case kStatusDriverIcon: to_headquarters(kDriverMarketFromStatus); break;
    // The countdown and rules/departure icons stay at the site: they change g_site_screen, and
    // rules/departure also leave a goto for the exterior view.
    case kStatusCountdownIcon:
        if (g_active_leave_flag) *g_active_leave_flag = 1;
        g_site_screen = kRampScreen;
        break;
    case kStatusRulesIcon:
    case kStatusDepartureIcon:
        if (g_active_leave_flag) *g_active_leave_flag = 1;
        g_site_screen = kAssemblyHallScreen;
        g_goto_screen = kExteriorViewScreen;
        break;
    default: break;
    }
}

namespace {

// Binds this hub's route table, location, done and leave flags, telemetry lookup and result hook
// for dispatch_hub_request.
const HubDispatch kSiteHubDispatch = {kSiteRoutes, kSiteRouteCount, kAtDevelopmentSite, &g_site_hub_done, &g_site_leave,
                                      telemetry_route, keep_result};

// The bar, and the overlays of missing premises, belong to the picture.
void draw_site_hub_fixtures() {
    // Repeats what build_development_hub draws after its early return, for the entry path that
    // calls it with redraw 0.
    for (int32_t i : {kSiteBarHeadquarters, kSiteBarSite, kSiteBarRamp})
        draw_element(g_background_buffer, g_screen_elements[i]);
    if (!owns(2)) draw_element(g_background_buffer, g_screen_elements[kSiteNoProduction]);
    if (!owns(1)) draw_element(g_background_buffer, g_screen_elements[kSiteNoDesign]);
}

// The hub's entry: a turn that begins, the picture, the fade in, the clock
// run on to race day when the team waits for it.
void enter_development_hub() {
    // The nav bar is hidden and the palette set to black before anything is drawn, so the picture
    // is only seen through the fade that follows.
    hide_site_nav_bar();
    g_long_press_active = 0;
    g_location = kAtDevelopmentSite;
    set_black_palette();
    start_hub_turn();
    g_game_link.status_panel_shown = 1;
    g_just_loaded = 0;
    load_palette(g_current_palette, kMainResourceFile, rsc::dev_site_hub_palette);
    reset_mouse_state();
    show_picture(kMainResourceFile, rsc::dev_site_hub_picture);
    // Called with 0, so it builds the elements without loading the picture a second time.
    build_development_hub(0);
    draw_site_hub_fixtures();
    render_screen_elements(kDevelopmentHubElements);
    if (g_load_requested) {
        g_load_requested = 0;
        unblank_screen();
    }
    redraw_mouse_cursor();
    // With a goto pending the hub stays dark, because the first dispatch opens another screen at
    // once.
    if (g_goto_screen == 0) fade_in_palette(kScreenFadeStep);
    else keep_hub_dark();
    finish_hub_turn_start();
    trace_hub_entry("development site");
}

// Back from the screens it opened: painted again, its palette faded in.
void rebuild_development_hub() {
    g_long_press_active = 0;
    // Clearing the long press first keeps a press held when a sub-screen closed from being taken
    // as still held.
    build_development_hub(1);
}

void take_site_hub_quick_icon(int32_t icon) { take_hub_quick_icon(icon, open_shortcut_from_site_hub); }

// A click, a quick icon or a goto opens its screen; the scripts' keys.
void dispatch_site_hub_frame() {
    show_data_file_notice();
    show_saved_copies_notice();
    // A script key that the hub handles takes the whole frame.
    if (take_hub_script_key(kStateDevelopmentSite, &g_site_hub_done, &g_site_leave)) return;
    // A shortcut from a status icon overrides whatever zone was hit.
    if (g_shortcut_request != 0) g_screen_request = g_shortcut_request;
    // A long press does not count as a click, so it never opens a screen.
    const bool press = g_left_pressed && !g_long_press_active;
    if ((press || g_goto_screen != 0) && !g_site_hub_done) {
        g_screen_request = translate_development_hub_zone(g_screen_request);
        // The screen opened clears the goto when it is built. A goto
        // this hub cannot open would hold every later click: dropped.
        if (g_goto_screen != 0 && find_hub_route(kSiteRoutes, kSiteRouteCount, g_goto_screen) == nullptr &&
            telemetry_route(g_goto_screen) == nullptr) {
            plat::trace("hub", "goto %d dropped", g_goto_screen);
            g_goto_screen = 0;
        }
        // Saved before dispatch so the check below can tell whether the opened screen cleared the
        // goto.
        const int32_t goto_taken = g_goto_screen;
        // A goto overrides both the click and the shortcut.
        if (g_goto_screen != 0) g_screen_request = g_goto_screen;
        if (g_screen_request != 0) {
            g_game_link.status_panel_shown = 0;
            dispatch_hub_request(kSiteHubDispatch, g_screen_request);
        }
        // A goto the opened screen did not clear would open it again at
        // every return to the hub: the player could never stay here.
        if (goto_taken != 0 && g_goto_screen == goto_taken) {
            plat::trace("hub", "goto %d spent", goto_taken);
            g_goto_screen = 0;
        }
    }
    // The eight slots take hover elements; the regulations hover fills both of the last two.
    update_long_press_buttons(kSiteFactoryHover, kSitePartsStoreHover, kSiteNotebookHover, kSiteOptionsHover,
                              kSiteBalanceSheetHover, kSiteLeadersHover, kSiteRegulationsHover, kSiteRegulationsHover);
}

// The date's box and the regulations' highlight overlap.
void mark_site_hub_overlaps() {
    ScreenElement* el = g_screen_elements;
    // The marking runs both ways, and the second line runs after the first, so a dirty regulations
    // hover ends with both elements dirty. A long press always repaints both.
    if (g_long_press_active || el[kSiteRegulationsHover].dirty) el[kSiteDate].dirty = 1;
    if (el[kSiteDate].dirty) el[kSiteRegulationsHover].dirty = 1;
}

void close_development_hub() {
    g_game_link.status_panel_shown = 0;
    reset_mouse_state();
    // One fade out. Then the nav bar hidden at entry is brought back.
    leave_development_hub(1, 0);
    show_site_nav_bar();
}

} // namespace

void run_development_hub(int32_t element_count) {
    ScreenRun run;
    run.name = "development_hub";
    run.code = kSiteHubScreen;
    run.elements = element_count;
    run.zones = kSiteHubZoneCount;
    run.build = enter_development_hub;
    run.rebuild = rebuild_development_hub;
    run.before_input = dispatch_site_hub_frame;
    run.after_input = mark_site_hub_overlaps;
    run.close = close_development_hub;
    run.location_zones = 1;
    run.quick_icon = take_site_hub_quick_icon;
    run.right_button = keep_right_button;   // the hub has no way back
    // Points at the flag that every leaving click and shortcut sets.
    run.leave = &g_site_hub_done;
    run_screen(run);
}
