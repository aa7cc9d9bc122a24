// The race session screen (weekend sub-state 1): the race, and a qualifying
// of several players, watched live from the pit wall. Every frame it runs
// the simulation's 0.1 s steps at the speed slider's pace (1 step every 10
// frames at the slowest, 10 every frame at the fastest), shows the timing
// list, the track map with the cars' dots, the finish-line strip, the
// clocks, the weather monitor, the tyre and fuel gauges and the incident
// films, and ends the session when its time is up. At the fastest speed
// the frames do not wait for the timer: in a window they are paced by the
// display's refresh, headless they run as fast as they can.
#pragma once
#include <cstdint>

constexpr int32_t kRaceSessionElements = 69;
constexpr int32_t kRaceSessionTime = 720000;
constexpr int32_t kTimingListRows = 9;
constexpr int32_t kTimingListLastTop = 16;   // 24 cars, 9 rows shown

// Words of the screen, kept while it is left for a sub-screen.
// The list shows from g_timing_list_top (race/weekend_words.h), 1..16.
extern int32_t& g_map_mode_toggle;   // the race leader's dot on the map
extern int32_t& g_race_running;      // set by the race start, cleared by the weekend
extern char (&g_caption_text)[64];     // the caption line: film caption or F4's message
extern int32_t& g_track_state_dirty; // the weather monitor waits for its redraw
// 1 while the map monitor shows the small 3D view (only at the slowest speed).
extern int32_t& g_session_3d_view;
// Frames the screen ran and the steps run in its last frame (tests, trace).
extern int64_t& g_session_frames;
extern int32_t& g_session_last_frame_steps;

void run_race_session_screen(int32_t element_count);
// The frame's steps at the slider's pace (none unless the frame counter is
// at the period; fewer when the session ends or a film is asked for); a
// playing film holds the slider at the slowest place. Returns the steps run.
int32_t run_race_session_steps();
// 0, a human car standing in its box for the pit-stop screen (its index +
// 1), or a car called to the technical inspection (its index + 1,000).
int32_t check_human_pit_stop();
// The race start's tasks (once per race): the start film, the rain or dry
// tyre question for each human team, the computer cars' tyre sets.
void run_race_start_tasks();
// The drivers' word on tyres that do not suit the weather, for the human
// pair of race entries first and first + 1 (those taking part): in rain on
// slicks "It has started to rain." / "Use rain tyres ?", in the dry on the
// rain set "It is dry weather." / "Put slicks on ?"; yes fits the rain set,
// or each such car's best slick set. Asked at the race start and as a car
// is sent out of the pit box.
void ask_weather_tyres(int32_t first);
// The race entry a pick on this screen follows in the 3D view, -1 for none:
// ids 12..20 the timing list's rows 1..9 (from g_timing_list_top), ids
// 21..36 the drivers' strip (one player: 21 and 22 the team's two cars;
// several players: four ids per player slot, car 1 then car 2, and nothing
// for a slot without a team).
enum RaceSessionZone : int32_t {
    kRaceSessionFirstRowZone = 12,
    kRaceSessionFirstStripZone = 21,
    kRaceSessionLastPickZone = 36
};
int32_t race_session_pick_car(int32_t id);
// A control of the screen clicked, by its id: the timing list's scroll bar
// (1) and buttons (4, 5), the leader's dot (2), the map and 3D toggles (10,
// 11), the monitors (6..9) and the picks of a car (12..36).
void on_race_session_click(int32_t id);
// True from the session's begin on this screen to its end (a screen opened
// from it goes back to the running session).
bool race_session_live();
// The screen's words back to a new weekend's.
void reset_race_session_words();

// The file's words back to their start-up values.
void reset_race_session_screen_words();
