// The player's stored car set-ups, kept in the player's block (and so in
// save games): a track preset holds cars 1..3 for one track of the season
// (entry t for track t, entry 0 unused), a named set-up one car under a
// typed name. All words little-endian int32.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"

constexpr int kTrackPresetCount = 18;   // entries 0..17
constexpr int kNamedSetupCount = 20;    // slots 1..20 as entries 0..19
constexpr int kNamedSetupNameBytes = 80;

struct CarSetupPreset {
    int32_t in_use;
    GameDate date;                // when it was stored
    int32_t rear_wing[3];         // cars 1, 2, 3
    int32_t front_wing[3];
    int32_t suspension[3];
    int32_t brake_balance[3];
    int32_t ignition[3];
    int32_t tyre_compound[3];
    int32_t fuel[3];              // 1/10,000 litre
    int32_t gears[3][5];
};
static_assert(sizeof(CarSetupPreset) == 168);
static_assert(offsetof(CarSetupPreset, date) == 4);
static_assert(offsetof(CarSetupPreset, rear_wing) == 24);
static_assert(offsetof(CarSetupPreset, front_wing) == 36);
static_assert(offsetof(CarSetupPreset, suspension) == 48);
static_assert(offsetof(CarSetupPreset, brake_balance) == 60);
static_assert(offsetof(CarSetupPreset, ignition) == 72);
static_assert(offsetof(CarSetupPreset, tyre_compound) == 84);
static_assert(offsetof(CarSetupPreset, fuel) == 96);
static_assert(offsetof(CarSetupPreset, gears) == 108);

struct NamedSetup {
    int32_t in_use;
    char name[kNamedSetupNameBytes];   // zero-terminated
    int32_t rear_wing;
    int32_t front_wing;
    int32_t suspension;
    int32_t brake_balance;
    int32_t ignition;
    int32_t tyre_compound;
    int32_t fuel;
    int32_t gears[5];
};
static_assert(sizeof(NamedSetup) == 132);
static_assert(offsetof(NamedSetup, rear_wing) == 84);
static_assert(offsetof(NamedSetup, tyre_compound) == 104);
static_assert(offsetof(NamedSetup, fuel) == 108);
static_assert(offsetof(NamedSetup, gears) == 112);
static_assert(std::is_trivially_copyable_v<CarSetupPreset> && std::is_trivially_copyable_v<NamedSetup>);
