// A moment of game time: five int32 in the order hour, day, month, year,
// time of day. The clock, calendar events, contracts, credits, letters and
// the race dates of the tracks all store it this way.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct GameDate {
    int32_t hour;         // 0..23
    int32_t day;          // 1..31
    int32_t month;        // 1..12
    int32_t year;
    int32_t time_of_day;  // hundredths of a second since midnight (hour x 360,000)
};
static_assert(sizeof(GameDate) == 20);
static_assert(offsetof(GameDate, day) == 4);
static_assert(offsetof(GameDate, month) == 8);
static_assert(offsetof(GameDate, year) == 12);
static_assert(offsetof(GameDate, time_of_day) == 16);
static_assert(std::is_trivially_copyable_v<GameDate> && std::is_standard_layout_v<GameDate>);
