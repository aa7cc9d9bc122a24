#include "race/race_session_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/fades.h"
#include "engine/flc_player.h"
#include "engine/fonts.h"
#include "engine/game_link.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/behaviours.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "platform/trace.h"
#include "race/car_views.h"
#include "race/driver_strip.h"
#include "race/garage_session_screen.h"
#include "race/garage_view_screen.h"
#include "race/pit_lane.h"
#include "race/pit_planner.h"
#include "race/race_session_layout.h"
#include "race/race_weekend.h"
#include "race/screen_texts.h"
#include "race/session_clock.h"
#include "race/session_init.h"
#include "race/session_pictures.h"
#include "race/screen_words.h"
#include "race/session_car_sprites.h"
#include "race/session_renderers.h"
#include "race/session_step.h"
#include "race/sim_words.h"
#include "race/speed_slider.h"
#include "race/standings.h"
#include "engine/settings.h"
#include "race/weather.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/race_view_services.h"
#include "world/race_view_words.h"
#include "world/service_calls.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

struct RaceSessionScreenWords {
    int32_t map_mode_toggle = 0;
    int32_t race_running = 0;
    char caption_text[64] = "";
    int32_t track_state_dirty = 0;
    int32_t session_3d_view = 0;
    int64_t session_frames = 0;
    int32_t session_last_frame_steps = 0;
    // F4 pressed while a film plays: the films are switched when it ends.
    int32_t films_key_kept = 0;
    // The speed knob's place last traced.
    int32_t knob_traced = 0;
};
RaceSessionScreenWords g_race_session_screen_words;

} // namespace

int32_t& g_map_mode_toggle = g_race_session_screen_words.map_mode_toggle;
int32_t& g_race_running = g_race_session_screen_words.race_running;
char (&g_caption_text)[64] = g_race_session_screen_words.caption_text;
int32_t& g_track_state_dirty = g_race_session_screen_words.track_state_dirty;
int32_t& g_session_3d_view = g_race_session_screen_words.session_3d_view;
int64_t& g_session_frames = g_race_session_screen_words.session_frames;
int32_t& g_session_last_frame_steps = g_race_session_screen_words.session_last_frame_steps;

namespace {

constexpr int32_t kSessionScreenPracticeTime = 360000;
constexpr int32_t kSessionScreenTrackStatePeriod = 52364;
constexpr int32_t kStyleBCentred = 6, kStyleALeft = 1, kSessionScreenStyleDLeft = 11;
constexpr uint8_t kSessionScreenLight = 31;
constexpr int32_t kFilmPeriod = 7;
constexpr int32_t kSessionScreenRepeatDelay = 30, kSessionScreenRepeatPeriod = 3;
constexpr int32_t kTimingListVisible = 9, kTimingListCars = 24;

// Elements by their numbers on this screen.
enum RaceSessionElement : int32_t {
    kRaceSessionListBar = 1,
    kRaceSessionTimingList = 2,
    kRaceSessionLeaderToggle = 3,
    kRaceSessionKnob = 4,
    kRaceSessionMap = 5,
    kRaceSessionListUp = 7,
    kRaceSessionListDown = 8,
    kRaceSessionTimeOfDay = 10,
    kRaceSessionElapsed = 11,
    kRaceSessionFilm = 12,
    kRaceSessionTrackState = 13,
    kRaceSessionDate = 14,
    kRaceSessionName = 15,
    kRaceSessionGauge = 16,
    kRaceSessionCaption = 24,
    kRaceSessionView = 25,
    kRaceSessionMapToggle = 26,
    kRaceSessionViewToggle = 27,
    kRaceSessionMoreGauges = 29,
    kRaceSessionPanels = 41,   // 41..44: the map, weather, timing and gauge panels
    kRaceSessionPicks = 45,    // 45..69: the timing list's rows, the drivers
};
// The controls' ids (the hotspots they answer).
enum RaceSessionControl : int32_t {
    kRaceSessionListBarZone = 1,
    kRaceSessionLeaderZone = 2,
    kRaceSessionKnobZone = 3,
    kRaceSessionListUpZone = 4,
    kRaceSessionListDownZone = 5,
    kRaceSessionMapPanelZone = 6,
    kRaceSessionWeatherPanelZone = 7,
    kRaceSessionTimingPanelZone = 8,
    kRaceSessionGaugePanelZone = 9,
    kRaceSessionMapZone = 10,
    kRaceSessionViewZone = 11,
};
// The view's camera height over the followed car when the zones give the
// overhead camera.
constexpr int32_t kViewOverhead = 30;

// Names of the films by their number.
const char* const kFilmNames[kFilmCount] = {"M14a", "M14b", "M15a", "m15b", "m16a", "m16b", "m17a", "m18a", "m18b",
                                    "m19a", "m20a", "m20b", "m20c", "m21a", "m21b", "m22a", "m22b", "m23a",
                                    "m24a", "m25a", "m26a", "m34a", "m34b", "m40a", "m40b"};

char g_session_screen_texts[kRaceSessionElements + 1][64];
int32_t g_session_screen_leave = 0;
// 1 from the race's (or qualifying's) begin on this screen to its end: a
// sub-screen opened from here comes back to the running session.
int32_t g_session_live = 0;
int32_t g_own_entries[2] = {-1, -1};
ScreenElement g_session_screen_start_numbers{};
// 1 while this screen runs its frames: the steps draw the 3D view only then
// (the timing monitor runs the same steps).
bool g_screen_shown = false;

bool session_screen_in_race() { return g_weekend_session == kRaceSession; }

void session_screen_set_text(int32_t i, const char* s) { set_buffered_text(screen_el(i), g_session_screen_texts[i], s); }

void session_screen_place_text(int32_t i, const SessionBox& b, int32_t style) {
    if (style == kSessionScreenStyleDLeft) {
        place_buffered_text(screen_el(i), g_session_screen_texts[i], b.x, b.y, b.w, kSessionScreenLight, style);
        return;
    }
    ScreenElement& e = screen_el(i);
    place_element(e, b.x, b.y, 1, 0);
    make_text_element(e, b.w, 9, style);
    std::snprintf(g_session_screen_texts[i], sizeof g_session_screen_texts[i], " ");
    e.text = g_session_screen_texts[i];
}

void session_screen_set_clock_texts() {
    char line[24];
    format_session_clock(g_date.time_of_day, line, sizeof line);
    session_screen_set_text(kRaceSessionTimeOfDay, line);
    format_session_clock(g_session_elapsed, line, sizeof line);
    session_screen_set_text(kRaceSessionElapsed, line);
}

const char* session_name() {
    if (g_weekend_session == kRaceSession) return "Race";
    if (g_weekend_session == kQualifyingSession) return "Qualifying";
    return g_test_session_flag && g_weekend_session == 1 ? "Test run" : "Training";
}

// Where the speed knob stands; the simulation's speed follows it every
// frame except while a film plays (the slowest then, the knob staying put).
int32_t g_knob_speed = kSpeedSlowestX;

void place_knob() { move_speed_knob(screen_el(kRaceSessionKnob), g_knob_speed, kSpeedKnobY); }

// The weather before the frame's render, in which the monitor's redraw
// may change it.
Weather g_weather_before_render = Weather::Dry;

// A weather change the monitor's redraw made slows the race down to the
// slowest speed: the knob goes with it.
void follow_weather_slowdown() {
    if (g_weather == g_weather_before_render || g_sim_speed != kSlowestSimSpeed) return;
    g_knob_speed = kSlowestSimSpeed;
    place_knob();
}

// The scroll bar's thumb at the list's first row (one pixel a row), and
// the list drawn again.
void show_list_top() {
    set_scrollbar_position(screen_el(kRaceSessionListBar), kTimingListCars,
                           std::clamp(g_timing_list_top, 1, kTimingListLastTop) - 1);
    screen_el(kRaceSessionTimingList).dirty = 1;
}

// A control of the screen: its sprite set at its box with the frame given,
// and its hotspot over the box; the caller gives it its kind.
ScreenElement& place_session_control(int32_t element, int32_t id, uint32_t sprites, const SessionBox& b, int32_t frame) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, b.x, b.y, frame, 1);
    set_hotspot_rect(id, "", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 1);
    return e;
}

// The timing list's controls: its scroll bar, its up and down buttons.
void make_list_controls() {
    ScreenElement& bar = screen_el(kRaceSessionListBar);
    load_sprite_set(bar, rsc::session_list_thumb, 0);
    place_element(bar, kListThumbX, kListBar.y, 1, 1);
    make_vertical_scrollbar(bar, kRaceSessionListBarZone, kTimingListVisible);
    show_list_top();
    make_repeat_button(place_session_control(kRaceSessionListUp, kRaceSessionListUpZone, rsc::session_list_up, kListUp, 1),
                       kRaceSessionListUpZone, kSessionScreenRepeatDelay, kSessionScreenRepeatPeriod);
    make_repeat_button(
        place_session_control(kRaceSessionListDown, kRaceSessionListDownZone, rsc::session_list_down, kListDown, 1),
        kRaceSessionListDownZone, kSessionScreenRepeatDelay, kSessionScreenRepeatPeriod);
}

// Fuel as a percentage of the tank; an empty tank place shows an empty gauge.
int32_t fuel_percent(const CarSetup* setup) {
    if (setup == nullptr || setup->tank_capacity <= 0) return 0;
    return std::clamp(setup->fuel / 100 / setup->tank_capacity, 0, 100);
}

int32_t band_of(int32_t percent) { return percent > 65 ? 3 : percent <= 32 ? 1 : 2; }

bool several_players() { return g_player_count > 1; }

// Gauge k (car 1 tyres, car 1 fuel, car 2 tyres, car 2 fuel) of a player
// slot: the first slot's are 16..19, the other slots' 29..40.
int32_t gauge_element(int32_t slot, int32_t k) {
    return slot == 0 ? kRaceSessionGauge + k : kRaceSessionMoreGauges + 4 * (slot - 1) + k;
}

// The racing team shown in a gauge slot: with one player the player's,
// with several the team of player slot + 1; 0 for none.
int32_t gauge_team(int32_t slot) {
    const int32_t team = several_players() ? g_player_team[slot + 1] : g_current_team;
    return team >= 1 && team <= kTeamCount ? team : 0;
}

void set_gauge(ScreenElement& g, int32_t value, int32_t frame) {
    if (g.value == value && g.frame == frame) return;
    g.value = value;
    g.frame = frame;
    g.dirty = 1;
}

void update_driver_panels() {
    const int32_t slots = several_players() ? kMaxPlayers : 1;
    for (int32_t slot = 0; slot < slots; ++slot) {
        const int32_t team = gauge_team(slot);
        if (team == 0) continue;
        for (int32_t k = 0; k < 2; ++k) {
            const int32_t e = g_teams[team].race_entries[k];
            if (e < 0 || e >= g_car_slot_count) continue;
            CarSlot& car = g_car_slots[e];
            const int32_t set = car.tyre_set >= 1 && car.tyre_set < kTyreSetCount ? car.tyre_set : 1;
            const int32_t condition = std::clamp(car.tyre_sets[set].condition, 0, 100);
            set_gauge(screen_el(gauge_element(slot, 2 * k)), condition, band_of(condition));
            set_gauge(screen_el(gauge_element(slot, 2 * k + 1)), fuel_percent(car_setup_of(car)), fuel_range_class(e));
        }
    }
}

void place_gauges() {
    if (!several_players()) {
        for (int32_t k = 0; k < 4; ++k) {
            ScreenElement& g = screen_el(kRaceSessionGauge + k);
            load_sprite_set(g, rsc::session_gauge_single, 0);
            make_tyre_fuel_gauge(g, 0);
            place_element(g, kGaugeX, kGaugeY[k], 3, 1);
        }
        return;
    }
    // Sixteen small gauges, a row a player slot; one set serves them all.
    ScreenElement& first = screen_el(gauge_element(0, 0));
    load_sprite_set(first, rsc::session_gauge_multi_drawn, 0);
    for (int32_t slot = 0; slot < kMaxPlayers; ++slot)
        for (int32_t k = 0; k < 4; ++k) {
            ScreenElement& g = screen_el(gauge_element(slot, k));
            if (&g != &first) share_sprite_set(g, first);
            make_tyre_fuel_gauge(g, 0);
            place_element(g, kSmallGaugeX[k / 2], kSmallGaugeY + kLegendRowPitch * slot + (k % 2) * kSmallFuelGaugeDy,
                          3, 1);
            // A slot without a team shows empty gauges in its wells.
            g.value = 0;
        }
}

void note_own_entries() {
    const int32_t team = g_current_team;
    for (int32_t k = 0; k < 2; ++k)
        g_own_entries[k] = team >= 1 && team <= kTeamCount ? g_teams[team].race_entries[k] : -1;
}

// The driver strip: the two drivers' start numbers in their places.
void stamp_car_numbers() {
    load_sprite_set(g_session_screen_start_numbers, rsc::start_numbers_29, 0);
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = g_own_entries[k];
        if (e < 0 || e >= g_car_slot_count) continue;
        const int32_t n = g_car_slots[e].start_number;
        if (n >= 1 && n <= g_session_screen_start_numbers.frame_count)
            stamp_sprite(g_background_buffer, g_session_screen_start_numbers, kCarNumberX, kCarNumberY[k], n);
    }
    free_element_frames(g_session_screen_start_numbers, g_session_screen_start_numbers.frame_count);
}

// The map monitor: the track map with the cars' dots, or the small 3D view
// of the followed car (element 5 then draws nothing under it).
void show_map_panel(bool view) {
    ScreenElement& map = screen_el(kRaceSessionMap);
    if (view) {
        make_picture_element(map);
        map.frame = 0;
    } else {
        make_track_map_display(map, kMapBox.x, kMapBox.y, kMapBox.w, kMapBox.h, 0, g_own_entries[0],
                               g_own_entries[1], 5);
    }
    map.dirty = 1;
    g_session_3d_view = view ? 1 : 0;
    ScreenElement& v = screen_el(kRaceSessionView);
    v.frame = view ? 1 : 0;
    v.dirty = 1;
    screen_el(kRaceSessionMapToggle).frame = view ? 1 : 2;
    screen_el(kRaceSessionViewToggle).frame = view ? 2 : 1;
    screen_el(kRaceSessionMapToggle).dirty = screen_el(kRaceSessionViewToggle).dirty = 1;
}

bool followed_car_in_session() {
    return g_followed_car >= 0 && g_followed_car < g_car_slot_count && g_car_slots[g_followed_car].in_session;
}

// One frame of the followed car into the view's pixels, which element 25
// shows as its frame.
void draw_session_view() {
    if (!followed_car_in_session()) g_followed_car = g_own_entries[0] >= 0 ? g_own_entries[0] : 0;
    ask_service("race-view", g_race_view_services.draw_view, "draw_view", 0, 2, g_followed_car, kViewOverhead, 1);
    ScreenElement& v = screen_el(kRaceSessionView);
    v.frames[1] = g_game_link.view_pixels;
    v.frame_owned[1] = 0;
    v.dirty = 1;
}

// The view element: one frame, the 3D view's own pixel map (borrowed).
void make_view_element() {
    call_service("race-view", g_race_view_services.layout_view, "layout_view", kViewBox.w, kViewBox.h, 1);
    call_service("race-view", g_race_view_services.show_overlay, "show_overlay", 0);
    call_service("race-view", g_race_view_services.show_message, "show_message", static_cast<const char*>(""), 0);
    call_service("race-view", g_race_view_services.set_corner_text, "set_corner_text", static_cast<const char*>(" "));
    ScreenElement& v = screen_el(kRaceSessionView);
    make_picture_element(v);
    v.width = kViewBox.w;
    v.height = kViewBox.h;
    v.opaque = 1;
    v.frame_count = 1;
    v.frames[1] = g_game_link.view_pixels;
    v.frame_sizes[1] = kViewBox.w * kViewBox.h;
    v.frame_owned[1] = 0;
    place_element(v, kViewBox.x, kViewBox.y, 0, 0);
    make_toggle_button(place_session_control(kRaceSessionMapToggle, kRaceSessionMapZone, rsc::session_map_toggle, kMapToggle, 2),
                       kRaceSessionMapZone);
    make_toggle_button(place_session_control(kRaceSessionViewToggle, kRaceSessionViewZone, rsc::session_3d_toggle, kViewToggle, 1),
                       kRaceSessionViewZone);
}

void view_on() {
    if (g_session_3d_view) return;
    // The view is drawn once a step: only at the slowest speed. Else the
    // toggles show the map still on, and the caption says why.
    if (g_sim_speed != kSlowestSimSpeed || g_game_link.view_pixels == nullptr) {
        std::snprintf(g_caption_text, sizeof g_caption_text, "3D view at the slowest speed");
        show_map_panel(false);
        return;
    }
    reset_car_view_states();
    show_map_panel(true);
    draw_session_view();
    plat::trace("session", "3d view on, car %d", g_followed_car);
}

void view_off() {
    if (!g_session_3d_view) return;
    show_map_panel(false);
    plat::trace("session", "3d view off");
}

// The monitors' click areas (the gauge panel's with one player only), the
// picks of a car for the 3D view: the timing list's rows and the drivers
// (race only), and the leader's dot toggle (race only).
void set_session_hotspots() {
    const struct {
        int32_t id;
        SessionBox box;
        bool active;
    } panels[4] = {{kRaceSessionMapPanelZone, {449, 287, 126, 94}, true},
                   {kRaceSessionWeatherPanelZone, {65, 289, 125, 91}, true},
                   {kRaceSessionTimingPanelZone, {255, 286, 128, 94}, true},
                   {kRaceSessionGaugePanelZone, {483, 10, 127, 98}, !several_players()}};
    for (int32_t k = 0; k < 4; ++k) {
        const SessionBox& b = panels[k].box;
        place_element(screen_el(kRaceSessionPanels + k), b.x, b.y, 0, 0);
        make_click_area(screen_el(kRaceSessionPanels + k), panels[k].id);
        set_hotspot_rect(panels[k].id, "", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, panels[k].active ? 1 : 0);
    }
    set_hotspot_rect(kRaceSessionLeaderZone, "", kLeaderToggle.x, kLeaderToggle.y, kLeaderToggle.x + kLeaderToggle.w - 1,
                     kLeaderToggle.y + kLeaderToggle.h - 1, session_screen_in_race() ? 1 : 0);
    for (int32_t id = kRaceSessionFirstRowZone; id <= kRaceSessionLastPickZone; ++id)
        make_click_area(screen_el(kRaceSessionPicks + id - kRaceSessionFirstRowZone), id);
    set_hotspots_active(0, kRaceSessionFirstRowZone, kRaceSessionLastPickZone);
    if (!session_screen_in_race()) return;
    for (int32_t k = 0; k < kTimingListRows; ++k)
        set_hotspot_rect(kRaceSessionFirstRowZone + k, "", kRowPickX1, kRowPickY + kRowPickHeight * k, kRowPickX2,
                         kRowPickY + kRowPickHeight * k + kRowPickLast, 1);
    if (several_players()) {
        set_driver_strip_hotspots(kRaceSessionFirstStripZone);
        return;
    }
    for (int32_t k = 0; k < 2; ++k) {
        const SessionBox& b = kPhotoPicks[k];
        set_hotspot_rect(kRaceSessionFirstStripZone + k, "", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 1);
    }
}

void draw_race_session_screen(int32_t n) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_a, rsc::glyphs_font_a, 0);
    load_sprite_set(g_font_b, rsc::message_box_glyphs_dark, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Nothing of the screen before stays hidden or keeps its text here.
    for (int32_t i = 1; i <= n; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
        screen_el(i).text = nullptr;
    }
    g_timing_list_top = std::clamp(g_timing_list_top, 1, kTimingListLastTop);

    make_list_controls();
    make_timing_list_display(screen_el(kRaceSessionTimingList), kTimingList.x, kTimingList.y, kTimingList.w, kTimingList.h, 0,
                             272, 290);
    load_sprite_set(screen_el(kRaceSessionLeaderToggle), rsc::session_map_mode_toggle, 0);
    place_element(screen_el(kRaceSessionLeaderToggle), kLeaderToggle.x, kLeaderToggle.y, g_map_mode_toggle ? 2 : 1, 1);
    make_toggle_button(screen_el(kRaceSessionLeaderToggle), kRaceSessionLeaderZone);
    if (!session_screen_in_race()) screen_el(kRaceSessionLeaderToggle).hidden = kHiddenNotDrawn;
    g_knob_speed = std::clamp(g_sim_speed, kSpeedSlowestX, kSpeedFastestX);
    build_speed_knob(screen_el(kRaceSessionKnob), kRaceSessionKnobZone, g_knob_speed, kSpeedKnobY);
    make_view_element();
    show_map_panel(g_session_3d_view != 0);
    set_session_hotspots();
    session_screen_place_text(kRaceSessionTimeOfDay, kTimeOfDayBox, kSessionScreenStyleDLeft);
    session_screen_place_text(kRaceSessionElapsed, kElapsedBox, kSessionScreenStyleDLeft);
    make_caption_display(screen_el(kRaceSessionFilm), kFilmPeriod);
    make_track_state_display(screen_el(kRaceSessionTrackState), kTrackStateBox.x, kTrackStateBox.y, kTrackStateBox.w,
                             kTrackStateBox.h);
    session_screen_place_text(kRaceSessionDate, kDateBox, kSessionScreenStyleDLeft);
    session_screen_place_text(kRaceSessionName, kSessionNameBox, kSessionScreenStyleDLeft);
    session_screen_place_text(kRaceSessionCaption, kCaptionBox, kSessionScreenStyleDLeft);
    place_gauges();
    char line[24];
    std::snprintf(line, sizeof line, "%02d.%02d.%04d", g_date.day, g_date.month, g_date.year);
    session_screen_set_text(kRaceSessionDate, line);
    session_screen_set_text(kRaceSessionName, session_name());
    session_screen_set_text(kRaceSessionCaption, g_caption_text);
    session_screen_set_clock_texts();
    update_driver_panels();
    g_track_state_dirty = 1;
}

void close_race_session_screen() {
    fade_out_palette(kScreenFadeStep);
    call_service("race-view", g_race_view_services.close_view, "close_view");
    // The view's pixel map is the 3D view's own.
    screen_el(kRaceSessionView).frames[1] = nullptr;
    if (flic_is_open()) {
        rewind_flic();
        close_flic();
    }
    screen_el(kRaceSessionFilm).value = 0;
    free_element_frames(g_font_a, kFixedFontGlyphs);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_session_car_sprites();
    free_all_screen_element_frames();
}

void session_screen_leave_to(WeekendState state) {
    g_session_screen_leave = 1;
    set_weekend_state(state);
}

// The session begins (init_session): the race from the grid with its
// plans, or a qualifying of several players with the computer cars' laps.
void begin_session_here() {
    if (session_screen_in_race()) {
        begin_live_race();
    } else {
        init_session();
        g_session_time_left = kSessionScreenPracticeTime;
    }
    g_session_over = 0;
    g_session_init_pending = 0;
    g_session_started = 1;
    g_session_live = 1;
    g_clip_timer = 0;
    g_timing_list_top = 1;
    plat::trace("session", "%d begins at %d", g_weekend_session, g_date.time_of_day);
}

// One 0.1 s step; false when the frame's steps must stop. A stop in the box
// or an inspection call leaves for its screen, which comes back here.
bool run_session_step() {
    const int32_t r = step_running_session();
    if (r != 0 && leave_for_pit_check(r, WeekendState::Session)) g_session_screen_leave = 1;
    if (g_session_3d_view && g_screen_shown) draw_session_view();
    return !g_session_over && !g_clip_request && !g_session_screen_leave;
}

// A film the step or the race start asked for, unless one plays or the
// weather monitor under it waits for its redraw.
void open_requested_film() {
    if (!g_clip_request) return;
    g_clip_request = 0;
    ScreenElement& f = screen_el(kRaceSessionFilm);
    if (f.value != 0 || g_track_state_dirty) {
        plat::trace("session", "film %d dropped", number_of(g_clip_id));
        return;
    }
    const int32_t film = number_of(g_clip_id);
    if (film < 0 || film >= kFilmCount) return;
    char path[32];
    std::snprintf(path, sizeof path, "FLC\\%s.flc", kFilmNames[film]);
    f.x = kFilmX;
    f.y = kFilmY;
    if (!open_flic(path, &f)) {
        plat::trace("session", "film %d missing", film);
        return;
    }
    place_element(f, kFilmX, kFilmY, 1, 0);
    make_caption_display(f, kFilmPeriod);
    f.value = 1;
    g_clip_running = 1;
    plat::trace("session", "film %d %s", film, kFilmNames[film]);
}

void scroll_list(int32_t delta) {
    const int32_t top = std::clamp(g_timing_list_top + delta, 1, kTimingListLastTop);
    if (top == g_timing_list_top) return;
    g_timing_list_top = top;
    show_list_top();
}

// The monitors open their screens; the session goes on meanwhile.
void open_panel(WeekendState state) {
    g_return_screen = WeekendState::Session;
    session_screen_leave_to(state);
}

void toggle_overtaking_films() {
    int32_t& kept = g_race_session_screen_words.films_key_kept;
    if (g_last_key == plat::key::F4) {
        g_last_key = 0;
        if (session_screen_in_race()) kept = 1;
    }
    if (!kept || g_clip_running) return;
    kept = 0;
    g_overtaking_films = !g_overtaking_films;
    std::snprintf(g_caption_text, sizeof g_caption_text, "%s",
                  g_overtaking_films ? "Overtaking film on" : "Overtaking film off");
    plat::trace("session", "%s", g_caption_text);
}

SessionBox element_box(const ScreenElement& e) { return {e.x, e.y, e.width, e.height}; }

void run_frame() {
    // The speed follows the slider's knob.
    g_knob_speed = std::clamp(screen_el(kRaceSessionKnob).x, kSpeedSlowestX, kSpeedFastestX);
    // A sub-screen the panel bar asked for: the session goes on meanwhile.
    if (!g_session_screen_leave && take_panel_bar_request()) {
        g_return_screen = WeekendState::Session;
        g_session_screen_leave = 1;
    }
    g_sim_speed = g_clip_running ? kSlowestSimSpeed : g_knob_speed;
    // Any faster speed switches the 3D view back to the map.
    if (g_sim_speed != kSlowestSimSpeed) view_off();
    const int32_t steps_run = g_session_screen_leave ? 0 : run_race_session_steps();
    note_session_steps(steps_run);
    toggle_overtaking_films();
    open_requested_film();
    // The monitor's redraw checks the day's weather change; a film over it
    // puts the redraw off until the film ends.
    if (g_clip_timer > kSessionScreenTrackStatePeriod) {
        g_clip_timer -= kSessionScreenTrackStatePeriod;
        if (!g_clip_running) g_track_state_dirty = 1;
    }
    if (g_track_state_dirty && !g_clip_running) screen_el(kRaceSessionTrackState).dirty = 1;
    g_weather_before_render = g_weather;
    if (g_frame_counter % 20 == 0 && !g_session_screen_leave) {
        session_screen_set_clock_texts();
        // Reseeded from the tick count and the frame count: the seed grows
        // every frame even where the tick count stands still (the fastest
        // speed does not wait), so the generator never repeats a stretch.
        random_seed(static_cast<uint32_t>(g_tick_count) + static_cast<uint32_t>(g_frame_counter));
        update_car_panels();
        update_driver_panels();
    }
    if (std::strcmp(g_session_screen_texts[kRaceSessionCaption], g_caption_text[0] ? g_caption_text : " ") != 0)
        session_screen_set_text(kRaceSessionCaption, g_caption_text[0] ? g_caption_text : " ");
    ++g_session_frames;
    // The list, the map and the strip are drawn again when what they show
    // changed (or anything else may have): otherwise the same pixels stay.
    const SessionBox pictures[kSessionPictureCount] = {element_box(screen_el(kRaceSessionTimingList)),
                                                       element_box(screen_el(kRaceSessionMap)), kFinishStrip};
    const bool may_keep = !g_left_pressed && !g_right_pressed && !g_clip_running && !g_session_screen_leave;
    const uint32_t kept = keep_session_pictures(pictures, may_keep);
    if (!(kept >> kSessionListPicture & 1)) screen_el(kRaceSessionTimingList).dirty = 1;
    if (!g_session_3d_view && !(kept >> kSessionMapPicture & 1)) screen_el(kRaceSessionMap).dirty = 1;
    if (!g_session_screen_leave && !(kept >> kSessionStripPicture & 1)) {
        draw_finish_line_strip();
        present_screen_area(kFinishStrip.x, kFinishStrip.y, kFinishStrip.w, kFinishStrip.h);
    }
    if (g_session_over) end_screen(0);
}

// The turn order rebuilt in player order (the players with a team): the
// panel bar's blocks and the driver strip take player k's place from his
// turn position while the session runs.
void seat_players_in_order() {
    int32_t position = 0;
    for (int32_t id = 1; id <= kMaxPlayers; ++id) g_turn_order[id] = 0;
    for (int32_t id = 1; id <= kMaxPlayers; ++id)
        if (g_player_team[id] >= 1 && g_player_team[id] <= kTeamCount) g_turn_order[++position] = id;
}


} // namespace

int32_t run_race_session_steps() {
    int32_t n = 0, p = 0;
    if (g_clip_running) g_sim_speed = kSlowestSimSpeed;
    garage_session_pacing(g_sim_speed, &n, &p);
    g_session_last_frame_steps = 0;
    if (g_frame_counter % p != 0) return 0;
    begin_step_batch();
    for (int32_t k = 0; k < n; ++k) {
        ++g_session_last_frame_steps;
        if (!run_session_step()) break;
    }
    end_step_batch();
    return g_session_last_frame_steps;
}

bool race_session_live() { return g_session_live != 0; }

int32_t race_session_pick_car(int32_t id) {
    if (id >= kRaceSessionFirstRowZone && id < kRaceSessionFirstStripZone) {
        // The car the list shows in that row.
        int32_t order[kCarSlotCount];
        const int32_t n = running_order_entries(order);
        const int32_t row = id - kRaceSessionFirstRowZone + std::clamp(g_timing_list_top, 1, kTimingListLastTop) - 1;
        return row < n ? order[row] : -1;
    }
    if (id < kRaceSessionFirstStripZone || id > kRaceSessionLastPickZone) return -1;
    const int32_t offset = id - kRaceSessionFirstStripZone;
    if (g_player_count > 1) return driver_strip_car(offset);
    // One player: the two photos are his cars.
    if (offset > 1 || g_current_team < 1 || g_current_team > kTeamCount) return -1;
    const int32_t car = g_teams[g_current_team].race_entries[offset];
    return car >= 0 && car < g_car_slot_count ? car : -1;
}

void on_race_session_click(int32_t id) {
    // A monitor leads off to its screen; the gauge panel's is live with one
    // player only.
    const struct {
        int32_t id;
        WeekendState state;
    } panels[4] = {{kRaceSessionMapPanelZone, WeekendState::GarageView},
                   {kRaceSessionWeatherPanelZone, WeekendState::Schedule},
                   {kRaceSessionTimingPanelZone, WeekendState::TimingMonitor},
                   {kRaceSessionGaugePanelZone, WeekendState::RaceInfo}};
    for (const auto& p : panels)
        if (id == p.id) return open_panel(p.state);
    switch (id) {
    case kRaceSessionKnobZone: {
        // The runner reads the knob each frame; a drag's new places are noted.
        int32_t& traced = g_race_session_screen_words.knob_traced;
        if (screen_el(kRaceSessionKnob).x != traced) plat::trace("session", "speed knob at %d", screen_el(kRaceSessionKnob).x);
        traced = screen_el(kRaceSessionKnob).x;
        return;
    }
    case kRaceSessionListBarZone:
        g_timing_list_top = std::clamp(param_of(screen_el(kRaceSessionListBar), 4) + 1, 1, kTimingListLastTop);
        screen_el(kRaceSessionTimingList).dirty = 1;
        return;
    case kRaceSessionListUpZone: return scroll_list(-1);
    case kRaceSessionListDownZone: return scroll_list(1);
    case kRaceSessionLeaderZone:
        g_map_mode_toggle = screen_el(kRaceSessionLeaderToggle).frame == 2 ? 1 : 0;
        screen_el(kRaceSessionMap).dirty = 1;
        return;
    case kRaceSessionMapZone:
        // Pressed again it stays on.
        if (g_session_3d_view) view_off();
        else show_map_panel(false);
        return;
    case kRaceSessionViewZone:
        if (g_session_3d_view) show_map_panel(true);
        else view_on();
        return;
    default: break;
    }
    // While the view is shown the timing list's rows and the drivers pick
    // the car it follows.
    if (!g_session_3d_view || id < kRaceSessionFirstRowZone || id > kRaceSessionLastPickZone) return;
    const int32_t car = race_session_pick_car(id);
    if (car < 0) return;
    g_followed_car = car;
    if (id < kRaceSessionFirstStripZone) g_followed_row = id - kRaceSessionFirstRowZone + g_timing_list_top - 1;
    draw_session_view();
    plat::trace("session", "3d view follows car %d", car);
}

void reset_race_session_words() {
    g_timing_list_top = 1;
    g_map_mode_toggle = 0;
    g_race_running = 0;
    g_caption_text[0] = '\0';
    g_track_state_dirty = 0;
    g_session_live = 0;
    g_session_frames = 0;
    g_session_last_frame_steps = 0;
    g_session_3d_view = 0;
    // The screen's own words: a leave or a drag left over from a session
    // that was quit must not end or steer the next one.
    g_session_screen_leave = 0;
    g_race_session_screen_words.films_key_kept = 0;
    g_screen_shown = false;
    g_knob_speed = kSpeedSlowestX;
    g_weather_before_render = Weather::Dry;
    g_own_entries[0] = g_own_entries[1] = -1;
    // Wanted from the weekend's start on; F4 switches them in the race.
    g_overtaking_films = 1;
    reset_panel_bar_words();
}

namespace {

void build_race_session_screen() {
    const int32_t element_count = g_screen_element_count;
    set_black_palette();
    // With several players the palette carries each player's team colours
    // (their gauges' legend and their cars' dots).
    g_player_colours_shown = g_player_count > 1 ? 1 : 0;
    load_palette(g_current_palette, kMainResourceFile, rsc::second_team_colours_palette_b);
    load_picture(g_work_buffer, kMainResourceFile, rsc::command_picture);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    stamp_car_numbers();
    build_weekend_panel_bar();
    build_driver_buttons(12);
    trace_session_map(kMapOutlineX, kMapOutlineY);
    std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
    draw_race_session_screen(element_count);
    reload_screen_help();
    for (int32_t i = 1; i <= element_count; ++i) screen_el(i).dirty = screen_el(i).frame != 0 || screen_el(i).text != nullptr;
    screen_el(kRaceSessionTrackState).dirty = 1;
    if (g_session_3d_view) draw_session_view();
    load_session_car_sprites();
    draw_finish_line_strip();
    forget_session_pictures();
    g_weather_before_render = g_weather;
    // The screen's and the panel bar's elements alike: the race start's
    // questions come over the whole screen.
    render_screen_elements(element_count);
    follow_weather_slowdown();
    present_screen();
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    if (session_screen_in_race()) run_race_start_tasks();

    // A key kept for a film's end belongs to the visit it was pressed in.
    g_race_session_screen_words.films_key_kept = 0;
    g_clip_timer = 0;
    g_weekend_screen_request = WeekendState::None;
    g_screen_shown = true;
}

void close_session_screen() {
    g_screen_shown = false;
    g_player_colours_shown = 0;
    close_race_session_screen();
    free_weekend_panel_bar();
}

} // namespace

void run_race_session_screen(int32_t element_count) {
    // The session runs for the players in turn order; the first is shown.
    const int32_t hot_seat = g_hot_seat;
    g_hot_seat = 0;
    if (g_player_count > 1) {
        pack_player_state(0, g_turn_position);
        seat_players_in_order();
        g_turn_position = 1;
        g_current_team = g_player_team[player_at_position(1)];
        unpack_player_state(0, 1);
    }
    note_own_entries();
    if (!g_session_live) begin_session_here();
    const ScreenRun run = {.name = "race_session",
                           .code = number_of(WeekendState::Session),
                           .elements = element_count,
                           .zones = kRaceSessionLastPickZone,
                           .build = build_race_session_screen,
                           .before_input = end_screen_when_session_ends,
                           .after_input = run_frame,
                           .after_frame = follow_weather_slowdown,
                           .close = close_session_screen,
                           .wait = FrameWait::tick_unless_stepped,
                           .location_zones = 1,
                           .right_button = keep_right_button,   // the session's panels lead off it
                           .leave = &g_session_screen_leave};
    // A session that ended beneath a screen opened over this one ends here
    // without the screen being shown again.
    if (!g_session_over) run_screen(run);

    const bool ended = g_session_over != 0;
    // A film holds the race at the slowest speed while it plays; the screen
    // closes it, so the speed goes back to the slider's (the other screens
    // run the race on at g_sim_speed, and this one's slider is built from it).
    if (g_clip_running) g_sim_speed = g_knob_speed;
    g_clip_request = g_clip_running = 0;
    g_clip_id = Film{};
    g_caption_text[0] = '\0';
    // With several players the hot-seat turns stay off after the race and
    // the qualifying, the only sessions this screen shows.
    if (g_player_count <= 1) g_hot_seat = hot_seat;
    if (ended && !g_quit_requested && !plat::quit_requested()) {
        plat::trace("session", "%d ends at session time %d after %lld frames", g_weekend_session, g_session_elapsed,
                    static_cast<long long>(g_session_frames));
        g_session_live = 0;
        if (session_screen_in_race()) close_live_race();
        else finish_weekend_session();
    }
}

void reset_race_session_screen_words() { g_race_session_screen_words = RaceSessionScreenWords{}; }
