#pragma once

// Puts every global of editors/ back to the value the program starts with.
void reset_editors_state();
