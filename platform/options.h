// Command-line options of the platform layer, each beginning with "--". Every
// other word is the game's, passed through untouched in game_args (the game
// takes "NOVIDEO" and "NORAMCHECK" and ignores the words it does not know).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct Options {
    bool headless = false;
    std::string root;          // game folder (when root_given); else the folder the build generated
    bool root_given = false;   // --root named one, which may be empty (and is then no folder)
    std::string script;        // scripted input (headless or window)
    std::string trace;         // trace file
    std::string shots = ".";   // folder for script screenshots
    int64_t max_ticks = 0;     // 0 = no limit (headless runs get a default)
    int scale = 0;             // window scale, 0 = best integer fit
    bool fullscreen = false;
    bool nosound = false;
    bool nomouse = false;      // pretend no mouse driver is present
    int64_t clock_seconds = -1; // headless wall clock at start (-1 = default)
    int pattern = 0;           // test aid: a fixed picture at start (1 screen, 2 film pages)
    int quick_start_team = 0;  // test entry: a one-player game with this team, no start menu
    bool meter = false;        // benchmark aid: print the metered part of the run's time at its end
    bool exit_on_quit = true;  // false in tests: the quit handler runs, then pump() returns
    std::vector<std::string> game_args;
};

// Parses argv; returns false with a message in error for a bad option.
bool parse_options(int argc, char** argv, Options& out, std::string& error);

// Text for --help.
const char* options_usage();

} // namespace plat
