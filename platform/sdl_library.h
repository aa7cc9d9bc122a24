// SDL2, loaded when a window or the host's sound output first opens. Only
// those need it, and a headless run (every test, most of the time) then
// starts without mapping SDL and the fifty libraries it brings (display,
// sound servers, codecs): under the sanitizers that mapping cost a third of
// a start.
#pragma once
#ifndef SDL_MAIN_HANDLED
#define SDL_MAIN_HANDLED
#endif
#include <SDL.h>

namespace plat {

// The SDL routines the program calls, by the names SDL exports them under
// (SDL_BlitSurface is a macro for SDL_UpperBlit).
#define KORVANTA_SDL_ROUTINES(X)                                                                      \
    X(UpperBlit) X(CloseAudioDevice) X(ConvertPixels) X(CreateRGBSurfaceWithFormat) X(CreateWindow) \
    X(DestroyWindow) X(FillRect) X(FreeSurface) X(GetCurrentVideoDriver) X(GetDisplayUsableBounds)    \
    X(GetError) X(GetMouseFocus) X(GetScancodeName) X(GetWindowSize) X(GetWindowSurface)              \
    X(HideWindow) X(Init) X(InitSubSystem) X(OpenAudioDevice) X(PauseAudioDevice) X(PollEvent)        \
    X(PushEvent) X(Quit) X(QuitSubSystem) X(RaiseWindow) X(RegisterEvents) X(SetHint) X(ShowCursor)   \
    X(ShowWindow) X(StopTextInput) X(UpdateWindowSurfaceRects) X(WaitEventTimeout)                   \
    X(WarpMouseInWindow) X(WasInit) X(getenv)

struct SdlLibrary {
#define KORVANTA_SDL_POINTER(name) decltype(&::SDL_##name) name;
    KORVANTA_SDL_ROUTINES(KORVANTA_SDL_POINTER)
#undef KORVANTA_SDL_POINTER
};

// The library's routines, loaded at the first call and kept for the rest of
// the run; nullptr when SDL cannot be loaded, and then sdl_load_error() says
// why. Callers of the routines load first.
const SdlLibrary* load_sdl();
const char* sdl_load_error();
// The loaded routines, for code that runs only after load_sdl() succeeded.
const SdlLibrary& sdl();

}   // namespace plat
