/*
 * Rolls and applies the weekend's weather. roll_weekend_weather picks the kind from the track's
 * climate, and roll_session_weather fills the day's slot curves of temperature, humidity, rain and
 * wind and decides which single change the day may take. apply_session_weather passes the kind to
 * the race scene and charges each car's speed factor for its tyres. weather_trend reads a curve
 * forward from the slot of a time of day.
 */
#include "race/weather.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "race/sim_words.h"
#include "world/race_scene_services.h"
#include "world/service_calls.h"
#include "world/weekend_state.h"

int32_t g_air_temperature[kWeatherSlots] = {};
int32_t g_track_temperature[kWeatherSlots] = {};
int32_t g_humidity[kWeatherSlots] = {};
int32_t g_rain_amount[kWeatherSlots] = {};
int32_t g_wind_direction[kWeatherSlots] = {};
int32_t g_wind_speed = 0;
int32_t g_weather_may_improve = 0, g_weather_may_worsen = 0;

// Rows are by climate, then by weather kind; each holds the 9:00, peak and 17:00 temperatures. For
// example, climate 2 with weather 2 gives 18, 23 and 20.
const int32_t g_weather_temperatures[3][3][3] = {
    {{18, 23, 20}, {22, 27, 24}, {20, 25, 22}},
    {{14, 19, 16}, {18, 23, 20}, {16, 21, 18}},
    {{10, 15, 12}, {14, 19, 16}, {12, 17, 14}},
};
// Climate 1 rains on draws below 10 and is changeable below 25; climate 3 rains below 20.
const int32_t g_weather_limits[3][2] = {{10, 25}, {15, 30}, {20, 45}};

namespace {

// Speed factor penalties: rain costs every car 500, slicks in the rain cost 150 more, and rain
// tyres in the dry cost 200.
constexpr int32_t kRainPenalty = 500;
constexpr int32_t kSlickPenalty = 150;
constexpr int32_t kRainTyresInDry = 200;
// The kind that makes weather_trend read the humidity curve.
constexpr int32_t kTrendRain = 24;

// Climate 1..3 as a 0-based row, with out-of-range climates clamped.
int32_t climate_index() { return std::clamp(g_track_path.climate, 1, 3) - 1; }

}  // namespace

Weather weather_for_draw(int32_t climate, int32_t r) {
    const int32_t* limit = g_weather_limits[std::clamp(climate, 1, 3) - 1];
    // Example: climate 1 with r = 10 is not below 10 but is below 25, so it gives Changeable.
    return r < limit[0] ? Weather::Rain : r < limit[1] ? Weather::Changeable : Weather::Dry;
}

void roll_weekend_weather() { g_weather = weather_for_draw(g_track_path.climate, random_below(100) + 1); }

void roll_session_weather() {
    g_weather_may_improve = g_weather_may_worsen = 0;
    // A single offset of 0..5 is added to all three temperatures, so the whole day runs warmer or
    // cooler.
    const int32_t r = random_below(6);
    const int32_t* t = g_weather_temperatures[climate_index()][std::clamp(number_of(g_weather), 1, 3) - 1];
    const float t0 = static_cast<float>(t[0] + r), t1 = static_cast<float>(t[1] + r), t2 = static_cast<float>(t[2] + r);
    // The parabola through (0, T0), (4.5, T1) and (8, T2), hours after 9:00.
    const float a = static_cast<float>(((t2 - t0) * 4.5 - (t1 - t0) * 8.0) / 126.0);
    // Example: 18, 23, 20 give a ≈ -0.246 and b ≈ 2.218, and at x = 8 the curve returns 18 + 2.0 =
    // 20.
    const float b = static_cast<float>((t1 - t0) / 4.5 - 4.5 * a);
    const float c = t0;
    // random_below can give its bound: 9 is taken as 8 (the first step may wrap it).
    int32_t d = std::min(random_below(7) + 2, 8);
    const int32_t h0 = random_range(20, 70);
    const int32_t h1 = random_range(20, 70);
    // step is (h1 - h0) / 111, so humidity drifts linearly from h0 at slot 0 to h1 at slot 111.
    const float step = static_cast<float>((h1 - h0) * 0.009009009);
    const int32_t rain_base = random_range(10, 30);
    for (int32_t i = 0; i < kWeatherSlots; ++i) {
        // x is i × 8 / 111 hours, so slot 111 lands on the 8-hour point.
        const float x = static_cast<float>(i * 0.0720720738);
        // Example: a 20-degree value stores as 31, since floor(31.25 + 0.5) = 31, plus the 0 or 1
        // added below.
        const float y = static_cast<float>((a * x * x + b * x + c) * 1.5625);
        // Each slot gets noise of -2..1.
        float h = static_cast<float>(h0 + i * step + (random_below(4) - 2));
        int32_t rain = 0;
        if (g_weather == Weather::Rain) {
            // Rain raises humidity by 10/7 and adds 0..8 to the day's rain base.
            h = static_cast<float>(h * 1.428571);
            rain = rain_base + random_below(9);
        }
        // The curve holds percent / 2, in rain as in the dry.
        h = static_cast<float>(h * 0.5);
        g_air_temperature[i] = static_cast<int32_t>(std::floor(y + 0.5f)) + random_below(2);
        g_track_temperature[i] = g_air_temperature[i] + random_range(2, 4);
        g_humidity[i] = static_cast<int32_t>(h);
        g_rain_amount[i] = rain;
        const int32_t k = random_below(100);
        // The even draws turn the wind one step, up when k is above 49 and down otherwise, with 8
        // wrapping to 1 and 1 to 8.
        if (k % 2 == 0) d = k > 49 ? (d >= 8 ? 1 : d + 1) : (d <= 1 ? 8 : d - 1);
        g_wind_direction[i] = d;
    }
    g_wind_speed = random_range(5, 52);
    (g_humidity[0] > 30 ? g_weather_may_improve : g_weather_may_worsen) = 1;
    g_weather_rolled = 1;
}

void apply_session_weather(Weather w) {
    call_service("race-scene", g_race_scene_services.apply_scene_weather, "apply_scene_weather", number_of(w));
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        const bool rain_tyres = car.tyre_set == kRainTyreSet;
        if (g_weather == Weather::Rain) {
            // Each call subtracts again from speed_factor; a factor driven below zero is replaced
            // by a draw of 400..600.
            car.speed_factor -= kRainPenalty;
            if (!rain_tyres) {
                car.speed_factor -= kSlickPenalty;
                car.wrong_tyres = 1;
            }
        } else if (rain_tyres) {
            car.speed_factor -= kRainTyresInDry;
            car.wrong_tyres = 1;
        }
        if (car.speed_factor < 0) car.speed_factor = random_range(400, 600);
    }
}

int32_t weather_trend(const int32_t* curve, int32_t kind, int32_t time_of_day) {
    const int32_t s = weather_slot(time_of_day);
    // The window ends at most nine slots ahead and never past the second-to-last slot, so curve[e]
    // stays in range.
    int32_t e = std::min(s + 9, kWeatherSlots - 2);
    if (kind == kTrendRain) {
        curve = g_humidity;
        e = std::min(s + 8, kWeatherSlots - 2);
    }
    const int32_t v = curve[s];
    int32_t same = 0, lower = 0, higher = 0;
    for (int32_t j = s; j < e; ++j) {
        if (curve[j] == v) ++same;
        else if (curve[j] < v) ++lower;
        else ++higher;
    }
    // Example: same 2, lower 5, higher 1 gives 3. Ties between lower and higher go to the lower
    // side, and a majority of same gives 2.
    int32_t trend = lower >= higher ? (lower > same ? 3 : 2) : (higher > same ? 1 : 2);
    if (kind == kTrendRain) {
        // For rain, a rise counts as steady while the window's end is below 20, and a fall counts
        // as steady while it is above 37.
        if (trend == 1 && curve[e] < 20) trend = 2;
        if (trend == 3 && curve[e] > 37) trend = 2;
    }
    return trend;
}
