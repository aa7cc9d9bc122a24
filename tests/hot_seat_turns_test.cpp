// Hot seat played through the state loop on the generated world: the end of
// a turn's playing time sends the player to the transporter, whose departure
// hands the turn to the next player with his turn card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/element_placement.h"
#include "engine/fades.h"
#include "engine/global_sprites.h"
#include "engine/turn_bar.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "game/state_loop.h"
#include "development/transporter_layout.h"
#include "program_run_support.h"
#include "test_support.h"
#include "weekend_script_support.h"
#include "start_menu_support.h"
#include "world_game_support.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/season.h"
#include "world/world_tables.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/hub_words.h"

namespace {

// Nine slick sets of compound A for each car and a rain set each, from the
// transporter view.
const std::string kHotSeatTyres = [] {
    std::string s;
    for (int i = 0; i < 9; ++i) s += tyre_set_click(1, 0) + "wait 4\n" + tyre_set_click(2, 0) + "wait 4\n";
    return s + tyre_set_click(1, 4) + "wait 4\n" + tyre_set_click(2, 4) + "wait 4\n";
}();

// The players' turns of a minute each from the first player's card at the
// headquarters, through the state loop until the script quits.
void run_turns_of_a_minute() {
    g_turn_time_minutes = 1;
    g_hot_seat = 1;
    g_turn_start_pending = 1;
    g_game_state = kStateHeadquarters;
    g_location = kAtHeadquarters;
    run_state_loop();
    g_quit_requested = 0;
}

// The first player's clock at the hour of the race week: the hours since
// its Monday (the events before are overdue and handled unseen).
void put_first_player_into_race_week(int32_t hours) {
    GameDate d = g_tracks[g_race_number].race_week;
    d.hour = 0;
    add_hours_to_date(hours, d);
    d.time_of_day = d.hour * 360000;
    g_date = d;
}

TEST(HotSeatTurns, WhenTheTimeIsUpTheNextPlayersTurnCardShows) {
    MenuRun run(std::string("wait_picture 0xA76D4D\nwait 150\n") + kStartMenuConfirm + "wait 9000\nshot end.png\nclick 376 230\nwait_picture 0x1490D24\nwait 60\nshot forced.png\n"
                "click 412 267\nwait_picture 0x14EBC03\nwait 30\n" + kHotSeatTyres +
                "click 372 417\nwait 600\nshot card.png\n" + kStartMenuConfirm + "wait 400\nshot hub.png\nquit\n");
    random_seed(4711);
    start_new_world({9, 5});
    // The trip is due (from the race week's Monday): the player whose time
    // runs out departs from where his clock stands.
    put_first_player_into_race_week(2 * 24 + 10);
    const GameDate before = g_date;
    run_turns_of_a_minute();
    const std::string trace = run.trace();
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
    EXPECT_GE(sets(first.tyres_loaded), 20) << "his clicks' and his technical director's";
    EXPECT_EQ(sets(g_tyres_loaded), 0);
    EXPECT_NE(first.date.day + 100 * first.date.month, g_date.day + 100 * g_date.month) << "each player's own date";
    // His clock moved by his own steps only (the ways to the headquarters and
    // to the ramp, the hub's hours): it was not run on to the first session.
    EXPECT_EQ(first.date.month, before.month);
    EXPECT_LE(first.date.day, before.day + 1);
    EXPECT_EQ(count_of(trace, "event 1 "), 0) << trace;
    EXPECT_EQ(count_of(trace, "event 10 "), 0) << trace;
}

// The player whose time ran out at the ramp must depart: the loading
// opens by itself with no way but the departure. The site's bar, which
// would lead nowhere, does not stand at its foot; the close and assembly
// hall buttons show disabled, on the tyres' view too, and the cars' view's
// assembly hall (its back button still leads to the loading); the red
// "time is up" stays above the foot's line. Against the same screens
// opened earlier in the turn.
TEST(HotSeatTurns, WhenTheTimeIsUpAtTheRampOnlyTheDepartButtonLeadsOn) {
    namespace TL = transporter_layout;
    const std::string aside = "move 570 60\nwait 5\n";
    // The loading, its tyres, its cars and back to the loading.
    const auto views = [&aside](const std::string& prefix) {
        return aside + "shot " + prefix + "-loading.png\nclick 412 267\nwait_picture 0x14EBC03\nwait 30\n" + aside + "shot " +
               prefix + "-tyres.png\nclick 210 376\nwait_picture 0x1490D24\nwait 30\nclick 412 286\nwait_picture 0x14BDC83\nwait 30\n" +
               aside + "shot " + prefix + "-cars.png\nclick 266 417\nwait_picture 0x1490D24\nwait 30\n";
    };
    MenuRun run(std::string("wait_picture 0xA76D4D\nwait 150\n") + kStartMenuConfirm +
                "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n"
                "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n" +
                views("live") + "click 266 417\nwait_picture 0x6BABBC\nwait 9000\nclick 376 230\nwait 60\n" + views("forced") +
                "quit\n");
    random_seed(4711);
    start_new_world({9, 5});
    put_first_player_into_race_week(2 * 24 + 10);
    run_turns_of_a_minute();
    const std::string trace = run.trace();
    ASSERT_NE(trace.find("box 0x26F754 Playing time is up !"), std::string::npos) << trace;
    const auto area = [&run](const std::string& shot, const TL::Rect& r) {
        return shot_area(run.platform.dir / shot, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
    };
    // The foot under the frame's buttons, left of the turn bar's corner.
    const TL::Rect foot = {0, 439, 639, 466};
    for (const char* view : {"loading", "tyres", "cars"}) {
        SCOPED_TRACE(view);
        const std::string live = std::string("live-") + view + ".png", forced = std::string("forced-") + view + ".png";
        ASSERT_FALSE(area(forced, foot).empty());
        EXPECT_TRUE(area(live, foot) == area(forced, foot)) << "no bar, no text at the foot";
        EXPECT_TRUE(area(live, TL::kAssemblyHall) != area(forced, TL::kAssemblyHall)) << "the assembly hall disabled";
        if (std::string(view) == "cars") EXPECT_TRUE(area(live, TL::kCarViewBack) == area(forced, TL::kCarViewBack));
        else EXPECT_TRUE(area(live, TL::kClose) != area(forced, TL::kClose)) << "close disabled";
    }
}

// A turn that runs out before the trip is due leaves the clock where it
// stands: the loading requester opens by itself with nothing to depart for
// ("no trip due"), and the clock is the player's to move.
TEST(HotSeatTurns, ATurnRunningOutBeforeTheTripLeavesTheDateWhereItIs) {
    MenuRun run(std::string("wait_picture 0xA76D4D\nwait 150\n") + kStartMenuConfirm +
                "wait 9000\nclick 376 230\nwait_picture 0x1490D24\nwait 60\nclick 372 417\nwait 60\nquit\n");
    random_seed(4711);
    start_new_world({9, 5});
    run_turns_of_a_minute();
    const std::string trace = run.trace();
    EXPECT_NE(trace.find("box 0x26F754 Playing time is up !"), std::string::npos) << trace;
    EXPECT_EQ(g_date.month, 1) << "the clock was not run on to the race";
    EXPECT_EQ(g_date.year, 1997);
    EXPECT_EQ(count_of(trace, "departure race"), 0);
    EXPECT_EQ(count_of(trace, "turn-card"), 1) << "still the first player's turn";
}

// A player whose time ran out is sent to depart, and his way to the ramp
// (six hours) passes the start: it is missed as by any team away (the fine,
// the missed-race mark, the box), his clock runs on to race day and the turn
// passes to the next player.
TEST(HotSeatTurns, AStartMissedAfterTheTimeRanOutIsFinedAndTheTurnPasses) {
    MenuRun run(std::string("on_picture 0x26F754 30 376 230\nwait_picture 0xA76D4D\nwait 150\n") + kStartMenuConfirm +
                "wait 9000\nquit\n");
    random_seed(4711);
    start_new_world({9, 5});
    // Thursday 2:00 of the race's week: the warm-up warning falls due on the
    // way to the headquarters (8:00), the start is missed at 13:00.
    put_first_player_into_race_week(3 * 24 + 2);
    const int32_t first_team = g_current_team;
    run_turns_of_a_minute();
    const std::string trace = run.trace();
    EXPECT_NE(trace.find("box 0x26F754 Playing time is up !"), std::string::npos) << trace;
    EXPECT_NE(trace.find("box 0x26F754 You have missed the start."), std::string::npos) << trace;
    EXPECT_LT(trace.find("Playing time is up !"), trace.find("You have missed the start."));
    EXPECT_EQ(g_teams[first_team].missed_race, 1);
    EXPECT_EQ(g_missed_race_count, 1);
    EXPECT_EQ(count_of(trace, "departure race"), 0);
    const std::vector<std::string> cards = lines_of(trace, "turn-card");
    ASSERT_EQ(cards.size(), 2u) << trace;
    EXPECT_EQ(g_current_team, g_player_team[g_turn_order[2]]);
    // His clock ran on to race day, the race at 14:00 and 15 hours after.
    const PlayerState& first = *g_player_blocks[g_turn_order[1]];
    EXPECT_EQ(first.ledger[static_cast<int>(LedgerEntry::Fines)], 500'000);
    GameDate race_day = g_tracks[g_race_number].race_week;
    race_day.hour = 0;
    add_hours_to_date(6 * 24 + 14 + 15, race_day);
    EXPECT_EQ(first.date.day, race_day.day);
    EXPECT_EQ(first.date.month, race_day.month);
}

// When every player missed the start the race is run off screen at the end
// of the round: the evaluation takes no block of a position past the last.
TEST(HotSeatTurns, ARaceRunOffScreenAfterTheRoundTakesNoBlockPastTheLast) {
    HeadlessPlatform platform(true);
    random_seed(4711);
    start_new_world({9, 5});
    g_players_left = 2;
    for (int32_t p = 1; p <= 2; ++p) g_teams[g_player_team[p]].missed_race = 1;
    g_missed_race_count = 2;
    g_turn_position = 2;
    g_game_state = kStateHeadquarters;
    g_turn_signal = kTurnSignalRaceDay;
    g_screen_faded_out = 0;
    g_overdue_mode = kOverdueMode;   // the boxes answer unseen
    g_location_mode = kAtHeadquarters;
    check_global_events();
    const std::string trace = platform.trace_text();
    EXPECT_NE(trace.find("race-evaluation race 1"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("no block at position"), std::string::npos) << trace;
    EXPECT_EQ(g_turn_position, 1);
    g_overdue_mode = 0;
}

constexpr const char* kHubToOptions = "wait_picture 0x4ED5DB\nwait 60\nclick 510 380\nwait_picture 0x15190F0\nwait 60\n";
constexpr const char* kBoxYes = "wait 20\nclick 370 230\nwait 20\n";
// Clicks on the headquarters' day, a day each, until race day's change of
// player (a click the change leaves at the turn card is lost).
const std::string kDaysOn = [] {
    std::string s;
    for (int i = 0; i < 4; ++i) s += "click 90 177\nwait 60\n";
    return s;
}();

// A player joins the game of one at the headquarters, at a date of the
// season, the player alone's turn bar left full (his last turn of a game of
// two ran out before the other left), through the state loop: the joined
// game begins with an empty bar, is saved into slot 2 and loaded again, its
// first turn the player's who was alone, his card and his hub shown; then
// the script's tail.
void join_at(const GameDate& date) {
    g_date = date;
    g_date.time_of_day = date.hour * 360'000;
    move_element(g_turn_bar_element, 540, kTurnBarY);
    g_game_state = kStateHeadquarters;
    g_location = kAtHeadquarters;
    run_state_loop();
    g_quit_requested = 0;
}

std::string join_script(const std::string& shots, const std::string& tail) {
    return std::string(kHubToOptions) + kOptionsAddPlayer + "shot " + shots + "_joined.png\nclick 200 211\n" + kBoxYes +
           "type Joined\nwait 10\nkey Enter\nwait 20\nshot " + shots + "_saved.png\nclick 200 130\nwait 10\n"
           "click 140 212\n" + kBoxYes + "wait 300\nshot " + shots + "_card.png\n" + kStartMenuConfirm +
           "wait_picture 0x4ED5DB\nwait 100\nshot " + shots + "_hub.png\n" + tail + "quit\n";
}

// Joined on Thursday of race 1's week after the start's deadline: the
// newcomer missed the race as the player alone did, and when both have
// reached race day the race runs off screen and a new round begins, with
// no weekend nobody travelled to.
TEST(HotSeatTurns, APlayerJoiningAfterTheStartsDeadlineMissedItAndTheRaceRunsOffScreen) {
    MenuRun run(join_script("late", "on_picture 0x26F754 20 370 230\n" + kDaysOn + "wait 300\nshot late_card2.png\n" +
                                        kStartMenuConfirm + "wait_picture 0x4ED5DB\nwait 100\nshot late_hub2.png\n" +
                                        kDaysOn + "wait 300\nshot late_card3.png\n"));
    random_seed(4711);
    start_new_world({9});
    GameDate thursday = g_tracks[1].race_week;
    thursday.hour = 0;
    add_hours_to_date(3 * 24 + 15, thursday);
    join_at(thursday);
    const std::string trace = run.trace();
    EXPECT_EQ(count_of(trace, "player 2 joins with team"), 1) << trace;
    EXPECT_EQ(count_of(trace, "newcomer's past event kind 10"), 1) << trace;
    EXPECT_EQ(count_of(trace, "Playing time is up !"), 0) << "the joined game's bar starts empty";
    EXPECT_EQ(count_of(trace, "options load slot 2: loaded"), 1) << trace;
    EXPECT_EQ(lines_of(trace, "turn-card").size(), 3u) << trace;
    EXPECT_EQ(count_of(trace, "race-evaluation race 1 mode 1"), 1) << trace;
    EXPECT_EQ(count_of(trace, " state 2\n"), 0) << "no weekend nobody travelled to";
    EXPECT_EQ(g_race_number, 2);
}

// Joined after the season's last race, the tracks already in the next
// season: the newcomer's race 1 is the others', and the game saves and
// loads with his calendar.
TEST(HotSeatTurns, APlayerJoiningAfterTheSeasonsLastRaceSavesAndLoads) {
    MenuRun run(join_script("after17", ""));
    random_seed(4711);
    start_new_world({9});
    ASSERT_EQ(end_season_after_its_last_race(), 1);
    join_at(g_date);
    const std::string trace = run.trace();
    EXPECT_EQ(count_of(trace, "player 2 joins with team"), 1) << trace;
    EXPECT_EQ(count_of(trace, "newcomer's past event"), 0) << trace;
    EXPECT_EQ(count_of(trace, "options load slot 2: loaded"), 1) << trace;
    for (int32_t id = 1; id <= 2; ++id) {
        ASSERT_NE(g_player_blocks[id], nullptr);
        int32_t trips = 0;
        for (const CalendarEvent& e : g_player_blocks[id]->calendar)
            if (e.kind == 9 && e.due.year != kFreeCalendarYear) {
                ++trips;
                EXPECT_EQ(e.due.year, 1998) << "player " << id;
            }
        EXPECT_EQ(trips, 1) << "player " << id;
    }
}

} // namespace
