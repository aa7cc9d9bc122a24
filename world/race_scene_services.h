// What the race weekend asks of the 3D race view. view3d/ fills the slots at
// start-up; an empty slot is skipped with a trace line
// (`slot race-scene.<name> not installed`), so a weekend without a view runs on.
#pragma once
#include <cstdint>

struct RaceSceneServices {
    // Builds the scene of the weekend's track (g_track_path): track model,
    // textures by detail and weather, 24 car actors with their team
    // materials. Called at every weekend start.
    void (*build_race_scene)();
    // Frees everything the build made; every registry is empty afterwards.
    void (*teardown_race_scene)();
    // Loads the weather scenery of the built scene for weather kind 1..3.
    void (*apply_scene_weather)(int32_t weather);
    // Only the overtaking zones of the track (g_track_path), handed to the
    // simulation as the build hands them: the headless race harness runs
    // with the zones of a real weekend without building the scene.
    void (*read_scene_zones)();
};
extern RaceSceneServices g_race_scene_services;
