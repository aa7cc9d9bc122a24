/*
 * Walks a one-pixel map line from a start pixel, one 8-connected step at a time. At each step it
 * takes the first neighbour of the line colour that is neither the pixel it came from nor outside
 * the buffer. Each pixel it stands on is painted as visited and its offset is stored, so the walk
 * cannot turn back. It stops at a dead end or when the table is full.
 */
#include "race/track_map_trace.h"

namespace {

// Steps in order east, south-east, south, south-west, west, north-west, north and north-east, with
// y growing downward.
constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

bool inside(int x, int y, int width, int height) { return x >= 0 && y >= 0 && x < width && y < height; }

} // namespace

int trace_map_line(uint8_t* pixels, int width, int height, int pitch, int start_x, int start_y, int back_x,
                   int back_y, int32_t* table, int capacity) {
    if (!inside(start_x, start_y, width, height) || capacity <= 0) return 0;
    int x = start_x, y = start_y, bx = back_x, by = back_y;
    int n = 0;
    // Every step paints a line pixel, so the walk ends after at most
    // width x height steps even without the table's bound.
    while (n < capacity) {
        int next = -1;
        for (int k = 0; k < 8; ++k) {
            const int nx = x + kStepX[k], ny = y + kStepY[k];
            if ((nx == bx && ny == by) || !inside(nx, ny, width, height)) continue;
            if (pixels[ny * pitch + nx] == kMapLineColour) {
                next = k;
                break;
            }
        }
        // Painted only after the neighbour search, and before stepping on.
        pixels[y * pitch + x] = kMapVisitedColour;
        table[n++] = y * pitch + x;
        // A dead end still stores the pixel just painted. A start with no line neighbour gives 1.
        if (next < 0) break;
        bx = x;
        by = y;
        x += kStepX[next];
        y += kStepY[next];
    }
    return n;
}
