#pragma once

// Puts every global of development/ back to the value the program starts with.
void reset_development_state();
