// The program's slot tables and the short list of the slots it leaves empty.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/slot_tables.h"

// Every slot table of the program, as install_game_hooks fills it.
std::vector<SlotTable> describe_game_slot_tables();

// The slots the program leaves empty on purpose, each of which traces
// "<table>.<slot> not installed" once when called: none today.
std::span<const std::string_view> empty_slots();
