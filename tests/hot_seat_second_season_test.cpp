// A game of several players through 1 January: each player stops at the
// new year's change of player, and the season that ended is over for all
// once the last of them has begun the new one. What the mark of the ended
// season steers then follows the new season: the test drive's days, the
// tracks' year a load gives, the months a contract counts, and the race
// that a player's removal on race day hands on to.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "development/test_drive.h"
#include "engine/fades.h"
#include "engine/random.h"
#include "engine/utilities.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world/season.h"
#include "world/world_link.h"
#include "world/world_tables.h"

namespace {

struct SecondSeason : ::testing::Test {
    HeadlessPlatform platform;
    SecondSeason() {
        plat::set_root(make_game_root(platform.dir));
        install_world_link();
        g_overdue_mode = kOverdueMode;   // message boxes answer unseen
    }
    ~SecondSeason() override {
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    }
};

// Every player as the season's last race leaves him: the season ended, race
// 1 of next year ahead, his clock on 31 December at an hour of his own and
// his calendar the next race weekend and the new year.
void end_every_players_season(int32_t players) {
    for (int32_t r = 0; r <= kTrackCount; ++r) g_tracks[r].race_week.year += 1;
    g_season_ended = 1;
    for (int32_t p = 1; p <= players; ++p) {
        g_turn_position = p;
        unpack_player_state(0, p);
        g_current_team = g_player_team[g_turn_order[p]];
        sign_season_sponsor();
        g_race_number = 1;
        g_date = {18 + p, 31, 12, 1997, (18 + p) * 360'000};
        clear_calendar();
        ASSERT_NE(schedule_race_weekend(), 0);
        add_calendar_event(GameDate{1, 1, 1, 1998, 0}, kNewYearEvent, 1, 1, 0);
        pack_player_state(0, p);
    }
    g_turn_position = 1;
    unpack_player_state(0, 1);
    g_current_team = g_player_team[g_turn_order[1]];
}

// The active player's clock on to the change of player the signal names:
// hour by hour, each event the clock stops at handled as the hub's loop
// does, then the frame's global check.
void run_clock_to_change(int32_t signal) {
    for (int32_t hour = 0; hour < 100 * 24 && g_turn_signal != signal; ++hour) {
        advance_clock_hours(1, g_date);
        g_overdue_mode = kOverdueMode;
        if (g_pending_event) handle_calendar_event(kAtHeadquarters);
    }
    ASSERT_EQ(g_turn_signal, signal);
    g_screen_faded_out = 0;
    g_location_mode = kAtHeadquarters;
    check_global_events();
    g_overdue_mode = kOverdueMode;
}

TEST_F(SecondSeason, TheEndedSeasonIsOverOnceEveryPlayerHasBegunTheNewOne) {
    for (const std::vector<int32_t>& teams : {std::vector<int32_t>{9, 5}, std::vector<int32_t>{9, 5, 3}}) {
        const int32_t players = static_cast<int32_t>(teams.size());
        SCOPED_TRACE(std::to_string(players) + " players");
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
        random_seed(4711);
        if (players == 2) start_new_world({9, 5});
        else start_new_world({9, 5, 3});
        g_location = kAtHeadquarters;
        g_game_state = kStateHeadquarters;
        end_every_players_season(players);

        for (int32_t crossed = 1; crossed <= players; ++crossed) {
            run_clock_to_change(kTurnSignalNewYear);
            // Those still in December have ended their season; the mark
            // goes with the last player's new year.
            EXPECT_EQ(g_season_ended, crossed < players ? 1 : 0) << crossed << " crossed";
        }
        for (int32_t id = 1; id <= players; ++id) EXPECT_EQ(g_player_blocks[id]->date.year, 1998) << id;
        EXPECT_EQ(g_date.year, 1998);

        // The new season's test drive ends before its first race.
        compute_test_max_days();
        EXPECT_EQ(g_test_max_days, count_days_until(g_tracks[1].race_week) - 3);
        // A contract signed now counts this season's months.
        EXPECT_EQ(count_months_to_season_end(1), 11);

        // A load puts the tracks into this season.
        ASSERT_EQ(save_game(4, "New year"), 1);
        ASSERT_EQ(load_game(4, 1), 1);
        EXPECT_EQ(g_season_ended, 0);
        EXPECT_EQ(g_tracks[1].race_week.year, 1998);
        EXPECT_EQ(g_tracks[kTrackCount].race_week.year, 1998);

        // Every player on race 1's day; the last of the round leaves: the
        // others go to the race weekend.
        GameDate race_day = g_tracks[1].race_week;
        race_day.hour = 0;
        add_hours_to_date(6 * 24 + 10, race_day);
        race_day.time_of_day = race_day.hour * 360'000;
        pack_player_state(0, g_turn_position);
        for (int32_t id = 1; id <= players; ++id) g_player_blocks[id]->date = race_day;
        g_turn_position = players;
        unpack_player_state(0, players);
        g_current_team = g_player_team[g_turn_order[players]];
        g_game_state = kStateHeadquarters;
        remove_current_player();
        EXPECT_EQ(g_player_count, players - 1);
        EXPECT_EQ(g_game_state, kStateRaceWeekend) << "the race is run for those left";
        g_game_state = kStateHeadquarters;
    }
}

} // namespace
