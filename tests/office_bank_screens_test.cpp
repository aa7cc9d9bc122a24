// The money screens: the bank's hall and credit desk, the balance sheet's
// texts and detail pages, the choice between bank and sponsors, run in the
// engine's frame cycle with scripted input over a started game, and the
// whole way from the headquarters' door in the program.
#include <gtest/gtest.h>

#include <cstdio>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine_input_support.h"
#include "engine/format.h"
#include "engine/game_link.h"
#include "engine/help_variants.h"
#include "engine/mouse.h"
#include "engine/random.h"
#include "engine/status_panel_layout.h"
#include "engine/timer.h"
#include "office/balance.h"
#include "office/balance_pages.h"
#include "office/bank_layout.h"
#include "office/credit_table.h"
#include "office/money_rules.h"
#include "office/screens.h"
#include "office/two_way_choice_screen.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/credits.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/ledger.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kBankTeam = 9;

// A started one-player game at the headquarters with the office's screens
// installed and the engine's frame cycle running on scripted input.
struct MoneyScreens : InputScreen {
    MoneyScreens() {
        random_seed(91);
        start_new_world({kBankTeam});
        reset_money_rules();
        start_editors_engine();
        install_office_screens();
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
        g_goto_screen = 0;
    }
    ~MoneyScreens() {
        stop_game_timer();
        reset_screen_runners();
        reset_money_rules();
        g_bank_or_sponsor_choice = 1;
        g_game_state = 0;
    }
    void script(const std::string& s) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(s, error)) << error;
    }
    std::string trace() const { return platform.trace_text(); }
    TeamRecord& team() { return g_teams[g_current_team]; }
};

std::string click_at(const bank_layout::Rect& r) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 8\n";
}

TEST(BankScreen, TheCounterLeadsToTheDeskWhereACreditIsComposedTakenAndListed) {
    MoneyScreens s;
    sign_season_sponsor();
    const int32_t money = s.team().money;
    namespace L = bank_layout;
    // The counter: the clerk serves for 100 frames, then the desk opens; 1,000
    // (one step down from 2,000) over 1 year, taken; then leave.
    s.script("wait_picture 0x38D666\nwait 20\n" + click_at(L::kCounter) + "wait_picture 0x529A35\nwait 10\n" +
             click_at(L::kAmountUp) + click_at(L::kAmountUp) + click_at(L::kAmountDown) + click_at(L::kPeriodUp) +
             click_at(L::kPeriodDown) + click_at(L::kTakeCredit) + click_at(L::kDeskLeave));
    EXPECT_EQ(run_location_screen(HubScreen::bank, rsc::bank_picture, 1000), 0);
    const std::string trace = s.trace();
    EXPECT_NE(trace.find("bank counter"), std::string::npos) << trace;
    EXPECT_NE(trace.find("bank take: 1, 1 credits, money " + std::to_string(money + 1'000) + ", ledger 0 1000"),
              std::string::npos)
        << trace;
    // The row: amount, remaining 89 x 12, 12 months, 7 %, charge 89.
    EXPECT_NE(trace.find("bank row: 1000 1068 12 7 89"), std::string::npos) << trace;
    EXPECT_EQ(g_credits[1].charge, 89'166);
    EXPECT_EQ(g_requested_amount, 0) << "the composer starts again";
    EXPECT_EQ(g_requested_period, 1);
    EXPECT_EQ(g_bank_dialog_open, 0);
}

TEST(BankScreen, AWorstClassCreditCannotBeTakenAndTheBalanceSheetIsTheNextScreen) {
    MoneyScreens s;   // no sponsor: class 5
    namespace L = bank_layout;
    const int32_t money = s.team().money;
    s.script("wait_picture 0x38D666\nwait 20\n" + click_at(L::kHallDesk) + "wait 10\n" + click_at(L::kAmountUpLarge) +
             click_at(L::kTakeCredit) + click_at(L::kDeskBalance));
    EXPECT_EQ(run_location_screen(HubScreen::bank, rsc::bank_picture, 1000), 15);
    EXPECT_EQ(s.team().money, money);
    EXPECT_EQ(g_credits[1].amount, 0);
    EXPECT_EQ(g_requested_amount, 100'000) << "kept for the next visit";
    EXPECT_EQ(s.trace().find("bank take"), std::string::npos) << s.trace();
}

// The credit rows' thumb follows a drag, a row a pixel, and stops at the
// list's ends; the hall's leave pressed, slid off and let go elsewhere
// leaves nobody out of the bank.
TEST(BankScreen, TheCreditRowsThumbFollowsADragAndLeaveActsOnlyWhenLetGoOverIt) {
    MoneyScreens s;
    namespace L = bank_layout;
    for (int32_t k = 1; k <= 6; ++k) g_credits[k] = {g_date, 100'000 * k, 12, 7, 8'916'666};
    const std::string leave = std::to_string((L::kHallLeave.x1 + L::kHallLeave.x2) / 2) + " " +
                              std::to_string((L::kHallLeave.y1 + L::kHallLeave.y2) / 2);
    // Six credits, three rows: the thumb is the bar less three pixels, from
    // the bar's top.
    const int32_t x = L::kScrollBar.x + 3, y = L::kScrollBar.y + 8;
    auto at = [&](int32_t dy) { return "move " + std::to_string(x) + " " + std::to_string(y + dy) + "\nwait 3\n"; };
    s.script("wait_picture 0x38D666\nwait 20\nmove " + leave + "\ndown\nwait 5\nmove 300 120\nwait 5\nup\nwait 10\n" +
             click_at(L::kHallDesk) + "wait 10\n" + at(0) + "down\nwait 3\n" + at(1) + at(3) + at(20) + "up\nwait 5\n" +
             at(10) + "down\nwait 3\n" + at(8) + at(-10) + "up\nwait 5\n" + click_at(L::kDeskLeave));
    EXPECT_EQ(run_location_screen(HubScreen::bank, rsc::bank_picture, 1000), 0);
    const std::string trace = s.trace();
    const size_t desk = trace.find("bank desk:");
    ASSERT_NE(desk, std::string::npos) << "leave let go elsewhere left the bank\n" << trace;
    size_t from = desk;
    for (const char* rows : {"bank rows from 1\n", "bank rows from 3\n", "bank rows from 1\n", "bank rows from 0\n"}) {
        from = trace.find(rows, from);
        ASSERT_NE(from, std::string::npos) << rows << trace.substr(desk);
    }
    EXPECT_EQ(trace.find("bank rows from 4"), std::string::npos) << "the last three rows are the last shown";
}

TEST(ChoiceScreen, TheRadioChoiceIsKeptAndConfirmLeadsToTheBankOrTheSponsors) {
    namespace L = bank_layout;
    struct Case {
        const char* what;
        int32_t stored;   // the choice of the last visit
        std::string clicks;
        int32_t next;
        int32_t choice;
    } cases[] = {
        {"a new player: the bank", 1, click_at(L::kChoiceConfirm), 1000, 1},
        {"sponsors", 1, click_at(L::kChoiceSponsors) + click_at(L::kChoiceConfirm), 13, 2},
        {"the sponsors of the last visit", 2, click_at(L::kChoiceConfirm), 13, 2},
        {"a radio click is kept though cancelled", 2, click_at(L::kChoiceBank) + click_at(L::kChoiceCancel), 0, 1},
    };
    for (const Case& c : cases) {
        MoneyScreens s;
        g_bank_or_sponsor_choice = c.stored;
        g_goto_screen = 7;
        s.script("wait_picture 0x356405\nwait 20\n" + c.clicks);
        EXPECT_EQ(run_location_screen(HubScreen::two_way_choice, rsc::two_way_choice_picture, 1001), c.next) << c.what;
        EXPECT_EQ(g_bank_or_sponsor_choice, c.choice) << c.what;
        EXPECT_NE(s.trace().find("choice open with " + std::to_string(c.stored)), std::string::npos) << c.what;
        if (c.next == 0) {
            EXPECT_EQ(g_goto_screen, 0) << c.what << ": cancel clears the pending screen";
        }
    }
}

// --- the balance sheet's texts and pages ------------------------------------------------------

struct PlacedText {
    int32_t x, y;
    std::string text;
};
bool has_text(const std::vector<BalanceText>& texts, const PlacedText& t) {
    for (const BalanceText& b : texts)
        if (b.x == t.x && b.y == t.y && b.text == t.text) return true;
    return false;
}

TEST(BalanceSheetTexts, ABuiltLedgerDrawsItsRowsAtTheirPlaces) {
    MoneyScreens s;
    g_date = {9, 1, 10, 1997, 0};
    std::memset(g_ledger, 0, sizeof g_ledger);
    for (int32_t i = 1; i <= kSponsorCount; ++i) g_sponsors[i].contract_state = 0;
    int32_t signed_up = 0;
    for (int32_t i = 1; i <= kSponsorCount && signed_up < 17; ++i) {
        if (g_sponsors[i].kind == 0) continue;
        g_sponsors[i].contract_state = 1;
        g_sponsors[i].paid_amount = 1'000 * (++signed_up);
    }
    ASSERT_EQ(signed_up, 17);
    g_ledger[0] = 250'000;      // a credit taken
    g_ledger[30] = 1'200'000;   // prize money of race 1
    g_ledger[21] = 75'000;      // entry fees
    const BalanceSheet sheet = make_balance_sheet();
    const std::vector<BalanceText> texts = make_balance_main_texts(sheet);
    const PlacedText expected[] = {
        {211, 98, "Bank"},           {390, 98, "250.000"},     {211, 140, "Prize money"}, {390, 140, "1.200.000"},
        {420, 303, "Entry fees"},    {583, 303, "75.000"},     {390, 161, "1.000"},       {390, 311, "16.000"},
        {211, 321, "Other sponsors"}, {390, 321, "17.000"},    {211, 343, "Deficit"},     {420, 344, "Surplus"},
    };
    for (const PlacedText& t : expected) EXPECT_TRUE(has_text(texts, t)) << t.x << "," << t.y << " " << t.text;
    // Sixteen named rows, then the rest in one.
    int32_t sponsor_rows = 0;
    for (const BalanceText& t : texts)
        if (t.x == 211 && t.y >= 161 && t.y < 321) ++sponsor_rows;
    EXPECT_EQ(sponsor_rows, 16);
    // The two totals are equal: income + deficit = expenses + surplus.
    std::vector<std::string> totals;
    for (const BalanceText& t : texts)
        if (t.y == 366 && t.align == TextAlign::right) totals.push_back(t.text);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0], totals[1]);
    // Making the texts books nothing.
    const BalanceSheet again = make_balance_sheet();
    EXPECT_EQ(std::memcmp(&sheet, &again, sizeof sheet), 0);
}

TEST(BalanceSheetTexts, PagesShowOnlyAmountsAboveZeroAndHeadingsOverThem) {
    MoneyScreens s;
    std::memset(g_ledger, 0, sizeof g_ledger);
    g_ledger[48 + 2] = 30'000;   // a front wing bought
    g_ledger[99 + 2] = 5'000;    // and repaired
    g_ledger[82 + 3] = 12'000;   // a rear wing made
    g_ledger[1] = -400;          // a negative credit note is not shown
    const std::vector<BalancePageRow> module = make_balance_page(14);
    const std::vector<std::string> expected = {"FRONT WING", "Purchase", "Repair", "REAR WING", "Production"};
    ASSERT_EQ(module.size(), expected.size());
    for (size_t i = 0; i < module.size(); ++i) {
        EXPECT_EQ(module[i].label, expected[i]);
        EXPECT_EQ(module[i].column, i == 0 || i == 3 ? 0 : 1);
    }
    EXPECT_EQ(module[1].amount, 30'000);
    EXPECT_TRUE(make_balance_page(6).empty());
    // The pages without one, and ids outside the list.
    for (int32_t id : {13, 19, 24, 25, 26, 0, 99, -1}) EXPECT_TRUE(make_balance_page(id).empty()) << id;
    // Every page sums to its row of the sheet (the row's figure broken down).
    const BalanceSheet sheet = make_balance_sheet();
    const struct {
        int32_t page;
        int64_t row;
    } sums[] = {{11, sheet.expenses[kExpenseBuildings]}, {12, sheet.expenses[kExpenseManagement]},
                {14, sheet.expenses[kExpenseCarModule]}, {21, sheet.expenses[kExpenseDrivers]},
                {22, sheet.expenses[kExpenseEngineers]}, {23, sheet.expenses[kExpenseMechanics]}};
    for (const auto& c : sums) {
        int64_t sum = 0;
        for (const BalancePageRow& r : make_balance_page(c.page)) sum += r.column == 1 ? r.amount : 0;
        EXPECT_EQ(sum, c.row) << "page " << c.page;
    }
    // The buildings' page of a started team is longer than the window.
    EXPECT_GT(make_balance_page(11).size(), 14u);
}

TEST(BalanceSheetScreen, ARowOpensItsPageWhichScrollsOnlyWhereRowsWait) {
    MoneyScreens s;
    namespace L = bank_layout;
    const L::Rect buildings = {L::kExpenseRowsX1, L::kExpenseRowY[kExpenseBuildings],
                               L::kExpenseRowsX2, L::kExpenseRowY[kExpenseBuildings] + 6};
    s.script("wait_picture 0x540765\nwait 20\n" + click_at(L::kPageUp) + click_at(buildings) + click_at(L::kPageDown) +
             click_at(L::kPageDown) + click_at(L::kPageUp) + click_at(L::kSheetBank));
    EXPECT_EQ(run_location_screen(HubScreen::balance_sheet, rsc::balance_sheet_picture, 15), 1000);
    const std::string t = s.trace();
    // The arrow above does nothing before a page is chosen; the page opens
    // at its top, goes down two rows and back up one.
    EXPECT_EQ(count_of(t, " page 0 top 0"), 1) << t;
    const size_t page = t.find("page 11 top 0 more-below");
    ASSERT_NE(page, std::string::npos) << t;
    const size_t down = t.find("page 11 top 2 more-above more-below", page);
    ASSERT_NE(down, std::string::npos) << t;
    EXPECT_NE(t.find("page 11 top 1 more-above more-below", down), std::string::npos) << t;
    // The calculator beside the ledger shows the sheet's result.
    long long income = 0, expenses = 0;
    char result[32] = {};
    const size_t line = t.find("balance income ");
    ASSERT_EQ(std::sscanf(t.c_str() + line, "balance income %lld expenses %lld result %31s", &income, &expenses, result), 3);
    char expected[32];
    format_money(expected, static_cast<int32_t>(income - expenses));
    EXPECT_STREQ(result, expected);
    EXPECT_NE(income, expenses) << "a result of 0 would not tell";
}

// The rows without a page of their own (Fuel, Entry fees, Compensation,
// Fines) leave the page area as empty as before any row was chosen, also
// beside an amount: a new game's entry fees are booked.
TEST(BalanceSheetScreen, RowsWithoutAPageLeaveTheAreaEmpty) {
    namespace L = bank_layout;
    const struct {
        const char* name;
        int32_t row;
    } cases[] = {{"fuel", kExpenseFuel},
                 {"entry_fees", kExpenseEntryFees},
                 {"compensation", kExpenseCompensation},
                 {"fines", kExpenseFines}};
    MoneyScreens s;
    ASSERT_GT(ledger_amount(LedgerEntry::EntryFees), 0);
    std::string script = "wait_picture 0x540765\nwait 20\nmove 600 300\nwait 5\nshot none.png\n";
    for (const auto& c : cases) {
        const L::Rect row = {L::kExpenseRowsX1, L::kExpenseRowY[c.row], L::kExpenseRowsX2, L::kExpenseRowY[c.row] + 6};
        script += click_at(row) + "move 600 300\nwait 5\nshot " + c.name + ".png\n";
    }
    s.script(script + click_at(L::kSheetClose));
    run_location_screen(HubScreen::balance_sheet, rsc::balance_sheet_picture, 15);
    const L::Rect& a = L::kPageArea;
    const std::vector<uint8_t> none = shot_area(s.platform.dir / "none.png", a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1);
    ASSERT_FALSE(none.empty());
    for (const auto& c : cases) {
        EXPECT_NE(s.trace().find(" page " + std::to_string(expense_page_id(c.row)) + " top 0"), std::string::npos) << c.name;
        EXPECT_EQ(shot_area(s.platform.dir / (std::string(c.name) + ".png"), a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1), none)
            << c.name;
    }
}

// --- the way from the headquarters' door, in the program ---------------------------------------

TEST(MoneyScreensProgram, TheBankDoorLeadsThroughTheChoiceToTheHallAndTheDesk) {
    const std::string script =
        "wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait_picture 0x356405\nwait 30\n"
        "click 440 282\nwait_picture 0x38D666\nwait 30\nclick 584 442\nwait_picture 0x529A35\n"
        "wait 20\nclick 481 411\nwait 30\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "bank");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    for (const char* line : {"screen 1001 two-way choice 0x356405", "choice confirm 1: screen 1000",
                             "screen 1000 bank 0x38D666", "bank desk: class 5, 0 credits"})
        EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}

// The hall shows the status panel's lit icons as the headquarters do (the
// new game's unread fax lights the fax), and a click on one takes its way.
TEST(MoneyScreensProgram, TheHallShowsTheStatusPanelsLitIconsAsTheHeadquartersDo) {
    const Program p;
    const ProgramRun run = p.run("wait_picture 0x4ED5DB\nwait 50\nmove 300 300\nwait 5\nshot hub.png\nclick 187 380\n"
                                 "wait_picture 0x356405\nwait 30\nclick 440 282\nwait_picture 0x38D666\nwait 30\n"
                                 "shot hall.png\nclick 518 15\nwait_picture 0xFDD585\nwait 20\n",
                                 kQuickStartTeam9, "panel");
    ASSERT_EQ(run.code, 0) << run.out;
    const StatusIconPlace fax = kStatusPanelIcons[1];
    const auto hub = shot_area(p.dir / "hub.png", fax.x1 + 2, fax.y1 + 2, fax.x2 - fax.x1 - 3, fax.y2 - fax.y1 - 3);
    ASSERT_FALSE(hub.empty());
    EXPECT_EQ(hub, shot_area(p.dir / "hall.png", fax.x1 + 2, fax.y1 + 2, fax.x2 - fax.x1 - 3, fax.y2 - fax.y1 - 3))
        << "the fax light in the hall";
    EXPECT_NE(run.trace.find("screen 12 fax inbox"), std::string::npos) << run.trace;
}

// An area of the hall's two shots: the first taken once the hall is up
// and `first` has run, the second after `between`.
struct HallArea {
    const char* what;
    int x, y, w, h;
};

void compare_hall_shots(const std::string& first, const std::string& between, const char* name,
                        const std::vector<HallArea>& areas, bool changed) {
    const Program p;
    const ProgramRun run = p.run("wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait_picture 0x356405\nwait 30\n"
                                 "click 440 282\nwait_picture 0x38D666\nwait 30\n" +
                                     first + "shot first.png\n" + between + "shot second.png\n",
                                 kQuickStartTeam9, name);
    ASSERT_EQ(run.code, 0) << run.out;
    for (const HallArea& at : areas) {
        const auto one = shot_area(p.dir / "first.png", at.x, at.y, at.w, at.h);
        ASSERT_FALSE(one.empty()) << at.what;
        EXPECT_EQ(changed, one != shot_area(p.dir / "second.png", at.x, at.y, at.w, at.h)) << at.what;
    }
}

// The hall lives: between two looks a second apart the queue's number
// board and the floor polisher have moved on.
TEST(MoneyScreensProgram, TheHallsBoardAndPolisherGoRound) {
    compare_hall_shots("move 600 100\n", "wait 100\n", "hall",
                       {{"the queue's board", 480, 386, 40, 24}, {"the polisher", 193, 450, 40, 17}}, true);
}

// The clerk serves in four frames: each shows on the hall alone (the
// stamp he raised is gone when he hands the form over) and his form stays
// in front of his own window, clear of the next one's "Exchange".
TEST(MoneyScreensProgram, TheClerkHandsTheFormOverWithoutTheStampOrTheNextWindowsSign) {
    compare_hall_shots("move 300 300\nwait 3\n", "click 300 300\nwait 50\n", "clerk",
                       {{"where the stamp was raised", 346, 180, 26, 36}, {"the sign \"Exchange\"", 419, 245, 60, 11}},
                       false);
}

} // namespace
