/*
 * Runs the headquarters hub, where office zones, the fax tray, ambient lamps and the bottom bar
 * are shown over the headquarters picture. It works like the site hub: tables of elements, zones
 * and routes, callbacks handed to run_screen, and dispatch_hq_hub_frame turning clicks, shortcuts,
 * gotos and a forced rule notice into dispatch_hub_request calls. The fax tray adds shared state:
 * the bare tray's pixels are copied from the picture before faxes are drawn onto it. Faxes already
 * queued are drawn as resting sheets, and new ones, counted by g_new_fax_count, play as one-shot
 * arrival animations. When g_fax_tray_reset signals a purge, clear_purged_tray restores the bare
 * tray and draws the remaining faxes.
 */
#include "screens/headquarters_hub.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "content/resources.h"
#include "engine/behaviours.h"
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
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "world/save_games.h"
#include "world/data_files.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "world/faxes.h"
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

// CD track started each time the hub is built.
constexpr int32_t kHqMusic = 3;
// Length of both tray animations. The last frame is the sheet lying at rest, which
// draw_resting_sheet paints into the picture.
constexpr int32_t kTrayFrames = 16;
constexpr int32_t kTrayFramesPerStep = 6;
// Chain value put in the single sheet's param[1] when more than one new fax arrives; every other
// tray animation gets 0.
constexpr int32_t kChainToPile = 2;
// The g_rule_notice value at which the hub opens the regulations by itself and stays dark on
// entry.
constexpr int32_t kRuleNoticeForced = 2;

// The hub's elements; a hover highlight's or a bar button's click id is its
// zone (screens/hub_layout.h).
enum HeadquartersHubElement : int32_t {
    kHqTraySheet = 1,   // one sheet arriving on the empty tray
    kHqTrayPile,        // a sheet arriving on a tray that holds one
    kHqBarRamp,
    kHqTelephoneLamp,
    kHqMerchandisingHover,
    kHqRegulationsHover,
    kHqAgencyHover,
    kHqNewspaperHover,
    kHqSectionStaffHover,
    kHqSeasonHistoryHover,
    kHqSupplierContractHover,
    kHqFaxInboxHover,
    kHqBankSponsorsHover,
    kHqTeamMoraleHover,
    kHqBalanceSheetHover,
    kHqOptionsHover,
    kHqTestDriveHover,
    kHqNotebookHover,
    kHqRadioScreen,
    kHqRadioFirstLamp,
    kHqRadioSecondLamp,
    kHqInert,
    kHqDate,
    kHqBuildingsHover,
    kHqBarHeadquarters,
    kHqBarSite,   // 26
};
// Ties the enum's last value to the table size kHeadquartersHubElements + 1; both must change
// together.
static_assert(kHqBarSite == kHeadquartersHubElements);

using HqKind = HubElementKind;

// Rows follow the enum's order, with slot 0 empty. The two tray rows are placed a few pixels
// apart, and build_fax_tray changes them into animations or inert areas.
const HubElement kHqElements[kHeadquartersHubElements + 1] = {
    {},
    {HqKind::tray, 0, 118, 298, 0, rsc::fax_tray_single_sheet},
    {HqKind::tray, 0, 122, 299, 0, rsc::fax_tray_pile},
    {HqKind::toggle, kHqRampZone, 472, 438, 0, rsc::hq_bar_ramp_toggle},
    {HqKind::ambient, 3, 486, 143, 50, rsc::hq_ambient_anim_a},
    {HqKind::hover, kHqMerchandisingZone, 0, 0, 0, rsc::hq_merchandising_hover},
    {HqKind::hover, kHqRegulationsZone, 0, 0, 0, rsc::hq_regulations_hover},
    {HqKind::hover, kHqAgencyZone, 0, 0, 0, rsc::hq_agency_hover},
    {HqKind::hover, kHqNewspaperZone, 0, 0, 0, rsc::hq_newspaper_hover},
    {HqKind::hover, kHqSectionStaffZone, 0, 0, 0, rsc::hq_section_staff_hover},
    {HqKind::hover, kHqSeasonHistoryZone, 0, 0, 0, rsc::hq_season_history_hover},
    {HqKind::hover, kHqSupplierContractZone, 0, 0, 0, rsc::hq_supplier_contract_hover},
    {HqKind::hover, kHqFaxInboxZone, 0, 0, 0, rsc::hq_fax_inbox_hover},
    {HqKind::hover, kHqBankSponsorsZone, 0, 0, 0, rsc::hq_bank_sponsors_hover},
    {HqKind::hover, kHqTeamMoraleZone, 0, 0, 0, rsc::hq_team_morale_hover},
    {HqKind::hover, kHqBalanceSheetZone, 0, 0, 0, rsc::hq_balance_sheet_hover},
    {HqKind::hover, kHqOptionsZone, 0, 0, 0, rsc::hq_options_hover},
    {HqKind::hover, kHqTestDriveZone, 0, 0, 0, rsc::hq_test_drive_hover},
    {HqKind::hover, kHqNotebookZone, 0, 0, 0, rsc::hq_notebook_hover},
    {HqKind::ambient, 2, 323, 149, 200, rsc::hq_ambient_anim_b},
    {HqKind::ambient, 2, 319, 137, 10, rsc::hq_ambient_anim_c},
    {HqKind::ambient, 2, 335, 136, 15, rsc::hq_ambient_anim_d},
    {HqKind::inert, kInert, 0, 0, 0, 0},
    {HqKind::date, 0, 82, 172, 0, 0},
    {HqKind::hover, kHqBuildingsZone, 0, 0, 0, rsc::hq_buildings_hover},
    {HqKind::image, 0, 174, 438, 0, rsc::hq_bar_headquarters_pressed},
    {HqKind::toggle, kHqSiteZone, 350, 438, 0, rsc::hq_bar_site_toggle},
};

// Looked up by screen code. The two market rows use this hub's own codes, which
// headquarters_follow_on maps negotiation results onto.
const HubRoute kHqRoutes[] = {
    {kNewspaperScreen, 1, HubScreen::newspaper, rsc::newspaper_picture},
    {kSectionStaffScreen, 2, HubScreen::section_staff, rsc::section_staff_picture},
    {kHqSeasonHistoryScreen, 1, HubScreen::season_history, rsc::season_history_picture},
    {kSupplierContractScreen, 4, HubScreen::supplier_contract, rsc::supplier_contract_picture},
    {kFaxInboxScreen, 1, HubScreen::fax_inbox, rsc::fax_inbox_picture},
    {kHqSponsorContactsScreen, 5, HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture},
    {kTeamMoraleScreen, 2, HubScreen::team_morale, rsc::team_morale_picture},
    {kHqBalanceSheetScreen, 1, HubScreen::balance_sheet, rsc::balance_sheet_picture},
    {kHqOptionsScreen, 0, HubScreen::options, rsc::options_picture},
    {kHqTestDriveScreen, 1, HubScreen::test_drive, rsc::test_drive_picture},
    {kHqNotebookScreen, 1, HubScreen::notebook, rsc::notebook_picture},
    {kBuildingsScreen, 3, HubScreen::buildings, rsc::buildings_picture},
    {kNegotiationScreen, 0, HubScreen::negotiation, rsc::negotiation_picture},
    {kSponsorContractsScreen, 0, HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture},
    {kSponsorOfferScreen, 0, HubScreen::sponsor_offer, rsc::sponsor_offer_picture},
    {kAdvertisingAreasScreen, 0, HubScreen::advertising_areas, rsc::advertising_areas_picture},
    {kSupplierOffersScreen, 0, HubScreen::supplier_offers, rsc::supplier_offers_picture},
    {kEngineerMarketVisit, 5, HubScreen::engineer_market, rsc::engineer_market_picture},
    {kDriverMarketFromStatus, 5, HubScreen::driver_market, rsc::driver_market_picture},
    {kBankScreen, 0, HubScreen::bank, rsc::bank_picture},
    {kTwoWayChoiceScreen, 0, HubScreen::two_way_choice, rsc::two_way_choice_picture},
    {kRegulationsFlagsScreen, 1, HubScreen::regulations, rsc::regulations_flags_picture},
    {kRegulationsDesignScreen, 1, HubScreen::regulations, rsc::regulations_design_picture},
    {kNewRegulationsScreen, 1, HubScreen::regulations, rsc::new_regulations_picture},
};
// Derived from the array size, so new routes need no other change.
constexpr int32_t kHqRouteCount = static_cast<int32_t>(sizeof kHqRoutes / sizeof kHqRoutes[0]);

// The tray's place in the picture: both sheets' sprites.
constexpr HubFaxTray kSheetPlace = kHeadquartersFaxTrays[0], kPilePlace = kHeadquartersFaxTrays[1];
// The box spanning both sprites: the smallest left and top edges and the largest right and bottom
// edges. If the sheet spans x 118..158 and the pile x 122..162, kTrayX is 118 and kTrayW is 44.
constexpr int32_t kTrayX = std::min(kSheetPlace.x, kPilePlace.x), kTrayY = std::min(kSheetPlace.y, kPilePlace.y);
constexpr int32_t kTrayW = std::max(kSheetPlace.x + kSheetPlace.w, kPilePlace.x + kPilePlace.w) - kTrayX;
constexpr int32_t kTrayH = std::max(kSheetPlace.y + kSheetPlace.h, kPilePlace.y + kPilePlace.h) - kTrayY;
// The empty tray as the picture shows it, taken before the sheets that lie
// on it are drawn in.
uint8_t g_bare_tray[kTrayW * kTrayH];

// Copies the box row by row out of a picture with kScreenWidth stride. It runs before any resting
// sheet is drawn into that buffer, so the copy holds the empty tray.
void keep_bare_tray(const uint8_t* picture) {
    for (int32_t r = 0; r < kTrayH; ++r)
        std::memcpy(g_bare_tray + r * kTrayW, picture + (kTrayY + r) * kScreenWidth + kTrayX, kTrayW);
}

// The reverse copy, which wipes any sheets drawn over the tray box in buffer.
void put_bare_tray(uint8_t* buffer) {
    for (int32_t r = 0; r < kTrayH; ++r)
        std::memcpy(buffer + (kTrayY + r) * kScreenWidth + kTrayX, g_bare_tray + r * kTrayW, kTrayW);
}

// Starts at frame 1 and marked dirty, so the arrival plays from its first frame once, carrying the
// chain value in param[1].
void make_tray_animation(ScreenElement& e, int32_t chain) {
    make_animation(e, kTrayFrames, kTrayFramesPerStep);
    e.param[0] = kOneShotAnimation;
    e.param[1] = chain;
    e.frame = 1;
    e.dirty = 1;
}

// Not dirty, so the element draws nothing until it is made an animation.
void make_tray_inert(ScreenElement& e) {
    make_click_area(e, kInert);
    e.dirty = 0;
}

// The tray at build time, by n new faxes and c faxes on the tray.
void build_fax_tray(int32_t n, int32_t c) {
    ScreenElement& sheet = g_screen_elements[kHqTraySheet];
    ScreenElement& pile = g_screen_elements[kHqTrayPile];
    // A pending purge shows nothing arriving. The flag is consumed at the end, so
    // clear_purged_tray does not act on it again.
    if (g_fax_tray_reset) n = c = 0;
    sheet.param[1] = 0;
    pile.param[1] = 0;
    if (n == 1 && c == 1) {
        make_tray_animation(sheet, 0);
        make_tray_inert(pile);
    } else if (n == 1 && c > 1) {
        make_tray_inert(sheet);
        make_tray_animation(pile, 0);
    } else if (n > 1 && c < 3) {
        make_tray_animation(sheet, kChainToPile);
        make_tray_inert(pile);
    } else if (n > 1) {
        make_tray_inert(sheet);
        make_tray_animation(pile, 0);
    } else {
        make_tray_inert(sheet);
        make_tray_inert(pile);
    }
    g_fax_tray_reset = 0;
}

// A sheet that lies on the tray is part of the picture (its last frame).
void draw_resting_sheet(uint8_t* buffer, int32_t element) {
    ScreenElement& e = g_screen_elements[element];
    // Drawn at its last frame and then returned to frame 1, so a later arrival animation still
    // starts from the beginning.
    e.frame = kTrayFrames;
    draw_element(buffer, e);
    e.frame = 1;
}

// The hub's picture with the faxes of the queue lying on the tray.
void draw_resting_faxes(uint8_t* buffer, int32_t faxes) {
    // 0 faxes draws nothing, 1 the single sheet, and any larger count the pile.
    if (faxes == 1) draw_resting_sheet(buffer, kHqTraySheet);
    else if (faxes > 1) draw_resting_sheet(buffer, kHqTrayPile);
}

// A purge of read faxes (the new year, even in a date click at this hub)
// empties the tray at once: the sheets leave the picture and the letters
// the queue keeps lie there again. The purge put the arrival count and the
// fax light out; a letter posted after it in the same advance (the bank's
// new-year warning) keeps both and arrives on the tray in the next frame.
void clear_purged_tray() {
    if (!g_fax_tray_reset) return;
    g_fax_tray_reset = 0;
    ScreenElement& sheet = g_screen_elements[kHqTraySheet];
    ScreenElement& pile = g_screen_elements[kHqTrayPile];
    make_tray_inert(sheet);
    make_tray_inert(pile);
    put_bare_tray(g_background_buffer);
    // Only faxes that were already there are drawn at rest; those posted after the purge are left
    // to animate_new_faxes. For example, 3 in the queue with 1 new draws the pile.
    draw_resting_faxes(g_background_buffer, count_faxes() - g_new_fax_count);
    update_element_now(sheet, kUpdateNoDraw);
    update_element_now(pile, kUpdateNoDraw);
    // The fax light is set again from g_unread_fax, since the purge may have left it wrong.
    g_game_link.status_lights[kStatusFaxIcon] = g_unread_fax ? 1 : 0;
    g_status_panel_elements[kStatusFaxIcon].dirty = 1;
    // The highlights that reach over the tray are drawn again over it.
    g_screen_elements[kHqFaxInboxHover].dirty = 1;
    g_screen_elements[kHqBankSponsorsHover].dirty = 1;
}

void draw_bottom_bar(uint8_t* buffer) {
    for (int32_t i : {kHqBarHeadquarters, kHqBarSite, kHqBarRamp}) draw_element(buffer, g_screen_elements[i]);
}

// Faxes posted while the hub runs arrive on the tray in the next frame.
void animate_new_faxes() {
    // If every fax in the queue is new, the tray was empty and the single sheet arrives, chained
    // when there is more than one. Otherwise the pile takes the arrival. Clearing the count makes
    // each arrival play once.
    if (g_new_fax_count == 0) return;
    if (count_faxes() == g_new_fax_count)
        make_tray_animation(g_screen_elements[kHqTraySheet], g_new_fax_count > 1 ? kChainToPile : 0);
    else make_tray_animation(g_screen_elements[kHqTrayPile], 0);
    g_new_fax_count = 0;
}

void mark_overlaps(int32_t long_press_changed) {
    ScreenElement* el = g_screen_elements;
    // Each rule repaints an element that overlaps one just redrawn. The telephone lamp is read
    // before the long-press rule below marks the agency and balance highlights, but
    // long_press_changed already covers it.
    if (el[kHqAgencyHover].dirty || el[kHqBalanceSheetHover].dirty || long_press_changed)
        el[kHqTelephoneLamp].dirty = 1;
    if (el[kHqTrayPile].dirty) el[kHqBankSponsorsHover].dirty = 1;
    if (el[kHqSectionStaffHover].dirty) el[kHqDate].dirty = 1;
    if (el[kHqMerchandisingHover].dirty || el[kHqSeasonHistoryHover].dirty)
        for (int32_t i = 1; i <= kStatusIcons; ++i)
            if (g_game_link.status_lights[i]) g_status_panel_elements[i].dirty = 1;
    if (long_press_changed) el[kHqAgencyHover].dirty = el[kHqBalanceSheetHover].dirty = 1;
    if (el[kHqTraySheet].dirty || el[kHqTrayPile].dirty) el[kHqFaxInboxHover].dirty = 1;
}

} // namespace

// Zones pass through as screen codes except these. Supplier contracts also resets
// g_office_selection on the way, and regulations chooses new or design by g_rule_notice.
int32_t translate_headquarters_hub_zone(int32_t zone) {
    switch (zone) {
    case kHqBankSponsorsZone: return kTwoWayChoiceScreen;
    case kHqRegulationsZone: return g_rule_notice != 0 ? kNewRegulationsScreen : kRegulationsDesignScreen;
    case kHqSupplierContractZone: g_office_selection = 0; return kHqSupplierContractZone;
    default: return zone;
    }
}

// After a negotiation, a market result is renamed to this hub's own market codes, because
// kHqRoutes has no row for the plain market codes.
int32_t headquarters_follow_on(int32_t code, int32_t result) {
    if (code != kNegotiationScreen) return result;
    if (result == kDriverMarketScreen) return kDriverMarketFromStatus;
    if (result == kEngineerMarketScreen) return kEngineerMarketVisit;
    return result;
}

void build_headquarters_hub(int32_t redraw) {
    play_cd_track(kHqMusic);
    clear_all_element_dirty_flags();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    // Unlike the site hub, each zone's active field is used as given. The date zones are skipped
    // here.
    for (int32_t z = 1; z <= kHeadquartersHubZoneCount; ++z) {
        if (z == kHubDateDayZone || z == kHubDateMonthZone) continue;   // the date text's own
        const HubZone& r = kHeadquartersHubZones[z];
        set_hotspot_rect(z, r.name, r.x1, r.y1, r.x2, r.y2, r.active);
    }
    build_hub_elements(kHqElements, kHeadquartersHubElements, kHeadquartersHubZones);
    load_status_icons(kHqStatusIconSets);
    show_status_panel();
    const int32_t n = g_new_fax_count, c = count_faxes();
    // Runs before the redraw check, so the tray elements are set up on both the entry and rebuild
    // paths.
    build_fax_tray(n, c);
    if (redraw == 0 || g_quit_requested) return;

    if (g_sub_screen_open) fade_out_palette(kScreenFadeStep);
    g_game_link.status_panel_shown = 1;
    reset_mouse_state();
    load_picture(g_work_buffer, kMainResourceFile, rsc::headquarters_hub_picture);
    keep_bare_tray(g_work_buffer);
    // For example, c=3 with n=1 draws the resting sheet and lets the pile arrive over it, while
    // c=3 with n=0 draws the resting pile.
    if ((c == 1 && n == 0) || (c > 1 && n != 0)) draw_resting_sheet(g_work_buffer, kHqTraySheet);
    if (c > 1 && n == 0) draw_resting_sheet(g_work_buffer, kHqTrayPile);
    save_screen_background();
    erase_dirty_status_icons();
    // Arrivals are already set up by build_fax_tray, so the count is cleared to keep
    // animate_new_faxes from starting them again.
    g_new_fax_count = 0;
    draw_bottom_bar(g_background_buffer);
    redraw_dirty_screen_elements(kHeadquartersHubElements);
    // Drawing the bar again after the redraw leaves it on top of anything the elements painted
    // there.
    draw_bottom_bar(g_background_buffer);
    draw_bottom_bar(g_work_buffer);
    finish_hub_build(rsc::headquarters_hub_palette);
}

void leave_headquarters_hub(int32_t fade_a, int32_t fade_b) {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_all_screen_element_frames();
    hide_status_panel();
    // Unlike the site hub, both flags together still give one fade.
    if (fade_a || fade_b) fade_out_palette(kScreenFadeStep);
}

void on_headquarters_hub_icon(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kHqSiteZone:
    case kHqRampZone:
        // Both bar buttons leave for the development site, choosing its hub or its ramp.
        g_hq_hub_done = 1;
        g_hq_leave = 1;
        g_game_state = kStateDevelopmentSite;
        g_site_screen = id == kHqSiteZone ? kSiteHubScreen : kRampScreen;
        if (g_hot_seat) g_turn_bar_shown = 1;
        break;
    case kHqMerchandisingZone:
        g_hq_hub_done = 1;
        g_hq_screen = kMerchandisingScreen;
        break;
    case kHqAgencyZone:
        g_hq_hub_done = 1;
        g_hq_screen = kAgencyScreen;
        break;
    case kHubDateDayZone:
    case kHubDateMonthZone: set_element_date(g_screen_elements[kHqDate], g_date); break;
    default: break;
    }
}

// Sets the same leave flags the bar buttons use, but enters the site at the given sub-screen.
void leave_headquarters_for_site(int32_t sub_screen) {
    if (g_active_leave_flag) *g_active_leave_flag = 1;
    g_hq_leave = 1;
    g_site_screen = sub_screen;
    g_game_state = kStateDevelopmentSite;
}

void open_shortcut_from_headquarters_hub(int32_t icon) {
    g_screen_request = 0;
    g_location_hit = 0;
    const auto to_site = [](int32_t sub_screen, int32_t goto_screen) {
        leave_headquarters_for_site(sub_screen);
        if (goto_screen) g_goto_screen = goto_screen;
    };
    switch (icon) {
    // Headquarters targets are only queued in g_shortcut_request, which this hub's own dispatch
    // opens. Site targets leave through leave_headquarters_for_site.
    case kStatusSupplierIcon: g_shortcut_request = kSupplierContractScreen; break;
    case kStatusFaxIcon: g_shortcut_request = kFaxInboxScreen; break;
    case kStatusBuildingsIcon: g_shortcut_request = kBuildingsScreen; break;
    case kStatusMoneyIcon: g_shortcut_request = kHqBalanceSheetScreen; break;
    case kStatusCountdownIcon: to_site(kRampScreen, 0); break;
    case kStatusRulesIcon:
    case kStatusDepartureIcon: to_site(kAssemblyHallScreen, kExteriorViewScreen); break;
    case kStatusDriverIcon: g_shortcut_request = kDriverMarketFromStatus; break;
    default: break;
    }
}

namespace {

// This hub has no telemetry lookup, and headquarters_follow_on serves as its result hook.
const HubDispatch kHqHubDispatch = {kHqRoutes, kHqRouteCount, kAtHeadquarters, &g_hq_hub_done, &g_hq_leave, nullptr,
                                    headquarters_follow_on};
// The long-press state seen before update_long_press_buttons in the same frame, so
// mark_hq_hub_overlaps can tell a change.
int32_t g_long_press_before = 0;

// The hub's entry: a turn that begins, the picture with the faxes on the
// tray, the fade in, the clock run on to race day when the team waits.
void enter_headquarters_hub() {
    g_long_press_active = 0;
    g_location = kAtHeadquarters;
    set_black_palette();
    start_hub_turn();
    g_game_link.status_panel_shown = 1;
    load_palette(g_current_palette, kMainResourceFile, rsc::headquarters_hub_palette);
    reset_mouse_state();
    g_just_loaded = 0;
    build_headquarters_hub(0);
    // build_fax_tray has already set up any arrival animation, so the count is cleared here.
    g_new_fax_count = 0;
    load_picture(g_work_buffer, kMainResourceFile, rsc::headquarters_hub_picture);
    keep_bare_tray(g_work_buffer);
    // The whole queue is drawn at rest into the picture before it is saved as the background.
    draw_resting_faxes(g_work_buffer, count_faxes());
    save_screen_background();
    present_screen();
    render_screen_elements(kHeadquartersHubElements);
    draw_bottom_bar(g_background_buffer);
    draw_bottom_bar(g_work_buffer);
    present_screen();
    if (g_load_requested) {
        g_load_requested = 0;
        unblank_screen();
    }
    // A goto or a forced notice makes the first dispatch open a screen at once, so the hub stays
    // dark instead of fading in.
    if (g_goto_screen == 0 && g_rule_notice != kRuleNoticeForced) {
        redraw_mouse_cursor();
        fade_in_palette(kScreenFadeStep);
    } else {
        keep_hub_dark();
    }
    finish_hub_turn_start();
    trace_hub_entry("headquarters");
}

// Back from the screens it opened: painted again, its palette faded in.
void rebuild_headquarters_hub() {
    g_long_press_active = 0;
    build_headquarters_hub(1);
}

void take_hq_hub_quick_icon(int32_t icon) { take_hub_quick_icon(icon, open_shortcut_from_headquarters_hub); }

// A click, a quick icon, a goto or a forced rule notice opens its screen;
// the scripts' keys.
void dispatch_hq_hub_frame() {
    show_data_file_notice();
    show_saved_copies_notice();
    if (take_hub_script_key(kStateHeadquarters, &g_hq_hub_done, &g_hq_leave)) return;
    // Priority rises line by line: the goto, then the shortcut, then a forced notice. The notice's
    // zone translates to the new-regulations screen because g_rule_notice is non-zero.
    if (g_goto_screen != 0) g_screen_request = g_goto_screen;
    if (g_shortcut_request != 0) g_screen_request = g_shortcut_request;
    if (g_rule_notice == kRuleNoticeForced) g_screen_request = kHqRegulationsZone;
    const bool press = g_left_pressed && !g_long_press_active;
    if ((press || g_goto_screen != 0 || g_rule_notice == kRuleNoticeForced) && !g_hq_hub_done) {
        if (g_screen_request != 0) g_game_link.status_panel_shown = 0;
        // The goto is cleared before dispatch, so it cannot reopen its screen at the next return
        // here.
        g_goto_screen = 0;   // this hub takes the goto itself
        g_screen_request = translate_headquarters_hub_zone(g_screen_request);
        if (g_screen_request != 0) dispatch_hub_request(kHqHubDispatch, g_screen_request);
    }
    g_long_press_before = g_long_press_active;
    update_long_press_buttons(kHqMerchandisingHover, kHqSectionStaffHover, kHqSeasonHistoryHover, kHqNotebookHover,
                              kHqBuildingsHover, kHqBuildingsHover, 0, 0);
    // Runs each frame, so a fax posted during this frame's dispatch starts its arrival in the next
    // one.
    animate_new_faxes();
}

void mark_hq_hub_overlaps() {
    // Once the hub is leaving, the tray animations are not repainted.
    if (g_hq_hub_done) g_screen_elements[kHqTraySheet].dirty = g_screen_elements[kHqTrayPile].dirty = 0;
    mark_overlaps(g_long_press_before != g_long_press_active || g_long_press_active);
    // Runs after the marking, so the highlights it marks dirty over the tray are repainted in this
    // frame.
    clear_purged_tray();
}

void close_headquarters_hub() {
    g_game_link.status_panel_shown = 0;
    reset_mouse_state();
    leave_headquarters_hub(1, 0);
}

} // namespace

void run_headquarters_hub(int32_t element_count) {
    ScreenRun run;
    run.name = "headquarters_hub";
    run.code = kHqHubScreen;
    run.elements = element_count;
    run.zones = kHeadquartersHubZoneCount;
    run.build = enter_headquarters_hub;
    run.rebuild = rebuild_headquarters_hub;
    run.before_input = dispatch_hq_hub_frame;
    run.after_input = mark_hq_hub_overlaps;
    run.close = close_headquarters_hub;
    run.quick_icon = take_hq_hub_quick_icon;
    run.right_button = keep_right_button;   // the hub has no way back
    run.leave = &g_hq_hub_done;
    run_screen(run);
}

void reset_headquarters_hub_words() {
    // Zeroes the file-scope state: the saved long-press state and the bare tray copy.
    reset_to_zero(g_long_press_before);
    reset_to_zero(g_bare_tray);
}
