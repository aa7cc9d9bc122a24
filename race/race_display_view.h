// What the element renderers read of the running weekend through
// accessors: the timing words of a car, the set-up of a human car and the
// time and speed texts of the timing lists. The weekend's link installs its
// accessors into g_race_display_view at start-up; reset (as tests that set
// their own may leave it), no car has a time and no car a set-up.
#pragma once
#include <cstdint>

#include "world/records/car_setup.h"

// The words of one car that a timing-monitor row shows.
struct MonitorRowCar {
    int32_t driver;           // DriverRecord index, 0 none
    int32_t start_number;
    int32_t lap;
    int32_t in_session;
    int32_t engine_type;      // EngineRecord index
    int32_t split1, split2, lap_time;
    int32_t best_split1, best_split2, best_lap;
    int32_t stop_count, last_stop_time, best_stop_time;
    int32_t runs_started, timed_laps, laps_crossed;
    const char* gap_text;     // never null; "" when empty
    const char* shown_gap_text;
    const char* previous_gap_text;
};

struct RaceDisplayView {
    // Fills the car's words; false when there is no such car.
    bool (*monitor_row_car)(int32_t car, MonitorRowCar& out);
    // The set-up of the human car running as the race entry; null for a
    // computer car.
    const CarSetup* (*car_setup_of)(int32_t car);
    // The current player's car 1 .. 3; null when there is none.
    const CarSetup* (*player_car_setup)(int32_t car_number);
    // The race time and speed texts of the timing lists (buffers of at
    // least kFormatBufferSize bytes).
    void (*format_race_time)(int32_t time, char* buffer, int32_t show_hours, int32_t pad);
    void (*format_speed)(int32_t time, char* buffer);
};

extern RaceDisplayView g_race_display_view;

// Puts back the accessors of a game without a running weekend.
void reset_race_display_view();
// The view over the weekend's own words (race/race_display_words.cpp).
void install_race_display_view();
