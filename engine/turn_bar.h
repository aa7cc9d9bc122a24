// The hot-seat turn bar at the bottom of the screen: 532 steps long, its x
// position is the progress of the active player's turn (0 empty, above 531
// full). The frame cycle paints it while shown.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

extern ScreenElement g_turn_bar_element;
extern int32_t g_turn_bar_shown;
// The full bar has already raised the turn signal.
extern int32_t g_turn_time_up_latch;

constexpr int32_t kTurnBarSteps = 532;

// Once a frame (present_now 0, by the input pass) and by modal boxes
// (present_now 1, the bar drawn and presented at once): moves the bar one
// step when a step's ticks have passed, and raises the turn signal once when
// the bar is full (not while a message box is open).
void run_turn_timer(int32_t present_now);
// The bar's frame into the work buffer.
void draw_turn_bar();
// The bar stays off where the game has no turns (one player, or a weekend
// only one of several travelled to) and in the shared race sessions.
void hide_turn_bar_when_unused();

// The bar set down at (x, y) off the frame cycle: a turn's start (at the
// player's saved place or 0), a test run, a weekend screen lifting it over
// its panel bar as it is built or dropping it as it closes. The screen it lands on is drawn
// whole, so no old place is left for the next erase to take back.
void place_turn_bar(int32_t x, int32_t y);

// The renderer's part. The bar is erased only in a frame whose step moved
// it, over its old and new place (a bar standing still is drawn over its
// own image): what stands under that rectangle is marked to be drawn again
// with it (the location's bar only where it is the running screen's), and
// once presented its rectangle is its own place again.
bool turn_bar_moved();
void mark_elements_under_turn_bar(int32_t n);
void settle_turn_bar();
