// Readers of the kit's files (see file_format.h). Each works on the bytes
// alone and gives an empty text on success, else a message naming what is
// wrong; on failure the output is left empty. The load_ functions read and
// then resolve names through the registries and find hooks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit3d/actor.h"
#include "kit3d/material.h"
#include "kit3d/model.h"
#include "kit3d/pixel_map.h"

namespace k3d {

struct MaterialEntry {
    Material material;          // texture and shade table not yet resolved
    std::string texture_name;   // "" none
    std::string shade_name;     // "" none
};

struct ModelEntry {
    Model model;                              // faces without materials yet
    std::vector<std::string> material_names;
    std::vector<uint16_t> face_materials;     // per face: index into the names or no_material_index
};

struct ActorNames {
    Actor* actor;
    std::string model, material;
};

std::string read_pixel_map(const uint8_t* data, size_t size, std::unique_ptr<PixelMap>& out);
std::string read_material_library(const uint8_t* data, size_t size, std::vector<MaterialEntry>& out);
std::string read_model_library(const uint8_t* data, size_t size, std::vector<ModelEntry>& out);
// The trees in file order; `names` (when given) the model and material
// names of every actor.
std::string read_actor_file(const uint8_t* data, size_t size, std::vector<std::unique_ptr<Actor>>& trees,
                            std::vector<ActorNames>* names);

// At most `max` materials; textures through find_map, shade tables through
// find_table (a name nothing gives leaves the material without it).
std::string load_materials(const uint8_t* data, size_t size, size_t max,
                           std::vector<std::unique_ptr<Material>>& out);
// At most `max` models, face materials found in g_materials, prepared.
std::string load_models(const uint8_t* data, size_t size, size_t max, std::vector<std::unique_ptr<Model>>& out);
// At most `max` trees, models found in g_models and materials in
// g_materials (an unknown name leaves the actor without it).
std::string load_actors(const uint8_t* data, size_t size, size_t max, std::vector<std::unique_ptr<Actor>>& out);

} // namespace k3d
