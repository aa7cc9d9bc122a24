// The race session screen's pictures of the running cars (the timing list,
// the track map and the finish-line strip) and what they were drawn from.
// A frame would mostly draw them again from what shows the same: nine
// frames in ten at the slowest speed run no step, and at the faster ones a
// step seldom changes a row of the list or brings a car into the strip. The
// screen leaves a picture as it is while nothing it shows has changed since
// it was drawn (the list's texts, the map's dots, the strip's cars, each to
// its pixel), and no other element drawn in this frame or in that last
// drawing's lies over it.
#pragma once

#include <cstdint>

struct SessionBox;

// The pictures, in the order of their boxes (their places on the screen).
enum SessionPicture : int32_t { kSessionListPicture, kSessionMapPicture, kSessionStripPicture, kSessionPictureCount };
constexpr uint32_t kAllSessionPictures = (1u << kSessionPictureCount) - 1;

// The set of pictures (bit k for picture k) that stay as their last drawing
// left them in this frame; none when `may_keep` is false (the frame draws
// them all: a press, a film, the help pointer, the screen's end). The others
// are taken as drawn in this frame from the current state: the caller draws
// them.
uint32_t keep_session_pictures(const SessionBox (&boxes)[kSessionPictureCount], bool may_keep);
// The screen is built (again): its next frame draws them.
void forget_session_pictures();
// The folder's reset.
void reset_session_pictures();
