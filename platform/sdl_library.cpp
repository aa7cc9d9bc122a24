/*
 * Loads SDL2 with dlopen on the first call to load_sdl, and resolves each routine in the header's
 * list into one table of function pointers, kept in a file-level record. That first call decides
 * for the whole run: later calls return the table, or nullptr after a failure, without retrying. A
 * failure keeps its reason for sdl_load_error, and sdl() aborts unless loading succeeded.
 */
#include "platform/sdl_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {

struct LoadedSdl {
    bool tried = false;
    bool loaded = false;
    SdlLibrary routines{};
    char error[256] = "";
};
LoadedSdl g_sdl;

}   // namespace

const SdlLibrary* load_sdl() {
    if (g_sdl.tried) return g_sdl.loaded ? &g_sdl.routines : nullptr;
    g_sdl.tried = true;
    // The library's versioned name: the one the runtime package installs.
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::snprintf(g_sdl.error, sizeof g_sdl.error, "cannot load SDL2: %s", dlerror());
        return nullptr;
    }
// Each routine is found as SDL_ plus its name; the first missing one ends the load with loaded
// still false.
#define KORVANTA_SDL_LOOK_UP(name)                                                                    \
    g_sdl.routines.name = reinterpret_cast<decltype(&::SDL_##name)>(dlsym(handle, "SDL_" #name));     \
    if (!g_sdl.routines.name) {                                                                       \
        std::snprintf(g_sdl.error, sizeof g_sdl.error, "cannot load SDL2: it lacks SDL_" #name);      \
        return nullptr;                                                                               \
    }
    KORVANTA_SDL_ROUTINES(KORVANTA_SDL_LOOK_UP)
#undef KORVANTA_SDL_LOOK_UP
    g_sdl.loaded = true;
    return &g_sdl.routines;
}

const char* sdl_load_error() { return g_sdl.error; }

const SdlLibrary& sdl() {
    if (!g_sdl.loaded) {
        std::fprintf(stderr, "korvanta: SDL called before it was loaded\n");
        std::abort();
    }
    return g_sdl.routines;
}

}   // namespace plat
