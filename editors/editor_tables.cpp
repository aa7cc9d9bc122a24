/*
 * Loads, checks, reloads and saves the three editor tables, which are the world arrays g_drivers,
 * g_engineers and g_teams themselves. A load clears the table, reads at most its entries of whole
 * records from the working file or the reference copy, and refuses the table (cleared, not loaded)
 * when a non-empty record breaks the record rules or the data-file rules. A reload snapshots all
 * three tables and their marks, loads teams, engineers and drivers, and puts everything back if
 * any one is refused. A save needs all three loaded, settles an interrupted set, rolls the teams'
 * staff sections, then commits the three files as one set under a commit mark.
 */
#include "editors/editor_tables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/file_set.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/data_file_rules.h"
#include "world/save_ranges.h"
#include "world/world_tables.h"

namespace {

// The module's changeable words gathered in one struct, so that one assignment in
// reset_editor_tables_record restores them all. At start every table counts as loaded, none as
// damaged, no reference copy as refused, and files are written with plat::write_atomic.
struct EditorTablesWords {
    uint8_t editor_data_changed = 0;
    int32_t editor_table_loaded[kEditorTableCount] = {1, 1, 1};
    int32_t editor_file_damaged[kEditorTableCount] = {0, 0, 0};
    int32_t editor_copy_records[kEditorTableCount] = {-1, -1, -1};
    EditorFileWriter editor_file_writer = plat::write_atomic;
};
EditorTablesWords g_editor_tables_record;

} // namespace

// These references are bound once to the record's members; assigning a fresh record changes the
// values but not where the references point. g_editor_value_fault and g_editor_save_step_hook sit
// outside the record, so a reset leaves them as they are.
uint8_t& g_editor_data_changed = g_editor_tables_record.editor_data_changed;
int32_t (&g_editor_table_loaded)[kEditorTableCount] = g_editor_tables_record.editor_table_loaded;
int32_t (&g_editor_file_damaged)[kEditorTableCount] = g_editor_tables_record.editor_file_damaged;
int32_t (&g_editor_copy_records)[kEditorTableCount] = g_editor_tables_record.editor_copy_records;
EditorFileWriter& g_editor_file_writer = g_editor_tables_record.editor_file_writer;
EditorValueFault g_editor_value_fault[kEditorTableCount] = {};
void (*g_editor_save_step_hook)(int32_t step) = nullptr;

namespace {

// Entries: the whole world table, entry 0 included. Saved: what the files
// hold at delivery.
const EditorTableInfo kTables[kEditorTableCount] = {
    {"FAHRER.DAT", "FAHRER.ORG", "drivers", sizeof(DriverRecord), kDriverCount + 1, kDriverCount},
    {"INGS.DAT", "INGS.ORG", "engineers", sizeof(EngineerRecord), kEngineerCount + 1, kEngineerCount},
    {"TEAMS.DAT", "TEAMS.ORG", "teams", sizeof(TeamRecord), kTeamCount + 1, kTeamCount},
};
// These checks keep every memset and memcpy over entries times record_size inside the world
// arrays.
static_assert(sizeof(g_drivers) == sizeof(DriverRecord) * (kDriverCount + 1));
static_assert(sizeof(g_engineers) == sizeof(EngineerRecord) * (kEngineerCount + 1));
static_assert(sizeof(g_teams) == sizeof(TeamRecord) * (kTeamCount + 1));

struct StaffRange {
    int32_t low, high;   // thousands a year
};
// Yearly wage band per grade, in thousands. With the race section's factor 3.0, grade 4 tops out
// at 150 * 1000 * 3.0 = 450000; the static_assert below holds that to kMostStaffWage.
constexpr StaffRange kGradeWages[5] = {{30, 50}, {50, 80}, {80, 100}, {100, 120}, {120, 150}};
// Design, production, aerodynamics, assembly, race.
constexpr double kSectionFactors[5] = {1.0, 1.0, 2.0, 1.5, 3.0};
// The game's start takes the wages the editors write.
static_assert(kGradeWages[4].high * 1000 * kSectionFactors[4] <= kMostStaffWage);

// The commit mark of the three files' set, beside them.
constexpr const char* kCommitMark = "EDITORS.CMT";
// The order of the staged files and of working_names. A commit failure's index is mapped back to
// its table through this array.
constexpr EditorTable kSaveOrder[kEditorTableCount] = {kEditorDrivers, kEditorEngineers, kEditorTeams};

// Full paths of the working files in kSaveOrder. Both the commit and the finishing step get this
// list, so both know which files belong to the set.
std::vector<std::string> working_names() {
    std::vector<std::string> names;
    for (EditorTable t : kSaveOrder) names.push_back(make_data_path(kTables[t].working));
    return names;
}

// Zeroes every entry, entry 0 and those past saved included.
void clear_table(EditorTable t) {
    const EditorTableInfo& info = kTables[t];
    std::memset(editor_table_records(t), 0, info.record_size * static_cast<size_t>(info.entries));
}

const RecordRules& table_rules(EditorTable t) {
    switch (t) {
    case kEditorEngineers: return kEngineerRules;
    case kEditorTeams: return kTeamRules;
    default: return kDriverRules;
    }
}

std::span<const DataFileRule> table_file_rules(EditorTable t) {
    switch (t) {
    case kEditorEngineers: return kEngineerFileRules;
    case kEditorTeams: return kTeamFileRules;
    default: return kDriverFileRules;
    }
}

} // namespace

const EditorTableInfo& editor_table_info(EditorTable t) { return kTables[t]; }

// Scans min(records, entries) entries and stops at the first fault. Record rules are checked
// before file rules, and the result is 1-based: a fault in entry 2 returns record 3.
EditorValueFault find_editor_value_fault(EditorTable t, int32_t records) {
    const EditorTableInfo& info = kTables[t];
    const uint8_t* first = editor_table_records(t);
    for (int32_t r = 0; r < std::min(records, info.entries); ++r) {
        const uint8_t* record = first + info.record_size * static_cast<size_t>(r);
        // A cleared record is an empty entry, as a short file's missing ones
        // are saved back.
        if (std::all_of(record, record + info.record_size, [](uint8_t b) { return b == 0; })) continue;
        if (const char* group = check_record_rules(table_rules(t), record)) return {r + 1, group};
        // What the game's start would not take from the file, it does not either.
        if (const DataFileRule* rule = find_data_file_fault(table_file_rules(t), record)) return {r + 1, rule->group};
    }
    return {0, nullptr};
}

// Returns nullptr only for a value outside the enum.
uint8_t* editor_table_records(EditorTable t) {
    switch (t) {
    case kEditorDrivers: return reinterpret_cast<uint8_t*>(g_drivers);
    case kEditorEngineers: return reinterpret_cast<uint8_t*>(g_engineers);
    case kEditorTeams: return reinterpret_cast<uint8_t*>(g_teams);
    }
    return nullptr;
}

// Clearing first leaves entries past the copied ones zero. A size of two and a half records copies
// 2 and returns 2; a null data pointer leaves the table cleared and returns 0.
int32_t read_editor_table_bytes(EditorTable t, const uint8_t* data, size_t size) {
    const EditorTableInfo& info = kTables[t];
    clear_table(t);
    if (data == nullptr) return 0;
    const size_t whole = std::min(size / info.record_size, static_cast<size_t>(info.entries));
    if (whole > 0) std::memcpy(editor_table_records(t), data, whole * info.record_size);
    return static_cast<int32_t>(whole);
}

// The marks are reset before any file check, so each early return leaves the table cleared, not
// loaded, with no fault and no refused copy recorded. Damage is judged only for the working file:
// a size of zero or below never counts as damaged.
int32_t load_editor_table(EditorTable t, int32_t reference) {
    const EditorTableInfo& info = kTables[t];
    const std::string dos = make_data_path(reference ? info.reference : info.working);
    clear_table(t);
    g_editor_table_loaded[t] = 0;
    g_editor_value_fault[t] = {0, nullptr};
    g_editor_copy_records[t] = -1;
    const int64_t size = plat::file_size(dos);
    if (!reference) g_editor_file_damaged[t] = size > 0 && size % static_cast<int64_t>(info.record_size) != 0;
    if (size < 0) return 0;
    // The reference copy is what a reload puts back whole: one that lacks
    // records would have a save write zeros over them.
    const int64_t whole = size / static_cast<int64_t>(info.record_size);
    // For example, a copy of 10 whole records when saved is 40 is refused, and
    // g_editor_copy_records holds 10.
    if (reference && whole < info.saved) {
        g_editor_copy_records[t] = static_cast<int32_t>(whole);
        plat::trace("editors", "%s holds %d of %d records", info.reference, g_editor_copy_records[t], info.saved);
        return 0;
    }
    // Records beyond the table are never read.
    const size_t n = std::min(static_cast<size_t>(size), info.record_size * static_cast<size_t>(info.entries));
    std::vector<uint8_t> bytes(n);
    // A failed read returns 0 with the table already cleared.
    if (n > 0 && plat::read_at(dos, 0, bytes.data(), n) != plat::ReadResult::Ok) return 0;
    const int32_t records = read_editor_table_bytes(t, bytes.data(), bytes.size());
    g_editor_value_fault[t] = find_editor_value_fault(t, records);
    if (g_editor_value_fault[t].record != 0) {
        plat::trace("editors", "%s record %d: %s out of range", reference ? info.reference : info.working,
                    g_editor_value_fault[t].record, g_editor_value_fault[t].group);
        // Clearing here means no part of a refused file stays in memory, and the loaded mark stays
        // 0.
        clear_table(t);
        return 0;
    }
    g_editor_table_loaded[t] = 1;
    return 1;
}

int32_t load_editor_drivers(int32_t reference) { return load_editor_table(kEditorDrivers, reference); }
int32_t load_editor_engineers(int32_t reference) { return load_editor_table(kEditorEngineers, reference); }
int32_t load_editor_teams(int32_t reference) { return load_editor_table(kEditorTeams, reference); }

// The snapshot covers every entry, not only the saved ones, so a restore gives back the arrays
// exactly as they were.
EditorReloadResult reload_editor_tables(int32_t reference) {
    struct Kept {
        std::vector<uint8_t> records;
        int32_t loaded, damaged;
        EditorValueFault fault;
        int32_t copy_records;
    };
    Kept kept[kEditorTableCount];
    for (int32_t t = 0; t < kEditorTableCount; ++t) {
        const uint8_t* records = editor_table_records(static_cast<EditorTable>(t));
        kept[t] = {std::vector<uint8_t>(records, records + kTables[t].record_size * static_cast<size_t>(kTables[t].entries)),
                   g_editor_table_loaded[t], g_editor_file_damaged[t], g_editor_value_fault[t],
                   g_editor_copy_records[t]};
    }
    // The loop goes on after a refusal, so the result names every refused table. When any is
    // refused, all three are restored, including those that loaded well.
    EditorReloadResult r{1, {}, {}, {-1, -1, -1}};
    for (EditorTable t : {kEditorTeams, kEditorEngineers, kEditorDrivers}) {
        if (load_editor_table(t, reference)) continue;
        r.taken = 0;
        r.refused[t] = 1;
        r.faults[t] = g_editor_value_fault[t];
        r.copy_records[t] = g_editor_copy_records[t];
    }
    if (r.taken) return r;
    for (int32_t t = 0; t < kEditorTableCount; ++t) {
        std::memcpy(editor_table_records(static_cast<EditorTable>(t)), kept[t].records.data(), kept[t].records.size());
        g_editor_table_loaded[t] = kept[t].loaded;
        g_editor_file_damaged[t] = kept[t].damaged;
        g_editor_value_fault[t] = kept[t].fault;
        g_editor_copy_records[t] = kept[t].copy_records;
    }
    return r;
}

// An out-of-range section is clamped to 1..5 before it picks a factor. For section 3, factor 2.0,
// a grade-0 draw of 40 gives a wage of 80000. Only wage and premium are written, so each grade's
// other fields stay.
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

// The teams' sections are rolled in the world table itself, so the new wages stay in memory after
// the bytes are taken. Only entries 0 .. saved - 1 are returned.
std::vector<uint8_t> make_editor_table_bytes(EditorTable t) {
    const EditorTableInfo& info = kTables[t];
    if (t == kEditorTeams)
        for (int32_t team = 0; team < info.saved; ++team)
            for (int32_t section = 1; section <= 5; ++section)
                roll_staff_section(g_teams[team].sections[section - 1], section);
    const uint8_t* records = editor_table_records(t);
    return std::vector<uint8_t>(records, records + info.record_size * static_cast<size_t>(info.saved));
}

// A table that is not loaded stops the save before anything is written, and the first such table
// in save order is reported.
EditorSaveResult save_editor_tables() {
    for (EditorTable t : kSaveOrder)
        if (!g_editor_table_loaded[t]) return {0, 1, t};
    // A set left by an earlier save that was cut off is settled first.
    finish_editor_save();
    std::vector<plat::StagedFile> files;
    // Each table's bytes are built as its staged file is added, so the teams' sections are rolled
    // even when the commit then fails.
    for (EditorTable t : kSaveOrder) files.push_back({make_data_path(kTables[t].working), make_editor_table_bytes(t)});
    size_t failed = 0;
    // On failure, an index inside the set names the table whose file failed; any other index is
    // reported as drivers.
    if (!plat::commit_file_set(files, working_names(), make_data_path(kCommitMark), g_editor_save_step_hook,
                               g_editor_file_writer, &failed))
        return {0, 0, failed < kEditorTableCount ? kSaveOrder[failed] : kEditorDrivers};
    for (const plat::StagedFile& f : files) plat::trace("file", "%s %zu", f.name.c_str(), f.bytes.size());
    // The damage marks are cleared only after the whole set is committed.
    for (EditorTable t : kSaveOrder) g_editor_file_damaged[t] = 0;
    return {1, 0, kEditorDrivers};
}

// Returns 1, and traces, only when plat::finish_file_set reports that a cut save was completed.
int32_t finish_editor_save() {
    if (!plat::finish_file_set(working_names(), make_data_path(kCommitMark))) return 0;
    plat::trace("editors", "an interrupted save finished");
    return 1;
}

void reset_editor_tables_record() { g_editor_tables_record = EditorTablesWords{}; }
