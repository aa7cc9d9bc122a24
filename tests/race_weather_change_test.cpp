/*
 * Tests how the weather changes during a session day and the words and positions derived from it.
 * The fixture fills every humidity and rain slot with known values, and each test sets one improve
 * or worsen flag before calling update_weather_change with a slot index. The tests then check the
 * new weather, whether the flag was spent, which slots were rewritten and the simulation speed.
 * Further tests pin the track-state words, the weather panel slot, the finish strip's x position
 * and the wind gauge's arrows and jittered speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/element_lists.h"
#include "engine/random.h"
#include "race/finish_strip.h"
#include "race/session_renderers.h"
#include "race/sim_words.h"
#include "race/weather.h"
#include "race/weather_change.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"

namespace {

// Flat curves of humidity 40 and rain 20 make any rewritten slot stand out. A speed of 300 shows
// whether a change resets it to 159.
struct WeatherChangeTest : ::testing::Test {
    void SetUp() override {
        std::fill(g_humidity, g_humidity + kWeatherSlots, 40);
        std::fill(g_rain_amount, g_rain_amount + kWeatherSlots, 20);
        g_weather_may_improve = g_weather_may_worsen = 0;
        g_sim_speed = 300;
        g_session_kind = SessionKind::Training;
    }
};

TEST_F(WeatherChangeTest, ImprovesOnceWhenHumidityFallsTo32) {
    g_weather = Weather::Changeable;
    g_weather_may_improve = 1;
    g_humidity[50] = 33;   // 33 leaves it pending
    update_weather_change(50);
    EXPECT_EQ(g_weather, Weather::Changeable);
    EXPECT_EQ(g_weather_may_improve, 1);
    // At 32 the improvement happens and spends the flag.
    g_humidity[51] = 32;
    update_weather_change(51);
    EXPECT_EQ(g_weather, Weather::Dry);
    EXPECT_EQ(g_weather_may_improve, 0);
    // A 2 -> 1 change keeps the curves and the speed.
    EXPECT_EQ(g_rain_amount[60], 20);
    EXPECT_EQ(g_sim_speed, 300);
    g_humidity[52] = 10;
    update_weather_change(52);
    EXPECT_EQ(g_weather, Weather::Dry);   // once a day
}

TEST_F(WeatherChangeTest, RainStoppingRewritesTheRestOfTheDayAndSlowsTheSimulation) {
    g_weather = Weather::Rain;
    g_weather_may_improve = 1;
    // Humidity 30 in slot 40 stops the rain. The rewrite starts one slot earlier, at 39, and runs
    // to the day's last slot.
    g_humidity[40] = 30;
    update_weather_change(40);
    EXPECT_EQ(g_weather, Weather::Changeable);
    EXPECT_EQ(g_sim_speed, 159);
    EXPECT_EQ(g_rain_amount[38], 20);   // before max(s,1)-1 untouched
    EXPECT_EQ(g_humidity[38], 40);
    EXPECT_EQ(g_rain_amount[39], 0);
    // The rewritten humidity falls from 28 at slot 39 to 21 at slot 40.
    EXPECT_EQ(g_humidity[39], 28);
    EXPECT_EQ(g_humidity[40], 21);
    EXPECT_EQ(g_rain_amount[kWeatherSlots - 1], 0);
}

TEST_F(WeatherChangeTest, RainStartingKeepsHumidityShowableAndFlagsAreUsedUp) {
    g_weather = Weather::Changeable;
    g_weather_may_worsen = 1;
    g_humidity[0] = 45;
    update_weather_change(0);   // slot 0 rewrites from slot 0
    EXPECT_EQ(g_weather, Weather::Rain);
    EXPECT_EQ(g_sim_speed, 159);
    for (int32_t s = 0; s < kWeatherSlots; ++s) {
        // After rain starts, every slot's humidity is at most 50, so doubled it stays within 100.
        // Every slot's rain amount falls in 10..39.
        EXPECT_LE(g_humidity[s] * 2, 100) << s;
        EXPECT_GE(g_rain_amount[s], 10) << s;
        EXPECT_LT(g_rain_amount[s], 40) << s;
    }
    // A flag that finds no step left is used up all the same.
    g_weather_may_worsen = 1;
    update_weather_change(5);
    EXPECT_EQ(g_weather, Weather::Rain);
    EXPECT_EQ(g_weather_may_worsen, 0);
    // Dry has no better step, yet the improve flag is still cleared.
    g_weather = Weather::Dry;
    g_weather_may_improve = 1;
    g_humidity[5] = 0;
    update_weather_change(5);
    EXPECT_EQ(g_weather, Weather::Dry);
    EXPECT_EQ(g_weather_may_improve, 0);
}

TEST(WeatherPanelWords, TrackStateAndSlots) {
    const struct {
        int32_t rain;
        const char* word;
    } cases[] = {{0, "Dry"}, {-3, "Dry"}, {1, "Poor"}, {15, "Poor"}, {16, "Average"}, {25, "Average"}, {26, "Good"}};
    // Rain at or below 0 reads Dry, 1..15 Poor, 16..25 Average, and 26 and above Good.
    for (const auto& c : cases) EXPECT_STREQ(track_state_word(c.rain), c.word) << c.rain;
    // Time 0 gives the lower bound 1 and a full day (8640000) gives the upper bound 111. Five
    // steps of 25946 past 3240000 gives slot 5.
    EXPECT_EQ(weather_panel_slot(0, 1, 111), 1);             // before 9:00
    EXPECT_EQ(weather_panel_slot(3240000 + 25946 * 5, 1, 111), 5);
    EXPECT_EQ(weather_panel_slot(8640000, 1, 111), 111);     // past the day's curve
}

TEST(FinishStrip, CarsWithinTheLastSixtyFourMetres) {
    const struct {
        float before_line;
        int32_t length;
        PitState pit_state;
        int32_t x;
    } cases[] = {
        {63.9f, 4000, PitState::OnTrack, 1}, {63.9f, 5327, PitState::OnTrack, 1},
        {63.9f, 3011, PitState::OnTrack, 1}, {64.0f, 4000, PitState::OnTrack, -1},
        {70.0f, 4000, PitState::OnTrack, -1}, {0.05f, 4000, PitState::OnTrack, 639},
        {10.0f, 4000, PitState::OnTrack, 540}, {10.0f, 4000, PitState::Lane, -1},
        {10.0f, 4000, PitState::Leaving, -1}, {10.0f, 4000, PitState::TurningIn, 540},
        {10.0f, 0, PitState::OnTrack, -1},
    };
    // The position passed is the lap length minus the distance before the line. A car is shown
    // only under 64 m out: at 10 m it sits at x 540 and at 0.05 m at 639. Cars in the lane or
    // leaving are hidden, cars turning in are shown, and a zero-length lap hides every car.
    for (const auto& c : cases)
        EXPECT_EQ(finish_strip_x(static_cast<float>(c.length) - c.before_line, c.length, c.pit_state), c.x)
            << c.before_line << " m on " << c.length;
}

} // namespace

// The wind gauge: one arrow per axis, a direction outside 1..8 shows "N";
// the speed jitters by up to 4 km/h either way on every draw and never
// shows below 0, while the day's wind speed stays.
TEST(WindGauge, AxisArrowsWordsAndTheJitteredSpeed) {
    const struct {
        int32_t direction;
        const char* word;
        int32_t arrow;
    } rows[] = {{1, "N", 15}, {5, "S", 15}, {2, "NE", 12}, {6, "SW", 12}, {3, "E", 14},
                {7, "W", 14}, {4, "SE", 13}, {8, "NW", 13}, {0, "N", 15}, {9, "N", 15}};
    for (const auto& r : rows) {
        EXPECT_STREQ(wind_direction_word(r.direction), r.word) << r.direction;
        EXPECT_EQ(wind_arrow_element(r.direction), r.arrow) << r.direction;
    }
    // Elements 19 (the speed text) and 20 (the direction word) are cleared so the null check means
    // something.
    for (int32_t k = 19; k <= 20; ++k) g_screen_elements[k] = ScreenElement{};
    // Outside the schedule screen the gauge leaves every element alone.
    ScreenElement gauge{};
    draw_wind_gauge(gauge);
    EXPECT_EQ(g_screen_elements[19].text, nullptr);
    // The gauge draws only on the weekend's schedule screen, here at 9:00 with a south-west wind
    // in every slot.
    g_game_state = kStateRaceWeekend;
    set_weekend_state(WeekendState::Schedule);
    g_date.time_of_day = 3240000;
    std::fill(g_wind_direction, g_wind_direction + kWeatherSlots, 6);
    // A fixed seed over 200 draws reaches both ends of the ±4 jitter.
    random_seed(7);
    // With a wind of 2, the low end tests the clamp at 0, since 2 - 4 is below zero.
    for (int32_t wind : {10, 2}) {
        g_wind_speed = wind;
        int32_t low = 1000, high = -1;
        for (int32_t draw = 0; draw < 200; ++draw) {
            draw_wind_gauge(gauge);
            ASSERT_NE(g_screen_elements[19].text, nullptr);
            const int32_t shown = std::atoi(g_screen_elements[19].text);
            low = std::min(low, shown);
            high = std::max(high, shown);
            EXPECT_STREQ(g_screen_elements[20].text, "SW");
        }
        EXPECT_EQ(low, std::max(wind - 4, 0)) << wind;
        EXPECT_EQ(high, wind + 4) << wind;
        EXPECT_EQ(g_wind_speed, wind);
    }
    // The globals are restored so later tests start outside the weekend.
    for (int32_t k = 19; k <= 20; ++k) g_screen_elements[k] = ScreenElement{};
    g_game_state = 0;
    set_weekend_state(WeekendState::None);
}
