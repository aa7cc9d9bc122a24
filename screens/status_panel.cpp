/*
 * Loads, places, paints and frees the eight status icons in g_status_panel_elements at indices
 * 1..8, with index 0 unused in every table here. A screen first loads the sets from an offset
 * table such as kHqStatusIconSets, then shows the panel, which places every icon and updates the
 * lights. Each paint erases the dirty icons before drawing the lit ones. Hiding frees the frames
 * again.
 */
#include "screens/status_panel.h"

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/game_link.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"

const uint32_t kHqStatusIconSets[kStatusIcons + 1] = {0,
                                                    rsc::hq_status_icon_1, rsc::hq_status_icon_2,
                                                    rsc::hq_status_icon_3, rsc::hq_status_icon_4,
                                                    rsc::hq_status_icon_5, rsc::hq_status_icon_6,
                                                    rsc::hq_status_icon_7, rsc::hq_status_icon_8};

namespace {

struct IconPlace {
    int32_t x, y;
};
// Screen positions of icons 1..8. Icons 1..5 run along the top edge, and icons 6..8 go down the
// right side.
const IconPlace kIconPlaces[kStatusIcons + 1] = {
    {}, {474, 0}, {503, 0}, {539, 0}, {582, 0}, {601, 0}, {600, 34}, {608, 62}, {604, 94},
};

// The countdown icon has seven frames and every other icon has one. hide_status_panel frees
// exactly this many frames.
int32_t frames_of(int32_t icon) { return icon == kStatusCountdownIcon ? 7 : 1; }

} // namespace

void load_status_icons(const uint32_t (&offsets)[kStatusIcons + 1]) {
    for (int32_t i = 1; i <= kStatusIcons; ++i) load_sprite_set(g_status_panel_elements[i], offsets[i], 0);
}

void show_status_panel() {
    for (int32_t i = 1; i <= kStatusIcons; ++i)
        place_element(g_status_panel_elements[i], kIconPlaces[i].x, kIconPlaces[i].y, 1, 0);
    update_status_panel();
}

void hide_status_panel() {
    for (int32_t i = 1; i <= kStatusIcons; ++i) free_element_frames(g_status_panel_elements[i], frames_of(i));
}

void erase_dirty_status_icons() {
    for (int32_t i = 1; i <= kStatusIcons; ++i)
        if (g_status_panel_elements[i].dirty)
            copy_element_rect(g_background_buffer, g_work_buffer, g_status_panel_elements[i]);
}

// A dirty icon whose light is off is only erased by the previous pass, so it vanishes from the
// screen.
void draw_lit_status_icons() {
    for (int32_t i = 1; i <= kStatusIcons; ++i)
        if (g_status_panel_elements[i].dirty && g_game_link.status_lights[i])
            draw_element(g_work_buffer, g_status_panel_elements[i]);
}
