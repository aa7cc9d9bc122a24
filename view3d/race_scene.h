// The 3D scene of a race weekend: built at the weekend's start from the
// track's files in 3D.RSC (materials and textures by the texture setting,
// models, actor tree, accident scenery, TV camera limits, overtaking zones),
// dressed for the weather, with one car actor per car slot; torn down at the
// weekend's end so that every registry of the kit is empty again.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit3d/actor.h"
#include "kit3d/material.h"
#include "kit3d/model.h"
#include "kit3d/pixel_map.h"

// Limits of one TV camera ("Camera%02d" k + 2 for record k): headings and
// pitches in 16-bit turns; lo above hi wraps through 0.
struct TvCameraLimits {
    uint16_t heading_lo, heading_hi;
    uint16_t pitch_lo, pitch_hi;
    int16_t zoom;   // not 0: the camera may zoom in
};
static_assert(sizeof(TvCameraLimits) == 10);
constexpr int kTvCameraRecords = 25;

// An overtaking zone of the scene's .ocf, already counted from the start line.
struct SceneZone {
    int32_t start, end;
    int8_t side;
};
constexpr int kSceneZoneMax = 10;

constexpr int kSceneCars = 24;
constexpr int kSkyModes = 3;           // view modes 0 (HI), 1 (LO), 2 (KS)
constexpr float kOffTrack = 100000.0f;

struct RaceScene {
    bool built = false;
    int32_t texture_setting = 2;       // 0 car textures only, 1 halved, 2 full
    int32_t track_number = 1;
    std::string scene_name;
    std::unique_ptr<k3d::PixelMap> shade_table;
    std::vector<std::unique_ptr<k3d::Material>> materials;
    std::unique_ptr<k3d::Material> white;
    std::vector<std::unique_ptr<k3d::PixelMap>> textures;   // every texture the hook loaded, in order
    std::vector<std::unique_ptr<k3d::Model>> track_models, accident_models;
    std::unique_ptr<k3d::Actor> world;
    k3d::Actor* track_actor = nullptr;       // under the world; owned by it
    k3d::Actor* accident_root = nullptr;
    std::unique_ptr<k3d::Actor> template_car, accident_actor, crane;
    k3d::Actor* light = nullptr;
    k3d::Actor* detail[2] = {nullptr, nullptr};
    std::unique_ptr<k3d::Actor> detail_store[2];   // a detail actor while not shown
    int32_t detail_level = 2;
    std::unique_ptr<k3d::PixelMap> skies[kSkyModes];
    std::unique_ptr<k3d::PixelMap> colour, depth;
    // Car actors: the pointer always, the store while the car is off the scene.
    k3d::Actor* cars[kSceneCars] = {};
    std::unique_ptr<k3d::Actor> car_store[kSceneCars];
    std::unique_ptr<k3d::Material> car_materials[kSceneCars];
    // Each car's start number on its sidepods and nose (a child of its actor).
    std::vector<std::unique_ptr<k3d::Model>> number_models;
    int32_t car_count = 0;                   // car slots with an actor
    int32_t weather = 255;                   // the look applied last; 255 none yet
    TvCameraLimits camera_table[kTvCameraRecords] = {};
    SceneZone zones[kSceneZoneMax] = {};
    int32_t zone_count = 0;
    int32_t lap_length = 1;
};
extern RaceScene g_race_scene;

extern int32_t g_visible_car_count_3d;

// The texture hook's loader: the texture as the setting wants it (halved
// unless setting 2), unregistered; null when declined or missing.
std::unique_ptr<k3d::PixelMap> load_scene_texture(const std::string& name, int32_t setting);
// Every second pixel of every second row; an odd width w gives
// ((w / 2) | 3) + 1 columns, the columns beyond the source's half zero.
std::unique_ptr<k3d::PixelMap> halve_pixel_map(const k3d::PixelMap& src);

// The weekend's scene of g_track_path with g_weather, car actors for the car
// slots in use. Tears down a previous scene first.
void build_race_scene();
void teardown_race_scene();
// Reads only the track's overtaking zones (g_track_path) and hands them to
// the simulation (view3d/race_simulation_calls.h); no scene is built.
void read_race_scene_zones();
// The skies and the texture look for weather 1..3.
void apply_scene_weather(int32_t weather);
void set_detail_level(int32_t level);

// Key 1..12 wears "CAR_<key>.8", key 0 the colour texture "TC<colour>.8".
bool create_car_actor(int32_t car, int32_t key, int32_t colour);
// The team key and colour position the car slot's team asks for.
void choose_car_livery(int32_t car, int32_t& key, int32_t& colour);
// Hang the car's actor under the track actor or take it off; the car's view
// state follows (visible, distance). Nothing without a scene.
void show_car_actor_3d(int32_t car);
void hide_car_actor_3d(int32_t car);
// The car's actor or null.
k3d::Actor* car_actor(int32_t car);

// Materials of the scene's vegetation, which the low-detail pass drops.
bool is_tree_material(const std::string& name);
