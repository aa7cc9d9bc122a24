// The slots the program leaves empty, "<table>.<slot>" each: none. A slot
// that a folder stops filling must be named here (the slot check fails
// until it is).
#include "game/slot_tables.h"

std::span<const std::string_view> empty_slots() { return {}; }
