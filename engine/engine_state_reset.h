#pragma once

// Puts every global of engine/ back to the value the program starts with.
void reset_engine_state();
