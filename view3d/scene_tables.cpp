/*
 * Reads the scene's TV camera limits, overtaking zones and replay paths from raw bytes into fixed
 * arrays through plat::ByteReader, each reader returning whether or how much it filled.
 */
#include "view3d/scene_tables.h"

#include <algorithm>

#include "platform/files.h"

bool parse_camera_limits(const uint8_t* data, size_t size, TvCameraLimits (&table)[kTvCameraRecords]) {
    // A short buffer is refused whole, so the table is never left half filled.
    if (size < sizeof table) return false;
    plat::ByteReader in(data, size);
    for (TvCameraLimits& t : table) {
        t.heading_lo = in.u16();
        t.heading_hi = in.u16();
        t.pitch_lo = in.u16();
        t.pitch_hi = in.u16();
        t.zoom = static_cast<int16_t>(in.u16());
    }
    return true;
}

int32_t parse_overtaking_zones(const uint8_t* data, size_t size, int32_t lap_length, int32_t line_offset,
                               SceneZone (&zones)[kSceneZoneMax]) {
    constexpr size_t kFileBytes = 4 + 12 * kSceneZoneMax;
    // The full ten-record area is needed even for a smaller count. shift works in 64 bits and
    // folds any value into 0..L-1: with L 1000 and offset 300, v 100 gives (-200 % 1000 + 1000) %
    // 1000 = 800, and v 2500 gives 200. Records past the count keep their old contents.
    if (size < kFileBytes || lap_length <= 0) return 0;
    plat::ByteReader in(data, size);
    const int32_t n = std::clamp(in.i32(), 0, kSceneZoneMax);
    const int64_t L = lap_length;
    auto shift = [&](int32_t v) { return static_cast<int32_t>(((v - static_cast<int64_t>(line_offset)) % L + L) % L); };
    for (int32_t i = 0; i < n; ++i) {
        zones[i].start = shift(in.i32());
        zones[i].end = shift(in.i32());
        zones[i].side = static_cast<int8_t>(in.u8());
        in.pos += 3;
    }
    return n;
}

int32_t parse_replay_path(const uint8_t* data, size_t size, ReplayRecord (&out)[kReplayRecords]) {
    plat::ByteReader in(data, size);
    // The count is read as a signed i16, so a negative count gives 0 records. It is also cut to
    // the whole 14-byte records left and to kReplayRecords: a count of 500 with 700 bytes left
    // reads 50. A cleared ok flag gives 0.
    const int32_t n = static_cast<int16_t>(in.u16());
    const int32_t count = std::clamp<int32_t>(std::min<int64_t>(n, static_cast<int64_t>(in.left() / 14)), 0, kReplayRecords);
    for (int32_t i = 0; i < count; ++i) {
        out[i].x = in.i32() / 65536.0f;
        out[i].y = in.i32() / 65536.0f;
        out[i].z = in.i32() / 65536.0f;
        out[i].heading = in.u16();
    }
    return in.ok ? count : 0;
}
