// The first record of a save game save\SAVE.nnn (46,476 bytes, int32
// little-endian): the shared words of the game, the players and their cars'
// set-ups. The player blocks and the world tables follow it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "world/records/car_setup.h"
#include "world/slider_setting.h"

constexpr int kSaveHeaderBytes = 46'476;

struct SaveHeader {
    int32_t car_slot_count;
    int32_t constructors_champion;   // team
    int32_t drivers_champion;        // driver
    int32_t end_reason;
    int32_t detail_level;            // 3D detail 0 low, 1 medium, 2 high
    int32_t view_size;               // 3D view of the race screens: 0 small, 1 large
    int32_t total_laps;
    int32_t min_weight;              // grams
    int32_t season_ended;
    int32_t objectives_off;
    int32_t player_count;
    int32_t turn_position;
    int32_t unused_30;               // always 0
    int32_t turn_order[4];           // player ids at turn positions 1..4
    int32_t unused_44;               // always 0
    int32_t player_team[4];          // teams of player ids 1..4
    int32_t missed_race_count;
    CarSetup car_setups[5][4];       // [player 0..4][car 0..3]
    int32_t staff_market[5][10];     // per section: supply of grades 1..5, then the month's start supply
    uint8_t unused_b3e4[32];         // always 0
    SliderSetting multiplayer_settings[4];   // records 1..4 (all 0: an older save)
    int32_t team_taken[20];
    int32_t team_list[13];
    int32_t current_team;
    int32_t car1_loaded[5];          // by player id (entry 0 unused)
    int32_t car2_loaded[5];
    int32_t spare_car_taken[5];
    int32_t turn_time_minutes;
    int32_t weekend_turn_minutes_b;
    int32_t weekend_turn_minutes_a;
    int32_t training_day_allowance;
    int32_t pit_box_switches[3];     // pit-stop screen, pit films, auto crew (all 0: an older save)
    int32_t mission_achieved[5];     // a leading word, then player ids 1..4
    int32_t mission_failed[5];
};
static_assert(sizeof(SaveHeader) == kSaveHeaderBytes);
static_assert(std::is_trivially_copyable_v<SaveHeader> && std::is_standard_layout_v<SaveHeader>);
static_assert(offsetof(SaveHeader, detail_level) == 0x10);
static_assert(offsetof(SaveHeader, total_laps) == 0x18);
static_assert(offsetof(SaveHeader, season_ended) == 0x20);
static_assert(offsetof(SaveHeader, player_count) == 0x28);
static_assert(offsetof(SaveHeader, turn_position) == 0x2C);
static_assert(offsetof(SaveHeader, unused_30) == 0x30);
static_assert(offsetof(SaveHeader, turn_order) == 0x34);
static_assert(offsetof(SaveHeader, unused_44) == 0x44);
static_assert(offsetof(SaveHeader, player_team) == 0x48);
static_assert(offsetof(SaveHeader, missed_race_count) == 0x58);
static_assert(offsetof(SaveHeader, car_setups) == 0x5C);
static_assert(offsetof(SaveHeader, staff_market) == 0xB31C);
static_assert(offsetof(SaveHeader, unused_b3e4) == 0xB3E4);
static_assert(offsetof(SaveHeader, multiplayer_settings) == 0xB404);
static_assert(offsetof(SaveHeader, team_taken) == 0xB484);
static_assert(offsetof(SaveHeader, team_list) == 0xB4D4);
static_assert(offsetof(SaveHeader, current_team) == 0xB508);
static_assert(offsetof(SaveHeader, car1_loaded) == 0xB50C);
static_assert(offsetof(SaveHeader, car2_loaded) == 0xB520);
static_assert(offsetof(SaveHeader, spare_car_taken) == 0xB534);
static_assert(offsetof(SaveHeader, turn_time_minutes) == 0xB548);
static_assert(offsetof(SaveHeader, weekend_turn_minutes_b) == 0xB54C);
static_assert(offsetof(SaveHeader, weekend_turn_minutes_a) == 0xB550);
static_assert(offsetof(SaveHeader, training_day_allowance) == 0xB554);
static_assert(offsetof(SaveHeader, pit_box_switches) == 0xB558);
static_assert(offsetof(SaveHeader, mission_achieved) == 0xB564);
static_assert(offsetof(SaveHeader, mission_failed) == 0xB578);
