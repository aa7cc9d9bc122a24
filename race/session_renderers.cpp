#include "race/session_renderers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/random.h"
#include "engine/behaviours.h"
#include "engine/flc_player.h"
#include "engine/lines.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/text_log.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "race/finish_strip.h"
#include "race/race_session_layout.h"
#include "race/race_session_screen.h"
#include "race/session_car_sprites.h"
#include "race/sim_words.h"
#include "race/timing_text.h"
#include "race/track_map_trace.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "race/weather_change.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/weekend_state.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

constexpr uint8_t kRenderersLight = 31, kRenderersDim = 24, kRenderersGold = 62, kOwnDot = 77, kLeaderDot = 63;
constexpr int32_t kRenderersRowHeight = 10;
// The weather curves: red air, gold track, green humidity, blue rain (the
// ramps every palette carries); a column every two slots from 9:00.
constexpr uint8_t kAirCurve = 76, kTrackCurve = 60, kHumidityCurve = 92, kRainCurve = 45;
constexpr int32_t kWeatherDayStart = 3240000, kCurveColumnTime = 52364;
constexpr uint8_t kMapLine = 22;
constexpr int32_t kStripLaneTop = 8, kStripLaneStep = 7;

int32_t g_map_table[kMapTraceCapacity];
int32_t g_map_dots = 0;
float g_map_metres_per_dot = 1.0f;

bool is_own_car(int32_t entry) { return car_player_slot(entry) != 0; }

// A player's cars on the map with several players: the step of that
// player's team colours (colours 192 + 16 (player - 1) onwards, which the
// screen's palette carries for each player).
uint8_t player_dot_colour(int32_t player) {
    constexpr int32_t kBrightStep = 11;
    return static_cast<uint8_t>(192 + 16 * (player - 1) + kBrightStep);
}

// A car's dot on the traced map, kept inside the map's display.
void dot(int32_t offset, uint8_t colour, int32_t size, const PaintArea& limit) {
    const int32_t x = offset % kScreenWidth, y = offset / kScreenWidth;
    for (int32_t dy = -size; dy <= size; ++dy)
        for (int32_t dx = -size; dx <= size; ++dx) put_pixel_within(g_work_buffer, x + dx, y + dy, limit, colour);
}

// A frame of an unpacked dot set centred on the map pixel, cut to the
// map's display; false when the set lacks the frame.
bool stamp_numbered_dot(const ScreenElement* set, int32_t frame, int32_t offset, const PaintArea& limit) {
    if (set == nullptr || frame < 1 || frame > set->frame_count || set->frames[frame] == nullptr ||
        set->frame_sizes[frame] < set->width * set->height)
        return false;
    const int32_t x0 = offset % kScreenWidth - set->width / 2, y0 = offset / kScreenWidth - set->height / 2;
    const uint8_t* pixels = set->frames[frame];
    for (int32_t y = 0; y < set->height; ++y)
        for (int32_t x = 0; x < set->width; ++x)
            if (const uint8_t c = pixels[y * set->width + x]; c != 0) put_pixel_within(g_work_buffer, x0 + x, y0 + y, limit, c);
    return true;
}

// The timing rows' last drawing: at the race's pace the list stays as it is
// for most frames (a gap changes when a car passes a timing point), and the
// same texts over the same pixels draw the same pixels, so such a frame
// copies the pixels the last drawing left instead of drawing every glyph
// again. The band kept holds every pixel a glyph of the rows may touch.
constexpr int32_t kRowTextSize = 24;
// The rows' columns from the list's left edge: the place ("r.", ending at
// x + 23) and the driver's surname two pixels after it; the gap ends at
// x + 133 in the race, the best lap at the list's right edge. Where a
// surname and its gap would still meet, the name stops a little short.
constexpr int32_t kRowColumnX[3] = {7, 25, 25};
constexpr int32_t kRowPlaceEnd = 23;
constexpr int32_t kRowRaceGapRight = 2, kRowLapRight = 0, kRowNameGap = 4;
int32_t row_gap_right() { return g_session_kind == SessionKind::Race ? kRowRaceGapRight : kRowLapRight; }
constexpr int32_t kRowsBandHeight = kTimingListRows * kRenderersRowHeight + 64;
constexpr int32_t kRowsBandBytes = kRowsBandHeight * kScreenWidth;

struct TimingRowsDrawn {
    int32_t valid;
    int32_t element_x, element_y, element_width;
    const uint8_t* font;
    int32_t font_height;
    int32_t rows;
    uint8_t inks[kTimingListRows];
    char texts[kTimingListRows][4][kRowTextSize];
    int32_t band_x, band_y, band_width, band_height;   // the pixels the glyphs may touch
};
TimingRowsDrawn g_rows_drawn;
uint8_t g_rows_band_before[kRowsBandBytes];
uint8_t g_rows_band_after[kRowsBandBytes];

int32_t widest_font_d_advance() {
    int32_t w = 0;
    for (const uint8_t a : g_font_d_widths) w = std::max<int32_t>(w, a);
    return w;
}

// The band of the rows' glyphs: from the leftmost start to the rightmost
// end a glyph of the widest advance could reach, the rows' tops to the last
// row's glyph bottom, within the screen.
void place_rows_band(TimingRowsDrawn& d) {
    const int32_t wide = widest_font_d_advance();
    int32_t x0 = d.element_x + kRowColumnX[0], x1 = d.element_x + d.element_width - row_gap_right();
    for (int32_t k = 0; k < d.rows; ++k) {
        for (int32_t t = 1; t < 3; ++t)
            x1 = std::max(x1, d.element_x + kRowColumnX[t] + static_cast<int32_t>(std::strlen(d.texts[k][t])) * wide);
        // The place and the gap end at their columns' right ends.
        x0 = std::min(x0, d.element_x + kRowPlaceEnd - static_cast<int32_t>(std::strlen(d.texts[k][0])) * wide);
        x0 = std::min(x0, d.element_x + d.element_width - row_gap_right() -
                              static_cast<int32_t>(std::strlen(d.texts[k][3])) * wide);
    }
    d.band_x = std::clamp(x0, 0, kScreenWidth);
    d.band_width = std::clamp(x1, 0, kScreenWidth) - d.band_x;
    d.band_y = std::clamp(d.element_y + 1, 0, kScreenHeight);
    d.band_height = std::clamp(d.element_y + 1 + (d.rows - 1) * kRenderersRowHeight + d.font_height, 0, kScreenHeight) - d.band_y;
}

bool rows_band_fits(const TimingRowsDrawn& d) {
    return d.rows > 0 && d.band_width > 0 && d.band_height > 0 && d.band_width * d.band_height <= kRowsBandBytes;
}

void copy_rows_band(const TimingRowsDrawn& d, uint8_t* band, bool out_of_screen) {
    for (int32_t row = 0; row < d.band_height; ++row) {
        uint8_t* screen = g_work_buffer + (d.band_y + row) * kScreenWidth + d.band_x;
        uint8_t* kept = band + row * d.band_width;
        if (out_of_screen) std::memcpy(kept, screen, static_cast<size_t>(d.band_width));
        else std::memcpy(screen, kept, static_cast<size_t>(d.band_width));
    }
}

bool rows_band_as_before(const TimingRowsDrawn& d) {
    for (int32_t row = 0; row < d.band_height; ++row)
        if (std::memcmp(g_work_buffer + (d.band_y + row) * kScreenWidth + d.band_x, g_rows_band_before + row * d.band_width,
                        static_cast<size_t>(d.band_width)) != 0)
            return false;
    return true;
}

// True when the rows are as last drawn over the same pixels: their pixels
// are put back as that drawing left them.
bool replay_timing_rows(TimingRowsDrawn& d) {
    place_rows_band(d);
    if (!rows_band_fits(d) || std::memcmp(&d, &g_rows_drawn, sizeof d) != 0 || !rows_band_as_before(d)) {
        if (rows_band_fits(d)) copy_rows_band(d, g_rows_band_before, true);
        return false;
    }
    copy_rows_band(d, g_rows_band_after, false);
    return true;
}

// The rows are formatted at every frame the list is drawn: "%d." and
// "%.Ns" written out by hand, the same texts without the formatter's cost,
// and a car's best lap formatted again only when it changes.
void format_place(int32_t v, char* out, size_t size) {
    if (v < 1 || v > 99 || size < 4) {
        std::snprintf(out, size, "%d.", v);
        return;
    }
    size_t n = 0;
    if (v >= 10) out[n++] = static_cast<char>('0' + v / 10);
    out[n++] = static_cast<char>('0' + v % 10);
    out[n++] = '.';
    out[n] = '\0';
}

void copy_text_prefix(const char* text, size_t most, char* out, size_t size) {
    const size_t n = std::min(strnlen(text, most), size - 1);
    std::memcpy(out, text, n);
    out[n] = '\0';
}

struct BestLapText {
    int32_t best;
    char text[kRowTextSize];
};
BestLapText g_best_lap_texts[kCarSlotCount];

void format_best_lap(int32_t car, int32_t best, char* out, size_t size) {
    BestLapText& t = g_best_lap_texts[car];
    if (t.best != best) {
        format_race_time(best, t.text, sizeof t.text, false, false);
        t.best = best;
    }
    copy_text_prefix(t.text, sizeof t.text, out, size);
}

void keep_timing_rows(const TimingRowsDrawn& d) {
    if (!rows_band_fits(d)) {
        g_rows_drawn.valid = 0;
        return;
    }
    copy_rows_band(d, g_rows_band_after, true);
    g_rows_drawn = d;
}

} // namespace

int32_t car_player_slot(int32_t entry) {
    if (entry < 0) return 0;
    const int32_t players = g_player_count > 1 ? kMaxPlayers : 1;
    for (int32_t p = 1; p <= players; ++p) {
        const int32_t team = g_player_count > 1 ? g_player_team[p] : g_current_team;
        if (team < 1 || team > kTeamCount) continue;
        if (g_teams[team].race_entries[0] == entry || g_teams[team].race_entries[1] == entry) return p;
    }
    return 0;
}

int32_t running_order_entries(int32_t* out) {
    int32_t n = 0;
    for (int32_t k = 0; k < g_car_slot_count && n < kCarSlotCount; ++k) {
        const int32_t e = g_result_order[k];
        if (e < 0 || e >= g_car_slot_count || !car_driver_has_team(e)) continue;
        out[n++] = e;
    }
    return n;
}

void format_stored_surname(int32_t driver, char* out, int32_t size) {
    if (size < 1) return;
    out[0] = '\0';
    if (driver >= 1 && driver <= kDriverCount)
        copy_text_prefix(g_drivers[driver].short_name, sizeof g_drivers[0].short_name, out, static_cast<size_t>(size));
}

void draw_timing_rows(ScreenElement& e) {
    // The columns need the list's width; rows are drawn while they fit.
    if (e.width < kTimingList.w) return;
    TimingRowsDrawn d;
    std::memset(&d, 0, sizeof d);
    d.valid = 1;
    d.element_x = e.x;
    d.element_y = e.y;
    d.element_width = e.width;
    d.font = g_font_d.frames[1];
    d.font_height = g_font_d.height;
    int32_t order[kCarSlotCount];
    char whole_names[kTimingListRows][kRowTextSize] = {};
    const int32_t n = running_order_entries(order);
    const int32_t top = std::clamp(g_timing_list_top, 1, kTimingListLastTop);
    for (int32_t k = 0; k < kTimingListRows; ++k) {
        const int32_t r = top - 1 + k;
        if (r >= n) break;
        const CarSlot& car = g_car_slots[order[r]];
        const int32_t y = e.y + 1 + k * kRenderersRowHeight;
        if (y + kRenderersRowHeight > e.y + e.height) break;
        d.rows = k + 1;
        d.inks[k] = is_own_car(order[r]) ? kRenderersGold : kRenderersLight;
        char (&text)[4][kRowTextSize] = d.texts[k];
        format_place(r + 1, text[0], kRowTextSize);
        format_stored_surname(car.driver, text[2], kRowTextSize);
        if (g_session_kind == SessionKind::Race) {
            copy_text_prefix(car.out ? "out" : car.gap_text, 11, text[3], kRowTextSize);
        } else if (car.best_lap > 0) {
            format_best_lap(order[r], car.best_lap, text[3], kRowTextSize);
        }
        // The name keeps clear of the gap beside it.
        std::memcpy(whole_names[k], text[2], sizeof whole_names[k]);
        fit_text(1, text[2],
                 e.width - row_gap_right() - measure_text_width(text[3], g_font_d_widths) - kRowNameGap - kRowColumnX[2],
                 g_font_d_widths);
    }
    if (replay_timing_rows(d)) return;
    for (int32_t k = 0; k < d.rows; ++k) {
        const int32_t y = e.y + 1 + k * kRenderersRowHeight;
        draw_text_coloured(kRenderersDim, e.x + kRowColumnX[0], y, 16, d.texts[k][0], kStyleDRight, e.x + kRowPlaceEnd, y);
        if (std::strcmp(whole_names[k], d.texts[k][2]) != 0) text_log::note_shortened(whole_names[k], d.texts[k][2]);
        draw_text_coloured(d.inks[k], e.x + kRowColumnX[2], y, 80, d.texts[k][2], kStyleDLeft, 0, 0);
        draw_text_coloured(d.inks[k], e.x + 96, y, 36, d.texts[k][3], kStyleDRight, e.x + e.width - row_gap_right(), y);
    }
    keep_timing_rows(d);
}

void trace_session_map(int32_t x, int32_t y) {
    g_map_dots = 0;
    if (g_track_path.map_sprites <= 0) return;
    ScreenElement outline{};
    load_sprite_set(outline, static_cast<uint32_t>(g_track_path.map_sprites), 0);
    if (outline.frame_count < 1) return;
    stamp_sprite(g_background_buffer, outline, x, y, 1);
    free_element_frames(outline, outline.frame_count);
    g_map_dots = trace_map_line(g_background_buffer, kScreenWidth, kScreenHeight, kScreenWidth,
                                x + g_track_path.map_start_x, y + g_track_path.map_start_y,
                                x + g_track_path.map_back_x, y + g_track_path.map_back_y, g_map_table,
                                kMapTraceCapacity);
    // The traced line in the monitor's colour.
    for (int32_t k = 0; k < g_map_dots; ++k) g_background_buffer[g_map_table[k]] = kMapLine;
    g_map_metres_per_dot = g_map_dots > 0 ? static_cast<float>(std::max(g_track_path.lap_length, 1)) / g_map_dots : 1.0f;
    for (int32_t row = kMapBox.y; row < kMapBox.y + kMapBox.h; ++row)
        std::memcpy(g_work_buffer + row * kScreenWidth + kMapBox.x, g_background_buffer + row * kScreenWidth + kMapBox.x,
                    static_cast<size_t>(kMapBox.w));
}

int32_t session_map_dots() { return g_map_dots; }

int32_t session_map_dot(float lap_distance) {
    if (g_map_dots <= 0) return 0;
    return std::clamp(static_cast<int32_t>(lap_distance / g_map_metres_per_dot), 0, g_map_dots - 1);
}

int32_t map_pixel_of(int32_t entry) {
    if (g_map_dots <= 0 || entry < 0 || entry >= g_car_slot_count || !car_driver_has_team(entry)) return -1;
    return g_map_table[session_map_dot(g_car_slots[entry].lap_distance)];
}

namespace {

// One car on the traced map at its distance along the lap (on the track,
// in the pit lane or standing in its box): a frame of its dot set, the
// start number, centred on its map pixel; a plain dot where the set lacks
// the frame.
void draw_map_car(int32_t entry, const ScreenElement* set, uint8_t colour, const PaintArea& limit) {
    const int32_t at = map_pixel_of(entry);
    if (at < 0) return;
    if (stamp_numbered_dot(set, g_car_slots[entry].start_number, at, limit)) return;
    dot(at, colour, 2, limit);
}

} // namespace

static_assert(kTrackMapCarsMax >= 1 + 2 * kMaxPlayers, "the leader and two cars a player");

int32_t track_map_cars(int32_t own_1, int32_t own_2, TrackMapCar (&out)[kTrackMapCarsMax]) {
    int32_t n = 0;
    if (g_map_mode_toggle != 0 && g_test_run == 0) {
        int32_t order[kCarSlotCount];
        if (running_order_entries(order) > 0) out[n++] = {order[0], 0};
    }
    if (g_player_count <= 1) {
        out[n++] = {own_1, 1};
        out[n++] = {own_2, 1};
        return n;
    }
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        const int32_t team = g_player_team[p];
        if (team < 1 || team > kTeamCount) continue;
        for (const int32_t entry : g_teams[team].race_entries) out[n++] = {entry, p};
    }
    return n;
}

void draw_track_map_dots(ScreenElement& e) {
    if (g_map_dots <= 0) return;
    // The map's display wherever the screen placed it (the race session's
    // monitor, the garage's panel).
    const PaintArea limit{e.x, e.y, e.width, e.height};
    const bool several = g_player_count > 1;
    TrackMapCar cars[kTrackMapCarsMax];
    const int32_t n = track_map_cars(param_of(e, 2), param_of(e, 3), cars);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t p = cars[k].player;
        if (p == 0) draw_map_car(cars[k].entry, map_dot_set(0), kLeaderDot, limit);
        else if (!several) draw_map_car(cars[k].entry, map_dot_set(0), kOwnDot, limit);
        else draw_map_car(cars[k].entry, map_dot_set(p), player_dot_colour(p), limit);
    }
}

void draw_weather_curves(const WeatherCurveBox (&boxes)[4], bool into_background) {
    const int32_t* const curves[4] = {g_air_temperature, g_track_temperature, g_humidity, g_rain_amount};
    const uint8_t colours[4] = {kAirCurve, kTrackCurve, kHumidityCurve, kRainCurve};
    const int32_t k = std::clamp((g_date.time_of_day - kWeatherDayStart) / kCurveColumnTime, 1, kWeatherSlots / 2 - 1);
    for (int32_t g = 0; g < 4; ++g) {
        const WeatherCurveBox& b = boxes[g];
        const int32_t bottom = b.y + b.h - 1;
        auto y_of = [&](int32_t slot) {
            return std::clamp(bottom - round_to_int(static_cast<float>(curves[g][slot] * 0.42)), b.y, bottom);
        };
        for (int32_t i = 0; i <= std::min(k, b.w - 2); ++i)
            draw_line(b.x + i, y_of(2 * i), b.x + i + 1, y_of(2 * i + 1), colours[g]);
        if (!into_background) continue;
        for (int32_t row = b.y; row < b.y + b.h; ++row)
            std::memcpy(g_background_buffer + row * kScreenWidth + b.x, g_work_buffer + row * kScreenWidth + b.x,
                        static_cast<size_t>(b.w));
    }
}

void draw_track_state(ScreenElement& e) {
    const int32_t c = weather_panel_slot(g_date.time_of_day, 1, kWeatherSlots - 1);
    check_weather_on_display(c);
    // A display of size 0 (screens without a weather panel) only checks.
    if (e.width <= 0 || e.height <= 0) return;
    // The read-outs stand at their places in the weather monitor, relative
    // to the display; one that would not fit inside it is left out.
    // The figures plain, as the monitor's captions name them.
    char texts[4][24];
    std::snprintf(texts[0], sizeof texts[0], "%d", g_air_temperature[c - 1] * 64 / 100);
    std::snprintf(texts[1], sizeof texts[1], "%d", g_track_temperature[c - 1] * 64 / 100);
    std::snprintf(texts[2], sizeof texts[2], "%d", std::min(g_humidity[c - 1] * 2, 100));
    std::snprintf(texts[3], sizeof texts[3], "%s", track_state_word(g_rain_amount[c]));
    // A display one line high (the timing monitor's) writes them in a row.
    if (e.height < kAirBox.h * 2) {
        char line[128];
        std::snprintf(line, sizeof line, "Air %s  Track %s  Humidity %s  %s", texts[0], texts[1], texts[2], texts[3]);
        draw_text_coloured(kRenderersLight, e.x + 2, e.y, e.width - 4, line, kStyleDLeft, 0, 0);
        g_track_state_dirty = 0;
        return;
    }
    const SessionBox boxes[4] = {kAirBox, kTrackTempBox, kHumidityBox, kSurfaceBox};
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t x = e.x + boxes[k].x - kTrackStateBox.x, y = e.y + boxes[k].y - kTrackStateBox.y;
        if (x + boxes[k].w > e.x + e.width || y + 9 > e.y + e.height) continue;
        draw_text_coloured(kRenderersLight, x, y, boxes[k].w, texts[k], kStyleDLeft, 0, 0);
    }
    // The curves stand where the monitor has them, inside the display only.
    WeatherCurveBox curves[4];
    for (int32_t g = 0; g < 4; ++g) {
        const SessionBox& c = kWeatherCurves[g];
        curves[g] = {e.x + c.x - kTrackStateBox.x, e.y + c.y - kTrackStateBox.y, c.w, c.h};
        if (curves[g].x + c.w > e.x + e.width || curves[g].y + c.h > e.y + e.height) curves[g].w = 0;
    }
    draw_weather_curves(curves, false);
    g_track_state_dirty = 0;
}

void update_film_caption(ScreenElement& e) {
    if (e.value == 0 || !flic_is_open()) return;
    if (decode_next_flic_frame() != 0) {
        // The surnames as the timing lists write them, in capitals.
        auto name = [](int32_t car, char* out, int32_t size) {
            format_stored_surname(car >= 0 && car < g_car_slot_count ? g_car_slots[car].driver : 0, out, size);
        };
        char first[24], second[24];
        name(g_clip_car, first, sizeof first);
        name(g_clip_second_car, second, sizeof second);
        const bool pair = is_pair_film(g_clip_id);
        if (g_clip_id == Film::Start) std::snprintf(g_caption_text, sizeof g_caption_text, "Start");
        else if (pair) std::snprintf(g_caption_text, sizeof g_caption_text, "%s/%s", first, second);
        else std::snprintf(g_caption_text, sizeof g_caption_text, "%s", first);
        return;
    }
    // The film is over: its place back to the monitor under it.
    g_caption_text[0] = '\0';
    g_clip_running = 0;
    rewind_flic();
    close_flic();
    e.value = 0;
    restore_screen_area(e.x, e.y, e.width, e.height);
    present_screen_area(e.x, e.y, e.width, e.height);
    g_track_state_dirty = 1;
    plat::trace("session", "film %d ends", number_of(g_clip_id));
}

void draw_finish_line_strip() {
    const SessionBox& s = kFinishStrip;
    for (int32_t row = s.y; row < s.y + s.h; ++row)
        std::memcpy(g_work_buffer + row * kScreenWidth + s.x, g_background_buffer + row * kScreenWidth + s.x,
                    static_cast<size_t>(s.w));
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        const CarSlot& car = g_car_slots[i];
        if (!car.in_session || car.out || !car_driver_has_team(i)) continue;
        const int32_t x = finish_strip_x(car.lap_distance, g_track_path.lap_length, car.pit_state);
        if (x < 0) continue;
        ScreenElement* sprite = strip_car_sprite(i);
        if (sprite == nullptr) continue;
        // Side by side cars run in two lanes.
        place_element_clipped(*sprite, x, s.y + kStripLaneTop + (i % 2) * kStripLaneStep, 1, 0);
        draw_element_trimmed(g_work_buffer, *sprite);
    }
}

const char* wind_direction_word(int32_t direction) {
    static const char* const kWords[9] = {"N", "N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    return kWords[direction >= 1 && direction <= 8 ? direction : 0];
}

int32_t wind_arrow_element(int32_t direction) {
    switch (direction >= 1 && direction <= 8 ? direction : 1) {
    case 2: case 6: return 12;
    case 4: case 8: return 13;
    case 3: case 7: return 14;
    default: return 15;
    }
}

void draw_wind_gauge(ScreenElement&) {
    // The gauge writes into the schedule screen's own elements: elsewhere
    // those numbers are other elements, so it draws nothing there.
    if (g_game_state != kStateRaceWeekend || g_weekend_state != WeekendState::Schedule) return;
    static char texts[2][16];
    const int32_t s = weather_panel_slot(g_date.time_of_day, 0, kWeatherSlots - 1);
    const int32_t d = g_wind_direction[s];
    ScreenElement& arrow = g_screen_elements[wind_arrow_element(d)];
    if (arrow.frame_count >= 1) draw_element(g_work_buffer, arrow);
    const int32_t speed = std::max(g_wind_speed - random_range(0, 8) + 4, 0);
    std::snprintf(texts[0], sizeof texts[0], "%02d km/h", speed);
    std::snprintf(texts[1], sizeof texts[1], "%s", wind_direction_word(d));
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& t = g_screen_elements[19 + k];
        restore_screen_area(t.x, t.y, t.width, t.height);
        t.text = texts[k];
        t.dirty = 1;
    }
}

void reset_session_renderers_words() {
    reset_to_zero(g_rows_drawn);
    reset_to_zero(g_best_lap_texts);
    reset_to_zero(g_rows_band_before);
    reset_to_zero(g_rows_band_after);
    reset_to_zero(g_map_dots);
    g_map_metres_per_dot = 1.0f;
    reset_to_zero(g_map_table);
}
