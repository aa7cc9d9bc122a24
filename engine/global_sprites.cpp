/*
 * Loads what every screen shares from the main resource file and frees it again: cursor frames
 * into screen element 0, the turn bar's frames, and sound effects into sample slots 1 .. 11.
 * Loading places the cursor and the turn bar; freeing unloads the samples before shutting the
 * sound kit down, then frees the frames.
 */
#include "engine/global_sprites.h"


#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_placement.h"
#include "engine/mouse.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/turn_bar.h"
#include "platform/trace.h"

// Indexed by sample slot, so entry 0 stays 0 and slots 1 .. 11 read their offsets directly.
const uint32_t g_global_sample_offsets[kGlobalSampleCount + 1] = {
    0,
    rsc::sample_01_push_click,
    rsc::sample_02_unknown_2,
    rsc::sample_03_select_click,
    rsc::sample_04_hover_click,
    rsc::sample_05_switch_on,
    rsc::sample_06_switch_off,
    rsc::sample_07_other_click,
    rsc::sample_08_unknown_8,
    rsc::sample_09_unknown_9,
    rsc::sample_10_nav_toggle_click,
    rsc::sample_11_unknown_11,
};

namespace {

// Runs after each load, so whichever set makes the cursor too large is reported with its own
// offset.
void refuse_large_cursor(const ScreenElement& cursor, uint32_t offset) {
    if (!cursor_size_fits(cursor.width, cursor.height))
        fail_resource(kMainResourceFile, offset, "cursor of %d x %d pixels is too large for its %d-byte save area",
                      cursor.width, cursor.height, kCursorSaveAreaBytes);
}

} // namespace

void load_cursor_frames(uint32_t shapes_offset, uint32_t pointers_offset) {
    ScreenElement& cursor = g_screen_elements[0];
    load_sprite_set(cursor, shapes_offset, 0);
    refuse_large_cursor(cursor, shapes_offset);
    // Kept before the second load so the trace shows the shapes' count apart from the count after
    // the pointers.
    const int32_t shapes = cursor.frame_count;
    // Starting at 18 puts the help pointers behind the shapes, in frames 19 and 20.
    load_sprite_set(cursor, pointers_offset, kCursorShapeCount);
    refuse_large_cursor(cursor, pointers_offset);
    plat::trace("sprites", "cursor 0x%X %d frames, help pointers 0x%X %d frames", shapes_offset, shapes,
                pointers_offset, cursor.frame_count);
}

void load_global_sprites() {
    ScreenElement& cursor = g_screen_elements[0];
    load_cursor_frames(rsc::cursor_shapes, rsc::help_pointer_shapes);
    place_element(cursor, kCursorStartX, kCursorStartY, 1, 0);

    load_sprite_set(g_turn_bar_element, rsc::turn_bar, 0);
    plat::trace("sprites", "turn bar 0x%X %d frames", rsc::turn_bar, g_turn_bar_element.frame_count);
    place_element(g_turn_bar_element, kTurnBarX, kTurnBarY, 1, 0);

    int32_t loaded = 0;
    // A sample that fails does not stop the loop; it only goes uncounted in the trace.
    for (int32_t slot = 1; slot <= kGlobalSampleCount; ++slot) {
        load_sample(slot, kMainResourceFile, g_global_sample_offsets[slot]);
        loaded += g_sample_slots[slot].loaded;
    }
    plat::trace("samples", "1..%d loaded %d", kGlobalSampleCount, loaded);
}

void free_global_sprites() {
    // Samples go first, while the sound kit still runs; then the kit shuts down.
    for (int32_t slot = 1; slot <= kGlobalSampleCount; ++slot) unload_sample(slot);
    shutdown_sound();
    free_element_frames(g_screen_elements[0], kCursorFrameCount);
    free_element_frames(g_turn_bar_element, 1);
}
