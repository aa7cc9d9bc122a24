/*
 * Places the cars side by side in the race view. Each step sorts the cars by distance into a ring
 * of neighbours, measures each car's gaps and overtaking zone, and runs a per-car state machine.
 * In that machine, state 3 eases a car sideways into the zone's lane, states 4 and 5 hold it out
 * there, and state 6 eases it back to the line (state 1). update_car_views keeps the needed order:
 * first the sort, because the gaps read car_ahead and car_behind, then the zone table, then gaps
 * and overtaking per car. The machine also trims a car's speed when it closes in on the car ahead.
 */
#include "race/car_views.h"

#include <algorithm>

#include "engine/random.h"
#include "race/incidents.h"
#include "race/race_output.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "world/weekend_state.h"
#include "engine/state_reset.h"

OvertakingZone g_overtaking_zones[kMaxOvertakingZones];
int32_t g_overtaking_zone_count = 0;

namespace {

// The sort key of a car in the pit lane, or finished in a race, so it sorts behind every car on
// track.
constexpr float kOffTrack = 100000.0f;
constexpr float kLaneWidth = 4.0f;
constexpr float kEaseLength = 70.0f;
constexpr float kSafeGap = 7.5f;
constexpr float kBrakingFactor = 3.62f;

int32_t g_visible_car_count = 0;
// The cars by distance at the last sort, and the distances it sorted by.
int32_t g_sorted_cars[kCarViewStates];
int32_t g_sorted_car_count = 0;
float g_car_keys[kCarViewStates];

// The first zone holding each metre of the lap (-1: none), so that a car
// finds its zone at once instead of testing every zone every step; built
// again whenever the zones differ from those it was built from. Metres
// outside the table (no lap is that long) are tested zone by zone.
constexpr int32_t kZoneTableMetres = 8192;
int8_t g_zone_at_metre[kZoneTableMetres];
OvertakingZone g_table_zones[kMaxOvertakingZones];
int32_t g_table_zone_count = 0;
bool g_zone_table_built = false;

bool zone_holds(const OvertakingZone& zone, int32_t z) {
    // A zone whose start lies above its end wraps across the lap's line. Start 4000 and end 200
    // hold 4100 and 100 but not 2000. Both ends are excluded.
    return zone.start < zone.end ? (zone.start < z && z < zone.end) : (z > zone.start || z < zone.end);
}

int32_t scan_zones(int32_t z) {
    for (int32_t k = 0; k < g_overtaking_zone_count; ++k)
        if (zone_holds(g_overtaking_zones[k], z)) return k;
    return -1;
}

// Rebuilt only when the count or any zone's start, end or side differs from the copy the table was
// built from. A rebuild rescans all 8192 metres.
void refresh_zone_table() {
    const int32_t count = std::clamp<int32_t>(g_overtaking_zone_count, 0, kMaxOvertakingZones);
    bool same = g_zone_table_built && g_overtaking_zone_count == g_table_zone_count;
    for (int32_t k = 0; same && k < count; ++k) {
        const OvertakingZone& a = g_overtaking_zones[k];
        const OvertakingZone& b = g_table_zones[k];
        same = a.start == b.start && a.end == b.end && a.side == b.side;
    }
    if (same) return;
    for (int32_t k = 0; k < count; ++k) g_table_zones[k] = g_overtaking_zones[k];
    g_table_zone_count = g_overtaking_zone_count;
    for (int32_t z = 0; z < kZoneTableMetres; ++z) g_zone_at_metre[z] = static_cast<int8_t>(scan_zones(z));
    g_zone_table_built = true;
}

// Metres beyond the table, and negative ones, fall back to testing every zone.
int32_t zone_at(int32_t z) { return z >= 0 && z < kZoneTableMetres ? g_zone_at_metre[z] : scan_zones(z); }

int32_t scene_car_count() { return std::min<int32_t>(g_car_slot_count, kCarViewStates); }

// Moves a distance difference back by at most one lap: on a 5000 m lap, -30 becomes 4970.
float wrap_gap(float g) {
    const float l = static_cast<float>(g_track_path.lap_length);
    if (g < 0.0f) g += l;
    else if (g > l) g -= l;
    return g;
}

// Progress through the 70 m ease, measured from the entry distance, unwrapped across the line and
// capped at 1. Being 35 m in gives 0.5.
float eased_distance(const CarViewState& v) {
    float d = v.distance - v.zone_entry_distance;
    if (d < 0.0f) d += static_cast<float>(g_track_path.lap_length);
    return std::min(d / kEaseLength, 1.0f);
}

bool overtaking_state(int32_t s) { return s >= 3 && s <= 6; }

}  // namespace

// Gives 0 at 0, 0.5 at 0.5 and 1 at 1, with zero slope at both ends, so the sideways move starts
// and stops gently.
float ease_curve(float t) { return static_cast<float>(3.0f * t * t - 2.0f * t * t * t); }

void reset_car_view_states() {
    for (CarViewState& v : g_car_view_states) {
        v.state = 1;
        v.lateral_offset = 0.0f;
        v.target = -1;
    }
}

void clear_car_view_states() {
    reset_car_view_states();
    for (CarViewState& v : g_car_view_states) {
        v.zone = -1;
        v.car_ahead = v.car_behind = -1;
        v.may_overtake = 1;
    }
}

void sort_cars_by_distance() {
    const int32_t n = scene_car_count();
    g_visible_car_count = 0;
    for (int32_t i = 0; i < n; ++i) g_visible_car_count += g_car_view_states[i].visible != 0;
    // With fewer than two visible cars, the order and the neighbours stay as the last sort left
    // them.
    if (g_visible_car_count < 2) return;
    bool sortable = g_sorted_car_count == n;
    for (int32_t i = 0; i < n; ++i) {
        const CarSlot& c = g_car_slots[i];
        const bool off = in_pit_lane(c.pit_state) || (g_session_kind == SessionKind::Race && c.finished);
        g_car_keys[i] = off ? kOffTrack : g_car_view_states[i].distance;
        // A NaN key compares unequal to itself, which makes the order unusable. The previous order
        // is also unusable when the car count changed.
        sortable = sortable && g_car_keys[i] == g_car_keys[i];   // no NaN
    }
    // The order by distance, equal distances by car number: one order, so
    // the step before's (nearly sorted still) is the quickest start. Without
    // it (or with a distance not a number) the cars start in their numbers'
    // order, which the stable sort by distance alone turns into the same.
    if (!sortable) {
        for (int32_t i = 0; i < n; ++i) g_sorted_cars[i] = i;
        g_sorted_car_count = n;
    }
    // Lower key first, and equal keys by the lower car number. This is a strict total order, so
    // starting from the previous order gives the same result as starting fresh.
    const auto before = [](int32_t a, int32_t b) {
        return g_car_keys[a] < g_car_keys[b] || (!(g_car_keys[b] < g_car_keys[a]) && a < b);
    };
    // An insertion sort, which costs little when the last step's order is nearly right.
    for (int32_t i = 1; i < n; ++i) {
        const int32_t car = g_sorted_cars[i];
        int32_t j = i;
        // Without a usable previous order, the list starts in car order and moves a car only past
        // a strictly greater key. Equal keys therefore keep car order.
        while (j > 0 && (sortable ? before(car, g_sorted_cars[j - 1]) : g_car_keys[g_sorted_cars[j - 1]] > g_car_keys[car])) {
            g_sorted_cars[j] = g_sorted_cars[j - 1];
            --j;
        }
        g_sorted_cars[j] = car;
    }
    // Only the first v places of the sorted order join the ring, where v is the visible count. The
    // other cars keep their previous neighbours.
    const int32_t v = std::min(g_visible_car_count, n);
    for (int32_t i = 0; i < v; ++i) {
        CarViewState& s = g_car_view_states[g_sorted_cars[i]];
        // The ring closes: the last car's next is the first (no division per car).
        s.car_ahead = g_sorted_cars[i + 1 < v ? i + 1 : 0];
        s.car_behind = g_sorted_cars[i > 0 ? i - 1 : v - 1];
        s.ring_place = i;
    }
}

namespace {

// The gaps and zone of one car, the zone table built.
void find_car_gaps(int32_t n) {
    CarViewState& v = g_car_view_states[n];
    if (g_visible_car_count < 2 || v.distance == kOffTrack) return;
    if (v.car_ahead < 0 || v.car_behind < 0) return;
    v.gap_ahead = wrap_gap(g_car_view_states[v.car_ahead].distance - v.distance);
    v.gap_behind = wrap_gap(v.distance - g_car_view_states[v.car_behind].distance);
    v.zone = -1;
    // The distance is truncated to whole metres for the lookup.
    const int32_t k = zone_at(static_cast<int32_t>(v.distance));
    if (k < 0) return;
    const OvertakingZone& zone = g_overtaking_zones[k];
    v.zone = static_cast<int8_t>(k);
    v.zone_end = static_cast<float>(zone.end);
    v.zone_side = zone.side;
    // Only a car in line records where it entered the zone and moves to state 2. Cars further
    // along keep their entry distance for the easing.
    if (v.state == 1) {
        v.zone_entry_distance = v.distance;
        v.state = 2;
    }
}

}  // namespace

void compute_car_gaps(int32_t n) {
    refresh_zone_table();
    find_car_gaps(n);
}

bool may_overtake(int32_t n, int32_t a, int32_t b) {
    const CarViewState& v = g_car_view_states[n];
    if (!v.may_overtake || a < 0 || b < 0) return false;
    // The car must be at least as fast as the car ahead, and neither neighbour may be in states 3
    // to 6.
    if (g_car_slots[n].speed < g_car_slots[a].speed) return false;
    if (overtaking_state(g_car_view_states[a].state) || overtaking_state(g_car_view_states[b].state)) return false;
    if (v.gap_ahead > 100.0f || v.zone < 0) return false;
    const int32_t order = g_car_slots[a].driver_order;
    // Against a car ahead with driver_order 4 or 1, a pass is allowed only on a small random share
    // of steps, and the share for order 1 is half that for order 4.
    if (order == 4 && random_range(0, 1000) > 10) return false;
    if (order == 1 && random_range(0, 1000) > 5) return false;
    return true;
}

void update_overtaking(int32_t n) {
    CarViewState& v = g_car_view_states[n];
    if (g_visible_car_count < 2 || v.distance == kOffTrack) return;
    const int32_t a = v.car_ahead, b = v.car_behind;
    if (a < 0 || b < 0) return;
    CarSlot& car = g_car_slots[n];
    const CarViewState& va = g_car_view_states[a];
    float g = v.gap_ahead;
    // The speed difference to the car ahead, scaled by 0.2777777. It widens the safe gap for a
    // faster car, and a negative value ends a pass in state 4.
    const float dv = static_cast<float>((car.speed - g_car_slots[a].speed) * 0.2777777);
    const bool m = may_overtake(n, a, b);
    const float safe = dv >= 0.0f ? kSafeGap + dv : kSafeGap;
    float offset = 0.0f;
    bool ignore_gap = false;
    switch (v.state) {
    // Pulling out needs permission, at least 70 m of zone left, and a gap within reach of the
    // closing speed but not under 7.5 m. With dv 10, the reach is 10*3.6*0.35+10 = 22.6 m.
    case 2:
        if (!m) v.state = 1;
        else if (v.zone_end - v.distance < kEaseLength && v.distance <= v.zone_end) v.state = 1;
        else if (g > dv * 3.6 * 0.35 + 10.0) v.state = 1;
        else if (g < kSafeGap) v.state = 1;
        else {
            v.state = 3;
            v.target = a;
            ignore_gap = true;
        }
        break;
    // The offset grows over 70 m from the entry distance to the zone's side times the lane width,
    // and state 4 begins once the car is fully out.
    case 3: {
        const float y = ease_curve(eased_distance(v));
        offset = v.zone_side * y * kLaneWidth;
        if (y >= 1.0f) v.state = 4;
        ignore_gap = va.state == 1;
        break;
    }
    // The pass ends in state 5 when the car is slower, out of the zone or more than 100 m back.
    // When its target has dropped behind it by more than 7.5 m, or is no longer the car ahead, the
    // pass is also shown with trigger_overtaking_film.
    case 4:
        offset = v.lateral_offset;
        if (dv < 0.0f || v.zone < 0 || g > 100.0f) {
            v.state = 5;
        } else if (v.target == b && v.gap_behind > kSafeGap) {
            v.state = 5;
            trigger_overtaking_film(n, b);
        } else if (v.target != a) {
            v.state = 5;
            trigger_overtaking_film(n, b);
        }
        ignore_gap = va.state == 1;
        break;
    // Leaving the zone starts easing back in. A new pass begins at once in either of two cases,
    // both needing permission: the car is under 20 m behind a car in line, or it is more than 8 m
    // clear of the car behind.
    case 5:
        offset = v.lateral_offset;
        if (v.zone < 0) {
            v.zone_entry_distance = v.distance;
            v.state = 6;
        } else if (va.state == 1 && m && g < 20.0f) {
            v.state = 4;
            v.target = a;
            ignore_gap = true;
        } else if (v.gap_behind > 8.0f) {
            if (m) {
                v.state = 4;
                v.target = a;
                ignore_gap = true;
            } else {
                v.zone_entry_distance = v.distance;
                v.state = 6;
            }
        }
        ignore_gap = ignore_gap || va.state == 1;
        break;
    // Eases back to the line over 70 m from where state 6 began. At the end the car is in line
    // with no target.
    case 6: {
        const float y = ease_curve(eased_distance(v));
        offset = v.zone_side * (1.0f - y) * kLaneWidth;
        if (y >= 1.0f) {
            offset = 0.0f;
            v.state = 1;
            v.target = -1;
        }
        break;
    }
    default:
        break;
    }
    // A car starting a pass, or passing a car still in line, ignores the gap so it does not brake
    // behind that car.
    if (ignore_gap) g = 1000.0f;
    if (g < safe) {
        // A car is let close without braking in two cases. One is states 2 and 4. The other is a
        // car in line, within a zone, that is being passed by the car ahead, or is slower than a
        // car ahead that is pulling in and targets it.
        const bool stays_close =
            v.state == 2 || v.state == 4 ||
            (v.state == 1 && (va.state == 4 || ((va.state == 5 || va.state == 6) && va.target == n &&
                                                car.speed < g_car_slots[a].speed && v.zone >= 0)));
        // A car standing in its box (speed 0) has nothing to brake; the
        // floor below would set it rolling and make it look out on a run.
        if (!stays_close && car.speed > 0.0f) {
            // The cut grows with the shortfall: a safe gap of 12.5 m against a gap of 10 m takes
            // 2.5*3.62 = 9.05 off the speed, and a result below 0 becomes 1.
            car.speed = static_cast<float>(car.speed - (safe - g) * kBrakingFactor);
            if (car.speed < 0.0f) car.speed = 1.0f;
        }
    }
    v.lateral_offset = offset;
}

void update_car_views() {
    sort_cars_by_distance();
    refresh_zone_table();
    const int32_t n = scene_car_count();
    for (int32_t i = 0; i < n; ++i) {
        find_car_gaps(i);
        update_overtaking(i);
    }
}

void reset_car_views_words() {
    reset_to_zero(g_visible_car_count);
    reset_to_zero(g_sorted_cars);
    reset_to_zero(g_sorted_car_count);
    reset_to_zero(g_car_keys);
    reset_to_zero(g_zone_at_metre);
    reset_to_zero(g_table_zones);
    reset_to_zero(g_table_zone_count);
    reset_to_zero(g_zone_table_built);
}
