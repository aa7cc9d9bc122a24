// The headless race viewer: a race on a generated track, run through the
// race harness to a race time, then one frame of the 3D race view from a
// camera, as the session screens will show it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RaceViewRequest {
    int32_t track = 1;         // 1..17
    uint32_t seed = 1;
    int32_t seconds = 60;      // race time to run to
    int32_t camera = 0;        // 0: the track's zone table; -1, 1 car-bound; 2.. TV camera
    int32_t car = -1;          // followed car slot; -1 the leader
    int32_t weather = 1;       // 1..3
    int32_t quality = 3;       // texture quality 1..3
    int32_t distance = 4;      // view distance setting 1..4
    int32_t mode = 0;          // 0 480 x 294, 1 240 x 147, 2 128 x 91
    bool garage_auto = false;  // the garage's automatic cameras: TV cameras turn freely and zoom
    int32_t team = 0;          // the team whose two cars a human player runs; 0 none
};

struct RaceViewPicture {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> pixels;   // palette indices
    int32_t camera = 0;            // the camera used
    int32_t car = 0;
    int32_t car_pixels = 0;        // pixels that show the followed car
};

// How well the automatic cameras show the followed car over a race on one
// track: a frame every `every` tenths of a second after `from`, following
// the cars in running places 1, 7, 13 and 19 in turn.
struct CameraSurveyRequest {
    int32_t track = 1;
    uint32_t seed = 1;
    bool garage_auto = false;
    int32_t frames = 96;
    int32_t from = 200;            // tenths of a second of race
    int32_t every = 20;
    int32_t distance = 4;
    int32_t camera = 0;            // 0 the zone table's; else that camera
    int32_t weather = 1;
};
struct CameraSurvey {
    int32_t frames = 0;
    int32_t unseen = 0;            // frames without a pixel of the followed car
    int32_t onboard = 0;           // frames from the car-bound camera
    std::vector<int32_t> pixels;   // the followed car's pixels, frame by frame
    std::vector<int32_t> tv_pixels;   // likewise, the TV cameras' frames only
    std::vector<double> render_ms;    // each frame's placing and drawing (host time)
};
// The middle of the frames' pixel counts (the lower middle of an even count).
int32_t median_car_pixels(const std::vector<int32_t>& pixels);
std::string survey_auto_cameras(const CameraSurveyRequest& request, CameraSurvey& out);

// Needs the platform started with the game folder as root. Builds the
// scene, renders, and leaves the scene built (for picking) until
// teardown_race_scene.
std::string render_race_view_picture(const RaceViewRequest& request, RaceViewPicture& out);
// A contact sheet of every track: from the car, from the automatic TV
// camera, and from it in rain, two tracks a row, each frame at half size
// and labelled; written as a PNG through the content's palette.
std::string write_track_contact_sheet(const std::string& png, uint32_t seed);
// The program's entry: korvanta_view [options] OUT.png (see README); the
// game folder is default_root unless --root names another.
int run_race_viewer(int argc, char** argv, const char* default_root);
