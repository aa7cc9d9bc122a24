// Loading the world tables from the data files in DATA97_E\, and the small
// routines that run beside the loads while a game is set up.
//
// Each loader reads its file into table slots 1, 2, ... (file record k into
// entry k + 1) after clearing the table, stops at the table's capacity and
// drops a short final record. A missing data file ends the program with a
// line naming it. References read from the files are checked before use.
#pragma once
#include <cstdint>

// The whole load: tracks, drivers, engineers, engines, then the teams with
// their race entries, the team classes and performance values, the building
// types and the start numbers. Sponsors are loaded on their own.
void load_game_database();

// The counts of the last loads and the next race entry back to none.
void reset_world_database_words();
// Start-up: every data file the game reads later is there, holds the
// records the game needs (a season of tracks, every engine and team) and
// values it can run on, each record checked as the loads will check it; a
// file that cannot be run on ends the start with one line naming it and the
// record, a value that can be replaced is, and the player is told once on
// the first screen. The loads later repair the same values quietly.
void check_data_files_at_startup();

void load_tracks_file();
void load_drivers_file();
void load_engineers_file();
void load_engines_file();
void load_sponsors_file();
// Teams 1..19 with the race entries of the championship teams, the human
// players' entries marked, and the test-drive track set to the current
// team's home test track.
void load_teams_file();
// Record t of TEAMS.DAT: with_entries into table slot t (and race entries
// for a championship team), without into the scratch slot 0, leaving the
// table alone.
void load_team_record(int32_t team, bool with_entries);

// 1 when the team stands in entries 1..g_team_count - 1 of g_team_list.
int32_t is_championship_team(int32_t team);

// Team classes: a team whose class differs from its default gets its
// strength and its row of model values drawn again; every team gets a fresh
// sample weight.
void set_team_performance_values();
// A player who joins a running game with his team in another class than
// its default: the team's strength and its third model value are drawn in
// the class's range, its first two model values are the team's own.
void rerate_joining_team(int32_t team);
void init_building_types();
// The most buildings of the type (1..5) a team may have; 0 for no type.
int32_t building_type_maximum(int32_t type);

// Computer championship teams with an empty race seat get the best free
// driver there (the seat stays empty when there is none).
void fill_empty_driver_seats();
// Removes the notebook pages and the history and statistics working files.
void delete_notebook_temp_files();
// Releases the drivers and section leaders of the teams outside the
// championship.
void clear_inactive_team_staff();
