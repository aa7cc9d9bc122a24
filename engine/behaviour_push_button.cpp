#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/sound_effects.h"
#include "engine/video.h"

namespace {

void on_push_button_input(ScreenElement& e, int32_t hit, int32_t action) {
    // A button that is up cannot be pressed by a held button dragged onto it.
    if (g_input_lock == 1 && e.frame == 1) return;
    if (hit == e.value && g_button_down == 1) {
        if (e.frame != 2) {
            play_element_click(e);
            e.dirty = 1;
            e.frame = 2;
        }
        return;
    }
    if (e.frame != 1) {
        e.dirty = 1;
        e.frame = 1;
        // Released over it: the click. Leaving the zone while held cancels it.
        if (hit == e.value) dispatch_element_click(e, action);
    }
}

} // namespace

void handle_push_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    const int32_t paint = e->param[2];
    switch (g_element_message) {
    case kElementInput:
        on_push_button_input(*e, hit, action);
        break;
    case kElementErase:
        if (paint != kPaintNeverErased) erase_element(*e);
        break;
    case kElementDraw:
        draw_element(g_work_buffer, *e);
        if (paint != kPaintNotIntoBackground && paint != kPaintNeverErased) draw_element(g_background_buffer, *e);
        break;
    case kElementPresent:
        g_present_rect(g_work_buffer, *e);
        break;
    default:
        break;
    }
}
