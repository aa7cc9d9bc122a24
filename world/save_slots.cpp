#include "world/save_slots.h"

#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/trace.h"
#include "world/world_tables.h"

SaveSlotTable g_save_slots;

namespace {

constexpr const char* kSlotTableFile = "save\\save.ini";

void clear_slot_table() {
    std::memset(&g_save_slots, 0, sizeof g_save_slots);
    for (int i = 1; i <= kSaveSlots; ++i) g_save_slots.state[i] = kSaveSlotEmpty;
}

// A used slot shows the picture of a team: 2 x team - 1 for team 1..19.
bool is_team_picture(int32_t state) { return state >= 1 && state <= 2 * kTeamCount - 1 && state % 2 == 1; }

} // namespace

int32_t load_save_slot_table() {
    clear_slot_table();
    std::vector<uint8_t> bytes;
    if (!plat::read_whole(kSlotTableFile, bytes, sizeof(SaveSlotTable) + 1)) return 0;
    if (bytes.size() != sizeof(SaveSlotTable)) {
        plat::trace("save-slots", "%s has %zu bytes, not %zu: every slot empty", kSlotTableFile, bytes.size(),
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
