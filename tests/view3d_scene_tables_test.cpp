// The race scene's small tables over bytes: zones counted from the start
// line (across it too), camera limits, and recorded paths whose count
// exceeds the room or the bytes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "view3d/scene_tables.h"

namespace {

// Writes v low byte first; going through uint32_t first keeps the shifts of a negative value
// defined, so -1 gives four 0xFF bytes.
void put32(std::vector<uint8_t>& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}
// Keeps only the low 16 bits, low byte first: 65536 - 12000 goes in as 53536, and -1 as two 0xFF
// bytes.
void put16(std::vector<uint8_t>& b, int32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A 4-byte count, then always kSceneZoneMax slots of 12 bytes whatever the count says: two 32-bit
// positions, the side in one byte and three zero bytes; slots past the given zones are zero.
std::vector<uint8_t> zone_file(int32_t count, std::vector<std::array<int32_t, 3>> zones) {
    std::vector<uint8_t> b;
    put32(b, count);
    for (int i = 0; i < kSceneZoneMax; ++i) {
        const std::array<int32_t, 3> z = i < static_cast<int>(zones.size()) ? zones[i] : std::array<int32_t, 3>{};
        put32(b, z[0]);
        put32(b, z[1]);
        // Only the low byte of the side is stored, so -1 becomes 0xFF and comes back as -1 only if
        // the parser reads it signed.
        b.push_back(static_cast<uint8_t>(z[2]));
        b.insert(b.end(), 3, 0);
    }
    return b;
}

TEST(SceneTables, OvertakingZonesCountFromTheStartLine) {
    SceneZone zones[kSceneZoneMax];
    // 4,900..200 on a 5,000 m lap whose line lies 300 m into the file.
    const std::vector<uint8_t> file = zone_file(2, {{4900, 200, -1}, {100, 350, 2}});
    // Positions move back by the line's 300 m and wrap at 5,000: 4900 to 4600, 200 to -100 and so
    // 4900, 100 to 4800, 350 to 50.
    ASSERT_EQ(parse_overtaking_zones(file.data(), file.size(), 5000, 300, zones), 2);
    EXPECT_EQ(zones[0].start, 4600);
    EXPECT_EQ(zones[0].end, 4900);
    EXPECT_EQ(zones[0].side, -1);
    EXPECT_EQ(zones[1].start, 4800);   // now across the line
    EXPECT_EQ(zones[1].end, 50);
    // A zero or negative count reads nothing, a count of 12 is capped at kSceneZoneMax, and a
    // table one byte short of 124 reads nothing even with count 2.
    const struct {
        int32_t count, bytes, want;
    } cases[] = {{0, 124, 0}, {-3, 124, 0}, {12, 124, kSceneZoneMax}, {2, 123, 0}};
    for (const auto& c : cases) {
        std::vector<uint8_t> f = zone_file(c.count, {});
        f.resize(c.bytes);
        EXPECT_EQ(parse_overtaking_zones(f.data(), f.size(), 5000, 300, zones), c.want) << c.count << " " << c.bytes;
    }
}

TEST(SceneTables, CameraLimitsAreUnsignedAndAShortFileKeepsThePreviousTable) {
    std::vector<uint8_t> b;
    for (int k = 0; k < kTvCameraRecords; ++k) {
        put16(b, 60000);
        put16(b, 5000);
        put16(b, 65536 - 12000);
        put16(b, 2000);
        put16(b, k == 1 ? -1 : 0);
    }
    TvCameraLimits table[kTvCameraRecords] = {};
    ASSERT_TRUE(parse_camera_limits(b.data(), b.size(), table));
    // 60000 and 53536 coming back whole show the limits are read unsigned, while zoom -1 in record
    // 1 shows that field is signed.
    EXPECT_EQ(table[3].heading_lo, 60000);
    EXPECT_EQ(table[3].pitch_lo, 65536 - 12000);
    EXPECT_EQ(table[1].zoom, -1);
    // The mark shows that a short file returns false without writing any record.
    table[0].heading_lo = 7;
    EXPECT_FALSE(parse_camera_limits(b.data(), b.size() - 1, table));
    EXPECT_EQ(table[0].heading_lo, 7);
}

TEST(SceneTables, ReplayPathsReadWhatFitsTheRoomAndTheBytes) {
    auto path = [](int32_t count, int32_t records) {
        std::vector<uint8_t> b;
        put16(b, count);
        for (int r = 0; r < records; ++r) {
            // Each record is 14 bytes, x, y and z in 16.16 fixed point and a 16-bit heading:
            // record 2 holds 163840, 32768, -131072 and 2000, read as 2.5, 0.5, -2.0 and 2000.
            put32(b, r * 65536 + 32768);   // r + 0.5 m
            put32(b, 65536 / 2);
            put32(b, -r * 65536);
            put16(b, 1000 * r);
        }
        return b;
    };
    // Count 5 over 3 records reads only the 3 the bytes hold, and 150 over 120 records stops at
    // kReplayRecords.
    const struct {
        int32_t count, records, want;
    } cases[] = {{3, 3, 3}, {5, 3, 3}, {-1, 3, 0}, {0, 2, 0}, {150, 120, kReplayRecords}};
    for (const auto& c : cases) {
        ReplayRecord out[kReplayRecords];
        const std::vector<uint8_t> b = path(c.count, c.records);
        ASSERT_EQ(parse_replay_path(b.data(), b.size(), out), c.want) << c.count;
        if (c.want >= 3) {
            EXPECT_FLOAT_EQ(out[2].x, 2.5f);
            EXPECT_FLOAT_EQ(out[2].y, 0.5f);
            EXPECT_FLOAT_EQ(out[2].z, -2.0f);
            EXPECT_EQ(out[2].heading, 2000);
        }
    }
    ReplayRecord none[kReplayRecords];
    EXPECT_EQ(parse_replay_path(nullptr, 0, none), 0);
}

} // namespace
