// Recording the laps of the player's two race entries during a session or
// a test drive. Arming opens a recording under a temporary name with its
// header; each completed lap of an armed car fills its slot of the lap
// record, which is written when both cars have a lap in it (one car armed:
// one call late, the last when its count runs out); closing rewrites the
// header with the lap count and the best times and gives the file its
// number, one above the highest present. A lap filled but not written when
// the session ends is dropped.
#pragma once
#include <cstdint>

#include "stats/telemetry_records.h"

// Opens a recording when none is open (the argument is not used then);
// otherwise records the completed lap of that race entry.
void record_telemetry_lap(int32_t race_entry);
// Arming: opens a recording when none is open; an open one goes on and no
// lap is recorded.
void start_telemetry_recording();
// Closes an open recording; nothing otherwise.
void close_telemetry_recording();

// 1 while a recording is open; its laps written so far.
int32_t telemetry_recording_open();
int32_t telemetry_recorded_laps();

// Back to a fresh program (tests): an open recording is dropped.
void reset_telemetry_recorder();
