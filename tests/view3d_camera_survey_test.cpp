// The automatic TV cameras over every generated track: the followed car is
// in the picture and large enough, with the zone table's cameras within
// their limits and in the garage's automatic mode (free turning, zoom); a
// narrow TV camera magnifies the sky about the view's middle; the viewer
// reports the camera it drew with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/view_race.h"
#include "test_support.h"
#include "view3d/race_camera.h"
#include "view3d/race_scene.h"
#include "view3d/race_view.h"
#include "world/race_evaluation.h"
#include "world/race_view_words.h"
#include "world/world_tables.h"

namespace {

class CameraSurveyTest : public ::testing::Test {
protected:
    void SetUp() override { platform_ = std::make_unique<HeadlessPlatform>(true); }
    void TearDown() override {
        teardown_race_scene();
        g_zoom_switch = 0;
    }
    std::unique_ptr<HeadlessPlatform> platform_;
};

// The sanitizer build surveys each track in one of the two modes, taking
// turns (test_support.h): every track's zone table is still driven, each
// mode over half the calendar, and every check stays.
TEST_F(CameraSurveyTest, TheAutomaticCamerasShowTheFollowedCarLargeOnEveryTrack) {
    const int32_t modes = sample_of(LongRun::camera_modes_per_track, 2);
    for (const bool garage_auto : {false, true}) {
        CameraSurvey all;
        for (int32_t track = 1; track <= kTrackCount; ++track) {
            if (modes < 2 && (track % 2 == 1) == garage_auto) continue;
            CameraSurvey one;
            // Half the viewer's frames, over the same stretch of the race.
            ASSERT_EQ(survey_auto_cameras({.track = track, .garage_auto = garage_auto, .frames = 48, .every = 40}, one),
                      "");
            teardown_race_scene();
            EXPECT_EQ(one.frames, 48) << "track " << track;
            // No track is much worse than the whole.
            EXPECT_LE(one.unseen, 5) << "track " << track << (garage_auto ? " garage" : " zones");
            EXPECT_GE(median_car_pixels(one.pixels), 200) << "track " << track << (garage_auto ? " garage" : " zones");
            all.frames += one.frames;
            all.unseen += one.unseen;
            all.pixels.insert(all.pixels.end(), one.pixels.begin(), one.pixels.end());
        }
        EXPECT_LE(all.unseen * 20, all.frames) << "at most 5 % of the frames without the car";
        EXPECT_GE(median_car_pixels(all.pixels), 300) << (garage_auto ? "garage" : "zones");
    }
}

// The sanitizer build sees the last place on every other track
// (test_support.h): every track's start is still drawn from the pole (which
// finds the last place), the last place's camera on half of them.
TEST_F(CameraSurveyTest, TheStartCamerasSeeTheGridFromPoleToTheLastPlace) {
    const int32_t ends = sample_of(LongRun::grid_ends_per_track, 2);
    for (int32_t track = 1; track <= kTrackCount; ++track) {
        // A second after the start the field still stands on the grid: the
        // leader first, then (the same race again) the car in last place.
        RaceViewPicture p;
        ASSERT_EQ(render_race_view_picture({.track = track, .seconds = 1}, p), "");
        EXPECT_GT(p.car_pixels, 0) << "track " << track << ", pole, camera " << p.camera;
        const int32_t last = g_result_order[g_car_slot_count - 1];
        teardown_race_scene();
        if (ends == 2 || track % 2 == 0) {
            ASSERT_EQ(render_race_view_picture({.track = track, .seconds = 1, .car = last}, p), "");
            EXPECT_GT(p.car_pixels, 0) << "track " << track << ", last place, camera " << p.camera;
            teardown_race_scene();
        }
    }
}

TEST_F(CameraSurveyTest, TheViewerReportsTheCameraItDrewWithAndANarrowCameraMagnifiesTheSky) {
    RaceViewPicture p;
    ASSERT_EQ(render_race_view_picture({.track = 2, .seconds = 5, .camera = 30}, p), "");
    EXPECT_EQ(p.camera, 2) << "no Camera30: the view falls back to Camera02";
    EXPECT_EQ(g_camera_number, 2);

    // The sky's middle column stays where the sky's own scale puts it; a
    // camera four times narrower than the sky shows runs of about four
    // equal pixels.
    k3d::PixelMap& colour = *g_race_scene.colour;
    const k3d::PixelMap& sky = *g_race_scene.skies[0];
    const uint16_t heading = 5000;
    const int32_t r = sky_source_column(heading, sky.width), y = sky_source_row(0);
    const k3d::Angle keep = g_current_camera->camera.field_of_view;
    g_current_camera->camera.field_of_view = 20000;   // wider than the sky: its own scale
    draw_sky_backdrop(colour, heading, 0);
    for (int32_t x : {0, 100, 479}) EXPECT_EQ(colour.colour[x], sky.colour[y * sky.width + (r + x) % sky.width]) << x;
    // The sky spans 80 degrees across 480 pixels; 20 across the same width
    // is four times narrower. The view's height decides the field of view.
    const double fov = 2 * std::atan(std::tan(40.0 / 2 * 3.14159265358979 / 180) * colour.height / colour.width);
    g_current_camera->camera.field_of_view = static_cast<k3d::Angle>(fov / (2 * 3.14159265358979) * 65536);
    draw_sky_backdrop(colour, heading, 0);
    const int32_t mid = colour.height / 2 * colour.width;
    const int32_t src = (y + colour.height / 2) * sky.width;
    EXPECT_EQ(colour.colour[mid + 240], sky.colour[src + (r + 240) % sky.width]);
    int32_t changes = 0;
    for (int32_t x = 1; x < colour.width; ++x) changes += colour.colour[mid + x] != colour.colour[mid + x - 1];
    int32_t plain_changes = 0;
    for (int32_t x = 1; x < colour.width; ++x)
        plain_changes += sky.colour[src + (r + x) % sky.width] != sky.colour[src + (r + x - 1) % sky.width];
    EXPECT_LT(changes, plain_changes / 2 + 2);
    g_current_camera->camera.field_of_view = keep;
}

TEST_F(CameraSurveyTest, EveryCarWearsItsNumberAndThePlayersCarsAMarker) {
    // Camera 9 of track 4 watches the bunch 42 s in; a player runs team 5.
    const RaceViewRequest rq{.track = 4, .seconds = 42, .car = 10, .garage_auto = true, .team = 5};
    const struct {
        int32_t team, quality;
        bool marked, numbered;
    } cases[] = {{5, 3, true, true}, {0, 3, false, true}, {5, 1, true, false}};
    for (const auto& c : cases) {
        RaceViewRequest r = rq;
        r.team = c.team;
        r.quality = c.quality;
        RaceViewPicture p;
        ASSERT_EQ(render_race_view_picture(r, p), "");
        const int32_t marker = static_cast<int32_t>(std::count(p.pixels.begin(), p.pixels.end(), 95));
        EXPECT_EQ(marker > 0, c.marked) << "team " << c.team << ", " << marker << " marker pixels";
        int32_t numbered = 0, players = 0;
        for (int32_t car = 0; car < g_car_slot_count && car < kSceneCars; ++car) {
            const k3d::Actor* actor = car_actor(car);
            if (!actor) continue;
            players += g_car_slots[car].owner_team != 0;
            if (actor->children.empty()) continue;
            // Named as the car; both sidepods and the nose, one plate a digit.
            const k3d::Actor& plates = *actor->children.front();
            EXPECT_EQ(plates.name, actor->name);
            const int32_t digits = g_car_slots[car].start_number > 9 ? 2 : 1;
            EXPECT_EQ(plates.model->faces.size(), static_cast<size_t>(3 * 2 * digits)) << "car " << car;
            ++numbered;
        }
        EXPECT_EQ(players, c.team ? 2 : 0);
        // At texture quality 1 only the liveries are textured: no plates.
        EXPECT_EQ(numbered, c.numbered ? std::min(g_car_slot_count, kSceneCars) : 0) << "quality " << c.quality;
        teardown_race_scene();
    }
}

} // namespace
