// The world's daily, monthly and yearly updates: people age, retire and are
// replaced, contracts run down and start, the current team pays its
// salaries, buildings rise and serviced engines come back. The clock runs
// them through its update slots (install_world_update_hooks); the argument
// of each is the clock step's, the month is always that of g_date.
#pragma once
#include <cstdint>

// Fills the clock's slots of these updates and the computer teams'.
void install_world_update_hooks();

// Monthly and yearly.
void retire_old_people(int32_t argument = 0);          // September, world turn
void age_people_this_month(int32_t argument = 0);      // world turn
void update_drivers_monthly(int32_t argument = 0);
void update_engineers_monthly(int32_t argument = 0);
void pay_monthly_salaries(int32_t argument = 0);
void refresh_player_cars_new_year(int32_t argument = 0);   // January, world turn
void purge_read_faxes(int32_t argument = 0);           // new year
// Daily.
void count_down_buildings(int32_t argument = 0);
void return_serviced_engines(int32_t argument = 0);
void warn_incomplete_team(int32_t argument = 0);       // 2 January

// The section's staff cost per year: count times wage over its five grades.
int32_t sum_section_salaries(int32_t team, int32_t section);
