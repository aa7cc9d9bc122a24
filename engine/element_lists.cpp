/*
 * Storage for the element lists, message word and capture hotspot that the header declares.
 */
#include "engine/element_lists.h"

int32_t g_element_message;
ScreenElement g_global_elements[kGlobalElementCount];
int32_t g_global_element_count;
ScreenElement g_status_panel_elements[kStatusPanelElementCount];
int32_t g_capture_hotspot;
