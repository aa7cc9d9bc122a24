// The session screens' speed slider: a knob dragged along its groove from
// the slowest place to the fastest; the knob's place is the simulation
// speed, its nine frames light up step by step.
#pragma once
#include <cstdint>

struct ScreenElement;

// The knob's frame 1..9 for its place.
int32_t speed_knob_frame(int32_t x);
// The knob: a stepped slider of nine places answering the screen hotspot
// id, which lies over the knob and goes with it; it stands at the speed's
// place on row y.
void build_speed_knob(ScreenElement& knob, int32_t id, int32_t speed, int32_t y);
// The knob at x (kept within the groove) on row y with its hotspot, drawn
// again (a change of the weather slows the race down to the slowest).
void move_speed_knob(ScreenElement& knob, int32_t x, int32_t y);
