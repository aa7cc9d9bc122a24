// New game and season start: the defaults of a new game, the shared and
// per-player set-up of the teams, the yearly season start and a human
// player's opening position (engine supplier, engine, first designs,
// stock, cars).
#pragma once
#include <cstdint>

struct TeamRecord;

constexpr int32_t kNewGameMoney = 15'000'000;

// Defaults of a new game, run before the start menu.
void init_new_game_globals();
// p = 0: the shared starting state of a new game for g_current_team;
// p = player id 1..4: that player's team joins a running game.
void set_up_team(int32_t p);
// Runs set_up_team (p) with player p's team as the current team.
void set_up_player_team(int32_t p);
// The season start; new_game is 1 for the first season of a new game
// (per player), 0 on 1 January.
void start_new_season(int32_t new_game);
// The opening position of the current team of the current player.
void start_player_team();
// The player's three car set-ups as a new game has them (race entries of
// the team's seats 1 and 2, wings, suspension, brakes, ignition, gears).
void set_car_defaults(int32_t player);
// The engine supplier's contract of the team (record s), running to the
// end of the year.
// The engine test bench's two values the team starts from: its engine's
// optima, each off by up to 4 unless exact; the gap counter 0.
void roll_engine_test_values(TeamRecord& team, bool exact);
void create_first_sponsor_contract(int32_t team, int32_t s, int32_t years, int32_t flag);
void make_merch_product(const char* name, int32_t product, int32_t category, int32_t unit_cost, int32_t unit_price,
                        int32_t pieces, int32_t grade);
// (12 - position) x 30,000 + 100,000; a position outside 1..12 counts as 12.
int32_t entry_fee_for_place(int32_t position);

// The state loop's new game for every player after the start menu: each
// player's season start, money, first race weekend and opening position.
void set_up_new_game();
