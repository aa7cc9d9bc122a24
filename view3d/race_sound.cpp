/*
 * Produces the followed car's sound one frame at a time: update_race_sound finds the camera and
 * car positions and hands them to update_race_sound_at, which sets the TV camera pitch offset,
 * asks the simulation for gears, then drives the engine channel through either a brake sweep or
 * the plain gear-and-speed value, plus the side channels and the rain channel. The sweep, last
 * frame's engine value and last gear live in one record behind the exported references. The engine
 * fade is shared with the engine's tick: this code sets its current value, target, step and
 * direction, and the tick moves it between frames and raises its done flag.
 */
#include "view3d/race_sound.h"

#include "view3d/race_simulation_calls.h"

#include <algorithm>
#include <cmath>

#include "content/resources.h"
#include "engine/engine_fade.h"
#include "engine/resources.h"
#include "engine/sound_effects.h"
#include "view3d/race_camera.h"
#include "view3d/sound_zones.h"
#include "world/race_view_words.h"
#include "world/world_tables.h"
#include "engine/slot_tables.h"

namespace {

// One record for the file's state, so reset_race_sound_record can restore every word with a single
// assignment.
struct RaceSoundWords {
    BrakeSweep brake_sweep = {};
    int32_t engine_previous = 0;
    int32_t engine_last_gear = 0;
};
RaceSoundWords g_race_sound_record;

} // namespace

// The references are bound once and stay tied to the record's fields even after the record is
// reassigned.
BrakeSweep& g_brake_sweep = g_race_sound_record.brake_sweep;
int32_t& g_engine_previous = g_race_sound_record.engine_previous;
int32_t& g_engine_last_gear = g_race_sound_record.engine_last_gear;

namespace {

// The doubled engine loop starts at this rate; the same frame's run_engine or brake sweep then
// sets the rate it really plays at.
constexpr int32_t kEngineStartRate = 44100;
constexpr int32_t kLoopRate = 11111;
constexpr int32_t kRainVolume = 20;
constexpr int32_t kSideVolumeMax = 60;
constexpr int32_t kSideReach = 127;   // metres before and after a zone the side sound is heard
// Taken off every engine value before it becomes the channel rate: gear 3 at 150 km/h gives 18000,
// which plays at 15000.
constexpr int32_t kEngineOffset = 3000;
// A count above this ends the sweep, so six completed fades in all.
constexpr int32_t kMaxSweeps = 5;
constexpr int32_t kSweepSteps[7] = {200, 200, 200, 250, 300, 300, 350};   // by gear; 0 as 1

// Gear 0 and below count as 1, and gears above 6 count as 6.
int32_t clamp_gear(int32_t gear) { return std::clamp(gear, 1, 6); }

// a mod n into 0..n-1 for n > 0.
int32_t wrap(int64_t a, int32_t n) { return static_cast<int32_t>(((a % n) + n) % n); }

void end_if_playing(int32_t channel) {
    if (is_channel_playing(channel)) end_channel_playback(channel);
}

// The side sound of one side on its channel: the last zone of that side
// whose reach has begun decides.
void update_side_channel(int32_t side, int32_t channel, int32_t p, int32_t lap, const SoundZone* zones) {
    // The zones are not sorted by this test: among the side's zones whose start minus 127 m lies
    // at or before p, the one furthest along the table wins.
    const SoundZone* zone = nullptr;
    for (int i = 0; i < kSoundZonesPerTrack; ++i)
        if (zones[i].side == side && zones[i].start - kSideReach <= p) zone = &zones[i];
    if (zone == nullptr) return;
    // The audible window runs from 127 m before the zone's start to 127 m after its end, both
    // wrapped into 0..lap-1.
    const int32_t from = wrap(int64_t{zone->start} - kSideReach + lap, lap);
    const int32_t to = wrap(int64_t{zone->end} + kSideReach, lap);
    if (!(from <= p && p < to)) {
        end_if_playing(channel);
        return;
    }
    // Inside the zone the volume is a full 60. Before or after it, the volume is 127 less the
    // metres to the zone, so it ramps from 0 at 127 m out to 60 at 67 m out; 100 m before the
    // start gives 27.
    int32_t volume = kSideVolumeMax;
    if (p <= zone->start) volume = kSideReach - (zone->start - p);
    else if (p >= zone->end) volume = kSideReach - (p - zone->end);
    volume = std::clamp(volume, 0, kSideVolumeMax);
    // A channel started this frame gets its volume from the play call and its pan only from the
    // next frame on.
    if (is_channel_playing(channel)) {
        set_channel_volume(channel, volume);
        // Camera 1 looks ahead and -1 back: the sides swap in the picture.
        const bool toward_26 = (side == -1) == (g_camera_number == -1);
        // Pan 26 or 100 on either side of 64: on camera 1 the right-side zone (side 1) takes 26,
        // on camera -1 the left-side one.
        set_channel_pan(channel, toward_26 ? 26 : 100);
    } else {
        play_sample_on_channel(kSideSoundSlot, channel, kLoopRate, 1, volume);
    }
}

void update_side_sounds(const CarSlot& car) {
    const int32_t track = g_track_path.track_number;
    const int32_t lap = g_track_path.lap_length;
    // Only tracks with a sound-zone table and a positive lap length have side sounds; otherwise
    // the side channels keep whatever state they had.
    if (track < 1 || track > kSoundZoneTracks || lap <= 0) return;
    const int64_t d = static_cast<int64_t>(std::trunc(car.lap_distance));
    // The car's whole-metre distance is moved to the zones' counting from the start line: lap
    // 5000, offset 300 and distance 4800 give 100.
    const int32_t p = wrap(d + kStartLineOffsets[track] + lap, lap);
    update_side_channel(-1, kLeftSideChannel, p, lap, g_sound_zones[track]);
    update_side_channel(1, kRightSideChannel, p, lap, g_sound_zones[track]);
}

void start_brake_sweep(const CarSlot& car) {
    g_brake_sweep.on = 1;
    g_brake_sweep.count = 0;
    // The sweep lasts until the end of the section the car braked in; a section ending exactly at
    // the lap length takes the first section's length as its end instead.
    g_brake_sweep.end_distance =
        car.section_end == g_track_path.lap_length ? car.sections[0].length : car.section_end;
    // The rate jumps to 14,600 at once, and the fade takes it down to 12,700.
    set_channel_rate(kEngineChannel, kSweepStart);
    g_engine_fade.current = kSweepStart;
    g_engine_fade.target = kSweepFloor;
    g_engine_fade.direction = kFadeDown;
    g_engine_fade.done = 0;
    g_engine_fade.active = 1;
}

void run_brake_sweep(const CarSlot& car, int32_t volume) {
    // The test is written negated, so a lap distance that is not a number also ends the sweep.
    if (!(static_cast<float>(g_brake_sweep.end_distance) > car.lap_distance)) {
        g_brake_sweep.on = 0;
        return;
    }
    // Higher gears fall faster: a step of 200 in gears 1 to 3, rising to 350 in gear 6.
    g_engine_fade.step = kSweepSteps[clamp_gear(car.gear)];
    set_channel_volume(kEngineChannel, volume);
    set_channel_pan(kEngineChannel, 64);
    // The tick has reached the floor, so one sweep is counted and the next starts again from
    // 14,600; after the sixth the sweep is off and the next frame runs the plain engine.
    if (g_engine_fade.done) {
        if (++g_brake_sweep.count > kMaxSweeps) g_brake_sweep.on = 0;
        g_engine_fade.current = kSweepStart;
        g_engine_fade.done = 0;
    }
}

// The engine follows gear and speed: set at once, then the fade eases it
// up from last frame's value in tenths of the difference (integer steps:
// a rise below 10 gives step 0 and the fade keeps setting the old value).
void run_engine(int32_t e, int32_t volume) {
    set_channel_volume(kEngineChannel, volume);
    set_channel_rate(kEngineChannel, e);
    set_channel_pan(kEngineChannel, 64);
    g_engine_fade.current = g_engine_previous;
    // For example, a previous value of 14000 and e of 15000 give a step of 100.
    g_engine_fade.step = (e - g_engine_previous) / 10;
    g_engine_fade.target = e;
    g_engine_fade.direction = kFadeUp;
    g_engine_fade.active = 1;
}

// The rain channel is left alone; a car out of the scene loses only its engine and side sounds.
void silence_followed_car() {
    g_engine_fade.active = 0;
    for (int32_t ch : {kEngineChannel, kLeftSideChannel, kRightSideChannel}) end_if_playing(ch);
}

} // namespace

void load_race_sound_samples() {
    load_sample(kEngineSoundSlot, kMainResourceFile, rsc::race_engine_loop);
    load_sample(kRainSoundSlot, kMainResourceFile, rsc::race_rain_loop);
    load_sample(kSideSoundSlot, kMainResourceFile, rsc::race_side_loop);
}

// Piecewise linear by gear, each gear's line rising from its base at its lower speed: gear 3 at
// 150 km/h gives 17000 + 30/60 × 2000 = 18000, and gear 1 at 100 km/h gives 22000.
int32_t engine_value(int32_t gear, float speed) {
    const double v = speed;
    double value = 0;
    switch (clamp_gear(gear)) {
    case 1: value = 16000 + v * 0.02 * 3000; break;
    case 2: value = 16000 + (v - 50) / 70 * 3000; break;
    case 3: value = 17000 + (v - 120) / 60 * 2000; break;
    case 4: value = 17000 + (v - 180) / 40 * 2000; break;
    case 5: value = 17000 + (v - 220) / 30 * 2000; break;
    default: value = 17500 + (v - 250) / 90 * 2000; break;
    }
    // Clamped to ±1e9 before truncation, so that huge or infinite speeds still fit an int32.
    return static_cast<int32_t>(std::trunc(std::clamp(value, -1.0e9, 1.0e9)));
}

int32_t engine_volume(float h) {
    // The volume falls by 2 every 7 m: 40 at the camera, 20 at 70 m, and 0 from 140 m on.
    const double v = std::trunc(40 - double{h} * 0.2857142857);
    return static_cast<int32_t>(std::clamp(v, 0.0, 40.0));
}

int32_t pitch_offset_for_angle(int32_t g, int32_t previous) {
    // 25 per degree away from the side: 0 at g = 90 and 270, 2200 at 178 and -2225 at 1; the other
    // half mirrors this, so 181 gives 2225 and 358 gives -2200.
    if (g >= 1 && g <= 178) return (g - 90) * 25;
    if (g >= 181 && g <= 358) return -(g - 270) * 25;
    return previous;
}

int32_t camera_angle(const k3d::Vec3& camera, const k3d::Vec3& car, uint16_t heading) {
    const k3d::Angle direction = k3d::heading_of(camera.x - car.x, camera.z - car.z);
    // The difference in 16-bit turns is read as signed, so -16384 gives -90 and then 270; the
    // integer division truncates toward zero.
    const auto a = static_cast<int16_t>(static_cast<uint16_t>(direction - heading));
    int32_t g = a * 360 / 65536;
    if (g < 0) g += 360;
    return g;
}

void update_race_sound() {
    k3d::Vec3 camera{}, car{};
    // Each test runs only if the previous one passed, so the position lookups never see an
    // out-of-range or hidden car.
    const bool in_scene = g_followed_car >= 0 && g_followed_car < kCarViewStates &&
                          g_car_view_states[g_followed_car].visible && find_camera_position(camera) &&
                          find_car_actor_position(g_followed_car, car);
    if (!in_scene) {
        silence_followed_car();
        return;
    }
    update_race_sound_at(camera, car);
}

void update_race_sound_at(const k3d::Vec3& camera, const k3d::Vec3& car_position) {
    // Checked again because callers may pass positions directly; this check also bounds the car by
    // g_car_slot_count.
    if (g_followed_car < 0 || g_followed_car >= g_car_slot_count || g_followed_car >= kCarViewStates ||
        !g_car_view_states[g_followed_car].visible) {
        silence_followed_car();
        return;
    }
    const CarViewState& view = g_car_view_states[g_followed_car];
    // Only TV cameras (2 and above) shift the pitch; the car-bound and overhead cameras get 0, and
    // angles outside the two ranges keep last frame's offset.
    g_pitch_offset = g_camera_number >= 2
                         ? pitch_offset_for_angle(camera_angle(camera, car_position, view.heading), g_pitch_offset)
                         : 0;
    // Asked before car.gear is read below, so that the computer cars' gears match their speeds
    // this frame.
    call_service("race-simulation", g_race_simulation_calls.compute_gears, "compute_gears");
    const CarSlot& car = g_car_slots[g_followed_car];

    const double dx = double{camera.x} - car_position.x, dz = double{camera.z} - car_position.z;
    // The volume depends only on the horizontal distance (x and z).
    const int32_t volume = engine_volume(static_cast<float>(std::sqrt(dx * dx + dz * dz)));
    if (!is_channel_playing(kEngineChannel)) {
        // A fresh engine loop starts silent, and any brake sweep is dropped, so the frame begins
        // from the plain engine or a new sweep.
        play_sample_file_doubled(kEngineSoundSlot, kEngineChannel, kEngineStartRate, 1, 0);
        g_brake_sweep.on = 0;
    }
    const int32_t e = engine_value(car.gear, car.speed) - kEngineOffset;

    if (g_camera_number == 1 || g_camera_number == -1) {
        update_side_sounds(car);
    } else {
        end_if_playing(kLeftSideChannel);
        end_if_playing(kRightSideChannel);
    }

    // A sweep starts only when none is running, so steady braking does not restart it; if braking
    // is still on once six fades are done, another sweep starts next frame.
    if (car.braking_decel != 0 && !g_brake_sweep.on) start_brake_sweep(car);
    if (g_brake_sweep.on) run_brake_sweep(car, volume);
    else run_engine(e, volume);

    if (g_weather == Weather::Rain) {
        if (!is_channel_playing(kRainChannel))
            play_sample_on_channel(kRainSoundSlot, kRainChannel, kLoopRate, 1, kRainVolume);
    } else {
        end_if_playing(kRainChannel);
    }
    // Stored last, after run_engine has read the previous value; storing it earlier would give a
    // step of 0 every frame.
    g_engine_previous = e;
    g_engine_last_gear = car.gear;
}

void reset_race_sound_record() { g_race_sound_record = RaceSoundWords{}; }
