#pragma once

// Puts every global of development/ back to the value the program starts with.
void reset_development_state();

// The own words of the files without a header of their own, back to
// their start-up values (each in its file).
void reset_assembly_hall_screen_words();
void reset_car_views_screen_words();
void reset_part_slot_screen_words();
