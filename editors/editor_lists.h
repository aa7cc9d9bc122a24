// The fillers of the editors' pop-up lists: each writes entries 1 .. n of
// the open list (g_pick_list) from the editors' tables, whose entry k holds
// record k of its file.
#pragma once
#include <cstddef>
#include <cstdint>

// The length of a name stored in a file, whose text need not end inside
// its field.
template <size_t N> int stored_length(const char (&text)[N]) {
    size_t n = 0;
    while (n < N && text[n] != '\0') ++n;
    return static_cast<int>(n);
}

// Entries 1 .. 23: the nationalities.
void fill_nationality_list();
// Entries 1 .. 5: the characters.
void fill_character_list();
// Entries 1 .. 59 from driver entries 0 .. 58. Mode 0: the name; mode 1:
// the name and "(FREE)" or, in brackets, the short name of his team (team
// number t names team entry t - 1).
void fill_driver_list(int32_t mode);
// Entries 1 .. 76: the names of engineer entries 0 .. 75.
void fill_engineer_list();
// Entries 1 .. 19: the names of team entries 0 .. 18.
void fill_team_list();
