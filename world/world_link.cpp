/*
 * Fills the engine's question table (g_game_questions) and callback table (g_game_callbacks) with
 * small functions over the world's globals, so engine code can ask about the game in progress and
 * report events without reading world state itself. Each question reads the globals at the moment
 * it is asked and caches nothing; yes/no answers come back as int32_t 1 or 0. The callbacks go the
 * other way: they set the date, pass on a pending calendar event, raise the turn signal and step
 * the date from a date display. None of the functions works until install_world_link has stored
 * it.
 */
#include "world/world_link.h"

#include <initializer_list>

#include "content/resources.h"
#include "engine/game_link.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

// Compared with g_location, while the next constant is compared with g_location_mode; the two
// share the value 3 but name different things.
constexpr int32_t kLocationWeekend = 3;
constexpr int32_t kLocationModeSession = 3;

// Linear search of a short list: true as soon as v equals a member, false for an empty list.
bool in(WeekendState v, std::initializer_list<WeekendState> set) {
    for (WeekendState s : set)
        if (v == s) return true;
    return false;
}

int32_t world_link_current_team() { return g_current_team; }

int32_t player_team(int32_t player) {
    // Player numbers outside 1..kMaxPlayers, including 0 and negatives, answer 0 without reading
    // g_player_team.
    return player >= 1 && player <= kMaxPlayers ? g_player_team[player] : 0;
}

int32_t players_left() { return g_players_left; }

TeamPalettes team_palettes(int32_t team) {
    // A team outside 1..kTeamCount gets both palettes as 0; otherwise the record's two palette
    // values are widened to uint32_t.
    if (team < 1 || team > kTeamCount) return {0, 0};
    return {static_cast<uint32_t>(g_teams[team].palettes[0]), static_cast<uint32_t>(g_teams[team].palettes[1])};
}

int32_t weekend_session() { return g_weekend_session; }
int32_t turn_signal() { return g_turn_signal; }
int32_t current_month() { return g_date.month; }
int32_t season_ended() { return g_season_ended; }
void set_date(const GameDate& date) { g_date = date; }
int32_t hot_seat() { return g_hot_seat; }

int32_t turn_minutes() {
    // Only the garage view has its own turn lengths, one for a test run (b) and one for a normal
    // session (a); every other state uses the general turn time.
    if (g_weekend_state == WeekendState::GarageView) return g_test_run ? g_weekend_turn_minutes_b : g_weekend_turn_minutes_a;
    return g_turn_time_minutes;
}

int32_t turn_bar_allowed() {
    // With one player left there is no turn bar in a race session or in weekend session 4, even
    // under hot seat; otherwise the bar follows g_hot_seat.
    if (g_players_left == 1 && (g_session_kind == SessionKind::Race || g_weekend_session == 4)) return 0;
    return g_hot_seat != 0 ? 1 : 0;
}

int32_t session_running() {
    // Both tests are needed: g_weekend_state may still read Inspection after the game has left the
    // race weekend.
    return g_game_state == kStateRaceWeekend && g_weekend_state == WeekendState::Inspection ? 1 : 0;
}

int32_t panel_hidden() { return g_location_mode == kLocationModeSession ? 1 : 0; }
int32_t boxes_muted() { return g_overdue_mode == kOverdueMode ? 1 : 0; }

// In the weekend, and for a career ended by debt, message boxes take the
// weekend's glyph sets.
uint32_t message_box_glyphs() {
    // The checks run in order and the first match wins; 0 means the default glyphs. The location
    // and debt checks do not test the game state.
    const bool weekend = g_game_state == kStateRaceWeekend;
    if (uses_weekend_box_font(g_weekend_state) && weekend) return rsc::font_b_glyphs;
    if (g_location == kLocationWeekend && g_weekend_state != WeekendState::Hub) return rsc::message_box_glyphs_dark;
    if (g_end_reason == kEndCareerOverByDebt) return rsc::message_box_glyphs_dark;
    // Any of these four weekend screens in the race weekend state takes the dark set.
    if (weekend && in(g_weekend_state, {WeekendState::TimingMonitor, WeekendState::RaceInfo,
                                        WeekendState::GarageSession, WeekendState::Schedule}))
        return rsc::message_box_glyphs_dark;
    return 0;
}

int32_t in_race_weekend() { return g_game_state == kStateRaceWeekend ? 1 : 0; }
int32_t in_start_menu() { return g_game_state == kStateFirstStart || g_game_state == kStateNewGame ? 1 : 0; }
int32_t several_players() { return g_player_count > 1 ? 1 : 0; }

void handle_pending_event() {
    // Does nothing when no event is pending; the event handler gets the current location mode.
    if (g_pending_event != 0) handle_calendar_event(g_location_mode);
}

// Only raises the flag; nothing here clears it, and turn_signal reports it to the engine.
void end_turn_time() { g_turn_signal = 1; }

// The same day of the next month, the day cut to that month's length.
GameDate same_day_next_month(const GameDate& today) {
    GameDate target = today;
    // December rolls over to January of the next year. For example, 31 January 2001 becomes
    // February 2001, and get_days_in_month, which is given the target date, cuts the day to 28.
    if (++target.month > 12) {
        target.month = 1;
        ++target.year;
    }
    const int32_t last = get_days_in_month(target.month, target);
    if (target.day > last) target.day = last;
    return target;
}

// A date display's day moves the clock on by 24 hours, its month to the
// same day of the next month.
void step_date(int32_t part) {
    // Part 1 is the day and part 2 the month; any other part is ignored. The month step advances
    // 24 hours for each day that count_days_until reports up to the same day next month.
    if (part == 1) advance_clock_hours(24, g_date);
    else if (part == 2) advance_clock_hours(24 * count_days_until(same_day_next_month(g_date)), g_date);
}

} // namespace

// on_frame_end takes check_global_events directly, without a wrapper in this file.
void install_world_link() {
    g_game_questions.current_team = world_link_current_team;
    g_game_questions.player_team = player_team;
    g_game_questions.players_left = players_left;
    g_game_questions.team_palettes = team_palettes;
    g_game_questions.weekend_session = weekend_session;
    g_game_questions.turn_signal = turn_signal;
    g_game_questions.current_month = current_month;
    g_game_questions.season_ended = season_ended;
    g_game_callbacks.set_date = set_date;
    g_game_questions.hot_seat = hot_seat;
    g_game_questions.turn_minutes = turn_minutes;
    g_game_questions.turn_bar_allowed = turn_bar_allowed;
    g_game_questions.session_running = session_running;
    g_game_questions.panel_hidden = panel_hidden;
    g_game_questions.boxes_muted = boxes_muted;
    g_game_questions.message_box_glyphs = message_box_glyphs;
    g_game_questions.in_race_weekend = in_race_weekend;
    g_game_questions.in_start_menu = in_start_menu;
    g_game_questions.several_players = several_players;
    g_game_callbacks.on_calendar_event = handle_pending_event;
    g_game_callbacks.on_frame_end = check_global_events;
    g_game_callbacks.on_turn_time_up = end_turn_time;
    g_game_callbacks.step_date = step_date;
}
