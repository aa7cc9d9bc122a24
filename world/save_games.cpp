#include "world/save_games.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <type_traits>

#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/message_box.h"
#include "engine/cursor.h"
#include "engine/shade_tables.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/location_loops.h"
#include "world/locations.h"
#include "world/objectives.h"
#include "world/part_tables.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/records/save_header.h"
#include "world/regulations.h"
#include "world/save_slots.h"
#include "world/transporter_words.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/stats_services.h"
#include "world/world_tables.h"

void (*g_save_step_hook)(int32_t step) = nullptr;

namespace {

constexpr size_t kTeamStatBytes = 4724;
constexpr size_t kRuleChangeBytes = 120;
constexpr size_t kMaxSaveBytes = kSaveFixedBytes + kMaxPlayers * sizeof(PlayerState);
constexpr int kNameChars = 50;
constexpr const char* kStagedSuffix = ".NEW";

constexpr size_t kTablesBytes = sizeof g_drivers + sizeof g_engineers + sizeof g_teams + sizeof g_car_slots +
                                sizeof g_race_results + sizeof g_engines + sizeof g_mission + sizeof g_session_dates +
                                sizeof g_team_aero_1 + sizeof g_team_aero_2 + sizeof g_team_aero_3 +
                                sizeof g_team_aero_samples + sizeof g_max_length + sizeof g_max_width +
                                sizeof g_max_height + kTeamStatBytes + kRuleChangeBytes;
static_assert(kTablesBytes == kSaveWorldBytes);
static_assert(kSaveHeaderBytes + kSaveWorldBytes == kSaveFixedBytes);

// The working files a slot keeps numbered copies of, with their record size.
struct WorkingFile {
    const char* name;     // printf pattern of the working file, %d the player id when per player
    const char* copy;     // of the slot's copy: (player id,) slot
    size_t record_bytes;
    bool per_player;
};
constexpr WorkingFile kWorkingFiles[] = {
    {"save\\HISTORY.TMP", "save\\HISTORY.%03d", 13'128, false},
    {"save\\TEAMSTAT.TMP", "save\\TEAMSTAT.%03d", 4'724, false},
    {"save\\NOTIZEN%d.TMP", "save\\NOTIZEN%d.%03d", 4'000, true},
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

template <class T> void take(const uint8_t*& at, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
}

void step(int32_t n) {
    if (g_save_step_hook) g_save_step_hook(n);
}

void copy_telemetry(int32_t slot, int32_t direction) {
    call_service("stats", g_stats_services.copy_telemetry_recordings, "copy_telemetry_recordings", slot, direction);
}

// ---- building a save ------------------------------------------------------

SaveHeader make_header() {
    SaveHeader h{};   // the words no table feeds stay 0
    h.car_slot_count = g_car_slot_count;
    h.constructors_champion = g_constructors_champion;
    h.drivers_champion = g_drivers_champion;
    h.end_reason = g_end_reason;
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
    // The team statistics and the last rule change are kept by folders that
    // do not hand them over yet: their places hold zeros.
    out.resize(out.size() + kTeamStatBytes + kRuleChangeBytes, 0);
}

// ---- checking a save ------------------------------------------------------

bool in_range(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

template <size_t N> bool all_in_range(const int32_t (&values)[N], int32_t lo, int32_t hi) {
    return std::all_of(std::begin(values), std::end(values), [&](int32_t v) { return in_range(v, lo, hi); });
}

bool valid_date(const GameDate& d) {
    return in_range(d.hour, 0, 23) && in_range(d.day, 1, 31) && in_range(d.month, 1, 12) && in_range(d.year, 1900, 9999);
}

const char* check_header(const SaveHeader& h, int32_t ids_with_team) {
    if (h.player_count != ids_with_team) return "player count";
    if (!in_range(h.turn_position, 1, h.player_count)) return "turn position";
    int32_t seen = 0;
    for (int32_t p = 0; p < h.player_count; ++p) {
        const int32_t id = h.turn_order[p];
        if (!in_range(id, 1, kMaxPlayers) || h.player_team[id - 1] == 0 || (seen & (1 << id))) return "turn order";
        seen |= 1 << id;
    }
    for (int32_t a = 0; a < kMaxPlayers; ++a)
        for (int32_t b = a + 1; b < kMaxPlayers; ++b)
            if (h.player_team[a] != 0 && h.player_team[a] == h.player_team[b]) return "player teams";
    if (h.current_team != h.player_team[h.turn_order[h.turn_position - 1] - 1]) return "current team";
    if (!in_range(h.car_slot_count, 0, kCarSlotCount)) return "car count";
    if (!in_range(h.constructors_champion, 0, kTeamCount) || !in_range(h.drivers_champion, 0, kDriverCount))
        return "champions";
    if (!all_in_range(h.team_list, 0, kTeamCount)) return "team list";
    if (!in_range(h.missed_race_count, 0, h.player_count)) return "missed starts";
    return nullptr;
}

const char* check_block(const PlayerState& b) {
    if (!valid_date(b.date)) return "player date";
    if (!in_range(b.race_number, 1, kTrackCount + 1)) return "race number";
    if (!in_range(b.location, 1, 3)) return "location";
    if (!in_range(b.test_track, 0, kTrackCount) || !in_range(b.trip_track, 0, kTrackCount)) return "tracks";
    if (!all_in_range(b.design_slots, 0, kDesignSlots - 1) || !all_in_range(b.production_slots, 0, kPartSlots - 1))
        return "work slots";
    if (!all_in_range(b.calendar_order, 0, kCalendarSlots - 1) || !in_range(b.calendar_cursor, 0, kCalendarSlots - 1))
        return "calendar index";
    for (const CalendarEvent& e : b.calendar)
        if (!in_range(e.kind, 0, 20)) return "calendar event";
    if (!in_range(b.pending_event, 0, kCalendarSlots - 1)) return "pending event";
    for (const PartRecord& p : b.parts)
        if (!in_range(p.kind, 0, kPartKinds) || !in_range(p.design, 0, kDesignSlots - 1)) return "parts";
    if (!transporter_words_valid(b)) return "transporter loading";
    return nullptr;
}

const char* check_tables(const uint8_t* at) {
    DriverRecord drivers[kDriverCount + 1];
    take(at, drivers);
    for (const DriverRecord& d : drivers)
        if (!in_range(d.team, 0, kTeamCount) || !in_range(d.pending_team, 0, kTeamCount)) return "drivers";
    at += sizeof g_engineers;
    static TeamRecord teams[kTeamCount + 1];
    take(at, teams);
    for (const TeamRecord& t : teams) {
        if (!in_range(t.engine, 0, kEngineCount) || !all_in_range(t.driver_slots, 0, kDriverCount) ||
            !all_in_range(t.pending_drivers, 0, kDriverCount) || !all_in_range(t.race_entries, 0, kCarSlotCount - 1) ||
            !all_in_range(t.contract_slots, 0, kSponsorCount))
            return "teams";
    }
    static CarSlot slots[kCarSlotCount];
    take(at, slots);
    for (const CarSlot& s : slots)
        if (!in_range(s.driver, 0, kDriverCount) || !in_range(s.owner_team, 0, kTeamCount)) return "race entries";
    return nullptr;
}

// ---- putting a checked save into the world ---------------------------------

void take_header(const SaveHeader& h) {
    g_car_slot_count = h.car_slot_count;
    g_constructors_champion = h.constructors_champion;
    g_drivers_champion = h.drivers_champion;
    g_end_reason = h.end_reason;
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
    std::memcpy(g_mission_achieved, h.mission_achieved, sizeof g_mission_achieved);
    std::memcpy(g_mission_failed, h.mission_failed, sizeof g_mission_failed);
    g_mission_achieved[0] = g_mission_failed[0] = 0;
}

void take_world_tables(const uint8_t* at) {
    take(at, g_drivers);
    take(at, g_engineers);
    take(at, g_teams);
    for (int32_t t = 1; t <= kTeamCount; ++t) g_team_class[t] = g_teams[t].class_copy;
    take(at, g_car_slots);
    take(at, g_race_results);
    take(at, g_engines);
    take(at, g_mission);
    take(at, g_session_dates);
    take(at, g_team_aero_1);
    take(at, g_team_aero_2);
    take(at, g_team_aero_3);
    take(at, g_team_aero_samples);
    take(at, g_max_length);
    take(at, g_max_width);
    take(at, g_max_height);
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

struct StagedFile {
    std::string name;
    std::vector<uint8_t> bytes;   // empty: the slot keeps no such file
};

bool rename_staged(const std::string& name) {
    std::error_code ec;
    std::filesystem::rename(plat::path(name + kStagedSuffix), plat::path(name), ec);
    return !ec;
}

void restore_working_files(int32_t slot) {
    for (const WorkingFile& f : kWorkingFiles) {
        for (int32_t id = 1; id <= (f.per_player ? kMaxPlayers : 1); ++id) {
            const std::string working = f.per_player ? format_name(f.name, id) : std::string(f.name);
            const std::string copy = f.per_player ? format_name(f.copy, id, slot) : format_name(f.copy, slot);
            const std::vector<uint8_t> bytes = read_records(copy, f.record_bytes);
            plat::remove_file(working);
            if (!bytes.empty()) plat::write_atomic(working, bytes.data(), bytes.size());
        }
    }
}

void refuse_load(int32_t slot, const char* reason) {
    plat::trace("load-game", "%d refused: %s", slot, reason);
    char line[64];
    std::snprintf(line, sizeof line, "(%s)", reason);
    show_message_box("This saved game cannot be loaded:", "it is damaged or incomplete.", line);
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
        g_player_blocks[id]->unused_44494 = 0;
        append(out, *g_player_blocks[id]);
    }
    append_world_tables(out);
    return out;
}

const char* take_save_image(const uint8_t* bytes, size_t n) {
    if (n < sizeof(SaveHeader)) return "too short";
    SaveHeader h;
    std::memcpy(&h, bytes, sizeof h);
    int32_t ids_with_team = 0;
    for (int32_t team : h.player_team) {
        if (!in_range(team, 0, kTeamCount)) return "player teams";
        if (team != 0) ++ids_with_team;
    }
    if (ids_with_team < 1) return "no player";
    if (n != kSaveFixedBytes + static_cast<size_t>(ids_with_team) * sizeof(PlayerState)) return "file size";
    if (const char* why = check_header(h, ids_with_team)) return why;

    // Every block into a staging copy and checked before the world changes.
    std::unique_ptr<PlayerState> staged[kMaxPlayers + 1];
    const uint8_t* at = bytes + sizeof h;
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        if (h.player_team[id - 1] == 0) continue;
        staged[id] = std::make_unique<PlayerState>();
        take(at, *staged[id]);
        if (const char* why = check_block(*staged[id])) return why;
    }
    if (const char* why = check_tables(at)) return why;

    take_header(h);
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        free_player_block(id);
        g_player_blocks[id] = staged[id].release();
    }
    take_world_tables(at);
    unpack_player_state(0, g_turn_position);
    return nullptr;
}

int32_t save_game(int32_t slot, const char* name) {
    if (slot < 1 || slot > kSaveSlots || name == nullptr) return 0;
    const std::vector<uint8_t> image = build_save_image();
    if (image.empty()) {
        plat::trace("save-game", "%d: a player has no block, nothing written", slot);
        return 0;
    }
    show_busy_cursor();

    // Every file of the slot is made first; the old ones stay until all exist.
    std::vector<StagedFile> files;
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
    int32_t n = 0;
    for (const StagedFile& f : files) {
        if (f.bytes.empty()) continue;
        step(++n);
        if (!plat::write_atomic(f.name + kStagedSuffix, f.bytes.data(), f.bytes.size())) {
            plat::trace("save-game", "%d: %s not written, the slot is unchanged", slot, f.name.c_str());
            for (const StagedFile& g : files) plat::remove_file(g.name + kStagedSuffix);
            show_normal_cursor();
            return 0;
        }
    }
    for (const StagedFile& f : files) {
        step(++n);
        if (f.bytes.empty()) plat::remove_file(f.name);
        else if (!rename_staged(f.name)) plat::trace("save-game", "%d: %s not put in place", slot, f.name.c_str());
    }
    step(++n);
    copy_telemetry(slot, 0);

    step(++n);
    g_save_slots.state[slot] = slot_state_of_team(g_current_team);
    std::memset(g_save_slots.name[slot], 0, kSaveSlotNameBytes);
    std::strncpy(g_save_slots.name[slot], name, kNameChars);
    write_save_slot_table();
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
    if (!plat::read_whole(save_file_name(slot), bytes, kMaxSaveBytes)) {
        refuse_load(slot, plat::file_exists(save_file_name(slot)) ? "file size" : "file missing");
        return 0;
    }
    const int32_t location_before = g_location;
    if (const char* why = take_save_image(bytes.data(), bytes.size())) {
        refuse_load(slot, why);
        return 0;
    }
    g_last_slot = slot;
    copy_telemetry(slot, 1);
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
