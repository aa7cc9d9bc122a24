/*
 * Fills the open pick list's entries 1 .. n from the world tables with one set_pick_list_entry
 * call per entry, entry k taking table entry k - 1. Nationality and character names are read at
 * index k itself. The driver and engineer fillers set the list's person_names word first; the team
 * filler leaves it as it is.
 */
#include "editors/editor_lists.h"

#include <cstdio>

#include "editors/pick_list.h"
#include "world/person_words.h"
#include "world/world_tables.h"

namespace {

// Entries 1 .. count: the names of entries 0 .. count - 1.
template <typename Record> void fill_names(const Record* records, int32_t count) {
    for (int32_t k = 1; k <= count; ++k) {
        char text[48];
        // The %.*s precision with stored_length stops at the field's end, so a name that fills its
        // field without a terminator is never read past; snprintf cuts anything beyond 47
        // characters.
        std::snprintf(text, sizeof text, "%.*s", stored_length(records[k - 1].name), records[k - 1].name);
        set_pick_list_entry(k, text);
    }
}

} // namespace

void fill_nationality_list() {
    for (int32_t n = 1; n <= kNationalityCount; ++n) set_pick_list_entry(n, g_nationality_names[n]);
}

void fill_character_list() {
    for (int32_t c = 1; c <= kCharacterCount; ++c) set_pick_list_entry(c, g_character_names[c]);
}

void fill_driver_list(int32_t mode) {
    g_pick_list->person_names = 1;
    // Mode 0 shows bare names; any other mode adds the team or the free mark.
    if (mode == 0) {
        fill_names(g_drivers, kDriverCount);
        return;
    }
    for (int32_t k = 1; k <= kDriverCount; ++k) {
        const DriverRecord& d = g_drivers[k - 1];
        char text[96];
        if (d.team >= 1 && d.team <= kTeamCount + 1) {
            const TeamRecord& t = g_teams[d.team - 1];
            std::snprintf(text, sizeof text, "%.*s (%.*s)", stored_length(d.name), d.name, stored_length(t.short_name),
                          t.short_name);
        } else {
            // A team number of 0 or a negative one shows the driver as free.
            std::snprintf(text, sizeof text, "%.*s %s", stored_length(d.name), d.name, "(FREE)");
        }
        set_pick_list_entry(k, text);
    }
}

void fill_engineer_list() {
    g_pick_list->person_names = 1;
    fill_names(g_engineers, kEngineerCount);
}

void fill_team_list() { fill_names(g_teams, kTeamCount); }
