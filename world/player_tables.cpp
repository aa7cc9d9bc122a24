/*
 * Holds the players' car setups, car-loading flags, transporter stock and staff market in one
 * record, and exposes each member through a global reference. Because of this, reset_player_tables
 * can clear everything with a single assignment. current_player_id turns the current turn position
 * into a player id.
 */
#include "world/player_tables.h"

namespace {

struct PlayerTables {
    CarSetup car_setups[kMaxPlayers + 1][kCarsPerPlayer + 1] = {};
    int32_t car1_loaded[kMaxPlayers + 1] = {};
    int32_t car2_loaded[kMaxPlayers + 1] = {};
    int32_t spare_car_taken[kMaxPlayers + 1] = {};
    int32_t transporter_stock[5] = {};
    int32_t staff_market[5][5] = {};
    int32_t staff_market_base[5][5] = {};
};
PlayerTables g_player_tables;

} // namespace

CarSetup (&g_car_setups)[kMaxPlayers + 1][kCarsPerPlayer + 1] = g_player_tables.car_setups;
int32_t (&g_car1_loaded)[kMaxPlayers + 1] = g_player_tables.car1_loaded;
int32_t (&g_car2_loaded)[kMaxPlayers + 1] = g_player_tables.car2_loaded;
int32_t (&g_spare_car_taken)[kMaxPlayers + 1] = g_player_tables.spare_car_taken;
int32_t (&g_transporter_stock)[5] = g_player_tables.transporter_stock;
int32_t (&g_staff_market)[5][5] = g_player_tables.staff_market;
int32_t (&g_staff_market_base)[5][5] = g_player_tables.staff_market_base;

// Returns 0 when the position is outside 1..4 or the order holds no valid id there, as it does at
// an empty position.
int32_t current_player_id() {
    if (g_turn_position < 1 || g_turn_position > kMaxPlayers) return 0;
    const int32_t id = g_turn_order[g_turn_position];
    return id >= 1 && id <= kMaxPlayers ? id : 0;
}

// Assigning a fresh record zeroes every member, and the global references stay bound to the same
// storage.
void reset_player_tables() { g_player_tables = PlayerTables{}; }
