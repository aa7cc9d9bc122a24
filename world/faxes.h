// The current player's mailbox: the letters in posting order and the
// primitives every folder may use on them (the office posts and builds the
// letters, the hub counts them for its tray, the new year purges the read ones).
#pragma once
#include <cstdint>

#include "world/records/fax_record.h"

constexpr int kFaxSlots = 41;   // slot 40 always empty
constexpr int kMaxFaxes = 40;

extern FaxRecord (&g_faxes)[kFaxSlots];

// The letters held: the position of the first empty slot.
int32_t count_faxes();
// The newest letter's position, -1 for an empty mailbox.
int32_t last_fax_index();
// An empty letter dated now: sender class 2, values "not set", texts empty.
void clear_fax_record(FaxRecord& fax);
// Removes the letter at position index (0..39); the later ones move down.
void remove_fax(int32_t index);
// Every slot cleared (a new player's mailbox), the arrival words 0.
void clear_faxes();
