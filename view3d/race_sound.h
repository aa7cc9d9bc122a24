// The sound of the car the 3D view follows: its engine loop (channel 0 and
// its partner 4) pitched by gear and speed, shifted by a TV camera's viewing
// angle and swept down in steps while the car brakes; the side sounds of
// the track's marked stretches for the car-bound cameras (channels 1 and 2);
// and the rain loop (channel 3). The garage screen loads the samples, calls
// update_race_sound every frame while its view and the race sound switch
// are on, and stops the channels when it closes; the engine's tick steps
// the fade (engine/engine_fade.h) between frames.
#pragma once
#include <cstdint>

#include "kit3d/math3d.h"

constexpr int32_t kSideSoundSlot = 33;
constexpr int32_t kRainSoundSlot = 35;
constexpr int32_t kEngineSoundSlot = 38;

constexpr int32_t kEngineChannel = 0;
constexpr int32_t kLeftSideChannel = 1;    // side -1
constexpr int32_t kRightSideChannel = 2;   // side 1
constexpr int32_t kRainChannel = 3;

// The brake sweep: while the car brakes into a corner the engine runs down
// from 14,600 to 12,700 again and again, at most six times, until the car
// reaches the end of the section it braked in.
struct BrakeSweep {
    int32_t on;
    int32_t count;          // sweeps completed
    int32_t end_distance;   // lap distance where it stops
};
constexpr int32_t kSweepStart = 14600;
constexpr int32_t kSweepFloor = 12700;

extern BrakeSweep& g_brake_sweep;
extern int32_t& g_engine_previous;   // engine value of the previous frame
extern int32_t& g_engine_last_gear;


// Loads samples 33, 35 and 38 from the main resource file.
void load_race_sound_samples();

// The engine value of a gear (1..6, others clamped) at a speed in km/h.
int32_t engine_value(int32_t gear, float speed);
// The engine volume 0..40 of a car h metres from the camera.
int32_t engine_volume(float h);
// The pitch offset for a camera at the angle g (degrees 0..359 around the
// car, relative to its heading); `previous` is kept outside the steep
// ranges and for g = 0, 179, 180 and 359.
int32_t pitch_offset_for_angle(int32_t g, int32_t previous);
// The angle g in degrees 0..359 of the camera seen from the car.
int32_t camera_angle(const k3d::Vec3& camera, const k3d::Vec3& car, uint16_t heading);

// One frame of the race sound for the followed car (g_followed_car) with
// the camera number g_camera_number; the positions come from the race
// camera. A car that is not in the scene silences channels 0..2.
void update_race_sound();
// The same with the camera's and the car's positions given.
void update_race_sound_at(const k3d::Vec3& camera, const k3d::Vec3& car);

// The file's words back to their start-up values.
void reset_race_sound_record();
