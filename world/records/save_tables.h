// The world tables as a save game holds them after the player blocks
// (170,268 bytes, little-endian, in this order).
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"
#include "world/driver_record.h"
#include "world/engine_record.h"
#include "world/engineer_record.h"
#include "world/race_result_record.h"
#include "world/records/car_slot.h"
#include "world/records/team_stat_block.h"
#include "world/team_record.h"

// The sum of the members below with no padding: the last member, 30 words at 170,148, ends at
// 170,268.
constexpr int kSaveTablesBytes = 170'268;

struct SaveTables {
    // The asserted offsets fix the record sizes: engineers starting at 34,080 after 60 drivers
    // give 568 bytes per DriverRecord.
    DriverRecord drivers[60];
    EngineerRecord engineers[77];
    TeamRecord teams[20];           // +0x74 the team's class (g_team_class)
    // Teams span 45,476..69,716, so a TeamRecord is 1,212 bytes; the 30 car slots then take 55,680
    // bytes, 1,856 each.
    CarSlot car_slots[30];
    RaceResultRecord race_results[18];
    EngineRecord engines[11];
    int32_t mission[9];
    GameDate session_dates[6];
    // Three float tables and one int32 table of 20 teams each fill the 320 bytes from 164,996 to
    // 165,316.
    float team_aero_1[20];
    float team_aero_2[20];
    float team_aero_3[20];
    int32_t team_aero_samples[20];
    // Classes 0..8; the three limit tables take 108 bytes, so team_stats starts at 165,424.
    int32_t max_length[9];          // millimetres by design class
    int32_t max_width[9];
    int32_t max_height[9];
    TeamStatBlock team_stats;
    int32_t rule_changed[30];       // the last rule change's marks
};
static_assert(sizeof(SaveTables) == kSaveTablesBytes);
static_assert(std::is_trivially_copyable_v<SaveTables> && std::is_standard_layout_v<SaveTables>);
static_assert(offsetof(SaveTables, engineers) == 34'080);
static_assert(offsetof(SaveTables, teams) == 45'476);
static_assert(offsetof(SaveTables, car_slots) == 69'716);
static_assert(offsetof(SaveTables, race_results) == 125'396);
static_assert(offsetof(SaveTables, engines) == 128'276);
static_assert(offsetof(SaveTables, mission) == 164'840);
static_assert(offsetof(SaveTables, session_dates) == 164'876);
static_assert(offsetof(SaveTables, team_aero_1) == 164'996);
static_assert(offsetof(SaveTables, max_length) == 165'316);
static_assert(offsetof(SaveTables, team_stats) == 165'424);
static_assert(offsetof(SaveTables, rule_changed) == 170'148);
