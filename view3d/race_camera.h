// The camera the race view draws from, as the race sound reads it.
#pragma once
#include <cstdint>

#include "kit3d/math3d.h"

// The camera number: 1 and -1 the car-bound cameras, 2 and up the TV
// cameras, 0 no view.
extern int32_t g_camera_number;

// The current camera's position in the scene; false when no scene is built.
bool find_camera_position(k3d::Vec3& out);
// The position of a car's actor in the scene; false when the car has none.
bool find_car_actor_position(int32_t car, k3d::Vec3& out);
