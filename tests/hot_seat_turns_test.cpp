// Hot seat played through the state loop on the generated world: the end of
// a turn's playing time sends the player to the transporter, whose departure
// hands the turn to the next player with his turn card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main_state.h"
#include "engine/random.h"
#include "game/state_loop.h"
#include "test_support.h"
#include "start_menu_support.h"
#include "world_game_support.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"

namespace {

// Nine slick sets of compound A for each car and a rain set each, from the
// transporter view.
const std::string kHotSeatTyres = [] {
    std::string s;
    for (int i = 0; i < 9; ++i) s += "click 386 124\nwait 4\nclick 546 124\nwait 4\n";
    return s + "click 386 260\nwait 4\nclick 546 260\nwait 4\n";
}();

TEST(HotSeatTurns, WhenTheTimeIsUpTheNextPlayersTurnCardShows) {
    MenuRun run(std::string("wait_picture 0xA76D4D\nwait 150\n") + kStartMenuConfirm + "wait 9000\nshot end.png\nclick 376 230\nwait_picture 0x1490D24\nwait 60\nshot forced.png\n"
                "click 412 267\nwait_picture 0x14EBC03\nwait 30\n" + kHotSeatTyres +
                "click 372 417\nwait 600\nshot card.png\n" + kStartMenuConfirm + "wait 400\nshot hub.png\nquit\n");
    random_seed(4711);
    start_new_world({9, 5});
    g_turn_time_minutes = 1;
    g_hot_seat = 1;
    g_turn_start_pending = 1;
    g_game_state = kStateHeadquarters;
    g_location = kAtHeadquarters;
    run_state_loop();
    const std::string trace = run.trace();
    g_quit_requested = 0;
    // Player 1's card, his time up, the loading requester opened by itself
    // at the weekend, the tyres loaded and the departure, player 2's card
    // and his hub, shown (not black).
    const std::vector<std::string> cards = lines_of(trace, "turn-card");
    ASSERT_EQ(cards.size(), 2u) << trace;
    EXPECT_NE(cards[0], cards[1]);
    EXPECT_EQ(count_of(trace, "departure race 1 travel"), 1) << trace;
    EXPECT_EQ(g_current_team, g_player_team[g_turn_order[2]]);
    EXPECT_EQ(g_turn_time_up, 0);
    EXPECT_EQ(g_time_up_handled, 0);
    // Player 1's loading went with his record into his block; player 2 plays
    // on with his own, untouched by it.
    const PlayerState& first = *g_player_blocks[g_turn_order[1]];
    auto sets = [](const int16_t (&loaded)[kTyreButtons]) {
        int32_t n = 0;
        for (int16_t k : loaded) n += k;
        return n;
    };
    EXPECT_EQ(sets(first.tyres_loaded), 20);
    EXPECT_EQ(sets(g_tyres_loaded), 0);
    EXPECT_NE(first.date.day + 100 * first.date.month, g_date.day + 100 * g_date.month) << "each player's own date";
}

} // namespace
