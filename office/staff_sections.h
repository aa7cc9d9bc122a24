// The current team's staff sections as the workshops, the leaders and the
// race read them: head count, average grade, efficiency against the
// finished work premises, the premium per championship point and the band
// of a mood value.
// Sections 1 design, 2 production, 3 aerodynamics, 4 assembly, 5 race;
// any other number is an empty section.
#pragma once
#include <cstdint>

// The sum of the five grade counts (negative counts count as none).
int32_t count_section_staff(int32_t section);
// Sum of grade x count over the head count; 0 for an empty section.
float compute_section_average_grade(int32_t section);
// Writes the section's factor and returns 1 when the head count lies in the
// section's optimum band (per finished premise c of the section's building
// type, at least 1: design 2c..6c, production 3c..8c, aerodynamics 3c..6c,
// assembly 5c..12c, race 16 and more), else 0.
// Design and production: a working-time factor, 1 at the band's lower edge,
// scaled by 1 - 0.1 x (average grade - 1). Aerodynamics: 1 in the band,
// more the further outside. Assembly: a failure-risk penalty, 0 in the band
// and above it, 5 x (5c - n) / c below. Race: always 1. Another section: 1
// and 0.
int32_t compute_section_efficiency(int32_t section, float* factor);
// Count x premium over the grades; saturates instead of overflowing.
int32_t sum_section_bonuses(int32_t section);
// A section's happiness or pressure band (also the race screens' gauges):
// 3 above 65, 1 at 32 or less, else 2.
int32_t get_morale_band(int32_t value);
