// The generated films and clips of the game folder: every file the content
// tables name is there and plays through the players, moves, is its own and
// keeps to the colours its screen shows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "content/resources.h"
#include "development/factory_layout.h"
#include "engine/flc_player.h"
#include "engine/movie_format.h"
#include "engine/movie_player.h"
#include "engine/pictures.h"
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

uint64_t picture_hash(const std::vector<uint8_t>& p) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t v : p) h = (h ^ v) * 1099511628211ull;
    return h;
}

// Every frame of a clip as the player draws it at the bottom right of the
// work buffer; `frames` is what its header says.
std::vector<std::vector<uint8_t>> play_clip(const std::string& file, int& width, int& height, int& frames) {
    std::vector<std::vector<uint8_t>> out;
    const std::string dos = "FLC\\" + file;
    if (!open_flic_at(dos, g_work_buffer, 640 - width, 480 - height)) return out;
    frames = flic_frame_count();
    while (decode_next_flic_frame()) {
        std::vector<uint8_t> f(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            std::memcpy(&f[static_cast<size_t>(y) * width], &g_work_buffer[(480 - height + y) * 640 + 640 - width],
                        static_cast<size_t>(width));
        out.push_back(f);
    }
    EXPECT_EQ(g_flic_end, 0) << dos;
    close_flic();
    return out;
}

} // namespace

TEST(MovieContent, EveryFilmIdHasAFilmThatDecodesMovesSoundsAndIsItsOwn) {
    HeadlessPlatform run(true);
    int ids = 0;
    std::map<uint64_t, std::string> owner;   // a picture and the first film that shows it
    std::map<std::string, int> own_pictures;
    auto frame = std::make_unique<MovieFrame>();
    std::vector<uint8_t> types(kMovieBlocks), a(kMoviePictureBytes), b(kMoviePictureBytes);
    for (int id = 0; id <= 1000; ++id) {
        const char* name = movie_file_name(id);
        if (!name) continue;
        ++ids;
        const std::string dos = std::string("movie\\") + name;
        SCOPED_TRACE(dos);
        const int64_t size = plat::file_size(dos);
        ASSERT_GT(size, 0);
        EXPECT_EQ(size % kMovieRecordBytes, 0);
        // Even the shortest film, the title alone, runs for half a second.
        const int64_t records = size / kMovieRecordBytes;
        EXPECT_GE(records, 4);
        std::set<uint64_t> pictures;
        int swing = 0;
        for (int64_t r = 0; r < records; ++r) {
            ASSERT_EQ(plat::read_at(dos, r * kMovieRecordBytes, frame.get(), sizeof(MovieFrame)), plat::ReadResult::Ok);
            ASSERT_EQ(decode_movie_frame(*frame, types.data(), a.data(), b.data()), nullptr) << "record " << r;
            for (const auto* p : {&a, &b}) {
                // Only the colours the player loads.
                const auto [lo, hi] = std::minmax_element(p->begin(), p->end());
                EXPECT_GE(*lo, 1);
                EXPECT_LE(*hi, kMovieShownColours);
                pictures.insert(picture_hash(*p));
            }
            for (uint8_t s : frame->sound) swing = std::max(swing, std::abs(s - 128));
        }
        // It moves (most pictures differ) and it is heard.
        EXPECT_GE(static_cast<int64_t>(pictures.size()), records);
        EXPECT_GT(swing, 20);
        for (uint64_t h : pictures)
            if (owner.emplace(h, name).second) ++own_pictures[name];
    }
    EXPECT_EQ(ids, 17 + 9 + 2);
    // No film is a copy of another: each shows pictures no other does.
    for (const auto& [name, count] : own_pictures) EXPECT_GT(count, 2) << name;
    EXPECT_EQ(own_pictures.size(), 28u);
    // The table makes no more films than the ids ask for.
    EXPECT_EQ(read_table("films.tsv").size(), 28u);
}

TEST(MovieContent, EveryClipPlaysItsFramesInPlaceInItsScreensColours) {
    HeadlessPlatform run(true);
    const auto clips = read_table("clips.tsv");
    ASSERT_EQ(clips.size(), 27u);
    std::map<uint64_t, std::string> first_frames;
    for (const auto& [line, row] : clips) {
        SCOPED_TRACE(row[0]);
        int width = std::stoi(row[1]), height = std::stoi(row[2]), frames = 0;
        const auto played = play_clip(row[0], width, height, frames);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(flic_width(), 0);   // closed after its frames
        // Every frame of its header, then the ring frame ends it.
        EXPECT_EQ(static_cast<int>(played.size()), frames);
        EXPECT_GE(frames, 10);
        std::set<uint64_t> distinct;
        bool team = false;
        for (const auto& f : played) {
            distinct.insert(picture_hash(f));
            for (uint8_t px : f) {
                // Colours 1..191 of the screen's palette; a clip made in
                // the team's colours uses their ramp (193..206) as well.
                const bool in_ramp = px >= 193 && px <= 206;
                ASSERT_TRUE((px >= 1 && px <= 191) || (in_ramp && row[5] == "yes")) << int{px};
                team = team || in_ramp;
            }
        }
        EXPECT_EQ(team, row[5] == "yes");
        EXPECT_GE(distinct.size() * 2, played.size());
        EXPECT_TRUE(first_frames.emplace(picture_hash(played[0]), row[0]).second)
            << "the same first frame as " << first_frames[picture_hash(played[0])];
    }
}

// The factory's picture shows the mill as the clip's first frame does, so
// the machine does not jump when a production line starts it.
TEST(MovieContent, TheFactorysMillAtRestIsTheClipsFirstFrame) {
    HeadlessPlatform run(true);
    namespace L = factory_layout;
    int width = L::kClipWidth, height = L::kClipHeight, frames = 0;
    const auto mill = play_clip("fraese.flc", width, height, frames);
    ASSERT_FALSE(mill.empty());
    std::vector<uint8_t> picture(kScreenBytes);
    load_picture(picture.data(), "QX_E.RSC", rsc::factory_picture);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differing += picture[static_cast<size_t>(L::kClipY + y) * 640 + L::kClipX + x] != mill[0][static_cast<size_t>(y) * width + x];
    EXPECT_EQ(differing, 0);
}
