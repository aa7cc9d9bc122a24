// A part design (148 bytes, 37 int32). 400 per player, 1-based; the used
// records are contiguous from 1 and the first with part kind 0 ends the
// table. Kept unchanged in save games and in telemetry recordings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"

struct DesignRecord {
    int32_t part_kind;         // part kind of the design's class; 0 free record, end of the table
    int32_t player_made;       // 1 made in the design office, 0 by the chief designer
    int32_t finished;
    int32_t in_development;
    int32_t version;
    int32_t latest_version;    // highest version of the design's family
    char name[24];             // "%s%03d-%02d"
    int32_t year;
    int32_t reserved;
    int32_t model;             // 3D model 0..68
    int32_t length_mm;
    int32_t width_mm;
    int32_t height_mm;
    int32_t cost_rating;       // 0..100
    int32_t volume_rating;     // 0..100
    int32_t attribute_rating;  // 0..100: G-force, air intake or tank capacity by class
    int32_t attribute_limit;   // 0..100
    int32_t air_resistance;    // 0..100
    int32_t stabilizing;       // 0..100
    int32_t weight_rating;     // 0..100,000
    int32_t quality;           // 1..5
    int32_t development_days;
    int32_t development_cost;
    GameDate completion;
    int32_t experience;        // development points, at most 160
    int32_t experience_used;
    int32_t used_flag;
    int32_t pending_air_gain;
};
static_assert(sizeof(DesignRecord) == 148);
static_assert(offsetof(DesignRecord, version) == 16);
static_assert(offsetof(DesignRecord, latest_version) == 20);
static_assert(offsetof(DesignRecord, name) == 24);
static_assert(offsetof(DesignRecord, year) == 48);
static_assert(offsetof(DesignRecord, model) == 56);
static_assert(offsetof(DesignRecord, length_mm) == 60);
static_assert(offsetof(DesignRecord, cost_rating) == 72);
static_assert(offsetof(DesignRecord, attribute_limit) == 84);
static_assert(offsetof(DesignRecord, weight_rating) == 96);
static_assert(offsetof(DesignRecord, quality) == 100);
static_assert(offsetof(DesignRecord, development_cost) == 108);
static_assert(offsetof(DesignRecord, completion) == 112);
static_assert(offsetof(DesignRecord, experience) == 132);
static_assert(offsetof(DesignRecord, experience_used) == 136);
static_assert(offsetof(DesignRecord, used_flag) == 140);
static_assert(offsetof(DesignRecord, pending_air_gain) == 144);
static_assert(std::is_trivially_copyable_v<DesignRecord> && std::is_standard_layout_v<DesignRecord>);
