/*
 * Holds three of the calendar words with their start-up values in one struct, so
 * reset_calendar_words restores all of them by assigning a fresh default.
 */
#include "world/calendar_words.h"

namespace {

struct CalendarWords {
    int32_t session_day_reached = 0;
    int32_t buildings_screen_type = 1;
    int32_t weekend_over = 0;
};
CalendarWords g_calendar_words;

} // namespace

int32_t& g_session_day_reached = g_calendar_words.session_day_reached;
int32_t& g_buildings_screen_type = g_calendar_words.buildings_screen_type;
int32_t& g_weekend_over = g_calendar_words.weekend_over;

void reset_calendar_words() { g_calendar_words = CalendarWords{}; }
