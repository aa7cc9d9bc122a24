// Constructors of the kinds that only show something: pictures, texts,
// animations and the displays whose content a renderer draws.
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/game_link.h"

// Each make_track_map_display overwrites this value. It stays 0 until the first one runs.
int32_t g_track_map_setting = 0;

namespace {

// 0 is none of the kClickSample slots, which start at 1.
void display_silent(ScreenElement& e) { e.click_sample = 0; }

void display_set_size(ScreenElement& e, int32_t width, int32_t height) {
    e.width = width;
    e.height = height;
}

// Size, opaque and placed at (x, y): the common start of the displays.
void make_placed_display(ScreenElement& e, BehaviourSlot slot, int32_t x, int32_t y, int32_t width,
                         int32_t height, int32_t value) {
    // The value is written after placement, and the click sample is cleared last. The element's
    // frames and sprite set are left as they were.
    assign_element_behaviour(e, slot);
    display_set_size(e, width, height);
    e.opaque = 1;
    place_element(e, x, y, 1, 0);
    e.value = value;
    display_silent(e);
}

// Unlike make_placed_display, this leaves opaque, value and the click sample as they were.
void make_page(ScreenElement& e, BehaviourSlot slot, int32_t x, int32_t y, int32_t width, int32_t height) {
    assign_element_behaviour(e, slot);
    display_set_size(e, width, height);
    place_element(e, x, y, 1, 0);
}

// The element is placed at its own current x and y, so the screen must position it before calling
// a text constructor. The value holds the text style.
void make_text(ScreenElement& e, BehaviourSlot slot, int32_t width, int32_t height, int32_t style) {
    assign_element_behaviour(e, slot);
    display_set_size(e, width, height);
    e.opaque = 1;
    place_element(e, e.x, e.y, 1, 0);
    e.value = style;
    display_silent(e);
}

// No size or placement is done here, so the screen sets those itself.
void make_value_display(ScreenElement& e, BehaviourSlot slot, int32_t value) {
    assign_element_behaviour(e, slot);
    e.value = value;
    display_silent(e);
}

} // namespace

void make_picture_element(ScreenElement& e) {
    assign_element_behaviour(e, kBehaviourPictureElement);
    display_silent(e);
}

void make_raw_picture_element(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                              uint32_t picture_offset) {
    // This shares the routine of make_picture_element. The difference is only the bitmap loaded
    // into frame 1.
    assign_element_behaviour(e, kBehaviourPictureElement);
    display_set_size(e, width, height);
    e.opaque = 1;
    param_of(e, 1) = param_of(e, 2) = 0;
    // The frame holds exactly width x height bytes, with no padding; for example, 40 x 20 gives
    // 800.
    const int32_t bytes = width * height;
    release_element_frame(e, 1);
    uint8_t* bitmap = allocate_element_frame(e, 1, bytes);
    load_picture_nonzero_pixels(bitmap, static_cast<size_t>(bytes), kMainResourceFile, picture_offset);
    place_element(e, x, y, 1, 0);
    // This is the only constructor in this file that clears hidden. The others leave it as the
    // screen set it.
    e.hidden = 0;
    display_silent(e);
}

void make_indicator_light(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                          uint32_t picture_offset, const char* file) {
    assign_element_behaviour(e, kBehaviourIndicatorLight);
    display_set_size(e, width, height);
    e.opaque = 1;
    // Frames 2 and 3 start black (zero-filled): the light's behaviour shows
    // them when its value is 0, and a screen that does not paint them must
    // not show stray memory.
    const int32_t bytes = width * height;
    // Each of frames 1 to 3 is given its own width x height block.
    for (int k = 1; k <= 3; ++k) {
        release_element_frame(e, k);
        allocate_element_frame(e, k, bytes);
    }
    // Frame k lives at frames[k], so only frame 1 is filled from the picture.
    load_picture_nonzero_pixels(e.frames[1], static_cast<size_t>(bytes), file, picture_offset);
    place_element(e, x, y, 1, 0);
    display_silent(e);
}

void make_static_image(ScreenElement& e) {
    assign_element_behaviour(e, kBehaviourStaticImage);
    display_silent(e);
}

// Unlike make_static_image, this keeps the element's click sample.
void make_switchable_image(ScreenElement& e) { assign_element_behaviour(e, kBehaviourSwitchableImage); }

void make_frame_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value,
                        int32_t p4) {
    assign_element_behaviour(e, kBehaviourFrameDisplay);
    display_set_size(e, width, height);
    place_element(e, x, y, 1, 0);
    e.value = value;
    // p1 holds the height and p2 the starting value. p3 starts at 0, and p4 is passed through.
    param_of(e, 1) = height;
    param_of(e, 2) = value;
    param_of(e, 3) = 0;
    param_of(e, 4) = p4;
}

void make_two_state_indicator(ScreenElement& e, int32_t value) {
    make_value_display(e, kBehaviourTwoStateIndicator, value);
}

void make_animation(ScreenElement& e, int32_t frame_count, int32_t frames_per_step) {
    assign_element_behaviour(e, kBehaviourAnimation);
    e.frame_count = frame_count;
    e.value = frames_per_step;
}

void make_random_animation(ScreenElement& e, int32_t frame_count, int32_t delay) {
    assign_element_behaviour(e, kBehaviourRandomAnimation);
    e.frame_count = frame_count;
    // The delay goes to both value and p1; for example, delay 30 leaves both at 30.
    e.value = param_of(e, 1) = delay;
}

void make_triggered_animation(ScreenElement& e, int32_t period, int32_t repeats, int32_t restart_frame,
                              int32_t end_frame, int32_t rest_frame, int32_t reverse) {
    assign_element_behaviour(e, kBehaviourTriggeredAnimation);
    e.dirty = 1;
    e.frame = 1;
    e.value = 0;   // not running until the screen sets it to 1
    param_of(e, 1) = period;
    param_of(e, 2) = repeats;
    param_of(e, 3) = restart_frame;
    param_of(e, 4) = end_frame;
    // This reads the frame_count already in the element, so the sprite set must be loaded first.
    // With 8 frames, p4 becomes 9, one past the last frame.
    if (repeats == 0) param_of(e, 4) = e.frame_count + 1;   // through all frames
    // A rest frame of 0 stands for the last frame.
    param_of(e, 5) = rest_frame != 0 ? rest_frame : e.frame_count;
    if (reverse == 0) {
        // p6 holds the sign of the run: +1 without reverse and -1 with it.
        param_of(e, 6) = 1;
    } else {
        param_of(e, 6) = -1;
        // When reversed with repeats of 0 or more, the run starts at the last frame and p3 becomes
        // the larger of restart and end. For example, restart 2 and end 6 give p3 6 and p4 2. The
        // rest frame then defaults to 1.
        if (repeats >= 0) {
            e.frame = e.frame_count;
            const int32_t high = param_of(e, 3) > param_of(e, 4) ? param_of(e, 3) : param_of(e, 4);
            const int32_t low = param_of(e, 3) > param_of(e, 4) ? param_of(e, 4) : param_of(e, 3);
            param_of(e, 3) = high;
            param_of(e, 4) = low;
            param_of(e, 5) = rest_frame != 0 ? rest_frame : 1;
        } else {
            // When reversed with negative repeats, the run starts at the rest frame (or
            // frame_count), and both p4 and p5 become 1.
            e.frame = param_of(e, 5);
            param_of(e, 4) = 1;
            param_of(e, 5) = 1;
        }
    }
    // Repeats of -2 override everything set above, including the start frame and the sign.
    if (repeats == -2) {
        // A fixed swing between frames 6 and 7, or frames 1 to 3 with reverse 111.
        param_of(e, 2) = 0;
        param_of(e, 3) = 0;
        // Reverse 111 runs forward from 1 to 3, any other non-zero reverse runs forward from 6 to
        // 7, and reverse 0 runs backward from 7 to 6.
        if (reverse == 111) {
            param_of(e, 6) = 1;
            e.frame = 1;
            param_of(e, 4) = 3;
            param_of(e, 5) = 1;
        } else if (reverse != 0) {
            param_of(e, 6) = 1;
            e.frame = 6;
            param_of(e, 4) = 7;
            param_of(e, 5) = 7;
        } else {
            param_of(e, 6) = -1;
            e.frame = 7;
            param_of(e, 4) = 6;
            param_of(e, 5) = 6;
        }
    }
}

void make_blinking_element(ScreenElement& e, int32_t value) {
    assign_element_behaviour(e, kBehaviourBlinkingElement);
    e.value = value;
    param_of(e, 1) = 1;
    param_of(e, 2) = 1;
    param_of(e, 3) = 50;
    param_of(e, 4) = 0;
    display_silent(e);
}

void make_text_element(ScreenElement& e, int32_t width, int32_t height, int32_t style) {
    make_text(e, kBehaviourTextElement, width, height, style);
}

void make_styled_text_element(ScreenElement& e, int32_t colour, int32_t width, int32_t height, int32_t style) {
    make_text(e, kBehaviourStyledTextElement, width, height, style);
    // p9 carries the colour, while the plain text constructors leave p9 as it was.
    param_of(e, 9) = colour;
}

void make_text_element_with_params(ScreenElement& e, int32_t p1, int32_t p2, int32_t width, int32_t height,
                                   int32_t style) {
    make_text(e, kBehaviourTextElement, width, height, style);
    param_of(e, 1) = p1;
    param_of(e, 2) = p2;
}

void make_styled_text_element_with_params(ScreenElement& e, int32_t colour, int32_t p1, int32_t p2,
                                          int32_t width, int32_t height, int32_t style) {
    make_text(e, kBehaviourStyledTextElement, width, height, style);
    param_of(e, 9) = colour;
    param_of(e, 1) = p1;
    param_of(e, 2) = p2;
}

void make_digit_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value) {
    make_placed_display(e, kBehaviourDigitDisplay, x, y, width, height, value);
}

void make_time_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value) {
    make_placed_display(e, kBehaviourTimeDisplay, x, y, width, height, value);
}

void make_clock_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value) {
    make_placed_display(e, kBehaviourClockDisplay, x, y, width, height, value);
}

void make_short_time_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                             int32_t value) {
    make_placed_display(e, kBehaviourShortTimeDisplay, x, y, width, height, value);
}

void make_race_monitor_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                               int32_t value) {
    make_placed_display(e, kBehaviourRaceMonitorDisplay, x, y, width, height, value);
}

void make_scale_marker_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                               int32_t value) {
    make_placed_display(e, kBehaviourScaleMarkerDisplay, x, y, width, height, value);
}

void make_timing_list_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                              int32_t value, int32_t p2, int32_t p3) {
    // p1 is left as it was; only p2 and p3 are written.
    make_placed_display(e, kBehaviourTimingListDisplay, x, y, width, height, value);
    param_of(e, 2) = p2;
    param_of(e, 3) = p3;
}

void make_track_map_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t p1,
                            int32_t p2, int32_t p3, int32_t map_setting) {
    // Value and the click sample are left untouched here, unlike the other placed displays.
    assign_element_behaviour(e, kBehaviourTrackMapDisplay);
    display_set_size(e, width, height);
    e.opaque = 1;
    param_of(e, 1) = p1;
    param_of(e, 2) = p2;
    param_of(e, 3) = p3;
    // The setting is global, so the last track-map display built decides it for every such
    // display.
    g_track_map_setting = map_setting;
    place_element(e, x, y, 1, 0);
}

void make_render_view_element(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height) {
    // Passing e.value back in keeps the element's own value unchanged.
    make_placed_display(e, kBehaviourRenderViewElement, x, y, width, height, e.value);
}

void make_present_only_element(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height) {
    make_placed_display(e, kBehaviourPresentOnlyElement, x, y, width, height, e.value);
}

void make_mini_bar_display(ScreenElement& e, int32_t value, int32_t maximum, int32_t minimum) {
    assign_element_behaviour(e, kBehaviourMiniBarDisplay);
    e.value = value;
    param_of(e, 1) = maximum;
    param_of(e, 2) = minimum;
    display_set_size(e, 29, 7);
    place_element(e, e.x, e.y, 1, 0);
    display_silent(e);
}

void make_bar_display(ScreenElement& e, int32_t value, int32_t amount, int32_t maximum) {
    assign_element_behaviour(e, kBehaviourBarDisplay);
    e.value = value;
    // Integer division truncates toward zero: 25,000 gives 2, 9,999 gives 0, and -15,000 gives -1.
    param_of(e, 1) = amount / 10000;
    param_of(e, 2) = maximum;
    display_silent(e);
}

void make_bar_gauge_display(ScreenElement& e, int32_t value, int32_t p1, int32_t p2) {
    make_value_display(e, kBehaviourBarGaugeDisplay, value);
    param_of(e, 1) = p1;
    param_of(e, 2) = p2;
}

void make_level_bar(ScreenElement& e, int32_t value) { make_value_display(e, kBehaviourLevelBar, value); }

void make_tyre_fuel_gauge(ScreenElement& e, int32_t value) { make_value_display(e, kBehaviourTyreFuelGauge, value); }

void make_track_outline_display(ScreenElement& e, int32_t value) {
    make_value_display(e, kBehaviourTrackOutlineDisplay, value);
}

void make_symbol_row_box(ScreenElement& e, int32_t value) {
    make_value_display(e, kBehaviourSymbolRowBox, value);
    display_set_size(e, 117, 22);
    // Only the symbol row box also sets its rectangle size. make_counter_box sets width and height
    // alone.
    e.rect_width = 117;
    e.rect_height = 22;
}

void make_counter_box(ScreenElement& e, int32_t value) {
    make_value_display(e, kBehaviourCounterBox, value);
    display_set_size(e, 117, 22);
    param_of(e, 7) = 0;
}

void make_scale_display(ScreenElement& e) {
    assign_element_behaviour(e, kBehaviourScaleDisplay);
    display_silent(e);
}

void make_text_list_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value,
                            int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
    assign_element_behaviour(e, kBehaviourTextListDisplay);
    display_set_size(e, width, height);
    place_element(e, x, y, 1, 0);
    e.value = value;
    param_of(e, 1) = p1;
    param_of(e, 2) = p2;
    param_of(e, 3) = p3;
    param_of(e, 4) = p4;
    // p5 to p9 start at 0, so the bar begins with no widths.
    for (int k = 5; k <= 9; ++k) param_of(e, k) = 0;
    display_silent(e);
}

void make_wipe_display(ScreenElement& e, int32_t value) { make_value_display(e, kBehaviourWipeDisplay, value); }

void make_progress_bar(ScreenElement& e, int32_t value) {
    assign_element_behaviour(e, kBehaviourProgressBar);
    e.value = value;
    // The progress bar starts dirty and keeps its click sample.
    e.dirty = 1;
}

void make_line_graph(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t p2,
                     int32_t p3, const char* label_text, int32_t p4, const char* unit_text, int32_t p5) {
    assign_element_behaviour(e, kBehaviourLineGraph);
    display_set_size(e, width, height);
    place_element(e, x, y, 1, 0);
    param_of(e, 2) = p2;
    param_of(e, 3) = p3;
    param_of(e, 4) = p4;
    param_of(e, 5) = p5;
    // Only the pointers are stored, so both strings must stay valid for as long as the element
    // uses them.
    e.text = label_text;
    e.text2 = unit_text;
    e.dirty = 1;
    e.opaque = 1;
}

void make_track_state_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height) {
    assign_element_behaviour(e, kBehaviourTrackStateDisplay);
    display_set_size(e, width, height);
    place_element(e, x, y, 1, 0);
    e.dirty = 1;
    e.opaque = 1;
}

void make_weather_gauges(ScreenElement& e) {
    assign_element_behaviour(e, kBehaviourWeatherGauges);
    // Opaque is cleared explicitly, where most other displays here set it to 1.
    e.opaque = 0;
    display_silent(e);
}

void make_caption_display(ScreenElement& e, int32_t period) {
    assign_element_behaviour(e, kBehaviourCaptionDisplay);
    param_of(e, 1) = period;
    // p1 holds the period, and the value starts at 0.
    e.value = 0;
}

void make_statistics_page(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height) {
    // The pages are neither opaque nor silenced; their value and click sample stay as they were.
    make_page(e, kBehaviourStatisticsPage, x, y, width, height);
}

void make_balance_page(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height) {
    make_page(e, kBehaviourBalancePage, x, y, width, height);
}

void make_supplier_text(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height) {
    make_page(e, kBehaviourSupplierText, x, y, width, height);
}

void make_fax_text(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height) {
    make_page(e, kBehaviourFaxText, x, y, width, height);
}

// Only the routine is stored; every other field, including the click sample, is left to the
// screen.
void make_message_box_element(ScreenElement& e) { assign_element_behaviour(e, kBehaviourMessageBoxElement); }
