// Date arithmetic on GameDate, used by the clock, the calendar and every
// screen that shows or compares dates. Hours and days only: the time of day
// is never read or written here.
#pragma once
#include <cstdint>

#include "engine/game_date.h"

// 31, 30, or for February 28 or 29 by the date's year (Gregorian leap years).
int32_t get_days_in_month(int32_t month, const GameDate& date);
// 1 when the year is a Gregorian leap year.
int32_t is_leap_year(int32_t year);

// Moves the date n hours on (n below 0 moves it back), carrying into days,
// months and years.
void add_hours_to_date(int32_t n, GameDate& date);
// Moves the date n hours back (n below 0 moves it on), borrowing from days,
// months and years.
void subtract_hours_from_date(int32_t n, GameDate& date);

// Comparisons: by year, month and day; with the hour as well.
int32_t is_later_day(const GameDate& a, const GameDate& b);
int32_t is_later_date_time(const GameDate& a, const GameDate& b);
int32_t is_same_day(const GameDate& a, const GameDate& b);
int32_t is_same_day_and_hour(const GameDate& a, const GameDate& b);

// Whole days from g_date to the date's day; 0 when that day is not after today.
int32_t count_days_until(const GameDate& date);
// Hours from g_date to the date's day and hour; 0 for a date that is not
// after the clock (it would never be reached).
int32_t count_hours_until(const GameDate& date);
