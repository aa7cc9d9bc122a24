/*
 * Writes the words of screen elements for the screens that own them. Some setters also move the
 * element's screen hotspots: the reveal marker, the marker bar's slider, the date's day and month
 * zones, and the modal pop-up's capture area. The date setters format into one shared buffer and
 * measure the text with font B's widths to place the zones. The underlay capture copies the screen
 * under an element into its frames 2 and 3. The modal capture keeps its hotspot's rectangle in
 * spare frame_sizes entries between open and close.
 */
#include "engine/element_setters.h"

#include <cstdio>
#include <cstring>

#include "engine/behaviours.h"
#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/element_sprites.h"
#include "engine/fonts.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "engine/people_photos.h"
#include "engine/game_link.h"

// Holds "%02d.%02d.%04d" with a two-digit day and month and a four-digit year (10 characters and
// the terminator); snprintf cuts anything longer.
char g_element_date_text[16];
int32_t g_weekend_choice = 0;

namespace {

// Entries of frame_sizes that keep a modal pop-up's own hotspot while it
// takes the whole screen.
constexpr int kModalSaveX1 = 80;
constexpr int kModalSaveX2 = 81;
constexpr int kModalSaveY1 = 82;
constexpr int kModalSaveY2 = 83;

// Frames 2 and 3 can take the area under the element, and the area lies on
// the screen.
bool underlay_frames_fit(const ScreenElement& e) {
    // Each frame must hold width x height bytes: a 100 x 50 element needs at least 5000 bytes in
    // both frames 2 and 3, and the area must not cross any screen edge.
    const int32_t bytes = e.width * e.height;
    for (int k = 2; k <= 3; ++k)
        if (e.frames[k] == nullptr || e.frame_sizes[k] < bytes) return false;
    return e.width > 0 && e.height > 0 && e.x >= 0 && e.y >= 0 && e.x + e.width <= kScreenWidth &&
           e.y + e.height <= kScreenHeight;
}

} // namespace

void set_element_click_sound(ScreenElement& e, int32_t sample, int32_t rate, int32_t loop, int32_t volume) {
    e.click_sample = sample;
    e.click_rate = rate;
    e.click_loop = loop;
    e.click_volume = volume;
}

void set_element_value(ScreenElement& e, int32_t v) {
    e.value = v;
    e.dirty = 1;
}

void set_element_frame(ScreenElement& e, int32_t n) {
    e.frame = n;
    e.dirty = 1;
}

void set_element_text(ScreenElement& e, const char* text) {
    e.text = text;
    e.dirty = 1;
}

void set_element_param1(ScreenElement& e, int32_t v) {
    param_of(e, 1) = v;
    e.dirty = 1;
}

void set_element_param1_and_2(ScreenElement& e, int32_t v) {
    param_of(e, 1) = param_of(e, 2) = v;
    e.dirty = 1;
}

void set_element_param2_and_3(ScreenElement& e, int32_t a, int32_t b) {
    param_of(e, 2) = a;
    param_of(e, 3) = b;
    e.dirty = 1;
}

void set_element_params3(ScreenElement& e, int32_t a, int32_t b, int32_t c) {
    param_of(e, 1) = a;
    param_of(e, 2) = b;
    param_of(e, 3) = c;
    e.dirty = 1;
}

void set_element_value_and_param1(ScreenElement& e, int32_t v, int32_t a) {
    e.value = v;
    param_of(e, 1) = a;
    e.dirty = 1;
}

void set_element_value_and_params(ScreenElement& e, int32_t v, int32_t a, int32_t b) {
    e.value = v;
    param_of(e, 1) = a;
    param_of(e, 2) = b;
    e.dirty = 1;
}

void set_element_value_clamped_and_params(ScreenElement& e, int32_t v, int32_t a, int32_t b) {
    // A negative value becomes 0, so v = -5 stores 0; a and b pass unchanged.
    set_element_value_and_params(e, v < 0 ? 0 : v, a, b);
}

void set_element_value_param1_and_flag(ScreenElement& e, int32_t v) {
    e.value = param_of(e, 1) = v;
    param_of(e, 2) = 1;
    e.dirty = 1;
}

void set_element_text_and_param2(ScreenElement& e, const char* text, int32_t a) {
    e.text = text;
    param_of(e, 2) = a;
    e.dirty = 1;
}

void set_element_box_fields(ScreenElement& e, int32_t a, int32_t b, int32_t c) {
    param_of(e, 9) = a;
    param_of(e, 8) = b;
    param_of(e, 7) = c;
    e.dirty = 1;
}

void set_element_clip_box(ScreenElement& e, int32_t a, int32_t b, int32_t c, int32_t d, int32_t f) {
    param_of(e, 5) = a;
    param_of(e, 6) = b;
    param_of(e, 7) = c;
    param_of(e, 8) = d;
    param_of(e, 9) = f;
    e.click_sample = 0;
    e.dirty = 1;
}

void set_bar_display_value(ScreenElement& e, int32_t amount) {
    // Integer division truncates toward zero: 125,000 gives 12, and -15,000 gives -1.
    param_of(e, 1) = amount / 10000;
    e.dirty = 1;
}

void set_weekend_choice_element(ScreenElement& e, int32_t v) {
    e.value = v;
    g_weekend_choice = v;
    e.dirty = 1;
}

void set_scrollbar_position(ScreenElement& e, int32_t count, int32_t thumb_offset) {
    param_of(e, 3) = count;
    param_of(e, 4) = thumb_offset;
    e.dirty = 1;
}

void set_element_frame_bitmaps(ScreenElement& e, int32_t n) {
    // An n outside 1 .. kPeoplePhotoCount leaves frames 1 and 2 empty, yet p2 still records n.
    const bool known = n >= 1 && n <= kPeoplePhotoCount;
    for (int k = 0; k < 2; ++k) {
        release_element_frame(e, k + 1);   // frames of its own would be lost
        e.frames[k + 1] = known ? g_people_photos[n].frames[k] : nullptr;
        e.frame_owned[k + 1] = 0;   // the table keeps the bitmaps
    }
    param_of(e, 2) = n;
    e.dirty = 1;
}

void mark_element_dirty(ScreenElement& e) { e.dirty = 1; }

void set_element_behaviour(ScreenElement& e, ElementBehaviour routine, int32_t v) {
    if (element_has_behaviour(e, kBehaviourClickArea)) return;
    e.behaviour = routine;
    param_of(e, 1) = v;
    e.dirty = 1;
}

void set_picture_shown(ScreenElement& e, int32_t show) {
    assign_element_behaviour(e, kBehaviourSwitchableImage);
    param_of(e, 2) = show;
    e.dirty = 1;
}

void set_reveal_button_x(ScreenElement& e, int32_t x) {
    param_of(e, 2) = x;
    // In modes 1 and 3 only p2 changes. Otherwise the hotspot spans the marker sprite's width from
    // x and is switched on; a missing hotspot is skipped.
    if (param_of(e, 1) == 1 || param_of(e, 1) == 3) return;
    if (HotspotRect* h = screen_hotspot(e.value)) {
        h->x1 = x;
        h->x2 = x + g_marker_sprite.width;
        h->active = 1;
    }
}

// Example: x = 10, t = 25 gives 10 + 7 = 17, and x = 25, t = 10 also gives 17; equal values give
// that value.
int32_t sliding_marker_midpoint(int32_t x, int32_t t) { return t > x ? x + (t - x) / 2 : t + (x - t) / 2; }

void set_sliding_marker_target(ScreenElement& e, int32_t target_x) {
    param_of(e, 1) = target_x;
    param_of(e, 2) = 1;
    param_of(e, 3) = 1;
    param_of(e, 4) = sliding_marker_midpoint(e.x, target_x);
}

void set_marker_bar_slider_position(ScreenElement& e, int32_t offset) {
    // The slider's last place is p2 less the element's x. The upper clamp runs first, so a last
    // place below 0 still yields 0. Example: x = 100 and p2 = 300 cap an offset of 250 at 200 and
    // put the 4 x 25 hotspot at 300 .. 304.
    const int32_t last = param_of(e, 2) - e.x;
    if (offset > last) offset = last;
    if (offset < 0) offset = 0;
    param_of(e, 9) = offset;
    e.dirty = 1;
    set_hotspot_rect(e.value, "", e.x + offset, e.y, e.x + offset + 4, e.y + 25, 1);
}

void set_element_date(ScreenElement& e, const GameDate& date) {
    if (param_of(e, 9) != 0)
        std::snprintf(g_element_date_text, sizeof g_element_date_text, "%02d.%02d", date.day, date.month);
    else
        std::snprintf(g_element_date_text, sizeof g_element_date_text, "%02d.%02d.%04d", date.day, date.month,
                      date.year);
    e.text = g_element_date_text;
    e.dirty = 1;
    // The zones are placed from the same date, so they sit over the text just stored.
    place_date_zones(e, date);
}

void place_date_zones(const ScreenElement& e, const GameDate& date) {
    char part[sizeof g_element_date_text];
    if (param_of(e, 9) != 0) std::snprintf(part, sizeof part, "%02d.%02d", date.day, date.month);
    else std::snprintf(part, sizeof part, "%02d.%02d.%04d", date.day, date.month, date.year);
    // The text is centred in the element: x = 100, width 80 and a 40-pixel text give sx = 120. A
    // 14-pixel day then spans 120 .. 134, and the month starts at 137.
    const int32_t sx = e.x + (e.width - measure_text_width_by_char(part, g_font_b_widths)) / 2;
    std::snprintf(part, sizeof part, "%02d", date.day);
    const int32_t dw = measure_text_width_by_char(part, g_font_b_widths);
    std::snprintf(part, sizeof part, "%02d", date.month);
    const int32_t mw = measure_text_width_by_char(part, g_font_b_widths);
    // The 3 pixels between day and month are the full stop of font B.
    if (HotspotRect* day = screen_hotspot(param_of(e, 1))) {
        day->x1 = sx;
        day->y1 = e.y;
        day->x2 = sx + dw;
        day->y2 = e.y + e.height;
    }
    if (HotspotRect* month = screen_hotspot(param_of(e, 2))) {
        month->x1 = sx + dw + 3;
        month->y1 = e.y;
        month->x2 = sx + dw + 3 + mw;
        month->y2 = e.y + e.height;
    }
}

void set_date_zones_active(const ScreenElement& e, int32_t active) {
    // A zone id with no hotspot is skipped.
    for (const int32_t id : {param_of(e, 1), param_of(e, 2)})
        if (HotspotRect* zone = screen_hotspot(id)) zone->active = active;
}

void capture_element_underlay(ScreenElement& e, int32_t v) {
    // Screen help is reloaded and the element marked on every call, whether or not anything is
    // captured.
    reload_screen_help();
    e.value = v;
    e.dirty = 1;
    if (v != 0 && underlay_frames_fit(e)) {
        // Rows are copied from the 640-pixel screen pitch into the element's own pitch of width
        // bytes, so row r lands at r x width.
        for (int32_t row = 0; row < e.height; ++row) {
            const size_t from = static_cast<size_t>(e.y + row) * kScreenWidth + e.x;
            const size_t to = static_cast<size_t>(row) * e.width;
            std::memcpy(e.frames[2] + to, g_work_buffer + from, e.width);
            std::memcpy(e.frames[3] + to, g_background_buffer + from, e.width);
        }
    }
    // The element is made opaque even when v is 0 or the frames do not fit.
    e.opaque = 1;
}

void set_element_modal_capture(int32_t open, ScreenElement& e, int32_t a, int32_t b) {
    e.dirty = 1;
    HotspotRect* h = screen_hotspot(e.value);
    if (open != 0) {
        // g_capture_hotspot follows open even when the element's hotspot is missing. The rectangle
        // is saved and widened, or restored, only when the hotspot exists.
        g_capture_hotspot = e.value;
        if (h != nullptr) {
            e.frame_sizes[kModalSaveX1] = h->x1;
            e.frame_sizes[kModalSaveX2] = h->x2;
            e.frame_sizes[kModalSaveY1] = h->y1;
            e.frame_sizes[kModalSaveY2] = h->y2;
            h->x1 = 0;
            h->y1 = 0;
            h->x2 = kScreenWidth;
            h->y2 = kScreenHeight;
        }
    } else {
        g_capture_hotspot = 0;
        if (h != nullptr) {
            h->x1 = e.frame_sizes[kModalSaveX1];
            h->x2 = e.frame_sizes[kModalSaveX2];
            h->y1 = e.frame_sizes[kModalSaveY1];
            h->y2 = e.frame_sizes[kModalSaveY2];
        }
    }
    // Note the order: a goes to p3 and b to p2.
    param_of(e, 2) = b;
    param_of(e, 3) = a;
    param_of(e, 9) = open;
}
