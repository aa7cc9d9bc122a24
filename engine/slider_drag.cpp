#include <cassert>

#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"

void drag_slider_element(ScreenElement& e, int32_t index, int32_t table) {
    const int32_t lowest = e.param[0], highest = e.param[1], positions = e.param[4];
    int32_t x = g_hit_x - e.param[3];
    if (x > highest) x = highest;
    if (x < lowest) x = lowest;

    const int32_t dx = x - e.x;
    HotspotRect* zones = table == 0 ? g_location_hotspots : g_screen_hotspots;
    const int32_t count = table == 0 ? kLocationHotspotMax : kScreenHotspotMax;
    if (index >= 1 && index <= count) {
        zones[index].x1 += dx;
        zones[index].x2 += dx;
    }

    // Every slider keeps its range at least its number of positions; one
    // that does not moves in steps of one pixel rather than dividing by zero.
    int32_t step = positions > 0 ? (highest - lowest) / positions : 0;
    assert(step > 0 && "slider range smaller than its positions");
    if (step <= 0) step = 1;
    move_element(e, x, e.y);

    int32_t frame = (e.x - lowest) / step + 1;
    if (frame > positions) frame = positions;
    if (frame < 1) frame = 1;
    e.frame = frame;
}
