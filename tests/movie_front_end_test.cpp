// play_movie: the game is silenced around a film and restored after it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/cd_audio.h"
#include "engine/fades.h"
#include "engine/game_link.h"
#include "engine/movie_format.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/sound_effects.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "test_support.h"
#include "tools/moviegen/movie_encoder.h"

namespace {

void save_film(const std::filesystem::path& dir, const char* name, int records) {
    std::vector<uint8_t> file;
    auto frame = std::make_unique<MovieFrame>();
    uint8_t palette[768];
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(20 + i % 40);
    std::vector<uint8_t> sound(kMovieSoundBytes, 128);
    for (int r = 0; r < records; ++r) {
        std::vector<uint8_t> a(kMoviePictureBytes, static_cast<uint8_t>(1 + 2 * r));
        std::vector<uint8_t> b(kMoviePictureBytes, static_cast<uint8_t>(2 + 2 * r));
        encode_movie_frame(a.data(), b.data(), palette, sound.data(), *frame);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(frame.get());
        file.insert(file.end(), p, p + sizeof(MovieFrame));
    }
    write_binary_file(dir / "MOVIE" / name, file);
}

// Stand-ins for the game's 100 Hz timer, the sound restart that registers
// it again, and the keyboard handler's last-key word.
std::vector<int64_t> g_game_ticks;
void on_game_tick() { g_game_ticks.push_back(plat::now_ns()); }
void start_game_timer() {
    g_timer_handle = plat::timer_register(on_game_tick);
    plat::timer_set_frequency(g_timer_handle, 100);
    plat::timer_start(g_timer_handle);
}
void restart_sound_for_test() {
    snd::startup();
    start_game_timer();
}

uint8_t g_key = 0;
void on_key(uint8_t code) {
    if (code < 0x80) {
        if (code != g_key) g_key = code;
    } else if (code == static_cast<uint8_t>(g_key + 0x80)) {
        g_key = code;
    }
}

struct FilmRun : HeadlessPlatform {
    explicit FilmRun(const std::string& script = "") : HeadlessPlatform(false, script) {
        g_movie_hooks = MovieHooks{};
        g_movie_hooks.last_key = &g_key;
        g_movie_hooks.restart_sound = restart_sound_for_test;
        g_key = 0;
        g_game_ticks.clear();
        plat::keyboard_install(on_key);
        plat::set_mode(plat::Mode::Vga640);
        snd::startup();
        start_game_timer();
        g_cd_track = 4;
        g_screen_faded_out = 1;
    }
    int ticks_between(int64_t from, int64_t to) const {
        int n = 0;
        for (int64_t t : g_game_ticks) n += t > from && t < to;
        return n;
    }
    bool dac_black() const {
        for (int i = 0; i < 768; ++i)
            if (plat::dac()[i] != 0) return false;
        return true;
    }
};

} // namespace

TEST(MovieFrontEnd, FilmPlaysWhileTheGameTimerRestsAndTheGameComesBack) {
    FilmRun run;
    save_film(run.dir, "intro.mov", 10);
    plat::delay_ms(100);
    const size_t before = g_game_ticks.size();
    EXPECT_GE(before, 9u);
    play_movie(100);

    const MoviePlayStats& stats = movie_play_stats();
    EXPECT_EQ(stats.pictures_shown, 20);
    EXPECT_FALSE(stats.stopped);
    EXPECT_EQ((stats.end_ns - stats.first_picture_ns) / 1'000'000, 1480);
    EXPECT_EQ(run.ticks_between(stats.first_picture_ns - 1, stats.end_ns + 1), 0);
    // Afterwards: 640 x 480, black palette, the music track of before again,
    // and the game timer ticking.
    EXPECT_EQ(plat::mode(), plat::Mode::Vga640);
    EXPECT_TRUE(plat::display_enabled());
    EXPECT_TRUE(run.dac_black());
    EXPECT_EQ(g_cd_track, 4);
    const size_t after_film = g_game_ticks.size();
    plat::delay_ms(100);
    EXPECT_GE(g_game_ticks.size(), after_film + 9);
    const std::string trace = run.trace_text();
    EXPECT_NE(trace.find("movie 100 intro.mov"), std::string::npos);
    EXPECT_NE(trace.find("movie 100 end 20 pictures"), std::string::npos);
    EXPECT_LT(trace.find("music-stop"), trace.find("movie 100 end"));
    EXPECT_GT(trace.find("music 4"), trace.find("movie 100 end"));
}

TEST(MovieFrontEnd, EscStopsTheFilm) {
    // A quick tap (press, release 10 ms later) half a second into the film.
    FilmRun run("wait 50\nkey Esc\n");
    save_film(run.dir, "won.mov", 20);
    play_movie(106);
    const MoviePlayStats& stats = movie_play_stats();
    EXPECT_TRUE(stats.stopped);
    EXPECT_LT(stats.pictures_shown, 14);
    EXPECT_LT(stats.end_ns / 1'000'000, 50 * 10 + 2 * 160 + 1);
    // The key was the film's: the screen behind does not see it.
    EXPECT_EQ(g_key, 0);
    EXPECT_EQ(plat::mode(), plat::Mode::Vga640);
    EXPECT_TRUE(run.dac_black());
    EXPECT_EQ(g_cd_track, 4);
    EXPECT_NE(run.trace_text().find("stopped"), std::string::npos);
}

TEST(MovieFrontEnd, ALeftClickStopsTheFilmHoweverShortItIs) {
    // The reader looks between records (160 ms): a click let go before it
    // looks stops the film all the same, and the screen behind gets none.
    for (const int hold : {1, 2, 6, 12, 30}) {
        FilmRun run("wait 50\nclick 100 100 left " + std::to_string(hold) + "\n");
        install_mouse_handler();
        save_film(run.dir, "won.mov", 20);
        play_movie(106);
        const MoviePlayStats& stats = movie_play_stats();
        EXPECT_TRUE(stats.stopped) << "held " << hold;
        EXPECT_LT(stats.pictures_shown, 14) << "held " << hold;
        EXPECT_EQ(g_left_pressed, 0) << "held " << hold;
        EXPECT_EQ(g_left_presses, 0) << "held " << hold;
        EXPECT_EQ(plat::mode(), plat::Mode::Vga640);
    }
}

TEST(MovieFrontEnd, FilmLeavesNoHandleOfTheReleasedGameTimer) {
    // Without a sound restart nothing registers the game timer again: the
    // rate routine must not reach a timer that is gone (or another's, as
    // ids are given again).
    FilmRun run;
    g_movie_hooks.restart_sound = nullptr;
    ASSERT_GE(g_timer_handle, 0);
    save_film(run.dir, "intro.mov", 2);
    play_movie(100);
    EXPECT_EQ(movie_play_stats().pictures_shown, 4);
    EXPECT_EQ(g_timer_handle, -1);
}

TEST(MovieFrontEnd, IdsThatShowNoFilm) {
    FilmRun run;
    save_film(run.dir, "lost.mov", 2);
    // Unknown ids, and any film with NOVIDEO: nothing changes, the music goes on.
    uint8_t no_video = 0;
    g_movie_hooks.no_video = &no_video;
    for (int id : {0, 18, 99, 109, 199, 201, 301, 998, 1000, -1}) play_movie(id);
    no_video = 1;
    play_movie(108);
    EXPECT_EQ(plat::mode(), plat::Mode::Vga640);
    EXPECT_EQ(g_cd_track, 4);
    std::string trace = run.trace_text();
    EXPECT_NE(trace.find("movie 18 unknown"), std::string::npos);
    EXPECT_NE(trace.find("movie 108 lost.mov skipped"), std::string::npos);
    EXPECT_EQ(trace.find("music-stop"), std::string::npos);
    // Id 999 shows the turn card through the game's link, NOVIDEO or not
    // (the card itself, with the player whose turn it is, is the start
    // menu's test).
    static int turn_cards = 0;
    turn_cards = 0;
    void (*game_turn_card)() = g_game_callbacks.run_turn_card;
    g_game_callbacks.run_turn_card = [] { ++turn_cards; };
    int32_t turn_ticks = 77;
    g_movie_hooks.turn_ticks = &turn_ticks;
    play_movie(999);
    g_game_callbacks.run_turn_card = game_turn_card;
    EXPECT_EQ(turn_ticks, 0);
    EXPECT_EQ(turn_cards, 1);
    // A missing film: the game is restored all the same.
    no_video = 0;
    std::filesystem::remove(run.dir / "MOVIE" / "lost.mov");
    play_movie(108);
    EXPECT_EQ(plat::mode(), plat::Mode::Vga640);
    EXPECT_EQ(g_cd_track, 4);
    EXPECT_TRUE(run.dac_black());
}
