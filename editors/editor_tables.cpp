#include "editors/editor_tables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/files.h"
#include "world/world_tables.h"

uint8_t g_editor_data_changed = 0;
int32_t g_editor_table_loaded[kEditorTableCount] = {1, 1, 1};
EditorFileWriter g_editor_file_writer = plat::write_atomic;

namespace {

// Entries: the whole world table, entry 0 included. Saved: what the files
// hold at delivery.
const EditorTableInfo kTables[kEditorTableCount] = {
    {"FAHRER.DAT", "FAHRER.ORG", "drivers", sizeof(DriverRecord), kDriverCount + 1, kDriverCount},
    {"INGS.DAT", "INGS.ORG", "engineers", sizeof(EngineerRecord), kEngineerCount + 1, kEngineerCount},
    {"TEAMS.DAT", "TEAMS.ORG", "teams", sizeof(TeamRecord), kTeamCount + 1, kTeamCount},
};
static_assert(sizeof(g_drivers) == sizeof(DriverRecord) * (kDriverCount + 1));
static_assert(sizeof(g_engineers) == sizeof(EngineerRecord) * (kEngineerCount + 1));
static_assert(sizeof(g_teams) == sizeof(TeamRecord) * (kTeamCount + 1));

struct StaffRange {
    int32_t low, high;   // thousands a year
};
const StaffRange kGradeWages[5] = {{30, 50}, {50, 80}, {80, 100}, {100, 120}, {120, 150}};
// Design, production, aerodynamics, assembly, race.
const double kSectionFactors[5] = {1.0, 1.0, 2.0, 1.5, 3.0};

void clear_table(EditorTable t) {
    const EditorTableInfo& info = kTables[t];
    std::memset(editor_table_records(t), 0, info.record_size * static_cast<size_t>(info.entries));
}

} // namespace

const EditorTableInfo& editor_table_info(EditorTable t) { return kTables[t]; }

uint8_t* editor_table_records(EditorTable t) {
    switch (t) {
    case kEditorDrivers: return reinterpret_cast<uint8_t*>(g_drivers);
    case kEditorEngineers: return reinterpret_cast<uint8_t*>(g_engineers);
    case kEditorTeams: return reinterpret_cast<uint8_t*>(g_teams);
    }
    return nullptr;
}

int32_t read_editor_table_bytes(EditorTable t, const uint8_t* data, size_t size) {
    const EditorTableInfo& info = kTables[t];
    clear_table(t);
    if (data == nullptr) return 0;
    const size_t whole = std::min(size / info.record_size, static_cast<size_t>(info.entries));
    if (whole > 0) std::memcpy(editor_table_records(t), data, whole * info.record_size);
    return static_cast<int32_t>(whole);
}

int32_t load_editor_table(EditorTable t, int32_t reference) {
    const EditorTableInfo& info = kTables[t];
    const std::string dos = make_data_path(reference ? info.reference : info.working);
    clear_table(t);
    g_editor_table_loaded[t] = 0;
    const int64_t size = plat::file_size(dos);
    if (size < 0) return 0;
    // Records beyond the table are never read.
    const size_t n = std::min(static_cast<size_t>(size), info.record_size * static_cast<size_t>(info.entries));
    std::vector<uint8_t> bytes(n);
    if (n > 0 && plat::read_at(dos, 0, bytes.data(), n) != plat::ReadResult::Ok) return 0;
    read_editor_table_bytes(t, bytes.data(), bytes.size());
    g_editor_table_loaded[t] = 1;
    return 1;
}

int32_t load_editor_drivers(int32_t reference) { return load_editor_table(kEditorDrivers, reference); }
int32_t load_editor_engineers(int32_t reference) { return load_editor_table(kEditorEngineers, reference); }
int32_t load_editor_teams(int32_t reference) { return load_editor_table(kEditorTeams, reference); }

void roll_staff_section(StaffSection& s, int32_t section) {
    const double factor = kSectionFactors[std::clamp(section, 1, 5) - 1];
    for (int g = 0; g < 5; ++g) {
        const int32_t thousands = random_range(kGradeWages[g].low, kGradeWages[g].high);
        s.grades[g].wage = static_cast<int32_t>(thousands * 1000 * factor);
        s.grades[g].premium = 0;
    }
    s.motivation = random_range(80, 100);
    s.happiness = random_range(70, 100);
    s.pressure = random_range(20, 40);
}

int32_t save_editor_table(EditorTable t) {
    const EditorTableInfo& info = kTables[t];
    if (t == kEditorTeams)
        for (int32_t team = 0; team < info.saved; ++team)
            for (int32_t section = 1; section <= 5; ++section)
                roll_staff_section(g_teams[team].sections[section - 1], section);
    const size_t bytes = info.record_size * static_cast<size_t>(info.saved);
    return g_editor_file_writer(make_data_path(info.working), editor_table_records(t), bytes) ? 1 : 0;
}

int32_t save_editor_drivers() { return save_editor_table(kEditorDrivers); }
int32_t save_editor_engineers() { return save_editor_table(kEditorEngineers); }
int32_t save_editor_teams() { return save_editor_table(kEditorTeams); }

EditorSaveResult save_editor_tables() {
    static const EditorTable kOrder[kEditorTableCount] = {kEditorDrivers, kEditorEngineers, kEditorTeams};
    for (EditorTable t : kOrder)
        if (!g_editor_table_loaded[t]) return {0, 1, t};
    for (EditorTable t : kOrder)
        if (!save_editor_table(t)) return {0, 0, t};
    return {1, 0, kEditorDrivers};
}
