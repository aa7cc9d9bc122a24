#pragma once

// Puts every global of screens/ back to the value the program starts with.
void reset_screens_state();
