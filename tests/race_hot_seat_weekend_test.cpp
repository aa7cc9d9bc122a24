// A race weekend of two players in hot seat, played through its screens:
// each player runs the trainings and the warm-up in his own turns, the
// qualifying and the race start with the last player's confirmation and run
// once for both on the race session screen, and the results book both teams.
// Beside it: a turn whose time runs out, the turn bar over the session
// screens and the results, and the race session screen's own ways.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/global_sprites.h"
#include "engine/main_state.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/garage_session_screen.h"
#include "race/race_session_layout.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "weekend_tyres_support.h"
#include "world/hot_seat.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/records/tyre_set.h"
#include "world/weekend_state.h"
#include "world_game_support.h"

namespace {

struct HotSeatWeekend : ::testing::Test {
    InputScreen screen;
    HotSeatWeekend() {
        start_editors_engine();
        random_seed(51);
        start_new_world({2, 3});
        // Both players' cars carry tyres for the qualifying's runs.
        const int32_t kept = g_current_team;
        for (int32_t id : {1, 2}) {
            g_current_team = g_player_team[id];
            give_player_race_tyres();
        }
        g_current_team = kept;
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        reset_race_session_words();
        g_hot_seat = 1;
        g_turn_time_minutes = 30;
    }
    // The weekend from its hub, played by the script; its trace.
    std::string play(const std::string& script) {
        std::string error;
        if (!plat::script_parse(script, error)) {
            ADD_FAILURE() << error;
            return "";
        }
        g_game_state = kStateRaceWeekend;
        run_race_weekend(WeekendState::Hub);
        return screen.platform.trace_text();
    }
    ~HotSeatWeekend() {
        g_garage_session_live = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        reset_race_session_words();
        stop_game_timer();
    }
};

// A screen the frames have drawn for a while against the same screen drawn
// afresh, every element that shows something drawn again over the
// background: the pixels the frames' display differs by (what a frame
// erased and no frame drew again), and the turn bar's row there. The
// schedule's wind speed is a gust and its humidity takes a fresh 0..1,
// drawn at random each time: their read-outs are left out.
struct DrawnAfresh {
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    };
    WeekendState state;
    Area skip[2];
    int32_t frames = 0;
    int32_t bar_y = -1;
    long off = -1;
};
DrawnAfresh g_afresh[2] = {{WeekendState::GarageSession, {}},
                           {WeekendState::Schedule, {{264, 92, 52, 9}, {264, 274, 56, 9}}}};

void mark_showing_for_afresh(ScreenElement* list, int32_t count) {
    for (int32_t i = 1; i <= count; ++i)
        if (list[i].hidden == 0 && (list[i].frame != 0 || list[i].text != nullptr)) list[i].dirty = 1;
}

// At each frame's end, before the global checks: the 80th frame of a
// running session on each screen of g_afresh is compared.
void compare_with_screen_drawn_afresh() {
    for (DrawnAfresh& a : g_afresh) {
        if (g_weekend_state != a.state || !g_session_started || ++a.frames != 80) continue;
        a.bar_y = g_turn_bar_element.y;
        const std::vector<uint8_t> framed = display_copy();
        mark_showing_for_afresh(g_screen_elements, std::min(g_screen_element_count, kScreenElementCount - 1));
        mark_showing_for_afresh(g_global_elements, std::min(g_global_element_count, kGlobalElementCount - 1));
        g_turn_bar_shown = 1;
        render_screen_elements(g_screen_element_count);
        const std::vector<uint8_t> afresh = display_copy();
        a.off = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (!a.skip[0].contains(x, y) && !a.skip[1].contains(x, y)) a.off += framed[y * 640 + x] != afresh[y * 640 + x];
    }
    check_global_events();
}

// The timing monitor as it shows a session's results (no session runs):
// the turn bar's place over its first and its 300th frame, the hot-seat
// word there, and whether the bar stands on the display.
struct ResultsMonitor {
    int32_t frames = 0;
    int32_t first_x = -1, last_x = -1;
    int32_t hot_seat = -1;
    bool bar_shown = false;
};
ResultsMonitor g_results_monitor;

// The bar's frame drawn over the display changes nothing: it stands there.
bool turn_bar_on_display() {
    std::vector<uint8_t> with_bar = display_copy();
    draw_element_clipped_to_screen(with_bar.data(), g_turn_bar_element);
    return with_bar == display_copy();
}

void watch_results_monitor() {
    ResultsMonitor& m = g_results_monitor;
    if (g_weekend_state == WeekendState::TimingMonitor && !g_session_started) {
        ++m.frames;
        if (m.frames == 1) m.first_x = g_turn_bar_element.x;
        if (m.frames == 300) {
            m.last_x = g_turn_bar_element.x;
            m.hot_seat = g_hot_seat;
            m.bar_shown = turn_bar_on_display();
        }
    }
    check_global_events();
}

// The race start's questions (a car on the tyres of the other weather):
// once the race screen is up, before its start, every player's cars are
// put on the other weather's tyres, so each pair is asked. The first box
// that opens compares the screen under it with the screen drawn afresh.
int32_t g_start_boxes = 0;
long g_start_box_off = -1;
uint32_t (*g_box_glyphs_question)() = nullptr;
// The gauge panel's caption as the picture's art draws it: its inked pixels
// and those of them the screen under the box shows otherwise (the players'
// legend stands beside it, not over it).
int g_caption_inked = 0, g_caption_off = -1;

void compare_gauge_caption(const std::vector<uint8_t>& shown) {
    constexpr uint8_t kUnset = 255;
    std::string error;
    ASSERT_TRUE(art::open_text_fonts("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &error))
        << error;
    art::Canvas c = art::make_canvas(640, 480, kUnset);
    art::draw_text(c, kGaugePanel.x, kGaugeCaptionY, kGaugePanel.w, "Your cars", 9, true, art::gold(14),
                   art::Align::Centre, art::grey(2));
    g_caption_inked = g_caption_off = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        if (c.pixels[i] != kUnset) {
            ++g_caption_inked;
            g_caption_off += shown[i] != c.pixels[i];
        }
}

void put_players_on_the_other_tyres() {
    if (g_weekend_session == 6 && g_weekend_state == WeekendState::Session && !g_race_started)
        for (int32_t id = 1; id <= 2; ++id)
            for (const int32_t e : g_teams[g_player_team[id]].race_entries)
                g_car_slots[e].tyre_set = g_weather == Weather::Rain ? 1 : kRainTyreSet;
    check_global_events();
}

uint32_t compare_under_the_start_box() {
    if (g_weekend_session == 6 && g_weekend_state == WeekendState::Session && g_start_boxes++ == 0) {
        const std::vector<uint8_t> under = display_copy();
        compare_gauge_caption(under);
        mark_showing_for_afresh(g_screen_elements, kRaceSessionElements);
        mark_showing_for_afresh(g_global_elements, std::min(g_global_element_count, kGlobalElementCount - 1));
        render_screen_elements(kRaceSessionElements);
        const std::vector<uint8_t> afresh = display_copy();
        g_start_box_off = 0;
        for (size_t i = 0; i < under.size(); ++i) g_start_box_off += under[i] != afresh[i];
    }
    return g_box_glyphs_question();
}

// Both players' turns answered as they come (the rules, and a rule of the
// caller's), up to the race session screen of the several players'
// qualifying.
std::string to_the_shared_qualifying_script(const std::string& rule = "on_picture 0x761B3B 300 160 2 right\n") {
    return "on_picture 0xA76D4D 150 250 436\non_picture 0x26F754 40 376 230\n"
           "on_picture 0x6FFD28 60 580 455\non_picture 0xDB01C8 40 172 351 drag 430 351\n"
           "on_picture 0x8D8F8B 40 160 2 right\n" + rule + "on_picture 0x3900000 400 320 240\n" +
           start_sessions_until("0xD81D26", 120, 100) + "wait_picture 0xD81D26 400000\nwait 40\n";
}

// From the weekend's hub to the qualifying's results on show: the
// qualifying watched on the race session screen (at_race_screen run first),
// each player's cars sent out from his block of the panel bar, player 1's
// first (their pit buttons), the session at the fastest speed.
std::string hot_seat_to_qualifying_results(const std::string& rule, const std::string& at_race_screen) {
    const std::string right = "wait 40\nclick 160 2 right\n";
    std::string s = to_the_shared_qualifying_script(rule) + at_race_screen;
    for (const char* pit : {"click 56 430\n", "click 216 430\n"})
        s += std::string(pit) + "wait_picture 0x20265A1\nwait 40\n" + pit_box_runs_script() + right +
             "wait_picture 0xD81D26\nwait 20\n";
    return s + "drag 172 19 430 19\nwait_picture 0x761B3B 400000\n";
}

// Every screen answered as it comes: the turn cards confirmed, questions
// answered yes (the overview's "Switch to ..." among them), the hub's
// button to the overview, whose current session's button starts it; the
// "GARAGE" screen's sessions watched at the fastest speed, the timing
// monitor and the results left, the inspection's checks run. The
// qualifying: each player's cars sent out from his block of the panel bar;
// the race at the fastest speed (again after rain slowed it).
TEST_F(HotSeatWeekend, TwoPlayersPlayAWholeWeekend) {
    std::string s = hot_seat_to_qualifying_results("on_picture 0x761B3B 300 160 2 right\n", "shot qualifying.png\n");
    // The warm-ups, then the race.
    s += "wait 100\n" + start_sessions_until("0xD81D26", 120, 100) + "wait_picture 0xD81D26 400000\nwait 100\nshot race.png\n";
    for (int k = 0; k < 40; ++k) s += "wait 200\ndrag 172 19 430 19\n";
    s += "wait 400000\n";
    play_scripted_weekend(s);
    const std::string t = screen.platform.trace_text();
    // Both players had their turns and their cards.
    EXPECT_GE(count_of(t, "turn-card 1"), 3) << t;
    EXPECT_GE(count_of(t, "turn-card 2"), 3) << t;
    // Each player ran the three trainings and the warm-up on his own.
    for (int session : {1, 2, 3, 5})
        EXPECT_EQ(count_of(t, "session " + std::to_string(session) + " begins"), 2) << session << t;
    // The qualifying and the race ran once, for both on the race session screen.
    EXPECT_EQ(count_of(t, "session 4 begins"), 1) << t;
    EXPECT_EQ(count_of(t, "session 6 begins"), 1) << t;
    EXPECT_EQ(count_of(t, "garage session 4 begins"), 0) << t;
    // Each player sent his own cars out in the qualifying from his block of
    // the panel bar: all four set a time, and both teams were booked.
    for (const int32_t team : {2, 3})
        for (const int32_t e : g_teams[team].race_entries) {
            const std::string car = "results team " + std::to_string(team) + " car " + std::to_string(e) + " grid ";
            const size_t at = t.find(car);
            ASSERT_NE(at, std::string::npos) << car << t;
            int32_t grid = 0, best = 0;
            ASSERT_EQ(std::sscanf(t.c_str() + at + car.size(), "%d best %d", &grid, &best), 2) << car;
            EXPECT_GT(best, 0) << car;
            EXPECT_NE(t.find("results team " + std::to_string(team) + " prize"), std::string::npos) << t;
        }
    EXPECT_NE(t.find("session race starts "), std::string::npos) << t;
    // The race session screen numbered both players' cars on its map and
    // drew each car in the strip in its team's shipped colours.
    const std::string sprites = "car sprites: dot sets 5, strip sets";
    const size_t listed = t.find(sprites);
    ASSERT_NE(listed, std::string::npos) << t;
    std::istringstream sets(t.substr(listed + sprites.size(), t.find('\n', listed) - listed - sprites.size()));
    std::vector<int32_t> set_of;
    for (int32_t set = 0; sets >> set;) set_of.push_back(set);
    ASSERT_EQ(static_cast<int32_t>(set_of.size()), g_car_slot_count);
    for (const int32_t team : {2, 3})
        for (const int32_t e : g_teams[team].race_entries) EXPECT_EQ(set_of[e], team) << e;
    EXPECT_EQ(count_of(t, "race-evaluation race 1"), 1) << t;
    // Both players are back at their sites with the weekend behind them.
    pack_player_state(0, g_turn_position);
    for (int32_t id = 1; id <= 2; ++id) {
        ASSERT_NE(g_player_blocks[id], nullptr);
        EXPECT_EQ(g_player_blocks[id]->weekend_session, 1) << id;
    }
    EXPECT_EQ(g_weekend_active, 0);
    EXPECT_EQ(g_player_count, 2);
}

// The qualifying's results of a hot-seat weekend show without the turn bar:
// the board's corner where the bar stands elsewhere is the board's own
// picture (the bar was drawn into the background the table rolls over, and
// stayed), and the bar comes back when the results close.
TEST_F(HotSeatWeekend, TheResultsShowWithoutTheTurnBar) {
    const std::string s = hot_seat_to_qualifying_results("", "") + "wait 300\nprobe\nclick 320 240\nwait 20\nquit\n";
    static std::vector<uint8_t> shown;
    static int32_t bar_shown = -1;
    shown.clear();
    plat::set_script_probe([] {
        shown.assign(g_work_buffer, g_work_buffer + kScreenBytes);
        bar_shown = g_turn_bar_shown;
    });
    g_players_left = 2;
    load_sprite_set(g_turn_bar_element, rsc::turn_bar, 0);
    place_element(g_turn_bar_element, kTurnBarX, kTurnBarY, 1, 0);
    play_scripted_weekend(s);
    plat::set_script_probe(nullptr);
    ASSERT_EQ(shown.size(), static_cast<size_t>(kScreenBytes)) << "the results were not shown";
    EXPECT_EQ(bar_shown, 0);
    std::vector<uint8_t> board(kScreenBytes);
    load_picture(board.data(), kMainResourceFile, rsc::results_bg);
    const ScreenElement& bar = g_turn_bar_element;
    int32_t differ = 0;
    ASSERT_GT(bar.width, 0);
    for (int32_t y = kTurnBarY; y < kTurnBarY + bar.height && y < kScreenHeight; ++y)
        for (int32_t x = kTurnBarX; x < kTurnBarX + bar.width; ++x)
            differ += shown[y * kScreenWidth + x] != board[y * kScreenWidth + x];
    EXPECT_EQ(differ, 0) << "the turn bar's place is not the board's picture";
    EXPECT_NE(screen.platform.trace_text().find("screen close results"), std::string::npos);
    EXPECT_EQ(g_hot_seat, 1);
}

// A player who leaves his first training's "GARAGE" screen for the hub
// keeps his turn: the session is his and goes on when he comes back through
// the pit exit; the next player's turn begins after its end.
TEST_F(HotSeatWeekend, APlayerWhoLeavesHisTrainingKeepsTheTurnUntilItsEnd) {
    const std::string s = "on_picture 0xA76D4D 150 250 436\n" + first_session_from_hub() + "wait 100\nclick 580 370\n" +
                          "wait_picture 0x8ECF95\nwait 40\nclick 480 411\nwait_picture 0x6FFD28\nwait 60\n" +
                          "click 470 50\nwait_picture 0xDB01C8\n" + kGarageFastest +
                          "wait_picture 0x8D8F8B 20000\nwait 40\nclick 160 2 right\nwait_picture 0x8ECF95 20000\n"
                          "wait 60\nquit\n";
    const std::string t = play(s);
    const size_t left = t.find("garage session 1 left at session time");
    ASSERT_NE(left, std::string::npos) << t;
    const size_t ended = t.find("garage session 1 ends at session time 360000", left);
    ASSERT_NE(ended, std::string::npos) << t;
    EXPECT_EQ(t.find("turn-card", left), t.find("turn-card", ended)) << "no change of player while his session ran\n" << t;
    EXPECT_NE(t.find("turn-card", ended), std::string::npos) << "the next player after it\n" << t;
    EXPECT_EQ(count_of(t, "garage session 1 begins"), 1) << t;
}

// A turn that runs out at the hub ("Playing time is up !"): the overview
// opens locked with the session marked skipped, its buttons dead but the
// session's start, which runs the session without the player; the timing
// monitor follows and the next player's turn begins with his own training.
TEST_F(HotSeatWeekend, ATurnRunOutLeavesTheLockedOverviewItsSessionsStart) {
    g_turn_time_minutes = 1;   // the bar fills in 6,000 ticks
    const std::string s = "on_picture 0xA76D4D 150 250 436\non_picture 0x26F754 40 376 230\n"
                          "wait_picture 0x6FFD28 20000\nwait 7000\nwait_picture 0x8ECF95\nwait 60\n"
                          "shot locked.png\nclick 160 2 right\nwait 40\nclick 500 180\n"
                          "wait_picture 0x8D8F8B\nwait 40\nclick 160 2 right\nwait_picture 0x6FFD28\nwait 60\nquit\n";
    const std::string t = play(s);
    const size_t locked = t.find("overview session 1 track 1 skip 1000 locked 1");
    ASSERT_NE(locked, std::string::npos) << t;
    // The right button leaves no locked overview; its session's start does.
    const size_t ran = t.find("overview session 1 run without the player", locked);
    ASSERT_NE(ran, std::string::npos) << t;
    EXPECT_EQ(t.find("screen close weekend_overview", locked), t.find("screen close weekend_overview", ran)) << t;
    // The next player's turn: his card, his hub and his own first training.
    const size_t card = t.find("turn-card", ran);
    ASSERT_NE(card, std::string::npos) << t;
    EXPECT_NE(t.find("overview session 1 track 1 skip 0000 locked 0", card), std::string::npos) << t;
}

// The mark of a turn whose time ran out is the turn's own: the first player
// comes to the weekend with the mark his turn at the site left ("Playing
// time is up !" there) and the lock his overview kept from a turn before,
// and his first overview opens as any other, his training not skipped. His time runs out in that training: the session
// ends, the timing monitor shows it, and the next player's overview opens
// unlocked with his own first training ahead.
TEST_F(HotSeatWeekend, ATurnsRunOutMarksOnlyThatTurn) {
    // As the last player's departure leaves it: his turn's end begins the
    // weekend's first turn.
    g_turn_time_up = 1;
    for (int32_t id : {1, 2}) g_player_blocks[id]->overview_locked = 1;
    g_overview_locked = 1;
    g_new_turn = 1;
    g_turn_time_minutes = 1;   // the bar fills in 6,000 ticks
    // No wait for the "GARAGE" screen: a locked overview would not open it.
    const std::string s = "on_picture 0xA76D4D 150 250 436\non_picture 0x26F754 40 376 230\n"
                          "wait_picture 0x6FFD28 20000\nwait 60\n" + std::string(kHubToOverview) +
                          overview_start_line(1) + "wait 200\nshot first_training.png\n"
                          "wait_picture 0x8D8F8B 20000\nwait 40\nshot time_up.png\nclick 160 2 right\n"
                          "wait_picture 0x8ECF95 20000\nwait 60\nshot next_player.png\nquit\n";
    const std::string t = play(s);
    const size_t first = t.find("overview session 1 track 1 skip");
    ASSERT_NE(first, std::string::npos) << t;
    EXPECT_EQ(t.compare(first, 45, "overview session 1 track 1 skip 0000 locked 0"), 0) << t.substr(first, 60);
    const size_t up = t.find("race-weekend turn time up", first);
    ASSERT_NE(up, std::string::npos) << t;
    const size_t ended = t.find("garage session 1 ends", up);
    ASSERT_NE(ended, std::string::npos) << t;
    const size_t card = t.find("turn-card", ended);
    ASSERT_NE(card, std::string::npos) << t;
    const size_t next = t.find("overview session 1 track 1 skip", card);
    ASSERT_NE(next, std::string::npos) << t;
    EXPECT_EQ(t.compare(next, 45, "overview session 1 track 1 skip 0000 locked 0"), 0) << t.substr(next, 60);
    EXPECT_EQ(g_turn_time_up, 0);
}

// A turn that runs out at the overview while the player's training runs
// (he left its garage): the overview locks, and its start takes the
// session up again, which ends at once with the turn; that start clears
// the lock, so no player's block keeps it, and the next player's overview
// opens unlocked.
TEST_F(HotSeatWeekend, TheStartOfALockedOverviewClearsItsLock) {
    g_turn_time_minutes = 1;   // the bar fills in 6,000 ticks
    const std::string s = "on_picture 0xA76D4D 150 250 436\non_picture 0x26F754 40 376 230\n" + first_session_from_hub() +
                          "wait 100\nclick 580 370\nwait_picture 0x8ECF95\nwait 7000\nwait_picture 0x8ECF95\nwait 60\n" +
                          overview_start_line(1) + "wait_picture 0x8D8F8B 20000\nwait 40\nclick 160 2 right\n"
                          "wait_picture 0x8ECF95 20000\nwait 60\nquit\n";
    const std::string t = play(s);
    const size_t up = t.find("race-weekend turn time up");
    ASSERT_NE(up, std::string::npos) << t;
    EXPECT_NE(t.find("session-start 1 goes on", up), std::string::npos) << t.substr(up);
    const size_t card = t.find("turn-card", up);
    ASSERT_NE(card, std::string::npos) << t;
    const size_t next = t.find("overview session 1 track 1 skip", card);
    ASSERT_NE(next, std::string::npos) << t;
    EXPECT_EQ(t.compare(next, 45, "overview session 1 track 1 skip 0000 locked 0"), 0) << t.substr(next, 60);
    for (int32_t id : {1, 2}) {
        ASSERT_NE(g_player_blocks[id], nullptr) << id;
        EXPECT_EQ(g_player_blocks[id]->overview_locked, 0) << "player " << id;
    }
    EXPECT_EQ(g_overview_locked, 0);
}

// A turn that runs out on a screen of the weekend leaves it once: the
// laptop, the schedule and the 3D garage, opened from the "GARAGE" screen
// while the player's training runs, end with the session at the time-up
// and are not built again, and the timing monitor shows the session's end;
// the overview, where no session runs, locks itself and stays. The turn's
// bar stands near its end as the screen opens.
struct TimeUpCase {
    const char* screen;
    WeekendState state;
    const char* reach;
};
WeekendState g_time_up_state = WeekendState::None;
int32_t g_locked_overview_frames = 0;
void bring_turn_end_near() {
    if (g_overview_open && g_overview_locked) ++g_locked_overview_frames;
    const bool here = g_time_up_state == WeekendState::Hub ? g_overview_open != 0 : g_weekend_state == g_time_up_state;
    if (here && g_turn_bar_element.x < kTurnBarSteps - 20) {
        move_element(g_turn_bar_element, kTurnBarSteps - 6, g_turn_bar_element.y);
        g_time_up_state = WeekendState::None;
    }
    check_global_events();
}

struct TimeUpOnAScreen : HotSeatWeekend, ::testing::WithParamInterface<TimeUpCase> {};

TEST_P(TimeUpOnAScreen, LeavesItOnce) {
    const TimeUpCase c = GetParam();
    g_turn_time_minutes = 1;
    g_time_up_state = c.state;
    g_locked_overview_frames = 0;
    g_game_callbacks.on_frame_end = bring_turn_end_near;
    const bool overview = c.state == WeekendState::Hub;
    const std::string s = std::string("on_picture 0xA76D4D 150 250 436\non_picture 0x26F754 40 376 230\n") +
                          "wait_picture 0x6FFD28 20000\nwait 60\nclick 580 455\nwait_picture 0x8ECF95\nwait 40\n" + c.reach +
                          "wait 600\n" + (overview ? "" : "wait_picture 0x8D8F8B 20000\n") + "wait 40\nquit\n";
    const std::string t = play(s);
    restore_game_hooks();
    const size_t up = t.find("race-weekend turn time up");
    ASSERT_NE(up, std::string::npos) << t;
    EXPECT_EQ(count_of(t, std::string("screen open ") + c.screen), 1) << t.substr(up);
    if (overview) {
        EXPECT_GT(g_locked_overview_frames, 400) << "locked where it stands";
    } else {
        EXPECT_EQ(count_of(t, std::string("screen close ") + c.screen), 1) << t.substr(up);
        EXPECT_NE(t.find("screen open timing_monitor", up), std::string::npos) << t.substr(up);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HotSeatWeekend, TimeUpOnAScreen,
    ::testing::Values(
        TimeUpCase{"race_info", WeekendState::RaceInfo,
                   "click 500 180\nwait_picture 0xDB01C8\nwait 40\nclick 60 380\nwait_picture 0xB8D695\n"},
        TimeUpCase{"weekend_schedule", WeekendState::Schedule,
                   "click 500 180\nwait_picture 0xDB01C8\nwait 40\nclick 170 380\nwait_picture 0xA194FA\n"},
        TimeUpCase{"garage_view", WeekendState::GarageView,
                   "click 500 180\nwait_picture 0xDB01C8\nwait 40\nclick 280 380\nwait_picture 0x8E2AC4\n"},
        TimeUpCase{"weekend_overview", WeekendState::Hub, ""}));

// With two players, the timing monitor that shows the first training's
// results after it ends takes the turn bar off: the hot-seat turn pauses
// there (the bar neither shows nor moves) and goes on after it.
TEST_F(HotSeatWeekend, TheMonitorShowsTheResultsWithoutTheTurnBar) {
    g_results_monitor = ResultsMonitor{};
    g_turn_time_minutes = 5;   // a step every 56 ticks
    load_sprite_set(g_turn_bar_element, rsc::turn_bar, 0);
    place_turn_bar(0, 458);
    g_game_callbacks.on_frame_end = watch_results_monitor;
    const std::string s = "on_picture 0xA76D4D 150 250 436\n" + first_session_from_hub() + kGarageFastest +
                          "wait_picture 0x8D8F8B 20000\nwait 400\nshot results.png\nclick 160 2 right\n"
                          "wait_picture 0x6FFD28 20000\nwait 60\nquit\n";
    play(s);
    restore_game_hooks();
    free_element_frames(g_turn_bar_element, 1);
    const ResultsMonitor& m = g_results_monitor;
    ASSERT_GE(m.frames, 300) << screen.platform.trace_text();
    EXPECT_EQ(m.hot_seat, 0);
    EXPECT_EQ(m.last_x, m.first_x) << "the turn's time ran on over the results";
    EXPECT_FALSE(m.bar_shown);
    EXPECT_EQ(g_hot_seat, 1);
}

// The race session screen has no way off by the right button: in the
// several players' qualifying it leaves nothing (no idle "GARAGE" opens),
// and the session runs on there.
TEST_F(HotSeatWeekend, TheRightButtonLeavesNoSharedQualifying) {
    const std::string s = to_the_shared_qualifying_script() + "click 160 2 right\nwait 200\nshot qualifying_right.png\nquit\n";
    const std::string t = play(s);
    const size_t begun = t.find("session 4 begins");
    ASSERT_NE(begun, std::string::npos) << t;
    EXPECT_EQ(t.find("screen open garage_session", begun), std::string::npos) << t.substr(begun);
    EXPECT_EQ(count_of(t.substr(begun), "screen close race_session"), 1) << "closed only by the quit\n" << t.substr(begun);
    EXPECT_GT(g_session_elapsed, 0);
}

// At the race's start the tyre questions come over the race session screen
// drawn whole: the panel bar's blocks and the drivers' strip with the rest,
// the gauge panel's caption whole beside the players' legend.
TEST_F(HotSeatWeekend, TheRaceStartsQuestionsComeOverTheWholeScreen) {
    g_start_boxes = 0;
    g_start_box_off = -1;
    g_caption_inked = 0;
    g_caption_off = -1;
    g_box_glyphs_question = g_game_questions.message_box_glyphs;
    g_game_questions.message_box_glyphs = compare_under_the_start_box;
    g_game_callbacks.on_frame_end = put_players_on_the_other_tyres;
    const std::string right = "wait 40\nclick 160 2 right\n";
    std::string s = to_the_shared_qualifying_script();
    for (const char* pit : {"click 56 430\n", "click 216 430\n"})
        s += std::string(pit) + "wait_picture 0x20265A1\nwait 40\n" + pit_box_runs_script() + right +
             "wait_picture 0xD81D26\nwait 20\n";
    s += "drag 172 19 430 19\nwait_picture 0x761B3B 400000\nwait 100\n" + start_sessions_until("0xD81D26", 120, 100) +
         "wait_picture 0xD81D26 400000\nwait 100\nshot race_start.png\nquit\n";
    play(s);
    restore_game_hooks();
    EXPECT_EQ(g_start_boxes, 2) << "one question a player\n" << screen.platform.trace_text();
    EXPECT_EQ(g_start_box_off, 0) << "pixels under the start's question off the screen drawn afresh";
    EXPECT_GT(g_caption_inked, 50);
    EXPECT_EQ(g_caption_off, 0) << "pixels of \"Your cars\" off the screen";
}

// A two-player game's first training, watched on the "GARAGE" screen and
// on the schedule opened from it: on both the turn bar stands above the
// panel bar (row 396), and what the frames show is the screen as drawn
// afresh: the bar's lift from the foot took back nothing that stands under
// its old place or its new (car 1's lap time, lap and best among them).
TEST_F(HotSeatWeekend, TheLiftedTurnBarLeavesTheScreenUnderIt) {
    for (DrawnAfresh& a : g_afresh) a = DrawnAfresh{a.state, {a.skip[0], a.skip[1]}};
    load_sprite_set(g_turn_bar_element, rsc::turn_bar, 0);
    place_turn_bar(0, 458);
    g_game_callbacks.on_frame_end = compare_with_screen_drawn_afresh;
    const std::string s = "on_picture 0xA76D4D 150 250 436\n" + first_session_from_hub() +
                          "wait 120\nshot garage.png\nclick 170 380\nwait_picture 0xA194FA\nwait 120\n"
                          "shot schedule.png\nclick 160 2 right\nwait 60\nquit\n";
    play(s);
    restore_game_hooks();
    free_element_frames(g_turn_bar_element, 1);
    for (const DrawnAfresh& a : g_afresh) {
        EXPECT_GE(a.frames, 80) << number_of(a.state) << screen.platform.trace_text();
        EXPECT_EQ(a.bar_y, 396) << number_of(a.state);
        EXPECT_EQ(a.off, 0) << number_of(a.state) << ": pixels the frames left off the screen drawn afresh";
    }
}

} // namespace
