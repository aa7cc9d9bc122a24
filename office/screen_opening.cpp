/*
 * The shared start and end of the office screens: opening sets the busy cursor, hides the status
 * panel, loads the office fonts and makes the elements inert; closing frees those fonts and the
 * elements' frames.
 */
#include "office/screen_opening.h"

#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/game_link.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "office/office_text.h"

void open_office_screen(int32_t element_count) {
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    load_office_fonts();
    // Elements are numbered from 1, so element 0 is never made inert.
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(g_screen_elements[i], kInert);
}

void close_office_screen() {
    free_office_fonts();
    free_all_screen_element_frames();
}
