/*
 * Turns a BalanceSheet and the ledger into text for the balance-sheet screen.
 * make_balance_main_texts places labels and right-aligned amounts for the main sheet at
 * bank_layout positions, and make_balance_page lists the detail rows of one page chosen by id.
 * Detail pages are built through BalancePage, which drops every amount not above 0 and every
 * heading whose group adds up to nothing, so a page shows only what was spent or earned. The
 * building, management, bank and people pages read the same helpers and ledger entries as
 * office/balance.cpp uses for the sheet.
 */
#include "office/balance_pages.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/format.h"
#include "engine/utilities.h"
#include "office/bank_layout.h"
#include "world/current_team.h"
#include "world/ledger.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/sponsor_record.h"
#include "world/team_buildings.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"
#include "world/world_updates.h"

namespace {

namespace BP = bank_layout;

// Indexed by BalanceIncome and BalanceExpense, so the labels must stay in the enums' order.
const char* const kIncomeLabels[kIncomeRows] = {"Bank", "Merchandising", "Prize money"};
const char* const kExpenseLabels[kExpenseRows] = {
    "Bank",      "Merchandising", "Buildings", "Management", "Car module", "Car parts",   "Materials", "Transport",
    "Tyres",     "Fuel",          "Engines",   "Drivers",    "Engineers",  "Mechanics",   "Entry fees",
    "Compensation", "Fines"};
// Indexed by building type 1..5 and by job 1..5; entry 0 is never shown.
const char* const kBuildingNames[6] = {"", "Design studio", "Factory", "Wind tunnel", "Assembly hall", "Store"};
const char* const kSectionNames[6] = {"", "Design", "Production", "Aerodynamic", "Assembly", "Race"};
// Only this building type gets a third line, the wind-tunnel test costs.
constexpr int32_t kWindTunnelType = 3;

// The kind names of the car's parts, 1..16.
const char* kind_name(int32_t kind) {
    static const char* const kNames[17] = {"",          "RADIATOR", "FRONT WING", "REAR WING",     "ELECTRONICS",
                                           "SUSPENSION", "FUEL TANK", "BRAKES",    "TYRES",         "ENGINE",
                                           "GEARBOX",    "MONOCOQUE", "REAR BODYWORK", "FLOOR",      "FRONT",
                                           "Top hood",   "SIDE PARTS"};
    // Kinds outside 1..16 give an empty string instead of reading past the table.
    return kind >= 1 && kind <= 16 ? kNames[kind] : "";
}

// A name field of a record, which need not end in a NUL.
template <size_t N>
std::string name_of(const char (&field)[N]) {
    // strnlen stops at N, so a field filled to its end without a NUL yields all N characters.
    return std::string(field, strnlen(field, N));
}

std::string money_text(int64_t v) {
    char s[32];
    // Amounts beyond 32 bits are saturated before formatting, so the text shows the clamped value.
    format_money(s, saturate_to_int32(v));
    return s;
}

int64_t balance_pages_entry(LedgerEntry e) { return ledger_amount(e); }

// A page under construction: rows only above 0, headings only over a group above 0.
struct BalancePage {
    // A row's first field is 1 for an amount line and 0 for a heading; a heading carries the
    // optional short name instead of an amount.
    std::vector<BalancePageRow> rows;
    void row(const std::string& label, int64_t amount) {
        // Zero and negative amounts are dropped.
        if (amount > 0) rows.push_back({1, label, amount, {}});
    }
    void group(const std::string& heading, std::initializer_list<std::pair<const char*, int64_t>> items,
               const std::string& short_name = {}) {
        int64_t sum = 0;
        // Only positive items count toward the test, so a group of 0 and -50,000 shows no heading.
        // Example: Servicing 0 and Construction 200,000 give the heading and a single Construction
        // line.
        for (const auto& i : items) sum += std::max<int64_t>(0, i.second);
        if (sum <= 0) return;
        rows.push_back({0, heading, 0, short_name});
        for (const auto& i : items) row(i.first, i.second);
    }
};

void building_rows(BalancePage& p) {
    const TeamRecord* t = current_team_record();
    // count is indexed by building type; slot types outside 1..5 are not counted.
    int32_t count[6] = {};
    if (t != nullptr)
        for (int32_t s = 1; s <= kBuildingSlots; ++s)
            if (t->buildings[s].type >= 1 && t->buildings[s].type <= 5) ++count[t->buildings[s].type];
    // The three office groups always show, since their fixed 100,000 is above 0.
    p.group("Organising office", {{"Test costs", kOfficeRunningCost}});
    p.group("Development office", {{"Servicing", kOfficeRunningCost}});
    for (int32_t type = 1; type <= kBuildingTypeCount && type <= 5; ++type) {
        // A type with no slot held shows no group, even if construction was booked for it this
        // year.
        if (count[type] == 0) continue;
        const int64_t servicing = int64_t{g_building_types[type].running_cost} * count[type];
        const int64_t construction = balance_pages_entry(ledger_entry(LedgerEntry::BuildingPurchases, type));
        if (type == kWindTunnelType)
            p.group(kBuildingNames[type], {{"Servicing", servicing}, {"Construction", construction},
                                           {"Test costs", balance_pages_entry(LedgerEntry::WindTunnelTests)}});
        else
            p.group(kBuildingNames[type], {{"Servicing", servicing}, {"Construction", construction}});
    }
    // With no store both amounts are 0 and the loading-ramp group is left out; two stores give
    // 100,000 and 10,000.
    p.group("Loading ramp", {{"Servicing", int64_t{kLoadingRampCost} * count[kStoreType]},
                             {"Truck servicing", int64_t{kTruckServicingCost} * count[kStoreType]}});
    p.group("Racing office", {{"Servicing", kOfficeRunningCost}});
}

void management_rows(BalancePage& p) {
    const ManagementCosts m = split_management_costs();
    // Uses the same staff and merchandising split as the sheet's management row, with the
    // Sponsoring and Telephone ledger entries listed beside them.
    p.group("Organisation", {{"Personal", m.organisation_staff},
                             {"Merchandising", m.organisation_merchandising},
                             {"Sponsoring", balance_pages_entry(LedgerEntry::Sponsoring)},
                             {"Telephone etc.", balance_pages_entry(LedgerEntry::Telephone)}});
    // Power joins the building-slot charge and the DevelopmentCosts entry in one line.
    p.group("Development", {{"Personal", m.development_staff}, {"Power etc.", m.power + balance_pages_entry(LedgerEntry::DevelopmentCosts)}});
}

void people_rows(BalancePage& p, int32_t id) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return;
    // Page 21: one group per valid driver slot, headed by the driver's name with the short name
    // alongside, then an unheaded Premiums line.
    if (id == 21) {
        for (int32_t d : t->driver_slots)
            if (d >= 1 && d <= kDriverCount)
                p.group(name_of(g_drivers[d].name), {{"Salary", g_drivers[d].salary}}, name_of(g_drivers[d].short_name));
        p.row("Premiums", balance_pages_entry(LedgerEntry::DriverPremiums));
        return;
    }
    for (int32_t job = 1; job <= 5; ++job) {
        // Page 22 lists the leader of each job, skipping jobs without a valid leader; any other id
        // (23 from make_balance_page) lists the five sections by job.
        if (id == 22) {
            const int32_t leader = find_team_engineer(g_current_team, job);
            if (leader < 1 || leader > kEngineerCount) continue;
            p.group(name_of(g_engineers[leader].name),
                    {{"Salary", g_engineers[leader].salary}, {"Premiums", balance_pages_entry(ledger_entry(LedgerEntry::LeaderPremiums, job))}},
                    name_of(g_engineers[leader].short_name));
        } else {
            // The staff's premiums after races count with the mechanics, as on the sheet.
            p.group(kSectionNames[job],
                    {{"Salary", sum_section_salaries(g_current_team, job)}, {"Premiums", balance_pages_entry(ledger_entry(LedgerEntry::StaffPremiums, job))}});
        }
    }
}

} // namespace

std::vector<BalanceText> make_balance_main_texts(const BalanceSheet& b) {
    std::vector<BalanceText> out;
    const auto label = [&](int32_t x, int32_t y, const std::string& s) { out.push_back({x, y, TextAlign::left, s}); };
    const auto amount = [&](int32_t right, int32_t y, int64_t v) {
        out.push_back({right, y, TextAlign::right, money_text(v)});
    };
    for (int32_t r = 0; r < kIncomeRows; ++r) {
        label(BP::kIncomeLabelX, BP::kIncomeRowY[r], kIncomeLabels[r]);
        amount(BP::kIncomeValueRight, BP::kIncomeRowY[r], b.income[r]);
    }
    // The loop stops at kBalanceSponsorRows even when sponsor_rows is larger; a sponsor index
    // outside 1..kSponsorCount gets an empty label.
    for (int32_t i = 0; i < b.sponsor_rows && i < kBalanceSponsorRows; ++i) {
        const int32_t y = BP::kSponsorRowY0 + BP::kSponsorRowStep * i;
        const int32_t s = b.sponsor[i];
        label(BP::kIncomeLabelX, y, s >= 1 && s <= kSponsorCount ? name_of(g_sponsors[s].name) : std::string());
        amount(BP::kIncomeValueRight, y, b.sponsor_amount[i]);
    }
    if (b.has_other_sponsors) {
        // The overflow line takes the slot after the last named row, index 16, whether or not all
        // 16 named rows are filled.
        const int32_t y = BP::kSponsorRowY0 + BP::kSponsorRowStep * kBalanceSponsorRows;
        label(BP::kIncomeLabelX, y, "Other sponsors");
        amount(BP::kIncomeValueRight, y, b.other_sponsors);
    }
    for (int32_t r = 0; r < kExpenseRows; ++r) {
        label(BP::kExpenseLabelX, BP::kExpenseRowY[r], kExpenseLabels[r]);
        amount(BP::kExpenseValueRight, BP::kExpenseRowY[r], b.expenses[r]);
    }
    // Each total adds the other side's balancing amount, so both columns end on the larger of
    // income and expenses: income 5,000,000 and expenses 5,800,000 show a deficit of 800,000 and
    // 5,800,000 on both totals.
    const int64_t deficit = std::max<int64_t>(0, b.total_expenses - b.total_income);
    const int64_t surplus = std::max<int64_t>(0, b.total_income - b.total_expenses);
    label(BP::kIncomeLabelX, BP::kDeficit.y, "Deficit");
    amount(BP::kIncomeValueRight, BP::kDeficit.y, deficit);
    label(BP::kExpenseLabelX, BP::kSurplus.y, "Surplus");
    amount(BP::kExpenseValueRight, BP::kSurplus.y, surplus);
    label(BP::kIncomeLabelX, BP::kTotalsY, "Total");
    amount(BP::kIncomeValueRight, BP::kTotalsY, b.total_income + deficit);
    label(BP::kExpenseLabelX, BP::kTotalsY, "Total");
    amount(BP::kExpenseValueRight, BP::kTotalsY, b.total_expenses + surplus);
    return out;
}

// Ids with no case, such as 13 and 19, give an empty page.
std::vector<BalancePageRow> make_balance_page(int32_t id) {
    BalancePage p;
    switch (id) {
    case 6:
        p.row("Profit carried forward", balance_pages_entry(LedgerEntry::ProfitCarried));
        p.row("Credits", balance_pages_entry(LedgerEntry::CreditsTaken));
        p.row("Credit notes", balance_pages_entry(LedgerEntry::CreditNotes));
        break;
    case 7:
    case 10:
        // Page 7 lists each product's turnover, page 10 its cost, under the same names.
        for (const MerchProduct& m : g_merch_products) p.row(name_of(m.name), id == 7 ? m.year_turnover : m.year_cost);
        break;
    case 8:
        for (int32_t r = 1; r <= kTrackCount; ++r) p.row(name_of(g_tracks[r].name), balance_pages_entry(ledger_entry(LedgerEntry::PrizeMoney, r)));
        break;
    case 9:
        p.row("Loss carried forward", balance_pages_entry(LedgerEntry::LossCarried));
        // The credit charges are the bank expense row minus the loss carried, so the two lines add
        // up to that row.
        p.row("Credits", sum_bank_expenses() - balance_pages_entry(LedgerEntry::LossCarried));
        break;
    case 11: building_rows(p); break;
    case 12: management_rows(p); break;
    case 14:
        // One group per kind in the sheet's order; a kind with nothing booked shows no heading.
        for (int32_t k : kCarModuleKinds)
            p.group(kind_name(k), {{"Purchase", balance_pages_entry(ledger_entry(LedgerEntry::Purchases, k))},
                                   {"Design", balance_pages_entry(ledger_entry(LedgerEntry::Design, k))},
                                   {"Production", balance_pages_entry(ledger_entry(LedgerEntry::Production, k))},
                                   {"Repair", balance_pages_entry(ledger_entry(LedgerEntry::Repairs, k))}});
        break;
    case 15:
        for (int32_t k : kCarPartKinds)
            p.group(kind_name(k), {{"Purchase", balance_pages_entry(ledger_entry(LedgerEntry::Purchases, k))}, {"Repair", balance_pages_entry(ledger_entry(LedgerEntry::Repairs, k))}});
        break;
    case 16:
        p.row("for design", balance_pages_entry(LedgerEntry::DesignMaterials));
        p.row("for production", balance_pages_entry(LedgerEntry::ProductionMaterials));
        break;
    case 17:
        p.row("Test runs", balance_pages_entry(LedgerEntry::TestRunTransport));
        p.row("Race", balance_pages_entry(LedgerEntry::RaceTransport));
        break;
    case 18: p.row("Replacements", balance_pages_entry(ledger_entry(LedgerEntry::Purchases, kTyreKind))); break;
    case 20:
        p.row("Contractual sum", balance_pages_entry(LedgerEntry::EngineContract));
        p.row("Replacements", balance_pages_entry(ledger_entry(LedgerEntry::Purchases, kEngineKind)));
        p.row("Repair", balance_pages_entry(ledger_entry(LedgerEntry::Repairs, kEngineKind)));
        break;
    case 21:
    case 22:
    case 23: people_rows(p, id); break;
    default: break;
    }
    return std::move(p.rows);
}
