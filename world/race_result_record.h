// What a race leaves behind, per race number 1..17 (entry 0 unused): pole,
// fastest lap, the winner's time and the podium. Before the race the podium
// holds last year's, copied from the track when the world is loaded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "world/track_record.h"

struct RaceResultRecord {
    int32_t pole_driver;       // DriverRecord index, 0 none
    int32_t pole_team;
    int32_t pole_time;         // 1/100 s
    int32_t fastest_driver;
    int32_t fastest_team;
    int32_t fastest_time;
    int32_t winner_time;       // race time of the winner, 0 not yet recorded
    PodiumEntry podium[3];
};
static_assert(sizeof(RaceResultRecord) == 160);
static_assert(offsetof(RaceResultRecord, fastest_driver) == 12);
static_assert(offsetof(RaceResultRecord, winner_time) == 24);
static_assert(offsetof(RaceResultRecord, podium) == 28);
static_assert(sizeof(RaceResultRecord::podium) == sizeof(TrackRecord::last_podium));
static_assert(std::is_trivially_copyable_v<RaceResultRecord> && std::is_standard_layout_v<RaceResultRecord>);
