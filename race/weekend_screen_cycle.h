// How the weekend's own screens (pit box, pit wall, pit stop, race
// information, participants, garage) open and close around their frame
// cycle: the palette in over black, the elements drawn and faded in, the
// screen's leave flag made the active one for the cycle and given back after.
#pragma once
#include <cstdint>

// Black, the cycle paused, the mouse let go, and the screen's palette loaded
// (it fades in once the screen is drawn).
void open_weekend_screen(uint32_t palette);
// Every element 1 .. element_count that shows a frame or a text marked for drawing.
void mark_showing_elements_dirty(int32_t element_count);
// The marked elements drawn, the screen presented with the cursor and its
// palette faded in unless told not to; the right button opens no help here.
void present_weekend_screen(int32_t element_count, bool fade_in = true);
// Clears the screen's leave flag and makes it the one a quit or a turn's end
// sets, then lets the cycle run. Returns the flag it stands in for.
int32_t* take_leave_flag(int32_t* leave);
// A screen that takes its clicks by place (the pit box, the pit wall, the
// participants' tabs): the words of its frame cycle.
struct PlacedClickCycle {
    int32_t action;                       // the screen's code for the element input
    const int32_t* leave;                 // the screen's leave flag: the cycle ends when it is set
    void (*press)(int32_t x, int32_t y);  // a left press began this frame
    void (*held)();                       // the left button is still down (null: nothing)
    void (*released)();                   // the left button is up (null: nothing)
    void (*right)();                      // the right button was pressed: leaves
    void (*every_20th)();                 // every 20th frame while the screen stays (null: nothing)
};
// Runs the frames until the leave flag, a quit or the weekend's end: the
// location and element input, the press, hold and release, the right
// button, the elements rendered, the global events, the tick wait.
void run_placed_click_cycle(const PlacedClickCycle& cycle, int32_t element_count);
// The cycle paused, the mouse let go, the screen closed (when it has a
// closer), and the leave flag it stood in for active again.
void close_weekend_screen(void (*close)(), int32_t* outer_leave);
// With several players the hot-seat turn bar stands above the weekend panel
// bar while a session screen shows that bar (row 396), and back at the
// bottom (row 458) when it closes. One player: the bar is not shown.
void lift_turn_bar(bool above_panel_bar);
