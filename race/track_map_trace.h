// Tracing a track map outline: the racing line of the map picture is a
// one-pixel, 8-connected line of colour 255; the tracer walks it from the
// start pixel away from the pixel behind it and keeps one buffer offset per
// pixel, the table the car dots are placed on.
#pragma once
#include <cstdint>

constexpr int kMapTraceCapacity = 500;  // the dot table
constexpr uint8_t kMapLineColour = 255;
constexpr uint8_t kMapVisitedColour = 118;

// Traces the line in a buffer of width x height pixels (rows pitch bytes
// apart) from (start_x, start_y), leaving (back_x, back_y) behind. Neighbours
// are tried east, south-east, south, south-west, west, north-west, north,
// north-east; visited pixels are painted kMapVisitedColour. Stores at most
// capacity offsets (y x pitch + x) and returns their number: 0 when the start
// lies outside the buffer. Pixels outside the buffer are never read, so any
// picture traces in bounded time.
int trace_map_line(uint8_t* pixels, int width, int height, int pitch, int start_x, int start_y, int back_x,
                   int back_y, int32_t* table, int capacity);
