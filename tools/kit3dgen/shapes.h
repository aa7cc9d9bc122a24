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
// The same quad whose corners take the texture coordinates (u0, v0)
// (u1, v0) (u1, v1) (u0, v1); coordinates beyond 0..1 repeat the texture.
void add_tiled_quad(k3d::Model& m, k3d::Vec3 a, k3d::Vec3 b, k3d::Vec3 c, k3d::Vec3 d, k3d::Material* mat, float u0,
                    float v0, float u1, float v1);

// A w x h quad in the XY plane centred on the origin, facing +Z.
k3d::Model make_quad(const std::string& name, float w, float h, k3d::Material* mat);
// A box centred on the origin with outward faces.
k3d::Model make_box(const std::string& name, k3d::Vec3 size, k3d::Material* mat);
// A sphere with shared vertices (smooth normals).
k3d::Model make_sphere(const std::string& name, float radius, int32_t slices, int32_t stacks, k3d::Material* mat);
// Two crossed upright quads (both sides), w wide and h high, standing on y = 0.
k3d::Model make_billboard_cross(const std::string& name, float w, float h, k3d::Material* mat);
// Appends a box from lo to hi with outward faces.
void add_box(k3d::Model& m, k3d::Vec3 lo, k3d::Vec3 hi, k3d::Material* mat);
// Appends a closed cylinder of `sides` faces around the X axis: centre,
// radius, half length along X.
void add_wheel(k3d::Model& m, k3d::Vec3 centre, float radius, float half_width, int32_t sides, k3d::Material* mat);

// One cross-section of a loft: at depth z, half width w at the bottom and
// top_w at the top, from height y0 to y1; `bevel` cuts the corners (0 .. 0.5
// of the smaller of width and height).
struct LoftSection {
    float z, w, top_w, y0, y1, bevel;
};
// Appends a closed body through the sections (in increasing or decreasing
// z), each an octagon, with both ends capped.
void add_loft(k3d::Model& m, const std::vector<LoftSection>& sections, k3d::Material* mat);

// Texture coordinates projected from above: u across X from the model's
// left to its right, v along Z from its -Z end (0) to its +Z end (1).
void map_from_above(k3d::Model& m);

// A single-seater about 4.5 m long, nose towards -Z, wheels on y = 0; its
// faces name no material, so the actor's material applies. Its texture is
// projected from above with the nose at the top of the map.
k3d::Model make_car_model(const std::string& name);

// The car's extent (its texture covers it from above) and wheels.
inline constexpr k3d::Vec3 kCarMin{-0.97f, 0.0f, -2.55f};
inline constexpr k3d::Vec3 kCarMax{0.97f, 1.0f, 2.2f};
struct CarWheel {
    float x, z, radius, half_width;
};
inline constexpr CarWheel kCarWheels[4] = {
    {-0.75f, -1.5f, 0.33f, 0.17f}, {0.75f, -1.5f, 0.33f, 0.17f}, {-0.75f, 1.4f, 0.35f, 0.22f}, {0.75f, 1.4f, 0.35f, 0.22f}};
// What of the car lies under texel (u, v) of its texture, so that a livery
// can paint tyres black and wings in a second colour.
enum class CarZone : uint8_t { body, sidepod, cockpit, front_wing, rear_wing, wheel };
CarZone car_zone_at(float u, float v);

} // namespace kit3dgen
