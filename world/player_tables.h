// The human players' cars and the per-player words of the store, the
// transporter and the merchandising that a new game sets up; the screens
// that show them belong to car development and the team office.
#pragma once
#include <cstdint>

#include "world/players.h"
#include "world/records/car_setup.h"
#include "world/records/leader_settings.h"
#include "world/records/merch_product.h"

constexpr int kCarsPerPlayer = 3;   // car 1, car 2 and the spare car
constexpr int kTyreCompounds = 5;   // A..D and rain
constexpr int kAdvertisingAreas = 56;

// By player id 1..4 and car 1..3 (index 0 of both unused).
extern CarSetup (&g_car_setups)[kMaxPlayers + 1][kCarsPerPlayer + 1];

// Tyre sets in the store per compound 1..5, and whether the cars' tyres are fitted.
extern int32_t (&g_tyre_stock)[kTyreCompounds + 1];
extern int32_t& g_tyres_fitted;
// Per player id: car 1 loaded, car 2 loaded, spare car taken along.
extern int32_t (&g_car1_loaded)[kMaxPlayers + 1];
extern int32_t (&g_car2_loaded)[kMaxPlayers + 1];
extern int32_t (&g_spare_car_taken)[kMaxPlayers + 1];
// The transporter of the current player: the tyre sets loaded per button
// (0..3 car 1's slicks A..D, 4 its rain sets, 5..8 car 2's slicks, 9 its
// rain sets), the loading volume its finished stores give and whether the
// loaded volume reached it. Kept in the player's block.
constexpr int kTyreButtons = 10;
constexpr int32_t kNewGameTransporterCapacity = 2'800;
extern int16_t (&g_tyres_loaded)[kTyreButtons];
extern int32_t& g_transporter_capacity;
extern int32_t& g_transporter_full;
// The transporter's stock, the weekend schedule and the pit words.
extern int32_t (&g_transporter_stock)[5];
extern int32_t (&g_weekend_schedule)[10];
extern int32_t (&g_pit_words)[6];

// The car's advertising areas 1..56: {sponsor index, state 0 free, 1 under contract}.
extern int32_t (&g_advertising_areas)[kAdvertisingAreas + 1][2];

// The merchandising products of the current player's team.
constexpr int kMerchProducts = 21;
extern MerchProduct (&g_merch_products)[kMerchProducts];

// The staff market: people available per section 1..5 and grade 1..5, and
// the base each count is re-rolled around.
extern int32_t (&g_staff_market)[5][5];
extern int32_t (&g_staff_market_base)[5][5];

// The active player's section-leader settings (car development's leaders
// read and set them; init_leader_settings gives a new team its values).
extern LeaderSettings& g_leader_settings;

// The id (1..4) of the player whose turn it is, 0 when none.
int32_t current_player_id();

// The file's words back to their start-up values.
void reset_player_tables();
