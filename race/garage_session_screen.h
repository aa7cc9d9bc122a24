// The "GARAGE" session screen (weekend sub-state 6): training, qualifying
// with one human player, warm-up and a test run's session watched from the
// team's garage. It begins the session on its first entry, runs the session
// clocks at the pace of the speed bar, checks the day's weather change at the
// weather panel's refresh moments (also headless, where nothing is drawn),
// shows the weather, the clocks and the timing list, and ends the session
// when its time is up or the player leaves by the exit door.
#pragma once
#include <cstdint>

constexpr int32_t kGarageElements = 30;
// Session time of training, qualifying and warm-up.
constexpr int32_t kGarageSessionTime = 360000;
constexpr int32_t kTestRunSessionTime = 2880000;
// The weather panel's refresh period in session time.
constexpr int32_t kWeatherPanelPeriod = 52364;

// 1 from the session's begin on this screen to its end: an information
// screen opened from the garage comes back to the running session.
extern int32_t g_garage_session_live;

void run_garage_session_screen(int32_t element_count);
// Steps per frame (n) and the frame period (p) for a speed bar value
// 159..413: one step every tenth frame at the slowest, ten every frame at
// the fastest.
void garage_session_pacing(int32_t sim_speed, int32_t* steps, int32_t* period);
// The weather panel's check and read-outs for the time of day.
void refresh_garage_weather_panel();
