// The day's one weather change, checked whenever a weather display of a
// session screen is drawn (a screen without one places a display of size 0
// that only checks), and the panel's read-outs.
#pragma once
#include <cstdint>

// Humidity kept within what the panel can show (x 2 in percent: 0..100 %).
constexpr int32_t kMaxShownHumidity = 50;

// The check for weather slot s: an improvement once the humidity of the
// slot fell to 32 or below, a worsening once it rose to 27 or more. Each
// flag is used up by its first firing, also when no step is possible. A
// change rewrites the rest of the day's rain and humidity from slot
// max(s, 1) - 1, slows the simulation to its slowest setting, gives the
// computer cars an extra stop while a race runs and applies the new weather.
void update_weather_change(int32_t slot);
// The check as a weather display runs it when drawn, for slot s: in the
// qualifying or the race, or with one human player; other sessions of a
// hot-seat weekend leave the weather as the day was rolled.
void check_weather_on_display(int32_t slot);
// The computer cars' extra stop for a weather change in the race.
void plan_weather_stops();
// The track-state word for a slot's rain amount.
const char* track_state_word(int32_t rain);
// The panel's slot of a time of day, kept within lo..hi.
int32_t weather_panel_slot(int32_t time_of_day, int32_t lo, int32_t hi);
