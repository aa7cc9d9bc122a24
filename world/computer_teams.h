// The championship teams no player runs: their drivers and section leaders
// for the next year (October), their engine (new year) and the monthly
// development of their car, modelled by three running values and a weight.
#pragma once
#include <cstdint>

// Re-signs race drivers (half of them) and gives each open seat the best
// free driver, strongest teams first.
void extend_computer_driver_contracts();
// Re-signs section leaders (seven in ten) and fills open posts with free
// engineers of the job.
void extend_computer_section_leaders();
// One team in five takes a new engine of its strength's list; team 3 never.
void change_computer_team_engines();
// 0..100: how much of the reference room the rules' maxima leave for the
// design class 0..8.
int32_t score_rule_limits(int32_t design_class);
// The month's development of every computer team within its budget.
void develop_computer_teams();
// Budget += 18 n; with n > 0 each value moves n ninths toward the new one.
void update_aero_averages(int32_t team, int32_t n, float third, float drag, float downforce);
