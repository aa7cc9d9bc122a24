// Screen choices each player keeps in his record (their words in the block).
#pragma once
#include <cstdint>

// The test drive screen's words (the block's four test-drive words).
struct TestDriveChoices {
    int32_t view;        // 1 TEST DRIVE, 2 RACE
    int32_t realistic;   // 1: only realistic training grounds
    int32_t crew;        // 1 or 2
    int32_t targets;     // the test view's target + 16 x the race view's (each 3 hall, 4 ramp)
};
static_assert(sizeof(TestDriveChoices) == 16);

// The wind tunnel's settings (new game: 22, 22, 9, 3, 1).
struct TunnelSettings {
    int32_t rear_wing;    // 0..90
    int32_t front_wing;   // 0..90
    int32_t suspension;   // 1..17
    int32_t mode;         // 1 wings alone, 2 the car's downforce, 3 both
    int32_t car;          // 1..3
};
static_assert(sizeof(TunnelSettings) == 5 * 4);

// A stored wind tunnel result A or B.
struct TunnelResult {
    int32_t stored;
    int32_t shown;
    int32_t rear_wing;
    int32_t front_wing;
    int32_t air_resistance;   // x 1,000
    int32_t stabilising;      // x 1,000
    int32_t front;
    int32_t rear;
};
static_assert(sizeof(TunnelResult) == 8 * 4);

// The production order screen: resource knob x 392..467, material level
// 1..5, quantity 1..9, page 1 new order / 2 orders in production.
struct ProductionChoices {
    int32_t resource;
    int32_t material;
    int32_t quantity;
    int32_t page;
};
static_assert(sizeof(ProductionChoices) == 16);
