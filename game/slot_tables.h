// The program's slot tables and the short list of the slots it leaves empty.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/slot_tables.h"

// Every slot table of the program, as install_game_hooks fills it.
std::vector<SlotTable> describe_game_slot_tables();

// The slots the program leaves empty on purpose: the work behind them is
// not built yet, and each traces "<table>.<slot> not installed" once when
// called. The list shrinks as that work arrives.
std::span<const std::string_view> stand_in_slots();
