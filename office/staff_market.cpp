/*
 * Holds the staff screen's offer state and works out the market side of hiring: reference wages
 * and supply bounds per section and grade, the share of a month's supply that an offered wage
 * draws, and the resulting applicant count. The monthly reroll scales each current supply and
 * copies it into the month's start, so the gap between start and current counts the staff hired
 * since then. load_staff_offer and compute_available_staff run together after each change of
 * selection. confirm_staff_offer writes the offer into the current team's grade, moves people
 * between the team and the supply, and reloads both.
 */
#include "office/staff_market.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/utilities.h"
#include "office/money_rules.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// The screen's choices kept in one record, so reset_staff_market_record restores all of them with
// one assignment; the g_ references below alias its fields.
struct StaffMarketWords {
    int32_t staff_section = 1;
    int32_t staff_grade = 5;
    int32_t offered_wage = 0;
    int32_t offered_premium = 0;
    int32_t hire_count = 0;
    int32_t dismiss_count = 0;
    int32_t available_staff[kStaffGrades] = {};
};
StaffMarketWords g_staff_market_record;

} // namespace

int32_t& g_staff_section = g_staff_market_record.staff_section;
int32_t& g_staff_grade = g_staff_market_record.staff_grade;
int32_t& g_offered_wage = g_staff_market_record.offered_wage;
int32_t& g_offered_premium = g_staff_market_record.offered_premium;
int32_t& g_hire_count = g_staff_market_record.hire_count;
int32_t& g_dismiss_count = g_staff_market_record.dismiss_count;
int32_t (&g_available_staff)[kStaffGrades] = g_staff_market_record.available_staff;

namespace {

constexpr int32_t kReferenceWages[5][kStaffGrades] = {
    {30'000, 50'000, 80'000, 100'000, 120'000},    // design
    {30'000, 50'000, 80'000, 100'000, 120'000},    // production
    {60'000, 100'000, 160'000, 200'000, 240'000},  // aerodynamics
    {45'000, 75'000, 120'000, 150'000, 180'000},   // assembly
    {90'000, 150'000, 240'000, 300'000, 360'000},  // race
};
constexpr int32_t kSupplyFloor[kStaffGrades] = {300, 200, 100, 50, 20};
constexpr int32_t kSupplyTop[kStaffGrades] = {500, 400, 250, 110, 50};

bool valid_section(int32_t s) { return s >= 1 && s <= 5; }
bool valid_grade(int32_t g) { return g >= 1 && g <= kStaffGrades; }

// Null when the section or grade is outside 1..5 or there is no current team, so callers must
// check before they write through it.
StaffGrade* selected_staff() {
    if (!valid_section(g_staff_section) || !valid_grade(g_staff_grade)) return nullptr;
    if (!has_current_team()) return nullptr;
    return &g_teams[g_current_team].sections[g_staff_section - 1].grades[g_staff_grade - 1];
}

// The next multiple of 100 at or above v (v itself when it is one).
int32_t round_up_to_hundred(int32_t v) {
    // Zero and negative values give 0, and the result is capped at kStaffWageLimit; 12,345 becomes
    // 12,400 and 12,300 stays as it is.
    if (v <= 0) return 0;
    const int64_t r = (int64_t{v} + 99) / 100 * 100;
    return static_cast<int32_t>(std::min<int64_t>(r, kStaffWageLimit));
}

} // namespace

int32_t reference_staff_wage(int32_t section, int32_t grade) {
    return valid_section(section) && valid_grade(grade) ? kReferenceWages[section - 1][grade - 1] : 0;
}
int32_t staff_supply_floor(int32_t grade) { return valid_grade(grade) ? kSupplyFloor[grade - 1] : 0; }
int32_t staff_supply_ceiling(int32_t grade) { return valid_grade(grade) ? kSupplyTop[grade - 1] : 0; }

float staff_applicant_share(int32_t section, int32_t grade, int32_t wage, int32_t level) {
    const int32_t ref = reference_staff_wage(section, grade);
    if (ref == 0 || level < 1) return 0.0f;
    const int64_t over = int64_t{wage} - ref;
    // d counts whole thousands over the reference: 5,500 above gives 5, and 1,500 below gives -1
    // rather than -2.
    const int32_t d = static_cast<int32_t>(over / 1000);   // truncated toward zero
    const float fd = static_cast<float>(d);
    float p;
    // At grade = level, a reference of 80,000 and a wage of 85,500 give d = 5 and (30 + 2 x 5) /
    // 100 = 0.40. A wage of 74,000 gives d = -6 and (30 - 18) / 100 = 0.12, because each thousand
    // short costs 3 points where each thousand over gains 2.
    if (grade == level) {
        p = (30.0f + (d < 0 ? 3.0f : 2.0f) * fd) / 100.0f;
    } else if (grade < level) {
        // Grades below the team's level start 10 points higher per level of difference; for grade
        // 2 at level 4, b = 50 and each thousand over adds 4 / 2 = 2 points.
        const float b = static_cast<float>(30 + 10 * (level - grade));
        // The steps per 1,000 above the reference in floating point: level / grade.
        p = d < 0 ? (b + 0.05f * b * fd) / 100.0f
                  : (b + fd * static_cast<float>(level) / static_cast<float>(grade)) / 100.0f;
    } else {
        const float b = static_cast<float>(30 - 5 * (grade - level));
        if (d < 0) {
            p = (b + 0.05f * b * fd) / 100.0f;
        } else {
            // One step per 1,000 x grade / level above the reference, counted
            // exactly: (W - ref) x level / (1,000 x grade), truncated.
            const int64_t e = over * level / (int64_t{1000} * grade);
            p = (b + 2.0f * static_cast<float>(e)) / 100.0f;
        }
    }
    return std::clamp(p, 0.0f, 1.0f);
}

int32_t count_staff_applicants(float share, int32_t start_supply, int32_t current_supply) {
    // With a start supply of 300 and a share of 0.4, drawn is 120; a current supply of 280 means
    // 20 are gone, which leaves 100 applicants.
    const int64_t drawn = static_cast<int64_t>(static_cast<float>(start_supply) * share);
    const int64_t gone = int64_t{start_supply} - current_supply;
    const int64_t n = drawn - gone;
    return static_cast<int32_t>(std::clamp<int64_t>(n, 0, std::max(current_supply, 0)));
}

// The argument is unused, and each supply is scaled from its current value rather than from the
// month's start.
void reroll_staff_market_table(int32_t) {
    for (int32_t s = 0; s < 5; ++s)
        for (int32_t g = 0; g < kStaffGrades; ++g) {
            const float r = static_cast<float>(random_range(50, 150)) * 0.01f;
            const float v = static_cast<float>(g_staff_market[s][g]) * r;
            int32_t supply = v >= 2.0e9f ? kSupplyTop[g] : v <= -2.0e9f ? kSupplyFloor[g] : static_cast<int32_t>(v);
            supply = std::clamp(supply, kSupplyFloor[g], kSupplyTop[g]);
            g_staff_market[s][g] = supply;
            // Start and current are equal again, so right after a reroll no staff count as gone.
            g_staff_market_base[s][g] = supply;
        }
    plat::trace("staff", "market rerolled");
}

void compute_available_staff() {
    std::fill(std::begin(g_available_staff), std::end(g_available_staff), 0);
    if (!valid_section(g_staff_section) || !valid_grade(g_staff_grade) || !has_current_team())
        return;
    const int32_t level = get_team_level(g_teams[g_current_team].strength);
    const float share = staff_applicant_share(g_staff_section, g_staff_grade, g_offered_wage, level);
    const int32_t s = g_staff_section - 1, g = g_staff_grade - 1;
    const int32_t n = count_staff_applicants(share, g_staff_market_base[s][g], g_staff_market[s][g]);
    g_available_staff[g] = n;
    // Keeps a pending hire within the applicants after the wage, grade or month changes.
    if (g_hire_count > n) g_hire_count = n;
}

void load_staff_offer() {
    const StaffGrade* staff = selected_staff();
    g_offered_wage = staff ? round_up_to_hundred(staff->wage) : 0;
    g_offered_premium = staff ? round_up_to_hundred(staff->premium) : 0;
    g_hire_count = 0;
    g_dismiss_count = 0;
}

int32_t average_staff_pay(int32_t n, int32_t old_pay, int32_t h, int32_t offered) {
    const int64_t people = int64_t{std::max(n, 0)} + std::max(h, 0);
    if (people <= 0) return offered;
    const int64_t sum = int64_t{std::max(n, 0)} * old_pay + int64_t{std::max(h, 0)} * offered;
    // Halves up: the sums are exact in 64 bits, so the rounding is exact too.
    const int64_t q = sum >= 0 ? (2 * sum + people) / (2 * people) : -((-2 * sum + people - 1) / (2 * people));
    return saturate_to_int32(q);
}

void confirm_staff_offer() {
    StaffGrade* staff = selected_staff();
    if (staff == nullptr) return;
    const int32_t s = g_staff_section - 1, g = g_staff_grade - 1;
    int32_t& current = g_staff_market[s][g];
    int32_t& start = g_staff_market_base[s][g];
    const int32_t hire = std::clamp(g_hire_count, 0, std::max(current, 0));
    const int32_t dismiss = std::clamp(g_dismiss_count, 0, std::max(staff->count, 0));
    if (hire > 0) {
        // The averages weigh the head count before the hire, and each new hire counts once.
        const int32_t n = std::max(staff->count, 0);
        staff->wage = average_staff_pay(n, staff->wage, hire, g_offered_wage);
        staff->premium = average_staff_pay(n, staff->premium, hire, g_offered_premium);
        staff->count = n + hire;
        // Only the current supply drops while the month's start stays, so these hires count as
        // gone in count_staff_applicants.
        current -= hire;
    }
    if (dismiss > 0) {
        staff->count -= dismiss;
        current += dismiss;
        // Raising the start along with the current leaves the gone count unchanged, so dismissed
        // staff add no applicants this month.
        start += dismiss;
        if (current > kStaffSupplyCeiling - 1) current = kStaffSupplyCeiling;
    }
    plat::trace("staff", "confirm section %d grade %d: hired %d dismissed %d, count %d wage %d premium %d, supply %d/%d",
                g_staff_section, g_staff_grade, hire, dismiss, staff->count, staff->wage, staff->premium, current,
                start);
    // Reloads the offer from the newly averaged wage and premium, which also zeroes both counters,
    // and then recounts applicants against the reduced supply.
    load_staff_offer();
    compute_available_staff();
}

void reset_staff_market() {
    g_staff_section = 1;
    g_staff_grade = 5;
    g_offered_wage = g_offered_premium = 0;
    g_hire_count = g_dismiss_count = 0;
    std::fill(std::begin(g_available_staff), std::end(g_available_staff), 0);
}

void reset_staff_market_record() { g_staff_market_record = StaffMarketWords{}; }
