#pragma once

// Puts every global of view3d/ back to the value the program starts with.
void reset_view3d_state();

// The own words of the files without a header of their own, back to
// their start-up values (each in its file).
void reset_part_preview_service_words();
