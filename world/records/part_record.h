// A part: finished, bought in, ordered or offered on the market (124 bytes,
// 31 int32 unless said). 1,000 per player, 1-based; the table ends at the
// first record whose kind is 0. The same layout is the part copy inside a
// CarSetup and is kept in save games.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"

struct PartRecord {
    int32_t kind;             // 1..16 (9 engine), 0 end of table
    int32_t design_class;     // 0..8 designed, 255 bought in, the engine type for an engine
    int32_t in_production;    // an order that holds a production line
    int32_t entry_kind;       // 14 own part, 17 production order, 18 and 19 market offers
    int32_t location;         // 5 store, 6 transporter, 7..9 on car 1..3, 20 away at service, 21 back from it
    int32_t player_order;     // 1 placed by the player, 0 by the section leader
    int32_t owner_team;
    char name[28];
    int32_t design;           // DesignRecord index, 0 none
    int32_t quality;          // 1..5
    int32_t condition;        // percent, 100 new
    float condition_exact;    // percent
    int32_t weight;           // grams
    int32_t grade;            // 1..5
    int32_t reserved;
    int32_t production_days;
    int32_t price;
    GameDate ready_date;      // end of production or repair
    int32_t life_distance;    // metres
    int32_t distance;         // metres driven
    int32_t raced;            // mounted at the last race
};
static_assert(sizeof(PartRecord) == 124);
static_assert(offsetof(PartRecord, design_class) == 4);
static_assert(offsetof(PartRecord, in_production) == 8);
static_assert(offsetof(PartRecord, entry_kind) == 12);
static_assert(offsetof(PartRecord, location) == 16);
static_assert(offsetof(PartRecord, player_order) == 20);
static_assert(offsetof(PartRecord, owner_team) == 24);
static_assert(offsetof(PartRecord, name) == 28);
static_assert(offsetof(PartRecord, design) == 56);
static_assert(offsetof(PartRecord, quality) == 60);
static_assert(offsetof(PartRecord, condition) == 64);
static_assert(offsetof(PartRecord, condition_exact) == 68);
static_assert(offsetof(PartRecord, weight) == 72);
static_assert(offsetof(PartRecord, grade) == 76);
static_assert(offsetof(PartRecord, production_days) == 84);
static_assert(offsetof(PartRecord, price) == 88);
static_assert(offsetof(PartRecord, ready_date) == 92);
static_assert(offsetof(PartRecord, life_distance) == 112);
static_assert(offsetof(PartRecord, distance) == 116);
static_assert(offsetof(PartRecord, raced) == 120);
static_assert(std::is_trivially_copyable_v<PartRecord> && std::is_standard_layout_v<PartRecord>);
