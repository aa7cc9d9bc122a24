// One tyre set of a race entry (20 bytes), held inside CarSlot: sets 1..9
// are slicks, set 10 the rain set, set 0 holds nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct TyreSet {
    int32_t used_up;         // 1: worn out, must be replaced before the car goes out
    int32_t compound;        // 1..4 slick compounds A..D, 5 rain
    int32_t condition;       // percent, 100 = new
    int32_t wear;            // metres driven on the set
    int32_t rain_sets_left;  // rain set only: further rain sets held in reserve
};
static_assert(sizeof(TyreSet) == 20);
static_assert(offsetof(TyreSet, condition) == 8);
static_assert(offsetof(TyreSet, rain_sets_left) == 16);
static_assert(std::is_trivially_copyable_v<TyreSet> && std::is_standard_layout_v<TyreSet>);

constexpr int kTyreSetCount = 11;  // sets 0..10
constexpr int kRainTyreSet = 10;
