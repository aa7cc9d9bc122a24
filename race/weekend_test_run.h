// A booked test run: the player's two cars take car slots 0 and 1 (slots
// 2..4 copies of the first, parked all session) and everything is put back
// when the weekend ends, however it ends.
#pragma once
#include <cstdint>

#include "world/records/car_slot.h"

constexpr int32_t kTestRunSlots = 5;
extern CarSlot g_weekend_saved_slots[kTestRunSlots];
extern int32_t g_test_run_entries[2];   // the team's race entries before the swap

// Entry, before the weekend prepares any car: slots 0..4 as the world has them.
void keep_test_run_slots();
// Entry: the cars swapped in, the turn bar at x 0.
void swap_in_test_run_slots();
// Exit: slots 0..4 byte for byte as they were, the entries of the team, its
// drivers and its cars back; then the team is home as after a race: its
// entries take the tyre sets the test cars drove on, those left unused and
// the transporter's load go back into the store, the carried parts' wear
// into the part table, and the chief mechanic assembles.
void undo_test_run_slots();

// The file's own words back to their start-up values.
void reset_weekend_test_run_words();
