// The 3D view's state of one car (one per car slot in use): where its actor
// was placed and how it overtakes. Lives in memory only; the other code reads
// the first word to learn whether the car is in the scene.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct CarViewState {
    uint16_t visible;             // 1 while the car's actor is in the scene
    int16_t team_key;             // given at creation, not read by the view
    uint16_t heading;             // 65,536 = one turn
    uint16_t padding_6;
    float distance;               // lap distance last placed; 100000 = off the track, -1 right after creation
    float previous_distance;
    float lateral_offset;         // metres sideways of the racing line
    float zone_entry_distance;    // where the current easing started
    float gap_ahead;              // metres to the car ahead, 0 .. lap length
    float gap_behind;
    int32_t ring_place;           // place in the distance ring, 0 = smallest distance
    int32_t car_behind;           // car slot
    int32_t car_ahead;            // car slot
    int32_t state;                // overtaking state 1..6
    int32_t target;               // car slot being overtaken, -1 none
    int8_t zone;                  // overtaking zone the car is in, -1 none
    int8_t padding_53[3];
    float zone_end;
    int8_t zone_side;
    int8_t padding_61[3];
    int32_t reserved_64;          // always 0
    int32_t may_overtake;         // 1 lets the car start an overtake
};
static_assert(sizeof(CarViewState) == 72);
static_assert(offsetof(CarViewState, distance) == 8);
static_assert(offsetof(CarViewState, ring_place) == 32);
static_assert(offsetof(CarViewState, zone) == 52);
static_assert(offsetof(CarViewState, zone_end) == 56);
static_assert(offsetof(CarViewState, may_overtake) == 68);
static_assert(std::is_trivially_copyable_v<CarViewState> && std::is_standard_layout_v<CarViewState>);

constexpr int kCarViewStates = 24;
