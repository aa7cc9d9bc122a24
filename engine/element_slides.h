// Sliding panels: screen elements that move to a target with an
// accelerating and braking step ramp, many at once (the start menu and the
// player screens slide their panels in and out). A sliding element is
// clip-placed, so it may start or end off the screen.
//
// Slide words of the element: value = target x, p1 = target y, p2 = step in
// pixels per tick (signed), p3 = ticks of delay before it starts.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int kSlideRampLength = 24;
// 1, 2, 4, ... 67, 67, ... 2, 1, then 0; its sum is g_slide_distance.
extern const int32_t g_slide_ramp[kSlideRampLength + 1];
constexpr int32_t g_slide_distance = 596;
// Per screen element: the ramp position of its running slide.
extern int32_t g_slide_ramp_index[kScreenElementCount];
// 1 when the last step moved or delayed any element.
extern int32_t g_slides_moving;

// Stores the four slide words. For an element of the screen list its ramp
// starts again from the first entry.
void set_element_slide(ScreenElement& e, int32_t target_x, int32_t target_y, int32_t step, int32_t delay);
// Once the element's delay has run out: step = base x the next ramp entry
// (base alone at the ramp's end).
void set_element_slide_speed(int32_t index, int32_t base_step);
// One tick of every slide among screen elements first .. last: delays count
// down, the others step toward their targets (the same step on both axes,
// never past a target) and are drawn and presented at once when they moved.
// A step of 0 never ends a slide that has not passed its target.
void step_element_slides(int32_t first, int32_t last);
// Slides one element to its target with a constant step, one step per timer
// tick, and returns when it has arrived (a step of 0 arrives at once).
void run_element_slide(int32_t index, int32_t target_x, int32_t target_y, int32_t step);
