#include "race/speed_slider.h"

#include <algorithm>

#include "content/resources.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "race/race_session_layout.h"

namespace {

constexpr int32_t kSpeedKnobFrames = 9;
constexpr int32_t kSpeedStepWidth = (kSpeedFastestX - kSpeedSlowestX) / kSpeedKnobFrames;

} // namespace

int32_t speed_knob_frame(int32_t x) {
    return std::clamp((x - kSpeedSlowestX) / kSpeedStepWidth + 1, 1, kSpeedKnobFrames);
}

int32_t speed_knob_place(int32_t pointer_x) {
    return std::clamp(pointer_x - kSpeedKnobWidth / 2, kSpeedSlowestX, kSpeedFastestX);
}

void build_speed_knob(ScreenElement& knob, int32_t speed, int32_t y) {
    load_sprite_set(knob, rsc::session_speed_slider, 0);
    make_picture_element(knob);
    const int32_t x = std::clamp(speed, kSpeedSlowestX, kSpeedFastestX);
    place_element(knob, x, y, speed_knob_frame(x), 1);
}

void move_speed_knob(ScreenElement& knob, int32_t x, int32_t y) {
    const int32_t at = std::clamp(x, kSpeedSlowestX, kSpeedFastestX);
    move_element(knob, at, y);
    knob.frame = speed_knob_frame(at);
    knob.dirty = 1;
}
