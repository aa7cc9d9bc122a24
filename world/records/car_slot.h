// A race entry with the race state of its car (1,856 bytes); slots 0..29,
// of which the 24 entries of the championship teams are used. Built when the
// world tables are loaded. Only the words whose places are fixed so far are
// named; the rest is carried unchanged.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct CarSlot {
    int32_t unknown_0[24];
    int32_t car_number;        // 1 or 2 within its team
    int32_t unknown_100[272];
    int32_t driver;            // DriverRecord index, 0 none
    int32_t unknown_1192[6];
    int32_t out;               // 1 retired or stopped for the rest of the session
    int32_t unknown_1220[8];
    int32_t position;          // 0-based place in the running order
    int32_t unknown_1256[110];
    int32_t classified;        // 0 = not classified in a live race
    int32_t unknown_1700[10];
    int32_t rubber_band;       // entry 0 only: the computer teams' handicap 0..100
    int32_t unknown_1744[3];
    int32_t race_result_word;  // cleared after the race
    int32_t unknown_1760[10];
    int32_t owner_team;        // team of the human player who runs the car, 0 computer car
    int32_t disqualified;
    int32_t owner_code;        // human car: 2 x (player - 1) + (car - 1)
    int32_t unknown_1812[11];
};
static_assert(sizeof(CarSlot) == 1856);
static_assert(offsetof(CarSlot, car_number) == 96);
static_assert(offsetof(CarSlot, driver) == 1188);
static_assert(offsetof(CarSlot, out) == 1216);
static_assert(offsetof(CarSlot, position) == 1252);
static_assert(offsetof(CarSlot, classified) == 1696);
static_assert(offsetof(CarSlot, rubber_band) == 1740);
static_assert(offsetof(CarSlot, race_result_word) == 1756);
static_assert(offsetof(CarSlot, owner_team) == 1800);
static_assert(offsetof(CarSlot, disqualified) == 1804);
static_assert(offsetof(CarSlot, owner_code) == 1808);
static_assert(std::is_trivially_copyable_v<CarSlot> && std::is_standard_layout_v<CarSlot>);
