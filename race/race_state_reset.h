#pragma once

// Puts every global of race/ back to the value the program starts with.
void reset_race_state();

// The own words of the files without a header of their own, back to
// their start-up values (each in its file).
void reset_weekend_spine_words();
