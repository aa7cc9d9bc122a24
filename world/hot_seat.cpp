/*
 * Hands one machine from player to player and runs the checks each screen loop makes at the end of
 * a frame. check_global_events shows the new-season rule notice once, acts on the end of a turn's
 * playing time and, on the new-year or race-day signal, packs the active player's state at his
 * turn position, steps the position and enters the next player; a position past the player count
 * ends the round. end_turn_at_departure makes the same hand-over when a transporter leaves, and
 * the two date checks compare the clock with the other players' saved blocks.
 */
#include "world/hot_seat.h"

#include "engine/fades.h"
#include "engine/screen_loop_words.h"
#include "engine/message_box.h"
#include "platform/trace.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/service_calls.h"
#include "world/world_tables.h"

namespace {

struct HotSeatWords {
    int32_t hot_seat = 0;
    int32_t turn_signal = 0;
    int32_t turn_time_minutes = 0;
    int32_t weekend_turn_minutes_a = 0;
    int32_t weekend_turn_minutes_b = 0;
    int32_t time_up_handled = 0;
    int32_t turn_time_up = 0;
};
HotSeatWords g_hot_seat_words;

} // namespace

int32_t& g_hot_seat = g_hot_seat_words.hot_seat;
int32_t& g_turn_signal = g_hot_seat_words.turn_signal;
int32_t& g_turn_time_minutes = g_hot_seat_words.turn_time_minutes;
int32_t& g_weekend_turn_minutes_a = g_hot_seat_words.weekend_turn_minutes_a;
int32_t& g_weekend_turn_minutes_b = g_hot_seat_words.weekend_turn_minutes_b;
int32_t& g_time_up_handled = g_hot_seat_words.time_up_handled;
int32_t& g_turn_time_up = g_hot_seat_words.turn_time_up;

namespace {

constexpr int32_t kRampScreen = 7;
constexpr int32_t kRaceDayFinalHours = 15;
constexpr int32_t kRunToRaceDayLimit = 400;   // days; a lost race-day event must not hang the game

// Year, then month, then day; the hour is ignored and an equal day is not later, so a player level
// with the clock is not counted as ahead.
bool later_day(const GameDate& a, const GameDate& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
}

void set_leave_flag(int32_t value) {
    if (g_active_leave_flag) *g_active_leave_flag = value;
}

void advance_and_handle(int32_t hours) {
    advance_clock_hours(hours, g_date);
    if (g_pending_event) handle_calendar_event(g_location_mode);
}

// The active team missed the race's start: its clock runs on to race day.
void run_to_race_day() {
    // Advances a day at a time while g_run_to_race_day stays 1, at most 400 days; the last 15-hour
    // advance runs either way.
    g_run_to_race_day = 1;
    for (int32_t day = 0; g_run_to_race_day == 1 && day < kRunToRaceDayLimit; ++day) advance_and_handle(24);
    advance_and_handle(kRaceDayFinalHours);
}

bool team_missed_start() {
    const TeamRecord* team = current_team_record();
    return team != nullptr && team->missed_race == 1;
}

// A team that already missed the start runs to race day instead. Otherwise, outside a race weekend
// the player is sent to the development site's ramp screen unless already there and g_turn_signal
// stays 1, so later frames take the run-to-race-day branch of check_global_events; in a weekend
// the calendar service ends the turn and the signal clears.
void end_playing_time() {
    if (team_missed_start()) {
        run_to_race_day();
        return;
    }
    show_message_box("Playing time is up !", "", "");
    g_screen_done = 1;
    g_turn_time_up = 1;
    g_time_up_handled = 1;
    set_leave_flag(1);
    if (g_game_state != kStateRaceWeekend) {
        if (g_site_screen != kRampScreen || g_location != kAtDevelopmentSite) {
            g_site_screen = kRampScreen;
            g_hq_leave = 1;
            g_game_state = kStateDevelopmentSite;
            fade_out_palette(6);
            g_screen_request = 0;
        }
        return;
    }
    call_service("calendar", g_calendar_services.weekend_time_up, "weekend_time_up");
    g_turn_signal = 0;
}

void enter_next_player() {
    g_current_team = g_player_team[player_at_position(g_turn_position)];
    unpack_player_state(0, g_turn_position);
    g_game_state = g_location == kAtDevelopmentSite ? kStateDevelopmentSite : kStateHeadquarters;
    g_turn_start_pending = 1;
    g_next_screen = 1;
    g_sub_screen_open = 0;
}

// Packs the active player and moves to the next position; true when the
// round is over (the position passed the count).
bool leave_turn() {
    // Packs at the old position before stepping it and clears the time-up words for the next turn.
    // Example: with three players, position 3 becomes 4, so the round is over.
    show_message_box("Change of player !", "", "");
    g_site_leave = 1;
    g_turn_signal = 0;
    g_time_up_handled = 0;
    g_turn_time_up = 0;
    g_hq_screen = 2;
    g_site_screen = 1;
    g_hq_leave = 1;
    g_screen_done = 1;
    set_leave_flag(1);
    pack_player_state(0, g_turn_position);
    ++g_turn_position;
    return g_turn_position > g_player_count;
}

void change_player_at_new_year() {
    if (leave_turn()) shuffle_player_order();
    enter_next_player();
}

void change_player_on_race_day() {
    if (!leave_turn()) {
        enter_next_player();
        return;
    }
    if (g_missed_race_count == g_player_count) {
        // Nobody made the start: the race runs off screen and a new round begins.
        call_service("calendar", g_calendar_services.simulate_race_offscreen, "simulate_race_offscreen");
        shuffle_player_order();
        enter_next_player();
        return;
    }
    // Some player made the start: the weekend begins with enter_next_player's turn-start words,
    // but no player is unpacked.
    g_game_state = kStateRaceWeekend;
    g_turn_start_pending = 1;
    g_next_screen = 1;
    g_sub_screen_open = 0;
}

} // namespace

void check_global_events() {
    const bool in_session = g_location_mode == kInSession;
    if (g_screen_faded_out && !in_session) return;

    if ((g_rule_notice == 1 || g_rule_notice == 2) && !in_session) {
        show_message_box("ATTENTION: The VUD has issued", "the rules for the", "new season.");
        g_rule_notice = 3;
        if (active_mission_decided()) {
            set_leave_flag(1);
            g_hq_leave = 1;
            g_site_leave = 1;
        }
    }
    // g_time_up_handled must be 0, so the message comes once per turn; leave_turn and
    // end_turn_at_departure clear it for the next.
    if (g_turn_signal == 1 && g_time_up_handled == 0) end_playing_time();
    // A player whose time ran out, sent to depart, let the start pass: the
    // rest of his turn is the way to race day, as for a team that had
    // missed it when the time ran out.
    else if (g_turn_signal == 1 && !in_session && g_game_state != kStateRaceWeekend && team_missed_start())
        run_to_race_day();
    // The signal is read afresh, so a change of player raised while the branches above ran is
    // acted on in this same call.
    if (g_turn_signal == kTurnSignalNewYear) change_player_at_new_year();
    if (g_turn_signal == kTurnSignalRaceDay) change_player_on_race_day();
}

int32_t end_turn_at_departure() {
    if (g_player_count <= 1) {
        g_game_state = kStateRaceWeekend;
        return 1;
    }
    // The leaving player's end of turn is not the next one's.
    g_turn_signal = 0;
    g_time_up_handled = 0;
    pack_player_state(0, g_turn_position);
    // Example: three players at position 2 step to 3, the last position, so this turn's advances
    // also move the computer teams and the shared world.
    if (g_turn_position < g_player_count) {
        ++g_turn_position;
        g_world_turn = g_turn_position == g_player_count ? 1 : 0;
        enter_next_player();
        plat::trace("hot-seat", "departure: position %d, team %d", g_turn_position, g_current_team);
        return 0;
    }
    g_world_turn = 0;
    shuffle_player_order();
    g_current_team = g_player_team[player_at_position(g_turn_position)];
    unpack_player_state(0, g_turn_position);
    g_game_state = kStateRaceWeekend;
    g_turn_start_pending = 1;
    g_next_screen = 1;
    g_sub_screen_open = 0;
    plat::trace("hot-seat", "departure: the race weekend, team %d", g_current_team);
    return 1;
}

int32_t players_in_step() {
    if (g_players_left <= 1) return 1;
    // A player whose block is missing is not known to be ahead.
    const int32_t active = player_at_position(g_turn_position);
    int32_t ahead = 0;
    // Any other player with a team and no block, or not on a later day, gives 0 at once. Example:
    // three left, both others a day ahead: 2 >= 2 gives 1.
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        if (id == active || g_player_team[id] == 0) continue;
        const PlayerState* block = g_player_blocks[id];
        if (block == nullptr || !later_day(block->date, g_date)) return 0;
        ++ahead;
    }
    return ahead >= g_players_left - 1 ? 1 : 0;
}

int32_t others_in_this_year() {
    if (g_players_left <= 1) return 1;
    const int32_t active = player_at_position(g_turn_position);
    // A missing block or an earlier saved year gives 0; the same or a later year passes.
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        if (id == active || g_player_team[id] == 0) continue;
        const PlayerState* block = g_player_blocks[id];
        if (block == nullptr || block->date.year < g_date.year) return 0;
    }
    return 1;
}

void reset_hot_seat_words() { g_hot_seat_words = HotSeatWords{}; }
