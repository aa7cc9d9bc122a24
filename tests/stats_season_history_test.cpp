// The season history: records read back from the files (whole, checked,
// the year asked for), the running season built from the live tables, the
// shipped seasons, the season end's record, the printouts' sums and charts,
// and the screen stepping through the seasons.
#include <gtest/gtest.h>

#include <set>

#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/fonts.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/sprite_sets.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "world/game_clock.h"
#include "engine/message_box.h"
#include "race/car_motion.h"
#include "race/car_results.h"
#include "race/incidents.h"
#include "race/offscreen_race.h"
#include "race/session_lifecycle.h"
#include "race/session_results.h"
#include "race/sim_words.h"
#include "world/hot_seat.h"
#include "world/live_player.h"
#include "world/player_tables.h"
#include "world/race_evaluation.h"
#include "world/weekend_state.h"
#include "world/records/team_stat_block.h"
#include "engine_input_support.h"
#include "platform/files.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "stats/history_layout.h"
#include "stats/history_screen.h"
#include "stats/printouts.h"
#include "stats/screens.h"
#include "stats/season_history.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "screens/screen_runners.h"
#include "world/season.h"
#include "world/season_end.h"
#include "world_game_support.h"

namespace fs = std::filesystem;

namespace {

SeasonHistory history_of(int32_t year, int32_t drivers = 2) {
    SeasonHistory h{};
    h.year = year;
    h.race_count = 17;
    h.driver_count = drivers;
    h.team_count = 1;
    std::strcpy(h.drivers[0].short_name, "FIRST");
    std::strcpy(h.teams[0].name, "Team");
    return h;
}
// A lap's time as the race screens write it: " m.ss.cc".
bool is_lap_time_text(const char* text) { return std::regex_match(text, std::regex(" [1-9][0-9]?\\.[0-5][0-9]\\.[0-9][0-9]")); }

std::vector<uint8_t> bytes_of(std::initializer_list<SeasonHistory> records) {
    std::vector<uint8_t> out;
    for (const SeasonHistory& r : records) {
        const auto* p = reinterpret_cast<const uint8_t*>(&r);
        out.insert(out.end(), p, p + sizeof r);
    }
    return out;
}

TEST(SeasonHistoryFile, RecordsAreFoundWholeAndCheckedAndDamageIsCounted) {
    auto record = std::make_unique<SeasonHistory>();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t year, found, damaged;
    };
    SeasonHistory too_many = history_of(1998, 31);
    SeasonHistory negative = history_of(1998);
    negative.team_count = -1;
    std::vector<uint8_t> tail = bytes_of({history_of(1997), history_of(1998)});
    tail.resize(tail.size() + 100, 0xEE);
    const Case cases[] = {
        {"two seasons, the second asked for", bytes_of({history_of(1997), history_of(1998)}), 1998, 1, 0},
        {"a year not held", bytes_of({history_of(1997)}), 1999, 0, 0},
        {"an empty file", {}, 1997, 0, 0},
        {"31 drivers are skipped", bytes_of({too_many, history_of(1999)}), 1998, 0, 1},
        {"a negative count too, the good one found", bytes_of({negative, history_of(1998)}), 1998, 1, 1},
        {"a partial tail", tail, 1998, 1, 1},
        {"less than one record", std::vector<uint8_t>(5000, 1), 1997, 0, 1},
    };
    for (const Case& c : cases) {
        int32_t damaged = 0;
        EXPECT_EQ(find_season_record(c.bytes.data(), c.bytes.size(), c.year, *record, damaged), c.found) << c.what;
        EXPECT_EQ(damaged, c.damaged) << c.what;
        if (c.found) {
            EXPECT_EQ(record->year, c.year) << c.what;
            EXPECT_STREQ(record->drivers[0].short_name, "FIRST") << c.what;
        }
    }
    // A history written before the laps took the race screens' form (a
    // save's copy of it): its lap times are read in that form, the race's
    // time as it stands.
    SeasonHistory older = history_of(1998);
    std::strcpy(older.races[0].pole_time, "0:01:35.11");
    std::strcpy(older.races[0].fastest_time, "0:00:59.07");
    std::strcpy(older.races[0].race_time, "1:32:05.40");
    std::strcpy(older.races[1].pole_time, "lap 1:35");   // not a time: left as it is
    const std::vector<uint8_t> kept = bytes_of({older});
    int32_t none = 0;
    ASSERT_EQ(find_season_record(kept.data(), kept.size(), 1998, *record, none), 1);
    EXPECT_STREQ(record->races[0].pole_time, " 1.35.11");
    EXPECT_STREQ(record->races[0].fastest_time, "  59.07");
    EXPECT_STREQ(record->races[0].race_time, "1:32:05.40");
    EXPECT_STREQ(record->races[1].pole_time, "lap 1:35");
    EXPECT_STREQ(record->races[2].pole_time, "") << "a race not run";
    EXPECT_EQ(none, 0);
    // Texts without their end are cut within their fields.
    SeasonHistory open = history_of(1997);
    std::memset(open.drivers[0].short_name, 'A', sizeof open.drivers[0].short_name);
    std::memset(open.races[3].pole_speed, '9', sizeof open.races[3].pole_speed);
    const std::vector<uint8_t> b = bytes_of({open});
    int32_t damaged = 0;
    ASSERT_EQ(find_season_record(b.data(), b.size(), 1997, *record, damaged), 1);
    EXPECT_EQ(strlen(record->drivers[0].short_name), 19u);
    EXPECT_EQ(strlen(record->races[3].pole_speed), 11u);
}

struct SeasonHistoryWorld : ::testing::Test {
    HeadlessPlatform platform;
    void SetUp() override {
        random_seed(5);
        plat::set_root(make_game_root(platform.dir));
        start_new_world({9});
        g_season_ended = 0;
    }
    void TearDown() override { g_season_ended = 0; }
};

TEST_F(SeasonHistoryWorld, TheRunningSeasonIsLiveTheShippedSeasonsComeWithTheGame) {
    auto record = std::make_unique<SeasonHistory>();
    ASSERT_EQ(g_date.year, 1997);
    // A pole lap of 1:30.00 on 5,268 metres.
    g_tracks[1].lap_length = 5268;
    g_race_results[1].pole_time = 9000;
    g_race_results[1].pole_driver = g_teams[9].driver_slots[0];
    g_race_results[1].pole_team = 9;
    ASSERT_EQ(read_season_history(*record, 1997), 1);
    EXPECT_STREQ(record->races[0].pole_speed, "210.72");
    EXPECT_STREQ(record->races[0].pole_time, " 1.30.00") << "as the race screens write a lap";
    EXPECT_STREQ(record->races[0].pole_team, g_teams[9].name);
    EXPECT_STREQ(record->races[1].pole_time, "");   // not run yet
    EXPECT_EQ(record->team_count, 12);
    EXPECT_LE(record->driver_count, 30);
    // 1995 and 1996 are shipped, with the world's teams; 1994 and the
    // future are not offered.
    for (int32_t year : {1995, 1996}) {
        ASSERT_EQ(read_season_history(*record, year), 1) << year;
        EXPECT_EQ(record->year, year);
        EXPECT_STREQ(record->teams[0].name, g_teams[g_team_list[1]].name);
        EXPECT_EQ(record->driver_count, 24);
        int64_t points = 0;
        for (int32_t t = 0; t < record->team_count; ++t) points += record->teams[t].points[0];
        EXPECT_EQ(points, 17 * 26) << year;
        // The laps as the race screens write them, the race's time in hours.
        for (int32_t r = 0; r < record->race_count; ++r) {
            const HistoryRace& race = record->races[r];
            EXPECT_TRUE(is_lap_time_text(race.pole_time)) << year << " race " << r + 1 << " \"" << race.pole_time << "\"";
            EXPECT_TRUE(is_lap_time_text(race.fastest_time)) << year << " race " << r + 1 << " \"" << race.fastest_time << "\"";
            EXPECT_TRUE(std::regex_match(race.race_time, std::regex("[0-9]:[0-5][0-9]:[0-5][0-9]\\.[0-9][0-9]"))) << race.race_time;
        }
    }
    EXPECT_EQ(read_season_history(*record, 1994), 0);
    EXPECT_EQ(read_season_history(*record, 1998), 0);
    EXPECT_EQ(g_history_damaged, 0);
}

// Every season's races carry the history's codes, one for each race: two
// races in one country are told apart (San Marino and Italy, Germany and
// Europe, Austria and Australia).
TEST_F(SeasonHistoryWorld, TheRacesCarryTheHistorysOwnCodes) {
    static const char* const kCodes[17] = {"AU", "BR", "AR", "SM", "MO", "SP", "CA", "FR", "GB",
                                           "GE", "HU", "BE", "IT", "OE", "EU", "JA", "PO"};
    auto record = std::make_unique<SeasonHistory>();
    for (const int32_t year : {1995, 1996, 1997}) {
        ASSERT_EQ(read_season_history(*record, year), 1) << year;
        for (int r = 0; r < 17; ++r) EXPECT_STREQ(record->races[r].code, kCodes[r]) << year << " race " << r + 1;
    }
}

TEST_F(SeasonHistoryWorld, MoreDriversThanTheRecordHoldsKeepTheMostPoints) {
    auto record = std::make_unique<SeasonHistory>();
    // Every driver numbered; points by record number, so 59..30 stay.
    for (int32_t d = 1; d <= kDriverCount; ++d) {
        g_drivers[d].start_number = d;
        g_drivers[d].season_points = d;
    }
    build_season_record(*record, 1997);
    ASSERT_EQ(record->driver_count, 30);
    EXPECT_EQ(record->drivers[0].points[0], 59);
    EXPECT_EQ(record->drivers[29].points[0], 30);
    EXPECT_EQ(record->drivers[0].start_number, 59);
}

TEST_F(SeasonHistoryWorld, TheSeasonEndAddsOneRecordAndIsThenReadFromTheFile) {
    auto record = std::make_unique<SeasonHistory>();
    const SeasonHistory older = history_of(1996);
    ASSERT_TRUE(plat::write_atomic("save\\HISTORY.TMP", &older, sizeof older));
    g_team_stats.year = 1997;
    g_drivers[g_teams[9].driver_slots[0]].season_points = 42;
    ASSERT_TRUE(append_season_history());
    EXPECT_EQ(plat::file_size("save\\HISTORY.TMP"), 2 * 13128);
    // After the season end the file's record is the season's, even when the
    // live tables move on.
    g_season_ended = 1;
    g_drivers[g_teams[9].driver_slots[0]].season_points = 0;
    ASSERT_EQ(read_season_history(*record, 1997), 1);
    bool found = false;
    for (int32_t i = 0; i < record->driver_count; ++i) found |= record->drivers[i].points[0] == 42;
    EXPECT_TRUE(found);
    // The results' count of a qualified entry, within the table only.
    const int32_t races = g_team_stats.teams[9].races;
    count_qualified_entry(9);
    count_qualified_entry(-1);
    count_qualified_entry(kTeamStatEntries);
    EXPECT_EQ(g_team_stats.teams[9].races, races + 1);
}

TEST(Printouts, SharesGuardTheirDivisorsAndTheChartsPlaceTheirRaces) {
    struct Share {
        int64_t a, b;
        int32_t finish, laps;
    };
    for (const Share& s : {Share{0, 0, 0, 0}, Share{10, 0, 100, 0}, Share{10, 3, 70, 30}, Share{4, 1, 75, 25}}) {
        EXPECT_EQ(finish_share(s.a, s.b), s.finish) << s.a << " " << s.b;
        EXPECT_EQ(lap_share(s.b, s.a), s.laps) << s.a << " " << s.b;
    }
    // No laps run in the game: nothing divides by 0.
    EXPECT_EQ(lap_share(500, 0), 0);
    // Places 1..6 ten apart, 7..11 four apart, then one pixel each to 240.
    struct Place {
        int32_t place, y;
    };
    for (const Place& p : {Place{1, 159}, Place{6, 209}, Place{7, 213}, Place{11, 229}, Place{12, 230},
                           Place{22, 240}, Place{30, 240}, Place{0, 240}, Place{-1, 240}, Place{INT32_MAX, 240}})
        EXPECT_EQ(chart_place_y(p.place), p.y) << p.place;
    EXPECT_EQ(chart_race_x(1), 175);
    EXPECT_EQ(chart_race_x(2), 185);
    EXPECT_EQ(chart_race_x(18), 473);
}

struct ChartDrawing : ::testing::Test {
    HeadlessPlatform platform;
    void SetUp() override {
        random_seed(5);
        plat::set_root(make_game_root(platform.dir));
        start_new_world({9});
        start_editors_engine();
        load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
        unpack_font_glyphs();
        load_sprite_set(g_font_e_source, rsc::printout_font, 0);
        unpack_font_glyphs(g_font_e_source, g_font_e, g_font_e_widths);
        std::memset(g_work_buffer, 0, sizeof g_work_buffer);
    }
    void TearDown() override {
        free_element_frames(g_font_d_source, 96);
        free_element_frames(g_font_d, 96);
        free_element_frames(g_font_e_source, 96);
        free_element_frames(g_font_e, 96);
        g_season_ended = 0;
        g_total_laps = 0;
    }
    static int32_t ink_near(int32_t x, int32_t y) {
        int32_t n = 0;
        for (int32_t dy = -2; dy <= 2; ++dy)
            for (int32_t dx = -2; dx <= 2; ++dx) n += g_work_buffer[(y + dy) * kScreenWidth + x + dx] == 2;
        return n;
    }
};

TEST_F(ChartDrawing, AFinishedSeasonsChartDrawsItsLastRace) {
    auto record = std::make_unique<SeasonHistory>();
    *record = history_of(1996);
    for (int r = 0; r <= 17; ++r) record->drivers[0].results[r].place = r == 0 ? 0 : 3;
    StatsPage v;
    v.page = 102;
    v.record = record.get();
    v.x = 105;
    v.y = 56;
    const StatsArrows a = draw_stats_page(v);
    EXPECT_EQ(a.up, 0);
    EXPECT_EQ(a.down, 0);
    // Race 17's step ends at x(18), place 3.
    EXPECT_GT(ink_near(chart_race_x(18), chart_place_y(3)), 0);
    EXPECT_EQ(chart_race_limit(*record), 18);
    // A driver retired with a technical defect in race 9: its T marker.
    record->drivers[0].results[9] = {-1, 2005};
    std::memset(g_work_buffer, 0, sizeof g_work_buffer);
    draw_stats_page(v);
    EXPECT_GT(ink_near(chart_race_x(10) - 5, chart_place_y(5)), 0);
    // The live season ended: the running year's chart reaches race 17 too.
    record->year = g_date.year;
    g_race_number = 1;
    g_season_ended = 1;
    EXPECT_EQ(chart_race_limit(*record), 18);
    g_season_ended = 0;
    g_race_number = 5;
    EXPECT_EQ(chart_race_limit(*record), 5);
    // During a test run on track 10 the season is still before race 5.
    g_test_run = 1;
    g_weekend_saved_race = 5;
    g_race_number = 10;
    EXPECT_EQ(chart_race_limit(*record), 5);
    g_test_run = 0;
    g_weekend_saved_race = 0;
}

// A team's finishes are its cars that started and were not out: a team that
// took part in grands prix without a start has none (not 100 %).
TEST_F(ChartDrawing, ATeamWithoutStartsHasNoFinishes) {
    struct Case {
        int32_t grands_prix, starts, failures, finishes;
    };
    for (const Case& c : {Case{5, 0, 0, 0}, Case{5, 10, 2, 80}, Case{3, 6, 0, 100}}) {
        TeamStatEntry& e = g_team_stats.teams[9];
        e.races = c.grands_prix;
        e.offscreen_races = c.starts;
        e.retirements = c.failures;
        e.finish_percent = -1;
        StatsPage v;
        v.page = 1001;
        v.target = 9;
        v.x = 105;
        v.y = 56;
        draw_stats_page(v);
        EXPECT_EQ(e.finish_percent, c.finishes) << c.grands_prix << " " << c.starts << " " << c.failures;
    }
}

// The words of a printed row, told apart by three blank columns or more.
int count_printed_words(int32_t y, int32_t x1, int32_t x2) {
    int words = 0, blank = 3;
    for (int32_t x = x1; x <= x2; ++x) {
        bool ink = false;
        for (int32_t dy = 0; dy < 9; ++dy) ink |= g_work_buffer[(y + dy) * kScreenWidth + x] != 0;
        if (ink && blank >= 3) ++words;
        blank = ink ? 0 : blank + 1;
    }
    return words;
}

// The drivers' championship: its headings and a long short name keep clear
// of their neighbours ("Rank" ran into "Driver", a long name into its team's
// code).
TEST_F(ChartDrawing, ThePrintedColumnsKeepApart) {
    auto record = std::make_unique<SeasonHistory>(history_of(1997, 1));
    std::strcpy(record->drivers[0].short_name, "MERRIWEATHERSON");
    std::strcpy(record->drivers[0].team_code, "CRV");
    record->drivers[0].points[0] = 1;
    for (int r = 0; r < 17; ++r) std::strcpy(record->races[r].code, "WW");
    StatsPage v;
    v.page = 1;
    v.record = record.get();
    v.x = 105;
    v.y = 56;
    draw_stats_page(v);
    const int32_t left = v.x + 5, top = v.y + 3;
    // Rank, Driver, Team, 17 races, PTS; then the place, the name, the code,
    // 16 races without points and the points of the season.
    EXPECT_EQ(count_printed_words(top + 4 * 9, left, left + 420), 21);
    EXPECT_EQ(count_printed_words(top + 6 * 9, left, left + 420), 21);
}

// The constructors' championship prints each team's engine up to the race
// columns, shortened by words ("Valte" before, cut to its column).
TEST_F(ChartDrawing, TheConstructorsEnginesAreNamedByWords) {
    auto record = std::make_unique<SeasonHistory>(history_of(1997, 1));
    std::strcpy(record->teams[0].engine, "Valtero VT-10 Works");
    record->teams[0].points[0] = 50;
    StatsPage v;
    v.page = 2;
    v.record = record.get();
    v.x = 105;
    v.y = 56;
    text_log::set_text_log_on(true);
    draw_stats_page(v);
    std::vector<std::string> printed;
    for (int32_t i = 0; i < text_log::run_count(); ++i) printed.push_back(text_log::run_at(i).text);
    text_log::reset_text_log();
    std::string engine, all;
    for (const std::string& t : printed) {
        if (t.rfind("Valt", 0) == 0) engine = t;
        all += " [" + t + "]";
    }
    EXPECT_TRUE(engine == "Valtero" || engine == "Valtero VT-10") << all;
}

TEST_F(ChartDrawing, TheDriversCareerPageSurvivesNoLapsRunInTheGame) {
    g_total_laps = 0;
    g_drivers[1].career_laps = 400;
    StatsPage v;
    v.page = 1002;
    v.x = 105;
    v.y = 56;
    const StatsArrows a = draw_stats_page(v);
    EXPECT_EQ(a.down, 1);   // 59 drivers do not fit 26 rows
    EXPECT_EQ(a.up, 0);
    v.first_row = 3;
    const StatsArrows b = draw_stats_page(v);
    EXPECT_EQ(b.up, 1);
}

// Page "Drivers": a driver's row as printed (crashes, driver errors,
// technical defects, penalties), the row brought to the page's sixth line.
std::vector<std::string> printed_counters(int32_t driver) {
    StatsPage v;
    v.page = 1002;
    v.x = 105;
    v.y = 56;
    v.first_row = driver;
    std::memset(g_work_buffer, 0, sizeof g_work_buffer);
    text_log::set_text_log_on(true);
    text_log::clear_text_log();
    draw_stats_page(v);
    const int32_t y = v.y + 3 + 5 * 9;
    std::vector<std::pair<int32_t, std::string>> row;
    for (int32_t i = 0; i < text_log::run_count(); ++i) {
        const text_log::Run& r = text_log::run_at(i);
        if (r.ink.y1 >= y && r.ink.y1 < y + 9) row.emplace_back(r.ink.x1, r.text);
    }
    text_log::reset_text_log();
    std::sort(row.begin(), row.end());
    std::vector<std::string> out;
    for (size_t k = row.size() >= 4 ? row.size() - 4 : 0; k < row.size(); ++k) out.push_back(row[k].second);
    return out;
}

std::vector<std::string> counters_of(int32_t crashes, int32_t errors, int32_t technical, int32_t penalties) {
    std::vector<std::string> out;
    for (int32_t n : {crashes, errors, technical, penalties}) {
        char s[8];
        std::snprintf(s, sizeof s, "%04d", n);
        out.push_back(s);
    }
    return out;
}

void clear_career_counters() {
    for (DriverRecord& d : g_drivers) {
        d.accidents = d.career_retirements = 0;
        std::fill(std::begin(d.career_counters), std::end(d.career_counters), 0);
    }
}

// Each of the page's counters counts its kind of retirement once, in a race
// run live or off screen, and nothing else: a technical retirement as one
// technical defect (the race's booking and the evaluation counted it twice
// in that column), a crash as a crash and a driver error (as the off-screen
// race books an accident), a disqualification as a penalty, a car that ran
// dry in a training and finished the race not at all; off screen each
// retired computer driver's row shows the kind of his result code.
TEST_F(ChartDrawing, TheDriversPageCountsEachRetirementOnceByItsKindLiveAndOffScreen) {
    g_overdue_mode = kOverdueMode;   // the race's notices answer unseen
    g_objectives_off = 1;
    g_race_number = 1;
    clear_career_counters();
    const int32_t own = g_teams[g_current_team].race_entries[0];
    const int32_t own2 = g_teams[g_current_team].race_entries[1];
    std::vector<int32_t> others;
    for (int32_t e = 0; e < g_car_slot_count; ++e)
        if (car_driver_has_team(e) && !is_human_car(g_car_slots[e])) others.push_back(e);
    ASSERT_GE(others.size(), 3u);
    const int32_t technical = others[0], crash = others[1];
    for (int32_t e = 0; e < g_car_slot_count; ++e) {
        CarSlot& c = g_car_slots[e];
        c.out = c.disqualified = c.finished = 0;
        c.in_session = c.qualified = 1;
        c.lap = 30;
        c.speed = 200.0f;
        c.defect_lap = -1;
    }
    for (const int32_t e : {own, own2}) attach_car_setup(e);
    // A training: the player's car runs dry and stops.
    g_weekend_session = 1;
    g_session_kind = SessionKind::Training;
    car_setup_of(g_car_slots[own])->fuel = 0;
    check_fuel_out(own);
    ASSERT_EQ(g_car_slots[own].out, 1);
    g_car_slots[own].out = 0;
    car_setup_of(g_car_slots[own])->fuel = 500000;
    // The race: a planned defect strikes, a car crashes, the player's second
    // car is disqualified at the inspection.
    g_weekend_session = 6;
    g_session_kind = SessionKind::Race;
    g_car_slots[technical].defect_lap = 30;
    g_car_slots[technical].defect_distance = 1000;
    g_car_slots[technical].lap_distance = 2000.0f;
    check_defect(technical);
    ASSERT_EQ(g_car_slots[technical].out, 1);
    set_car_result(crash, 3000);   // the accident's booking in the race step
    g_car_slots[crash].out = 1;
    g_car_slots[own2].disqualified = 1;
    int32_t n = 0;
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t e = 0; e < g_car_slot_count; ++e)
            if (car_driver_has_team(e) && (g_car_slots[e].out != 0) == (pass == 1)) g_result_order[n++] = e;
    g_result_count = n;
    book_session_results(6);
    evaluate_race_result(0);
    const struct {
        const char* what;
        int32_t entry;
        std::vector<std::string> shown;
    } live[] = {{"technical defect", technical, counters_of(0, 0, 1, 0)},
                {"crash", crash, counters_of(1, 1, 0, 0)},
                {"disqualified", own2, counters_of(0, 0, 0, 1)},
                {"dry in a training, then finished", own, counters_of(0, 0, 0, 0)}};
    for (const auto& r : live)
        EXPECT_EQ(printed_counters(g_car_slots[r.entry].driver), r.shown) << r.what;
    // Off screen: every retired computer car's driver shows his code's kind.
    clear_career_counters();
    g_race_number = 2;
    random_seed(17);
    simulate_race_offscreen();
    int32_t retired = 0;
    for (int32_t d = 1; d <= kDriverCount; ++d) {
        const DriverRecord& rec = g_drivers[d];
        const int32_t code = rec.results[2].result_code;
        const std::vector<std::string> shown = printed_counters(d);
        ASSERT_EQ(shown.size(), 4u) << d;
        const int32_t crashes = std::stoi(shown[0]);
        std::vector<std::string> kind = counters_of(crashes, 0, 0, 0);
        if (code == 0 || code == 1024 || rec.results[2].place >= 1) {
            EXPECT_EQ(shown, counters_of(0, 0, 0, 0)) << rec.name << " code " << code;
            continue;
        }
        ++retired;
        const int32_t k = code / 1000;
        EXPECT_LE(crashes, k == 1 ? 0 : 1) << rec.name;
        kind[k == 1 ? 3 : k == 2 ? 2 : 1] = "0001";
        EXPECT_EQ(shown, kind) << rec.name << " code " << code;
    }
    EXPECT_GE(retired, 1);
    g_overdue_mode = 0;
}

struct HistoryRun : InputScreen {
    std::filesystem::path root;
    HistoryRun() {
        random_seed(23);
        start_new_world({9});
        start_editors_engine();
        install_stats_screens();
        reset_season_history_screen();
        root = make_game_root(platform.dir);
        plat::set_root(root);
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
    }
    ~HistoryRun() {
        stop_game_timer();
        reset_screen_runners();
        reset_season_history_screen();
        clear_calendar();
        g_game_state = 0;
    }
    int32_t run(const std::string& steps) {
        std::string error;
        EXPECT_TRUE(plat::script_parse("wait_picture 0x10F8F09\nwait 20\n" + steps, error)) << error;
        return run_location_screen(HubScreen::season_history, rsc::season_history_picture, 10);
    }
    std::string trace() const { return platform.trace_text(); }
};

constexpr const char* kHistoryBoxOk = "wait 20\nclick 376 230\nwait 20\n";

std::string hs_click(int32_t x, int32_t y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 10\n";
}

TEST(SeasonHistoryScreen, StepsBackThroughTheShippedSeasonsAndStops) {
    HistoryRun r;
    const std::string back = hs_click(229, 25), leave = hs_click(590, 448);
    // 1997 live, 1996 and 1995 shipped, then the stepping stops.
    EXPECT_EQ(r.run("shot history_1997.png\n" + back + back + "shot history_1995.png\n" + back +
                    hs_click(271, 410) + "shot history_driver.png\n" + hs_click(385, 410) +
                    "shot history_team.png\n" + leave),
              0);
    const std::string t = r.trace();
    EXPECT_NE(t.find("history season 1996"), std::string::npos) << t;
    EXPECT_NE(t.find("history season 1995"), std::string::npos) << t;
    EXPECT_EQ(t.find("history season 1994"), std::string::npos) << t;
    // The team chart always shows the running season.
    EXPECT_EQ(g_history_view.year, 1997);
    EXPECT_NE(t.find("history page 101"), std::string::npos) << t;
    EXPECT_NE(t.find("history page 1001"), std::string::npos) << t;
}

// A damaged record of 1996 in the shipped file: stepping back from 1997
// skips it to 1995, and the damage is told once, not at every step.
TEST(SeasonHistoryScreen, ADamagedSeasonIsSkippedAndToldOnce) {
    HistoryRun r;
    const fs::path shipped = r.root / "SAVE" / "HISTORY.DAT";
    std::vector<uint8_t> bytes = read_binary_file(shipped);
    ASSERT_EQ(bytes.size(), 2 * sizeof(SeasonHistory));
    SeasonHistory record;
    for (size_t at = 0; at < bytes.size(); at += sizeof record) {
        std::memcpy(&record, bytes.data() + at, sizeof record);
        if (record.year != 1996) continue;
        record.driver_count = 999;   // beyond what a record holds
        std::memcpy(bytes.data() + at, &record, sizeof record);
    }
    write_binary_file(shipped, bytes);
    const std::string back = hs_click(229, 25);
    EXPECT_EQ(r.run(back + kHistoryBoxOk + back + kHistoryBoxOk + back + kHistoryBoxOk + hs_click(590, 448)), 0);
    const std::string t = r.trace();
    const size_t skipped = t.find("history season 1996 missing: skipped");
    ASSERT_NE(skipped, std::string::npos) << t;
    EXPECT_NE(t.find("history season 1995", skipped), std::string::npos) << t;
    EXPECT_EQ(count_of(t, "history told of the damage"), 1) << t;
}

// The season arrows point back (left) and forward (right): on the 1996
// page the back arrow's ink widens to the right, the forward arrow's to the
// left.
TEST(SeasonHistoryScreen, TheSeasonArrowsPointBackAndForward) {
    HistoryRun r;
    EXPECT_EQ(r.run(hs_click(229, 25) + "move 320 300\nwait 5\nshot history_arrows.png\n" + hs_click(590, 448)), 0);
    const fs::path shot = r.platform.dir / "history_arrows.png";
    // The white ink of each column of the arrow's button, first and last.
    const auto ink_ends = [&](const history_layout::Rect& b) {
        const int w = b.x2 - b.x1 - 3, h = b.y2 - b.y1 - 3;
        const std::vector<uint8_t> px = shot_area(shot, b.x1 + 2, b.y1 + 2, w, h);
        std::vector<int> columns;
        for (int x = 0; x < w && !px.empty(); ++x) {
            int n = 0;
            for (int y = 0; y < h; ++y) {
                const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 3];
                n += p[0] > 230 && p[1] > 230 && p[2] > 230 ? 1 : 0;
            }
            if (n > 0) columns.push_back(n);
        }
        return columns.empty() ? std::make_pair(0, 0) : std::make_pair(columns.front(), columns.back());
    };
    const auto back = ink_ends(history_layout::kSeasonBack), forward = ink_ends(history_layout::kSeasonForward);
    EXPECT_LT(back.first, back.second) << "the back arrow points left";
    EXPECT_GT(forward.first, forward.second) << "the forward arrow points right";
}

// A team's years (page 1001) scroll with the arrows as far as the page
// renderer says rows wait: ten finished seasons of two drivers each and the
// running season are more rows than the page shows. The down arrow moves
// the page a row at a time until the renderer has no row below (the running
// season's in sight) and goes off; the up arrow moves it back a row.
TEST(SeasonHistoryScreen, TheTeamsYearsScrollDownToTheRunningSeason) {
    HistoryRun r;
    std::vector<TeamStatBlock> blocks(10);
    for (int32_t k = 0; k < 10; ++k) {
        std::memset(&blocks[k], 0, sizeof blocks[k]);
        blocks[k].year = 1987 + k;
        std::snprintf(blocks[k].teams[9].driver_names[0], 20, "FIRST%d", k);
        std::snprintf(blocks[k].teams[9].driver_names[1], 20, "SECOND%d", k);
    }
    ASSERT_TRUE(plat::write_atomic("save\\TEAMSTAT.TMP", blocks.data(), blocks.size() * sizeof(TeamStatBlock)));
    namespace HL = history_layout;
    const std::string down = hs_click((HL::kScrollDown.x1 + HL::kScrollDown.x2) / 2, (HL::kScrollDown.y1 + HL::kScrollDown.y2) / 2);
    const std::string up = hs_click((HL::kScrollUp.x1 + HL::kScrollUp.x2) / 2, (HL::kScrollUp.y1 + HL::kScrollUp.y2) / 2);
    std::string downs;
    for (int32_t k = 0; k < 12; ++k) downs += down;
    EXPECT_EQ(r.run(hs_click(385, 410) + downs + "shot team_years_end.png\n" + up + hs_click(590, 448)), 0);
    // Each drawing of the page: its first row and its arrows.
    struct Drawn {
        int32_t first, up, down;
    };
    std::vector<Drawn> drawn;
    const std::string t = r.trace();
    for (size_t at = t.find("history page 1001 "); at != std::string::npos; at = t.find("history page 1001 ", at + 1)) {
        Drawn d{};
        int32_t year = 0, target = 0;
        ASSERT_EQ(std::sscanf(t.c_str() + at, "history page 1001 year %d target %d first %d arrows %d %d", &year, &target,
                              &d.first, &d.up, &d.down),
                  5);
        drawn.push_back(d);
    }
    ASSERT_GE(drawn.size(), 3u) << t;
    EXPECT_EQ(drawn.front().first, 0);
    EXPECT_EQ(drawn.front().down, 1) << "more rows than the page shows";
    // Down a row at each drawing while rows waited below, then up one.
    for (size_t k = 1; k + 1 < drawn.size(); ++k) {
        EXPECT_EQ(drawn[k].first, drawn[k - 1].first + 1) << "drawing " << k;
        EXPECT_EQ(drawn[k].up, 1) << "drawing " << k;
    }
    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(drawn[drawn.size() - 2].down, 0) << "the last row in sight";
    EXPECT_EQ(drawn.back().first, drawn[drawn.size() - 2].first - 1);
    EXPECT_EQ(drawn.back().down, 1);
}

// The team list opens at the row the player's driver market keeps (at
// most the second), scrolls on that word while the screen shows, and gives
// it back as the market left it.
TEST(SeasonHistoryScreen, TheTeamListOpensAtTheRowTheDriverMarketKeeps) {
    HistoryRun r;
    g_live_player.market_first_line = 4;
    namespace HL = history_layout;
    const HL::Rect first = HL::team_row(0);
    const std::string first_row = hs_click((first.x1 + first.x2) / 2, (first.y1 + first.y2) / 2);
    const std::string down = hs_click((HL::kListDown.x1 + HL::kListDown.x2) / 2, (HL::kListDown.y1 + HL::kListDown.y2) / 2);
    EXPECT_EQ(r.run(hs_click(271, 410) + first_row + "shot history_list.png\n" + hs_click(590, 448)), 0);
    EXPECT_EQ(g_history_view.team, g_team_list[2]) << "the first row shows the list's second entry";
    EXPECT_EQ(g_live_player.market_first_line, 4) << "the market's row comes back";
    g_live_player.market_first_line = 1;
    EXPECT_EQ(r.run(hs_click(271, 410) + down + first_row + hs_click(590, 448)), 0);
    EXPECT_EQ(g_history_view.team, g_team_list[2]);
    EXPECT_EQ(g_live_player.market_first_line, 1);
}

// The driver profile (the team chart) stamps the chosen team's logo beside
// each of its two drivers' charts.
TEST(SeasonHistoryScreen, TheTeamChartShowsTheTeamsLogoBesideBothDrivers) {
    HistoryRun r;
    EXPECT_EQ(r.run(hs_click(271, 410) + "move 320 300\nwait 5\nshot history_logos.png\n" + hs_click(590, 448)), 0);
    const fs::path shot = r.platform.dir / "history_logos.png";
    const std::vector<uint8_t> first = shot_area(shot, 124, 155, 30, 30), second = shot_area(shot, 124, 267, 30, 30);
    ASSERT_FALSE(first.empty()) << r.trace();
    EXPECT_EQ(first, second);
    std::set<uint32_t> colours;
    for (size_t k = 0; k + 2 < first.size(); k += 3) colours.insert(first[k] << 16 | first[k + 1] << 8 | first[k + 2]);
    EXPECT_GT(colours.size(), 3u) << "no logo: only the paper's colours";
}

} // namespace
