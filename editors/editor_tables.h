// The three tables the data editors change (drivers, engineers, teams), and
// their data files in DATA97_E\: the working files FAHRER.DAT, INGS.DAT and
// TEAMS.DAT, and the reference copies .ORG, which are only read.
//
// The editors put record k of a file into table entry k, entry 0 included
// (the game's loaders use entry k + 1); the whole tables are handed back as
// they were when the editors end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "world/team_record.h"

enum EditorTable : int32_t { kEditorDrivers = 0, kEditorEngineers = 1, kEditorTeams = 2 };
constexpr int kEditorTableCount = 3;

struct EditorTableInfo {
    const char* working;     // "FAHRER.DAT"
    const char* reference;   // "FAHRER.ORG"
    const char* what;        // "drivers", for messages
    size_t record_size;
    int32_t entries;         // cleared before a load and the most records read
    int32_t saved;           // records a save writes (entries 0 .. saved - 1)
};
const EditorTableInfo& editor_table_info(EditorTable t);
// The table's first entry (entry 0) in the world tables.
uint8_t* editor_table_records(EditorTable t);

// 1 when the tables in memory differ from the working files.
extern uint8_t& g_editor_data_changed;
// Per table: 1 when its last load read its file, 0 when the file could not
// be read and the table holds cleared entries, which are never saved.
extern int32_t (&g_editor_table_loaded)[kEditorTableCount];
// Per table: 1 when the working file, as last read, was not a whole number
// of records (cut short or not the table's file at all); a save asks before
// replacing it. Cleared by a save.
extern int32_t (&g_editor_file_damaged)[kEditorTableCount];
// Per table: the first record of its file, as last read, holding a value
// outside what the game and its editors produce (record 1 the file's
// first; 0 none) and the group of that value. Such a file is not taken:
// the table is then not loaded, so nothing is saved over it.
struct EditorValueFault {
    int32_t record;
    const char* group;
};
extern EditorValueFault g_editor_value_fault[kEditorTableCount];
// Per table: the whole records of the reference copy its last load refused
// because the copy holds fewer than a save writes (empty, or cut short:
// taken, it would save zeros over the records it lacks); -1 when that
// load refused no copy for it.
extern int32_t (&g_editor_copy_records)[kEditorTableCount];

// Clears every entry of the table, then copies the whole records the bytes
// hold into entries 0, 1, ...: at most the table's entries, a trailing
// part of a record dropped. Returns the records taken. Nothing else is
// touched: this is the reader the loads and the fuzz targets share.
int32_t read_editor_table_bytes(EditorTable t, const uint8_t* data, size_t size);

// The first of the table's first `records` entries that holds a value out
// of range, and its group; {0, nullptr} when none does.
EditorValueFault find_editor_value_fault(EditorTable t, int32_t records);

// Loads a table from its working file (reference 0) or its reference copy
// (reference 1). Returns 1 when the file was read; 0 when it is missing,
// unreadable, a reference copy cut short (g_editor_copy_records) or holds
// a value out of range (g_editor_value_fault): the table is then cleared
// and marked as not loaded.
int32_t load_editor_table(EditorTable t, int32_t reference);
int32_t load_editor_drivers(int32_t reference);
int32_t load_editor_engineers(int32_t reference);
int32_t load_editor_teams(int32_t reference);

// What a reload of the three tables came to.
struct EditorReloadResult {
    int32_t taken;                               // 1: all three files were read
    int32_t refused[kEditorTableCount];          // 1: the table's file was not taken
    EditorValueFault faults[kEditorTableCount];  // why, when a value was out of range
    int32_t copy_records[kEditorTableCount];     // why, when a reference copy was cut: its whole records, else -1
};
// Loads teams, engineers and drivers from the working files (reference 0)
// or the reference copies (reference 1), as one: when a file is not taken,
// the three tables and their marks go back to what they were, so a refused
// reload loses nothing and leaves nothing half reloaded for a save.
EditorReloadResult reload_editor_tables(int32_t reference);

// The bytes a save writes for the table: its saved records, the teams'
// staff sections rolled again first.
std::vector<uint8_t> make_editor_table_bytes(EditorTable t);

// Every save: each grade keeps its head count and gets a fresh yearly wage
// in its range times the section's factor, premium 0; the three section
// values after the grades are drawn again. section is 1 .. 5.
void roll_staff_section(StaffSection& s, int32_t section);

// The outcome of saving all three tables.
struct EditorSaveResult {
    int32_t ok;          // 1: all three files written
    int32_t refused;     // 1: a table was not loaded, nothing was written
    EditorTable table;   // the table refused or the file that failed
};
// The three files are one save: drivers, engineers and teams are written
// to staged files beside the working ones (flushed), then a commit mark is
// written, then the staged files are renamed into place and the mark is
// removed. A table that was not loaded refuses the save, and a file that
// cannot be staged leaves all three as they were.
EditorSaveResult save_editor_tables();
// Finishes or undoes a save that was cut off (the program killed): with the
// commit mark present the staged files still there are put in place, else
// they are removed. Run before the files are read. Returns 1 when a cut
// save was finished.
int32_t finish_editor_save();

// How a file is written; tests put a failing writer here to break a save
// between two files.
using EditorFileWriter = bool (*)(std::string_view dos, const void* data, size_t size);
extern EditorFileWriter& g_editor_file_writer;
// Called with the step number before each step of a save (staging each
// file, the mark, each rename, removing the mark); tests stop a save there
// as a kill would.
extern void (*g_editor_save_step_hook)(int32_t step);

// The file's words back to their start-up values.
void reset_editor_tables_record();
