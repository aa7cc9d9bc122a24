// The data editors' tables: the input replaces one of the three working
// files (the first byte picks drivers, engineers or teams), the other two
// are the generated ones. All three are read as the editors read them, then
// used as the editors first use them: the pick lists filled, the rules of
// every typed field checked on every record, the short names made, the
// teams' buildings, staff and leaders counted, a seat and a leader given,
// the start numbers dealt and the tables saved.
#include <cstring>
#include <string>
#include <vector>

#include "editors/editor_lists.h"
#include "editors/editor_rules.h"
#include "editors/editor_tables.h"
#include "editors/pick_list.h"
#include "fuzz/fuzz_support.h"
#include "world/world_tables.h"

namespace {

std::vector<uint8_t> g_generated[kEditorTableCount];

// Saves go nowhere: what is tried is that they run.
bool discard_file(std::string_view, const void*, size_t) { return true; }

void fill_lists() {
    static uint8_t widths[256];
    std::memset(widths, 6, sizeof widths);
    open_pick_list(1, 1, 1, 1, 8, 9, nullptr, widths, kPickListMaxEntries, 3);
    fill_nationality_list();
    fill_character_list();
    fill_driver_list(0);
    fill_driver_list(1);
    fill_engineer_list();
    fill_team_list();
    close_pick_list();
}

void use_tables() {
    static uint8_t widths[256];
    std::memset(widths, 7, sizeof widths);
    fill_lists();
    for (DriverRecord& d : g_drivers) {
        for (int32_t id = 10; id <= 23; ++id) apply_driver_rule(d, id);
        char full[sizeof d.name + 1] = {};
        std::memcpy(full, d.name, sizeof d.name);
        char out[kShortNameBytes];
        make_short_name(full, out, sizeof out, widths);
    }
    for (const EngineerRecord& e : g_engineers)
        for (int32_t id = 10; id <= 15; ++id) apply_engineer_rule(e, id);
    for (const TeamRecord& t : g_teams)
        for (int32_t k = 1; k <= 5; ++k) {
            count_finished_buildings(t, k);
            count_section_staff(t, k);
        }
    for (int32_t job = 1; job <= 5; ++job) find_section_leader(1, job);
    give_team_seat(0, 0, 2);
    give_section_leader(1, 2, 3);
    assign_editor_start_numbers();
    save_editor_tables();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    if (g_generated[0].empty()) {
        for (int t = 0; t < kEditorTableCount; ++t)
            g_generated[t] = read_generated_file((std::string("DATA97_E/") + editor_table_info(EditorTable(t)).working).c_str());
        g_editor_file_writer = discard_file;
    }
    if (size == 0) return 0;
    const auto chosen = static_cast<EditorTable>(data[0] % kEditorTableCount);
    for (int t = 0; t < kEditorTableCount; ++t) {
        const auto table = static_cast<EditorTable>(t);
        if (table == chosen) read_editor_table_bytes(table, data + 1, size - 1);
        else read_editor_table_bytes(table, g_generated[t].data(), g_generated[t].size());
        g_editor_table_loaded[t] = 1;
    }
    survives([] { use_tables(); });
    return 0;
}
