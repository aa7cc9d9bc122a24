// The parts store as a player reaches it from the development site,
// headless: the tyre counter's buttons make an order, the buy button buys it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/resources.h"
#include "development/parts_store_layout.h"
#include "development/parts_store_screen.h"
#include "editors_support.h"
#include "engine/fonts.h"
#include "engine/main_state.h"
#include "engine/text.h"
#include "engine/text_log.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world_game_support.h"

namespace {

// The tyre counter's places: compound c's button b (0 fewer, 1 more) and
// the buy button, as "X Y".
std::string counter_at(int c, int b) {
    namespace L = parts_store_layout;
    return std::to_string(L::counter_button_x(b)) + " " + std::to_string(L::counter_button_y(c));
}
std::string buy_tyres_at() {
    namespace L = parts_store_layout;
    return std::to_string(L::kBuyX + L::kBuyWidth / 2) + " " + std::to_string(L::kBuyY + L::kBuyHeight / 2);
}
// The middle of a button, as "X Y".
std::string store_button_middle(int x, int y, int w, int h) {
    return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
}
// The parts panel's buttons.
namespace PartsStoreL = parts_store_layout;
const std::string kStoreBuyPartsAt = store_button_middle(PartsStoreL::kBuyPartsX, PartsStoreL::kBuyPartsY,
                                                         PartsStoreL::kBuyPartsWidth, PartsStoreL::kBuyPartsHeight);
const std::string kStoreTyreSetsAt = store_button_middle(PartsStoreL::kCloseX, PartsStoreL::kCloseY, PartsStoreL::kCloseWidth,
                                                         PartsStoreL::kCloseHeight);
const std::string kStoreDataSheetAt = store_button_middle(PartsStoreL::kSheetButtonX, PartsStoreL::kSheetButtonY,
                                                          PartsStoreL::kSheetButtonWidth, PartsStoreL::kSheetButtonHeight);
const std::string kStorePlusAt =
    store_button_middle(PartsStoreL::kPlusX, PartsStoreL::kQuantityY, PartsStoreL::kQtyButton, PartsStoreL::kQtyButton);
const std::string kStoreResetAt =
    store_button_middle(PartsStoreL::kResetX, PartsStoreL::kQuantityY, PartsStoreL::kResetWidth, PartsStoreL::kQtyButton);
const std::string kStoreOpenPartsAt = store_button_middle(PartsStoreL::kOpenPartsX, PartsStoreL::kOpenPartsY,
                                                          PartsStoreL::kOpenPartsWidth, PartsStoreL::kOpenPartsHeight);


// The texts the art prints on the store's picture (the tyre counter), from
// the content build's list of the pictures' labels: "TEXT" -> its left x.
std::vector<std::pair<std::string, int>> store_picture_labels() {
    std::vector<std::pair<std::string, int>> out;
    for (const PictureLabel& l : read_picture_labels())
        if (l.offset == rsc::store_picture && l.frame == 0) out.push_back({l.text, l.x1});
    return out;
}

// The tyre counter's words: the headings over its columns (the compound,
// the price per set, the sets in the store, the sets to order) and the
// figures' captions; the price of a set shows in its column on every row.
TEST(PartsStoreScreen, TheTyreCounterReadsInItsOwnWordsWithAPricePerSet) {
    namespace L = parts_store_layout;
    const auto labels = store_picture_labels();
    const auto left_of = [&](const std::string& t) {
        int x = -1, n = 0;
        for (const auto& [text, x1] : labels)
            if (text == t) {
                x = x1;
                ++n;
            }
        return n == 1 || (t == "Tyre sets" && n == 2) ? x : -1;
    };
    for (const char* word : {"Deg. of hardness", "per set", "in the store", "Sets", "Cost", "Total value", "Team capital"})
        EXPECT_NE(left_of(word), -1) << word;
    EXPECT_NE(left_of("Tyre sets"), -1) << "the title and the heading of the sets to order";
    for (const char* gone : {"Sets to order", "Order costs", "Team's money", "Compound", "Store", "Order"})
        EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [&](const auto& l) { return l.first == gone; }), 0) << gone;
    // Each heading stands over its column.
    const struct {
        const char* heading;
        int x;
    } columns[] = {{"Deg. of hardness", L::kNameX}, {"per set", L::kPriceX}, {"in the store", L::kStockX}};
    for (const auto& c : columns) EXPECT_NEAR(left_of(c.heading), c.x, 3) << c.heading;
    // The prices on the screen, a row each.
    const std::string script = std::string(kHeadquartersToSite) + kSiteToPartsStore + "wait 30\nshot counter.png\nquit\n";
    Program program;
    const ProgramRun run = program.run(script, kQuickStartTeam9, "prices");
    ASSERT_EQ(run.code, 0) << run.out;
    for (int r = 0; r < L::kRows; ++r)
        EXPECT_FALSE(shot_area_plain(program.dir / "counter.png", L::kPriceX, L::kFirstRowY + r * L::kRowStep + 4, 36, 9))
            << "row " << r + 1;
}

TEST(PartsStoreScreen, TheTyreCounterOrdersAndBuysTyreSets) {
    // Headquarters -> development site -> parts store; compound B +1,
    // compound C +10 twice (its "+" held) and -1, buy; the order stays, so a
    // second buy repeats it.
    const std::string script =
        std::string(kHeadquartersToSite) + kSiteToPartsStore +
        "click " + counter_at(2, 1) + "\nwait 5\n" + tyre_counter_ten_more(3) + tyre_counter_ten_more(3) +
        "click " + counter_at(3, 0) + "\nwait 5\nclick " + buy_tyres_at() +
        "\nwait 10\nclick " + buy_tyres_at() + "\nwait 10\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "store");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    EXPECT_NE(trace.find("screen open parts_store"), std::string::npos) << trace;
    const std::string bought = "parts-store buy tyres 0 1 19 0 0 paid 160000\n";
    const size_t first = trace.find(bought);
    ASSERT_NE(first, std::string::npos) << trace;
    EXPECT_NE(trace.find(bought, first + 1), std::string::npos) << "the second press buys the order again";
}

// The parts panel: gearboxes, the second offer, one bought; ten more do
// not fit the one store's ten places and cost nothing; back to the tyres.
TEST(PartsStoreScreen, ThePartsPanelBuysAnOfferWithinTheStoresRoom) {
    std::string more;
    for (int i = 0; i < 9; ++i) more += "click " + kStorePlusAt + "\nwait 5\n";
    const std::string script =
        std::string(kHeadquartersToSite) + kSiteToPartsStore +
        "click 270 393\nwait 20\nclick 500 52\nwait 10\nclick 300 136\nwait 5\n"
        "click " + kStoreBuyPartsAt + "\nwait 10\n" + more +
        "click " + kStoreBuyPartsAt + "\nwait 20\nclick 376 229\nwait 20\nclick " + kStoreTyreSetsAt + "\nwait 20\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "panel");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    ASSERT_NE(trace.find("parts-store parts panel"), std::string::npos) << trace;
    EXPECT_NE(trace.find("offers kind 10 key 2 count"), std::string::npos) << "the gearboxes' tab";
    EXPECT_NE(trace.find(" selected 1 quantity 1"), std::string::npos) << "the second offer picked";
    // "buy <quantity> x <offer> kind <kind> paid <amount>", in order.
    std::vector<std::pair<int, long>> buys;
    for (size_t at = 0; (at = trace.find("parts-store buy ", at)) != std::string::npos; ++at) {
        int quantity = 0, offer = 0, kind = 0;
        long paid = -1;
        if (std::sscanf(trace.c_str() + at, "parts-store buy %d x %d kind %d paid %ld", &quantity, &offer, &kind, &paid) == 4)
            buys.emplace_back(quantity, paid);
    }
    ASSERT_EQ(buys.size(), 2u) << trace;
    EXPECT_EQ(buys[0].first, 1);
    EXPECT_GT(buys[0].second, 0) << "one gearbox bought";
    EXPECT_EQ(buys[1].first, 10);
    EXPECT_EQ(buys[1].second, 0) << "no room for ten more: nothing paid";
    EXPECT_NE(trace.find("screen open parts_store"), std::string::npos);
}

}  // namespace

namespace {

// Holding the left button in the room longer than 75 ticks shows the stock
// of the sixteen kinds until the release; 75 ticks are a plain click. The
// tyre sets count the store's five compounds (18 each in a new game, then
// ten more of compound A bought).
TEST(PartsStoreScreen, ALongPressShowsTheStockOverviewUntilTheRelease) {
    const std::string script =
        std::string(kHeadquartersToSite) + kSiteToPartsStore +
        "click 150 100 left 75\nwait 20\nshot store-held-75.png\n"
        "move 150 100\ndown left\nwait 90\nshot store-overview.png\nup left\nwait 20\n"
        "shot store-after-overview.png\n" +
        tyre_counter_ten_more(1) + "click " + buy_tyres_at() +
        "\nwait 10\nclick 150 100 left 76\nwait 20\nquit\n";
    Program program;
    const std::filesystem::path run_dir = program.dir;
    const ProgramRun run = program.run(script, "--shots '" + run_dir.string() + "' " + kQuickStartTeam9, "hold");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    std::vector<std::vector<int>> shown;
    for (size_t at = 0; (at = trace.find("parts-store overview ", at)) != std::string::npos; ++at) {
        if (trace.compare(at + 21, 6, "closed") == 0) continue;
        std::vector<int> counts;
        const char* p = trace.c_str() + at + 21;
        for (int k = 0, n = 0, used = 0; k < 16 && std::sscanf(p, "%d%n", &n, &used) == 1; ++k, p += used)
            counts.push_back(n);
        shown.push_back(counts);
    }
    ASSERT_EQ(shown.size(), 2u) << "75 ticks show nothing, 90 and 76 do\n" << trace;
    ASSERT_EQ(shown[0].size(), 16u);
    EXPECT_EQ(shown[0][7], 5 * 18) << "tyre sets";
    EXPECT_EQ(shown[1][7], 5 * 18 + 10) << "ten sets of A bought";
    for (int k = 0; k < 16; ++k) {
        if (k == 7) continue;
        EXPECT_EQ(shown[1][k], shown[0][k]) << "kind " << k + 1;
    }
    EXPECT_EQ(count_of(trace, "parts-store overview closed"), 2);
    // The room comes back as it was (the shots' display hashes).
    EXPECT_EQ(shot_hash(trace, "store-after-overview.png"), shot_hash(trace, "store-held-75.png"));
    EXPECT_NE(shot_hash(trace, "store-overview.png"), shot_hash(trace, "store-held-75.png"));
    EXPECT_NE(trace.find("parts-store buy tyres 10 0 0 0 0 paid 80000"), std::string::npos) << trace;
    // Every kind's compartment shows a picture of its own.
    namespace L = parts_store_layout;
    std::vector<std::vector<uint8_t>> goods;
    for (int kind = 1; kind <= L::kOverviewKinds; ++kind)
        goods.push_back(shot_area(run_dir / "store-overview.png", L::overview_cell_x(kind) + 4, L::overview_cell_y(kind) + 4,
                                  L::kBadgeDx - 8, L::kOverviewCellHeight - 30));
    for (int a = 0; a < L::kOverviewKinds; ++a) {
        ASSERT_FALSE(goods[a].empty());
        for (int b = a + 1; b < L::kOverviewKinds; ++b) EXPECT_NE(goods[a], goods[b]) << "kinds " << a + 1 << " and " << b + 1;
    }
}

}  // namespace

namespace {

// "Data sheet" pops up the selected offer's sheet over the list until the
// next click; the panel is as it was after. An engine's sheet, a gearbox's.
TEST(PartsStoreScreen, TheDataSheetShowsTheSelectedOfferUntilTheNextClick) {
    const std::string script =
        std::string(kHeadquartersToSite) + kSiteToPartsStore +
        "click 270 393\nwait 20\nclick 430 52\nwait 10\nmove 600 470\nwait 5\nshot store-engines.png\n"
        "click " + kStoreDataSheetAt + "\nwait 20\nshot store-engine-sheet.png\nclick 600 470\nwait 20\n"
        "move 600 470\nwait 5\nshot store-engines-after.png\n"
        "click 500 52\nwait 10\nclick 300 136\nwait 5\nclick " + kStoreDataSheetAt + "\nwait 20\n"
        "shot store-gearbox-sheet.png\nclick 600 470\nwait 20\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "sheet");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    std::vector<std::pair<int, int>> sheets;   // offer, kind
    for (size_t at = 0; (at = trace.find("parts-store data sheet ", at)) != std::string::npos; ++at) {
        int offer = 0, kind = 0;
        if (std::sscanf(trace.c_str() + at, "parts-store data sheet %d kind %d", &offer, &kind) == 2)
            sheets.emplace_back(offer, kind);
    }
    ASSERT_EQ(sheets.size(), 2u) << trace;
    EXPECT_EQ(sheets[0].second, 9);
    EXPECT_EQ(sheets[1].second, 10);
    EXPECT_GT(sheets[0].first, 0);
    EXPECT_NE(sheets[1].first, sheets[0].first);
    EXPECT_EQ(count_of(trace, "parts-store data sheet closed"), 2);
    EXPECT_NE(shot_hash(trace, "store-engine-sheet.png"), shot_hash(trace, "store-engines.png"));
    EXPECT_EQ(shot_hash(trace, "store-engines-after.png"), shot_hash(trace, "store-engines.png"))
        << "the panel as it was";
    // The closing click bought nothing and changed nothing else.
    EXPECT_EQ(trace.find("parts-store buy "), std::string::npos);
}

}  // namespace

namespace {

// The counter's buttons are repeat buttons: drawn pressed while held, a set
// counted at the press; moved off before the release nothing more and the
// button up again; held, they go on counting after a while, one set every
// third frame; a click as a player clicks counts one.
TEST(PartsStoreScreen, AHeldButtonLooksPressedCountsAtThePressAndRepeats) {
    const std::string script =
        std::string(kHeadquartersToSite) + kSiteToPartsStore + "move " + counter_at(1, 1) +
        "\nwait 5\nshot store-up.png\n"
        "down left\nwait 10\nshot store-pressed.png\nmove 300 200\nwait 5\nup left\nwait 10\nmove " + counter_at(1, 1) +
        "\nwait 5\nshot store-let-go.png\n"
        "click " + counter_at(1, 1) + " left 100\nwait 10\nclick " + counter_at(1, 1) + " left 20\nwait 10\nclick " +
        buy_tyres_at() + "\nwait 10\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "press");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    EXPECT_NE(shot_hash(trace, "store-pressed.png"), shot_hash(trace, "store-up.png"));
    EXPECT_NE(shot_hash(trace, "store-let-go.png"), shot_hash(trace, "store-up.png")) << "one set counted at the press";
    EXPECT_EQ(count_of(trace, "parts-store buy tyres "), 1);
    // 1 at the first press; held 100 frames: 1 and 23 repeats (frames 31,
    // 34, .. 97); a click of 20 frames: 1.
    EXPECT_NE(trace.find("parts-store buy tyres 26 0 0 0 0 paid 208000"), std::string::npos) << trace;
}

}  // namespace

namespace {

// The status panel's icons: pressed under the open parts panel nothing
// happens; in the room the fax icon leads to the headquarters' fax inbox. The
// panel shows the engine supplier's logo with the engines only; the counter
// has no tyre supplier in a new game.
TEST(PartsStoreScreen, StatusIconsLeadOnFromTheRoomOnlyAndTheEngineSuppliersLogoShowsWithEngines) {
    // The panel; engines; the fax icon's visible top above the panel; gearboxes;
    // back to the room; the fax icon.
    const std::string script =
        std::string(kHeadquartersToSite) + kSiteToPartsStore +
        "click 270 393\nwait 20\nclick 430 52\nwait 10\nclick 518 3\nwait 20\nclick 500 52\nwait 10\n"
        "click " + kStoreTyreSetsAt + "\nwait 20\nclick 518 12\nwait_picture 0xFDD585\nwait 20\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "icons");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    EXPECT_NE(trace.find("parts-store tyre supplier 0\n"), std::string::npos) << trace;
    std::vector<int> logos;
    for (size_t at = 0; (at = trace.find("parts-store panel logo supplier ", at)) != std::string::npos; ++at)
        logos.push_back(std::atoi(trace.c_str() + at + 32));
    ASSERT_EQ(logos.size(), 2u) << trace;
    EXPECT_GT(logos[0], 0) << "the engines' panel: the team's engine supplier";
    EXPECT_EQ(logos[1], 0) << "the gearboxes' panel: none";
    // One icon press counted: the one in the room, after the panel closed.
    EXPECT_EQ(count_of(trace, "parts-store status icon "), 1);
    const size_t icon = trace.find("parts-store status icon 2\n");
    ASSERT_NE(icon, std::string::npos) << trace;
    EXPECT_GT(icon, trace.find("panel logo supplier 0"));
    EXPECT_NE(trace.find("screen 12 fax inbox", icon), std::string::npos) << trace;
}

}  // namespace

namespace {

// The room's shelves show the goods of exactly the kinds the store holds (as
// the overview counts them) and a stack on every compound's rack with sets;
// a new game's store holds some kinds and lacks others.
TEST(PartsStoreScreen, TheShelvesShowTheKindsInStockAndOnlyThose) {
    const std::string script =
        std::string(kHeadquartersToSite) + kSiteToPartsStore + "shot store-shelves.png\n"
        "move 150 100\ndown left\nwait 90\nup left\nwait 20\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "shelves");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    const size_t overview = trace.find("parts-store overview ");
    const size_t shelves = trace.find("parts-store shelves ");
    ASSERT_NE(overview, std::string::npos) << trace;
    ASSERT_NE(shelves, std::string::npos) << trace;
    std::vector<int> counts(17, 0);
    const char* p = trace.c_str() + overview + 21;
    for (int k = 1, used = 0; k <= 16 && std::sscanf(p, "%d%n", &counts[k], &used) == 1; ++k) p += used;
    // "shelves 1 4 ... tyres 1 2 ..."
    const std::string line = trace.substr(shelves + 20, trace.find('\n', shelves) - shelves - 20);
    const size_t tyres = line.find("tyres");
    ASSERT_NE(tyres, std::string::npos) << line;
    std::vector<bool> shown(17, false);
    for (size_t at = 0; at < tyres;) {
        const int kind = std::atoi(line.c_str() + at);
        if (kind >= 1 && kind <= 16) shown[kind] = true;
        at = line.find(' ', at);
        if (at == std::string::npos) break;
        ++at;
    }
    int present = 0, absent = 0;
    for (int k = 1; k <= 16; ++k) {
        if (k == 8) continue;
        EXPECT_EQ(shown[k], counts[k] > 0) << "kind " << k << " count " << counts[k];
        (counts[k] > 0 ? present : absent) += 1;
    }
    EXPECT_GT(present, 0);
    EXPECT_GT(absent, 0) << "the new game's store lacks some kinds";
    EXPECT_EQ(line.substr(tyres), "tyres 1 2 3 4 5") << "18 sets of every compound";
}

}  // namespace

namespace {

// The stock wall shows on a long press in the room alone: not over the open
// parts panel, and not on "Buy parts", whose press, let go, opens the panel.
TEST(PartsStoreScreen, TheStockWallShowsOnlyInTheRoomAwayFromBuyParts) {
    const std::string script =
        std::string(kHeadquartersToSite) + kSiteToPartsStore + "move " + kStoreOpenPartsAt +
        "\ndown left\nwait 100\nshot held-on-buy-parts.png\nup left\nwait 30\n"
        // Beside the list's pager, where the panel has nothing to press.
        "move 541 200\ndown left\nwait 100\nshot held-on-panel.png\nup left\nwait 20\nshot panel-let-go.png\n"
        "click " + kStoreTyreSetsAt + "\nwait 20\nmove 150 100\ndown left\nwait 100\nshot held-in-room.png\nup left\nwait 20\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "wall");
    ASSERT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    const size_t panel = trace.find("parts-store parts panel");
    ASSERT_NE(panel, std::string::npos) << "the press on Buy parts opened the panel\n" << trace;
    EXPECT_EQ(count_of(trace, "parts-store overview closed"), 1) << "the wall shown once, in the room\n" << trace;
    EXPECT_GT(trace.find("parts-store overview "), trace.rfind("parts-store offers kind")) << "after the panel closed";
    EXPECT_EQ(shot_hash(trace, "held-on-panel.png"), shot_hash(trace, "panel-let-go.png")) << "the panel held as it was";
    EXPECT_NE(shot_hash(trace, "held-on-buy-parts.png"), shot_hash(trace, "held-in-room.png"));
}

// The panel's figures of the kind: "Parts in stock" counts the store's own
// parts (the team's other radiators are on its cars) and "Quality in the
// store" shows their average, halves up; "Reset" brings the quantity back
// to one. Its texts show whole and in their places.
TEST(PartsStoreScreen, ThePanelShowsTheStoresOwnPartsAndTheirQualityAndResetsTheQuantity) {
    Program program;
    program.env = text_check_env();
    // Radiators: the best offer (quality 5); three parts, back to one, bought.
    const std::string script = std::string(kHeadquartersToSite) + kSiteToPartsStore + "click " + kStoreOpenPartsAt +
                               "\nwait 30\nclick " + kStorePlusAt + "\nwait 5\nclick " + kStorePlusAt + "\nwait 5\nclick " + kStoreResetAt +
                               "\nwait 5\nclick " + kStoreBuyPartsAt + "\nwait 20\nmove 600 470\nwait 5\nshot bought.png\nprobe\nquit\n";
    const ProgramRun run = program.run(script, kQuickStartTeam9, "figures");
    ASSERT_EQ(run.code, 0) << run.out;
    const std::vector<std::string> offers = trace_lines_after(run.trace, "parts-store offers kind 1 key 2 count 20 ");
    ASSERT_EQ(offers.size(), 5u) << run.trace;
    EXPECT_EQ(offers[0], "selected 0 quantity 1 in store 1 quality 4") << "one of the team's four radiators in the store";
    EXPECT_EQ(offers[2], "selected 0 quantity 3 in store 1 quality 4");
    EXPECT_EQ(offers[3], "selected 0 quantity 1 in store 1 quality 4") << "reset";
    EXPECT_EQ(offers[4], "selected 0 quantity 1 in store 2 quality 5") << "4 and 5: 4.5, halves up";
    EXPECT_NE(run.trace.find("parts-store buy 1 x "), std::string::npos);
    const std::filesystem::path bought = program.dir / "bought.png";
    EXPECT_FALSE(shot_area_plain(bought, PartsStoreL::kFigureX, PartsStoreL::kStockY - 1, 40, 10)) << "the count";
    EXPECT_FALSE(shot_area_plain(bought, PartsStoreL::kFigureX, PartsStoreL::kStockQualityY - 1, 40, 10)) << "the quality";
    EXPECT_EQ(text_findings(run.trace), "");
}

// The panel's ways on: the design office, the factory and the assembly
// hall, which opens on the car's interior (the kinds on sale are its own);
// the bar's "Parts store" back each time.
TEST(PartsStoreScreen, ThePanelsButtonsLeadToTheDesignOfficeTheFactoryAndTheAssemblyHall) {
    std::string script = std::string(kHeadquartersToSite) + kSiteToPartsStore;
    for (const int32_t x : {PartsStoreL::kOfficeX, PartsStoreL::kFactoryX, PartsStoreL::kHallX})
        script += "click " + kStoreOpenPartsAt + "\nwait 30\nclick " +
                  store_button_middle(x, PartsStoreL::kWayY, PartsStoreL::kWayWidth, PartsStoreL::kWayHeight) +
                  "\nwait 150\nclick 484 453\nwait 150\n";
    const ProgramRun run = Program().run(script + "quit\n", kQuickStartTeam9, "ways");
    ASSERT_EQ(run.code, 0) << run.out;
    expect_in_order(run.trace, {"parts-store to site room 2", "screen open design_office", "screen open parts_store",
                                            "parts-store to site room 3", "screen open factory", "screen open parts_store",
                                            "parts-store to site room 4", "screen open assembly_hall",
                                            "screen open interior_view"});
}

// The tyre counter totals the sets to order and the stock's value (every
// set at its price) beside the order's cost.
TEST(PartsStoreScreen, TheCounterTotalsTheSetsToOrderAndTheStocksValue) {
    Program program;
    const std::string script = std::string(kHeadquartersToSite) + kSiteToPartsStore + "click " + counter_at(2, 1) +
                               "\nwait 5\n" + tyre_counter_ten_more(3) + "click " + buy_tyres_at() +
                               "\nwait 10\nmove 600 300\nwait 5\nshot counter.png\nquit\n";
    const ProgramRun run = program.run(script, kQuickStartTeam9, "counter");
    ASSERT_EQ(run.code, 0) << run.out;
    const std::vector<std::string> counter = trace_lines_after(run.trace, "parts-store counter ");
    ASSERT_GE(counter.size(), 4u) << run.trace;
    EXPECT_EQ(counter.front(), "ordered 0 cost 0 value 720.000") << "18 sets of five compounds at 8,000";
    EXPECT_EQ(counter[counter.size() - 2], "ordered 11 cost 88.000 value 720.000") << "the order made";
    EXPECT_EQ(counter.back(), "ordered 11 cost 88.000 value 808.000") << "the order bought, and kept";
    const std::filesystem::path shot = program.dir / "counter.png";
    for (const int32_t y : {PartsStoreL::kOrderedY, PartsStoreL::kStockValueY})
        EXPECT_FALSE(shot_area_plain(shot, PartsStoreL::kValueX, y, 40, 10)) << y;
}

// The counter tells the sets in the store under the caption its screen
// gives them, "Sets in stock", with the store's room beside them; the
// line keeps within its place beside the buy button, also with the room
// of every store building the team may put up.
TEST(PartsStoreScreen, TheCounterTellsTheSetsInStockAndTheRoom) {
    namespace L = parts_store_layout;
    InputScreen screen;
    start_editors_engine();
    start_one_player_world(9);
    reset_parts_store_screen_words();
    g_game_state = kStateDevelopmentSite;
    struct Shown {
        std::string text;
        int32_t x1, x2;
    };
    static std::vector<Shown> shown;
    shown.clear();
    plat::set_script_probe([] {
        for (int32_t i = 0; i < text_log::run_count(); ++i) {
            const text_log::Run& r = text_log::run_at(i);
            shown.push_back({r.text, r.ink.x1, r.ink.x2});
        }
    });
    text_log::set_text_log_on(true);
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nclick 160 2 right\nwait 20\n", error)) << error;
    run_parts_store_screen(rsc::store_picture, 0);
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    g_game_state = kStateNewGame;
    g_quit_requested = 0;
    const auto stock = std::find_if(shown.begin(), shown.end(), [](const Shown& s) { return s.text.rfind("Sets in stock: ", 0) == 0; });
    ASSERT_NE(stock, shown.end());
    EXPECT_EQ(stock->text, "Sets in stock: 90 of 200") << "eighteen sets of five compounds, one store building";
    EXPECT_GE(stock->x1, L::kNameX);
    EXPECT_LE(stock->x2, L::kNameX + 136);
    EXPECT_LE(measure_text_width("Sets in stock: 4800 of 4800", g_font_d_widths), 136) << "twenty-four store buildings";
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const Shown& s) { return s.text.find("sets in store") != std::string::npos; }),
              0);
}

}  // namespace

namespace {

// "1.234.567" as a number.
long money_value(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::atol(digits.c_str());
}

// The parts panel's "Cost" is the quantity at the price, whatever share of
// it the engine supplier pays (shown beside): two engines cost twice one.
TEST(PartsStoreScreen, ThePanelsCostIsTheQuantityAtThePriceWithTheSuppliersShareBeside) {
    const std::string script = std::string(kHeadquartersToSite) + kSiteToPartsStore + "click " + kStoreOpenPartsAt +
                               "\nwait 30\nclick 430 52\nwait 10\nclick " + kStorePlusAt + "\nwait 10\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "cost");
    ASSERT_EQ(run.code, 0) << run.out;
    long cost[3] = {-1, -1, -1}, share[3] = {-1, -1, -1};
    for (const std::string& line : trace_lines_after(run.trace, "parts-store cost kind 9")) {
        const std::string l = " " + line;
        const size_t q = l.find(" quantity "), c = l.find(" cost "), s = l.find(" share ");
        if (q == std::string::npos || c == std::string::npos || s == std::string::npos) continue;
        const int quantity = std::atoi(l.c_str() + q + 10);
        if (quantity < 1 || quantity > 2) continue;
        cost[quantity] = money_value(l.substr(c + 6, s - c - 6));
        share[quantity] = money_value(l.substr(s + 7));
    }
    ASSERT_GT(cost[1], 0) << run.trace;
    EXPECT_EQ(cost[2], 2 * cost[1]);
    EXPECT_GT(share[2], 0) << "the engine supplier pays a share";
    EXPECT_LE(share[2], cost[2]);
}

}  // namespace

namespace {

// The kind tabs light while the pointer is over them (their hover frame) and
// go back when it leaves; the kind on show keeps its tab lit.
TEST(PartsStoreScreen, AKindTabLightsWhilePointedAtAndTheKindOnShowStaysLit) {
    namespace L = parts_store_layout;
    const int brakes_x = L::kKindTabX + 3 * L::kKindTabStep;
    const std::string over_brakes =
        std::to_string(brakes_x + L::kKindTabWidth - 4) + " " + std::to_string(L::kKindTabY + L::kKindTabHeight - 3);
    const std::string script = std::string(kHeadquartersToSite) + kSiteToPartsStore + "click " + kStoreOpenPartsAt +
                               "\nwait 30\nmove 600 470\nwait 5\nshot away.png\nmove " + over_brakes +
                               "\nwait 5\nshot over.png\nmove 600 470\nwait 5\nshot away-again.png\nquit\n";
    const Program program;
    const ProgramRun run = program.run(script, kQuickStartTeam9, "hover");
    ASSERT_EQ(run.code, 0) << run.out;
    auto rim = [&](const char* shot, int x) { return shot_area(program.dir / shot, x, L::kKindTabY, L::kKindTabWidth, 2); };
    EXPECT_NE(rim("over.png", brakes_x), rim("away.png", brakes_x)) << "the brakes' tab lit while pointed at";
    EXPECT_EQ(rim("away-again.png", brakes_x), rim("away.png", brakes_x)) << "and plain again after";
    const int electronics_x = L::kKindTabX + L::kKindTabStep;
    EXPECT_NE(rim("away.png", L::kKindTabX), rim("away.png", electronics_x)) << "the radiators on show: their tab lit";
    EXPECT_NE(run.trace.find("sample 4 "), std::string::npos) << "the hover click";
}

}  // namespace
