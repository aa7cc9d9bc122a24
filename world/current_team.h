// The team of the player whose turn it is, where one is wanted: between
// games and before the first turn there is none.
#pragma once
#include <cstdint>

struct CarSlot;
struct TeamRecord;

bool has_current_team();
int32_t current_team_or_none();      // the current team's index, 0 without one
TeamRecord* current_team_record();   // nullptr without a current team
int32_t current_team_money();        // 0 without a current team
// The car slot of the current team's race seat 0 or 1: its index (-1 where
// there is none) and the slot (nullptr where there is none).
int32_t current_team_entry(int32_t seat);
CarSlot* current_team_car(int32_t seat);
