// The path of one track (156,496 bytes): record n of DATA97_E\STRECKEN.DAT is
// track n (the race number 1..17). On disk, distances count from the file's
// own zero; the race loader rotates the record so that distance 0 is the
// start and finish line. Coordinates are fixed point with 16 fraction bits,
// one unit a metre.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kTrackSections = 25;     // entries; at most 0..24 in use
constexpr int kTrackPathPoints = 7000; // one a metre: the longest lap
constexpr int kPitLanePoints = 1320;   // a lane of at most 1,220 plus 100 of padding
constexpr int kPitLaneMax = 1220;
constexpr int kCameraSwitches = 30;
constexpr int kPitBoxes = 12;
constexpr int kTrackPathRecords = 17;  // records in STRECKEN.DAT, one per race

struct TrackSection {
    int32_t length;      // metres
    int32_t exit_speed;  // km/h (values above 300 are kinks taken flat out)
};
static_assert(sizeof(TrackSection) == 8);

struct PathPoint {
    int32_t x, y, z;     // 16.16 fixed point; the 3D view uses (x, z, -y)
    int32_t a, b;        // metres from the racing line to the left and right edges
};
static_assert(sizeof(PathPoint) == 20);

struct PitLanePoint {
    int32_t x, y, z;     // 16.16 fixed point
};
static_assert(sizeof(PitLanePoint) == 12);

struct CameraSwitch {
    int32_t bound;       // file distance where the camera takes over; negative: car-bound stretch; -1 unused
    int32_t camera;      // camera number + 1
};
static_assert(sizeof(CameraSwitch) == 8);

struct TrackPathRecord {
    uint8_t unused_0[60];
    char scene_name[12];                    // the 3D scene: folder under 3d\ and its files
    TrackSection sections[kTrackSections];
    int32_t race_laps;
    int32_t map_sprites;                    // QX_E.RSC offset of the map outline sprite set
    int32_t layout_sprites;                 // QX_E.RSC offset of the garage screen's track sprites
    int32_t lap_length;                     // metres, at most 7,000
    float map_scale;                        // metres per map dot, set by the tracer
    int32_t map_dots;                       // set by the tracer
    int32_t section_count;                  // index of the last section in use
    int32_t unused_300;
    int32_t map_start_x, map_start_y;       // the outline pixel at the start line
    int32_t map_back_x, map_back_y;         // its neighbour against the driving direction
    PathPoint points[kTrackPathPoints];     // point i at distance i
    PitLanePoint pit_points[kPitLanePoints]; // point j at j metres after the pit entry
    int32_t unused_156160;
    int32_t pit_entry;                      // distance of the pit-lane entry
    int32_t pit_call_zone;                  // distance from which a called car commits to the pits
    int32_t unused_156172;
    int32_t pit_lane_length;                // pit-lane points in use
    int32_t tv_cameras;                     // TV cameras of the scene
    CameraSwitch camera_switches[kCameraSwitches];
    int32_t track_number;                   // 1..17
    int32_t pit_boxes[kPitBoxes];           // metres after the pit entry, team-list places 1..12
    int32_t climate;                        // 1..3
    int32_t result_picture;                 // QX_E.RSC offset of the results screen's picture
    int32_t country;                        // as the TrackRecord's country
    int32_t pit_limit_start;                // speed-limit zone, metres after the pit entry
    int32_t pit_limit_end;
};
static_assert(sizeof(TrackPathRecord) == 156496);
static_assert(offsetof(TrackPathRecord, scene_name) == 0x3C);
static_assert(offsetof(TrackPathRecord, sections) == 0x48);
static_assert(offsetof(TrackPathRecord, race_laps) == 0x110);
static_assert(offsetof(TrackPathRecord, map_sprites) == 0x114);
static_assert(offsetof(TrackPathRecord, layout_sprites) == 0x118);
static_assert(offsetof(TrackPathRecord, lap_length) == 0x11C);
static_assert(offsetof(TrackPathRecord, map_scale) == 0x120);
static_assert(offsetof(TrackPathRecord, map_dots) == 0x124);
static_assert(offsetof(TrackPathRecord, section_count) == 0x128);
static_assert(offsetof(TrackPathRecord, map_start_x) == 0x130);
static_assert(offsetof(TrackPathRecord, map_back_x) == 0x138);
static_assert(offsetof(TrackPathRecord, points) == 0x140);
static_assert(offsetof(TrackPathRecord, pit_points) == 0x22420);
static_assert(offsetof(TrackPathRecord, pit_entry) == 0x26204);
static_assert(offsetof(TrackPathRecord, pit_call_zone) == 0x26208);
static_assert(offsetof(TrackPathRecord, pit_lane_length) == 0x26210);
static_assert(offsetof(TrackPathRecord, tv_cameras) == 0x26214);
static_assert(offsetof(TrackPathRecord, camera_switches) == 0x26218);
static_assert(offsetof(TrackPathRecord, track_number) == 0x26308);
static_assert(offsetof(TrackPathRecord, pit_boxes) == 0x2630C);
static_assert(offsetof(TrackPathRecord, climate) == 0x2633C);
static_assert(offsetof(TrackPathRecord, result_picture) == 0x26340);
static_assert(offsetof(TrackPathRecord, country) == 0x26344);
static_assert(offsetof(TrackPathRecord, pit_limit_start) == 0x26348);
static_assert(offsetof(TrackPathRecord, pit_limit_end) == 0x2634C);
static_assert(std::is_trivially_copyable_v<TrackPathRecord> && std::is_standard_layout_v<TrackPathRecord>);

// Metres from the file's distance 0 to the start and finish line, by track
// number 1..17 (entry 0 unused). The data must keep every lap longer than
// its offset.
constexpr int32_t kStartLineOffsets[kTrackPathRecords + 1] = {
    0, 3328, 6737, 115, 126, 4023, 4831, 269, 4317, 4090, 4847, 3859, 6974, 303, 5774, 4218, 5076, 4214};

// Tracks whose section table is stored already relative to the start line.
constexpr bool sections_stored_from_line(int track) { return track == 1 || track == 12; }
// Tracks whose pit lane leaves the track to the left.
constexpr bool pit_exit_on_left(int track) { return track == 8 || track == 9 || track == 15; }
