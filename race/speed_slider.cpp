/*
 * Builds and moves the session screens' speed knob. The knob's x, kept within the groove, both
 * places the sprite and picks one of nine frames. Its hotspot rectangle is laid again at each move
 * so that it stays over the knob.
 */
#include "race/speed_slider.h"

#include <algorithm>

#include "content/resources.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/hotspots.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "race/race_session_layout.h"

namespace {

constexpr int32_t kSpeedKnobFrames = 9;
// Integer division, so any remainder of the groove falls into the last step.
constexpr int32_t kSpeedStepWidth = (kSpeedFastestX - kSpeedSlowestX) / kSpeedKnobFrames;

} // namespace

int32_t speed_knob_frame(int32_t x) {
    // The slowest place gives frame 1, a place one step width further gives frame 2, and the clamp
    // keeps every place at or beyond the ninth step on frame 9.
    return std::clamp((x - kSpeedSlowestX) / kSpeedStepWidth + 1, 1, kSpeedKnobFrames);
}

namespace {

void set_knob_zone(const ScreenElement& knob) {
    set_hotspot_rect(knob.value, "", knob.x, knob.y, knob.x + kSpeedKnobWidth - 1, knob.y + kSpeedKnobHeight - 1, 1);
}

} // namespace

void build_speed_knob(ScreenElement& knob, int32_t id, int32_t speed, int32_t y) {
    load_sprite_set(knob, rsc::session_speed_slider, 0);
    const int32_t x = std::clamp(speed, kSpeedSlowestX, kSpeedFastestX);
    place_element(knob, x, y, speed_knob_frame(x), 1);
    make_stepped_slider(knob, id, kSpeedSlowestX, kSpeedFastestX, kSpeedKnobFrames);
    knob.frame = speed_knob_frame(x);
    set_knob_zone(knob);
}

void move_speed_knob(ScreenElement& knob, int32_t x, int32_t y) {
    const int32_t at = std::clamp(x, kSpeedSlowestX, kSpeedFastestX);
    move_element(knob, at, y);
    knob.frame = speed_knob_frame(at);
    // Marks the knob for redrawing at its new place and frame.
    knob.dirty = 1;
    set_knob_zone(knob);
}
