// The engine test bench's screen (request 107): the engine of the selected
// car runs while the player tunes speed, load and ignition; the graphs,
// the engine's condition and usage, repair, scrap and apply.
#pragma once
#include <cstdint>

struct ScreenElement;

// Runs the bench on car 1..3 of the current player; returns the next
// screen: 9 back to the assembly hall, 104 the exterior view, 8923 the
// car's set-up.
int32_t run_engine_test_bench(uint32_t picture, int32_t car);
void draw_engine_bench_screen(uint32_t picture);
void on_engine_test_click(ScreenElement* element, int32_t id);
void close_engine_bench_screen();
// One frame of the bench: a model step per 100 Hz tick that passed, then
// the graphs and figures drawn.
void run_engine_bench_frame();

constexpr int32_t kBenchBackToHall = 9;

// The file's own words back to their start-up values.
void reset_engine_bench_screen_words();
