/*
 * Shows the running order of up to 24 timing rows at the timing point the player picks with three
 * select buttons, and runs the session underneath on each frame while one is running. When a point
 * other than the finish line is picked, the finish line's row order and gap texts are copied into
 * the saved arrays and the live rows are blanked. Picking the finish line puts them back, and so
 * does leaving. run_timing_monitor hands build_monitor, step_monitor and close_monitor to
 * run_screen. When that returns, it keeps the chosen point for the next visit and sets the shared
 * point back to the finish line. build_monitor lifts the turn bar and stores the hot-seat word,
 * and close_monitor restores both.
 */
#include "race/timing_monitor_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/monitor_row_font.h"
#include "race/race_output.h"
#include "race/race_session_layout.h"
#include "race/race_weekend.h"
#include "race/screen_texts.h"
#include "race/session_clock.h"
#include "race/session_step.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/timing_monitor_layout.h"
#include "race/weather.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/weekend_state.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

// The words that last between visits. reset_timing_monitor_screen_record replaces the whole record
// with these defaults: the finish line and zeros.
struct TimingMonitorScreenWords {
    TimingPoint monitor_timing_point = TimingPoint::Line;
    int32_t saved_timing_rows[kTimingRowCount] = {};
    char saved_gap_texts[kCarSlotCount][kSavedGapTextSize] = {};
    int32_t split_copy_held = 0;
};
TimingMonitorScreenWords g_timing_monitor_screen_record;

} // namespace

// The exported names are references into the record, so replacing the record also resets what
// other files read through them.
TimingPoint& g_monitor_timing_point = g_timing_monitor_screen_record.monitor_timing_point;
int32_t (&g_saved_timing_rows)[kTimingRowCount] = g_timing_monitor_screen_record.saved_timing_rows;
char (&g_saved_gap_texts)[kCarSlotCount][kSavedGapTextSize] = g_timing_monitor_screen_record.saved_gap_texts;
int32_t& g_split_copy_held = g_timing_monitor_screen_record.split_copy_held;

namespace {

// Text colours: kMonitorLight is used for the headings, clocks and session texts, and kMonitorGold
// for the title.
constexpr uint8_t kMonitorLight = 31, kMonitorGold = 62;
// Row r (1..24) is placed at y = kRowY + kRowPitch * (r - 1). Row 1 sits at 58 and row 24 at 58 +
// 11 * 23 = 311, each row 492 wide and 8 high.
constexpr int32_t kRowX = 84, kRowY = 58, kRowPitch = 11, kRowWidth = 492, kMonitorRowHeight = 8;
// Elements: 24 rows, inert 25..30, buttons, title, headings, clocks, texts.
enum TimingMonitorElement : int32_t {
    kMonitorButtons = 31,
    kMonitorTitle = 34,
    kMonitorHeadings = 35,
    kMonitorTimeOfDay = 38,
    kMonitorElapsed = 39,
    kMonitorSessionName = 40,
    kMonitorTimeSlot = 41,
    kMonitorTrackState = 42,
};
// The g_clip_timer amount that check_monitor_weather waits for before the weather line is redrawn.
constexpr int32_t kMonitorTrackStatePeriod = 52364;

using timing_monitor_layout::kButtonY;
using timing_monitor_layout::kHeadingY;
using timing_monitor_layout::kOtherLayout;
using timing_monitor_layout::kRaceLayout;
using timing_monitor_layout::Layout;
// Both tables are indexed by the timing point's number 0..2, which is also the order of the
// buttons.
const char* const kPointTitles[3] = {"Intermediate 1", "Intermediate 2", "Finish Line"};
const char* const kHeadings[3] = {"Sector 1", "Sector 2", "Finish Line"};

// One 32-byte text per element number, so elements 1..kTimingMonitorElements index it directly.
char g_monitor_texts[kTimingMonitorElements + 1][32];
// Set by the right button or a panel bar request, and handed to run_screen as .leave.
int32_t g_monitor_leave = 0;

void put_back_gap_text(CarSlot& car, const char* kept) {
    // At most 11 characters are taken even if the kept text has no terminator. The rest of
    // gap_text is zeroed, so the result is always terminated.
    const size_t n = strnlen(kept, kSavedGapTextSize - 1);
    std::memset(car.gap_text, 0, sizeof car.gap_text);
    std::memcpy(car.gap_text, kept, n);
}

// Chosen again on every call from the session kind: the race layout for a race, the other layout
// for any other session.
const Layout& layout() { return g_session_kind == SessionKind::Race ? kRaceLayout : kOtherLayout; }

void monitor_set_text(int32_t i, const char* s) { set_buffered_text(screen_el(i), g_monitor_texts[i], s); }

void monitor_place_text(int32_t i, int32_t x, int32_t y, int32_t w, int32_t style, uint8_t colour) {
    place_buffered_text(screen_el(i), g_monitor_texts[i], x, y, w, colour, style);
}

void monitor_set_clock_texts() {
    char line[24];
    format_session_clock(g_date.time_of_day, line, sizeof line);
    monitor_set_text(kMonitorTimeOfDay, line);
    format_session_clock(g_session_elapsed, line, sizeof line);
    monitor_set_text(kMonitorElapsed, line);
}

// The chosen point's select button latched (its pressed key shown), the
// others let go.
void show_timing_point() {
    // Any other point number is clamped into 0..2. For example, 3 latches the finish line button
    // and shows the "Finish Line" title.
    const int32_t point = std::clamp(number_of(g_timing_point), 0, 2);
    for (int32_t k = 0; k < 3; ++k) {
        param_of(screen_el(kMonitorButtons + k), 1) = k == point ? 1 : 0;
        screen_el(kMonitorButtons + k).dirty = 1;
        monitor_set_text(kMonitorHeadings + k, kHeadings[k]);
    }
    monitor_set_text(kMonitorTitle, kPointTitles[point]);
    // Every row depends on the chosen point, so all 24 are redrawn.
    for (int32_t r = 1; r <= kTimingRowCount; ++r) screen_el(r).dirty = 1;
}

// The step changed rows first..last: they are drawn again with the frame.
void refresh_monitor_rows(int32_t first, int32_t last) {
    // The range is clipped to 1..kTimingRowCount. For example, (0, 30) marks rows 1..24 and (5, 3)
    // marks none.
    for (int32_t r = std::max(first, 1); r <= std::min(last, kTimingRowCount); ++r) screen_el(r).dirty = 1;
}

// n is the screen's element count. Elements 1..n are first made inert, shown and emptied of text,
// and then rows, buttons, headings and texts are built over them. The row refresh hook is pointed
// at this screen until close_timing_monitor resets it.
void draw_timing_monitor(int32_t n) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_a, rsc::glyphs_font_a, 0);
    load_sprite_set(g_font_b, rsc::glyphs_785cc, 0);
    load_monitor_row_font();
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t i = 1; i <= n; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
        screen_el(i).text = nullptr;
    }
    for (int32_t r = 1; r <= kTimingRowCount; ++r)
        make_race_monitor_display(screen_el(r), kRowX, kRowY + kRowPitch * (r - 1), kRowWidth, kMonitorRowHeight, r);
    g_race_shown_words.refresh_timing_rows = refresh_monitor_rows;
    const Layout& l = layout();
    load_sprite_set(screen_el(kMonitorButtons), rsc::monitor_point_key, 0);
    for (int32_t k = 0; k < 3; ++k) {
        ScreenElement& b = screen_el(kMonitorButtons + k);
        if (k > 0) share_sprite_set(b, screen_el(kMonitorButtons));   // the one set serves all three buttons
        // The key up is the picture's; the select button shows it pressed in
        // while its point is chosen.
        place_element(b, l.button_x[k], kButtonY, 1, 0);
        draw_element(g_work_buffer, b);
        draw_element(g_background_buffer, b);
        make_select_button(b, kMonitorSplit1Zone + k, 0);
        b.frame = 2;
        // Zone ids kMonitorSplit1Zone + k match the ids on_timing_monitor_click accepts. In the
        // race layout, button 0's zone runs from x 210 to 232 over rows 369..391.
        set_hotspot_rect(kMonitorSplit1Zone + k, "", l.zone_x[k][0], timing_monitor_layout::kZoneY1, l.zone_x[k][1],
                         timing_monitor_layout::kZoneY2, 1);
        // Under its button: the names are wider than the gaps between the buttons.
        monitor_place_text(kMonitorHeadings + k, l.button_x[k] - 15, kHeadingY + 20, 54, kStyleDCentred, kMonitorLight);
    }
    monitor_place_text(kMonitorTitle, l.title_x, l.title_y, l.title_w, kStyleDCentred, kMonitorGold);
    monitor_place_text(kMonitorTimeOfDay, 94, 5, 63, kStyleDLeft, kMonitorLight);
    monitor_place_text(kMonitorElapsed, 486, 5, 63, kStyleDLeft, kMonitorLight);
    monitor_place_text(kMonitorSessionName, 292, 427, 182, kStyleDLeft, kMonitorLight);
    monitor_place_text(kMonitorTimeSlot, 292, 453, 182, kStyleDLeft, kMonitorLight);
    // Sets the button latches, headings and title now that their texts have places.
    show_timing_point();
    monitor_set_clock_texts();
    // The texts name the session just run (end_session moved it on).
    if (const char* name = monitor_session_name(g_weekend_session)) monitor_set_text(kMonitorSessionName, name);
    if (const char* slot = monitor_time_slot(g_weekend_session)) monitor_set_text(kMonitorTimeSlot, slot);
    // While a session runs the panel bar has their place, and the weather
    // line reads out the day at its hour; before a session the strip under
    // the monitor waits for a click, and no help pops up over it.
    if (g_session_started && !g_session_over) {
        screen_el(kMonitorSessionName).hidden = screen_el(kMonitorTimeSlot).hidden = kHiddenNotDrawn;
        make_track_state_display(screen_el(kMonitorTrackState), kMonitorWeatherLine.x, kMonitorWeatherLine.y,
                                 kMonitorWeatherLine.w, kMonitorWeatherLine.h);
        // While a session runs, help is not blocked.
        g_race_help_block = 0;
    } else {
        g_race_help_block = 1;
    }
}

void close_timing_monitor() {
    // The row hook is put back before any frames are freed.
    g_race_shown_words.refresh_timing_rows = no_timing_rows_shown;
    g_race_help_block = 0;
    fade_out_palette(kScreenFadeStep);
    // Only buttons 2 and 3 are cleared: their frame pointers belong to button 1's set.
    for (int32_t k = 1; k < 3; ++k) {
        // Borrowed frames: the first button frees them.
        std::fill(std::begin(screen_el(kMonitorButtons + k).frames), std::end(screen_el(kMonitorButtons + k).frames), nullptr);
        screen_el(kMonitorButtons + k).frame_count = 0;
    }
    free_element_frames(g_font_a, kFixedFontGlyphs);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_monitor_row_font();
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

// The right button: back to the session's screen while one runs, else the hub.
void leave_monitor() {
    // The flag run_screen watches through .leave.
    g_monitor_leave = 1;
    set_weekend_state(session_is_running() ? watched_session_home() : WeekendState::Hub);
}

// The weather line's refresh moments; its redraw checks the day's weather
// change as the race session screen's monitor does.
void check_monitor_weather() {
    // Strictly more than the period is needed. With a timer of 60000, 60000 - 52364 leaves 7636
    // and the line is redrawn once; at exactly 52364 nothing happens.
    if (g_clip_timer <= kMonitorTrackStatePeriod) return;
    g_clip_timer -= kMonitorTrackStatePeriod;
    screen_el(kMonitorTrackState).dirty = 1;
}

void end_monitor_when_over() {
    end_screen_when_weekend_ends();
    // A started session that is over ends the screen. run_timing_monitor then sends the state back
    // to the session's screen.
    if (g_session_started && g_session_over) end_screen(0);
}

void step_monitor() {
    // A panel bar request is only taken while no leave is already set.
    if (!g_monitor_leave && take_panel_bar_request()) g_monitor_leave = 1;
    // The session runs on here, a stop in the box or an inspection call
    // leaving for its screen, which comes back to the monitor.
    const int32_t steps_run = step_session_beneath(WeekendState::TimingMonitor, g_monitor_leave);
    note_session_steps(steps_run);
    // The weather timer is only checked on frames where the session advanced.
    if (steps_run > 0) check_monitor_weather();
    // Clocks and car panels are refreshed every 20th frame, not on every frame.
    if (g_frame_counter % 20 == 0) {
        monitor_set_clock_texts();
        update_car_panels();
    }
}

// Whether a session was running at build. close_monitor lowers the turn bar only if this is set.
bool g_monitor_lifted = false;
// The hot-seat word as the monitor found it, given back as it closes.
int32_t g_monitor_kept_hot_seat = 0;

void build_monitor() {
    // The count is taken before the build adds anything, and the drawing and dirty marking use it.
    const int32_t element_count = g_screen_element_count;
    g_monitor_lifted = session_is_running();
    lift_turn_bar(g_monitor_lifted);
    // Over results (no session runs) the turn pauses: no turn bar, and its
    // time does not run.
    g_monitor_kept_hot_seat = g_hot_seat;
    // With no session running, the hot-seat word is zeroed for the visit. close_monitor gives back
    // the kept value in every case.
    if (!g_monitor_lifted) g_hot_seat = 0;
    // The kept point comes back only once a session has started; otherwise the finish line is
    // shown.
    g_timing_point = g_session_started ? g_monitor_timing_point : TimingPoint::Line;
    if (g_timing_point != TimingPoint::Line) {
        // The held flag is cleared before saving, so save_finish_line_rows copies the current rows
        // rather than returning early.
        g_split_copy_held = 0;
        save_finish_line_rows();
    } else {
        g_split_copy_held = 0;
    }
    // The standings are sorted again for the point before the screen is drawn.
    g_last_split = 1;
    g_order_changed = 1;
    update_standings();
    open_weekend_screen(rsc::second_team_colours_palette_b);
    load_picture(g_work_buffer, kMainResourceFile, g_session_kind == SessionKind::Race ? rsc::ranking_picture : rsc::qualify_picture);
    // The background buffer starts as the same picture as the work buffer.
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    // The panel bar while a session runs, else the strip in its place.
    if (g_monitor_lifted) build_weekend_panel_bar();
    else cover_panel_bar();
    draw_timing_monitor(element_count);
    reload_screen_help();
    // Only elements with a frame or a text are marked for the first render.
    for (int32_t i = 1; i <= element_count; ++i) screen_el(i).dirty = screen_el(i).frame != 0 || screen_el(i).text != nullptr;
    render_screen_elements(element_count);
    present_screen();
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    // The heading names the session just run; while one runs it is hidden.
    const bool running = g_session_started && !g_session_over;
    // While a session runs, the trace logs "running" instead of a session name and no time slot.
    const char* name = running ? "running" : monitor_session_name(g_weekend_session);
    const char* slot = running ? nullptr : monitor_time_slot(g_weekend_session);
    plat::trace("timing-monitor", "session %d %s %s point %d help %s rows %d", g_weekend_session, name ? name : "-",
                slot ? slot : "-", number_of(g_timing_point), g_race_help_block ? "blocked" : "on",
                static_cast<int32_t>(std::count_if(g_timing_row_car, g_timing_row_car + kTimingRowCount,
                                                   [](int32_t c) { return c >= 0; })));
    // A screen request left over from before the build is dropped.
    g_weekend_screen_request = WeekendState::None;
}

void close_monitor() {
    close_timing_monitor();
    free_weekend_panel_bar();
    // The turn bar is lowered only when build_monitor lifted it.
    if (g_monitor_lifted) lift_turn_bar(false);
    g_hot_seat = g_monitor_kept_hot_seat;
}

} // namespace

const char* monitor_session_name(int32_t session) {
    static const char* const kNames[8] = {nullptr, " ", "Training", "Training", "Training",
                                          "Qualifying", "Training", "Race"};
    // Session 1 gives a blank " ", and 0 or anything past 7 gives nullptr. For example, 5 gives
    // "Qualifying" with "13.00 - 14.00".
    return session >= 1 && session <= 7 ? kNames[session] : nullptr;
}

const char* monitor_time_slot(int32_t session) {
    static const char* const kSlots[8] = {nullptr, " ", "10.00 - 11.00", "13.00 - 14.00", "9.00 - 10.00",
                                          "13.00 - 14.00", "9.00 - 10.00", "14.00 - 16.00"};
    return session >= 1 && session <= 7 ? kSlots[session] : nullptr;
}

void save_finish_line_rows() {
    // The held flag makes this a one-time copy: a second call before restore_finish_line_rows
    // would otherwise overwrite the finish line's state with blanked rows.
    if (g_split_copy_held) return;
    std::copy(g_timing_row_car, g_timing_row_car + kTimingRowCount, g_saved_timing_rows);
    for (int32_t i = 0; i < g_car_slot_count && i < kCarSlotCount; ++i) {
        CarSlot& car = g_car_slots[i];
        // A bounded copy: the gap texts are longer than the kept slots.
        const size_t kept = strnlen(car.gap_text, std::min<size_t>(sizeof car.gap_text, kSavedGapTextSize - 1));
        std::memcpy(g_saved_gap_texts[i], car.gap_text, kept);
        g_saved_gap_texts[i][kept] = '\0';
        // Each car's live gap text becomes "1" until the finish line state is put back.
        std::snprintf(car.gap_text, sizeof car.gap_text, "1");
    }
    // The rows by row, none shown until the next sort fills them.
    std::fill(g_timing_row_car, g_timing_row_car + kTimingRowCount, -1);
    g_split_copy_held = 1;
}

void restore_finish_line_rows() {
    // With nothing held there is nothing to put back, and the live rows stay as they are.
    if (!g_split_copy_held) return;
    std::copy(g_saved_timing_rows, g_saved_timing_rows + kTimingRowCount, g_timing_row_car);
    for (int32_t i = 0; i < g_car_slot_count && i < kCarSlotCount; ++i)
        put_back_gap_text(g_car_slots[i], g_saved_gap_texts[i]);
    g_split_copy_held = 0;
}

void on_timing_monitor_click(int32_t id) {
    // Only zone ids 1..3 are handled. id - kMonitorSplit1Zone gives point 0..2, so id 3 is the
    // finish line.
    if (id < kMonitorSplit1Zone || id > kMonitorLineZone) return;
    g_timing_point = static_cast<TimingPoint>(id - kMonitorSplit1Zone);   // the buttons are in the points' order
    g_order_changed = 1;
    // An intermediate point saves the finish line state (only once) and sets g_last_split to 1.
    // The finish line restores the state and sets it to 11.
    if (id != kMonitorLineZone) {
        save_finish_line_rows();
        g_last_split = 1;
    } else {
        restore_finish_line_rows();
        g_last_split = 11;
        g_split_copy_held = 0;
    }
    // The standings are sorted here only before a session has started.
    if (!g_session_started) update_standings();
    show_timing_point();
    plat::trace("timing-monitor", "point %d", number_of(g_timing_point));
}

void reset_timing_monitor_words() {
    g_monitor_timing_point = TimingPoint::Line;
    g_split_copy_held = 0;
}

void run_timing_monitor(int32_t element_count) {
    const ScreenRun run = {.name = "timing_monitor",
                           .code = number_of(WeekendState::TimingMonitor),
                           .elements = element_count,
                           .zones = kMonitorZoneCount,
                           .build = build_monitor,
                           .before_input = end_monitor_when_over,
                           .after_input = step_monitor,
                           .close = close_monitor,
                           .wait = FrameWait::tick_unless_stepped,
                           .location_zones = 1,
                           .right_button = leave_monitor,
                           .leave = &g_monitor_leave};
    run_screen(run);
    // An automatic hub request before the session starts sends the weekend to the hub if nothing
    // else moved it away from the monitor.
    if (g_hub_auto_request != 0 && !g_session_started && g_weekend_state == WeekendState::TimingMonitor) set_weekend_state(WeekendState::Hub);
    // The player's choice is kept for the next visit, and the shared point goes back to the finish
    // line for the other screens.
    g_monitor_timing_point = g_timing_point;
    g_timing_point = TimingPoint::Line;
    g_last_split = 1;
    g_order_changed = 1;
    // Held finish line gap texts and rows are copied back, so the standings below are sorted from
    // the finish line's state.
    if (g_split_copy_held) {
        for (int32_t i = 0; i < g_car_slot_count && i < kCarSlotCount; ++i)
            put_back_gap_text(g_car_slots[i], g_saved_gap_texts[i]);
        std::copy(g_saved_timing_rows, g_saved_timing_rows + kTimingRowCount, g_timing_row_car);
    }
    update_standings();
    // Any pending clip request is dropped when leaving.
    g_clip_request = 0;
    // The session ended while watched here: back to its screen, which ends it.
    if (g_session_over && g_weekend_state == WeekendState::TimingMonitor) set_weekend_state(watched_session_home());
}

void reset_timing_monitor_screen_words() {
    // These words lie outside the record. reset_timing_monitor_screen_record resets the record
    // itself.
    reset_to_zero(g_monitor_leave);
    reset_to_zero(g_monitor_texts);
    reset_to_zero(g_monitor_lifted);
    reset_to_zero(g_monitor_kept_hot_seat);
}

void reset_timing_monitor_screen_record() { g_timing_monitor_screen_record = TimingMonitorScreenWords{}; }
