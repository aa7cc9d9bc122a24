#pragma once

// Puts every global of editors/ back to the value the program starts with.
void reset_editors_state();

// The own words of the files without a header of their own, back to
// their start-up values (each in its file).
void reset_driver_editor_words();
void reset_engineer_editor_words();
void reset_team_editor_words();
