/*
 * Watches the running weekend session through the race-view service's 3D camera while the session
 * keeps stepping underneath. The build loads the background picture, the weekend panel bar, the
 * fonts and then the screen's buttons, click areas, text read-outs, race-monitor rows and render
 * element. Each frame refreshes the clocks and car read-outs once per second, handles keys and the
 * accident cut-scene, takes the timer's gathered clock ticks in whole steps to run the session,
 * and asks the service to draw the view. Clicks pick cameras, scroll the monitor, switch the
 * layout or choose the followed car. Every way out sets g_garage_view_leave, and closing finishes
 * any pending accident, stops the clock and frees what the build loaded.
 */
#include "race/garage_view_screen.h"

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
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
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
#include "engine/behaviours.h"
#include "engine/sprite_sets.h"
#include "engine/settings.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "platform/trace.h"
#include "race/car_lap_update.h"
#include "race/car_views.h"
#include "race/driver_strip.h"
#include "race/garage_session_screen.h"
#include "race/garage_view_layout.h"
#include "race/pit_lane.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/renderers.h"
#include "race/screen_texts.h"
#include "race/screen_words.h"
#include "race/session_clock.h"
#include "race/session_renderers.h"
#include "race/session_step.h"
#include "race/session_car_sprites.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/timing_text.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/race_view_services.h"
#include "world/race_view_words.h"
#include "world/service_calls.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

// Settings that outlive one visit to the screen, kept in one record so that
// reset_garage_view_screen_record can restore them all with a single assignment. Defaults: TV
// camera 2 under the automatic camera, overhead height 60, full view size, last row 23.
struct GarageViewScreenWords {
    // 0 overhead, 1 on board, -1 on board looking back, 2 and up a TV camera (the names in
    // show_camera_name follow this).
    int32_t garage_camera = 2;
    int32_t auto_camera = 1;
    int32_t onboard_backward = 0;
    // Kept within kMinOverhead..kMaxOverhead by the Up and Down keys.
    int32_t overhead_height = 60;
    // 3 renders the view at half size and doubles it, any other value renders it at full size.
    int32_t view_size_applied = 1;
    // Timing row of the followed car; the Ahead and Behind areas step from it.
    int32_t followed_row = 0;
    // Behind does nothing once the followed row reaches this; build_garage_view sets it to 1 in a
    // test session and 23 otherwise.
    int32_t last_row = 23;
    // Id of the button being held; cleared whenever the left button is up, so that a held button
    // acts only once.
    int32_t last_click_id = 0;
    // The camera draw_view reported; the automatic camera's name shows this number.
    int32_t garage_drawn_camera = 0;
    // These two counters are only traced when the screen closes.
    int64_t garage_frames = 0;
    int32_t garage_steps = 0;
};
GarageViewScreenWords g_garage_view_screen_record;

} // namespace

// References into the record: assigning the whole record leaves them bound, so every user sees the
// reset values.
int32_t& g_garage_camera = g_garage_view_screen_record.garage_camera;
int32_t& g_auto_camera = g_garage_view_screen_record.auto_camera;
int32_t& g_onboard_backward = g_garage_view_screen_record.onboard_backward;
int32_t& g_overhead_height = g_garage_view_screen_record.overhead_height;
int32_t& g_view_size_applied = g_garage_view_screen_record.view_size_applied;
int32_t& g_followed_row = g_garage_view_screen_record.followed_row;
int32_t& g_last_row = g_garage_view_screen_record.last_row;
int32_t& g_last_click_id = g_garage_view_screen_record.last_click_id;
int32_t& g_garage_drawn_camera = g_garage_view_screen_record.garage_drawn_camera;
int64_t& g_garage_frames = g_garage_view_screen_record.garage_frames;
int32_t& g_garage_steps = g_garage_view_screen_record.garage_steps;

namespace {

// Threshold of g_clip_timer at which the track-state element is marked for redraw; it has the same
// value as kWeatherPanelPeriod.
constexpr int32_t kGarageViewTrackStatePeriod = 52364;
// Colour passed for every text this screen places.
constexpr uint8_t kGarageViewLight = 31;
// Frame of the neighbour-number sprites meaning "no number"; a neighbour's own number is only
// shown when it lies below this.
constexpr int32_t kBlankNeighbour = 30;
// Default answer of pick_car, meaning no car lies under the pointer.
constexpr int32_t kNoCar = 0xFFFF;
constexpr int32_t kMinOverhead = 7, kMaxOverhead = 100;

// Elements and hotspots: 1..40 carry the hotspot of the same number.
enum GarageViewElement : int32_t {
    kGarageOverhead = 1,
    kGarageMonitorUp = 2,
    kGarageMonitorDown = 3,
    kGarageMonitorKnob = 4,
    kGarageLeader = 5,
    kGarageAuto = 6,
    kGarageOnboard = 7,
    kGarageTv = 8,
    kGarageTvPrevious = 9,
    kGarageTvNext = 10,
    kGarageNumber = 11,
    kGarageOwnCarA = 12,
    kGarageOwnCarB = 13,
    kGarageLarge = 14,
    kGarageSmall = 15,
    // Six click areas, 16..21, one per race-monitor row.
    kGarageFirstRow = 16,
    kGarageAhead = 22,
    kGarageBehind = 23,
    // kDriverStripHotspots click areas from 24 on.
    kGarageFirstStrip = 24,
    kGarageViewHotspot = 40,
    // Elements from 41 up have no hotspot; they are read-outs and displays only.
    kGarageViewTimeOfDay = 41,
    kGarageViewElapsed = 42,
    kGarageViewMap = 43,
    kGarageFollowedNumber = 44,
    kGarageAheadNumber = 45,
    kGarageBehindNumber = 46,
    kGarageFollowedName = 47,
    kGarageAheadName = 48,
    kGarageBehindName = 49,
    kGarageAheadGap = 50,
    kGarageBehindGap = 51,
    kGarageView3d = 52,
    // Monitor displays 53..58: 53..55 in the left column, 56..58 in the right.
    kGarageFirstMonitor = 53,
    kGarageFirstOwn = 59,
    kGarageCameraName = 65,
    kGarageTrackState = 66   // of size 0: its redraw checks the day's weather
};
constexpr int32_t kMonitorRows = 6;
constexpr int32_t kOwnLines = 3;   // speed, gear, fuel

// The panel's elements of the small layout, hidden in the large one.
constexpr int32_t kPanelElements[] = {kGarageViewMap,          kGarageFollowedNumber, kGarageAheadNumber,
                                      kGarageBehindNumber, kGarageFollowedName,   kGarageAheadName,
                                      kGarageBehindName,   kGarageAheadGap,       kGarageBehindGap};

// One text buffer per element number; garage_view_set_text writes into the one with the element's
// index.
char g_garage_view_texts[kGarageViewElements + 1][48];
// The leave flag run_screen watches; each path off the screen sets it.
int32_t g_garage_view_leave = 0;
// The player's two race entries; -1 means none, which valid_car rejects.
int32_t g_own_cars[2] = {-1, -1};
int32_t g_remembered_number = 0;   // the start number shown at (15, 93); 0 none
// Whole second (g_tick_count / 100) of the last read-out refresh; -1 forces a refresh on the next
// frame.
int32_t g_second_shown = -1;
// Nonzero while run_accident_frame reports that a cut-scene is playing; the view is not drawn and
// no new accident is checked meanwhile.
int32_t g_cutscene_shown = 0;
// The overlay's three strings as they stood at the last look; a difference means the session wrote
// a new timing point.
char g_seen_overlay[3][kOverlayText];
ScreenElement g_garage_view_start_numbers{};

bool garage_view_in_race() { return g_weekend_session == kRaceSession; }
bool large() { return g_garage_large_layout != 0; }

// Small layout: row 102; large layout: 102 - 70 = 32.
int32_t view_y() { return kGarageViewSmallY - kGarageViewLargeRows * (large() ? 1 : 0); }
// Small layout: 224 rows; large layout: 224 + 70 = 294.
int32_t view_rows() { return kGarageViewSmallHeight + kGarageViewLargeRows * (large() ? 1 : 0); }

// A car must index both the car slots and the car view states.
bool valid_car(int32_t car) { return car >= 0 && car < g_car_slot_count && car < kCarViewStates; }

// A null or empty text shows a single space; nothing is redrawn when the element already shows the
// same text from its own buffer.
void garage_view_set_text(int32_t i, const char* s) {
    const char* shown = s != nullptr && s[0] != '\0' ? s : " ";
    if (screen_el(i).text == g_garage_view_texts[i] && std::strcmp(g_garage_view_texts[i], shown) == 0) return;
    set_buffered_text(screen_el(i), g_garage_view_texts[i], shown);
}

void garage_view_place_text(int32_t i, int32_t x, int32_t y, int32_t w) {
    place_buffered_text(screen_el(i), g_garage_view_texts[i], x, y, w, kGarageViewLight, kStyleDLeft);
}

// The frame is clamped to the set's frame count, at least 1: asking for frame 30 from a 20-frame
// set shows frame 20.
void place_sprite(int32_t i, uint32_t set, int32_t x, int32_t y, int32_t frame) {
    load_sprite_set(screen_el(i), set, 0);
    make_picture_element(screen_el(i));
    place_element(screen_el(i), x, y, std::clamp(frame, 1, std::max(screen_el(i).frame_count, 1)), 1);
}

// The element is marked dirty only when its frame really changes.
void set_frame(int32_t i, int32_t frame) {
    if (screen_el(i).frame == frame) return;
    screen_el(i).frame = frame;
    screen_el(i).dirty = 1;
}

// Where the right button and the session's end go: the screen the session
// is watched from.
WeekendState session_screen_state() {
    // Example: qualifying with one player goes to GarageSession, qualifying with two to Session.
    return g_weekend_session == kRaceSession || (g_weekend_session == kQualifyingSession && g_player_count > 1)
               ? WeekendState::Session
               : WeekendState::GarageSession;
}

// The flag is set before the weekend state changes, so the screen loop ends on this frame.
void garage_view_leave_to(WeekendState state) {
    g_garage_view_leave = 1;
    set_weekend_state(state);
}

// Clamped to 1..30, so even a track reporting no TV cameras has one.
int32_t tv_camera_count() { return std::clamp(static_cast<int32_t>(g_track_path.tv_cameras), 1, 30); }
// TV cameras are numbered from 2, so 5 cameras give numbers 2..6.
int32_t last_tv_camera() { return tv_camera_count() + 1; }

// --- the followed car ---------------------------------------------------

// A negative time (a neighbour's gap beside a lapped car) is the time
// text's own: a fresh few hundredths.
void format_time_text(int32_t time, char* out, size_t size) {
    // Leading spaces are dropped so the time stands at the left of its field.
    char t[24];
    format_race_time(time, t, sizeof t, false, false);
    const char* s = t;
    while (*s == ' ') ++s;
    std::snprintf(out, size, "%s", s);
}

// An invalid car gives a single space, which keeps the name field blank.
void surname_of(int32_t car, char* out, int32_t size) {
    if (!valid_car(car)) {
        std::snprintf(out, static_cast<size_t>(size), " ");
        return;
    }
    format_stored_surname(g_car_slots[car].driver, out, size);
}

int32_t start_number_of(int32_t car) { return valid_car(car) ? g_car_slots[car].start_number : 0; }

// The start number picture at (15, 93), stamped into the background under
// the window of the number button.
void stamp_remembered_number(int32_t number) {
    // The number is remembered even when the sprite set has no frame for it, so the number button
    // can still find its car. It is stamped into both the background and the work buffer, so later
    // restores from the background keep it.
    g_remembered_number = number;
    if (number < 1 || number > g_garage_view_start_numbers.frame_count) return;
    stamp_sprite(g_background_buffer, g_garage_view_start_numbers, kRememberedNumberX, kRememberedNumberY, number);
    stamp_sprite(g_work_buffer, g_garage_view_start_numbers, kRememberedNumberX, kRememberedNumberY, number);
    screen_el(kGarageNumber).dirty = 1;
}

// Picking a car hides the timing overlay. Only the monitor rows and the Ahead and Behind areas
// (ids 16..23) change the remembered number; the leader, number and own-car buttons do not.
void follow(int32_t car, int32_t id) {
    if (!valid_car(car)) return;
    g_followed_car = car;
    call_service("race-view", g_race_view_services.show_overlay, "show_overlay", 0);
    if (id >= kGarageFirstRow && id <= kGarageBehind) stamp_remembered_number(start_number_of(car));
    if (!large()) update_followed_car_panel();
    plat::trace("garage", "follow car %d (id %d)", car, id);
}

// A team outside 1..kTeamCount has no cars; k is 0 or 1.
int32_t own_team_car(int32_t team, int32_t k) {
    if (team < 1 || team > kTeamCount) return -1;
    return g_teams[team].race_entries[k];
}

// --- cameras ----------------------------------------------------------

// The camera toggles: exactly one shows pressed.
void show_camera_toggles() {
    // Auto outranks the camera number; on board in either direction lights the on-board button,
    // and any camera of 2 or more lights TV.
    int32_t down = kGarageTv;
    if (g_auto_camera) down = kGarageAuto;
    else if (g_garage_camera == 0) down = kGarageOverhead;
    else if (g_garage_camera == 1 || g_garage_camera == -1) down = kGarageOnboard;
    for (int32_t t : {kGarageOverhead, kGarageAuto, kGarageOnboard, kGarageTv}) set_frame(t, t == down ? 2 : 1);
    // The previous and next TV camera buttons only take clicks while a TV camera is chosen by
    // hand.
    const int32_t manual_tv = !g_auto_camera && g_garage_camera >= 2;
    set_hotspots_active(manual_tv, kGarageTvPrevious, kGarageTvNext);
}

void show_camera_name() {
    char line[32];
    if (g_auto_camera) std::snprintf(line, sizeof line, "Auto: camera %d", g_garage_drawn_camera);
    else if (g_garage_camera == 0) std::snprintf(line, sizeof line, "Overhead %d m", g_overhead_height);
    else if (g_garage_camera == 1) std::snprintf(line, sizeof line, "On board");
    else if (g_garage_camera == -1) std::snprintf(line, sizeof line, "On board, back");
    else std::snprintf(line, sizeof line, "TV camera %d", g_garage_camera);
    garage_view_set_text(kGarageCameraName, line);
}

// The format takes exactly one %s.
void show_view_message(const char* format, const char* word) {
    char line[48];
    std::snprintf(line, sizeof line, format, word);
    call_service("race-view", g_race_view_services.show_message, "show_message", static_cast<const char*>(line),
                 kViewMessageFrames);
}

// --- panels ---------------------------------------------------------------

void update_clocks() {
    char line[24];
    format_session_clock(g_date.time_of_day, line, sizeof line);
    garage_view_set_text(kGarageViewTimeOfDay, line);
    format_session_clock(g_session_elapsed, line, sizeof line);
    garage_view_set_text(kGarageViewElapsed, line);
}

// The player's two cars at the right of the view: speed, gear, fuel.
void update_own_cars() {
    // A missing or invalid car shows three blank lines. Speed is clamped at 0 and cut to whole
    // km/h, the gear to 0..9, and the fuel is the setup's value divided by 10000 and rounded down,
    // 0 without a setup.
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t car = g_own_cars[k];
        char line[3][24] = {" ", " ", " "};
        if (valid_car(car)) {
            const CarSlot& c = g_car_slots[car];
            std::snprintf(line[0], sizeof line[0], "%d km/h", static_cast<int32_t>(std::max(c.speed, 0.0f)));
            std::snprintf(line[1], sizeof line[1], "Gear %d", std::clamp(c.gear, 0, 9));
            const CarSetup* setup = car_setup_of(c);
            std::snprintf(line[2], sizeof line[2], "%d l", setup ? std::max(setup->fuel, 0) / 10000 : 0);
        }
        for (int32_t j = 0; j < kOwnLines; ++j) garage_view_set_text(kGarageFirstOwn + k * kOwnLines + j, line[j]);
    }
}

// Row k shows timing position top + k. The knob stands at 352 + (top - 1) * 14 / span; with 20
// cars the span is 14 and top 8 puts it at 352 + 7 = 359.
void refill_monitor_rows() {
    for (int32_t k = 0; k < kMonitorRows; ++k) {
        ScreenElement& row = screen_el(kGarageFirstMonitor + k);
        row.value = g_timing_list_top + k;
        row.dirty = 1;
    }
    const int32_t span = std::max(g_car_slot_count - 6, 1);
    const int32_t y = std::clamp(kMonitorKnobTop + (g_timing_list_top - 1) * (kMonitorKnobBottom - kMonitorKnobTop) / span,
                                 kMonitorKnobTop, kMonitorKnobBottom);
    ScreenElement& knob = screen_el(kGarageMonitorKnob);
    // A knob being dragged goes where the pointer takes it.
    if (param_of(knob, 3) == 1) return;
    move_element(knob, kMonitorKnobX, y);
    knob.dirty = 1;
    // The hotspot moves with the knob: six rows from its top.
    set_hotspot_rect(kGarageMonitorKnob, "monitor knob", kMonitorKnobZoneX1, y, kMonitorKnobZoneX2, y + kMonitorKnobZoneH - 1, 1);
}

void scroll_monitor(int32_t top) {
    // The top is clamped so that six rows fit: with 20 cars it runs 1..15, and 15 shows positions
    // 15..20 with the knob at the bottom (366).
    g_timing_list_top = std::clamp(top, 1, std::max(g_car_slot_count - 5, 1));
    refill_monitor_rows();
}

// Hidden elements are not marked dirty; the Ahead and Behind hotspots are switched along with the
// panel.
void show_panel_elements(bool shown) {
    for (int32_t i : kPanelElements) {
        screen_el(i).hidden = shown ? 0 : kHiddenNotDrawn;
        screen_el(i).dirty = shown ? 1 : 0;
    }
    set_hotspots_active(shown ? 1 : 0, kGarageAhead, kGarageBehind);
}

// The rows the large view covered above the small one back from the
// background, only within the view's columns: the camera column and the
// layout switch beside them keep their buttons as drawn.
void uncover_panel_area() {
    // Rows 32..101, columns 84..563 only, copied from the background to the work buffer and then
    // presented.
    const int32_t y = kGarageViewSmallY - kGarageViewLargeRows;
    for (int32_t row = y; row < kGarageViewSmallY; ++row) {
        const size_t at = static_cast<size_t>(row) * kScreenWidth + kGarageViewX;
        std::memcpy(g_work_buffer + at, g_background_buffer + at, static_cast<size_t>(kGarageViewWidth));
    }
    present_screen_area(kGarageViewX, y, kGarageViewWidth, kGarageViewLargeRows);
}

// --- the frame ---------------------------------------------------------------

// A human car in its box goes to the pit-stop screen, a car called to the
// inspection to the inspection screen; both come back here.
void answer_garage_pit_check(int32_t result) {
    // The return screen is set first, so the pit-stop or inspection screen comes back here; the
    // garage only leaves when leave_for_pit_check reports a departure.
    g_return_screen = WeekendState::GarageView;
    if (leave_for_pit_check(result, WeekendState::GarageView)) g_garage_view_leave = 1;
}

// One 0.1 s step of the session, as every screen that runs it steps; a
// car in its box or one called to the inspection leaves for its screen.
void run_garage_view_step() {
    // A nonzero result means a car has to go to its pit-stop or inspection screen.
    const int32_t r = step_running_session();
    // Films are the race session screen's; here nobody waits for one.
    g_clip_request = 0;
    ++g_garage_steps;
    // The batch loop in run_garage_frame stops as soon as this sets the leave flag.
    if (r != 0) answer_garage_pit_check(r);
}

void remember_overlay() {
    std::memcpy(g_seen_overlay[0], g_overlay_title, kOverlayText);
    std::memcpy(g_seen_overlay[1], g_overlay_line, kOverlayText);
    std::memcpy(g_seen_overlay[2], g_overlay_gap, kOverlayText);
}

// True when any of the three strings differs from the copy taken at the last look.
bool overlay_written() {
    return std::memcmp(g_seen_overlay[0], g_overlay_title, kOverlayText) != 0 ||
           std::memcmp(g_seen_overlay[1], g_overlay_line, kOverlayText) != 0 ||
           std::memcmp(g_seen_overlay[2], g_overlay_gap, kOverlayText) != 0;
}

// Frames the timing overlay still shows; the corner text is left alone until it reaches 0.
int32_t g_overlay_left = 0;

// The timing overlay of the followed car at a timing point, and the corner
// text: its time there, or its running lap outside the race.
void update_timing_overlay() {
    char corner[40] = " ";
    const bool written = overlay_written();
    remember_overlay();
    if (g_overlay_left > 0) --g_overlay_left;
    if (!valid_car(g_followed_car)) return;
    const CarSlot& car = g_car_slots[g_followed_car];
    if (written) {
        const int32_t kind = std::strcmp(g_overlay_title, "Intermediate 1") == 0   ? 1
                             : std::strcmp(g_overlay_title, "Intermediate 2") == 0 ? 2
                                                                                   : 3;
        g_overlay_left = kOverlayShownFrames;
        call_service("race-view", g_race_view_services.show_overlay, "show_overlay", kOverlayShownFrames);
        call_service("race-view", g_race_view_services.show_message, "show_message", static_cast<const char*>(""),
                     0);
        char time[24];
        format_time_text(kind == 1 ? car.split1 : kind == 2 ? car.split2 : car.lap_time, time, sizeof time);
        if (kind == 3) std::snprintf(corner, sizeof corner, "%d. %s", car.position + 1, time);
        else std::snprintf(corner, sizeof corner, "%s", time);
        call_service("race-view", g_race_view_services.set_corner_text, "set_corner_text",
                     static_cast<const char*>(corner));
        return;
    }
    if (g_overlay_left > 0) return;
    if (!garage_view_in_race() && car.laps_crossed > 0 && car.speed > 0 && car.out == 0)
        format_time_text(std::max(g_session_clock - car.lap_start, 0), corner, sizeof corner);
    call_service("race-view", g_race_view_services.set_corner_text, "set_corner_text",
                 static_cast<const char*>(corner));
}

// Order of the frame: once-a-second read-outs, a panel-bar sub-screen, the human pit-stop check,
// keys, the cut-scene, a view-size key, the session steps, the overlay, drawing, sound, redraw
// marks, and last the session's end.
void run_garage_frame() {
    if (!g_left_pressed) g_last_click_id = 0;

    // The read-outs change each time g_tick_count passes a multiple of 100.
    const int32_t second = g_tick_count / 100;
    if (second != g_second_shown) {
        g_second_shown = second;
        update_clocks();
        // The bar's speeds, fuel and gears, which also sets the cars' gears.
        update_car_panels();
        update_own_cars();
        if (!large()) update_followed_car_panel();
    }
    // A sub-screen the panel bar asked for; the session goes on meanwhile.
    if (!g_garage_view_leave && take_panel_bar_request()) {
        g_return_screen = WeekendState::GarageView;
        g_garage_view_leave = 1;
    }
    if (session_is_running() && !g_garage_view_leave) check_garage_pit_stop();

    handle_garage_view_keys();
    g_last_key = 0;
    g_cutscene_shown = ask_service("race-view", g_race_view_services.run_accident_frame, "run_accident_frame", 0);
    if (!g_cutscene_shown) call_service("race-view", g_race_view_services.check_accident, "check_accident");
    // A view-size key of 3 halves the view and any other nonzero key restores full size; the
    // layout is redone with its message.
    if (g_view_size_key != 0) {
        g_view_size_applied = g_view_size_key == 3 ? 3 : 1;
        g_view_size_key = 0;
        layout_garage_view(1);
    }

    // The steps the timer's ticks add up to; the clock stands while the
    // cut-scene shows (it switches the clock off and on).
    ++g_garage_frames;
    if (session_is_running() && !g_garage_view_leave) {
        // At most kMaxStepsPerFrame steps; the leader is noted so the monitor can be refilled when
        // the lead changes.
        const int32_t steps = take_clock_steps(g_session_clock_ticks, kMaxStepsPerFrame);
        const int32_t order = g_result_order[0];
        begin_step_batch();
        // Stops early when the session ends or a step leaves for another screen.
        for (int32_t k = 0; k < steps && !g_session_over && !g_garage_view_leave; ++k) run_garage_view_step();
        end_step_batch();
        // The monitor is also refilled when g_last_split is 11.
        if (order != g_result_order[0] || g_last_split == 11) refill_monitor_rows();
    } else {
        // Ticks that come in while the session stands are dropped, so no backlog builds up before
        // it runs again.
        g_session_clock_ticks = 0;
    }
    update_timing_overlay();

    if (!g_cutscene_shown) draw_garage_view();
    if (g_config.race_sound_effects)
        call_service("race-view", g_race_view_services.update_sound, "update_sound");
    // Cleared every frame after drawing.
    g_car_stopped_notice = 0;
    // The period is subtracted rather than the timer zeroed, so the remainder carries into the
    // next period.
    if (g_clip_timer > kGarageViewTrackStatePeriod) {
        g_clip_timer -= kGarageViewTrackStatePeriod;
        screen_el(kGarageTrackState).dirty = 1;
    }
    // Every tenth frame all six monitor rows are redrawn.
    if (g_frame_counter % 10 == 0)
        for (int32_t k = 0; k < kMonitorRows; ++k) screen_el(kGarageFirstMonitor + k).dirty = 1;
    // In the small layout the track map is redrawn every frame.
    if (!large()) screen_el(kGarageViewMap).dirty = 1;
    show_camera_name();
    screen_el(kGarageView3d).dirty = 1;
    // The leave flag makes this happen once even if the session stays over.
    if (g_session_over && !g_garage_view_leave) garage_view_leave_to(session_screen_state());
}

// --- build and close -----------------------------------------------------

void note_own_cars() {
    // Both entries of the current team; a player without a team gets -1 twice.
    for (int32_t k = 0; k < 2; ++k) g_own_cars[k] = own_team_car(g_current_team, k);
}

// Kind 0 is a toggle, 1 a press button, 2 a push button, and any other kind a repeating button
// with parameters 3 and 10. The sprite is placed at its own point with frame 1; the hotspot is a
// separate rectangle that may differ from it by a pixel.
void make_button(int32_t i, uint32_t set, const GarageButton& b, int32_t kind) {
    load_sprite_set(screen_el(i), set, 0);
    switch (kind) {
    case 0: make_toggle_button(screen_el(i), i); break;
    case 1: make_press_button(screen_el(i), i); break;
    case 2: make_push_button(screen_el(i), i); break;
    default: make_repeat_button(screen_el(i), i, 3, 10); break;
    }
    place_element(screen_el(i), b.x, b.y, 1, 1);
    set_hotspot_rect(i, "garage button", b.hit.x1, b.hit.y1, b.hit.x2, b.hit.y2, 1);
}

void make_area(int32_t i, const GarageRect& r) {
    make_click_area(screen_el(i), i);
    set_hotspot_rect(i, "garage area", r.x1, r.y1, r.x2, r.y2, 1);
}

// Every hotspot is switched off and elements 1..n are made inert, visible, without text and with
// frame 0, so that whatever is not rebuilt below takes no clicks and draws nothing.
void draw_garage_screen(int32_t n) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    for (int32_t i = 1; i <= n; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
        screen_el(i).text = nullptr;
        screen_el(i).frame = 0;
    }
    load_sprite_set(g_font_a, rsc::glyphs_font_a, 0);
    load_sprite_set(g_font_b, rsc::message_box_glyphs_dark, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_sprite_set(g_monitor_row_dots, rsc::garage_monitor_dots, 0);
    init_monitor_font_map();
    load_sprite_set(g_monitor_font, rsc::race_monitor_glyphs, 0);
    load_sprite_set(g_garage_view_start_numbers, rsc::start_numbers_29, 0);

    make_button(kGarageOverhead, rsc::garage_cam_overhead, kOverheadButton, 0);
    make_button(kGarageMonitorUp, rsc::garage_monitor_up, kMonitorUpButton, 3);
    make_button(kGarageMonitorDown, rsc::garage_monitor_down, kMonitorDownButton, 3);
    // The monitor's scroll knob: a vertical slider, its hotspot on the knob.
    place_sprite(kGarageMonitorKnob, rsc::garage_monitor_knob, kMonitorKnobX, kMonitorKnobTop, 1);
    make_vertical_slider(screen_el(kGarageMonitorKnob), kGarageMonitorKnob, kMonitorKnobTop, kMonitorKnobBottom, 0);
    set_hotspot_rect(kGarageMonitorKnob, "monitor knob", kMonitorKnobZoneX1, kMonitorKnobTop, kMonitorKnobZoneX2,
                     kMonitorKnobTop + kMonitorKnobZoneH - 1, 1);
    make_button(kGarageLeader, rsc::garage_follow_leader, kLeaderButton, 1);
    make_button(kGarageAuto, rsc::garage_cam_auto, kAutoButton, 0);
    make_button(kGarageOnboard, rsc::garage_cam_onboard, kOnboardButton, 0);
    make_button(kGarageTv, rsc::garage_cam_tv, kTvButton, 0);
    make_button(kGarageTvPrevious, rsc::garage_tv_prev, kTvPreviousButton, 2);
    make_button(kGarageTvNext, rsc::garage_tv_next, kTvNextButton, 2);
    make_button(kGarageNumber, rsc::garage_follow_number, kNumberButton, 1);
    make_area(kGarageOwnCarA, kOwnCarA);
    make_area(kGarageOwnCarB, kOwnCarB);
    make_area(kGarageLarge, kLargeLayoutButton);
    make_area(kGarageSmall, kSmallLayoutButton);
    // Column c, row r is area 16 + 3c + r, 20 rows high from the column's top: c 1, r 2 is area 21
    // at y 371..390.
    for (int32_t c = 0; c < 2; ++c)
        for (int32_t r = 0; r < 3; ++r) {
            const GarageRect& col = kMonitorColumns[c];
            make_area(kGarageFirstRow + 3 * c + r, {col.x1, col.y1 + 20 * r, col.x2, col.y1 + 20 * r + 19});
        }
    make_area(kGarageAhead, kAheadButton);
    make_area(kGarageBehind, kBehindButton);
    // The strip's blocks are the players' of a game of several, by player
    // id (a player without a team leaves his block empty, which follows
    // nothing); with one player the two photos are hotspots 12 and 13.
    set_driver_strip_hotspots(kGarageFirstStrip);
    // One click area per strip hotspot; with one player they stay switched off.
    for (int32_t i = kGarageFirstStrip; i < kGarageFirstStrip + kDriverStripHotspots; ++i) make_click_area(screen_el(i), i);
    if (g_player_count <= 1) set_hotspots_active(0, kGarageFirstStrip, kGarageFirstStrip + kDriverStripHotspots - 1);
    make_click_area(screen_el(kGarageViewHotspot), kGarageViewHotspot);

    garage_view_place_text(kGarageViewTimeOfDay, kTimeOfDayX, kClockY, kClockWidth);
    garage_view_place_text(kGarageViewElapsed, kElapsedX, kClockY, kClockWidth);
    garage_view_place_text(kGarageCameraName, kCameraNameX, kClockY, kCameraNameWidth);
    // The map marks the player's two cars.
    make_track_map_display(screen_el(kGarageViewMap), kGarageMapX, kGarageMapY + 2, kGarageMapWidth, kGarageMapHeight, 0,
                           g_own_cars[0], g_own_cars[1], 5);
    load_map_dot_sets();
    place_sprite(kGarageFollowedNumber, rsc::garage_followed_number, kFollowedNumberX, kFollowedNumberY, 1);
    // Both neighbour numbers start blank until update_followed_car_panel finds neighbours.
    place_sprite(kGarageAheadNumber, rsc::garage_neighbour_numbers, kAheadNumberX, kNeighbourNumberY, kBlankNeighbour);
    place_sprite(kGarageBehindNumber, rsc::garage_neighbour_numbers, kBehindNumberX, kNeighbourNumberY,
                 kBlankNeighbour);
    garage_view_place_text(kGarageFollowedName, kFollowedNameX, kFollowedNameY, kFollowedNameWidth);
    garage_view_place_text(kGarageAheadName, kAheadNameX, kNeighbourNameY, kNeighbourNameWidth);
    garage_view_place_text(kGarageBehindName, kBehindNameX, kNeighbourNameY, kNeighbourNameWidth);
    garage_view_place_text(kGarageAheadGap, kAheadGapX, kGapY, kGapWidth);
    garage_view_place_text(kGarageBehindGap, kBehindGapX, kGapY, kGapWidth);
    // k / 3 picks the column and k % 3 the row, the same order as the click areas 16..21.
    for (int32_t k = 0; k < kMonitorRows; ++k)
        make_race_monitor_display(screen_el(kGarageFirstMonitor + k), kMonitorRowX[k / 3], kMonitorRowY[k % 3],
                                  kMonitorRowWidth, kMonitorRowHeight, g_timing_list_top + k);
    // Each own-car line is inset by 2 pixels on both sides of the panel.
    for (int32_t k = 0; k < 2; ++k)
        for (int32_t j = 0; j < kOwnLines; ++j)
            garage_view_place_text(kGarageFirstOwn + k * kOwnLines + j, kOwnPanelX + 2, kOwnCarBlockY[k] + kOwnLineStep * j,
                       kOwnPanelWidth - 4);
    make_render_view_element(screen_el(kGarageView3d), kGarageViewX, view_y(), kGarageViewWidth, view_rows());
    make_track_state_display(screen_el(kGarageTrackState), 0, 0, 0, 0);

    // Clamps the remembered top row to the current car count and places the knob.
    scroll_monitor(g_timing_list_top);
    // Without a message: the layout is set, not changed.
    layout_garage_view(0);
    show_panel_elements(!large());
    show_camera_toggles();
    // The background was just reloaded, so the remembered number must be stamped again.
    if (g_remembered_number > 0) stamp_remembered_number(g_remembered_number);
    update_clocks();
    update_own_cars();
    if (!large()) update_followed_car_panel();
}

// The clock is stopped and its counters zeroed so that no ticks carry over to another screen; the
// palette fades before the view closes, and then the fonts and sprite sets the build loaded are
// freed.
void close_garage_screen() {
    // An accident the screen has not played to its end is not lost: its
    // cars leave the race now, and the race resolves the next one.
    call_service("race-view", g_race_view_services.finish_accident, "finish_accident");
    g_cutscene_shown = 0;
    g_session_clock_running = 0;
    g_session_clock_steps = 0;
    g_session_clock_ticks = 0;
    fade_out_palette(kScreenFadeStep);
    call_service("race-view", g_race_view_services.stop_sound, "stop_sound");
    call_service("race-view", g_race_view_services.close_view, "close_view");
    g_game_link.view_frame_shown = 0;
    free_element_frames(g_font_a, kFixedFontGlyphs);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_element_frames(g_monitor_row_dots, g_monitor_row_dots.frame_count);
    free_element_frames(g_monitor_font, g_monitor_font.frame_count);
    free_element_frames(g_garage_view_start_numbers, g_garage_view_start_numbers.frame_count);
    free_map_dot_sets();
    free_all_screen_element_frames();
}

} // namespace

// Returns the pit-stop result as well, so a caller can tell whether a car left for its screen.
int32_t check_garage_pit_stop() {
    const int32_t r = check_human_pit_stop();
    if (r != 0) answer_garage_pit_check(r);
    return r;
}

// Steps back and wraps: with last 6, camera 4 goes to 3, camera 2 goes to 6, and an out-of-range
// camera such as 9 goes to 6. With fewer than two cameras the answer is 2.
int32_t previous_tv_camera(int32_t camera, int32_t last) {
    if (last < 2) return 2;
    return camera <= 2 || camera > last ? last : camera - 1;
}

// Steps on and wraps: with last 6, camera 3 goes to 4 while 6 and any out-of-range camera go to 2.
int32_t next_tv_camera(int32_t camera, int32_t last) {
    if (last < 2) return 2;
    return camera >= last || camera < 2 ? 2 : camera + 1;
}

// Negative ticks count as none. When more than most whole steps have gathered, most are returned
// and the rest of the backlog is dropped: with most 4 and six steps' worth, 4 come back and the
// ticks become 0. Otherwise the remainder stays: two and a half steps' worth gives 2 and keeps the
// half.
int32_t take_clock_steps(int32_t& ticks, int32_t most) {
    const int32_t steps = std::max(ticks, 0) / kStepTime;
    if (steps > most) {
        ticks = 0;
        return most;
    }
    ticks -= steps * kStepTime;
    return steps;
}

// Small layout: 84, 102 to 564, 326; the large layout only moves y1 up to 32.
void garage_view_hotspot(int32_t large_layout, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2) {
    // The whole view in either layout: its lower rows pick too.
    *x1 = kGarageViewX;
    *y1 = kGarageViewSmallY - kGarageViewLargeRows * (large_layout ? 1 : 0);
    *x2 = kGarageViewX + kGarageViewWidth;
    *y2 = kGarageViewSmallY + kGarageViewSmallHeight;
}

// At half size the service renders half the width and half the rows (240 x 147 in the large
// layout) and a doubling presenter fills the view; the render element and the view's hotspot are
// rebuilt for the layout's rows each time.
void layout_garage_view(int32_t announce) {
    const bool half = g_view_size_applied == 3;
    const int32_t rows = view_rows();
    if (half) {
        call_service("race-view", g_race_view_services.layout_view, "layout_view", kGarageViewWidth / 2, rows / 2,
                     1);
        g_view_presenter = large() ? present_3d_view_large_doubled_lfb : present_3d_view_small_doubled_lfb;
    } else {
        call_service("race-view", g_race_view_services.layout_view, "layout_view", kGarageViewWidth, rows, 0);
        g_view_presenter = large() ? present_3d_view_large_lfb : present_3d_view_small_lfb;
    }
    make_render_view_element(screen_el(kGarageView3d), kGarageViewX, view_y(), kGarageViewWidth, rows);
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    garage_view_hotspot(g_garage_large_layout, &x1, &y1, &x2, &y2);
    set_hotspot_rect(kGarageViewHotspot, "3D view", x1, y1, x2, y2, 1);
    if (announce) show_view_message("Resolution %s", half ? "low" : "high");
    plat::trace("garage", "view %d x %d%s, %s layout", half ? kGarageViewWidth / 2 : kGarageViewWidth,
                half ? rows / 2 : rows, half ? " doubled" : "", large() ? "large" : "small");
}

// The chosen camera is passed twice; the returned camera is kept for the automatic camera's name.
int32_t draw_garage_view() {
    g_garage_drawn_camera = ask_service("race-view", g_race_view_services.draw_view, "draw_view", g_garage_camera, g_garage_camera,
                                        g_followed_car, g_overhead_height, g_auto_camera);
    return g_garage_drawn_camera;
}

// The neighbour fields are cleared first so that stale neighbours never remain; outside the race
// only the name and the number are shown. The followed number is only changed when the sprite set
// has a frame for it, and it stays hidden in the large layout.
void update_followed_car_panel() {
    const int32_t car = g_followed_car;
    char name[32];
    surname_of(car, name, sizeof name);
    garage_view_set_text(kGarageFollowedName, name);
    const int32_t number = start_number_of(car);
    ScreenElement& shown = screen_el(kGarageFollowedNumber);
    if (number >= 1 && number <= shown.frame_count) {
        shown.hidden = large() ? kHiddenNotDrawn : 0;
        set_frame(kGarageFollowedNumber, number);
    }
    set_frame(kGarageAheadNumber, kBlankNeighbour);
    set_frame(kGarageBehindNumber, kBlankNeighbour);
    garage_view_set_text(kGarageAheadName, " ");
    garage_view_set_text(kGarageBehindName, " ");
    garage_view_set_text(kGarageAheadGap, " ");
    garage_view_set_text(kGarageBehindGap, " ");
    if (!garage_view_in_race() || !valid_car(car)) return;
    int32_t r = -1;
    // The loop keeps the last row that holds the car.
    for (int32_t i = 0; i < kTimingRowCount; ++i)
        if (g_timing_row_car[i] == car) r = i;
    if (r < 0) return;
    g_followed_row = r;
    const CarSlot& followed = g_car_slots[car];
    struct Neighbour {
        int32_t row, name_el, number_el, gap_el;
        bool ahead;
    } const sides[2] = {{r - 1, kGarageAheadName, kGarageAheadNumber, kGarageAheadGap, true},
                        {r + 1, kGarageBehindName, kGarageBehindNumber, kGarageBehindGap, false}};
    for (const Neighbour& n : sides) {
        if (n.row < 0 || n.row >= kTimingRowCount) continue;
        const int32_t other = g_timing_row_car[n.row];
        if (!valid_car(other)) continue;
        surname_of(other, name, sizeof name);
        garage_view_set_text(n.name_el, name);
        const CarSlot& o = g_car_slots[other];
        // A neighbour's name always shows, but its number and gap only once it is past lap 1 and
        // both cars are visible in the view.
        if (o.lap <= 1 || !g_car_view_states[car].visible || !g_car_view_states[other].visible) continue;
        if (o.start_number >= 1 && o.start_number < kBlankNeighbour) set_frame(n.number_el, o.start_number);
        char gap[24];
        // The gap is the difference of the leader gaps: followed at 12.0 s and the car ahead at
        // 10.5 s show 1.5 s.
        format_time_text(n.ahead ? followed.gap_to_leader - o.gap_to_leader : o.gap_to_leader - followed.gap_to_leader,
                         gap, sizeof gap);
        garage_view_set_text(n.gap_el, gap);
    }
}

// Reads only g_last_key, which run_garage_frame clears after this call. F1..F3 set detail 0..2 and
// keep it for the next build, F9..F12 set distance 1..4, and Up and Down change the overhead
// height by one within 7..100.
void handle_garage_view_keys() {
    const struct {
        uint8_t key;
        int32_t level;
        const char* word;
    } detail[3] = {{plat::key::F1, 0, "low"}, {plat::key::F2, 1, "medium"}, {plat::key::F3, 2, "high"}};
    for (const auto& d : detail)
        if (g_last_key == d.key) {
            g_saved_detail_level = d.level;
            call_service("race-view", g_race_view_services.set_detail, "set_detail", d.level);
            show_view_message("Detail %s", d.word);
        }
    const uint8_t distance_keys[4] = {plat::key::F9, plat::key::F10, plat::key::F11, plat::key::F12};
    for (int32_t k = 0; k < 4; ++k)
        if (g_last_key == distance_keys[k])
            call_service("race-view", g_race_view_services.set_distance, "set_distance", k + 1);
    if (g_last_key == plat::key::Up) g_overhead_height = std::min(g_overhead_height + 1, kMaxOverhead);
    if (g_last_key == plat::key::Down) g_overhead_height = std::max(g_overhead_height - 1, kMinOverhead);
}

void on_garage_click(ScreenElement* element, int32_t id) {
    // A held button acts once; the monitor's buttons repeat and its knob
    // reports each end of a drag.
    const bool repeats = id == kGarageMonitorUp || id == kGarageMonitorDown || id == kGarageMonitorKnob;
    if (!repeats) {
        if (id == g_last_click_id) return;
        g_last_click_id = id;
    }
    // After the click a toggle's frame 2 means it went down; a click on a toggle already down lets
    // it up, and keep_down puts it back.
    const bool went_down = element != nullptr && element->frame == 2;
    auto keep_down = [&] {
        if (element != nullptr) {
            element->frame = 2;
            element->dirty = 1;
        }
    };
    switch (id) {
    case kGarageOverhead:
        // Clicking the pressed overhead button keeps it down and changes nothing.
        if (!went_down) return keep_down();
        g_garage_camera = 0;
        g_auto_camera = 0;
        break;
    case kGarageMonitorUp: return scroll_monitor(g_timing_list_top - 1);
    case kGarageMonitorDown: return scroll_monitor(g_timing_list_top + 1);
    case kGarageMonitorKnob: {
        // The top row follows the knob's place on its slider.
        const int32_t span = std::max(g_car_slot_count - 6, 1);
        const int32_t y = std::clamp(screen_el(kGarageMonitorKnob).y, kMonitorKnobTop, kMonitorKnobBottom);
        const int32_t range = kMonitorKnobBottom - kMonitorKnobTop;
        // The inverse of the knob's placing, rounded: with 20 cars (span 14), y 359 gives 1 + (7 *
        // 14 + 7) / 14 = 8.
        return scroll_monitor(1 + ((y - kMonitorKnobTop) * span + range / 2) / range);
    }
    case kGarageLeader: return follow(g_timing_row_car[0], id);
    case kGarageAuto:
        // Released while auto is already on, the button is kept down and nothing changes; any
        // other click turns auto on and starts from the camera zone_camera reports for the
        // followed car.
        if (!went_down && g_auto_camera) return keep_down();
        g_auto_camera = 1;
        g_garage_camera = ask_service("race-view", g_race_view_services.zone_camera, "zone_camera", 2,
                                      g_followed_car);
        break;
    case kGarageOnboard:
        if (went_down) {
            g_garage_camera = 1;
            g_onboard_backward = 0;
            g_auto_camera = 0;
        } else {
            // Pressed again: the view turns round.
            keep_down();
            g_onboard_backward = !g_onboard_backward;
            g_garage_camera = g_onboard_backward ? -1 : 1;
        }
        break;
    case kGarageTv:
        if (!went_down) return keep_down();
        g_garage_camera = 2;
        g_auto_camera = 0;
        break;
    case kGarageTvPrevious: g_garage_camera = previous_tv_camera(g_garage_camera, last_tv_camera()); break;
    case kGarageTvNext: g_garage_camera = next_tv_camera(g_garage_camera, last_tv_camera()); break;
    // Follows the first car wearing the remembered number; with no number remembered nothing
    // happens.
    case kGarageNumber:
        for (int32_t car = 0; car < g_car_slot_count; ++car)
            if (g_remembered_number != 0 && g_car_slots[car].start_number == g_remembered_number)
                return follow(car, id);
        return;
    case kGarageOwnCarA:
    case kGarageOwnCarB: return follow(g_own_cars[id - kGarageOwnCarA], id);
    // The panel is hidden before the view grows over its rows.
    case kGarageLarge:
        if (large()) return;
        g_garage_large_layout = 1;
        show_panel_elements(false);
        layout_garage_view(1);
        return;
    // The view shrinks first, then its old rows are restored from the background before the panel
    // is shown and refilled.
    case kGarageSmall:
        if (!large()) return;
        g_garage_large_layout = 0;
        layout_garage_view(1);
        uncover_panel_area();
        show_panel_elements(true);
        update_followed_car_panel();
        return;
    case kGarageAhead:
    case kGarageBehind: {
        if (!garage_view_in_race()) return;
        const int32_t row = g_followed_row + (id == kGarageAhead ? -1 : 1);
        // Ahead from row 0 gives row -1 and is skipped by the bounds test below.
        if (id == kGarageBehind && g_followed_row >= g_last_row) return;
        if (row >= 0 && row < kTimingRowCount) follow(g_timing_row_car[row], id);
        return;
    }
    case kGarageViewHotspot: {
        // The pointer is passed relative to the view's top left corner in the current layout.
        const int32_t car = ask_service("race-view", g_race_view_services.pick_car, "pick_car", kNoCar,
                                        g_mouse_x - kGarageViewX, g_mouse_y - view_y());
        if (car != kNoCar) follow(car, id);
        return;
    }
    default:
        if (id >= kGarageFirstRow && id < kGarageFirstRow + kMonitorRows) {
            // Example: top 8 and area 18 give row 9, the tenth position; the row is only taken
            // when it holds a valid car.
            const int32_t row = g_timing_list_top - 1 + (id - kGarageFirstRow);
            if (row >= 0 && row < kTimingRowCount && valid_car(g_timing_row_car[row])) {
                g_followed_row = row;
                follow(g_timing_row_car[row], id);
            }
            return;
        }
        if (id >= kGarageFirstStrip && id < kGarageFirstStrip + kDriverStripHotspots)
            follow(driver_strip_car(id - kGarageFirstStrip), id);
        return;
    }
    // Only the camera cases reach here; the other cases return above. Under the automatic camera
    // the on-board direction is reset.
    if (g_auto_camera) g_onboard_backward = 0;
    show_camera_toggles();
    plat::trace("garage", "camera %d auto %d", g_garage_camera, g_auto_camera);
}

// Camera choice, detail level (2), followed row, remembered number and counters go back to their
// start; overhead height, view size and last row are left as they stand.
void reset_garage_view_words() {
    g_garage_camera = 2;
    g_auto_camera = 1;
    g_onboard_backward = 0;
    g_saved_detail_level = 2;
    g_followed_row = 0;
    g_last_click_id = 0;
    g_remembered_number = 0;
    g_garage_frames = 0;
    g_garage_steps = 0;
    g_garage_drawn_camera = 0;
}

namespace {

// The followed car defaults to the player's first car when it is valid, otherwise to car 0.
void build_garage_view() {
    const int32_t element_count = g_screen_element_count;
    lift_turn_bar(true);
    // No car is shown caught beside the line by an overtaking the view did not see.
    reset_car_view_states();
    note_own_cars();
    g_last_row = g_test_session_flag ? 1 : 23;
    if (!valid_car(g_followed_car)) g_followed_car = valid_car(g_own_cars[0]) ? g_own_cars[0] : 0;
    open_weekend_screen(rsc::second_team_colours_palette_b);
    load_picture(g_work_buffer, kMainResourceFile, rsc::race3d_picture);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    // The weekend's panel bar along the bottom, the drivers' photos and the
    // cars' numbers over it.
    build_weekend_panel_bar();
    draw_player_car_panels();
    build_driver_buttons(1);
    trace_session_map(kGarageMapX, kGarageMapY);
    // The work buffer is refreshed from the background so that what the calls above drew into the
    // background shows.
    std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
    draw_garage_screen(element_count);
    call_service("race-view", g_race_view_services.set_detail, "set_detail", g_saved_detail_level);
    call_service("race-view", g_race_view_services.show_overlay, "show_overlay", 0);
    call_service("race-view", g_race_view_services.set_corner_text, "set_corner_text", static_cast<const char*>(" "));
    draw_garage_view();
    reload_screen_help();
    // The first pass draws only visible elements that have a frame or a text.
    for (int32_t i = 1; i <= element_count; ++i)
        screen_el(i).dirty = screen_el(i).hidden == 0 && (screen_el(i).frame != 0 || screen_el(i).text != nullptr);
    redraw_dirty_screen_elements(element_count);
    present_screen();
    redraw_mouse_cursor();
    call_service("race-view", g_race_view_services.start_sound, "start_sound");
    fade_in_palette(kScreenFadeStep);
    plat::trace("garage", "3D view opens: session %d, camera %d auto %d, layout %d", g_weekend_session,
                g_garage_camera, g_auto_camera, g_garage_large_layout);

    g_weekend_screen_request = WeekendState::None;
    // Forces the once-a-second read-outs on the first frame.
    g_second_shown = -1;
    g_overlay_left = 0;
    // Takes the overlay as it stands, so an old text is not mistaken for a new timing point.
    remember_overlay();
    // The race clock runs: the timer counts its ticks, the frames take them in steps.
    g_session_clock_ticks = 0;
    g_session_clock_steps = 1;
    g_session_clock_running = 1;
}

// The screen's own frames go first, then the panel bar, then the turn bar is let down.
void close_garage_view() {
    close_garage_screen();
    free_weekend_panel_bar();
    lift_turn_bar(false);
}

} // namespace

// The build, the per-frame work and the close above are handed to run_screen as its hooks; before
// input the screen ends when the weekend ends, and the right button leaves for the session's own
// screen.
void run_garage_screen(int32_t element_count) {
    const ScreenRun run = {.name = "garage_view",
                           .code = kGarageAction,
                           .elements = element_count,
                           .zones = kGarageViewHotspots,
                           .build = build_garage_view,
                           .before_input = end_screen_when_weekend_ends,
                           .after_input = run_garage_frame,
                           // The display holds the 3D view from the first frame rendered on.
                           .after_frame = [] { g_game_link.view_frame_shown = 1; },
                           .close = close_garage_view,
                           .location_zones = 1,
                           .right_button = [] { garage_view_leave_to(session_screen_state()); },
                           .leave = &g_garage_view_leave};
    // run_screen gets g_garage_view_leave as its leave flag; every way off the screen sets it.
    run_screen(run);
    plat::trace("garage", "3D view closes after %lld frames, %d steps", static_cast<long long>(g_garage_frames),
                g_garage_steps);
}

namespace {

// The initialised tables as the program loaded them.
const StartValue s_start_g_own_cars{g_own_cars};

} // namespace

// Puts the screen's own words back: g_own_cars to its loaded -1, -1, the texts and overlay copy to
// zeros, and the second marker to -1 so the next frame refreshes.
void reset_garage_view_screen_words() {
    reset_to_zero(g_cutscene_shown);
    reset_to_zero(g_garage_view_leave);
    reset_to_zero(g_overlay_left);
    s_start_g_own_cars.put_back();
    g_second_shown = -1;
    reset_to_zero(g_seen_overlay);
    reset_to_zero(g_garage_view_texts);
}

// Restores the record's defaults, the same values the field initialisers give.
void reset_garage_view_screen_record() { g_garage_view_screen_record = GarageViewScreenWords{}; }
