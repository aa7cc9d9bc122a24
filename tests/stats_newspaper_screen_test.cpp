// The newspaper run in the engine's frame cycle over a started game: the
// headline set in the largest font that fits, its press picture, a date
// click that brings a new headline sets the page again while an ordinary
// day leaves it, and the player's press words are never the screen's marks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "stats/newspaper_layout.h"
#include "stats/newspaper_screen.h"
#include "stats/press_headlines.h"
#include "stats/screens.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/press_words.h"
#include "screens/screen_runners.h"
#include "world_game_support.h"

namespace {

namespace NP = newspaper_layout;

// What the date click does in these runs: a day passes, and on the first
// click a race is evaluated on the way (a new headline for the player).
int32_t g_paper_steps = 0;
int32_t g_paper_race_on_step = 1;
void step_paper_date(int32_t) {
    ++g_paper_steps;
    add_hours_to_date(24, g_date);
    if (g_paper_steps == g_paper_race_on_step) {
        // Both cars classified without points, no objectives: the team
        // lives up to the expectations.
        for (int32_t e : g_teams[g_current_team].race_entries) g_car_slots[e].qualified = 1;
        make_press_headline();
    }
}

struct NewspaperRun : InputScreen {
    NewspaperRun() {
        random_seed(21);
        start_new_world({9});
        start_editors_engine();
        install_stats_screens();
        plat::set_root(make_game_root(platform.dir));
        g_game_link.on_click = dispatch_headquarters_command;
        kept_step = g_game_callbacks.step_date;
        g_game_callbacks.step_date = step_paper_date;
        g_paper_steps = 0;
        g_paper_race_on_step = 1;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
    }
    ~NewspaperRun() {
        g_game_callbacks.step_date = kept_step;
        stop_game_timer();
        reset_screen_runners();
        clear_calendar();
        g_game_state = 0;
    }
    int32_t run(const std::string& steps) {
        std::string error;
        EXPECT_TRUE(plat::script_parse("wait_picture 0xB68429\nwait 20\n" + steps, error)) << error;
        return run_location_screen(HubScreen::newspaper, rsc::newspaper_picture, 8);
    }
    std::string trace() const { return platform.trace_text(); }
    void (*kept_step)(int32_t) = nullptr;
};

std::string np_click(int32_t x, int32_t y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 10\n";
}
const std::string kNpLeave = np_click(NP::kLeaveX + 40, NP::kLeaveY + 10);
const std::string kNpDay = np_click(NP::kDateX + 16, NP::kDateY + 4);

size_t np_count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(NewspaperScreen, AShortHeadlineTakesOneLineOfTheLargestFontALongOneASmallerFont) {
    NewspaperRun r;
    // The new game made the manager's headline; it needs two lines of font 1.
    const std::string manager = g_press_lines[0];
    EXPECT_EQ(manager, "The " + std::string(g_teams[9].name) + " team has got a new manager!");
    EXPECT_EQ(r.run("shot newspaper_manager.png\n" + kNpLeave), 0);
    EXPECT_EQ(g_press_layout.font, 1);
    EXPECT_EQ(g_press_layout.top, 135);   // 120 + (3 - 2) x 30 / 2
    // A short one: font 2 holds two lines, one sits half a line lower.
    std::memset(g_press_lines, 0, sizeof g_press_lines);
    std::strcpy(g_press_lines[0], "Pennick on top!");
    g_press_picture = 4;
    EXPECT_EQ(r.run("shot newspaper.png\n" + kNpLeave), 0);
    EXPECT_NE(r.trace().find("newspaper font 2 lines 1 top 142 picture 4"), std::string::npos) << r.trace();
    EXPECT_EQ(g_press_layout.top, 142);   // 120 + (2 - 1) x 45 / 2
    EXPECT_STREQ(g_press_layout.lines[0], "Pennick on top!");
}

TEST(NewspaperScreen, ADateClickThatBringsANewHeadlineSetsThePageAgain) {
    NewspaperRun r;
    const int32_t picture_before = g_press_picture;
    // The first day brings the race's headline, the second an ordinary day.
    EXPECT_EQ(r.run(kNpDay + "shot newspaper_new_headline.png\n" + kNpDay + kNpLeave), 0);
    EXPECT_EQ(g_paper_steps, 2);
    const std::string t = r.trace();
    EXPECT_EQ(np_count(t, "newspaper a new headline"), 1u) << t;
    // Two lines now ("... was able to" / "live up to ..."): font 1 or 0.
    EXPECT_EQ(std::string(g_press_lines[1]).find("live up to"), 0u);
    EXPECT_NE(g_press_layout.font, 2);
    EXPECT_EQ(std::string(g_press_lines[0]), std::string(g_teams[9].name) + " was able to");
    // The press words are the headline's own, never a mark of the screen.
    EXPECT_EQ(g_press_picture, 3);
    EXPECT_NE(picture_before, 1111);
    EXPECT_EQ(newspaper_is_open(), 0);
}

TEST(NewspaperScreen, AStoredPictureOutsideTheSetShowsNoneAndStaysAsItWas) {
    NewspaperRun r;
    struct Case {
        int32_t stored, shown;
    };
    for (const Case& c : {Case{1111, 9999}, Case{-3, 9999}, Case{11, 9999}, Case{10, 10}, Case{0, 0}}) {
        g_press_picture = c.stored;
        EXPECT_EQ(r.run(kNpLeave), 0);
        EXPECT_EQ(newspaper_shown_picture(), c.shown) << c.stored;
        EXPECT_EQ(g_press_picture, c.stored);
    }
}

TEST(NewspaperScreen, TimePassingIntoAnotherPlayersTurnPutsThePaperDown) {
    NewspaperRun r;
    // A step that hands the turn on: the paper closes and no block holds the
    // screen's mark.
    g_game_callbacks.step_date = [](int32_t) {
        ++g_paper_steps;
        g_turn_order[g_turn_position] = g_turn_order[g_turn_position] == 1 ? 2 : 1;
    };
    const int32_t kept_order = g_turn_order[g_turn_position];
    EXPECT_EQ(r.run(kNpDay + "wait 20\n"), 0);
    EXPECT_EQ(g_paper_steps, 1);
    EXPECT_NE(r.trace().find("put the paper down"), std::string::npos) << r.trace();
    g_turn_order[g_turn_position] = kept_order;
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        if (g_player_blocks[id] != nullptr) {
            EXPECT_NE(g_player_blocks[id]->newspaper_page, 1111) << id;
        }
    }
    EXPECT_NE(g_press_picture, 1111);
}

TEST(NewspaperText, WordsAndWrappingFollowTheWidthTable) {
    // Every glyph 10 pixels wide: 37 characters fill the 370-pixel column.
    static uint8_t widths[3][256];
    for (auto& f : widths) std::memset(f, 10, sizeof f);
    const uint8_t* const w[3] = {widths[0], widths[1], widths[2]};
    char word[16];
    EXPECT_EQ(get_nth_word(2, "  one  two three", word, sizeof word), 1);
    EXPECT_STREQ(word, "two");
    EXPECT_EQ(get_nth_word(4, "one two three", word, sizeof word), 0);
    EXPECT_EQ(get_nth_word(1, "abcdefghijklmnopqrstuvwxyz", word, sizeof word), 1);
    EXPECT_STREQ(word, "abcdefghijklmno");   // cut to the buffer
    // Font 2 never takes three lines, font 1 never four.
    EXPECT_EQ(wrap_press_text("a", 2, 3, w), 0);
    EXPECT_EQ(wrap_press_text("a", 1, 4, w), 0);
    const std::string forty(40, 'x');
    EXPECT_EQ(wrap_press_text(("aaaa " + forty).c_str(), 0, 4, w), 0);   // a word wider than the column
    EXPECT_EQ(wrap_press_text("aaaa bbbb cccc", 2, 2, w), 1);
    EXPECT_STREQ(g_press_layout.lines[0], "aaaa bbbb cccc");
    const std::string two = std::string(30, 'a') + " " + std::string(30, 'b');
    EXPECT_EQ(wrap_press_text(two.c_str(), 1, 3, w), 2);
    EXPECT_EQ(std::string(g_press_layout.lines[1]), std::string(30, 'b'));
}

} // namespace
