/*
 * Draws the championship statistics pages as text and simple charts into the work buffer.
 * draw_stats_page rebuilds the shared Grid from the StatsPage and then calls one printer for the
 * page number. Each printer places its text through col() and row(). row() also notes in the Grid
 * whether any asked-for row fell above or below the visible span, and those two flags become the
 * returned scroll arrows. The chart pages use fixed pixel positions and work out their arrows from
 * the target instead. The team page joins the blocks saved in save\TEAMSTAT.TMP with the live
 * block for the current year.
 */
#include "stats/printouts.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/fonts.h"
#include "engine/lines.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "platform/files.h"
#include "world/save_checks.h"
#include "world/game_clock.h"
#include "world/season.h"
#include "world/season_end.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

// Returned by row() for a row outside the visible span; every text helper drops text whose y is
// this value or is negative, so printers can ask for any row without checking.
constexpr int32_t kNoRow = -1000;
// kRankBox is the box the rank and points numbers are centred in; kRaceBox is both the centring
// box and the spacing of the race columns.
constexpr int32_t kRankBox = 22, kRaceBox = 15;
// A working file larger than this is not a statistics file.
constexpr size_t kMaxStatBytes = 4u << 20;

// Page state shared by every helper below. draw_stats_page rebuilds it at the start of each draw,
// so more_above and more_below describe only the rows asked for during that one page.
struct Grid {
    int32_t left = 0, top = 0, first = 0, rows = kPrintoutRows;
    int32_t more_above = 0, more_below = 0;
    int32_t ink = 2;
};
Grid g;

// Columns are 30 pixels apart from the grid's left edge; with left 105, col(3) is 195.
int32_t col(int32_t c) { return c * 30 + g.left; }
// Maps a page row to a pixel y relative to the scrolled first row. With first 2 and top 3, row 6
// gives d 4 and y 39. A row before first sets more_above, and a row more than g.rows past first
// sets more_below. So with rows 25, the rows first..first+25 are shown and the next row returns
// kNoRow.
int32_t row(int32_t r) {
    const int32_t d = r - g.first;
    if (d < 0) {
        g.more_above = 1;
        return kNoRow;
    }
    if (d > g.rows) {
        g.more_below = 1;
        return kNoRow;
    }
    return d * 9 + g.top;
}

// The printouts' texts are font E, the screen's printout font, in the
// print's own dark ink.
void text_at(int32_t x, int32_t y, const char* text) {
    // Also skips a negative x, so a column pushed left of the buffer is not drawn.
    if (y == kNoRow || x < 0 || y < 0) return;
    draw_text(x, y, 0, text, kStyleELeft, 0, 0);
}
void centred_at(int32_t x, int32_t y, int32_t box, const char* text) {
    if (y == kNoRow || x < 0 || y < 0) return;
    draw_text(x, y, box, text, kStyleECentred, 0, 0);
}
// With dash_for_zero, a zero prints as "-", so empty race points and places read as dashes and not
// as 0.
void number_at(int32_t x, int32_t y, int32_t box, int64_t value, bool dash_for_zero) {
    char s[24];
    if (dash_for_zero && value == 0) std::snprintf(s, sizeof s, "-");
    else std::snprintf(s, sizeof s, "%lld", static_cast<long long>(value));
    centred_at(x, y, box, s);
}
// The format must take exactly one long long conversion, since the value is always passed cast to
// long long.
void format_at(int32_t x, int32_t y, const char* format, int64_t value) {
    char s[32];
    std::snprintf(s, sizeof s, format, static_cast<long long>(value));
    text_at(x, y, s);
}

// A text cut from its end until it is at most width pixels wide, on a row
// the page shows (the text check sees it shortened).
void text_cut(int32_t x, int32_t y, int32_t width, const char* text) {
    // Copying into a 64-byte buffer already limits the text to 63 characters before fit_text
    // shortens it to the pixel width.
    if (y == kNoRow) return;
    char s[64];
    std::snprintf(s, sizeof s, "%s", text);
    fit_text(1, s, width, g_font_e_widths);
    text_at(x, y, s);
}

// A text in a column: cut to end a few pixels before the next column.
void text_in(int32_t x, int32_t y, int32_t next_x, const char* text) { text_cut(x, y, next_x - x - 3, text); }

// A row of headers, each at its column, or right after the header before
// where that one is longer than its column: the headers never run together.
struct Header {
    int32_t x;
    const char* text;
};
// end starts at INT32_MIN, so the first header always sits at its own x. For example, a header at
// 10 that is 40 pixels wide ends at 50, and a next header asked for at 45 moves to 54.
void header_row(int32_t y, std::initializer_list<Header> headers) {
    int32_t end = INT32_MIN;
    for (const Header& h : headers) {
        const int32_t x = std::max(h.x, end + 4);
        text_at(x, y, h.text);
        end = x + measure_text_width(h.text, g_font_e_widths);
    }
}

// The counts stored in the record are clamped to the array sizes, so a damaged or negative count
// can never send the loops past the tables.
int32_t races_of(const SeasonHistory& r) { return std::clamp(r.race_count, 0, kHistoryRaces); }
int32_t drivers_of(const SeasonHistory& r) { return std::clamp(r.driver_count, 0, kHistoryDrivers); }
int32_t teams_of(const SeasonHistory& r) { return std::clamp(r.team_count, 0, kHistoryTeams); }

// Puts the year heading on row 0 and the page's name on row 2; the tables start below these, at
// row 4.
void title(const SeasonHistory& r, int32_t year, const char* name) {
    char s[96];
    std::snprintf(s, sizeof s, "%d VUD Formula One World Championship Series Standings", year);
    text_at(col(0), row(0), s);
    text_at(col(0), row(2), name);
    (void)r;
}

// The race columns stand after the names: the constructors' page holds the
// widest team name the editors take and an engine's maker before them, the
// drivers' pages the widest short name and the team's code.
int32_t race_x(int32_t r) { return col(3) + 41 + kRaceBox * r; }
// The engine column starts 21 pixels into column 2. The race columns start at col(3) + 41; with
// left 0, race 0 sits at 131 and race r at 131 + 15r.
int32_t engine_x() { return col(2) + 21; }
// Centres each race's code over its column, on the header row the caller passes.
void race_labels(const SeasonHistory& rec, int32_t y) {
    for (int32_t r = 0; r < races_of(rec); ++r) centred_at(race_x(r), y, kRaceBox, rec.races[r].code);
}

// Bubble sort, swapping only when the earlier key is strictly smaller, so
// ties keep the table's order.
template <typename Key>
void sort_down(int32_t* list, int32_t n, Key key) {
    // Sorts largest key first. With n of 0 or 1 no pass runs.
    for (int32_t pass = 0; pass + 1 < n; ++pass)
        for (int32_t i = 0; i + 1 < n - pass; ++i)
            if (key(list[i]) < key(list[i + 1])) std::swap(list[i], list[i + 1]);
}

// Headers go on row 4, the ranked entries from row 6, and the Total row right after the last
// entry. points[0] is the season total and points[r + 1] race r. Entries are ranked by points[0],
// and ties keep their table order. row() is called for every entry, even when scrolled out of
// view, so the arrows see the whole table.
void print_points_table(const SeasonHistory& rec, bool teams) {
    const int32_t y4 = row(4);
    header_row(y4, {{col(0), "Rank"}, {col(0) + kRankBox, teams ? "Team" : "Driver"},
                    {teams ? engine_x() : col(3), teams ? "Engine" : "Team"}});
    race_labels(rec, y4);
    centred_at(col(13), y4, kRankBox, "PTS");
    const int32_t n = teams ? teams_of(rec) : drivers_of(rec);
    int32_t order[kHistoryDrivers];
    for (int32_t i = 0; i < n; ++i) order[i] = i;
    const auto points = [&](int32_t i) { return teams ? rec.teams[i].points[0] : rec.drivers[i].points[0]; };
    sort_down(order, n, points);
    int64_t totals[kHistoryRaces + 1] = {};
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = order[k], y = row(k + 6);
        const int32_t* race_points = teams ? rec.teams[i].points : rec.drivers[i].points;
        number_at(col(0), y, kRankBox, k + 1, false);
        char name[48];
        if (teams) {
            // The team name field is read at most to its own size, because the field may hold no
            // terminator.
            std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof rec.teams[i].name), rec.teams[i].name);
            text_in(col(0) + kRankBox, y, engine_x(), name);
            // The engine's name up to the race columns, shortened by words
            // ("Valtero VT-10 Works" to "Valtero"), not cut mid-word.
            std::snprintf(name, sizeof name, "%s", rec.teams[i].engine);
            fit_words(name, race_x(0) - engine_x() - 3, g_font_e_widths);
            text_at(engine_x(), y, name);
        } else {
            // A driver's short name runs up to 5 pixels past column 3, and the team code from
            // there to the first race column.
            text_in(col(0) + kRankBox, y, col(3) + 5, rec.drivers[i].short_name);
            text_in(col(3) + 5, y, race_x(0), rec.drivers[i].team_code);
        }
        for (int32_t r = 0; r < races_of(rec); ++r) {
            number_at(race_x(r), y, kRaceBox, race_points[r + 1], true);
            // The race totals add every entry's points, including entries scrolled out of view.
            totals[r + 1] += race_points[r + 1];
        }
        number_at(col(13), y, kRankBox, race_points[0], true);
        totals[0] += race_points[0];
    }
    // The Total row follows directly after the last ranked entry, at row n + 6.
    const int32_t y = row(n + 6);
    text_at(col(0), y, "Total");
    for (int32_t r = 0; r < races_of(rec); ++r) number_at(race_x(r), y, kRaceBox, totals[r + 1], true);
    number_at(col(13), y, kRankBox, totals[0], true);
}

// Page 5 lists each race's time, speed, laps, lap length and distance. Pages 3 and 4 share one
// layout: page 3 shows the pole position, and any other page number the fastest lap.
void print_race_rows(const SeasonHistory& rec, int32_t page) {
    const int32_t y4 = row(4);
    if (page == 5)
        header_row(y4, {{col(0), "Race"}, {col(3), "Time"}, {col(5), "Speed"}, {col(7), "Laps"}, {col(9), "Lap M"},
                        {col(11), "Dist km"}});
    else
        header_row(y4, {{col(0), "Race"}, {col(3), "Driver"}, {col(6), "Team"}, {col(9), "Time"}, {col(11), "Speed"}});
    for (int32_t r = 0; r < races_of(rec); ++r) {
        const HistoryRace& race = rec.races[r];
        const int32_t y = row(r + 6);
        text_in(col(0), y, col(3), race.country);
        if (page == 5) {
            text_at(col(3), y, race.race_time);
            text_at(col(5), y, race.race_speed);
            format_at(col(7), y, "%lld", race.laps);
            format_at(col(9), y, "%lld", race.lap_length);
            char s[32];
            // The distance in kilometres is laps times lap length times 0.001; for example, 60
            // laps of 5000 gives 300.000.
            std::snprintf(s, sizeof s, "%3.3f",
                          static_cast<double>(race.laps) * static_cast<double>(race.lap_length) * 0.001);
            text_at(col(11), y, s);
            continue;
        }
        const bool pole = page == 3;
        text_in(col(3), y, col(6), pole ? race.pole_driver : race.fastest_driver);
        // The team name is cut 4 pixels before column 9, one more than text_in leaves.
        text_cut(col(6), y, col(9) - col(6) - 4, pole ? race.pole_team : race.fastest_team);
        text_in(col(9), y, col(11), pole ? race.pole_time : race.fastest_time);
        text_at(col(11), y, pole ? race.pole_speed : race.fastest_speed);
    }
}

// Lists every driver by start number, with their finishing place in each race. A place of -1 shows
// as DN and a place of 0 as a dash.
void print_drivers_positions(const SeasonHistory& rec) {
    const int32_t y4 = row(4);
    header_row(y4, {{col(0), "SNR"}, {col(0) + kRankBox, "Driver"}, {col(3), "Team"}});
    race_labels(rec, y4);
    const int32_t n = drivers_of(rec);
    int32_t order[kHistoryDrivers];
    for (int32_t i = 0; i < n; ++i) order[i] = i;
    // Smallest start number first.
    sort_down(order, n, [&](int32_t i) { return -static_cast<int64_t>(rec.drivers[i].start_number); });
    for (int32_t k = 0; k < n; ++k) {
        const HistoryDriver& d = rec.drivers[order[k]];
        const int32_t y = row(k + 6);
        number_at(col(0), y, kRankBox, d.start_number, false);
        text_in(col(0) + kRankBox, y, col(3) + 5, d.short_name);
        text_in(col(3) + 5, y, race_x(0), d.team_code);
        for (int32_t r = 0; r < races_of(rec); ++r) {
            const int32_t place = d.results[r + 1].place;
            if (place == -1) centred_at(race_x(r), y, kRaceBox, "DN");
            else number_at(race_x(r), y, kRaceBox, place, true);
        }
    }
}

// ---- the charts ----------------------------------------------------------

void put(int32_t x, int32_t y, uint8_t colour) {
    // Pixels outside the screen are dropped. The buffer is stored row by row, kScreenWidth bytes
    // per row.
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
        g_work_buffer[static_cast<size_t>(y) * kScreenWidth + x] = colour;
}
// Every other pixel of the line.
void dotted_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The step count is the longer side, and only the even steps are drawn. From (0,0) to (10,4)
    // that is 10 steps, giving 6 pixels at i = 0, 2, ..., 10. Equal end points draw a single
    // pixel.
    const int32_t steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int32_t i = 0; i <= steps; i += 2)
        put(x1 + (steps ? (x2 - x1) * i / steps : 0), y1 + (steps ? (y2 - y1) * i / steps : 0), g.ink);
}
// A 3 by 3 block of pixels centred on the point.
void dot(int32_t x, int32_t y) {
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) put(x + dx, y + dy, g.ink);
}
// The result code's letter in a small box: D disqualified, T technical
// defect, F driver error.
void marker(int32_t x, int32_t y, int32_t code) {
    static const char* const kLetters[4] = {"", "D", "T", "F"};
    // The thousands give the kind and the remainder gives the place. Code 2005 is kind 2, shown as
    // T, and draw_chart places it at the height of place 5. Any kind outside 1..3 draws nothing.
    const int32_t kind = code / 1000;
    if (kind < 1 || kind > 3) return;
    draw_rectangle(x - 5, y - 5, x + 5, y + 5, static_cast<uint8_t>(g.ink));
    centred_at(x - 4, y - 4, 9, kLetters[kind]);
}

// One chart's data, indexed by result number like the driver records. A row that is not present is
// drawn as bare axes.
struct ChartRow {
    const char* name = "";
    int32_t places[18] = {};
    int32_t codes[18] = {};
    bool present = false;
};

// Draws one chart at fixed pixel positions, moved down by dy. Each step k joins result k - 1 at
// column k to result k at column k + 1. For example, places 3 then 5 draw a dotted line from (175,
// 179) to (185, 199) when k is 1. If the previous place is negative, only a dot is drawn. A
// negative place draws its result-code marker instead.
void draw_chart(const ChartRow& c, int32_t dy, int32_t races, const SeasonHistory& rec) {
    text_at(124, 143 + dy, c.name);
    draw_line(174, 154 + dy, 174, 242 + dy, static_cast<uint8_t>(g.ink));
    draw_line(174, 242 + dy, 512, 242 + dy, static_cast<uint8_t>(g.ink));
    static const char* const kPlaces[8] = {"1", "2", "3", "4", "5", "6", "10", "20"};
    static const int32_t kPlaceY[8] = {156, 166, 176, 186, 196, 206, 222, 234};
    for (int k = 0; k < 8; ++k) centred_at(160, kPlaceY[k] + dy, 12, kPlaces[k]);
    text_at(131, 234 + dy, "Rank");
    for (int32_t r = 0; r < races_of(rec); ++r) centred_at(180 + 18 * r, 245 + dy, 12, rec.races[r].code);
    if (!c.present) return;
    for (int32_t k = 1; k < races && k <= kHistoryRaces; ++k) {
        const int32_t p = c.places[k], q = c.places[k - 1];
        if (p >= 0) {
            if (q >= 0) dotted_line(chart_race_x(k), chart_place_y(q) + dy, chart_race_x(k + 1), chart_place_y(p) + dy);
            else dot(chart_race_x(k + 1), chart_place_y(p) + dy);
        } else {
            // Capping the height at 235 keeps the marker's box, which reaches 5 pixels below its
            // centre, above the axis at 242.
            marker(chart_race_x(k + 1), std::min(chart_place_y(c.codes[k] % 1000), 235) + dy, c.codes[k]);
        }
    }
}

// Page 101 charts the two seat drivers of team target from the live driver table. Any other page
// charts record entries target and target + 1. A team, seat or entry out of range leaves that
// chart without data.
void print_result_charts(const StatsPage& v, const SeasonHistory& rec) {
    text_at(155, 370, "D = Disqualified");
    text_at(280, 370, "F = Driver error");
    text_at(407, 370, "T = Technical defect");
    ChartRow rows[2];
    if (v.page == 101) {
        const int32_t t = v.target;
        for (int seat = 0; seat < 2 && t >= 1 && t <= kTeamCount; ++seat) {
            const int32_t d = g_teams[t].driver_slots[seat];
            if (d < 1 || d > kDriverCount) continue;
            rows[seat].name = g_drivers[d].name;
            rows[seat].present = true;
            for (int r = 0; r <= kHistoryRaces; ++r) {
                rows[seat].places[r] = g_drivers[d].results[r].place;
                rows[seat].codes[r] = g_drivers[d].results[r].result_code;
            }
        }
    } else {
        for (int k = 0; k < 2; ++k) {
            const int32_t i = v.target + k;
            if (i < 0 || i >= drivers_of(rec)) continue;
            rows[k].name = rec.drivers[i].name;
            rows[k].present = true;
            for (int r = 0; r <= kHistoryRaces; ++r) {
                rows[k].places[r] = rec.drivers[i].results[r].place;
                rows[k].codes[r] = rec.drivers[i].results[r].code;
            }
        }
    }
    // Both charts share one step limit, so their lines end at the same race.
    const int32_t races = chart_race_limit(rec);
    draw_chart(rows[0], 0, races, rec);
    draw_chart(rows[1], 112, races, rec);
}

// ---- all-time tables ----------------------------------------------------------

struct TeamTotals {
    // Sums over every season printed on the team page; these become the Totals row.
    int64_t races = 0, offscreen = 0, points = 0, poles = 0, fastest = 0, wins = 0, failures = 0;
};

// Prints one season, and r moves down one row for each driver name printed. The first name always
// takes a row, even when empty, and later empty names are skipped. kShift pulls each figure 3
// pixels further left per column, matching the headings in print_team_totals.
void print_team_season(int32_t year, TeamStatEntry& e, int32_t& r, TeamTotals& t) {
    const int32_t y = row(r);
    format_at(col(0), y, "%04lld", year);
    const int64_t values[7] = {e.races, e.offscreen_races, e.points, e.poles, e.fastest_laps, e.wins, e.retirements};
    static const int32_t kShift[7] = {0, -3, -6, -9, -12, -15, -18};
    for (int k = 0; k < 7; ++k) format_at(col(2 + k) + kShift[k], y, "%04lld", values[k]);
    t.races += e.races, t.offscreen += e.offscreen_races, t.points += e.points, t.poles += e.poles;
    t.fastest += e.fastest_laps, t.wins += e.wins, t.failures += e.retirements;
    // The share of the cars that started and finished, none without starts;
    // the entry keeps it.
    e.finish_percent = finish_share(e.offscreen_races, e.retirements);
    format_at(col(9) - 16, y, "%03lld %%", e.finish_percent);
    char name[21];
    bool first = true;
    for (const auto& field : e.driver_names) {
        // Name fields are 20 bytes and may lack a terminator, so each is copied and terminated
        // first.
        std::memcpy(name, field, 20);
        name[20] = '\0';
        if (!first && name[0] == '\0') continue;
        text_in(col(10) - 7, row(r), col(12) + 9, name);
        if (first) {
            char mark[5];
            // Only the first driver line carries the 4-byte title mark.
            std::memcpy(mark, e.title_mark, 4);
            mark[4] = '\0';
            text_at(col(12) + 9, row(r), mark);
            first = false;
        }
        ++r;
    }
}

// The seasons start at row 9 in file order. The live block for the current year follows, unless
// the last saved block already has that year. The Totals row on row 5 is drawn last, because the
// sums are known only after every season has been printed. A target out of range prints no seasons
// and a Totals row of zeros.
void print_team_totals(const StatsPage& v) {
    const int32_t year = g_date.year;
    char s[96];
    std::snprintf(s, sizeof s, "%d VUD Formula One World Championship Series Standings", year);
    text_at(col(0), row(0), s);
    text_at(col(0), row(2), "Teams");
    // Each figure's heading stands over its figures.
    header_row(row(4), {{col(1), "Totals"}, {col(2), "GPs"}, {col(3) - 3, "Starts"}, {col(4) - 6, "Points"},
                        {col(5) - 9, "Poles"}, {col(6) - 12, "F.Laps"}, {col(7) - 15, "Wins"}, {col(8) - 18, "Failures"},
                        {col(9) - 16, "Finishes"}});
    header_row(row(7), {{col(0), "Seasons"}, {col(10), "Driver"}, {col(12), "Champion"}});
    const int32_t team = v.target;
    TeamTotals t;
    int32_t r = 9;
    std::vector<TeamStatBlock> blocks = read_team_stat_blocks();
    if (team >= 0 && team < kTeamStatEntries) {
        for (TeamStatBlock& b : blocks) print_team_season(b.year, b.teams[team], r, t);
        if (blocks.empty() || blocks.back().year != year) print_team_season(year, g_team_stats.teams[team], r, t);
    }
    const int32_t y = row(5);
    const int64_t values[7] = {t.races, t.offscreen, t.points, t.poles, t.fastest, t.wins, t.failures};
    static const int32_t kShift[7] = {0, -3, -6, -9, -12, -15, -18};
    for (int k = 0; k < 7; ++k) format_at(col(2 + k) + kShift[k], y, "%04lld", values[k]);
    format_at(col(9) - 16, y, "%03lld %%", finish_share(t.offscreen, t.failures));
}

// Prints every driver from the live table, driver d on row d + 5.
void print_driver_totals() {
    char s[96];
    std::snprintf(s, sizeof s, "%d VUD Formula One World Championship Series Standings", g_date.year);
    text_at(col(0), row(0), s);
    text_at(col(0), row(2), "Drivers");
    const int32_t x = col(2);
    header_row(row(4), {{col(0), "Driver"}, {x + 10, "Total Laps"}, {x + 60, "%all Laps"}, {x + 100, "GPs"},
                        {x + 130, "Finished"}, {x + 175, "Failures:"}, {x + 215, "Crashes"}, {x + 248, "Driver"},
                        {x + 281, "Techn."}, {x + 314, "Penalty"}});
    for (int32_t d = 1; d <= kDriverCount; ++d) {
        const DriverRecord& r = g_drivers[d];
        const int32_t y = row(d + 5);
        text_in(col(0), y, x + 15, r.short_name);
        format_at(col(2) + 15, y, "%06lld", r.career_laps);
        format_at(col(2) + 60, y, "%03lld %%", lap_share(r.career_laps, g_total_laps));
        format_at(col(2) + 100, y, "%04lld", r.career_starts);
        format_at(col(2) + 130, y, "%04lld", r.career_finishes);
        // The failure share is 100 minus the finish percentage, using integer division, done in 64
        // bits. With 10 starts and 7 finishes it is 30; with no starts it is 0.
        const int64_t failures = r.career_starts > 0 ? 100 - int64_t{r.career_finishes} * 100 / r.career_starts : 0;
        format_at(col(2) + 175, y, "%03lld %%", failures);
        format_at(col(2) + 215, y, "%04lld", r.career_counters[kCareerCrashes]);
        format_at(col(2) + 248, y, "%04lld", r.career_counters[kCareerDriverErrors]);
        format_at(col(2) + 281, y, "%04lld", r.career_counters[kCareerTechnicalDefects]);
        format_at(col(2) + 314, y, "%04lld", r.career_counters[kCareerPenalties]);
    }
}

} // namespace

// Places 1..6 are 10 pixels apart from 159, places 7..11 are 4 pixels apart from 213 to 229, and
// places 12 and beyond are one pixel each from 230, capped at 240. Any place below 1 also gives
// 240. For example, 6 gives 209 and 25 gives 240.
int32_t chart_place_y(int32_t place) {
    if (place >= 1 && place <= 6) return 159 + 10 * (place - 1);
    if (place >= 7 && place <= 11) return 213 + 4 * (place - 7);
    if (place >= 12) return 230 + std::min(place - 12, 10);
    return 240;
}

// Column 1 and below sit on the axis at 175, and each later column is 18 pixels on from 185:
// column 2 is 185 and column 3 is 203.
int32_t chart_race_x(int32_t c) { return c <= 1 ? 175 : 185 + 18 * (c - 2); }

// The limit is exclusive, so races + 1 lets the step loop reach the season's last race.
int32_t chart_race_limit(const SeasonHistory& record) {
    // A finished season draws its last race too.
    if (record.year != g_date.year || g_season_ended != 0) return races_of(record) + 1;
    // During a test run, the season's race its track stands in for.
    return std::clamp(season_race_number(), 1, kHistoryRaces + 1);
}

// A missing or unreadable file gives no blocks. The bytes are taken in whole block sizes, so a
// shorter tail is ignored. Each block is copied out with memcpy, so no alignment is needed.
// take_stored_team_stats decides whether a block is kept.
std::vector<TeamStatBlock> read_team_stat_blocks() {
    std::vector<TeamStatBlock> blocks;
    std::vector<uint8_t> bytes;
    if (!plat::file_exists("save\\TEAMSTAT.TMP") || !plat::read_whole("save\\TEAMSTAT.TMP", bytes, kMaxStatBytes))
        return blocks;
    // A damaged block is left out, as the history's damaged seasons are.
    for (size_t at = 0; at + sizeof(TeamStatBlock) <= bytes.size(); at += sizeof(TeamStatBlock)) {
        TeamStatBlock b;
        std::memcpy(&b, bytes.data() + at, sizeof b);
        if (take_stored_team_stats(b)) blocks.push_back(b);
    }
    return blocks;
}

// Integer division rounds the failure share down. For example, 20 races with 3 failures give 85,
// and 7 with 3 give 58.
int32_t finish_share(int64_t races, int64_t failures) {
    if (races <= 0) return 0;
    return static_cast<int32_t>(100 - failures * 100 / races);
}

// The share is rounded down, and it is 0 when either count is zero or negative; for example, 150
// of 1000 laps gives 15.
int32_t lap_share(int64_t laps, int64_t total_laps) {
    if (total_laps <= 0 || laps <= 0) return 0;
    return static_cast<int32_t>(laps * 100 / total_laps);
}

// The Grid is rebuilt first, so the ink, scroll and arrow flags of an earlier page never carry
// over. first_row is never allowed below 0.
StatsArrows draw_stats_page(const StatsPage& v) {
    g = Grid{};
    g.left = v.x + 5;
    g.top = v.y + 3;
    g.first = std::max(0, v.first_row);
    g.ink = v.ink;
    static const SeasonHistory kEmpty{};
    // Without a record, an empty one is used. Its counts are zero, so the pages draw only their
    // headings.
    const SeasonHistory& rec = v.record != nullptr ? *v.record : kEmpty;
    StatsArrows arrows;
    switch (v.page) {
    case 1: title(rec, rec.year, "Drivers Championship"); print_points_table(rec, false); break;
    case 2: title(rec, rec.year, "Constructors Championship"); print_points_table(rec, true); break;
    case 3: title(rec, rec.year, "Pole Positions"); print_race_rows(rec, 3); break;
    case 4: title(rec, rec.year, "Fastest Laps"); print_race_rows(rec, 4); break;
    case 5: title(rec, rec.year, "Race Times"); print_race_rows(rec, 5); break;
    case 6: title(rec, rec.year, "Drivers Positions"); print_drivers_positions(rec); break;
    case 101:
    case 102:
        print_result_charts(v, rec);
        // Page 102 scrolls through the record's drivers two at a time.
        if (v.page == 102) {
            // The up arrow shows while earlier entries exist. The down arrow shows while another
            // pair follows: with 5 entries and target 2, 4 < 5 shows it. Page 101 returns no
            // arrows.
            arrows.up = v.target > 0 ? 1 : 0;
            arrows.down = v.target + 2 < drivers_of(rec) ? 1 : 0;
        }
        return arrows;
    case 1001: print_team_totals(v); break;
    case 1002: print_driver_totals(); break;
    default: return arrows;
    }
    // The table pages take their arrows from the rows row() found outside the visible span.
    arrows.up = g.more_above;
    arrows.down = g.more_below;
    return arrows;
}

// Resets the Grid that stays between draws; draw_stats_page rebuilds it anyway before each page.
void reset_printouts_words() {
    reset_to_zero(g);
}
