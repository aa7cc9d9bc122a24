#include "world/save_slots.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "engine/message_box.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "world/records/save_header.h"
#include "world/save_checks.h"
#include "world/save_commit.h"
#include "world/world_tables.h"

namespace {

struct SaveSlotWords {
    SaveSlotTable save_slots = {};
    int32_t last_slot = 0;
    int32_t slot_table_rebuilt = 0;
};
SaveSlotWords g_save_slot_words;

} // namespace

SaveSlotTable& g_save_slots = g_save_slot_words.save_slots;
int32_t& g_last_slot = g_save_slot_words.last_slot;
int32_t& g_slot_table_rebuilt = g_save_slot_words.slot_table_rebuilt;

namespace {

constexpr uint32_t kTeamLogoStep = 1824;   // one two-frame 30 x 30 set

void clear_slot_table() {
    std::memset(&g_save_slots, 0, sizeof g_save_slots);
    for (int i = 1; i <= kSaveSlots; ++i) g_save_slots.state[i] = kSaveSlotEmpty;
}

// A used slot shows the picture of a team: 2 x team - 1 for team 1..19.
bool is_team_picture(int32_t state) { return state >= 1 && state <= 2 * kTeamCount - 1 && state % 2 == 1; }

std::string save_file_of(int32_t slot) {
    char name[24];
    std::snprintf(name, sizeof name, "save\\SAVE.%03d", slot);
    return name;
}

// A slot's entry as its save file tells it: the active team's picture and
// the date the game had reached; false when the file holds no sound header.
bool read_slot_entry(int32_t slot, int32_t& state, char (&name)[kSaveSlotNameBytes]) {
    SaveHeader h;
    if (plat::read_at(save_file_of(slot), 0, &h, sizeof h) != plat::ReadResult::Ok) return false;
    int32_t ids = 0;
    for (int32_t team : h.player_team) ids += team != 0;
    if (check_save_header(h, ids) != nullptr) return false;
    // The blocks stand in player id order; the active player's is the date.
    const int32_t active = h.turn_order[h.turn_position - 1];
    int32_t index = 0;
    for (int32_t id = 1; id < active; ++id) index += h.player_team[id - 1] != 0;
    GameDate date{};
    const uint64_t at = sizeof h + static_cast<uint64_t>(index) * sizeof(PlayerState) + offsetof(PlayerState, date);
    if (plat::read_at(save_file_of(slot), at, &date, sizeof date) != plat::ReadResult::Ok) return false;
    state = slot_state_of_team(h.current_team);
    std::memset(name, 0, sizeof name);
    std::snprintf(name, sizeof name, "Game of %02d.%02d.%04d", date.day % 100, date.month % 100, date.year % 10000);
    return true;
}

bool any_save_file() {
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot)
        if (plat::file_exists(save_file_of(slot))) return true;
    return false;
}

// Every slot whose entry is lost takes it from its save file; the table is
// written again when any did. 1 when the table changed.
int32_t rebuild_lost_entries(bool whole) {
    int32_t found = 0;
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
        if (!whole && is_team_picture(g_save_slots.state[slot])) continue;
        g_save_slots.state[slot] = kSaveSlotEmpty;
        std::memset(g_save_slots.name[slot], 0, kSaveSlotNameBytes);
        if (!plat::file_exists(save_file_of(slot))) continue;
        if (read_slot_entry(slot, g_save_slots.state[slot], g_save_slots.name[slot])) ++found;
    }
    if (found == 0 && !whole) return 0;
    plat::trace("save-slots", "%s rebuilt from the save files: %d games", kSaveSlotTableFile, found);
    write_save_slot_table();
    g_slot_table_rebuilt = 1;
    return 1;
}

} // namespace

int32_t load_save_slot_table() {
    finish_interrupted_saves();
    clear_slot_table();
    std::vector<uint8_t> bytes;
    if (!plat::file_exists(kSaveSlotTableFile)) {
        // A new game folder gets an empty table; one that lost its table
        // while its saves stayed gets it made again from them.
        if (any_save_file()) {
            plat::trace("save-slots", "%s missing beside saved games", kSaveSlotTableFile);
            rebuild_lost_entries(true);
        } else {
            write_save_slot_table();
        }
        return 0;
    }
    // A table of another size is rebuilt whole from the save files; in a
    // sound one only the entries that name no team's picture.
    if (!plat::read_whole(kSaveSlotTableFile, bytes, sizeof(SaveSlotTable) + 1) ||
        bytes.size() != sizeof(SaveSlotTable)) {
        plat::trace("save-slots", "%s has %zu bytes, not %zu", kSaveSlotTableFile, bytes.size(),
                    sizeof(SaveSlotTable));
        rebuild_lost_entries(true);
        return 0;
    }
    std::memcpy(&g_save_slots, bytes.data(), sizeof g_save_slots);
    for (int i = 1; i <= kSaveSlots; ++i) g_save_slots.name[i][kSaveSlotNameBytes - 1] = '\0';
    rebuild_lost_entries(false);
    return 1;
}

int32_t write_save_slot_table() {
    return plat::write_atomic(kSaveSlotTableFile, &g_save_slots, sizeof g_save_slots) ? 1 : 0;
}

void show_slot_table_notice() {
    if (g_slot_table_rebuilt == 0) return;
    g_slot_table_rebuilt = 0;
    show_message_box("The list of saves was bad:", "it was rebuilt from the", "saved games in the folder.");
}

int32_t slot_state_of_team(int32_t team) { return team >= 1 && team <= kTeamCount ? 2 * team - 1 : kSaveSlotEmpty; }

void load_team_logos(ScreenElement& element, int32_t with_20th) {
    const int32_t sets = with_20th ? kTeamCount + 1 : kTeamCount;
    for (int32_t k = 0; k < sets; ++k)
        load_sprite_set_from(element, g_resource_files[kUserResourceFile],
                             rsc::user_team_logo30_s3s4_k00 + k * kTeamLogoStep, 2 * k);
}

void reset_save_slot_words() { g_save_slot_words = SaveSlotWords{}; }
