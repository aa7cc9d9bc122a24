// A new game on the generated world as the state loop sets it up between
// the start menu and the first location (tests and fuzz targets share it).
#pragma once
#include <cstdint>
#include <initializer_list>

#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/season.h"
#include "world/new_game.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "screens/start_menu.h"
#include "world/world_database.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

// Player ids 1, 2, ... take the teams in the order given.
inline void start_new_world(std::initializer_list<int32_t> teams) {
    init_new_game_globals();
    g_current_team = 3;
    load_game_database();
    choose_one_player_game(*teams.begin());
    int32_t id = 0;
    for (int32_t team : teams) g_player_team[++id] = team;
    g_player_count = id;
    load_game_database();
    load_sponsors_file();
    load_tracks_file();
    set_up_new_game();
    shuffle_player_order();
    unpack_player_state(1, g_turn_position);
    g_current_team = g_player_team[g_turn_order[g_turn_position]];
}

// A test drive on the track of the race given, booked for tomorrow, its
// transporter gone: the state loop's next weekend is its test run.
inline void book_test_run_tomorrow(int32_t track) {
    GameDate day = g_date;
    add_hours_to_date(24, day);
    add_calendar_event(day, 11, 1, 0, 0);
    g_test_run = 1;
    g_test_track = track;
}

// A one-player game as the quick start makes it.
inline void start_one_player_world(int32_t team) { start_new_world({team}); }

// A sponsor under contract that has paid its year and pays again each
// January: a team without sponsor income falls into the bank's worst class
// and its career ends on 1 April, so tests that run seasons sign one first.
// Returns the sponsor's index.
inline int32_t sign_season_sponsor(int32_t amount = 60'000'000) {
    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        SponsorRecord& s = g_sponsors[i];
        if (s.kind == 0 || s.contract_state != 0) continue;
        s.contract_state = 1;
        s.annual_amount = amount;
        s.paid_amount = amount;
        s.paid_year = g_date.year;
        s.days_left = 5 * 365;
        s.contract_days = 5 * 365;
        return i;
    }
    return 0;
}

// The season as the evaluation of its last race leaves it: the tracks in
// next season's year, race 1 ahead, the season ended; the player's clock on
// a November day and his calendar next season's first weekend and the new
// year. Returns 0 when the weekend could not be posted.
inline int32_t end_season_after_its_last_race() {
    for (int32_t r = 0; r <= kTrackCount; ++r) g_tracks[r].race_week.year += 1;
    g_race_number = 1;
    g_season_ended = 1;
    g_date = {10, 20, 11, 1997, 10 * 360'000};
    clear_calendar();
    if (schedule_race_weekend() == 0) return 0;
    add_calendar_event(GameDate{1, 1, 1, 1998, 0}, kNewYearEvent, 1, 1, 0);
    return 1;
}
