// Places of the weekend panel bar with one player that its picture, its
// elements and the scripts that drag its sliders share: each car's block,
// car 2's the first's moved right.
#pragma once
#include <cstdint>

namespace panel_bar_layout {

constexpr int32_t kCar2Shift = 353;

// The car's start number plate under its photo, 40 pixels wide: the time
// windows and their captions keep to the right of it.
constexpr int32_t kStartNumberX = 1, kStartNumberY = 451, kStartNumberRight = 40;

// The lap and best time windows, one over the other.
constexpr int32_t kTimeWindowX = 45, kTimeWindowW = 47, kTimeWindowH = 13;
constexpr int32_t kLapTimeY = 433, kBestY = 462;

// The driving load: the caption "Load", then the groove its knob runs in,
// one pixel a unit from its left end (load 0) to 43 pixels further.
constexpr int32_t kLoadCaptionX = 97, kLoadCaptionY = 463;
constexpr int32_t kLoadLeft = 122, kLoadY = 461;
constexpr int32_t kLoadMax = 43;
constexpr int32_t kLoadKnobW = 18, kLoadKnobH = 14;

} // namespace panel_bar_layout
