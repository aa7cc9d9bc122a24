// Where a track scene's TV cameras stand and how they are set: camera i
// watches the stretch of the lap where the view's zone table gives it (the
// zones spread evenly over the lap; the view looks 176 m behind the car),
// from the place beside the road that sees the whole stretch nearest,
// clear of the road, the pit lane and the buildings, with a field of view
// that keeps the car large at the stretch's far end and heading and pitch
// limits that cover the stretch.
#pragma once
#include <cstdint>
#include <vector>

#include "kit3d/math3d.h"
#include "tools/scenegen/track_geometry.h"

struct TvCameraPlan {
    k3d::Vec3 at;
    int stretch_start = 0, stretch_end = 0;   // lap distance; the end may pass L
    float nearest = 0, farthest = 0;          // metres to the car over the stretch
    k3d::Angle field_of_view = 0;
    uint16_t heading_lo = 0, heading_hi = 0xFFFF, pitch_lo = 0, pitch_hi = 0xFFFF;
    std::vector<k3d::Vec3> watched;           // the car's places it must see, every 10 m
};

// The stretch of camera i (0-based) in lap distance.
void tv_camera_stretch(const TrackDesign& t, int i, int& start, int& end);
std::vector<TvCameraPlan> plan_tv_cameras(const TrackDesign& t, const std::vector<Footprint>& blocked);
// True when a thing of the radius at (x, z) stands in no camera's sight line.
bool clear_of_sight_lines(const std::vector<TvCameraPlan>& cameras, float x, float z, float radius);
