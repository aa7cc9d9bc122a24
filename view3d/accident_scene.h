// The accident cut-scene of the garage's 3D view: the crashed cars (up to
// four) and the lent Camera01 follow recorded paths of 3D\ANIM in the
// accident scenery, with the drivers' names under the picture. The scene
// runs in the screen's frame cycle: the screen calls
// run_accident_scene_frame once a frame; the race clocks stand still until
// it ends, and then the crashed cars are out and hidden.
#pragma once
#include <cstdint>

// A recorded path: one record per 5 ticks (1/20 s).
struct ReplayRecord {
    float x, y, z;      // metres
    uint16_t heading;   // 65,536 = one turn
};
constexpr int kReplayRecords = 100;
constexpr int kReplayTicksPerRecord = 5;

extern int32_t& g_replay_pending;
extern int32_t& g_replay_path_number;   // camera path 1..3
extern int32_t& g_replay_record_count;

// A .BRM path of the archive (see parse_replay_path); 0 records when it is
// missing or larger than a path can be.
int32_t read_replay_path(const char* name, ReplayRecord (&out)[kReplayRecords]);

// Every car with an accident (incident kind above 1) is noted and out; a
// scene becomes pending with a random camera path.
void check_for_accident();
bool start_accident_scene(int32_t camera_path);
// One frame of the scene; false once the last record has been shown.
bool step_accident_scene();
// Puts the scene back as the start found it (camera, track, cars, detail).
void end_accident_scene();
// A pending scene is started, stepped and ended one frame a call; at its end
// the cars of g_accident_cars are out and hidden, the clocks run on and the
// camera is selected again. True while the scene shows.
bool run_accident_scene_frame();
bool accident_scene_running();
// The detail level chosen while the scene plays is the one its end puts
// back (the scene itself shows detail 0); otherwise it is set at once.
void set_detail_after_accident_scene(int32_t level);
// The accident is done with at once, played or not (the screen that shows
// it closes): a running scene is ended, the listed cars are out and hidden
// and the list is empty again. The race clocks are the caller's.
void finish_accident_scene();

// The file's words back to their start-up values.
void reset_accident_scene_record();
