/*
 * Fills the world view with fixed answers for when no game is linked: zeros, one player left,
 * January and a date keeper that does nothing. reset_world_view puts these answers back.
 */
#include "engine/world_view.h"

namespace {

int32_t none() { return 0; }
int32_t one_player_left() { return 1; }
int32_t no_player_team(int32_t) { return 0; }
TeamPalettes no_team_palettes(int32_t) { return {0, 0}; }
int32_t january() { return 1; }
void keep_no_date(const GameDate&) {}

constexpr WorldView kNoGame = {none, no_player_team, one_player_left, no_team_palettes, none, none, none, january, none, keep_no_date};

} // namespace

WorldView g_world_view = kNoGame;

void reset_world_view() { g_world_view = kNoGame; }
