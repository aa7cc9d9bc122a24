// The seventeen tracks as the content builds them: each track's readable
// source (content/tracks/tNN.txt: control points of the centre line, scene,
// climate, pit lane, cameras, setting) and its row of content/world/tracks.tsv (lap
// length, laps, country, intermediates) become one design with every
// derived value: the centre line at 1 m spacing, the sections, the pit lane,
// the camera zones and the map outline. The track path file, the track
// pictures of the resource files and the checks all start from here, so
// they cannot disagree.
#pragma once
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "world/records/track_path_record.h"

struct TrackPoint {
    double x = 0, y = 0, z = 0;  // metres; x east, y north, z up
};

struct MapPixel {
    int x = 0, y = 0;
};

// The map outline picture's size; every track fits with a margin.
constexpr int kOutlineWidth = 128;
constexpr int kOutlineHeight = 96;
// The information screen's map, which the telemetry screens trace too.
constexpr int kInfoMapWidth = 154;
constexpr int kInfoMapHeight = 92;

// Metres to map pixels.
struct MapFit {
    double scale = 1, x0 = 0, y1 = 0;
    int ox = 0, oy = 0;
    int px(double x) const { return ox + static_cast<int>(std::floor((x - x0) * scale)); }
    int py(double y) const { return oy + static_cast<int>(std::floor((y1 - y) * scale)); }
};

struct TrackDesign {
    int number = 0;                  // 1..17
    std::string name;                // "Kurrawong Raceway"
    std::string scene;               // 3D scene name
    int climate = 1;
    int country = 0;
    int laps = 0;
    int lap_length = 0;              // L
    int split_1 = 0, split_2 = 0;
    int pit_lane_length = 0;         // points in use
    int cameras = 0;
    // The corners' exit speeds in percent of what the bend's radius gives
    // (14 x the square root of the radius): chicanes and kerbs below 100,
    // smooth wide bends above.
    int corner_percent = 100;
    // What surrounds the track in its 3D scene: any of lake, river, bay,
    // harbour, city, street (walls and pavements instead of armco and
    // grass), airfield, forest, park, hills, modern.
    std::vector<std::string> setting;
    std::vector<TrackPoint> control; // from the source, the line's point first

    // Derived, in lap distance (0 = the start and finish line).
    std::vector<TrackPoint> line;    // L points, 1 m apart
    std::vector<double> radius;      // turning radius at each point, metres (1e9 straight)
    std::vector<TrackSection> sections;  // lap order, lengths summing to L
    std::vector<int> apexes;         // lap distance where each section but the last ends
    int pit_entry = 0;               // lap distance
    int pit_call_zone = 0;
    int pit_side = 1;                // +1 right, -1 left
    std::vector<TrackPoint> pit_lane;  // pit_lane_length points
    std::array<int32_t, kPitBoxes> pit_boxes{};
    int pit_limit_start = 0, pit_limit_end = 0;
    std::vector<MapPixel> outline;   // the map line from the start pixel, in driving direction
    MapFit info_fit;                 // the information map's scale
    std::vector<MapPixel> info_line; // its line, likewise
};

// Reads every track: tracks_dir/tNN.txt and the rows of tracks_tsv. False
// with a message naming the file and what is wrong.
bool load_track_designs(const std::filesystem::path& tracks_dir, const std::filesystem::path& tracks_tsv,
                        std::vector<TrackDesign>& out, std::string& error);

// Builds the derived values of one design and checks every rule the game
// relies on (smooth closed line, no crossing, sections, straight before the
// line, pit lane, outline). False with a message naming the track.
bool build_track_design(TrackDesign& t, std::string& error);

// The resource offsets a path record carries.
struct TrackOffsets {
    int32_t map_sprites = 0, layout_sprites = 0, result_picture = 0;
};

// The record as STRECKEN.DAT stores it: rotated to the file's own zero by
// the track's start-line offset.
void make_track_path_record(const TrackDesign& t, const TrackOffsets& offsets, TrackPathRecord& r);

// 16.16 fixed point.
inline int32_t to_fixed(double metres) { return static_cast<int32_t>(metres * 65536.0 + (metres < 0 ? -0.5 : 0.5)); }
