// The game program as a player starts it, headless, in a game folder of the
// test's own: a script in, the exit code, the console and the trace out; and
// the script lines that walk a quick-start game from the headquarters to the
// development site's rooms.
#pragma once
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display.h"

#include "test_support.h"

struct ProgramRun {
    int code = -1;       // the exit code, -1 when the program did not exit by itself
    std::string out;     // the console
    std::string trace;
};

// A game folder of the test's own: the generated files through links, a
// SAVE folder with the version file only.
struct Program {
    std::filesystem::path dir, root;
    // Words put before the command ("KORVANTA_WATCHDOG=20"), empty for none.
    std::string env;
    Program() : dir(make_test_dir()), root(make_game_root(dir)) {}
    // In a folder of its own (several programs of one test side by side).
    explicit Program(const std::filesystem::path& folder) : dir(folder), root(make_game_root(dir)) {}

    std::filesystem::path save(const char* name) const { return root / "SAVE" / name; }

    // The SAVE folder as a new game folder has it again: a run that follows
    // finds no settings, notebook or save of the runs before.
    void forget_saves() const {
        for (const auto& e : std::filesystem::directory_iterator(root / "SAVE")) {
            const std::string name = e.path().filename().string();
            if (name != "VERSION.INF" && name != "HISTORY.DAT") std::filesystem::remove_all(e.path());
        }
    }

    // Shots go to the test's folder unless the arguments name a folder: a
    // run never writes into the directory the tests were started from.
    std::string shots_argument(const std::string& extra) const {
        return extra.find("--shots") == std::string::npos ? "--shots '" + dir.string() + "' " : std::string();
    }

    // The shell's command that runs the program on the script, writing the
    // trace and the console to the files named (in place of the shell: exec).
    std::string command(const std::filesystem::path& s, const std::filesystem::path& t, const std::filesystem::path& o,
                        const std::string& extra, bool exec = false) const {
        return env + (env.empty() ? "" : " ") + (exec ? "exec '" : "'") + KORVANTA_BINARY + "' --headless --root '" + root.string() +
               "' --script '" + s.string() + "' --trace '" + t.string() + "' " + shots_argument(extra) + extra + " > '" +
               o.string() + "' 2>&1";
    }

    // The script runs under `name`: its file, trace and console keep that name
    // in the test's folder, so several runs of one test stand side by side.
    ProgramRun run(const std::string& script, const std::string& extra = "", const char* name = "run") const {
        const std::filesystem::path s = dir / (std::string(name) + ".txt");
        const std::filesystem::path t = dir / (std::string(name) + "-trace.txt");
        const std::filesystem::path o = dir / (std::string(name) + "-out.txt");
        write_text_file(s, script);
        const std::string cmd = command(s, t, o, extra);
        ProgramRun r;
        const int status = std::system(cmd.c_str());
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = read_text_file(o);
        r.trace = read_text_file(t);
        return r;
    }
};

// The trace's lines "<tick> <head>...", the rest after the head, in order.
inline std::vector<std::string> trace_lines_after(const std::string& trace, const std::string& head) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < trace.size()) {
        size_t end = trace.find('\n', at);
        if (end == std::string::npos) end = trace.size();
        const std::string line = trace.substr(at, end - at);
        at = end + 1;
        const size_t space = line.find(' ');
        if (space != std::string::npos && line.compare(space + 1, head.size(), head) == 0)
            out.push_back(line.substr(space + 1 + head.size()));
    }
    return out;
}

// Finds each line in the trace in turn, every one after the one before.
inline void expect_in_order(const std::string& trace, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = trace.find(line, at);
        ASSERT_NE(found, std::string::npos) << "\"" << line << "\" after " << at << "\n" << trace;
        at = found + line.size();
    }
}

// The trace's lines of one kind ("state", "picture"), details only, in order.
inline std::vector<std::string> trace_events(const std::string& trace, const std::string& kind) {
    return trace_lines_after(trace, kind + " ");
}

// The words that switch the program's text check on (every probe reports
// the screen's texts, engine/text_check.h) with the labels of the pictures,
// which the content build lists beside the game folder.
inline std::string text_check_env() {
    const std::filesystem::path labels = std::filesystem::path(KORVANTA_GAME_DIR).parent_path() / "picture-labels.txt";
    return "KORVANTA_TEXT_CHECK='" + labels.string() + "'";
}

// What the text check found at the run's probes ("probe text ..." lines).
inline std::string text_findings(const std::string& trace) {
    std::string out;
    for (size_t at = trace.find("probe text "); at != std::string::npos; at = trace.find("probe text ", at + 1))
        out += trace.substr(at, trace.find('\n', at) - at) + "\n";
    return out;
}

// The program's arguments for a quick-started game of team 9 without films.
constexpr const char* kQuickStartTeam9 = "NOVIDEO --quick-start 9";
// The same with a top team (3), the one kind that starts with all five
// section leaders: the others' design office waits for the player.
constexpr const char* kQuickStartTopTeam = "NOVIDEO --quick-start 3";

// A quick-started game opens on the headquarters; its gate leads to the
// development site.
constexpr const char* kHeadquartersToSite = "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n";

// A game of several players from the start menu, as a player sets it up:
// the players slider dragged to their number, each player's card, group
// (the top one) and team confirmed; then the objectives show.
inline std::string players_setup_script(int players) {
    std::string s = std::string(kStartMenuIn) + "move 130 120\ndown\nwait 2\n";
    for (int x = 140; x <= 140 + 100 * (players - 1); x += 20) s += "move " + std::to_string(x) + " 120\nwait 1\n";
    s += "wait 5\nup\nwait 5\n";
    const std::string card = std::string(kStartMenuConfirm) + "wait 260\n";
    s += card + card + kPlayerScreenTopGroup + kTeamChoiceConfirm;
    for (int p = 1; p < players; ++p) s += card + kPlayerScreenTopGroup + kTeamChoiceConfirm;
    return s;
}

// A three players' game: the objectives as they stand; the multi-player
// settings with their pieces slid in.
inline std::string hot_seat_setup_script() { return players_setup_script(3) + kObjectivesConfirm + "wait 250\n"; }

// The same game started: the multi-player settings as they stand, the first
// turn's card; then the headquarters of the first player.
inline std::string hot_seat_game_script() {
    return hot_seat_setup_script() + kStartMenuConfirm + "wait 400\n" + kStartMenuConfirm +
           "wait_picture 0x4ED5DB\nwait 100\n";
}

// The labels the content build lists for the pictures and sprite frames
// (picture-labels.txt beside the game folder): offset, frame (0 a picture),
// the text's left x and the text.
struct PictureLabel {
    unsigned offset = 0;
    int frame = 0, x1 = 0;
    std::string text;
};
inline std::vector<PictureLabel> read_picture_labels() {
    const std::string text = read_text_file(std::filesystem::path(KORVANTA_GAME_DIR).parent_path() / "picture-labels.txt");
    std::vector<PictureLabel> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        PictureLabel l;
        int y1 = 0, x2 = 0, y2 = 0, colour = 0, hidden = 0, cut = 0, used = 0;
        if (std::sscanf(line.c_str(), "0x%x %d %d %d %d %d %d %d %d %n", &l.offset, &l.frame, &l.x1, &y1, &x2, &y2, &colour,
                        &hidden, &cut, &used) != 9)
            continue;
        l.text = line.substr(static_cast<size_t>(used));
        out.push_back(l);
    }
    return out;
}

// The display hash the trace gives the named shot; a shot the trace lacks is
// a failure of the test (its script never got there).
inline std::string shot_hash(const std::string& trace, const std::string& name) {
    const size_t at = trace.find("shot " + name + " ");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no shot " << name << " in the trace";
        return "no shot " + name;
    }
    return trace.substr(at + 6 + name.size(), 16);
}

// A shot's pixels in a rectangle, row by row (RGB); empty when the shot is
// missing or smaller.
inline std::vector<uint8_t> shot_area(const std::filesystem::path& png, int x, int y, int w, int h) {
    int pw = 0, ph = 0;
    std::vector<uint8_t> rgb;
    if (!plat::read_png_rgb(png.string(), pw, ph, rgb) || x + w > pw || y + h > ph) return {};
    std::vector<uint8_t> out;
    for (int row = y; row < y + h; ++row)
        out.insert(out.end(), rgb.begin() + (row * pw + x) * 3, rgb.begin() + (row * pw + x + w) * 3);
    return out;
}

// Is the shot's rectangle all one colour (an empty well, not a picture)?
// False when the shot is missing or smaller.
inline bool shot_area_plain(const std::filesystem::path& png, int x, int y, int w, int h) {
    const std::vector<uint8_t> rgb = shot_area(png, x, y, w, h);
    for (size_t i = 3; i < rgb.size(); ++i)
        if (rgb[i] != rgb[i % 3]) return false;
    return !rgb.empty();
}

