// The screen gallery (tools/screen_gallery.sh): a shot of every screen the
// walk through the screens reaches, and of the start's screens before the
// first hub, into the folder KORVANTA_GALLERY names, with a list of them
// (gallery.tsv: file, place, screen name). Disabled in the test runs: it
// checks nothing the walk does not, it only takes the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "program_walk_support.h"

namespace {

struct GalleryShot {
    std::string file, place, name;
};

// The start's screens, which the walk (from a quick start) does not pass:
// each reached by a script from a start without films.
struct StartScreen {
    const char* file;
    const char* name;
    const char* script;
};
constexpr StartScreen kStartScreens[] = {
    {"start-text.png", "the start's text lines", "wait 20\nshot start-text.png\n"},
    {"start-menu.png", "start menu", "wait_picture 0xA76D4D\nwait 60\nshot start-menu.png\n"},
};

} // namespace

TEST(ScreenGallery, DISABLED_EveryScreen) {
    const char* folder = std::getenv("KORVANTA_GALLERY");
    ASSERT_NE(folder, nullptr) << "KORVANTA_GALLERY names the gallery's folder";
    const std::filesystem::path dir = std::filesystem::absolute(folder);
    std::filesystem::create_directories(dir);
    const std::string shots = " --shots '" + dir.string() + "'";
    std::vector<GalleryShot> list;
    walk::Walker w;
    for (const StartScreen& s : kStartScreens) {
        w.program.forget_saves();
        w.program.run(s.script, std::string("NOVIDEO") + shots, "start");
        if (std::filesystem::exists(dir / s.file)) list.push_back({s.file, "start", s.name});
        else ADD_FAILURE() << "no shot of " << s.name;
    }
    std::set<std::string> shot;
    for (const walk::Place* place : {&walk::headquarters_place(), &walk::site_place(), &walk::weekend_place()}) {
        const walk::Crawl c = walk::crawl_place(w, *place);
        for (size_t i = 0; i < c.screens.size(); ++i) {
            const walk::Screen& s = c.screens[i];
            if (s.skipped || !shot.insert(s.id).second) continue;
            const std::string file = std::string(place->key) + "-" + std::to_string(i) + ".png";
            w.program.forget_saves();
            const std::string script = walk::open_script(*place, s) + "wait 60\nprobe\nshot " + file + "\n";
            const ProgramRun r = w.program.run(script, std::string(kQuickStartTeam9) + " --max-ticks 400000" + shots, "gallery");
            const std::vector<walk::Probe> ps = walk::read_probes(r.trace);
            if (!std::filesystem::exists(dir / file) || ps.empty() || walk::identity(ps.back()) != s.id) {
                ADD_FAILURE() << place->key << " " << s.id << ": its path did not show it again";
                std::filesystem::remove(dir / file);
                continue;
            }
            list.push_back({file, place->key, s.id});
        }
    }
    std::ofstream out(dir / "gallery.tsv.new");
    for (const GalleryShot& g : list) out << g.file << '\t' << g.place << '\t' << g.name << '\n';
    out.close();
    std::filesystem::rename(dir / "gallery.tsv.new", dir / "gallery.tsv");
    std::printf("%zu screens in %s\n", list.size(), dir.string().c_str());
}
