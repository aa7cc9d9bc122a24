/*
 * Runs the race office between weekend sessions: the zone table becomes hotspots and elements, and
 * each frame a pressed zone or a pending auto-request is turned into a request code and run.
 * Follow-on codes returned by the screens are chained in the same frame until g_weekend_hub_done
 * is set, which is also the flag run_screen watches to end the hub. Entry may first hand the turn
 * to the next hot-seat player and run the clock on to the next weekend day.
 * dispatch_weekend_command sends the clicks of every weekend screen, by action code, to that
 * screen's handler.
 */
#include "race/weekend_hub.h"
#include "race/weekend_panel_bar.h"

#include <algorithm>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/global_sprites.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/garage_session_screen.h"
#include "race/garage_view_screen.h"
#include "race/participants_screen.h"
#include "race/pit_box_screen.h"
#include "race/pit_stop_screen.h"
#include "race/pit_wall_screen.h"
#include "race/race_session_screen.h"
#include "race/timing_monitor_screen.h"
#include "race/race_weekend.h"
#include "race/schedule_screen.h"
#include "world/race_view_words.h"
#include "race/weather.h"
#include "race/weekend_hub_layout.h"
#include "race/weekend_overview_screen.h"
#include "race/weekend_hub_requests.h"
#include "race/weekend_words.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/hub_common.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/season.h"
#include "screens/screen_runners.h"
#include "world/test_drive_state.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

// Film played as the turn card whenever a new turn starts on entry.
constexpr int32_t kTurnCardFilm = 999;
// Y at which the turn bar is placed on a new turn, inside the bottom bar band (y 438..479).
constexpr int32_t kHubSessionBarY = 458;
// Calendar event code added at the end of the booked test days.
constexpr int32_t kTestEndEvent = 12;
// A calendar without the weekend's day events must not run the clock for ever.
constexpr int32_t kMostWeekendDays = 400;

// Indexed by zone number with 19 entries (0..18). A 0 entry (zones 1..3, 8, 12 and 18) leaves the
// zone a plain click area, except zone 18, which gets its toggle outside a test run.
const uint32_t kHoverSprites[kWeekendHubZoneCount + 1] = {
    0, 0, 0, 0,
    rsc::hub_hover_zone04, rsc::hub_hover_zone05, rsc::hub_hover_zone06, rsc::hub_hover_zone07, 0,
    rsc::hub_hover_zone09, rsc::hub_hover_zone10, rsc::hub_hover_zone11, 0,
    rsc::hub_hover_zone13, rsc::hub_hover_zone14, rsc::hub_hover_zone15, rsc::hub_hover_zone16,
    rsc::hub_hover_zone17, 0,
};

// Zones 10, 16 and 18 are click areas in a test run.
bool zone_active(int32_t zone) {
    // Active 0 (zones 1..3, 8, 12) always gives false, so those hotspots are created inactive.
    const int32_t a = kWeekendHubZones[zone].active;
    return a == 1 || (a == 2 && g_test_run == 0);
}

// Element z and hotspot z are built together for z = 1..18, so each zone's element carries that
// zone's number as its id.
void build_hub_elements() {
    for (int32_t z = 1; z <= kWeekendHubElements; ++z) {
        const HubZone& r = kWeekendHubZones[z];
        ScreenElement& e = g_screen_elements[z];
        set_hotspot_rect(z, r.name, r.x1, r.y1, r.x2, r.y2, zone_active(z) ? 1 : 0);
        // The toggle is placed at frame 1 and is also drawn into the background by
        // build_weekend_hub and on entry.
        if (z == kWeekendOverviewToggleZone && g_test_run == 0) {
            load_sprite_set(e, rsc::hub_overview_toggle, 0);
            place_element(e, kWeekendToggleX, kWeekendToggleY, 1, 1);
            make_toggle_button(e, z);
        } else if (kHoverSprites[z] != 0 && zone_active(z)) {
            load_sprite_set(e, kHoverSprites[z], 0);
            place_element(e, r.hover_x, r.hover_y, 1, 0);
            make_hover_button(e, z);
        } else {
            // Inactive zones and zones without a sprite still get an element, so the element
            // numbering stays aligned with the zone numbers.
            make_click_area(e, z);
        }
    }
}

// The office screens the hub opens: screen, picture; skipped when the hub is done.
struct WeekendRoute {
    // Request code the route answers, matched by find_route.
    int32_t code;
    HubScreen screen;
    // 0 for the agency, which is opened without a picture.
    uint32_t picture;
    // 1 when run_weekend_hub_request must not open the screen once the hub is already done in that
    // frame.
    int32_t skipped_when_done;
};
// Three regulations codes share one HubScreen and differ only in their picture.
const WeekendRoute kRoutes[] = {
    {kDriverMarketScreen, HubScreen::driver_market, rsc::driver_market_picture, 1},
    {kEngineerMarketScreen, HubScreen::engineer_market, rsc::engineer_market_picture, 1},
    {kWeekendNotebookScreen, HubScreen::notebook, rsc::notebook_picture, 1},
    {kNegotiationScreen, HubScreen::negotiation, rsc::negotiation_picture, 1},
    {kWeekendOptionsScreen, HubScreen::options, rsc::options_picture, 0},
    {kWeekendSponsorContactsScreen, HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 1},
    {kWeekendSeasonHistoryScreen, HubScreen::season_history, rsc::season_history_picture, 1},
    {kWeekendBalanceSheetScreen, HubScreen::balance_sheet, rsc::balance_sheet_picture, 1},
    {kWeekendSponsorContractsScreen, HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture, 0},
    {kSponsorOfferScreen, HubScreen::sponsor_offer, rsc::sponsor_offer_picture, 0},
    {kAdvertisingAreasScreen, HubScreen::advertising_areas, rsc::advertising_areas_picture, 0},
    {kBankScreen, HubScreen::bank, rsc::bank_picture, 1},
    {kTwoWayChoiceScreen, HubScreen::two_way_choice, rsc::two_way_choice_picture, 0},
    {kRegulationsFlagsScreen, HubScreen::regulations, rsc::regulations_flags_picture, 0},
    {kRegulationsDesignScreen, HubScreen::regulations, rsc::regulations_design_picture, 0},
    {kNewRegulationsScreen, HubScreen::regulations, rsc::new_regulations_picture, 0},
    {kAgencyScreen, HubScreen::agency, 0, 0},
};

// Linear search; returns nullptr for the codes that run_weekend_hub_request handles in its switch
// instead.
const WeekendRoute* find_route(int32_t code) {
    for (const WeekendRoute& r : kRoutes)
        if (r.code == code) return &r;
    return nullptr;
}

// g_telemetry_screen picks one of three telemetry screens; any value other than 1 or 2 gives the
// graph.
HubScreen telemetry_screen() {
    switch (g_telemetry_screen) {
    case 1: return HubScreen::telemetry_details;
    case 2: return HubScreen::telemetry_choice;
    default: return HubScreen::telemetry_graph;
    }
}

// Must pair with telemetry_screen(), since both read the same g_telemetry_screen value.
uint32_t telemetry_picture() {
    switch (g_telemetry_screen) {
    case 1: return rsc::telemetry_details_picture;
    case 2: return rsc::telemetry_choice_picture;
    default: return rsc::telemetry_graph_picture;
    }
}

// The days the player booked and paid for (at least one).
int32_t booked_test_days() { return std::max(g_test_days, 1); }

// Setting the flag ends run_screen, through its .leave pointer, and also stops the follow-on loop
// in dispatch_weekend_hub_frame.
void finish_hub() {
    g_weekend_hub_done = 1;
}

// Request 4: a test run asks before its one session starts; a weekend opens
// the "GARAGE" session screen.
void start_session_request() {
    if (g_test_run == 0) {
        set_weekend_state(WeekendState::GarageSession);
        g_garage_session_request = 1;
        finish_hub();
        return;
    }
    // Answering no leaves the hub open and nothing changes.
    if (!show_message_box("", "Begin warm-up.", "")) return;
    show_busy_cursor();
    g_weekend_day_start = 0;
    g_test_session_flag = 1;
    // The session weather is applied again only when the weekend roll actually changed it.
    const Weather before = g_weather;
    roll_weekend_weather();
    if (g_weather != before) apply_session_weather(g_weather);
    roll_session_weather();
    set_weekend_state(WeekendState::Session);
    g_session_started = 1;
    finish_hub();
    show_normal_cursor();
}

// The clock to the next weekend day: 24 hours at a time until a day's first
// event has been handled.
void run_clock_to_weekend_day() {
    // The clock hold is released only while this loop advances the date, and it is set again
    // below.
    g_weekend_clock_hold = 0;
    g_session_day_reached = 0;
    int32_t days = 0;
    // The loop stops once g_session_day_reached is set, or after 400 days, or when a quit is
    // requested.
    while (!g_session_day_reached && days < kMostWeekendDays && !g_quit_requested) {
        advance_clock_hours(24, g_date);
        if (g_pending_event) handle_calendar_event(kInSession);
        check_global_events();
        ++days;
    }
    // A calendar without the day's event only leaves a trace; the hub carries on from the date it
    // reached.
    if (!g_session_day_reached) plat::trace("weekend", "no weekend day within %d days", kMostWeekendDays);
    if (g_test_run) {
        // Worked example: 3 booked days reached on day D gives an end at D+2 21:00. time_of_day
        // counts 360000 per hour, so 21:00 is 7560000.
        GameDate end = g_date;
        end.hour = 21;
        end.time_of_day = 21 * 360000;
        add_hours_to_date((booked_test_days() - 1) * 24, end);
        add_calendar_event(end, kTestEndEvent, 1, 1, 0);
        plat::trace("test-run", "ends %d.%d.%d %d:00", end.day, end.month, end.year, end.hour);
    }
    // Clearing g_session_start_due here keeps dispatch_weekend_hub_frame from opening the overview
    // because of a flag set during the clock run.
    g_weekend_clock_hold = 1;
    g_weekend_day_start = 0;
    g_session_start_due = 0;
    // With several players, a session weather that is already rolled is kept and not rolled again.
    if (!(g_weather_rolled && g_player_count > 1)) roll_session_weather();
}

} // namespace

// Zones 1..4, 8 and 12 come back unchanged and are answered by on_weekend_hub_click or by
// run_weekend_hub_request's switch.
int32_t translate_weekend_hub_zone(int32_t zone) {
    switch (zone) {
    case kWeekendEngineerMarketZone: return kEngineerMarketScreen;
    case kWeekendChoiceZone: return kTwoWayChoiceScreen;
    case kWeekendSeasonHistoryZone: return kWeekendSeasonHistoryScreen;
    case kWeekendDriverMarketZone: return kDriverMarketScreen;
    case kWeekendTacticsZone: return kRaceTacticsScreen;
    case kWeekendBalanceSheetZone: return kWeekendBalanceSheetScreen;
    case kWeekendTelemetryZone: return kTelemetryScreen;
    case kWeekendNotebookZone: return kWeekendNotebookScreen;
    case kWeekendTrackFilmZone: return kTrackFilmScreen;
    // The bar's button as the desk's folder: the hub takes the press before
    // the button's own message could ask for the overview.
    case kWeekendOverviewZone:
    case kWeekendOverviewToggleZone: return kWeekendOverviewScreen;
    // A pending rule notice sends the rules zone to the new regulations instead of the design
    // rules.
    case kWeekendRulesZone: return g_rule_notice != 0 ? kNewRegulationsScreen : kRegulationsDesignScreen;
    default: return zone;
    }
}

// With redraw 0 only the elements and hotspots are rebuilt, and the caller draws the picture
// itself. With redraw 1 the office picture becomes the saved background before the dirty elements
// are drawn.
void build_weekend_hub(int32_t redraw) {
    clear_all_element_dirty_flags();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    build_hub_elements();
    if (redraw == 0 || g_quit_requested) return;
    // The palette is faded out and back in only when a sub-screen replaced it; otherwise the
    // repaint happens under the current palette.
    const bool replaced = g_palette_replaced || g_sub_screen_open;
    if (replaced) fade_out_palette(kScreenFadeStep);
    reset_mouse_state();
    load_picture(g_work_buffer, kMainResourceFile, rsc::race_office_picture);
    save_screen_background();
    if (g_test_run == 0) draw_element(g_background_buffer, g_screen_elements[kWeekendOverviewToggleZone]);
    // Elements are drawn after save_screen_background, so the toggle drawn into the background
    // stays under them.
    redraw_all_dirty_elements(kWeekendHubElements);
    present_screen();
    redraw_mouse_cursor();
    if (replaced) {
        g_palette_replaced = 0;
        g_sub_screen_open = 0;
        load_palette(g_current_palette, kMainResourceFile, rsc::weekend_hub_pal);
        fade_in_palette(kScreenFadeStep);
    }
}

// Font glyph frames and all element frames are released before any fade-out.
void leave_weekend_hub(int32_t fade_a, int32_t fade_b) {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_all_screen_element_frames();
    if (fade_a || fade_b) fade_out_palette(kScreenFadeStep);
}

// Zones 1..3 come from the bottom bar. Headquarters and site end the session and leave the weekend
// for another game state, while the session zone only switches the weekend state.
void on_weekend_hub_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kWeekendHeadquartersZone:
        finish_hub();
        g_session_over = 1;
        g_game_state = kStateHeadquarters;
        g_site_screen = 2;
        break;
    case kWeekendSiteZone:
        finish_hub();
        g_session_over = 1;
        g_game_state = kStateDevelopmentSite;
        g_site_screen = 1;
        break;
    case kWeekendSessionZone:
        finish_hub();
        set_weekend_state(WeekendState::Session);
        break;
    // Setting the follow-on instead of running the request directly lets the follow-on loop in
    // dispatch_weekend_hub_frame open the overview in this same frame.
    case kWeekendOverviewToggleZone: g_hub_follow_request = kWeekendOverviewScreen; break;
    default: break;
    }
}

void run_weekend_hub_request(int32_t request) {
    // Cleared first, so a request that produces no follow-on leaves 0 and the caller's loop stops.
    g_hub_follow_request = 0;
    if (const WeekendRoute* r = find_route(request)) {
        if (r->skipped_when_done && g_weekend_hub_done) return;
        // The season history always starts with its palette flag cleared.
        if (request == kWeekendSeasonHistoryScreen) g_palette_replaced = 0;
        const int32_t next = run_location_screen(r->screen, r->picture, request);
        g_hub_follow_request = next;
        // When the notebook or season history was opened through an auto-request, the hub ends
        // once it returns.
        if ((request == kWeekendNotebookScreen || request == kWeekendSeasonHistoryScreen) && g_hub_auto_request != 0)
            finish_hub();
        return;
    }
    switch (request) {
    case kWeekendStartSessionZone: start_session_request(); break;
    // g_test_session_flag (set by a test run's start) goes straight to the session; a weekend goes
    // through the garage session first.
    case kWeekendStartRequest:
        if (g_test_session_flag) {
            set_weekend_state(WeekendState::Session);
        } else {
            set_weekend_state(WeekendState::GarageSession);
            g_garage_session_request = 1;
        }
        finish_hub();
        break;
    case kRaceTacticsScreen:
        // The tyre question may return its own follow-on, which is kept even though the hub
        // finishes.
        g_hub_follow_request = check_tyres_before_tactics();
        set_weekend_state(WeekendState::PitWall);
        // Both return states point at the hub, so the pit wall comes back here.
        g_weekend_return_state = g_return_screen = WeekendState::Hub;
        finish_hub();
        break;
    case kWeekendOverviewScreen:
        g_hub_follow_request = step_weekend_session(rsc::race_dates_picture, kWeekendOverviewScreen);
        break;
    case kTrackFilmScreen: run_track_movie(); break;
    case kTelemetryScreen:
        g_hub_follow_request = run_location_screen(telemetry_screen(), telemetry_picture(), kTelemetryScreen);
        // A telemetry screen left without a follow-on also clears g_screen_action.
        if (g_hub_follow_request == 0) g_screen_action = 0;
        break;
    case kQualifyingResultsScreen:
    case kRaceResultsScreen:
        run_results_request(request);
        // Session 5 with more than one player marks a player switch for the next entry.
        if (g_weekend_session == 5 && g_player_count > 1) g_switch_player_pending = 1;
        finish_hub();
        set_weekend_state(WeekendState::Hub);
        // The next entry opens the overview by itself.
        g_hub_auto_request = kWeekendOverviewScreen;
        break;
    default: break;
    }
}

namespace {

// The hub's entry: a change of player or a new turn, the picture, the fade
// in, the clock run on to the next weekend day.
void enter_weekend_hub() {
    g_long_press_active = 0;
    g_telemetry_fresh = 1;
    set_black_palette();

    // A player who left his training's garage before its end keeps the
    // turn until the session is over: the session is his.
    if (g_switch_player_pending && !g_garage_session_live) {
        // During the switch the count covers all humans, so pack and unpack see every position.
        g_player_count = g_human_player_count;
        pack_player_state(0, g_turn_position);
        ++g_turn_position;
        if (g_turn_position > g_player_count || player_at_position(g_turn_position) == 0) shuffle_player_order();
        g_current_team = g_player_team[player_at_position(g_turn_position)];
        unpack_player_state(0, g_turn_position);
        // Only sessions 4 and 6 (qualifying and race) keep all humans counted; the other sessions
        // run with one player.
        if (g_weekend_session != 4 && g_weekend_session != 6) g_player_count = 1;
        g_new_turn = 1;
    }
    g_location = kInSession;
    // Loaded while the screen is black; it is faded in only further down.
    load_palette(g_current_palette, kMainResourceFile, rsc::weekend_hub_pal);
    if (g_new_turn) {
        // The last turn's end is not this one's: a mark left by a time that
        // ran out (at the site, or in a training) would lock his overview,
        // and so would the lock his overview kept from his last turn.
        g_turn_signal = 0;
        g_turn_time_up = 0;
        g_turn_end_fade = 0;
        g_overview_locked = 0;
        place_turn_bar(0, kHubSessionBarY);
        g_hot_seat = 1;
        g_time_up_handled = 0;
        play_movie(kTurnCardFilm);
        // The hub palette is loaded again after the film, before anything else is shown.
        load_palette(g_current_palette, kMainResourceFile, rsc::weekend_hub_pal);
        g_switch_player_pending = 0;
        // A new turn in session 1 runs the clock on to a weekend day at the end of entry.
        if (g_weekend_session == 1) g_weekend_day_start = 1;
    }

    reset_mouse_state();
    show_picture(kMainResourceFile, rsc::race_office_picture);
    build_weekend_hub(0);
    if (g_test_run == 0) draw_element(g_background_buffer, g_screen_elements[kWeekendOverviewToggleZone]);
    render_screen_elements(kWeekendHubElements);
    redraw_mouse_cursor();
    // When an auto-request is pending without a player switch, the fade-in is skipped, because the
    // dispatcher opens that request on the first frame.
    if (!(g_hub_auto_request != 0 && !g_switch_player_pending)) fade_in_palette(kScreenFadeStep);
    g_new_turn = 0;
    g_return_screen = g_weekend_return_state = WeekendState::Hub;
    g_hub_follow_request = 0;
    plat::trace("weekend-hub", "session %d state %d auto %d", g_weekend_session, number_of(g_weekend_state),
                g_hub_auto_request);

    // The clock runs only after the screen is up, and any event it handles happens over the hub.
    if (g_weekend_day_start) run_clock_to_weekend_day();
    // Only the hub's done flag ends it: an event of the day the clock ran to
    // (the test track's opening) that ends the running screen ends no hub.
    g_screen_done = 0;
}

// Back from the screens it opened: painted again (its palette faded in
// when one of them replaced it).
void rebuild_weekend_hub() {
    // Clearing the long-press flag keeps a press held on the sub-screen from counting as a hub
    // press.
    g_long_press_active = 0;
    build_weekend_hub(1);
}

// A press on a zone, or the request the hub makes by itself, runs its
// request; the follow-on requests the screens return run at once, without
// the hub between them.
void dispatch_weekend_hub_frame() {
    // Set when the weekend is left from elsewhere: the hub ends without running any request.
    if (g_weekend_left) {
        finish_hub();
        return;
    }
    // A long press does not count as a click.
    bool press = g_left_pressed && !g_long_press_active;
    // An auto-request takes the place of any pressed zone and counts as a press even without the
    // mouse.
    if (g_hub_auto_request != 0) {
        g_screen_request = g_hub_auto_request;
        g_hub_auto_request = 0;
        press = true;
    }
    if (press && g_screen_request != 0) {
        const int32_t request = translate_weekend_hub_zone(g_screen_request);
        // Cleared before running the request, so the same press is not run again on the next
        // frame.
        g_left_pressed = 0;
        run_weekend_hub_request(request);
    }
    int32_t request = g_hub_follow_request;
    // A due session start overrides any follow-on with the overview.
    if (g_session_start_due) {
        request = kWeekendOverviewScreen;
        g_session_start_due = 0;
    }
    // Worked example: a toggle click sets the overview as the follow-on; the overview returns,
    // say, the season history; that runs; and the loop ends when a request returns 0 or finishes
    // the hub.
    while (!g_weekend_hub_done && request != 0 && !g_quit_requested) {
        run_weekend_hub_request(request);
        request = g_hub_follow_request;
    }
    // Nothing left over carries into the next frame.
    g_hub_follow_request = 0;
    update_long_press_buttons(kWeekendStartSessionZone, kWeekendSeasonHistoryZone, kWeekendDriverMarketZone,
                              kWeekendRulesZone, 0, 0, 0, 0);
}

// Always fades out, because fade_a is 1.
void close_weekend_hub() {
    reset_mouse_state();
    leave_weekend_hub(1, 0);
}

} // namespace

// Right clicks are kept, and the hub ends only through g_weekend_hub_done.
void run_weekend_hub(int32_t element_count) {
    const ScreenRun run = {.name = "weekend_hub",
                           .code = number_of(WeekendState::Hub),
                           .elements = element_count,
                           .zones = kWeekendHubZoneCount,
                           .build = enter_weekend_hub,
                           .rebuild = rebuild_weekend_hub,
                           .before_input = dispatch_weekend_hub_frame,
                           .close = close_weekend_hub,
                           .location_zones = 1,
                           .right_button = keep_right_button,   // the hub has no way back
                           .leave = &g_weekend_hub_done};
    run_screen(run);
}

// An element that is missing gives id 0. The order of the checks matters: panel bar, hub,
// telemetry, session screens, then routes and the last three codes. The last three are reached
// only for action codes not above kTelemetryScreen.
void dispatch_weekend_command(ScreenElement* element, int32_t action) {
    const int32_t id = element ? element->value : 0;
    // The panel bar's global elements report with action 0.
    if (action == 0) {
        on_panel_bar_click(element, id);
        return;
    }
    if (action == number_of(WeekendState::Hub)) {
        on_weekend_hub_click(element, id);
        return;
    }
    if (action == kTelemetryScreen) {
        click_location_screen(telemetry_screen(), element, id);
        return;
    }
    // The weekend's screens that run beside a session, by their states.
    const struct {
        WeekendState state;
        void (*handler)(int32_t id);
    } kSessionScreens[] = {
        {WeekendState::Session, on_race_session_click},     {WeekendState::PitStop, on_pit_stop_click},
        {WeekendState::TimingMonitor, on_timing_monitor_click}, {WeekendState::PitBox, pit_box_handler},
        {WeekendState::PitWall, tactics_handler},           {WeekendState::Participants, assign_cars_handler},
        {WeekendState::AllocateCars, allocate_cars_handler},
    };
    for (const auto& screen : kSessionScreens)
        if (action == number_of(screen.state)) {
            screen.handler(id);
            return;
        }
    // Any action above kTelemetryScreen that none of the checks above took is dropped here.
    if (action > kTelemetryScreen) return;
    if (const WeekendRoute* r = find_route(action)) {
        click_location_screen(r->screen, element, id);
        return;
    }
    // The schedule (none of its elements clicks), the overview and the
    // garage with the 3D view report here by their action code.
    if (action == number_of(WeekendState::Schedule)) schedule_screen_handler(element, id);
    if (action == kWeekendOverviewScreen) on_weekend_overview_click(element, id);
    if (action == kGarageAction) on_garage_click(element, id);
}
