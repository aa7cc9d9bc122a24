// The regulations in force: the largest length, width and height of a
// design class's parts and the cars' minimum weight; set at a new game and
// changed by the yearly rule change.
#pragma once
#include <cstdint>

#include "world/part_tables.h"

constexpr int32_t kNewGameMinWeight = 505'000;

extern int32_t (&g_max_length)[kDesignClasses];   // millimetres, by design class 0..8
extern int32_t (&g_max_width)[kDesignClasses];
extern int32_t (&g_max_height)[kDesignClasses];
extern int32_t& g_min_weight;                    // grams

// The marks of the last rule change: entries 3c, 3c + 1, 3c + 2 the signed
// change in millimetres of class c's length, width and height (0 none),
// entry 27 that of the minimum weight in grams, 28 and 29 unused, 30 the
// number of classes changed (not saved). Entries 0..29 end a save game.
constexpr int kRuleChangeWords = 31;
constexpr int kRuleChangeWeight = 27;
extern int32_t (&g_rule_changed)[kRuleChangeWords];

// May change the three limits of one design class with the chances in
// percent; 1 when any changed.
int32_t change_class_limits(int32_t p_length, int32_t p_width, int32_t p_height, int32_t design_class);
// The change for a part kind's design class; 9999 the minimum weight.
void change_rule_for_kind(int32_t kind);

// The regulations a new game starts with.
void reset_regulations();

// The yearly rule change after the last race of a season.
void apply_regulation_changes();

// The file's words back to their start-up values.
void reset_regulation_words();
