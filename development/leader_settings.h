// The section leaders' settings of the active player (g_leader_settings,
// world/player_tables.h): their new-game values and the small readings the
// leaders' work shares.
#pragma once
#include <cstdint>

#include "world/player_tables.h"

// New-game values for the current team: a leader's work is delegated when
// the team has an engineer in that job; budgets and levels 54, quantities
// 60, every selector at (22, 22) in region 4, one design setting for all
// classes, the new-design page, the fuel-tank knob at 332 (value 100), the
// class order not yet shuffled.
void init_leader_settings();

// The delegation flag of job 1 chief designer, 2 development engineer,
// 3 chief aerodynamicist, 4 chief mechanic, 5 technical director; nullptr
// for another job.
int32_t* leader_delegation_flag(int32_t job);

// The design settings entry of a class: 9 when one setting serves all
// classes or for the fuel tank (class 7), else the class.
int32_t leader_design_entry(int32_t design_class);

// A budget or level knob offset 0..109 as a percentage: round(x x 0.9174312).
int32_t leader_percent(int32_t knob);
// The fuel-tank value of a knob height 298..366: round((366 - h) x 1.470588 + 50).
int32_t leader_fuel_value(int32_t knob);
