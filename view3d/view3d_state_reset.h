#pragma once

// Puts every global of view3d/ back to the value the program starts with.
void reset_view3d_state();
