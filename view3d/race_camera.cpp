/*
 * Reads world positions out of the race scene for the race sound. Each one takes the translation
 * row of an actor's world matrix and gives false rather than touch an actor that is not in the
 * scene.
 */
#include "view3d/race_camera.h"

#include "view3d/race_scene.h"
#include "view3d/race_view.h"

int32_t g_camera_number = 0;

bool find_camera_position(k3d::Vec3& out) {
    if (!g_race_scene.built || !g_current_camera) return false;
    const k3d::Matrix34 m = k3d::world_matrix(*g_current_camera);
    out = {m.m[3][0], m.m[3][1], m.m[3][2]};
    return true;
}

bool find_car_actor_position(int32_t car, k3d::Vec3& out) {
    const k3d::Actor* a = car_actor(car);
    if (!a || !a->parent) return false;
    const k3d::Matrix34 m = k3d::world_matrix(*a);
    out = {m.m[3][0], m.m[3][1], m.m[3][2]};
    return true;
}
