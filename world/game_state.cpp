/*
 * Keeps the main state, end reason, objective marks and objectives switch in one struct whose
 * member defaults are their start-up values; the exported references alias its fields, so one
 * assignment of a fresh struct resets them all.
 */
#include "world/game_state.h"

namespace {

struct GameStateWords {
    int32_t game_state = kStateFirstStart;
    int32_t end_reason = kEndNone;
    int32_t mission_achieved[kPlayerMarkSlots] = {};
    int32_t mission_failed[kPlayerMarkSlots] = {};
    int32_t objectives_off = 1;
};
GameStateWords g_game_state_words;

} // namespace

int32_t& g_game_state = g_game_state_words.game_state;
int32_t& g_end_reason = g_game_state_words.end_reason;
int32_t (&g_mission_achieved)[kPlayerMarkSlots] = g_game_state_words.mission_achieved;
int32_t (&g_mission_failed)[kPlayerMarkSlots] = g_game_state_words.mission_failed;
int32_t& g_objectives_off = g_game_state_words.objectives_off;

void reset_game_state_words() { g_game_state_words = GameStateWords{}; }
