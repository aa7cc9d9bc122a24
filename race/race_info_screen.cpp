/*
 * Runs the laptop screen a team watches during a weekend session. It shows the two cars' drivers,
 * weights, numbers, compounds and brake balances, the shown car's engine panel, gauges and lap
 * traces, the track panel, the clocks and the telemetry-recording controls. build_race_info draws
 * the picture once and keeps a pristine copy for restore_box. step_race_info then runs the session
 * beneath the screen each frame, refreshes the words and the recording state, and every 20th frame
 * the slower panels. Clicks reach race_info_handler through click_race_info. g_e is refetched
 * before most uses, and a non-empty pristine copy marks the screen as built.
 */
#include "race/race_info_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/element_sprites.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/global_sprites.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/lines.h"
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
#include "race/race_info_layout.h"
#include "race/race_weekend.h"
#include "race/screen_controls.h"
#include "race/screen_texts.h"
#include "race/session_clock.h"
#include "race/session_step.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_hub.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/stats_services.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"
#include "engine/text.h"

namespace RI = race_info_layout;

namespace {

// The screen's words that outlast a visit, kept in one struct so reset_race_info_screen_record can
// restore every start value at once. The g_ references below alias its fields.
struct RaceInfoScreenWords {
    // Nonzero shows car 1 (entry 0) and zero shows car 2.
    int32_t info_first_car = 1;
    // The recording's lap count times ten: 10 is one lap. The keys step by 10 and a drag by single
    // tenths, and the count shown is the tenths divided by 10.
    int32_t record_laps_tenths = 10;
    int32_t record_laps_max = 1;
    int32_t recording_allowed = 0;
    int32_t record_drag = 0;
    int32_t record_drag_y = 0;
    // A pixel row between kGaugeTop and kGaugeBottom; the gauge is filled from this row down, so a
    // smaller value means a fuller gauge.
    int32_t gauge_level = 316;
};
RaceInfoScreenWords g_race_info_screen_record;

} // namespace

int32_t& g_info_first_car = g_race_info_screen_record.info_first_car;
int32_t& g_record_laps_tenths = g_race_info_screen_record.record_laps_tenths;
int32_t& g_record_laps_max = g_race_info_screen_record.record_laps_max;
int32_t& g_recording_allowed = g_race_info_screen_record.recording_allowed;
int32_t& g_record_drag = g_race_info_screen_record.record_drag;
int32_t& g_record_drag_y = g_race_info_screen_record.record_drag_y;
int32_t& g_gauge_level = g_race_info_screen_record.gauge_level;

namespace {

constexpr int32_t kRaceInfoLight = 31, kRaceInfoGold = 61;
constexpr int32_t kRaceInfoEnginePart = 9;
constexpr int32_t kRaceInfoEngineNameWidth = RI::kEngineValueW;   // the engine panel's value rows
// Pixel rows of the level gauge. 316 fills one row and 257 the whole gauge; 282 is the row the
// balance offset and the laps count from.
constexpr int32_t kGaugeBottom = 316, kGaugeTop = 257, kGaugeMiddle = 282;
// Trace colours of the two cars, the knob and the gauges.
constexpr uint8_t kCarInk[2] = {61, 92};
constexpr uint8_t kGaugeInk = 90, kWearInk = 75;
// The last sample a trace draws a segment to.
constexpr int32_t kTraceLastSample = 224;
// The traces' section boundaries (a dim band) and the marks of samples taken in rain.
constexpr uint8_t kSectionMark = 34, kRainMark = 46;

// Elements: the texts of the screen, then the track picture's sprite.
enum RaceInfoElement : int32_t {
    kRaceInfoCarName1 = 1,
    kRaceInfoCarWeight1 = 3,
    kRaceInfoNumber1 = 5,
    kRaceInfoEngineRows = 9,   // 7 rows
    kRaceInfoTrackName = 17,
    kRaceInfoLapLength = 18,
    kRaceInfoLapText = 19,
    kRaceInfoLapsText = 20,
    kRaceInfoDate = 21,
    kRaceInfoClock = 22,
    kRaceInfoElapsed = 23,
    kRaceInfoLapCount = 24,
    kRaceInfoSwitchText = 25,
    kRaceInfoTrackSprite = 26,
    kRaceInfoStatusText = 27,
    kRaceInfoTrackName2 = 28,
    kRaceInfoEngineTrace = 29,
    kRaceInfoSpeedTrace = 30,
    kRaceInfoTrackState = 31,   // of size 0 while a session runs: its redraw checks the day's weather
    // The controls and the pictures that read the cars.
    kRaceInfoSwitchAreas = 32,   // 32, 33: the switch's halves
    kRaceInfoBrakeKnobs = 34,    // 34, 35
    kRaceInfoRecordButton = 36,
    kRaceInfoLapsMore = 37,
    kRaceInfoLapsLess = 38,
    kRaceInfoLapsDrag = 39,
    kRaceInfoEngineLogo = 40,
    kRaceInfoCompoundMarkers = 41,   // 41, 42
    kRaceInfoConditionMarker = 43,
};
static_assert(kRaceInfoConditionMarker <= kRaceInfoElements);
constexpr int32_t kRaceInfoZones = 8;
// The scale markers' kinds: the compounds along 88 pixels, the condition
// along 76 (new at the left).
constexpr int32_t kCompoundMarkerKind = 6, kConditionMarkerKind = 5;
// The laps' keys: the first repeat after 30 frames, then every frame.
constexpr int32_t kLapsRepeatDelay = 30, kLapsRepeatPeriod = 0;
constexpr int32_t kRaceInfoTrackStatePeriod = 52364;

// One text per element, indexed by element number; each holds 47 characters and a terminator.
char g_race_info_texts[kRaceInfoElements + 1][48];
int32_t g_race_info_leave = 0;
// The current team's two race entries, -1 where there is none.
int32_t g_e[2] = {-1, -1};
int32_t g_shown_recording = 0;   // the cars recording as the status line says
// The laptop picture as built, before gauges and values are drawn on it. restore_box reads it, and
// the handlers draw only while it is non-empty.
std::vector<uint8_t> g_race_info_pristine;

// Indices outside the car slots give null, so callers can pass -1 entries freely.
CarSlot* car_at(int32_t e) { return e >= 0 && e < kCarSlotCount ? &g_car_slots[e] : nullptr; }

CarSetup* setup_at(int32_t e) {
    CarSlot* c = car_at(e);
    return c != nullptr ? car_setup_of(*c) : nullptr;
}

// Nonzero g_info_first_car picks entry 0, zero picks entry 1.
int32_t race_info_shown_entry() { return g_e[g_info_first_car ? 0 : 1]; }

// An empty string is replaced by one space, so no element's text is ever empty.
void race_info_set_text(int32_t i, const char* s) { set_buffered_text(screen_el(i), g_race_info_texts[i], s[0] ? s : " "); }

void race_info_place_text(int32_t i, int32_t x, int32_t y, int32_t w, int32_t colour = kRaceInfoLight, int32_t style = kStyleDLeft) {
    place_buffered_text(screen_el(i), g_race_info_texts[i], x, y, w, colour, style);
}

// The picture's pixels back into both buffers over a box.
void restore_box(const RI::Box& b) {
    // Does nothing unless the copy is full-screen size, that is while the screen is not built. The
    // box must lie inside the screen, since rows are not clipped here.
    if (g_race_info_pristine.size() != static_cast<size_t>(kScreenBytes)) return;
    for (int32_t y = b.y; y < b.y + b.h; ++y) {
        const size_t at = static_cast<size_t>(y * kScreenWidth + b.x);
        std::memcpy(g_work_buffer + at, g_race_info_pristine.data() + at, static_cast<size_t>(b.w));
        std::memcpy(g_background_buffer + at, g_race_info_pristine.data() + at, static_cast<size_t>(b.w));
    }
}

// Clipped to the 480 rows and the screen width. Both buffers are written, so the colour is also in
// the background the screen redraws from.
void fill_box(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    for (int32_t r = std::max(y, 0); r < std::min(y + h, 480); ++r)
        for (int32_t c = std::max(x, 0); c < std::min(x + w, kScreenWidth); ++c)
            g_work_buffer[r * kScreenWidth + c] = g_background_buffer[r * kScreenWidth + c] = colour;
}

void show_box(const RI::Box& b) { present_screen_area(b.x, b.y, b.w, b.h); }

// Both traces drawn again: this lap's samples moved on.
void draw_traces() {
    mark_element_dirty(screen_el(kRaceInfoEngineTrace));
    mark_element_dirty(screen_el(kRaceInfoSpeedTrace));
}

void race_info_draw_gauges() {
    restore_box(RI::kLevelGauge);
    // The level is clamped to 257..316 and the gauge filled from it down to the bottom, two pixels
    // in from each side; a level of 300 fills 17 rows.
    const int32_t top = std::clamp(g_gauge_level, kGaugeTop, kGaugeBottom);
    fill_box(RI::kLevelGauge.x + 2, top, RI::kLevelGauge.w - 4, kGaugeBottom - top + 1, kGaugeInk);
    show_box(RI::kLevelGauge);
    restore_box(RI::kWearBar);
    const CarSetup* setup = setup_at(race_info_shown_entry());
    if (setup != nullptr) {
        const PartRecord& engine = setup->parts[kRaceInfoEnginePart];
        // Wear is distance over life in thousandths of a percent, capped at 100000, and a life
        // below 1 counts as 1. Distance 300 of a life of 1200 gives 25000, a bar 24 of 96 pixels
        // wide.
        const int64_t life = std::max(engine.life_distance, 1);
        const int64_t wear = std::min<int64_t>(100000, static_cast<int64_t>(std::max(engine.distance, 0)) * 100000 / life);
        fill_box(RI::kWearBar.x, RI::kWearBar.y, static_cast<int32_t>(wear * RI::kWearBar.w / 100000), RI::kWearBar.h, kWearInk);
    }
    show_box(RI::kWearBar);
}

void draw_switch() {
    // The lit half takes the click: the upper one while car 1 is shown.
    g_screen_hotspots[kRaceInfoFirstCarZone].active = g_info_first_car ? 1 : 0;
    g_screen_hotspots[kRaceInfoSecondCarZone].active = g_info_first_car ? 0 : 1;
    for (int32_t k = 0; k < 2; ++k) {
        const RI::Box& b = RI::kSwitch[k];
        // The shown car's half gets its car's ink with a light top row; the other half is drawn
        // dark.
        const bool on = (k == 0) == (g_info_first_car != 0);
        fill_box(b.x, b.y, b.w, b.h, on ? kCarInk[k] : 6);
        fill_box(b.x, b.y, b.w, 1, on ? 31 : 12);
        show_box(b);
    }
    race_info_set_text(kRaceInfoSwitchText, g_info_first_car ? "1" : "2");
}

// The player's cars whose laps are still being recorded.
int32_t cars_recording() {
    // Counts the team's entries still holding laps to record.
    int32_t n = 0;
    for (int32_t e : g_e)
        if (const CarSlot* c = car_at(e)) n += c->record_laps > 0 ? 1 : 0;
    return n;
}

// The recording's button: a toggle while a recording may be armed (its
// keys live with it), else its off picture; and the recording's state.
void show_record_button() {
    ScreenElement& button = screen_el(kRaceInfoRecordButton);
    if (g_recording_allowed) make_toggle_button(button, kRaceInfoRecordZone);
    else make_picture_element(button);
    set_element_frame(button, g_recording_allowed ? 1 : 2);
    set_hotspots_active(g_recording_allowed ? 1 : 0, kRaceInfoRecordZone, kRaceInfoLapsDragZone);
    char line[48];
    // The armed recording stays pending until its cars are back in the
    // pit lane; its file closes as soon as their laps are recorded.
    const int32_t recording = g_shown_recording = cars_recording();
    // Three states: laps pending with cars still recording, laps pending with none left, and
    // nothing pending. In the last state the text tells whether a car on a flying lap lets a
    // recording be armed.
    if (g_telemetry_laps_pending > 0 && recording > 0)
        std::snprintf(line, sizeof line, "Recording %d car%s", recording, recording == 1 ? "" : "s");
    else if (g_telemetry_laps_pending > 0)
        std::snprintf(line, sizeof line, "Recording done");
    else
        std::snprintf(line, sizeof line, "%s", g_recording_allowed ? "Ready to record" : "No car on a flying lap");
    race_info_set_text(kRaceInfoStatusText, line);
    plat::trace("race-info", "recording status %s", line);
}

void set_lap_count_text() {
    char line[16];
    // Whole laps only: 25 tenths shows 2.
    std::snprintf(line, sizeof line, "%d", g_record_laps_tenths / 10);
    race_info_set_text(kRaceInfoLapCount, line);
}

void update_info_clocks() {
    char line[kFormatBufferSize];
    format_time_hms(std::max(g_date.time_of_day, 0), line);
    race_info_set_text(kRaceInfoClock, line);
    format_time_hms(std::max(g_session_elapsed, 0), line);
    race_info_set_text(kRaceInfoElapsed, line);
    // Day, month and four-digit year with dots, for example 07.03.1998.
    std::snprintf(line, sizeof line, "%02d.%02d.%04d", g_date.day, g_date.month, g_date.year);
    race_info_set_text(kRaceInfoDate, line);
}

// A test run shows its test track, otherwise the weekend's race.
int32_t race_number() { return g_test_run ? g_test_track : g_race_number; }

void set_race_texts() {
    char a[48], b[48];
    // In a race, each car's lap, 0 for a car that is absent or out of the session, over the race's
    // laps. Otherwise the race's start: 144 hours after the track's race week, or after the
    // current date if the race number is out of range.
    if (g_session_kind == SessionKind::Race) {
        const CarSlot* c1 = car_at(g_e[0]);
        const CarSlot* c2 = car_at(g_e[1]);
        std::snprintf(a, sizeof a, "Lap %d / %d", c1 != nullptr && c1->in_session ? c1->lap : 0,
                      c2 != nullptr && c2->in_session ? c2->lap : 0);
        std::snprintf(b, sizeof b, "of %d laps.", g_track_path.race_laps);
    } else {
        const int32_t r = race_number();
        GameDate d = r >= 1 && r <= kTrackCount ? g_tracks[r].race_week : g_date;
        add_hours_to_date(144, d);
        std::snprintf(a, sizeof a, "Race begins on");
        std::snprintf(b, sizeof b, "%02d.%02d at 1400 hours.", d.day, d.month);
    }
    race_info_set_text(kRaceInfoLapText, a);
    race_info_set_text(kRaceInfoLapsText, b);
}

// The fitted compounds' markers: A at the scale's left, rain at its right;
// none for a car without a fitted set.
void set_compound_markers() {
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = car_at(g_e[k]);
        // compound stays 0 without a valid fitted set. Any value outside 1..5 gives -1, the value
        // the markers are built with, while compound 2 gives 75.
        int32_t compound = 0;
        if (car != nullptr && car->tyre_set >= 1 && car->tyre_set < kTyreSetCount)
            compound = car->tyre_sets[car->tyre_set].compound;
        // The compound as the marker's value over the scale: 100 for A down to 0 for rain.
        set_element_value(screen_el(kRaceInfoCompoundMarkers + k), compound >= 1 && compound <= 5 ? (5 - compound) * 25 : -1);
    }
}

// Rows start as "-" and are filled only for an engine number in 1..kEngineCount. Dimensions are
// shown divided by ten and the price divided by a thousand, zero padded, so a price of 45000 shows
// 045.
void draw_info_engine_panel(int32_t entry) {
    const CarSetup* setup = setup_at(entry);
    const int32_t engine = setup != nullptr ? setup->engine : 0;
    char rows[7][48];
    for (auto& r : rows) std::snprintf(r, sizeof r, "-");
    if (engine >= 1 && engine <= kEngineCount) {
        const EngineRecord& en = g_engines[engine];
        // Words off the end where the name is wider than its row.
        std::snprintf(rows[0], sizeof rows[0], "%.*s", static_cast<int>(sizeof en.name), en.name);
        fit_words(rows[0], kRaceInfoEngineNameWidth, g_font_d_widths);
        std::snprintf(rows[1], sizeof rows[1], "%.7s", en.revs_text);
        std::snprintf(rows[2], sizeof rows[2], "%03d", en.power);
        std::snprintf(rows[3], sizeof rows[3], "%02d", en.length / 10);
        std::snprintf(rows[4], sizeof rows[4], "%02d", en.width / 10);
        std::snprintf(rows[5], sizeof rows[5], "%02d", en.height / 10);
        std::snprintf(rows[6], sizeof rows[6], "%03d", en.price / 1000);
    }
    for (int32_t r = 0; r < 7; ++r) race_info_set_text(kRaceInfoEngineRows + r, rows[r]);
    // The engine's condition on its scale; no marker once it failed.
    const CarSlot* car = car_at(entry);
    // -1 leaves the condition marker off, both for a car without a set-up and for a technical
    // retirement. Otherwise the condition is clamped to 0..100.
    int32_t condition = -1;
    if (setup != nullptr && (car == nullptr || !is_technical_retirement(*car)))
        condition = std::clamp(setup->parts[kRaceInfoEnginePart].condition, 0, 100);
    set_element_value(screen_el(kRaceInfoConditionMarker), condition);
    // The gauges follow the shown car, so they are redrawn with its panel.
    race_info_draw_gauges();
}

void set_car_texts() {
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = car_at(g_e[k]);
        const CarSetup* setup = setup_at(g_e[k]);
        // Defaults for a missing car: a dash for the name and a space for the weight and number.
        char name[48] = "-", weight[24] = " ", number[8] = " ";
        if (car != nullptr) {
            const int32_t d = car->driver;
            const int32_t kg = d >= 1 && d <= kDriverCount ? g_drivers[d].weight : 0;
            if (d >= 1 && d <= kDriverCount)
                std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof g_drivers[d].short_name), g_drivers[d].short_name);
            // The weight shown excludes the driver: a set-up of 620000 with a 70 kg driver shows
            // 550 kg. A driver outside 1..kDriverCount counts as 0 kg.
            if (setup != nullptr) std::snprintf(weight, sizeof weight, "%03d kg", (setup->weight - kg * 1000) / 1000);
            std::snprintf(number, sizeof number, "%d", car->start_number);
        }
        race_info_set_text(kRaceInfoCarName1 + k, name);
        race_info_set_text(kRaceInfoCarWeight1 + k, weight);
        race_info_set_text(kRaceInfoNumber1 + k, number);
    }
}

void draw_track_panel() {
    const int32_t r = race_number();
    char line[48] = " ";
    // The name's two lines as the track record keeps them.
    if (r >= 1 && r <= kTrackCount) std::snprintf(line, sizeof line, "%.11s", g_tracks[r].name);
    race_info_set_text(kRaceInfoTrackName, line);
    std::snprintf(line, sizeof line, " ");
    if (r >= 1 && r <= kTrackCount) std::snprintf(line, sizeof line, "%.11s", g_tracks[r].name_2);
    race_info_set_text(kRaceInfoTrackName2, line);
    const int32_t metres = std::max(g_track_path.lap_length, 0);
    // The lap length in metres is shown as kilometres with a comma, so 4381 gives 4,381 km.
    std::snprintf(line, sizeof line, "%d,%03d km", metres / 1000, metres % 1000);
    race_info_set_text(kRaceInfoLapLength, line);
    if (r >= 1 && r <= kTrackCount) {
        ScreenElement& pic = screen_el(kRaceInfoTrackSprite);
        // One picture per track, picked by race number from the first. It is drawn once into the
        // work buffer before the pristine copy is taken, then hidden from the element redraws.
        load_sprite_set(pic, rsc::race_info_track_pic_t01 + 14188u * static_cast<uint32_t>(r - 1), 0);
        place_element(pic, RI::kTrackPicture.x, RI::kTrackPicture.y, 1, 0);
        draw_element(g_work_buffer, pic);
        pic.hidden = kHiddenNotDrawn;
    }
}

// The controls as the screen's table names them, and the pictures that read
// the cars: the engine maker's badge and the markers of the compounds and
// of the engine's condition.
void build_race_info_controls() {
    // Both switch halves become click areas with box hotspots; draw_switch later decides which
    // half is active.
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& half = screen_el(kRaceInfoSwitchAreas + k);
        make_click_area(half, kRaceInfoFirstCarZone + k);
        set_box_hotspot(kRaceInfoFirstCarZone + k, RI::kSwitch[k], 1);
    }
    for (int32_t k = 0; k < 2; ++k) {
        const RI::Box& s = RI::kSlider[k];
        const CarSetup* setup = setup_at(g_e[k]);
        // The knob's x is kKnobMinX plus the balance clamped to 0..94, a missing set-up counting
        // as 0; a balance of 40 puts it at 113. The handler reverses this from the knob's x.
        const int32_t x = RI::kKnobMinX + std::clamp(setup != nullptr ? setup->brake_balance : 0, 0, RI::kBalanceMax);
        ScreenElement& knob = place_control(kRaceInfoBrakeKnobs + k, rsc::laptop_brake_knob, x, s.y, RI::kKnobW, RI::kKnobH,
                                            kRaceInfoBrake1Zone + k);
        set_element_frame(knob, k + 1);
        make_marked_slider(knob, s.x, s.y, s.w, RI::kSliderBoxH, kRaceInfoBrake1Zone + k, RI::kKnobMinX,
                           RI::kKnobMinX + RI::kBalanceMax);
        // A car without a set-up has no balance to set.
        g_screen_hotspots[kRaceInfoBrake1Zone + k].active = setup != nullptr ? 1 : 0;
    }
    place_control(kRaceInfoRecordButton, rsc::laptop_record_button, RI::kRecordButton, kRaceInfoRecordZone);
    make_repeat_button(place_control(kRaceInfoLapsMore, rsc::laptop_laps_plus, RI::kLapsMore, kRaceInfoLapsMoreZone),
                       kRaceInfoLapsMoreZone, kLapsRepeatDelay, kLapsRepeatPeriod);
    make_repeat_button(place_control(kRaceInfoLapsLess, rsc::laptop_laps_minus, RI::kLapsLess, kRaceInfoLapsLessZone),
                       kRaceInfoLapsLessZone, kLapsRepeatDelay, kLapsRepeatPeriod);
    make_select_button(place_control(kRaceInfoLapsDrag, rsc::laptop_laps_drag, RI::kLapsDrag, kRaceInfoLapsDragZone),
                       kRaceInfoLapsDragZone, 0);
    const int32_t team = g_current_team;
    const int32_t engine = team >= 1 && team <= kTeamCount ? g_teams[team].engine : 0;
    if (engine >= 1 && engine <= kEngineCount) {
        ScreenElement& logo = screen_el(kRaceInfoEngineLogo);
        load_sprite_set(logo, rsc::engine_logos, 0);
        make_static_image(logo);
        // The badge frame is the engine number, capped at the frames the set holds and at least 1.
        place_element(logo, RI::kEngineLogo.x, RI::kEngineLogo.y, std::min(engine, std::max(logo.frame_count, 1)), 1);
        plat::trace("race-info", "engine %d maker's badge", engine);
    }
    // The markers draw from one shared sprite, which close_race_info_screen frees.
    load_sprite_set(g_marker_sprite, rsc::laptop_scale_marker, 0);
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& marker = screen_el(kRaceInfoCompoundMarkers + k);
        make_scale_marker_display(marker, RI::kCompound[k].x, RI::kCompound[k].y + RI::kCompoundMarkerDy,
                                  RI::kCompoundSpan + RI::kMarkerW, RI::kMarkerH, -1);
        marker.param[0] = kCompoundMarkerKind;
    }
    ScreenElement& condition = screen_el(kRaceInfoConditionMarker);
    make_scale_marker_display(condition, RI::kCondition.x, RI::kCondition.y, RI::kConditionSpan + RI::kMarkerW, RI::kMarkerH, -1);
    condition.param[0] = kConditionMarkerKind;
}

void build_race_info_screen(int32_t n) {
    // Every hotspot is turned off first; each control turns its own on later.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Every element starts as a shown, inert click area before the named ones are placed over it.
    for (int32_t i = 1; i <= n; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, rsc::laptop_picture);
    for (int32_t k = 0; k < 2; ++k) {
        race_info_place_text(kRaceInfoCarName1 + k, RI::kDriverX[k], RI::kDriverY, 80, kRaceInfoGold);
        race_info_place_text(kRaceInfoCarWeight1 + k, RI::kWeightX[k], RI::kDriverY, 44);
        race_info_place_text(kRaceInfoNumber1 + k, RI::kNumber[k].x, RI::kNumber[k].y + 4, RI::kNumber[k].w, 2, kStyleDCentred);
    }
    for (int32_t r = 0; r < 7; ++r)
        race_info_place_text(kRaceInfoEngineRows + r, RI::kEngineValueX, RI::kEngineRowY + r * RI::kEngineRowStep,
                             r == 0 ? kRaceInfoEngineNameWidth : RI::kEngineFigureW);
    race_info_place_text(kRaceInfoTrackName, RI::kTrackTextX, 68, RI::kTrackTextW, kRaceInfoGold, kStyleDCentred);
    race_info_place_text(kRaceInfoTrackName2, RI::kTrackTextX, 79, RI::kTrackTextW, kRaceInfoGold, kStyleDCentred);
    race_info_place_text(kRaceInfoLapLength, RI::kTrackTextX, 99, RI::kTrackTextW, kRaceInfoLight, kStyleDCentred);
    race_info_place_text(kRaceInfoLapText, RI::kTrackTextX, 122, RI::kTrackTextW, kRaceInfoLight, kStyleDCentred);
    race_info_place_text(kRaceInfoLapsText, RI::kTrackTextX, 142, RI::kTrackTextW, kRaceInfoLight, kStyleDCentred);
    race_info_place_text(kRaceInfoDate, RI::kDateX, RI::kClockY, 70);
    race_info_place_text(kRaceInfoClock, RI::kClockX, RI::kClockY, 66);
    race_info_place_text(kRaceInfoElapsed, RI::kElapsedX, RI::kClockY, 70);
    race_info_place_text(kRaceInfoLapCount, 486, 321, 28, kRaceInfoGold, kStyleDCentred);
    race_info_place_text(kRaceInfoSwitchText, RI::kSwitch[0].x - 2, 335, RI::kSwitch[0].w + 4, kRaceInfoGold, kStyleDCentred);
    // The recording's state centred in the right of the speed window's title bar
    // (under the trace it stood on the trace's frame).
    race_info_place_text(kRaceInfoStatusText, RI::kStatusX, RI::kStatusY, RI::kStatusW, kRaceInfoLight, kStyleDCentred);
    const RI::Box* traces[2] = {&RI::kEngineTrace, &RI::kSpeedTrace};
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& t = screen_el(kRaceInfoEngineTrace + k);
        t.width = traces[k]->w;
        t.height = traces[k]->h;
        place_element(t, traces[k]->x, traces[k]->y, 1, 0);
        make_track_outline_display(t, k == 0 ? kEngineTraceKind : kSpeedTraceKind);
    }
    draw_track_panel();
    // The track state element is built only while a session runs.
    if (g_session_started) make_track_state_display(screen_el(kRaceInfoTrackState), 0, 0, 0, 0);
    // Taken after the laptop and the track picture are drawn but before any gauge is, so
    // restore_box brings back empty gauge boxes.
    g_race_info_pristine.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    // g_e and the recording words must be current before the controls and texts below read them.
    update_race_info_words();
    build_race_info_controls();
    // The gauge's level as the screen opens; the refresh every 20th frame
    // alone moves it after.
    g_gauge_level = compute_gauge_level(race_info_shown_entry());
    set_car_texts();
    set_compound_markers();
    set_race_texts();
    update_info_clocks();
    set_lap_count_text();
    draw_switch();
    draw_traces();
    draw_info_engine_panel(race_info_shown_entry());
    show_record_button();
}

void close_race_info_screen() {
    fade_out_palette(kScreenFadeStep);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    // The track sprite was hidden when it was drawn; it is unhidden before all frames are freed.
    screen_el(kRaceInfoTrackSprite).hidden = 0;
    free_element_frames(g_marker_sprite, g_marker_sprite.frame_count);
    free_all_screen_element_frames();
    // An empty copy marks the screen as closed, which the handlers check before drawing.
    g_race_info_pristine.clear();
}

void race_info_leave_to(WeekendState state) {
    // The flag is set before the state change, so the screen runner sees that it must leave.
    g_race_info_leave = 1;
    set_weekend_state(state);
}

void refresh_every_20th_frame() {
    const CarSlot* s = car_at(race_info_shown_entry());
    const CarSetup* setup = setup_at(race_info_shown_entry());
    // In a race or a test run, a negative balance offset lets the level climb a pixel every three
    // laps, no higher than 257; on lap 30 it stands at 272.
    if (s != nullptr && setup != nullptr && (g_test_run || g_session_kind == SessionKind::Race) && setup->balance_offset < 0)
        g_gauge_level = std::max(kGaugeMiddle - s->lap / 3, kGaugeTop);
    if (g_session_kind == SessionKind::Race) set_race_texts();
    draw_info_engine_panel(race_info_shown_entry());
    set_compound_markers();
    set_car_texts();
    update_info_clocks();
    draw_traces();
}

} // namespace

// Draws a trace element whose value names the engine or the speed kind; any other value, or a box
// under 8 pixels high, draws nothing.
void draw_lap_trace(ScreenElement& e) {
    const bool speed = e.value == kSpeedTraceKind;
    if (!speed && e.value != kEngineTraceKind) return;
    const int32_t (*samples)[kLapSampleSlots] = speed ? g_lap_sample_speed : g_lap_sample_engine;
    // Full-scale values: 360 for speed and 800 for the engine.
    const int32_t top = speed ? 360 : 800;
    const int32_t x0 = e.x, y0 = e.y, w = e.width, h = e.height;
    if (w <= 0 || h < 8) return;
    // Clips every pixel to the element's own box.
    auto put = [&](int32_t x, int32_t y, uint8_t c) {
        if (x >= x0 && x < x0 + w && y >= y0 && y < y0 + h) g_work_buffer[y * kScreenWidth + x] = c;
    };
    // The section boundaries: a bar 3 pixels wide at the end of each
    // section, the lap's length spread over the trace's width.
    const int32_t lap = g_track_path.lap_length;
    if (lap > 0) {
        // A 5000 m lap over 226 pixels is about 22.1 m a pixel, so a first section of 1100 m puts
        // its bar near x0 + 49.
        const double per_pixel = static_cast<double>(lap) / w;
        double x = x0;
        // Sections run up to section_count inclusive, kept below kTrackSections. The loop stops at
        // the first bar that would cross the right edge.
        const int32_t last = std::clamp(g_track_path.section_count, 0, kTrackSections - 1);
        for (int32_t i = 0; i <= last; ++i) {
            x += g_track_path.sections[i].length / per_pixel;
            const int32_t bx = static_cast<int32_t>(x);
            if (bx + 3 > x0 + w) break;
            for (int32_t r = y0 + 4; r < y0 + h - 3; ++r)
                for (int32_t c = bx; c < bx + 3; ++c) put(c, r, kSectionMark);
        }
    }
    int32_t entries[2] = {-1, -1};
    // The entries are read here afresh rather than taken from g_e, so the trace follows the
    // current team whenever it is redrawn.
    race_info_entries(&entries[0], &entries[1]);
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = car_at(entries[k]);
        // owner_code indexes the sample tables, so a car outside 0..kOwnerCodes-1 is skipped.
        if (car == nullptr || car->owner_code < 0 || car->owner_code >= kOwnerCodes) continue;
        // This lap's samples: y = bottom - v x height / top. A segment runs
        // from the sample before to each sample off the foot: a sample on
        // the foot (a few km/h) leaves a gap, and the next one rises from
        // the foot after a sample of 0.
        const int32_t* v = samples[car->owner_code];
        const int32_t bottom = y0 + h - 1;
        // With h of 67 and the engine's top of 800, a value of 400 lands 33 rows above the bottom.
        auto y_of = [&](int32_t value) { return bottom - std::clamp(value, 0, top) * (h - 1) / top; };
        // Segments start at sample 2 and stop at kTraceLastSample, the box's width or the sample
        // slots, whichever comes first.
        for (int32_t j = 2; j <= kTraceLastSample && j + 1 < w && j < kLapSampleSlots; ++j) {
            const int32_t y = y_of(v[j]);
            if (y != bottom) draw_line(x0 + j, y_of(v[j - 1]), x0 + j + 1, y, kCarInk[k]);
        }
        // Samples taken in the rain: two pixels under the trace, a row per car.
        const uint8_t* weather = g_lap_sample_weather[car->owner_code];
        // Rain marks are checked on weather[i - 1], so each mark sits one pixel right of its
        // sample; car 2's row is three pixels below car 1's.
        for (int32_t i = 1; i < w && i < kLapSampleSlots; ++i)
            if (weather[i - 1] == 3)
                for (int32_t r = 0; r < 2; ++r) put(x0 + i, y0 + h - 6 + 3 * k + r, kRainMark);
    }
}

void reset_race_info_words() {
    // Puts back the persistent words and forgets the entries; the gauge goes to the bottom, an
    // empty gauge.
    g_info_first_car = 1;
    g_record_laps_tenths = 10;
    g_record_laps_max = 1;
    g_recording_allowed = 0;
    g_record_drag = g_record_drag_y = 0;
    g_gauge_level = kGaugeBottom;
    g_e[0] = g_e[1] = -1;
}

// Both answers start at -1. No valid current team, or an entry outside the slots, leaves that
// answer at -1.
void race_info_entries(int32_t* e1, int32_t* e2) {
    const int32_t team = g_current_team;
    *e1 = *e2 = -1;
    if (team < 1 || team > kTeamCount) return;
    const int32_t a = g_teams[team].race_entries[0], b = g_teams[team].race_entries[1];
    *e1 = a >= 0 && a < kCarSlotCount ? a : -1;
    *e2 = b >= 0 && b < kCarSlotCount ? b : -1;
}

int32_t is_technical_retirement(const CarSlot& car) { return car.out && car.retire_kind == 2 ? 1 : 0; }

// In a race, the laps the leader has left; otherwise the longest first run still planned for the
// team's two cars. Never below 1: 60 race laps with the leader on lap 45 gives 15.
int32_t compute_record_laps_max() {
    int32_t most = 0;
    if (g_session_kind == SessionKind::Race) {
        const int32_t leader = g_result_order[0];
        const int32_t lap = leader >= 0 && leader < kCarSlotCount ? g_car_slots[leader].lap : 0;
        most = g_track_path.race_laps - lap;
    } else {
        for (int32_t e : g_e)
            if (const CarSlot* c = car_at(e)) most = std::max(most, c->run_plan[0].laps_left);
    }
    return std::max(most, 1);
}

// A positive offset moves the level down from 282 by the offset, no lower than 316; zero or less
// moves it up a pixel every three laps; nothing goes above 257. Offset 10 gives 292, and offset 0
// on lap 12 gives 278.
int32_t compute_gauge_level(int32_t car) {
    const CarSlot* s = car_at(car);
    const CarSetup* setup = setup_at(car);
    if (s == nullptr || setup == nullptr) return kGaugeBottom;
    const int32_t v = setup->balance_offset;
    const int32_t level = v > 0 ? std::min(kGaugeMiddle + v, kGaugeBottom) : kGaugeMiddle - s->lap / 3;
    return std::max(level, kGaugeTop);
}

void update_race_info_words() {
    race_info_entries(&g_e[0], &g_e[1]);
    bool flying = false;
    for (int32_t e : g_e)
        if (const CarSlot* c = car_at(e)) flying = flying || c->flying_lap != 0;
    // A recording may be armed only with nothing pending and at least one of the team's cars on a
    // flying lap.
    g_recording_allowed = g_telemetry_laps_pending == 0 && flying ? 1 : 0;
    g_record_laps_max = compute_record_laps_max();
    // The lap count is pulled back into 10..max*10 whenever the allowed maximum shrinks.
    g_record_laps_tenths = std::clamp(g_record_laps_tenths, 10, g_record_laps_max * 10);
}

void race_info_handler(int32_t id, int32_t value) {
    race_info_entries(&g_e[0], &g_e[1]);
    switch (id) {
    case kRaceInfoFirstCarZone:
    case kRaceInfoSecondCarZone:
        // The second car's zone, active while car 2 is shown, sets 1 and shows car 1; the first
        // car's zone shows car 2.
        g_info_first_car = id == kRaceInfoSecondCarZone ? 1 : 0;
        // The words change either way; the switch and the panel are redrawn only while the screen
        // is built.
        if (!g_race_info_pristine.empty()) {
            draw_switch();
            draw_info_engine_panel(race_info_shown_entry());
        }
        break;
    case kRaceInfoBrake1Zone:
    case kRaceInfoBrake2Zone: {
        CarSetup* setup = setup_at(g_e[id - kRaceInfoBrake1Zone]);
        if (setup == nullptr) break;
        // The setting the running session drives with at once.
        setup->brake_balance = std::clamp(value - RI::kKnobMinX, 0, RI::kBalanceMax);
        plat::trace("race-info", "car %d brake balance %d", id - kRaceInfoBrake1Zone + 1, setup->brake_balance);

        break;
    }
    case kRaceInfoRecordZone: {
        if (!g_recording_allowed) break;
        // Each car on a flying lap is armed for the chosen whole laps and leaves its flying lap,
        // and pending counts the armed cars. Arming stays barred until update_race_info_words
        // finds nothing pending.
        g_telemetry_laps_pending = 0;
        for (int32_t e : g_e) {
            CarSlot* c = car_at(e);
            if (c == nullptr || !c->flying_lap) continue;
            g_telemetry_laps_pending += 1;
            c->record_laps = g_record_laps_tenths / 10;
            c->flying_lap = 0;
        }
        g_recording_allowed = 0;
        plat::trace("race-info", "recording armed: %d car(s), %d lap(s)", g_telemetry_laps_pending,
                    g_record_laps_tenths / 10);
        call_service("stats", g_stats_services.start_telemetry_recording, "start_telemetry_recording");
        if (!g_race_info_pristine.empty()) show_record_button();
        break;
    }
    case kRaceInfoLapsMoreZone:
        // One lap more only while below the maximum.
        if (g_record_laps_max * 10 > g_record_laps_tenths) g_record_laps_tenths += 10;
        if (!g_race_info_pristine.empty()) set_lap_count_text();
        break;
    case kRaceInfoLapsLessZone:
        // Never below one lap.
        if (g_record_laps_tenths > 10) g_record_laps_tenths -= 10;
        if (!g_race_info_pristine.empty()) set_lap_count_text();
        break;
    case kRaceInfoLapsDragZone:
        g_record_drag = 1;
        // The pointer's y at the press is where the drag measures from.
        g_record_drag_y = value;
        // The key stays pressed while the count is dragged.
        if (!g_race_info_pristine.empty()) mark_element_dirty(screen_el(kRaceInfoLapsDrag));
        break;
    default: break;
    }
}

// Pointer below the press point lowers the count and above raises it, by a tenth per 10 pixels and
// at least one tenth, kept within 10..max*10. The press point stays put, so each frame held off it
// steps again: 40 pixels up adds 4 tenths a frame.
void drag_record_laps(int32_t mouse_y) {
    const int32_t top = g_record_laps_max * 10;
    if (mouse_y > g_record_drag_y) {
        int32_t d = std::max((mouse_y - g_record_drag_y) / 10, 1);
        if (g_record_laps_tenths - d < 10) d = g_record_laps_tenths - 10;
        if (g_record_laps_tenths - d >= 10) g_record_laps_tenths -= d;
    } else if (mouse_y < g_record_drag_y) {
        int32_t d = std::max((g_record_drag_y - mouse_y) / 10, 1);
        if (g_record_laps_tenths + d >= top) d = top - g_record_laps_tenths;
        if (g_record_laps_tenths + d <= top) g_record_laps_tenths += d;
    }
    if (!g_race_info_pristine.empty()) set_lap_count_text();
}

namespace {

void build_race_info() {
    g_record_drag = 0;
    // With several players the turn bar stands above the panel bar.
    lift_turn_bar(true);
    open_weekend_screen(rsc::second_team_colours_palette_b);
    build_race_info_screen(g_screen_element_count);
    // The weekend's panel bar along the bottom, over the laptop's keys, with
    // the drivers' photos: the pit box, set-up and participants, the load
    // and the next stop, the laps, fuel and speed.
    build_weekend_panel_bar();
    mark_showing_elements_dirty(g_screen_element_count);
    // The track state is redrawn at once only while a session runs.
    screen_el(kRaceInfoTrackState).dirty = g_session_started ? 1 : 0;
    present_weekend_screen(g_screen_element_count);
    g_weekend_screen_request = WeekendState::None;
    plat::trace("weekend-screen", "5 race information");
}

void step_race_info() {
    // The lap count follows the pointer while its key is held; let go, the
    // key comes up.
    if (g_left_pressed && g_record_drag) {
        drag_record_laps(g_mouse_y);
    } else if (!g_left_pressed && screen_el(kRaceInfoLapsDrag).param[0] != 0) {
        g_record_drag = 0;
        screen_el(kRaceInfoLapsDrag).param[0] = 0;
        mark_element_dirty(screen_el(kRaceInfoLapsDrag));
    }
    if (!g_left_pressed) g_record_drag = 0;
    // A screen the panel bar asked for; the session goes on meanwhile.
    if (!g_race_info_leave && take_panel_bar_request()) g_race_info_leave = 1;
    // The session runs on beneath the laptop, a stop in the box or an
    // inspection call leaving for its screen, which comes back here.
    const int32_t steps_run = step_session_beneath(WeekendState::RaceInfo, g_race_info_leave);
    note_session_steps(steps_run);
    const int32_t allowed = g_recording_allowed;
    update_race_info_words();
    set_lap_count_text();
    // The button and status are rebuilt only when arming becomes possible or impossible, or when
    // the number of recording cars changes.
    if (allowed != g_recording_allowed || cars_recording() != g_shown_recording) show_record_button();
    // The slower panels and the panel bar's figures refresh every 20th frame.
    if (g_frame_counter % 20 == 0) {
        refresh_every_20th_frame();
        // The bar's speeds, fuel and gears.
        update_car_panels();
    }
    // The clip timer is drawn down by one period each time it passes it, so the track state is
    // redrawn once per period of session time.
    if (g_clip_timer > kRaceInfoTrackStatePeriod) {
        g_clip_timer -= kRaceInfoTrackStatePeriod;
        screen_el(kRaceInfoTrackState).dirty = 1;
    }
    // The screen ends in the same frame the session is flagged over.
    if (g_session_over) end_screen(0);
}

// The laptop's controls by id (the brake knobs pass their x, the drag key
// the pointer's y); the panel bar's buttons (action 0) go to the weekend.
void click_race_info(ScreenElement* element, int32_t action) {
    if (action == 0 || element == nullptr) {
        dispatch_weekend_command(element, action);
        return;
    }
    const int32_t id = element->value;
    int32_t value = 0;
    // A brake knob passes its x after the drag, and the drag key passes the pointer's y.
    if (id == kRaceInfoBrake1Zone || id == kRaceInfoBrake2Zone) value = element->x;
    else if (id == kRaceInfoLapsDragZone) value = g_mouse_y;
    race_info_handler(id, value);
}

void close_race_info() {
    close_race_info_screen();
    free_weekend_panel_bar();
    lift_turn_bar(false);
}

} // namespace

// The right button leaves for the watched session's home screen.
void run_race_info_screen(int32_t element_count) {
    const ScreenRun run = {.name = "race_info",
                           .code = number_of(WeekendState::RaceInfo),
                           .elements = element_count,
                           .zones = kRaceInfoZones,
                           .build = build_race_info,
                           .before_input = end_screen_when_session_ends,
                           .after_input = step_race_info,
                           .close = close_race_info,
                           .wait = FrameWait::tick_unless_stepped,
                           .location_zones = 1,
                           .right_button = [] { race_info_leave_to(watched_session_home()); },
                           .on_click = click_race_info,
                           .leave = &g_race_info_leave};
    run_screen(run);
    // A session that ended here ends on its own screen.
    if (g_session_over && !g_race_info_leave) set_weekend_state(watched_session_home());
}

void reset_race_info_screen_words() {
    // Clears the words that live only while the screen is open; the persistent record has its own
    // reset below.
    reset_to_zero(g_race_info_leave);
    reset_to_zero(g_race_info_pristine);
    reset_to_zero(g_shown_recording);
    reset_to_zero(g_race_info_texts);
}

// Restores the persistent struct's start values; the gauge level goes back to 316.
void reset_race_info_screen_record() { g_race_info_screen_record = RaceInfoScreenWords{}; }
