// A generated track-like scene for tests and the benchmark: an oval road
// with kerbs, verges, barriers and trees (textured, with transparent
// texels), 24 textured cars in a pack and a chase camera that follows a
// fixed path around the lap. Metres, Y up.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "kit3d/actor.h"
#include "kit3d/material.h"
#include "kit3d/model.h"
#include "kit3d/pixel_map.h"

namespace kit3dgen {

struct TrackScene {
    std::vector<std::unique_ptr<k3d::PixelMap>> maps;
    std::vector<std::unique_ptr<k3d::Material>> materials;
    std::vector<std::unique_ptr<k3d::Model>> models;
    std::unique_ptr<k3d::Actor> world;
    k3d::Actor* camera = nullptr;
    std::vector<k3d::Actor*> cars;
    float lap_length = 0;
};

// The scene with 24 cars; the camera has a 63-degree field of view
// (11,466), near 0.5 m, far 450 m and the aspect of a 480 x 294 view.
void build_track_scene(TrackScene& scene);
// Places the cars along the lap around distance s (the pack) and the
// camera 7 m behind and 2.5 m above the track at s - 12.
void place_track_scene(TrackScene& scene, float s);

// The centreline at lap distance s (wrapped): position and unit forward.
void track_point(float lap_length, float s, k3d::Vec3& pos, k3d::Vec3& forward);

} // namespace kit3dgen
