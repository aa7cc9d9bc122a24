/*
 * Sets one icon's frame when its index lies in 1..count-1, then marks every icon from 1 on dirty.
 */
#include "engine/status_icons.h"

#include "engine/element_lists.h"

void refresh_status_icons(int32_t icon, int32_t frame) {
    if (icon >= 1 && icon < kStatusPanelElementCount) g_status_panel_elements[icon].frame = frame;
    for (int32_t i = 1; i < kStatusPanelElementCount; ++i) g_status_panel_elements[i].dirty = 1;
}
