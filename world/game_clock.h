// The game clock: the date and time of the game in progress, the advance
// that moves it and the words the advance and the screen loops share.
#pragma once
#include <cstdint>

#include "engine/game_date.h"

// The clock; a new game starts at 9:00 on 1 January 1997. Kept per player.
extern GameDate& g_date;
// The calendar slot being handled, or left pending for the screen loop (0 = none).
extern int32_t& g_pending_event;
// 1922 while overdue events are handled: message boxes then answer 0 unseen.
constexpr int32_t kOverdueMode = 1922;
extern int32_t& g_overdue_mode;
// 1 when this advance also moves the computer teams and the shared world.
extern int32_t& g_world_turn;
// While 1, events falling due in an advance are taken off unhandled (the
// weekend moves an hour inside a session this way).
extern int32_t& g_discard_due_events;
// 1 while a weekend session's own clock runs: the advance then refuses.
extern int32_t& g_weekend_clock_hold;
// Set by the monthly finance when the career ends in debt: the advance
// stops at once.
extern int32_t& g_career_over;
// Set while a player leaves the hot seat: the monthly finance is not run.
extern int32_t& g_skip_monthly_finance;

// Moves date (always g_date) by up to n hours: overdue events first, then
// hour by hour up to the first event that stops it, running the yearly,
// monthly and daily updates at every new year, month and midnight crossed.
// The caller learns from g_pending_event, the screen's done flag and the
// date whether it stopped early.
void advance_clock_hours(int32_t n, GameDate& date);
// True when the calendar's first event is due before the date (the clock
// has passed it: it is handled as overdue).
bool calendar_head_overdue(const GameDate& date);
// Tests the head event against an hour the advance reaches; nonzero when
// the advance must stop at that hour.
int32_t check_due_event(const GameDate& date);

// The file's words back to their start-up values.
void reset_clock_words();
