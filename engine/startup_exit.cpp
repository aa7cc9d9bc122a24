// The orderly exit. Input stops first, so no mouse event draws from frames
// or into buffers that are going away; the samples are unloaded while the
// sound kit still runs; the frames go last.
#include "engine/cd_audio.h"
#include "engine/game_link.h"
#include "engine/global_sprites.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/settings.h"
#include "engine/startup.h"
#include "engine/video.h"

namespace {
bool g_orderly_exit_done = false;
} // namespace

void reset_orderly_exit() { g_orderly_exit_done = false; }

void run_orderly_exit() {
    if (g_orderly_exit_done) return;
    g_orderly_exit_done = true;
    g_quit_requested = 1;

    stop_input();
    free_global_sprites();
    stop_cd_audio();
    restore_text_mode();
    call_service("game-callback", g_game_callbacks.on_exit, "on_exit");

    // A run without sound keeps the switches the player had chosen.
    if (g_sound_unavailable) {
        g_config.sound_effects = g_config_loaded.sound_effects;
        g_config.race_sound_effects = g_config_loaded.race_sound_effects;
    }
    write_settings_file();
}
