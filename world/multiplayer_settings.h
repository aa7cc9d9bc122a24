// The multi-player settings of a game: the four slider records the new
// game's set-up and the options' "Change players" edit, and the game words
// they feed. Save games keep both, so that a loaded game's settings screen
// shows (and stores again) the loaded game's limits.
#pragma once
#include <cstdint>

#include "world/slider_setting.h"

// 1 minutes a turn, 2 test days a season, 3 minutes a turn during a test
// drive, 4 minutes a turn at a weekend's session screen (entry 0 unused).
constexpr int kMultiplayerSettings = 4;
extern SliderSetting g_multiplayer_settings[kMultiplayerSettings + 1];
// Game words of switched-off settings: no limit.
constexpr int32_t kNoTurnLimitMinutes = 350'000;
constexpr int32_t kNoTestDayLimit = 100'000;

// The records of a new game's set-up: every one on, 5 minutes a turn (5 to
// 30) and 25 test days a season (0 to 50).
void reset_multiplayer_settings();
// Each record that does not agree with its game word (none kept, as in a
// save written before the records were, or a word set apart from the
// settings screen) made from the word: a limited word is its record's
// value, switched on; an unlimited one switches its record off at the
// default. A save writes the records so and a load takes them so.
void match_multiplayer_settings_to_words();
// A stored record k 1..4 as the settings screen can leave it (or all zero:
// a save that did not keep them), its value the game word's when on and
// the word unlimited when off.
bool multiplayer_setting_sound(int32_t k, const SliderSetting& s, int32_t word);
