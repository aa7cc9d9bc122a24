// An own team's fitting-out: the offers it chooses from, the driver
// exchange between teams, and the start line-up that carries the choices
// over the reload of the world tables before the game begins.
#pragma once
#include <cstdint>

#include "world/world_tables.h"

// 1 when a human player of the game being set up runs the team (1..19).
extern int32_t (&g_team_taken)[kTeamCount + 1];

constexpr int kDriverOffers = 38;
constexpr int kEngineOffers = 8;
constexpr int kColourSchemes = 16;
// Offer position 1.. -> DriverRecord / EngineRecord index.
extern const int32_t g_driver_offer[kDriverOffers + 1];
extern const int32_t g_engine_offer[kEngineOffers + 1];
// Engine 1..10 -> its position in the engine offer (also its maker logo).
extern const int32_t g_engine_offer_position[kEngineCount + 1];
// The two palette entries of colour scheme 1..16.
uint32_t colour_scheme_palette(int32_t scheme, int32_t which);
// Scheme 1..16 whose first palette entry is at offset, 0 for none.
int32_t find_colour_scheme_index(int32_t palette_offset);
// Offer position 1..38 of the driver, 0 when he is not offered.
int32_t find_driver_choice_index(int32_t driver);

// Which race seat the driver list fills: 0 seat 1, 1 seat 2.
extern int32_t& g_own_driver_slot;
// Puts driver d into team a's seat g_own_driver_slot + 1; the first team
// whose seat (race or test) held d gets a's former driver of that seat
// there, or an empty seat (the two seats swap when d sat in a's other seat).
void exchange_team_driver(int32_t a, int32_t d);

// Race drivers 1 and 2, engine and the two palette offsets of a team.
struct StartLineupEntry {
    int32_t driver_1;
    int32_t driver_2;
    int32_t engine;
    int32_t palette_1;
    int32_t palette_2;
};
static_assert(sizeof(StartLineupEntry) == 20);
extern StartLineupEntry (&g_start_lineup)[kTeamCount + 1];

// Takes the snapshot of teams 1..19 (when an own team is confirmed).
void store_start_lineup();
// Deals the snapshot out after the world tables were loaded again: every
// driver freed, all 19 teams seated, the championship teams' race entries
// linked to their seated drivers.
void assign_start_lineup();

// The file's words back to their start-up values.
void reset_lineup_words();
