// Words of the pit-stop screen that the engine's animation check writes:
// the crew animations are screen elements 7 to 22.
//
// Standing in until the pit-stop screen is built: the words only.
#pragma once
#include <cstdint>

extern int32_t g_animations_idle;        // 1 when no crew animation runs
extern int32_t g_animation_stage;        // 1 -> 2 when only element 22 still runs
extern int32_t g_last_animation_value;   // element 22's step direction when it stopped
