// One finished season as the history files keep it (13,128 bytes,
// little-endian, texts NUL-terminated in fixed fields): save\HISTORY.TMP
// holds one record per season played, appended at every season end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The first season the history holds: the two shipped before the first played.
constexpr int32_t kFirstHistoryYear = 1995;
constexpr int kHistoryRaces = 17;
constexpr int kHistoryDrivers = 30;
constexpr int kHistoryTeams = 12;

// The season's races as the history names them, race 1 first: the column
// code of the printouts and the race's name.
struct HistoryRaceName {
    const char* code;
    const char* name;
};
constexpr HistoryRaceName kHistoryRaceNames[kHistoryRaces] = {
    {"AU", "Australia"}, {"BR", "Brazil"},  {"AR", "Argentina"}, {"SM", "San Marino"}, {"MO", "Monaco"},
    {"SP", "Spain"},     {"CA", "Canada"},  {"FR", "France"},    {"GB", "Britain"},    {"GE", "Germany"},
    {"HU", "Hungary"},   {"BE", "Belgium"}, {"IT", "Italy"},     {"OE", "Austria"},    {"EU", "Europe"},
    {"JA", "Japan"},     {"PO", "Portugal"}};

struct HistoryRace {
    char code[4];              // two letters
    char country[20];
    int32_t laps;
    int32_t lap_length;        // metres
    char pole_driver[20];
    char pole_team[20];
    char pole_time[12];
    char pole_speed[12];       // km/h, "%3.2f"
    char fastest_driver[20];
    char fastest_team[20];
    char fastest_time[12];
    char fastest_speed[12];
    char race_time[12];        // the winner's
    char race_speed[12];
};
static_assert(sizeof(HistoryRace) == 184);
static_assert(offsetof(HistoryRace, laps) == 24);
static_assert(offsetof(HistoryRace, pole_driver) == 32);
static_assert(offsetof(HistoryRace, fastest_driver) == 96);
static_assert(offsetof(HistoryRace, race_time) == 160);
static_assert(offsetof(HistoryRace, race_speed) == 172);

struct HistoryDriverResult {
    int32_t place;   // 0 did not start, -1 not classified
    int32_t code;
};
static_assert(sizeof(HistoryDriverResult) == 8);

struct HistoryDriver {
    char name[40];
    char short_name[20];
    char team_code[4];
    int32_t team;
    int32_t points[18];                  // 0 the season total, 1..17 per race
    int32_t start_number;
    HistoryDriverResult results[18];     // index 0 unused
};
static_assert(sizeof(HistoryDriver) == 288);
static_assert(offsetof(HistoryDriver, team) == 64);
static_assert(offsetof(HistoryDriver, points) == 68);
static_assert(offsetof(HistoryDriver, start_number) == 140);
static_assert(offsetof(HistoryDriver, results) == 144);

struct HistoryTeam {
    char name[20];
    char engine[20];
    int32_t points[18];                  // 0 the season total, 1..17 per race
};
static_assert(sizeof(HistoryTeam) == 112);
static_assert(offsetof(HistoryTeam, points) == 40);

struct SeasonHistory {
    int32_t year;
    int32_t race_count;
    HistoryRace races[kHistoryRaces];
    int32_t driver_count;
    HistoryDriver drivers[kHistoryDrivers];
    int32_t team_count;
    HistoryTeam teams[kHistoryTeams];
};
static_assert(sizeof(SeasonHistory) == 13128);
static_assert(offsetof(SeasonHistory, races) == 8);
static_assert(offsetof(SeasonHistory, driver_count) == 3136);
static_assert(offsetof(SeasonHistory, drivers) == 3140);
static_assert(offsetof(SeasonHistory, team_count) == 11780);
static_assert(offsetof(SeasonHistory, teams) == 11784);
static_assert(std::is_trivially_copyable_v<SeasonHistory> && std::is_standard_layout_v<SeasonHistory>);
