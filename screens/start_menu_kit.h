// The pieces every start-menu screen is built from: sprite sets placed
// clip-free off the screen and slid in and out in groups with the engine's
// ramp, the confirm button's drop and rise, the background routines that
// make a state part of the picture, and the knob slider with its digit font.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/screen_element.h"
#include "world/slider_setting.h"

// Loads screen element index with the set at offset of the file (unpacked,
// transparent frames) as a picture placed clip-free at (x, y), frame 1.
void load_menu_piece(int32_t index, const char* file, uint32_t offset, int32_t x, int32_t y);

// One piece of a slide group: the element, where it goes, the sign of its
// steps (+1 right or down, -1 left or up) and the frames it waits first.
struct PieceSlide {
    int32_t index;
    int32_t target_x;
    int32_t target_y;
    int32_t direction;
    int32_t delay;
};
// Moves the group a ramp step a frame until every member has stopped: the
// start-menu screens' pieces slide in their build and out in their close,
// in frames of their own that wait for the tick (a quit ends them).
void run_slide_group(const PieceSlide* slides, int32_t count);

// The confirm button (screen element index) drops below the screen or rises
// to its place, 5 pixels a frame; its hot area (zone) follows.
void drop_confirm_button(int32_t index, int32_t zone);
void raise_confirm_button(int32_t index, int32_t zone);

// The background picture under the element into its frame k (allocated
// first when asked), and the element's frame k into the background picture
// (its transparent pixels left alone). Both do nothing while the element
// does not lie wholly on the screen.
void capture_element_background(ScreenElement& e, int32_t k, int32_t allocate);
void draw_element_frame_on_screen(ScreenElement& e, int32_t k);
// A frame that capture_element_background filled, back into the background
// picture whole (colour 0 too).
void put_back_element_background(ScreenElement& e, int32_t k);

// Frame k of a set loaded unpacked, into the target's frame 1 at (x, y);
// its colour 0 is transparent. A frame that does not fit is not drawn.
void stamp_unpacked_frame(ScreenElement& target, int32_t x, int32_t y, const ScreenElement& source, int32_t k);

// How run_menu_screen runs one start-menu screen.
struct MenuScreenLoop {
    const char* name = "start_menu";  // the screen runner's trace name
    int32_t zone_count = 0;           // screen hotspots hit-tested each frame
    int32_t element_count = 0;        // screen elements 1 .. n: input pass and render
    int32_t action = 0;               // the screen's action code for the input pass
    int32_t quit_answer = 0;          // the answer when the program is to quit
    bool answer_at_once = false;      // an answer leaves at the end of the frame it came in
    int32_t help_page = 0;            // its page of the start menu's help (StartMenuHelpPage; 0 none)
    bool holds_checks = false;        // calendar events and global checks wait until the screen ends
    std::function<void()> build = {};  // the screen's pieces loaded and slid in
    std::function<void()> close = {};  // its pieces slid out and freed
};
// A frame's own work: given the hit and the left press as the frame began
// (taken, so one press acts once), it answers the screen's result or
// nothing to go on.
using MenuStep = std::function<std::optional<int32_t>(int32_t hit, bool pressed)>;
// Work after the frame's render and tick wait (a confirm button rising
// again), told whether the step answered.
using MenuAfterFrame = std::function<void(bool answered)>;

// Runs a start-menu screen through the screen runner until its step
// answers, and returns the answer. The build takes the screen's help page
// and its help file's rectangles, then slides the pieces in; the close
// slides them out. Each frame: the hit tests and the housekeeping,
// the step, the input message with the action code, the render of the
// elements and the tick wait; then after. The right button leaves nothing
// by itself (a step may read it); a quit answers loop.quit_answer.
int32_t run_menu_screen(const MenuScreenLoop& loop, const MenuStep& step, const MenuAfterFrame& after = {});

// Marks for drawing every shown element among 1 .. n that meets the area of
// one marked already, and so on: a marked element's erase takes the
// background back over its whole area, and these screens' pieces lie on
// each other (a knob on its row's lower edge). Drawn in their order again,
// every piece shows as it did. run_menu_screen does it before each render.
void mark_elements_under_marked(int32_t n);

// The digit font of the slider values (loaded by the screens with sliders).
extern ScreenElement g_slider_digits;
void load_slider_digits();
void free_slider_digits();

// Formats and draws the value, stores the maximum, places the knob above the
// track at the knob offset and its hot area (zone) over it.
void set_up_slider(ScreenElement& knob, int32_t zone, const ScreenElement& track, ScreenElement& value,
                   SliderSetting& s, int32_t maximum);
// While the left button stays down: the knob follows the pointer within the
// track, the value follows the knob. n elements are drawn each frame, each
// waiting for its tick; a quit ends the drag.
void drag_slider_knob(int32_t zone, ScreenElement& knob, SliderSetting& s, ScreenElement& value, int32_t n);
// The setting's text in the digit font into the value element's cleared frame.
void render_slider_value(const SliderSetting& s, ScreenElement& value);
// The value of a knob offset: offset x (max - min + 1) / 396 + min, cut
// toward zero and held within min .. max.
int32_t slider_value_at(int32_t knob_offset, int32_t minimum, int32_t maximum);
