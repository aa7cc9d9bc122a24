#pragma once

// Puts every global of world/ back to the value the program starts with.
void reset_world_state();
