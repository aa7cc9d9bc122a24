#include <gtest/gtest.h>

#include <algorithm>

#include "race/finish_strip.h"
#include "race/sim_words.h"
#include "race/weather.h"
#include "race/weather_change.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"

namespace {

struct WeatherChangeTest : ::testing::Test {
    void SetUp() override {
        std::fill(g_humidity, g_humidity + kWeatherSlots, 40);
        std::fill(g_rain_amount, g_rain_amount + kWeatherSlots, 20);
        g_weather_may_improve = g_weather_may_worsen = 0;
        g_sim_speed = 300;
        g_session_kind = 2;
    }
};

TEST_F(WeatherChangeTest, ImprovesOnceWhenHumidityFallsTo32) {
    g_weather = 2;
    g_weather_may_improve = 1;
    g_humidity[50] = 33;   // 33 leaves it pending
    update_weather_change(50);
    EXPECT_EQ(g_weather, 2);
    EXPECT_EQ(g_weather_may_improve, 1);
    g_humidity[51] = 32;
    update_weather_change(51);
    EXPECT_EQ(g_weather, 1);
    EXPECT_EQ(g_weather_may_improve, 0);
    // A 2 -> 1 change keeps the curves and the speed.
    EXPECT_EQ(g_rain_amount[60], 20);
    EXPECT_EQ(g_sim_speed, 300);
    g_humidity[52] = 10;
    update_weather_change(52);
    EXPECT_EQ(g_weather, 1);   // once a day
}

TEST_F(WeatherChangeTest, RainStoppingRewritesTheRestOfTheDayAndSlowsTheSimulation) {
    g_weather = 3;
    g_weather_may_improve = 1;
    g_humidity[40] = 30;
    update_weather_change(40);
    EXPECT_EQ(g_weather, 2);
    EXPECT_EQ(g_sim_speed, 159);
    EXPECT_EQ(g_rain_amount[38], 20);   // before max(s,1)-1 untouched
    EXPECT_EQ(g_humidity[38], 40);
    EXPECT_EQ(g_rain_amount[39], 0);
    EXPECT_EQ(g_humidity[39], 28);
    EXPECT_EQ(g_humidity[40], 21);
    EXPECT_EQ(g_rain_amount[kWeatherSlots - 1], 0);
}

TEST_F(WeatherChangeTest, RainStartingKeepsHumidityShowableAndFlagsAreUsedUp) {
    g_weather = 2;
    g_weather_may_worsen = 1;
    g_humidity[0] = 45;
    update_weather_change(0);   // slot 0 rewrites from slot 0
    EXPECT_EQ(g_weather, 3);
    EXPECT_EQ(g_sim_speed, 159);
    for (int32_t s = 0; s < kWeatherSlots; ++s) {
        EXPECT_LE(g_humidity[s] * 2, 100) << s;
        EXPECT_GE(g_rain_amount[s], 10) << s;
        EXPECT_LT(g_rain_amount[s], 40) << s;
    }
    // A flag that finds no step left is used up all the same.
    g_weather_may_worsen = 1;
    update_weather_change(5);
    EXPECT_EQ(g_weather, 3);
    EXPECT_EQ(g_weather_may_worsen, 0);
    g_weather = 1;
    g_weather_may_improve = 1;
    g_humidity[5] = 0;
    update_weather_change(5);
    EXPECT_EQ(g_weather, 1);
    EXPECT_EQ(g_weather_may_improve, 0);
}

TEST(WeatherPanelWords, TrackStateAndSlots) {
    const struct {
        int32_t rain;
        const char* word;
    } cases[] = {{0, "Dry"}, {-3, "Dry"}, {1, "Poor"}, {15, "Poor"}, {16, "Average"}, {25, "Average"}, {26, "Good"}};
    for (const auto& c : cases) EXPECT_STREQ(track_state_word(c.rain), c.word) << c.rain;
    EXPECT_EQ(weather_panel_slot(0, 1, 111), 1);             // before 9:00
    EXPECT_EQ(weather_panel_slot(3240000 + 25946 * 5, 1, 111), 5);
    EXPECT_EQ(weather_panel_slot(8640000, 1, 111), 111);     // past the day's curve
}

TEST(FinishStrip, CarsWithinTheLastSixtyFourMetres) {
    const struct {
        float before_line;
        int32_t length, pit_state, x;
    } cases[] = {
        {63.9f, 4000, 0, 1}, {63.9f, 5327, 0, 1}, {63.9f, 3011, 0, 1}, {64.0f, 4000, 0, -1},
        {70.0f, 4000, 0, -1}, {0.05f, 4000, 0, 639}, {10.0f, 4000, 0, 540}, {10.0f, 4000, 2, -1},
        {10.0f, 4000, -1, 540}, {10.0f, 0, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(finish_strip_x(static_cast<float>(c.length) - c.before_line, c.length, c.pit_state), c.x)
            << c.before_line << " m on " << c.length;
}

} // namespace
