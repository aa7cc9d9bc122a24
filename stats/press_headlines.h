// The press: after every race, and once when a player's team is set up, one
// headline about the current team (up to four lines and a press picture),
// chosen by trying seven groups of news in a fixed order. The state lives in
// the player's block (world/press_words.h).
#pragma once
#include <cstdint>

// Groups 0 objectives, 1 drivers' title, 2 constructors' title, 3 race
// result, 4 surprise place, 5 failures, 6 team news (always answers).
constexpr int32_t kPressGroups = 7;

// Scratch of the last group test: the driver, place or reason the headline
// is about, and the reason words of the two race entries.
extern int32_t g_press_subject;
extern int32_t g_press_reason[2];

// Tries the groups from 6 while the new manager's headline has not been
// given, else from 0, until one answers; writes the lines and the picture.
void make_press_headline();
// Headlines made since the program started (the newspaper's sign that a
// new one has arrived).
int32_t press_headline_count();
// Clears the lines (picture none, scratch 0), runs the group's test and
// writes the headline of the id it returns; returns the id (0 none).
int32_t generate_press_headline(int32_t group);

// Writes the lines, the picture and the given flag of a headline id from
// the scratch words (an id without a headline writes nothing).
void write_press_headline(int32_t id);

// Why a race entry of the current team failed: in qualifying, in the race,
// or in a disappointing race (9999 when nothing explains it).
int32_t qualifying_failure_reason(int32_t entry);
int32_t race_retirement_reason(int32_t entry);
int32_t disappointment_reason(int32_t entry);
// The mean quality of the current player's own parts at a location (7..9 on
// car 1..3), to the nearest integer, halves up; 0 when there is none.
int32_t average_part_quality(int32_t location);

// Back to a fresh program's scratch (tests).
void reset_press_headlines();

// The file's own words back to their start-up values.
void reset_press_headlines_words();
