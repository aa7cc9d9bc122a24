// The behaviour routines of the element kinds and what they share. Every
// routine answers the message in g_element_message (input, erase, draw,
// present); hit and action matter for the input message only.
#pragma once
#include <cstdint>

#include "engine/hotspots.h"
#include "engine/screen_element.h"

// Nothing for an opaque element; a clip-placed element restores its clipped
// rectangle; any other restores its current rectangle from the background.
void erase_element(ScreenElement& e);
// Hands a click to the running location phase's dispatcher with the action
// code of the input pass.
void dispatch_element_click(ScreenElement& e, int32_t action);

// Push button (frame 1 up, 2 pressed; p3 paint mode): fires once, on the
// release over it.
constexpr int32_t kPaintNeverErased = 1111;     // never erased, never painted into the background
constexpr int32_t kPaintNotIntoBackground = 3443;
void handle_push_button_message(ScreenElement* e, int32_t hit, int32_t action);

// Steps the routines share.

// The input message's hit is the element's own zone and the left button is
// down (this frame's snapshot).
bool pressed_over(const ScreenElement& e, int32_t hit);
// Plays the click, sets p1 and dispatches on a press over it while p1 is 0.
// A plain latch clears p1 again as soon as the press is off the element (one
// click per press); a kept latch leaves that to the program (the element
// stays selected).
void latch_press(ScreenElement& e, int32_t hit, int32_t action);
void latch_press_kept(ScreenElement& e, int32_t hit, int32_t action);
// Hotspot entry id of the table a draggable kind moves: the location table
// when the input message's action is 0 (the location list sends 0), else
// the screen table. Null when the id is not an entry of that table.
HotspotRect* hotspot_for_action(int32_t id, int32_t action);
HotspotRect* screen_hotspot(int32_t id);

// An area that is not the element's own rectangle (a slider's track box,
// the weather gauges' box), restored from the background or presented;
// nothing when it does not lie on the screen.
void restore_screen_area(int32_t x, int32_t y, int32_t width, int32_t height);
void present_screen_area(int32_t x, int32_t y, int32_t width, int32_t height);

// How a display kind clears its rectangle before its renderer draws.
enum class EraseStep { none, restore, erase };
// The erase, draw and present messages of a kind that takes no input: the
// erase step, the renderer on the draw message, the current rectangle
// presented.
void answer_display_message(ScreenElement& e, EraseStep erase, void (*renderer)(ScreenElement&));

// Buttons and click areas.
void handle_press_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_repeat_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_toggle_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_small_toggle_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_click_area_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_select_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_caption_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_two_caption_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_standings_list_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_datasheet_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_shaded_click_area_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_gauge_control_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_number_glyph_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_hover_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_hover_button_two_hotspots_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_highlight_image_message(ScreenElement* e, int32_t hit, int32_t action);

// A toggle button whose click sample is this plays the switch samples.
constexpr int32_t kToggleSwitchClick = 7;
constexpr int32_t kSwitchOnSample = 5;
constexpr int32_t kSwitchOffSample = 6;
constexpr int32_t kSwitchSampleKey = 5;
// Toggle paint mode: the frame also goes into the background.
constexpr int32_t kToggleIntoBackground = 443;
// A click area with this p6 dispatches in every frame of a press.
constexpr int32_t kClickAreaEveryFrame = 12345;
// A select button with this p2 is never erased.
constexpr int32_t kSelectNeverErased = 12;

// Sliders, scroll bars and the other draggable kinds.
void handle_horizontal_slider_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_vertical_slider_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_stepped_slider_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_marked_slider_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_double_bar_slider_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_marker_bar_slider_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_setup_scale_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_leader_budget_slider_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_leader_slider_handle_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_reveal_button_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_vertical_scrollbar_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_horizontal_scrollbar_message(ScreenElement* e, int32_t hit, int32_t action);
// A list picker is open: the vertical scroll bar leaves the list alone.
extern int32_t g_list_picker_open;
// Raised when a vertical scroll bar's thumb is let go: the screen rebuilds
// its list from the new position and clears it.
extern int32_t g_list_refresh;

// A horizontal slider (or picture) with this p8 reports its release once
// more and is erased by a plain restore.
constexpr int32_t kSliderExtraDispatch = 67;
// The highest map pixel of a leader slider that is a setting.
constexpr int32_t kLeaderSettingMax = 7;

// Date text and negotiation marker.
void handle_date_advance_text_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_negotiation_marker_message(ScreenElement* e, int32_t hit, int32_t action);
// The negotiation room's offer field being edited (0 none, 8..13), which
// its screen sets, and the id of the offer marker last set moving.
extern int32_t g_offer_field;
extern int32_t g_moving_marker;

// Pictures and images.
void handle_picture_element_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_static_image_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_switchable_image_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_frame_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_two_state_indicator_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_indicator_light_message(ScreenElement* e, int32_t hit, int32_t action);

// Animations.
void handle_animation_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_random_animation_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_triggered_animation_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_blinking_element_message(ScreenElement* e, int32_t hit, int32_t action);

// An animation with this p1 runs once and stays on its last frame.
constexpr int32_t kOneShotAnimation = 37;

// Displays: the kind's renderer on the draw message, no input.
void handle_digit_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_time_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_bar_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_timing_list_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_race_monitor_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_clock_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_symbol_row_box_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_text_element_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_scale_marker_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_text_list_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_short_time_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_counter_box_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_line_graph_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_statistics_page_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_track_map_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_balance_page_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_supplier_text_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_fax_text_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_scale_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_mini_bar_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_track_outline_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_tyre_fuel_gauge_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_level_bar_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_bar_gauge_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_wipe_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_progress_bar_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_caption_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_track_state_display_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_weather_gauges_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_render_view_element_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_present_only_element_message(ScreenElement* e, int32_t hit, int32_t action);
void handle_message_box_element_message(ScreenElement* e, int32_t hit, int32_t action);

// The weather gauges' fixed box.
constexpr int32_t kWeatherBoxX = 83, kWeatherBoxY = 50, kWeatherBoxWidth = 156, kWeatherBoxHeight = 153;
