#include "editors/editor_lists.h"

#include <cstdio>

#include "editors/pick_list.h"
#include "world/person_words.h"
#include "world/world_tables.h"

namespace {

// Names stored in the files need not end inside their field.
template <size_t N> int field_length(const char (&text)[N]) {
    size_t n = 0;
    while (n < N && text[n] != '\0') ++n;
    return static_cast<int>(n);
}

} // namespace

void fill_nationality_list() {
    for (int32_t n = 1; n <= kNationalityCount; ++n) set_pick_list_entry(n, g_nationality_names[n]);
}

void fill_character_list() {
    for (int32_t c = 1; c <= kCharacterCount; ++c) set_pick_list_entry(c, g_character_names[c]);
}

void fill_driver_list(int32_t mode) {
    for (int32_t k = 1; k <= kDriverCount; ++k) {
        const DriverRecord& d = g_drivers[k - 1];
        char text[96];
        if (mode == 0) {
            std::snprintf(text, sizeof text, "%.*s", field_length(d.name), d.name);
        } else if (d.team >= 1 && d.team <= kTeamCount + 1) {
            const TeamRecord& t = g_teams[d.team - 1];
            std::snprintf(text, sizeof text, "%.*s (%.*s)", field_length(d.name), d.name, field_length(t.short_name),
                          t.short_name);
        } else {
            std::snprintf(text, sizeof text, "%.*s %s", field_length(d.name), d.name, "(FREE)");
        }
        set_pick_list_entry(k, text);
    }
}

void fill_engineer_list() {
    for (int32_t k = 1; k <= kEngineerCount; ++k) {
        const EngineerRecord& e = g_engineers[k - 1];
        char text[48];
        std::snprintf(text, sizeof text, "%.*s", field_length(e.name), e.name);
        set_pick_list_entry(k, text);
    }
}

void fill_team_list() {
    for (int32_t k = 1; k <= kTeamCount; ++k) {
        const TeamRecord& t = g_teams[k - 1];
        char text[48];
        std::snprintf(text, sizeof text, "%.*s", field_length(t.name), t.name);
        set_pick_list_entry(k, text);
    }
}
