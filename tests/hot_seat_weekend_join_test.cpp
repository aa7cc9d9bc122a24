// A player added through the options while a race weekend runs, played
// through the state loop from the weekend's hub in each of its sub-states:
// he stays at home as a player who did not travel, the weekend goes on with
// those who did, and from its end on he plays in the hot seat with the
// others; the game saves and loads, and the next race comes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/screen_codes.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_probe.h"
#include "engine/screen_runner.h"
#include "game/state_loop.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "race/weekend_words.h"
#include "start_menu_support.h"
#include "test_support.h"
#include "weekend_script_support.h"
#include "weekend_tyres_support.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/ledger.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

// Where the player is added: the weekend's session step the hub stands at,
// and which of that step's visits to the hub (with two players each trains
// in his own turn).
struct JoinAt {
    int32_t session;
    int32_t visit;
};

// What the probe sees while the script plays.
struct ProbeSeen {
    JoinAt at{};
    int32_t visits = 0;
    int32_t asked = 0;
    std::vector<int32_t> teams;        // the teams the game began with
    int32_t race_checks = 0;           // probes on the race's screen
    int32_t newcomer_cars_racing = 0;  // the newcomer's cars seen in the race
    int32_t newcomer_fines = -1;       // his fines, seen there
    GameDate joined{};                 // the day and hour he joined
    // At the site after the weekend: who plays, and the others' dates as
    // their blocks hold them.
    int32_t after_player = 0;
    GameDate after[kMaxPlayers + 1]{};
};
ProbeSeen g_seen;

// The id of the player who joined, 0 before.
int32_t newcomer_id() {
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        const int32_t t = held_team(id);
        bool known = t == 0;
        for (int32_t k : g_seen.teams) known = known || k == t;
        if (!known) return id;
    }
    return 0;
}

int32_t fines_of(int32_t id) {
    return g_player_blocks[id] ? g_player_blocks[id]->ledger[static_cast<int>(LedgerEntry::Fines)] : -1;
}

bool screen_is(const char* help) { return std::strcmp(running_screen_name(), help) == 0; }

// No zone of the weekend's hub leads to the options: the hub opens them as
// its request 101 (the route its table keeps for them). The probe makes
// that request at the hub, or from the weekend's overview as its way back
// to the hub, at the session step of the case; at the timing monitor before
// that step the coming "Switch to ... ?" is answered no, as a player who
// stays at the hub does. On the race's screen it looks at the newcomer's
// cars.
void probe_weekend() {
    // A screen the hub opened that is still building (the hub's help file
    // still named) counts as that screen already: the overview.
    const bool opening = screen_is("RENBUERO.HLP") && running_screen_depth() > 1;
    const bool overview = screen_is("RTERMINE.HLP") || opening;
    const bool hub = screen_is("RENBUERO.HLP") && !opening;
    if (g_weekend_session == kRaceSession && (screen_is("KOMMAND.HLP") || screen_is("MKOMMAND.HLP"))) {
        ++g_seen.race_checks;
        if (const int32_t id = newcomer_id()) {
            for (const int32_t e : g_teams[held_team(id)].race_entries)
                g_seen.newcomer_cars_racing += g_car_slots[e].in_session;
            g_seen.newcomer_fines = fines_of(id);
        }
    }
    if (screen_is("ENTBUERO.HLP") && g_seen.after_player == 0) {
        g_seen.after_player = player_at_position(g_turn_position);
        for (int32_t id = 1; id <= kMaxPlayers; ++id)
            if (g_player_blocks[id] != nullptr) g_seen.after[id] = g_player_blocks[id]->date;
        return;
    }
    if (g_seen.asked || g_weekend_session != g_seen.at.session) return;
    if (screen_is("QUALIFY.HLP")) g_session_prompt = 0;
    if (!(hub || overview) || ++g_seen.visits < g_seen.at.visit) return;
    g_seen.asked = 1;
    g_seen.joined = g_date;
    if (overview) g_screen_done = 1;
    g_hub_auto_request = kWeekendOptionsScreen;
}

// The weekend played as it comes until the site after it, each round
// looking at the screen on show: the player added at the options when the
// probe opened them (a shot of the hub he comes back to), each session
// started from the overview's button of the current session, the race at
// its fastest speed; the turn cards, questions (yes), the "GARAGE"
// (fastest), the timing monitor, the results and the inspection answered by
// rules.
std::string weekend_rounds_script(const std::string& name) {
    std::string s = "on_picture 0xA76D4D 150 250 436\non_picture 0x26F754 40 376 230\non_picture 0xDB01C8 40 172 351 drag 430 351\n"
                    "on_picture 0x8D8F8B 250 160 2 right\non_picture 0x761B3B 300 160 2 right\n"
                    "on_picture 0x3900000 400 320 240\n";
    for (int k = 0; k < 300; ++k) {
        s += "unless_picture 0x2E6694\nwait 100\n";
        s += "if_screen QUALIFY.HLP\nprobe\nend\nif_screen RENBUERO.HLP\nprobe\nwait 30\nend\n"
             "if_screen RTERMINE.HLP\nprobe\nwait 30\nend\n";
        s += "if_screen ESAVE.HLP\nwait 60\n" + kOptionsAddPlayer + "click 440 412\nwait 100\nshot " + name + "_hub.png\nend\n";
        s += "if_screen RENBUERO.HLP\nclick 580 455\nwait 30\nend\n";
        // The overview's start buttons after its question, if it asks one,
        // has had its answer: a click of the rounds then never meets the
        // answer's click.
        s += "if_screen RTERMINE.HLP\nwait 60\nend\n";
        for (int session = 1; session <= kWeekendSessions; ++session)
            s += "if_screen RTERMINE.HLP\n" + overview_start_line(session) + "wait 30\nend\n";
        s += "if_screen KOMMAND.HLP\nprobe\ndrag 172 19 430 19\nend\nif_screen MKOMMAND.HLP\nprobe\ndrag 172 19 430 19\nend\nend\n";
    }
    return s;
}

// Then at the site after the race (a shot): the headquarters, the game
// saved into slot 2 (the options in save mode) and loaded; then the
// players' days clicked on at the headquarters until everyone has missed
// the next race's start and its race day has come.
std::string weekend_join_script(const std::string& name, int32_t day_clicks) {
    std::string s = weekend_rounds_script(name);
    s += "wait_picture 0x2E6694\nwait 100\nprobe\nshot " + name + "_after.png\nclick 225 458\nwait_picture 0x4ED5DB\nwait 100\n"
         "click 510 380\nwait_picture 0x15190F0\nwait 60\nclick 400 130\nwait 10\nclick 200 211\nwait 60\ntype Joined\nwait 10\nkey Enter\n"
         "wait 60\nclick 200 130\nwait 10\nclick 140 212\nwait 460\nshot " + name + "_loaded.png\nwait 200\n";
    for (int k = 0; k < day_clicks; ++k)
        s += "if_screen ENTBUERO.HLP\nclick 225 458\nwait 100\nend\nif_screen ORGBUERO.HLP\nclick 90 177\nwait 60\nend\nwait 20\n";
    return s + "quit\n";
}

// The clock of a player who missed race 1's start: run on to race day and
// 15 hours past the race.
GameDate away_clock() {
    GameDate d = g_tracks[1].race_week;
    d.hour = 0;
    add_hours_to_date(6 * 24 + 14 + 15, d);
    d.time_of_day = d.hour * 360'000;
    return d;
}

// The game of the teams given (player ids in that order) on its way to race
// 1, each player with a season sponsor and race tyres; the team away
// missed the start (its player's clock ran on past race day, his race week
// behind him, marked, counted and fined as such a player's is). Then the
// state loop from the weekend on.
void play_weekend_join(const std::vector<int32_t>& teams, int32_t away_team, uint32_t seed = 4711) {
    random_seed(seed);
    if (teams.size() == 1) start_new_world({teams[0]});
    else start_new_world({teams[0], teams[1]});
    g_objectives_off = 1;
    const int32_t first = g_turn_position;
    for (int32_t pos = 1; pos <= g_player_count; ++pos) {
        pack_player_state(0, g_turn_position);
        g_turn_position = pos;
        unpack_player_state(0, pos);
        g_current_team = g_player_team[player_at_position(pos)];
        give_player_race_tyres();
        sign_season_sponsor();
        // Each player's book carries a mark of his team.
        g_ledger[static_cast<int>(LedgerEntry::ProfitCarried)] = g_current_team;
        if (g_current_team == away_team) {
            g_date = away_clock();
            remove_race_week_events();
            g_teams[away_team].missed_race = 1;
            g_missed_race_count = 1;
            g_ledger[static_cast<int>(LedgerEntry::Fines)] = kMissedStartFine;
        }
        pack_player_state(0, pos);
    }
    g_turn_position = first;
    unpack_player_state(0, first);
    g_current_team = g_player_team[player_at_position(first)];
    g_turn_time_minutes = 30;
    // As the last player's departure leaves it: a turn begins.
    g_turn_start_pending = 1;
    g_game_state = kStateRaceWeekend;
    run_state_loop();
    g_quit_requested = 0;
}

TEST(HotSeatTurns, APlayerAddedAtTheRaceWeekendStaysHomeUntilItEndsAndPlaysFromThere) {
    struct Case {
        const char* name;
        std::vector<int32_t> teams;
        int32_t away_team;   // the player of this team missed the start
        JoinAt at;
    } const cases[] = {
        {"alone_before_the_first_session", {9}, 0, {1, 1}},
        {"alone_before_the_qualifying", {9}, 0, {4, 1}},
        {"alone_before_the_warm_up", {9}, 0, {5, 1}},
        {"alone_on_race_day", {9}, 0, {6, 1}},
        {"two_in_the_first_players_training", {9, 5}, 0, {1, 1}},
        {"two_in_the_second_players_training", {9, 5}, 0, {1, 2}},
        {"two_before_the_qualifying", {9, 5}, 0, {4, 1}},
        {"two_on_race_day", {9, 5}, 0, {6, 1}},
        // The team the player screen offers first is the one of the player
        // who stayed away: not his to take.
        {"one_of_two_away", {9, 2}, 2, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t players = static_cast<int32_t>(c.teams.size()) + 1;
        MenuRun run(weekend_join_script(c.name, 24 * (players + 1)));
        plat::set_screen_name_source(running_screen_name);
        g_seen = ProbeSeen{};
        g_seen.at = c.at;
        g_seen.teams = c.teams;
        plat::set_script_probe(probe_weekend);
        play_weekend_join(c.teams, c.away_team);
        plat::set_script_probe(nullptr);
        const std::string t = run.trace();

        // The newcomer joined at home while the weekend ran.
        int32_t id = 0, team = 0;
        const size_t joined = t.find("options player ");
        ASSERT_NE(joined, std::string::npos);
        ASSERT_EQ(std::sscanf(t.c_str() + joined, "options player %d joins with team %d", &id, &team), 2);
        EXPECT_NE(t.find("at home during the race weekend", joined), std::string::npos);
        // The hub he was added from: the turn bar at its foot only while the
        // weekend has turns (more than one travelled).
        {
            int w = 0, h = 0;
            std::vector<uint8_t> rgb;
            ASSERT_TRUE(plat::read_png_rgb((run.platform.dir / (std::string(c.name) + "_hub.png")).string(), w, h, rgb));
            ASSERT_EQ(w * h * 3, static_cast<int>(rgb.size()));
            const auto foot = [&](int x0) {
                std::vector<uint8_t> out;
                for (int y = 472; y < 478; ++y) out.insert(out.end(), rgb.begin() + (y * w + x0) * 3, rgb.begin() + (y * w + x0 + 90) * 3);
                return out;
            };
            const size_t travelled = c.teams.size() - (c.away_team != 0 ? 1 : 0);
            EXPECT_EQ(foot(2) != foot(202), travelled > 1) << "the turn bar at the hub's foot";
        }
        for (int32_t k : c.teams) EXPECT_NE(team, k) << "a player's team";
        for (int32_t p = 1; p <= static_cast<int32_t>(c.teams.size()); ++p) EXPECT_NE(id, p) << "a player's id";

        // The weekend went on with those who travelled: the newcomer, fined
        // for the start he missed, had no turn in it, and his cars did not
        // race.
        const size_t evaluated = t.find("race-evaluation race 1 mode 0");
        ASSERT_NE(evaluated, std::string::npos);
        const std::string card = "turn-card " + std::to_string(id) + "\n";
        EXPECT_GT(t.find(card), evaluated) << "his turn came after the weekend";
        EXPECT_NE(t.find(card), std::string::npos) << "his turn came";
        EXPECT_GT(g_seen.race_checks, 0) << "the race was watched";
        EXPECT_EQ(g_seen.newcomer_cars_racing, 0);
        EXPECT_EQ(g_seen.newcomer_fines, kMissedStartFine);

        // Each player's block came out of the weekend's end with his own
        // record: the newcomer's holds the day he joined, the one of the
        // player who stayed away the day his clock ran to.
        ASSERT_NE(g_seen.after_player, 0);
        const auto same_hour = [](const GameDate& a, const GameDate& b) {
            return a.hour == b.hour && a.day == b.day && a.month == b.month && a.year == b.year;
        };
        if (g_seen.after_player != id) {
            EXPECT_TRUE(same_hour(g_seen.after[id], g_seen.joined));
        }
        for (int32_t p = 1; p <= static_cast<int32_t>(c.teams.size()); ++p) {
            if (c.teams[p - 1] == c.away_team && g_seen.after_player != p) {
                EXPECT_TRUE(same_hour(g_seen.after[p], away_clock())) << "player " << p;
            }
        }

        // From its end on all play: no weekend nobody travelled to, the game
        // saved and loaded, the next race run off screen for all who missed
        // its start.
        EXPECT_EQ(count_of(t, "race-weekend 100"), 1);
        EXPECT_EQ(count_of(t, "options save slot 2 \"Joined\": saved"), 1);
        EXPECT_EQ(count_of(t, "options load slot 2: loaded"), 1);
        EXPECT_EQ(count_of(t, "race-evaluation race 2 mode 1"), 1);
        EXPECT_EQ(count_of(t, "no block at position"), 0);
        EXPECT_EQ(count_of(t, "no weekend day"), 0);
        EXPECT_EQ(g_players_left, players);
        EXPECT_EQ(g_player_count, players);
        EXPECT_EQ(g_player_team[id], team);
    }
}

// At a hot-seat weekend's end a new turn order is dealt before the race is
// evaluated for each player, whoever it puts first (on the first and the
// third dice here the other player): every player's record is still his own
// after it, his book with his team's mark. The weekend's first turn and the
// first turn after it each begin with their player's card.
TEST(HotSeatTurns, EachPlayersRecordStaysHisOwnThroughTheWeekendsEnd) {
    for (const uint32_t seed : {1u, 2u, 6u}) {
        SCOPED_TRACE(seed);
        MenuRun run(weekend_rounds_script("own") + "wait_picture 0x2E6694\nwait 100\nquit\n");
        plat::set_screen_name_source(running_screen_name);
        g_seen = ProbeSeen{};
        g_seen.at = {0, 1};   // nobody joins
        g_seen.teams = {9, 5};
        plat::set_script_probe(probe_weekend);
        play_weekend_join({9, 5}, 0, seed);
        plat::set_script_probe(nullptr);
        const std::string t = run.trace();
        const size_t evaluated = t.find("race-evaluation race 1 mode 0");
        ASSERT_NE(evaluated, std::string::npos);
        const size_t first_card = t.find("turn-card ");
        ASSERT_NE(first_card, std::string::npos);
        EXPECT_LT(first_card, t.find("weekend-hub session 1")) << "the weekend's first turn";
        const size_t site = t.find("hub development site", evaluated);
        ASSERT_NE(site, std::string::npos);
        const size_t card = t.find("turn-card ", evaluated);
        EXPECT_LT(card, site) << "the first turn after the weekend";
        if (card < site) {
            EXPECT_EQ(t.compare(card, 11, "turn-card " + std::to_string(player_at_position(g_turn_position))), 0);
        }
        pack_player_state(0, g_turn_position);
        for (int32_t id = 1; id <= 2; ++id) {
            ASSERT_NE(g_player_blocks[id], nullptr);
            EXPECT_EQ(g_player_blocks[id]->ledger[static_cast<int>(LedgerEntry::ProfitCarried)], g_player_team[id])
                << "player " << id;
        }
    }
}

// A player added at the hub of a test run: the player who drives it drives
// on, the newcomer stays at home with no trip of his, and the test run's end
// gives the game back to both, the driver's turn going on.
TEST(HotSeatTurns, APlayerAddedDuringATestRunPlaysFromItsEnd) {
    MenuRun run(std::string("on_picture 0xA76D4D 150 250 436\nwait_picture 0x6FFD28 20000\nwait 40\nclick 376 230\n"
                            "wait 40\nprobe\nwait_picture 0x15190F0\nwait 60\n") +
                kOptionsAddPlayer + "click 440 412\nwait_picture 0x6FFD28\nwait 100\nshot test_run_hub.png\n"
                "click 470 50\nwait 40\nclick 376 230\nwait_picture 0xDB01C8\nwait 40\nclick 160 2 right\nwait 40\n"
                "click 376 230\nwait_picture 0x2E6694 20000\nwait 100\nquit\n");
    plat::set_script_probe([] { g_hub_auto_request = kWeekendOptionsScreen; });
    random_seed(4711);
    start_new_world({9});
    book_test_run_tomorrow(3);
    // As the test run's departure leaves it; the turn is still the driver's.
    g_turn_start_pending = 1;
    g_game_state = kStateRaceWeekend;
    run_state_loop();
    g_quit_requested = 0;
    plat::set_script_probe(nullptr);
    const std::string t = run.trace();
    EXPECT_EQ(count_of(t, "joins with team 2 during the test run"), 1);
    EXPECT_NE(t.find("event 12 "), std::string::npos) << "the test days ended";
    EXPECT_EQ(g_test_run, 0);
    EXPECT_EQ(g_players_left, 2);
    EXPECT_EQ(g_player_count, 2);
    ASSERT_EQ(player_at_position(2), 2);
    ASSERT_NE(g_player_blocks[2], nullptr);
    EXPECT_EQ(g_player_blocks[2]->test_run, 0);
    EXPECT_EQ(g_player_blocks[2]->trip_pending, 0);
    EXPECT_EQ(g_player_blocks[2]->race_number, 1) << "the season's race, not the test track";
    EXPECT_EQ(g_hot_seat, 1);
    EXPECT_EQ(count_of(t, "turn-card"), 0) << "the driver's turn goes on at the site";
}

} // namespace
