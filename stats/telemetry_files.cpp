#include "stats/telemetry_files.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/trace.h"
#include "world/player_tables.h"

namespace {

// A recording file is at most a header and a few hundred laps.
constexpr size_t kMaxRecordingBytes = 8u << 20;

std::string pattern_of(int32_t player, int32_t slot) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "save\\te%02d%02d*.*", player, slot);
    return buffer;
}

// Copies every file of player's set `from` to set `to` (the track digits
// and extension kept), after removing what set `to` held.
void copy_recording_set(int32_t player, int32_t from, int32_t to) {
    plat::remove_matching(pattern_of(player, to));
    for (const auto& file : plat::list_matching(pattern_of(player, from))) {
        const std::string name = file.filename().string();
        if (name.size() < 7) continue;
        char target[64];
        std::snprintf(target, sizeof target, "save\\te%02d%02d%s", player, to, name.substr(6).c_str());
        std::vector<uint8_t> bytes;
        if (plat::read_whole(file.string(), bytes, kMaxRecordingBytes))
            plat::write_atomic(target, bytes.data(), bytes.size());
    }
}

} // namespace

void copy_telemetry_recordings(int32_t slot, int32_t direction) {
    if (slot == 0 && direction == 0) {
        plat::remove_matching("save\\te??00*.*");
        return;
    }
    const int32_t player = current_player_id();
    if (slot < 1 || player == 0) return;
    // Standing in until the telemetry is built: the files are copied whole.
    if (direction == 0) copy_recording_set(player, 0, slot);
    else copy_recording_set(player, slot, 0);
}
