// The element lists and the message word of the frame cycle. Elements live
// in fixed arrays for the program's lifetime; a screen fills entries 1 .. n
// of the screen list (entry 0 is the mouse cursor), a location keeps its own
// elements in the location list while its sub-screens come and go, and the
// status-panel icons have a list of their own.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// The message a behaviour routine answers, in g_element_message.
enum ElementMessage : int32_t {
    kElementInput = 0,     // react to this frame's hotspot hit and the left button
    kElementErase = 1,     // restore the current rectangle from the background
    kElementDraw = 2,      // draw into the work buffer
    kElementPresent = 3,   // copy the current rectangle to the display
};

extern int32_t g_element_message;

constexpr int kGlobalElementCount = 50;        // entries 0 .. 49
constexpr int kStatusPanelElementCount = 9;    // entries 1 .. 8 are the icons

// The running location's own elements (the development site's navigation
// bar); entries 1 .. g_global_element_count are in use, their hotspots are
// in g_location_hotspots.
extern ScreenElement g_global_elements[kGlobalElementCount];
extern int32_t g_global_element_count;

// The status-panel icons: no behaviour routine; the frame cycle paints the
// dirty ones itself while the panel is shown.
extern ScreenElement g_status_panel_elements[kStatusPanelElementCount];

// The hotspot id of the modal pop-up that takes every click (0 = none).
extern int32_t g_capture_hotspot;
