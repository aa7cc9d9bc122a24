#include "editors/editor_tables.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/world_tables.h"

uint8_t g_editor_data_changed = 0;
int32_t g_editor_table_loaded[kEditorTableCount] = {1, 1, 1};
int32_t g_editor_file_damaged[kEditorTableCount] = {0, 0, 0};
EditorFileWriter g_editor_file_writer = plat::write_atomic;
void (*g_editor_save_step_hook)(int32_t step) = nullptr;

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

// Beside the working files: each table's staged file, and the mark whose
// presence says that all three staged files are whole.
constexpr const char* kStagedSuffix = ".NEW";
constexpr const char* kCommitMark = "EDITORS.CMT";
constexpr EditorTable kSaveOrder[kEditorTableCount] = {kEditorDrivers, kEditorEngineers, kEditorTeams};

void step(int32_t n) {
    if (g_editor_save_step_hook) g_editor_save_step_hook(n);
}

std::string staged_name(EditorTable t) { return make_data_path(kTables[t].working) + kStagedSuffix; }

bool put_staged_in_place(EditorTable t) {
    std::error_code ec;
    std::filesystem::rename(plat::path(staged_name(t)), plat::path(make_data_path(kTables[t].working)), ec);
    return !ec;
}

// The staged files and what a writer killed while writing one leaves.
void remove_staged() {
    for (EditorTable t : kSaveOrder) {
        plat::remove_file(staged_name(t));
        plat::remove_temporary(staged_name(t));
    }
}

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
    if (!reference) g_editor_file_damaged[t] = size > 0 && size % static_cast<int64_t>(info.record_size) != 0;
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

std::vector<uint8_t> make_editor_table_bytes(EditorTable t) {
    const EditorTableInfo& info = kTables[t];
    if (t == kEditorTeams)
        for (int32_t team = 0; team < info.saved; ++team)
            for (int32_t section = 1; section <= 5; ++section)
                roll_staff_section(g_teams[team].sections[section - 1], section);
    const uint8_t* records = editor_table_records(t);
    return std::vector<uint8_t>(records, records + info.record_size * static_cast<size_t>(info.saved));
}

EditorSaveResult save_editor_tables() {
    for (EditorTable t : kSaveOrder)
        if (!g_editor_table_loaded[t]) return {0, 1, t};
    // A mark or staged files left by an earlier save that was cut off are
    // settled first, so that the mark written below speaks for this save.
    finish_editor_save();
    int32_t n = 0;
    for (EditorTable t : kSaveOrder) {
        const std::vector<uint8_t> bytes = make_editor_table_bytes(t);
        step(++n);
        if (!g_editor_file_writer(staged_name(t), bytes.data(), bytes.size())) {
            remove_staged();
            return {0, 0, t};
        }
    }
    step(++n);
    const std::string mark = make_data_path(kCommitMark);
    static const char kMarkText[] = "FAHRER.DAT INGS.DAT TEAMS.DAT\n";
    if (!plat::write_atomic(mark, kMarkText, sizeof kMarkText - 1)) {
        remove_staged();
        return {0, 0, kEditorDrivers};
    }
    // From here on the new set is the saved one: a rename that fails now
    // is finished by the next entry into the editors.
    for (EditorTable t : kSaveOrder) {
        step(++n);
        if (!put_staged_in_place(t)) return {0, 0, t};
        plat::trace("file", "%s %zu", make_data_path(kTables[t].working).c_str(),
                    kTables[t].record_size * static_cast<size_t>(kTables[t].saved));
    }
    step(++n);
    plat::remove_file(mark);
    for (EditorTable t : kSaveOrder) g_editor_file_damaged[t] = 0;
    return {1, 0, kEditorDrivers};
}

int32_t finish_editor_save() {
    const std::string mark = make_data_path(kCommitMark);
    if (!plat::file_exists(mark)) {
        remove_staged();
        return 0;
    }
    bool whole = true;
    for (EditorTable t : kSaveOrder)
        if (plat::file_exists(staged_name(t)) && !put_staged_in_place(t)) whole = false;
    // The mark stays until every staged file is in place.
    if (whole) plat::remove_file(mark);
    plat::trace("editors", "an interrupted save finished%s", whole ? "" : " in part");
    return 1;
}
