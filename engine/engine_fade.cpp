/*
 * Each call moves the engine rate one step toward the target and sends it to channel 0. It sets
 * done once a further step is refused, and does nothing while inactive.
 */
#include "engine/engine_fade.h"

#include "engine/sound_effects.h"

EngineFade g_engine_fade = {};

void fade_race_sound() {
    EngineFade& f = g_engine_fade;
    if (!f.active) return;
    if (f.direction == kFadeUp) {
        if (f.current < f.target + f.step) {
            f.current += f.step;
            set_channel_rate(0, f.current);
            f.done = 0;
        } else {
            f.done = 1;
        }
    } else if (f.current - f.step >= f.target) {
        f.current -= f.step;
        set_channel_rate(0, f.current);
        f.done = 0;
    } else {
        f.done = 1;
    }
}
