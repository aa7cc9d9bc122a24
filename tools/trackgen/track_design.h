// The seventeen tracks as the content builds them: each track's readable
// source (content/tracks/tNN.txt: control points of the centre line, scene,
// climate, pit lane, cameras) and its row of content/world/tracks.tsv (lap
// length, laps, country, intermediates) become one design with every
// derived value: the centre line at 1 m spacing, the sections, the pit lane,
// the camera zones and the map outline. The track path file, the track
// pictures of the resource files and the checks all start from here, so
// they cannot disagree.
#pragma once
#include <array>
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
