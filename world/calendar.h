// The calendar of dated events: 400 slots kept in date order through an
// index, and the race week's schedule.
#pragma once
#include <cstdint>

#include "world/calendar_event.h"
#include "engine/game_date.h"
#include "world/game_dates.h"

constexpr int kCalendarSlots = 400;          // slot 0 is never used
constexpr int32_t kFreeCalendarYear = 99999;  // due year of a free slot
constexpr int kWeekendSessions = 6;
// The event of 1:00 on 1 January that closes the old year.
constexpr int32_t kNewYearEvent = 20;

extern CalendarEvent (&g_calendar)[kCalendarSlots];
// Slot numbers ordered by due date; element 0 falls due next. Free slots
// sort behind every event.
extern int32_t (&g_calendar_order)[kCalendarSlots];
// The slot taken by the last insertion (0 when the calendar was full).
extern int32_t& g_calendar_cursor;
// The starts of the current race's weekend sessions 1..6 (entries 0..5).
extern GameDate g_session_dates[kWeekendSessions];

// Every slot free, the index in slot order.
void clear_calendar();
// Stores the event in the first free slot 1..399 and re-sorts the index.
// Returns the slot, or 0 when the calendar is full: the event is then not
// kept, which the caller must know (a lost race-day event would stall the
// turns waiting for it).
int32_t add_calendar_event(const GameDate& date, int32_t kind, int32_t at_hour, int32_t handle_now, int32_t parameter);
// Frees the slot and re-sorts the index; slots outside 1..399 are ignored.
void remove_calendar_event(int32_t slot);
// Sort order of two slots: by year, month, day and hour (not the time of
// day); -1, 0 or 1.
int32_t compare_calendar_events(int32_t a, int32_t b);
// The slot falling due next (it may be free: year 99999).
int32_t calendar_head();

// Takes every event of a race week (the kinds the schedule below posts)
// off the calendar.
void remove_race_week_events();
// Posts the ten events of the week of race g_race_number, in the order of
// the schedule, and fills g_session_dates. Returns 0 when the race number
// or its date is out of range or the calendar could not take every event.
int32_t schedule_race_weekend();
