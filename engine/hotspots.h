// Hotspot tables: fixed, 1-based arrays of inclusive rectangles tested once
// a frame against the mouse. When zones overlap the highest-numbered
// matching zone wins, so screens put small zones after the large ones that
// contain them.
#pragma once
#include <cstdint>

struct HotspotRect {
    int32_t active;   // 0 = ignored by the hit test
    int32_t spare;
    int32_t x1, y1;   // inclusive corners in screen pixels
    int32_t x2, y2;
};
static_assert(sizeof(HotspotRect) == 24);

// Help zones come from the help files and have no active flag.
struct HelpHotspotRect {
    int32_t x1, y1, x2, y2;
    int32_t area;
};
static_assert(sizeof(HelpHotspotRect) == 20);

constexpr int kScreenHotspotMax = 129;
constexpr int kLocationHotspotMax = 51;
constexpr int kStatusPanelHotspotMax = 8;
constexpr int kHelpHotspotMax = 49;

extern HotspotRect (&g_screen_hotspots)[kScreenHotspotMax + 1];
extern HotspotRect (&g_location_hotspots)[kLocationHotspotMax + 1];
extern HotspotRect (&g_status_panel_hotspots)[kStatusPanelHotspotMax + 1];
extern HelpHotspotRect (&g_help_hotspots)[kHelpHotspotMax + 1];
extern int32_t& g_help_hotspot_count;
extern int32_t& g_location_hotspot_count;

// The hit point: the mouse position + 1 (the cursor's tip lies one pixel in
// from its frame's corner). Every hit test stores it; behaviours and sliders
// read it afterwards in the same frame.
extern int32_t& g_hit_x;
extern int32_t& g_hit_y;

// The last hit test of a table: the entries it covered and the tick it ran
// at, so that a probe of the running screen lists the zones its loop tests
// (a table no loop tests any more keeps the rectangles of an old screen).
struct HotspotTest {
    int32_t count;
    int64_t tick;
};
extern HotspotTest& g_screen_hotspot_test;
extern HotspotTest& g_location_hotspot_test;
extern HotspotTest& g_status_panel_hotspot_test;

// The text argument names the zone for the reader of the caller; it is not kept.
void set_hotspot_rect(int32_t index, const char* text, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      int32_t active);
void set_location_hotspot_rect(int32_t index, const char* text, int32_t x1, int32_t y1, int32_t x2,
                               int32_t y2, int32_t active);
void set_status_panel_hotspot_rect(int32_t index, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   int32_t active);
// Entries from .. to inclusive; nothing when from > to.
void set_hotspots_active(int32_t active, int32_t from, int32_t to);
void set_location_hotspots_active(int32_t active, int32_t from, int32_t to);

// The hit among entries 1 .. n, 0 when none.
int32_t hit_test_hotspots(int32_t n);
int32_t hit_test_location_hotspots(int32_t n);
// Reports a zone only on the frame of a left press (g_left_pressed).
int32_t hit_test_status_panel_hotspots(int32_t n);
int32_t hit_test_help_hotspots(int32_t n);
// Whether a help rectangle of the current screen lies under the pointer at
// (mouse_x, mouse_y) (the hit point one pixel further, as in the tests
// above), without touching the frame's hit point.
bool help_hotspot_under(int32_t mouse_x, int32_t mouse_y);

int32_t min_int(int32_t a, int32_t b);
int32_t max_int(int32_t a, int32_t b);

// The file's words back to their start-up values.
void reset_hotspots_record();
