/*
 * Sets and reads the once-a-game headline flags, ignoring ids outside the table, and clears the
 * whole press state for a new team.
 */
#include "world/press_words.h"

#include <algorithm>
#include <iterator>
#include <cstring>


void set_press_given(int32_t id) {
    if (id >= 0 && id < kPressFlags) g_press_given[id] = 1;
}

int32_t is_press_given(int32_t id) { return id >= 0 && id < kPressFlags && g_press_given[id] != 0 ? 1 : 0; }

void clear_press_state() {
    std::fill(std::begin(g_press_given), std::end(g_press_given), 0);
    g_press_picture = kPressNoPicture;
    std::memset(g_press_lines, 0, sizeof g_press_lines);
}
