// The telemetry details screen: for the four cars of recordings A and B the
// driver and weight, the chosen lap's times and average speeds at both
// intermediates and the line beside the session's best, and for one chosen
// car the design of each part class with its recorded wing angle and a data
// sheet. A driver's row opens the driver market on that driver.
#pragma once
#include <cstddef>
#include <cstdint>

struct ScreenElement;

void draw_telemetry_details_screen(uint32_t picture, int32_t element_count);
void on_telemetry_details_click(ScreenElement* element, int32_t id);
void close_telemetry_details_screen();
int32_t run_telemetry_details_screen(uint32_t picture, int32_t code);

// The chosen car (10 A slot 0, 11 A slot 1, 12 B slot 0, 13 B slot 1) and
// class (0..8, 9 none), kept for the tests.
extern int32_t g_details_car;
extern int32_t g_details_class;

// km/h over distance metres in time hundredths, as "km,hh"; "0,00" without a time.
void format_average_speed(int32_t distance, int32_t time, char* out, size_t size);
// A time in hundredths as the race screens write it (" m.ss.cc"), 0.00 without a time.
void format_lap_time(int32_t time, char* out, size_t size);
// The car the screen starts on: A's first car with a weight, else B's; 0 none.
int32_t choose_details_car();
// The cars (0 A slot 0 .. 3 B slot 1) with a line in a block of times (0
// intermediate 1, 1 intermediate 2, 2 the lap): present cars whose chosen
// lap has a time there. Returns how many.
int32_t details_block_cars(int32_t block, int32_t cars[4]);
// Back to a fresh program (tests).
void reset_telemetry_details();

// The file's own words back to their start-up values.
void reset_telemetry_details_screen_words();
