// The schedule and weather screen (weekend sub-state 111): the day's
// weather curves with their trends, the clocks, the next session's name and
// time, and the track's data sheet with the podium of its last race. Before
// a session has started it is a page that any click closes.
#pragma once
#include <cstdint>

struct ScreenElement;

constexpr int32_t kScheduleSessionName = 16;
constexpr int32_t kScheduleSessionTime = 17;

// The line graph: weather series p2 (1 air, 2 track temperature, 3
// humidity, 4 rain) over the day's slots in colour p3, up to the current
// slot, below the title band of the element's frame. It first runs the
// day's weather check (race/weather_change.h) and writes its read-out and
// the sky's word, so what a change brings shows in the same redraw.
void draw_weather_graph(ScreenElement& e);

// Runs the screen; leaves the next sub-state in g_weekend_state.
void run_weekend_schedule_screen(int32_t element_count);
void draw_schedule_screen();
// The screen has no clickable elements.
void schedule_screen_handler(ScreenElement* element, int32_t id);
void close_schedule_screen();

// The session's name and time by weekend session 1..6; false for others.
bool schedule_session_texts(int32_t session, const char** name, const char** time);
// The picture number of a race's track map (race 1..17), -1 outside.
int32_t schedule_map_number(int32_t race);

// The file's own words back to their start-up values.
void reset_schedule_screen_words();
