// The generated films and clips of the game folder: every file the content
// tables name is there and plays through the players.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/flc_player.h"
#include "engine/movie_format.h"
#include "engine/movie_player.h"
#include "engine/video.h"
#include "test_support.h"
#include "tools/writers/tsv.h"

namespace {

std::vector<writers::TsvRow> read_table(const char* name) {
    std::vector<writers::TsvRow> rows;
    std::string error;
    EXPECT_TRUE(writers::read_tsv_rows(std::string(KORVANTA_SOURCE_DIR) + "/content/movies/" + name, rows, error))
        << error;
    return rows;
}

} // namespace

TEST(MovieContent, EveryFilmIdHasAFilmThatDecodes) {
    HeadlessPlatform run(true);
    int ids = 0;
    for (int id = 0; id <= 1000; ++id) {
        const char* name = movie_file_name(id);
        if (!name) continue;
        ++ids;
        const std::string dos = std::string("movie\\") + name;
        const int64_t size = plat::file_size(dos);
        ASSERT_GT(size, 0) << dos;
        EXPECT_EQ(size % kMovieRecordBytes, 0) << dos;
        auto frame = std::make_unique<MovieFrame>();
        std::vector<uint8_t> types(kMovieBlocks), a(kMoviePictureBytes), b(kMoviePictureBytes);
        for (int64_t r = 0; r < size / kMovieRecordBytes; ++r) {
            ASSERT_EQ(plat::read_at(dos, r * kMovieRecordBytes, frame.get(), sizeof(MovieFrame)), plat::ReadResult::Ok);
            EXPECT_EQ(decode_movie_frame(*frame, types.data(), a.data(), b.data()), nullptr) << dos << " " << r;
        }
    }
    EXPECT_EQ(ids, 17 + 9 + 2);
    // The table makes no more films than the ids ask for.
    EXPECT_EQ(read_table("films.tsv").size(), 28u);
}

TEST(MovieContent, EveryClipPlaysItsFramesInPlace) {
    HeadlessPlatform run(true);
    const auto clips = read_table("clips.tsv");
    ASSERT_EQ(clips.size(), 27u);
    for (const auto& [line, row] : clips) {
        const std::string dos = "FLC\\" + row[0];
        const int width = std::stoi(row[1]), height = std::stoi(row[2]), frames = std::stoi(row[3]);
        ASSERT_TRUE(open_flic_at(dos, g_work_buffer, 640 - width, 480 - height)) << dos;
        EXPECT_EQ(flic_width(), width);
        EXPECT_EQ(flic_height(), height);
        for (int f = 0; f < frames; ++f) ASSERT_EQ(decode_next_flic_frame(), 1) << dos << " frame " << f;
        EXPECT_EQ(decode_next_flic_frame(), 0) << dos;
        EXPECT_EQ(g_flic_end, 0) << dos;
        close_flic();
    }
}
