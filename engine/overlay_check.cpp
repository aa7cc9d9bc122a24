/*
 * Scans screen elements 7 to 22: the animations count as idle when every value is zero. Element
 * 22's param[5] is kept whenever that element's value is zero.
 */
#include "engine/frame_cycle.h"
#include "engine/game_link.h"

namespace {
constexpr int32_t kFirstCrewElement = 7;
constexpr int32_t kLastCrewElement = 22;
}

void check_overlay_objects() {
    g_game_link.animations_idle = 1;
    const ScreenElement& last = g_screen_elements[kLastCrewElement];
    if (last.value == 0) g_game_link.last_animation_value = last.param[5];
    int64_t product = 1;   // up to 7 x 8 x ... x 22: beyond 32 bits
    for (int32_t i = kFirstCrewElement; i <= kLastCrewElement; ++i) {
        if (g_screen_elements[i].value == 0) continue;
        g_game_link.animations_idle = 0;
        product *= i;
    }
    // A product of 22 arises only when element 22 alone is nonzero, since 2 x 11 has no factors
    // within 7..22.
    if (product == kLastCrewElement && g_game_link.animation_stage == 1) g_game_link.animation_stage = 2;
}
