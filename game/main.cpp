// Program entry: the platform's options and start, then the game.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/default_root.h"
#include "game/run_game.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/test_pattern.h"

int main(int argc, char** argv) {
    plat::Options options;
    std::string error;
    if (!plat::parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "korvanta: %s\n%s", error.c_str(), plat::options_usage());
        return 2;
    }
    const std::string root = options.root.empty() ? std::string(default_game_root()) : options.root;
    // Before anything is written: a folder that is not there is no game
    // folder, and the start would make one of it.
    std::error_code error_code;
    if (!std::filesystem::is_directory(root, error_code)) {
        std::fprintf(stderr, "korvanta: %s is no game folder: there is no such folder\n", root.c_str());
        return 1;
    }
    plat::set_root(root);
    if (!plat::startup(options)) return 1;
    if (options.pattern) {
        // Test aid (--pattern): a known picture for the window-against-headless
        // test instead of the game, shown until the run is asked to quit.
        plat::set_mode(plat::Mode::Vga640);
        plat::show_test_pattern(options.pattern);
        for (;;) plat::pump();
    }
    const int code = run_game(options.game_args);
    plat::shutdown();
    return code;
}
