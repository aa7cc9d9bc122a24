// The staff market: the monthly reroll of the supply, the applicants an
// offer draws, and the staff screen's offer (wage, premium, hire and
// dismiss counts) with its confirmation on the current team's section.
// The market itself (supply per section and grade, current and at the
// month's start) is world's g_staff_market / g_staff_market_base.
#pragma once
#include <cstdint>

#include "world/team_record.h"

constexpr int32_t kStaffGrades = 5;

// The staff screen's choices (global, not per player): the section persists
// between visits, the grade starts at 5 at every visit.
extern int32_t& g_staff_section;
extern int32_t& g_staff_grade;
extern int32_t& g_offered_wage;
extern int32_t& g_offered_premium;
extern int32_t& g_hire_count;
extern int32_t& g_dismiss_count;
// Applicants per grade of the selected section (only the selected grade is
// computed at the offered wage).
extern int32_t (&g_available_staff)[kStaffGrades];

// The yearly reference wage of a section 1..5 and grade 1..5; 0 outside.
int32_t reference_staff_wage(int32_t section, int32_t grade);
// The lowest and highest supply of a grade 1..5 after a reroll.
int32_t staff_supply_floor(int32_t grade);
int32_t staff_supply_ceiling(int32_t grade);

// The share 0..1 of the month's supply an offer of wage draws for a grade
// against the team's level (pure, single precision as the rule has it).
float staff_applicant_share(int32_t section, int32_t grade, int32_t wage, int32_t level);
// The applicants of that share: truncate(start x share) less those already
// gone since the month's start, within 0..current (pure).
int32_t count_staff_applicants(float share, int32_t start_supply, int32_t current_supply);

// Every section and grade: supply x (50..150) %, truncated, held within the
// grade's bounds and copied into the month's start. The clock's monthly step.
void reroll_staff_market_table(int32_t argument = 0);

// The selected grade's applicants at the offered wage for the current
// team's level; lowers the hire count to them.
void compute_available_staff();
// The offer from the current team's wage and premium of the selected
// section and grade, each raised to a multiple of 100; counts to 0.
void load_staff_offer();
// The weighted average of n at old and h at offered, halves up (64-bit sums).
int32_t average_staff_pay(int32_t n, int32_t old_pay, int32_t h, int32_t offered);
// Carries out the offer on the current team: hiring (averaged wage and
// premium, count up, supply down) or dismissing (count down, both supplies
// up, the current one at most 500), then loads the offer again.
void confirm_staff_offer();

// The screen's state back to a new program's (tests).
void reset_staff_market();

// The file's words back to their start-up values.
void reset_staff_market_record();
