// The race information screen (weekend sub-state 5): the team's laptop at
// the track, opened from the session screens. The session runs on beneath
// it at the speed bar's pace. It shows both cars of the current player
// (drivers, weights without the driver, fitted compound, start numbers),
// the shown car's engine data, wear and condition, the level gauge, this
// lap's speed and engine traces, the track with its lap length, the race's
// laps (or the race date) and the clocks; the player sets both cars' brake
// balance live, switches the engine panel between the cars and arms a
// telemetry recording of a chosen number of laps for the cars on a flying
// lap. The weekend's panel bar runs along its bottom (the pit box, set-up
// and participants, the load and the next stop); a stop in the box or a
// call to the inspection leaves for its screen, which comes back here.
#pragma once
#include <cstdint>

#include "world/records/car_slot.h"

constexpr int32_t kRaceInfoElements = 44;

// The lap traces are track outline displays: value 1 the speed, 2 the engine.
constexpr int32_t kSpeedTraceKind = 1, kEngineTraceKind = 2;
struct ScreenElement;
// A lap trace: the track's section boundaries across the element, this
// lap's samples of the current player's two cars and the marks of samples
// taken in the rain, all inside the element.
void draw_lap_trace(ScreenElement& e);

// 1 while the engine panel shows the first car; kept between openings.
extern int32_t& g_info_first_car;
// Laps to record in tenths (10 = one lap), 10 .. g_record_laps_max x 10.
extern int32_t& g_record_laps_tenths;
extern int32_t& g_record_laps_max;
// 1 while a recording may be armed.
extern int32_t& g_recording_allowed;
// 1 while the lap count is dragged, from mouse y g_record_drag_y.
extern int32_t& g_record_drag;
extern int32_t& g_record_drag_y;
// Screen y (257..316) up to which the level gauge is drawn.
extern int32_t& g_gauge_level;

// The screen's words to their program-start values.
void reset_race_info_words();

void run_race_info_screen(int32_t element_count);

// The two race entries of the current team (-1 when a seat has no car).
void race_info_entries(int32_t* e1, int32_t* e2);
// g_recording_allowed and g_record_laps_max (and the lap count lowered to
// it) as the screen computes them when it is built and at every frame.
void update_race_info_words();
// The lap count's limit: in the race the laps left to the leader, else the
// larger of both cars' laps left in their first run; at least 1.
int32_t compute_record_laps_max();
// The level gauge's top for a car as the screen opens (g_gauge_level): from
// its balance offset when positive, else from its lap; 257..316.
int32_t compute_gauge_level(int32_t car);
// The screen's actions.
enum RaceInfoZone : int32_t {
    kRaceInfoFirstCarZone = 1,   // the switch: g_info_first_car 0
    kRaceInfoSecondCarZone,      // and 1
    kRaceInfoBrake1Zone,         // car 1's / 2's brake balance to the knob's left edge (the value)
    kRaceInfoBrake2Zone,
    kRaceInfoRecordZone,     // arm the recording
    kRaceInfoLapsMoreZone,   // one lap more
    kRaceInfoLapsLessZone,   // one lap less
    kRaceInfoLapsDragZone,   // begin dragging the lap count at mouse y (the value)
};
void race_info_handler(int32_t id, int32_t value);
// One frame of the lap count drag with the mouse at y: up raises, down
// lowers, faster the farther from where the drag began.
void drag_record_laps(int32_t mouse_y);
// 1 when the car retired with a technical failure.
int32_t is_technical_retirement(const CarSlot& car);

// The file's own words back to their start-up values.
void reset_race_info_screen_words();

// The file's words back to their start-up values.
void reset_race_info_screen_record();
