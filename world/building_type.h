// The five building types (entries 1..5): finished type 1 buildings are the
// design office's slots, type 2 the production lines, type 5 the store.
#pragma once
#include <cstdint>

struct BuildingType {
    int32_t price;
    int32_t days;          // construction days
    int32_t capacity;
    int32_t running_cost;  // yearly
    int32_t maximum;       // most buildings of the type per team
};
