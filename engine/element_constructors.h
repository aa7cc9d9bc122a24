// Element constructors: one per kind. Each stores its kind's behaviour
// routine and starting words and leaves every other field as it was, so a
// screen may load the sprite set and place the element before or after.
// Constructors that take a position and size place the element there with
// frame 1 and dirty 0; "where it stands" places it at its current x, y.
// Nothing is checked: ids, sizes and pointers are the caller's business.
//
// Arguments follow the element in the order given here; p1 .. p9 are
// param[0] .. param[8].
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// Click sounds of the clickable kinds (global sample slots).
constexpr int32_t kClickSamplePush = 1;
constexpr int32_t kClickSampleSelect = 3;
constexpr int32_t kClickSampleHover = 4;
constexpr int32_t kClickSampleOther = 7;
constexpr int32_t kClickRate = 22050;
constexpr int32_t kClickVolume = 30;
constexpr int32_t kHoverClickVolume = 15;

// Fonts of caption buttons and gauge controls.
constexpr int32_t kCaptionFontA = 1;
constexpr int32_t kCaptionFontB = 2;
constexpr int32_t kCaptionFontD = 3;

// Buttons and input kinds.
void make_press_button(ScreenElement& e, int32_t id);
void make_push_button(ScreenElement& e, int32_t id);
void make_repeat_button(ScreenElement& e, int32_t id, int32_t delay, int32_t period);
void make_toggle_button(ScreenElement& e, int32_t id);
void make_small_toggle_button(ScreenElement& e, int32_t x, int32_t y, int32_t id);
// A click area made with this id takes no clicks: no screen gives a hotspot
// that id.
constexpr int32_t kInert = 255;
void make_click_area(ScreenElement& e, int32_t id);
void make_select_button(ScreenElement& e, int32_t id, int32_t latch);
// The caption is centred in the box: p2 = box x + (box width - caption
// width) / 2 (an arithmetic halving, so a wide caption starts left of it).
void make_caption_button(ScreenElement& e, int32_t id, int32_t latch, const char* caption, int32_t box_x,
                         int32_t caption_y, int32_t box_width, int32_t font, int32_t always_show);
void make_two_caption_button(ScreenElement& e, int32_t id, int32_t latch, const char* caption1,
                             const char* caption2, int32_t box_x1, int32_t y1, int32_t box_x2, int32_t y2,
                             int32_t box_width, int32_t font, int32_t always_show);
// p2: the race entry whose driver the label names, -1 for an empty one.
void make_standings_list(ScreenElement& e, int32_t id, int32_t latch, int32_t entry);
void make_hover_button(ScreenElement& e, int32_t id);
void make_hover_button_two_hotspots(ScreenElement& e, int32_t id, int32_t second_id);
void make_highlight_image(ScreenElement& e, int32_t id);
void make_horizontal_slider(ScreenElement& e, int32_t id, int32_t min_x, int32_t max_x);
void make_vertical_slider(ScreenElement& e, int32_t id, int32_t top_y, int32_t bottom_y, int32_t extra);
void make_stepped_slider(ScreenElement& e, int32_t id, int32_t min_x, int32_t max_x, int32_t positions);
// The knob; p5 .. p8 the track box it is drawn in.
void make_marked_slider(ScreenElement& e, int32_t box_x, int32_t box_y, int32_t box_width, int32_t box_height,
                        int32_t id, int32_t min_x, int32_t max_x);
void make_double_bar_slider(ScreenElement& e, int32_t box_x, int32_t box_y, int32_t box_width,
                            int32_t box_height, int32_t id, int32_t min_x, int32_t max_x);
// Registers the marker's screen hotspot id at (x, y, x + 4, y + 25).
void make_marker_bar_slider(ScreenElement& e, int32_t id, int32_t x, int32_t y, int32_t right_x, int32_t top_y,
                            int32_t bottom_y, int32_t p5, int32_t p6, int32_t p7);
void make_setup_scale_display(ScreenElement& e, int32_t id1, int32_t id2, int32_t id3, int32_t id4,
                              int32_t id5);
// Places screen element knob_index at (x + dx, y + dy), frame 1, dirty.
void make_leader_slider_handle(ScreenElement& e, int32_t id, int32_t knob_index, int32_t knob_dx,
                               int32_t knob_dy);
void make_leader_budget_slider(ScreenElement& e, int32_t id, int32_t top_y, int32_t bottom_y, int32_t knob_y);
// Registers screen hotspot id over the whole bar (inactive when hidden is 99).
void make_vertical_scrollbar(ScreenElement& e, int32_t id, int32_t visible_rows);
void make_horizontal_scrollbar(ScreenElement& e, int32_t id, int32_t visible_items);
// Mode 1 a plain bar, 2 and 4 a bar with a draggable marker, 3 pixel values.
void make_reveal_button(ScreenElement& e, int32_t mode, int32_t id, int32_t hotspot_x);
void make_date_advance_text(ScreenElement& e, int32_t width, int32_t height, int32_t style, int32_t day_id,
                            int32_t month_id);
void make_number_glyph_display(ScreenElement& e, ScreenElement* host, int32_t id, int32_t p8);
// colour_table: 256 bytes every pixel of the area is mapped through.
void make_shaded_click_area(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t id,
                            const uint8_t* colour_table);
// Alignment 1 centres the caption, 2 ends it 2 pixels in from the right.
void make_gauge_control(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t id,
                        int32_t font, const char* caption, int32_t colour_a, int32_t colour_b, int32_t alignment);
// A 200 x 150 pop-up at the element's x, y, moved inside the screen.
void make_datasheet_button(ScreenElement& e, int32_t id, const char* record);
void make_negotiation_marker(ScreenElement& e, int32_t id, int32_t home_x);

// Pictures.
void make_picture_element(ScreenElement& e);
// Frame 1 = the non-zero pixels of the picture at offset of the main
// resource file, packed into a width x height bitmap.
void make_raw_picture_element(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                              uint32_t picture_offset);
// Frames 1 .. 3 = width x height bitmaps, frame 1 cut from the picture of
// the named resource file; frames 2 and 3 start black for the screen to fill.
void make_indicator_light(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                          uint32_t picture_offset, const char* file);
void make_static_image(ScreenElement& e);
void make_switchable_image(ScreenElement& e);
void make_frame_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value,
                        int32_t p4);
void make_two_state_indicator(ScreenElement& e, int32_t value);
void make_animation(ScreenElement& e, int32_t frame_count, int32_t frames_per_step);
void make_random_animation(ScreenElement& e, int32_t frame_count, int32_t delay);
// repeats 0 runs through all frames; -2 a fixed swing between frames 6 and
// 7; reverse 111 (with repeats -2) frames 1 to 3. See the setter file for
// how a screen starts it (value 1).
void make_triggered_animation(ScreenElement& e, int32_t period, int32_t repeats, int32_t restart_frame,
                              int32_t end_frame, int32_t rest_frame, int32_t reverse);
void make_blinking_element(ScreenElement& e, int32_t value);

// Texts: value is the text style 1 .. 16; right-aligned styles end at (p1, p2).
void make_text_element(ScreenElement& e, int32_t width, int32_t height, int32_t style);
void make_styled_text_element(ScreenElement& e, int32_t colour, int32_t width, int32_t height, int32_t style);
void make_text_element_with_params(ScreenElement& e, int32_t p1, int32_t p2, int32_t width, int32_t height,
                                   int32_t style);
void make_styled_text_element_with_params(ScreenElement& e, int32_t colour, int32_t p1, int32_t p2,
                                          int32_t width, int32_t height, int32_t style);

// Displays.
void make_digit_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value);
void make_time_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value);
void make_clock_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value);
void make_short_time_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                             int32_t value);
// value: the monitor row number 1 ..
void make_race_monitor_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                               int32_t value);
void make_scale_marker_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                               int32_t value);
void make_timing_list_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height,
                              int32_t value, int32_t p2, int32_t p3);
// The last map setting a track-map display was made with.
extern int32_t g_track_map_setting;
// p1 .. p3 the leader and the two cars; map_setting goes to g_track_map_setting.
void make_track_map_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t p1,
                            int32_t p2, int32_t p3, int32_t map_setting);
void make_render_view_element(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height);
void make_present_only_element(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height);
// 29 x 7 where it stands; the bar shows (value - minimum) of (maximum - minimum).
// p1 = maximum, p2 = minimum: the race screens pass (lap, next stop lap, 0).
void make_mini_bar_display(ScreenElement& e, int32_t value, int32_t maximum, int32_t minimum);
// value = the bar's kind (1 or 2); amount in 1/10,000 is stored / 10,000 in p1.
void make_bar_display(ScreenElement& e, int32_t value, int32_t amount, int32_t maximum);
void make_bar_gauge_display(ScreenElement& e, int32_t value, int32_t p1, int32_t p2);
void make_level_bar(ScreenElement& e, int32_t value);
void make_tyre_fuel_gauge(ScreenElement& e, int32_t value);
void make_track_outline_display(ScreenElement& e, int32_t value);
void make_symbol_row_box(ScreenElement& e, int32_t value);
void make_counter_box(ScreenElement& e, int32_t value);
void make_scale_display(ScreenElement& e);
// The five-colour bar: colours value, p1 .. p4; p5 .. p9 (widths) start 0.
void make_text_list_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t value,
                            int32_t p1, int32_t p2, int32_t p3, int32_t p4);
void make_wipe_display(ScreenElement& e, int32_t value);
void make_progress_bar(ScreenElement& e, int32_t value);
void make_line_graph(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t p2,
                     int32_t p3, const char* label_text, int32_t p4, const char* unit_text, int32_t p5);
void make_track_state_display(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height);
void make_weather_gauges(ScreenElement& e);
void make_caption_display(ScreenElement& e, int32_t period);
void make_statistics_page(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height);
void make_balance_page(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height);
void make_supplier_text(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height);
void make_fax_text(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height);
void make_message_box_element(ScreenElement& e);

