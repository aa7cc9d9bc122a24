// Shared set-up of the input and frame-cycle tests: the generated game
// folder, the cursor loaded into screen element 0, a patterned screen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "screen_support.h"
#include "test_support.h"

// The headless platform on the generated game folder in the 640 x 480 mode,
// with the cursor's frames loaded and the input handlers installed; the
// work buffer and the background hold a pattern that is presented.
struct InputScreen {
    HeadlessPlatform platform{true};
    InputScreen();
    ~InputScreen();
};

// A screen pattern that changes in both directions.
void fill_pattern(uint8_t* buffer, int seed);
// The work buffer with the cursor (screen element 0) drawn at its place,
// clipped to the screen: what the display must show.
std::vector<uint8_t> work_buffer_with_cursor();
