// A telemetry recording from the input, as save\te010005.000 and .001: the
// list, the header check and the read (a sound file gives exactly its laps),
// the erase of the first with the second moved down, and the save slot's
// copy and back. A damaged file is read as damaged and never removed.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "stats/telemetry_files.h"
#include "world/players.h"
#include "world/save_commit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    g_player_team[1] = 9;
    write_game_file("save\\te010005.000", data, size);
    write_game_file("save\\te010005.001", data, size);
    const auto listed = list_recordings(1, 0, 5);
    if (listed.size() != 2) std::abort();
    for (const RecordingName& n : listed) {
        const Recording r = read_recording(n);
        if (r.check == RecordingCheck::sound) {
            if (r.laps.size() != static_cast<size_t>(r.header.lap_count)) std::abort();
            if (recording_track(r.header) < 1 || recording_track(r.header) > 17) std::abort();
            int64_t sum = 0;
            for (const TelemetryLap& lap : r.laps)
                for (int32_t v : lap.speed[0]) sum += v;
            (void)sum;
        } else if (!r.laps.empty()) {
            std::abort();
        }
    }
    std::vector<StagedSlotFile> staged;
    stage_telemetry_copies(2, staged);
    commit_slot_files(2, staged, nullptr);
    copy_telemetry_recordings(0, 0);
    copy_telemetry_recordings(2, 1);
    // An empty file is no recording: a slot keeps none of it.
    if (size == 0) return 0;
    if (list_recordings(1, 0, 5).size() != 2) std::abort();
    int32_t a = 1, b = 0;
    erase_recording(1, 5, 0, &a, &b);
    if (a != 0 || b != -1 || list_recordings(1, 0, 5).size() != 1) std::abort();
    return 0;
}
