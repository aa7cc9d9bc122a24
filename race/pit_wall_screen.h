// The pit wall: the race plan of the team's two cars (four stops each with
// stop lap, signal lap, tyre set and litres), automatic tactics and the pit
// option switches (weekend sub-state 193). Opened from the hub before the
// race and from the race screens during it; no simulation runs here.
#pragma once
#include <cstdint>

constexpr int32_t kPitWallElements = 90;

void run_race_pit_wall_screen(int32_t element_count);
// The screen's click handler by the ids of its controls: 1..32 the plan
// cells, 33 OK, 34 Cancel, 35..37 the option switches, 38 automatic
// tactics, 39 / 40 plus and minus on the edited cell, 41 / 42 the car for
// automatic tactics, 43 / 44 more and fewer stops.
void tactics_handler(int32_t id);
