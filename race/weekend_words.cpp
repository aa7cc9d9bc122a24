/*
 * Keeps the weekend's flow words as fields of one private record with member initialisers, and
 * exports each as a reference bound to its field, so resetting them all is one assignment of a
 * fresh record. The session skip flags and the overview lock are bound into the live player's
 * block instead, so they follow that block and the reset here leaves them as they are.
 */
#include "race/weekend_words.h"

#include "world/live_player.h"

namespace {

// The start-up values are these initialisers; the ones not zero are one human player, fresh
// telemetry, workshop code 104, a saved player count of 1, the standings list from row 1 and both
// return states at the hub.
struct WeekendWords {
    int32_t human_player_count = 1;
    int32_t hub_auto_request = 0;
    int32_t switch_player_pending = 0;
    int32_t new_turn = 0;
    int32_t session_prompt = 0;
    int32_t test_session_flag = 0;
    int32_t race_started = 0;
    int32_t session_started = 0;
    int32_t turn_end_fade = 0;
    int32_t weekend_active = 0;
    int32_t weekend_hub_done = 0;
    int32_t hub_follow_request = 0;
    int32_t weekend_day_start = 0;
    WeekendState return_screen = WeekendState::Hub;
    WeekendState weekend_return_state = WeekendState::Hub;
    int32_t palette_replaced = 0;
    int32_t telemetry_fresh = 1;
    int32_t workshop_code = 104;
    int32_t garage_session_request = 0;
    int32_t weekend_saved_players = 1;
    int32_t skip_session_pending = 0;
    int32_t too_few_qualified = 0;
    int32_t timing_list_top = 1;
    int32_t overview_open = 0;
    int32_t session_runs_made = 0;
};
WeekendWords g_weekend_words_record;

} // namespace

// Each reference is bound once to a field of the record, so code using it sees whatever a reset
// writes there.
int32_t& g_human_player_count = g_weekend_words_record.human_player_count;
int32_t& g_hub_auto_request = g_weekend_words_record.hub_auto_request;
int32_t& g_switch_player_pending = g_weekend_words_record.switch_player_pending;
int32_t& g_new_turn = g_weekend_words_record.new_turn;
int32_t& g_session_prompt = g_weekend_words_record.session_prompt;
int32_t& g_test_session_flag = g_weekend_words_record.test_session_flag;
int32_t& g_race_started = g_weekend_words_record.race_started;
int32_t& g_session_started = g_weekend_words_record.session_started;
int32_t& g_turn_end_fade = g_weekend_words_record.turn_end_fade;
int32_t& g_weekend_active = g_weekend_words_record.weekend_active;
int32_t& g_weekend_hub_done = g_weekend_words_record.weekend_hub_done;
int32_t& g_hub_follow_request = g_weekend_words_record.hub_follow_request;
int32_t& g_weekend_day_start = g_weekend_words_record.weekend_day_start;
WeekendState& g_return_screen = g_weekend_words_record.return_screen;
WeekendState& g_weekend_return_state = g_weekend_words_record.weekend_return_state;
int32_t& g_palette_replaced = g_weekend_words_record.palette_replaced;
int32_t& g_telemetry_fresh = g_weekend_words_record.telemetry_fresh;
int32_t& g_workshop_code = g_weekend_words_record.workshop_code;
int32_t& g_garage_session_request = g_weekend_words_record.garage_session_request;
int32_t& g_weekend_saved_players = g_weekend_words_record.weekend_saved_players;
int32_t& g_skip_session_pending = g_weekend_words_record.skip_session_pending;
int32_t& g_too_few_qualified = g_weekend_words_record.too_few_qualified;
int32_t& g_timing_list_top = g_weekend_words_record.timing_list_top;
int32_t& g_overview_open = g_weekend_words_record.overview_open;
int32_t& g_session_runs_made = g_weekend_words_record.session_runs_made;


// Bound into the live player's block rather than the record; sessions index the skip array from 1,
// so it holds kWeekendSessions + 1 entries.
int32_t (&g_session_skip)[kWeekendSessions + 1] = g_live_player.session_skip;
int32_t& g_overview_locked = g_live_player.overview_locked;

// Copy-assigns a value-initialised record, so every field is back at its initialiser at once and
// the references above still point at the same storage.
void reset_weekend_words_record() { g_weekend_words_record = WeekendWords{}; }
