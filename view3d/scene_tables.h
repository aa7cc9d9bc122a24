// Readers of the race scene's small tables, over bytes: the TV camera
// limits (.cam), the overtaking zones (.ocf) and the recorded paths of the
// accident cut-scene (.BRM). Each reads only what the bytes hold.
#pragma once
#include <cstddef>
#include <cstdint>

#include "view3d/accident_scene.h"
#include "view3d/race_scene.h"

// 25 records of 10 bytes; false (table untouched) when the bytes are short.
bool parse_camera_limits(const uint8_t* data, size_t size, TvCameraLimits (&table)[kTvCameraRecords]);
// i32 count (0..10), then 10 x {start i32, end i32, side i8, 3 spare}, in
// the scene's own distance; each value comes out counted from the start
// line: (v - offset + L) mod L. Gives the zones read; 0 for short bytes.
int32_t parse_overtaking_zones(const uint8_t* data, size_t size, int32_t lap_length, int32_t line_offset,
                               SceneZone (&zones)[kSceneZoneMax]);
// i16 count, then count x {x, y, z 16.16 fixed, u16 heading}: at most
// kReplayRecords and as many as the bytes hold.
int32_t parse_replay_path(const uint8_t* data, size_t size, ReplayRecord (&out)[kReplayRecords]);
