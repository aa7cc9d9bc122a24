/*
 * Holds the season's words in one struct that the exported references alias.
 */
#include "world/season.h"

namespace {

struct SeasonWords {
    int32_t season_ended = 0;
    int32_t constructors_champion = 6;
    int32_t total_laps = 0;
    int32_t season_reset_year = 0;
    int32_t training_day_allowance = 25;
};
SeasonWords g_season_words;

} // namespace

// Bound to members of g_season_words, so the single assignment in reset_season_words restores
// every exported word at once.
int32_t& g_season_ended = g_season_words.season_ended;
int32_t& g_constructors_champion = g_season_words.constructors_champion;
int32_t& g_total_laps = g_season_words.total_laps;
int32_t& g_season_reset_year = g_season_words.season_reset_year;
int32_t& g_training_day_allowance = g_season_words.training_day_allowance;

void reset_season_words() { g_season_words = SeasonWords{}; }
