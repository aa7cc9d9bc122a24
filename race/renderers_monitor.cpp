// One row of the race monitor: the garage's six-row list, the race's
// columns, or the practice sessions' columns.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/blitters.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/text.h"
#include "engine/text_log.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "race/monitor_row_font.h"
#include "race/race_display_view.h"
#include "race/renderers.h"
#include "race/screen_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

ScreenElement g_monitor_row_dots;
ScreenElement g_monitor_font;

namespace {


// Font A for numbers, font B for names and times, the race monitor font
// for the garage's six rows.
enum class Face { Numbers, Words, Monitor };

// A text in one colour ending at x (right) or starting at x, glyph by glyph;
// a glyph is drawn only when it lies wholly inside the row's area (the
// monitor font's cells are wider than most of its glyphs: there the glyph's
// advance counts, its ink never reaches past it).
void draw_column(Face face, int32_t x, int32_t y, const char* text, uint8_t colour, bool right,
                 const PaintArea& area) {
    ScreenElement& glyphs = face == Face::Numbers ? g_font_a : face == Face::Words ? g_font_b : g_monitor_font;
    const uint8_t* widths = face == Face::Numbers ? g_font_a_widths
                            : face == Face::Words ? g_font_b_widths
                                                  : g_monitor_widths;
    const uint8_t* map = face == Face::Monitor ? g_monitor_glyphs : g_char_map;
    const int32_t advance = measure_text_width_by_char(text, widths);
    int32_t pen = right ? x - advance : x;
    // Logged for the text check as the text routines log theirs: a glyph
    // left out at the area's edge is a cut.
    text_log::Drawing d = begin_screen_text(g_work_buffer, pen, y, advance, glyphs);
    for (const char* c = text; *c != '\0'; ++c) {
        const uint8_t code = static_cast<uint8_t>(*c);
        const uint8_t glyph = map[code];
        if (glyph != kNoGlyph && glyph <= kMaxElementFrames && glyphs.frames[glyph] != nullptr) {
            if (area_inside({pen, y, face == Face::Monitor ? widths[code] : glyphs.width, glyphs.height}, area)) {
                place_element(glyphs, pen, y, glyph, 0);
                draw_element_in_colour(g_work_buffer, glyphs, colour);
            } else {
                text_log::note_cut();
            }
        }
        pen += widths[code];
    }
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}

// The width of a monitor-font text (its glyphs' advances).
int32_t monitor_text_width(const char* text) {
    int32_t w = 0;
    for (const char* c = text; *c != '\0'; ++c) w += g_monitor_widths[static_cast<uint8_t>(*c)];
    return w;
}

// A column of the timing monitor's rows: in its row font where that screen
// loaded it, else in the face given.
void draw_figures(int32_t x, int32_t y, const char* text, uint8_t colour, bool right, const PaintArea& area,
                  Face face = Face::Words) {
    if (!draw_row_font_text(x, y, text, colour, right, area)) draw_column(face, x, y, text, colour, right, area);
}

// A name column: shortened to the column's width, so a long name never
// runs into the column after it nor ends there mid-letter.
void draw_name(int32_t x, int32_t y, const char* text, uint8_t colour, int32_t width, const PaintArea& area) {
    // Fitted by the glyphs' advances: the last glyph's cell may reach past
    // the column, its ink does not.
    char fitted[64];
    std::snprintf(fitted, sizeof fitted, "%s", text);
    fit_row_font_name(fitted, width);
    if (!draw_row_font_text(x, y, fitted, colour, false,
                            intersect_areas(area, {x, area.y, width + kRowFontCellWidth, area.height})))
        draw_column(Face::Words, x, y, text, colour, false, area);
}

void draw_number(int32_t x, int32_t y, int32_t value, uint8_t colour, bool right, const PaintArea& area) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    draw_figures(x, y, text, colour, right, area, Face::Numbers);
}

void copy_field(char* out, size_t size, const char* field, size_t field_size) {
    const size_t n = strnlen(field, std::min(field_size, size - 1));
    std::memcpy(out, field, n);
    out[n] = '\0';
}

// The driver's team as its column holds it: its name, or where that does
// not fit the column's width, its short name (three capitals).
const char* team_name_of(int32_t driver, char* out, size_t size, int32_t width) {
    out[0] = '\0';
    if (driver >= 1 && driver <= kDriverCount) {
        const int32_t team = g_drivers[driver].team;
        if (team < 1 || team > kTeamCount) return out;
        copy_field(out, size, g_teams[team].name, sizeof g_teams[0].name);
        if (row_font_text_width(out) > width) copy_field(out, size, g_teams[team].short_name, sizeof g_teams[0].short_name);
    }
    return out;
}

// The times at the timing point the lists follow.
void times_at_point(const MonitorRowCar& car, int32_t& time, int32_t& best) {
    switch (g_timing_point) {
    case TimingPoint::Split1:
        time = car.split1;
        best = car.best_split1;
        break;
    case TimingPoint::Split2:
        time = car.split2;
        best = car.best_split2;
        break;
    default:
        time = car.lap_time;
        best = car.best_lap;
        break;
    }
}

void draw_race_row(const MonitorRowCar& car, int32_t row, int32_t time, int32_t best, int32_t y,
                   const PaintArea& area) {
    char text[64];
    draw_number(84, y, row, 3, false, area);
    if (car.gap_text[0] == '\0') return;
    draw_number(99, y, car.start_number, 3, false, area);
    monitor_driver_name(car.driver, text, sizeof text);
    draw_name(111, y, text, 255, 183 - 111 - 2, area);
    draw_name(183, y, team_name_of(car.driver, text, sizeof text, 214 - 183 - 2), 3, 214 - 183 - 2, area);
    draw_number(214, y, car.lap - 1, 3, false, area);
    g_race_display_view.format_race_time(time, text, 0, 0);
    draw_figures(273, y, text, 255, true, area);
    g_race_display_view.format_speed(time, text);
    draw_figures(314, y, text, 255, true, area);
    g_race_display_view.format_race_time(best, text, 0, 0);
    draw_figures(355, y, text, 255, true, area);
    g_race_display_view.format_speed(best, text);
    draw_figures(395, y, text, 255, true, area);
    draw_figures(440, y, car.shown_gap_text, 255, true, area);
    draw_figures(485, y, car.previous_gap_text, 255, true, area);
    std::snprintf(text, sizeof text, "%d", car.stop_count);
    draw_figures(501, y, text, 255, true, area, Face::Numbers);
    g_race_display_view.format_race_time(car.last_stop_time != 0 ? car.last_stop_time : 0, text, 0, 0);
    draw_figures(537, y, text, 255, true, area);
    if (car.last_stop_time != 0) {
        g_race_display_view.format_race_time(car.best_stop_time, text, 0, 0);
        draw_figures(571, y, text, 255, true, area);
    }
}

void draw_practice_row(const MonitorRowCar& car, int32_t row, int32_t time, int32_t best, int32_t y,
                       const PaintArea& area) {
    char text[64];
    draw_number(84, y, row, 3, false, area);
    draw_number(103, y, car.start_number, 3, false, area);
    monitor_driver_name(car.driver, text, sizeof text);
    draw_name(118, y, text, 255, 205 - 118 - 14, area);
    const int32_t points = car.driver >= 1 && car.driver <= kDriverCount ? g_drivers[car.driver].season_points : 0;
    draw_number(205, y, points, 255, true, area);
    draw_name(221, y, team_name_of(car.driver, text, sizeof text, 253 - 221 - 2), 255, 253 - 221 - 2, area);
    if (car.engine_type >= 1 && car.engine_type <= kEngineCount) {
        copy_field(text, sizeof text, g_engines[car.engine_type].name, sizeof g_engines[0].name);
        draw_name(253, y, text, 5, 296 - 253 - 3, area);
    }
    g_race_display_view.format_race_time(time, text, 0, 0);
    draw_figures(296, y, text, 255, false, area);
    g_race_display_view.format_speed(time, text);
    draw_figures(344, y, text, 255, false, area);
    g_race_display_view.format_race_time(best, text, 0, 0);
    draw_figures(387, y, text, 255, false, area);
    g_race_display_view.format_speed(best, text);
    draw_figures(433, y, text, 255, false, area);
    draw_number(503, y, car.runs_started, 255, true, area);
    draw_number(539, y, car.timed_laps, 255, true, area);
    const int32_t limit = g_test_run ? 99 : 12;
    const int32_t left = car.laps_crossed >= limit ? 0 : limit - car.laps_crossed;
    draw_number(566, y, left, 255, false, area);
}

} // namespace

void monitor_driver_name(int32_t driver, char* out, size_t size) {
    if (size == 0) return;
    out[0] = '\0';
    if (driver < 1 || driver > kDriverCount) return;
    const char* stored = g_drivers[driver].short_name;
    const size_t n = strnlen(stored, std::min(sizeof g_drivers[0].short_name, size - 1));
    const size_t kept = driver == 5 || driver == 11 ? 3 : 1;
    for (size_t i = 0; i < n; ++i)
        out[i] = i < kept ? stored[i] : static_cast<char>(std::tolower(static_cast<unsigned char>(stored[i])));
    out[n] = '\0';
}


void draw_timing_monitor_row(ScreenElement& e) {
    const int32_t row = e.value;
    if (row < 1 || row > kTimingRowCount) return;
    const int32_t car_index = g_timing_row_car[row - 1];
    if (car_index == -1) return;
    MonitorRowCar car{};
    car.gap_text = car.shown_gap_text = car.previous_gap_text = "";
    if (!g_race_display_view.monitor_row_car(car_index, car)) return;
    int32_t time = 0, best = 0;
    times_at_point(car, time, best);
    const PaintArea area = element_area(e);

    if (g_weekend_state == WeekendState::GarageView) {
        stamp_sprite_within(g_work_buffer, g_monitor_row_dots, e.x, e.y, row, area);
        if (time == 0 || car.in_session == 0) return;
        // The monitor font has capitals only (and the letters of "laps").
        char name[32];
        monitor_driver_name(car.driver, name, sizeof name);
        for (char* c = name; *c != '\0'; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        // The name stops a space short of the gap it shares the row with.
        constexpr int32_t kNameX = 24, kGapRight = 211, kSpace = 6;
        const int32_t room = kGapRight - monitor_text_width(car.gap_text) - kSpace - kNameX;
        fit_text(0, name, room, g_monitor_widths);
        draw_column(Face::Monitor, e.x + kNameX, e.y + 2, name, 255, false, area);
        draw_column(Face::Monitor, e.x + kGapRight, e.y + 2, car.gap_text, 255, true, area);
        return;
    }
    if (time == 0) return;
    if (g_session_kind == SessionKind::Race)
        draw_race_row(car, row, time, best, e.y, area);
    else
        draw_practice_row(car, row, time, best, e.y, area);
}
