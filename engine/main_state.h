// The engine's words of the running program, shared with the game.
#pragma once
#include <cstdint>

// 1 ends the state loop.
extern int32_t& g_quit_requested;
// 1 with the option "NOVIDEO": no films (a byte, as the film player reads it).
extern uint8_t& g_no_video;
// 1 when the digital sound driver did not start.
extern int32_t& g_sound_unavailable;

// The file's words back to their start-up values.
void reset_main_state_record();
