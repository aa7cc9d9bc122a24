// The "GARAGE" session screen (weekend sub-state 6): training, qualifying
// with one human player, warm-up and a test run's session watched from the
// team's garage. A session the weekend overview started (its start button
// or its switch question) begins on the screen's first entry; before that
// the screen is the idle garage, with a blank title and clocks. It runs the
// session clocks at the pace of the speed slider, checks the day's weather
// change at the weather panel's refresh moments (also headless, where
// nothing is drawn), steps the simulation at that pace (the cars the pit box
// sends out drive their laps and set their times), shows the weather, the
// clocks, the timing list and the track map with the player's cars, and
// ends the session when its time is up. The exit door (and the right
// button) leave for the hub with the session still started: the hub's start
// zone opens the screen again and the session goes on where it stood. A
// click on a car in its box opens the weekend's workshop for that car.
#pragma once
#include <cstdint>

constexpr int32_t kGarageElements = 31;
// Session time of training, qualifying and warm-up.
constexpr int32_t kGarageSessionTime = 360000;
constexpr int32_t kTestRunSessionTime = 2880000;
// The weather panel's refresh period in session time.
constexpr int32_t kWeatherPanelPeriod = 52364;

// 1 from the session's begin on this screen to its end (wherever it ends):
// an information screen opened from the garage comes back to the running
// session.
extern int32_t g_garage_session_live;

void run_garage_session_screen(int32_t element_count);
// Steps per frame (n) and the frame period (p) for a speed slider value
// 159..413: one step every tenth frame at the slowest, ten every frame at
// the fastest.
void garage_session_pacing(int32_t sim_speed, int32_t* steps, int32_t* period);
// A repaired car's wait in its box: it stays until the pit box sends it out.
constexpr int32_t kRepairedCarWait = 999999999;
// In a test run: every repair slot whose deadline the time of day has
// passed frees its car (no longer dropped out, back in its box, its tyre
// sets usable again) and asks for the cars to be drawn again.
void release_repaired_cars();
// The weather panel's check and read-outs for the time of day.
void refresh_garage_weather_panel();
// The screen's own words back to their start.
void reset_garage_session_screen_words();
