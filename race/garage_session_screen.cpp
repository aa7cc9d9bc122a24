#include "race/garage_session_screen.h"
#include "race/garage_session_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/global_sprites.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_runner.h"
#include "engine/settings.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/car_results.h"
#include "race/pit_lane.h"
#include "race/race_output.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/screen_paint.h"
#include "race/screen_texts.h"
#include "race/screen_words.h"
#include "race/session_car_sprites.h"
#include "race/session_clock.h"
#include "race/session_init.h"
#include "race/session_renderers.h"
#include "race/session_step.h"
#include "race/sim_words.h"
#include "race/speed_slider.h"
#include "race/standings.h"
#include "race/timing_text.h"
#include "race/weather.h"
#include "race/weather_change.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/car_usable.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/player_tables.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

int32_t g_garage_session_live = 0;

namespace {

constexpr int32_t kGarageSessionStyleDLeft = 11;
constexpr int32_t kGarageSessionLight = 31;
constexpr int32_t kSlowest = 159, kFastest = 413;
constexpr int32_t kTimingLines = 10;
// Elements: title, date, time of day, session time, four weather read-outs,
// sky and wind, the speed slider's knob, the timing lines.
enum GarageSessionElement : int32_t {
    kGarageTitle = 1,
    kGarageDate = 2,
    kGarageTimeOfDay = 3,
    kGarageElapsed = 4,
    kGarageReadOut = 5,
    kGarageSky = 9,
    kGarageSpeedKnob = 10,
    kGarageTiming = 11,
    kGarageMap = 31,   // the track map's dots, after the timing lines and their times
};
// The speed slider answers the session screen's id for it.
constexpr int32_t kGarageSpeedZone = 3;

using Area = garage_layout::Rect;
using garage_layout::kCars;
using garage_layout::kExitDoor;
using garage_layout::kInfoButtons;
constexpr WeekendState kInfoStates[4] = {WeekendState::RaceInfo, WeekendState::Schedule, WeekendState::GarageView,
                                         WeekendState::TimingMonitor};

constexpr int32_t kTimingTimes = kGarageTiming + kTimingLines;
static_assert(kTimingTimes + kTimingLines == kGarageMap && kGarageMap == kGarageElements);
char g_garage_session_texts[kGarageMap][48];
int32_t g_garage_leave = 0;
// 0 while the screen shows the garage on race day (or during a session the
// race session screen runs): no session runs on it.
int32_t g_runs_session = 0;
int32_t g_panel_counter = 0;
// The map pixels of the cars the map showed last (leader, car 1, car 2).
int32_t g_garage_map_pixels[3] = {-1, -1, -1};
// The weekend's player count, which the screen lowers to 1 while it shows.
int32_t g_players_outside = 1;
// The garage as its picture shows it without the cars, the cars' pictures,
// and the cars drawn in their boxes (bit k for car k; -1 before the first).
std::vector<uint8_t> g_garage_without_cars;
ScreenElement g_garage_car_pictures{};
int32_t g_cars_in_boxes = -1;
// What each timing row was last written from (car -1: a blank row): a row
// whose car, driver and best lap are the same keeps its texts as they are,
// without formatting them again every twentieth frame.
struct TimingRowSource {
    int32_t car, driver, best_lap;
};
TimingRowSource g_timing_row_sources[kTimingLines];

void forget_timing_row_sources() {
    for (TimingRowSource& source : g_timing_row_sources) source = {-2, 0, 0};
}

// A car is out on the track while the session runs and its actor is in the
// scene: the step shows it as it drives out of its box and hides it when it
// comes back.
bool car_out_on_track(int32_t car) {
    if (!g_session_started) return false;
    const int32_t player = current_player_id();
    if (player < 1 || player > kMaxPlayers) return false;
    const int32_t e = g_car_setups[player][car].race_entry;
    return e >= 0 && e < g_car_slot_count && e < kCarViewStates && g_car_view_states[e].visible != 0;
}

int32_t find_cars_in_boxes() {
    int32_t boxes = 0;
    for (int32_t car = 1; car <= 3; ++car)
        if (is_car_usable(car) && !car_out_on_track(car)) boxes |= 1 << car;
    return boxes;
}

void note_cars_in_boxes(int32_t boxes) {
    g_cars_in_boxes = boxes;
    plat::trace("garage", "cars in their boxes:%s%s%s%s", boxes & 2 ? " 1" : "", boxes & 4 ? " 2" : "",
                boxes & 8 ? " 3" : "", boxes == 0 ? " none" : "");
}

// The spare car behind first, then the race cars before it.
void stamp_cars_in_boxes(int32_t boxes) {
    for (const int32_t car : {3, 1, 2}) {
        if (!(boxes & (1 << car))) continue;
        const garage_layout::Rect& r = garage_layout::kCarPictures[car - 1];
        const int32_t frame = car == 3 ? 2 : 1;
        stamp_sprite(g_background_buffer, g_garage_car_pictures, r.x, r.y, frame);
        stamp_sprite(g_work_buffer, g_garage_car_pictures, r.x, r.y, frame);
    }
}

// Each box shows its car while the car stands in it (a click on it opens
// the car's set-up); an empty box shows the floor. Drawn again whenever a
// car drives out, comes back or can no longer be used.
void show_cars_in_boxes() {
    const int32_t boxes = find_cars_in_boxes();
    if (boxes == g_cars_in_boxes && !g_car_stopped_notice) return;
    g_car_stopped_notice = 0;
    for (const garage_layout::Rect& r : garage_layout::kCarPictures) paint_restore(g_garage_without_cars, r.x, r.y, r.w, r.h);
    stamp_cars_in_boxes(boxes);
    for (const garage_layout::Rect& r : garage_layout::kCarPictures) present_screen_area(r.x, r.y, r.w, r.h);
    note_cars_in_boxes(boxes);
}

// The weather board's curves up to the time of day, painted over the board
// as the picture has it (only while the screen is built).
void paint_garage_weather_curves() {
    if (g_garage_without_cars.empty()) return;
    WeatherCurveBox boxes[4];
    for (int32_t g = 0; g < 4; ++g) {
        const garage_layout::Rect& r = garage_layout::kWeatherCurves[g];
        paint_restore(g_garage_without_cars, r.x, r.y, r.w, r.h);
        boxes[g] = {r.x, r.y, r.w, r.h};
    }
    draw_weather_curves(boxes, true);
    for (const garage_layout::Rect& r : garage_layout::kWeatherCurves) present_screen_area(r.x, r.y, r.w, r.h);
}

// The clocks and the timing board are set every twentieth frame, mostly to
// what they show already: a text set again unchanged is not drawn again.
void garage_session_set_text(int32_t i, const char* s) {
    ScreenElement& e = screen_el(i);
    char* shown = g_garage_session_texts[i];
    if (e.text == shown && std::strncmp(shown, s, sizeof g_garage_session_texts[i]) == 0) return;
    set_buffered_text(e, g_garage_session_texts[i], s);
}

const char* session_title() {
    static const char* const kTitles[7] = {" ", "Training", "Training", "Training", "Qualifying", "Training", "Race"};
    if (!g_session_started || !g_runs_session) return " ";
    if (g_weekend_session == 1 && g_test_session_flag) return "Test run";
    return kTitles[std::clamp(g_weekend_session, 0, 6)];
}

void garage_session_set_clock_texts() {
    char line[24];
    if (g_session_started && g_runs_session) format_session_clock(g_date.time_of_day, line, sizeof line);
    else std::snprintf(line, sizeof line, " ");
    garage_session_set_text(kGarageTimeOfDay, line);
    if (g_session_started && g_runs_session) format_session_clock(g_session_elapsed, line, sizeof line);
    garage_session_set_text(kGarageElapsed, line);
}

// While a session runs on the screen the list is its running order; the
// idle garage shows the weekend's standings so far (none before the first
// session), as the overview does.
void set_timing_texts() {
    char line[48], time[kTimeTextSize];
    int32_t shown = 0;
    const bool running = g_runs_session && g_garage_session_live;
    const int32_t rows = running ? g_car_slot_count : std::min(g_car_slot_count, kTimingRowCount);
    for (int32_t k = 0; k < rows && shown < kTimingLines; ++k) {
        const int32_t e = running ? g_result_order[k] : g_timing_row_car[k];
        if (!running && e < 0) break;
        if (e < 0 || e >= g_car_slot_count || !car_driver_has_team(e)) continue;
        const CarSlot& car = g_car_slots[e];
        const int32_t d = car.driver;
        TimingRowSource& source = g_timing_row_sources[shown];
        if (source.car == e && source.driver == d && source.best_lap == car.best_lap) {
            ++shown;
            continue;
        }
        source = {e, d, car.best_lap};
        char name[16] = "";
        format_stored_surname(d, name, 13);
        if (car.best_lap > 0) format_race_time(car.best_lap, time, sizeof time, false, false);
        else std::snprintf(time, sizeof time, "  -");
        std::snprintf(line, sizeof line, "%d. %s", shown + 1, name);
        garage_session_set_text(kGarageTiming + shown, line);
        garage_session_set_text(kTimingTimes + shown, time);
        ++shown;
    }
    for (; shown < kTimingLines; ++shown) {
        g_timing_row_sources[shown].car = -1;
        garage_session_set_text(kGarageTiming + shown, " ");
        garage_session_set_text(kTimingTimes + shown, " ");
    }
}

void garage_session_place_text(int32_t i, int32_t x, int32_t y, int32_t w) {
    place_buffered_text(screen_el(i), g_garage_session_texts[i], x, y, w, kGarageSessionLight, kGarageSessionStyleDLeft);
}

// The session begins: the clock to its start, the timing reset, the
// computer cars' runs, the session's time.
void begin_garage_session() {
    init_session();
    g_session_clock = g_session_elapsed = 0;
    g_session_time_left = g_test_session_flag ? kTestRunSessionTime : kGarageSessionTime;
    g_session_init_pending = 0;
    g_session_over = 0;
    g_session_started = 1;
    g_panel_counter = 0;
    g_garage_session_live = 1;
    plat::trace("garage", "session %d begins at %d", g_weekend_session, g_date.time_of_day);
}

void build_garage_session_screen(int32_t n) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t i = 1; i <= n; ++i) make_click_area(screen_el(i), kInert);
    forget_timing_row_sources();
    load_picture(g_work_buffer, kMainResourceFile, rsc::garage_picture);
    using namespace garage_layout;
    garage_session_place_text(kGarageTitle, kTitleWell.x + 6, kTitleWell.y + 3, kTitleWell.w - 12);
    const int32_t clocks[3] = {kGarageDate, kGarageTimeOfDay, kGarageElapsed};
    for (int32_t k = 0; k < 3; ++k) garage_session_place_text(clocks[k], kClockWellX[k] + 4, kClockWellY + 3, kClockWellW - 8);
    for (int32_t k = 0; k < 4; ++k)
        garage_session_place_text(kGarageReadOut + k, kReadOutX[k % 2] + 4, kReadOutY[k / 2] + 18, kReadOutW - 6);
    garage_session_place_text(kGarageSky, kSkyWell.x + 4, kSkyWell.y + 5, kSkyWell.w - 8);
    build_speed_knob(screen_el(kGarageSpeedKnob), kGarageSpeedZone, g_sim_speed, kSpeedKnobRow);
    for (int32_t k = 0; k < kTimingLines; ++k) {
        const int32_t y = kTimingWell.y + 2 + kTimingRowH * k;
        garage_session_place_text(kGarageTiming + k, kTimingNameX, y, kTimingNameW);
        garage_session_place_text(kTimingTimes + k, kTimingTimeX, y, kTimingTimeW);
    }
    garage_session_set_text(kGarageTitle, session_title());
    char line[24];
    std::snprintf(line, sizeof line, "%02d.%02d.%04d", g_date.day, g_date.month, g_date.year);
    garage_session_set_text(kGarageDate, line);
    garage_session_set_clock_texts();
    set_timing_texts();
    refresh_garage_weather_panel();
    plat::trace("garage", "session %d shows %s, weather at slot %d", g_weekend_session, line,
                weather_panel_slot(g_date.time_of_day, 1, kWeatherSlots - 1));
    save_screen_background();
    // The track map: the outline traced into the background at its place,
    // the cars' dots drawn over it by the map display.
    trace_session_map(kMapX, kMapY);
    std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
    g_garage_without_cars.assign(g_background_buffer, g_background_buffer + kScreenBytes);
    load_sprite_set(g_garage_car_pictures, rsc::garage_car_pictures, 0);
    note_cars_in_boxes(find_cars_in_boxes());
    stamp_cars_in_boxes(g_cars_in_boxes);
    paint_garage_weather_curves();
    int32_t own[2] = {-1, -1};
    if (has_current_team())
        for (int32_t k = 0; k < 2; ++k) own[k] = g_teams[g_current_team].race_entries[k];
    make_track_map_display(screen_el(kGarageMap), kMapWell.x + 1, kMapWell.y + 1, kMapWell.w - 2, kMapWell.h - 2, 0, own[0],
                           own[1], 5);
    load_map_dot_sets();
    build_weekend_panel_bar();
}

void close_garage_session_screen() {
    fade_out_palette(kScreenFadeStep);
    free_element_frames(g_garage_car_pictures, g_garage_car_pictures.frame_count);
    g_garage_without_cars.clear();
    g_cars_in_boxes = -1;
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_map_dot_sets();
    free_all_screen_element_frames();
}

bool map_cars_moved() {
    const ScreenElement& map = screen_el(kGarageMap);
    int32_t order[kCarSlotCount];
    const int32_t leader = g_map_mode_toggle != 0 && running_order_entries(order) > 0 ? order[0] : -1;
    const int32_t shown[3] = {leader, param_of(map, 2), param_of(map, 3)};
    bool moved = false;
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t at = map_pixel_of(shown[k]);
        moved = moved || at != g_garage_map_pixels[k];
        g_garage_map_pixels[k] = at;
    }
    return moved;
}

void garage_session_leave_to(WeekendState state) {
    g_garage_leave = 1;
    set_weekend_state(state);
}

// The exit door and the right button. The race (or a qualifying of
// several players) goes on at the pit wall: back to it. A test day ends
// when the player says so. Otherwise the hub: a session this screen runs
// stays started, and the hub's start zone brings the player back to it.
void leave_garage() {
    if (!g_runs_session && (race_session_live() || (g_weekend_session == 6 && g_race_started && !g_session_over))) {
        garage_session_leave_to(WeekendState::Session);
        return;
    }
    if (g_test_session_flag && g_garage_session_live) {
        if (!show_message_box("", "That's enough testing for today.", "")) return;
        g_session_over = 1;
    }
    if (g_garage_session_live && !g_session_over)
        plat::trace("garage", "session %d left at session time %d", g_weekend_session, g_session_elapsed);
    garage_session_leave_to(WeekendState::Hub);
}

void on_garage_session_click(int32_t x, int32_t y) {
    for (int32_t k = 0; k < 4; ++k)
        if (kInfoButtons[k].contains(x, y)) {
            g_return_screen = g_weekend_return_state = WeekendState::GarageSession;
            garage_session_leave_to(kInfoStates[k]);
            return;
        }
    for (int32_t car = 1; car <= 3; ++car)
        if (kCars[car - 1].contains(x, y)) {
            // Only a car in its box opens: one out on the track is the pit box's.
            if (g_cars_in_boxes < 0 || !(g_cars_in_boxes & (1 << car))) return;
            // The weekend's workshop for the car, at the view it showed last.
            g_setup_car = car;
            g_return_screen = g_weekend_return_state = WeekendState::GarageSession;
            plat::trace("garage", "car %d to the workshop (%d)", car, g_workshop_code);
            garage_session_leave_to(WeekendState::Workshop);
            return;
        }
    if (kExitDoor.contains(x, y)) leave_garage();
}

// One frame's steps at the speed bar's pace; returns the steps run. The
// pace is the knob's place, read each frame: a change of the weather sets
// the slowest speed for the screens without a knob, and here the session
// goes on at the speed the knob shows.
int32_t step_garage_session() {
    g_sim_speed = screen_el(kGarageSpeedKnob).x;
    // A car of the player in its box for a stop, or one called to the
    // inspection, leaves for its screen, which comes back here.
    const int32_t run = g_runs_session && g_garage_session_live ? step_session_beneath(WeekendState::GarageSession, g_garage_leave) : 0;
    g_panel_counter += run * kStepTime;
    if (g_panel_counter > kWeatherPanelPeriod) {
        g_panel_counter -= kWeatherPanelPeriod;
        refresh_garage_weather_panel();
    }
    if (g_frame_counter % 20 == 0) {
        garage_session_set_clock_texts();
        set_timing_texts();
        update_car_panels();
        // The tick count and the frame count: at the fastest speed the
        // frames do not wait for the tick, and the seed must not repeat.
        random_seed(static_cast<uint32_t>(g_tick_count) + static_cast<uint32_t>(g_frame_counter));
    }
    return run;
}

} // namespace

void garage_session_pacing(int32_t sim_speed, int32_t* steps, int32_t* period) {
    const int32_t speed = std::clamp(sim_speed, kSlowest, kFastest);
    *steps = ((speed - 158) * 10000 / 25666) / 10 + 1;
    *period = 11 - *steps;
}

void refresh_garage_weather_panel() {
    const int32_t c = weather_panel_slot(g_date.time_of_day, 1, kWeatherSlots - 1);
    check_weather_on_display(c);
    char line[48];
    std::snprintf(line, sizeof line, "%d", g_air_temperature[c - 1] * 64 / 100);
    garage_session_set_text(kGarageReadOut, line);
    std::snprintf(line, sizeof line, "%d", std::min(g_humidity[c - 1] * 2, 100));
    garage_session_set_text(kGarageReadOut + 1, line);
    std::snprintf(line, sizeof line, "%d", g_track_temperature[c - 1] * 64 / 100);
    garage_session_set_text(kGarageReadOut + 2, line);
    garage_session_set_text(kGarageReadOut + 3, track_state_word(g_rain_amount[c]));
    static const char* const kSkies[4] = {"", "Dry", "Changeable", "Rain"};
    static const char* const kWinds[9] = {"N", "N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    const int32_t d = g_wind_direction[c];
    std::snprintf(line, sizeof line, "%s, wind %s %d km/h", kSkies[std::clamp(number_of(g_weather), 0, 3)],
                  kWinds[d >= 1 && d <= 8 ? d : 0], std::max(g_wind_speed, 0));
    garage_session_set_text(kGarageSky, line);
    paint_garage_weather_curves();
}

void release_repaired_cars() {
    for (TestRepairSlot& slot : g_test_repair_slots) {
        if (slot.until >= g_date.time_of_day) continue;
        g_car_stopped_notice = 1;
        slot.until = kNoRepairDeadline;
        const int32_t e = slot.car;
        if (e < 0 || e >= g_car_slot_count) continue;
        CarSlot& car = g_car_slots[e];
        CarSetup* setup = car_setup_of(car);
        if (setup == nullptr) continue;
        setup->dropped_out = 0;
        if (setup->race_entry < 0 || setup->race_entry >= g_car_slot_count) continue;
        put_car_on_track(e, e);
        place_car_actor(e);
        car.out = 0;
        car.run_plan[0].laps_left = 1;
        car.run_plan[0].box_wait = kRepairedCarWait;
        for (TyreSet& set : car.tyre_sets) set.used_up = 0;
        plat::trace("garage", "car %d repaired", e);
    }
}

namespace {

uint8_t g_garage_was_pressed = 0;

// Whether this screen runs the session: a test run's, a training, the
// warm-up or a qualifying of one player. A session the race session screen
// runs (the race, a qualifying of several players) stays that screen's: the
// garage only shows it.
bool garage_runs_session() {
    const bool shared_qualifying = g_weekend_session == 4 && g_human_player_count > 1;
    return !race_session_live() &&
           (g_test_session_flag || (g_weekend_session >= 1 && g_weekend_session < 6 && !shared_qualifying));
}

void build_garage_session() {
    const int32_t element_count = g_screen_element_count;
    lift_turn_bar(true);
    g_players_outside = g_player_count;
    g_player_count = 1;
    // The map marks the race's leader, no other session's.
    g_map_mode_toggle = g_session_kind == SessionKind::Race ? 1 : 0;
    g_runs_session = garage_runs_session() ? 1 : 0;
    // A session the overview started begins here, before anything of the
    // screen is built: its clock moved to the session's start, the screen
    // shows the session's date and checks the weather of its hour. Until
    // then the screen is the idle garage; one begun already goes on (from
    // the hub's start zone, or back from a screen opened over it).
    if (g_runs_session && g_session_started && !g_garage_session_live) {
        begin_garage_session();
        // The clock's run to the session's start handled its events, which
        // end a screen not yet shown; this one stays.
        g_screen_done = 0;
    }
    open_weekend_screen(rsc::second_team_colours_palette_b);
    build_garage_session_screen(element_count);
    mark_showing_elements_dirty(element_count);
    present_weekend_screen(element_count);
    g_weekend_screen_request = WeekendState::None;
    g_garage_was_pressed = 0;
}

void step_garage() {
    // The buttons, the cars and the door are taken by place on the press;
    // the speed slider is an element of its own, dragged by its knob.
    if (g_left_pressed && !g_garage_was_pressed && g_screen_request != kGarageSpeedZone)
        on_garage_session_click(g_mouse_x, g_mouse_y);
    g_garage_was_pressed = g_left_pressed;
    // A sub-screen the panel bar asked for; the session stays live.
    if (!g_garage_leave && take_panel_bar_request()) {
        g_return_screen = WeekendState::GarageSession;
        g_garage_leave = 1;
    }
    const int32_t steps_run = g_garage_leave ? 0 : step_garage_session();
    note_session_steps(steps_run);
    // The map follows the cars the steps moved to another of its pixels.
    if (steps_run > 0 && map_cars_moved()) screen_el(kGarageMap).dirty = 1;
    if (!g_garage_leave) show_cars_in_boxes();
    if (g_session_over) end_screen(0);
}

// The right button leaves at once, as on the other weekend screens.
void leave_garage_by_right_button() {
    if (!g_garage_leave) leave_garage();
}

void close_garage_session() {
    g_player_count = g_players_outside;
    close_garage_session_screen();
    free_weekend_panel_bar();
    lift_turn_bar(false);
}

} // namespace

void run_garage_session_screen(int32_t element_count) {
    const ScreenRun run = {.name = "garage_session",
                           .code = number_of(WeekendState::GarageSession),
                           .elements = element_count,
                           .zones = kGarageSpeedZone,
                           .build = build_garage_session,
                           .before_input = end_screen_when_session_ends,
                           .after_input = step_garage,
                           .close = close_garage_session,
                           .wait = FrameWait::tick_unless_stepped,
                           .location_zones = 1,
                           .right_button = leave_garage_by_right_button,
                           .leave = &g_garage_leave};
    // A session of this screen that ended beneath a screen opened over it
    // ends here without the garage being shown again.
    const bool ended_beneath = garage_runs_session() && g_garage_session_live && g_session_over;
    if (ended_beneath) g_runs_session = 1;
    else run_screen(run);
    const bool quitting = g_quit_requested || plat::quit_requested();
    const bool ended = g_runs_session && g_garage_session_live && g_session_over != 0;
    if (ended && !quitting) {
        plat::trace("garage", "session %d ends at session time %d", g_weekend_session, g_session_elapsed);
        g_garage_session_live = 0;
        finish_weekend_session();
    }
}

void reset_garage_session_screen_words() {
    reset_to_zero(g_garage_session_texts);
    reset_to_zero(g_timing_row_sources);
    reset_to_zero(g_garage_leave);
    reset_to_zero(g_garage_was_pressed);
    reset_to_zero(g_runs_session);
    reset_to_zero(g_panel_counter);
    std::fill(std::begin(g_garage_map_pixels), std::end(g_garage_map_pixels), -1);
    g_players_outside = 1;
    free_element_frames(g_garage_car_pictures, g_garage_car_pictures.frame_count);
    reset_to_zero(g_garage_car_pictures);
    g_garage_without_cars.clear();
    g_cars_in_boxes = -1;
}
