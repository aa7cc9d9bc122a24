// One planned pit stop of a race entry (16 bytes); four of them, the next
// stop first, lie inside CarSlot.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct PlannedStop {
    int32_t stop_lap;     // lap on which the car comes in; 1 marks an empty stop
    int32_t signal_lap;   // lap at whose start the driver is signalled; 0 in an empty stop
    int32_t tyre_choice;  // 0 keep, 1..9 slick set, 10 the rain set
    int32_t fuel_litres;  // whole litres to add, 0 none
};
static_assert(sizeof(PlannedStop) == 16);
static_assert(offsetof(PlannedStop, fuel_litres) == 12);
static_assert(std::is_trivially_copyable_v<PlannedStop> && std::is_standard_layout_v<PlannedStop>);

constexpr int kPlannedStops = 4;
