// The generated films and clips of the game folder: every file the content
// tables name is there and plays through the players.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/flc_player.h"
#include "engine/movie_format.h"
#include "engine/movie_player.h"
#include "engine/video.h"
#include "test_support.h"

namespace {

std::vector<std::vector<std::string>> read_table(const char* name) {
    std::ifstream in(std::string(KORVANTA_SOURCE_DIR) + "/content/movies/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        rows.push_back(cells);
    }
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
    for (const auto& row : clips) {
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
