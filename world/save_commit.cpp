#include "world/save_commit.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/trace.h"
#include "world/players.h"
#include "world/save_slots.h"

namespace {

constexpr const char* kStagedSuffix = ".NEW";
constexpr const char* kSlotTableFile = "save\\save.ini";

std::string slot_name(const char* pattern, int32_t a, int32_t b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

std::string marker_name(int32_t slot) { return slot_name("save\\COMMIT.%03d", slot); }

bool rename_staged(const std::string& name) {
    std::error_code ec;
    std::filesystem::rename(plat::path(name + kStagedSuffix), plat::path(name), ec);
    return !ec;
}

void call_step(void (*step)(int32_t), int32_t& n) {
    ++n;
    if (step) step(n);
}

// Puts every staged file of the slot in place: an empty staged file stands
// for a file the new set does not hold. Safe to repeat after a kill.
void apply_staged(int32_t slot, void (*step)(int32_t), int32_t& n) {
    for (const std::string& name : slot_file_names(slot)) {
        const std::string staged = name + kStagedSuffix;
        if (!plat::file_exists(staged)) continue;
        call_step(step, n);
        if (plat::file_size(staged) == 0) {
            plat::remove_file(name);
            plat::remove_file(staged);
        } else if (!rename_staged(name)) {
            plat::trace("save-game", "%d: %s not put in place", slot, name.c_str());
        }
    }
    call_step(step, n);
    plat::remove_file(marker_name(slot));
}

void drop_staged(int32_t slot) {
    for (const std::string& name : slot_file_names(slot)) plat::remove_file(name + kStagedSuffix);
}

} // namespace

std::vector<std::string> slot_file_names(int32_t slot) {
    std::vector<std::string> names = {slot_name("save\\SAVE.%03d", slot), slot_name("save\\HISTORY.%03d", slot),
                                      slot_name("save\\TEAMSTAT.%03d", slot)};
    for (int32_t id = 1; id <= kMaxPlayers; ++id) names.push_back(slot_name("save\\NOTIZEN%d.%03d", id, slot));
    names.push_back(kSlotTableFile);
    return names;
}

int32_t commit_slot_files(int32_t slot, const std::vector<StagedSlotFile>& files, void (*step)(int32_t)) {
    int32_t n = 0;
    drop_staged(slot);
    for (const StagedSlotFile& f : files) {
        call_step(step, n);
        // An empty staged file is written too: it removes the slot's old copy.
        static const uint8_t kNothing = 0;
        const uint8_t* data = f.bytes.empty() ? &kNothing : f.bytes.data();
        if (!plat::write_atomic(f.name + kStagedSuffix, data, f.bytes.size())) {
            plat::trace("save-game", "%d: %s not written, the slot is unchanged", slot, f.name.c_str());
            drop_staged(slot);
            return 0;
        }
    }
    call_step(step, n);
    static const uint8_t kMark = '1';
    if (!plat::write_atomic(marker_name(slot), &kMark, 1)) {
        plat::trace("save-game", "%d: no commit mark, the slot is unchanged", slot);
        drop_staged(slot);
        return 0;
    }
    apply_staged(slot, step, n);
    return 1;
}

void finish_interrupted_saves() {
    // The slot table is staged by whichever slot was saved: the committed
    // sets are finished before the others' staged files go.
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
        int32_t n = 0;
        if (!plat::file_exists(marker_name(slot))) continue;
        plat::trace("save-game", "%d: an interrupted save is finished", slot);
        apply_staged(slot, nullptr, n);
    }
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) drop_staged(slot);
}
