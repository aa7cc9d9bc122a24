#include "engine/cd_audio.h"

#include "platform/trace.h"

int32_t g_cd_track = 0;

void stop_cd_audio() { plat::trace_mark("music-stop"); }

void play_cd_track(int32_t track) {
    g_cd_track = track;
    plat::trace("music", "%d", track);
}
