// The widest names the data editors take, and a data set of them: every
// driver, engineer and team named as wide as the editors' fields let a
// player type (tests/editors_records_test.cpp types them to show the
// fields stop there). The screens that show names are checked with it.
#pragma once
#include <filesystem>

// A driver's or an engineer's name fills the 20 characters of its field
// (a first name and a surname, as the field asks); a team's name and home
// town the 78 pixels of theirs in the interface font, its short name its
// three capitals. W is the widest capital.
inline constexpr const char* kWidestPersonName = "WWWWWWWWW WWWWWWWWWW";
inline constexpr const char* kWidestTeamName = "WWWWWWWWW";
inline constexpr const char* kWidestHomeTown = "WWWWWWWWW";
inline constexpr const char* kWidestTeamShortName = "WWW";

// Names every driver, engineer and team of the world tables in memory
// (entries 1..count, as the game holds them) so, the people's short names
// as the editors make them from the name (font D's widths must be loaded).
void give_widest_names();

// The data set: the game folder's DATA97_E made a copy of the generated one
// (not a link) and its three data files read by the editors' loader and
// written again with every record so named, nothing else changed. Runs in
// the test's process on a platform of its own over the folder.
void write_widest_names_data(const std::filesystem::path& dir, const std::filesystem::path& root);
// The same on the running platform, whose root holds a DATA97_E of its own.
void name_data_files_widest(const std::filesystem::path& root);

// The widest texts the data files' records hold: every text field of every
// record of the six data files (drivers, engineers, teams, engines, tracks,
// sponsors and suppliers) as many "W" as the field holds before its
// terminator: a person's name 39 and his short name 19, a team's name 39,
// its short name 3 and home town 19, an engine's name 31 and its maker 19
// (its figures as texts too), a track's two name lines 11 each, its
// podium's names 39 and teams 3, its special features 59 each, a sponsor's
// or supplier's name 31. Written over a copy of the game folder's
// DATA97_E, nothing else changed; the start takes it without a word.
void write_record_widest_data(const std::filesystem::path& root);
