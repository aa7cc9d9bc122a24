// The main state words of the state loop, shared by every part of the game.
#pragma once
#include <cstdint>

// 1 development site, 2 race weekend, 3 headquarters, 4 first start,
// 5 end-of-game dialogue, 6 new game or load.
extern int32_t g_game_state;
// 1 ends the state loop.
extern int32_t g_quit_requested;
// 0 none, 1 career ended by debt, 2 objective missed or time up, 3 mission achieved.
extern int32_t g_end_reason;
// 1 with the option "NOVIDEO": no films (a byte, as the film player reads it).
extern uint8_t g_no_video;
// 1 when the digital sound driver did not start.
extern int32_t g_sound_unavailable;
// Objective marks per player id 1..4 (entry 0 is never set), set by the race
// evaluation.
constexpr int kPlayerMarkSlots = 5;
extern int32_t g_mission_achieved[kPlayerMarkSlots];
extern int32_t g_mission_failed[kPlayerMarkSlots];
// 1 when objectives are no longer assessed.
extern int32_t g_objectives_off;
// The main state last entered (kept per player by the hot seat).
extern int32_t g_last_main_state;
// The done flag the calendar handler sets to end the running screen.
extern int32_t* g_screen_done_hook;
