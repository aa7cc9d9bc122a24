#include "world/player_tables.h"

CarSetup g_car_setups[kMaxPlayers + 1][kCarsPerPlayer + 1];
int32_t g_car1_loaded[kMaxPlayers + 1] = {};
int32_t g_car2_loaded[kMaxPlayers + 1] = {};
int32_t g_spare_car_taken[kMaxPlayers + 1] = {};
int32_t g_transporter_stock[5] = {};
int32_t g_staff_market[5][5] = {};
int32_t g_staff_market_base[5][5] = {};

int32_t current_player_id() {
    if (g_turn_position < 1 || g_turn_position > kMaxPlayers) return 0;
    const int32_t id = g_turn_order[g_turn_position];
    return id >= 1 && id <= kMaxPlayers ? id : 0;
}
