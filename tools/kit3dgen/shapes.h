// Model builders for generated 3D content: quads, boxes, spheres, crossed
// billboards, ribbons along a path and a small single-seater. Front faces
// run counter-clockwise seen from outside; texture coordinates 0 .. 1.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kit3d/model.h"

namespace kit3dgen {

// Appends a triangle; the caller's vertices must exist.
void add_triangle(k3d::Model& m, uint16_t a, uint16_t b, uint16_t c, k3d::Material* mat);
// Appends a quad a-b-c-d (counter-clockwise from the front) with its own
// four vertices and texture corners (0,1) (1,1) (1,0) (0,0).
void add_quad(k3d::Model& m, k3d::Vec3 a, k3d::Vec3 b, k3d::Vec3 c, k3d::Vec3 d, k3d::Material* mat);

// A w x h quad in the XY plane centred on the origin, facing +Z.
k3d::Model make_quad(const std::string& name, float w, float h, k3d::Material* mat);
// A box centred on the origin with outward faces.
k3d::Model make_box(const std::string& name, k3d::Vec3 size, k3d::Material* mat);
// A sphere with shared vertices (smooth normals).
k3d::Model make_sphere(const std::string& name, float radius, int32_t slices, int32_t stacks, k3d::Material* mat);
// Two crossed upright quads (both sides), w wide and h high, standing on y = 0.
k3d::Model make_billboard_cross(const std::string& name, float w, float h, k3d::Material* mat);
// A single-seater about 4.5 m long, nose towards -Z, wheels on y = 0; its
// faces name no material, so the actor's material applies.
k3d::Model make_car_model(const std::string& name);

} // namespace kit3dgen
