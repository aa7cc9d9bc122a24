// The season history: one record per championship season. The running
// season is built from the live tables; the seasons played in this game
// come from save\HISTORY.TMP (the season end appends them), the seasons
// before the first one played from the shipped SAVE\HISTORY.DAT. Records
// read from a file are checked before anything uses them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/season_history.h"

constexpr int32_t kFirstPlayedYear = 1997;   // earlier seasons are the shipped file's
constexpr int kSeasonDriverList = 100;

// The drivers 1..59 that hold a start number, in table order; returns
// their number.
int32_t list_season_drivers(int32_t list[kSeasonDriverList]);

// The record of the running season from the live tables: the races with
// their pole, fastest lap and winner's time, at most 30 drivers (the most
// points first, ties in table order), the twelve championship teams.
void build_season_record(SeasonHistory& record, int32_t year);

// A record read from a file into shape: every text terminated within its
// field. False when its counts are out of range (races above 17, drivers
// above 30, teams above 12, or below 0): such a record is damaged.
bool check_season_record(SeasonHistory& record);

// The first sound record of the year among the file's bytes (whole records
// only). damaged counts the records that failed the check and a partial
// tail. 1 when found.
int32_t find_season_record(const uint8_t* bytes, size_t size, int32_t year, SeasonHistory& out, int32_t& damaged);

// The record of a year: the running year from the live tables (once its
// season has ended, from save\HISTORY.TMP when the file holds it), a year
// before 1997 from SAVE\HISTORY.DAT, other years from save\HISTORY.TMP.
// 1 when the year was found; 0 leaves the record empty.
int32_t read_season_history(SeasonHistory& record, int32_t year);
// Set by read_season_history when its file held a damaged record or tail
// (the screen says so once); cleared by the caller.
extern int32_t g_history_damaged;

// The results' count of a qualified entry: one more race counted for the
// team in the team statistics of the running season.
void count_qualified_entry(int32_t team);

// Fills the season end's slot (world/season_end.h).
void install_season_history_services();
