// The 3D view's road craft, kept every step whether or not a view is shown:
// the cars ordered by lap distance in a ring, the gaps to the neighbours,
// the overtaking zone a car is in and each car's overtaking state (pull
// out, alongside, hold outside, return); a car stuck behind slows down.
#pragma once
#include <cstdint>

struct OvertakingZone {
    int32_t start, end;  // lap distances; end < start runs across the line
    int8_t side;         // lane side, 4 m a unit
};
constexpr int kMaxOvertakingZones = 32;
// The track scene's zones (the scene set-up fills them).
extern OvertakingZone g_overtaking_zones[kMaxOvertakingZones];
extern int32_t g_overtaking_zone_count;

// y(t) = 3t^2 - 2t^3 on 0..1.
float ease_curve(float t);
// Every car slot back to following on the racing line (state 1, no offset,
// no target): a view that opens shows no car caught beside the line. The
// ring, the zones and the overtaking flags stay as the steps left them.
void reset_car_view_states();
// Every car slot as a new session finds it: following on the line, out of
// the ring and any zone, free to overtake.
void clear_car_view_states();
void sort_cars_by_distance();
void compute_car_gaps(int32_t n);
bool may_overtake(int32_t n, int32_t ahead, int32_t behind);
void update_overtaking(int32_t n);
// Once per step: the ring, then each car's gaps and overtaking.
void update_car_views();

// The file's own words back to their start-up values.
void reset_car_views_words();
