// The money rules, the credit table, the balance sheet's figures and the
// month's finance up to the end of a career in debt.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/fades.h"
#include "engine/random.h"
#include "office/balance.h"
#include "office/bank_desk.h"
#include "office/credit_table.h"
#include "office/money_rules.h"
#include "office/monthly_finance.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/clock_steps.h"
#include "world/credits.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/merch_orders.h"
#include "world/new_game_services.h"
#include "world/office_services.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/save_checks.h"
#include "world/team_buildings.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

constexpr int32_t kMoneyTeam = 9;

// The faxes the office posts, with the date each was posted on.
struct MoneyFax {
    int32_t kind;
    int32_t day, month;
    std::string deadline;
};
// The list is filled by record_money_fax and emptied by each MoneyWorld.
std::vector<MoneyFax> g_money_faxes;
// Installed as the office's fax poster. Every fax other than a bank warning or an overdrawn notice
// is ignored, and the second argument is unused.
void record_money_fax(int32_t kind, int32_t) {
    if (kind != kFaxBankWarning && kind != kFaxBankOverdrawn) return;
    char deadline[16] = "";
    // A deadline is written only for a warning posted while debt_warning_state is 2. The first
    // warning therefore records an empty deadline.
    if (kind == kFaxBankWarning && g_bank_block.debt_warning_state == 2) format_debt_deadline(deadline);
    // The day and month come from g_date at the moment of posting, so a test that sets g_date
    // picks the month of the fax.
    g_money_faxes.push_back({kind, g_date.day, g_date.month, deadline});
}

// A started one-player game with the faxes recorded and boxes answered unseen.
struct MoneyWorld {
    HeadlessPlatform platform{true};
    // The real fax poster is kept so that the destructor can put it back for later tests.
    decltype(g_office_services.post_fax) kept_fax = g_office_services.post_fax;
    MoneyWorld(std::initializer_list<int32_t> teams = {kMoneyTeam}) {
        // The fixed seed makes start_new_world and any draws the same on every run.
        random_seed(77);
        start_new_world(teams);
        clear_calendar();
        reset_money_rules();
        g_money_faxes.clear();
        g_office_services.post_fax = record_money_fax;
        g_overdue_mode = kOverdueMode;
        g_career_over = 0;
        g_screen_faded_out = 0;
    }
    ~MoneyWorld() {
        g_office_services.post_fax = kept_fax;
        g_overdue_mode = 0;
        g_career_over = 0;
        g_game_state = 0;
        g_end_reason = 0;
    }
    TeamRecord& team() { return g_teams[g_current_team]; }
};

CreditRecord money_credit(int32_t amount, int32_t months, int32_t charge) {
    CreditRecord c{};
    c.taken = {9, 1, 1, 1997, 0};
    c.amount = amount;
    c.months_left = months;
    c.interest = 7;
    c.charge = charge;
    return c;
}

TEST(MoneyRules, TheChargeIsAnAnnuityInThousandthsWithItsLastMultiplyInDouble) {
    struct Case {
        int32_t amount, period, interest, charge;
    };
    // Charges are in thousandths per month. For example, 1,000 at 7 gives 89,166, which the credit
    // table deducts as 89 a month; 1,000,000 gives 89,166,666.
    const Case cases[] = {
        {1'000'000, 2, 8, 46'730'776},
        {1'000'000, 1, 7, 89'166'666},
        {1'000, 1, 7, 89'166},
        {0, 3, 11, 0},
        {20'000'000, 1, 28, 2'133'333'333},   // the largest: still below 2^31
    };
    for (const Case& c : cases)
        EXPECT_EQ(compute_credit_charge(c.amount, c.period, c.interest), c.charge) << c.amount << " " << c.period;
}

TEST(MoneyRules, RatingAndClassFollowTheDebtAgainstTheYearAndTheLevel) {
    struct Case {
        int64_t remaining, income, deficit, surplus;
        int32_t money, rating;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 3},                        // a zero year
        {0, 1'000'000, 0, 100'001, 0, 1},          // surplus above 10 % of the volume
        {0, 1'000'000, 0, 100'000, 0, 2},          // exactly 10 %: not above
        {0, 1'000'000, 0, 50'000, 0, 3},
        {0, 0, 0, 0, -1, 10},                      // an overdraft counts as debt
        {100, 0, 0, 101, 0, 4},                    // surplus above the debt
        {0, 1'000'000, 99'999, 0, 0, 5},           // V = 1,099,999: 10 % = 109,999 > d
        {0, 1'000'000, 200'000, 0, 0, 6},          // 10 % of 1,200,000 = 120,000 < d, 20 % > d
        {0, 1'000'000, 250'000, 0, 0, 7},          // 20 % equal to d: not above
        {0, 0, 5'000'000, 0, 0, 10},               // no income: never below 10
        {3'000'000'000LL, 0, 0, 0, -2'000'000'000, 10},   // beyond 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(rate_credit(c.remaining, c.income, c.deficit, c.surplus, c.money), c.rating)
            << c.remaining << " " << c.income << " " << c.deficit << " " << c.surplus << " " << c.money;

    // The level table is indexed by strength 1 to 9; entry 0 is unused.
    const int32_t levels[10] = {1, 1, 1, 1, 2, 3, 3, 4, 4, 5};
    for (int32_t strength = 1; strength <= 9; ++strength) EXPECT_EQ(get_team_level(strength), levels[strength]);
    // A zero year: class 3, 2, 1 by level.
    const int32_t zero_year[6] = {0, 3, 2, 1, 1, 1};
    // Entry 0 of zero_year is unused; levels run from 1 to 5.
    for (int32_t level = 1; level <= 5; ++level) EXPECT_EQ(look_up_credit_class(3, level), zero_year[level]);
    // The weakest reach class 5 already at rating 6, the strongest only at 10.
    EXPECT_EQ(look_up_credit_class(6, 1), 5);
    EXPECT_EQ(look_up_credit_class(9, 5), 4);
    EXPECT_EQ(look_up_credit_class(10, 5), 5);
    for (int32_t level = 1; level <= 5; ++level) EXPECT_EQ(look_up_credit_class(1, level), 1);
}

TEST(MoneyRules, AffordingStopsOneUnitPastTheOverdraftFloor) {
    MoneyWorld w;
    w.team().money = 0;
    // Spending is allowed while the money left stays at or above −1,000,000. From 0, 1,000,000 is
    // affordable and 1,000,001 is not.
    EXPECT_EQ(can_afford(1'000'000), 1);
    EXPECT_EQ(can_afford(1'000'001), 0);
    w.team().money = -1'000'001;
    // Money already below the floor affords nothing, not even 0.
    EXPECT_EQ(can_afford(0), 0);
    w.team().money = 2'000'000'000;
    // 2,000,000,000 minus −2,000,000,000 exceeds 32 bits, and the check still answers 1.
    EXPECT_EQ(can_afford(-2'000'000'000), 1);   // no overflow
}

TEST(MoneyRules, NewCreditTermsGreyTheFiveYearsAndCapTheInterest) {
    MoneyWorld w;
    g_credit_class = 1;
    g_business_volume = 100'000'000;
    g_remaining_credit = 0;
    g_credit_count = 0;
    struct Case {
        int32_t amount, period, credit_count;
        int32_t granted, credit_class, interest;
    };
    // The function reads the requested amount and period, g_credit_class, g_business_volume and
    // g_credit_count. It writes the new class and interest and returns 1 when the credit is
    // granted. Longer periods raise both class and interest, and the five-year period reaches
    // class 5 and is refused.
    const Case cases[] = {
        {1'000'000, 1, 0, 1, 1, 7},
        {1'000'000, 2, 0, 1, 1, 8},
        {1'000'000, 3, 0, 1, 2, 11},
        {1'000'000, 4, 0, 1, 3, 14},
        {1'000'000, 5, 0, 0, 5, 19},
        {20'000'000, 1, 0, 1, 2, 9},     // q = 20M / 20M = 1
        {1'000'000, 1, 24, 1, 1, 28},    // 7 + 24 capped
        {0, 1, 0, 0, 1, 7},
    };
    for (const Case& c : cases) {
        // Every case starts again from class 1.
        g_credit_class = 1;
        g_requested_amount = c.amount;
        g_requested_period = c.period;
        g_credit_count = c.credit_count;
        EXPECT_EQ(compute_new_credit_terms(), c.granted) << c.amount << " " << c.period;
        EXPECT_EQ(g_new_credit_class, c.credit_class) << c.amount << " " << c.period;
        EXPECT_EQ(g_new_credit_interest, c.interest) << c.amount << " " << c.period;
    }
    // No business volume: every credit is class 5.
    g_business_volume = 0;
    g_credit_count = 0;
    g_requested_amount = 1'000;
    g_requested_period = 1;
    EXPECT_EQ(compute_new_credit_terms(), 0);
    EXPECT_EQ(g_new_credit_class, 5);
}

TEST(CreditTable, AOneMonthCreditIsChargedAndRemovedAndTheNextChargedInTheSameStep) {
    MoneyWorld w;
    sign_season_sponsor();
    // The date is 1 February 1997.
    g_date = {9, 1, 2, 1997, 0};
    ASSERT_EQ(add_credit_record(money_credit(1'000, 1, 89'166)), 1);
    ASSERT_EQ(add_credit_record(money_credit(2'000, 1, 178'333)), 2);
    ASSERT_EQ(add_credit_record(money_credit(5'000, 12, 500'000)), 3);
    const int32_t money = w.team().money;
    update_monthly_finances();
    // Each credit is charged its charge divided by 1,000, truncated: 89, 178 and 500.
    EXPECT_EQ(w.team().money, money - 89 - 178 - 500);
    // Both one-month credits are charged and removed in the same update. The twelve-month credit
    // moves down to slot 1 with 11 months left.
    EXPECT_EQ(g_credits[1].amount, 5'000);
    EXPECT_EQ(g_credits[1].months_left, 11);
    EXPECT_EQ(g_credits[2].amount, 0);
    EXPECT_EQ(g_credit_count, 1);
    // The remaining credit is 11 months at 500.
    EXPECT_EQ(g_remaining_credit, 500 * 11);
    EXPECT_EQ(g_monthly_charges, 500);

    // Full at 25: the 26th is refused and nothing changes.
    for (int32_t i = 2; i <= kMaxCredits; ++i) ASSERT_EQ(add_credit_record(money_credit(1'000, 12, 1'000)), i);
    // A byte snapshot of the whole table proves that the refused add changes nothing.
    std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(g_credits),
                                reinterpret_cast<uint8_t*>(g_credits) + sizeof g_credits);
    EXPECT_EQ(add_credit_record(money_credit(1'000, 12, 1'000)), 0);
    EXPECT_EQ(std::memcmp(before.data(), g_credits, sizeof g_credits), 0);
    EXPECT_EQ(list_credits(), kMaxCredits);
    // Removing slot 1 shifts the rest down and leaves the last slot empty.
    remove_credit_record(1);
    EXPECT_EQ(list_credits(), kMaxCredits - 1);
    EXPECT_EQ(g_credits[kMaxCredits].amount, 0);
}

TEST(MonthlyFinance, ClassFiveWarnsTwiceThenAResetStartsOverAndTheOverdraftFaxStartsBelowTheFloor) {
    MoneyWorld w;
    // No sponsor: the first month is class 5.
    g_date = {9, 1, 1, 1997, 0};
    update_monthly_finances();
    EXPECT_EQ(g_credit_class, 5);
    EXPECT_EQ(g_bank_block.debt_warning_state, 1);
    // The date jumps straight to December. A second class 5 month raises the state to 2, and its
    // warning carries a deadline.
    g_date = {9, 1, 12, 1997, 0};
    update_monthly_finances();
    EXPECT_EQ(g_bank_block.debt_warning_state, 2);
    ASSERT_EQ(g_money_faxes.size(), 2u);
    EXPECT_EQ(g_money_faxes[0].kind, kFaxBankWarning);
    EXPECT_EQ(g_money_faxes[1].deadline, "01.01.1998");   // December's deadline: the next January

    // A sponsor lifts the class: the state falls back to 0, no fax while
    // the money stays at the floor, the overdraft fax one unit below it.
    sign_season_sponsor();
    // Money exactly at kOverdraftFloor posts no overdrawn fax.
    w.team().money = kOverdraftFloor;
    update_monthly_finances();
    EXPECT_LT(g_credit_class, 5);
    EXPECT_EQ(g_bank_block.debt_warning_state, 0);
    EXPECT_EQ(g_money_faxes.size(), 2u);
    EXPECT_EQ(g_career_over, 0);
    // One unit below the floor posts the overdrawn fax.
    w.team().money = kOverdraftFloor - 1;
    update_monthly_finances();
    ASSERT_EQ(g_money_faxes.size(), 3u);
    EXPECT_EQ(g_money_faxes[2].kind, kFaxBankOverdrawn);
}

// A year's clock from a new game without a sponsor: warned on 1 February,
// warned with a deadline on 1 March, out on 1 April.
TEST(MonthlyFinance, AQuickStartWithoutSponsorEndsItsCareerOnTheFirstOfApril) {
    MoneyWorld w;
    // One update per day of 24 hours, stopping when the career ends. 120 days is enough to reach 1
    // April.
    for (int day = 0; day < 120 && !g_career_over; ++day) advance_clock_hours(24, g_date);
    ASSERT_EQ(g_money_faxes.size(), 2u);
    EXPECT_EQ(g_money_faxes[0].kind, kFaxBankWarning);
    EXPECT_EQ(g_money_faxes[0].month, 2);
    EXPECT_EQ(g_money_faxes[0].deadline, "");
    EXPECT_EQ(g_money_faxes[1].month, 3);
    // The March warning is the one posted at state 2, so it carries the deadline of 1 April.
    EXPECT_EQ(g_money_faxes[1].deadline, "01.04.1997");
    EXPECT_EQ(g_career_over, 1);
    EXPECT_EQ(g_date.month, 4);
    EXPECT_EQ(g_date.day, 1);
    EXPECT_EQ(g_game_state, kStateEndOfGame);
    EXPECT_EQ(g_end_reason, kEndCareerOverByDebt);
    EXPECT_NE(w.platform.trace_text().find("career ended by debt"), std::string::npos);
}

TEST(MonthlyFinance, WithTwoPlayersTheIndebtedOneLeavesAndTheOtherPlaysOn) {
    MoneyWorld w({kMoneyTeam, 4});
    const int32_t leaving = g_current_team;
    // The state is set to 2 directly, so this April update is the one that ends the career.
    g_bank_block.debt_warning_state = 2;
    g_date = {9, 1, 4, 1997, 0};
    update_monthly_finances();
    EXPECT_EQ(g_career_over, 1);
    // With a second player left, the game does not go to kStateEndOfGame.
    EXPECT_NE(g_game_state, kStateEndOfGame);
    EXPECT_EQ(g_players_left, 1);
    int32_t teams_left = 0;
    // Team 0 marks an empty player slot.
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        EXPECT_NE(g_player_team[id], leaving);
        if (g_player_team[id] != 0) ++teams_left;
    }
    EXPECT_EQ(teams_left, 1);
}

TEST(Balance, RowsArePureAndCountSponsorsCreditsAndBuildingsOnce) {
    MoneyWorld w;
    g_date = {9, 1, 10, 1997, 0};
    // Seventeen paying sponsors: sixteen named rows and "Other sponsors".
    int32_t signed_up = 0;
    // The first 17 sponsors without a contract are signed, paying 1,000, 2,000 and so on up to
    // 17,000. Row 16 shows 16,000 and "Other sponsors" gets the 17th.
    for (int32_t i = 1; i <= kSponsorCount && signed_up < 17; ++i) {
        SponsorRecord& s = g_sponsors[i];
        if (s.contract_state != 0) continue;
        s.contract_state = 1;
        s.paid_amount = 1'000 * (++signed_up);
    }
    ASSERT_EQ(signed_up, 17);
    // A credit with 30 months left counts 3 months in October.
    add_credit_record(money_credit(1'000'000, 30, 40'000'000));
    // Ledger entry 3 goes straight into the bank expense row, adding the 7.
    g_ledger[3] = 7;

    // Two sheets computed in a row are compared byte by byte.
    const BalanceSheet a = make_balance_sheet();
    const BalanceSheet b = make_balance_sheet();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);   // computing books nothing
    EXPECT_EQ(a.sponsor_rows, 16);
    EXPECT_EQ(a.has_other_sponsors, 1);
    EXPECT_EQ(a.other_sponsors, 17'000);
    EXPECT_EQ(a.sponsor_amount[15], 16'000);
    EXPECT_EQ(a.expenses[kExpenseBank], 7 + 40'000 * 3);
    // 1,000 + 2,000 + … + 17,000 = 153,000.
    EXPECT_EQ(sum_sponsor_income(), 17 * 18 / 2 * 1'000);

    // Staff premiums count with the mechanics.
    g_ledger[14] = 5'000;
    EXPECT_EQ(make_balance_sheet().expenses[kExpenseMechanics], a.expenses[kExpenseMechanics] + 5'000);

    // A building bought in January: its price once in the balance, not in
    // the monthly running costs.
    g_date = {9, 1, 1, 1997, 0};
    // With no argument, the building costs include this month's purchase from the ledger. With 0
    // they leave it out.
    const int32_t with_none = sum_building_costs();
    g_ledger[116 + 2] = 2'400'000;
    EXPECT_EQ(sum_building_costs(), with_none + 2'400'000);
    EXPECT_EQ(sum_building_costs(0), with_none);
    const int32_t money = w.team().money;
    pay_monthly_running_costs();
    // The running costs paid are a twelfth of the management costs plus a twelfth of the building
    // costs without the purchase.
    EXPECT_EQ(money - w.team().money, sum_management_costs() / 12 + with_none / 12);

    compute_balance(0);
    // compute_balance leaves the year as either a surplus or a deficit, never both.
    EXPECT_EQ(g_year_income - g_year_expenses, g_year_surplus - g_year_deficit);
    EXPECT_TRUE(g_year_surplus == 0 || g_year_deficit == 0);
}

TEST(Balance, ManagementAndBuildingCostsFollowStaffOrdersAndSlots) {
    MoneyWorld w;
    TeamRecord& t = w.team();
    for (BuildingSlot& s : t.buildings) s = BuildingSlot{};
    for (StaffSection& s : t.sections)
        for (StaffGrade& g : s.grades) g.count = 0;
    std::fill(std::begin(g_merch_orders), std::end(g_merch_orders), MerchOrder{});
    // With no staff, buildings or orders, the management costs are three base parts totalling
    // 700,000 and the building costs are 300,000.
    EXPECT_EQ(sum_management_costs(), 500'000 + 100'000 + 100'000);
    EXPECT_EQ(sum_building_costs(0), 300'000);
    t.sections[0].grades[0].count = 10;
    for (int i = 1; i <= 10; ++i) g_merch_orders[i].product = 1;
    t.buildings[1].type = 5;
    // Ten staff in the first grade, ten orders and a building of type 5 raise the three parts by
    // 50,000, 100,000 and 10,000, and add a fourth of 20,000.
    EXPECT_EQ(sum_management_costs(), 550'000 + 200'000 + 110'000 + 20'000);
    // The building of type 5 adds its type's running cost plus 55,000.
    EXPECT_EQ(sum_building_costs(0), 300'000 + g_building_types[5].running_cost + 55'000);
}

TEST(CreditTable, ASaveWithAnUnpackedOrNegativeCreditTableIsRefused) {
    MoneyWorld w;
    auto block = std::make_unique<PlayerState>();
    // The live player's state is stored into a fresh block, and a sound block gets nullptr from
    // check_player_block.
    store_live_player(*block);
    ASSERT_EQ(check_player_block(*block), nullptr);
    block->credits[1] = money_credit(1'000, 12, 89'166);
    block->bank.debt_warning_state = 2;
    block->bank.debt_deadline = {0, 1, 4, 1997, 0};
    // One credit in slot 1 and a state 2 warning with a deadline are still sound.
    EXPECT_EQ(check_player_block(*block), nullptr);

    struct Case {
        const char* what;
        void (*spoil)(PlayerState&);
    };
    const Case cases[] = {
        {"a gap", [](PlayerState& b) { b.credits[3] = b.credits[1]; }},
        {"negative months", [](PlayerState& b) { b.credits[1].months_left = -1; }},
        {"negative charge", [](PlayerState& b) { b.credits[1].charge = -5; }},
        {"slot 26", [](PlayerState& b) {
             for (int i = 1; i <= 26; ++i) b.credits[i] = b.credits[1];
         }},
        {"warning state", [](PlayerState& b) { b.bank.debt_warning_state = 3; }},
    };
    for (const Case& c : cases) {
        // Each spoil works on its own copy of the sound block, so the cases do not add up.
        auto spoilt = std::make_unique<PlayerState>(*block);
        c.spoil(*spoilt);
        EXPECT_NE(check_player_block(*spoilt), nullptr) << c.what;
    }
}

} // namespace

namespace {

TEST(BankDesk, TakingACreditPaysItOutAndTheTwentySixthIsRefusedUnchanged) {
    MoneyWorld w;
    sign_season_sponsor();
    // The computed class must be below 4 before the desk's class is set to 1.
    compute_credit_class();
    ASSERT_LT(g_credit_class, 4);
    g_credit_class = 1;   // the class the desk opened with
    const int32_t money = w.team().money;
    // Ledger entry 0 books the credits taken out.
    const int32_t taken = g_ledger[0];
    g_requested_amount = 1'000;
    g_requested_period = 1;
    ASSERT_EQ(take_requested_credit(), 1);
    EXPECT_EQ(w.team().money, money + 1'000);
    EXPECT_EQ(g_ledger[0], taken + 1'000);
    EXPECT_EQ(g_credits[1].months_left, 12);
    EXPECT_EQ(g_credits[1].interest, 7);
    EXPECT_EQ(credit_row_charge(1), 89);
    // The remaining amount is 12 months at 89: 1,068.
    EXPECT_EQ(credit_row_remaining(1), 1'068);
    // Taking the credit clears the requested amount but keeps the requested period.
    EXPECT_EQ(g_requested_amount, 0);
    EXPECT_EQ(g_requested_period, 1);
    // An empty row shows a charge of 0.
    EXPECT_EQ(credit_row_charge(2), 0);

    for (int32_t i = 2; i <= kMaxCredits; ++i) ASSERT_EQ(add_credit_record(money_credit(1'000, 12, 1'000)), i);
    const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(g_credits),
                                      reinterpret_cast<uint8_t*>(g_credits) + sizeof g_credits);
    const int32_t money_before = w.team().money;
    g_requested_amount = 1'000;
    // With all 25 slots taken the request is refused. Neither the table nor the money changes.
    EXPECT_EQ(take_requested_credit(), 0);
    EXPECT_EQ(std::memcmp(before.data(), g_credits, sizeof g_credits), 0);
    EXPECT_EQ(w.team().money, money_before);
}

} // namespace
