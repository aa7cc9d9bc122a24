// What stands around a generated track's road, from its design: the start
// and grid markings with the start lights, the pit lane with its wall and
// the pit building's garages, grandstands with crowds, advertising boards,
// marshal posts, houses, water, trees and woods of the track's climate and
// setting. Everything stands clear of the road; what is built after the
// TV cameras are planned keeps out of their sight lines.
#pragma once
#include <vector>

#include "tools/scenegen/scene_build.h"
#include "tools/scenegen/track_cameras.h"
#include "tools/scenegen/track_geometry.h"

inline constexpr float kRoadHalf = 6.0f;          // the path's edge distances
inline constexpr float kKerbWidth = 1.0f;
inline constexpr float kGravelDistance = 18.0f;   // the run-off's far edge from the centre line
inline constexpr float kBarrierDistance = 21.0f;
inline constexpr float kBarrierHeight = 1.2f;

// How the road's sides look at a lap distance: kerbs where it bends, and on
// a corner's outside (-1 left, +1 right) gravel and a tyre wall.
struct RoadSide {
    bool kerbs = false, corner = false;
    int outside = 0;
};
RoadSide road_side_at(const TrackDesign& t, int d);

void build_start(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b, std::vector<Footprint>& blocked);
void build_pits(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b, std::vector<Footprint>& blocked);
void build_grandstands(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b, std::vector<Footprint>& blocked);
void build_surroundings(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b,
                        const std::vector<TvCameraPlan>& cameras, std::vector<Footprint>& blocked);
