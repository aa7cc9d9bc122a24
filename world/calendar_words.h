// Words the calendar events set for those who wait on them: the race
// weekend and its sessions, the test drive, the transporter, the buildings
// screen and the hot-seat run to race day.
#pragma once
#include <cstdint>

extern int32_t& g_session_day_reached;   // the awaited weekend or test day has come
extern int32_t& g_session_start_due;     // a session start (or the new year) has come
extern int32_t& g_departure_urgent;      // the last warning before the weekend was given
extern int32_t& g_test_track_open;       // the test track is open for the team's session
// Booked test drive: 0 booked, 1 under way, 2 over or missed.
extern int32_t& g_test_drive_state;
extern int32_t& g_trip_pending;          // a trip is due: the transporter may depart
extern int32_t& g_test_run;              // the trip (or the running weekend) is a test drive
extern int32_t& g_trip_track;            // race number of the next trip's track
extern int32_t& g_run_to_race_day;       // the clock runs in 24-hour steps to race day
extern int32_t& g_buildings_screen_type; // the building type the buildings screen shows first
extern int32_t& g_weekend_left;          // ends the running weekend or test session
extern int32_t& g_weekend_over;

// The file's words back to their start-up values.
void reset_calendar_words();
