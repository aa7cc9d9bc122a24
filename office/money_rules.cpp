/*
 * Rates how creditworthy the current team is and prices the credits it asks for, working through
 * the shared year figures and the global credit state. compute_credit_class refreshes the credit
 * list and the balance, rates the debt, maps the rating and the team's level to a class, and sets
 * that class's interest. compute_new_credit_terms reads the class, volume, remaining credit and
 * credit count left by that chain, so it only gives current terms after compute_credit_class has
 * run.
 */
#include "office/money_rules.h"

#include <algorithm>

#include "office/credit_table.h"
#include "office/balance.h"
#include "world/current_team.h"
#include "world/players.h"
#include "world/world_tables.h"

int64_t g_year_income = 0;
int64_t g_year_expenses = 0;
int64_t g_year_surplus = 0;
int64_t g_year_deficit = 0;
int64_t g_business_volume = 0;
int64_t g_remaining_credit = 0;
int64_t g_monthly_charges = 0;
int32_t g_credit_count = 0;
int32_t g_credit_rating = 0;
int32_t g_credit_class = 1;
int32_t g_class_interest = 7;
int32_t g_requested_amount = 0;
int32_t g_requested_period = 1;
int32_t g_new_credit_class = 0;
int32_t g_new_credit_interest = 0;
int32_t g_new_credit_charge = 0;

namespace {

constexpr int32_t kLevelOfStrength[10] = {1, 1, 1, 1, 2, 3, 3, 4, 4, 5};
constexpr int32_t kClassOfRating[10][5] = {
    {1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {3, 2, 1, 1, 1}, {3, 3, 2, 1, 1}, {4, 3, 3, 2, 1},
    {5, 4, 3, 3, 2}, {5, 5, 4, 3, 3}, {5, 5, 5, 4, 3}, {5, 5, 5, 5, 4}, {5, 5, 5, 5, 5},
};
constexpr int32_t kClassInterest[6] = {0, 7, 9, 11, 13, 15};
constexpr int32_t kMostInterest = 28;

} // namespace

int32_t can_afford(int32_t cost) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return 0;
    return int64_t{t->money} - cost >= kOverdraftFloor ? 1 : 0;
}

int32_t get_team_level(int32_t strength) { return kLevelOfStrength[std::clamp(strength, 1, 9)]; }

int64_t apply_percent_wide(int64_t v, int32_t p) {
    return static_cast<int64_t>(static_cast<float>(static_cast<double>(v) * 0.01 * p));
}

int32_t rate_credit(int64_t remaining_credit, int64_t income, int64_t deficit, int64_t surplus, int32_t money) {
    // Debt counts open credit plus the year's deficit, and a negative balance adds the overdraft
    // to it.
    int64_t debt = remaining_credit + deficit;
    if (money < 0) debt -= money;
    const int64_t volume = income + deficit;
    if (debt == 0) {
        // With no debt, a surplus above 10% of volume rates 1; for example, volume 1,000,000 and
        // surplus 150,000 give 1.
        if (apply_percent_wide(volume, 10) < surplus) return 1;
        if (apply_percent_wide(volume, 5) < surplus) return 2;
        return 3;
    }
    if (surplus > debt) return 4;
    // The debt left after the surplus is rated by the smallest tenth of volume that exceeds it;
    // for example, volume 1,000,000, debt 500,000 and surplus 100,000 leave 400,000, which only
    // step 5 (500,000) exceeds, giving 9.
    const int64_t d = debt - surplus;
    for (int32_t step = 1; step <= 5; ++step)
        if (apply_percent_wide(volume, 10 * step) > d) return 4 + step;
    return 10;
}

int32_t look_up_credit_class(int32_t rating, int32_t level) {
    // The rating picks the row and the level picks the column; for example, rating 5 at level 3
    // gives class 3.
    return kClassOfRating[std::clamp(rating, 1, 10) - 1][std::clamp(level, 1, 5) - 1];
}

int32_t compute_credit_charge(int32_t amount, int32_t period, int32_t interest) {
    if (amount == 0 || period < 1) return 0;
    const float f = static_cast<float>(1.0 + interest * 0.01);
    float g = f;
    for (int32_t i = 1; i < period; ++i) g = static_cast<float>(g * f);
    // This is an annuity, amount·fⁿ·(f−1)/(fⁿ−1); for example, 7% over one year on 1,000,000 gives
    // a yearly payment of 1,070,000.
    const float yearly = static_cast<float>(static_cast<double>(amount) * g * (f - 1.0f) / (g - 1.0f));
    // The last multiply in double: single precision would round 89,166,666 to 89,166,672.
    return static_cast<int32_t>(static_cast<double>(yearly) * (1.0 / 12.0) * 1000.0);
}

int32_t compute_credit_rating() {
    g_credit_count = list_credits();
    compute_balance(0);
    const TeamRecord* t = current_team_record();
    g_business_volume = g_year_income + g_year_deficit;
    return rate_credit(g_remaining_credit, g_year_income, g_year_deficit, g_year_surplus, t ? t->money : 0);
}

void compute_credit_class() {
    g_credit_rating = compute_credit_rating();
    const TeamRecord* t = current_team_record();
    g_credit_class = look_up_credit_class(g_credit_rating, get_team_level(t ? t->strength : 1));
    set_class_interest(g_credit_class);
}

void set_class_interest(int32_t credit_class) {
    if (credit_class >= 1 && credit_class <= 5) g_class_interest = kClassInterest[credit_class];
}

int32_t compute_new_credit_terms() {
    const int32_t amount = g_requested_amount;
    const int32_t period = std::clamp(g_requested_period, 1, 5);
    int32_t k = g_credit_class;
    if (period == 3) k += 1;
    if (period == 4) k += 2;
    if (period == 5) k = kWorstCreditClass;
    const int64_t x = apply_percent_wide(g_business_volume, 20);
    // With zero volume, q is 5, which forces the worst class and a refusal; for example, class 2
    // over 3 years, volume 10,000,000, and 3,000,000 asked on 1,000,000 open give q 2 and class 5.
    const int64_t q = x != 0 ? (amount + g_remaining_credit) / x : 5;
    k = static_cast<int32_t>(std::min<int64_t>(kWorstCreditClass, k + std::max<int64_t>(q, 0)));
    // This overwrites g_class_interest with the requested credit's class interest, replacing the
    // team's own class interest.
    set_class_interest(k);
    g_new_credit_class = k;
    // Longer periods and each open credit add a point each, capped at 28%.
    g_new_credit_interest = std::min(kMostInterest, (period - 1) + g_class_interest + g_credit_count);
    g_new_credit_charge = compute_credit_charge(amount, period, g_new_credit_interest);
    return amount != 0 && k < kWorstCreditClass ? 1 : 0;
}

void reset_money_rules() {
    g_year_income = g_year_expenses = g_year_surplus = g_year_deficit = 0;
    g_business_volume = g_remaining_credit = g_monthly_charges = 0;
    g_credit_count = 0;
    g_credit_rating = 0;
    g_credit_class = 1;
    g_class_interest = 7;
    g_requested_amount = 0;
    g_requested_period = 1;
    g_new_credit_class = g_new_credit_interest = g_new_credit_charge = 0;
}
