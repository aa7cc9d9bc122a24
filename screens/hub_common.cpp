/*
 * Code shared by the development-site hub and the headquarters hub. build_hub_elements turns a
 * hub's element table into screen elements. dispatch_hub_request runs the screen behind each
 * clicked code, charges that code's hours to the clock and follows result codes from one screen to
 * the next. The turn helpers start a hot-seat player's turn and can run the clock day by day to
 * race day. g_long_press_active is shared state: update_long_press_buttons sets it, and
 * take_hub_quick_icon reads it to ignore quick icons while every hot zone is lit.
 */
#include "screens/hub_common.h"
#include "screens/hub_layout.h"

#include "engine/cursor.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/fades.h"
#include "engine/global_sprites.h"
#include "engine/video.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "platform/scancodes.h"
#include "platform/script.h"
#include "platform/trace.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/current_team.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/service_calls.h"
#include "screens/status_panel.h"
#include "world/world_tables.h"

int32_t g_long_press_active = 0;

namespace {

// The left button must be held for more than this many ticks, so the reveal starts on tick 76.
constexpr int32_t kLongPressTicks = 75;
constexpr int32_t kTurnCardFilm = 999;
constexpr int32_t kRaceDayFinalHours = 15;
constexpr int32_t kBarClickSample = 10;
constexpr int32_t kBarClickRate = 22222;

// A calendar event is handled only when one is pending, but the global events are checked every
// time the clock moves.
void after_clock_moved(int32_t location) {
    if (g_pending_event) handle_calendar_event(location);
    check_global_events();
}

} // namespace

// Row 0 of the table is never read, so the table needs count + 1 rows, and element i always comes
// from row i.
void build_hub_elements(const HubElement* table, int32_t count, const HubZone* zones) {
    for (int32_t i = 1; i <= count; ++i) {
        const HubElement& h = table[i];
        ScreenElement& e = g_screen_elements[i];
        switch (h.kind) {
        case HubElementKind::hover:
            load_sprite_set(e, h.sprites, 0);
            place_element(e, zones[h.id].hover_x, zones[h.id].hover_y, 1, 0);
            make_hover_button(e, h.id);
            break;
        case HubElementKind::toggle:
            load_sprite_set(e, h.sprites, 0);
            place_element(e, h.x, h.y, 1, 1);
            make_toggle_button(e, h.id);
            set_element_click_sound(e, kBarClickSample, kBarClickRate, 0, kClickVolume);
            break;
        case HubElementKind::image:
            load_sprite_set(e, h.sprites, 0);
            place_element(e, h.x, h.y, 2, 1);
            make_static_image(e);
            break;
        case HubElementKind::overlay:
            load_sprite_set(e, h.sprites, 0);
            // The last argument is 0 when the current team owns a building of type id and 1 when
            // it owns none (or there is no current team).
            place_element(e, h.x, h.y, 1, find_building_slot(h.id) != 0 ? 0 : 1);
            make_static_image(e);
            break;
        case HubElementKind::tray:
            load_sprite_set(e, h.sprites, 0);
            place_element(e, h.x, h.y, 1, 1);
            break;
        case HubElementKind::ambient:
            load_sprite_set(e, h.sprites, 0);
            place_element(e, h.x, h.y, 1, 0);
            make_random_animation(e, h.id, h.delay);
            break;
        case HubElementKind::inert: make_click_area(e, h.id); break;
        case HubElementKind::date: make_hub_date_text(e, h.x, h.y); break;
        }
    }
}

// A linear search where the first matching row wins; with count 0 the result is always null.
const HubRoute* find_hub_route(const HubRoute* routes, int32_t count, int32_t code) {
    for (int32_t i = 0; i < count; ++i)
        if (routes[i].code == code) return &routes[i];
    return nullptr;
}

void advance_hub_clock(int32_t hours, int32_t location) {
    advance_clock_hours(hours, g_date);
    after_clock_moved(location);
}

// Example: request 5 finds a row charging 2 hours; its runner's result, after remap_result,
// becomes 7. If some row or special knows 7, the loop runs again with 7 without the hub being
// redrawn between the two screens.
void dispatch_hub_request(const HubDispatch& hub, int32_t request) {
    int32_t follow_on = 0;
    for (;;) {
        after_clock_moved(hub.location);   // D1
        // The special lookup is tried first, so it can override a table row for the same code.
        const HubRoute* route = hub.special ? hub.special(request) : nullptr;
        if (route == nullptr) route = find_hub_route(hub.routes, hub.route_count, request);
        if (route != nullptr) {
            // The hours are charged even when the game has already ended, before g_end_reason is
            // checked.
            if (route->hours) advance_clock_hours(route->hours, g_date);
            if (g_end_reason == 0) {
                g_game_link.status_panel_shown = 0;
                const int32_t result = run_location_screen(route->screen, route->picture, request);
                follow_on = hub.remap_result ? hub.remap_result(request, result) : result;
                // The request is cleared after the runner returns, and T1 sets it again only when
                // a follow-on is kept.
                g_screen_request = 0;
                if (follow_on != 0 && find_hub_route(hub.routes, hub.route_count, follow_on) == nullptr &&
                    (hub.special == nullptr || hub.special(follow_on) == nullptr)) {
                    // A code no row knows would be dispatched again without end.
                    plat::trace("hub", "follow-on %d of screen %d dropped", follow_on, request);
                    follow_on = 0;
                }
            } else {
                follow_on = 0;
            }
        } else {
            follow_on = 0;
        }
        if (follow_on != 0) g_screen_request = follow_on;   // T1
        // A decided mission ends the hub even when a follow-on code is still waiting.
        if (active_mission_decided()) {                      // T2
            *hub.done = 1;
            *hub.leave = 1;
        }
        if (*hub.done || follow_on == 0) break;               // T3
        request = follow_on;
    }
    // While the hub stays open, the status panel is shown again; a done hub leaves it hidden.
    if (!*hub.done) g_game_link.status_panel_shown = 1;      // T4
}

void start_hub_turn() {
    // With one player left, no turn card is shown and no turn state is reset.
    if (g_players_left == 1) g_turn_start_pending = 0;
    if (!g_turn_start_pending) return;
    // The last turn's end is over: this player's time runs afresh.
    g_turn_signal = 0;
    g_time_up_handled = 0;
    g_turn_time_up = 0;
    g_hot_seat = 1;
    play_movie(kTurnCardFilm);
    // A loaded game keeps the bar where it was.
    place_turn_bar(g_just_loaded ? g_turn_bar_element.x : 0, kTurnBarY);
    // The notices of the race this player has not seen yet.
    post_race_notices();
}

void finish_hub_turn_start() {
    if (!g_turn_start_pending) return;
    g_turn_start_pending = 0;
    // Example: if the race-day event clears the flag during the third day's advance, the clock
    // moves 3 × 24 + 15 = 87 hours in all.
    if (g_run_to_race_day == 0) return;
    // The race-day event clears the flag; the bound stops a calendar
    // without that event from running the clock for ever.
    for (int32_t day = 0; g_run_to_race_day == 1 && day < 400; ++day) advance_hub_clock(24, g_location_mode);
    advance_hub_clock(kRaceDayFinalHours, g_location_mode);
    g_run_to_race_day = 0;
}

// The update reacts only to a change of state: once when the long press starts and once when the
// button is released. Every other call returns without touching any element.
void update_long_press_buttons(int32_t first1, int32_t last1, int32_t first2, int32_t last2, int32_t first3,
                               int32_t last3, int32_t first4, int32_t last4) {
    const int32_t ranges[4][2] = {{first1, last1}, {first2, last2}, {first3, last3}, {first4, last4}};
    ElementBehaviour routine = nullptr;
    int32_t value = 0;
    // The test is strict, so the press counts once the held ticks exceed kLongPressTicks.
    if (g_left_held == 1 && g_left_held_ticks > kLongPressTicks && !g_long_press_active) {
        routine = g_element_behaviours[kBehaviourPictureElement];
        value = 1;
        g_long_press_active = 1;
    } else if (g_left_held == 0 && g_long_press_active) {
        routine = g_element_behaviours[kBehaviourHoverButton];
        g_long_press_active = 0;
    } else {
        return;
    }
    for (const auto& r : ranges) {
        // A range whose first index is 0 is skipped; the other ranges are inclusive at both ends.
        if (r[0] == 0) continue;
        for (int32_t i = r[0]; i <= r[1]; ++i) set_element_behaviour(g_screen_elements[i], routine, value);
    }
}

void take_hub_quick_icon(int32_t icon, void (*open_shortcut)(int32_t icon)) {
    // During the reveal, the pending shortcut request is dropped instead of opened.
    if (!g_long_press_active) open_shortcut(icon);
    else g_shortcut_request = 0;
}

int32_t find_building_slot(int32_t type) {
    if (!has_current_team()) return 0;
    const TeamRecord& t = g_teams[g_current_team];
    // Slot 0 is never checked, so a slot found here is never 0, and 0 can mean "none".
    for (int32_t s = 1; s <= 24; ++s)
        if (t.buildings[s].type == type) return s;
    return 0;
}

int32_t take_hub_script_key(int32_t here, int32_t* done, int32_t* leave) {
    // Without a running script, no key is consumed and the hub goes on as usual.
    if (!plat::script_running()) return 0;
    const uint8_t key = g_last_key;
    int32_t next = 0;
    switch (key) {
    case plat::key::E:
        g_end_reason = kEndObjectiveMissed;
        next = kStateEndOfGame;
        break;
    case plat::key::W: {
        const int32_t id = g_turn_order[g_turn_position];
        // An id outside 1 .. kPlayerMarkSlots - 1 marks nothing, but the state still moves to the
        // other location.
        if (id >= 1 && id < kPlayerMarkSlots) g_mission_achieved[id] = 1;
        g_objectives_off = 0;
        next = here == kStateDevelopmentSite ? kStateHeadquarters : kStateDevelopmentSite;
        break;
    }
    // Keys other than E and W stay in g_last_key for the hub's own handling.
    default: return 0;
    }
    g_last_key = 0;
    plat::trace("hub", "script key %c", key == plat::key::E ? 'E' : 'W');
    g_game_state = next;
    *done = 1;
    *leave = 1;
    return 1;
}

void trace_hub_entry(const char* name) {
    char lights[9];
    // Status lights 1..8 become the characters 0..7 of the string, and character 8 ends it.
    for (int32_t i = 1; i <= 8; ++i) lights[i - 1] = g_game_link.status_lights[i] ? '1' : '0';
    lights[8] = 0;
    plat::trace("hub", "%s %02d.%02d.%d %02d:00 lights %s", name, g_date.day, g_date.month, g_date.year, g_date.hour,
                lights);
}

void keep_hub_dark() { g_screen_faded_out = 1; }

void finish_hub_build(uint32_t palette) {
    // The icons are drawn before the screen is presented, so they appear in the same frame as the
    // hub.
    draw_lit_status_icons();
    present_screen();
    redraw_mouse_cursor();
    // The palette is reloaded and faded in only when the hub returns from one of its own
    // sub-screens.
    if (g_sub_screen_open) {
        g_sub_screen_open = 0;
        load_palette(g_current_palette, kMainResourceFile, palette);
        fade_in_palette(kScreenFadeStep);
    }
}

void make_hub_date_text(ScreenElement& e, int32_t x, int32_t y) {
    constexpr int32_t kRaceDayDateAhead = 87;   // hours shown ahead while the clock runs to race day
    place_element(e, x, y, 1, 0);
    make_date_advance_text(e, 46, 8, 6, kHubDateDayZone, kHubDateMonthZone);
    e.param[8] = 1;   // the short form: the hub's box has no room for the year
    GameDate shown = g_date;
    // Only the copy is moved ahead, so g_date itself stays unchanged.
    if (g_run_to_race_day != 0) add_hours_to_date(kRaceDayDateAhead, shown);
    set_element_date(e, shown);
}
