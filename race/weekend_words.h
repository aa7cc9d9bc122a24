// Words of the race weekend's flow between its sessions: who plays the
// next session, what the hub opens by itself, and the session end's marks.
#pragma once
#include <cstdint>

extern int32_t g_human_player_count;     // human players taking part in the weekend
extern int32_t g_hub_auto_request;       // screen code the hub opens by itself; 0 none
extern int32_t g_switch_player_pending;  // the next hub entry hands the turn on
extern int32_t g_new_turn;               // the next hub entry shows the turn screen
extern int32_t g_session_prompt;         // the overview asks for the next session
extern int32_t g_test_session_flag;      // the running session is a test run's
extern int32_t g_drop_due_events;        // calendar events falling due are dropped
extern int32_t g_race_started;
extern int32_t g_session_started;        // a session of the day has been started
extern int32_t g_turn_end_fade;          // the turn ended inside a session: fade at the hub
