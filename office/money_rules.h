// The money rules of the current team: whether it may spend, how the bank
// rates it and on what terms it lends.
#pragma once
#include <cstdint>

// The lowest balance a team may reach by its own spending.
constexpr int32_t kOverdraftFloor = -1'000'000;
constexpr int32_t kWorstCreditClass = 5;

// The year's figures the rules work on, written by compute_balance and the
// credit list; one set, read alike by the bank, the monthly finance and the
// press. Wide enough for 25 credits on a deep overdraft.
extern int64_t g_year_income;
extern int64_t g_year_expenses;
extern int64_t g_year_surplus;      // income - expenses when positive, else 0
extern int64_t g_year_deficit;      // expenses - income when positive, else 0
extern int64_t g_business_volume;   // income + deficit
extern int64_t g_remaining_credit;  // Σ (charge div 1000) x months left
extern int64_t g_monthly_charges;   // Σ charge div 1000
extern int32_t g_credit_count;
extern int32_t g_credit_rating;     // 1 best .. 10 worst
extern int32_t g_credit_class;      // 1 best .. 5 worst
extern int32_t g_class_interest;    // percent of the last class set

// 1 when the current team's money minus the cost stays at or above the
// overdraft floor (computed without overflow), else 0; 0 without a current
// team. Books nothing: the caller books the cost after a 1.
int32_t can_afford(int32_t cost);

// Team strength 1..9 to level 1..5 (out-of-range strengths clamp).
int32_t get_team_level(int32_t strength);
// p percent of v through single precision, truncated toward zero.
int64_t apply_percent_wide(int64_t v, int32_t p);
// The rating 1..10 of the debt against the year's figures (pure).
int32_t rate_credit(int64_t remaining_credit, int64_t income, int64_t deficit, int64_t surplus, int32_t money);
// The class 1..5 of a rating 1..10 at a level 1..5 (pure).
int32_t look_up_credit_class(int32_t rating, int32_t level);
// The monthly charge in thousandths of an annuity of amount over period
// years at interest percent a year.
int32_t compute_credit_charge(int32_t amount, int32_t period, int32_t interest);

// Lists the credits and computes the balance first, so every caller rates
// fresh figures; writes g_business_volume and returns the rating.
int32_t compute_credit_rating();
// The rating into g_credit_rating, the class by the team's level into
// g_credit_class and its interest into g_class_interest.
void compute_credit_class();
// 7, 9, 11, 13, 15 percent for class 1..5; another value changes nothing.
void set_class_interest(int32_t credit_class);

// The credit the player composes at the bank and its terms.
extern int32_t g_requested_amount;   // 0..20,000,000
extern int32_t g_requested_period;   // years 1..5
extern int32_t g_new_credit_class;
extern int32_t g_new_credit_interest;
extern int32_t g_new_credit_charge;  // thousandths a month
// The terms of the requested credit from the current class, volume,
// remaining credit and count; 1 when the bank grants it.
int32_t compute_new_credit_terms();

// Back to the state of a fresh program (tests).
void reset_money_rules();
