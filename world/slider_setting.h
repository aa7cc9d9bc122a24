// A setting the player chooses with a slider of the start menu or the
// options (objectives, multi-player limits, the player count): plain data
// the game keeps after the screen has gone.
#pragma once
#include <cstdint>

// One value chosen with a horizontal slider.
struct SliderSetting {
    int32_t enabled;       // 1 when switched on (not read for the player count)
    int32_t value;
    int32_t minimum;
    int32_t maximum;
    int32_t knob_offset;   // 0 .. 396 pixels from the track's left end
    char text[12];         // the value as shown, zero-terminated
};
static_assert(sizeof(SliderSetting) == 32);
