// A track of the season: one record of DATA97_E\STRINFO.DAT, the same layout
// on disk, in memory and in save games (508 bytes). Tracks 1..17 are the
// race numbers. The track's path is a separate file (STRECKEN.DAT).
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"

// One place of a podium: a driver's full name and his team's short name.
struct PodiumEntry {
    char driver[40];
    char team[4];
};
static_assert(sizeof(PodiumEntry) == 44);

struct TrackRecord {
    char name[12];              // first name line
    char name_2[12];            // second name line
    int32_t country;            // nationality code 1..23
    GameDate race_week;         // D: the week's events run from 0:00 of this day, the race on D + 6
    int32_t picture;            // small picture 1..17
    int32_t reference_lap;      // 60 x the reference lap time in 1/100 s (off-screen race)
    int32_t laps;               // race laps
    int32_t film;               // movie id 1..17
    int32_t lap_length;         // metres
    int32_t race_distance;      // metres
    int32_t split_1;            // distance of intermediate 1 from the line, metres
    int32_t split_2;            // distance of intermediate 2 from the line, metres
    int32_t unknown_80[10];
    PodiumEntry last_podium[3]; // last year's places 1..3, copied into the race's RaceResultRecord
    char features[4][60];       // "Special features" lines
    int32_t map_start_x;        // start pixel of the track line on the 154 x 92 map (1-based)
    int32_t map_start_y;
    int32_t map_previous_x;     // the pixel before it
    int32_t map_previous_y;
};
static_assert(sizeof(TrackRecord) == 508);
static_assert(offsetof(TrackRecord, name_2) == 12);
static_assert(offsetof(TrackRecord, country) == 24);
static_assert(offsetof(TrackRecord, race_week) == 28);
static_assert(offsetof(TrackRecord, race_week) + offsetof(GameDate, year) == 40);
static_assert(offsetof(TrackRecord, picture) == 48);
static_assert(offsetof(TrackRecord, reference_lap) == 52);
static_assert(offsetof(TrackRecord, laps) == 56);
static_assert(offsetof(TrackRecord, film) == 60);
static_assert(offsetof(TrackRecord, lap_length) == 64);
static_assert(offsetof(TrackRecord, race_distance) == 68);
static_assert(offsetof(TrackRecord, split_1) == 72);
static_assert(offsetof(TrackRecord, split_2) == 76);
static_assert(offsetof(TrackRecord, last_podium) == 120);
static_assert(offsetof(TrackRecord, features) == 252);
static_assert(offsetof(TrackRecord, map_start_x) == 492);
static_assert(std::is_trivially_copyable_v<TrackRecord> && std::is_standard_layout_v<TrackRecord>);
