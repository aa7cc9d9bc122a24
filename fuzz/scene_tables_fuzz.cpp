// The race scene's small tables from 3D.RSC: the first byte picks the TV
// camera limits (.cam), the overtaking zones (.ocf) or a recorded path of
// the accident cut-scene (.BRM); the rest is the file.
#include "view3d/scene_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t* file = data + 1;
    const size_t n = size - 1;
    switch (data[0] % 3) {
    case 0: {
        TvCameraLimits table[kTvCameraRecords] = {};
        parse_camera_limits(file, n, table);
        break;
    }
    case 1: {
        SceneZone zones[kSceneZoneMax] = {};
        const int32_t count = parse_overtaking_zones(file, n, 5000, 300, zones);
        for (int32_t i = 0; i < count; ++i)
            if (zones[i].start < 0 || zones[i].start >= 5000 || zones[i].end < 0 || zones[i].end >= 5000) __builtin_trap();
        break;
    }
    default: {
        ReplayRecord path[kReplayRecords];
        if (parse_replay_path(file, n, path) > kReplayRecords) __builtin_trap();
        break;
    }
    }
    return 0;
}
