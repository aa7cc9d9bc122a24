// The race session screen's pictures of the running cars (the timing list,
// the track map and the finish-line strip) and what they were drawn from.
// A frame that ran no step (nine frames in ten at the slowest speed) would
// draw them again from the same state over the same background: the screen
// leaves them as they are when nothing they show has changed since, and no
// other element drawn in this frame or in that last drawing's lies over
// them.
#pragma once

#include <cstdint>

struct SessionBox;

// True when the pictures may stay as the last drawing left them; the boxes
// are the pictures' places on the screen.
bool session_pictures_as_shown(const SessionBox* boxes, int32_t count);
// The pictures are drawn in this frame from the current state.
void note_session_pictures_drawn(const SessionBox* boxes, int32_t count);
// The screen is built (again): its next frame draws them.
void forget_session_pictures();
// The folder's reset.
void reset_session_pictures();
