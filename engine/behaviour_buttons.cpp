// Buttons, click areas and hover kinds: when a press counts, when the click
// plays and when the phase dispatcher hears of it. Kinds that honour the
// input lock ignore a held button, so they react only to a press that
// begins on them.
#include <cstring>

#include "engine/behaviours.h"
#include "engine/game_link.h"
#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_renderers.h"
#include "engine/frame_cycle.h"
#include "engine/sound_effects.h"
#include "engine/video.h"

namespace {

// On these race-weekend screens hover kinds never erase and repeat buttons
// always do.

void button_draw_frame(ScreenElement& e) { draw_element(g_work_buffer, e); }
// Sends the element's rectangle of the work buffer to the display.
void button_present(ScreenElement& e) { g_present_rect(g_work_buffer, e); }

// The routines of the latching kinds differ only in the latch, the erase
// and the renderer.
void answer_latching(ScreenElement& e, int32_t hit, int32_t action, bool kept, EraseStep erase,
                     void (*renderer)(ScreenElement&)) {
    // While the input lock is held, the press is not even tested, so the latch keeps whatever
    // state it had. kept picks latch_press_kept, whose latch stays set after the first click.
    // Without kept, the latch re-arms on any frame that is not a press over the element.
    if (g_element_message == kElementInput) {
        if (g_input_lock == 1) return;
        if (kept) latch_press_kept(e, hit, action);
        else latch_press(e, hit, action);
        return;
    }
    answer_display_message(e, erase, renderer);
}

// Frame 1 is the up face and frame 2 the down face. The click sound plays only on the change to
// frame 2. Moving off the hotspot or letting go while down turns the face back to frame 1 without
// a dispatch.
void on_press_button_input(ScreenElement& e, int32_t hit, int32_t action) {
    if (g_input_lock == 1) return;
    const bool over = pressed_over(e, hit);
    if (over && e.frame != 2) {
        play_element_click(e);
        e.dirty = 1;
        e.frame = 2;
    } else if (!over && e.frame == 2) {
        e.dirty = 1;
        e.frame = 1;
    }
    // Dirty and down: the frame in which it went down.
    if (e.frame == 2 && e.dirty == 1) dispatch_element_click(e, action);
}

// This kind never checks g_input_lock, so a button held since before the press still drives it. p1
// is the delay before the first repeat and p2 the delay between repeats, both counted in input
// frames. The first dispatch comes on the press itself. With p1 10 and p2 3, the first repeat
// comes 11 frames after the press and later ones every 4 frames, because the countdown reaches 0
// one frame before it fires.
void on_repeat_button_input(ScreenElement& e, int32_t hit, int32_t action) {
    int32_t& repeating = param_of(e, 3);
    int32_t& countdown = param_of(e, 4);
    // A release or a move off the hotspot stops the repeat and shows the up face. An element
    // already up is left untouched and not marked dirty.
    if (!pressed_over(e, hit)) {
        if (e.frame == 2) {
            e.dirty = 1;
            e.frame = 1;
            repeating = 0;
        }
        return;
    }
    if (e.frame != 2) {
        play_element_click(e);
        e.dirty = 1;
        e.frame = 2;
        countdown = param_of(e, 1);
        repeating = 1;
        dispatch_element_click(e, action);
    } else if (repeating == 1) {
        if (countdown == 0) {
            play_element_click(e);
            dispatch_element_click(e, action);
            countdown = param_of(e, 2);
        } else {
            --countdown;
        }
    } else if (--countdown == 0) {
        repeating = 1;
        countdown = param_of(e, 2);
    }
}

// p1 records whether the button was down at the previous input. A flip needs a press over the
// element while p1 is 0. With the button held for three frames, the first frame flips the face and
// sets p1 to 1. The next two frames do nothing, and the release sets p1 back to 0.
void on_toggle_input(ScreenElement& e, int32_t hit, int32_t action, bool switch_samples) {
    if (g_input_lock == 1) return;
    if (pressed_over(e, hit) && param_of(e, 1) == 0) {
        e.dirty = 1;
        const int32_t next = e.frame == 2 ? 1 : 2;
        // The on or off switch sample follows the new face. Without switch samples, the element's
        // click plays only when turning on.
        if (switch_samples || e.click_sample == kToggleSwitchClick)
            play_sample(kSwitchSampleKey, next == 2 ? kSwitchOnSample : kSwitchOffSample, kClickRate, 0,
                        kClickVolume);
        else if (next == 2)
            play_element_click(e);
        e.frame = next;
        // The face is set before the dispatch, so the game sees the new state.
        dispatch_element_click(e, action);
    }
    // A press flips the switch once; the next flip needs a new press.
    param_of(e, 1) = g_button_down;
}

// The press is not latched: every input frame with the button down over the element dispatches
// again. The sound plays only on entering the highlight. A sticky highlight (p2 1) is never
// cleared here once it is set.
void on_hover_input(ScreenElement& e, int32_t hit, int32_t action, bool second_zone) {
    if (g_input_lock == 1) return;
    int32_t& highlighted = param_of(e, 1);
    const int32_t sticky = param_of(e, 2);
    // A sticky highlight is kept up, except under a modal pop-up.
    if (sticky == 1 && g_capture_hotspot == 0) e.dirty = 1;
    // p3 is a second hotspot id, tested only by the two-hotspot kind.
    if (hit == e.value || (second_zone && hit == param_of(e, 3))) {
        if (highlighted == 0) play_element_click(e);
        e.dirty = 1;
        highlighted = 1;
        if (g_button_down == 1) dispatch_element_click(e, action);
    } else if (highlighted == 1 && sticky == 0) {
        e.dirty = 1;
        highlighted = 0;
    }
}

// The hover kinds' erase: an opaque highlight covers its rectangle itself.
void erase_hover(ScreenElement& e) {
    // keep_hover leaves every hover highlight in the work buffer across erases.
    if (g_game_link.keep_hover) return;
    if (param_of(e, 1) == 1 && e.opaque == 1) return;
    restore_element_rect(e);
}

// Input by the caller; erase, draw and button_present of the hover kinds.
void paint_hover(ScreenElement& e) {
    switch (g_element_message) {
    case kElementErase:
        erase_hover(e);
        break;
    case kElementDraw:
        if (param_of(e, 1) == 1) button_draw_frame(e);
        break;
    case kElementPresent:
        button_present(e);
        break;
    default:
        break;
    }
}

// The number glyph display erases by giving its host back its clean face:
// the host's frame 2 over its frame 1.
void restore_host_face(ScreenElement& e) {
    // Copies width × height bytes from the host's frame 2 over its frame 1. A 40 by 10 host copies
    // 400 bytes, and both frame buffers must hold at least that many. A missing host or frame, an
    // empty size, or a short buffer leaves the host unchanged.
    ScreenElement* host = e.link;
    if (host == nullptr) return;
    const int32_t bytes = host->width * host->height;
    if (bytes <= 0 || host->frames[1] == nullptr || host->frames[2] == nullptr) return;
    if (host->frame_sizes[1] < bytes || host->frame_sizes[2] < bytes) return;
    std::memcpy(host->frames[1], host->frames[2], static_cast<size_t>(bytes));
}

} // namespace

void handle_press_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_press_button_input(*e, hit, action);
    else answer_display_message(*e, EraseStep::erase, button_draw_frame);
}

// Erase restores the rectangle only under keep_hover or for a non-opaque button. Otherwise the new
// face is drawn straight over the old one.
void handle_repeat_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    switch (g_element_message) {
    case kElementInput:
        on_repeat_button_input(*e, hit, action);
        break;
    case kElementErase:
        if (g_game_link.keep_hover || e->opaque == 0) restore_element_rect(*e);
        break;
    case kElementDraw:
        button_draw_frame(*e);
        break;
    case kElementPresent:
        button_present(*e);
        break;
    default:
        break;
    }
}

void handle_toggle_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    switch (g_element_message) {
    case kElementInput:
        on_toggle_input(*e, hit, action, false);
        break;
    case kElementErase:
        erase_element(*e);
        break;
    case kElementDraw:
        button_draw_frame(*e);
        // A p3 of kToggleIntoBackground also paints the face into the background buffer. Later
        // restores by overlapping elements then bring back the current face instead of the bare
        // background.
        if (param_of(*e, 3) == kToggleIntoBackground) draw_element(g_background_buffer, *e);
        break;
    case kElementPresent:
        button_present(*e);
        break;
    default:
        break;
    }
}

// Always plays the switch on/off samples, whatever the element's click sample.
void handle_small_toggle_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_toggle_input(*e, hit, action, true);
    else answer_display_message(*e, EraseStep::erase, button_draw_frame);
}

// Has no picture, so only input is answered. With p6 kClickAreaEveryFrame, it dispatches on every
// input frame the button is down over it, even under the input lock.
void handle_click_area_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message != kElementInput) return;   // invisible
    if (param_of(*e, 6) == kClickAreaEveryFrame) {
        if (pressed_over(*e, hit)) dispatch_element_click(*e, action);
        return;
    }
    if (g_input_lock == 1) return;
    latch_press(*e, hit, action);
}

// Kept latch: only the first press clicks until other code clears p1. It is drawn only while p1 is
// 1, and erased unless p2 is kSelectNeverErased.
void handle_select_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    switch (g_element_message) {
    case kElementInput:
        if (g_input_lock == 0) latch_press_kept(*e, hit, action);
        break;
    case kElementErase:
        if (param_of(*e, 2) != kSelectNeverErased) restore_element_rect(*e);
        break;
    case kElementDraw:
        if (param_of(*e, 1) == 1) button_draw_frame(*e);
        break;
    case kElementPresent:
        button_present(*e);
        break;
    default:
        break;
    }
}

// Kept latch with a restored erase; the caption is drawn by the icon renderer.
void handle_caption_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    answer_latching(*e, hit, action, true, EraseStep::restore, draw_icon_object);
}

void handle_two_caption_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    answer_latching(*e, hit, action, true, EraseStep::restore, draw_icon_object2);
}

void handle_standings_list_message(ScreenElement* e, int32_t hit, int32_t action) {
    // Its label changes with the selection, so the press redraws it.
    if (g_element_message == kElementInput && g_input_lock == 0 && pressed_over(*e, hit) && param_of(*e, 1) == 0)
        e->dirty = 1;
    // p1, the latch, is still 0 when tested above, so only the press that sets the latch marks the
    // list dirty.
    answer_latching(*e, hit, action, true, EraseStep::restore, display_renderer(DisplayKind::car_driver_label));
}

void handle_datasheet_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    // A nonzero p3 skips the erase, so the datasheet is drawn over what is already there.
    const EraseStep erase = param_of(*e, 3) != 0 ? EraseStep::none : EraseStep::restore;
    answer_latching(*e, hit, action, false, erase, display_renderer(DisplayKind::part_datasheet));
}

void handle_shaded_click_area_message(ScreenElement* e, int32_t hit, int32_t action) {
    answer_latching(*e, hit, action, false, EraseStep::restore, draw_remap_overlay_front);
}

// Non-kept latch, so each new press over the gauge dispatches again.
void handle_gauge_control_message(ScreenElement* e, int32_t hit, int32_t action) {
    answer_latching(*e, hit, action, false, EraseStep::restore, draw_gauge_object);
}

// Nothing is presented here; the erase rewrites the host's frame 1, which the host presents
// itself.
void handle_number_glyph_display_message(ScreenElement* e, int32_t hit, int32_t action) {
    switch (g_element_message) {
    case kElementInput:
        if (g_input_lock == 0) latch_press(*e, hit, action);
        break;
    case kElementErase:
        restore_host_face(*e);
        break;
    case kElementDraw:
        display_renderer(DisplayKind::digit_string)(*e);
        break;
    default:
        break;   // the host presents
    }
}

void handle_hover_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_hover_input(*e, hit, action, false);
    else paint_hover(*e);
}

void handle_hover_button_two_hotspots_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_hover_input(*e, hit, action, true);
    else paint_hover(*e);
}

// Has no input of its own, so its highlight flag p1 is set only by other code; it paints like a
// hover button.
void handle_highlight_image_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message != kElementInput) paint_hover(*e);
}
