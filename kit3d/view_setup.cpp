/*
 * Builds the projection shared by rendering and picking from a camera actor and a view size,
 * replacing unusable camera values with defaults.
 */
#include "kit3d/view_setup.h"

#include <cmath>

namespace k3d {

ViewSetup make_view_setup(const Actor& camera, int32_t width, int32_t height) {
    ViewSetup s;
    s.camera_world = world_matrix(camera);
    s.view = inverse(s.camera_world);
    const CameraData& c = camera.camera;
    double fov = angle_radians(c.field_of_view);
    // The negated test also catches NaN; an angle not above 0.001 or above 3.1 radians falls back
    // to a quarter of pi.
    if (!(fov > 0.001) || fov > 3.1) fov = 3.14159265358979323846 / 4;
    const double tan_half = std::tan(fov / 2);
    const float aspect = c.aspect > 0 && std::isfinite(c.aspect) ? c.aspect
                                                                  : static_cast<float>(width) / static_cast<float>(height);
    // A height of 200 and a field of view of 90 degrees give tan_half 1 and fy 100, so y/z of 1
    // reaches the top edge.
    s.fy = static_cast<float>((height / 2.0) / tan_half);
    // With the default aspect of width over height, fx equals fy.
    s.fx = static_cast<float>((width / 2.0) / (aspect * tan_half));
    s.cx = width / 2.0f;
    s.cy = height / 2.0f;
    // Without a usable near distance it is 0.01, and far defaults to 1000 times near.
    s.near_distance = c.near_distance > 0 && std::isfinite(c.near_distance) ? c.near_distance : 0.01f;
    s.far_distance = c.far_distance > s.near_distance && std::isfinite(c.far_distance) ? c.far_distance
                                                                                         : s.near_distance * 1000;
    return s;
}

} // namespace k3d
