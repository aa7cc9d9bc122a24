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
#include "screen_gallery_support.h"
#include "test_support.h"
#include "weekend_script_support.h"

namespace {

// Screens the walk (from a quick start, through the hubs' zones) does not
// reach: the start's, before the first hub, those of a race weekend's
// sessions, and what a screen shows only while the player does something
// (the help line, a name being typed). Each chain is one run that shoots
// its screens on the way.
struct ChainShot {
    std::string lines;   // the script up to the screen
    const char* file;
    const char* name;
    bool inside = false;   // shot by the lines of a later shot (a visit inside a longer script)
};
struct Chain {
    const char* place;
    std::string arguments;
    std::vector<ChainShot> shots;
    // The lines that shoot a screen inside a longer script, listed in turn.
    std::string shoot_inside(const char* file, const char* name) {
        shots.push_back({"", file, name, true});
        return std::string("shot ") + file + "\n";
    }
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

// A weekend's sessions up to the race: in the first training the car
// set-up from the panel bar, its track presets, its named set-ups (load and
// save) and the tyre sets; before the qualifying the race tactics' question
// of the tyres answered yes, the compound choice; the qualifying's grid;
// the race session screen with the start's film, and from its panels the
// race information laptop, the timing monitor and the weather while the
// race runs; the pit-stop screen of a planned stop, the technical
// inspection after the race and the results.
Chain race_chain() {
    Chain c{"weekend", kQuickStartTeam9, {}};
    const std::string right = "click 160 2 right\nwait 100\n";
    // One step a statement: the shots are listed in the order they are taken.
    std::string setup = "wait 40\nclick 320 427\nwait 150\n";
    setup += c.shoot_inside("race-setup.png", "car set-up");
    setup += "click 580 412\nwait 80\n";
    setup += c.shoot_inside("race-setup-presets.png", "car set-up: track presets");
    setup += "click 383 389\nwait 60\nclick 580 359\nwait 80\n";
    setup += c.shoot_inside("race-setup-load.png", "car set-up: loading a named set-up");
    setup += "click 370 65\nwait 60\n";
    setup += c.shoot_inside("race-setup-save.png", "car set-up: saving a named set-up");
    setup += "click 486 389\nwait 60\nclick 230 310\nwait 100\n";
    setup += c.shoot_inside("race-tyre-sets.png", "tyre sets of a car");
    setup += right;
    std::string compounds = "click 419 216\nwait 150\n";
    compounds += c.shoot_inside("race-compounds.png", "tyre compound choice before the qualifying");
    compounds += right + right + "wait_picture 0x6FFD28\nwait 40\n";
    std::string grid = "wait 60\n";
    grid += c.shoot_inside("race-grid.png", "the qualifying's results: the grid");
    c.shots.push_back({"wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2) +
                           weekend_to_race_script(true, setup, compounds, grid) + "wait 40\n",
                       "race-session.png", "race session screen with the start's film"});
    c.shots.push_back({"wait 260\nclick 546 59\nwait 100\n", "race-info.png", "the race information laptop in the race"});
    c.shots.push_back({right + "click 319 333\nwait 100\n", "race-timing.png", "the timing monitor of the race"});
    c.shots.push_back({right + "click 127 334\nwait 100\n", "race-weather.png", "schedule and weather in the race"});
    // The weather page's help rectangles cover 320, 240 (a right press there
    // opens the help line): it is left with a right click beside them.
    c.shots.push_back({"click 620 200 right\nwait 100\ndrag 172 19 430 19\nwait_picture 0x89B787 400000\nwait 150\n",
                       "race-pit-stop.png", "pit-stop screen"});
    c.shots.push_back({"wait_picture 0x3900000 400000\nwait 200\n", "race-inspection.png", "technical inspection"});
    c.shots.push_back({"wait 250\nclick 320 240\nwait_picture 0x761B3B 400000\nwait 400\n", "race-results.png", "race results"});
    return c;
}

// At the headquarters: the help line of the room's bank corner while the
// right button is held over it (a new game has online help on), and the
// options' saved games with a name being typed into a slot.
Chain office_chain() {
    Chain c{"hq", kQuickStartTeam9, {}};
    c.shots.push_back({"wait_picture 0x4ED5DB\nwait 50\nmove 180 380\nwait 10\ndown right\nwait 30\n", "hq-help-line.png",
                       "the help line over the headquarters (right button held)"});
    c.shots.push_back({"up right\nwait 20\nclick 510 380\nwait_picture 0x15190F0\nwait 60\nclick 200 177\nwait 60\n"
                       "type Season 1997\nwait 30\n",
                       "hq-save-name.png", "options: a saved game's name being typed"});
    return c;
}

} // namespace

TEST(ScreenGallery, DISABLED_EveryScreen) {
    const std::filesystem::path dir = gallery_folder();
    ASSERT_FALSE(dir.empty());
    const std::string shots = " --shots '" + dir.string() + "'";
    std::vector<GalleryShot> list;
    walk::Walker w;
    for (const Chain& c : {start_chain(), own_team_chain(), load_chain(), editors_chain(), race_chain(), office_chain()}) {
        std::string script = "on_picture 0x26F754 40 376 230\n";
        for (const ChainShot& s : c.shots)
            if (!s.inside) script += s.lines + "shot " + s.file + "\n";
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
    write_gallery_list(dir, "screens", list);
}
