#include "race/schedule_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/behaviours.h"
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
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/session_clock.h"
#include "race/session_step.h"
#include "race/session_lifecycle.h"
#include "race/session_renderers.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/schedule_layout.h"
#include "race/sim_words.h"
#include "race/weather.h"
#include "race/weather_change.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

constexpr int32_t kSlotTicks = 25946;
constexpr int32_t kMapPictureBytes = 42059;
// Colours of the common palette layout: dark ink, the sheet's headings.
constexpr int32_t kInk = 2;
constexpr int32_t kHeading = 36;
constexpr int32_t kScheduleLight = 31;
// Elements: the two clocks (5, 6), the graphs' values (7..10), the wind
// gauge (11), which draws one of the four axis arrows 12..15 and writes the
// texts 19 (speed) and 20 (direction); the sky's word 18, drawn after the
// gauge has restored its box; the trend arrows from 21, the map 25.
enum ScheduleElement : int32_t {
    kScheduleGraphs = 1,   // 1..4: the line graphs
    kScheduleClocks = 5,
    kScheduleFirstValue = 7,
    kScheduleWindGauge = 11,
    kScheduleWindArrowFirst = 12,
    kScheduleSkyText = 18,
    kScheduleWindSpeedText = 19,
    kScheduleTrendArrow = 21,
    kScheduleMap = 25,
};
const uint32_t kWindArrows[4] = {rsc::schedule_wind_arrow_12, rsc::schedule_wind_arrow_13, rsc::schedule_wind_arrow_14,
                                 rsc::schedule_wind_arrow_15};

struct Graph {
    const int32_t* curve;
    int32_t colour;
    const char* unit;
    int32_t value_element;
    int32_t top;   // the stored value at the graph's top (0 at its foot)
};
// The four graphs, series 1..4 of the line graph: air and track
// temperature (to 40 C), humidity (to 100 %), rain (to 40 mm).
namespace SL = schedule_layout;
const Graph kGraphs[4] = {
    {g_air_temperature, 109, " +  C", kScheduleFirstValue, 64},
    {g_track_temperature, 1, " + C", kScheduleFirstValue + 1, 64},
    {g_humidity, 76, " %", kScheduleFirstValue + 2, 50},
    {g_rain_amount, 95, "mm", kScheduleFirstValue + 3, 40},
};
constexpr int32_t kValueX[4] = {139, 139, 264, 264}, kValueY[4] = {274, 314, 274, 314};
constexpr int32_t kArrowX[4] = {138, 138, 264, 264}, kArrowY[4] = {284, 299, 284, 299};
constexpr int32_t kMapNumbers[kTrackCount + 1] = {-1, 8, 6, 2, 5, 9, 0, 10, 7, 13, 4, 1, 14, 11, 16, 12, 15, 3};

// The room between a podium name and its team's short name.
constexpr int32_t kPodiumGap = 4;

char g_value_texts[4][16];
char g_clock_texts[2][16];
char g_sky_texts[1][24];
int32_t g_schedule_leave = 0;

int32_t schedule_shown_track() { return g_test_run ? g_test_track : g_race_number; }

// A graph's value as shown: degrees and millimetres stored x 1.5625, per
// cent stored halved and given a fresh 0..1 of the dice at every drawing.
int32_t shown_value(int32_t graph, int32_t raw) { return graph == 2 ? raw * 2 + random_below(2) : raw * 64 / 100; }

int32_t current_slot() { return std::clamp(weather_slot(g_date.time_of_day), 0, kWeatherSlots - 1); }

void text_at(int32_t colour, int32_t x, int32_t y, const char* s) { draw_text_coloured(colour, x, y, 0, s, 8, 0, 0); }
void text_centred(int32_t colour, int32_t x, int32_t y, int32_t w, const char* s) {
    draw_text_coloured(colour, x, y, w, s, 9, 0, 0);
}

// The track's four special features, each wrapped at its words (a word
// wider than the sheet at its letters) onto as many rows as it needs: a
// long line moves the lines after it down.
void draw_special_features(const TrackRecord& t) {
    const int32_t width = SL::kSheetRight - SL::kSheetIndentX;
    int32_t row = 0;
    for (int32_t k = 0; k < 4 && row < SL::kFeatureRows; ++k) {
        char feature[sizeof t.features[k] + 1];
        std::snprintf(feature, sizeof feature, "%.*s", static_cast<int>(sizeof t.features[k]), t.features[k]);
        const char* rest = feature;
        while (*rest == ' ') ++rest;
        while (*rest != '\0' && row < SL::kFeatureRows) {
            char piece[sizeof feature];
            rest = take_wrapped_row(rest, width, g_font_d_widths, piece, sizeof piece);
            text_at(kInk, SL::kSheetIndentX, SL::kFeatureRowY + SL::kFeatureRowStep * row, piece);
            ++row;
        }
    }
}

// The track's data sheet and its map, drawn into the background.
void draw_track_sheet() {
    const int32_t race = schedule_shown_track();
    if (race < 1 || race > kTrackCount) return;
    const TrackRecord& t = g_tracks[race];
    ScreenElement& map = screen_el(kScheduleMap);
    load_sprite_set(map, rsc::schedule_track_map_n00 + static_cast<uint32_t>(kMapNumbers[race]) * kMapPictureBytes, 0);
    place_element(map, SL::kMapX, SL::kMapY, 1, 0);
    draw_element(g_work_buffer, map);
    free_element_frames(map, 1);
    make_click_area(map, kInert);

    char line[96];
    char name[16];
    std::snprintf(name, sizeof name, "%.12s", t.name);
    text_centred(kHeading, SL::kSheetNameX, SL::kSheetNameY[0], SL::kSheetNameWidth, name);
    std::snprintf(name, sizeof name, "%.12s", t.name_2);
    text_centred(kInk, SL::kSheetNameX, SL::kSheetNameY[1], SL::kSheetNameWidth, name);
    std::snprintf(line, sizeof line, "Length: %d.%03d km", t.lap_length / 1000, t.lap_length % 1000);
    text_at(kInk, SL::kSheetTextX, SL::kSheetLengthY, line);
    std::snprintf(line, sizeof line, "Laps: %d", t.laps);
    text_at(kInk, SL::kSheetValueX, SL::kSheetLengthY, line);
    std::snprintf(line, sizeof line, "Distance: %d.%03d km", t.race_distance / 1000, t.race_distance % 1000);
    text_at(kInk, SL::kSheetTextX, SL::kSheetDistanceY, line);
    text_at(kHeading, SL::kSheetTextX, SL::kSheetLastRaceY, "Last race :");
    const RaceResultRecord& r = g_race_results[race];
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t y = SL::kSheetPodiumY[k];
        // The place, then the driver's name fitted between it and the team:
        // a text of its own, so that a name shortened is seen as the name.
        std::snprintf(line, sizeof line, "%d.", k + 1);
        text_at(kInk, SL::kSheetIndentX, y, line);
        const int32_t name_x = SL::kSheetIndentX + measure_text_width(line, g_font_d_widths);
        char driver[sizeof r.podium[k].driver + 1];
        std::snprintf(driver, sizeof driver, "%.*s", static_cast<int>(sizeof r.podium[k].driver), r.podium[k].driver);
        fit_person_name(driver, SL::kSheetValueX - name_x - kPodiumGap, g_font_d_widths);
        text_at(kInk, name_x, y, driver);
        std::snprintf(line, sizeof line, "(%.4s)", r.podium[k].team);
        text_at(kInk, SL::kSheetValueX, y, line);
    }
    text_at(kHeading, SL::kSheetTextX, SL::kSheetFeaturesY, "Special features :");
    draw_special_features(t);
}

void schedule_set_clock_texts() {
    const int32_t t = g_date.time_of_day / 100;
    std::snprintf(g_clock_texts[0], sizeof g_clock_texts[0], "%02d:%02d:%02d", t / 3600 % 24, t / 60 % 60, t % 60);
    const int32_t e = std::max(g_session_elapsed, 0) / 100;
    std::snprintf(g_clock_texts[1], sizeof g_clock_texts[1], "%02d:%02d:%02d", e / 3600, e / 60 % 60, e % 60);
    screen_el(kScheduleClocks).dirty = screen_el(kScheduleClocks + 1).dirty = 1;
}

void set_sky_text() {
    static const char* const kSkies[4] = {"", "Dry", "Changeable", "Rain"};
    std::snprintf(g_sky_texts[0], sizeof g_sky_texts[0], "%s", kSkies[std::clamp(number_of(g_weather), 0, 3)]);
}

// A new weather slot began: the graphs show what has passed up to it and
// write their read-outs, the gauge the slot's wind (its box restored, the
// sky's word in it again).
void refresh_weather_slot() {
    const int32_t slot = current_slot();
    for (int32_t i = 0; i < 4; ++i) {
        mark_element_dirty(screen_el(kScheduleGraphs + i));
        mark_element_dirty(screen_el(kGraphs[i].value_element));
    }
    screen_el(kScheduleWindGauge).dirty = screen_el(kScheduleSkyText).dirty = 1;
    plat::trace("schedule", "slot %d wind %s", slot, wind_direction_word(g_wind_direction[slot]));
}

// Back to the screen that opened it: the session's screen, or the hub.
void leave_schedule() {
    g_schedule_leave = 1;
    set_weekend_state(watched_session_home());
}

} // namespace

void draw_weather_graph(ScreenElement& e) {
    const int32_t series = param_of(e, 2);
    if (series < 1 || series > 4) return;
    const Graph& g = kGraphs[series - 1];
    const int32_t slot = current_slot();
    // The day's weather change shows in this redraw: the curves drawn after
    // it, the read-outs and the sky's word (drawn after the graphs).
    check_weather_on_display(slot);
    std::snprintf(g_value_texts[series - 1], sizeof g_value_texts[series - 1], "%02d %s",
                  shown_value(series - 1, g.curve[slot]), g.unit);
    set_sky_text();
    const int32_t top = e.y + SL::kGraphTitleH + 2, bottom = e.y + e.height - 4;
    if (e.width < 6 || bottom - top < 4) return;
    const uint8_t colour = static_cast<uint8_t>(param_of(e, 3));
    // A fixed scale from 0 to the graph's top: one taken from the day's
    // curve would tell what the rest of the day brings.
    auto point_y = [&](int32_t v) {
        return bottom - static_cast<int32_t>(static_cast<int64_t>(v) * (bottom - top) / g.top);
    };
    auto point_x = [&](int32_t s) { return e.x + 2 + s * (e.width - 5) / (kWeatherSlots - 1); };
    // The day so far, up to the current slot; the rest is not known yet.
    for (int32_t s = 1; s <= slot; ++s) {
        const int32_t x0 = point_x(s - 1), x1 = point_x(s);
        const int32_t y0 = point_y(g.curve[s - 1]), y1 = point_y(g.curve[s]);
        for (int32_t x = x0; x <= x1; ++x) {
            const int32_t y = x1 == x0 ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
            for (int32_t dy = 0; dy < 2; ++dy) {
                const int32_t yy = std::clamp(y + dy, top - 1, e.y + e.height - 2);
                g_work_buffer[yy * kScreenWidth + x] = colour;
            }
        }
    }
}

bool schedule_session_texts(int32_t session, const char** name, const char** time) {
    static const char* const kNames[7] = {"", "Training", "Training", "Training", "Qualifying", "Training", "Race"};
    static const char* const kTimes[7] = {"", "11.00-12.00", "13.30-14.00", "9.20-11.00",
                                          "13.00-14.00", "9.30-10.00", "14.00-16.00"};
    if (session < 1 || session > 6) return false;
    *name = kNames[session];
    *time = kTimes[session];
    return true;
}

int32_t schedule_map_number(int32_t race) { return race >= 1 && race <= kTrackCount ? kMapNumbers[race] : -1; }

void draw_schedule_screen() {
    const int32_t n = g_screen_element_count;
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t i = 1; i <= n; ++i) make_click_area(screen_el(i), kInert);
    load_picture(g_work_buffer, kMainResourceFile, rsc::weather_picture);

    const int32_t slot = current_slot();
    for (int32_t i = 0; i < 4; ++i) {
        const SL::Box& b = SL::kGraphs[i];
        make_line_graph(screen_el(kScheduleGraphs + i), b.x, b.y, b.w, b.h, i + 1, kGraphs[i].colour, "",
                        kGraphs[i].value_element, kGraphs[i].unit, 0);
    }
    draw_track_sheet();

    for (int32_t i = 0; i < 4; ++i) {
        ScreenElement& v = screen_el(kGraphs[i].value_element);
        place_element(v, kValueX[i], kValueY[i], 1, 0);
        make_styled_text_element(v, kScheduleLight, 56, 9, kStyleDLeft);
        v.text = g_value_texts[i];
    }
    for (int32_t i = 0; i < 2; ++i) {
        ScreenElement& c = screen_el(kScheduleClocks + i);
        place_element(c, SL::kClockX[i], SL::kClockY, 1, 0);
        make_styled_text_element(c, 31, SL::kClockWidth, 9, kStyleDCentred);
        c.text = g_clock_texts[i];
    }
    schedule_set_clock_texts();

    const char* name = nullptr;
    const char* time = nullptr;
    static const char* shown_name = "";
    static const char* shown_time = "";
    if (schedule_session_texts(g_weekend_session, &name, &time)) {
        shown_name = name;
        shown_time = time;
    }
    for (int32_t i = 0; i < 2; ++i) {
        ScreenElement& s = screen_el(kScheduleSessionName + i);
        if (g_session_started) {
            place_element(s, SL::kRailTextX[i], SL::kClockY, 1, 0);
            make_styled_text_element(s, 31, SL::kRailTextWidth, 9, kStyleDCentred);
        } else {
            place_element(s, SL::kStripTextX, SL::kStripTextY[i], 1, 0);
            make_styled_text_element(s, 31, SL::kStripTextWidth, 9, kStyleDLeft);
        }
        s.text = i == 0 ? shown_name : shown_time;
    }

    // The sky under the compass; the wind gauge draws its arrow, speed and
    // direction when the screen renders.
    set_sky_text();
    ScreenElement& sky = screen_el(kScheduleSkyText);
    place_element(sky, 96, 170, 1, 0);
    make_styled_text_element(sky, kScheduleLight, 100, 9, kStyleDCentred);
    sky.text = g_sky_texts[0];
    for (int32_t i = 0; i < 4; ++i) {
        ScreenElement& a = screen_el(kScheduleWindArrowFirst + i);
        load_sprite_set(a, kWindArrows[i], 0);
        make_static_image(a);
        place_element(a, SL::kCompassX - SL::kWindArrowW[i] / 2, SL::kCompassY - SL::kWindArrowH[i] / 2, 1, 0);
        // Drawn by the gauge, the wind's axis only: no message may reach
        // them, as a static image's erase paints it into the background.
        a.hidden = kHiddenNoMessages;
    }
    const int32_t wind_y[2] = {92, 154};
    for (int32_t i = 0; i < 2; ++i) {
        ScreenElement& t = screen_el(kScheduleWindSpeedText + i);
        place_element(t, 264, wind_y[i], 1, 0);
        make_styled_text_element(t, kScheduleLight, 52, 9, kStyleDLeft);
        t.text = " ";
    }
    place_element(screen_el(kScheduleWindGauge), kWeatherBoxX, kWeatherBoxY, 1, 1);
    make_weather_gauges(screen_el(kScheduleWindGauge));

    // The trends, as they stand when the screen is built.
    const int32_t trend_kind[4] = {0, 0, 0, 24};
    for (int32_t i = 0; i < 4; ++i) {
        ScreenElement& a = screen_el(kScheduleTrendArrow + i);
        load_sprite_set(a, rsc::weather_trend_arrows, 0);
        const int32_t* curve = i == 3 ? g_humidity : kGraphs[i].curve;
        const int32_t frame = std::clamp(weather_trend(curve, trend_kind[i], g_date.time_of_day), 1, 3);
        place_element(a, kArrowX[i], kArrowY[i], frame, 1);
        make_static_image(a);
    }
    save_screen_background();
    // The panel bar while a session runs, else the strip in its place.
    if (g_session_started) build_weekend_panel_bar();
    else cover_panel_bar();
    plat::trace("schedule", "session %d %s %s track %d slot %d wind %s", g_weekend_session, shown_name, shown_time,
                schedule_shown_track(), slot, wind_direction_word(g_wind_direction[slot]));
}

void schedule_screen_handler(ScreenElement* /*element*/, int32_t /*id*/) {}

void close_schedule_screen() {
    fade_out_palette(kScreenFadeStep);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

namespace {

int32_t g_schedule_frames = 0;

void build_schedule() {
    const int32_t element_count = g_screen_element_count;
    lift_turn_bar(true);
    open_weekend_screen(rsc::second_team_colours_palette_b);
    draw_schedule_screen();
    for (int32_t i = 1; i <= element_count; ++i) screen_el(i).dirty = screen_el(i).frame != 0 || screen_el(i).text != nullptr;
    redraw_dirty_screen_elements(element_count);
    present_screen();
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    g_weekend_screen_request = WeekendState::None;
    g_clip_timer = 0;
    g_schedule_frames = 0;
}

void step_schedule() {
    // The session runs on beneath the screen, a stop in the box or an
    // inspection call leaving for its screen, which comes back here.
    const int32_t steps_run = step_session_beneath(WeekendState::Schedule, g_schedule_leave);
    note_session_steps(steps_run);
    if (g_clip_timer > kSlotTicks) {
        g_clip_timer -= kSlotTicks;
        refresh_weather_slot();
    }
    if (g_session_started && ++g_schedule_frames % 20 == 0) {
        schedule_set_clock_texts();
        update_car_panels();
    }
    if (!g_schedule_leave && take_panel_bar_request()) g_schedule_leave = 1;
    // Without a session a click leaves as the right button does.
    if (!g_session_started && g_left_pressed) leave_schedule();
    if (g_session_over) end_screen(0);
}

void close_schedule() {
    close_schedule_screen();
    free_weekend_panel_bar();
    lift_turn_bar(false);
}

} // namespace

void run_weekend_schedule_screen(int32_t element_count) {
    const ScreenRun run = {.name = "weekend_schedule",
                           .code = number_of(WeekendState::Schedule),
                           .elements = element_count,
                           .build = build_schedule,
                           .before_input = end_screen_when_session_ends,
                           .after_input = step_schedule,
                           .close = close_schedule,
                           .wait = FrameWait::tick_unless_stepped,
                           .location_zones = 1,
                           .right_button = leave_schedule,
                           .leave = &g_schedule_leave};
    run_screen(run);
    // A session that ended here ends on its own screen.
    if (g_session_over && !g_schedule_leave) set_weekend_state(watched_session_home());
    g_clip_request = 0;
}

void reset_schedule_screen_words() {
    reset_to_zero(g_clock_texts);
    reset_to_zero(g_schedule_leave);
    reset_to_zero(g_schedule_frames);
    reset_to_zero(g_sky_texts);
    reset_to_zero(g_value_texts);
}
