// The pit box of one slot of the championship team list (16 bytes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct TeamPitBox {
    int32_t next_stop_lap;  // next planned stop lap of the team
    int32_t reserved_4;
    int32_t busy;           // 1 while a car of the team stands in the box in the race
    int32_t reserved_12;
};
static_assert(sizeof(TeamPitBox) == 16);
static_assert(offsetof(TeamPitBox, busy) == 8);
static_assert(std::is_trivially_copyable_v<TeamPitBox> && std::is_standard_layout_v<TeamPitBox>);
