// Writers of the 3D kit's files (layouts in kit3d/file_format.h). Names
// longer than 31 characters are cut.
#pragma once
#include <vector>

#include "kit3d/actor.h"
#include "kit3d/material.h"
#include "kit3d/model.h"
#include "kit3d/pixel_map.h"
#include "tools/writers/bytes.h"

namespace kit3dgen {

// An 8-bit colour map.
writers::Bytes write_pixel_map(const k3d::PixelMap& pm);
// Texture and shade table by the names of the maps the materials point at.
writers::Bytes write_material_library(const std::vector<const k3d::Material*>& materials);
// Face materials by name; a face without one names none.
writers::Bytes write_model_library(const std::vector<const k3d::Model*>& models);
// Each tree in pre-order; models and materials by name.
writers::Bytes write_actor_file(const std::vector<const k3d::Actor*>& trees);

} // namespace kit3dgen
