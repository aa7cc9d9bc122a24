// The calendar of dated events and the clock advance.
//
// Standing in until the calendar and the game clock are built: the tables,
// a clock advance that does not move the date and a weekend schedule that
// posts nothing.
#pragma once
#include <cstdint>

#include "world/calendar_event.h"
#include "engine/game_date.h"

constexpr int kCalendarSlots = 400;          // slot 0 is never used
constexpr int32_t kFreeCalendarYear = 99999;  // due year of a free slot

extern CalendarEvent g_calendar[kCalendarSlots];
// Slot numbers ordered by due date; element 0 falls due next.
extern int32_t g_calendar_order[kCalendarSlots];

// Moves date (always g_date) by up to hours hours.
void advance_clock_hours(int32_t hours, GameDate& date);
// Posts the events of the weekend of the current race.
void schedule_race_weekend();

// 31, 30, or for February 28 or 29 by the date's year (Gregorian leap years).
int32_t get_days_in_month(int32_t month, const GameDate& date);
// Whole days from g_date to the date's day: 0 when that day is not after
// today, else the number of 24-hour steps from today until it is reached.
int32_t count_days_until(const GameDate& date);
