// What the race weekend asks of the statistics, press and telemetry folder.
// stats/ fills the slots at start-up; an empty slot is skipped with a trace
// line (`slot stats.<name> not installed`), so a headless race records nothing.
#pragma once
#include <cstdint>
#include <vector>

struct StagedSlotFile;

struct StatsServices {
    // Opens the player's next free recording of the track when none is open
    // (writing its header); at a human car's lap end records that lap.
    void (*record_telemetry_lap)(int32_t race_entry);
    // Arming: opens a recording unless one is open (then no lap is recorded).
    void (*start_telemetry_recording)();
    void (*close_telemetry_recording)();
    // Results: one more qualified entry of the team in the all-time team
    // statistics.
    void (*count_qualified_entry)(int32_t team);
    // The screens the hubs' sub-screen runners build with (picture offset,
    // element count) and close.
    void (*draw_season_history_screen)(uint32_t picture, int32_t elements);
    void (*close_season_history_screen)();
    void (*draw_telemetry_graph_screen)(uint32_t picture, int32_t elements);
    void (*close_telemetry_graph_screen)();
    void (*draw_telemetry_details_screen)(uint32_t picture, int32_t elements);
    void (*close_telemetry_details_screen)();
    void (*draw_telemetry_files_screen)(uint32_t picture, int32_t elements);
    void (*close_telemetry_files_screen)();
    // (slot, 1) brings the slot's telemetry copies back as working files.
    void (*copy_telemetry_recordings)(int32_t slot, int32_t direction);
    // A save's telemetry copies, staged with the slot's other files: the
    // players' working recordings under the slot's names, an empty file for
    // each old copy they replace.
    void (*stage_telemetry_copies)(int32_t slot, std::vector<StagedSlotFile>& files);
    // Writes the newspaper's headline of the moment (a new game, a race booked).
    void (*make_press_headline)();
    // Removes the working recordings of a player id that is freed or taken
    // in a running game.
    void (*remove_player_recordings)(int32_t player);
    // The telemetry map's start pixel and the pixel before it (1-based) of
    // a track put onto the line of its map: the line pixel nearest the
    // start, and its neighbour on the line nearest the pixel given before
    // it. False when they lay there already (or the map has no line).
    bool (*fit_telemetry_map_start)(int32_t track, int32_t& x, int32_t& y, int32_t& previous_x, int32_t& previous_y);
};
extern StatsServices g_stats_services;

// The telemetry screen the hubs open: the comparison graph, the details or
// the choice of recordings.
constexpr int32_t kTelemetryGraph = 0;
constexpr int32_t kTelemetryDetails = 1;
constexpr int32_t kTelemetryChoice = 2;
extern int32_t g_telemetry_view;
