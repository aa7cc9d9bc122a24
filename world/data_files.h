// Reading the world's data files in DATA97_E\: flat arrays of fixed-size
// records without header, count or checksum.
#pragma once
#include <cstddef>
#include <cstdint>

// File names are the bare names ("TEAMS.DAT"); make_data_path puts them
// into the data folder.

// Ends the program with a line naming the data file: the game cannot run
// without its world.
[[noreturn]] void fail_missing_data_file(const char* name);

// Ends the program with a line naming the data file and what is wrong with
// it: data the game cannot run on.
[[noreturn]] void fail_bad_data_file(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A line on the console about bad content of a data file; the load goes on.
// The first file so named is kept for the player (g_data_file_notice).
void warn_data_file(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same about one record of the file: the notice names the record too.
void warn_data_record(const char* name, int record, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The first data file (and record) a load found bad content in ("" none).
// The screen on show tells the player once (show_data_file_notice, which
// clears it): a player in a window never sees the console.
extern char g_data_file_notice[32];
extern int32_t g_data_file_notice_told;
void show_data_file_notice();
// Marks a file the start has checked whole: the console has had its lines
// then, and the loads of the game repair the same values quietly.
void mark_data_file_checked(const char* name);
// The console's count of lines per file and the checked files back to none.
void reset_data_file_words();

// Reads the whole records of DATA97_E\<name> into records[0 .. capacity - 1]
// after clearing all of them: a short final record is dropped, records
// beyond the capacity are ignored (both with a line saying so). A missing
// file ends the program. Returns the number of records read.
int read_data_records(const char* name, void* records, size_t record_size, int capacity);

// A reference read from a data file: a value outside lo..hi becomes the
// fallback, with a line naming the file, record and field.
void check_data_index(int32_t& value, int32_t lo, int32_t hi, int32_t fallback, const char* name,
                      int record, const char* field);

// The record against the ranges a save holds the same fields to
// (world/save_ranges.h): every value outside them takes its safe value, with
// one line for the record naming the first field, its value and what it
// became. So anything the start takes, a save keeps.
// A value outside takes the fallback record's (the delivered copy's) where
// that one lies in the range.
struct RecordRules;
void repair_data_record(const RecordRules& rules, void* record, const char* name, int record_number,
                        const void* fallback = nullptr);

// Makes sure a text field read from a file ends inside the field.
template <size_t N> void terminate_text(char (&text)[N]) { text[N - 1] = '\0'; }
