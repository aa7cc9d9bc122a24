#include "world/calendar.h"

#include "platform/trace.h"

CalendarEvent g_calendar[kCalendarSlots];
int32_t g_calendar_order[kCalendarSlots];

void advance_clock_hours(int32_t hours, GameDate&) { plat::trace("clock", "+%d hours (stand-in)", hours); }

void schedule_race_weekend() {}
