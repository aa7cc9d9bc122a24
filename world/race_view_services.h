// What a weekend screen asks of the 3D race view to show it in a panel of
// its own: size the view, draw a frame of a car from a camera, pick a car
// under a point, the automatic camera, detail and distance, the texts over
// the picture, the accident cut-scene and the race sound. view3d/ fills the
// slots at start-up; an empty slot traces `slot race-view.<name> not installed`
// and the screen goes on without its picture.
#pragma once
#include <cstdint>

struct RaceViewServices {
    // Sizes the view's maps: half 0 full resolution, 1 half resolution
    // (shown doubled); the picture then has width x height pixels.
    void (*layout_view)(int32_t width, int32_t height, int32_t half);
    // Places every car on the scene and draws the frame: camera -1 behind
    // the car looking back, 0 above it at overhead_height metres, 1 on the
    // car, 2.. a TV camera; automatic 1 takes the camera the track's zones
    // give and lets TV cameras turn freely and zoom. Returns the camera drawn.
    int32_t (*draw_view)(int32_t camera, int32_t car, int32_t overhead_height, int32_t automatic);
    // The view's colours back to the scene's own (the screen with the view
    // closes): each frame drawn maps them to the running screen palette.
    void (*close_view)();
    // The car slot under (x, y) of the view's rectangle, 0xFFFF for none.
    int32_t (*pick_car)(int32_t x, int32_t y);
    // The camera the track's zones give for the car's place on the lap.
    int32_t (*zone_camera)(int32_t car);
    void (*set_detail)(int32_t level);       // 0 low .. 2 high
    void (*set_distance)(int32_t setting);   // 1..4: 150 .. 450 m
    // A message at the view's bottom left for that many frames; the timing
    // overlay (the world's overlay texts) for that many frames; the corner
    // text at the bottom right (one character or none shows nothing).
    void (*show_message)(const char* text, int32_t frames);
    void (*show_overlay)(int32_t frames);
    void (*set_corner_text)(const char* text);
    // Notes the cars of a new accident (the cut-scene becomes pending).
    void (*check_accident)();
    // One frame of a pending or running accident cut-scene; 1 while it shows.
    int32_t (*run_accident_frame)();
    // The screen with the view closes: an accident noted or playing is done
    // with unplayed, its cars out of the race and the list free again.
    void (*finish_accident)();
    // The race sound: its samples loaded, one frame for the followed car, all
    // channels stopped and the samples let go.
    void (*start_sound)();
    void (*update_sound)();
    void (*stop_sound)();
};
extern RaceViewServices g_race_view_services;
