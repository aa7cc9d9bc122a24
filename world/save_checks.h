// The value checks of a save game, and of the season history's records,
// before any of it reaches the world: every word lies in the range the game
// itself can produce (world/save_ranges.h), every float is finite, every
// date a real one, and the fields agree with each other. Each check returns
// nullptr when the part is sound, else a short name of what is wrong (shown
// to the player in brackets).
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/engine_record.h"
#include "world/records/player_state.h"
#include "world/records/season_history.h"
#include "world/records/team_stat_block.h"
#include "world/records/save_header.h"
#include "world/team_record.h"

// The header, given the number of player ids that have a team.
const char* check_save_header(const SaveHeader& h, int32_t ids_with_team);
// One player's block.
const char* check_player_block(const PlayerState& b);
// The world tables as they follow the blocks (n bytes from at, SaveTables).
const char* check_save_tables(const uint8_t* at, size_t n);
// A player's 400 design records (kind, flags, versions, terminated name,
// model, dimensions, ratings, quality, days, price, date, points; the used
// records contiguous from 1), the ten development slots (a held design is
// in development, in one slot) and the nine class counters.
const char* check_player_designs(const DesignRecord (&designs)[400], const int32_t (&slots)[10],
                                 const int32_t (&counters)[9]);
// A player's section-leader settings: flags, budgets, levels, quantities,
// selector regions and knobs, the fuel-tank knob and value, the class order
// and its cursor.
const char* check_leader_settings(const LeaderSettings& settings);
// A player's merchandising orders as loaded: orders of no product, orders
// still being prepared and orders of impossible amounts are dropped (with a
// trace line), the rest packed from slot 1 in their order. Returns the
// number dropped.
int32_t drop_bad_merch_orders(MerchOrder (&orders)[100]);
// One season of the history files: its counts, places, points and texts.
const char* check_season_history(const SeasonHistory& record);
// A season or a team statistics block as the files' readers take it: its
// texts cut to their fields, then checked; false when it is damaged.
bool take_stored_season(SeasonHistory& record);
bool take_stored_team_stats(TeamStatBlock& block);

// Relations the save's tables and the data files hold alike: a team's two
// palette entries are one colour scheme's pair; an engine's acceleration
// curve rises from standstill point by point.
bool team_palettes_sound(const TeamRecord& t);
bool is_rising_curve(const AccelCurve& c);
