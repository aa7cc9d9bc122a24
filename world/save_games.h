// Save games: ten slots in save\, each a SAVE.nnn with the numbered copies of
// the working files, and the slot table save\save.ini.
//
// A save stages every file of the slot, the slot table included, and commits
// them at one point, so that a save killed at any moment leaves the slot's
// whole old set or its whole new one. A load checks the file's size and every
// index and value it will compute with before anything of the running game
// changes; a file that fails is refused whole with a message box.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kSaveWorldBytes = 170'268;   // the world tables after the player blocks
constexpr size_t kSaveFixedBytes = 216'744;   // header and world tables

// Saves the running game into slot 1..10 under the name (at most 50
// characters); 1 when every file was written, 0 when nothing changed.
int32_t save_game(int32_t slot, const char* name);
// Loads slot 1..10 into the world (from_start_menu 1 when the start menu asked
// for it: no change of location then); 1 when loaded, 0 when the slot is empty
// or its files were refused (the running game is unchanged).
int32_t load_game(int32_t slot, int32_t from_start_menu);

// Reads and checks the save of a filled slot without loading it: 1 when it
// would load; else its refusal is shown (a message box) and 0 returned.
int32_t check_saved_game(int32_t slot);

// The bytes of SAVE.nnn for the running game (the active player packed first).
std::vector<uint8_t> build_save_image();
// Checks a SAVE.nnn image whole and, when it is sound, puts it into the
// world: header words, player blocks (unpacked for the active player) and
// world tables. Returns nullptr when taken, else why it was refused (the
// world is then untouched).
const char* take_save_image(const uint8_t* bytes, size_t n);

// A load checks the slot's copies of the season history and the team
// statistics record by record: their readable seasons become the working
// files, a damaged copy is kept aside whole (save\\HISTORY.BAD,
// save\\TEAMSTAT.BAD) and marked here; the screen on show after the load
// tells the player once (show_saved_copies_notice, which clears the marks).
constexpr int32_t kSavedHistoryDamaged = 1;
constexpr int32_t kSavedTeamStatsDamaged = 2;
extern int32_t g_saved_copies_damaged;
void show_saved_copies_notice();

// For tests: called with 1, 2, ... between the writes of a save; a hook that
// ends the program there shows what an interrupted save leaves.
extern void (*g_save_step_hook)(int32_t step);
