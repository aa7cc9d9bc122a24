// The projection shared by rendering and picking.
#pragma once
#include <cstdint>

#include "kit3d/actor.h"

namespace k3d {

struct ViewSetup {
    Matrix34 camera_world;   // the camera's world matrix
    Matrix34 view;           // world to camera space
    float fx, fy;            // pixels per unit of x/z and y/z
    float cx, cy;            // the view's centre
    float near_distance, far_distance;
};

ViewSetup make_view_setup(const Actor& camera, int32_t width, int32_t height);

} // namespace k3d
