// The current team's balance sheet: the year's income and expenses
// projected to the year's end from the ledger, the sponsors' payments, the
// merchandising, the credits, the salaries and the buildings. Computing the
// rows books nothing and draws nothing; the balance-sheet screen draws them.
#pragma once
#include <cstdint>

constexpr int kBalanceSponsorRows = 16;   // named rows; the rest in "Other sponsors"

// Income rows.
enum BalanceIncome : int32_t { kIncomeBank, kIncomeMerchandising, kIncomePrizeMoney, kIncomeRows };
// Expense rows, in the order of the sheet.
enum BalanceExpense : int32_t {
    kExpenseBank,
    kExpenseMerchandising,
    kExpenseBuildings,
    kExpenseManagement,
    kExpenseCarModule,
    kExpenseCarParts,
    kExpenseMaterials,
    kExpenseTransport,
    kExpenseTyres,
    kExpenseFuel,
    kExpenseEngines,
    kExpenseDrivers,
    kExpenseEngineers,
    kExpenseMechanics,
    kExpenseEntryFees,
    kExpenseCompensation,
    kExpenseFines,
    kExpenseRows
};

struct BalanceSheet {
    int64_t income[kIncomeRows];
    int64_t expenses[kExpenseRows];
    int32_t sponsor_rows;                        // named sponsor rows in use
    int32_t sponsor[kBalanceSponsorRows];        // SponsorRecord index per named row
    int64_t sponsor_amount[kBalanceSponsorRows];
    int64_t other_sponsors;                      // the sponsors past the named rows
    int32_t has_other_sponsors;
    int64_t total_income;
    int64_t total_expenses;
};

// The part kinds of the car-module and car-part rows, in the sheet's order.
constexpr int32_t kCarModuleKinds[9] = {14, 2, 11, 16, 15, 13, 12, 6, 3};
constexpr int32_t kCarPartKinds[5] = {4, 1, 7, 5, 10};
constexpr int32_t kTyreKind = 8;
constexpr int32_t kEngineKind = 9;
constexpr int32_t kStoreType = 5;
constexpr int32_t kLoadingRampCost = 50'000;        // a store's yearly extras
constexpr int32_t kTruckServicingCost = 5'000;
constexpr int32_t kOfficeRunningCost = 100'000;     // each of the three offices

// The current team's whole staff, its merchandising orders held and its
// occupied building slots (0 without a current team).
int32_t count_team_staff();
int32_t count_merch_orders_held();
int32_t count_occupied_building_slots();

// The sheet of the current team (pure).
BalanceSheet make_balance_sheet();
// Writes g_year_income, g_year_expenses, g_year_surplus and g_year_deficit
// from a fresh sheet; returns income minus expenses, clamped to 32 bits.
// The draw argument is kept for the callers' slot; drawing is the screen's.
int32_t compute_balance(int32_t draw);

// This year's paid amount of the sponsors under contract, in table order.
int64_t sum_sponsor_income();
// The four organisation amounts of the staff, orders and building slots.
struct ManagementCosts {
    int64_t organisation_staff, organisation_merchandising, development_staff, power;
};
ManagementCosts split_management_costs();
int32_t sum_management_costs();
// The buildings' yearly running costs, the store's extras, the offices'
// fixed 300,000 and, with purchases 1, this year's building purchases.
int32_t sum_building_costs(int32_t purchases = 1);
// The bank expense row: entry 3 and the charges of the months left this year.
int64_t sum_bank_expenses();
