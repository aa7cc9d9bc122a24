/*
 * Shared helpers for the element kinds: erasing from the background buffer, passing clicks to the
 * game link, the press test and the one-shot latch, hotspot lookup, and the common erase, draw and
 * present dispatch. A kind's message handler reads g_element_message and usually hands every
 * message but input to answer_display_message. That function picks the erase step, calls the
 * kind's renderer to draw into the work buffer, and presents from the work buffer.
 * restore_screen_area and present_screen_area do the same for a fixed rectangle by filling a
 * static bare element.
 */
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/sound_effects.h"
#include "engine/video.h"

// An opaque element covers its whole rectangle when drawn, so nothing is copied back. A clipped
// one needs the clipped restore, because its rectangle may reach past the visible area.
void erase_element(ScreenElement& e) {
    if (e.opaque == 1) return;
    if (e.clipped) {
        restore_clipped_element_background(g_background_buffer, g_work_buffer, e);
        return;
    }
    copy_element_rect(g_background_buffer, g_work_buffer, e);
}

void dispatch_element_click(ScreenElement& e, int32_t action) {
    call_service("game-link", g_game_link.on_click, "on_click", &e, action);
}

// Both must hold in the same input frame: the hotspot under the pointer is the element's own
// (e.value) and the button is down.
bool pressed_over(const ScreenElement& e, int32_t hit) { return hit == e.value && g_button_down == 1; }

namespace {

// param[0] is the latch. While it is 1, a press over the element does nothing. With kept, a press
// elsewhere or a release never clears it, so only other code can re-arm it. Without kept, any
// input frame that is not a press over the element clears it, so the next press clicks again.
void latch(ScreenElement& e, int32_t hit, int32_t action, bool kept) {
    int32_t& latched = e.param[0];
    if (pressed_over(e, hit)) {
        if (latched != 0) return;
        play_element_click(e);
        latched = 1;
        dispatch_element_click(e, action);
    } else if (!kept) {
        latched = 0;
    }
}

} // namespace

void latch_press(ScreenElement& e, int32_t hit, int32_t action) { latch(e, hit, action, false); }
void latch_press_kept(ScreenElement& e, int32_t hit, int32_t action) { latch(e, hit, action, true); }

// Action 0 selects the location hotspot table; any other action selects the screen table. Ids
// outside 1 to the table's maximum, 0 included, give nullptr.
HotspotRect* hotspot_for_action(int32_t id, int32_t action) {
    if (action == 0) return id >= 1 && id <= kLocationHotspotMax ? &g_location_hotspots[id] : nullptr;
    return screen_hotspot(id);
}

HotspotRect* screen_hotspot(int32_t id) {
    return id >= 1 && id <= kScreenHotspotMax ? &g_screen_hotspots[id] : nullptr;
}

// EraseStep::none leaves the rectangle alone on erase. The input message and any other message
// fall through unanswered.
void answer_display_message(ScreenElement& e, EraseStep erase, void (*renderer)(ScreenElement&)) {
    switch (g_element_message) {
    case kElementErase:
        if (erase == EraseStep::restore) restore_element_rect(e);
        else if (erase == EraseStep::erase) erase_element(e);
        break;
    case kElementDraw:
        renderer(e);
        break;
    case kElementPresent:
        g_present_rect(g_work_buffer, e);
        break;
    default:
        break;
    }
}

namespace {

// A bare element standing for the area: only its rectangle is used.
bool area_element(int32_t x, int32_t y, int32_t width, int32_t height, ScreenElement& out) {
    // Empty areas and areas not wholly on screen are refused, so the copy and present never reach
    // outside the buffers. The offset is the top-left pixel's index in a screen-wide buffer: x 10,
    // y 2 gives 2 * kScreenWidth + 10.
    if (width <= 0 || height <= 0 || !area_inside({x, y, width, height}, {0, 0, kScreenWidth, kScreenHeight}))
        return false;
    out.x = x;
    out.y = y;
    out.width = out.rect_width = width;
    out.height = out.rect_height = height;
    out.offset = out.rect_offset = y * kScreenWidth + x;
    return true;
}

} // namespace

void restore_screen_area(int32_t x, int32_t y, int32_t width, int32_t height) {
    // The static element is reused on every call. Only its rectangle fields are written, which is
    // all the copy reads.
    static ScreenElement area;
    if (area_element(x, y, width, height, area)) copy_element_rect(g_background_buffer, g_work_buffer, area);
}

void present_screen_area(int32_t x, int32_t y, int32_t width, int32_t height) {
    static ScreenElement area;
    if (area_element(x, y, width, height, area)) g_present_rect(g_work_buffer, area);
}
