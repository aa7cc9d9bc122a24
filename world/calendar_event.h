// A dated event of the calendar (400 slots, kept ordered by date through an
// index). Saved with the game, so the layout is fixed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"

struct CalendarEvent {
    GameDate due;        // year 99999 marks a free slot
    int32_t kind;        // 1..20
    int32_t at_hour;     // 1: due only at its hour; 0: at the first step that reaches its day
    int32_t handle_now;  // 1: handled inside the clock advance; 0: left for the screen loop
    int32_t parameter;   // meaning by kind
};
static_assert(sizeof(CalendarEvent) == 36);
static_assert(offsetof(CalendarEvent, kind) == 20);
static_assert(offsetof(CalendarEvent, at_hour) == 24);
static_assert(offsetof(CalendarEvent, handle_now) == 28);
static_assert(offsetof(CalendarEvent, parameter) == 32);
static_assert(std::is_trivially_copyable_v<CalendarEvent> && std::is_standard_layout_v<CalendarEvent>);
