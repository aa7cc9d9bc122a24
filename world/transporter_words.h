// The rules of the transporter's loading words (world/player_tables.h) that
// the loading screens, the departure, the weekend and the save check share:
// the loading volume of each thing, the tyre sets per car and the bounds a
// stored block must keep.
#pragma once
#include <cstdint>

struct PlayerState;

constexpr int32_t kCapacityPerStore = 2'000;   // loading volume per finished store building
constexpr int32_t kTyreSetVolume = 30;
constexpr int32_t kCarVolume = 300;
constexpr int32_t kMaxSlickSetsPerCar = 9;
constexpr int32_t kMaxStoreBuildings = 24;
// Loading volume of one part of kind 1..16 (kind 8 is one tyre set).
extern const int32_t g_part_volume[17];

// The tyre buttons: 0..3 car 1's slicks A..D, 4 car 1's rain sets, 5..8 and
// 9 the same for car 2.
constexpr int32_t kCar1RainButton = 4;
constexpr int32_t kCar2RainButton = 9;
// The car 1 or 2 a button loads for, and the store entry (1..4 slick
// compound, 5 rain) it draws on.
int32_t tyre_button_car(int32_t button);
int32_t tyre_button_compound(int32_t button);
bool is_rain_button(int32_t button);

// Slick sets loaded for car 1 or 2, and every set loaded.
int32_t count_slick_sets(int32_t car);
int32_t count_loaded_tyre_sets();
// 1 when each car carries 9 slick sets and at least one rain set.
int32_t tyres_are_fitted();

// A stored block's transporter words are possible ones: at most 9 slick
// sets per car, no negative count, rain sets and the capacity within what
// 24 stores hold, flags 0 or 1.
bool transporter_words_valid(const PlayerState& block);
