// The race engine sound's fade: the main flow sets where the engine's rate
// should go, and the 100 Hz tick moves it there in steps every tenth tick
// (on the game thread, between frames). The rate goes through
// set_channel_rate on channel 0, so the pitch offset and the partner
// channel apply.
#pragma once
#include <cstdint>

struct EngineFade {
    int32_t active;      // the tick steps it; F8 copies the race sound switch here
    int32_t direction;   // kFadeUp or kFadeDown
    int32_t current;     // engine value last set
    int32_t step;
    int32_t target;
    int32_t done;        // 1 once a step would pass the target
};
constexpr int32_t kFadeUp = 0;
constexpr int32_t kFadeDown = 1;

extern EngineFade g_engine_fade;

// One step toward the target while active. A step of 0 upward never ends:
// it sets the same value again every time (done stays 0).
void fade_race_sound();
