/*
 * Builds, refreshes and tears down the bottom panel bar of the weekend screens, held in global
 * elements 0 to kPanelBarElements and their location hotspots. A single player gets a bar for his
 * two cars with pit-stop buttons, load sliders and lap, speed, gear, fuel and timing displays.
 * Several players get a row of pit, participants and set-up buttons per player plus eight load
 * sliders. build_weekend_panel_bar must run first: it sets g_bar_kind and g_panel_bar_built, which
 * gate every updater and the show hooks it installs in g_race_shown_words. Clicks either change
 * stops and loads directly or leave a request in g_weekend_screen_request for
 * take_panel_bar_request, and free_weekend_panel_bar releases the frames and restores the hooks.
 */
#include "race/weekend_panel_bar.h"

#include <algorithm>
#include <cstring>

#include "content/resources.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/hotspots.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "race/race_output.h"
#include "race/car_motion.h"
#include "race/digit_glyphs.h"
#include "race/driver_strip.h"
#include "race/panel_bar_layout.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/car_usable.h"
#include "world/hot_seat.h"
#include "world/game_clock.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

// The screen a click asked for, None while nothing is pending; take_panel_bar_request consumes it.
WeekendState g_weekend_screen_request = WeekendState::None;
// Nonzero from build_weekend_panel_bar until free_weekend_panel_bar; the show hooks and updaters
// do nothing while it is 0.
int32_t g_panel_bar_built = 0;

namespace {

// Start delay and repeat period handed to make_repeat_button for the four stop buttons.
constexpr int32_t kPanelBarRepeatDelay = 30, kPanelBarRepeatPeriod = 3;
namespace PBL = panel_bar_layout;
using PBL::kCar2Shift;
using PBL::kLoadMax;
// Left x of each player's button block in the several-player bar, indexed by player minus one.
constexpr int32_t kBlockX[4] = {35, 195, 355, 515};
// Pixel travel of a several-player load slider: a load of 0 to kLoadMax is scaled onto these 26
// pixels.
constexpr int32_t kSliderRange = 26;
// Rows of the bottom strip that cover_panel_bar copies in, starting at kPanelBarY.
constexpr int32_t kCoverHeight = 66;

// Its hotspots (location hotspots); a control's element has its number but
// the pit screen button's.
enum PanelBarZone : int32_t {
    kBarStopLater1Zone = 1,
    kBarStopEarlier1Zone,
    kBarParticipants1Zone,
    kBarParticipants2Zone,
    kBarSetupZone,
    kBarPitLampZone,   // 6, 7: no control
    kBarPitLamp2Zone,
    kBarStopLater2Zone,
    kBarStopEarlier2Zone,
    kBarLoad1Zone,
    kBarLoad2Zone,
    kBarPitScreenZone,   // 12
};
// With several players: player k's pit screen, participants and set-up
// buttons at 3k - 2 .. 3k (elements and hotspots alike), then the eight
// cars' load sliders.
enum SeveralBarZone : int32_t { kSeveralFirstButtonZone = 1, kSeveralFirstLoadZone = 13, kSeveralLastLoadZone = 20 };

// Which bar the elements hold: 0 none, 1 one player, 2 several.
int32_t g_bar_kind = 0;

ScreenElement& gl(int32_t i) { return g_global_elements[i]; }

// Index into g_car_slots of the current team's race entry for car 0 or 1, or -1 when the team
// number is out of range or the entry is not a valid slot.
int32_t panel_bar_entry_of(int32_t car) {
    const int32_t team = g_current_team;
    if (team < 1 || team > kTeamCount) return -1;
    const int32_t e = g_teams[team].race_entries[car];
    return e >= 0 && e < g_car_slot_count ? e : -1;
}

CarSlot* car_of(int32_t car) {
    const int32_t e = panel_bar_entry_of(car);
    return e < 0 ? nullptr : &g_car_slots[e];
}

// A missing car or an owner code outside the load table reads as load 0; stored loads are clamped
// into 0 to kLoadMax.
int32_t load_of(const CarSlot* car) {
    if (car == nullptr || car->owner_code < 0 || car->owner_code >= kOwnerCodes) return 0;
    return std::clamp(g_car_load[car->owner_code], 0, kLoadMax);
}

// From the race's confirmed start on, the race screen's first frame
// included (its start's tasks come after the bar is built).
bool race_has_started() { return g_weekend_session == 6 && g_session_started; }

// Checks the current turn's cars 1 to 3.
bool player_has_usable_car() { return is_car_usable(1) || is_car_usable(2) || is_car_usable(3); }

// Marks the element dirty only when the value really changes, so repeated updates with equal
// values cost no redraw.
void set_value(int32_t i, int32_t v) {
    ScreenElement& e = gl(i);
    if (e.value == v) return;
    e.value = v;
    e.dirty = 1;
}

// The smaller signal lap of the two cars' next stops.
int32_t panel_bar_next_pit_call() {
    // 0 means no stop is planned; a first plan row with stop_lap 1 or less counts as empty.
    // Example: car 0 signals on lap 12, car 1 on lap 9, so the call is 9.
    int32_t next = 0;
    for (int32_t car = 0; car < 2; ++car) {
        const CarSlot* c = car_of(car);
        if (c == nullptr || c->pit_plan[0].stop_lap <= 1) continue;
        if (next == 0 || c->pit_plan[0].signal_lap < next) next = c->pit_plan[0].signal_lap;
    }
    return next;
}

// The progress mini bar keeps the current lap in value and the next stop lap in param[0]; param[1]
// is cleared on every change.
void set_progress(int32_t element, const CarSlot* c) {
    ScreenElement& e = gl(element);
    const int32_t lap = c ? c->lap : 0, stop = c ? c->pit_plan[0].stop_lap : 0;
    if (e.value == lap && e.param[0] == stop) return;
    e.value = lap;
    e.param[0] = stop;
    e.param[1] = 0;
    e.dirty = 1;
}

void show_next_stop(int32_t car) {
    const CarSlot* c = car_of(car);
    set_value(car == 0 ? kBarStop1 : kBarStop2, c ? c->pit_plan[0].stop_lap : 0);
    set_progress(car == 0 ? kBarProgress1 : kBarProgress2, c);
    // Recomputed from both cars each time, since moving one car's stop can change which signal
    // comes first.
    g_next_pit_call = panel_bar_next_pit_call();
    set_value(kBarPitCall, g_next_pit_call);
}

// The next stop one lap later: not past the race's laps, not onto the stop
// after it (unless that row is empty); its signal a lap before it.
void move_stop_later(int32_t car) {
    CarSlot* c = car_of(car);
    if (c == nullptr) return;
    PlannedStop& p = c->pit_plan[0];
    if (p.stop_lap < g_track_path.race_laps) {
        // A second row with stop_lap below 2 counts as empty. Example: stop 20 with the next row
        // at 22 moves to 21; at 21 it stays, since 22 < 22 fails.
        if (c->pit_plan[1].stop_lap < 2 || p.stop_lap + 1 < c->pit_plan[1].stop_lap) p.stop_lap += 1;
        // Set even when the stop did not move, keeping the signal one lap ahead of the stop.
        p.signal_lap = p.stop_lap - 1;
    }
    show_next_stop(car);
}

// One lap earlier, never to or below the lap after the current one.
void move_stop_earlier(int32_t car) {
    CarSlot* c = car_of(car);
    if (c == nullptr) return;
    PlannedStop& p = c->pit_plan[0];
    // Example: on lap 10 a stop at 12 moves to 11, but a stop at 11 stays.
    if (c->lap + 1 < p.stop_lap) {
        p.stop_lap -= 1;
        p.signal_lap = p.stop_lap - 1;
    }
    show_next_stop(car);
}

// Remembers the current state so the requested screen can return to it.
void ask_for(WeekendState code) {
    g_weekend_screen_request = code;
    g_weekend_return_state = g_weekend_state;
    plat::trace("panel-bar", "request %d from %d", number_of(code), number_of(g_weekend_state));
}

// push selects a push button, otherwise a press button; both show frame 1.
void place_button(int32_t i, uint32_t sprites, int32_t x, int32_t y, int32_t id, bool push) {
    ScreenElement& e = gl(i);
    load_sprite_set(e, sprites, 0);
    if (push) make_push_button(e, id);
    else make_press_button(e, id);
    place_element(e, x, y, 1, 1);
}

// A button that is greyed (frame 2 of its set, no input) while it may not be used.
void place_greyable(int32_t i, uint32_t sprites, int32_t x, int32_t y, int32_t id, bool greyed) {
    ScreenElement& e = gl(i);
    load_sprite_set(e, sprites, 0);
    if (greyed) make_picture_element(e);
    else make_push_button(e, id);
    place_element(e, x, y, greyed ? 2 : 1, 1);
}

// A time display when time is set, a digit display otherwise; both start at value 0.
void place_display(int32_t i, int32_t x, int32_t y, int32_t w, int32_t h, bool time) {
    if (time) make_time_display(gl(i), x, y, w, h, 0);
    else make_digit_display(gl(i), x, y, w, h, 0);
    gl(i).dirty = 1;
}

// The bar's picture under everything else of it.
void stamp_bar_picture(uint32_t offset) {
    // A temporary element: the picture is stamped into both buffers so redraws from the background
    // keep it, then its frames are freed.
    ScreenElement picture{};
    load_sprite_set(picture, offset, 0);
    if (picture.frame_count >= 1) {
        stamp_sprite(g_background_buffer, picture, 0, kPanelBarY, 1);
        stamp_sprite(g_work_buffer, picture, 0, kPanelBarY, 1);
    }
    free_element_frames(picture, picture.frame_count);
}

void build_one_player_bar() {
    stamp_bar_picture(rsc::panel_bar_single);
    build_driver_buttons(0);
    const bool test_run = g_test_run != 0;
    // Set-up is closed only once the race has started while a car it could take exists.
    const bool setup_greyed = race_has_started() && player_has_usable_car();
    const int32_t load1 = load_of(car_of(0)), load2 = load_of(car_of(1));
    for (int32_t car = 0; car < 2; ++car) {
        // Car 1's controls are the same as car 0's, shifted right by kCar2Shift.
        const int32_t dx = car * kCar2Shift;
        const int32_t later = car == 0 ? kBarStopLater1 : kBarStopLater2,
                      earlier = car == 0 ? kBarStopEarlier1 : kBarStopEarlier2;
        load_sprite_set(gl(later), rsc::panel_stop_later, 0);
        make_repeat_button(gl(later), later, kPanelBarRepeatDelay, kPanelBarRepeatPeriod);
        place_element(gl(later), 192 + dx, 420, 1, 1);
        load_sprite_set(gl(earlier), rsc::panel_stop_earlier, 0);
        make_repeat_button(gl(earlier), earlier, kPanelBarRepeatDelay, kPanelBarRepeatPeriod);
        place_element(gl(earlier), 192 + dx, 436, 1, 1);
        place_button(car == 0 ? kBarParticipants1 : kBarParticipants2, rsc::panel_participants_btn, 242 + dx, 418,
                     car == 0 ? kBarParticipants1Zone : kBarParticipants2Zone, true);
        ScreenElement& load = gl(car == 0 ? kBarLoad1 : kBarLoad2);
        load_sprite_set(load, rsc::panel_load_slider, 0);
        make_horizontal_slider(load, car == 0 ? kBarLoad1Zone : kBarLoad2Zone, PBL::kLoadLeft + dx,
                               PBL::kLoadLeft + kLoadMax + dx);
        // The knob sits at the slider's left edge plus the load, so a pixel of travel equals one
        // unit of load.
        place_element(load, PBL::kLoadLeft + dx + (car == 0 ? load1 : load2), PBL::kLoadY, 1, 1);
        place_display(car == 0 ? kBarLap1 : kBarLap2, 100 + dx, 434, 18, 12, false);
        place_display(car == 0 ? kBarStop1 : kBarStop2, 166 + dx, 434, 18, 12, false);
        place_display(car == 0 ? kBarSpeed1 : kBarSpeed2, 248 + dx, 463, 19, 13, false);
        // Wide enough for a glyph: the gear's own 6 pixels would clip it.
        place_display(car == 0 ? kBarGear1 : kBarGear2, 267 + dx, 449, 8, 12, false);
        place_display(car == 0 ? kBarLapTime1 : kBarLapTime2, PBL::kTimeWindowX + dx, PBL::kLapTimeY, PBL::kTimeWindowW,
                      PBL::kTimeWindowH, true);
        place_display(car == 0 ? kBarBest1 : kBarBest2, PBL::kTimeWindowX + dx, PBL::kBestY, PBL::kTimeWindowW,
                      PBL::kTimeWindowH, true);
        ScreenElement& fuel = gl(car == 0 ? kBarFuelBar1 : kBarFuelBar2);
        load_sprite_set(fuel, rsc::panel_fuel_bar, 0);
        make_bar_display(fuel, 1, 0, 0);
        place_element(fuel, 213 + dx, 429, 1, 1);
        place_display(car == 0 ? kBarLitres1 : kBarLitres2, 216 + dx, 463, 20, 12, false);
        ScreenElement& progress = gl(car == 0 ? kBarProgress1 : kBarProgress2);
        // The progress bar gets no sprite set; it is only moved and made a mini bar display.
        move_element(progress, 127 + dx, 436);
        make_mini_bar_display(progress, 0, 0, 0);
        progress.dirty = 1;
    }
    place_greyable(kBarSetupButton, rsc::panel_setup_btn, 287, 418, kBarSetupZone, setup_greyed);
    ScreenElement& indicator = gl(kBarPitIndicator);
    load_sprite_set(indicator, rsc::panel_pit_indicator, 0);
    make_picture_element(indicator);
    place_element(indicator, 292, 462, 1, 1);
    place_display(kBarPitCall, 332, 465, 14, 12, false);
    // The pit screen button stays greyed until the session has started, matching its hotspot
    // below.
    place_greyable(kBarPitButton, rsc::panel_pit_btn, 287, 438, kBarPitScreenZone, !g_session_started);

    // The four stop hotspots are switched off during a test run.
    set_location_hotspot_rect(kBarStopLater1Zone, "stop later", 193, 421, 207, 435, !test_run);
    set_location_hotspot_rect(kBarStopEarlier1Zone, "stop earlier", 193, 437, 207, 451, !test_run);
    set_location_hotspot_rect(kBarParticipants1Zone, "participants", 243, 420, 284, 434, 1);
    set_location_hotspot_rect(kBarParticipants2Zone, "participants", 596, 420, 637, 434, 1);
    set_location_hotspot_rect(kBarSetupZone, "set-up", 287, 418, 353, 436, !setup_greyed);
    // The pit lamp zones carry no control and stay inactive.
    set_location_hotspot_rect(kBarPitLampZone, "", 332, 446, 346, 460, 0);
    set_location_hotspot_rect(kBarPitLamp2Zone, "", 332, 462, 346, 476, 0);
    set_location_hotspot_rect(kBarStopLater2Zone, "stop later", 546, 421, 560, 435, !test_run);
    set_location_hotspot_rect(kBarStopEarlier2Zone, "stop earlier", 546, 437, 560, 451, !test_run);
    for (int32_t car = 0; car < 2; ++car) {
        // The load hotspots are placed over each knob's position at build time.
        const int32_t x = PBL::kLoadLeft + car * kCar2Shift + (car == 0 ? load1 : load2);
        set_location_hotspot_rect(car == 0 ? kBarLoad1Zone : kBarLoad2Zone, "load", x, PBL::kLoadY,
                                  x + PBL::kLoadKnobW - 1, PBL::kLoadY + PBL::kLoadKnobH - 1, 1);
    }
    set_location_hotspot_rect(kBarPitScreenZone, "pit screen", 287, 438, 353, 457, g_session_started != 0);
    set_location_hotspots_active(0, kBarPitScreenZone + 1, kPanelBarHotspots);
    // Start numbers are stamped before the first fill of the displays.
    draw_player_car_panels();
    update_panel_bar_values();
}

bool player_has_team(int32_t player) {
    // Player numbers outside 1 to kMaxPlayers count as having no team.
    const int32_t team = player >= 1 && player <= kMaxPlayers ? g_player_team[player] : 0;
    return team >= 1 && team <= kTeamCount;
}

// Player k's set-up button works unless the race has started and he has a
// car the set-up could take (the usable-car test reads each player's cars
// by id, whoever has the turn).
bool player_setup_open(int32_t k) {
    if (!race_has_started()) return true;
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car)
        if (is_player_car_usable(k, car)) return false;
    return true;
}

// Elements and hotspots share the numbering 3k - 2 .. 3k per player k, so each button's id is also
// its element index.
void build_several_player_bar() {
    // The drivers' strip is the several players' bar: photos, markers, numbers.
    build_driver_buttons(0);
    static const uint32_t kSets[4][3] = {
        {rsc::panel_p1_pit_btn, rsc::panel_p1_participants_btn, rsc::panel_p1_setup_btn},
        {rsc::panel_p2_pit_btn, rsc::panel_p2_participants_btn, rsc::panel_p2_setup_btn},
        {rsc::panel_p3_pit_btn, rsc::panel_p3_participants_btn, rsc::panel_p3_setup_btn},
        {rsc::panel_p4_pit_btn, rsc::panel_p4_participants_btn, rsc::panel_p4_setup_btn}};
    static const int32_t kSetupX[4][2] = {{54, 104}, {214, 265}, {375, 425}, {534, 584}};
    for (int32_t k = 1; k <= kMaxPlayers; ++k) {
        // shift moves each player's hotspots 160 pixels right; the button elements use kBlockX
        // instead.
        const int32_t b = kBlockX[k - 1], shift = 160 * (k - 1);
        const bool team = player_has_team(k);
        const bool setup = team && player_setup_open(k);
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t i = kSeveralFirstButtonZone + 3 * (k - 1) + j;
            ScreenElement& e = gl(i);
            load_sprite_set(e, kSets[k - 1][j], 0);
            // Pit screen and participants work for any player with a team, set-up only while
            // player_setup_open allows; every other button becomes an inert click area.
            if (team && (j < 2 || setup)) make_press_button(e, i);
            else make_click_area(e, kInert);
            // Pit screen at the block's left, participants 47 pixels right on the same row, set-up
            // 19 pixels right on the lower row.
            const int32_t x = j == 0 ? b : j == 1 ? b + 47 : b + 19, y = j < 2 ? 422 : 443;
            place_element(e, x, y, 1, 1);
            // A teamless player's buttons are hidden and get no messages.
            if (!team) e.hidden = kHiddenNoMessages;
        }
        set_location_hotspot_rect(kSeveralFirstButtonZone + 3 * (k - 1), "pit screen", 34 + shift, 421, 77 + shift, 438,
                                  team);
        set_location_hotspot_rect(kSeveralFirstButtonZone + 3 * (k - 1) + 1, "participants", 81 + shift, 421,
                                  124 + shift, 438, team);
        // Player 1's set-up hotspot starts one row lower than the others'.
        set_location_hotspot_rect(kSeveralFirstButtonZone + 3 * (k - 1) + 2, "set-up", kSetupX[k - 1][0],
                                  k == 1 ? 443 : 442, kSetupX[k - 1][1], 459, setup);
    }
    // Two sliders per player: slider j belongs to player j / 2 + 1.
    for (int32_t j = 0; j < kOwnerCodes; ++j) {
        ScreenElement& s = gl(kSeveralFirstLoadZone + j);
        const int32_t left = 18 + 80 * j;
        // Example: slider 1 has its left edge at 98; a load of kLoadMax puts the knob at 124, a
        // load of 0 at 98.
        const int32_t x = left + std::clamp(g_car_load[j], 0, kLoadMax) * kSliderRange / kLoadMax;
        const bool team = player_has_team(j / 2 + 1);
        load_sprite_set(s, rsc::panel_load_slider_multi, 0);
        make_horizontal_slider(s, kSeveralFirstLoadZone + j, left, left + kSliderRange);
        place_element(s, x, 463, 1, 1);
        if (!team) {
            make_click_area(s, kInert);
            s.hidden = kHiddenNoMessages;
        }
        // The hotspot covers the knob's 20 by 16 pixels at its placed position.
        set_location_hotspot_rect(kSeveralFirstLoadZone + j, "load", x, 463, x + 19, 478, team);
    }
}

void free_frames(int32_t i, int32_t n) { free_element_frames(gl(i), n); }

void show_frame(int32_t element, int32_t frame) {
    // Only the one-player bar takes frames, and only for its own element range.
    if (!g_panel_bar_built || g_bar_kind != 1 || element < 1 || element > kPanelBarElements) return;
    ScreenElement& e = gl(element);
    // A frame past the element's frame count is ignored.
    if (e.frame_count < frame || e.frame == frame) return;
    e.frame = frame;
    e.dirty = 1;
}

void show_value(int32_t element, int32_t value) {
    if (!g_panel_bar_built || g_bar_kind != 1 || element < 1 || element > kPanelBarElements) return;
    set_value(element, value);
}

// Switches the bar's turn to player k (several players): the date stays.
void switch_to_player(int32_t k) {
    int32_t position = k;
    // The turn position counts only players with a team: with player 2 teamless, player 3 is
    // position 2.
    for (int32_t p = 1; p <= k; ++p)
        if (!player_has_team(p)) --position;
    if (position < 1) return;
    // The date is saved and written back, so unpacking another player's state never moves the game
    // date.
    const GameDate date = g_date;
    pack_player_state(0, g_turn_position);
    g_turn_position = position;
    g_current_team = g_player_team[k];
    unpack_player_state(0, g_turn_position);
    g_date = date;
}

} // namespace

int32_t gear_for_marks(float speed, const int32_t marks[5], bool second) {
    int32_t t[5];
    // Each mark is scaled by 5.303 and truncated into a speed threshold; the highest threshold
    // reached gives gears 2 to 6.
    for (int32_t k = 0; k < 5; ++k) t[k] = static_cast<int32_t>(marks[k] * 5.303);
    if (speed >= static_cast<float>(t[4])) return 6;
    if (speed >= static_cast<float>(t[3])) return 5;
    if (speed >= static_cast<float>(t[2])) return 4;
    if (speed >= static_cast<float>(t[1])) return 3;
    // For the second car the first threshold must be exceeded, not merely reached. Example: a mark
    // of 10 gives threshold 53, so at speed 53 car 0 is in gear 2 and car 1 in gear 1.
    if (second ? speed > static_cast<float>(t[0]) : speed >= static_cast<float>(t[0])) return 2;
    return 1;
}

void update_car_gear() {
    for (int32_t car = 0; car < 2; ++car) {
        CarSlot* c = car_of(car);
        if (c == nullptr) continue;
        const CarSetup* setup = car_setup_of(*c);
        if (setup == nullptr) continue;
        // car == 1 selects the stricter first-threshold test for the second car.
        const int32_t gear = gear_for_marks(c->speed, setup->gears, car == 1);
        if (gear == c->gear) continue;
        c->gear = gear;
        // The car's gear is always kept up to date; only its display is skipped during a pit stop.
        if (g_weekend_state != WeekendState::PitStop) show_value(car == 0 ? kBarGear1 : kBarGear2, gear);
    }
}

void update_panel_bar_values() {
    if (!g_panel_bar_built || g_bar_kind != 1) return;
    for (int32_t car = 0; car < 2; ++car) {
        const CarSlot* c = car_of(car);
        const CarSetup* setup = c ? car_setup_of(*c) : nullptr;
        // Car 1's lap, lap-time and best displays are reached at the car 0 element plus 2, its
        // speed, gear, fuel and litres displays at plus 1.
        const int32_t dx = car * 2;
        set_value(kBarLap1 + dx, c ? c->lap : 0);
        set_value(kBarSpeed1 + car, c ? static_cast<int32_t>(c->speed) : 0);
        set_value(kBarGear1 + car, c ? c->gear : 0);
        set_value(kBarLapTime1 + dx, c ? c->lap_time : 0);
        set_value(kBarBest1 + dx, c ? c->best_lap : 0);
        ScreenElement& bar = gl(kBarFuelBar1 + car);
        // fuel / 10000 is the litres shown; the fuel bar is redrawn only when litres or tank
        // capacity change.
        const int32_t litres = setup ? setup->fuel / 10000 : 0, tank = setup ? setup->tank_capacity : 0;
        if (bar.param[0] != litres || bar.param[1] != tank) {
            bar.param[0] = litres;
            bar.param[1] = tank;
            bar.dirty = 1;
        }
        set_value(kBarLitres1 + car, litres);
        // Also refreshes the stop display, the progress bar and the pit call.
        show_next_stop(car);
    }
}

void update_car_panels() {
    // A lighter refresh than update_panel_bar_values: only speed and fuel, and only in the
    // one-player bar.
    if (g_panel_bar_built && g_bar_kind == 1) {
        for (int32_t car = 0; car < 2; ++car) {
            const CarSlot* c = car_of(car);
            const CarSetup* setup = c ? car_setup_of(*c) : nullptr;
            set_value(kBarSpeed1 + car, c ? static_cast<int32_t>(c->speed) : 0);
            ScreenElement& bar = gl(kBarFuelBar1 + car);
            const int32_t litres = setup ? setup->fuel / 10000 : 0, tank = setup ? setup->tank_capacity : 0;
            if (bar.param[0] != litres || bar.param[1] != tank) {
                bar.param[0] = litres;
                bar.param[1] = tank;
                bar.dirty = 1;
            }
            set_value(kBarLitres1 + car, litres);
        }
    }
    // The gears are updated whatever the bar's kind.
    update_car_gear();
    compute_gears();
}

void draw_player_car_panels() {
    // Only the one-player bar shows start numbers.
    if (g_player_count > 1) return;
    ScreenElement numbers{};
    load_sprite_set(numbers, rsc::start_numbers_29, 0);
    for (int32_t car = 0; car < 2; ++car) {
        const CarSlot* c = car_of(car);
        // A start number is used as the frame index, so numbers without a frame in the set are
        // skipped.
        if (c == nullptr || c->start_number < 1 || c->start_number > numbers.frame_count) continue;
        const int32_t x = PBL::kStartNumberX + car * kCar2Shift;
        stamp_sprite(g_background_buffer, numbers, x, PBL::kStartNumberY, c->start_number);
        stamp_sprite(g_work_buffer, numbers, x, PBL::kStartNumberY, c->start_number);
    }
    free_element_frames(numbers, numbers.frame_count);
}

void build_weekend_panel_bar() {
    // Element 0 is included, so every bar element starts as an inert, visible click area with no
    // text.
    for (int32_t i = 0; i <= kPanelBarElements; ++i) {
        ScreenElement& e = gl(i);
        make_click_area(e, kInert);
        e.hidden = 0;
        e.text = nullptr;
        e.frame = 0;
    }
    // Element 0 keeps the session clock for whoever wants it; never shown.
    make_digit_display(gl(0), 0, 0, 80, 20, g_session_clock);
    gl(0).hidden = kHiddenNotDrawn;
    // The counts are set before building, so the hotspot calls below address slots inside them.
    g_global_element_count = kPanelBarElements;
    g_location_hotspot_count = kPanelBarHotspots;
    g_panel_bar_built = 1;
    g_bar_kind = g_player_count > 1 ? 2 : 1;
    // Race code reaches the bar through these hooks; free_weekend_panel_bar swaps them back for
    // no_panel_bar_shown.
    g_race_shown_words.set_element_frame = show_frame;
    g_race_shown_words.set_element_value = show_value;
    // The digit font must be loaded before the displays are drawn.
    load_digit_font();
    if (g_bar_kind == 1) build_one_player_bar();
    else build_several_player_bar();
}

void free_weekend_panel_bar() {
    if (!g_panel_bar_built) return;
    if (g_bar_kind == 1) {
        // The frame counts freed here follow each element's sprite set in its builder: two-frame
        // buttons, the three-frame pit indicator and one-frame sliders and fuel bars.
        for (int32_t i = 1; i <= 5; ++i) free_frames(i, 2);
        free_frames(kBarPitIndicator, 3);
        free_frames(kBarStopLater2, 2);
        free_frames(kBarStopEarlier2, 2);
        for (int32_t i : {kBarLoad1, kBarLoad2, kBarFuelBar1, kBarFuelBar2}) free_frames(i, 1);
        free_frames(kBarPitButton, 2);
    } else {
        // Each of the twelve player buttons has two frames, each of the eight sliders one.
        for (int32_t i = kSeveralFirstButtonZone; i < kSeveralFirstLoadZone; ++i) free_frames(i, 2);
        for (int32_t i = kSeveralFirstLoadZone; i <= kSeveralLastLoadZone; ++i) free_frames(i, 1);
    }
    // After freeing, every bar element is left inert, hidden and at frame 0, so stale elements
    // draw nothing and take no clicks.
    for (int32_t i = 1; i <= kPanelBarElements; ++i) {
        make_click_area(gl(i), kInert);
        gl(i).hidden = kHiddenNoMessages;
        gl(i).frame = 0;
    }
    set_location_hotspots_active(0, 1, kPanelBarHotspots);
    free_digit_glyphs(g_digit_font);
    g_race_shown_words.set_element_frame = no_panel_bar_shown;
    g_race_shown_words.set_element_value = no_panel_bar_shown;
    g_panel_bar_built = 0;
    g_bar_kind = 0;
}

// Turns a several-player slider's x back into a load with the scale used to place it, per slider
// offset, clamped to 0 to kLoadMax; ids outside the load range give 0.
int32_t several_player_load(int32_t id, int32_t x) {
    static const int32_t kOffsets[8] = {774, 4214, 7654, 11094, 14534, 17974, 21414, 24854};
    if (id < kSeveralFirstLoadZone || id > kSeveralLastLoadZone) return 0;
    return std::clamp((x * kLoadMax - kOffsets[id - kSeveralFirstLoadZone]) / kSliderRange, 0, kLoadMax);
}

void on_panel_bar_click(ScreenElement* element, int32_t id) {
    if (!g_panel_bar_built) return;
    if (g_bar_kind == 2) {
        if (id >= kSeveralFirstLoadZone && id <= kSeveralLastLoadZone) {
            // The load is taken from the knob's x at the time of the click.
            if (element != nullptr) g_car_load[id - kSeveralFirstLoadZone] = several_player_load(id, element->x);
            return;
        }
        if (id < kSeveralFirstButtonZone || id >= kSeveralFirstLoadZone) return;
        // Player k owns ids 3k - 2 to 3k. Example: id 5 gives k = 2, and 5 % 3 == 2 selects
        // participants.
        const int32_t k = (id + 2) / 3;
        if (!player_has_team(k)) return;
        const int32_t before = g_turn_position;
        // The turn is switched before asking, so the requested screen opens for the clicked
        // player.
        switch_to_player(k);
        if (id % 3 == 2) {
            ask_for(WeekendState::Participants);
        } else if (id % 3 == 0) {
            if (player_has_usable_car()) {
                ask_for(WeekendState::Setup);
            } else {
                // Without a usable car the switch is undone: the clicked player's state is packed
                // back, the earlier turn position and its team restored, and the date kept.
                const GameDate date = g_date;
                pack_player_state(0, g_turn_position);
                g_turn_position = before;
                g_current_team = g_player_team[player_at_position(before)];
                unpack_player_state(0, g_turn_position);
                g_date = date;
            }
        } else {
            // The race opens the pit wall, every other session the pit box.
            ask_for(g_session_kind == SessionKind::Race ? WeekendState::PitWall : WeekendState::PitBox);
        }
        return;
    }
    switch (id) {
    case kBarStopLater1Zone: move_stop_later(0); break;
    case kBarStopEarlier1Zone: move_stop_earlier(0); break;
    case kBarStopLater2Zone: move_stop_later(1); break;
    case kBarStopEarlier2Zone: move_stop_earlier(1); break;
    case kBarParticipants1Zone:
    case kBarParticipants2Zone: ask_for(WeekendState::Participants); break;
    case kBarSetupZone:
        if (player_has_usable_car()) ask_for(WeekendState::Setup);
        break;
    case kBarLoad1Zone:
    case kBarLoad2Zone: {
        // The two load zones are consecutive, so the subtraction gives car 0 or 1.
        const CarSlot* c = car_of(id - kBarLoad1Zone);
        if (element == nullptr || c == nullptr || c->owner_code < 0 || c->owner_code >= kOwnerCodes) break;
        const int32_t left = PBL::kLoadLeft + (id == kBarLoad1Zone ? 0 : kCar2Shift);
        // The knob's offset from the slider's left edge is the load, the inverse of its placement
        // in build_one_player_bar.
        g_car_load[c->owner_code] = std::clamp(element->x - left, 0, kLoadMax);
        break;
    }
    case kBarPitScreenZone:
        ask_for(g_session_kind == SessionKind::Race ? WeekendState::PitWall : WeekendState::PitBox);
        break;
    default: break;
    }
}

int32_t take_panel_bar_request() {
    // Returns 1 whenever a request is pending and 0 otherwise.
    if (g_weekend_screen_request == WeekendState::None) return 0;
    const WeekendState r = g_weekend_screen_request;
    // Only requests from PitBox to Workshop switch the weekend state here; the state left behind
    // is then stored as the pending request.
    if (r >= WeekendState::PitBox && r <= WeekendState::Workshop) {
        g_weekend_screen_request = g_weekend_state;
        set_weekend_state(r);
    }
    return 1;
}

void cover_panel_bar() {
    // The buffer is zeroed each time, because only the picture's nonzero pixels are loaded into
    // it.
    static uint8_t strip[kScreenWidth * kCoverHeight];
    std::memset(strip, 0, sizeof strip);
    load_picture_nonzero_pixels(strip, sizeof strip, kMainResourceFile, rsc::session_bottom_strip);
    // Copied into both buffers over the bar's rows, so later redraws from the background keep the
    // strip.
    std::memcpy(g_work_buffer + kPanelBarY * kScreenWidth, strip, sizeof strip);
    std::memcpy(g_background_buffer + kPanelBarY * kScreenWidth, strip, sizeof strip);
}

// Clears the pending request and marks the bar as not built.
void reset_panel_bar_words() {
    g_weekend_screen_request = WeekendState::None;
    g_panel_bar_built = 0;
    g_bar_kind = 0;
}
