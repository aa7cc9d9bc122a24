// The telemetry comparison's working parts, apart from the screen: the
// recordings A and B read for the viewer (checked, their chosen lap
// clamped), the speed and downforce graphs drawn into a 640-wide buffer
// and cut to their areas, the track map's line traced from its mask and
// the map click's nearest track pixel. Every value from a file is clamped
// before it becomes a coordinate, and every divisor is guarded.
#pragma once
#include <cstddef>
#include <cstdint>

#include "stats/telemetry_records.h"

// A recording as the viewer holds it: present only when read and sound;
// the chosen lap is zero when the recording has no laps.
struct ViewerRecording {
    int32_t present = 0;
    TelemetryHeader header{};
    TelemetryLap lap{};
};
extern ViewerRecording g_viewer_recordings[2];   // A, B

// What loading found: a recording named by the viewer that is missing or
// damaged is dropped from the viewer (its number becomes -1).
struct ViewerLoad {
    int32_t dropped[2] = {};
};
// Reads A and B of the player's working recordings of the viewer's track;
// the chosen laps are clamped to the recordings' laps.
ViewerLoad load_viewer_recordings(int32_t player);
// The track 1..17 the viewer shows: the viewer's own when set, else that
// of B's header, else A's; 0 none.
int32_t viewer_map_track();

// --- the graphs ---------------------------------------------------------------

constexpr int32_t kGraphLeft = 365, kGraphRight = 592;   // x of position 0 is 368
constexpr int32_t kSpeedTop = 174, kSpeedBase = 284;     // 0 km/h at 284, 360 km/h at 175
constexpr int32_t kForceTop = 65, kForceBase = 131;      // 0 kg at 131, 800 kg at 65
constexpr uint8_t kCurveColours[4] = {108, 123, 87, 155};
constexpr uint8_t kSectionMarkColour = 63;
constexpr uint8_t kRainColour = 155;

// The y of a sample on its graph (values clamped first: a file may hold anything).
int32_t speed_graph_y(int32_t kmh);
int32_t downforce_graph_y(int32_t kg);
// A sample of curve c (0 A slot 0, 1 A slot 1, 2 B slot 0, 3 B slot 1) at
// position p, clamped to what a car reaches (0..999 km/h, 0..9,999 kg).
int32_t curve_speed(int32_t c, int32_t p);
int32_t curve_downforce(int32_t c, int32_t p);

// The section marks of a header on both graphs, for a lap of lap_length
// metres: a column three pixels wide where each section ends. Nothing for
// a lap length of 0 or less; marks stop at the graphs' right edge.
void draw_section_marks(uint8_t* buffer, const TelemetryHeader& header, int32_t lap_length);
// Sample 0 of every speed and downforce row takes sample 1 (the start of a
// lap has no sample of its own).
void copy_first_samples(TelemetryLap& lap);
// The switched-on curves of the loaded laps with their rain marks, cut to
// the graph areas.
void draw_viewer_curves(uint8_t* buffer, const int32_t curves[4]);
// A line of a 640-wide buffer drawn only inside the rectangle.
void draw_line_inside(uint8_t* buffer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour, int32_t left,
                      int32_t top, int32_t right, int32_t bottom);

// --- the track map ---------------------------------------------------------------

constexpr int32_t kMapWidth = 154, kMapHeight = 92;
constexpr int32_t kMapPixels = kMapWidth * kMapHeight;
constexpr int32_t kMapPointLimit = 800;
constexpr uint8_t kMaskLine = 254, kMaskCrossing = 255, kMaskTraced = 222;
constexpr uint8_t kMaskTrackAbove = 200;   // anything above is track to a click
constexpr int32_t kCrossingFilm = 14;      // the one track whose line crosses itself

// Traces the line of a mask (154 x 92) from the start pixel, away from the
// pixel before it (both 0-based), in driving order; traced pixels become
// kMaskTraced. With crossings taken the trace passes the crossing pixel
// straight: the first time up-left, the second time up-right. Stores at
// most kMapPointLimit points (y x 154 + x) and the last pixel after them
// uncounted (points holds kMapPointLimit + 1); returns the count, 0 when the
// start lies off the map.
int32_t trace_track_mask(uint8_t* mask, int32_t start_x, int32_t start_y, int32_t previous_x, int32_t previous_y,
                         bool crossings, int32_t* points);
// The start pixel and the pixel before it (0-based, any values) put onto
// the mask's line: the start becomes the line pixel nearest it (the first
// in reading order of equally near ones), the pixel before it the start's
// neighbour on the line nearest the one given (the first in the trace's
// order of equally near ones). False when both lay there already, or the
// mask has no line.
bool fit_map_start(const uint8_t* mask, int32_t& x, int32_t& y, int32_t& previous_x, int32_t& previous_y);
// The track pixel a click at (x, y) of the map means: the pixel itself when
// it is track, else the nearest straight up, down, left or right (equal
// distances go down and right, and a tie between the two directions
// vertical). False when no track lies in any of the four directions.
bool nearest_track_pixel(const uint8_t* mask, int32_t x, int32_t y, int32_t& out_x, int32_t& out_y);
// The lap position 0..224 of a traced point, or -1 when the pixel is not
// among the points.
int32_t map_point_position(const int32_t* points, int32_t count, int32_t pixel);
// The point shown for position p (0..225): index p x count / 225.
int32_t map_point_at(const int32_t* points, int32_t count, int32_t position);

// Back to a fresh program (tests).
void reset_viewer_recordings();
