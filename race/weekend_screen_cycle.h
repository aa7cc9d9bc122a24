// What the weekend's own screens share around the engine's screen runner:
// the palette in over black, the elements drawn and faded in, the end of a
// screen when the weekend is left or over, and the frame's wait of a screen
// the session steps beneath.
#pragma once
#include <cstdint>

// Black, the mouse let go, and the screen's palette loaded (it fades in
// once the screen is drawn).
void open_weekend_screen(uint32_t palette);
// Every element 1 .. element_count that shows a frame or a text marked for drawing.
void mark_showing_elements_dirty(int32_t element_count);
// The marked elements drawn, the screen presented with the cursor and its
// palette faded in unless told not to; the right button opens no help here.
void present_weekend_screen(int32_t element_count, bool fade_in = true);

// The weekend has been left (a missed start, the test run's last day) or is
// over: the running screen ends. A weekend screen's work before the input
// pass starts with it.
void end_screen_when_weekend_ends();
// The same, and when the session it shows is over.
void end_screen_when_session_ends();
// A frame of a screen the session runs beneath ran this many steps: the
// fastest speed's ten run without waiting for the tick, any fewer wait.
void note_session_steps(int32_t steps_run);

// With several players the hot-seat turn bar stands above the weekend panel
// bar while a session screen shows that bar (row 396), and back at the
// bottom (row 458) when it closes. One player: the bar is not shown.
void lift_turn_bar(bool above_panel_bar);
