// Actor trees of the 3D kit. An actor's world matrix is its local matrix
// times its parent's, and so on up to the root. Cameras look along their
// local -Z with +X right and +Y up; a directional light shines along its
// local -Z. Parents own their children.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit3d/material.h"
#include "kit3d/math3d.h"
#include "kit3d/model.h"

namespace k3d {

enum class ActorKind : uint8_t { none = 0, model = 1, light = 2, camera = 3 };

enum : uint8_t {
    light_directional = 1,
    camera_perspective = 4,
};

struct LightData {
    uint8_t type = light_directional;
    bool enabled = false;
};

// The field of view spans the view's height; the width follows from the
// aspect (width / height of the view).
struct CameraData {
    uint8_t type = camera_perspective;
    Angle field_of_view = 8192;   // 45 degrees
    float near_distance = 0.5f;
    float far_distance = 450.0f;
    float aspect = 480.0f / 294.0f;
};

struct Actor {
    ActorKind kind = ActorKind::none;
    std::string name;
    Matrix34 t = identity_matrix();
    Model* model = nullptr;
    Material* material = nullptr;
    uint8_t render_style = 0;
    LightData light;
    CameraData camera;
    Actor* parent = nullptr;
    std::vector<std::unique_ptr<Actor>> children;
};

std::unique_ptr<Actor> allocate_actor(ActorKind kind, const std::string& name = "");
// Appends the child (which must have no parent) under the parent.
Actor* add_actor(Actor& parent, std::unique_ptr<Actor> child);
// Detaches the actor from its parent and gives it; null when it has none.
std::unique_ptr<Actor> remove_actor(Actor& child);
// Moves the actor under a new parent keeping its world transform.
void relink_actor(Actor& new_parent, Actor& child);
// Depth-first search of the descendants (not the root itself); names are
// compared without regard to case.
Actor* search_actor(Actor& root, const std::string& name);
// Local matrices from the actor up to (not including) `stop`; the whole
// way up to the root when stop is null.
Matrix34 world_matrix(const Actor& actor, const Actor* stop = nullptr);
// Visits every actor below the root (children first, then siblings), the
// root last. The list is taken before the first visit, so the visitor may
// detach the actor it is given.
void walk_actors(Actor& root, const std::function<void(Actor&)>& visit);
// The material a face without its own uses: the actor's, else the nearest
// ancestor's, else the default.
const Material& inherited_material(const Actor& actor);

void enable_light(Actor& light);
void disable_light(Actor& light);

// Names are compared without regard to case throughout the kit.
bool same_name(const std::string& a, const std::string& b);

} // namespace k3d
