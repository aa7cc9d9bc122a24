// The save slot table save\save.ini: per slot 1..10 its state (39 empty,
// else 2 x team - 1, the slot picture of that team) and its name.
//
// Standing in until save games are built: the table is only read, never
// created or written; the save game extends this file.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kSaveSlots = 10;
constexpr int32_t kSaveSlotEmpty = 39;
constexpr int kSaveSlotNameBytes = 80;

struct SaveSlotTable {
    int32_t state[kSaveSlots + 1];                      // entry 0 unused
    char name[kSaveSlots + 1][kSaveSlotNameBytes];      // NUL-terminated
};
static_assert(sizeof(SaveSlotTable) == 924);
static_assert(offsetof(SaveSlotTable, name) == 44);

extern SaveSlotTable g_save_slots;

// Reads save\save.ini into g_save_slots. A missing or short file leaves
// every slot empty; a slot whose state names no team's picture is empty;
// every name ends within its 80 bytes. Returns 1 when the file was read.
int32_t load_save_slot_table();
