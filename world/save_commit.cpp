#include "world/save_commit.h"

#include <algorithm>
#include <cstdio>

#include "platform/file_set.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/players.h"
#include "world/save_slots.h"

namespace {


std::string slot_name(const char* pattern, int32_t a, int32_t b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

std::string marker_name(int32_t slot) { return slot_name("save\\COMMIT.%03d", slot); }

} // namespace

std::vector<std::string> slot_file_names(int32_t slot) {
    std::vector<std::string> names = {slot_name("save\\SAVE.%03d", slot), slot_name("save\\HISTORY.%03d", slot),
                                      slot_name("save\\TEAMSTAT.%03d", slot)};
    for (int32_t id = 1; id <= kMaxPlayers; ++id) names.push_back(slot_name("save\\NOTIZEN%d.%03d", id, slot));
    names.push_back(kSaveSlotTableFile);
    return names;
}

int32_t commit_slot_files(int32_t slot, const std::vector<StagedSlotFile>& files, void (*step)(int32_t)) {
    std::vector<plat::StagedFile> staged;
    std::vector<std::string> names = slot_file_names(slot);
    for (const StagedSlotFile& f : files) {
        staged.push_back({f.name, f.bytes});
        // The telemetry copies: their names go before the slot table's.
        if (std::find(names.begin(), names.end(), f.name) == names.end()) names.insert(names.end() - 1, f.name);
    }
    if (plat::commit_file_set(staged, names, marker_name(slot), step)) return 1;
    plat::trace("save-game", "%d: not written, the slot is unchanged", slot);
    return 0;
}

void finish_interrupted_saves() {
    // One save runs at a time, so every staged file in the folder belongs to
    // the one set a kill interrupted: finished when its mark stands, else
    // dropped. Then nothing a killed write left stays behind.
    std::vector<std::string> staged;
    for (const auto& file : plat::list_matching("save\\*.NEW")) {
        const std::string name = file.filename().string();
        staged.push_back("save\\" + name.substr(0, name.size() - 4));
    }
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
        plat::remove_temporary(marker_name(slot));
        if (!plat::file_exists(marker_name(slot))) continue;
        plat::trace("save-game", "%d: an interrupted save is finished", slot);
        std::vector<std::string> names = slot_file_names(slot);
        names.insert(names.end() - 1, staged.begin(), staged.end());
        plat::finish_file_set(names, marker_name(slot));
    }
    plat::drop_staged_files(staged);
    plat::remove_matching("save\\*.tmp~");
}
