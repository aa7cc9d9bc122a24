// Program entry: the platform's options and start, then the game.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/resources.h"
#include "game/default_root.h"
#include "game/run_game.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/test_pattern.h"

namespace {

// Why the folder is no game folder, or nothing when it is one: a game folder
// holds the main resource file, which every screen is read from. The test
// pattern reads nothing of it.
std::string game_folder_fault(const std::string& root, bool game) {
    if (root.empty()) return "the name is empty";
    std::error_code error_code;
    if (!std::filesystem::exists(root, error_code)) return "there is no such folder";
    if (!std::filesystem::is_directory(root, error_code)) return "it is not a folder";
    if (game && !plat::file_exists(kMainResourceFile)) return std::string("it holds no ") + kMainResourceFile;
    return "";
}

} // namespace

int main(int argc, char** argv) {
    plat::Options options;
    std::string error;
    if (!plat::parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "korvanta: %s\n%s", error.c_str(), plat::options_usage());
        return 2;
    }
    // An empty name is no folder: it is refused, not taken for the default.
    const std::string root = options.root_given ? options.root : std::string(default_game_root());
    plat::set_root(root);
    // Before anything is written: the start writes its marker and settings
    // into the game folder, and would make one of any folder named.
    if (const std::string fault = game_folder_fault(root, options.pattern == 0); !fault.empty()) {
        std::fprintf(stderr, "korvanta: %s is no game folder: %s\n", root.empty() ? "\"\"" : root.c_str(), fault.c_str());
        return 1;
    }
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
