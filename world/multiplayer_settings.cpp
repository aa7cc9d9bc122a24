#include "world/multiplayer_settings.h"

#include <cstdio>
#include <cstring>

#include "world/hot_seat.h"
#include "world/season.h"

SliderSetting g_multiplayer_settings[kMultiplayerSettings + 1] = {};

namespace {

constexpr int32_t kSettingMinima[kMultiplayerSettings + 1] = {0, 5, 0, 5, 5};
constexpr int32_t kSettingMaxima[kMultiplayerSettings + 1] = {0, 30, 50, 30, 30};
constexpr int32_t kSettingDefaults[kMultiplayerSettings + 1] = {0, 5, 25, 5, 5};
constexpr int32_t kKnobTravel = 396;   // pixels of a slider's track

int32_t no_limit_of(int32_t k) { return k == 2 ? kNoTestDayLimit : kNoTurnLimitMinutes; }

int32_t game_word_of(int32_t k) {
    switch (k) {
    case 1: return g_turn_time_minutes;
    case 2: return g_training_day_allowance;
    case 3: return g_weekend_turn_minutes_b;
    default: return g_weekend_turn_minutes_a;
    }
}

// The record of setting k at value, its knob where a drag to that value
// leaves it (the slider's value is minimum + offset x (range) / travel).
SliderSetting setting_at(int32_t k, int32_t enabled, int32_t value) {
    SliderSetting s{enabled, value, kSettingMinima[k], kSettingMaxima[k], 0, ""};
    const int32_t span = s.maximum - s.minimum + 1;
    s.knob_offset = ((value - s.minimum) * kKnobTravel + span - 1) / span;
    if (s.knob_offset > kKnobTravel) s.knob_offset = kKnobTravel;
    std::snprintf(s.text, sizeof s.text, "%d", value);
    return s;
}

} // namespace

void reset_multiplayer_settings() {
    g_multiplayer_settings[0] = SliderSetting{};
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k) {
        g_multiplayer_settings[k] = setting_at(k, 1, kSettingDefaults[k]);
        // The knobs start at the track's left end; the screen places the
        // test days' knob by its value.
        g_multiplayer_settings[k].knob_offset = 0;
    }
}

void match_multiplayer_settings_to_words() {
    static const SliderSetting kNone{};
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k) {
        SliderSetting& s = g_multiplayer_settings[k];
        const int32_t word = game_word_of(k);
        if (std::memcmp(&s, &kNone, sizeof s) != 0 && multiplayer_setting_sound(k, s, word)) continue;
        const bool limited = word >= kSettingMinima[k] && word <= kSettingMaxima[k];
        s = setting_at(k, limited ? 1 : 0, limited ? word : kSettingDefaults[k]);
    }
}

bool multiplayer_setting_sound(int32_t k, const SliderSetting& s, int32_t word) {
    static const SliderSetting kNone{};
    if (std::memcmp(&s, &kNone, sizeof s) == 0) return true;
    if (k < 1 || k > kMultiplayerSettings) return false;
    if (s.minimum != kSettingMinima[k] || s.maximum != kSettingMaxima[k]) return false;
    if (s.value < s.minimum || s.value > s.maximum || s.enabled < 0 || s.enabled > 1) return false;
    return word == (s.enabled ? s.value : no_limit_of(k));
}
