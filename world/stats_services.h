// What the race weekend asks of the statistics, press and telemetry folder.
// stats/ fills the slots at start-up; an empty slot is skipped with a trace
// line (`stats <name> not installed`), so a headless race records nothing.
#pragma once
#include <cstdint>

struct StatsServices {
    // Opens the player's next free recording of the track when none is open
    // (writing its header); at a human car's lap end records that lap.
    void (*record_telemetry_lap)(int32_t race_entry);
    void (*close_telemetry_recording)();
    // (slot, 0) copies the active player's telemetry working files to the
    // save slot, (slot, 1) brings the slot's copies back as working files.
    void (*copy_telemetry_recordings)(int32_t slot, int32_t direction);
};
extern StatsServices g_stats_services;
