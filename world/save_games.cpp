#include "world/save_games.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <type_traits>

#include "engine/fades.h"
#include "engine/screen_loop_words.h"
#include "engine/message_box.h"
#include "engine/cursor.h"
#include "engine/shade_tables.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/multiplayer_settings.h"
#include "world/objectives.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/pit_options.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/race_view_words.h"
#include "world/records/save_header.h"
#include "world/records/save_tables.h"
#include "world/records/season_history.h"
#include "world/records/team_stat_block.h"
#include "world/regulations.h"
#include "world/save_checks.h"
#include "world/save_commit.h"
#include "world/save_slots.h"
#include "world/season_end.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/stats_services.h"
#include "world/world_tables.h"

void (*g_save_step_hook)(int32_t step) = nullptr;
int32_t g_saved_copies_damaged = 0;

void show_saved_copies_notice() {
    const int32_t damaged = g_saved_copies_damaged;
    if (damaged == 0) return;
    g_saved_copies_damaged = 0;
    const char* what = damaged == kSavedHistoryDamaged     ? "The season history of the game"
                       : damaged == kSavedTeamStatsDamaged ? "The team statistics of the game"
                                                           : "The history and statistics";
    show_message_box(what, "loaded are damaged: their", "readable seasons are kept.");
}

namespace {

constexpr size_t kTeamStatBytes = sizeof(TeamStatBlock);
constexpr size_t kRuleChangeBytes = 30 * sizeof(int32_t);   // the count of changed classes is not saved
static_assert(kRuleChangeBytes <= sizeof g_rule_changed);
static_assert(kTeamStatBytes == 4724 && kRuleChangeBytes == 120);
constexpr size_t kMaxSaveBytes = kSaveFixedBytes + kMaxPlayers * sizeof(PlayerState);
constexpr int kNameChars = 50;

constexpr size_t kTablesBytes = sizeof g_drivers + sizeof g_engineers + sizeof g_teams + sizeof g_car_slots +
                                sizeof g_race_results + sizeof g_engines + sizeof g_mission + sizeof g_session_dates +
                                sizeof g_team_aero_1 + sizeof g_team_aero_2 + sizeof g_team_aero_3 +
                                sizeof g_team_aero_samples + sizeof g_max_length + sizeof g_max_width +
                                sizeof g_max_height + kTeamStatBytes + kRuleChangeBytes;
static_assert(kTablesBytes == kSaveWorldBytes && kSaveWorldBytes == sizeof(SaveTables));
static_assert(kSaveHeaderBytes + kSaveWorldBytes == kSaveFixedBytes);

// A stored record's bytes as its reader takes them (texts cut): false when damaged.
template <typename Record, bool (*take)(Record&)> bool take_record_bytes(uint8_t* bytes) {
    Record r;
    std::memcpy(&r, bytes, sizeof r);
    const bool sound = take(r);
    std::memcpy(bytes, &r, sizeof r);
    return sound;
}

// The working files a slot keeps numbered copies of, with their record size;
// those a load checks record by record, with the mark of their damage.
struct WorkingFile {
    const char* name;     // printf pattern of the working file, %d the player id when per player
    const char* copy;     // of the slot's copy: (player id,) slot
    size_t record_bytes;
    bool per_player;
    bool (*take)(uint8_t* record);   // null: the records are the notebook's to read
    const char* damaged_copy;        // where a damaged copy is kept aside whole
    int32_t damage_mark;
};
constexpr WorkingFile kWorkingFiles[] = {
    {"save\\HISTORY.TMP", "save\\HISTORY.%03d", sizeof(SeasonHistory), false, take_record_bytes<SeasonHistory, take_stored_season>,
     "save\\HISTORY.BAD", kSavedHistoryDamaged},
    {"save\\TEAMSTAT.TMP", "save\\TEAMSTAT.%03d", sizeof(TeamStatBlock), false, take_record_bytes<TeamStatBlock, take_stored_team_stats>,
     "save\\TEAMSTAT.BAD", kSavedTeamStatsDamaged},
    {"save\\NOTIZEN%d.TMP", "save\\NOTIZEN%d.%03d", 4'000, true, nullptr, nullptr, 0},
};
constexpr size_t kMaxWorkingRecords = 2000;   // far beyond any game's seasons or pages

std::string format_name(const char* pattern, int32_t a, int32_t b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

std::string save_file_name(int32_t slot) { return format_name("save\\SAVE.%03d", slot); }

// A working file's whole records (a cut-off last record is dropped); empty
// when missing.
std::vector<uint8_t> read_records(const std::string& name, size_t record_bytes) {
    std::vector<uint8_t> bytes;
    if (!plat::read_whole(name, bytes, record_bytes * kMaxWorkingRecords)) return {};
    bytes.resize(bytes.size() / record_bytes * record_bytes);
    return bytes;
}

template <class T> void append(std::vector<uint8_t>& out, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

template <class T> void save_take(const uint8_t*& at, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
}

void step(int32_t n) {
    if (g_save_step_hook) g_save_step_hook(n);
}


void restore_telemetry(int32_t slot) {
    call_service("stats", g_stats_services.copy_telemetry_recordings, "copy_telemetry_recordings", slot, 1);
}

// ---- building a save ------------------------------------------------------

SaveHeader make_header() {
    SaveHeader h{};   // the words no table feeds stay 0
    h.car_slot_count = g_car_slot_count;
    h.constructors_champion = g_constructors_champion;
    h.drivers_champion = g_drivers_champion;
    h.end_reason = g_end_reason;
    h.detail_level = g_saved_detail_level;
    h.view_size = g_garage_large_layout;
    h.total_laps = g_total_laps;
    h.min_weight = g_min_weight;
    h.season_ended = g_season_ended;
    h.objectives_off = g_objectives_off;
    h.player_count = g_player_count;
    h.turn_position = g_turn_position;
    for (int i = 0; i < kMaxPlayers; ++i) {
        h.turn_order[i] = g_turn_order[i + 1];
        h.player_team[i] = g_player_team[i + 1];
    }
    h.missed_race_count = g_missed_race_count;
    static_assert(sizeof h.car_setups == sizeof g_car_setups);
    std::memcpy(h.car_setups, g_car_setups, sizeof h.car_setups);
    for (int s = 0; s < 5; ++s)
        for (int g = 0; g < 5; ++g) {
            h.staff_market[s][g] = g_staff_market[s][g];
            h.staff_market[s][5 + g] = g_staff_market_base[s][g];
        }
    static_assert(sizeof h.team_list == sizeof g_team_list);
    std::memcpy(h.team_list, g_team_list, sizeof h.team_list);
    h.current_team = g_current_team;
    std::memcpy(h.car1_loaded, g_car1_loaded, sizeof h.car1_loaded);
    std::memcpy(h.car2_loaded, g_car2_loaded, sizeof h.car2_loaded);
    std::memcpy(h.spare_car_taken, g_spare_car_taken, sizeof h.spare_car_taken);
    h.turn_time_minutes = g_turn_time_minutes;
    h.weekend_turn_minutes_b = g_weekend_turn_minutes_b;
    h.weekend_turn_minutes_a = g_weekend_turn_minutes_a;
    h.training_day_allowance = g_training_day_allowance;
    // The records as the words they feed: a game set up without the
    // settings screen's records has them from its words.
    match_multiplayer_settings_to_words();
    static_assert(sizeof h.multiplayer_settings == sizeof g_multiplayer_settings - sizeof g_multiplayer_settings[0]);
    std::memcpy(h.multiplayer_settings, &g_multiplayer_settings[1], sizeof h.multiplayer_settings);
    h.pit_box_switches[0] = g_option_pit_screen;
    h.pit_box_switches[1] = g_option_films;
    h.pit_box_switches[2] = g_option_auto_crew;
    // Both tables are by player id with entry 0 unused: the file's leading
    // word is entry 0, always written 0.
    static_assert(sizeof h.mission_achieved == sizeof g_mission_achieved);
    std::memcpy(h.mission_achieved, g_mission_achieved, sizeof h.mission_achieved);
    std::memcpy(h.mission_failed, g_mission_failed, sizeof h.mission_failed);
    h.mission_achieved[0] = h.mission_failed[0] = 0;
    return h;
}

void append_world_tables(std::vector<uint8_t>& out) {
    for (int32_t t = 1; t <= kTeamCount; ++t) g_teams[t].class_copy = g_team_class[t];
    append(out, g_drivers);
    append(out, g_engineers);
    append(out, g_teams);
    append(out, g_car_slots);
    append(out, g_race_results);
    append(out, g_engines);
    append(out, g_mission);
    append(out, g_session_dates);
    append(out, g_team_aero_1);
    append(out, g_team_aero_2);
    append(out, g_team_aero_3);
    append(out, g_team_aero_samples);
    append(out, g_max_length);
    append(out, g_max_width);
    append(out, g_max_height);
    append(out, g_team_stats);
    const auto* marks = reinterpret_cast<const uint8_t*>(g_rule_changed);
    out.insert(out.end(), marks, marks + kRuleChangeBytes);
}

// ---- putting a checked save into the world ---------------------------------

void take_header(const SaveHeader& h) {
    g_car_slot_count = h.car_slot_count;
    g_constructors_champion = h.constructors_champion;
    g_drivers_champion = h.drivers_champion;
    g_end_reason = h.end_reason;
    // View choices out of range fall back to the defaults: nothing computes with them.
    g_saved_detail_level = h.detail_level >= 0 && h.detail_level <= 2 ? h.detail_level : 2;
    g_garage_large_layout = h.view_size == 1 ? 1 : 0;
    g_total_laps = h.total_laps;
    g_min_weight = h.min_weight;
    g_season_ended = h.season_ended;
    g_objectives_off = h.objectives_off;
    g_player_count = h.player_count;
    g_players_left = h.player_count;
    g_turn_position = h.turn_position;
    for (int i = 0; i < kMaxPlayers; ++i) {
        g_turn_order[i + 1] = h.turn_order[i];
        g_player_team[i + 1] = h.player_team[i];
    }
    g_missed_race_count = h.missed_race_count;
    std::memcpy(g_car_setups, h.car_setups, sizeof g_car_setups);
    for (int s = 0; s < 5; ++s)
        for (int g = 0; g < 5; ++g) {
            g_staff_market[s][g] = h.staff_market[s][g];
            g_staff_market_base[s][g] = h.staff_market[s][5 + g];
        }
    std::memcpy(g_team_list, h.team_list, sizeof g_team_list);
    g_current_team = h.current_team;
    std::memcpy(g_car1_loaded, h.car1_loaded, sizeof g_car1_loaded);
    std::memcpy(g_car2_loaded, h.car2_loaded, sizeof g_car2_loaded);
    std::memcpy(g_spare_car_taken, h.spare_car_taken, sizeof g_spare_car_taken);
    g_turn_time_minutes = h.turn_time_minutes;
    g_weekend_turn_minutes_b = h.weekend_turn_minutes_b;
    g_weekend_turn_minutes_a = h.weekend_turn_minutes_a;
    g_training_day_allowance = h.training_day_allowance;
    // A save that kept no settings records (all zero) gets them from the
    // game words, and one that kept no switches the new game's.
    g_multiplayer_settings[0] = SliderSetting{};
    std::memcpy(&g_multiplayer_settings[1], h.multiplayer_settings, sizeof h.multiplayer_settings);
    match_multiplayer_settings_to_words();
    if (h.pit_box_switches[0] == 0 && h.pit_box_switches[1] == 0 && h.pit_box_switches[2] == 0) {
        reset_pit_options();
    } else {
        g_option_pit_screen = h.pit_box_switches[0];
        g_option_films = h.pit_box_switches[1];
        g_option_auto_crew = h.pit_box_switches[2];
    }
    std::memcpy(g_mission_achieved, h.mission_achieved, sizeof g_mission_achieved);
    std::memcpy(g_mission_failed, h.mission_failed, sizeof g_mission_failed);
    g_mission_achieved[0] = g_mission_failed[0] = 0;
}

void take_world_tables(const uint8_t* at) {
    save_take(at, g_drivers);
    save_take(at, g_engineers);
    save_take(at, g_teams);
    for (int32_t t = 1; t <= kTeamCount; ++t) g_team_class[t] = g_teams[t].class_copy;
    save_take(at, g_car_slots);
    save_take(at, g_race_results);
    save_take(at, g_engines);
    save_take(at, g_mission);
    save_take(at, g_session_dates);
    save_take(at, g_team_aero_1);
    save_take(at, g_team_aero_2);
    save_take(at, g_team_aero_3);
    save_take(at, g_team_aero_samples);
    save_take(at, g_max_length);
    save_take(at, g_max_width);
    save_take(at, g_max_height);
    save_take(at, g_team_stats);
    std::memcpy(g_rule_changed, at, kRuleChangeBytes);
}

// The first player to cross 1 January resets the shared season and marks
// the year; the players still behind must find it marked after a load. The
// mark is the year of the player furthest ahead.
void derive_season_reset_year() {
    int32_t year = 0;
    for (int32_t id = 1; id <= kMaxPlayers; ++id)
        if (g_player_blocks[id] != nullptr) year = std::max(year, g_player_blocks[id]->date.year);
    g_season_reset_year = year;
}

// The tracks' year is the season of the player furthest behind: the season
// has ended only for him when the others are already in the new year.
void set_track_years() {
    int32_t year = g_date.year;
    for (int32_t id = 1; id <= kMaxPlayers; ++id)
        if (g_player_blocks[id] != nullptr) year = std::min(year, g_player_blocks[id]->date.year);
    for (int32_t t = 0; t <= kTrackCount; ++t) g_tracks[t].race_week.year = year + (g_season_ended ? 1 : 0);
}

// ---- files ----------------------------------------------------------------

// The slot's copy of a checked working file as the load takes it: its
// readable records; a copy with any damage (a record out of its ranges, a
// cut-off tail, too large to be one) is kept aside whole and marked.
std::vector<uint8_t> take_checked_copy(const WorkingFile& f, const std::string& copy) {
    std::vector<uint8_t> bytes;
    if (!plat::file_exists(copy)) return bytes;
    int32_t damaged = 0;
    if (!plat::read_whole(copy, bytes, f.record_bytes * kMaxWorkingRecords)) {
        plat::trace("load-game", "%s unreadable or too large", copy.c_str());
        damaged = 1;
        bytes.clear();
    }
    std::vector<uint8_t> kept;
    if (bytes.size() % f.record_bytes != 0) ++damaged;
    for (size_t at = 0; at + f.record_bytes <= bytes.size(); at += f.record_bytes) {
        std::vector<uint8_t> record(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(at + f.record_bytes));
        if (f.take(record.data())) kept.insert(kept.end(), record.begin(), record.end());
        else ++damaged;
    }
    if (damaged > 0) {
        plat::trace("load-game", "%s: %d damaged record(s) left out, the copy kept as %s", copy.c_str(), damaged,
                    f.damaged_copy);
        if (!bytes.empty()) plat::write_atomic(f.damaged_copy, bytes.data(), bytes.size());
        g_saved_copies_damaged |= f.damage_mark;
    }
    return kept;
}

void restore_working_files(int32_t slot) {
    for (const WorkingFile& f : kWorkingFiles) {
        for (int32_t id = 1; id <= (f.per_player ? kMaxPlayers : 1); ++id) {
            const std::string working = f.per_player ? format_name(f.name, id) : std::string(f.name);
            const std::string copy = f.per_player ? format_name(f.copy, id, slot) : format_name(f.copy, slot);
            const std::vector<uint8_t> bytes = f.take ? take_checked_copy(f, copy) : read_records(copy, f.record_bytes);
            plat::remove_file(working);
            if (!bytes.empty()) plat::write_atomic(working, bytes.data(), bytes.size());
        }
    }
}

void report_failed_save(int32_t slot) {
    plat::trace("save-game", "%d failed, the slot keeps its game", slot);
    show_message_box("The game was not saved:", "its files cannot be written.",
                     "The slot keeps its old game.");
}

void refuse_load(int32_t slot, const char* reason) {
    plat::trace("load-game", "%d refused: %s", slot, reason);
    char line[64];
    std::snprintf(line, sizeof line, "(%s)", reason);
    show_message_box("This save is damaged", "and cannot be loaded.", line);
}

} // namespace

std::vector<uint8_t> build_save_image() {
    pack_player_state(0, g_turn_position);
    std::vector<uint8_t> out;
    out.reserve(kMaxSaveBytes);
    append(out, make_header());
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        if (g_player_team[id] == 0) continue;
        if (g_player_blocks[id] == nullptr) return {};
        g_player_blocks[id]->session_skip[0] = 0;
        append(out, *g_player_blocks[id]);
    }
    append_world_tables(out);
    return out;
}

namespace {

// Checks the image whole; the player blocks are left in staged (by player
// id) for the caller to save_take.
const char* check_image(const uint8_t* bytes, size_t n, std::unique_ptr<PlayerState> (&staged)[kMaxPlayers + 1]) {
    if (n < sizeof(SaveHeader)) return "too short";
    SaveHeader h;
    std::memcpy(&h, bytes, sizeof h);
    int32_t ids_with_team = 0;
    for (int32_t team : h.player_team) {
        if (team < 0 || team > kTeamCount) return "player teams";
        if (team != 0) ++ids_with_team;
    }
    if (ids_with_team < 1) return "no player";
    if (n != kSaveFixedBytes + static_cast<size_t>(ids_with_team) * sizeof(PlayerState)) return "file size";
    if (const char* why = check_save_header(h, ids_with_team)) return why;
    const uint8_t* at = bytes + sizeof h;
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        if (h.player_team[id - 1] == 0) continue;
        staged[id] = std::make_unique<PlayerState>();
        save_take(at, *staged[id]);
        drop_bad_merch_orders(staged[id]->merch_orders);
        if (const char* why = check_player_block(*staged[id])) return why;
    }
    return check_save_tables(at, static_cast<size_t>(bytes + n - at));
}

const char* read_and_check(int32_t slot, std::vector<uint8_t>& bytes) {
    if (!plat::read_whole(save_file_name(slot), bytes, kMaxSaveBytes))
        return plat::file_exists(save_file_name(slot)) ? "file size" : "file missing";
    std::unique_ptr<PlayerState> staged[kMaxPlayers + 1];
    return check_image(bytes.data(), bytes.size(), staged);
}

} // namespace

const char* take_save_image(const uint8_t* bytes, size_t n) {
    // Every block into a staging copy and checked before the world changes.
    std::unique_ptr<PlayerState> staged[kMaxPlayers + 1];
    if (const char* why = check_image(bytes, n, staged)) return why;
    SaveHeader h;
    std::memcpy(&h, bytes, sizeof h);
    take_header(h);
    const uint8_t* at = bytes + sizeof h;
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        free_player_block(id);
        if (staged[id]) at += sizeof(PlayerState);
        g_player_blocks[id] = staged[id].release();
    }
    take_world_tables(at);
    unpack_player_state(0, g_turn_position);
    derive_season_reset_year();
    return nullptr;
}

int32_t check_saved_game(int32_t slot) {
    if (slot < 1 || slot > kSaveSlots || g_save_slots.state[slot] == kSaveSlotEmpty) return 0;
    std::vector<uint8_t> bytes;
    if (const char* why = read_and_check(slot, bytes)) {
        refuse_load(slot, why);
        return 0;
    }
    return 1;
}

int32_t save_game(int32_t slot, const char* name) {
    if (slot < 1 || slot > kSaveSlots || name == nullptr) return 0;
    // The table on disk (rebuilt when damaged) is the one the save adds to:
    // no other slot is dropped.
    load_save_slot_table();
    const std::vector<uint8_t> image = build_save_image();
    if (image.empty()) {
        plat::trace("save-game", "%d: a player has no block, nothing written", slot);
        report_failed_save(slot);
        return 0;
    }
    // A save the load would refuse must not take the place of the slot's
    // game: the game is not saved, and says why.
    std::unique_ptr<PlayerState> staged[kMaxPlayers + 1];
    if (const char* why = check_image(image.data(), image.size(), staged)) {
        plat::trace("save-game", "%d refused: %s, the slot keeps its game", slot, why);
        char line[64];
        std::snprintf(line, sizeof line, "(%s)", why);
        show_message_box("The game was not saved:", line, "The slot keeps its old game.");
        return 0;
    }
    show_busy_cursor();

    // The whole set of the slot is staged and committed at once.
    std::vector<StagedSlotFile> files;
    files.push_back({save_file_name(slot), image});
    for (const WorkingFile& f : kWorkingFiles) {
        for (int32_t id = 1; id <= (f.per_player ? kMaxPlayers : 1); ++id) {
            if (!f.per_player) {
                files.push_back({format_name(f.copy, slot), read_records(f.name, f.record_bytes)});
                continue;
            }
            // A player without a team keeps no notebook in the slot.
            std::vector<uint8_t> bytes;
            if (g_player_team[id] != 0) bytes = read_records(format_name(f.name, id), f.record_bytes);
            files.push_back({format_name(f.copy, id, slot), std::move(bytes)});
        }
    }
    // The telemetry recordings go with the slot's other files, at one commit.
    call_service("stats", g_stats_services.stage_telemetry_copies, "stage_telemetry_copies", slot, files);
    SaveSlotTable table = g_save_slots;
    table.state[slot] = slot_state_of_team(g_current_team);
    std::memset(table.name[slot], 0, kSaveSlotNameBytes);
    std::strncpy(table.name[slot], name, kNameChars);
    const auto* table_bytes = reinterpret_cast<const uint8_t*>(&table);
    files.push_back({kSaveSlotTableFile, std::vector<uint8_t>(table_bytes, table_bytes + sizeof table)});
    if (!commit_slot_files(slot, files, step)) {
        show_normal_cursor();
        report_failed_save(slot);
        return 0;
    }
    g_save_slots = table;
    show_normal_cursor();
    g_last_slot = slot;
    plat::trace("save-game", "%d", slot);
    return 1;
}

int32_t load_game(int32_t slot, int32_t from_start_menu) {
    if (slot < 1 || slot > kSaveSlots) return 0;
    load_save_slot_table();
    if (g_save_slots.state[slot] == kSaveSlotEmpty) return 0;

    std::vector<uint8_t> bytes;
    if (const char* why = read_and_check(slot, bytes)) {
        refuse_load(slot, why);
        return 0;
    }
    const int32_t location_before = g_location;
    if (const char* why = take_save_image(bytes.data(), bytes.size())) {
        refuse_load(slot, why);
        return 0;
    }
    g_last_slot = slot;
    restore_telemetry(slot);
    // The save keeps no desk of the office's: what this program's left there
    // belongs to the game played before.
    call_service("office", g_office_services.reset_office_desks, "reset_office_desks");
    restore_working_files(slot);
    set_track_years();

    build_palette_shade_tables();
    if (g_player_count == 1) {
        g_hot_seat = 0;
    } else {
        g_hot_seat = 1;
        g_turn_start_pending = 1;
        g_screen_done = 1;
        if (g_active_leave_flag) *g_active_leave_flag = 1;
        g_sub_screen_open = 0;
        g_game_state = g_location == kAtDevelopmentSite ? kStateDevelopmentSite : kStateHeadquarters;
    }
    g_just_loaded = 1;

    if (!from_start_menu && g_location != location_before) {
        // The running hub ends too, so the state loop takes the loaded location.
        if (g_active_leave_flag) *g_active_leave_flag = 1;
        if (g_location == kAtHeadquarters && location_before == kAtDevelopmentSite) {
            fade_out_palette(6);
            g_site_leave = 1;
            g_game_state = kStateHeadquarters;
            g_hq_screen = 2;
        } else if (g_location == kAtDevelopmentSite && location_before == kAtHeadquarters) {
            g_hq_leave = 1;
            g_game_state = kStateDevelopmentSite;
            g_site_screen = 1;
        }
    }
    plat::trace("load-game", "%d", slot);
    return 1;
}
