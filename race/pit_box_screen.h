// The pit box: the screen from which the team runs its two cars in
// training, qualifying and a test run (weekend sub-state 192). It shows
// each car's times and laps, calls a car in, sends it out for a run and
// refuels it; the session screen that opened it runs the simulation.
#pragma once
#include <cstdint>

constexpr int32_t kPitBoxElements = 62;
constexpr int32_t kPitBoxZoneCount = 24;

// The ids of the screen's controls (the hotspots they answer).
enum PitBoxZone : int32_t {
    kPitBoxSendOut1Zone = 1,
    kPitBoxCallIn2Zone = 2,
    kPitBoxSendOut2Zone = 3,
    kPitBoxOkZone = 4,
    kPitBoxExitZone = 5,
    kPitBoxLapsPlus1Zone = 6,
    kPitBoxLapsMinus1Zone = 7,
    kPitBoxLapsPlus2Zone = 8,
    kPitBoxLapsMinus2Zone = 9,
    kPitBoxFirstSwitchZone = 12,   // 12..14: pit screen, films, automatic crew
    kPitBoxRefuelZone = 15,
    kPitBoxCallIn1Zone = 18,
    kPitBoxRefuelCar1Zone = 21,
    kPitBoxRefuelCar2Zone = 22,
    kPitBoxRefuelPlusZone = 23,
    kPitBoxRefuelMinusZone = 24,
};

void run_pit_box_screen(int32_t element_count);
// The screen's click handler by the ids of its controls.
void pit_box_handler(int32_t id);

// The file's own words back to their start-up values.
void reset_pit_box_screen_words();
