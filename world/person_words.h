// The words that name a person's nationality and character on every screen
// that shows people (markets, cards, editors). Index 0 is a single blank,
// shown for a record whose word is 0.
#pragma once
#include <cstdint>

constexpr int kNationalityCount = 23;
constexpr int kCharacterCount = 5;

extern const char* const g_nationality_names[kNationalityCount + 1];
extern const char* const g_character_names[kCharacterCount + 1];

// The name of nationality n (the blank outside 1 .. 23).
const char* nationality_name(int32_t n);
// The name of character c (the blank outside 1 .. 5).
const char* character_name(int32_t c);
