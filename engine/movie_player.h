// The film player: plays a film file full screen in the 320x200 two-page
// mode. The reader in the main flow keeps up to four decoded records ahead;
// a 25 Hz timer shows a picture every second tick (12.5 a second) and the
// film channel streams the sound in 1,764-byte chunks, so pictures and sound
// keep the same clock.
#pragma once
#include <cstdint>
#include <string_view>

// Set to end the film at the next record the reader takes.
extern uint8_t g_movie_stop;

// Words and routines of the front end that belong to parts of the game
// built elsewhere (the keyboard and timer handlers, start-up's sound
// restart, the mouse handler). Their owners install them; while one is
// missing the front end does without it (no key stops a film, the kit
// alone is restarted, the mouse is left as it is).
struct MovieHooks {
    uint8_t* last_key = nullptr;          // &g_last_key: 1 (Esc) stops a film
    int32_t* turn_ticks = nullptr;        // &g_turn_ticks: zeroed before the turn card
    uint8_t* no_video = nullptr;          // &g_no_video; missing: the "NOVIDEO" option is looked up
    void (*restart_sound)() = nullptr;    // restart_sound: the kit and the 100 Hz game timer again
    void (*restore_mouse)() = nullptr;    // set_mouse_range (640, 480), install_mouse_handler, g_left_held = 0
};
extern MovieHooks g_movie_hooks;

// The front end: film id -> file, the game silenced, the film played, the
// game's display, mouse, sound and music restored. Id 999 shows the hot-seat
// turn card instead. Unknown ids, "NOVIDEO", no music (g_cd_audio_off) and
// missing files show nothing.
void play_movie(int32_t id);
// The file of a film id under "movie\", or nullptr for ids that are not films.
const char* movie_file_name(int32_t id);

// Frame callback of the front end: Esc or a left click stops the film.
void check_movie_abort();

// The player, in this order: init, frame callback, the film mode, play, close.
void movie_init();
void movie_set_frame_callback(void (*fn)());
// Plays one file (a DOS path) to its end or until stopped. Damaged records
// end the film where they stand; the records before them are shown.
void movie_play(std::string_view path);
void movie_request_stop();
void movie_close();

// The film's sound and timer (the kit is started for the film alone).
void movie_audio_start(void (*picture_step)());
void movie_audio_play();
void movie_audio_stop();
void movie_audio_shutdown();
// 3,528 sound bytes into the next half of the sound ring.
void movie_audio_queue_chunk(const uint8_t* sound);

// The picture step: picture A or B of the current record onto its page.
void movie_show_next_picture();

// What the last movie_play did, for traces and tests.
struct MoviePlayStats {
    int records_total = 0;     // whole records in the file
    int records_read = 0;      // records read and decoded
    int pictures_shown = 0;
    int sound_chunks = 0;      // 80 ms chunks handed to the film channel
    int64_t first_picture_ns = 0;   // virtual times of the first picture and the return
    int64_t end_ns = 0;
    bool stopped = false;      // ended by a stop request
    bool damaged = false;      // ended early at a damaged or unreadable record
};
const MoviePlayStats& movie_play_stats();
