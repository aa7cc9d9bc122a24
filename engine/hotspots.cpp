/*
 * Holds the hotspot tables, the hit point and the last-test records in one record, exported
 * through references. Screens fill entries with the set_*_rect calls and switch ranges on or off.
 * Each frame, a hit test stores the mouse position plus one as the hit point, notes the tested
 * count and the tick, and scans entries 1 .. n, keeping the last match. These functions never
 * write or test entry 0 of a table. Status-panel hits count only on a left press, and
 * help_hotspot_under tests help zones without touching the hit point.
 */
#include "engine/hotspots.h"

#include <cassert>

#include "engine/mouse.h"
#include "platform/platform.h"

namespace {

struct HotspotsWords {
    // Each table has one slot more than its maximum because entries are numbered from 1.
    HotspotRect screen_hotspots[kScreenHotspotMax + 1] = {};
    HotspotRect location_hotspots[kLocationHotspotMax + 1] = {};
    HotspotRect status_panel_hotspots[kStatusPanelHotspotMax + 1] = {};
    HelpHotspotRect help_hotspots[kHelpHotspotMax + 1] = {};
    // Read by help_hotspot_under as the number of filled help zones, capped there at
    // kHelpHotspotMax.
    int32_t help_hotspot_count = 0;
    int32_t location_hotspot_count = 0;
    int32_t hit_x = 0;
    int32_t hit_y = 0;
    HotspotTest screen_hotspot_test = {};
    HotspotTest location_hotspot_test = {};
    HotspotTest status_panel_hotspot_test = {};
};
HotspotsWords g_hotspots_record;

} // namespace

HotspotRect (&g_screen_hotspots)[kScreenHotspotMax + 1] = g_hotspots_record.screen_hotspots;
HotspotRect (&g_location_hotspots)[kLocationHotspotMax + 1] = g_hotspots_record.location_hotspots;
HotspotRect (&g_status_panel_hotspots)[kStatusPanelHotspotMax + 1] = g_hotspots_record.status_panel_hotspots;
HelpHotspotRect (&g_help_hotspots)[kHelpHotspotMax + 1] = g_hotspots_record.help_hotspots;
int32_t& g_help_hotspot_count = g_hotspots_record.help_hotspot_count;
int32_t& g_location_hotspot_count = g_hotspots_record.location_hotspot_count;
int32_t& g_hit_x = g_hotspots_record.hit_x;
int32_t& g_hit_y = g_hotspots_record.hit_y;
HotspotTest& g_screen_hotspot_test = g_hotspots_record.screen_hotspot_test;
HotspotTest& g_location_hotspot_test = g_hotspots_record.location_hotspot_test;
HotspotTest& g_status_panel_hotspot_test = g_hotspots_record.status_panel_hotspot_test;

namespace {

// Callers keep to the table sizes; a stray index is caught in debug builds
// and ignored otherwise rather than written past the table.
bool index_fits(int32_t index, int32_t max) {
    assert(index >= 1 && index <= max);
    return index >= 1 && index <= max;
}

void fill_rect(HotspotRect& r, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t active) {
    r.active = active;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
}

// Each index outside 1 .. max is skipped on its own, so a range that runs partly past the table
// still sets the part that fits; when from > to, nothing happens.
void set_active_range(HotspotRect* table, int32_t max, int32_t active, int32_t from, int32_t to) {
    for (int32_t i = from; i <= to; ++i)
        if (index_fits(i, max)) table[i].active = active;
}

void store_hit_point() {
    g_hit_x = g_mouse_x + 1;
    g_hit_y = g_mouse_y + 1;
}

void note_test(HotspotTest& test, int32_t n) {
    test.count = n;
    // The tick is read from the platform clock when the test runs, whether or not anything is hit.
    test.tick = plat::now_ticks();
}

bool contains_point(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y) {
    // Both corners are inclusive: a zone from (10,10) to (20,20) contains the point (20,20) but
    // not (21,20).
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

bool contains(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return contains_point(x1, y1, x2, y2, g_hit_x, g_hit_y); }

// Help rectangles have no switch: all of them take part.
bool takes_part(const HotspotRect& r) { return r.active != 0; }
// This overload is picked by hit_test_table for help tables, so each help zone is tested.
bool takes_part(const HelpHotspotRect&) { return true; }

// The last of entries 1 .. n under the hit point, 0 for none.
template <typename Rect>
int32_t hit_test_table(const Rect* table, int32_t max, int32_t n) {
    // Stored before the scan, even when n is 0, so every hit test leaves the frame's hit point
    // set.
    store_hit_point();
    assert(n <= max);
    // An n above the table's maximum is clamped in release builds; an n of 0 or less skips the
    // loop and returns 0.
    if (n > max) n = max;
    int32_t hit = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const Rect& r = table[i];
        // There is no break, so a later match overwrites an earlier one: with zones 3 and 7 both
        // under the point, the result is 7.
        if (takes_part(r) && contains(r.x1, r.y1, r.x2, r.y2)) hit = i;
    }
    return hit;
}

} // namespace

// An index outside 1 .. kScreenHotspotMax writes nothing in release builds, and the rectangle
// keeps its old contents.
void set_hotspot_rect(int32_t index, const char*, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      int32_t active) {
    if (index_fits(index, kScreenHotspotMax)) fill_rect(g_screen_hotspots[index], x1, y1, x2, y2, active);
}

void set_location_hotspot_rect(int32_t index, const char*, int32_t x1, int32_t y1, int32_t x2,
                               int32_t y2, int32_t active) {
    if (index_fits(index, kLocationHotspotMax))
        fill_rect(g_location_hotspots[index], x1, y1, x2, y2, active);
}

void set_status_panel_hotspot_rect(int32_t index, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   int32_t active) {
    if (index_fits(index, kStatusPanelHotspotMax))
        fill_rect(g_status_panel_hotspots[index], x1, y1, x2, y2, active);
}

void set_hotspots_active(int32_t active, int32_t from, int32_t to) {
    set_active_range(g_screen_hotspots, kScreenHotspotMax, active, from, to);
}

void set_location_hotspots_active(int32_t active, int32_t from, int32_t to) {
    set_active_range(g_location_hotspots, kLocationHotspotMax, active, from, to);
}

int32_t hit_test_hotspots(int32_t n) {
    // The note records n as given, before hit_test_table clamps it.
    note_test(g_screen_hotspot_test, n);
    return hit_test_table(g_screen_hotspots, kScreenHotspotMax, n);
}

int32_t hit_test_location_hotspots(int32_t n) {
    note_test(g_location_hotspot_test, n);
    return hit_test_table(g_location_hotspots, kLocationHotspotMax, n);
}

int32_t hit_test_status_panel_hotspots(int32_t n) {
    // Hovering over the panel never opens anything: only a press reports.
    note_test(g_status_panel_hotspot_test, n);
    int32_t hit = hit_test_table(g_status_panel_hotspots, kStatusPanelHotspotMax, n);
    // The scan still runs on frames without a press, so the hit point and the note are updated
    // either way.
    return g_left_pressed ? hit : 0;
}

// Help tests record no HotspotTest, unlike the three tables above.
int32_t hit_test_help_hotspots(int32_t n) { return hit_test_table(g_help_hotspots, kHelpHotspotMax, n); }

bool help_hotspot_under(int32_t mouse_x, int32_t mouse_y) {
    // The count is clamped to the table, and a count of 0 or less scans nothing.
    const int32_t n = g_help_hotspot_count < kHelpHotspotMax ? g_help_hotspot_count : kHelpHotspotMax;
    for (int32_t i = 1; i <= n; ++i) {
        const HelpHotspotRect& r = g_help_hotspots[i];
        // Returns at the first match, since only whether some zone is there matters, not which
        // one.
        if (contains_point(r.x1, r.y1, r.x2, r.y2, mouse_x + 1, mouse_y + 1)) return true;
    }
    return false;
}

int32_t min_int(int32_t a, int32_t b) { return a < b ? a : b; }

int32_t max_int(int32_t a, int32_t b) { return a < b ? b : a; }

// Clears every table, both counts, the hit point and the three test notes.
void reset_hotspots_record() { g_hotspots_record = HotspotsWords{}; }
