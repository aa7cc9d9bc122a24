/*
 * Builds name data for checking the screens that show names, in two strengths. One path names
 * drivers, engineers and teams as the editors would accept them: a person's full name, then a
 * short name made from it with font D's widths. It works either on the world tables in memory or
 * on the editors' copies of three data files, which are written back raw. The other path fills
 * every text field of every record in six data files with 'W' up to its terminator. Both paths
 * first copy the game folder's DATA97_E under the given root and only then change the copy.
 */
#include "widest_names_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "editors/editor_rules.h"
#include "editors/editor_tables.h"
#include "engine/char_map.h"
#include "engine/fonts.h"
#include "engine/sprite_sets.h"
#include "test_support.h"
#include "world/driver_record.h"
#include "world/engine_record.h"
#include "world/engineer_record.h"
#include "world/sponsor_record.h"
#include "world/team_record.h"
#include "world/track_record.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

// snprintf truncates to the field and always terminates. The short name is derived from the name
// just set, so it depends on the font widths already being loaded.
void name_person(char (&name)[40], char (&short_name)[20]) {
    std::snprintf(name, sizeof name, "%s", kWidestPersonName);
    make_short_name(name, short_name, sizeof short_name, g_font_d_widths);
}

void name_team(TeamRecord& t) {
    std::snprintf(t.name, sizeof t.name, "%s", kWidestTeamName);
    std::snprintf(t.home_town, sizeof t.home_town, "%s", kWidestHomeTown);
    // Copies exactly sizeof-1 bytes of the constant without looking for its terminator, then
    // terminates the last byte itself.
    std::memcpy(t.short_name, kWidestTeamShortName, sizeof t.short_name - 1);
    t.short_name[sizeof t.short_name - 1] = '\0';
}

} // namespace

// Only entries 1..count are touched. Entry 0 stays as it is, matching how the world tables are
// indexed.
void give_widest_names() {
    for (int32_t d = 1; d <= kDriverCount; ++d) name_person(g_drivers[d].name, g_drivers[d].short_name);
    for (int32_t e = 1; e <= kEngineerCount; ++e) name_person(g_engineers[e].name, g_engineers[e].short_name);
    for (int32_t t = 1; t <= kTeamCount; ++t) name_team(g_teams[t]);
}

void write_widest_names_data(const fs::path& dir, const fs::path& root) {
    // fs::remove deletes the entry at that name itself, so a link there goes without touching its
    // target, and the copy below makes real files.
    fs::remove(root / "DATA97_E");
    fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", root / "DATA97_E", fs::copy_options::recursive);
    // The platform lives until the function returns, so the naming below runs on it.
    HeadlessPlatform platform(dir, root);
    name_data_files_widest(root);
}

// The char map, font source and unpacked glyphs must come first, because make_short_name reads
// g_font_d_widths.
void name_data_files_widest(const fs::path& root) {
    init_char_map();
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Each loader returns 1 on success. The loop counts below come from the tables these calls
    // fill.
    ASSERT_EQ(load_editor_drivers(0), 1);
    ASSERT_EQ(load_editor_engineers(0), 1);
    ASSERT_EQ(load_editor_teams(0), 1);
    // The editors hold file record k in entry k.
    for (int32_t k = 0; k < editor_table_info(kEditorDrivers).saved; ++k)
        name_person(g_drivers[k].name, g_drivers[k].short_name);
    for (int32_t k = 0; k < editor_table_info(kEditorEngineers).saved; ++k)
        name_person(g_engineers[k].name, g_engineers[k].short_name);
    for (int32_t k = 0; k < editor_table_info(kEditorTeams).saved; ++k) name_team(g_teams[k]);
    // The records as the editors hold them, nothing else changed (their save
    // would draw the teams' staff wages afresh).
    for (EditorTable t : {kEditorDrivers, kEditorEngineers, kEditorTeams}) {
        const EditorTableInfo& info = editor_table_info(t);
        const fs::path file = root / "DATA97_E" / info.working;
        fs::remove(file);
        // The byte count is record_size times saved, widened to size_t before the multiply. For
        // example, 40 records of 100 bytes give 4000 bytes.
        write_binary_file(file, editor_table_records(t), info.record_size * static_cast<size_t>(info.saved));
    }
    // Frees the frames of both the unpacked font and the source set loaded at the start.
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
}

namespace {

template <size_t N>
void fill_widest(char (&field)[N]) {
    // N-1 'W's followed by a terminator: a char[40] gets 39 'W's and '\0' at index 39.
    std::memset(field, 'W', N - 1);
    field[N - 1] = '\0';
}

// Each record of the file, read whole, through fill (short final bytes
// kept as they are), written back.
template <typename Record, typename Fill>
void widen_records(const fs::path& file, Fill fill) {
    std::vector<uint8_t> bytes = read_binary_file(file);
    ASSERT_GE(bytes.size(), sizeof(Record)) << file;
    // Steps through whole records only. With 250 bytes and 100-byte records, records start at 0
    // and 100, and bytes 200..249 are written back unchanged.
    for (size_t at = 0; at + sizeof(Record) <= bytes.size(); at += sizeof(Record)) {
        Record r;
        // Copies the bytes into a local record rather than casting the buffer, so the buffer's
        // alignment does not matter.
        std::memcpy(&r, bytes.data() + at, sizeof r);
        fill(r);
        std::memcpy(bytes.data() + at, &r, sizeof r);
    }
    fs::remove(file);
    write_binary_file(file, bytes.data(), bytes.size());
}

} // namespace

void write_record_widest_data(const fs::path& root) {
    // remove_all clears a whole earlier copy, contents included, before the fresh copy.
    fs::remove_all(root / "DATA97_E");
    fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", root / "DATA97_E", fs::copy_options::recursive);
    const fs::path data = root / "DATA97_E";
    widen_records<DriverRecord>(data / "FAHRER.DAT", [](DriverRecord& d) {
        fill_widest(d.name);
        fill_widest(d.short_name);
    });
    widen_records<EngineerRecord>(data / "INGS.DAT", [](EngineerRecord& e) {
        fill_widest(e.name);
        fill_widest(e.short_name);
    });
    widen_records<TeamRecord>(data / "TEAMS.DAT", [](TeamRecord& t) {
        fill_widest(t.name);
        fill_widest(t.short_name);
        fill_widest(t.home_town);
    });
    widen_records<EngineRecord>(data / "MOTOREN.DAT", [](EngineRecord& e) {
        fill_widest(e.name);
        fill_widest(e.maker);
        fill_widest(e.cylinders_text);
        fill_widest(e.valves_text);
        fill_widest(e.revs_text);
        fill_widest(e.capacity_text);
        fill_widest(e.top_speed_text);
    });
    widen_records<TrackRecord>(data / "STRINFO.DAT", [](TrackRecord& t) {
        fill_widest(t.name);
        fill_widest(t.name_2);
        for (PodiumEntry& p : t.last_podium) {
            fill_widest(p.driver);
            fill_widest(p.team);
        }
        // Each line is a char[60], so it gets 59 'W's.
        for (char(&line)[60] : t.features) fill_widest(line);
    });
    widen_records<SponsorRecord>(data / "SPONSOR.DAT", [](SponsorRecord& s) { fill_widest(s.name); });
}
