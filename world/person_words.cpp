/*
 * Defines the nationality and character word tables and their lookups. An index outside 1 to the
 * table's count falls back to entry 0, so the lookups never read past either array.
 */
#include "world/person_words.h"

const char* const g_nationality_names[kNationalityCount + 1] = {
    " ",           "Germany",  "Austria",     "France",   "England",   "Japan",    "Finnland", "Brazil",
    "Italy",       "Netherlands", "Belgium",  "Switzerland", "Portugal", "Canada", "Scotland", "Ireland",
    "Australia",   "Argentina", "San Marino", "Monaco",   "Spain",     "Hungary",  "Danmark",  "Sweden",
};

const char* const g_character_names[kCharacterCount + 1] = {" ", "purposeful", "wild", "balanced", "friendly", "soft"};

const char* nationality_name(int32_t n) {
    return n >= 1 && n <= kNationalityCount ? g_nationality_names[n] : g_nationality_names[0];
}

const char* character_name(int32_t c) {
    return c >= 1 && c <= kCharacterCount ? g_character_names[c] : g_character_names[0];
}
