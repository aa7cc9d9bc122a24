// The race sound over the sound kit's null device, which keeps every
// channel's rate, volume, pan and status: the engine's rate and volume, the
// TV cameras' pitch offset, the brake sweep and fade on the game tick, the
// side zones of the car-bound cameras, the rain and F8.
#include <gtest/gtest.h>

#include "engine/engine_fade.h"
#include "engine/keyboard.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/timer.h"
#include "platform/scancodes.h"
#include "platform/sound.h"
#include "test_support.h"
#include "tools/writers/wave.h"
#include "view3d/race_camera.h"
#include "view3d/race_sound.h"
#include "world/race_view_words.h"
#include "world/world_tables.h"

namespace {

void put_slot(int32_t slot, std::vector<uint8_t> bytes) {
    SampleSlot& s = g_sample_slots[slot];
    s.data = std::move(bytes);
    s.size = static_cast<uint32_t>(s.data.size());
    s.loaded = 1;
}

struct RaceSound : ::testing::Test {
    HeadlessPlatform platform;
    CarSlot& car = g_car_slots[5];
    k3d::Vec3 camera{0, 0, 70};
    k3d::Vec3 at{0, 0, 0};
    bool with_device = true;

    void SetUp() override {
        snd::startup();
        if (with_device) {
            ASSERT_TRUE(snd::open_device());
        }
        put_slot(kEngineSoundSlot, writers::encode_wave(writers::Bytes(4410, 140), 44100));
        put_slot(kRainSoundSlot, std::vector<uint8_t>(1111, 120));
        put_slot(kSideSoundSlot, std::vector<uint8_t>(1111, 130));
        car = CarSlot{};
        g_brake_sweep = {};
        g_engine_fade = {};
        g_engine_previous = 0;
        g_pitch_offset = 0;
        g_car_slot_count = 24;
        g_followed_car = 5;
        g_car_view_states[5].visible = 1;
        car.gear = 3;
        car.speed = 150;
        g_camera_number = 1;
        g_weather = Weather::Dry;
        g_track_path.track_number = 1;
        g_track_path.lap_length = 5000;
        g_timer_paused = 0;
        g_config.race_sound_effects = 1;
    }
    void frame() { update_race_sound_at(camera, at); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) on_timer_tick();
    }
    // Puts the car where the scene's own distance (counted from the track
    // file's zero) is p.
    void place_scene_distance(int32_t p) {
        const int32_t lap = g_track_path.lap_length;
        car.lap_distance = static_cast<float>(((p - kStartLineOffsets[g_track_path.track_number]) % lap + lap) % lap);
    }
    // In the rain, inside track 1's left zone with camera 1.
    void start_engine_side_and_rain() {
        g_weather = Weather::Rain;
        place_scene_distance(2500);
        frame();
        frame();
    }
    static int rate(int ch) { return snd::channel_info(ch).rate; }
    static int volume(int ch) { return snd::channel_info(ch).volume; }
    static bool playing(int ch) { return is_channel_playing(ch) == 1; }
};

TEST_F(RaceSound, EngineValueFollowsGearAndSpeed) {
    struct Case {
        int32_t gear;
        float speed;
        int32_t value;
    } cases[] = {
        {1, 50, 19000}, {2, 120, 19000}, {3, 150, 18000}, {4, 200, 18000},
        {5, 250, 19000}, {6, 340, 19500}, {3, 120, 17000}, {6, 250, 17500},
    };
    for (const Case& c : cases) EXPECT_EQ(engine_value(c.gear, c.speed), c.value) << c.gear << " " << c.speed;

    // Gear 3 at 150 km/h plays at 15,000 x 4.5 Hz, the partner at 98 %.
    frame();
    EXPECT_TRUE(playing(0));
    EXPECT_TRUE(playing(4));
    EXPECT_EQ(rate(0), 67500);
    EXPECT_EQ(rate(4), 66150);
    EXPECT_EQ(snd::channel_info(0).pan, 64);
}

TEST_F(RaceSound, EngineVolumeFallsWithTheCameraDistance) {
    struct Case {
        k3d::Vec3 camera;
        int32_t volume;
    } cases[] = {
        {{0, 0, 0}, 40}, {{42, 0, 56}, 20}, {{0, 30, 70}, 20}, {{0, 0, 35}, 30}, {{-140, 0, 0}, 0}, {{300, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        camera = c.camera;
        frame();
        EXPECT_EQ(volume(0), c.volume) << c.camera.x << " " << c.camera.z;
    }
}

TEST_F(RaceSound, TvCamerasShiftThePitchByTheirAngle) {
    struct AngleCase {
        int32_t g, previous, offset;
    } angles[] = {
        {90, 500, 0}, {270, 500, 0}, {178, 0, 2200}, {181, 0, 2225}, {1, 0, -2225}, {358, 0, -2200},
        {0, 500, 500}, {179, 500, 500}, {180, 500, 500}, {359, 500, 500},
    };
    for (const AngleCase& c : angles) EXPECT_EQ(pitch_offset_for_angle(c.g, c.previous), c.offset) << c.g;

    struct PositionCase {
        k3d::Vec3 camera;
        uint16_t heading;
        int32_t g;
    } positions[] = {
        {{50, 0, 0}, 0, 90}, {{-50, 0, 0}, 0, 270}, {{0, 0, -50}, 0, 180}, {{50, 0, 0}, 16384, 0},
        {{50, 0, 50}, 0, 45}, {{50, 0, 0}, 8192, 45}, {{0, 0, 50}, 16384, 270},
    };
    for (const PositionCase& c : positions) EXPECT_EQ(camera_angle(c.camera, at, c.heading), c.g) << c.heading;

    // A TV camera 45 degrees off the nose lowers the engine by 1,125; a
    // car-bound camera puts the offset back to 0.
    g_camera_number = 2;
    camera = {50, 0, 50};
    frame();
    EXPECT_EQ(g_pitch_offset, -1125);
    EXPECT_EQ(rate(0), (15000 - 1125) * 450 / 100);
    g_camera_number = 1;
    frame();
    EXPECT_EQ(g_pitch_offset, 0);
    EXPECT_EQ(rate(0), 67500);
}

TEST_F(RaceSound, SideZonesSoundForCarBoundCamerasOnly) {
    // Track 1: (1, 1998, 2051), (-1, 2299, 2696), (1, 2665, 2778). Track 15
    // has stretches on side -1 only.
    struct Case {
        int32_t track, p, camera;
        int32_t left, right;   // volume on channels 1 and 2, -1 silent
        int32_t left_pan;
    } cases[] = {
        {1, 2299 - 60, 1, 60, -1, 100},    // 127 - 60 = 67, clamped
        {1, 2299 - 100, 1, 27, -1, 100},
        {1, 2299 - 127, -1, 0, 6, 26},     // the right zone's reach ends at 2,178
        {1, 2500, 1, 60, -1, 100},
        {1, 2696 + 26, -1, 60, 60, 26},    // inside the right zone (2,665..2,778)
        {1, 2696 + 127, 1, -1, 60, 0},     // past the left reach; 45 m after the right zone
        {1, 2500, 2, -1, -1, 0},           // TV camera
        {15, 3600, 1, 60, -1, 100},
        {15, 4000, -1, 60, -1, 26},
    };
    for (const Case& c : cases) {
        stop_all_channels();
        g_track_path.track_number = c.track;
        g_camera_number = c.camera;
        place_scene_distance(c.p);
        frame();   // starts the channels
        frame();   // sets volume and pan of the playing ones
        EXPECT_EQ(playing(1), c.left >= 0) << c.track << " " << c.p;
        EXPECT_EQ(playing(2), c.right >= 0) << c.track << " " << c.p;
        if (c.left >= 0) {
            EXPECT_EQ(volume(1), c.left) << c.p;
            EXPECT_EQ(snd::channel_info(1).pan, c.left_pan) << c.p;
            EXPECT_EQ(rate(1), 11111);
        }
        if (c.right >= 0) {
            EXPECT_EQ(volume(2), c.right) << c.p;
        }
    }

    // Back before every zone of its side the channel is left as it was.
    stop_all_channels();
    g_track_path.track_number = 1;
    g_camera_number = 1;
    place_scene_distance(2400);
    frame();
    place_scene_distance(1000);
    frame();
    EXPECT_TRUE(playing(1));
    EXPECT_FALSE(playing(2));
}

TEST_F(RaceSound, RainPlaysOnlyInWeatherThree) {
    for (int32_t weather : {1, 2, 3, 1}) {
        g_weather = weather_from_number(weather);
        frame();
        EXPECT_EQ(playing(3), weather == 3) << weather;
        if (weather == 3) {
            EXPECT_EQ(rate(3), 11111);
            EXPECT_EQ(volume(3), 20);
        }
    }
}

TEST_F(RaceSound, BrakingSweepsTheEngineDownUntilTheSectionEnds) {
    car.lap_distance = 100;
    car.section_end = 400;
    car.braking_decel = 12.0f;
    frame();
    EXPECT_EQ(g_brake_sweep.on, 1);
    EXPECT_EQ(g_brake_sweep.end_distance, 400);
    EXPECT_EQ(rate(0), 14600 * 450 / 100);
    // Gear 3 steps by 250 every tenth tick: seven steps reach 12,850.
    ticks(80);
    EXPECT_EQ(g_engine_fade.current, 12850);
    EXPECT_EQ(rate(0), 12850 * 450 / 100);
    EXPECT_EQ(g_engine_fade.done, 1);
    // Each finished sweep starts again at the top; the sixth ends it.
    for (int sweep = 1; sweep <= 6; ++sweep) {
        frame();
        EXPECT_EQ(g_brake_sweep.count, sweep);
        EXPECT_EQ(g_brake_sweep.on, sweep <= 5 ? 1 : 0);
        EXPECT_EQ(g_engine_fade.current, 14600);
        ticks(80);
    }
    // Braking in the lap's last section ends at the first section's end;
    // the car is past it, so the sweep stops on the same frame.
    g_brake_sweep.on = 0;
    car.sections[0].length = 300;
    car.section_end = g_track_path.lap_length;
    car.lap_distance = 4900;
    frame();
    EXPECT_EQ(g_brake_sweep.end_distance, 300);
    EXPECT_EQ(g_brake_sweep.on, 0);
}

TEST_F(RaceSound, TheFadeEasesTheEngineUpFromLastFramesValue) {
    car.speed = 120;   // gear 3: e = 14,000
    frame();
    car.speed = 150;   // e = 15,000: set at once, then eased up from 14,000 in steps of 100
    frame();
    EXPECT_EQ(rate(0), 67500);
    EXPECT_EQ(g_engine_fade.step, 100);
    ticks(10);
    EXPECT_EQ(rate(0), 14100 * 450 / 100);
    ticks(110);
    EXPECT_EQ(g_engine_fade.done, 1);
    EXPECT_EQ(g_engine_fade.current, 15100);
}

TEST_F(RaceSound, F8StopsEverythingAndFlipsTheSwitch) {
    start_engine_side_and_rain();
    for (int ch : {0, 1, 3, 4}) EXPECT_TRUE(playing(ch)) << ch;
    g_last_key = plat::key::F8;
    ticks(1);
    for (int ch = 0; ch < snd::kSampleChannels; ++ch) EXPECT_FALSE(playing(ch)) << ch;
    EXPECT_EQ(g_config.race_sound_effects, 0);
    EXPECT_EQ(g_engine_fade.active, 0);
    g_last_key = plat::key::F8;
    ticks(1);
    EXPECT_EQ(g_config.race_sound_effects, 1);
    EXPECT_EQ(g_engine_fade.active, 1);
}

TEST_F(RaceSound, ACarOutOfTheSceneSilencesItsChannels) {
    start_engine_side_and_rain();
    g_car_view_states[5].visible = 0;
    frame();
    for (int ch : {0, 1, 2, 4}) EXPECT_FALSE(playing(ch)) << ch;
    EXPECT_TRUE(playing(3));   // the rain goes on
    EXPECT_EQ(g_engine_fade.active, 0);
    // Without a scene the camera gives no positions: the same.
    g_car_view_states[5].visible = 1;
    frame();
    EXPECT_TRUE(playing(0));
    update_race_sound();
    EXPECT_FALSE(playing(0));
}

// The loops are started when their channels are silent: with a device they
// are started once and play on through the frames (the engine's 0.1 s
// image loops many times over); without one nothing is started at all,
// frame after frame.
TEST_F(RaceSound, TheLoopsStartOnceAndPlayOnThroughTheFrames) {
    start_engine_side_and_rain();
    for (int32_t k = 1; k <= 200; ++k) {
        plat::wait_until(static_cast<int64_t>(k) * 10'000'000);
        ticks(1);
        frame();
    }
    for (int ch : {0, 1, 3, 4}) EXPECT_TRUE(playing(ch)) << ch;
    const std::string trace = platform.trace_text();
    EXPECT_EQ(count_of(trace, "sample 38 ch=0+4"), 1) << trace;
    EXPECT_EQ(count_of(trace, "sample 33 ch=1"), 1) << trace;
    EXPECT_EQ(count_of(trace, "sample 35 ch=3"), 1) << trace;
}

// The game's "No sound." path: no device was opened.
struct RaceSoundWithoutDevice : RaceSound {
    RaceSoundWithoutDevice() { with_device = false; }
};

TEST_F(RaceSoundWithoutDevice, NothingIsStartedFrameAfterFrame) {
    ASSERT_FALSE(snd::device_open());
    for (int32_t k = 0; k < 50; ++k) start_engine_side_and_rain();
    for (int ch = 0; ch < snd::kSampleChannels; ++ch) EXPECT_FALSE(playing(ch)) << ch;
    EXPECT_EQ(count_of(platform.trace_text(), "sample 3"), 0) << platform.trace_text();
}

} // namespace

TEST(RaceSoundContent, TheGeneratedLoopsLoadAndPlay) {
    HeadlessPlatform platform(true);
    snd::startup();
    ASSERT_TRUE(snd::open_device());
    load_race_sound_samples();
    for (int32_t slot : {kEngineSoundSlot, kRainSoundSlot, kSideSoundSlot}) {
        EXPECT_EQ(g_sample_slots[slot].loaded, 1) << slot;
        EXPECT_GT(g_sample_slots[slot].size, 10000u) << slot;
    }
    // The engine is a WAVE image: its sound, not its header, plays.
    play_sample_file_doubled(kEngineSoundSlot, kEngineChannel, 44100, 1, 0);
    const snd::ChannelInfo engine = snd::channel_info(kEngineChannel);
    EXPECT_EQ(engine.status, snd::kPlaying);
    EXPECT_EQ(engine.bits, 8);
    EXPECT_LT(engine.bytes, g_sample_slots[kEngineSoundSlot].size);
    EXPECT_EQ(engine.bytes, 40000u);   // 100 periods of 400 samples
}
