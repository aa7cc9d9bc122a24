// The words of the own-team screen and the replace dialog that other
// set-up code reads.
#pragma once
#include <cstdint>

extern int32_t g_own_team;               // the team being fitted out (1..19)
extern int32_t g_own_team_list;          // 1 teams, 2 drivers, 3 engines, 4 colour schemes
extern int32_t g_own_team_list_length;
extern int32_t g_own_team_list_top;      // list position in the first row
extern int32_t g_own_engine_pos;         // chosen offer positions, 0 none
extern int32_t g_own_driver_pos;
extern int32_t g_own_colour_pos;
// 1 in a new game; 0 while a player joins a running game: the driver list
// stays closed and the engine is written only on confirm.
extern int32_t g_own_team_full_edit;

// Puts back the team, driver and class records as the own-team screen
// found them (its back button, a cancelled replacement).
void restore_own_team_records();
// 1 from the confirm of an own team until the replace dialog that follows
// it has run (a cancel there undoes the own team).
extern int32_t g_own_team_pending;
