// The all-time team statistics of one season (4,724 bytes): the year, then
// one entry per team number 0..19. The live block covers the season in
// progress; every season end appends it to save\TEAMSTAT.TMP, and the
// statistics screens read the file back block by block.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kTeamStatEntries = 20;
constexpr int kTeamStatNames = 10;

struct TeamStatEntry {
    char driver_names[kTeamStatNames][20];  // the season's drivers of the team (empty = none)
    char title_mark[4];                     // "D C", "C", "D" or "" (rewritten at each season end)
    int32_t races;                          // races counted
    int32_t offscreen_races;                // a computer team's off-screen counter (+2 a race)
    int32_t points;
    int32_t poles;
    int32_t fastest_laps;
    int32_t wins;
    int32_t retirements;
    int32_t finish_percent;                 // filled in by the printout
};
static_assert(sizeof(TeamStatEntry) == 236);
static_assert(offsetof(TeamStatEntry, title_mark) == 200);
static_assert(offsetof(TeamStatEntry, races) == 204);
static_assert(offsetof(TeamStatEntry, offscreen_races) == 208);
static_assert(offsetof(TeamStatEntry, points) == 212);
static_assert(offsetof(TeamStatEntry, poles) == 216);
static_assert(offsetof(TeamStatEntry, fastest_laps) == 220);
static_assert(offsetof(TeamStatEntry, wins) == 224);
static_assert(offsetof(TeamStatEntry, retirements) == 228);
static_assert(offsetof(TeamStatEntry, finish_percent) == 232);

struct TeamStatBlock {
    int32_t year;
    TeamStatEntry teams[kTeamStatEntries];  // by team number
};
static_assert(sizeof(TeamStatBlock) == 4724);
static_assert(offsetof(TeamStatBlock, teams) == 4);
static_assert(std::is_trivially_copyable_v<TeamStatBlock> && std::is_standard_layout_v<TeamStatBlock>);
