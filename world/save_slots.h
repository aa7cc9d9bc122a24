// The save slot table save\save.ini: per slot 1..10 its state (39 empty,
// else 2 x team - 1, the slot picture of that team) and its name.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kSaveSlots = 10;
constexpr int32_t kSaveSlotEmpty = 39;
constexpr int kSaveSlotNameBytes = 80;
// Where the slot table lives, in the game folder.
constexpr const char* kSaveSlotTableFile = "save\\save.ini";

struct SaveSlotTable {
    int32_t state[kSaveSlots + 1];                      // entry 0 unused
    char name[kSaveSlots + 1][kSaveSlotNameBytes];      // NUL-terminated
};
static_assert(sizeof(SaveSlotTable) == 924);
static_assert(offsetof(SaveSlotTable, name) == 44);

extern SaveSlotTable& g_save_slots;
// The slot last saved or loaded (0 none).
extern int32_t& g_last_slot;

// Reads save\save.ini into g_save_slots (after finishing or dropping what
// a killed save left). A missing file is made again from the save files
// beside it, as a short or long one is, each slot with its team and the
// date its game reached (with no save file there it is created with every
// slot empty); a slot whose state names no team's picture takes its file's;
// every name ends within its 80 bytes. Returns 1 when the file was read.
int32_t load_save_slot_table();
// Set when the table was made again; the screen that shows the slots says
// so once it is on show (show_slot_table_notice, which clears it).
extern int32_t& g_slot_table_rebuilt;
void show_slot_table_notice();
// Writes g_save_slots to save\save.ini (through a temporary file); 1 when written.
int32_t write_save_slot_table();
// The slot state of a team's logo (2 x team - 1), empty for no team.
int32_t slot_state_of_team(int32_t team);
// Loads the logos of teams 1..19 (and a 20th set when asked) from USER_E.RSC
// into the element's frames: team t's logo is frame 2t - 1, its highlighted
// picture frame 2t.
struct ScreenElement;
void load_team_logos(ScreenElement& element, int32_t with_20th);

// The file's words back to their start-up values.
void reset_save_slot_words();
