// What the simulation step shows: the weekend panel bar's elements and the
// car actors of the 3D view. The screens install their handlers while they
// run; headless every slot is empty and the step only keeps its records.
#pragma once
#include <cstdint>

struct RaceOutput {
    void (*set_element_frame)(int32_t element, int32_t frame);
    void (*set_element_value)(int32_t element, int32_t value);
    void (*show_car_actor)(int32_t car);
    void (*hide_car_actor)(int32_t car);
    void (*place_car_actor)(int32_t car);
    // Rows first..last (1-based) of the open running-order display changed.
    void (*refresh_timing_rows)(int32_t first, int32_t last);
    // The session screen's timing list shows its current first row again.
    void (*refresh_timing_list)();
};
extern RaceOutput g_race_output;

// Global elements of the weekend panel bar the step writes.
constexpr int32_t kPitIndicatorElement = 6;
constexpr int32_t kLapElement = 12;        // + 2 x (owner code mod 2)
constexpr int32_t kLapTimeElement = 20;    // + 2 x (owner code mod 2)
constexpr int32_t kBestLapElement = 21;    // + 2 x (owner code mod 2)
constexpr int32_t kNextPitCallElement = 28;

void show_element_frame(int32_t element, int32_t frame);
void show_element_value(int32_t element, int32_t value);
// The actor calls also keep the car's view state (visible, distance).
void show_car_actor(int32_t car);
void hide_car_actor(int32_t car);
void place_car_actor(int32_t car);
void refresh_timing_rows(int32_t first, int32_t last);
