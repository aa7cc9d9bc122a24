// The merchandising room as a player reaches it from the headquarters,
// headless: the order desk opens the panel, a new order is placed once
// (the money falls by cost and fee, the fee is booked), and every way out
// leaves no order being prepared behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "office/merchandising_layout.h"
#include "office/screens.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "screens/headquarters_hub.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "screens/screen_runners.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/live_player.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world_game_support.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeadquartersToShop = "wait_picture 0x4ED5DB\nwait 50\nclick 590 150\nwait_picture 0x4379B8\nwait 30\n";

// Headquarters -> merchandising room -> order panel, then the body.
ProgramRun run_merch_script(const std::string& body, const Program& p = Program()) {
    return p.run(std::string(kHeadquartersToShop) + "click 320 430\nwait 20\n" + body, kQuickStartTeam9, "merch");
}

// The details of the trace lines "<tick> merchandising <prefix>...", in order.
std::vector<std::string> merch_lines(const std::string& trace, const std::string& prefix) {
    std::vector<std::string> out;
    const std::string key = " merchandising " + prefix;
    size_t at = 0;
    while ((at = trace.find(key, at)) != std::string::npos) {
        const size_t end = trace.find('\n', at);
        out.push_back(trace.substr(at + key.size(), end - at - key.size()));
        at = end;
    }
    return out;
}

constexpr const char* kNewTrophy = "click 100 90\nwait 10\n";
constexpr const char* kOrderRowZero = "click 550 130\nwait 10\n";

TEST(MerchandisingRoom, ATrophyOrderIsChargedOnceWithItsFee) {
    const ProgramRun r = run_merch_script(std::string(kNewTrophy) + kOrderRowZero + kOrderRowZero);
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_NE(r.trace.find("screen 5 merchandising 0x4379B8"), std::string::npos) << r.trace;
    EXPECT_EQ(merch_lines(r.trace, "panel open").size(), 1u);
    EXPECT_EQ(merch_lines(r.trace, "new order of product 1: slot 1").size(), 1u) << r.trace;
    const auto presses = merch_lines(r.trace, "order button of slot 1: ");
    ASSERT_EQ(presses.size(), 2u) << r.trace;
    // "0, money M, ledger 24 L" then "1, ..." with the same money: placed, then nothing charged.
    const auto money_of = [](const std::string& s) { return std::stol(s.substr(s.find("money ") + 6)); };
    EXPECT_EQ(presses[0].substr(0, 2), "0,");
    EXPECT_EQ(presses[1].substr(0, 2), "1,");
    EXPECT_EQ(money_of(presses[0]), money_of(presses[1]));
    EXPECT_NE(presses[0].find("ledger 24 2000"), std::string::npos) << presses[0];
    EXPECT_NE(r.trace.find("placed: cost 2000"), std::string::npos);
}

// An order row writes its cost of materials, retail price and quantity as
// money, as its cost and turnover beside them: a new "Trophy" order shows
// 2, 4 and 1.000 (a thousand units).
// The room run in the engine's frame cycle over a started game of the
// teams given, in a game folder of the case's own.
struct ShopRun : InputScreen {
    explicit ShopRun(std::initializer_list<int32_t> teams = {9}) {
        plat::set_root(make_game_root(platform.dir));
        random_seed(44);
        start_new_world(teams);
        start_editors_engine();
        install_office_screens();
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
    }
    ~ShopRun() {
        stop_game_timer();
        reset_screen_runners();
        clear_calendar();
        g_game_state = 0;
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    }
    // The room opened, the order panel open, then the clicks.
    void run(const std::string& clicks) {
        std::string error;
        EXPECT_TRUE(plat::script_parse("wait_picture 0x4379B8\nwait 30\nclick 320 430\nwait 20\n" + clicks, error))
            << error;
        run_location_screen(HubScreen::merchandising, rsc::merchandising_picture, 5);
    }
    std::string trace() const { return platform.trace_text(); }
};

TEST(MerchandisingRoom, AnOrderRowsFiguresAreWrittenAsMoney) {
    ShopRun shop;
    // The texts as the probe finds them, kept past the screen's close.
    static std::vector<text_log::Run> runs;
    runs.clear();
    plat::set_script_probe([] {
        for (int32_t i = 0; i < text_log::run_count(); ++i) runs.push_back(text_log::run_at(i));
    });
    text_log::set_text_log_on(true);
    shop.run(std::string(kNewTrophy) + "wait 10\nprobe\n");
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    // The three figures right-aligned in the first row's edit column, top down.
    namespace MD = merchandising_layout;
    std::vector<std::pair<int32_t, std::string>> column;
    for (const text_log::Run& r : runs)
        if (r.ink.x2 >= MD::kRowX + 200 && r.ink.x2 <= MD::kRowX + 207 && r.ink.y1 >= MD::kRowY[0] &&
            r.ink.y2 < MD::kRowY[1])
            column.emplace_back(r.ink.y1, r.text);
    std::sort(column.begin(), column.end());
    std::vector<std::string> figures;
    for (const auto& c : column) figures.push_back(c.second);
    EXPECT_EQ(figures, (std::vector<std::string>{"2", "4", "1.000"}));
}

// The product list's first row is each player's, and a save keeps it. The
// first player pages his list on to product 8 and orders from its first
// row; the second, at his turn, finds his list from product 1; the first,
// back at his turn, finds his at 8 and saves there, then pages back to 1:
// the load brings him 8 again.
TEST(MerchandisingRoom, EachPlayersProductListKeepsItsPlaceThroughTurnsAndASave) {
    namespace MD = merchandising_layout;
    const auto click = [](const MD::Rect& r) {
        return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 10\n";
    };
    constexpr const char* kCloseAndLeave = "click 560 452\nwait 20\nclick 550 455\nwait 30\n";
    ShopRun shop({9, 3});
    // A visit orders from the first row (shown in the shot) and leaves.
    const auto visit = [&](const std::string& before, const std::string& shot, const std::string& after = "") {
        shop.run(before + "move 600 300\nwait 5\nshot " + shot + ".png\n" + kNewTrophy + after + kCloseAndLeave);
    };
    const auto pass_turn = [] {
        pack_player_state(0, g_turn_position);
        g_turn_position = g_turn_position % g_player_count + 1;
        unpack_player_state(0, g_turn_position);
        g_current_team = g_player_team[player_at_position(g_turn_position)];
    };
    const int32_t first = g_current_team;
    visit(click(MD::kListPageDown), "first_player");
    pass_turn();
    ASSERT_NE(g_current_team, first);
    visit("", "second_player");
    pass_turn();
    ASSERT_EQ(g_current_team, first);
    visit("", "first_player_again");
    ASSERT_EQ(save_game(2, "From product 8"), 1);
    visit("", "paged_back", click(MD::kListPageUp));
    EXPECT_EQ(g_live_player.merch_selected, 1);
    ASSERT_EQ(load_game(2, 1), 1);
    visit("", "loaded");
    // The products ordered, visit by visit.
    const std::string t = shop.trace();
    std::vector<int32_t> ordered;
    const std::string key = "merchandising new order of product ";
    for (size_t at = t.find(key); at != std::string::npos; at = t.find(key, at + 1))
        ordered.push_back(std::stoi(t.substr(at + key.size())));
    EXPECT_EQ(ordered, (std::vector<int32_t>{8, 1, 8, 8, 8})) << t;
}

TEST(MerchandisingRoom, EveryWayOutDropsTheOrderBeingPrepared) {
    const struct {
        const char* what;
        const char* clicks;
    } exits[] = {
        {"close, then back to the office", "click 560 452\nwait 20\nclick 550 455\nwait 30\n"},
        {"bank or sponsors", "click 290 452\nwait 30\n"},
        {"balance sheet", "click 430 452\nwait 30\n"},
    };
    for (const auto& e : exits) {
        const ProgramRun r = run_merch_script(std::string(kNewTrophy) + e.clicks);
        ASSERT_EQ(r.code, 0) << e.what << r.trace;
        const auto closed = merch_lines(r.trace, "closed: ");
        ASSERT_EQ(closed.size(), 1u) << e.what << r.trace;
        EXPECT_EQ(closed.front(), "0 orders, 0 pending") << e.what;
    }
}

// Each of the shop's buttons and its shelves, clicked: what follows in the
// trace.
TEST(MerchandisingRoom, TheShopsButtonsLeadWhereTheySay) {
    const struct {
        const char* what;
        const char* click;
        std::vector<const char*> expected;   // in this order after the room opened
    } cases[] = {
        {"the shelves", "click 300 200", {"merchandising panel open"}},
        {"the desk's orders", "click 320 420", {"merchandising panel open"}},
        {"back to the office", "click 550 455", {"screen close merchandising", "screen open headquarters_hub"}},
        {"headquarters", "click 550 374", {"screen close merchandising", "screen open headquarters_hub"}},
        {"development site",
         "click 550 401",
         {"merchandising to the development site's hub", "state 1\n", "screen open development_hub"}},
        {"transporter ramp",
         "click 550 427",
         {"merchandising to the development site's ramp", "state 1\n", "screen open ramp"}},
    };
    const Program p;
    for (const auto& c : cases) {
        const ProgramRun r = p.run(std::string(kHeadquartersToShop) + c.click + "\nwait 100\n", kQuickStartTeam9, "shop");
        ASSERT_EQ(r.code, 0) << c.what << r.trace;
        size_t at = r.trace.find("screen open merchandising");
        for (const char* e : c.expected) {
            at = r.trace.find(e, at);
            ASSERT_NE(at, std::string::npos) << c.what << ": no " << e << " in\n" << r.trace;
        }
    }
}

// The cost a placed order was charged, from its trace line ("order S of
// product P placed: cost C, ..."); -1 when it was not placed.
long placed_cost(const std::string& trace, int slot) {
    const size_t at = trace.find("merchandising order " + std::to_string(slot) + " of product ");
    return at == std::string::npos ? -1 : std::stol(trace.substr(trace.find("cost ", at) + 5));
}

// A trophy placed in row 0, a CD being prepared in row 1, row 2 empty: only
// the CD's + and - look live (the others greyed), a + held down shows
// pressed and repeats, and the product list's gauges show the base demand.
TEST(MerchandisingRoom, OnlyAnOrderBeingPreparedHasLiveButtonsAndAHeldPlusRepeats) {
    const Program p;
    const ProgramRun r = run_merch_script(std::string(kNewTrophy) + kOrderRowZero +
                                              "click 100 142\nwait 10\nmove 600 300\nwait 5\nshot rows.png\n"
                                              "move 458 172\ndown\nwait 60\nshot held.png\nup\nwait 10\n"
                                              "click 550 242\nwait 10\n",
                                          p);
    ASSERT_EQ(r.code, 0) << r.trace;
    // The CD's cost of materials is 3 at first: one step a press, more while held.
    EXPECT_GE(placed_cost(r.trace, 2), (3 + 5) * 1000) << r.trace;
    // The cost + of rows 0, 1 and 2 (left of where the pointer stands).
    const auto plus = [&](const char* shot, int row) { return shot_area(p.dir / shot, 448, 52 + 112 * row, 8, 20); };
    ASSERT_FALSE(plus("rows.png", 0).empty());
    EXPECT_NE(plus("rows.png", 0), plus("rows.png", 1)) << "a placed order's + looks live";
    EXPECT_EQ(plus("rows.png", 0), plus("rows.png", 2)) << "greyed alike: a placed order's and an empty row's";
    EXPECT_NE(plus("held.png", 1), plus("rows.png", 1)) << "a held + does not look pressed";
    // The trophy's base demand (50..80 %) fills the gauge's start, not its end.
    EXPECT_NE(shot_area(p.dir / "rows.png", 73, 101, 1, 6), shot_area(p.dir / "rows.png", 210, 101, 1, 6));
}

// Five orders: the list shows the last three; the scroll bar's thumb dragged
// up to the top shows the first in row 0 again.
TEST(MerchandisingRoom, TheOrderListsScrollBarIsDragged) {
    std::string orders;
    for (int k = 0; k < 5; ++k) orders += "click 100 " + std::to_string(90 + 52 * k) + "\nwait 10\n";
    const std::string drag = "move 618 100\ndown\nwait 5\nmove 618 95\nwait 5\nmove 618 80\nwait 5\nup\nwait 10\n";
    for (const bool dragged : {false, true}) {
        const ProgramRun r = run_merch_script(orders + (dragged ? drag : "") + kOrderRowZero);
        ASSERT_EQ(r.code, 0) << r.trace;
        EXPECT_NE(r.trace.find(dragged ? "order button of slot 1:" : "order button of slot 3:"), std::string::npos)
            << dragged << r.trace;
    }
}

// The shop's shelves before and after a trophy and a CD are placed: each
// stands at its own place in its own picture, the places of products not
// on sale stay bare.
TEST(MerchandisingRoom, PlacedProductsStandOnTheirShelfPlaces) {
    namespace MD = merchandising_layout;
    const Program p;
    const ProgramRun r = p.run(std::string(kHeadquartersToShop) + "move 600 200\nwait 5\nshot bare.png\n" +
                                   "click 320 430\nwait 20\n" + kNewTrophy + kOrderRowZero + "click 100 142\nwait 10\n" +
                                   "click 550 242\nwait 10\nclick 560 452\nwait 30\nmove 600 200\nwait 5\nshot stocked.png\n",
                               kQuickStartTeam9, "shelves");
    ASSERT_EQ(r.code, 0) << r.trace;
    const auto place = [&](const char* shot, int32_t product) {
        return shot_area(p.dir / shot, MD::shelf_x(product), MD::shelf_y(product), MD::kProductSize, MD::kProductSize);
    };
    ASSERT_FALSE(place("bare.png", 1).empty());
    EXPECT_NE(place("stocked.png", 1), place("bare.png", 1)) << "no trophy on its shelf";
    EXPECT_NE(place("stocked.png", 2), place("bare.png", 2)) << "no CD on its shelf";
    EXPECT_NE(place("stocked.png", 1), place("stocked.png", 2)) << "the trophy and the CD look alike";
    for (const int32_t bare : {3, 8, 21}) EXPECT_EQ(place("stocked.png", bare), place("bare.png", bare)) << bare;
}

} // namespace
