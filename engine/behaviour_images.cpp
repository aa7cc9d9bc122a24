// Pictures, images and indicators: kinds without input that show a frame,
// some of them also painting it into the background so that it survives
// the restores of other elements.
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/video.h"

namespace {

void image_draw_frame(ScreenElement& e) { draw_element(g_work_buffer, e); }
void image_present(ScreenElement& e) { g_present_rect(g_work_buffer, e); }

// Frame 0 draws nothing; an opaque element without a frame shows its
// background instead.
void draw_frame_or_background(ScreenElement& e) {
    // Frame 0 draws nothing. A transparent element with frame 0 then shows whatever the erase
    // left.
    if (e.frame != 0) image_draw_frame(e);
    else if (e.opaque) restore_element_rect(e);
}

// Drawing into the background as well keeps the picture through later restores by overlapping
// elements.
void draw_into_work_and_background(ScreenElement& e) {
    draw_element(g_work_buffer, e);
    draw_element(g_background_buffer, e);
}

void paint_picture(ScreenElement& e) {
    switch (g_element_message) {
    case kElementErase:
        // A p8 of kSliderExtraDispatch always restores the rectangle, even for an opaque picture.
        if (param_of(e, 8) == kSliderExtraDispatch) restore_element_rect(e);
        else erase_element(e);
        break;
    case kElementDraw:
        if (!e.clipped) {
            draw_frame_or_background(e);
        } else if (e.frame != 0) {
            draw_element_trimmed(g_work_buffer, e);
        } else if (e.opaque) {
            restore_clipped_element_background(g_background_buffer, g_work_buffer, e);
        }
        break;
    case kElementPresent:
        if (e.clipped) g_present_clipped_rect(g_work_buffer, e);
        else image_present(e);
        break;
    default:
        break;
    }
}

// The erase chooses the frame the draw will show and paints the background to match. When off, the
// background gets frame 3 and the draw shows frame 2 over it. When on, the rectangle is restored
// first, frame 1 goes into the background, and the draw shows frame 1 again over itself.
void paint_indicator_light(ScreenElement& e) {
    switch (g_element_message) {
    case kElementErase:
        // On: its lit frame into the background. Off: the dark frame 3 into
        // the background and frame 2 shown over it.
        if (e.value != 0) {
            restore_element_rect(e);
            e.frame = 1;
            draw_element(g_background_buffer, e);
        } else {
            e.frame = 3;
            draw_element(g_background_buffer, e);
            e.frame = 2;
        }
        break;
    case kElementDraw:
        draw_frame_or_background(e);
        break;
    case kElementPresent:
        image_present(e);
        break;
    default:
        break;
    }
}

// p2 is the switch: at 0 only the restored background remains.
void draw_while_switched_on(ScreenElement& e) {
    if (param_of(e, 2) != 0) image_draw_frame(e);
}

// A nonzero value shows frame 1 and zero shows frame 2. Each draw also paints it into the
// background buffer.
void draw_two_state(ScreenElement& e) {
    e.frame = e.value != 0 ? 1 : 2;
    draw_into_work_and_background(e);
}

} // namespace

void handle_picture_element_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message != kElementInput) paint_picture(*e);
}

// The erase restores the rectangle and paints the frame into the background, so later restores by
// other elements keep the image. The draw then puts the same frame into the work buffer.
void handle_static_image_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message == kElementErase) {
        restore_element_rect(*e);
        draw_element(g_background_buffer, *e);
    } else if (g_element_message != kElementInput) {
        answer_display_message(*e, EraseStep::none, draw_frame_or_background);
    }
}

void handle_switchable_image_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message != kElementInput) answer_display_message(*e, EraseStep::restore, draw_while_switched_on);
}

// Shows its current frame; erase_element clears it first unless it is opaque.
void handle_frame_display_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message != kElementInput) answer_display_message(*e, EraseStep::erase, image_draw_frame);
}

void handle_two_state_indicator_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message != kElementInput) answer_display_message(*e, EraseStep::erase, draw_two_state);
}

// Answers every message but input, including erase, through paint_indicator_light.
void handle_indicator_light_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message != kElementInput) paint_indicator_light(*e);
}
