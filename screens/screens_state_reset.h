#pragma once

// Puts every global of screens/ back to the value the program starts with.
void reset_screens_state();

// The own words of the files without a header of their own, back to
// their start-up values (each in its file).
void reset_bank_runner_words();
void reset_menu_runner_words();
void reset_objectives_screen_words();
void reset_own_team_screen_words();
void reset_replace_team_screen_words();
void reset_start_menu_screens_words();
void reset_team_choice_screen_words();
