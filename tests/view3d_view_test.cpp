// The race view over a generated track driven by the race harness: TV
// camera limits, the sky's rows and columns, frames from every camera, the
// far distance, the overlays, picking a car, and the accident cut-scene in
// the engine's frame cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/frame_cycle.h"
#include "engine/timer.h"
#include "game/view_race.h"
#include "kit3d/text.h"
#include "kit3d_support.h"
#include "race/session_clock.h"
#include "race/sim_words.h"
#include "test_support.h"
#include "view3d/accident_scene.h"
#include "view3d/race_camera.h"
#include "view3d/race_scene.h"
#include "view3d/race_view.h"
#include "view3d/race_view_panel.h"
#include "engine/palette.h"
#include "world/race_view_services.h"
#include "world/race_view_words.h"
#include "world/world_tables.h"

namespace {

TEST(RaceViewAngles, TvCameraLimitsClampToTheNearerLimitAroundTheCircle) {
    const struct {
        uint16_t value, lo, hi, want;
    } cases[] = {
        {2000, 60000, 5000, 2000},    // inside a range across 0
        {30000, 60000, 5000, 5000},   // 25,000 from 5,000 against 30,000 from 60,000
        {62000, 60000, 5000, 62000},
        {15000, 10000, 20000, 15000},
        {5000, 10000, 20000, 10000},
        {65000, 10000, 20000, 10000},   // just across 0: the near limit, not the far one
        {47768, 10000, 20000, 20000},   // equally far: hi
        {0, 0, 0xFFFF, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(clamp_camera_angle(c.value, c.lo, c.hi), c.want) << c.value;
}

TEST(RaceViewAngles, SkyRowsFollowThePitchAndColumnsRepeatThreeTimesATurn) {
    g_view_mode = 0;
    g_view_height = 224;
    EXPECT_EQ(sky_source_row(1820), 28);        // 88 - 59.99
    EXPECT_EQ(sky_source_row(0), 88);
    EXPECT_EQ(sky_source_row(65536 - 8000), 199);   // far below the horizon
    EXPECT_EQ(sky_source_row(16000), 0);
    g_view_mode = 2;
    g_view_height = 91;
    EXPECT_EQ(sky_source_row(0), 8);
    EXPECT_EQ(sky_source_column(0, 180), 0);
    EXPECT_EQ(sky_source_column(21845, 180), 0);   // 120 degrees: the same part again
    EXPECT_EQ(sky_source_column(16384, 180), 45);  // 90 degrees: three quarters of a repeat
}

class RaceViewTest : public ::testing::Test {
protected:
    void SetUp() override { platform_ = std::make_unique<HeadlessPlatform>(true); }
    void TearDown() override { teardown_race_scene(); }
    RaceViewPicture view(const RaceViewRequest& rq) {
        RaceViewPicture p;
        const std::string error = render_race_view_picture(rq, p);
        EXPECT_EQ(error, "");
        return p;
    }
    // A race on track 3 at the given detail, its clocks running, an accident
    // of the cars given (-1 none) noted for the scene.
    void note_accident(int32_t detail, int32_t first, int32_t second) {
        view({.track = 3, .seconds = 30, .camera = 2});
        set_detail_level(detail);
        start_game_timer();
        g_timer_paused = 0;
        g_session_clock_running = 1;
        g_accident_cars[0] = static_cast<int16_t>(first);
        g_accident_cars[1] = static_cast<int16_t>(second);
    }
    std::unique_ptr<HeadlessPlatform> platform_;
};

TEST_F(RaceViewTest, EveryTvCameraDrawsTheSceneOverItsSkyAndTheFarDistanceLimitsIt) {
    const RaceViewPicture first = view({.track = 1, .seconds = 60, .camera = 2});
    ASSERT_EQ(first.width, 480);
    const int32_t cameras = g_track_path.tv_cameras;
    ASSERT_GE(cameras, 2);
    for (int32_t n = 2; n <= cameras + 1; ++n) {
        ASSERT_TRUE(select_race_camera(n));
        EXPECT_EQ(g_camera_number, n);
        render_race_view(n, first.car, 60);
        EXPECT_GT(g_view_render_counts.triangles_drawn, 0) << "camera " << n;
        const auto& px = g_race_scene.colour->colour;
        EXPECT_GT(std::count(px.begin(), px.end(), px[0]), 0);
        EXPECT_LT(std::count(px.begin(), px.end(), px[0]), static_cast<long>(px.size() / 2)) << "camera " << n;
        show_picture(*g_race_scene.colour, "tv_camera_" + std::to_string(n));
    }
    // A number without a camera actor falls back to Camera02.
    EXPECT_TRUE(select_race_camera(cameras + 5));
    EXPECT_EQ(g_camera_number, 2);

    // From the car, the far distance of the settings cuts the scene short.
    int32_t drawn[2];
    for (int i = 0; i < 2; ++i) {
        set_view_distance(i == 0 ? 1 : 4);
        select_race_camera(1);
        EXPECT_EQ(g_current_camera->camera.far_distance, i == 0 ? 150.0f : 450.0f);
        place_car_actor_3d(first.car);
        render_race_view(1, first.car, 60);
        drawn[i] = g_view_render_counts.triangles_drawn;
    }
    EXPECT_LT(drawn[0], drawn[1]);

    // The overlays write in colour 123.
    std::strcpy(g_view_corner_text, "P1");
    g_overlay_frames = 1;
    std::strcpy(g_overlay_title, "LAP 3");
    std::strcpy(g_overlay_line, "1:31.2  SMITH  +0.4");
    place_car_actor_3d(first.car);
    render_race_view(1, first.car, 60);
    g_view_corner_text[0] = 0;
    const k3d::PixelMap& pm = *g_race_scene.colour;
    int text_right = 0, text_line = 0;
    for (int32_t y = 0; y < pm.height; ++y)
        for (int32_t x = 0; x < pm.width; ++x) {
            if (pm.colour[y * pm.width + x] != kViewTextColour) continue;
            text_right += x > pm.width - 30 && y > pm.height - 12;
            text_line += x < pm.width / 2 - 30 && y > pm.height - 40;
        }
    EXPECT_GT(text_right, 0) << "corner text";
    EXPECT_GT(text_line, 0) << "the line's first piece";
    EXPECT_EQ(g_overlay_frames, 0);
}

// An idle window draws the same scene once: a frame whose inputs are those
// of the last picture keeps it; a moved car, another camera or a message
// draws again, and the picture kept is the one a fresh drawing gives.
TEST_F(RaceViewTest, AnUnchangedSceneKeepsItsPictureAndAChangeDrawsIt) {
    const RaceViewPicture first = view({.track = 1, .seconds = 60, .camera = 2});
    const auto& px = g_race_scene.colour->colour;
    auto draw = [&](int32_t camera) {
        g_view_render_counts = {};
        draw_race_view_panel(camera, first.car, 30, 0);
        return g_view_render_counts.triangles_drawn > 0;
    };
    EXPECT_TRUE(draw(0));
    const std::vector<uint8_t> kept(px.begin(), px.end());
    EXPECT_FALSE(draw(0)) << "nothing changed";
    EXPECT_TRUE(draw(2)) << "another camera";
    EXPECT_TRUE(draw(0));
    EXPECT_EQ(std::vector<uint8_t>(px.begin(), px.end()), kept);
    g_car_slots[first.car].point[0] += 2.0f;
    EXPECT_TRUE(draw(0)) << "a car moved";
    const std::vector<uint8_t> moved(px.begin(), px.end());
    EXPECT_NE(moved, kept);
    draw_race_view_picture(0, first.car, 30, 0);
    EXPECT_EQ(std::vector<uint8_t>(px.begin(), px.end()), moved) << "the kept picture is a fresh one";
    // A message counts down at each picture and goes with the first one after it.
    std::strcpy(g_view_message, "Resolution high");
    g_view_message_frames = 2;
    EXPECT_TRUE(draw(0));
    EXPECT_TRUE(draw(0));
    EXPECT_TRUE(draw(0)) << "the picture without the message";
    EXPECT_EQ(std::vector<uint8_t>(px.begin(), px.end()), moved);
    EXPECT_FALSE(draw(0));
    g_current_palette[30] ^= 1;
    EXPECT_TRUE(draw(0)) << "another palette";
}

TEST_F(RaceViewTest, AClickOnACarGivesItsSlotAndTheSkyNone) {
    // Still on the grid: the cars behind fill the rear view.
    const RaceViewPicture p = view({.track = 1, .seconds = 4, .camera = -1});
    show_picture(*g_race_scene.colour, "pick_rear_view");
    // The nearest car: up the middle column from the bottom.
    int32_t hit = 0xFFFF, hit_y = p.height;
    while (hit == 0xFFFF && --hit_y > p.height / 2) hit = pick_car_at_point(p.width / 2, hit_y);
    ASSERT_NE(hit, 0xFFFF);
    int32_t hit_end = hit_y;
    while (hit_end > 0 && pick_car_at_point(p.width / 2, hit_end - 1) == hit) --hit_end;
    const int32_t middle = (hit_y + hit_end) / 2;
    EXPECT_NE(hit, p.car) << "the followed car is lifted out of its own view";
    EXPECT_LT(g_car_view_states[hit].distance, g_car_view_states[p.car].distance) << "a car behind";
    EXPECT_EQ(pick_car_at_point(p.width / 2, 3), 0xFFFF) << "sky";
    EXPECT_EQ(pick_car_at_point(2, p.height - 3), 0xFFFF) << "road";

    // At half resolution shown doubled, the screen point is halved.
    resize_race_view(240, 147, 1);
    for (int32_t car = 0; car < kSceneCars; ++car)
        if (g_car_view_states[car].visible) place_car_actor_3d(car);
    render_race_view(-1, p.car, 60);
    EXPECT_EQ(pick_car_at_point(p.width / 2 + 1, middle + 1), hit);
}

TEST_F(RaceViewTest, TheAccidentSceneRunsInTheFrameCycleAndEndsWithTheCarsHidden) {
    note_accident(1, 3, 7);
    // The drivers named as wide as the editors let them be.
    for (const int32_t car : {3, 7}) {
        ASSERT_GE(g_car_slots[car].driver, 1);
        DriverRecord& d = g_drivers[g_car_slots[car].driver];
        std::snprintf(d.name, sizeof d.name, "WWWWWWWWW WWWWWWWWWW");
        std::snprintf(d.short_name, sizeof d.short_name, "WWWWWWW");
    }
    g_replay_pending = 1;
    g_replay_path_number = 2;
    k3d::Actor* track = g_race_scene.track_actor;
    const int32_t start_tick = g_tick_count, start_elapsed = g_session_elapsed;
    int32_t frames = 0, clock_while_running = 0;
    while (run_accident_scene_frame() && frames < 2000) {
        ++frames;
        clock_while_running |= g_session_clock_running;
        if (frames == 20) {
            ASSERT_NE(car_actor(3)->parent, nullptr);
            EXPECT_EQ(car_actor(3)->parent->name, "Unfall");
            EXPECT_EQ(g_race_scene.track_actor->parent, nullptr) << "the track is off the world meanwhile";
            show_picture(*g_race_scene.colour, "accident_scene");
            // The two drivers' names side by side under the scene, the
            // first fitted to end short of the second at x 120.
            const k3d::PixelMap& pm = *g_race_scene.colour;
            int32_t first = 0, between = 0, second = 0;
            for (int32_t y = 210; y < 210 + k3d::font_height(k3d::Font::large) && y < pm.height; ++y)
                for (int32_t x = 0; x < pm.width; ++x) {
                    if (pm.pixels()[y * pm.width + x] != kViewTextColour) continue;
                    (x < 116 ? first : x < 120 ? between : second) += 1;
                }
            EXPECT_GT(first, 0);
            EXPECT_EQ(between, 0) << "the first name runs into the second";
            EXPECT_GT(second, 0);
        }
        finish_frame();
    }
    const int32_t ticks = g_tick_count - start_tick;
    EXPECT_GE(ticks, 280);
    EXPECT_LE(ticks, 330) << "about 300 ticks";
    EXPECT_EQ(clock_while_running, 0) << "the race clocks stand still";
    EXPECT_EQ(g_session_elapsed, start_elapsed);
    EXPECT_EQ(g_session_clock_running, 1) << "and run on afterwards";
    for (int32_t car : {3, 7}) {
        EXPECT_EQ(car_actor(car)->parent, nullptr) << car;
        EXPECT_EQ(g_car_view_states[car].visible, 0);
        EXPECT_EQ(g_car_slots[car].out, 1);
    }
    EXPECT_EQ(car_actor(4)->parent, track) << "a car not in the accident stays";
    EXPECT_EQ(g_accident_cars[0], -1);
    EXPECT_EQ(g_race_scene.detail_level, 1);
    EXPECT_EQ(g_race_scene.track_actor->parent, g_race_scene.world.get());
    EXPECT_NE(g_race_scene.accident_actor, nullptr);
    ASSERT_NE(k3d::search_actor(*track, "Camera01"), nullptr);
    EXPECT_EQ(k3d::search_actor(*track, "Camera01")->camera.field_of_view, 11466);
    render_race_view(2, 0, 60);
    EXPECT_GT(g_view_render_counts.triangles_drawn, 0) << "the live view again";
}

// What the garage's keys and buttons change while the scene plays shows
// once it has ended: the detail level chosen (the scene keeps its own), and
// a view laid out anew keeps the scene's picture in proportion.
TEST_F(RaceViewTest, TheDetailChosenDuringTheAccidentSceneHoldsAfterItAndANewLayoutKeepsItsProportions) {
    note_accident(2, 3, -1);
    g_replay_pending = 1;
    g_replay_path_number = 1;
    int32_t frames = 0, detail_during = -1;
    float aspect_after_layout = 0.0f;
    while (run_accident_scene_frame() && frames < 2000) {
        ++frames;
        if (frames == 10) {
            g_race_view_services.set_detail(1);
            detail_during = g_race_scene.detail_level;
            resize_race_view(480, 224, 0);
        }
        if (frames == 11) {
            const k3d::Actor* camera = k3d::search_actor(*g_race_scene.world, "Camera01");
            ASSERT_NE(camera, nullptr);
            aspect_after_layout = camera->camera.aspect;
        }
        finish_frame();
    }
    EXPECT_EQ(detail_during, 0) << "the scene shows its own detail";
    EXPECT_FLOAT_EQ(aspect_after_layout, 480.0f / 224.0f);
    EXPECT_EQ(g_race_scene.detail_level, 1) << "the level chosen during the scene";
}

} // namespace
