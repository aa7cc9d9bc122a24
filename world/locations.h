// The two locations (development site, headquarters): which one runs. The
// running location phase's click dispatcher is g_game_link.on_click.
#pragma once
#include <cstdint>

#include "engine/screen_loop_words.h"   // g_active_leave_flag

extern int32_t& g_location;        // 1 development site, 2 headquarters, 3 race weekend
extern int32_t g_location_mode;   // 1, 2, or 3 inside a race-weekend session
constexpr int32_t kAtDevelopmentSite = 1;
constexpr int32_t kAtHeadquarters = 2;
constexpr int32_t kInSession = 3;   // at a race weekend or test session
