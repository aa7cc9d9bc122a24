// The film front end: film ids, silencing the game around a film and
// restoring it afterwards.
#include <cctype>
#include <string>

#include "engine/cd_audio.h"
#include "engine/fades.h"
#include "engine/game_link.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/sound_effects.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "platform/sound.h"
#include "platform/trace.h"

MovieHooks g_movie_hooks;

namespace {

constexpr int32_t kTurnCardId = 999;

// Circuit films by the film id in a track's record (1..17).
const char* const kCircuitFilms[] = {
    "S_MONACO.MOV", "S_HOCKEN.MOV", "S_ESTORI.MOV", "S_BUENOS.MOV", "S_NUERBU.MOV", "S_IMOLA.MOV",
    "S_BARCEL.MOV", "S_MONTRE.MOV", "S_MAGNYC.MOV", "S_SILVER.MOV", "S_BUDAPE.MOV", "S_SPA.MOV",
    "S_MONZA.MOV",  "S_SUZUKA.MOV", "S_INTER.MOV",  "S_MELBOU.MOV", "S_ZELTWE.MOV",
};

// Event films, ids 100..108.
const char* const kEventFilms[] = {
    "intro.mov", "pokal1.mov", "pokal2.mov", "pokal3.mov", "drivers.mov",
    "construc.mov", "won.mov", "credits.mov", "lost.mov",
};

bool video_disabled() {
    if (g_movie_hooks.no_video) return *g_movie_hooks.no_video != 0;
    for (const std::string& arg : plat::options().game_args) {
        std::string upper = arg;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == "NOVIDEO") return true;
    }
    return false;
}

void show_turn_card() {
    if (g_movie_hooks.turn_ticks) *g_movie_hooks.turn_ticks = 0;
    fade_out_palette(6);
    call_service("game-callback", g_game_callbacks.run_turn_card, "run_turn_card");
}

} // namespace

const char* movie_file_name(int32_t id) {
    if (id >= 1 && id <= 17) return kCircuitFilms[id - 1];
    if (id >= 100 && id <= 108) return kEventFilms[id - 100];
    if (id == 200) return "intro_s1.mov";
    if (id == 300) return "intro_s2.mov";
    return nullptr;
}

void check_movie_abort() {
    // Esc, or Esc released since; a left press, or one let go since the film
    // began: the reader looks once a record (160 ms), and a quick tap or
    // click would otherwise be over before it looks.
    const bool escape = g_movie_hooks.last_key && (*g_movie_hooks.last_key == plat::key::Esc ||
                                                   *g_movie_hooks.last_key == (plat::key::Esc | plat::key::Release));
    const bool clicked = g_left_pressed != 0 || g_left_presses != 0;
    if (!escape && !clicked) return;
    movie_request_stop();
    // The key and the click were for the film; the screen behind must not
    // see them again.
    if (escape) *g_movie_hooks.last_key = 0;
    g_left_pressed = 0;
    g_left_presses = 0;
}

void play_movie(int32_t id) {
    if (id == kTurnCardId) {
        show_turn_card();
        return;
    }
    const char* name = movie_file_name(id);
    if (!name) {
        plat::trace("movie", "%d unknown", id);
        return;
    }
    if (video_disabled()) {
        plat::trace("movie", "%d %s skipped", id, name);
        return;
    }
    // The films come with the music: without a disc to play there are none.
    if (g_cd_audio_off) {
        plat::trace("movie", "%d %s skipped: no music", id, name);
        return;
    }
    const std::string path = std::string("movie\\") + name;
    plat::trace("movie", "%d %s", id, name);

    const int32_t track = g_cd_track;
    g_cd_track = 0;
    stop_cd_audio();

    fade_out_palette(6);
    stop_all_channels();
    // The kit's shutdown silences the rest and takes the game's 100 Hz timer
    // with it: nothing of the game ticks during the film.
    shutdown_sound();
    g_cursor_enabled = 0;
    switch_display_off();

    // Only keys and clicks during the film stop it.
    if (g_movie_hooks.last_key) *g_movie_hooks.last_key = 0;
    g_left_presses = 0;
    movie_init();
    movie_set_frame_callback(check_movie_abort);
    set_vga_mode_13h();
    unblank_screen();
    movie_play(path);
    movie_close();
    const MoviePlayStats& stats = movie_play_stats();
    plat::trace("movie", "%d end %d pictures%s", id, stats.pictures_shown, stats.stopped ? " stopped" : "");

    switch_display_off();
    if (g_movie_hooks.restart_sound) g_movie_hooks.restart_sound();
    else snd::startup();
    set_video_mode_640x480();
    if (g_movie_hooks.restore_mouse) g_movie_hooks.restore_mouse();
    g_cursor_enabled = 0;
    g_left_held_ticks = 0;
    switch_display_on();
    // Up and at once down again: the caller's next picture starts from black.
    fade_in_palette(6);
    fade_out_palette(6);

    play_cd_track(track);
}
