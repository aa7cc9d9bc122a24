// Checks of a player's design table and leader settings as a save brings
// them, before anything computes with them: each returns nullptr when the
// words are sound, else what is wrong in a word or two.
#pragma once
#include <cstdint>

#include "world/records/design_record.h"
#include "world/records/leader_settings.h"

// The 400 design records (kind, flags, versions, terminated name, model,
// dimensions, ratings, quality, days, price, date, points; used records
// contiguous from 1), the ten development slots (a held design is in
// development) and the nine class counters.
const char* check_player_designs(const DesignRecord (&designs)[400], const int32_t (&slots)[10],
                                 const int32_t (&counters)[9]);
// Flags, budgets, levels, quantities, selector regions and knobs, the fuel
// knob and value, the class order and its cursor.
const char* check_leader_settings(const LeaderSettings& settings);
