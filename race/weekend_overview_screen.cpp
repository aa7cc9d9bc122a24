/*
 * Shows the weekend overview: a board of the six sessions, each with a start button and marker;
 * skip switches for sessions 1, 2, 3 and 5; weather, standings and track panels; a scrollable
 * standings list; and four bottom buttons. step_weekend_session runs it through run_screen and
 * returns g_follow to the hub as the follow-on request. Clicks reach on_weekend_overview_click,
 * which sets g_follow, g_screen_done, the hub's done flag, the weekend state and
 * g_hub_auto_request, so the hub reopens the overview on its next entry. A turn that ran out locks
 * the screen down to the current start and the list controls, and a skipped session runs the clock
 * on without the player.
 */
#include "race/weekend_overview_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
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
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/screen_texts.h"
#include "race/screen_words.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "race/start_checks.h"
#include "race/timing_text.h"
#include "race/weather.h"
#include "race/weekend_hub_requests.h"
#include "race/weather_change.h"
#include "race/weekend_hub.h"
#include "race/weekend_overview_layout.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "screens/screen_runners.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"
#include "engine/text.h"

namespace OV = overview_layout;

namespace {

constexpr int32_t kOverviewLight = 31;
constexpr int32_t kHotspots = 20;
// Track pictures are spaced evenly among the resources: track 3 is overview_track_pic_t01 + 2 ×
// 11486 = t01 + 22972.
constexpr int32_t kTrackPictureStride = 11486;
// The list shows 9 of 24 rows, so the top row runs from 1 to 16, which shows rows 16..24.
constexpr int32_t kStandingsRows = 24;
constexpr int32_t kListTopMost = kStandingsRows - OV::kListRows + 1;   // 16
// A calendar without the session's start must not run the clock for ever.
constexpr int32_t kMostClockHours = 24 * 10;

// Elements (1-based): the four bottom buttons, the four skip switches, the
// two scroll buttons, six start buttons, six markers, the date, the three
// panel areas, the list's area, the track, the scroll bar, the four weather
// read-outs, nine standings rows (name, time) and the six sessions' times.
enum OverviewElement : int32_t {
    // Element numbers: bottom 1..4, switches 5..8, scroll 9..10, starts 11..16, markers 17..22,
    // date 23, panels 24..26, list 27, track 28, bar 29, weather 30..33, names 34..42, times
    // 43..51, session times 52..57.
    kOverviewBottom = 1,
    kOverviewToggle = 5,
    kOverviewScrollUp = 9,
    kOverviewScrollDown = 10,
    kOverviewStart = 11,
    kOverviewMarker = 17,
    kOverviewDate = 23,
    kOverviewPanelArea = 24,
    kOverviewListArea = 27,
    kOverviewTrack = 28,
    kOverviewScrollBar = 29,
    kOverviewWeather = 30,
    kOverviewRowName = 34,
    kOverviewRowTime = 43,
    kOverviewSessionTime = 52,
};
// Keeps the last session-time element (57) as the screen's last element, so every loop over
// kOverviewElements covers all of them.
static_assert(kOverviewSessionTime + 5 == kOverviewElements);
// Hotspots: the skip switches of sessions 1, 2, 3 and 5, the three panels
// (the timing monitor's and the track film's lead there), the list's scroll
// buttons, the bottom buttons (season history, race tactics, garage, back),
// the six sessions' start buttons and the list's scroll bar.
enum OverviewZone : int32_t {
    // Twenty zones, matching kHotspots. Zones 10..13 follow the order of kBottomSprites.
    kOverviewFirstToggleZone = 1,   // 1..4
    kOverviewFirstPanelZone = 5,
    kOverviewMonitorPanelZone = 6,
    kOverviewFilmPanelZone = 7,
    kOverviewScrollUpZone = 8,
    kOverviewScrollDownZone = 9,
    kOverviewHistoryZone = 10,
    kOverviewTacticsZone = 11,
    kOverviewGarageZone = 12,
    kOverviewBackZone = 13,
    kOverviewFirstStartZone = 14,   // sessions 1..6: 14..19
    kOverviewScrollBarZone = 20,
};

const uint32_t kBottomSprites[4] = {rsc::overview_btn_history, rsc::overview_btn_tactics, rsc::overview_btn_garage,
                                    rsc::overview_btn_back};
// The session each skip switch stands for.
constexpr int32_t kToggleSession[4] = {1, 2, 3, 5};
// Equal to OV::kRowY for sessions 1, 2, 3 and 5, so each switch sits on its session's row.
constexpr int32_t kToggleY[4] = {165, 199, 240, 315};

// One text buffer of 40 characters per element, indexed by element number.
char g_overview_texts[kOverviewElements + 1][40];
// Follow-on request that step_weekend_session returns; the build clears it, and the clicks and
// prompts set it.
int32_t g_follow = 0;

void overview_set_text(int32_t i, const char* s) { set_buffered_text(screen_el(i), g_overview_texts[i], s); }

void overview_place_text(int32_t i, int32_t x, int32_t y, int32_t w, int32_t style) {
    place_buffered_text(screen_el(i), g_overview_texts[i], x, y, w, kOverviewLight, style);
}

// A test run shows the test track instead of the race.
int32_t overview_shown_track() { return g_test_run ? g_test_track : g_race_number; }

void set_date_text() {
    char line[24];
    std::snprintf(line, sizeof line, "%02d.%02d.%04d", g_date.day, g_date.month, g_date.year);
    overview_set_text(kOverviewDate, line);
}

// The weather of the time of day: temperatures x 64/100, humidity x 2, the
// track by the slot's rain. Before 9:00 and after the last slot the nearest
// slot is read.
void set_weather_texts() {
    // Worked example: humidity 60 gives 120, which is capped to 100.
    const int32_t c = weather_panel_slot(g_date.time_of_day, 0, kWeatherSlots - 1);
    char line[24];
    std::snprintf(line, sizeof line, "%d", g_air_temperature[c] * 64 / 100);
    overview_set_text(kOverviewWeather, line);
    std::snprintf(line, sizeof line, "%d", g_track_temperature[c] * 64 / 100);
    overview_set_text(kOverviewWeather + 1, line);
    std::snprintf(line, sizeof line, "%d", std::min(g_humidity[c] * 2, 100));
    overview_set_text(kOverviewWeather + 2, line);
    overview_set_text(kOverviewWeather + 3, track_state_word(g_rain_amount[c]));
}

void set_standings_texts() {
    char name[24], time[kTimeTextSize];
    for (int32_t r = 0; r < OV::kListRows; ++r) {
        // The rows run from g_timing_list_top to g_timing_list_top + 8.
        overview_standings_row(g_timing_list_top + r, name, sizeof name, time, sizeof time);
        overview_set_text(kOverviewRowName + r, name);
        overview_set_text(kOverviewRowTime + r, time);
    }
}

void set_session_times() {
    for (int32_t s = 1; s <= kWeekendSessions; ++s) {
        const GameDate& d = g_session_dates[s - 1];
        char line[24];
        if (g_test_run || d.month < 1) std::snprintf(line, sizeof line, " ");
        else std::snprintf(line, sizeof line, "%02d.%02d.  %02d:%02d", d.day, d.month, d.hour, d.time_of_day / 6000 % 60);
        overview_set_text(kOverviewSessionTime + s - 1, line);
    }
}

void set_scroll_bar() {
    // The position is 0-based: a top row of 1..16 becomes 0..15.
    set_scrollbar_position(screen_el(kOverviewScrollBar), kStandingsRows, std::clamp(g_timing_list_top, 1, kListTopMost) - 1);
}

// Start buttons and markers: only the current session's is shown and active
// (locked too: its start is the way on after the turn ran out).
void show_current_session() {
    for (int32_t s = 1; s <= kWeekendSessions; ++s) {
        const bool current = s == g_weekend_session;
        // Start zones 14..19 are 13 + s, so only the current session's start hotspot is active.
        set_hotspots_active(current ? 1 : 0, 13 + s, 13 + s);
        ScreenElement& b = screen_el(kOverviewStart + s - 1);
        ScreenElement& m = screen_el(kOverviewMarker + s - 1);
        // Hidden buttons also take no messages; only the current ones are marked for redraw.
        b.hidden = m.hidden = current ? 0 : kHiddenNoMessages;
        b.dirty = m.dirty = current ? 1 : 0;
    }
    // The switches of sessions already passed can no longer change.
    for (int32_t k = 0; k < 4; ++k) {
        // Worked example: in session 4 only session 5's switch stays open, and a lock closes all
        // of them.
        const bool open = kToggleSession[k] >= g_weekend_session && !g_overview_locked;
        set_hotspots_active(open ? 1 : 0, kOverviewFirstToggleZone + k, kOverviewFirstToggleZone + k);
    }
}

// The turn ran out: only the current session's start stays, which runs the
// session (marked skipped) without the player and hands the turn on.
void lock_overview() {
    g_overview_locked = 1;
    // Zones 1..7 and 10..13 go off, leaving the scroll buttons (8, 9), the starts (14..19) and the
    // bar (20).
    set_hotspots_active(0, kOverviewFirstToggleZone, kOverviewFilmPanelZone);
    set_hotspots_active(0, kOverviewHistoryZone, kOverviewBackZone);
    for (int32_t k = 0; k < 4; ++k) {
        ScreenElement& b = screen_el(kOverviewBottom + k);
        // Bottom buttons become pictures at frame 2, so they still show but no longer respond.
        make_picture_element(b);
        set_element_frame(b, 2);
        b.dirty = 1;
    }
}

void mark_current_session_skipped() {
    // Sessions 4 and 6 have no switch, so for them only the flag is set.
    if (g_weekend_session >= 1 && g_weekend_session <= kWeekendSessions) g_session_skip[g_weekend_session] = 1;
    for (int32_t k = 0; k < 4; ++k)
        if (kToggleSession[k] == g_weekend_session) {
            set_element_frame(screen_el(kOverviewToggle + k), 2);
            screen_el(kOverviewToggle + k).dirty = 1;
        }
}

// The clock runs to the session's start, handling what falls due on the way.
void run_clock_to_session_start(int32_t session) {
    // The clock does not move in a test run, for a session outside 1..6, or when the start is not
    // later than now.
    if (g_test_run || session < 1 || session > kWeekendSessions) return;
    const GameDate& start = g_session_dates[session - 1];
    if (!is_later_date_time(start, g_date)) return;
    g_weekend_clock_hold = 0;
    g_session_start_due = 0;
    // Advances one hour at a time and stops at the start, when g_session_start_due is set, after
    // 240 hours, or on quit.
    for (int32_t h = 0; h < kMostClockHours && !g_session_start_due && is_later_date_time(start, g_date) &&
                        !g_quit_requested;
         ++h) {
        advance_clock_hours(1, g_date);
        if (g_pending_event) handle_calendar_event(kInSession);
    }
    g_weekend_clock_hold = 1;
    g_session_start_due = 0;
}

// A session the player sits out: the clock to its start, the computer
// cars' times, the next session, then the timing monitor.
void run_skipped_session() {
    const int32_t session = g_weekend_session;
    run_clock_to_session_start(session);
    set_date_text();
    g_skip_session_pending = 0;
    // With several players, the computer runs are made only when they have not started yet.
    if (!(g_ai_runs_started && g_player_count > 1)) qualify_computer_cars();
    g_session_runs_made = 0;
    plat::trace("overview", "session %d run without the player", session);
    if (session >= 1 && session <= kWeekendSessions) {
        // The sat-out session's start and marker turn into plain pictures and its hotspot goes
        // off.
        make_picture_element(screen_el(kOverviewStart + session - 1));
        make_picture_element(screen_el(kOverviewMarker + session - 1));
        set_hotspots_active(0, kOverviewFirstStartZone + session - 1, kOverviewFirstStartZone + session - 1);
    }
    g_player_count = g_human_player_count;
    // The session advances before show_current_session, so the next session's start becomes the
    // active one.
    g_weekend_session += 1;
    roll_weather_for_new_day();
    show_current_session();
    g_screen_done = 1;
    g_weekend_hub_done = 1;
    set_weekend_state(WeekendState::TimingMonitor);
    // The hub ends and its next entry reopens the overview. g_session_prompt then asks about the
    // next session in the build.
    g_hub_auto_request = kWeekendOverviewScreen;
    g_session_prompt = 1;
    if (g_player_count > 1) g_switch_player_pending = 1;
}

void load_button(int32_t i, uint32_t sprites, int32_t x, int32_t y, int32_t frame) {
    ScreenElement& e = screen_el(i);
    load_sprite_set(e, sprites, 0);
    place_element(e, x, y, frame, 1);
}

} // namespace

// Name used in the "Switch to … ?" prompt. Sessions 1 and 7 or more give an empty string.
const char* session_switch_name(int32_t session) {
    switch (session) {
    case 2:
    case 3:
    case 5: return "Warm-up";
    case 4: return "Qualifying";
    case 6: return "Race";
    default: return "";
    }
}

void overview_standings_row(int32_t place, char* name, int32_t name_size, char* time, int32_t time_size) {
    std::snprintf(name, static_cast<size_t>(name_size), " ");
    std::snprintf(time, static_cast<size_t>(time_size), " ");
    // Both outputs stay " " for a place outside 1..min(car slots, 24), or for a row whose car is
    // invalid or has no team.
    if (place < 1 || place > std::min(g_car_slot_count, kStandingsRows)) return;
    // The rows the sessions' timing filled; none before the first.
    const int32_t e = g_timing_row_car[place - 1];
    if (e < 0 || e >= g_car_slot_count || !car_driver_has_team(e)) return;
    const CarSlot& car = g_car_slots[e];
    const int32_t d = car.driver;
    const char* who = d >= 1 && d <= kDriverCount ? g_drivers[d].short_name : "";
    // The place as the timing lists write it, "r.", then the stored surname
    // whole where its column holds it.
    std::snprintf(name, static_cast<size_t>(name_size), "%2d. %.*s", place, static_cast<int>(sizeof g_drivers[0].short_name),
                  who);
    // Worked example: place 3 writes " 3. " followed by the short name, limited to that name
    // array's size. A best lap of 0 or less shows "-".
    if (car.best_lap > 0) format_race_time(car.best_lap, time, static_cast<size_t>(time_size), false, false);
    else std::snprintf(time, static_cast<size_t>(time_size), "-");
}

void draw_weekend_overview_screen(uint32_t picture, int32_t element_count) {
    // All hotspots start off and every element starts inert, so only the parts set up below
    // respond.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), kInert);

    for (int32_t k = 0; k < 4; ++k) {
        load_button(kOverviewBottom + k, kBottomSprites[k], OV::kBottomX[k], OV::kBottomY, 1);
        make_push_button(screen_el(kOverviewBottom + k), kOverviewHistoryZone + k);
        set_hotspot_rect(kOverviewHistoryZone + k, "", OV::kBottomX[k], OV::kBottomY, OV::kBottomX[k] + OV::kBottomW[k] - 1,
                         OV::kBottomY + OV::kBottomH, 1);
        const int32_t s = kToggleSession[k];
        load_button(kOverviewToggle + k, rsc::overview_skip_toggle, OV::kToggleX, kToggleY[k], g_session_skip[s] ? 2 : 1);
        make_toggle_button(screen_el(kOverviewToggle + k), kOverviewFirstToggleZone + k);
        set_hotspot_rect(kOverviewFirstToggleZone + k, "", OV::kToggleX, kToggleY[k], OV::kToggleX + OV::kToggleSize - 1,
                         kToggleY[k] + OV::kToggleSize - 1, 1);
    }
    for (int32_t p = 0; p < 3; ++p) {
        place_element(screen_el(kOverviewPanelArea + p), OV::kPanels[p].x1, OV::kPanels[p].y1, 1, 0);
        make_click_area(screen_el(kOverviewPanelArea + p), kOverviewFirstPanelZone + p);
        set_hotspot_rect(kOverviewFirstPanelZone + p, "", OV::kPanels[p].x1, OV::kPanels[p].y1, OV::kPanels[p].x2, OV::kPanels[p].y2,
                         1);
    }
    load_button(kOverviewScrollUp, rsc::overview_scroll_up, OV::kScrollX, OV::kScrollUpY, 1);
    make_repeat_button(screen_el(kOverviewScrollUp), kOverviewScrollUpZone, 30, 3);
    set_hotspot_rect(kOverviewScrollUpZone, "", OV::kScrollX, OV::kScrollUpY, OV::kScrollX + 12, OV::kScrollUpY + 10, 1);
    load_button(kOverviewScrollDown, rsc::overview_scroll_down, OV::kScrollX, OV::kScrollDownY, 1);
    make_repeat_button(screen_el(kOverviewScrollDown), kOverviewScrollDownZone, 30, 3);
    set_hotspot_rect(kOverviewScrollDownZone, "", OV::kScrollX, OV::kScrollDownY, OV::kScrollX + 12, OV::kScrollDownY + 11, 1);
    for (int32_t s = 1; s <= kWeekendSessions; ++s) {
        load_button(kOverviewStart + s - 1, rsc::overview_session_start, OV::kStartX, OV::kRowY[s], 1);
        make_push_button(screen_el(kOverviewStart + s - 1), kOverviewFirstStartZone + s - 1);
        // Start hotspots are created inactive; show_current_session turns on only the current one.
        set_hotspot_rect(kOverviewFirstStartZone + s - 1, "", OV::kStartX, OV::kRowY[s], OV::kStartX + OV::kStartW - 1,
                         OV::kRowY[s] + OV::kRowHeight - 1, 0);
        load_button(kOverviewMarker + s - 1, rsc::overview_session_marker, OV::kMarkerX, OV::kRowY[s] + OV::kMarkerDy, 1);
        make_static_image(screen_el(kOverviewMarker + s - 1));
    }
    overview_place_text(kOverviewDate, OV::kDateX, OV::kDateY, 90, kStyleDLeft);
    set_date_text();
    // The track is clamped to 1..kTrackCount, so a zero race number still picks a valid picture.
    const int32_t track = std::clamp(overview_shown_track(), 1, kTrackCount);
    load_button(kOverviewTrack, rsc::overview_track_pic_t01 + static_cast<uint32_t>((track - 1) * kTrackPictureStride),
                OV::kTrackPictureX, OV::kTrackPictureY, 1);
    make_static_image(screen_el(kOverviewTrack));
    load_button(kOverviewScrollBar, rsc::overview_scrollbar, OV::kScrollX + 3, OV::kScrollBarY, 1);
    make_vertical_scrollbar(screen_el(kOverviewScrollBar), kOverviewScrollBarZone, OV::kListRows);
    set_scroll_bar();
    overview_place_text(kOverviewWeather, OV::kAirX, OV::kAirY, 56, kStyleDLeft);
    overview_place_text(kOverviewWeather + 1, OV::kAirX, OV::kTrackTempY, 56, kStyleDLeft);
    overview_place_text(kOverviewWeather + 2, OV::kHumidityX, OV::kAirY, 50, kStyleDLeft);
    overview_place_text(kOverviewWeather + 3, OV::kHumidityX, OV::kTrackTempY, 50, kStyleDLeft);
    set_weather_texts();
    for (int32_t r = 0; r < OV::kListRows; ++r) {
        // The name's column takes the room of the place's dot from the
        // lap time's, which is a minute's time at most.
        overview_place_text(kOverviewRowName + r, OV::kListX, OV::kListY + OV::kListRow * r, 78, kStyleDLeft);
        overview_place_text(kOverviewRowTime + r, OV::kListX + 80, OV::kListY + OV::kListRow * r, 42, kStyleDLeft);
    }
    set_standings_texts();
    for (int32_t s = 1; s <= kWeekendSessions; ++s)
        overview_place_text(kOverviewSessionTime + s - 1, OV::kRowTimeX, OV::kRowY[s] + 11, 100, kStyleDLeft);
    set_session_times();
    show_current_session();

    load_picture(g_work_buffer, kMainResourceFile, picture);
    // The hub's overview switch stands pressed in the bar below.
    ScreenElement& hub_toggle = screen_el(kOverviewListArea);
    load_sprite_set(hub_toggle, rsc::hub_overview_toggle, 0);
    place_element(hub_toggle, 471, 437, 2, 0);
    draw_element(g_work_buffer, hub_toggle);
    free_element_frames(hub_toggle, 2);
    make_click_area(hub_toggle, kInert);
    save_screen_background();
    plat::trace("overview", "session %d track %d skip %d%d%d%d locked %d", g_weekend_session, track, g_session_skip[1],
                g_session_skip[2], g_session_skip[3], g_session_skip[5], g_overview_locked);
}

void close_weekend_overview_screen() {
    // The next screen's elements start visible.
    for (int32_t i = 1; i <= kOverviewElements; ++i) screen_el(i).hidden = 0;
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

void on_weekend_overview_click(ScreenElement* /*element*/, int32_t id) {
    const bool start = id >= kOverviewFirstStartZone && id < kOverviewFirstStartZone + kWeekendSessions;
    // While locked, only the starts, the scroll buttons and the scroll bar pass through.
    if (g_overview_locked && !start && id != kOverviewScrollUpZone && id != kOverviewScrollDownZone &&
        id != kOverviewScrollBarZone)
        return;
    switch (id) {
    case kOverviewFirstToggleZone:
    case kOverviewFirstToggleZone + 1:
    case kOverviewFirstToggleZone + 2:
    case kOverviewFirstToggleZone + 3: {
        const int32_t k = id - kOverviewFirstToggleZone;
        const int32_t s = kToggleSession[k];
        g_session_skip[s] = g_session_skip[s] ? 0 : 1;
        // Frame 1 shows a switch off and frame 2 shows it on, matching skip + 1.
        set_element_frame(screen_el(kOverviewToggle + k), g_session_skip[s] + 1);
        screen_el(kOverviewToggle + k).dirty = 1;
        break;
    }
    case kOverviewMonitorPanelZone:
        // Ends both the overview and the hub for the timing monitor, with the race tactics queued
        // as the follow-on.
        g_weekend_hub_done = 1;
        g_screen_done = 1;
        set_weekend_state(WeekendState::TimingMonitor);
        g_hub_auto_request = kWeekendOverviewScreen;
        g_follow = kRaceTacticsScreen;
        break;
    case kOverviewFilmPanelZone:
        // The film plays over the overview, which comes back after it;
        // without the music there is no film and the overview stays.
        if (!play_track_film()) break;
        g_screen_done = 1;
        g_hub_auto_request = kWeekendOverviewScreen;
        g_follow = kWeekendOverviewScreen;
        break;
    case kOverviewScrollUpZone:
    case kOverviewScrollDownZone:
        // The top row is clamped to 1..16: scrolling up at 1 or down at 16 changes nothing.
        g_timing_list_top = std::clamp(g_timing_list_top + (id == kOverviewScrollUpZone ? -1 : 1), 1, kListTopMost);
        set_scroll_bar();
        set_standings_texts();
        break;
    case kOverviewHistoryZone:
    case kOverviewTacticsZone:
        g_screen_done = 1;
        g_follow = id == kOverviewHistoryZone ? kWeekendSeasonHistoryScreen : kRaceTacticsScreen;
        g_hub_auto_request = kWeekendOverviewScreen;
        break;
    case kOverviewGarageZone:
        g_weekend_hub_done = 1;
        g_screen_done = 1;
        set_weekend_state(WeekendState::GarageSession);
        g_hub_auto_request = kWeekendOverviewScreen;
        g_follow = kRaceTacticsScreen;
        break;
    case kOverviewBackZone:
        g_screen_done = 1;
        g_follow = 0;
        break;
    case kOverviewFirstStartZone:
    case kOverviewFirstStartZone + 1:
    case kOverviewFirstStartZone + 2:
    case kOverviewFirstStartZone + 3:
    case kOverviewFirstStartZone + 4:
    case kOverviewFirstStartZone + 5:
        // Any start other than the current session's does nothing.
        if (id - kOverviewFirstStartZone + 1 != g_weekend_session) break;
        if (g_session_started) {
            // Started already (and left for the hub): back to it as it
            // stands, no second start that would clear its times.
            g_weekend_hub_done = 1;
            g_screen_done = 1;
            set_weekend_state(WeekendState::Session);
            g_hub_auto_request = kWeekendOverviewScreen;
            g_overview_locked = 0;
            plat::trace("session-start", "%d goes on", g_weekend_session);
            break;
        }
        // The follow-on is set before confirm_race_start runs, and the lock is released either
        // way.
        g_follow = kWeekendOverviewScreen;
        confirm_race_start(0);
        g_overview_locked = 0;
        break;
    case kOverviewScrollBarZone:
        // param[3] holds the bar's 0-based position, which gives a top row from 1 to 16.
        g_timing_list_top = std::clamp(screen_el(kOverviewScrollBar).param[3] + 1, 1, kListTopMost);
        set_standings_texts();
        break;
    default: break;
    }
}

namespace {

// Picture for build_weekend_overview, set by step_weekend_session before each run.
uint32_t g_overview_picture = 0;

void build_weekend_overview() {
    g_overview_open = 1;
    g_follow = 0;
    // The build marks and locks when the turn ran out before the overview opened.
    leave_running_hub(0, 0);
    if (g_turn_time_up) {
        mark_current_session_skipped();
        g_turn_end_fade = 1;
        g_overview_locked = 1;
    }
    set_black_palette();
    draw_weekend_overview_screen(g_overview_picture, kOverviewElements);
    if (g_overview_locked) lock_overview();
    reload_screen_help();
    for (int32_t i = 1; i <= kOverviewElements; ++i)
        screen_el(i).dirty = screen_el(i).hidden != kHiddenNoMessages && (screen_el(i).frame != 0 || screen_el(i).text != nullptr);
    redraw_dirty_screen_elements(kOverviewElements);
    present_screen();
    redraw_mouse_cursor();
    load_palette(g_current_palette, kMainResourceFile, rsc::weekend_hub_pal);
    fade_in_palette(kScreenFadeStep);

    // The notice is shown only before the last session, and only once because the flag is cleared.
    if (g_weekend_session < kWeekendSessions && g_too_few_qualified) {
        show_message_box("Not enough drivers qualified !", "The VUD has increased the", "numbers to 15 drivers !");
        g_too_few_qualified = 0;
    }
    if (g_session_prompt) {
        g_session_prompt = 0;
        char line[40];
        bool yes = false;
        // Past session 6 either answer ends the weekend and the screen.
        if (g_weekend_session >= 7) {
            yes = show_message_box("", "Switch to development office ?", "") != 0;
            g_weekend_over = 1;
            g_screen_done = 1;
        } else if (g_weekend_session >= 2) {
            std::snprintf(line, sizeof line, "Switch to %s ?", session_switch_name(g_weekend_session));
            yes = show_message_box("", line, "") != 0;
            if (yes) {
                g_follow = kWeekendOverviewScreen;
                // A yes starts the next session at once, with the overview as its follow-on.
                confirm_race_start(1);
                g_overview_locked = 0;
            }
        }
        plat::trace("overview", "switch to session %d: %s", g_weekend_session, yes ? "yes" : "no");
    }
}

// g_turn_time_up is cleared here and not in the build, so a mark set while the screen is open is
// taken on the next frame.
void step_weekend_overview() {
    // The mark is taken once, on the first frame after it was set (the build
    // locked the screen already when it came with it): the lock is this
    // player's, the next turn starts unmarked.
    if (g_turn_time_up) {
        mark_current_session_skipped();
        g_turn_time_up = 0;
        lock_overview();
    }
    // Set elsewhere; run_skipped_session ends the screen and the hub.
    if (g_skip_session_pending) run_skipped_session();
}

// The right button goes back to the hub, unless the turn's end locked the screen.
void leave_weekend_overview() {
    // While locked, the right button does nothing.
    if (g_overview_locked) return;
    g_follow = 0;
    end_screen(0);
}

void close_weekend_overview() {
    close_weekend_overview_screen();
    g_overview_open = 0;
}

} // namespace

// Returns g_follow as it stood when the screen closed; 0 means back to the hub with nothing more
// to open.
int32_t step_weekend_session(uint32_t picture, int32_t action) {
    g_overview_picture = picture;
    const ScreenRun run = {.name = "weekend_overview",
                           .code = action,
                           .elements = kOverviewElements,
                           .zones = kHotspots,
                           .build = build_weekend_overview,
                           .before_input = end_screen_when_weekend_ends,
                           .after_input = step_weekend_overview,
                           .close = close_weekend_overview,
                           .location_zones = 1,
                           .right_button = leave_weekend_overview};
    run_screen(run);
    const int32_t follow = g_follow;
    plat::trace("overview", "left follow-on %d state %d", follow, number_of(g_weekend_state));
    return follow;
}

void reset_weekend_overview_screen_words() {
    // Clears the screen's file-level state back to zero.
    reset_to_zero(g_follow);
    reset_to_zero(g_overview_picture);
    reset_to_zero(g_overview_texts);
}
