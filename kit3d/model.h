// Models of the 3D kit: triangles over shared vertices. Front faces run
// counter-clockwise seen from outside.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kit3d/material.h"
#include "kit3d/math3d.h"

namespace k3d {

enum : uint32_t {
    model_keep_original = 0x80,   // faces and their materials stay readable
};

struct Vertex {
    Vec3 p;
    float u = 0, v = 0;
    Vec3 normal;   // computed by prepare_model
};

struct Face {
    uint16_t a = 0, b = 0, c = 0;
    Material* material = nullptr;   // none: the actor's (or an ancestor's)
    uint16_t smoothing = 0;
    Vec3 normal;   // computed by prepare_model
};

struct Model {
    std::string name;
    uint32_t flags = 0;
    std::vector<Vertex> vertices;
    std::vector<Face> faces;
    // Bounds computed by prepare_model.
    Vec3 box_min, box_max;
    Vec3 centre;
    float radius = 0;
};

// Face normals, vertex normals (the mean of the faces that share the
// vertex) and bounds. Faces whose indices lie outside the vertices are
// dropped.
void prepare_model(Model& model);

} // namespace k3d
