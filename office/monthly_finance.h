// The month's money of the current player: the running costs, the credits'
// charges, the rating and the debt warnings that end a career.
#pragma once
#include <cstdint>

constexpr int32_t kFaxBankOverdrawn = 2;
constexpr int32_t kFaxBankWarning = 6;

// One twelfth of the management and building costs; the year's building
// purchases are left out (a building is paid once, when it is bought).
void pay_monthly_running_costs(int32_t argument = 0);
// The credits' charges (paid-off credits leave the table), the class, and
// at class 5 the warnings of two months and the end of the career.
void update_monthly_finances(int32_t argument = 0);
// The final warning's deadline as the letter writes it, "dd.mm.yyyy".
void format_debt_deadline(char (&out)[16]);
// Ends the current player's career for debt: the end-of-game dialogue for
// the last player, otherwise the team goes to the computer.
void end_career_by_debt();
