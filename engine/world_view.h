// The few words of the game in progress that the engine's loaders read but
// that belong to the world tables (current team, players and their teams,
// team palettes, hot-seat and weekend state). The world installs its
// accessors into g_world_view once its tables exist; until then, and in
// tests that set their own, these describe a game without teams.
#pragma once
#include <cstdint>

#include "world/game_date.h"

// The palette offsets in QX_E.RSC of a team's two colour schemes (the
// TeamRecord words at 220 and 224); 0 = none.
struct TeamPalettes {
    uint32_t first;
    uint32_t second;
};

struct WorldView {
    int32_t (*current_team)();                  // g_current_team, 0 = none
    int32_t (*player_team)(int32_t player);     // g_player_team[1..4], 0 = no such player
    int32_t (*players_left)();                  // g_players_left
    TeamPalettes (*team_palettes)(int32_t team);
    int32_t (*weekend_session)();               // g_weekend_session
    int32_t (*turn_signal)();                   // g_turn_signal
    int32_t (*player_colours_shown)();          // g_player_colours_shown
    int32_t (*current_month)();                 // g_date.month
    int32_t (*season_ended)();                  // g_season_ended
    void (*set_date)(const GameDate& date);     // writes g_date
};

extern WorldView g_world_view;

// Puts back the accessors of a game without teams.
void reset_world_view();
