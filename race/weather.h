// The weekend's weather: its kind, rolled from the track's climate, and the
// day's curves in 112 slots of 25,946 hundredths from 9:00 (air and track
// temperature, humidity, rain, wind), with the one wind speed of the day.
#pragma once
#include <cstdint>

#include "race/car_lap_update.h"   // kWeatherSlots, weather_slot

extern int32_t g_air_temperature[kWeatherSlots];    // degrees Celsius x 1.5625
extern int32_t g_track_temperature[kWeatherSlots];  // the air's plus 2..4
extern int32_t g_humidity[kWeatherSlots];           // percent / 2
extern int32_t g_rain_amount[kWeatherSlots];        // millimetres, 0 unless it rains
extern int32_t g_wind_direction[kWeatherSlots];     // 1..8
extern int32_t g_wind_speed;                         // km/h, 5..52
// Exactly one is set per rolled day: the weather may change once that way.
extern int32_t g_weather_may_improve, g_weather_may_worsen;

// Temperatures (9:00, the peak 4.5 hours later, 17:00) by climate 1..3 and
// weather 1..3, and the climate's limits: rain below the first, changeable
// below the second.
extern const int32_t g_weather_temperatures[3][3][3];
extern const int32_t g_weather_limits[3][2];

// The weather kind for a draw r (1..101) in a climate class 1..3.
Weather weather_for_draw(int32_t climate, int32_t r);
// g_weather from the track path's climate class.
void roll_weekend_weather();
// The day's curves for the track's climate and g_weather; sets
// g_weather_rolled.
void roll_session_weather();
// The weather scenery of the 3D scene for kind w, and the tyre penalty of
// every car (applied again, it subtracts again: the next lap rebuilds it).
void apply_session_weather(Weather w);
// 1 rising, 2 steady, 3 falling over the next hour of the curve from the
// slot of the time of day; kind 24 reads the humidity as the rain graph.
int32_t weather_trend(const int32_t* curve, int32_t kind, int32_t time_of_day);
