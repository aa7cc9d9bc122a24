// The pit box: the screen from which the team runs its two cars in
// training, qualifying and a test run (weekend sub-state 192). It shows
// each car's times and laps, calls a car in, sends it out for a run and
// refuels it; the session screen that opened it runs the simulation.
#pragma once
#include <cstdint>

constexpr int32_t kPitBoxElements = 48;

void run_pit_box_screen(int32_t element_count);
// The screen's click handler by the ids of its controls: 1 / 3 send out
// car 1 / 2, 18 / 2 call in car 1 / 2, 4 OK, 5 exit, 6 / 7 and 8 / 9 run
// laps of car 1 / 2 up and down, 12..14 the option switches, 15 refuel,
// 21 / 22 choose the car to refuel, 23 / 24 refuel laps up and down.
void pit_box_handler(int32_t id);
