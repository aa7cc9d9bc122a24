// The screen gallery's films and notices: a picture of every film of the
// game folder as the film player shows it (the intros, the credits, the
// race's trophy and title films, the end films and each track's film),
// taken halfway through, and the race's full-screen notices
// (points, a retirement, a disqualification). Disabled in the test runs:
// it takes pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/movie_format.h"
#include "engine/movie_player.h"
#include "engine/mouse.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/platform.h"
#include "screen_gallery_support.h"
#include "test_paths.h"
#include "test_support.h"
#include "world/race_evaluation.h"

namespace fs = std::filesystem;

namespace {

// Copies a shot of the run's folder into the gallery's.
bool keep_gallery_shot(const InputScreen& screen, const fs::path& dir, const std::string& name) {
    const fs::path shot = screen.platform.dir / name;
    if (!fs::exists(shot)) return false;
    fs::copy_file(shot, dir / name, fs::copy_options::overwrite_existing);
    return true;
}

struct GalleryFilm {
    int32_t id;
    const char* what;
};

} // namespace

TEST(ScreenGallery, DISABLED_FilmsAndNotices) {
    const fs::path dir = gallery_folder();
    ASSERT_FALSE(dir.empty());
    std::vector<GalleryFilm> films = {{100, "the intro"},
                               {200, "the short intro"},
                               {300, "the intro of a loaded game"},
                               {101, "the race's trophy: first place"},
                               {102, "the race's trophy: second place"},
                               {103, "the race's trophy: third place"},
                               {104, "the drivers' title"},
                               {105, "the constructors' title"},
                               {106, "the objectives reached"},
                               {107, "the credits"},
                               {108, "the objectives missed"}};
    for (int32_t track = 1; track <= 17; ++track) films.push_back({track, "the track's film"});
    std::vector<GalleryShot> list;
    for (const GalleryFilm& f : films) {
        const char* file = movie_file_name(f.id);
        ASSERT_NE(file, nullptr) << f.id;
        const fs::path path = fs::path(KORVANTA_GAME_DIR) / "MOVIE" / file;
        ASSERT_TRUE(fs::exists(path)) << path;
        const int64_t records = static_cast<int64_t>(fs::file_size(path)) / kMovieRecordBytes;
        const std::string name = "film-" + fs::path(file).stem().string() + ".png";
        InputScreen screen;
        std::string error;
        // Halfway through: a record is 16 ticks, the fade before the film a few.
        ASSERT_TRUE(plat::script_parse("wait " + std::to_string(10 + records * 16 / 2) + "\nshot " + name + "\n", error))
            << error;
        g_movie_hooks = MovieHooks{};
        play_movie(f.id);
        if (!keep_gallery_shot(screen, dir, name)) {
            ADD_FAILURE() << "no picture of " << file;
            continue;
        }
        list.push_back({name, "film", std::string(file) + ": " + f.what});
    }

    struct GalleryNotice {
        uint32_t picture, palette;
        const char* name;
        const char* what;
    };
    const GalleryNotice notices[] = {
        {rsc::race_notice_points_picture, rsc::race_notice_points_palette, "notice-points.png", "the race's notice: points"},
        {rsc::race_notice_retirement_picture, rsc::race_notice_retirement_palette, "notice-retirement.png",
         "the race's notice: a retirement"},
        {rsc::race_notice_disqualification_picture, rsc::race_notice_disqualification_palette,
         "notice-disqualification.png", "the race's notice: a disqualification (its box with the boxes)"},
    };
    for (const GalleryNotice& n : notices) {
        InputScreen screen;
        std::string error;
        ASSERT_TRUE(plat::script_parse(std::string("wait 60\nshot ") + n.name + "\nclick 320 240\nwait 10\n", error)) << error;
        start_game_timer();
        reset_mouse_state();
        show_notice_picture(n.picture, n.palette);
        stop_game_timer();
        if (!keep_gallery_shot(screen, dir, n.name)) {
            ADD_FAILURE() << "no picture of " << n.name;
            continue;
        }
        list.push_back({n.name, "notice", n.what});
    }
    write_gallery_list(dir, "films", list);
}
