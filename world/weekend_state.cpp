/*
 * Keeps the weekend's shared words in one struct reached through global references, so a single
 * assignment resets them all. Changes of the sub-state go through set_weekend_state, which also
 * updates the engine link's flags.
 */
#include "world/weekend_state.h"

#include "engine/game_link.h"
#include "world/season.h"

namespace {

struct WeekendStateWords {
    int32_t weather_rolled = 0;
    int32_t ai_runs_started = 0;
    int32_t session_init_pending = 0;
    WeekendState weekend_state = WeekendState::None;
    SessionKind session_kind = SessionKind::Training;
    int32_t test_track = 0;
    int32_t weekend_saved_race = 0;
};
WeekendStateWords g_weekend_state_words;

} // namespace

// The references bind to the struct's fields, so reset_weekend_state_words changes what they read.
int32_t& g_weather_rolled = g_weekend_state_words.weather_rolled;
int32_t& g_ai_runs_started = g_weekend_state_words.ai_runs_started;
int32_t& g_session_init_pending = g_weekend_state_words.session_init_pending;
WeekendState& g_weekend_state = g_weekend_state_words.weekend_state;
SessionKind& g_session_kind = g_weekend_state_words.session_kind;
int32_t& g_test_track = g_weekend_state_words.test_track;
int32_t& g_weekend_saved_race = g_weekend_state_words.weekend_saved_race;

// During a test run with a saved race, for example saved 5 with track 12 in g_race_number, this
// gives 5.
int32_t season_race_number() { return g_test_run != 0 && g_weekend_saved_race != 0 ? g_weekend_saved_race : g_race_number; }

void set_weekend_state(WeekendState state) {
    g_weekend_state = state;
    g_game_link.view_owns_display = state == WeekendState::GarageView ? 1 : 0;
    g_game_link.keep_hover = state == WeekendState::PitWall ? 1 : 0;
}

void reset_weekend_state_words() { g_weekend_state_words = WeekendStateWords{}; }
