// Stand-in until the race scene and its cameras exist: no camera, no actors.
#include "view3d/race_camera.h"

int32_t g_camera_number = 0;

bool find_camera_position(k3d::Vec3&) { return false; }

bool find_car_actor_position(int32_t, k3d::Vec3&) { return false; }
