#pragma once

// Puts every global of race/ back to the value the program starts with.
void reset_race_state();
