// The wind tunnel (site sub-screen 6): a car measured with the tunnel's
// wings, suspension and mode while its film runs, the four gauges with the
// stored results A and B, and the way to the car's set-up and exterior view.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "development/car_workshop.h"
#include "development/test_drive.h"
#include "development/wind_tunnel.h"
#include "development/wind_tunnel_bill.h"
#include "development/wind_tunnel_layout.h"
#include "development/wind_tunnel_screen.h"
#include "development/workshop_screens.h"
#include "development/chief_mechanic.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/flc_player.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/calendar_events.h"
#include "world/car_usable.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "screens/screen_runners.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

namespace WTL = wind_tunnel_layout;

// Element slots 1..50 are made inert click areas at build and marked dirty on each repaint.
// Hotspots 1..22 are switched off at build, and 22 is the highest zone id (kTunnelShowBZone).
constexpr int32_t kTunnelElements = 50;
constexpr int32_t kTunnelHotspots = 22;
// The tunnel sample is loaded into slot 20 at build, started with a test at 22,050, and stopped
// when the test is booked or the room closes.
constexpr int32_t kSoundSlot = 20, kSoundRate = 22'050;
constexpr int32_t kFilmPace = 6;   // ticks a film frame
// Palette indices of the tunnel palette. Marker A shares its index with gold and marker B with
// red.
constexpr uint8_t kTunnelWhite = 31, kTunnelGold = 62, kTunnelRed = 77, kDark = 2, kMarkerA = 62, kMarkerB = 77, kTunnelGreen = 92;
constexpr const char* kFilmPath = "FLC\\WINDKANA.flc";

// Ids serve as both element and hotspot numbers. Ids 4 and 5 are the second and third mode buttons
// (kTunnelModeZone + 1, + 2), and 15 and 16 are the second and third car buttons. Up and down
// alternate for rear, front and suspension (8..13), which is what build_tunnel's loop over RearUp
// + 2k and RearDown + 2k relies on.
enum TunnelZone : int32_t {
    kTunnelToCarZone = 1,
    kTunnelFromCarZone = 2,
    kTunnelModeZone = 3,
    kTunnelExteriorZone = 6,
    kTunnelRunZone = 7,
    kTunnelRearUpZone = 8,
    kTunnelRearDownZone = 9,
    kTunnelFrontUpZone = 10,
    kTunnelFrontDownZone = 11,
    kTunnelSuspensionUpZone = 12,
    kTunnelSuspensionDownZone = 13,
    kTunnelCarZone = 14,
    kTunnelSetupZone = 17,
    kTunnelNotebookZone = 18,
    kTunnelStoreAZone = 19,
    kTunnelStoreBZone = 20,
    kTunnelShowAZone = 21,
    kTunnelShowBZone = 22,
};
// The wing pictures are 23 and 24. The lamps are 25..27 for the rear and 28..30 for the front. The
// suspension picture is 31 and the film's element is 43.
enum TunnelElement : int32_t { kTunnelWing = 23, kTunnelLamp = 25, kTunnelSuspension = 31, kTunnelFilm = 43 };

int32_t g_film_ticks = -1;   // ticks of the test's film while it plays, -1 none
// The room's run while it runs: the test's film holds the calendar and the
// global checks (a turn's end among them) until it has played and the test
// is booked; the turn timer runs on meanwhile.
ScreenRun* g_tunnel_run = nullptr;
// A car screen request (exterior view or set-up) set by a click and taken after input by
// step_wind_tunnel; 0 means none.
int32_t g_tunnel_request = 0;
// Set when a test starts and cleared by each build. Until it is set, the bars and numbers read 0,
// no needle is drawn and the store buttons show frame 3 and store nothing.
int32_t g_tunnel_tested = 0;
// 1 when the film opened at build. With 0, a test is measured and booked at once, without a film.
int32_t g_film_ready = 0;
// The last test's measurement, which the gauges show and the store buttons copy.
TunnelMeasure g_last{};
// The room's picture as loaded. A repaint copies it back only when it has full screen size, so
// after close_tunnel empties it the copy is skipped.
std::vector<uint8_t> g_tunnel_clean;

// Clamped so that car setups and the three car buttons are only ever indexed by car 1..3; a stored
// car of 0 reads as car 1.
int32_t tunnel_car() { return std::clamp(g_tunnel.car, 1, 3); }

// Clips to the screen: a rectangle partly off screen paints only its visible part, and a zero or
// negative width or height paints nothing.
void fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    for (int32_t yy = std::max(0, y); yy < std::min(kScreenHeight, y + h); ++yy)
        for (int32_t xx = std::max(0, x); xx < std::min(kScreenWidth, x + w); ++xx) g_work_buffer[yy * kScreenWidth + xx] = colour;
}
void tunnel_text(uint8_t colour, int32_t x, int32_t y, const char* s) { draw_text_coloured(colour, x, y, 0, s, kStyleLeft, 0, 0); }

// The wing lamps' frames by the angle's band.
void wing_lamps(int32_t angle, int32_t out[3]) {
    static const int32_t kLamps[6][3] = {{9, 6, 3}, {8, 5, 2}, {7, 4, 2}, {7, 4, 2}, {10, 5, 2}, {10, 6, 3}};
    // Angles up to 15 fall in band 0; above that the band is (angle - 1) / 15, capped at 5. For
    // example 16 gives 15/15 = 1, 40 gives 39/15 = 2, and 90 and above give 5.
    const int32_t band = std::clamp(angle <= 15 ? 0 : (angle - 1) / 15, 0, 5);
    std::copy(kLamps[band], kLamps[band] + 3, out);
}

// A bar of value 0..100,000 with the stored results' markers, A over the
// top rows, B over the bottom rows.
void paint_bar(int32_t i, int32_t value, int32_t a, int32_t b) {
    const int32_t x = WTL::kBarX[i], y = WTL::kBarY, w = WTL::kBarWidth, h = WTL::kBarHeight;
    fill(x, y, w, h, kDark);
    // The green part is proportional to the value clamped to 0..100,000. For example, a width of
    // 100 and a value of 25,000 give 25 pixels.
    fill(x, y, static_cast<int32_t>(std::lround(w * std::clamp(value, 0, 100'000) / 100'000.0)), h, kTunnelGreen);
    // A negative marker (marker() returns -1) draws nothing. A shown marker paints a 4-row strip
    // with the same proportion, capped at full width.
    if (a >= 0) fill(x, y, static_cast<int32_t>(std::lround(w * std::min(a, 100'000) / 100'000.0)), 4, kMarkerA);
    if (b >= 0) fill(x, y + h - 4, static_cast<int32_t>(std::lround(w * std::min(b, 100'000) / 100'000.0)), 4, kMarkerB);
}

// A g-force scale 0..100 across: the value's needle and the markers.
void paint_scale(int32_t i, int32_t value, int32_t a, int32_t b) {
    // The scale is inset 6 pixels on each side. at() maps 0..100 onto it; for example, a width of
    // 88 and a value of 50 give x + 44. Each mark is 3 pixels wide, centred by the -1.
    const int32_t x = WTL::kScaleX[i] + 6, y = WTL::kScaleY + 40, w = WTL::kScaleWidth - 12;
    auto at = [&](int32_t v) { return x + w * std::clamp(v, 0, 100) / 100; };
    // A's mark sits above the scale's middle and B's below; the needle spans 60 rows and crosses
    // both.
    if (a >= 0) fill(at(a) - 1, y - 22, 3, 14, kMarkerA);
    if (b >= 0) fill(at(b) - 1, y + 8, 3, 14, kMarkerB);
    // Nothing is cleared here, so tunnel_repaint must restore the clean picture before this is
    // drawn, or old needles would stay.
    if (g_tunnel_tested) fill(at(value) - 1, y - 30, 3, 60, kTunnelWhite);
    char n[16];
    std::snprintf(n, sizeof n, "%d", g_tunnel_tested ? value : 0);
    tunnel_text(kTunnelGold, WTL::kScaleX[i] + 6, WTL::kScaleY + 74, n);
}

// field: 0 air resistance, 1 stabilising, 2 rear, 3 front, the same order paint_figures uses.
// Returns -1 (no marker) for a slot that is not stored or is hidden.
int32_t marker(int32_t which, int32_t field) {
    const TunnelResult& r = g_tunnel_results[which];
    if (!r.stored || !r.shown) return -1;
    const int32_t v[4] = {r.air_resistance, r.stabilising, r.rear, r.front};
    return v[field];
}

void paint_figures() {
    // The bars are given 0 until a test has run. The scales get the raw values because paint_scale
    // hides them itself.
    paint_bar(0, g_tunnel_tested ? g_last.air_resistance : 0, marker(0, 0), marker(1, 0));
    paint_bar(1, g_tunnel_tested ? g_last.stabilising : 0, marker(0, 1), marker(1, 1));
    paint_scale(0, g_last.rear, marker(0, 2), marker(1, 2));
    paint_scale(1, g_last.front, marker(0, 3), marker(1, 3));
    char n[24];
    for (int32_t w = 0; w < 2; ++w) {
        std::snprintf(n, sizeof n, "%d", w == 0 ? g_tunnel.rear_wing : g_tunnel.front_wing);
        tunnel_text(kTunnelWhite, WTL::kWingNumberX[w], WTL::kWingNumberY, n);
    }
    std::snprintf(n, sizeof n, "%d", g_tunnel.suspension);
    tunnel_text(kTunnelWhite, WTL::kSuspensionMarkerX + WTL::kSuspensionMarkerWidth + 2, WTL::kSuspensionMarkerY, n);
    fill(WTL::kSuspensionMarkerX, WTL::kSuspensionMarkerY + 3, WTL::kSuspensionMarkerWidth, 3, kDark);
    // Suspension 1 puts the marker at the left end and 17 at width - 3. For example, a width of 67
    // and suspension 9 give 64 * 8 / 16 = 32.
    fill(WTL::kSuspensionMarkerX + (WTL::kSuspensionMarkerWidth - 3) * (g_tunnel.suspension - 1) / 16, WTL::kSuspensionMarkerY,
         3, 9, kTunnelGold);
    // The wing angles of each stored result, shown whether or not its markers are shown.
    for (int32_t r = 0; r < 2; ++r) {
        if (!g_tunnel_results[r].stored) continue;
        std::snprintf(n, sizeof n, "Rear %d", g_tunnel_results[r].rear_wing);
        tunnel_text(kTunnelWhite, WTL::kResultTextX[r][0], WTL::kResultTextY, n);
        std::snprintf(n, sizeof n, "Front %d", g_tunnel_results[r].front_wing);
        tunnel_text(kTunnelWhite, WTL::kResultTextX[r][1], WTL::kResultTextY, n);
    }
    std::snprintf(n, sizeof n, "Car %d", tunnel_car());
    tunnel_text(kTunnelGold, 366, 262, n);
}

// Frame 2 marks the selected mode, car or shown result, and frame 1 an unselected one. The store
// buttons show frame 3 until a test has run.
void set_frames() {
    // Both wing pictures take their frame from map_wing_angle_for_display; for example, a rear
    // wing of 30 shows frame 61.
    set_element_frame(screen_el(kTunnelWing), map_wing_angle_for_display(g_tunnel.rear_wing));
    set_element_frame(screen_el(kTunnelWing + 1), map_wing_angle_for_display(g_tunnel.front_wing));
    int32_t lamps[3];
    wing_lamps(g_tunnel.rear_wing, lamps);
    for (int32_t k = 0; k < 3; ++k) set_element_frame(screen_el(kTunnelLamp + k), lamps[k]);
    wing_lamps(g_tunnel.front_wing, lamps);
    for (int32_t k = 0; k < 3; ++k) set_element_frame(screen_el(kTunnelLamp + 3 + k), lamps[k]);
    set_element_frame(screen_el(kTunnelSuspension), std::clamp(g_tunnel.suspension, 1, 17));
    for (int32_t m = 0; m < 3; ++m) set_element_frame(screen_el(kTunnelModeZone + m), g_tunnel.mode == m + 1 ? 2 : 1);
    for (int32_t c = 0; c < 3; ++c) set_element_frame(screen_el(kTunnelCarZone + c), tunnel_car() == c + 1 ? 2 : 1);
    for (int32_t r = 0; r < 2; ++r) {
        set_element_frame(screen_el(kTunnelStoreAZone + r), g_tunnel_tested ? 1 : 3);
        set_element_frame(screen_el(kTunnelShowAZone + r), g_tunnel_results[r].stored && g_tunnel_results[r].shown ? 2 : 1);
    }
}

// Rebuilds the whole room from state: the clean picture, the elements' frames, the figures painted
// into the work buffer, then the film's first frame. Every state change in the click handler and
// the test's end goes through here.
void tunnel_repaint() {
    if (g_tunnel_clean.size() == kScreenBytes) std::memcpy(g_work_buffer, g_tunnel_clean.data(), kScreenBytes);
    set_frames();
    paint_figures();
    // The car stands in the tunnel: the film's first frame.
    if (g_film_ready) {
        rewind_flic();
        decode_next_flic_frame();
    }
    // Saved after the figures are painted, so the elements are redrawn over the picture together
    // with its figures.
    save_screen_background();
    for (int32_t i = 1; i <= kTunnelElements; ++i) g_screen_elements[i].dirty = 1;
    // The navigation bar is drawn over the clean picture as well.
    mark_location_elements_dirty(g_global_element_count);
    redraw_all_dirty_elements(kTunnelElements);
    present_screen();
    redraw_mouse_cursor();
}

// Without a wing only the car's own downforce can be measured.
void apply_tunnel_wing_rules() {
    // Both wings must be mounted to count.
    const int32_t car = tunnel_car();
    const bool wings = find_mounted_part(car, kPartRearWing) != 0 && find_mounted_part(car, kPartFrontWing) != 0;
    // Without a full tunnel body and both wings, the mode is forced to 2. Only the second mode
    // button stays active, and the wing buttons 8..11 are switched off; the suspension buttons are
    // left alone. Otherwise all of these are switched back on, and the mode is kept as it was.
    if (!has_full_tunnel_body(car) && !wings) g_tunnel.mode = 2;
    const int32_t on = has_full_tunnel_body(car) || wings ? 1 : 0;
    set_hotspots_active(on, kTunnelModeZone, kTunnelModeZone);
    set_hotspots_active(on, kTunnelModeZone + 2, kTunnelModeZone + 2);
    set_hotspots_active(on, kTunnelRearUpZone, kTunnelFrontDownZone);
}

// 1 to stay in the room.
int32_t warn_tunnel_car_incomplete() {
    // A car with a full tunnel body stays without a question. Otherwise the box's nonzero answer
    // keeps the room, and zero sends the callers back to the hub.
    if (has_full_tunnel_body(tunnel_car())) return 1;
    char line[32];
    std::snprintf(line, sizeof line, "Car %01d is not", tunnel_car());
    return show_message_box("Warning:", line, "fully assembled.") != 0 ? 1 : 0;
}

void hold_checks_for_film(bool hold) {
    // Only the run currently in progress is held; with no run this does nothing.
    if (g_tunnel_run == nullptr) return;
    g_tunnel_run->holds_calendar = hold ? 1 : 0;
    g_tunnel_run->holds_global_checks = hold ? 1 : 0;
}

// The test's film plays frame by frame in the room's frames; the result
// comes when it has run out.
void finish_tunnel_test() {
    // The ticks go to -1 first, so the film stepping and the input hold stop, and the checks are
    // released. Experience and the charge are booked and the car is measured with the tunnel's
    // current settings; then the repaint shows the result.
    g_film_ticks = -1;
    hold_checks_for_film(false);
    stop_sample(kSoundSlot);
    const int32_t car = tunnel_car();
    award_tunnel_experience(0, car);
    pay_wind_tunnel_test();
    g_last = measure_car_in_wind_tunnel(g_tunnel, car);
    plat::trace("wind-tunnel", "test car %d mode %d wings %d %d air %d stab %d rear %d front %d", car, g_tunnel.mode,
                g_last.rear_wing, g_last.front_wing, g_last.air_resistance, g_last.stabilising, g_last.rear,
                g_last.front);
    tunnel_repaint();
}

void start_tunnel_test() {
    const int32_t car = tunnel_car();
    // Assembly by the leader is offered only before the first test of a visit and only when
    // assembly is delegated; a nonzero answer lets the leader assemble.
    if (!g_tunnel_tested && g_leader_settings.assembly_delegated &&
        show_message_box("Should the cars be", "modified for the test session ?", "") != 0)
        assemble_cars_by_leader(0);
    // Checked after any assembly. An unassembled car gets no test and no charge, and the repaint
    // clears the message box's drawing.
    if (!is_car_fully_assembled(car)) {
        show_message_box("The car you have chosen is", "not fully assembled.", "");
        tunnel_repaint();
        return;
    }
    play_sample(kSoundSlot, kSoundSlot, kSoundRate, 1, 127);
    g_tunnel_tested = 1;
    // The ticks start at 0. Without a film the test is booked within this call; with one, the
    // checks stay held until step_tunnel_film finds the film's end.
    g_film_ticks = 0;
    if (!g_film_ready) finish_tunnel_test();
    else hold_checks_for_film(true);
}

// While the film plays the room takes no click and keeps its right button
// (until it is let go).
void hold_tunnel_input() {
    // With no film running, the kept right button is released once the right button is no longer
    // held.
    if (g_film_ticks < 0) {
        if (!g_right_held) g_right_button_kept = 0;
        return;
    }
    // While the film runs, each frame's request and location hit are cleared and the right button
    // is kept.
    g_screen_request = 0;
    g_location_hit = 0;
    g_right_button_kept = 1;
}

void step_tunnel_film() {
    if (g_film_ticks < 0) return;
    // With a pace of 6, frames are decoded on ticks 6, 12, 18 and so on. A decode that returns 0
    // ends the film and books the test.
    if (++g_film_ticks % kFilmPace != 0) return;
    if (decode_next_flic_frame() == 0) {
        finish_tunnel_test();
        return;
    }
    mark_element_dirty(screen_el(kTunnelFilm));
}

void store_result(int32_t which) {
    // Stores nothing before a test. Slot 0 is A and 1 is B. The shown flag is left as it is, so a
    // shown slot's markers move to the new values.
    if (!g_tunnel_tested) return;
    TunnelResult& r = g_tunnel_results[which];
    r.stored = 1;
    r.rear_wing = g_last.rear_wing;
    r.front_wing = g_last.front_wing;
    r.air_resistance = g_last.air_resistance;
    r.stabilising = g_last.stabilising;
    r.front = g_last.front;
    r.rear = g_last.rear;
}

// Element id and zone id are the same, and the hot zone is kZones[id]. kind 0 makes a push button,
// 1 a repeat button, 2 a toggle, and anything else a press button.
void tunnel_place_button(int32_t id, uint32_t sprites, int32_t kind) {
    ScreenElement& e = screen_el(id);
    load_sprite_set(e, sprites, 0);
    const WTL::Rect& z = WTL::kZones[id];
    place_element(e, z.x1, z.y1, 1, 1);
    if (kind == 0) make_push_button(e, id);
    else if (kind == 1) make_repeat_button(e, id, 30, 4);
    else if (kind == 2) make_toggle_button(e, id);
    else make_press_button(e, id);
    e.hidden = 0;
    set_hotspot_rect(id, "wind tunnel", z.x1, z.y1, z.x2, z.y2, 1);
}

void place_picture(int32_t element, uint32_t sprites, int32_t x, int32_t y) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    make_picture_element(e);
    place_element(e, x, y, 1, 0);
    e.hidden = 0;
}

// All hotspots are switched off first; each placed button switches its own zone back on. Elements
// 1..50 become inert click areas (255) before the buttons and pictures overwrite their slots.
void build_tunnel(uint32_t picture) {
    g_timer_paused = 1;
    g_game_link.status_panel_shown = 0;
    g_screen_action = 0;
    g_tunnel_tested = 0;
    set_hotspots_active(0, 1, kTunnelHotspots);
    for (int32_t i = 1; i <= kTunnelElements; ++i) make_click_area(screen_el(i), 255);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_sample(kSoundSlot, "QX_E.RSC", rsc::wind_tunnel_sound);
    // The clean copy is loaded once here and used by every repaint.
    g_tunnel_clean.assign(kScreenBytes, 0);
    load_picture(g_tunnel_clean.data(), kMainResourceFile, picture);
    std::memcpy(g_work_buffer, g_tunnel_clean.data(), kScreenBytes);
    tunnel_place_button(kTunnelToCarZone, rsc::wt_copy_to_car, 0);
    tunnel_place_button(kTunnelFromCarZone, rsc::wt_take_from_car, 0);
    const uint32_t modes[3] = {rsc::wt_mode1, rsc::wt_mode2, rsc::wt_mode3};
    for (int32_t m = 0; m < 3; ++m) tunnel_place_button(kTunnelModeZone + m, modes[m], 2);
    tunnel_place_button(kTunnelExteriorZone, rsc::wt_exterior_btn, 0);
    tunnel_place_button(kTunnelRunZone, rsc::wt_run_btn, 0);
    for (int32_t k = 0; k < 3; ++k) {
        tunnel_place_button(kTunnelRearUpZone + 2 * k, rsc::wt_plus, 1);
        tunnel_place_button(kTunnelRearDownZone + 2 * k, rsc::wt_minus, 1);
    }
    const uint32_t cars[3] = {rsc::wt_car1, rsc::wt_car2, rsc::wt_car3};
    for (int32_t c = 0; c < 3; ++c) tunnel_place_button(kTunnelCarZone + c, cars[c], 2);
    tunnel_place_button(kTunnelSetupZone, rsc::wt_setup_btn, 0);
    tunnel_place_button(kTunnelNotebookZone, rsc::wt_notebook_btn, 0);
    tunnel_place_button(kTunnelStoreAZone, rsc::wt_store_a, 3);
    tunnel_place_button(kTunnelStoreBZone, rsc::wt_store_b, 3);
    for (int32_t r = 0; r < 2; ++r) {
        tunnel_place_button(kTunnelShowAZone + r, rsc::wt_show_ab, 2);
        // The show toggles are moved to their own positions after placement, while their hot zones
        // stay on the kZones rectangles.
        place_element(screen_el(kTunnelShowAZone + r), WTL::kShowToggleX[r], WTL::kShowToggleY, 1, 1);
    }
    for (int32_t w = 0; w < 2; ++w)
        place_picture(kTunnelWing + w, rsc::wt_wing_angle_pics, WTL::kWingPictureX[w], WTL::kWingPictureY);
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t k = 0; k < 3; ++k)
            place_picture(kTunnelLamp + 3 * side + k, rsc::wt_lamps, WTL::kLampX[side][k], WTL::kLampY);
    place_picture(kTunnelSuspension, rsc::wt_suspension_pic, WTL::kSuspensionPictureX, WTL::kSuspensionPictureY);
    ScreenElement& film = screen_el(kTunnelFilm);
    make_present_only_element(film, WTL::kFilmX, WTL::kFilmY, WTL::kFilmWidth, WTL::kFilmHeight);
    film.x = WTL::kFilmX;
    film.y = WTL::kFilmY;
    // The film is opened only while no test run is in progress; if the open fails, tests are
    // measured without a film.
    g_film_ready = !is_test_run_in_progress() && open_flic(kFilmPath, &film) ? 1 : 0;
    apply_tunnel_wing_rules();
    tunnel_repaint();
}

void close_tunnel() {
    // The film is closed only if it was opened. The sample, the fonts and all element frames are
    // freed, and the clean picture is dropped.
    if (g_film_ready) close_flic();
    g_film_ready = 0;
    stop_sample(kSoundSlot);
    unload_sample(kSoundSlot);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
    g_tunnel_clean.clear();
}

// The palette goes black before the new one is loaded. The film ticks and hold are reset before
// build_tunnel, because a rebuild reopens the film from its start.
void show_tunnel(uint32_t picture) {
    reset_mouse_state();
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::wind_tunnel_pal);
    g_film_ticks = -1;
    hold_checks_for_film(false);
    build_tunnel(picture);
    press_site_nav_button(kWindTunnelScreen);
    reveal_site_room(kTunnelElements);
}

// The picture given to run_wind_tunnel_screen, kept for the room's build and each rebuild.
uint32_t g_tunnel_picture = 0;

void enter_wind_tunnel() {
    g_tunnel_request = 0;
    // The room is built and shown before the test-run message or the car warning, so both boxes
    // appear over the room.
    show_tunnel(g_tunnel_picture);
    if (is_test_run_in_progress()) {
        show_message_box("At the moment your cars are", "on a test run.", "");
        leave_site_room_to_hub();
    } else if (!warn_tunnel_car_incomplete()) {
        leave_site_room_to_hub();
    }
}

void rebuild_wind_tunnel() { show_tunnel(g_tunnel_picture); }

// The film, or a car screen the room asked for: the car screens one after
// another over the taken-down room.
void step_wind_tunnel() {
    step_tunnel_film();
    if (g_tunnel_request == 0) return;
    // The request is copied and cleared before the chain runs, so it is taken only once. The room
    // is faded out and fully closed before the car screens run, and g_from_wind_tunnel is set only
    // while they do.
    const int32_t request = g_tunnel_request;
    g_tunnel_request = 0;
    fade_out_palette(kScreenFadeStep);
    close_tunnel();
    g_from_wind_tunnel = 1;
    run_workshop_chain(request);
    g_from_wind_tunnel = 0;
}

void close_wind_tunnel() {
    fade_out_palette(kScreenFadeStep);
    close_tunnel();
}

} // namespace

// 0 and 1 both give frame 90, 45 gives 46, and 90 gives 1; angles above 90 are clamped to frame 1.
int32_t map_wing_angle_for_display(int32_t angle) { return angle == 0 ? 90 : 91 - std::clamp(angle, 1, 90); }

void on_wind_tunnel_click(ScreenElement* /*element*/, int32_t id) {
    // With no current player (id below 1) s is null, and the copy buttons do nothing.
    CarSetup* s = current_player_id() >= 1 ? &g_car_setups[current_player_id()][tunnel_car()] : nullptr;
    switch (id) {
    case kTunnelToCarZone:
        if (s) {
            s->rear_wing = g_tunnel.rear_wing;
            s->front_wing = g_tunnel.front_wing;
            s->suspension = g_tunnel.suspension;
        }
        break;
    case kTunnelFromCarZone:
        if (s) {
            g_tunnel.rear_wing = s->rear_wing;
            g_tunnel.front_wing = s->front_wing;
            g_tunnel.suspension = s->suspension;
        }
        break;
    case kTunnelModeZone:
    case kTunnelModeZone + 1:
    case kTunnelModeZone + 2:
        // Mode buttons 3, 4 and 5 select modes 1, 2 and 3; the wing rules may then force mode 2
        // back.
        g_tunnel.mode = id - kTunnelModeZone + 1;
        apply_tunnel_wing_rules();
        break;
    case kTunnelExteriorZone:
        // No repaint: the request is taken after input, and the room is closed for the car
        // screens.
        g_setup_car = tunnel_car();
        g_tunnel_request = kRequestExteriorView;
        return;
    case kTunnelRunZone: start_tunnel_test(); return;
    // Wings stay within 0..kTunnelMaxWing and suspension within 1..kTunnelMaxSuspension.
    case kTunnelRearUpZone: g_tunnel.rear_wing = std::min(g_tunnel.rear_wing + 1, kTunnelMaxWing); break;
    case kTunnelRearDownZone: g_tunnel.rear_wing = std::max(g_tunnel.rear_wing - 1, 0); break;
    case kTunnelFrontUpZone: g_tunnel.front_wing = std::min(g_tunnel.front_wing + 1, kTunnelMaxWing); break;
    case kTunnelFrontDownZone: g_tunnel.front_wing = std::max(g_tunnel.front_wing - 1, 0); break;
    case kTunnelSuspensionUpZone: g_tunnel.suspension = std::min(g_tunnel.suspension + 1, kTunnelMaxSuspension); break;
    case kTunnelSuspensionDownZone: g_tunnel.suspension = std::max(g_tunnel.suspension - 1, 1); break;
    case kTunnelCarZone:
    case kTunnelCarZone + 1:
    case kTunnelCarZone + 2:
        // If the warning about the new car is declined, the room is left without a repaint.
        // Otherwise the wing rules are applied for the new car.
        g_tunnel.car = id - kTunnelCarZone + 1;
        if (!warn_tunnel_car_incomplete()) {
            leave_site_room_to_hub();
            return;
        }
        apply_tunnel_wing_rules();
        break;
    case kTunnelSetupZone:
        g_setup_car = tunnel_car();
        g_tunnel_request = kSetupRequest;
        return;
    case kTunnelNotebookZone:
        g_goto_screen = kSiteNotebookScreen;
        leave_site_room_to_hub();
        return;
    case kTunnelStoreAZone:
    case kTunnelStoreBZone: store_result(id - kTunnelStoreAZone); break;
    case kTunnelShowAZone:
    case kTunnelShowBZone: {
        TunnelResult& r = g_tunnel_results[id - kTunnelShowAZone];
        // Only a stored slot can be shown; an unstored slot is forced to hidden.
        r.shown = r.stored ? 1 - r.shown : 0;
        break;
    }
    // Unknown ids return without a repaint.
    default: return;
    }
    tunnel_repaint();
}

// The run is local, so g_tunnel_run points at it only during run_screen. The outer pointer is
// restored afterwards. The code argument is ignored and 0 is always returned.
int32_t run_wind_tunnel_screen(uint32_t picture, int32_t /*code*/) {
    g_tunnel_picture = picture;
    ScreenRun run = make_site_room_run("wind_tunnel", kWindTunnelScreen, kTunnelElements, kTunnelHotspots);
    run.build = enter_wind_tunnel;
    run.rebuild = rebuild_wind_tunnel;
    run.before_input = hold_tunnel_input;
    run.after_input = step_wind_tunnel;
    run.close = close_wind_tunnel;
    ScreenRun* const outer = g_tunnel_run;
    g_tunnel_run = &run;
    run_screen(run);
    g_tunnel_run = outer;
    return 0;
}

void install_wind_tunnel_screen() {
    install_screen_runner(HubScreen::wind_tunnel, run_wind_tunnel_screen);
    install_screen_click(HubScreen::wind_tunnel, on_wind_tunnel_click);
}

// Every value goes back to zero except the film ticks, whose idle value is -1.
void reset_wind_tunnel_screen_words() {
    reset_to_zero(g_tunnel_clean);
    reset_to_zero(g_film_ready);
    reset_to_zero(g_last);
    g_film_ticks = -1;
    reset_to_zero(g_tunnel_picture);
    reset_to_zero(g_tunnel_request);
    reset_to_zero(g_tunnel_tested);
    reset_to_zero(g_tunnel_run);
}
