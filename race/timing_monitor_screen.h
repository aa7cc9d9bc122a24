// The timing monitor (weekend sub-state 4): all 24 rows of the running
// order at the timing point the player picks (intermediate 1, intermediate
// 2, the finish line). Opened from the race session screen while the race
// runs, the race goes on here at that screen's speed; after a training or
// warm-up it shows the session just run and the right button goes back to
// the hub.
#pragma once
#include <cstdint>

#include "race/screen_words.h"
#include "world/world_tables.h"

constexpr int32_t kTimingMonitorElements = 43;
constexpr int32_t kSavedGapTextSize = 12;

// The monitor's own choice of timing point, kept between visits.
extern TimingPoint& g_monitor_timing_point;
// The finish line's rows and gap texts while another point is shown.
extern int32_t (&g_saved_timing_rows)[kTimingRowCount];
extern char (&g_saved_gap_texts)[kCarSlotCount][kSavedGapTextSize];
extern int32_t& g_split_copy_held;

void run_timing_monitor(int32_t element_count);
// The buttons, in the timing points' order.
enum TimingMonitorZone : int32_t { kMonitorSplit1Zone = 1, kMonitorSplit2Zone, kMonitorLineZone };
constexpr int32_t kMonitorZoneCount = 3;
void on_timing_monitor_click(int32_t id);
// The finish line's state kept (once) and put back.
void save_finish_line_rows();
void restore_finish_line_rows();
// The session just run and its hours by g_weekend_session (2..7); nullptr
// for any other value.
const char* monitor_session_name(int32_t weekend_session);
const char* monitor_time_slot(int32_t weekend_session);
void reset_timing_monitor_words();

// The file's own words back to their start-up values.
void reset_timing_monitor_screen_words();

// The file's words back to their start-up values.
void reset_timing_monitor_screen_record();
