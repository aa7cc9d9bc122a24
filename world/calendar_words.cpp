#include "world/calendar_words.h"

int32_t g_session_day_reached = 0;
int32_t g_session_start_due = 0;
int32_t g_departure_urgent = 0;
int32_t g_test_track_open = 0;
int32_t g_test_drive_state = 2;
int32_t g_trip_pending = 0;
int32_t g_test_run = 0;
int32_t g_trip_track = 1;
int32_t g_run_to_race_day = 0;
int32_t g_buildings_screen_type = 1;
int32_t g_weekend_left = 0;
int32_t g_weekend_over = 0;
