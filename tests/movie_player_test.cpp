// The film player: pictures at their virtual times, sound streamed beside
// them, stop requests, short and damaged films.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/movie_format.h"
#include "engine/movie_player.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "test_support.h"
#include "tools/moviegen/movie_encoder.h"

namespace {

// Picture n of a test film: flat, with its number in colour n + 1 as a bar
// whose length tells it apart.
std::vector<uint8_t> test_picture(int n) {
    std::vector<uint8_t> p(kMoviePictureBytes, static_cast<uint8_t>(1 + n % 200));
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 8 * (n + 1) && x < kMovieWidth; ++x) p[y * kMovieWidth + x] = 250;
    return p;
}

std::vector<uint8_t> make_film(int records) {
    std::vector<uint8_t> file;
    auto frame = std::make_unique<MovieFrame>();
    uint8_t palette[768];
    for (int r = 0; r < records; ++r) {
        for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>((i + r) & 63);
        std::vector<uint8_t> sound(kMovieSoundBytes, static_cast<uint8_t>(100 + r));
        encode_movie_frame(test_picture(2 * r).data(), test_picture(2 * r + 1).data(), palette, sound.data(), *frame);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(frame.get());
        file.insert(file.end(), p, p + sizeof(MovieFrame));
    }
    return file;
}

void save_film(const std::filesystem::path& dir, const char* name, const std::vector<uint8_t>& file) {
    write_binary_file(dir / "MOVIE" / name, file);
}

// Which test picture the shown page holds, sampled by a fast timer.
struct Showing {
    int picture;
    int64_t ns;
};
std::vector<Showing> g_showings;
std::vector<std::vector<uint8_t>> g_pictures;

int shown_picture() {
    const uint8_t* page = plat::movie_page(plat::movie_shown_page());
    for (size_t n = 0; n < g_pictures.size(); ++n)
        if (page[0] == g_pictures[n][0] && std::memcmp(page, g_pictures[n].data(), kMoviePictureBytes) == 0)
            return static_cast<int>(n);
    return -1;
}

int g_film_sound_samples = 0;

void sample_page() {
    if (plat::mode() != plat::Mode::Movie320) return;
    if (snd::channel_info(snd::kFilmChannel).status == snd::kPlaying) ++g_film_sound_samples;
    const int n = shown_picture();
    if (g_showings.empty() || g_showings.back().picture != n) g_showings.push_back({n, plat::now_ns()});
}

int g_callbacks = 0;
int g_stop_after = -1;
void count_and_maybe_stop() {
    if (++g_callbacks == g_stop_after) movie_request_stop();
}

void play_file(const char* path, void (*callback)() = nullptr) {
    movie_init();
    movie_set_frame_callback(callback);
    plat::set_mode(plat::Mode::Movie320);
    movie_play(path);
    movie_close();
}

} // namespace

TEST(MoviePlayer, TenRecordsShowTwentyPicturesOnTime) {
    HeadlessPlatform run;
    save_film(run.dir, "ten.mov", make_film(10));
    g_pictures.clear();
    for (int n = 0; n < 20; ++n) g_pictures.push_back(test_picture(n));
    g_showings.clear();
    g_film_sound_samples = 0;
    g_callbacks = 0;
    g_stop_after = -1;
    const int sampler = plat::timer_register(sample_page);
    plat::timer_set_frequency(sampler, 1000);
    plat::timer_start(sampler);
    const int64_t start = plat::now_ns();
    play_file("movie\\ten.mov", count_and_maybe_stop);

    const MoviePlayStats& stats = movie_play_stats();
    EXPECT_EQ(stats.records_total, 10);
    EXPECT_EQ(stats.records_read, 10);
    EXPECT_EQ(stats.pictures_shown, 20);
    EXPECT_FALSE(stats.stopped);
    // Six records were read in the loop, after the four read ahead.
    EXPECT_EQ(g_callbacks, 6);
    // Every picture in order; picture A of the first record at once, B 40 ms
    // later (the first timer tick), then one picture every 80 ms.
    ASSERT_GE(g_showings.size(), 20u);
    for (int n = 0; n < 20; ++n) {
        ASSERT_EQ(g_showings[n].picture, n);
        const int64_t expect_ms = n == 0 ? 0 : 40 + 80 * (n - 1);
        EXPECT_NEAR((g_showings[n].ns - start) / 1'000'000, expect_ms, 1) << "picture " << n;
    }
    // The sound played all through, one 80 ms chunk after the other.
    EXPECT_GE(g_film_sound_samples, 1400);
    EXPECT_NEAR(stats.sound_chunks, 1480 / 80 + 1, 1);
    // The player returns once the last picture is up.
    EXPECT_NEAR((plat::now_ns() - start) / 1'000'000, 1480, 1);
    // The last record's palette went to colours 1..248 only.
    EXPECT_EQ(plat::dac()[3], (3 + 9) & 63);
    EXPECT_EQ(plat::dac()[248 * 3], (744 + 9) & 63);
    EXPECT_EQ(plat::dac()[249 * 3], 0);
    EXPECT_EQ(plat::dac()[0], 0);
}

TEST(MoviePlayer, StopRequestEndsAtTheNextRecord) {
    HeadlessPlatform run;
    save_film(run.dir, "ten.mov", make_film(10));
    g_callbacks = 0;
    g_stop_after = 2;
    play_file("movie\\ten.mov", count_and_maybe_stop);
    const MoviePlayStats& stats = movie_play_stats();
    EXPECT_TRUE(stats.stopped);
    EXPECT_EQ(stats.records_read, 5);
    EXPECT_LT(stats.pictures_shown, 10);
    EXPECT_EQ(g_movie_stop, 1);
}

TEST(MoviePlayer, FilmSoundIsStreamedInChunks) {
    HeadlessPlatform run;
    save_film(run.dir, "four.mov", make_film(4));
    play_file("movie\\four.mov");
    // The channel is set back after the film; the kit is shut down.
    EXPECT_FALSE(snd::started());
    EXPECT_EQ(snd::channel_info(snd::kFilmChannel).status, snd::kDone);
    EXPECT_NE(run.trace_text().find("sound-shutdown"), std::string::npos);
}

TEST(MoviePlayer, ShortDamagedAndMissingFilmsEndCleanly) {
    HeadlessPlatform run;
    const std::vector<uint8_t> good = make_film(6);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int records_read;
        int pictures_at_least;
    };
    std::vector<Case> cases;
    cases.push_back({"one record", make_film(1), 1, 2});
    cases.push_back({"three records", make_film(3), 3, 6});
    cases.push_back({"a record and a half", std::vector<uint8_t>(good.begin(), good.begin() + kMovieRecordBytes * 3 / 2), 1, 2});
    cases.push_back({"less than a record", std::vector<uint8_t>(good.begin(), good.begin() + 1000), 0, 0});
    {
        std::vector<uint8_t> f = good;
        plat::put_le16(&f[2 * kMovieRecordBytes], 40'000);   // record 3: L1 + L2 too long
        cases.push_back({"record 3 too long", f, 2, 4});
    }
    {
        std::vector<uint8_t> f = good;
        const size_t r = 5 * kMovieRecordBytes;   // record 6: types cut short
        plat::put_le16(&f[r + 2], static_cast<uint16_t>(plat::get_le16(&f[r + 2]) - 3));
        cases.push_back({"record 6 damaged", f, 5, 10});
    }
    {
        std::vector<uint8_t> f = good;
        const size_t r = 0;   // record 1: a match before the start of the types
        const size_t types = r + 769 + plat::get_le16(&f[r]);
        f[types] = 0x5F;
        f[types + 1] = 0xFF;
        cases.push_back({"record 1 damaged", f, 0, 0});
    }
    for (const Case& c : cases) {
        save_film(run.dir, "bad.mov", c.file);
        play_file("movie\\bad.mov");
        EXPECT_EQ(movie_play_stats().records_read, c.records_read) << c.what;
        EXPECT_GE(movie_play_stats().pictures_shown, c.pictures_at_least) << c.what;
        EXPECT_FALSE(movie_play_stats().stopped) << c.what;
    }
    play_file("movie\\none.mov");
    EXPECT_EQ(movie_play_stats().records_total, 0);
    EXPECT_NE(run.trace_text().find("none.mov missing"), std::string::npos);
}
