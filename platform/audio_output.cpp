// The host's sound output: SDL audio, 44,100 Hz stereo 16 bit, fed by the
// mixer on SDL's audio thread.

#include <cstdio>

#include "platform/mixer.h"
#include "platform/sdl_library.h"

namespace plat {

namespace {

SDL_AudioDeviceID g_device = 0;
bool g_manual = false;
Uint32 g_wake_event = 0;   // wakes the game thread from its wait for events

void fill_output(void*, Uint8* stream, int len) {
    mix_output(reinterpret_cast<int16_t*>(stream), len / 4);
}

} // namespace

bool audio_output_open() {
    if (g_device || g_manual) return true;
    if (!load_sdl()) {
        std::fprintf(stderr, "korvanta: no sound output: %s\n", sdl_load_error());
        return false;
    }
    if (sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "korvanta: no sound output: %s\n", sdl().GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;   // about 23 ms a block
    want.callback = fill_output;
    SDL_AudioSpec have{};
    g_device = sdl().OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        std::fprintf(stderr, "korvanta: no sound output: %s\n", sdl().GetError());
        sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_wake_event = sdl().RegisterEvents(1);
    if (g_wake_event == static_cast<Uint32>(-1)) g_wake_event = 0;
    sdl().PauseAudioDevice(g_device, 0);
    return true;
}

void audio_output_wake() {
    if (!g_device || !g_wake_event || !sdl().WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event e{};
    e.type = g_wake_event;
    sdl().PushEvent(&e);
}

bool audio_output_running() { return g_device != 0 || g_manual; }

void audio_output_manual() { g_manual = true; }

void audio_output_close() {
    g_manual = false;
    if (!g_device) return;
    // Waits for the audio thread to leave the mixer.
    sdl().CloseAudioDevice(g_device);
    g_device = 0;
    sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace plat
