#pragma once

// Puts every global of stats/ back to the value the program starts with.
void reset_stats_state();
