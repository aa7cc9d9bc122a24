// The team of the player whose turn it is, where one is wanted: between
// games and before the first turn there is none.
#pragma once
#include <cstdint>

struct TeamRecord;

bool has_current_team();
int32_t current_team_or_none();      // the current team's index, 0 without one
TeamRecord* current_team_record();   // nullptr without a current team
int32_t current_team_money();        // 0 without a current team
