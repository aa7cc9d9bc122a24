// Placing and moving elements on the screen, plain and clip-placed, the
// immediate redraw of one element outside the frame cycle, and drawing one
// element's frame into another element's bitmap.
//
// A clip-placed element may stand partly or wholly off the screen; its
// position is worked out in a plane shifted by (640, 480), and its clip
// state lives in p4 .. p9 (see screen_element.h).
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// Mode of update_element_now: 123 = do not erase first, 0 = do not draw.
constexpr int32_t kUpdateNoErase = 123;
constexpr int32_t kUpdateNoDraw = 0;

void place_element(ScreenElement& e, int32_t x, int32_t y, int32_t frame, int32_t dirty);
void place_element_clipped(ScreenElement& e, int32_t x, int32_t y, int32_t frame, int32_t dirty);
// Moves a placed element; its current rectangle widens over both positions
// so that the next erase removes the old image.
void move_element(ScreenElement& e, int32_t x, int32_t y);
void move_element_clipped(ScreenElement& e, int32_t x, int32_t y);

// Erases (unless mode is 123), draws (unless mode is 0) and presents one
// element at once, with the mouse cursor over it.
void update_element_now(ScreenElement& e, int32_t mode);
void update_clipped_element_now(ScreenElement& e);

// The source's frame into the target's frame 1 (or the chosen frame) at
// (x, y), the target's width being the pitch; transparent pixels leave the
// target unchanged. A source frame that does not lie wholly inside the
// target is not drawn.
void blit_frame_into_element(ScreenElement& target, int32_t x, int32_t y, ScreenElement& source,
                             int32_t source_frame);
void blit_frame_into_element_frame(int32_t target_frame, ScreenElement& target, int32_t x, int32_t y,
                                   ScreenElement& source, int32_t source_frame);
