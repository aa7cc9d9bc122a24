#include "world/save_slots.h"

#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/save_commit.h"
#include "world/world_tables.h"

SaveSlotTable g_save_slots;
int32_t g_last_slot = 0;

namespace {

constexpr uint32_t kTeamLogoStep = 1824;   // one two-frame 30 x 30 set

void clear_slot_table() {
    std::memset(&g_save_slots, 0, sizeof g_save_slots);
    for (int i = 1; i <= kSaveSlots; ++i) g_save_slots.state[i] = kSaveSlotEmpty;
}

// A used slot shows the picture of a team: 2 x team - 1 for team 1..19.
bool is_team_picture(int32_t state) { return state >= 1 && state <= 2 * kTeamCount - 1 && state % 2 == 1; }

} // namespace

int32_t load_save_slot_table() {
    finish_interrupted_saves();
    clear_slot_table();
    std::vector<uint8_t> bytes;
    if (!plat::file_exists(kSaveSlotTableFile)) {
        write_save_slot_table();
        return 0;
    }
    if (!plat::read_whole(kSaveSlotTableFile, bytes, sizeof(SaveSlotTable) + 1)) return 0;
    if (bytes.size() != sizeof(SaveSlotTable)) {
        plat::trace("save-slots", "%s has %zu bytes, not %zu: every slot empty", kSaveSlotTableFile, bytes.size(),
                    sizeof(SaveSlotTable));
        return 0;
    }
    std::memcpy(&g_save_slots, bytes.data(), sizeof g_save_slots);
    for (int i = 1; i <= kSaveSlots; ++i) {
        if (!is_team_picture(g_save_slots.state[i])) g_save_slots.state[i] = kSaveSlotEmpty;
        g_save_slots.name[i][kSaveSlotNameBytes - 1] = '\0';
    }
    return 1;
}

int32_t write_save_slot_table() {
    return plat::write_atomic(kSaveSlotTableFile, &g_save_slots, sizeof g_save_slots) ? 1 : 0;
}

int32_t slot_state_of_team(int32_t team) { return team >= 1 && team <= kTeamCount ? 2 * team - 1 : kSaveSlotEmpty; }

void load_team_logos(ScreenElement& element, int32_t with_20th) {
    const int32_t sets = with_20th ? kTeamCount + 1 : kTeamCount;
    for (int32_t k = 0; k < sets; ++k)
        load_sprite_set_from(element, g_resource_files[kUserResourceFile],
                             rsc::user_team_logo30_s3s4_k00 + k * kTeamLogoStep, 2 * k);
}
