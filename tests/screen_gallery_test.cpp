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
#include "test_support.h"
#include "weekend_script_support.h"

namespace {

struct GalleryShot {
    std::string file, place, name;
};

// Screens the walk (from a quick start, through the hubs' zones) does not
// reach: the start's, before the first hub, and those of a race weekend's
// sessions. Each chain is one run that shoots its screens on the way.
struct ChainShot {
    std::string lines;   // the script up to the screen
    const char* file;
    const char* name;
};
struct Chain {
    const char* place;
    std::string arguments;
    std::vector<ChainShot> shots;
};

// Three players' game from the start menu: the players slider dragged to
// three, each player's card, group and team confirmed; the objectives, the
// multi-player settings, the first turn's card and the hot seat's
// headquarters.
Chain start_chain() {
    std::string drag = "move 130 120\ndown\nwait 2\n";
    for (int x = 140; x <= 340; x += 20) drag += "move " + std::to_string(x) + " 120\nwait 1\n";
    drag += "wait 5\nup\nwait 5\n";
    const std::string card = std::string(kStartMenuConfirm) + "wait 260\n";
    Chain c{"start", "NOVIDEO", {}};
    c.shots.push_back({"wait 20\n", "start-text.png", "the start's text lines"});
    c.shots.push_back({std::string(kStartMenuIn), "start-menu.png", "start menu"});
    c.shots.push_back({drag + card, "start-card.png", "the player's card"});
    c.shots.push_back({card, "start-groups.png", "the player's choice of a group"});
    c.shots.push_back({std::string(kPlayerScreenTopGroup), "start-team-choice.png", "team choice"});
    std::string others = kTeamChoiceConfirm;
    for (int p = 0; p < 2; ++p) others += card + kPlayerScreenTopGroup + kTeamChoiceConfirm;
    c.shots.push_back({others, "start-objectives.png", "objectives"});
    c.shots.push_back({std::string(kObjectivesConfirm) + "wait 250\n", "start-settings.png", "multi-player settings"});
    c.shots.push_back({std::string(kStartMenuConfirm) + "wait 400\n", "start-turn.png", "the turn's card"});
    c.shots.push_back({std::string(kStartMenuConfirm) + "wait 300\n", "start-hot-seat.png", "the hot seat's headquarters"});
    return c;
}

// The start menu's other ways: the own team (the group list's last row),
// the saved games, the data editors' three records.
Chain own_team_chain() {
    Chain c{"start", "NOVIDEO", {}};
    c.shots.push_back({std::string(kStartMenuIn) + kStartMenuConfirm + "wait 260\nclick 300 301\nwait 30\n" +
                           kStartMenuConfirm + "wait 300\n",
                       "start-own-team.png", "own team"});
    return c;
}
Chain load_chain() {
    Chain c{"start", "NOVIDEO", {}};
    c.shots.push_back({std::string(kStartMenuIn) + "click 300 250\nwait 80\n" + kStartMenuConfirm + "wait 250\n",
                       "start-load.png", "saved games"});
    return c;
}
Chain editors_chain() {
    Chain c{"start", "NOVIDEO", {}};
    c.shots.push_back({std::string(kStartMenuEditors) + "wait 250\n", "editors-drivers.png", "data editor: drivers"});
    c.shots.push_back({"click 300 80\nwait 100\n", "editors-engineers.png", "data editor: engineers"});
    c.shots.push_back({"click 480 80\nwait 100\n", "editors-teams.png", "data editor: teams"});
    return c;
}

// A weekend's sessions up to the race: the race session screen with the
// start's film, the pit-stop screen of a planned stop, the technical
// inspection after the race and the results.
Chain race_chain() {
    Chain c{"weekend", kQuickStartTeam9, {}};
    c.shots.push_back({"wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2) + weekend_to_race_script() + "wait 40\n",
                       "race-session.png", "race session screen with the start's film"});
    c.shots.push_back({"click 426 19\nwait_picture 0x89B787 400000\nwait 150\n", "race-pit-stop.png", "pit-stop screen"});
    c.shots.push_back({"wait_picture 0x3900000 400000\nwait 200\n", "race-inspection.png", "technical inspection"});
    c.shots.push_back({"wait 250\nclick 320 240\nwait_picture 0x761B3B 400000\nwait 400\n", "race-results.png", "race results"});
    return c;
}

} // namespace

TEST(ScreenGallery, DISABLED_EveryScreen) {
    const char* folder = std::getenv("KORVANTA_GALLERY");
    ASSERT_NE(folder, nullptr) << "KORVANTA_GALLERY names the gallery's folder";
    const std::filesystem::path dir = std::filesystem::absolute(folder);
    std::filesystem::create_directories(dir);
    const std::string shots = " --shots '" + dir.string() + "'";
    std::vector<GalleryShot> list;
    walk::Walker w;
    for (const Chain& c : {start_chain(), own_team_chain(), load_chain(), editors_chain(), race_chain()}) {
        std::string script = "on_picture 0x26F754 40 376 230\n";
        for (const ChainShot& s : c.shots) script += s.lines + "shot " + s.file + "\n";
        w.program.forget_saves();
        w.program.run(script, c.arguments + " --max-ticks 2000000" + shots, c.place);
        for (const ChainShot& s : c.shots)
            if (std::filesystem::exists(dir / s.file)) list.push_back({s.file, c.place, s.name});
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
