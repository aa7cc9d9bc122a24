#include "engine/frame_cycle.h"
#include "race/pit_stop_state.h"

namespace {
constexpr int32_t kFirstCrewElement = 7;
constexpr int32_t kLastCrewElement = 22;
}

void check_overlay_objects() {
    g_animations_idle = 1;
    const ScreenElement& last = g_screen_elements[kLastCrewElement];
    if (last.value == 0) g_last_animation_value = last.param[5];
    int64_t product = 1;   // up to 7 x 8 x ... x 22: beyond 32 bits
    for (int32_t i = kFirstCrewElement; i <= kLastCrewElement; ++i) {
        if (g_screen_elements[i].value == 0) continue;
        g_animations_idle = 0;
        product *= i;
    }
    if (product == kLastCrewElement && g_animation_stage == 1) g_animation_stage = 2;
}
