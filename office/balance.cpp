/*
 * Builds the current team's balance sheet from the ledger, the sponsor table, the merchandising
 * products, the credits, the team's building slots and its people. make_balance_sheet fills the
 * income rows, up to sixteen named sponsor rows with an overflow total, and the expense rows.
 * Several rows come from the helpers above it: staff and order counts feed split_management_costs,
 * building slots feed sum_building_costs, and the credit slots feed sum_bank_expenses.
 * compute_balance takes a fresh sheet and copies its totals, surplus and deficit into the year
 * globals; nothing here books or draws.
 */
#include "office/balance.h"

#include <algorithm>
#include <limits>

#include "engine/utilities.h"
#include "office/money_rules.h"
#include "office/staff_sections.h"
#include "world/credits.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/ledger.h"
#include "world/merch_orders.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/team_buildings.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"
#include "world/world_updates.h"

namespace {

// Only sponsors whose contract_state equals this count as income, both in sum_sponsor_income and
// on the sheet.
constexpr int32_t kBalanceStateSponsor = 1;
// Each store slot adds 50,000 + 5,000 = 55,000 on top of its type's running cost.
constexpr int32_t kStoreExtras = kLoadingRampCost + kTruckServicingCost;
constexpr int32_t kOfficeRunningCosts = 3 * kOfficeRunningCost;   // test, development and racing offices

// Thin readers of single ledger entries; each part kind has its own entry within a ledger group.
int64_t balance_entry(LedgerEntry e) { return ledger_amount(e); }
int64_t purchase(int32_t kind) { return balance_entry(ledger_entry(LedgerEntry::Purchases, kind)); }
int64_t design(int32_t kind) { return balance_entry(ledger_entry(LedgerEntry::Design, kind)); }
int64_t production(int32_t kind) { return balance_entry(ledger_entry(LedgerEntry::Production, kind)); }
int64_t repair(int32_t kind) { return balance_entry(ledger_entry(LedgerEntry::Repairs, kind)); }

} // namespace

int32_t count_team_staff() {
    if (current_team_record() == nullptr) return 0;
    int32_t staff = 0;
    for (int32_t s = 1; s <= 5; ++s) staff += count_section_staff(s);
    return staff;
}

// Counts from slot 1 and stops at the first slot with product 0, so orders after a gap are not
// counted; slot 0 is never read.
int32_t count_merch_orders_held() {
    int32_t orders = 0;
    for (int32_t i = 1; i < kMerchOrderSlots && g_merch_orders[i].product != 0; ++i) ++orders;
    return orders;
}

int32_t count_occupied_building_slots() {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return 0;
    int32_t n = 0;
    for (int32_t s = 1; s <= kBuildingSlots; ++s)
        if (t->buildings[s].type != 0) ++n;
    return n;
}

int64_t sum_sponsor_income() {
    int64_t sum = 0;
    for (int32_t i = 1; i <= kSponsorCount; ++i)
        if (g_sponsors[i].contract_state == kBalanceStateSponsor) sum += g_sponsors[i].paid_amount;
    return sum;
}

// Example: 12 staff, 25 orders and 4 occupied slots give 560,000 organisation staff, (25 / 10 = 2)
// * 100,000 + 100,000 = 300,000 merchandising, 112,000 development staff and 80,000 power. Without
// a current team all four are 0.
ManagementCosts split_management_costs() {
    if (current_team_record() == nullptr) return {};
    const int64_t staff = count_team_staff();
    const int64_t orders = count_merch_orders_held();
    return {staff * 5'000 + 500'000, (orders / 10) * 100'000 + 100'000, staff * 1'000 + 100'000,
            int64_t{20'000} * count_occupied_building_slots()};
}

int32_t sum_management_costs() {
    const ManagementCosts m = split_management_costs();
    // The int64 sum goes through saturate_to_int32 for the 32-bit return.
    return saturate_to_int32(m.organisation_staff + m.organisation_merchandising + m.development_staff + m.power);
}

int32_t sum_building_costs(int32_t purchases) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return 0;
    // The offices' 300,000 is charged whatever buildings the team has; slots with a type outside
    // 1..kBuildingTypeCount add nothing.
    int64_t sum = kOfficeRunningCosts;
    for (int32_t s = 1; s <= kBuildingSlots; ++s) {
        const int32_t type = t->buildings[s].type;
        if (type < 1 || type > kBuildingTypeCount) continue;
        sum += g_building_types[type].running_cost;
        if (type == kStoreType) sum += kStoreExtras;
    }
    // With purchases set (the default), this year's building purchases for types
    // 1..kBuildingTypeCount are added as well.
    if (purchases) sum += sum_ledger(ledger_entry(LedgerEntry::BuildingPurchases, 1),
                              ledger_entry(LedgerEntry::BuildingPurchases, kBuildingTypeCount));
    return saturate_to_int32(sum);
}

int64_t sum_bank_expenses() {
    int64_t sum = balance_entry(LedgerEntry::LossCarried);
    // Months left in the year counting the current one: month 10 gives 3, month 1 gives 12.
    const int32_t months_this_year = 13 - g_date.month;
    for (int32_t slot = 1; slot <= kMaxCredits && g_credits[slot].amount != 0; ++slot)
        sum += int64_t{g_credits[slot].charge / 1000} * std::min(g_credits[slot].months_left, months_this_year);
    return sum;
}

BalanceSheet make_balance_sheet() {
    BalanceSheet b{};
    const TeamRecord* t = current_team_record();

    // The bank income row is the ledger run from CreditsTaken to ProfitCarried.
    b.income[kIncomeBank] = sum_ledger(LedgerEntry::CreditsTaken, LedgerEntry::ProfitCarried);
    b.income[kIncomePrizeMoney] = sum_ledger(ledger_entry(LedgerEntry::PrizeMoney, 1), ledger_entry(LedgerEntry::PrizeMoney, kTrackCount));
    int64_t merch_cost = 0;
    // Turnover counts as income while the same products' year cost goes to the merchandising
    // expense row.
    for (const MerchProduct& p : g_merch_products) {
        b.income[kIncomeMerchandising] += p.year_turnover;
        merch_cost += p.year_cost;
    }
    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        const SponsorRecord& s = g_sponsors[i];
        if (s.contract_state != kBalanceStateSponsor) continue;
        // The first 16 sponsors under contract, in table order, get named rows; any later ones are
        // summed into other_sponsors and flagged.
        if (b.sponsor_rows < kBalanceSponsorRows) {
            b.sponsor[b.sponsor_rows] = i;
            b.sponsor_amount[b.sponsor_rows++] = s.paid_amount;
        } else {
            b.other_sponsors += s.paid_amount;
            b.has_other_sponsors = 1;
        }
    }

    int64_t* e = b.expenses;
    e[kExpenseBank] = sum_bank_expenses();
    e[kExpenseMerchandising] = merch_cost;
    // sum_building_costs with its default argument, so this row includes this year's building
    // purchases, plus the wind-tunnel tests.
    e[kExpenseBuildings] = sum_building_costs() + balance_entry(LedgerEntry::WindTunnelTests);
    e[kExpenseManagement] = sum_management_costs() + sum_ledger(LedgerEntry::Telephone, LedgerEntry::DevelopmentCosts);
    for (int32_t k : kCarModuleKinds) e[kExpenseCarModule] += purchase(k) + design(k) + production(k) + repair(k);
    for (int32_t k : kCarPartKinds) e[kExpenseCarParts] += purchase(k) + repair(k);
    e[kExpenseMaterials] = sum_ledger(LedgerEntry::DesignMaterials, LedgerEntry::ProductionMaterials);
    e[kExpenseTransport] = sum_ledger(LedgerEntry::TestRunTransport, LedgerEntry::RaceTransport);
    e[kExpenseTyres] = purchase(kTyreKind);
    e[kExpenseFuel] = balance_entry(LedgerEntry::Fuel);
    e[kExpenseEngines] = purchase(kEngineKind) + balance_entry(LedgerEntry::EngineContract) + repair(kEngineKind);
    e[kExpenseDrivers] = balance_entry(LedgerEntry::DriverPremiums);
    e[kExpenseEntryFees] = balance_entry(LedgerEntry::EntryFees);
    e[kExpenseCompensation] = balance_entry(LedgerEntry::Compensation);
    e[kExpenseFines] = balance_entry(LedgerEntry::Fines);
    // Without a current team the drivers row holds only the premiums, and the engineer and
    // mechanic rows stay 0.
    if (t != nullptr) {
        for (int32_t d : t->driver_slots)
            if (d >= 1 && d <= kDriverCount) e[kExpenseDrivers] += g_drivers[d].salary;
        for (int32_t job = 1; job <= 5; ++job) {
            const int32_t leader = find_team_engineer(g_current_team, job);
            // A job with no valid leader adds neither a salary nor that job's leader premiums.
            if (leader >= 1 && leader <= kEngineerCount) e[kExpenseEngineers] += g_engineers[leader].salary + balance_entry(ledger_entry(LedgerEntry::LeaderPremiums, job));
            // The staff's premiums after races count with their salaries.
            e[kExpenseMechanics] += sum_section_salaries(g_current_team, job) + balance_entry(ledger_entry(LedgerEntry::StaffPremiums, job));
        }
    }

    // Named sponsor rows and the overflow sum live outside income[], so they are added to the
    // total separately.
    for (int64_t v : b.income) b.total_income += v;
    for (int32_t r = 0; r < b.sponsor_rows; ++r) b.total_income += b.sponsor_amount[r];
    b.total_income += b.other_sponsors;
    for (int64_t v : b.expenses) b.total_expenses += v;
    return b;
}

int32_t compute_balance(int32_t) {
    const BalanceSheet b = make_balance_sheet();
    g_year_income = b.total_income;
    g_year_expenses = b.total_expenses;
    // At most one of surplus and deficit is non-zero: income 5,000,000 and expenses 5,800,000 give
    // deficit 800,000, surplus 0 and a return of -800,000.
    g_year_surplus = std::max<int64_t>(0, b.total_income - b.total_expenses);
    g_year_deficit = std::max<int64_t>(0, b.total_expenses - b.total_income);
    return saturate_to_int32(b.total_income - b.total_expenses);
}
