// Constructors of the kinds that answer the mouse: buttons, sliders, scroll
// bars, the reveal button, date texts and the pop-ups.
#include <cstring>

#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/element_sprites.h"
#include "engine/fonts.h"
#include "engine/hotspots.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"

namespace {

// Every clickable kind goes through here with kClickRate and a fixed 0 as the fourth argument;
// only the volume varies: kClickVolume by default, kHoverClickVolume for the hover kinds.
void clickable(ScreenElement& e, int32_t sample, int32_t volume = kClickVolume) {
    set_element_click_sound(e, sample, kClickRate, 0, volume);
}

// Clearing click_sample takes the place of clickable for the sliders, scroll bars and display
// kinds, so no click sample is set for them.
void input_silent(ScreenElement& e) { e.click_sample = 0; }

// Only the size changes; constructors that resize call place_element after this, so the placement
// works from the new width and height.
void input_set_size(ScreenElement& e, int32_t width, int32_t height) {
    e.width = width;
    e.height = height;
}

// A caption's width in the font the element draws it with: fonts A and B
// by character code, font D (3 and above) through the character map.
int32_t measure_caption(int32_t font, const char* caption) {
    // A null caption measures 0, so centre_caption then puts it at the middle of the box.
    if (caption == nullptr) return 0;
    if (font == kCaptionFontA) return measure_text_width_by_char(caption, g_font_a_widths);
    if (font == kCaptionFontB) return measure_text_width_by_char(caption, g_font_b_widths);
    return measure_text_width(caption, g_font_d_widths);
}

// box x + (box width - caption width) / 2, the halving an arithmetic shift.
int32_t centre_caption(int32_t font, const char* caption, int32_t box_x, int32_t box_width) {
    // Example: box_x 100, box_width 80, caption 30 wide gives 100 + (50 >> 1) = 125; a caption 25
    // wide in a box 20 wide gives box_x + (-5 >> 1) = box_x - 3, starting left of the box.
    return box_x + ((box_width - measure_caption(font, caption)) >> 1);
}

// Shared by the marked and double-bar sliders: the box goes into params 5 to 8, the travel limits
// into params 1 and 2, and param 3 starts at 0.
void make_slider_with_box(ScreenElement& e, BehaviourSlot slot, int32_t box_x, int32_t box_y, int32_t box_width,
                          int32_t box_height, int32_t id, int32_t min_x, int32_t max_x) {
    assign_element_behaviour(e, slot);
    e.opaque = 1;
    param_of(e, 5) = box_x;
    param_of(e, 6) = box_y;
    param_of(e, 7) = box_width;
    param_of(e, 8) = box_height;
    e.value = id;
    param_of(e, 1) = min_x;
    param_of(e, 2) = max_x;
    param_of(e, 3) = 0;
    input_silent(e);
}

// Shared by both scroll bars; start is the element's own y or x at construction, so the element
// must already be placed, and params 3 to 7 start at 0.
void make_scrollbar(ScreenElement& e, BehaviourSlot slot, int32_t id, int32_t visible, int32_t start) {
    assign_element_behaviour(e, slot);
    e.value = id;
    param_of(e, 1) = visible;
    param_of(e, 2) = start;
    for (int k = 3; k <= 7; ++k) param_of(e, k) = 0;
    // The hotspot uses the scroll bar's id and its current rectangle; the last argument is 0 only
    // for an element hidden with kHiddenNoMessages.
    set_hotspot_rect(id, "", e.x, e.y, e.x + e.width, e.y + e.height, e.hidden == kHiddenNoMessages ? 0 : 1);
    input_silent(e);
}

} // namespace

void make_press_button(ScreenElement& e, int32_t id) {
    assign_element_behaviour(e, kBehaviourPressButton);
    e.value = id;
    clickable(e, kClickSampleOther);
}

// Param 3 starts at 0; a press button leaves every param as assign_element_behaviour set it.
void make_push_button(ScreenElement& e, int32_t id) {
    assign_element_behaviour(e, kBehaviourPushButton);
    e.value = id;
    param_of(e, 3) = 0;
    clickable(e, kClickSamplePush);
}

// Delay and period go into params 1 and 2; the chained assignment zeroes params 3 and 4 together.
void make_repeat_button(ScreenElement& e, int32_t id, int32_t delay, int32_t period) {
    assign_element_behaviour(e, kBehaviourRepeatButton);
    e.value = id;
    param_of(e, 1) = delay;
    param_of(e, 2) = period;
    param_of(e, 3) = param_of(e, 4) = 0;
    clickable(e, kClickSampleOther);
}

void make_toggle_button(ScreenElement& e, int32_t id) {
    assign_element_behaviour(e, kBehaviourToggleButton);
    e.value = id;
    param_of(e, 1) = 0;
    param_of(e, 3) = 0;
    clickable(e, kClickSampleOther);
}

// The fixed 30 by 30 size is set before place_element, so the placement at (x, y) sees the new
// size.
void make_small_toggle_button(ScreenElement& e, int32_t x, int32_t y, int32_t id) {
    assign_element_behaviour(e, kBehaviourSmallToggleButton);
    input_set_size(e, 30, 30);
    place_element(e, x, y, 1, 0);
    e.value = id;
    clickable(e, kClickSampleOther);
}

void make_click_area(ScreenElement& e, int32_t id) {
    assign_element_behaviour(e, kBehaviourClickArea);
    e.value = id;
    param_of(e, 1) = 0;
    clickable(e, kClickSampleOther);
}

void make_select_button(ScreenElement& e, int32_t id, int32_t latch) {
    assign_element_behaviour(e, kBehaviourSelectButton);
    e.value = id;
    param_of(e, 1) = latch;
    param_of(e, 2) = 0;
    clickable(e, kClickSampleSelect);
}

// The caption's x is worked out once, here, into param 2, so a caption or font changed later stays
// at the old centred x unless this runs again.
void make_caption_button(ScreenElement& e, int32_t id, int32_t latch, const char* caption, int32_t box_x,
                         int32_t caption_y, int32_t box_width, int32_t font, int32_t always_show) {
    assign_element_behaviour(e, kBehaviourCaptionButton);
    e.value = id;
    param_of(e, 1) = latch;
    e.text = caption;
    param_of(e, 2) = centre_caption(font, caption, box_x, box_width);
    param_of(e, 3) = caption_y;
    param_of(e, 4) = font;
    param_of(e, 5) = always_show;
    clickable(e, kClickSampleSelect);
}

// Both captions share one font and one box width but each has its own box x; the second caption's
// x and y go into params 6 and 7.
void make_two_caption_button(ScreenElement& e, int32_t id, int32_t latch, const char* caption1,
                             const char* caption2, int32_t box_x1, int32_t y1, int32_t box_x2, int32_t y2,
                             int32_t box_width, int32_t font, int32_t always_show) {
    assign_element_behaviour(e, kBehaviourTwoCaptionButton);
    e.value = id;
    param_of(e, 1) = latch;
    e.text = caption1;
    e.text2 = caption2;
    param_of(e, 2) = centre_caption(font, caption1, box_x1, box_width);
    param_of(e, 3) = y1;
    param_of(e, 6) = centre_caption(font, caption2, box_x2, box_width);
    param_of(e, 7) = y2;
    param_of(e, 4) = font;
    param_of(e, 5) = always_show;
    clickable(e, kClickSampleSelect);
}

void make_standings_list(ScreenElement& e, int32_t id, int32_t latch, int32_t entry) {
    assign_element_behaviour(e, kBehaviourStandingsList);
    e.value = id;
    param_of(e, 1) = latch;
    param_of(e, 2) = entry;
    clickable(e, kClickSampleSelect);
}

void make_hover_button(ScreenElement& e, int32_t id) {
    assign_element_behaviour(e, kBehaviourHoverButton);
    e.value = id;
    param_of(e, 1) = param_of(e, 2) = 0;
    clickable(e, kClickSampleHover, kHoverClickVolume);
}

void make_hover_button_two_hotspots(ScreenElement& e, int32_t id, int32_t second_id) {
    assign_element_behaviour(e, kBehaviourHoverButtonTwoHotspots);
    e.value = id;
    param_of(e, 3) = second_id;
    param_of(e, 1) = param_of(e, 2) = 0;
    clickable(e, kClickSampleHover, kHoverClickVolume);
}

void make_highlight_image(ScreenElement& e, int32_t id) {
    assign_element_behaviour(e, kBehaviourHighlightImage);
    e.value = id;
    param_of(e, 1) = param_of(e, 2) = 0;
    clickable(e, kClickSampleHover);   // never played: the kind takes no input
}

void make_horizontal_slider(ScreenElement& e, int32_t id, int32_t min_x, int32_t max_x) {
    assign_element_behaviour(e, kBehaviourHorizontalSlider);
    e.value = id;
    param_of(e, 1) = min_x;
    param_of(e, 2) = max_x;
    param_of(e, 3) = 0;
    param_of(e, 9) = 0;
    input_silent(e);
}

// Params 5 and 6 are derived from the inclusive limits: top_y 40 and bottom_y 139 give a length of
// 100 in param 5 and 140 in param 6.
void make_vertical_slider(ScreenElement& e, int32_t id, int32_t top_y, int32_t bottom_y, int32_t extra) {
    assign_element_behaviour(e, kBehaviourVerticalSlider);
    e.value = id;
    param_of(e, 1) = top_y;
    param_of(e, 2) = bottom_y;
    param_of(e, 7) = extra;
    param_of(e, 3) = 0;
    param_of(e, 5) = bottom_y - top_y + 1;
    param_of(e, 6) = bottom_y + 1;
    input_silent(e);
}

// The number of positions goes into param 5; params 1 and 2 hold the travel limits as in the
// horizontal slider.
void make_stepped_slider(ScreenElement& e, int32_t id, int32_t min_x, int32_t max_x, int32_t positions) {
    assign_element_behaviour(e, kBehaviourSteppedSlider);
    e.value = id;
    param_of(e, 1) = min_x;
    param_of(e, 2) = max_x;
    param_of(e, 5) = positions;
    param_of(e, 3) = 0;
    input_silent(e);
}

void make_marked_slider(ScreenElement& e, int32_t box_x, int32_t box_y, int32_t box_width, int32_t box_height,
                        int32_t id, int32_t min_x, int32_t max_x) {
    make_slider_with_box(e, kBehaviourMarkedSlider, box_x, box_y, box_width, box_height, id, min_x, max_x);
}

void make_double_bar_slider(ScreenElement& e, int32_t box_x, int32_t box_y, int32_t box_width,
                            int32_t box_height, int32_t id, int32_t min_x, int32_t max_x) {
    make_slider_with_box(e, kBehaviourDoubleBarSlider, box_x, box_y, box_width, box_height, id, min_x, max_x);
}

void make_marker_bar_slider(ScreenElement& e, int32_t id, int32_t x, int32_t y, int32_t right_x, int32_t top_y,
                            int32_t bottom_y, int32_t p5, int32_t p6, int32_t p7) {
    assign_element_behaviour(e, kBehaviourMarkerBarSlider);
    input_set_size(e, right_x - x + 1, bottom_y - top_y + 1);
    e.opaque = 1;
    place_element(e, x, y, 1, 0);
    set_hotspot_rect(id, "", x, y, x + 4, y + 25, 1);
    e.value = id;
    param_of(e, 1) = x;
    param_of(e, 2) = x + e.width - 4;
    param_of(e, 3) = param_of(e, 4) = 0;
    param_of(e, 9) = 0;
    param_of(e, 5) = p5;
    param_of(e, 6) = p6;
    param_of(e, 7) = p7;
    input_silent(e);
}

// Only the five ids are stored, in params 1 to 5; e.value is not set.
void make_setup_scale_display(ScreenElement& e, int32_t id1, int32_t id2, int32_t id3, int32_t id4,
                              int32_t id5) {
    assign_element_behaviour(e, kBehaviourSetupScaleDisplay);
    param_of(e, 1) = id1;
    param_of(e, 2) = id2;
    param_of(e, 3) = id3;
    param_of(e, 4) = id4;
    param_of(e, 5) = id5;
    input_silent(e);
}

// The handle's own position must be set first: the knob element at knob_index is placed at that
// position plus (knob_dx, knob_dy). An index of 0 or below, or one at or past kScreenElementCount,
// leaves the knob where it is.
void make_leader_slider_handle(ScreenElement& e, int32_t id, int32_t knob_index, int32_t knob_dx,
                               int32_t knob_dy) {
    assign_element_behaviour(e, kBehaviourLeaderSliderHandle);
    e.value = id;
    param_of(e, 1) = knob_index;
    param_of(e, 2) = knob_dx;
    param_of(e, 3) = knob_dy;
    e.opaque = 0;
    if (knob_index >= 1 && knob_index < kScreenElementCount)
        place_element(g_screen_elements[knob_index], e.x + knob_dx, e.y + knob_dy, 1, 1);
}

// knob_y goes into param 9, and the travel limits into params 1 and 2.
void make_leader_budget_slider(ScreenElement& e, int32_t id, int32_t top_y, int32_t bottom_y, int32_t knob_y) {
    assign_element_behaviour(e, kBehaviourLeaderBudgetSlider);
    e.value = id;
    param_of(e, 1) = top_y;
    param_of(e, 2) = bottom_y;
    param_of(e, 9) = knob_y;
    param_of(e, 3) = 0;
    input_silent(e);
}

// The bar's current y is the start value, the horizontal bar below uses its x.
void make_vertical_scrollbar(ScreenElement& e, int32_t id, int32_t visible_rows) {
    make_scrollbar(e, kBehaviourVerticalScrollbar, id, visible_rows, e.y);
}

void make_horizontal_scrollbar(ScreenElement& e, int32_t id, int32_t visible_items) {
    make_scrollbar(e, kBehaviourHorizontalScrollbar, id, visible_items, e.x);
}

// Mode 1 keeps the geometry and gets no hotspot. Mode 3 grows but gets no hotspot. Every other
// mode does both.
void make_reveal_button(ScreenElement& e, int32_t mode, int32_t id, int32_t hotspot_x) {
    assign_element_behaviour(e, kBehaviourRevealButton);
    param_of(e, 1) = mode;
    e.value = id;
    param_of(e, 2) = hotspot_x;
    param_of(e, 3) = param_of(e, 4) = 0;
    param_of(e, 7) = param_of(e, 8) = param_of(e, 9) = 0;
    if (mode != 1) {
        // Room for the marker, which stands 4 pixels over the bar and under it.
        e.height += 8;
        // Example: an element at y 100 with height 20 becomes y 96 with height 28; offset,
        // rect_offset and rect_height are recomputed so erasing covers the grown area.
        e.y -= 4;
        e.offset = e.y * kScreenWidth + e.x;
        e.rect_offset = e.offset;
        e.rect_height = e.height;
    }
    // The hotspot is marker-sprite sized at hotspot_x and uses the already moved e.y.
    if (mode != 1 && mode != 3)
        set_hotspot_rect(id, "", hotspot_x, e.y, hotspot_x + g_marker_sprite.width, e.y + g_marker_sprite.height,
                         1);
    input_silent(e);
}

void make_date_advance_text(ScreenElement& e, int32_t width, int32_t height, int32_t style, int32_t day_id,
                            int32_t month_id) {
    assign_element_behaviour(e, kBehaviourDateAdvanceText);
    input_set_size(e, width, height);
    e.opaque = 1;
    // Placing at the element's own position refreshes it after the resize; the style goes into
    // e.value, not the ids.
    place_element(e, e.x, e.y, 1, 0);
    e.value = style;
    param_of(e, 1) = day_id;
    param_of(e, 2) = month_id;
    param_of(e, 3) = 0;
    param_of(e, 9) = 0;
    // Every date text takes clicks on its day and its month from the start:
    // its two zones are its own, over the digits, and on until the screen
    // switches them off.
    place_date_zones(e, GameDate{});
    set_date_zones_active(e, 1);
    input_silent(e);
}

void make_number_glyph_display(ScreenElement& e, ScreenElement* host, int32_t id, int32_t p8) {
    assign_element_behaviour(e, kBehaviourNumberGlyphDisplay);
    // The host pointer is stored as given, without a check.
    e.link = host;
    e.value = id;
    param_of(e, 8) = p8;
    param_of(e, 1) = param_of(e, 2) = 0;
    input_silent(e);
}

void make_shaded_click_area(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t id,
                            const uint8_t* colour_table) {
    assign_element_behaviour(e, kBehaviourShadedClickArea);
    input_set_size(e, width, height);
    e.opaque = 1;
    place_element(e, x, y, 1, 0);
    e.value = id;
    // Only the pointer is kept, in the text field, so the colour table must outlive the element;
    // param 2 starts at 1, params 1 and 3 at 0.
    e.text = reinterpret_cast<const char*>(colour_table);
    param_of(e, 1) = 0;
    param_of(e, 2) = 1;
    param_of(e, 3) = 0;
    input_silent(e);
}

void make_gauge_control(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t id,
                        int32_t font, const char* caption, int32_t colour_a, int32_t colour_b, int32_t alignment) {
    assign_element_behaviour(e, kBehaviourGaugeControl);
    input_set_size(e, width, height);
    place_element(e, x, y, 1, 0);
    e.value = id;
    param_of(e, 1) = 0;
    e.text = caption;
    param_of(e, 6) = font;
    param_of(e, 7) = colour_a;
    param_of(e, 8) = colour_b;
    const int32_t caption_width = measure_caption(font, caption);
    // Example: x 50, width 100, caption 40 wide: alignment 1 gives 50 + 30 = 80 and alignment 2
    // gives 50 + 100 - 40 - 2 = 108. With y 20, height 15 and font A, the caption row is 20 + (15
    // - 7) / 2 = 24. Any other alignment leaves params 4 and 5 unset.
    const int32_t caption_height = font == kCaptionFontA ? 7 : 9;
    if (alignment == 1 || alignment == 2) {
        param_of(e, 4) = alignment == 1 ? x + (width - caption_width) / 2 : x + width - caption_width - 2;
        param_of(e, 5) = y + (height - caption_height) / 2;
    }
    input_silent(e);
}

void make_datasheet_button(ScreenElement& e, int32_t id, const char* record) {
    assign_element_behaviour(e, kBehaviourDatasheetButton);
    input_set_size(e, 200, 150);
    e.opaque = 1;
    // Params 4 and 5 keep the requested position before the clamp below pulls a 200 by 150 sheet
    // back so its right and bottom edges stay on screen.
    param_of(e, 4) = e.x;
    param_of(e, 5) = e.y;
    const int32_t x = e.x + 200 > kScreenWidth ? kScreenWidth - 200 : e.x;
    const int32_t y = e.y + 150 > kScreenHeight ? kScreenHeight - 150 : e.y;
    place_element(e, x, y, 1, 0);
    e.value = id;
    e.text = record;
    param_of(e, 1) = param_of(e, 2) = param_of(e, 3) = 0;
    param_of(e, 9) = 0;
    input_silent(e);
}

void make_negotiation_marker(ScreenElement& e, int32_t id, int32_t home_x) {
    assign_element_behaviour(e, kBehaviourNegotiationMarker);
    e.value = id;
    // home_x goes into both params 1 and 6, the starting x into param 7, and param 4 is the
    // midpoint sliding_marker_midpoint takes between them.
    param_of(e, 1) = param_of(e, 6) = home_x;
    param_of(e, 2) = 0;
    param_of(e, 3) = 1;
    param_of(e, 4) = sliding_marker_midpoint(e.x, home_x);
    param_of(e, 7) = e.x;
    // The marker's second frame is its own copy of the first.
    const int32_t bytes = e.width * e.height;
    // The copy happens only if frame 1 exists and holds at least width x height bytes; otherwise
    // frame 2 is left as it was. Frame 2 is released first so the allocation replaces it.
    if (e.frames[1] != nullptr && bytes > 0 && e.frame_sizes[1] >= bytes) {
        release_element_frame(e, 2);
        std::memcpy(allocate_element_frame(e, 2, bytes), e.frames[1], static_cast<size_t>(bytes));
    }
    input_silent(e);
}
